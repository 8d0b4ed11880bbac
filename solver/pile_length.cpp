// Pile-head deflection against embedded length: the load case is solved again
// for piles shortened in steps of 5 % of the input length, showing the length
// beyond which a longer pile no longer reduces the head deflection (about
// 4/beta for an elastic pile in a uniform subgrade, Hetenyi 1946).

#include "solver/pile_length.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/errors.hpp"
#include "engine/results_recorder.hpp"
#include "engine/unit_system.hpp"
#include "input/units.hpp"
#include "output/fortran_format.hpp"
#include "output/plot.hpp"
#include "output/report.hpp"
#include "soil/py_framework.hpp"
#include "solver/analysis.hpp"

namespace varko {
namespace {

/// Number of pile lengths tried, each 5 % shorter than the one before.
constexpr int kLengthTrials = 20;
/// Number of load cases in force while a study runs.
constexpr int kStudyLoadCases = 20;

/// One recorded pile length.
struct LengthPoint {
  double length = 0.0;
  double y_top = 0.0;
  double max_moment = 0.0;
  double max_shear = 0.0;
  double head_shear = 0.0;
  double head_slope = 0.0;
  double head_moment = 0.0;
};

std::string trimmed(std::string_view text) {
  const auto last = text.find_last_not_of(' ');
  return std::string(last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1));
}

void write_length_loading(RunState& rs, Channel& rep) {
  const SolverState& s = rs.solver;
  const std::string force = trimmed(rs.run.labels.force);
  const std::string moment = trimmed(rs.run.labels.moment);
  const std::string length = trimmed(rs.run.labels.length);
  auto fixed = [&](std::string_view label, double v, int d, std::string_view unit) {
    Line l = rep.line();
    l.a(label).f(v, 15, d);
    if (!unit.empty()) l.a(" ").a(unit);
    write_line(rep, l);
  };
  switch (s.load_type) {
    case HeadLoadType::kShearMoment:
      write_line(rep, "Boundary Condition Type 1, Shear and Moment");
      fixed("Shear      = ", s.load1, 0, force);
      fixed("Moment     = ", s.load2, 0, moment);
      break;
    case HeadLoadType::kShearSlope:
      write_line(rep, "Boundary Condition Type 2, Shear and Slope");
      fixed("Shear      = ", s.load1, 0, force);
      fixed("Slope      = ", s.load2, 5, "");
      break;
    case HeadLoadType::kShearRotationalStiffness: {
      write_line(rep, "Boundary Condition Type 3, Shear and Rotational Restraint");
      fixed("Shear      = ", s.load1, 0, force);
      Line l = rep.line();
      write_line(rep, l.a("Rot. Rest. = ").e(s.load2, 15, 7).a(" ").a(moment).a("/Radian"));
      break;
    }
    case HeadLoadType::kDeflectionMoment:
      write_line(rep, "Boundary Condition Type 4, Deflection and Moment");
      fixed("Deflection = ", s.load1, 5, length);
      fixed("Moment     = ", s.load2, 0, moment);
      break;
    default:
      write_line(rep, "Boundary Condition Type 5, Deflection and Slope");
      fixed("Deflection = ", s.load1, 5, length.substr(0, 1));
      fixed("Slope      = ", s.load2, 5, "");
      break;
  }
  fixed("Axial Load = ", s.axial, 0, s.load_type == HeadLoadType::kDeflectionSlope ? force.substr(0, 1) : force);
}

void write_length_report(RunState& rs, int load_case, const Table<LengthPoint, kLengthTrials>& points, int n) {
  Channel& rep = report_channel(rs);
  const bool us = uscs(rs);
  const std::string dashes(80, '-');
  write_line(rep, dashes);
  write_line(rep, Line().t(13).a("Pile-head Deflection vs. Pile Length for Load Case ").i0(load_case));
  write_line(rep, dashes);
  write_blank_lines(rep, 1);
  write_length_loading(rs, rep);
  write_blank_lines(rep, 1);
  if (n == 0) {
    write_line(rep, "No computations for top deflection vs. pile length were successful for this load case.");
    write_line(rep, "Results of last two iterations:");
    write_blank_lines(rep, 1);
    return;
  }
  write_line(rep, "    Pile       Pile Head       Maximum       Maximum");
  write_line(rep, "   Length      Deflection      Moment         Shear ");
  write_line(rep, us ? "    feet         inches        ln-lbs          lbs "
                     : "   meters        meters         kN-m           kN  ");
  write_line(rep, "------------  ------------  ------------  ------------");
  const double length_scale = us ? 1.0 / kInchesPerFoot : 1.0;
  for (int i = 1; i <= n; ++i) {
    const LengthPoint& pt = points(i);
    Line l = rep.line();
    real_field(l, pt.length * length_scale, 11);
    real_field(l, pt.y_top, 14);
    real_field(l, pt.max_moment, 14);
    real_field(l, pt.max_shear, 14);
    write_line(rep, l);
  }
  write_blank_lines(rep, 1);
}

void write_length_records(RunState& rs, int load_case, const Table<LengthPoint, kLengthTrials>& points, int n) {
  Channel& plot = rs.run.plot;
  if (n == 0) {
    Line rec = plot_record();
    rec.i(0, 5);
    write_plot_record(
        plot, rec, Line().a("Line 11b: Num. points on Ytop vs. pile length curve for load case ").i0(load_case).str());
    return;
  }
  Line head = plot_record();
  head.i(n, 5);
  write_plot_record(plot, head,
                    Line().a("Line 11a: Num. points on Ytop vs. pile length curve for load case ").i0(load_case).str());
  const char* tag = uscs(rs) ? "Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)"
                             : "Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)";
  for (int i = 1; i <= n; ++i) {
    const LengthPoint& pt = points(i);
    Line rec = plot_record();
    rec.e(pt.length, 15, 7).e(pt.y_top, 15, 7).e(pt.max_moment, 15, 7).e(pt.max_shear, 15, 7);
    write_plot_record(plot, rec, tag);
    record_pile_length_point(rs, load_case, pt.length, pt.y_top, pt.max_moment, pt.max_shear);
  }
}

}  // namespace

namespace detail {

TrialOutcome iterate_trial(RunState& rs) {
  SolverState& s = rs.solver;
  const Options& o = rs.problem.options;
  const bool nonlinear = o.analysis_type == kAnalysisConventional;
  set_iteration_start_values(rs);
  if (failed(rs)) return TrialOutcome::kFailed;
  const double T = uscs(rs) ? s.axial / kPoundsPerKip : s.axial;
  if (nonlinear) {
    s.thrust_bracket = thrust_bracket(rs, T);
    update_bending_stiffness(rs);
  }
  soil_update_pass(rs, true, false);
  if (failed(rs)) return TrialOutcome::kFailed;
  for (int j = 1; j <= s.n_nodes; ++j)
    if (std::isnan(s.es(j))) s.es(j) = 0.0;

  const int limit = o.iteration_limit;
  for (int k = 1; k <= limit; ++k) {
    s.iteration = k;
    s.max_stress = 0.0;
    solve_deflections(rs, k);
    if (failed(rs)) return TrialOutcome::kFailed;
    // A thrust near the buckling load can drive the deflections past any
    // finite value: the trial has no solution, which ends or skips it.
    if (!std::isfinite(s.y(1)) || !std::isfinite(s.dymax)) return TrialOutcome::kFailed;
    if (std::fabs(s.dymax) <= o.tolerance) {
      if (k > 5) {
        if (converged_on_singular_system(rs)) return TrialOutcome::kFailed;
        const bool recorded = std::fabs(s.y(1)) <= o.max_deflection && s.dymax < o.tolerance;
        return recorded ? TrialOutcome::kRecorded : TrialOutcome::kNotRecorded;
      }
    } else if (k > 10 && std::fabs(s.y(1)) >= o.max_deflection) {
      return TrialOutcome::kFailed;
    }
    soil_update_pass(rs, k == 1, true);
    if (failed(rs)) return TrialOutcome::kFailed;
    if (nonlinear) {
      s.thrust_bracket = thrust_bracket(rs, T);
      update_bending_stiffness(rs);
    }
  }
  return TrialOutcome::kFailed;
}

PeakValues evaluate_trial_results(RunState& rs) {
  SolverState& s = rs.solver;
  PeakValues peak;
  for (int j = 1; j <= s.n_nodes; ++j) node_result(rs, j);
  for (int j = 1; j <= s.n_nodes; ++j) {
    if (std::fabs(s.moment(j)) > std::fabs(peak.moment)) peak.moment = s.moment(j);
    if (std::fabs(s.shear(j)) > std::fabs(peak.shear)) peak.shear = s.shear(j);
  }
  return peak;
}

}  // namespace detail

void run_pile_length_study(RunState& rs, int load_case) {
  ProblemData& p = rs.problem;
  SolverState& s = rs.solver;
  if (!p.load_cases.holds(load_case)) {
    internal_error_stop(rs);
    return;
  }
  Channel& msg = message_channel(rs);
  write_blank_lines(msg, 1);
  write_line(msg, Line().a("Computing top deflection vs. pile embedment length for load case ").i0(load_case).a("."));

  const double L0 = p.pile_length;
  const int saved_cases = p.n_load_cases;
  p.n_load_cases = kStudyLoadCases;
  // The step factor and the 5 % margin above the ground are single-precision values.
  const double margin = static_cast<double>(0.05f) * L0;
  Table<LengthPoint, kLengthTrials> points;
  int n = 0;
  for (int k = 1; k <= kLengthTrials; ++k) {
    const double factor = static_cast<double>(1.0f - 0.05f * static_cast<float>(k - 1));
    const double Lk = factor * L0;
    if (Lk < p.ground_depth + margin) continue;
    p.pile_length = Lk;
    discretise_pile(rs, load_case);
    if (failed(rs)) break;
    for (int j = 1; j <= s.n_nodes + 1; ++j) s.y(j) = 0.0;
    write_line(
        msg,
        Line().a("Computing lateral response of pile for load case number ").i0(load_case).a(", trial length ").i0(k));
    set_load_case_values(rs, load_case);
    const detail::TrialOutcome outcome = detail::iterate_trial(rs);
    if (failed(rs)) break;
    if (outcome != detail::TrialOutcome::kRecorded) continue;
    const detail::PeakValues peak = detail::evaluate_trial_results(rs);
    LengthPoint& pt = points(++n);
    pt.length = s.depth(s.n_nodes);
    pt.y_top = s.y(1);
    pt.max_moment = peak.moment;
    pt.max_shear = peak.shear;
    pt.head_shear = s.head_shear;
    pt.head_slope = s.head_slope;
    pt.head_moment = s.head_moment;
  }
  p.pile_length = L0;
  p.n_load_cases = saved_cases;
  if (failed(rs)) return;
  // Later steps find the nodes and loading of the case as they were.
  discretise_pile(rs, load_case);
  set_load_case_values(rs, load_case);
  write_length_report(rs, load_case, points, n);
  write_length_records(rs, load_case, points, n);
}

}  // namespace varko
