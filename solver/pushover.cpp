// Pushover analysis. Each point is one nonlinear analysis of the pile with a
// prescribed head deflection and either zero head moment (free head) or zero
// head slope (fixed head); the head shear against head deflection is the
// pushover curve of the pile-soil system.

#include "solver/pushover.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/units.hpp"
#include "engine/errors.hpp"
#include "engine/results_recorder.hpp"
#include "engine/unit_system.hpp"
#include "output/fortran_format.hpp"
#include "output/plot.hpp"
#include "output/report.hpp"
#include "solver/results.hpp"
#include "solver/stiffness_matrix.hpp"

namespace varko {
namespace detail {

double pushover_deflection(const PushoverControl& c, int i) {
  const int n = c.n_points;
  const double lo = c.min_deflection, hi = c.max_deflection;
  if (c.distribution == 2) return Table<double, kMaxPushoverPoints>::holds(i) ? c.deflections(i) : 0.0;
  if (i <= 1 || n <= 1) return lo;
  if (c.distribution == 1) return lo + (i - 1) * (hi - lo) / (n - 1);
  return lo + (hi - lo) * std::log(static_cast<double>(i)) / std::log(static_cast<double>(n));
}

}  // namespace detail

namespace {

using detail::StepOutcome;

constexpr int kMaxSteps = 2 * kMaxPushoverPoints;
// A pushover step gives the pile-head deflection with a zero moment (free head)
// or a zero slope (fixed head).
constexpr HeadLoadType kFreeHead = HeadLoadType::kDeflectionMoment;
constexpr HeadLoadType kFixedHead = HeadLoadType::kDeflectionSlope;

/// Values kept per computed point.
struct PushoverPoint {
  HeadLoadType load_type = kFreeHead;
  double deflection = 0.0, shear = 0.0, moment = 0.0;
  double max_moment = 0.0, max_moment_depth = 0.0;
  double max_shear = 0.0, max_shear_depth = 0.0;
};

struct PushoverResults {
  std::array<PushoverPoint, kMaxSteps + 1> points{};
  int n_points = 0;
  int n_free = 0, n_fixed = 0;
};

/// Keeps the head values and the largest |M| and |V| along the pile; a later
/// node with an equal magnitude takes the depth over.
void keep_point(RunState& rs, PushoverPoint& pt) {
  SolverState& s = rs.solver;
  for (int j = 1; j <= s.n_nodes; ++j) node_result(rs, j);
  pt.load_type = s.load_type;
  pt.deflection = s.y(1);
  pt.shear = s.shear(1);
  pt.moment = s.moment(1);
  pt.max_moment = pt.max_shear = 0.0;
  pt.max_moment_depth = pt.max_shear_depth = 0.0;
  for (int j = 1; j <= s.n_nodes; ++j) {
    if (std::fabs(s.moment(j)) >= pt.max_moment) {
      pt.max_moment = std::fabs(s.moment(j));
      pt.max_moment_depth = s.depth(j);
    }
    if (std::fabs(s.shear(j)) >= pt.max_shear) {
      pt.max_shear = std::fabs(s.shear(j));
      pt.max_shear_depth = s.depth(j);
    }
  }
}

struct HeaderColumn {
  const char* h1;
  const char* h2;
  const char* us;
  const char* si;
};

constexpr HeaderColumn kColumns[8] = {
    {"Pushover", "Point", "Number", "Number"},
    {"Pile-head", "Fixity", "Condition", "Condition"},
    {"Pile-head", "Deflection", "inches", "meters"},
    {"Pile-head", "Shear", "lbs", "kN"},
    {"Max Moment", "in Pile", "in-lb(abs)", "kN-m (abs)"},
    {"Max Shear", "in Pile", "lbs (abs)", "kN (abs)"},
    {"Depth to", "Max Moment", "feet", "meters"},
    {"Depth to", "Max Shear", "feet", "meters"},
};

void write_value_line(RunState& rs, const char* label, double v, std::string_view unit) {
  Channel& rep = report_channel(rs);
  Line l = rep.line();
  l.a(label).t(56).a("= ");
  real_field(l, v, 12).a(" ").a(unit);
  write_line(rep, l);
}

void write_pushover_report_head(RunState& rs) {
  const PushoverControl& c = rs.problem.pushover;
  Channel& rep = report_channel(rs);
  page_heading(rep, "Results of Push-over Analysis");
  write_line(rep, "Computation Methods Used for Push-over Analyses:");
  write_line(rep, c.fixity == 0   ? " - Computations use free-head conditions"
                  : c.fixity == 1 ? " - Computations use fixed-head conditions"
                                  : " - Computations use both free-head and fixed-head conditions");
  write_line(rep, c.distribution == 0   ? " - Computations use a logarithmic distribution of pile-head deflections"
                  : c.distribution == 1 ? " - Computations use an arithmetic distribution of pile-head deflections"
                                        : " - Computations use user-defined pile-head deflections");
  write_blank_lines(rep, 1);
  write_line(rep, Line().a("Number of push-over steps").t(56).a("= ").i(c.n_points, 12));
  write_value_line(rs, "Minimum pushover deflection", c.min_deflection, rs.run.labels.length);
  write_value_line(rs, "Maximum pushover deflection", c.max_deflection, rs.run.labels.length);
  write_value_line(rs, "Axial thrust force for pushover analysis", c.axial, rs.run.labels.force);
  write_blank_lines(rep, 1);
}

void write_pushover_table(RunState& rs, const PushoverResults& r) {
  Channel& rep = report_channel(rs);
  const bool us = uscs(rs);
  const bool narrow = rs.problem.options.narrow_report;
  const int n_cols = narrow ? 6 : 8;
  const int gap = narrow ? 4 : 1;
  for (int row = 0; row < 3; ++row) {
    Line l = rep.line();
    for (int c = 0; c < n_cols; ++c) {
      if (c > 0) blanks(l, gap);
      const HeaderColumn& h = kColumns[c];
      centred_cell(l, row == 0 ? h.h1 : row == 1 ? h.h2 : (us ? h.us : h.si), 10);
    }
    write_line(rep, l);
  }
  const double dscale = us ? 1.0 / kInchesPerFoot : 1.0;
  Channel& plot = rs.run.plot;
  for (int i = 1; i <= r.n_points; ++i) {
    const PushoverPoint& pt = r.points[static_cast<std::size_t>(i)];
    Line l = rep.line();
    l.x(2).i(i, 5).x(3);
    blanks(l, gap);
    l.a(pt.load_type == kFreeHead ? " Free-head" : "Fixed-head");
    const double values[6] = {pt.deflection,
                              pt.shear,
                              pt.max_moment,
                              pt.max_shear,
                              pt.max_moment_depth * dscale,
                              pt.max_shear_depth * dscale};
    for (int c = 2; c < n_cols; ++c) {
      blanks(l, gap);
      real_field(l, values[c - 2], 10);
    }
    write_line(rep, l);
    Line rec = plot_record();
    rec.i(i, 5)
        .i(code(pt.load_type), 5)
        .e(pt.deflection, 15, 7)
        .e(pt.shear, 15, 7)
        .e(pt.max_moment, 15, 7)
        .e(pt.max_shear, 15, 7)
        .e(pt.max_moment_depth, 15, 7)
        .e(pt.max_shear_depth, 15, 7);
    write_plot_record(plot, rec,
                      us ? "Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), Vmax(lb), X Mmax(ft), X Vmax(ft"
                         : "Line 17: point#, BC#, Top Y(m), Top M(kN-m), Mmax(kN-m), Vmax(kN), X Mmax(m), X Vmax(m)");
    record_pushover_point(
        rs, code(pt.load_type),
        {pt.deflection, pt.shear, pt.max_moment, pt.max_shear, pt.max_moment_depth, pt.max_shear_depth});
  }
  write_blank_lines(rep, 1);
}

}  // namespace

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
    detail::prepare_head_step(rs, type, deflection, 0.0, c.axial);
    if (failed(rs)) return;
    const StepOutcome outcome = detail::iterate_head_step(rs);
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
    keep_point(rs, r.points[static_cast<std::size_t>(++r.n_points)]);
  }
  Line rec = plot_record();
  rec.i(r.n_free, 5).i(r.n_fixed, 5).i(c.fixity, 5);
  write_plot_record(
      rs.run.plot, rec,
      "Line 16: # free-head pushover steps computed, # fixed-head pushover steps computed, pushover BC type");
  write_pushover_report_head(rs);
  write_pushover_table(rs, r);
}

}  // namespace varko
