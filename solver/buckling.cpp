// Pile buckling by stepped axial thrust. The head deflection under a fixed
// lateral loading grows without bound as the thrust approaches the buckling
// load (for an elastic pile in a uniform Winkler subgrade with a fixed head,
// y = y(0)/sqrt(1 - P/Pcr) with Pcr = 2 sqrt(k EI), Hetenyi 1946). The curve
// of thrust against the added deflection is fitted by a hyperbola whose
// asymptote 1/a estimates the buckling load.

#include "solver/buckling.hpp"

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
#include "solver/pile_length.hpp"

namespace varko {
namespace {

bool nonlinear_section(const PileSection& s) { return !is_elastic(s.type); }

std::string trimmed(std::string_view text) {
  const auto last = text.find_last_not_of(' ');
  return std::string(last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1));
}

/// One recorded thrust trial.
struct BucklingPoint {
  int trial = 0;
  double thrust = 0.0;
  double y_top = 0.0;
  double max_moment = 0.0;
  double max_shear = 0.0;
  double head_shear = 0.0;
};

struct BucklingPoints {
  int n = 0;
  Table<BucklingPoint, kMaxBucklingPoints> point;
};

void write_condition(RunState& rs, Channel& rep, const BucklingControl& b) {
  const std::string force = trimmed(rs.run.labels.force);
  const std::string moment = trimmed(rs.run.labels.moment);
  auto shear = [&] { write_line(rep, rep.line().a("Shear      = ").f(b.shear, 15, 0).a(" ").a(force)); };
  switch (b.fixity) {
    case 1:
      write_line(rep, "Pile-head Condition 1, Shear Force and Pile-head Slope");
      shear();
      write_line(rep, rep.line().a("Slope      = ").f(b.slope, 15, 5));
      break;
    case 2:
      write_line(rep, "Pile-head Condition 2, Shear Force and Rotational Restraint");
      shear();
      write_line(rep, rep.line().a("Rot. Rest. = ").e(b.rotational_stiffness, 15, 7).a(" ").a(moment).a("/Radian"));
      break;
    default:
      write_line(rep, "Pile-head Condition 0, Shear Force and Moment");
      shear();
      write_line(rep, rep.line().a("Moment     = ").f(b.moment, 15, 0).a(" ").a(moment));
      break;
  }
}

void labelled_value(Channel& rep, std::string_view label, double v, std::string_view unit) {
  Line l = rep.line();
  l.a(label).t(56).a("= ");
  real_field(l, v, 12);
  if (!unit.empty()) l.a(" ").a(unit);
  write_line(rep, l);
}

void write_buckling_report(RunState& rs, double p_max, const BucklingPoints& pts, const BucklingFit& fit) {
  Channel& rep = report_channel(rs);
  const ProblemData& p = rs.problem;
  const bool us = uscs(rs);
  const std::string force = trimmed(rs.run.labels.force);
  const std::string length = trimmed(rs.run.labels.length);
  page_heading(rep, "Results of Pile Buckling Analysis");
  {
    Line l = rep.line();
    l.a("Maximum Compression Loading for Pile Buckling Analysis = ");
    real_field(l, p_max, 12).a(" ").a(force);
    write_line(rep, l);
  }
  write_blank_lines(rep, 1);
  write_condition(rs, rep, p.buckling);
  write_blank_lines(rep, 1);
  if (pts.n == 0) {
    write_line(rep, "No computations for pile buckling were successful.");
    write_line(rep, "Results of last two iterations:");
    write_blank_lines(rep, 1);
    return;
  }
  write_line(rep, "   Trial          Axial        Pile Head        Maximum        Maximum  ");
  write_line(rep, "   Thrust         Thrust       Deflection       Moment          Shear   ");
  write_line(rep, us ? "   Number           lbs          inches         in-lbs           lbs    "
                     : "   Number           kN           meters          kN-m            kN     ");
  write_line(rep, "------------   ------------   ------------   ------------   ------------");
  double largest_moment = 0.0;
  for (int i = 1; i <= pts.n; ++i) {
    const BucklingPoint& pt = pts.point(i);
    Line l = rep.line();
    l.i(pt.trial, 8);
    for (double v : {pt.thrust, pt.y_top, pt.max_moment, pt.max_shear}) {
      blanks(l, 3);
      real_field(l, v, 12);
    }
    write_line(rep, l);
    largest_moment = std::max(largest_moment, std::fabs(pt.max_moment));
  }
  write_blank_lines(rep, 1);
  if (p.n_sections >= 1 && nonlinear_section(p.sections(1))) {
    const double mn = rs.section_tables.table(1)(1).nominal_moment;
    // Without a moment capacity there is no ratio to report.
    if (mn != 0.0) {
      write_line(rep, rep.line()
                          .a("Maximum moment is ")
                          .f(std::fabs(100.0 * largest_moment / mn), 5, 2)
                          .a("% of the plastic moment capacity of pile section 1"));
      write_blank_lines(rep, 1);
    }
  }
  const double last_thrust = pts.point(pts.n).thrust;
  write_line(rep, "Hyperbolic Fit of Pile Buckling Behavior: Thrust Force = [y-y(1)]/(b+a[y-y(1)]");
  write_blank_lines(rep, 1);
  if (!fit.determined) {
    write_line(rep, "The buckling load of the pile could not be determined: the pile-head deflection");
    write_line(rep, "changed sign before two trials with axial thrust could be fitted.");
    labelled_value(rep, "Maximum axial thrust from analysis", last_thrust, force);
    labelled_value(rep, "Lateral pile deflection at zero axial thrust, y(1)", pts.point(1).y_top, length);
    write_blank_lines(rep, 1);
  } else {
    Line l = rep.line();
    l.a("Pile buckling capacity estimated from hyperbolic curve = ");
    real_field(l, fit.fitted, 12).a(" ").a(force);
    write_line(rep, l);
  }
  if (fit.determined) labelled_value(rep, "Maximum axial thrust from analysis", last_thrust, force);
  if (fit.determined && fit.capacity == p_max) {
    write_line(rep, "Axial Buckling capacity is limited by the axial structural capacity of the ");
    write_line(rep, "pile.");
  } else if (fit.determined && fit.capacity == last_thrust) {
    write_line(rep, "Axial Buckling capacity is limited by the peak axial thrust reached in the ");
    write_line(rep, "buckling analysis.");
  }
  if (fit.determined) {
    labelled_value(rep, "Fitting parameter a (slope)", fit.a, "");
    labelled_value(rep, "Fitting parameter b (intercept)", fit.b, "");
    labelled_value(rep, "Lateral pile deflection at zero axial thrust, y(1)", pts.point(1).y_top, length);
    labelled_value(rep, "R-squared for fitted curve", fit.r_squared, "");
    write_blank_lines(rep, 1);
  }
  static constexpr std::string_view kNotes[] = {
      "Note: The axial buckling capacity is a function of pile-head loading, pile-head ",
      "fixity conditions, pile embedment, pile dimensions and stiffness, and local soil",
      "conditions. It is recommended that all analyses of pile buckling be performed ",
      "using the maximum pile-head loads expected for the structure in order to compute",
      "the most conservative estimate of pile buckling capacity.",
      "The pile buckling capacity estimated from the hyperbolic curve fitting method ",
      "usually over-estimates the pile buckling capacity for nonlinear piles because ",
      "buckling capacity may be controlled by the development of a plastic hinge in ",
      "the pile. Please check the magnitude of maximum moment developed in the pile ",
      "and compare the value to the plastic moment capacity for the pile. If the ",
      "values are close, report the buckling capacity as the last computed value of ",
      "axial thrust for which a solution was reported. "};
  for (std::string_view note : kNotes) write_line(rep, note);
  write_blank_lines(rep, 1);
}

void write_buckling_records(RunState& rs, const BucklingPoints& pts, const BucklingFit& fit) {
  Channel& plot = rs.run.plot;
  const bool us = uscs(rs);
  if (pts.n == 0) {
    Line rec = plot_record();
    rec.i(0, 5);
    write_plot_record(plot, rec, "Line 17b: Num. points on pile buckling curve for load case 0");
    return;
  }
  Line head = plot_record();
  head.i(pts.n, 5).e(fit.capacity, 15, 7).e(fit.a, 15, 7).e(fit.b, 15, 7);
  write_plot_record(plot, head,
                    us ? "Line 17a: Num. Buckling points, Buckling capacity (lbs), a slope, b intercept"
                       : "Line 17a: Num. Buckling points, Buckling capacity (kN), a slope, b intercept");
  record_buckling_fit(rs, fit.capacity, fit.a, fit.b);
  const char* tag = us ? "Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)"
                       : "Line 18: axial thrust (kN), Ytop (m), Max Moment (kN-m), Max Shear(kN)";
  for (int i = 1; i <= pts.n; ++i) {
    const BucklingPoint& pt = pts.point(i);
    Line rec = plot_record();
    rec.e(pt.thrust, 15, 7).e(pt.y_top, 15, 7).e(pt.max_moment, 15, 7).e(pt.max_shear, 15, 7);
    write_plot_record(plot, rec, tag);
    record_buckling_point(rs, pt.thrust, pt.y_top, pt.max_moment, pt.max_shear);
  }
}

// Runs the thrust trials; ends at the first trial without a solution.
void run_trials(RunState& rs, double p_max, BucklingPoints& pts) {
  const BucklingControl& b = rs.problem.buckling;
  SolverState& s = rs.solver;
  Channel& msg = message_channel(rs);
  // A single trial is made at zero thrust (the step would be 0/0).
  const int n_trials = std::min(b.n_loads, kMaxBucklingPoints);
  for (int t = 1; t <= n_trials; ++t) {
    const double thrust = b.n_loads > 1 ? (t - 1) * p_max / (b.n_loads - 1) : 0.0;
    discretise_pile(rs, rs.problem.pile_length, 0);
    if (failed(rs)) return;
    for (int j = 1; j <= s.n_nodes + 1; ++j) s.y(j) = 0.0;
    write_line(msg, Line().a("Computing lateral response of pile buckling trial ").i0(t));
    // The head condition gives the moment, the slope or the rotational stiffness with the shear.
    static constexpr HeadLoadType kByFixity[] = {HeadLoadType::kShearMoment, HeadLoadType::kShearSlope,
                                                 HeadLoadType::kShearRotationalStiffness};
    s.load_type = kByFixity[std::clamp(b.fixity, 0, 2)];
    s.load1 = b.shear;
    s.load2 = s.load_type == HeadLoadType::kShearMoment  ? b.moment
              : s.load_type == HeadLoadType::kShearSlope ? b.slope
                                                         : b.rotational_stiffness;
    s.axial = thrust;
    const detail::TrialOutcome outcome = detail::iterate_trial(rs);
    // The first thrust without a solution (singular equations, excess
    // deflection or the iteration limit) ends the trials.
    if (failed(rs) || detail::trial_failed(outcome)) return;
    if (outcome != detail::TrialOutcome::kRecorded) continue;
    const detail::PeakValues peak = detail::evaluate_trial_results(rs);
    BucklingPoint& pt = pts.point(++pts.n);
    pt.trial = t;
    pt.thrust = thrust;
    pt.y_top = s.y(1);
    pt.max_moment = peak.moment;
    pt.max_shear = peak.shear;
    pt.head_shear = s.shear(1);
  }
}

}  // namespace

BucklingFit fit_buckling_hyperbola(const double* p, const double* y, int n, double p_max) {
  BucklingFit fit;
  if (n < 3) {
    // No fit: the capacity is only what the trials themselves reached.
    if (n >= 1 && p[n - 1] < p_max) fit.capacity = p[n - 1];
    return fit;
  }
  // Points from the first up to the last one before the deflection changes
  // sign relative to (or returns to) the deflection at zero thrust.
  int m = n;
  for (int i = 2; i <= n; ++i) {
    if (y[i - 1] * y[0] <= 0.0) {
      m = i - 1;
      break;
    }
  }
  const int count = m - 1;
  if (count < 2) {
    // One point with thrust gives no slope to fit: the buckling load cannot
    // be determined from these trials, and no capacity is stated.
    fit.determined = false;
    return fit;
  }
  double xbar = 0.0, ubar = 0.0;
  for (int i = 2; i <= m; ++i) {
    const double x = y[i - 1] - y[0];
    xbar += x;
    ubar += x / p[i - 1];
  }
  xbar /= count;
  ubar /= count;
  double sxu = 0.0, sxx = 0.0, suu = 0.0;
  for (int i = 2; i <= m; ++i) {
    const double x = y[i - 1] - y[0];
    const double u = x / p[i - 1];
    sxu += (x - xbar) * (u - ubar);
    sxx += (x - xbar) * (x - xbar);
    suu += (u - ubar) * (u - ubar);
  }
  fit.a = sxu / sxx;
  fit.b = ubar - fit.a * xbar;
  if (std::isnan(fit.a)) {
    fit.a = 0.0;
  } else {
    fit.fitted = 1.0 / fit.a;
  }
  if (std::isnan(fit.b)) fit.b = 1.0;
  fit.r_squared = sxu * sxu / (sxx * suu);
  if (std::isnan(fit.r_squared)) fit.r_squared = 0.0;

  fit.capacity = p_max;
  // A fit that rises without bound (a <= 0) has no asymptote: it sets no
  // capacity below the thrusts analysed.
  if (std::isfinite(fit.fitted) && fit.fitted > 0.0 && fit.fitted <= p_max) fit.capacity = fit.fitted;
  const double last = p[n - 1];
  if (last < p_max) fit.capacity = last;
  return fit;
}

void run_buckling(RunState& rs) {
  const ProblemData& p = rs.problem;
  Channel& rep = report_channel(rs);
  double p_max = p.buckling.max_compression;
  // The nominal axial capacity of section 1 as the section model found it (0
  // for a section whose bending tables are not computed from its materials).
  const double capacity = rs.section_tables.axial_compression(1);
  if (p.n_sections >= 1 && nonlinear_section(p.sections(1)) && capacity < p_max) {
    write_line(rep, "WARNING:  The maximum compression loading specified for the pile buckling ");
    write_line(rep, "          analysis exceeds the structural capacity of the pile. The maximum ");
    write_line(rep, "          compression loading has been reduced to the axial compression ");
    write_line(rep, "          capacity of the pile.");
    p_max = capacity;
    record_warning(rs, Warning::kBucklingLoadReduced);
  }
  BucklingPoints pts;
  run_trials(rs, p_max, pts);
  if (failed(rs)) return;

  double thrust[kMaxBucklingPoints], deflection[kMaxBucklingPoints];
  for (int i = 1; i <= pts.n; ++i) {
    thrust[i - 1] = pts.point(i).thrust;
    deflection[i - 1] = pts.point(i).y_top;
  }
  const BucklingFit fit = fit_buckling_hyperbola(thrust, deflection, pts.n, p_max);
  write_buckling_report(rs, p_max, pts, fit);
  write_buckling_records(rs, pts, fit);
}

}  // namespace varko
