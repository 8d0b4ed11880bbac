// Nonlinear iteration of the pile: start values, the initial p-y pass,
// repeated linear solves with secant soil moduli and secant bending
// stiffnesses until the deflections stop changing, and the failure reports.
// One iteration serves the load cases, the trials of the pile-length and
// buckling studies and the head-loaded steps of the pushover and the
// pile-head stiffness; they differ in what they record and how a failure ends.

#include "solver/load_case.hpp"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/units.hpp"
#include "output/fortran_format.hpp"
#include "solver/discretise.hpp"
#include "solver/fd_solver.hpp"

namespace varko {
namespace {

// Every unit system other than kSi counts as USCS here. The thrust conversion, the stiffness scale
// and the wording of the advice texts all branch on this test.
bool uscs(const Options& o) { return o.units != UnitSystem::kSi; }

/// Thrust of the head condition in the units of the bending tables (kips in USCS).
double table_thrust(const ProblemData& p, const HeadCondition& head) {
  // head.axial is divided by kPoundsPerKip so that it is on the same scale as the thrusts of the
  // bending tables. In SI it passes unchanged.
  return uscs(p.options) ? head.axial / kPoundsPerKip : head.axial;
}

// Both forms print the same fields: head deflection, change, node and change of change, each as
// E12.4. The failure form tabs to column 17 and adds a space before "Y(top)". The trace form tabs
// to column 16.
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

void report_excess_deflection(const SolveOptions& o, const SolverState& s, Diagnostics& d) {
  const std::string_view unit = o.length_label;
  // The same block goes to both the report and the message channel. The run is stopped only once,
  // after both copies are written.
  for (Channel* ch : {&d.report_channel(), &d.message_channel()}) {
    write_line(*ch, error_heading(RuntimeError::kExcessDeflection));
    write_line(*ch, "An error in the analysis was detected by the program.  ");
    write_line(*ch, "Problem:  The computed deflection is larger than the specified excess deflection limit.");
    write_line(*ch, ch->line().a("The computed deflection of the pile head is ").e(s.y(1), 12, 4).a(" ").a(unit));
    write_line(*ch,
               ch->line().a("The specified excess deflection limit is    ").e(o.max_deflection, 12, 4).a(" ").a(unit));
    write_line(*ch, "This error may be due to overloading the pile or bad input data.");
    write_line(*ch, "Solution:  Please check input values for pile loading and soil properties for accuracy ");
    write_line(*ch, "and/or increase the diameter and/or length of the pile if necessary.");
  }
  d.stop(RuntimeError::kExcessDeflection);
}

// A solution past the point of instability is no response of the pile: the
// case is reported with a warning that says so.
void report_not_a_number(const SolverState& s, int n_nodes, int k, Diagnostics& d) {
  Channel& rep = d.report_channel();
  // A NaN head deflection takes precedence in the heading. Otherwise the NaN is assumed to lie in
  // the largest change of deflection.
  if (std::isnan(s.y(1))) {
    write_line(rep, error_heading(RuntimeError::kNotANumber, 4, " has occured when computing top deflection"));
    write_line(rep, Line().a("Top deflection is Not-A-Number after iteration ").i0(k));
  } else {
    write_line(rep, error_heading(RuntimeError::kNotANumber, 4, " has occured when computing change in deflections"));
    write_line(rep, Line().a("Maximum change in deflection is Not-A-Number after iteration ").i0(k));
  }
  Channel& msg = d.message_channel();
  // Each node with a NaN deflection, soil modulus or EI gets its own line, so one node can produce
  // up to three lines.
  for (int j = 1; j <= n_nodes; ++j) {
    if (std::isnan(s.y(j))) write_line(msg, Line().a("Computed deflection Y is not-a-number at node ").i0(j));
    if (std::isnan(s.es(j))) write_line(msg, Line().a("Computed soil modulus Es is not-a-number at node ").i0(j));
    if (std::isnan(s.ei(j))) write_line(msg, Line().a("Computed EI is not-a-number at node ").i0(j));
  }
  d.store(RuntimeError::kNotANumber);
}

// Advice on the tolerance when the last change is below the recommended limit.
void tolerance_advice(Channel& rep, bool us, std::string_view length_label, double D, bool step2) {
  // D is the last largest change, printed as the smallest tolerance that could be met. step2 only
  // changes how the last SI sentence writes the limit.
  if (us) {
    write_line(rep, "The current value for convergence tolerance is less than the recommended upper limit of ");
    write_line(rep, "0.0001 inches, so a solution is possible if the convergence tolerance is raised to a value ");
    write_line(rep, rep.line().a("greater than ").e(D, 12, 4).a(length_label).a("."));
    write_line(rep, "It is recommended that the convergence tolerance not be raised above 0.0001 inches.");
  } else {
    write_line(rep, "The current value for convergence tolerance is less than the recommended upper limit of ");
    write_line(rep, "0.00000254 meters, so a solution is possible if the convergence tolerance is raised to a value ");
    write_line(rep, rep.line().a("greater than ").e(D, 12, 4).a(length_label).a("."));
    write_line(rep, step2 ? "It is recommended that the convergence tolerance not be raised above 2.54E-6 meters."
                          : "It is recommended that the convergence tolerance not be raised above 0.00000254 meters.");
  }
}

}  // namespace

void write_convergence_performance(Channel& rep, const Options& o, std::string_view length_label, double dymax,
                                   double delta_dymax) {
  const bool us = uscs(o);
  const double D = dymax, dD = delta_dymax, T = o.tolerance;
  const int I = o.iteration_limit;
  // The recommended limits are held in single precision.
  const double limit = us ? static_cast<double>(0.0001f) : static_cast<double>(0.00000254f);
  const std::string dashes(77, '-');
  write_line(rep, dashes);
  write_line(rep, "         Analysis of Convergence Performance and Recommendations for         ");
  write_line(rep, "         Modification of Iterations Limit and Convergence Tolerance          ");
  write_line(rep, dashes);
  write_line(rep, "The following recommendations are made on the basis of an analysis of ");
  write_line(rep, "convergence performancefor the last analysis. ");
  // The iteration count is extrapolated linearly from the last change D and its rate dD. For
  // example, I = 100, D = 0.002, T = 0.0001 and dD = -0.00005 give |100 - 38| = 62. A zero dD
  // gives an infinite estimate, or NaN when D equals T.
  const double estimate = std::fabs(I + (D - T) / dD);
  // An estimate that is not a finite number cannot be turned into a count.
  if (!std::isfinite(estimate)) {
    write_line(rep, "The estimated number of iterations needed to obtain a solution cannot be computed.");
    write_line(rep, "for the current convergence limit values.");
    if (us ? (T < limit && I <= 1000 && D < limit) : (T < limit && D < limit)) {
      tolerance_advice(rep, us, length_label, D, true);
    }
    return;
  }
  // A double at or above LLONG_MAX is clamped before the cast, because converting such a value to
  // long long is undefined.
  const long long E = estimate >= static_cast<double>(LLONG_MAX) ? LLONG_MAX : static_cast<long long>(estimate);
  write_line(rep, "The estimated number of iterations needed to obtain a solution for the current convergence ");
  write_line(rep, Line().a("tolerance value is ").i0(E).a(" iterations."));
  // In SI the iteration limit is not part of this test. In USCS the advice appears only with a
  // limit of at most 1000.
  if (T < limit && (!us || I <= 1000)) {
    // An estimate of exactly 1000 prints neither of the two sentences.
    if (E < 1000)
      write_line(rep, "A solution may be possible by increasing the maximum number of iterations to above this value.");
    if (E > 1000) {
      write_line(rep,
                 us ? "The estimated number of iterations required to obtain a solution is greater than 1000, so a "
                    : "The estimated number of iterations required to obtain a solution is greater than 1,000, so a ");
      write_line(rep, "solution can only be obtained if the convergence tolerance is increased in value.");
    }
    if (D < limit) tolerance_advice(rep, us, length_label, D, false);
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

void report_no_convergence(const SolveOptions& o, const Options& problem_options, const SolveSummary& r,
                           Diagnostics& d) {
  Channel& rep = d.report_channel();
  const int limit = o.iteration_limit;
  write_line(
      rep, Line().a("Analysis Case ").i0(o.load_case).a(" has failed to converge within ").i0(limit).a(" iterations."));
  write_line(rep, "The following lines are a few of the results from the last five iterations.");
  // The last five traces sit in a ring of five slots indexed (k-1)%5+1. With a limit of 100,
  // iterations 96 to 100 map to slots 1 to 5. With a limit below five, the loop starts at
  // iteration 1.
  for (int k = std::max(1, limit - 4); k <= limit; ++k) {
    write_line(rep, trace_line(rep, r.last_traces((k - 1) % 5 + 1), true));
  }
  const std::string dash(36, '-');
  const std::string_view unit = o.length_label;
  write_line(rep, dash);
  write_line(rep, "  ****  Runtime Error No. 10  ****  ");
  write_line(rep, dash);
  write_line(rep, Line().a("The analysis failed to converge within the limit of ").i0(limit).a(" iterations."));
  write_line(
      rep,
      rep.line().a("Maximum change in nodal deflections                      = ").e(r.dymax, 12, 4).a(" ").a(unit));
  write_line(rep, rep.line()
                      .a("Maximum change in nodal deflections from prior iteration = ")
                      .e(r.delta_dymax, 12, 4)
                      .a(" ")
                      .a(unit));
  write_line(
      rep,
      rep.line().a("Specified convergence tolerance on nodal deflections     = ").e(o.tolerance, 12, 4).a(" ").a(unit));
  // The convergence advice reads the options of the problem, not the solve options. Its iteration
  // limit and tolerance may therefore differ from those printed above.
  write_convergence_performance(rep, problem_options, unit, r.dymax, r.delta_dymax);
  d.stop(RuntimeError::kNoConvergence);
}

// Zero deflections and convergence measures, the soil's start moduli (with the
// models that set their moduli at zero deflection: strong rock) and a zero
// tip shear.
void start_values(SolverState& s, int n_nodes, SoilPass& soil, Diagnostics& d) {
  // The deflection of node n_nodes+1, one step past the tip, is cleared too. y0 and ym1 are the
  // two points above the head.
  for (int j = 1; j <= n_nodes + 1; ++j) s.y(j) = 0.0;
  s.y0 = s.ym1 = 0.0;
  s.dymax = s.prev_dymax = s.delta_dymax = 0.0;
  s.dymax_node = 0;
  s.beyond_table = false;
  soil.start();
  // If the soil's start fails, the tip shear is left as it was and the caller ends with kFailed.
  if (d.failed()) return;
  s.v_tip = 0.0;
}

// Deflections that are finite at every node: without them a trial has no solution.
bool deflections_finite(const SolverState& s, int n_nodes) {
  // Infinity counts as a failure here as well as NaN, and the largest change must be finite too.
  for (int j = 1; j <= n_nodes; ++j)
    if (!std::isfinite(s.y(j))) return false;
  return std::isfinite(s.dymax);
}

// The secant bending stiffness of every nonlinear node at the thrust of the case.
void bending_pass(const PileModel& pile, const HeadCondition& head, SolverState& s) {
  // The bracket is recomputed before each stiffness pass, because update_bending_stiffness reads
  // it from the workspace rather than from its arguments.
  s.thrust_bracket = thrust_bracket(pile.tables, table_thrust(pile.problem, head));
  update_bending_stiffness(pile, head, s);
}

SolveSummary run_iteration(const PileModel& pile, const HeadCondition& head, const SolveOptions& o, SoilPass& soil,
                           SolverState& s, Diagnostics& d) {
  SolveSummary r;
  const bool trial = o.failures == FailurePolicy::kEndTrial;
  const int N = pile.n_nodes;
  // Every exit passes through here so that the summary carries the convergence measures and
  // divisor count of the last solve.
  auto done = [&](Termination t) {
    r.termination = t;
    r.dymax = s.dymax;
    r.delta_dymax = s.delta_dymax;
    r.negative_divisors = s.negative_divisors;
    return r;
  };
  start_values(s, N, soil, d);
  if (d.failed()) return done(Termination::kFailed);
  if (o.nonlinear) bending_pass(pile, head, s);
  if (o.initial_soil_pass) {
    soil.update(true, false);
    if (d.failed()) return done(Termination::kFailed);
    // A NaN modulus from the initial pass becomes zero, so the first solve sees that node as
    // unsupported instead of propagating the NaN.
    for (int j = 1; j <= N; ++j)
      if (std::isnan(s.es(j))) s.es(j) = 0.0;
  }

  const int limit = o.iteration_limit;
  for (int k = 1; k <= limit; ++k) {
    s.iteration = k;
    r.iterations = k;
    s.max_stress = 0.0;
    // prev_dymax is already zero from start_values; it is cleared again before the first solve.
    if (k == 1) s.prev_dymax = 0.0;
    if (s.banded) {
      solve_deflections_banded(pile, head, s, d);
    } else {
      solve_deflections(pile, head, s, d);
    }
    if (d.failed()) return done(Termination::kFailed);
    if (trial) {
      // Singular equations: the soil along the pile can no longer resist the
      // load (a lateral bearing failure of a short pile). A thrust near the
      // buckling load can also drive the deflections past any finite value.
      if (s.singular_trial) return done(Termination::kSingular);
      if (!deflections_finite(s, N)) return done(Termination::kNotANumber);
    } else if (std::isnan(s.y(1)) || std::isnan(s.dymax)) {
      if (o.failures == FailurePolicy::kStopRun) report_not_a_number(s, N, k, d);
      return done(Termination::kNotANumber);
    }
    if (o.write_trace) {
      const IterationTrace trace{k, s.y(1), s.dymax, s.dymax_node, s.delta_dymax};
      Channel& msg = d.message_channel();
      write_line(msg, trace_line(msg, trace, false));
      // Only the last five iterations before the limit are kept, in both the workspace ring and
      // the summary ring, for the no-convergence report.
      if (k > limit - 5) s.last_traces((k - 1) % 5 + 1) = r.last_traces((k - 1) % 5 + 1) = trace;
    }
    if (std::fabs(s.dymax) <= o.tolerance) {
      // A change within tolerance during the first five iterations is not accepted. The iteration
      // continues with another soil pass.
      if (k > 5) {  // converged
        if (converged_on_singular_system(pile, head, s, d)) return done(Termination::kSingular);
        // A thrust with negative divisors in the solve still converges, but under the stop-run
        // policy the result is flagged with the buckling warning.
        if (o.failures == FailurePolicy::kStopRun && head.axial > 0.0 && s.negative_divisors > 0) {
          report_thrust_beyond_buckling(o.load_case, d);
        }
        return done(Termination::kConverged);
      }
    } else if (k > 10 && std::fabs(s.y(1)) >= o.max_deflection) {
      if (o.failures == FailurePolicy::kStopRun) report_excess_deflection(o, s, d);
      return done(Termination::kExcessDeflection);
    }
    // The first argument is true only in iteration 1 of a run that made the initial soil pass.
    soil.update(o.initial_soil_pass && k == 1, true);
    if (d.failed()) return done(Termination::kFailed);
    if (o.nonlinear) bending_pass(pile, head, s);
  }
  // The loop ran out without convergence or failure. Only the stop-run policy reports this; trials
  // and steps just receive the summary.
  r = done(Termination::kIterationLimit);
  if (o.failures == FailurePolicy::kStopRun) report_no_convergence(o, pile.problem.options, r, d);
  return r;
}

}  // namespace

void report_thrust_beyond_buckling(int load_case, Diagnostics& d) {
  Channel& rep = d.report_channel();
  write_blank_lines(rep, 1);
  write_line(
      rep,
      Line().a("Warning: The axial thrust of load case ").i0(load_case).a(" exceeds the buckling load of the pile."));
  write_line(rep, "         The solution lies past the point of instability and is not a response of the pile.");
  write_blank_lines(rep, 1);
  d.warn(Warning::kThrustOverBucklingLoad);
}

int thrust_bracket(const SectionTables& tables, double thrust) {
  const int n = std::min(tables.n_thrusts, kMaxThrusts);
  // With no thrust tables, bracket 1 is returned.
  if (n < 1) return 1;
  // The result is the i with thrust(i) <= T < thrust(i+1). For thrusts 0, 100 and 200: T = 150
  // gives 2, T = 250 gives 3 (the last), and T = -10 falls back to 1.
  for (int i = 1; i < n; ++i) {
    if (tables.thrust(i) <= thrust && thrust < tables.thrust(i + 1)) return i;
  }
  return thrust >= tables.thrust(n) ? n : 1;
}

double fn_EI_of_node(const SectionTables& tables, UnitSystem units, SolverState& st, int j, int s, int k, double moment,
                     double curvature) {
  const MeiTable& t = tables.table(s)(k);
  const double scale = units != UnitSystem::kSi ? kPoundsPerKip : 1.0;
  const int n = t.n_points;
  // With no table points, the stiffness the workspace already holds is returned unchanged.
  if (n < 1) return st.ei(j);  // no table: the stiffness stays as it is
  const double ei0 = t.stiffness(1) * scale;
  // The first-row stiffness is stored as the node's elastic EI on every call that has a table.
  st.ei_elastic(j) = ei0;
  // Below the first table point, whether by moment magnitude or by curvature, the section is
  // elastic and keeps its first-row stiffness.
  if (std::fabs(moment) <= t.moment(1) || curvature <= t.curvature(1)) return ei0;
  if (curvature < t.curvature(n)) {
    int i = 1;
    while (i < n - 1 && !(t.curvature(i) < curvature && curvature <= t.curvature(i + 1))) ++i;
    double m = t.moment(i);
    if (t.moment(i + 1) != t.moment(i)) {
      // The moment is interpolated linearly in curvature and divided by the curvature to give a
      // secant stiffness. For example, points (0.001, 100) and (0.002, 150) at curvature 0.0015
      // give m = 125 and EI = 125/0.0015 ≈ 83333 table units, times the scale.
      m += (t.moment(i + 1) - t.moment(i)) * (curvature - t.curvature(i)) / (t.curvature(i + 1) - t.curvature(i));
    }
    return m / curvature * scale;
  }
  // Past the last curvature, the last moment is held, so the secant stiffness falls as the
  // curvature grows. The node and the workspace are flagged.
  st.node_beyond_table(j) = 1;
  st.beyond_table = true;
  return t.moment(n) / curvature * scale;
}

void update_bending_stiffness(const PileModel& pile, const HeadCondition& head, SolverState& s) {
  const ProblemData& p = pile.problem;
  const int N = pile.n_nodes;
  const double h2 = pile.h * pile.h;
  const bool us = uscs(p.options);
  const double scale = us ? kPoundsPerKip : 1.0;
  const double T = table_thrust(p, head);
  const int i = s.thrust_bracket;
  const SectionTables& tables = pile.tables;
  // Local references: the stores into the workspace below cannot move them.
  const NodeFlags& section = pile.section;
  const NodeArray& depth = pile.depth;
  const UnitSystem units = p.options.units;
  const int n_thr = std::min(tables.n_thrusts, kMaxThrusts);
  const int n_sec = std::clamp(p.n_sections, 1, kMaxSections);
  for (int j = 1; j <= N; ++j) {
    const int sec_of_node = section(j);
    // Nodes whose section is elastic are skipped and keep the EI they already have.
    if (p.sections.holds(sec_of_node) && p.sections(sec_of_node).type == SectionType::kElastic) continue;
    int k = 1;
    while (k < n_sec && p.properties(2 * k).depth < depth(j)) ++k;
    s.node_beyond_table(j) = 0;
    // Node 1 takes the point above the head, y0, as its upper neighbour.
    const double y_above = j == 1 ? s.y0 : s.y(j - 1);
    // The moment is EI times the central second difference over h squared, in table units. It is
    // zero at the tip node N.
    const double m = j == N ? 0.0 : s.ei(j) * (y_above - 2.0 * s.y(j) + s.y(j + 1)) / h2 / scale;
    s.moment(j) = m;
    double phi = j == N ? 0.0 : std::fabs((s.y(j + 1) - 2.0 * s.y(j) + y_above) / h2);
    double phi_used = phi;
    // The one-sided four-point difference at a deflection-slope head feeds only the capacity
    // branch below. The table lookup uses phi.
    if (j == 1 && head.type == HeadLoadType::kDeflectionSlope)
      phi_used = std::fabs((2.0 * s.y(1) - 5.0 * s.y(2) + 4.0 * s.y(3) - s.y(4)) / h2);
    if (p.sections(k).type == SectionType::kElasticWithCapacity) {
      const double mc = tables.moment_capacity(j) / scale;
      const MeiTable& t = tables.table(k)(i);
      const double mref = std::max(std::fabs(m), t.n_points > 0 ? t.moment(1) : 0.0);
      // Once the moment reaches the capacity, EI becomes capacity over curvature, which caps the
      // moment at the capacity. Otherwise the elastic EI of the section at the node's depth is
      // used. A zero curvature always takes the elastic EI.
      if (mc <= mref && phi_used != 0.0) {
        s.ei(j) = std::fabs(mc / phi_used) * scale;
      } else {
        s.ei(j) = section_properties_at(p, depth(j)).ei;
      }
      continue;
    }
    double ei = fn_EI_of_node(tables, units, s, j, k, i, m, phi);
    // Between two thrust brackets, EI is interpolated linearly in thrust. For example, t1 = 100
    // and t2 = 200 with T = 150, EI 1000 and next EI 800 give 800 + 200·0.5 = 900. At or above the
    // last bracket, or at or below the first thrust, the bracket's own EI is used.
    if (i < n_thr && T > tables.thrust(1)) {
      const double ei_next = fn_EI_of_node(tables, units, s, j, k, i + 1, m, phi);
      const double t1 = tables.thrust(i), t2 = tables.thrust(i + 1);
      ei = ei_next - (ei_next - ei) * (t2 - T) / (t2 - t1);
    }
    s.ei(j) = ei;
  }
}

HeadCondition head_condition(const ProblemData& p, int load_case) {
  if (p.options.use_lrfd) {
    // An LRFD combination is a shear-and-moment case under its factored loads;
    // its thrust is one of the values of the bending tables.
    const LrfdCombination& comb = p.lrfd_combinations(load_case);
    return {HeadLoadType::kShearMoment, comb.factored_shear, comb.factored_moment, comb.factored_axial};
  }
  // Outside LRFD, the head condition is taken directly from load case n.
  const LoadCase& lc = p.load_cases(load_case);
  return {lc.load_type, lc.condition1, lc.condition2, lc.axial};
}

void store_head_condition(SolverState& s, const HeadCondition& head) {
  s.load_type = head.type;
  s.load1 = head.load1;
  s.load2 = head.load2;
  s.axial = head.axial;
}

HeadCondition stored_head_condition(const SolverState& s) { return {s.load_type, s.load1, s.load2, s.axial}; }

SolveOptions solve_options(const ProblemData& p, FailurePolicy failures, int load_case, std::string_view length_label) {
  SolveOptions o;
  o.iteration_limit = p.options.iteration_limit;
  o.tolerance = p.options.tolerance;
  o.max_deflection = p.options.max_deflection;
  // Nonlinear bending is used only for the conventional analysis type.
  o.nonlinear = p.options.analysis_type == kAnalysisConventional;
  // Traces are written only when a failure stops the run. This also means the last-five ring is
  // filled only under that policy.
  o.write_trace = failures == FailurePolicy::kStopRun;
  // The initial p-y pass is skipped only for the head-loaded steps that return.
  o.initial_soil_pass = failures != FailurePolicy::kReturnStep;
  o.failures = failures;
  o.load_case = load_case;
  o.length_label = length_label;
  return o;
}

SolveSummary iterate(const PileModel& pile, const HeadCondition& head, const SolveOptions& options, SoilPass& soil,
                     SolverState& ws, Diagnostics& d) {
  // A study's trial ends on a singular system instead of stopping the run.
  ws.singular_ends_trial = options.failures == FailurePolicy::kEndTrial;
  // Both flags are cleared before and after the iteration, so a singular result of one trial
  // cannot leak into the next solve.
  ws.singular_trial = false;
  const SolveSummary r = run_iteration(pile, head, options, soil, ws, d);
  ws.singular_ends_trial = false;
  ws.singular_trial = false;
  return r;
}

void set_load_case_values(const ProblemData& p, int load_case, SolverState& s) {
  s.load_case = load_case;
  // The load case number is stored together with the head condition that the results step later
  // reads back.
  store_head_condition(s, head_condition(p, load_case));
}

}  // namespace varko
