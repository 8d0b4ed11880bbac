#include "soil/other_routines.hpp"

#include <cmath>

#include "core/units.hpp"
#include "output/report.hpp"
#include "soil/py_curve_print.hpp"

namespace varko {

namespace {

double relative_deflection(const PyNodeContext& ctx) { return std::fabs(ctx.deflection - ctx.soil_movement) / ctx.ym; }

double interpolate(double top, double bottom, double top_depth, double bottom_depth, double d) {
  const double span = bottom_depth - top_depth;
  if (!(span > 0.0)) return top;
  return top + (bottom - top) * (d - top_depth) / span;
}

void layer_number_line(Channel& rep, int layer, int w) {
  write_line(rep, rep.line().a("Soil Layer Number").t(56).a("= ").i(layer, w));
}

void table_heading_at_22(Channel& rep, const UnitLabels& lab) {
  write_blank_lines(rep, 1);
  write_line(rep, Line().a("        y, ").a(lab.length).t(22).a("p, ").a(lab.force_per_length));
  write_line(rep, "---------------   ---------------");
}

// ---------------------------------------------------------------- cemented silt

void write_error_48(const PyNodeContext& ctx, Diagnostics& d) {
  for (Channel* ch : {&d.message_channel(), &d.report_channel()}) {
    write_line(*ch, error_heading(InputError::kSiltCohesionZero));
    write_line(*ch, "Problem: A negative or zero value of cohesion was input for ");
    write_line(*ch, "a soil defined as a silt.");
    write_line(*ch, ch->line()
                        .a("Layer = ")
                        .i0(ctx.layer)
                        .a(", Depth = ")
                        .f(ctx.vertical_depth, 13, 8)
                        .a(", c = ")
                        .e(ctx.c, 12, 4));
    write_line(*ch, "Solution:  Please revise and correct the input data.  ");
    write_line(*ch, "Both cohesion and friction angle should be non-zero for silt soils.");
  }
  d.stop(InputError::kSiltCohesionZero);
}

void write_error_10(Diagnostics& d) {
  for (Channel* ch : {&d.message_channel(), &d.report_channel()}) {
    write_line(*ch, error_heading(InputError::kSiltFrictionZero));
    write_blank_lines(*ch, 1);
    write_line(*ch, "Problem:  A negative or zero value was input for the friction angle for a silt.");
    write_blank_lines(*ch, 1);
    write_line(*ch, "Solution:  Please revise and correct the input data.  ");
    write_line(*ch, "Both cohesion and friction angle must be non-zero for the cemented silt soil.");
  }
  d.stop(InputError::kSiltFrictionZero);
}

void write_error_23(int layer, Diagnostics& d) {
  for (Channel* ch : {&d.message_channel(), &d.report_channel()}) {
    write_line(*ch, error_heading(RuntimeError::kSiltSlope));
    write_blank_lines(*ch, 1);
    write_line(*ch, "A runtime error occurred due to the ground slope angle being");
    write_line(*ch, Line().a("greater than the friction angle for silt for layer ").i0(layer).a("."));
    write_blank_lines(*ch, 1);
    write_line(*ch, "Problem:  The angle of the ground slope can not be greater ");
    write_line(*ch, "than the internal friction angle of silt.");
    write_blank_lines(*ch, 1);
    write_line(*ch, "Solution:  Set the value for slope angle to be less than ");
    write_line(*ch, "the angle of friction or convert the layer into an equivalent");
    write_line(*ch, "strength clay layer.");
  }
  d.stop(RuntimeError::kSiltSlope);
}

void write_error_11(int layer, Diagnostics& d) {
  for (Channel* ch : {&d.message_channel(), &d.report_channel()}) {
    write_line(*ch, error_heading(InputError::kSiltSlopeTooSteep));
    write_line(*ch, "An error was detected in the input data when computing a p-y.");
    write_line(*ch, Line().a("curve using the criteria for silt for layer ").i0(layer).a("."));
    write_line(*ch, "Problem:  The angle of the ground slope can not be greater ");
    write_line(*ch, "than the internal friction angle of cohesionless silt.");
    write_line(*ch, "Solution:  Set the value for slope angle to be less than ");
    write_line(*ch, "the angle of friction.");
  }
  d.stop(InputError::kSiltSlopeTooSteep);
}

CementedSiltInput silt_input(const PyNodeContext& ctx) {
  CementedSiltInput in;
  in.units = ctx.units;
  in.b = ctx.b;
  in.x = ctx.x;
  in.z = ctx.z;
  in.c = ctx.c;
  in.phi = ctx.phi;
  in.gamma = ctx.gamma;
  in.k = ctx.k;
  in.k_default = ctx.k_default;
  in.j = ctx.j;
  in.slope_factor = sloping_ground_factor(ctx.theta, ctx.deflection, SlopeSignRule::kStiffClay);
  in.theta = ctx.theta;
  in.deflection = ctx.deflection;
  in.cyclic = ctx.cyclic;
  return in;
}

// The parameter lines from "Soil Layer Number" to "Pu = A Pu,phi + Pu,c".
void silt_parameter_lines(PyParameterBlock& blk, const PyNodeContext& ctx, const CementedSiltCurve& cv,
                          Diagnostics& d) {
  Channel& rep = d.report_channel();
  const UnitLabels& lab = blk.labels();
  layer_number_line(rep, ctx.layer, 12);
  blk.depth("Depth below pile head", ctx.depth_below_head);
  blk.depth("Depth below ground surface", ctx.z);
  blk.depth("Equivalent depth, x", ctx.x);
  blk.length("Pile diameter, b", ctx.b);
  blk.value("Avg. eff. unit weight to depth", ctx.gamma, lab.unit_weight, 12, 5);
  if (!blk.si()) blk.value("Avg. Eff. Unit Weight", ctx.gamma * kCubicInchesPerCubicFoot, lab.unit_weight_input);
  blk.strength("Cohesion, c", ctx.c);
  blk.value("Angle of friction, phi", ctx.phi / kDegreesToRadians, "deg.");
  blk.value("k (interp. from input)", cv.k, lab.unit_weight);
  blk.number("x/B ratio", ctx.x / ctx.b);
  blk.number("A parameter = fn(x/B)", cv.a, 5);
  blk.number("B parameter = fn(x/B)", cv.bb, 5);
  blk.length("ym = b/60", cv.ym, 5);
  blk.length("yu = 3b/80", cv.yu, 5);
  blk.force_per_length("Pu,phi", cv.pu_phi);
  blk.force_per_length("Pu,c", cv.pu_c);
  blk.force_per_length("Pm = 1.5 Pu,phi + 1.0 Pu,c", cv.pm);
  blk.force_per_length("Pu = A Pu,phi + Pu,c", cv.pu);
}

// Checks and the curve of a node; false after an error.
bool silt_at(const SoilState& soil, const PyNodeContext& ctx, CementedSiltCurve& cv, Diagnostics& diag) {
  if (ctx.c < 1e-10 && ctx.vertical_depth > soil.layer_top(ctx.layer)) {
    write_error_48(ctx, diag);
    return false;
  }
  if (ctx.phi < 1e-10) {
    write_error_10(diag);
    return false;
  }
  const double t = std::fabs(ctx.theta);
  if (ctx.phi < t) {
    write_error_23(ctx.layer, diag);
    return false;
  }
  const double ct = std::cos(ctx.theta), cf = std::cos(ctx.phi);
  if (ct * ct - cf * cf < 1e-10 && ctx.c <= 0.0) {
    write_error_11(ctx.layer, diag);
    return false;
  }
  cv = cemented_silt_curve(silt_input(ctx));
  if (cv.type == 0) {
    Channel& rep = diag.report_channel();
    write_blank_lines(rep, 2);
    write_line(rep, error_heading(RuntimeError::kCementedSoilShape));
    write_line(rep, "PROBLEM:  The curve shape could not be determined for cemented c-phi soil p-y curve.");
    write_line(rep, "SOLUTION: Check the input data for the cemented c-phi soil layers.");
    PyParameterBlock blk(rep, ctx.units);
    silt_parameter_lines(blk, ctx, cv, diag);
    Channel& msg = diag.message_channel();
    write_line(msg, error_heading(RuntimeError::kCementedSoilShape));
    write_line(msg, "PROBLEM:  The curve shape could not be determined for cemented c-phi soil p-y curve.");
    write_line(msg, "SOLUTION: Check the input data for the cemented c-phi soil layers.");
    diag.stop("RUN00010", kRuntimeErrorBase + number_of(RuntimeError::kCementedSoilShape));
    return false;
  }
  return true;
}

}  // namespace

double cemented_silt_equivalent_depth(const PyNodeContext& first, double integral) {
  return cemented_silt_equivalent_depth(first.b, first.phi, first.gamma, first.c, first.z, first.cyclic, integral);
}

void cemented_silt_node(SoilState& soil, const PyNodeContext& ctx, PyLayerRunning& run, PyNodeResult& out,
                        Diagnostics& diag) {
  CementedSiltCurve cv;
  if (!silt_at(soil, ctx, cv, diag)) return;
  if (ctx.layer == 1 && ctx.pile_head_below_ground) {
    // The whole of layer 1 from the ground surface, where pu = 3·c·b.
    run.f0 = 0.5 * (3.0 * ctx.c * ctx.b + cv.pu) * ctx.layer1_thickness;
  } else {
    if (ctx.first_node) {
      run.f0 = 0.0;
    } else {
      run.f0 += f0_increment(run.pu_previous, cv.pu, ctx.h);
    }
    if (ctx.last_node) run.f0 += f0_tail(ctx.layer_bottom, ctx.vertical_depth, cv.pu);
  }
  run.pu_previous = cv.pu;
  out.es = cemented_silt_secant(cv, relative_deflection(ctx), ctx.pm, ctx.ym);
  if (out.es < 0.0) write_line(diag.message_channel(), "An error ocurred");
  out.store_load_term = ctx.use_soil_movement;
  if (ctx.use_soil_movement) out.load_term = out.es * ctx.soil_movement + ctx.distributed_load;
}

void cemented_silt_print(PyModelIo& io, const PyNodeContext& ctx, PyLayerRunning& run) {
  (void)run;
  CementedSiltCurve cv;
  if (!silt_at(io.soil, ctx, cv, io.diag)) return;
  Channel& rep = io.diag.report_channel();
  write_blank_lines(rep, 2);
  write_line(rep, ctx.cyclic ? "p-y Curve Computed Using the Cyclic Criteria for Cemented Silt"
                             : "p-y Curve Computed Using the Static Criteria for Cemented Silt");
  PyParameterBlock blk(rep, ctx.units);
  const UnitLabels& lab = blk.labels();
  silt_parameter_lines(blk, ctx, cv, io.diag);
  if (cv.type == 1) {
    blk.text("This is a type 1 curve, including the parabolic section, with Yk < Ym < Yu.");
    blk.number("Slope m from point m to point u", cv.m);
    blk.number("Parabola exponent n", cv.n);
    blk.number("S", cv.c, 5);
    blk.length("yk", cv.yk, 5);
    blk.force_per_length("Pk", cv.kx * cv.yk);
  } else if (cv.type == 2) {
    blk.text("This is a type 2 (tri-linear) curve with Ym < Ymu < Yu.");
    blk.length("Ymu", cv.ymu, 5);
    blk.value("Pmu", cv.pmu, lab.force_per_length, 12, 5);
  } else if (cemented_silt_meets_pur(cv)) {
    blk.text("This is a type 3 (bi-linear) curve with Yu < Yur.");
    blk.length("Yur", cv.yur, 5);
    blk.value("Pur", cv.pu, lab.force_per_length, 12, 5);
  } else {
    // At the ground surface k·x = 0: the initial line p = k·x·y never meets
    // the ultimate resistance, so the curve is p = 0 at every deflection;
    // just below it the line meets it only far beyond any deflection shown.
    blk.text("This is a type 3 (bi-linear) curve with Yu < Yur.");
    write_line(rep, rep.line().a("Yur").t(56).a("= none: the curve has no middle branch here"));
    blk.value("Pur", cv.pu, lab.force_per_length, 12, 5);
    if (cv.kx == 0.0) {
      blk.text("At this depth k x = 0: the initial line p = k x y never reaches Pur, and p = 0");
      blk.text("at every deflection.");
    } else {
      blk.text("At this depth k x is nearly 0: the initial line p = k x y reaches Pur only");
      blk.text("beyond a million times Yu, and p is nearly 0 at every deflection shown.");
    }
  }
  blk.number("p-multiplier", ctx.pm, 5);
  blk.number("y-multiplier", ctx.ym, 5);

  const PyPlotNames names{"Cemented silt", "cemented c-phi"};
  write_py_line7(io, names, ctx.depth_below_head, ctx.node);
  write_blank_lines(rep, 1);
  write_line(rep, Line().a("        y, ").a(lab.length).a("             p,").a(lab.force_per_length));
  write_line(rep, "----------------    -----------------");
  write_py_points(io, rep, names, cv, cemented_silt_print_deflections, cemented_silt_p, ctx.pm, ctx.ym);
}

// ---------------------------------------------------------------- loess

namespace {

// Number of cycles N for the loess criteria; false after input error 70.
bool loess_cycles(const PyNodeContext& ctx, double& n, Diagnostics& d) {
  n = std::fabs(ctx.cycles);
  if (n > 10.1) {
    Channel& rep = d.report_channel();
    write_blank_lines(rep, 2);
    write_line(rep, error_heading(InputError::kLoessCycles));
    write_line(rep, rep.line()
                        .a("PROBLEM: Soil layer ")
                        .i0(ctx.layer)
                        .a(" is a loess and the input value for the number of cycles of loading = ")
                        .f(n, 12, 1));
    write_line(rep,
               "This value is greater than 10. The soil model for loess is valid only for 1 to 10 cycles of loading. ");
    write_line(rep,
               "SOLUTION: Revise the input data so that the number of cycles of loading is in the range of 1 to 10.");
    d.stop("INP00170", kInputErrorBase + number_of(InputError::kLoessCycles));
    return false;
  }
  if (n < 1.0) n = 1.0;
  return true;
}

LoessCurve loess_at(const ProblemData& problem, const SoilState& soil, const PyNodeContext& ctx, double n) {
  const SoilLayer& L = problem.layers(ctx.layer);
  const double qc =
      interpolate(L.top.qc, L.bottom.qc, soil.layer_top(ctx.layer), soil.layer_bottom(ctx.layer), ctx.vertical_depth);
  return loess_curve(qc, ctx.b, ctx.depth_below_head, n, ctx.units);
}

}  // namespace

void loess_node(const ProblemData& problem, const SoilState& soil, const PyNodeContext& ctx, PyLayerRunning& run,
                PyNodeResult& out, Diagnostics& diag) {
  (void)run;
  double n = 1.0;
  if (!loess_cycles(ctx, n, diag)) return;
  const LoessCurve cv = loess_at(problem, soil, ctx, n);
  out.es = loess_secant(cv, relative_deflection(ctx), ctx.pm, ctx.ym);
}

void loess_print(PyModelIo& io, const PyNodeContext& ctx, PyLayerRunning& run) {
  (void)run;
  double n = 1.0;
  if (!loess_cycles(ctx, n, io.diag)) return;
  const LoessCurve cv = loess_at(io.problem, io.soil, ctx, n);
  Channel& rep = io.diag.report_channel();
  write_blank_lines(rep, 2);
  write_line(rep, "p-y Curve for Loess");
  PyParameterBlock blk(rep, ctx.units);
  const UnitLabels& lab = blk.labels();
  layer_number_line(rep, ctx.layer, 10);
  blk.depth("Depth below pile head", ctx.depth_below_head);
  blk.depth("Depth below ground surface", ctx.z);
  blk.length("Shaft Diameter", ctx.b);
  blk.value(cv.adjusted ? "Depth Adj. Cone tip resistance" : "Cone tip resistance", cv.qc, lab.stress);
  blk.value("Initial Modulus, Ei", cv.ei, lab.stress);
  blk.value("p_u0", cv.pu0, lab.stress);
  blk.force_per_length("p_u", cv.pu);
  blk.value("Number of Cycles of Loading", cv.cycles, "cycles", 12, 0);
  blk.number("p-multiplier", ctx.pm, 5);
  blk.number("y-multiplier", ctx.ym, 5);

  const PyPlotNames names{"Loess", "Loess"};
  write_py_line7(io, names, ctx.depth_below_head, ctx.node);
  table_heading_at_22(rep, lab);
  write_py_points(io, rep, names, cv, loess_print_deflections, loess_p, ctx.pm, ctx.ym);
}

// ---------------------------------------------------------------- Piedmont residual soil

namespace {

struct PiedmontNode {
  int test_type = 0;
  double value = 0.0;
  PiedmontCurve cv;
};

PiedmontNode piedmont_at(const ProblemData& problem, const SoilState& soil, const PyNodeContext& ctx) {
  const SoilLayer& L = problem.layers(ctx.layer);
  PiedmontNode n;
  n.test_type = L.top.test_type;
  double top = 0.0, bottom = 0.0;
  switch (n.test_type) {
    case 1:
      top = L.top.n60, bottom = L.bottom.n60;
      break;
    case 2:
      top = L.top.qc, bottom = L.bottom.qc;
      break;
    case 3:
      top = L.top.dilatometer_modulus, bottom = L.bottom.dilatometer_modulus;
      break;
    case 4:
      top = L.top.pressuremeter_modulus, bottom = L.bottom.pressuremeter_modulus;
      break;
    default:
      break;
  }
  n.value = interpolate(top, bottom, soil.layer_top(ctx.layer), soil.layer_bottom(ctx.layer), ctx.vertical_depth);
  n.cv = piedmont_curve(piedmont_modulus(n.test_type, n.value, ctx.units), ctx.b);
  return n;
}

}  // namespace

void piedmont_node(const ProblemData& problem, const SoilState& soil, const PyNodeContext& ctx, PyLayerRunning& run,
                   PyNodeResult& out) {
  (void)run;
  const PiedmontNode n = piedmont_at(problem, soil, ctx);
  out.es = piedmont_secant(n.cv, relative_deflection(ctx), ctx.pm, ctx.ym);
}

void piedmont_print(PyModelIo& io, const PyNodeContext& ctx, PyLayerRunning& run) {
  (void)run;
  const PiedmontNode n = piedmont_at(io.problem, io.soil, ctx);
  Channel& rep = io.diag.report_channel();
  write_blank_lines(rep, 2);
  write_line(rep, "p-y Curve Computed Using the Piedmont Residual Soil Criteria");
  PyParameterBlock blk(rep, ctx.units);
  const UnitLabels& lab = blk.labels();
  layer_number_line(rep, ctx.layer, 10);
  blk.depth("Depth below pile head", ctx.depth_below_head);
  blk.depth("Depth below ground surface", ctx.z);
  blk.length("Shaft Diameter", ctx.b);
  static constexpr std::string_view kTests[5] = {"", "Standard Penetration Test", "Cone Penetration Test",
                                                 "Dilatometer Test", "Pressuremeter Test"};
  const bool known = n.test_type >= 1 && n.test_type <= 4;
  write_line(rep, Line().a("Type of Field Test").t(56).a("= ").a(known ? kTests[n.test_type] : kTests[0]));
  switch (n.test_type) {
    case 1:
      blk.value("SPT  N60-value", n.value, blk.si() ? "blows/0.3 m" : "blows/ft");
      break;
    case 2:
      blk.value("CPT qc", n.value, lab.stress);
      break;
    case 3:
      blk.value("DMT Edmt", n.value, lab.stress);
      break;
    case 4:
      blk.value("DMT Epmt    ", n.value, lab.stress);
      break;
    default:
      break;
  }
  blk.value("Initial p-y Modulus from Field Tests", n.cv.epy0, lab.unit_weight);
  blk.number("p-multiplier", ctx.pm, 5);
  blk.number("y-multiplier", ctx.ym, 5);

  const PyPlotNames names{"Piedmont residual", "Piedmont residual soil"};
  write_py_line7(io, names, ctx.depth_below_head, ctx.node);
  table_heading_at_22(rep, lab);
  write_py_points(io, rep, names, n.cv, piedmont_print_deflections, piedmont_p, ctx.pm, ctx.ym);
}

}  // namespace varko
