#include "section/bending_tables.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/units.hpp"
#include "output/fortran_format.hpp"
#include "output/report.hpp"
#include "section/moment_curvature.hpp"

namespace varko {

namespace {

// Moments below this magnitude are stored as 0 (no denormal products in the tables).
constexpr double kTinyMoment = 9.9999e-99;
// Elastic-plastic table: 100 elastic points up to the yield curvature, then 50
// points of 20 yield curvatures each on a plateau that rises by 2.0e-8 My per
// point, so that the moment stays strictly increasing.
constexpr int kElasticPoints = 100;
constexpr double kPlasticStep = 20.0;
constexpr double kPlateauRise = 2.0e-8;

// Table units from computation units: kip-in and kip-in^2 in USCS.
double to_table(bool us, double v) { return us ? v / kPoundsPerKip : v; }

double clean_moment(double m) { return std::fabs(m) < kTinyMoment ? 0.0 : m; }

// Moment capacity of an elastic-plastic section at the fraction f of its
// length: the extreme-fibre stress fy that gives My at the top, applied to the
// elastic section modulus I / c of the section at that depth.
double elastic_plastic_capacity(const ElasticInput& e, double my_top, double i_top, double f) {
  const auto lerp = [f](double a, double b) { return a + (b - a) * f; };
  const double pi = std::numbers::pi;
  switch (e.shape) {
    case 1: {
      if (e.width_top == e.width_bottom && e.depth_top == e.depth_bottom) return my_top;
      const double fy = my_top * (e.depth_top / 2.0) / i_top;
      const double w = lerp(e.width_top, e.width_bottom), d = lerp(e.depth_top, e.depth_bottom);
      return fy * (w * d * d * d / 12.0) / (d / 2.0);
    }
    case 2:
    case 6: {
      if (e.width_top == e.width_bottom) return my_top;
      const double fy = my_top * (e.width_top / 2.0) / i_top;
      const double d = lerp(e.width_top, e.width_bottom);
      return fy * (pi * std::pow(d, 4) / 64.0) / (d / 2.0);
    }
    case 3: {
      if (e.width_top == e.width_bottom && e.depth_top == e.depth_bottom) return my_top;
      const double fy = my_top * (e.width_top / 2.0) / i_top;
      const double d = lerp(e.width_top, e.width_bottom), t = lerp(e.depth_top, e.depth_bottom);
      return fy * (pi / 64.0) * (std::pow(d, 4) - std::pow(d - 2.0 * t, 4)) / (d / 2.0);
    }
    default:  // H-piles keep the capacity of the top
      return my_top;
  }
}

void report_not_a_number_table(Diagnostics& d, int section, int k, int j) {
  Channel& rep = d.report_channel();
  write_line(rep, error_heading(RuntimeError::kNotANumber, 4, " has occured when computing bending stiffness"));
  write_line(rep, rep.line()
                      .a("The moment or bending stiffness of section ")
                      .i0(section)
                      .a(" for axial thrust no. ")
                      .i0(k)
                      .a(" is Not-A-Number at point ")
                      .i0(j));
  d.store(RuntimeError::kNotANumber);
}

bool curve_values_finite(const SectionWorkspace& s, int k, Diagnostics& d) {
  const ThrustCurve& c = s.curves(k);
  for (int j = 1; j <= std::clamp(c.n_points, 0, kMaxMeiPoints); ++j) {
    if (std::isfinite(c.points(j).moment) && std::isfinite(c.points(j).stiffness)) continue;
    report_not_a_number_table(d, s.section, k, j);
    return false;
  }
  return true;
}

// An eccentric section in tension whose moment about the pile axis never
// becomes positive (or is not positive at its nominal strain) has no bending
// stiffness for the solver and no capacity in the direction analysed.
void write_no_axis_moment_error(const SectionWorkspace& s, int k, UnitSystem units, Diagnostics& d) {
  const int section = s.section;
  const ThrustCurve& c = s.curves(k);
  const bool us = is_uscs(units);
  Channel& rep = d.report_channel();
  write_blank_lines(rep, 2);
  write_line(rep, error_heading(RuntimeError::kNoMomentAboutAxis));
  write_blank_lines(rep, 1);
  write_line(rep, rep.line()
                      .a("PROBLEM:  Section ")
                      .i0(section)
                      .a(" carries no positive bending moment about the pile axis under axial thrust no. ")
                      .i0(k)
                      .a("."));
  write_line(rep, "          Its reinforcement is not centred on the pile axis: at zero curvature the thrust");
  Line l = rep.line();
  l.a("          acts with the moment P x e = ");
  real_field(l, c.zero_curvature_moment, 14).a(us ? " in-kip" : " kN-m");
  l.a(", nominal capacity = ");
  real_field(l, c.nominal_moment, 14).a(us ? " in-kip" : " kN-m");
  write_line(rep, l);
  write_blank_lines(rep, 1);
  write_line(rep,
             "SOLUTION: Centre the reinforcement on the pile axis, add reinforcement, or reduce the tensile thrust.");
  d.stop(RuntimeError::kNoMomentAboutAxis);
}

}  // namespace

void set_table_thrusts(const Thrusts& thrusts, SectionTables& tables) {
  tables.n_thrusts = std::clamp(thrusts.n, 0, kMaxThrusts);
  for (int k = 1; k <= tables.n_thrusts; ++k) tables.thrust(k) = thrusts.value(k);
}

void store_axial_capacities(int section, const AxialCapacities& cap, UnitSystem units, SectionTables& tables) {
  const double to_record = is_uscs(units) ? kPoundsPerKip : 1.0;
  tables.axial_compression(section) = cap.compression * to_record;
  tables.axial_tension(section) = cap.tension * to_record;
}

ThrustCheck check_thrust_list(const Thrusts& thrusts, const AxialCapacities& cap, ThrustSource source) {
  const int n = std::clamp(thrusts.n, 0, kMaxThrusts);
  ThrustCheck check;
  check.n_given = n;
  if (source == ThrustSource::kEiOnly) {
    for (int k = 1; k <= n; ++k) {
      const double t = thrusts.value(k);
      if (cap.tension < t && t < cap.compression) check.kept.value(++check.kept.n) = t;
    }
    return check;
  }
  check.kept = thrusts;
  const bool lrfd = source == ThrustSource::kLrfd;
  for (int k = 1; k <= n; ++k) {
    const double t = thrusts.value(k);
    if (t > cap.compression) {
      check.error = lrfd ? RuntimeError::kLrfdThrustOverCompression : RuntimeError::kThrustOverCompression;
      check.thrust_number = k;
      check.thrust = t;
      check.capacity = cap.compression;
      return check;
    }
    if (t < cap.tension) {
      check.error = lrfd ? RuntimeError::kLrfdThrustOverTension : RuntimeError::kThrustOverTension;
      check.thrust_number = k;
      check.thrust = t;
      check.capacity = cap.tension;
      return check;
    }
  }
  return check;
}

bool curve_is_finite(const SectionWorkspace& s, int k, Diagnostics& d) { return curve_values_finite(s, k, d); }

bool check_axis_moment(const SectionWorkspace& s, int k, UnitSystem units, Diagnostics& d) {
  const ThrustCurve& c = s.curves(k);
  if (!c.eccentric || (c.first_table_point != 0 && c.nominal_moment > 0.0)) return true;
  write_no_axis_moment_error(s, k, units, d);
  return false;
}

void store_moment_curvature_tables(int section, const SectionWorkspace& s, UnitSystem units, SectionTables& tables) {
  const bool us = is_uscs(units);
  const int n_thr = std::clamp(s.n_thrusts, 0, kMaxThrusts);
  tables.n_thrusts = n_thr;
  for (int k = 1; k <= n_thr; ++k) {
    const ThrustCurve& c = s.curves(k);
    MeiTable& t = tables.table(section)(k);
    tables.thrust(k) = c.thrust;
    t.thrust = c.thrust;
    // An eccentric section's table starts at its first positive moment about
    // the pile axis and measures curvature from the zero-moment curvature.
    const int first = std::max(c.first_table_point, 1);
    t.n_points = std::clamp(c.n_points - first + 1, 0, kMaxMeiPoints);
    t.nominal_moment = us ? c.nominal_moment * kPoundsPerKip : c.nominal_moment;
    for (int j = 1; j <= t.n_points; ++j) {
      const MomentCurvaturePoint& q = c.points(first + j - 1);
      t.moment(j) = q.moment;
      if (c.eccentric) {
        t.curvature(j) = q.curvature - c.curvature_origin;
        t.stiffness(j) = q.moment / t.curvature(j);
      } else {
        t.curvature(j) = q.curvature;
        t.stiffness(j) = q.stiffness;
      }
    }
  }
}

void build_elastic_plastic_tables(const ProblemData& p, int section, const Thrusts& thrusts,
                                  std::span<const double> node_depth, SectionTables& tables, Diagnostics& d) {
  const PileSection& ps = p.sections(section);
  const ElasticInput& e = ps.elastic;
  const bool us = is_uscs(p.options.units);
  Channel& msg = d.message_channel();
  write_line(msg,
             msg.line().a("Start of computing elastic-plastic stiffness and moment capacity of Section ").i0(section));

  const PilePropertyPoint& top = p.properties(2 * section - 1);
  const PilePropertyPoint& bottom = p.properties(2 * section);
  const double my_top = e.mp_top;
  const double i_top = top.inertia;
  const double ei_top = top.modulus * top.inertia, ei_bottom = bottom.modulus * bottom.inertia;
  const double length = bottom.depth - top.depth;
  const int n_nodes = std::min(static_cast<int>(node_depth.size()), kMaxNodes);
  for (int j = 1; j <= n_nodes; ++j) {
    const double x = node_depth[static_cast<std::size_t>(j - 1)];
    const bool inside = (x > top.depth && x <= bottom.depth) || (j == 1 && x == top.depth);
    if (!inside) continue;
    const double f = length > 0.0 ? (x - top.depth) / length : 0.0;
    const double my = i_top > 0.0 ? elastic_plastic_capacity(e, my_top, i_top, f) : my_top;
    tables.moment_capacity(j) = my;
    write_line(msg, msg.line()
                        .a("Node ")
                        .i(j, 3)
                        .a("   Mom. Cap. = ")
                        .f(my, 15, 1)
                        .a("   EI = ")
                        .e(ei_top + (ei_bottom - ei_top) * f, 15, 6));
  }

  set_table_thrusts(thrusts, tables);
  const double phi_y = ei_top > 0.0 ? my_top / ei_top / 100.0 : 0.0;
  for (int k = 1; k <= tables.n_thrusts; ++k) {
    MeiTable& t = tables.table(section)(k);
    t.n_points = kMaxMeiPoints;
    t.thrust = tables.thrust(k);
    t.nominal_moment = my_top;
    for (int j = 1; j <= kMaxMeiPoints; ++j) {
      double phi, m, ei;
      if (j <= kElasticPoints) {
        phi = j * phi_y;
        ei = ei_top;
        m = ei * phi;
      } else {
        phi = (kElasticPoints + kPlasticStep * (j - kElasticPoints)) * phi_y;
        m = (1.0 + kPlateauRise * (j - kElasticPoints)) * my_top;
        // Without a stiffness there is no yield curvature: keep the (zero) EI
        // rather than divide by a zero curvature.
        ei = phi > 0.0 ? m / phi : ei_top;
      }
      t.curvature(j) = phi;
      t.stiffness(j) = to_table(us, ei);
      t.moment(j) = clean_moment(to_table(us, m));
    }
  }
  write_line(msg, msg.line().a("Completed computing elastic-plastic stiffness of Section ").i0(section));
}

Thrusts build_input_tables(const ProblemData& p, int section, SectionTables& tables) {
  const PileSection& ps = p.sections(section);
  const bool us = is_uscs(p.options.units);
  const double force = us ? kPoundsPerKip : 1.0;
  const int n_curves = std::clamp(ps.n_mei_curves, 0, kMaxThrusts);
  // The curves' thrusts become the thrust list of the run (kips or kN).
  Thrusts thrusts;
  thrusts.n = n_curves;
  for (int k = 1; k <= n_curves; ++k) thrusts.value(k) = ps.mei_curves(k).thrust / force;
  set_table_thrusts(thrusts, tables);
  for (int k = 1; k <= n_curves; ++k) {
    const MeiInputCurve& c = ps.mei_curves(k);
    MeiTable& t = tables.table(section)(k);
    const int n_in = std::clamp(c.n_points, 0, kMaxMeiPoints);
    // A curve that does not start at M = 0 gains a leading point at the
    // origin with the first stiffness, when the table has room for it.
    const bool lead = n_in > 0 && c.points(1).moment != 0.0 && n_in < kMaxMeiPoints;
    t.n_points = n_in + (lead ? 1 : 0);
    t.thrust = thrusts.value(k);
    double mn = 0.0;
    int j = 0;
    if (lead) {
      ++j;
      t.moment(j) = 0.0;
      t.stiffness(j) = c.points(1).stiffness;
      t.curvature(j) = 0.0;
    }
    for (int i = 1; i <= n_in; ++i) {
      ++j;
      const MeiInputPoint& pt = c.points(i);
      t.moment(j) = pt.moment;
      t.stiffness(j) = pt.stiffness;
      t.curvature(j) = pt.stiffness != 0.0 ? pt.moment / pt.stiffness : 0.0;
      mn = std::max(mn, pt.moment);
    }
    t.nominal_moment = mn;
  }
  return thrusts;
}

void convert_input_tables(int section, UnitSystem units, SectionTables& tables) {
  if (!is_uscs(units)) return;
  for (int k = 1; k <= std::clamp(tables.n_thrusts, 0, kMaxThrusts); ++k) {
    MeiTable& t = tables.table(section)(k);
    for (int i = 1; i <= t.n_points; ++i) {
      t.moment(i) /= kPoundsPerKip;
      t.stiffness(i) /= kPoundsPerKip;
    }
  }
}

// The solver's stiffness comes from these tables: a table whose first point
// has a negative moment, or any point a stiffness that is not positive, would
// make a load case run on a negative or zero EI. Runtime error 65.
void check_table_stiffness(int section, const SectionTables& tables, Diagnostics& d) {
  for (int k = 1; k <= std::clamp(tables.n_thrusts, 0, kMaxThrusts); ++k) {
    const MeiTable& t = tables.table(section)(k);
    for (int j = 1; j <= std::clamp(t.n_points, 0, kMaxMeiPoints); ++j) {
      if (!std::isfinite(t.stiffness(j)) || !std::isfinite(t.moment(j))) {
        // A value that is not a number must not reach the solver: runtime
        // error 28, stored directly.
        report_not_a_number_table(d, section, k, j);
        return;
      }
      const bool bad = !(t.stiffness(j) > 0.0) || !std::isfinite(t.stiffness(j)) || (j == 1 && !(t.moment(1) >= 0.0));
      if (!bad) continue;
      Channel& rep = d.report_channel();
      write_blank_lines(rep, 2);
      write_line(rep, error_heading(RuntimeError::kStiffnessTable));
      write_blank_lines(rep, 1);
      write_line(rep, rep.line()
                          .a("PROBLEM:  The moment-curvature table of section ")
                          .i0(section)
                          .a(" for axial thrust no. ")
                          .i0(k)
                          .a(" has a bending stiffness that is not positive."));
      write_line(rep, rep.line()
                          .a("          Point ")
                          .i0(j)
                          .a(": moment = ")
                          .e(t.moment(j), 12, 4)
                          .a(", EI = ")
                          .e(t.stiffness(j), 12, 4));
      write_blank_lines(rep, 1);
      write_line(rep,
                 "SOLUTION: Check the dimensions, reinforcement and materials of the section and the axial thrust.");
      d.stop(RuntimeError::kStiffnessTable);
      return;
    }
  }
}

}  // namespace varko
