// The shared machinery of the p-y curves: model dispatch, the soil update pass,
// property profiles, multipliers, sloping ground, layering correction
// (Georgiadis 1983 equivalent depth), the secant modulus handed to the solver
// and the printing of curves at requested depths.

#include "soil/py_framework.hpp"

#include <algorithm>
#include <cmath>

#include "core/units.hpp"
#include "engine/errors.hpp"
#include "engine/results_recorder.hpp"
#include "engine/unit_system.hpp"
#include "output/fortran_format.hpp"
#include "output/plot.hpp"
#include "output/report.hpp"
#include "soil/py_models.hpp"
#include "solver/discretise.hpp"

namespace varko {
namespace {

constexpr double kInterfaceTolerance = 1e-6;

int n_layers(const RunState& rs) { return std::clamp(rs.problem.n_layers, 0, kMaxLayers); }

// Lookup of a property profile (epsilon-50, friction angle, J) at depth x.
enum class ProfileKind { kEps50, kPhi, kJ };

double profile_value(const RunState& rs, const Table<double, kMaxProfilePoints>& v, double x, ProfileKind kind,
                     bool& found) {
  const PropertyProfile& pr = rs.soil.profile;
  const int n = std::min(pr.n_points, kMaxProfilePoints);
  found = false;
  if (n < 2) return 0.0;
  int k = 2;
  while (k <= n && x > pr.depth(k)) ++k;
  if (k > n) return 0.0;
  found = true;
  if (x == pr.depth(n)) return v(k);
  if (x != pr.depth(k)) {
    const double d1 = pr.depth(k - 1), d2 = pr.depth(k);
    return d2 != d1 ? v(k - 1) + (v(k) - v(k - 1)) * (x - d1) / (d2 - d1) : v(k);
  }
  if (k < n && pr.depth(k + 1) == pr.depth(k)) {
    double r = v(k + 1);
    if (kind == ProfileKind::kEps50) {
      if (v(k) >= 1e-20) r = 0.5 * (v(k) + v(k + 1));
    } else {
      if (v(k) >= 1e-20) r = 0.5 * (v(k) + v(k + 1));
      if (v(k + 1) < 1e-20) r = v(k);
    }
    if (x == rs.solver.length) r = v(k);
    return r;
  }
  return v(k);
}

// Trapezoidal integral of a profile from its first point to x, divided by z.
double profile_average(const RunState& rs, const Table<double, kMaxProfilePoints>& v, double x, double z) {
  const PropertyProfile& pr = rs.soil.profile;
  const int n = std::min(pr.n_points, kMaxProfilePoints);
  double sum = 0.0;
  for (int k = 1; k < n; ++k) {
    const double lo = pr.depth(k);
    if (!(x > lo)) break;
    const double hi = std::min(pr.depth(k + 1), x);
    const double dz = hi - lo;
    if (!(dz > 0.0)) continue;
    if (hi == x && dz < 1e-6) break;  // a sliver at the end adds nothing
    const double d = pr.depth(k + 1) - lo;
    const double v_hi = v(k) + (v(k + 1) - v(k)) * (hi - lo) / d;
    sum += 0.5 * (v(k) + v_hi) * dz;
  }
  return sum / z;
}

void write_fn_c_internal_error(RunState& rs, double x, int above, int below) {
  Channel& rep = report_channel(rs);
  write_line(rep, "Internal error in function C (undrained shear strength)");
  write_line(rep, "The layer interface cannot be located");
  write_line(rep, "Please contact Maroth for support");
  write_line(rep, rep.line().a("Elevation = ").e(x, 15, 7));
  write_line(rep, "b_AtInterface = T");
  write_line(rep, "b_InMiddle = F");
  write_line(rep, Line().a("b_AtTip = ").a(std::fabs(x - rs.solver.length) <= kInterfaceTolerance ? "T" : "F"));
  write_line(rep, "b_AtNode = T");
  write_line(rep, Line().a("Layer index above = ").i0(above));
  write_line(rep, Line().a("Layer index below = ").i0(below));
  const double db = above >= 1 ? std::fabs(x - rs.soil.profile.depth(2 * above)) : 0.0;
  const double dt = below >= 1 && below <= n_layers(rs) ? std::fabs(x - rs.soil.profile.depth(2 * below - 1)) : 0.0;
  write_line(rep, rep.line().a("DABS(X-XLayerBottom(KTOP)) = ").e(db, 15, 7));
  write_line(rep, rep.line().a("DABS(X-XLayerTop(KBOT)) = ").e(dt, 15, 7));
  internal_error_stop(rs);
}

void write_fn_c_pair_error(RunState& rs, double x, int c_above, int c_below, int jbot, int above) {
  Channel& rep = report_channel(rs);
  write_line(rep, error_heading(RuntimeError::kLayerStrengthLookup, 5));
  write_line(rep, " Error in function fn_c. Please report this error by e-mail to support@varko.example");
  write_line(rep, rep.line().a(" X value for f(c) = ").e(x, 15, 7));
  write_line(rep, " Soil types: 1 = cohesive, 2 = cohesionless, 3 = rock, 4= user input)");
  write_line(rep, Line().a(" Soil type above        = ").i(c_above, 12));
  write_line(rep, Line().a(" Soil type below        = ").i(c_below, 12));
  write_line(rep, Line().a(" JBOT index             = ").i(jbot, 12));
  write_line(rep, Line().a(" At tip condition       = ").a("F"));
  write_line(
      rep,
      Line().a(" i_SoilLayer_py_Type(JBOT/2)          = ").i(static_cast<int>(rs.problem.layers(above).model), 12));
  write_line(
      rep,
      Line().a(" i_SoilLayer_py_Type(JBOT/2+1)        = ").i(static_cast<int>(rs.problem.layers(above + 1).model), 12));
  error_stop(rs, "RUN00024", RuntimeError::kLayerStrengthLookup);
}

const char* kCodeTexts[kPyModelCodes + 1] = {"Undefined", "SoftClay",  "StfClyBW", "StfClyAW", "StfClyAK", "Sand    ",
                                             "API Sand",  "Liq Sand",  "WeakRock", "Vuggy LS", "Piedmont", "Cem Silt",
                                             "KS Loess",  "Elast SG",  "User p-y", "SoftClyJ", "MassRock", "Frz Soil",
                                             "Undefined", "Undefined", "Undefined"};

}  // namespace

int interface_soil_class(PyModelCode model, double strength_at_interface) {
  switch (model) {
    case PyModelCode::kSoftClay:
    case PyModelCode::kStfClyBW:
    case PyModelCode::kStfClyAW:
    case PyModelCode::kStfClyAK:
    case PyModelCode::kSoftClyJ:
      return 1;
    case PyModelCode::kSand:
    case PyModelCode::kApiSand:
    case PyModelCode::kLiqSand:
    case PyModelCode::kKSLoess:
      return 2;
    case PyModelCode::kWeakRock:
    case PyModelCode::kVuggyLS:
    case PyModelCode::kMassRock:
      return 3;
    case PyModelCode::kUserPy:
      return 4;
    case PyModelCode::kElastSG:
      return 5;
    case PyModelCode::kCemSilt:
      return strength_at_interface > 0.0 ? 1 : 2;
    default:
      return 0;
  }
}

std::string_view py_model_code_text(PyModelCode code) {
  const int i = static_cast<int>(code);
  return i >= 0 && i <= kPyModelCodes ? kCodeTexts[i] : kCodeTexts[0];
}

bool is_correction_stopping(PyModelCode code) {
  return code == PyModelCode::kWeakRock || code == PyModelCode::kVuggyLS || code == PyModelCode::kMassRock ||
         code == PyModelCode::kPiedmont || code == PyModelCode::kElastSG;
}

void dispatch_py_model(RunState& rs, int layer) {
  switch (rs.problem.layers(layer).model) {
    case PyModelCode::kSoftClay:  // Matlock 1970
    case PyModelCode::kSoftClyJ:  // API soft clay with J
    case PyModelCode::kStfClyBW:  // Reese, Cox and Koop 1975
    case PyModelCode::kStfClyAW:  // Welch and Reese 1972
    case PyModelCode::kStfClyAK:
    case PyModelCode::kSand:  // Reese, Cox and Koop 1974
    case PyModelCode::kApiSand:
    case PyModelCode::kLiqSand:
    case PyModelCode::kCemSilt:   // cemented c-phi soil (Reese and Van Impe 2001)
    case PyModelCode::kWeakRock:  // Reese 1997
    case PyModelCode::kVuggyLS:   // Reese and Nyman 1978
    case PyModelCode::kMassRock:  // Liang, Yang and Nusairat 2009
    case PyModelCode::kKSLoess:   // Johnson et al. 2006
    case PyModelCode::kPiedmont:  // Simpson and Brown 2006
      clay_sand_py(rs, layer);
      return;
    case PyModelCode::kUserPy:
      user_input_py(rs, layer);
      return;
    case PyModelCode::kElastSG:
      elastic_subgrade_py(rs, layer);
      return;
    // "Frz Soil" is read but has no criteria; other codes name none.
    default:
      return;
  }
}

void soil_update_pass(RunState& rs, bool first_iteration, bool iteration_pass) {
  SoilState& soil = rs.soil;
  soil.n_stop_layers = 0;
  soil.print_mode = false;
  for (int l = 1; l <= n_layers(rs); ++l) {
    if (soil.first_node(l) >= 1 && soil.last_node(l) >= soil.first_node(l)) {
      if (soil.n_stop_layers > 0) soil.below_rock(l) = true;
      soil.range_first = soil.first_node(l);
      soil.range_last = soil.last_node(l);
      dispatch_py_model(rs, l);
      if (failed(rs)) return;
      if (is_correction_stopping(rs.problem.layers(l).model)) ++soil.n_stop_layers;
    }
    if (first_iteration && layer_lacks_node(rs, l, iteration_pass)) return;
  }
  if (first_iteration) {
    for (int j = 1; j <= rs.solver.n_nodes; ++j)
      if (std::isnan(rs.solver.es(j))) rs.solver.es(j) = 0.0;
  }
}

double fn_c(RunState& rs, double x) {
  SoilState& soil = rs.soil;
  const PropertyProfile& pr = soil.profile;
  const int n = std::min(pr.n_points, kMaxProfilePoints);
  soil.at_profile_node = false;
  if (n < 2) return 0.0;
  for (int k = 2; k <= n - 1; ++k)
    if (std::fabs(x - pr.depth(k)) <= kInterfaceTolerance) soil.at_profile_node = true;
  int k = 2;
  while (k <= n && x > pr.depth(k) + kInterfaceTolerance) ++k;
  if (k > n) {
    const std::string_view unit = rs.run.labels.length;
    Channel& rep = report_channel(rs);
    write_line(rep, error_heading(InputError::kNodeBelowStrengthCurve));
    write_line(rep, rep.line().a("Problem:  The value for a pile station depth is ").e(x, 12, 4).a(" ").a(unit));
    write_line(rep, "This depth is below the deepest extent of the input curve for ");
    write_line(rep, rep.line().a("shear strength of soil versus depth at ").f(pr.depth(n), 10, 3).a(" ").a(unit));
    write_line(rep, "Solution: Extend the input data for shear strength to below the pile tip or shorten the pile.");
    input_error_stop(rs, InputError::kNodeBelowStrengthCurve);
    return 0.0;
  }
  if (std::fabs(x - pr.depth(n)) <= kInterfaceTolerance) return pr.strength(n);
  if (!soil.at_profile_node) {
    const double step = pr.depth(k) - pr.depth(k - 1);
    if (!(step > 0.0)) {
      Channel& rep = report_channel(rs);
      write_line(rep, error_heading(InputError::kZeroLayerDepthStep));
      write_line(rep, "Problem:  The depth increment between the upper and lower soil depths in a ");
      write_line(rep, rep.line().a("layer is zero.  The depth of computation is ").f(x, 10, 3));
      input_error_stop(rs, InputError::kZeroLayerDepthStep);
      return 0.0;
    }
    return pr.strength(k - 1) + (pr.strength(k) - pr.strength(k - 1)) * (x - pr.depth(k - 1)) / step;
  }
  // At a layer interface: the strength depends on the kinds of soil on either side.
  for (int l = 1; l < n_layers(rs); ++l) {
    if (std::fabs(x - pr.depth(2 * l)) > kInterfaceTolerance ||
        std::fabs(x - pr.depth(2 * l + 1)) > kInterfaceTolerance)
      continue;
    const double va = pr.strength(2 * l), vb = pr.strength(2 * l + 1);
    if (std::fabs(x - rs.solver.length) <= kInterfaceTolerance) return va;
    const int ca = interface_soil_class(rs.problem.layers(l).model, va),
              cb = interface_soil_class(rs.problem.layers(l + 1).model, vb);
    const bool a_other = ca == 2 || ca == 4 || ca == 5, b_other = cb == 2 || cb == 4 || cb == 5;
    if (ca == 1 && cb == 1) return 0.5 * (va + vb);
    if (ca == 1 && cb == 3) return 0.5 * (2.0 * va + vb);
    if (ca == 1 && b_other) return va;
    if (ca == 3 && cb == 1) return 0.5 * (2.0 * vb + va);
    if (ca == 3 && cb == 3) return 0.5 * (va + vb);
    if (ca == 3 && b_other) return va;
    if (a_other && (cb == 1 || cb == 3)) return vb;
    write_fn_c_pair_error(rs, x, ca, cb, 2 * l, l);
    return 0.0;
  }
  write_fn_c_internal_error(rs, x, 0, 0);
  return 0.0;
}

double eps50_at(const RunState& rs, double x) {
  bool found = false;
  return profile_value(rs, rs.soil.profile.eps50, x, ProfileKind::kEps50, found);
}

double friction_angle_at(RunState& rs, double x) {
  bool found = false;
  const double v = profile_value(rs, rs.soil.profile.phi, x, ProfileKind::kPhi, found);
  if (!found) {
    Channel& rep = report_channel(rs);
    write_line(rep, error_heading(InputError::kNodeBelowFrictionData));
    write_line(rep, "This depth is below the deepest extent of the input data for");
    write_line(rep, "soil friction angle versus depth.");
    input_error_stop(rs, InputError::kNodeBelowFrictionData);
    return 0.0;
  }
  return v;
}

double j_at(const RunState& rs, double x) {
  bool found = false;
  return profile_value(rs, rs.soil.profile.j, x, ProfileKind::kJ, found);
}

double average_strength_above(RunState& rs, double x) {
  const PropertyProfile& pr = rs.soil.profile;
  const int n = std::min(pr.n_points, kMaxProfilePoints);
  const double z = x - rs.soil.ground_depth;
  if (z < 0.0 || n < 2) return 0.0;
  if (z < 1e-6) return fn_c(rs, x);
  const double beyond = x - pr.depth(n);
  if (beyond >= 1e-6 * rs.solver.h) {
    Channel& rep = report_channel(rs);
    write_line(rep, error_heading(InputError::kNodeBelowStrengthData));
    write_line(rep, rep.line().a("The value for a pile station depth is ").e(x, 12, 4));
    write_line(rep,
               rep.line().a("This depth is ").e(beyond, 12, 4).a(" below the deepest extent of the input data for"));
    write_line(rep, "soil shear strength versus depth.");
    input_error_stop(rs, InputError::kNodeBelowStrengthData);
    return 0.0;
  }
  return profile_average(rs, pr.strength, x, z);
}

double average_unit_weight_above(RunState& rs, double x) {
  const PropertyProfile& pr = rs.soil.profile;
  const int n = std::min(pr.n_points, kMaxProfilePoints);
  const double z = x - rs.soil.ground_depth;
  if (z < 0.0 || n < 2) return 0.0;
  if (z < 1e-6) {
    for (int k = 1; k <= n; ++k)
      if (pr.gamma(k) > 0.0) return pr.gamma(k);
    return pr.gamma(n);
  }
  if (x - pr.depth(n) >= 1e-6 * rs.solver.h) {
    Channel& rep = report_channel(rs);
    write_line(rep, error_heading(InputError::kNodeBelowUnitWeightData));
    write_line(rep, "This depth is below the deepest extent of the input curve for");
    write_line(rep, "effective unit weight versus depth.");
    input_error_stop(rs, InputError::kNodeBelowUnitWeightData);
    return 0.0;
  }
  return profile_average(rs, pr.gamma, x, z);
}

double pile_width_at(const RunState& rs, double x) { return section_properties_at(rs, x).width; }

PyMultipliers py_multipliers_at(const RunState& rs, double x) {
  const ProblemData& p = rs.problem;
  const int m = std::min(p.n_py_modifiers, kMaxPyModifierPoints);
  PyMultipliers r;
  if (m < 1 || x < p.py_modifiers(1).depth || x > p.py_modifiers(m).depth) return r;
  if (m == 1) return {p.py_modifiers(1).p_multiplier, p.py_modifiers(1).y_multiplier};
  int k = 2;
  while (k < m && x > p.py_modifiers(k).depth) ++k;
  const PyModifierPoint& a = p.py_modifiers(k - 1);
  const PyModifierPoint& b = p.py_modifiers(k);
  if (x == p.py_modifiers(m).depth) return {b.p_multiplier, b.y_multiplier};
  if (x != b.depth) {
    const double f = (x - a.depth) / (b.depth - a.depth);
    return {a.p_multiplier + (b.p_multiplier - a.p_multiplier) * f,
            a.y_multiplier + (b.y_multiplier - a.y_multiplier) * f};
  }
  if (k < m && p.py_modifiers(k + 1).depth == b.depth) {
    const PyModifierPoint& c = p.py_modifiers(k + 1);
    return {c.p_multiplier, c.y_multiplier};
  }
  return {b.p_multiplier, b.y_multiplier};
}

SlopeFactorSet sloping_ground_factors(const RunState& rs, double deflection, bool soft_clay_rule) {
  const double theta = rs.problem.effective_slope;
  const double t = std::fabs(theta);
  SlopeFactorSet f;
  if (t <= 1e-20) return f;
  const double c45 = std::cos(kPi / 4.0);
  f.fa = 1.0 / (1.0 + std::tan(t));
  f.fb = std::cos(t) * c45 / std::cos(kPi / 4.0 + t);
  f.positive_y = theta > 1e-20 ? f.fa : f.fb;
  f.negative_y = theta > 1e-20 ? f.fb : f.fa;
  if (soft_clay_rule && std::fabs(deflection) <= 1e-20) {
    f.applied = 1.0;
    return f;
  }
  const bool positive = deflection >= 1e-20;
  f.applied = positive ? f.positive_y : f.negative_y;
  return f;
}

double layering_integral_above(const RunState& rs, int layer) {
  const SoilState& soil = rs.soil;
  double F = 0.0;
  for (int j = 1; j < layer && j <= kMaxLayers; ++j) {
    F += soil.f0(j) < 0.01 ? soil.f0_substitute(j) : soil.f0(j);
    if (F > 1e20) F = 100.0;
  }
  return F;
}

bool layering_correction_off(const RunState& rs, int layer) { return layer <= 1 || rs.soil.n_stop_layers > 0; }

double equation_depth(const RunState& rs, int layer, double vd) {
  const SoilState& soil = rs.soil;
  if (layering_correction_off(rs, layer)) return vd - soil.ground_depth;
  const double above_head = uscs(rs) ? 1e-8 : 2.54e-10;
  const bool head_below_layers = -rs.problem.layers(1).bottom_depth > above_head ||
                                 (n_layers(rs) >= 2 && -rs.problem.layers(2).bottom_depth > above_head);
  if (head_below_layers) return vd - soil.layer_top(1);
  return (vd - soil.layer_top(layer)) + soil.eq_depth_top(layer);
}

void accumulate_f0(RunState& rs, int layer, int j, double pu_prev, double pu, double pu_ground, bool extend) {
  SoilState& soil = rs.soil;
  const SolverState& s = rs.solver;
  if (layer == 1 && soil.ground_depth < -1e-5) {
    // Pile head below the ground: the whole of layer 1 from the ground surface.
    soil.f0(1) = 0.5 * (pu_ground + pu) * (soil.layer_bottom(1) - soil.layer_top(1));
    return;
  }
  if (j == soil.first_node(layer)) {
    soil.f0(layer) = 0.0;
  } else {
    soil.f0(layer) += 0.5 * (pu_prev + pu) * s.h;
  }
  if (extend && j == soil.last_node(layer)) soil.f0(layer) += (soil.layer_bottom(layer) - s.vdepth(j)) * pu;
}

bool cyclic_loading(const RunState& rs) { return rs.problem.options.cyclic; }

double cycles_of_loading(RunState& rs) {
  double& n = rs.soil.load_cycles;
  if (n < 1.0) n = 1.0;
  return n;
}

double range_vertical_depth(const RunState& rs, int i) {
  return rs.soil.print_mode ? rs.soil.print_depth(i) : rs.solver.vdepth(i);
}

double range_axial_depth(const RunState& rs, int i) {
  return rs.soil.print_mode ? rs.soil.print_depth(i) : rs.solver.depth(i);
}

double relative_deflection(const RunState& rs, int j) { return std::fabs(rs.solver.y(j) - rs.solver.soil_move(j)); }

void store_secant_modulus(RunState& rs, int j, double es) { rs.solver.es(j) = es; }

void store_soil_movement_term(RunState& rs, int j) {
  const Options& o = rs.problem.options;
  if (!(o.soil_movement_one || o.soil_movement_all)) return;
  SolverState& s = rs.solver;
  s.q(j) = s.es(j) * s.soil_move(j) + s.q_dist(j);
}

void write_parameter_line(RunState& rs, std::string_view label, double value, int w, int d, std::string_view unit) {
  Channel& rep = report_channel(rs);
  Line l = rep.line();
  l.a(label).t(56).a("= ").f(value, w, d);
  if (!unit.empty()) l.a(" ").a(unit);
  write_line(rep, l);
}

void write_line7(RunState& rs, int i, const PlotCurveNames& names, int n_points) {
  Line rec = plot_record();
  rec.e(rs.soil.print_depth(i), 15, 7).i(n_points, 5);
  Line tag;
  tag.a("Line 7:  ").a(names.line7_name);
  if (uscs(rs)) {
    tag.a(names.spaced_depth_unit ? " p-y curve depth (in) , no. p-y points on curve no. "
                                  : " p-y curve depth (in), no. p-y points on curve no. ");
  } else {
    tag.a(" p-y curve depth (m), no. p-y points on curve no. ");
  }
  tag.i0(i);
  write_plot_record(rs.run.plot, rec, tag.str());
  record_py_curve(rs, names.line7_name, rs.soil.print_depth(i), i);
}

void write_line8(RunState& rs, int k, const PlotCurveNames& names, double y, double p) {
  Line rec = plot_record();
  rec.e(y, 15, 7).e(p, 15, 7);
  Line tag;
  tag.a("Line 8(").i0(k).a(uscs(rs) ? "): y(in), p(lb/in), for " : "): y(m), p(kN/m), for ").a(names.line8_name);
  write_plot_record(rs.run.plot, rec, tag.str());
  record_py_point(rs, y, p);
}

void print_py_curves(RunState& rs) {
  SoilState& soil = rs.soil;
  SolverState& s = rs.solver;
  const ProblemData& p = rs.problem;
  const int n = std::clamp(p.n_print_depths, 0, kMaxPrintDepths);
  write_plot_record(rs.run.plot, plot_record().i(n, 5), "Line 6 : number of output p-y curves");
  write_line(message_channel(rs), "Computing p-y curves for output at user-specified depths.");
  Channel& rep = report_channel(rs);
  page_heading(rep, "p-y Curves Reported for Specified Depths");
  soil.n_print = n;
  for (int k = 1; k <= n; ++k) {
    const double d = p.print_depths(k).depth;
    soil.print_depth(k) = d;
    // Pile deflection of load case 1 at the print depth, for the sloping-ground factor.
    double yk = s.y(s.n_nodes);
    for (int j = 2; j <= s.n_nodes; ++j) {
      if (d <= s.vdepth(j)) {
        const double d1 = s.vdepth(j - 1), d2 = s.vdepth(j);
        yk = d2 > d1 ? s.y(j - 1) + (s.y(j) - s.y(j - 1)) * (d - d1) / (d2 - d1) : s.y(j);
        break;
      }
    }
    if (d < s.vdepth(1)) yk = s.y(1);
    soil.print_deflection(k) = yk;
  }
  for (int k = 1; k <= n; ++k) {
    const double d = soil.print_depth(k);
    if (d >= soil.ground_depth) continue;
    const std::string_view unit = rs.run.labels.long_length;
    const double scale = uscs(rs) ? 1.0 / kInchesPerFoot : 1.0;
    for (Channel* ch : {&rep, &message_channel(rs)}) {
      write_line(*ch, error_heading(InputError::kPrintDepthAboveGround, 4, " (This error is non-fatal)"));
      write_line(*ch, Line().a("p-y curves cannot be generated at depth number ").i0(k));
      write_line(*ch, ch->line().a("The specified depth is ").f(d * scale, 9, 3).a(" ").a(unit));
      write_line(*ch, "This depth is below the pile head and is above the ground surface for this problem.");
      write_line(*ch, ch->line()
                          .a("The ground surface elevation is ")
                          .f(soil.ground_depth * scale, 9, 3)
                          .a(" ")
                          .a(unit)
                          .a(" below the top of the pile."));
    }
    Line rec = plot_record();
    rec.e(d, 15, 7).i(0, 5);
    write_plot_record(rs.run.plot, rec, "Line 7:  p-y curve depth, no. p-y points");
    input_error_stop(rs, InputError::kPrintDepthAboveGround);
    return;
  }
  Assign_PY_Output_Depths_To_Layers(rs, n);
  for (int l = 1; l <= n_layers(rs); ++l) {
    if (soil.print_first(l) < 1 || soil.print_last(l) < soil.print_first(l)) continue;
    soil.n_stop_layers = soil.below_rock(l) ? 1 : 0;
    soil.range_first = soil.print_first(l);
    soil.range_last = soil.print_last(l);
    soil.print_mode = true;
    dispatch_py_model(rs, l);
    soil.print_mode = false;
    if (failed(rs)) break;
    write_blank_lines(rep, 1);
  }
  soil.print_mode = false;
  Assign_Nodes_To_Layers(rs, s.n_nodes);
}

void reset_soil_state(RunState& rs) {
  SoilState& soil = rs.soil;
  soil.eq_depth_top.fill(kEquivalentDepthUnset);
  soil.eq_depth_inputs.fill(EquivalentDepthInputs{});
  for (int i = 1; i <= soil.api_sand_curves.built(); ++i) soil.api_sand_curves(i).valid = false;
  soil.f0.fill(0.0);
  soil.f0_substitute.fill(0.0);
  soil.below_rock.fill(false);
  soil.n_stop_layers = 0;
  soil.print_mode = false;
  soil.soft_clay_j = 0.5;
  soil.load_cycles = rs.problem.options.load_cycles;
}

}  // namespace varko
