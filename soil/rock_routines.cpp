#include "soil/rock_routines.hpp"

#include <algorithm>
#include <cmath>

#include "core/rock_types.hpp"
#include "core/units.hpp"
#include "input/input_errors.hpp"
#include "output/plot.hpp"
#include "output/report.hpp"
#include "soil/py_curve_print.hpp"
#include "soil/py_framework.hpp"

namespace varko {

namespace {

constexpr double kInterfaceTolerance = 1e-6;

int n_layers(const ProblemData& p) { return std::clamp(p.n_layers, 0, kMaxLayers); }

// Deflection of the pile relative to the soil, divided by the y-multiplier.
double relative_deflection(const PyNodeContext& ctx) { return std::fabs(ctx.deflection - ctx.soil_movement) / ctx.ym; }

void store_load_term(const PyNodeContext& ctx, PyNodeResult& out) {
  out.store_load_term = ctx.use_soil_movement;
  if (ctx.use_soil_movement) out.load_term = out.es * ctx.soil_movement + ctx.distributed_load;
}

double interpolate(double top, double bottom, double top_depth, double bottom_depth, double d) {
  const double span = bottom_depth - top_depth;
  if (!(span > 0.0)) return top;
  return top + (bottom - top) * (d - top_depth) / span;
}

// "Soil Layer Number" as I10 after "= " at column 56.
void layer_number_line(Channel& rep, int layer) {
  write_line(rep, rep.line().a("Soil Layer Number").t(56).a("= ").i(layer, 10));
}

void depth_lines(PyParameterBlock& blk, Channel& rep, const PyNodeContext& ctx) {
  layer_number_line(rep, ctx.layer);
  blk.depth("Depth below pile head", ctx.depth_below_head);
  blk.depth("Depth below ground surface", ctx.z);
}

void e_line(Channel& rep, std::string_view label, double v, std::string_view unit) {
  Line l = rep.line();
  l.a(label).t(56).a("= ").e(v, 12, 5);
  if (!unit.empty()) l.x(1).a(unit);
  write_line(rep, l);
}

// ---------------------------------------------------------------- weak rock

struct WeakRockNode {
  WeakRockCurve cv;
  WeakRockInput in;
};

void write_error_62(int layer, Diagnostics& d) {
  Channel& rep = d.report_channel();
  write_line(rep, error_heading(InputError::kRockStrengthZero));
  write_line(rep, "Problem:   The input value for compressive strength is less than or equal to zero.");
  write_line(rep, Line().a("Solution:  Check the input values for layer ").i0(layer));
  d.stop(InputError::kRockStrengthZero);
}

void write_error_16(Diagnostics& d) {
  Channel& rep = d.report_channel();
  write_line(rep, error_heading(InputError::kWeakRockStrengthZero));
  write_line(rep, "An error was detected when computing the p-y curve for weak rock.");
  write_line(rep, "Problem:   The input value for the compressive strength of a weak rock was ");
  write_line(rep, "           input as negative or zero (0).");
  write_line(rep, "Solution:  Check the depth values for soil layering and soil shear strength ");
  write_line(rep, "           values and correct the input data.");
  d.stop(InputError::kWeakRockStrengthZero);
}

void write_error_63(const ProblemData& problem, const UnitLabels& labels, const PyNodeContext& ctx, Diagnostics& diag) {
  Channel& rep = diag.report_channel();
  const bool si = problem.options.units == UnitSystem::kSi;
  const double scale = si ? 1.0 : 1.0 / kInchesPerFoot;
  const std::string_view unit = labels.long_length;
  write_line(rep, error_heading(InputError::kWeakRockKrmZero));
  write_line(rep, "Problem:  The input value for k_rm for weak rock is less than or equal to zero ");
  write_line(rep, rep.line().a("          at depth = ").f(ctx.vertical_depth * scale, 10, 3).a(" ").a(unit));
  write_line(rep, Line().a("Solution: Check the input values for layer ").i0(ctx.layer));
  write_line(rep, "The input data are:");
  write_line(rep, "   Depth        k_rm   ");
  write_line(rep, "----------   ----------");
  const SoilLayer& L = problem.layers(ctx.layer);
  write_line(rep, rep.line().f(L.top_depth * scale, 10, 3).x(3).f(L.top.krm, 10, 6));
  write_line(rep, rep.line().f(L.bottom_depth * scale, 10, 3).x(3).f(L.bottom.krm, 10, 6));
  diag.stop("INP00163", kInputErrorBase + number_of(InputError::kWeakRockKrmZero));
}

void write_error_20(Diagnostics& d) {
  Channel& rep = d.report_channel();
  write_line(rep, error_heading(RuntimeError::kWeakRockLayerThickness));
  write_line(rep, "Problem:  The top and bottom elevations for weak rock layer are equal.");
  write_line(rep, "Solution: Correct the input data for elevations defining weak rock layer.");
  d.stop(RuntimeError::kWeakRockLayerThickness);
}

void write_error_22(int layer, Diagnostics& d) {
  Channel& rep = d.report_channel();
  write_line(rep, error_heading(RuntimeError::kWeakRockKrm));
  write_line(rep, "An error was detected when computing the p-y curve for weak rock. ");
  write_line(rep, "Problem:  The input value for k_rm is less than or equal to zero. ");
  write_line(rep, Line().a("Solution: Check the input values for weak rock properties in soil layer ").i0(layer));
  d.stop(RuntimeError::kWeakRockKrm);
}

bool is_weak_or_vuggy(PyModelCode m) { return m == PyModelCode::kWeakRock || m == PyModelCode::kVuggyLS; }

// Depth into the rock: measured from the top of the uppermost of the weak
// rock or vuggy limestone layers that lie directly on top of each other.
double depth_into_rock(const ProblemData& problem, const SoilState& soil, const PyNodeContext& ctx) {
  double xr = ctx.vertical_depth + 1e-8 - soil.layer_top(ctx.layer);
  for (int l = ctx.layer - 1; l >= 1 && is_weak_or_vuggy(problem.layers(l).model); --l)
    xr += soil.layer_bottom(l) - soil.layer_top(l);
  return xr;
}

// Lookups, checks and the curve of a weak rock node; false after an error.
bool weak_rock_at(const ProblemData& problem, const SoilState& soil, const UnitLabels& labels, const PyNodeContext& ctx,
                  WeakRockNode& n, Diagnostics& diag) {
  const bool si = ctx.units == UnitSystem::kSi;
  const double qu = ctx.c;
  if (!ctx.at_profile_node) {
    if (si) {
      if (qu < 689.5) diag.warn(Warning::kWeakRockStrengthLowSi);
      if (qu > 6895.0) diag.warn(Warning::kWeakRockStrengthHighSi);
    } else {
      if (qu < 100.0) diag.warn(Warning::kWeakRockStrengthLowUscs);
      if (qu > 1000.0) diag.warn(Warning::kWeakRockStrengthHighUscs);
    }
    if (qu <= 0.0) {
      write_error_62(ctx.layer, diag);
      return false;
    }
  }
  if (!ctx.first_node && qu < 1e-10) {
    write_error_16(diag);
    return false;
  }
  const double rqd = weak_rock_rqd_at(problem, soil, ctx.vertical_depth, diag);
  if (diag.failed()) return false;
  const SoilLayer& L = problem.layers(ctx.layer);
  const double top = soil.layer_top(ctx.layer), bottom = soil.layer_bottom(ctx.layer);
  if (!(bottom - top != 0.0)) {
    write_error_20(diag);
    return false;
  }
  const double eir = interpolate(L.top.k, L.bottom.k, top, bottom, ctx.vertical_depth);
  const double krm = interpolate(L.top.krm, L.bottom.krm, top, bottom, ctx.vertical_depth);
  if (krm <= 0.0) {
    write_error_63(problem, labels, ctx, diag);
    return false;
  }
  if (krm < 0.00005) diag.warn(Warning::kWeakRockKrmSmall);
  if (krm > 0.0005) diag.warn(Warning::kWeakRockKrmLarge);
  n.in.b = ctx.b;
  n.in.qu = qu;
  n.in.rqd = rqd;
  n.in.eir = eir;
  n.in.krm = krm;
  n.in.xr = depth_into_rock(problem, soil, ctx);
  n.cv = weak_rock_curve(n.in);
  if (n.cv.yrm <= 0.0) {
    write_error_22(ctx.layer, diag);
    return false;
  }
  return true;
}

// ---------------------------------------------------------------- massive rock

// Point k of the massive-rock strength profile: q_u of massive rock layers,
// the strength profile elsewhere.
double hb_profile_value(const ProblemData& problem, const SoilState& soil, int k) {
  const int layer = (k + 1) / 2;
  const SoilLayer& L = problem.layers(layer);
  if (L.model == PyModelCode::kMassRock) return k % 2 == 1 ? L.top.massrock_qu : L.bottom.massrock_qu;
  return soil.profile.strength(k);
}

struct MassRockNode {
  MassiveRockInput in;
  MassiveRockCurve cv;
};

bool massive_rock_at(const ProblemData& problem, const SoilState& soil, const UnitLabels& labels,
                     const PyNodeContext& ctx, MassRockNode& n, Diagnostics& diag) {
  const SoilLayer& L = problem.layers(ctx.layer);
  const double top = soil.layer_top(ctx.layer), bottom = soil.layer_bottom(ctx.layer);
  const double h = ctx.depth_below_head - top;
  const double nu = interpolate(L.top.poisson, L.bottom.poisson, top, bottom, ctx.depth_below_head);
  if (ctx.depth_below_head > bottom + kInterfaceTolerance || !(bottom - top > 0.0)) {
    diag.stop("INP00099", kMassiveRockOutsideLayer);
    return false;
  }
  // The reader rejects such a ratio in the input; problem data set by other
  // means is held to the same rule and the same input error.
  if (!(nu > 0.0 && nu <= 0.5)) {
    for (Channel* ch : {&diag.report_channel(), &diag.message_channel()}) {
      write_line(*ch, error_heading(InputError::kRockPoisson));
      write_blank_lines(*ch, 1);
      write_line(*ch, Line()
                          .a("Problem:  The Poisson's ratio of massive rock layer ")
                          .i0(ctx.layer)
                          .a(" is ")
                          .e(nu, 12, 4)
                          .a("; it must be greater than 0 and not greater than 0.5.")
                          .str());
      write_line(*ch, "Solution: Give the Poisson's ratio of the rock mass, greater than 0 and at most 0.5.");
    }
    diag.stop(InputError::kRockPoisson);
    return false;
  }
  const double ei_rock = interpolate(L.top.intact_modulus, L.bottom.intact_modulus, top, bottom, ctx.vertical_depth);
  const double em = interpolate(L.top.mass_modulus, L.bottom.mass_modulus, top, bottom, ctx.vertical_depth);
  const double gsi = L.top.gsi;
  if (ei_rock <= 0.0 && gsi == 0.0 && em <= 0.0) {
    for (Channel* ch : {&diag.report_channel(), &diag.message_channel()}) {
      write_line(*ch, error_heading(InputError::kMassiveRockModuli));
      write_line(*ch, "Problem: The input values for GSI, intact rock modulus, and rock mass modulus ");
      write_line(*ch, "       for massive rock properties are all equal to zero.");
      write_line(*ch, "Solution:  Correct the input data so that data for either Option 1 or 2 input is valid.");
    }
    diag.stop(InputError::kMassiveRockModuli);
    return false;
  }
  MassiveRockInput& in = n.in;
  in.units = ctx.units;
  in.b = ctx.b;
  in.ei = ctx.ei;
  in.qu = fn_HB_qu_at_DepthX(problem, soil, labels, ctx.vertical_depth, ctx.pile_length, diag);
  if (diag.failed()) return false;
  in.mi = rock_type(L.top.rock_type).mi;
  in.gsi = gsi;
  in.nu = nu;
  in.ei_rock = ei_rock;
  in.em_input = em;
  in.h = h;
  in.z = ctx.z;
  in.gamma = ctx.gamma;
  in.depth_third = top + h / 3.0;
  in.gamma_third = average_unit_weight_above({problem, soil, ctx.pile_length, ctx.h, labels}, in.depth_third, diag);
  if (diag.failed()) return false;
  n.cv = massive_rock_curve(in);
  return true;
}

void massive_rock_line8(PyModelIo& io, int k, double y, double p) {
  const bool si = io.problem.options.units == UnitSystem::kSi;
  Line rec = plot_record();
  rec.e(y, 15, 7).e(p, 15, 7);
  Line tag;
  tag.a("Line 8(").i0(k).a(si ? "): y (m), p (kN/m), for Massive Rock" : "): y (in), p (lb/in), for Massive Rock");
  write_plot_record(io.plot, rec, tag.str());
  sink_py_point(io, y, p);
}

}  // namespace

double weak_rock_rqd_at(const ProblemData& problem, const SoilState& soil, double x, Diagnostics& diag) {
  const PropertyProfile& pr = soil.profile;
  const int n = std::min(pr.n_points, kMaxProfilePoints);
  auto value = [&problem](int k) {
    const SoilLayer& L = problem.layers((k + 1) / 2);
    return k % 2 == 1 ? L.top.rqd : L.bottom.rqd;
  };
  int k = 2;
  while (k <= n && x > pr.depth(k)) ++k;
  if (n < 2 || k > n) {
    Channel& rep = diag.report_channel();
    write_line(rep, error_heading(InputError::kNodeBelowRqdData));
    write_line(rep, "This depth is below the deepest extent of the input data for");
    write_line(rep, "RQD versus depth.");
    diag.stop(InputError::kNodeBelowRqdData);
    return 0.0;
  }
  double r = value(k);
  if (x == pr.depth(n)) {
    r = value(k);
  } else if (x != pr.depth(k)) {
    const double d1 = pr.depth(k - 1), d2 = pr.depth(k);
    r = d2 != d1 ? value(k - 1) + (value(k) - value(k - 1)) * (x - d1) / (d2 - d1) : value(k);
  } else if (k < n && pr.depth(k + 1) == pr.depth(k)) {
    // Layer interface: the mean of both sides when both are given, else the lower value.
    r = value(k) >= 1e-20 && value(k + 1) >= 1e-20 ? 0.5 * (value(k) + value(k + 1)) : value(k + 1);
  }
  if (r < 0.0 || r > 100.0) {
    Channel& rep = diag.report_channel();
    write_line(rep, error_heading(InputError::kRqdOutOfRange));
    write_line(rep, "Problem:  The interpolated value of RQD used for p-y curves in weak rock ");
    write_line(rep, "was found to be invalid because it was either less than zero or more than ");
    write_line(rep, "100 percent.");
    write_line(rep, rep.line().a("The interpolated value of RQD = ").e(r, 12, 4).a(" %"));
    diag.stop(InputError::kRqdOutOfRange);
    return 0.0;
  }
  return r;
}

double fn_HB_qu_at_DepthX(const ProblemData& problem, const SoilState& soil, const UnitLabels& labels, double x,
                          double pile_length, Diagnostics& diag) {
  const PropertyProfile& pr = soil.profile;
  const int n = std::min(pr.n_points, kMaxProfilePoints);
  if (n < 2) return 0.0;
  bool at_node = false;
  for (int k = 2; k <= n - 1; ++k)
    if (std::fabs(x - pr.depth(k)) <= kInterfaceTolerance) at_node = true;
  int k = 2;
  while (k <= n && x > pr.depth(k) + kInterfaceTolerance) ++k;
  if (k > n) {
    const std::string_view unit = labels.length;
    Channel& rep = diag.report_channel();
    write_line(rep, error_heading(InputError::kNodeBelowStrengthCurve));
    write_line(rep, rep.line().a("Problem:  The value for a pile station depth is ").e(x, 12, 4).a(" ").a(unit));
    write_line(rep, "This depth is below the deepest extent of the input curve for ");
    write_line(
        rep,
        rep.line().a("uniaxial compressive strength of rock versus depth at ").f(pr.depth(n), 10, 3).a(" ").a(unit));
    write_line(rep, "Solution: Extend the input data for rock strength to below the pile tip or shorten the pile.");
    diag.stop(InputError::kNodeBelowStrengthCurve);
    return 0.0;
  }
  if (std::fabs(x - pr.depth(n)) <= kInterfaceTolerance) return hb_profile_value(problem, soil, n);
  if (!at_node) {
    const double step = pr.depth(k) - pr.depth(k - 1);
    if (!(step > 0.0)) {
      Channel& rep = diag.report_channel();
      write_line(rep, error_heading(InputError::kZeroLayerDepthStep));
      write_line(rep, "Problem:  The depth increment between the upper and lower soil depths in a ");
      write_line(rep, rep.line().a("layer is zero.  The depth of computation is ").f(x, 10, 3));
      diag.stop(InputError::kZeroLayerDepthStep);
      return 0.0;
    }
    const double v1 = hb_profile_value(problem, soil, k - 1), v2 = hb_profile_value(problem, soil, k);
    return v1 + (v2 - v1) * (x - pr.depth(k - 1)) / step;
  }
  for (int l = 1; l < n_layers(problem); ++l) {
    if (std::fabs(x - pr.depth(2 * l)) > kInterfaceTolerance ||
        std::fabs(x - pr.depth(2 * l + 1)) > kInterfaceTolerance)
      continue;
    const double va = hb_profile_value(problem, soil, 2 * l), vb = hb_profile_value(problem, soil, 2 * l + 1);
    if (std::fabs(x - pile_length) <= kInterfaceTolerance) return va;
    const int ca = interface_soil_class(problem.layers(l).model, pr.strength(2 * l));
    const int cb = interface_soil_class(problem.layers(l + 1).model, pr.strength(2 * l + 1));
    const bool a_other = ca == 2 || ca == 4 || ca == 5, b_other = cb == 2 || cb == 4 || cb == 5;
    if (ca == 1 && cb == 1) return 0.5 * (va + vb);
    if (ca == 1 && cb == 3) return 0.5 * (2.0 * va + vb);
    if (ca == 1 && b_other) return va;
    if (ca == 3 && cb == 1) return 0.5 * (2.0 * vb + va);
    if (ca == 3 && cb == 3) return 0.5 * (va + vb);
    if (ca == 3 && b_other) return va;
    if (a_other && (cb == 1 || cb == 3)) return vb;
    Channel& rep = diag.report_channel();
    write_line(rep, error_heading(RuntimeError::kLayerStrengthLookup, 5));
    write_line(rep,
               " Error in function fn_HB_qu_at_DepthX. Please report this error by e-mail to support@varko.example");
    write_line(rep, rep.line().a(" X value for f(c) = ").e(x, 15, 7));
    write_line(rep, " Soil types: 1 = cohesive, 2 = cohesionless, 3 = rock, 4= user input)");
    write_line(rep, Line().a(" Soil type above        = ").i(ca, 12));
    write_line(rep, Line().a(" Soil type below        = ").i(cb, 12));
    write_line(rep, Line().a(" JBOT index             = ").i(2LL * l, 12));
    write_line(rep, Line().a(" At tip condition       = ").a("F"));
    write_line(rep,
               Line().a(" i_SoilLayer_py_Type(JBOT/2)          = ").i(static_cast<int>(problem.layers(l).model), 12));
    write_line(
        rep, Line().a(" i_SoilLayer_py_Type(JBOT/2+1)        = ").i(static_cast<int>(problem.layers(l + 1).model), 12));
    diag.stop("RUN00024", kRuntimeErrorBase + number_of(RuntimeError::kLayerStrengthLookup));
    return 0.0;
  }
  Channel& rep = diag.report_channel();
  write_line(rep, "Internal error in function fn_HB_qu_at_DepthX. Please report this error and send the data file");
  write_line(rep, "by e-mail to support@varko.example");
  write_line(rep, rep.line().a("Elevation = ").e(x, 15, 7));
  write_line(rep, "b_XElevAtLayerInterface = T");
  write_line(rep, "b_XElevInPileMiddle = F");
  write_line(rep, Line().a("b_XElevAtPileTip = ").a(std::fabs(x - pile_length) <= kInterfaceTolerance ? "T" : "F"));
  diag.internal_error();
  return 0.0;
}

// ---------------------------------------------------------------- weak rock

void weak_rock_node(const ProblemData& problem, SoilState& soil, const UnitLabels& labels, const PyNodeContext& ctx,
                    PyLayerRunning& run, PyNodeResult& out, Diagnostics& diag) {
  (void)run;
  if (soil.load_cycles <= 0.0) soil.load_cycles = 1.0;
  WeakRockNode n;
  if (!weak_rock_at(problem, soil, labels, ctx, n, diag)) return;
  out.es = weak_rock_secant(n.cv, relative_deflection(ctx), ctx.pm, ctx.ym);
  store_load_term(ctx, out);
}

void weak_rock_print(PyModelIo& io, const PyNodeContext& ctx, PyLayerRunning& run) {
  (void)run;
  if (io.soil.load_cycles <= 0.0) io.soil.load_cycles = 1.0;
  WeakRockNode n;
  if (!weak_rock_at(io.problem, io.soil, io.labels, ctx, n, io.diag)) return;
  Channel& rep = io.diag.report_channel();
  write_blank_lines(rep, 2);
  write_line(rep, "p-y Curve Computed Using Weak Rock Criteria");
  PyParameterBlock blk(rep, ctx.units);
  const UnitLabels& lab = blk.labels();
  depth_lines(blk, rep, ctx);
  blk.length("Diameter", ctx.b);
  blk.value("Unconfined Compressive Strength", n.in.qu, lab.stress);
  blk.unit_weight("Avg. Eff. Unit Weight", ctx.gamma);
  blk.value("Eir", n.in.eir, lab.stress, 12, 0);
  blk.value("RQD", n.in.rqd, "%");
  blk.number("k_rm", n.in.krm, 5);
  blk.number("Alpha_r", n.cv.alpha_r);
  blk.length("Xr", n.in.xr);
  e_line(rep, "K_ir", n.cv.kir, lab.stress);
  blk.length("Yu", 3.0 * ctx.b / 80.0);
  blk.length("Yrm", n.cv.yrm, 5);
  e_line(rep, "Y_A", n.cv.ya, lab.length);
  blk.force_per_length("Pu", n.cv.pur);
  blk.number("p-multiplier", ctx.pm);
  blk.number("y-multiplier", ctx.ym);

  const PyPlotNames names{"Weak rock", "weak rock"};
  write_py_line7(io, names, ctx.depth_below_head, ctx.node);
  write_blank_lines(rep, 1);
  write_line(rep, Line().a("        y, ").a(lab.length).t(30).a("p, ").a(lab.force_per_length));
  write_line(rep, "----------------    -----------------");
  write_py_points(io, rep, names, n.cv, weak_rock_print_deflections, weak_rock_p, ctx.pm, ctx.ym);
}

// ---------------------------------------------------------------- vuggy limestone

namespace {

VuggyCurve vuggy_at(const SoilState& soil, const PyNodeContext& ctx, Diagnostics& diag) {
  const double qu = ctx.c;
  if (ctx.vertical_depth > soil.layer_top(ctx.layer)) {
    const bool si = ctx.units == UnitSystem::kSi;
    const double lo = si ? 6894.76 : 1000.0, hi = si ? 17236.89 : 2500.0;
    if (qu < lo || qu > hi) diag.warn(Warning::kVuggyLimestoneStrength);
  }
  return vuggy_curve(qu, ctx.b, ctx.gamma, ctx.z);
}

}  // namespace

void vuggy_limestone_node(SoilState& soil, const PyNodeContext& ctx, PyLayerRunning& run, PyNodeResult& out,
                          Diagnostics& diag) {
  (void)run;
  const VuggyCurve cv = vuggy_at(soil, ctx, diag);
  // The soil movement is not subtracted for strong rock.
  out.es = vuggy_secant(cv, std::fabs(ctx.deflection) / ctx.ym, ctx.pm, ctx.ym);
}

void vuggy_limestone_print(PyModelIo& io, const PyNodeContext& ctx, PyLayerRunning& run) {
  (void)run;
  const VuggyCurve cv = vuggy_at(io.soil, ctx, io.diag);
  Channel& rep = io.diag.report_channel();
  write_blank_lines(rep, 2);
  write_line(rep, "p-y Curve for Vuggy Limestone (Strong Rock) Criteria");
  PyParameterBlock blk(rep, ctx.units);
  const UnitLabels& lab = blk.labels();
  depth_lines(blk, rep, ctx);
  blk.length("Shaft Diameter", ctx.b);
  blk.value("Uniaxial Compressive Strength", 2.0 * cv.su, lab.stress);
  blk.number("p-multiplier", ctx.pm, 5);
  blk.number("y-multiplier", ctx.ym, 5);

  const PyPlotNames names{"Vuggy limestone", "vuggy limestone rock"};
  write_py_line7(io, names, ctx.depth_below_head, ctx.node);
  write_blank_lines(rep, 1);
  write_line(rep, Line().a("        y, ").a(lab.length).t(22).a("p, ").a(lab.force_per_length));
  write_line(rep, "---------------   ---------------");
  write_py_points(io, rep, names, cv, vuggy_print_deflections, vuggy_p, ctx.pm, ctx.ym);
}

// ---------------------------------------------------------------- massive rock

void massive_rock_node(const ProblemData& problem, const SoilState& soil, const UnitLabels& labels,
                       const PyNodeContext& ctx, PyLayerRunning& run, PyNodeResult& out, Diagnostics& diag) {
  (void)run;
  MassRockNode n;
  if (!massive_rock_at(problem, soil, labels, ctx, n, diag)) return;
  out.es = massive_rock_secant(n.cv, relative_deflection(ctx), ctx.pm, ctx.ym);
}

void massive_rock_print(PyModelIo& io, const PyNodeContext& ctx, PyLayerRunning& run) {
  (void)run;
  MassRockNode n;
  if (!massive_rock_at(io.problem, io.soil, io.labels, ctx, n, io.diag)) return;
  const MassiveRockCurve& cv = n.cv;
  Channel& rep = io.diag.report_channel();
  write_blank_lines(rep, 2);
  write_line(rep, "p-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009");
  PyParameterBlock blk(rep, ctx.units);
  const UnitLabels& lab = blk.labels();
  const bool si = blk.si();
  layer_number_line(rep, ctx.layer);
  if (si) {
    blk.value("Depth below pile head", ctx.depth_below_head, lab.long_length);
    blk.value("Depth below ground surface", ctx.z, lab.long_length);
  } else {
    blk.value("Depth below pile head in feet", ctx.depth_below_head / kInchesPerFoot, lab.long_length);
    blk.value("Depth below pile head in inches", ctx.depth_below_head, lab.length);
    blk.value("Depth below ground surface in feet", ctx.z / kInchesPerFoot, lab.long_length);
    blk.value("Depth below ground surface in inches", ctx.z, lab.length);
  }
  blk.length("Pile Diameter", ctx.b);
  e_line(rep, "Bending Stiffness of pile", n.in.ei, si ? "kN-m^2" : "lb-in^2");
  blk.value("Uniaxial compressive strength", n.in.qu, lab.stress);
  if (!si) blk.value("Avg. Eff. Unit Weight in pcf", ctx.gamma * kCubicInchesPerCubicFoot, lab.unit_weight_input);
  blk.value("Avg. Eff. Unit Weight", ctx.gamma, lab.unit_weight, 12, 5);
  blk.number("Poisson's Ratio", n.in.nu, 5);
  blk.number("Hoek-Brown Material Index", n.in.mi, 0);
  blk.number("Geological Strength Index GSI", n.in.gsi);
  blk.length("H_socket", n.in.h);
  blk.number("Blast damage factor", 0.0);
  blk.number("m_b", cv.hb.mb, 5);
  blk.number("a", cv.hb.a, 5);
  blk.number("s", cv.hb.s, 5);
  blk.value("Intact Rock Modulus", n.in.ei_rock, lab.stress);
  blk.value(cv.em_from_input ? "Rock Mass Modulus (from input)" : "Rock Mass Modulus (computed)", cv.em, lab.stress);
  blk.value("Sigma_1 for p_us", cv.sigma1_s, lab.stress);
  blk.value("Sigma at H_socket/3 for p_us", cv.sigma3_s, lab.stress);
  blk.value("Sigma_1 for p_ud", cv.sigma1_d, lab.stress);
  blk.value("Sigma_3 used for p_ud", cv.sigma3_d, lab.stress);
  blk.value("Maximum interface shear stress, Tau_max", cv.tau_max, lab.stress);
  blk.value("P_active", cv.p_active, lab.stress);
  blk.value("Effective cohesion for p_us", cv.c_s, lab.stress);
  blk.value("Effective friction in radians for p_us", cv.phi_s, "rad", 12, 5);
  blk.value("Effective friction in degrees for p_us", cv.phi_s * 180.0 / kPi, "deg");
  blk.force_per_length("C1", cv.c1);
  blk.force_per_length("C2", cv.c2);
  blk.force_per_length("C3", cv.c3);
  blk.force_per_length("C4", cv.c4);
  blk.force_per_length("C5", cv.c5);
  blk.value("Effective cohesion for p_ud", cv.c_d, lab.stress);
  blk.value("Effective friction in radians for p_ud", cv.phi_d, "rad", 12, 5);
  blk.value("Effective friction in degrees for p_ud", cv.phi_d * 180.0 / kPi, "deg");
  blk.force_per_length("p_us", cv.pus);
  blk.force_per_length("p_ud", cv.pud);
  blk.force_per_length(cv.shallow_controls ? "p_u (shallow conditions control)" : "p_u (deep conditions control)",
                       cv.pu);
  blk.value("K_i", cv.ki, lab.stress);
  blk.number("p-multiplier", ctx.pm, 5);
  blk.number("y-multiplier", ctx.ym, 5);
  write_line(rep, cv.em_from_input ? "Computation Option 2: Input value for rock mass modulus used in computations."
                                   : "Computation Option 1: Rock mass modulus value computed internally.");

  write_line7(io, ctx.node, PlotCurveNames{"Massive rock", "Massive Rock", true}, kPyPrintPoints);
  write_blank_lines(rep, 1);
  write_line(rep, Line().t(6).a("y, ").a(lab.length).t(25).a("p, ").a(lab.force_per_length));
  write_line(rep, "----------------    -----------------");
  PyPrintList y;
  massive_rock_print_deflections(cv, y);
  for (int k = 1; k <= kPyPrintPoints; ++k) {
    const double yy = ctx.ym * y(k), pp = ctx.pm * massive_rock_p(cv, y(k));
    write_py_row(rep, yy, pp);
    massive_rock_line8(io, k, yy, pp);
  }
}

}  // namespace varko
