// Results of a converged load case: slope, moment, shear, combined stress and
// soil reaction at every node, the report chapter of the case, the
// equilibrium check of the finite-difference solution and the plot records.

#include "solver/results.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/units.hpp"
#include "engine/errors.hpp"
#include "engine/results_recorder.hpp"
#include "engine/unit_system.hpp"
#include "output/fortran_format.hpp"
#include "output/plot.hpp"
#include "output/report.hpp"
#include "solver/discretise.hpp"

namespace varko {
namespace {

// Relative difference below which two shear magnitudes count as equal: above
// the round-off of the finite-difference shear (third differences of the
// deflection, about 1e-9 of the shear at 250 increments and growing as 1/h^3),
// below the printed digits.
constexpr double kShearRelativeTolerance = 1.0e-6;
// A moment above the nominal capacity by less than this fraction is the
// capacity itself, reached by an elastic-plastic section and held to within
// the convergence of the load case.
constexpr double kCapacityTolerance = 1.0e-6;

double tiny_to_zero(double v) { return std::fabs(v) < 1e-20 ? 0.0 : v; }

// One column of the results table.
struct Column {
  const char* line1;
  const char* line2;
  const char* uscs_unit;
  const char* si_unit;
};

constexpr Column kColumns[11] = {
    {"", "", "", ""},
    {"Depth", "X", "feet", "meters"},
    {"Deflect.", "y", "inches", "meters"},
    {"Bending", "Moment", "in-lbs", "kN-m"},
    {"Shear", "Force", "lbs", "kN"},
    {"Slope", "S", "radians", "radians"},
    {"Total", "Stress", "psi*", "kPa*"},
    {"Bending", "Stiffness", "in-lb^2", "kN-m^2"},
    {"Soil Res.", "p", "lb/inch", "kN/m"},
    {"Soil Spr.", "Es*h", "lb/inch", "kN/m"},
    {"Distrib.", "Lat. Load", "lb/inch", "kN/m"},
};

constexpr int kWideCodes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr int kNarrowCodes[] = {1, 2, 3, 4, 8, 7};

double column_value(const RunState& rs, int code, int j) {
  const SolverState& s = rs.solver;
  switch (code) {
    case 1:
      return uscs(rs) ? s.depth(j) / kInchesPerFoot : s.depth(j);
    case 2:
      return tiny_to_zero(s.y(j));
    case 3:
      return tiny_to_zero(s.moment(j));
    case 4:
      return tiny_to_zero(s.shear(j));
    case 5:
      return s.slope(j);
    case 6:
      return s.stress(j);
    case 7:
      return s.ei(j);
    case 8:
      return tiny_to_zero(s.reaction(j));
    case 9:
      return (j == 1 || j == s.n_nodes) ? 0.5 * s.es(j) * s.h : s.es(j) * s.h;
    default:
      return s.q(j);
  }
}

void write_heading(RunState& rs, Channel& rep, int n) {
  write_blank_lines(rep, 2);
  const std::string dashes(80, '-');
  write_line(rep, dashes);
  write_line(rep, Line().t(18).a("Computed Values of Pile Loading and Deflection"));
  const ProblemData& p = rs.problem;
  if (p.options.use_lrfd && p.lrfd_combinations.holds(n)) {
    // A factored load combination: its number and title.
    write_line(rep, Line().t(18).a("for Lateral Loading for LRFD Load Case Number ").i0(n));
    write_line(rep, Line().a("Load Case No. ").i0(n).a(":  ").a(p.lrfd_combinations(n).name.view()));
  } else {
    write_line(rep, Line().t(20).a("for Lateral Loading for Load Case Number ").i0(n));
  }
  write_line(rep, dashes);
  write_blank_lines(rep, 1);
}

void write_loading(RunState& rs, Channel& rep) {
  const SolverState& s = rs.solver;
  const bool us = uscs(rs);
  auto value = [&](std::string_view label, double v, bool e, int d, std::string_view unit) {
    Line l = rep.line();
    l.a(label).t(56).a("= ");
    if (e) {
      l.e(v, 12, d);
    } else {
      l.f(v, 12, d);
    }
    write_line(rep, l.a(unit));
  };
  const int fd = us ? 1 : 3;
  const char* force = us ? " lbs" : " kN";
  const char* moment = us ? " in-lbs" : " kN-m";
  switch (s.load_type) {
    case HeadLoadType::kShearMoment:
      write_line(rep, "Pile-head conditions are Shear and Moment (Loading Type 1)");
      write_blank_lines(rep, 1);
      value("Shear force at pile head", s.load1, false, fd, force);
      value("Applied moment at pile head        ", s.load2, false, fd, moment);
      value("Axial thrust load on pile head     ", s.axial, false, fd, force);
      break;
    case HeadLoadType::kShearSlope:
      write_line(rep, "Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)");
      write_blank_lines(rep, 1);
      value("Shear force at pile head", s.load1, false, fd, force);
      value("Rotation of pile head   ", s.load2, true, 3, " radians");
      value("Axial load at pile head ", s.axial, false, fd, force);
      write_blank_lines(rep, 1);
      write_line(rep, std::fabs(s.load2) < 1e-10
                          ? "(Zero slope for this load indicates fixed-head conditions)"
                          : "(Non-zero slope for this load does indicates rotated pile-head condition)");
      break;
    case HeadLoadType::kShearRotationalStiffness:
      write_line(rep, "Pile-head conditions are Shear and Rotational Stiffness (Loading Type 3)");
      write_blank_lines(rep, 1);
      value("Shear force at pile head", s.load1, false, fd, us ? " lb" : " kN");
      value("Rotational stiffness    ", s.load2, false, fd, us ? " in-lb/rad" : " kN-m/rad");
      value("Axial load at pile head ", s.axial, false, fd, force);
      break;
    case HeadLoadType::kDeflectionMoment:
      write_line(rep, "Pile-head conditions are Displacement and Moment (Loading Type 4)");
      write_blank_lines(rep, 1);
      value("Displacement of pile head", s.load1, false, 6, us ? " inches" : " meters");
      value("Moment at pile head      ", s.load2, false, fd, moment);
      value("Axial load at pile head  ", s.axial, false, fd, force);
      break;
    default:
      write_line(rep, "Pile-head conditions are Displacement and Pile-head Rotation (Loading Type 5)");
      write_blank_lines(rep, 1);
      value("Displacement of pile head", s.load1, false, 6, us ? " inches" : " meters");
      value("Rotation of pile head    ", s.load2, true, 3, " radians");
      value("Axial load on pile head  ", s.axial, false, fd, force);
      break;
  }
  write_blank_lines(rep, 1);
}

void write_table(RunState& rs, Channel& rep) {
  const SolverState& s = rs.solver;
  const bool narrow = rs.problem.options.narrow_report;
  const int* codes = narrow ? kNarrowCodes : kWideCodes;
  const int n_cols = narrow ? 6 : 10;
  const int w = narrow ? 11 : 10;
  const int gap = narrow ? 2 : 1;
  for (int row = 0; row < 4; ++row) {
    Line l = rep.line();
    for (int c = 0; c < n_cols; ++c) {
      if (c > 0) blanks(l, gap);
      const Column& col = kColumns[codes[c]];
      if (row == 3) {
        l.a(std::string(static_cast<std::size_t>(w), '-'));
        continue;
      }
      const char* text = row == 0 ? col.line1 : row == 1 ? col.line2 : (uscs(rs) ? col.uscs_unit : col.si_unit);
      centred_cell(l, text, w);
    }
    write_line(rep, l);
  }
  const int step = std::max(1, rs.problem.options.print_increment);
  for (int j = 1; j <= s.n_nodes; j += step) {
    Line l = rep.line();
    for (int c = 0; c < n_cols; ++c) {
      if (c > 0) blanks(l, gap);
      real_field(l, column_value(rs, codes[c], j), w);
    }
    write_line(rep, l);
  }
}

void write_notes(RunState& rs, Channel& rep) {
  if (rs.problem.options.narrow_report) return;
  bool all_elastic = true;
  for (int k = 1; k <= std::clamp(rs.problem.n_sections, 1, kMaxSections); ++k)
    if (rs.problem.sections(k).type != SectionType::kElastic) all_elastic = false;
  write_blank_lines(rep, 1);
  if (all_elastic) {
    write_line(rep, "* The above values of total stress are combined axial and bending stresses. ");
    return;
  }
  write_line(rep, "* This analysis computed pile response using nonlinear moment-curvature rela-  ");
  write_line(rep, "  tionships. Values of total stress due to combined axial and bending stresses ");
  write_line(rep, "  are computed only for elastic sections only and do not equal the actual      ");
  write_line(rep, "  stresses in concrete and steel. Stresses in concrete and steel may be inter- ");
  write_line(rep, "  polated from the output for nonlinear bending properties relative to the     ");
  write_line(rep, "  magnitude of bending moment developed in the pile.");
}

// Equilibrium of the segments between nodes: force and moment imbalance of
// each segment from the node results (a check of the finite-difference solution).
void verify_equilibrium(RunState& rs) {
  SolverState& s = rs.solver;
  const int N = s.n_nodes;
  const double h = s.h, Q = s.axial;
  auto w = [&](int k) { return s.q(k) - s.es(k) * s.y(k); };
  auto M = [&](int k) { return k == 1 ? s.head_moment : (k >= N ? 0.0 : s.moment(k)); };
  auto V = [&](int k) {
    if (k == 1) {
      return s.ei(1) * (s.y(3) - 2.0 * s.y(2) + 2.0 * s.y0 - s.ym1) / (2.0 * h * h * h) +
             Q * (s.y(2) - s.y0) / (2.0 * h);
    }
    if (k >= N) return 0.0;
    return (M(k + 1) - M(k - 1)) / (2.0 * h) + Q * (s.y(k + 1) - s.y(k - 1)) / (2.0 * h);
  };
  auto keep = [&](double F, double G, int node) {
    if (std::fabs(G) > std::fabs(s.max_moment_imbalance)) {
      s.max_moment_imbalance = G;
      s.moment_imbalance_node = node;
    }
    if (std::fabs(F) > std::fabs(s.max_force_imbalance)) {
      s.max_force_imbalance = F;
      s.force_imbalance_node = node;
    }
  };
  for (int j = 3; j <= N - 1; ++j) {
    const int i = j - 2;
    const double vi = V(i);
    const double F = vi - V(i + 1) + h * (w(i) + w(i + 1)) / 2.0;
    const double G = (M(i) - M(i + 1)) + h * vi + h * h * w(i) / 2.0 + Q * (s.y(i) - s.y(i + 1));
    keep(F, G, j);
  }
  const int i = N - 1;
  const double vi = V(i);
  const double F = vi + h * (w(i) + w(N)) / 2.0 - s.v_tip;
  const double G = M(i) + h * vi + h * h * w(i) / 2.0 + Q * (s.y(i) - s.y(N));
  keep(F, G, N + 1);
}

void write_verification(RunState& rs, Channel& rep, bool report) {
  const SolverState& s = rs.solver;
  const bool us = uscs(rs);
  const double limit = us ? 1.0 : 0.00011298;
  const double G = std::fabs(s.max_moment_imbalance);
  if (report && !rs.problem.options.compute_kmatrix && G <= limit) {
    write_blank_lines(rep, 1);
    write_line(rep, "Output Verification: Computed forces and moments are within specified convergence limits.");
    write_blank_lines(rep, 1);
    return;
  }
  if (!(G > limit)) return;
  const UnitLabels& u = rs.run.labels;
  write_blank_lines(rep, 1);
  write_line(rep, us ? "**** Warning - POSSIBLE SOLUTION ERROR 5501 ****"
                     : "**** Warning - Possible Solution Error 5501 ****");
  const char* text[] = {"PROBLEM: The force and moment imbalances may be too large for a good solution.",
                        "The cause of the imbalance may be due to extreme changes in magnitude",
                        us ? "of nonlinear bending stiffness within three nodal points of the top of the pile"
                           : "of nonlinear bending stiffness within the top three nodal points of the pile",
                        "which may affect the finite difference computation of shear force.",
                        "SOLUTION: Please examine curves and printed output for deflection, moment, ",
                        "shear force, and number of iterations to determine if computed values are ",
                        "reasonable. If the shear force shows large changes, increase the number of ",
                        "pile increments and repeat the analysis."};
  for (const char* t : text) write_line(rep, t);
  {
    Line l = rep.line();
    l.a("Maximum internal moment imbalance for pile        = ");
    real_field(l, s.max_moment_imbalance, 12).a(" ").a(u.moment);
    write_line(rep, l);
    Line f = rep.line();
    f.a("Maximum internal lateral force imbalance for pile = ");
    real_field(f, s.max_force_imbalance, 12).a(" ").a(u.force);
    write_line(rep, f);
  }
  Channel& msg = message_channel(rs);
  write_line(
      msg, us ? "**** Warning - POSSIBLE SOLUTION ERROR 550 ****" : "**** Warning - Possible Solution Error 550 ****");
  for (const char* t : text) write_line(msg, t);
  write_line(msg, msg.line()
                      .a("Maximum internal moment imbalance for pile solution         = ")
                      .e(s.max_moment_imbalance, 12, 5)
                      .a(" ")
                      .a(u.moment)
                      .a(" at node ")
                      .i0(s.moment_imbalance_node));
  write_line(msg, msg.line()
                      .a("Maximum internal lateral force imbalance for pile  solution = ")
                      .e(s.max_force_imbalance, 12, 5)
                      .a(" ")
                      .a(u.force)
                      .a(" at node ")
                      .i0(s.force_imbalance_node));
}

void write_summary(RunState& rs, Channel& rep, int n, const LoadCaseSummary& c) {
  const bool us = uscs(rs);
  const double dscale = us ? 1.0 / kInchesPerFoot : 1.0;
  write_blank_lines(rep, 1);
  write_line(rep, Line().a("Output Summary for Load Case No. ").i0(n).a(":"));
  write_blank_lines(rep, 1);
  auto real_line = [&](const char* label, double v, const char* unit) {
    Line l = rep.line();
    l.a(label);
    real_field(l, v, 14).a(unit);
    write_line(rep, l);
  };
  real_line("Pile-head deflection             = ", c.head_deflection, us ? " inches" : " meters");
  real_line("Computed slope at pile head      = ", c.head_slope, " radians");
  real_line("Maximum bending moment           = ", c.max_moment, us ? " inch-lbs" : " kN-m");
  real_line("Maximum shear force              = ", c.max_shear, us ? " lbs" : " kN");
  real_line("Depth of maximum bending moment  = ", c.max_moment_depth * dscale,
            us ? " feet below pile head" : " meters below pile head");
  real_line("Depth of maximum shear force     = ", c.max_shear_depth * dscale,
            us ? " feet below pile head" : " meters below pile head");
  write_line(rep, Line().a("Number of iterations             = ").i(c.iterations, 14));
  write_line(rep, Line().a("Number of zero deflection points = ").i(c.zero_deflection_points, 14));
  write_blank_lines(rep, 1);
}

// Nominal moment capacity of the section of node j at the axial thrust of
// the load case (in-lb or kN-m): the capacity of an elastic-plastic section at
// the node, or that of the bending tables, interpolated between their thrusts
// as the stiffness is; 0 for a section without one (an elastic pile).
double nominal_moment_at_node(const RunState& rs, int j) {
  const SolverState& s = rs.solver;
  const ProblemData& p = rs.problem;
  const int sec = s.section(j);
  if (!p.sections.holds(sec) || sec > kMaxSections) return 0.0;
  const SectionType type = p.sections(sec).type;
  if (type == SectionType::kElastic) return 0.0;
  const SectionTables& mei = rs.section_tables;
  if (type == SectionType::kElasticWithCapacity) return mei.moment_capacity(j);
  const int n = std::min(mei.n_thrusts, kMaxThrusts);
  if (n < 1) return 0.0;
  const double t = uscs(rs) ? s.axial / kPoundsPerKip : s.axial;
  const auto& tables = mei.table(sec);
  if (n == 1 || t <= mei.thrust(1)) return tables(1).nominal_moment;
  if (t >= mei.thrust(n)) return tables(n).nominal_moment;
  int i = 1;
  while (i < n - 1 && t >= mei.thrust(i + 1)) ++i;
  const double t1 = mei.thrust(i), t2 = mei.thrust(i + 1);
  const double m1 = tables(i).nominal_moment, m2 = tables(i + 1).nominal_moment;
  return t2 > t1 ? m1 + (m2 - m1) * (t - t1) / (t2 - t1) : m1;
}

// A load case whose moment exceeds the nominal capacity of a section anywhere
// says so, section by section, at the node where the moment stands highest
// above the capacity: the result there is past what the section can develop.
void check_moments_against_capacity(RunState& rs, Channel& rep) {
  const SolverState& s = rs.solver;
  const bool us = uscs(rs);
  const int n_sec = std::clamp(rs.problem.n_sections, 1, kMaxSections);
  for (int sec = 1; sec <= n_sec; ++sec) {
    int worst = 0;
    double worst_ratio = 1.0 + kCapacityTolerance, worst_mn = 0.0;
    for (int j = 1; j <= s.n_nodes; ++j) {
      if (s.section(j) != sec) continue;
      const double mn = nominal_moment_at_node(rs, j);
      if (!(mn > 0.0)) continue;
      const double ratio = std::fabs(s.moment(j)) / mn;
      if (ratio > worst_ratio) {
        worst = j;
        worst_ratio = ratio;
        worst_mn = mn;
      }
    }
    if (worst == 0) continue;
    record_warning(rs, Warning::kMomentOverCapacity);
    write_blank_lines(rep, 1);
    write_line(rep, "**** Warning - Bending Moment Exceeds the Nominal Moment Capacity ****");
    write_line(rep,
               rep.line().a("The bending moment in pile section ").i0(sec).a(" exceeds its nominal moment capacity:"));
    auto value = [&](const char* label, double v, const char* unit) {
      Line l = rep.line();
      l.a(label);
      real_field(l, v, 14).a(unit);
      write_line(rep, l);
    };
    value("   Depth below pile head        = ", us ? s.depth(worst) / kInchesPerFoot : s.depth(worst),
          us ? " feet" : " meters");
    value("   Bending moment               = ", s.moment(worst), us ? " inch-lbs" : " kN-m");
    value("   Nominal moment capacity      = ", worst_mn, us ? " inch-lbs" : " kN-m");
    write_line(rep, "The section cannot develop this moment: the results of this load case at and");
    write_line(rep, "near this depth are past the capacity of the pile.");
  }
}

}  // namespace

void node_result(RunState& rs, int j) {
  SolverState& s = rs.solver;
  const int N = s.n_nodes;
  if (j < 1 || j > N || N < 4) return;
  const double h = s.h, h2 = h * h, Q = s.axial;
  auto y = [&](int k) { return k >= 1 ? s.y(k) : (k == 0 ? s.y0 : s.ym1); };
  auto moment_at = [&](int k) {
    if (k < 1 || k >= N) return 0.0;
    return s.ei(k) * (y(k - 1) - 2.0 * y(k) + y(k + 1)) / h2;
  };
  if (j == 1) {
    double slope = (y(2) - y(0)) / (2.0 * h);
    if (s.load_type == HeadLoadType::kDeflectionSlope) slope = (4.0 * y(2) - 3.0 * y(1) - y(3)) / (2.0 * h);
    s.slope(1) = slope;
    s.moment(1) = moment_at(1);
    if (s.load_type == HeadLoadType::kDeflectionSlope) {
      s.shear(1) = (4.0 * moment_at(2) - 3.0 * moment_at(1) - moment_at(3)) / (2.0 * h) + Q * slope;
    } else {
      s.shear(1) = Q * slope + s.ei(1) * (y(3) - 2.0 * y(2) + 2.0 * y(0) - y(-1)) / (2.0 * h * h2);
    }
    s.head_shear = gives_shear(s.load_type) ? s.load1 : s.shear(1);
    s.head_moment = gives_moment(s.load_type) ? s.load2 : s.moment(1);
    s.head_slope = s.load_type == HeadLoadType::kDeflectionSlope ? s.load2 : slope;
  } else if (j < N) {
    s.slope(j) = (y(j + 1) - y(j - 1)) / (2.0 * h);
    s.moment(j) = moment_at(j);
    s.shear(j) = Q * s.slope(j) + (moment_at(j + 1) - moment_at(j - 1)) / (2.0 * h);
  } else {
    s.slope(j) = (y(N) - y(N - 1)) / h;
    s.moment(j) = 0.0;
    s.shear(j) = s.v_tip;
  }
  const SectionProperties sp = section_properties_at(rs, s.depth(j));
  const int sec = s.section(j);
  const bool pole = is_elastic_section(rs, sec) && rs.problem.sections(sec).elastic.shape == 6;
  const double width = pole ? sp.width2 : sp.width;
  s.stress(j) = (sp.area == 0.0 || sp.inertia == 0.0)
                    ? 0.0
                    : std::fabs(Q) / sp.area + std::fabs(s.moment(j)) * (width / 2.0) / sp.inertia;
  s.max_stress = std::max(s.max_stress, s.stress(j));
  const Options& o = rs.problem.options;
  // The force of the soil springs, which act on the deflection relative to the
  // soil; the distributed load is a separate load on the pile.
  double p = -s.es(j) * s.y(j);
  if (o.soil_movement_one || o.soil_movement_all) p = -s.es(j) * (s.y(j) - s.soil_move(j));
  if (std::isnan(p) && s.y(j) == 0.0) p = 0.0;
  s.reaction(j) = p;
}

void write_load_case_results(RunState& rs, int n) {
  SolverState& s = rs.solver;
  const Options& o = rs.problem.options;
  const int N = s.n_nodes;
  const bool stiffness = s.stiffness_mode;
  const bool report = !o.summary_only && !stiffness;
  Channel& rep = report_channel(rs);

  s.max_stress = 0.0;
  s.max_moment_imbalance = s.max_force_imbalance = 0.0;
  s.moment_imbalance_node = s.force_imbalance_node = 0;
  if (!is_elastic_section(rs, s.section(2))) s.ei(2) = s.ei(1);
  for (int j = 1; j <= N; ++j) node_result(rs, j);
  verify_equilibrium(rs);

  if (report) {
    write_heading(rs, rep, n);
    write_loading(rs, rep);
    if (o.analysis_type == kAnalysisConventional) {
      write_table(rs, rep);
      write_notes(rs, rep);
    }
  }
  write_verification(rs, rep, report);

  // Values kept for the summaries.
  const int c_index = std::clamp(n, 1, kMaxLoadCases);
  LoadCaseSummary& c = s.cases(c_index);
  c.load_type = s.load_type;
  c.load1 = s.load1;
  c.load2 = s.load2;
  c.axial = s.axial;
  c.head_deflection = s.y(1);
  c.head_slope = s.head_slope;
  c.head_shear = s.shear(1);
  c.head_moment = s.head_moment;
  c.iterations = s.iteration;
  c.beyond_table = s.beyond_table;
  c.max_moment = c.max_shear = 0.0;
  c.max_moment_depth = c.max_shear_depth = 0.0;
  for (int k = 1; k <= kMaxSections; ++k) {
    c.section_moment(k) = c.section_shear(k) = 0.0;
    c.section_moment_node(k) = c.section_shear_node(k) = 0;
  }
  c.zero_deflection_points = 0;
  for (int j = 1; j <= N; ++j) {
    if (std::fabs(s.moment(j)) > std::fabs(c.max_moment)) {
      c.max_moment = s.moment(j);
      c.max_moment_depth = s.depth(j);
    }
    // Where the shear is constant (a free length above the ground) its node
    // values differ by round-off only: the first node reaching the maximum counts.
    if (std::fabs(s.shear(j)) > std::fabs(c.max_shear) * (1.0 + kShearRelativeTolerance)) {
      c.max_shear = s.shear(j);
      c.max_shear_depth = s.depth(j);
    }
    const int sec = std::clamp(s.section(j), 1, kMaxSections);
    if (c.section_moment_node(sec) == 0 || std::fabs(s.moment(j)) > std::fabs(c.section_moment(sec))) {
      c.section_moment(sec) = s.moment(j);
      c.section_moment_node(sec) = j;
    }
    if (c.section_shear_node(sec) == 0 || std::fabs(s.shear(j)) > std::fabs(c.section_shear(sec))) {
      c.section_shear(sec) = s.shear(j);
      c.section_shear_node(sec) = j;
    }
    if (j < N && ((s.y(j) > 0.0 && s.y(j + 1) < 0.0) || (s.y(j) < 0.0 && s.y(j + 1) > 0.0))) {
      ++c.zero_deflection_points;
    }
    s.case_y(c_index)(j) = s.y(j);
    s.case_moment(c_index)(j) = s.moment(j);
    s.case_shear(c_index)(j) = s.shear(j);
    s.case_reaction(c_index)(j) = s.reaction(j);
    s.case_ei(c_index)(j) = s.ei(j);
  }
  s.n_cases_done = std::max(s.n_cases_done, c_index);
  if (report) write_summary(rs, rep, n, c);
  if (!stiffness) check_moments_against_capacity(rs, rep);

  if (stiffness) return;
  record_load_case(rs, n);
  Channel& plot = rs.run.plot;
  if (n == 1) {
    Line rec = plot_record();
    const int n_cases = o.use_lrfd ? rs.problem.n_lrfd_combinations : rs.problem.n_load_cases;
    rec.i(n_cases, 5).i(N, 5).i(uscs(rs) ? 1 : 2, 5);
    write_plot_record(plot, rec, "Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI");
  }
  for (int j = 1; j <= N; ++j) {
    Line rec = plot_record();
    rec.e(s.depth(j), 15, 7)
        .e(tiny_to_zero(s.y(j)), 15, 7)
        .e(tiny_to_zero(s.moment(j)), 15, 7)
        .e(tiny_to_zero(s.shear(j)), 15, 7)
        .e(tiny_to_zero(s.reaction(j)), 15, 7)
        .e(s.ei(j), 15, 7);
    Line tag;
    tag.a("Line 10(")
        .i(j, 3)
        .a(uscs(rs) ? ") : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)"
                    : ") : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)");
    write_plot_record(plot, rec, tag.str());
  }
}

}  // namespace varko
