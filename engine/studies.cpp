// The analyses that follow the load cases, as the run sequences them: each
// step or trial computed by the solver, then its chapter and plot records
// written, and its values handed to the results document.

#include "engine/studies.hpp"

#include <algorithm>
#include <cmath>

#include "engine/analysis.hpp"
#include "engine/errors.hpp"
#include "engine/recording.hpp"
#include "engine/soil_run.hpp"
#include "engine/unit_system.hpp"
#include "output/fortran_format.hpp"
#include "output/report.hpp"
#include "report/analyses_report.hpp"
#include "report/load_case_report.hpp"
#include "solver/buckling.hpp"
#include "solver/load_case.hpp"
#include "solver/pile_length.hpp"
#include "solver/pushover.hpp"
#include "solver/results.hpp"
#include "solver/soil_springs.hpp"
#include "solver/stiffness_matrix.hpp"

namespace varko {

using detail::StepOutcome;
using detail::TrialOutcome;

namespace {

// Discretises the pile for a head-loaded step (load case 0) and sets its head condition.
void prepare_head_step(RunState& rs, const HeadCondition& head) {
  detail::prepare_head_step(rs.problem, head, rs.soil, rs.solver, rs.run.diag);
}

// The nonlinear iteration of a prepared head-loaded step over the run's soil passes.
StepOutcome iterate_head_step(RunState& rs) {
  SoilSpringPass soil(model_io(rs), rs.solver);
  return detail::iterate_head_step(rs.problem, rs.section_tables, soil, rs.run.labels.length, rs.solver, rs.run.diag);
}

}  // namespace

namespace detail {

TrialOutcome iterate_trial(RunState& rs) {
  SoilSpringPass soil(model_io(rs), rs.solver);
  const SolveSummary r = solve_trial(rs.problem, rs.section_tables, soil, rs.run.labels.length, rs.solver, rs.run.diag);
  if (r.termination == Termination::kConverged) node_results(rs);
  return trial_outcome(r, rs.problem.options, rs.solver);
}

}  // namespace detail

LengthTrials pile_length_trials(RunState& rs, int load_case) {
  const ProblemData& p = rs.problem;
  SolverState& s = rs.solver;
  LengthTrials trials;
  if (!p.load_cases.holds(load_case)) {
    internal_error_stop(rs);
    return trials;
  }
  Channel& msg = message_channel(rs);
  write_blank_lines(msg, 1);
  write_line(msg, Line().a("Computing top deflection vs. pile embedment length for load case ").i0(load_case).a("."));

  const double L0 = p.pile_length;
  for (int k = 1; k <= kLengthTrials; ++k) {
    const double Lk = trial_length(L0, k);
    if (!trial_length_reaches_ground(p, L0, Lk)) continue;
    discretise_pile(rs, Lk, load_case);
    if (failed(rs)) break;
    for (int j = 1; j <= s.n_nodes + 1; ++j) s.y(j) = 0.0;
    write_line(
        msg,
        Line().a("Computing lateral response of pile for load case number ").i0(load_case).a(", trial length ").i0(k));
    set_load_case_values(rs, load_case);
    const TrialOutcome outcome = detail::iterate_trial(rs);
    if (failed(rs)) break;
    LengthFailure failure = LengthFailure::kNone;
    if (outcome == TrialOutcome::kNoConvergence) {
      failure = LengthFailure::kNoConvergence;
    } else if (outcome == TrialOutcome::kUnstable) {
      failure = LengthFailure::kUnstable;
    } else if (outcome == TrialOutcome::kNoSolution) {
      failure = s.excess_trial ? LengthFailure::kExcessDeflection : LengthFailure::kTooShort;
    } else if (outcome == TrialOutcome::kNotRecorded && std::fabs(s.y(1)) > p.options.max_deflection) {
      failure = LengthFailure::kExcessDeflection;
    } else if (outcome != TrialOutcome::kRecorded) {
      continue;  // converged on the tolerance itself: not recorded
    }
    LengthPoint& pt = trials.points(++trials.n);
    pt = LengthPoint{};
    pt.failure = failure;
    pt.length = s.depth(s.n_nodes);
    if (failure != LengthFailure::kNone) {
      ++trials.failed;
      write_line(msg, Line().a("Trial length ").i0(k).a(": ").a(words_of(failure).text));
      continue;
    }
    ++trials.recorded;
    node_results(rs);
    const detail::PeakValues peak = detail::peak_values(s);
    pt.y_top = s.y(1);
    pt.max_moment = peak.moment;
    pt.max_shear = peak.shear;
    pt.head_shear = s.head_shear;
    pt.head_slope = s.head_slope;
    pt.head_moment = s.head_moment;
  }
  if (failed(rs)) return trials;
  // Later steps find the nodes and loading of the case as they were.
  discretise_pile(rs, L0, load_case);
  set_load_case_values(rs, load_case);
  return trials;
}

void run_buckling_trials(RunState& rs, double p_max, BucklingPoints& pts) {
  const BucklingControl& b = rs.problem.buckling;
  SolverState& s = rs.solver;
  Channel& msg = message_channel(rs);
  const int n_trials = std::min(b.n_loads, kMaxBucklingPoints);
  for (int t = 1; t <= n_trials; ++t) {
    const double thrust = buckling_trial_thrust(b, p_max, t);
    discretise_pile(rs, rs.problem.pile_length, 0);
    if (failed(rs)) return;
    for (int j = 1; j <= s.n_nodes + 1; ++j) s.y(j) = 0.0;
    write_line(msg, Line().a("Computing lateral response of pile buckling trial ").i0(t));
    store_head_condition(s, buckling_head_condition(b, thrust));
    const TrialOutcome outcome = detail::iterate_trial(rs);
    // The first thrust without a solution (singular equations, excess
    // deflection or the iteration limit) ends the trials, and so does the
    // first one whose converged state the energy criterion proves unstable:
    // an equilibrium past buckling (the deflection often reversed) is no
    // point of the curve of thrust against deflection, and the thrust before
    // it bounds the capacity.
    if (failed(rs) || detail::trial_failed(outcome)) return;
    if (outcome != TrialOutcome::kRecorded) continue;
    node_results(rs);
    const detail::PeakValues peak = detail::peak_values(s);
    BucklingPoint& pt = pts.point(++pts.n);
    pt.trial = t;
    pt.thrust = thrust;
    pt.y_top = s.y(1);
    pt.max_moment = peak.moment;
    pt.max_shear = peak.shear;
    pt.head_shear = s.shear(1);
  }
}

void compute_stiffness_matrix(RunState& rs) {
  SolverState& s = rs.solver;
  const StiffnessControl& c = rs.problem.stiffness;
  const int n = std::min(c.n_points, kMaxLoadCases / 2);
  if (n < 1) {
    write_zero_line14(rs.run.plot);
    return;
  }
  const StepLoads sl = step_loads(rs.problem, s.cases(1));
  const double axial = first_case_axial(rs.problem);
  const int cases_done = s.n_cases_done;
  StiffnessSteps st;
  Channel& msg = message_channel(rs);
  for (int i = 1; i <= 2 * n; ++i) {
    const bool first_half = i <= n;
    const double value = detail::stiffness_step_value(first_half ? sl.max_first : sl.max_second, n,
                                                      first_half ? i : i - n, c.distribution);
    const HeadLoadType type = first_half ? sl.type_deflection : sl.type_rotation;
    // Shear or deflection in Load 1 for the first half; moment or slope in Load 2 for the second.
    const double load1 = first_half ? value : 0.0;
    const double load2 = first_half ? 0.0 : value;
    write_line(msg, Line().a("Computing pile response for pile-head stiffness case ").i0(i));
    prepare_head_step(rs, {type, load1, load2, axial});
    if (failed(rs)) return;
    const StepOutcome outcome = iterate_head_step(rs);
    Channel& rep = report_channel(rs);
    switch (outcome) {
      case StepOutcome::kFailed:
        return;
      case StepOutcome::kNotANumber:
        write_line(
            rep, error_heading(RuntimeError::kNotANumber, 4, " has occured when computing pile-head stiffness matrix"));
        write_line(rep, "Either top deflection or maximum change in deflection is not a number ");
        write_line(rep, Line().a("after iteration ").i0(s.iteration).a(" in the pile-head stiffness computation."));
        store_runtime_error(rs, RuntimeError::kNotANumber);
        return;
      case StepOutcome::kExcessDeflection:
        write_stiffness_failure_lines(report_channel(rs), i, s.iteration);
        write_line(rep, rep.line().a("Shear Force = ").f(load1, 14, 3));
        write_line(rep, rep.line().a("Moment      = ").f(load2, 14, 3));
        // The analysis ends without its report; the plot file still gets the
        // count record that its readers expect after the stiffness flag.
        write_zero_line14(rs.run.plot);
        return;
      case StepOutcome::kIterationLimit:
        write_stiffness_failure_lines(report_channel(rs), i, s.iteration);
        write_line(rep,
                   "The analysis has reached the iterations limit. Please increase the maximum iterations allowed "
                   "and repeat the analysis.");
        runtime_error_stop(rs, RuntimeError::kStiffnessIterations);
        return;
      case StepOutcome::kConverged:
        break;
    }
    s.stiffness_mode = true;
    if (compute_load_case_results(rs.problem, rs.section_tables, i, rs.solver, rs.run.diag).imbalance_too_large)
      write_imbalance_warning(report_channel(rs), message_channel(rs), report_style(rs), s);
    s.stiffness_mode = false;
    if (failed(rs)) return;
    const LoadCaseSummary& r = s.cases(i);
    st.y[i] = r.head_deflection;
    st.theta[i] = r.head_slope;
    st.v[i] = r.head_shear;
    st.m[i] = r.head_moment;
    const double d = first_half ? st.y[i] : st.theta[i];
    st.k_v[i] = stiffness_ratio(st.v[i], d);
    st.k_m[i] = stiffness_ratio(st.m[i], d);
    if (!std::isfinite(st.k_v[i]) || !std::isfinite(st.k_m[i])) {
      // A step with no pile-head deflection (or rotation) gives no stiffness:
      // a ratio that is not a number must not reach the report or the plot.
      Channel& rep = report_channel(rs);
      write_line(rep,
                 error_heading(RuntimeError::kNotANumber, 4, " has occured when computing pile-head stiffness matrix"));
      write_line(rep, Line()
                          .a("The pile-head stiffness of loading step ")
                          .i0(i)
                          .a(first_half ? " is not a number: the pile-head deflection of the step is zero."
                                        : " is not a number: the pile-head rotation of the step is zero."));
      store_runtime_error(rs, RuntimeError::kNotANumber);
      s.n_cases_done = cases_done;
      return;
    }
  }
  s.n_cases_done = cases_done;
  write_stiffness_report(report_channel(rs), report_style(rs), rs.problem, st, n);
  write_stiffness_records(rs.run.plot, st, n);
  for (int i = 1; i <= n; ++i) {
    record_stiffness_point(rs, {std::fabs(st.v[i]), std::fabs(st.m[n + i]), st.k_v[i], st.k_v[n + i], st.k_m[i],
                                st.k_m[n + i], std::fabs(st.y[i]), std::fabs(st.theta[n + i])});
  }
}

void run_pushover(RunState& rs) {
  SolverState& s = rs.solver;
  const PushoverControl& c = rs.problem.pushover;
  const int n = std::clamp(c.n_points, 0, kMaxPushoverPoints);
  const int n_steps = c.fixity == 2 ? 2 * n : n;
  // Free-head steps come first, then the fixed-head steps repeat the deflections.
  PushoverResults r;
  Channel& msg = message_channel(rs);
  Channel& rep = report_channel(rs);
  for (int i = 1; i <= n_steps; ++i) {
    const bool second_half = c.fixity == 2 && i > n;
    const HeadLoadType type = (c.fixity == 1 || second_half) ? kFixedHead : kFreeHead;
    const double deflection = detail::pushover_deflection(c, second_half ? i - n : i);
    write_line(msg, Line().a("Computing pile response for pushover case ").i0(i));
    prepare_head_step(rs, {type, deflection, 0.0, c.axial});
    if (failed(rs)) return;
    const StepOutcome outcome = iterate_head_step(rs);
    if (outcome == StepOutcome::kFailed) return;
    if (outcome == StepOutcome::kNotANumber) {
      write_line(rep, error_heading(RuntimeError::kNotANumber, 4, " has occured during pushover analysis"));
      write_line(rep, Line()
                          .a("Either top deflection or maximum change in deflection is not a number after iteration ")
                          .i0(s.iteration)
                          .a(" for pushover analysis"));
      store_runtime_error(rs, RuntimeError::kNotANumber);
      return;
    }
    if (outcome != StepOutcome::kConverged) {
      // The pushover stops here; the points computed so far are reported.
      write_line(rep, "Error in computing pile pushover analysis");
      write_line(rep, Line().a("i_Pushover_Analysis = ").i0(i));
      write_line(rep, Line().a("Iteration Count = ").i0(s.iteration));
      write_line(rep, rep.line().a("Shear Force = ").f(s.load1, 14, 3));
      write_line(rep, rep.line().a("Moment      = ").f(s.load2, 14, 3));
      break;
    }
    if (type == kFreeHead) {
      ++r.n_free;
    } else {
      ++r.n_fixed;
    }
    node_results(rs);
    r.points[static_cast<std::size_t>(++r.n_points)] = pushover_point(s);
  }
  write_pushover_count_record(rs.run.plot, r, c.fixity);
  write_pushover_report_head(report_channel(rs), report_style(rs), c);
  write_pushover_table(report_channel(rs), rs.run.plot, report_style(rs), r);
  for (int i = 1; i <= r.n_points; ++i) {
    const PushoverPoint& pt = r.points[static_cast<std::size_t>(i)];
    record_pushover_point(
        rs, code(pt.load_type),
        {pt.deflection, pt.shear, pt.max_moment, pt.max_shear, pt.max_moment_depth, pt.max_shear_depth});
  }
}

void run_buckling(RunState& rs) {
  const ProblemData& p = rs.problem;
  Channel& rep = report_channel(rs);
  double p_max = p.buckling.max_compression;
  // The nominal axial capacity of section 1 as the section model found it (0
  // for a section whose bending tables are not computed from its materials).
  const double capacity = rs.section_tables.axial_compression(1);
  if (p.n_sections >= 1 && !is_elastic(p.sections(1).type) && capacity < p_max) {
    write_buckling_load_reduced(rep);
    p_max = capacity;
    record_warning(rs, Warning::kBucklingLoadReduced);
  }
  BucklingPoints pts;
  run_buckling_trials(rs, p_max, pts);
  if (failed(rs)) return;

  double thrust[kMaxBucklingPoints], deflection[kMaxBucklingPoints];
  for (int i = 1; i <= pts.n; ++i) {
    thrust[i - 1] = pts.point(i).thrust;
    deflection[i - 1] = pts.point(i).y_top;
  }
  const BucklingFit fit = fit_buckling_hyperbola(thrust, deflection, pts.n, p_max);
  const ReportStyle style = report_style(rs);
  write_buckling_report(rep, style, p, rs.section_tables, p_max, pts, fit);
  write_buckling_records(rs.run.plot, style, pts, fit);
  if (pts.n == 0) return;
  record_buckling_fit(rs, fit.capacity, fit.a, fit.b);
  for (int i = 1; i <= pts.n; ++i) {
    const BucklingPoint& pt = pts.point(i);
    record_buckling_point(rs, pt.thrust, pt.y_top, pt.max_moment, pt.max_shear);
  }
}

void run_pile_length_study(RunState& rs, int load_case) {
  const LengthTrials trials = pile_length_trials(rs, load_case);
  if (failed(rs)) return;
  const ReportStyle style = report_style(rs);
  write_length_report(report_channel(rs), style, rs.solver, load_case, trials);
  write_length_records(rs.run.plot, style, load_case, trials);
  for (int i = 1; i <= trials.n; ++i) {
    const LengthPoint& pt = trials.points(i);
    if (pt.failure == LengthFailure::kNone)
      record_pile_length_point(rs, load_case, pt.length, pt.y_top, pt.max_moment, pt.max_shear);
  }
  for (int i = 1; i <= trials.n; ++i) {
    const LengthPoint& pt = trials.points(i);
    if (pt.failure == LengthFailure::kNone) continue;
    const FailureWords w = words_of(pt.failure);
    record_pile_length_failure(rs, load_case, pt.length, w.key, w.text);
  }
  warn_failed_lengths(rs.problem.options.units, load_case, trials, rs.run.diag);
}

}  // namespace varko
