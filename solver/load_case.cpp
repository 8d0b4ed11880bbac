// Nonlinear iteration of one load case: start values, the initial p-y pass,
// repeated linear solves with secant soil moduli and secant bending
// stiffnesses until the deflections stop changing, and the failure reports.

#include "solver/load_case.hpp"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/units.hpp"
#include "engine/errors.hpp"
#include "output/fortran_format.hpp"
#include "soil/py_framework.hpp"
#include "solver/discretise.hpp"
#include "solver/fd_solver.hpp"
#include "solver/lrfd.hpp"
#include "solver/soil_springs.hpp"

namespace varko {
namespace {

/// Start value of the soil modulus below the ground, in computation units.
constexpr double kStartSoilModulus = 50000.0;

bool uscs(const RunState& rs) { return rs.problem.options.units != UnitSystem::kSi; }

Line trace_line(const Channel& ch, const IterationTrace& t, bool failure_form) {
  Line l = ch.line();
  l.a("Iteration ").i0(t.iteration).a(",");
  if (failure_form) {
    l.t(17).a(" Y(top) =");
  } else {
    l.t(16).a("Y(top) =");
  }
  l.e(t.y_top, 12, 4)
      .a(", dYmax =")
      .e(t.dymax, 12, 4)
      .a(" at node ")
      .i0(t.node)
      .a(", Delta dYmax =")
      .e(t.delta_dymax, 12, 4);
  return l;
}

void report_excess_deflection(RunState& rs) {
  const std::string_view unit = rs.run.labels.length;
  for (Channel* ch : {&report_channel(rs), &message_channel(rs)}) {
    write_line(*ch, error_heading(RuntimeError::kExcessDeflection));
    write_line(*ch, "An error in the analysis was detected by the program.  ");
    write_line(*ch, "Problem:  The computed deflection is larger than the specified excess deflection limit.");
    write_line(*ch,
               ch->line().a("The computed deflection of the pile head is ").e(rs.solver.y(1), 12, 4).a(" ").a(unit));
    write_line(*ch, ch->line()
                        .a("The specified excess deflection limit is    ")
                        .e(rs.problem.options.max_deflection, 12, 4)
                        .a(" ")
                        .a(unit));
    write_line(*ch, "This error may be due to overloading the pile or bad input data.");
    write_line(*ch, "Solution:  Please check input values for pile loading and soil properties for accuracy ");
    write_line(*ch, "and/or increase the diameter and/or length of the pile if necessary.");
  }
  runtime_error_stop(rs, RuntimeError::kExcessDeflection);
}

// A solution past the point of instability is no response of the pile: the
// case is reported with a warning that says so.
void report_thrust_beyond_buckling(RunState& rs) {
  Channel& rep = report_channel(rs);
  write_blank_lines(rep, 1);
  write_line(rep, Line()
                      .a("Warning: The axial thrust of load case ")
                      .i0(rs.solver.load_case)
                      .a(" exceeds the buckling load of the pile."));
  write_line(rep, "         The solution lies past the point of instability and is not a response of the pile.");
  write_blank_lines(rep, 1);
  record_warning(rs, Warning::kThrustOverBucklingLoad);
}

void report_not_a_number(RunState& rs, int k) {
  const SolverState& s = rs.solver;
  Channel& rep = report_channel(rs);
  if (std::isnan(s.y(1))) {
    write_line(rep, error_heading(RuntimeError::kNotANumber, 4, " has occured when computing top deflection"));
    write_line(rep, Line().a("Top deflection is Not-A-Number after iteration ").i0(k));
  } else {
    write_line(rep, error_heading(RuntimeError::kNotANumber, 4, " has occured when computing change in deflections"));
    write_line(rep, Line().a("Maximum change in deflection is Not-A-Number after iteration ").i0(k));
  }
  Channel& msg = message_channel(rs);
  for (int j = 1; j <= s.n_nodes; ++j) {
    if (std::isnan(s.y(j))) write_line(msg, Line().a("Computed deflection Y is not-a-number at node ").i0(j));
    if (std::isnan(s.es(j))) write_line(msg, Line().a("Computed soil modulus Es is not-a-number at node ").i0(j));
    if (std::isnan(s.ei(j))) write_line(msg, Line().a("Computed EI is not-a-number at node ").i0(j));
  }
  store_runtime_error(rs, RuntimeError::kNotANumber);
}

// Advice on the tolerance when the last change is below the recommended limit.
void tolerance_advice(RunState& rs, Channel& rep, double D, bool step2) {
  if (uscs(rs)) {
    write_line(rep, "The current value for convergence tolerance is less than the recommended upper limit of ");
    write_line(rep, "0.0001 inches, so a solution is possible if the convergence tolerance is raised to a value ");
    write_line(rep, rep.line().a("greater than ").e(D, 12, 4).a(rs.run.labels.length).a("."));
    write_line(rep, "It is recommended that the convergence tolerance not be raised above 0.0001 inches.");
  } else {
    write_line(rep, "The current value for convergence tolerance is less than the recommended upper limit of ");
    write_line(rep, "0.00000254 meters, so a solution is possible if the convergence tolerance is raised to a value ");
    write_line(rep, rep.line().a("greater than ").e(D, 12, 4).a(rs.run.labels.length).a("."));
    write_line(rep, step2 ? "It is recommended that the convergence tolerance not be raised above 2.54E-6 meters."
                          : "It is recommended that the convergence tolerance not be raised above 0.00000254 meters.");
  }
}

}  // namespace

void write_convergence_performance(RunState& rs) {
  const SolverState& s = rs.solver;
  const Options& o = rs.problem.options;
  Channel& rep = report_channel(rs);
  const double D = s.dymax, dD = s.delta_dymax, T = o.tolerance;
  const int I = o.iteration_limit;
  // The recommended limits are held in single precision.
  const double limit = uscs(rs) ? static_cast<double>(0.0001f) : static_cast<double>(0.00000254f);
  const std::string dashes(77, '-');
  write_line(rep, dashes);
  write_line(rep, "         Analysis of Convergence Performance and Recommendations for         ");
  write_line(rep, "         Modification of Iterations Limit and Convergence Tolerance          ");
  write_line(rep, dashes);
  write_line(rep, "The following recommendations are made on the basis of an analysis of ");
  write_line(rep, "convergence performancefor the last analysis. ");
  const double estimate = std::fabs(I + (D - T) / dD);
  // An estimate that is not a finite number cannot be turned into a count.
  if (!std::isfinite(estimate)) {
    write_line(rep, "The estimated number of iterations needed to obtain a solution cannot be computed.");
    write_line(rep, "for the current convergence limit values.");
    if (uscs(rs) ? (T < limit && I <= 1000 && D < limit) : (T < limit && D < limit)) {
      tolerance_advice(rs, rep, D, true);
    }
    return;
  }
  const long long E = estimate >= static_cast<double>(LLONG_MAX) ? LLONG_MAX : static_cast<long long>(estimate);
  write_line(rep, "The estimated number of iterations needed to obtain a solution for the current convergence ");
  write_line(rep, Line().a("tolerance value is ").i0(E).a(" iterations."));
  if (T < limit && (!uscs(rs) || I <= 1000)) {
    if (E < 1000)
      write_line(rep, "A solution may be possible by increasing the maximum number of iterations to above this value.");
    if (E > 1000) {
      write_line(rep,
                 uscs(rs)
                     ? "The estimated number of iterations required to obtain a solution is greater than 1000, so a "
                     : "The estimated number of iterations required to obtain a solution is greater than 1,000, so a ");
      write_line(rep, "solution can only be obtained if the convergence tolerance is increased in value.");
    }
    if (D < limit) tolerance_advice(rs, rep, D, false);
  }
  if (D >= limit) {
    if (E < 1000 && I < 1000) {
      write_line(rep, "The analysis of convergence performance found that it is not likely that a ");
      write_line(rep, "solution can be obtained by changing the solution criteria for this problem. ");
      write_line(rep, "However, the maximum number of iterations is less than 1000, so a solution ");
      write_line(rep, "may be obtained by raising the maximum number of iterations to 1000.");
    } else if (!(E == 1000 && I < 1000)) {
      write_line(rep, "The analysis of convergence performance found that it is not possible to obtain a ");
      write_line(rep, "solution by changing the solution criteria for this problem. This indicates that  ");
      write_line(rep, "the pile is loaded above its structural and/or geotechnical capacity.");
    }
  }
}

namespace {

void report_no_convergence(RunState& rs) {
  const SolverState& s = rs.solver;
  const Options& o = rs.problem.options;
  Channel& rep = report_channel(rs);
  const int limit = o.iteration_limit;
  write_line(
      rep, Line().a("Analysis Case ").i0(s.load_case).a(" has failed to converge within ").i0(limit).a(" iterations."));
  write_line(rep, "The following lines are a few of the results from the last five iterations.");
  for (int k = std::max(1, limit - 4); k <= limit; ++k) {
    write_line(rep, trace_line(rep, s.last_traces((k - 1) % 5 + 1), true));
  }
  const std::string dash(36, '-');
  const std::string_view unit = rs.run.labels.length;
  write_line(rep, dash);
  write_line(rep, "  ****  Runtime Error No. 10  ****  ");
  write_line(rep, dash);
  write_line(rep, Line().a("The analysis failed to converge within the limit of ").i0(limit).a(" iterations."));
  write_line(
      rep,
      rep.line().a("Maximum change in nodal deflections                      = ").e(s.dymax, 12, 4).a(" ").a(unit));
  write_line(rep, rep.line()
                      .a("Maximum change in nodal deflections from prior iteration = ")
                      .e(s.delta_dymax, 12, 4)
                      .a(" ")
                      .a(unit));
  write_line(
      rep,
      rep.line().a("Specified convergence tolerance on nodal deflections     = ").e(o.tolerance, 12, 4).a(" ").a(unit));
  write_convergence_performance(rs);
  runtime_error_stop(rs, RuntimeError::kNoConvergence);
}

// Soil modulus start values and the models that set their moduli at zero
// deflection before the first pass (strong rock).
void start_values(RunState& rs) {
  SolverState& s = rs.solver;
  const int N = s.n_nodes;
  for (int j = 1; j <= N + 1; ++j) s.y(j) = 0.0;
  s.y0 = s.ym1 = 0.0;
  s.dymax = s.prev_dymax = s.delta_dymax = 0.0;
  s.dymax_node = 0;
  s.beyond_table = false;
  for (int j = 1; j <= N; ++j) s.es(j) = s.vdepth(j) >= rs.soil.ground_depth ? kStartSoilModulus : 0.0;
  start_soil_springs(rs);
  if (failed(rs)) return;
  s.v_tip = 0.0;
}

double table_lookup(RunState& rs, int j, int sec, int k, double moment, double curvature) {
  return fn_EI_of_node(rs, j, sec, k, moment, curvature);
}

}  // namespace

void set_iteration_start_values(RunState& rs) { start_values(rs); }

int thrust_bracket(const RunState& rs, double thrust) {
  const SectionTables& m = rs.section_tables;
  const int n = std::min(m.n_thrusts, kMaxThrusts);
  if (n < 1) return 1;
  for (int i = 1; i < n; ++i) {
    if (m.thrust(i) <= thrust && thrust < m.thrust(i + 1)) return i;
  }
  return thrust >= m.thrust(n) ? n : 1;
}

double fn_EI_of_node(RunState& rs, int j, int s, int k, double moment, double curvature) {
  SolverState& st = rs.solver;
  const MeiTable& t = rs.section_tables.table(s)(k);
  const double scale = uscs(rs) ? kPoundsPerKip : 1.0;
  const int n = t.n_points;
  if (n < 1) return st.ei(j);  // no table: the stiffness stays as it is
  const double ei0 = t.stiffness(1) * scale;
  st.ei_elastic(j) = ei0;
  if (std::fabs(moment) <= t.moment(1) || curvature <= t.curvature(1)) return ei0;
  if (curvature < t.curvature(n)) {
    int i = 1;
    while (i < n - 1 && !(t.curvature(i) < curvature && curvature <= t.curvature(i + 1))) ++i;
    double m = t.moment(i);
    if (t.moment(i + 1) != t.moment(i)) {
      m += (t.moment(i + 1) - t.moment(i)) * (curvature - t.curvature(i)) / (t.curvature(i + 1) - t.curvature(i));
    }
    return m / curvature * scale;
  }
  st.node_beyond_table(j) = 1;
  st.beyond_table = true;
  return t.moment(n) / curvature * scale;
}

void update_bending_stiffness(RunState& rs) {
  SolverState& s = rs.solver;
  const ProblemData& p = rs.problem;
  const int N = s.n_nodes;
  const double h2 = s.h * s.h;
  const double scale = uscs(rs) ? kPoundsPerKip : 1.0;
  const double T = uscs(rs) ? s.axial / kPoundsPerKip : s.axial;
  const int i = s.thrust_bracket;
  const SectionTables& tables = rs.section_tables;
  const int n_thr = std::min(tables.n_thrusts, kMaxThrusts);
  const int n_sec = std::clamp(p.n_sections, 1, kMaxSections);
  for (int j = 1; j <= N; ++j) {
    const int sec_of_node = s.section(j);
    if (p.sections.holds(sec_of_node) && p.sections(sec_of_node).type == SectionType::kElastic) continue;
    int k = 1;
    while (k < n_sec && p.properties(2 * k).depth < s.depth(j)) ++k;
    s.node_beyond_table(j) = 0;
    const double y_above = j == 1 ? s.y0 : s.y(j - 1);
    const double m = j == N ? 0.0 : s.ei(j) * (y_above - 2.0 * s.y(j) + s.y(j + 1)) / h2 / scale;
    s.moment(j) = m;
    double phi = j == N ? 0.0 : std::fabs((s.y(j + 1) - 2.0 * s.y(j) + y_above) / h2);
    double phi_used = phi;
    if (j == 1 && s.load_type == HeadLoadType::kDeflectionSlope)
      phi_used = std::fabs((2.0 * s.y(1) - 5.0 * s.y(2) + 4.0 * s.y(3) - s.y(4)) / h2);
    if (p.sections(k).type == SectionType::kElasticWithCapacity) {
      const double mc = tables.moment_capacity(j) / scale;
      const MeiTable& t = tables.table(k)(i);
      const double mref = std::max(std::fabs(m), t.n_points > 0 ? t.moment(1) : 0.0);
      if (mc <= mref && phi_used != 0.0) {
        s.ei(j) = std::fabs(mc / phi_used) * scale;
      } else {
        s.ei(j) = section_properties_at(rs, s.depth(j)).ei;
      }
      continue;
    }
    double ei = table_lookup(rs, j, k, i, m, phi);
    if (i < n_thr && T > tables.thrust(1)) {
      const double ei_next = table_lookup(rs, j, k, i + 1, m, phi);
      const double t1 = tables.thrust(i), t2 = tables.thrust(i + 1);
      ei = ei_next - (ei_next - ei) * (t2 - T) / (t2 - t1);
    }
    s.ei(j) = ei;
  }
}

void set_load_case_values(RunState& rs, int load_case) {
  SolverState& s = rs.solver;
  s.load_case = load_case;
  if (rs.problem.options.use_lrfd) {
    // An LRFD combination is a shear-and-moment case under its factored loads;
    // its thrust is one of the values of the bending tables.
    const LrfdCombination& comb = rs.problem.lrfd_combinations(load_case);
    s.load_type = HeadLoadType::kShearMoment;
    s.load1 = comb.factored_shear;
    s.load2 = comb.factored_moment;
    s.axial = comb.factored_axial;
    return;
  }
  const LoadCase& lc = rs.problem.load_cases(load_case);
  s.load_type = lc.load_type;
  s.load1 = lc.condition1;
  s.load2 = lc.condition2;
  s.axial = lc.axial;
}

void iterate_load_case(RunState& rs) {
  SolverState& s = rs.solver;
  const Options& o = rs.problem.options;
  const bool nonlinear = o.analysis_type == kAnalysisConventional;
  start_values(rs);
  if (failed(rs)) return;
  const double T = uscs(rs) ? s.axial / kPoundsPerKip : s.axial;
  if (nonlinear) {
    s.thrust_bracket = thrust_bracket(rs, T);
    update_bending_stiffness(rs);
  }
  update_soil_springs(rs, true, false);
  if (failed(rs)) return;
  for (int j = 1; j <= s.n_nodes; ++j)
    if (std::isnan(s.es(j))) s.es(j) = 0.0;

  const int limit = o.iteration_limit;
  Channel& msg = message_channel(rs);
  for (int k = 1; k <= limit; ++k) {
    s.iteration = k;
    s.max_stress = 0.0;
    solve_deflections(rs, k);
    if (failed(rs)) return;
    if (std::isnan(s.y(1)) || std::isnan(s.dymax)) {
      report_not_a_number(rs, k);
      return;
    }
    const IterationTrace trace{k, s.y(1), s.dymax, s.dymax_node, s.delta_dymax};
    write_line(msg, trace_line(msg, trace, false));
    if (k > limit - 5) s.last_traces((k - 1) % 5 + 1) = trace;
    if (std::fabs(s.dymax) <= o.tolerance) {
      if (k > 5) {  // converged
        if (converged_on_singular_system(rs)) return;
        if (s.axial > 0.0 && s.negative_divisors > 0) report_thrust_beyond_buckling(rs);
        return;
      }
    } else if (k > 10 && std::fabs(s.y(1)) >= o.max_deflection) {
      report_excess_deflection(rs);
      return;
    }
    update_soil_springs(rs, k == 1, true);
    if (failed(rs)) return;
    if (nonlinear) {
      s.thrust_bracket = thrust_bracket(rs, T);
      update_bending_stiffness(rs);
    }
  }
  report_no_convergence(rs);
}

void solve_load_case(RunState& rs, int load_case) {
  discretise_pile(rs, rs.problem.pile_length, load_case);
  if (failed(rs)) return;
  if (rs.problem.options.use_lrfd) apply_lrfd_distributed_loads(rs, load_case);
  Channel& msg = message_channel(rs);
  write_line(msg, Line().a("Computing lateral response of pile for load number ").i0(load_case));
  start_case_warnings(rs);
  set_load_case_values(rs, load_case);
  for (int j = 1; j <= rs.solver.n_nodes + 1; ++j) rs.solver.y(j) = 0.0;
  iterate_load_case(rs);
}

}  // namespace varko
