// Division of the pile into equal increments and the assignment of sections,
// soil layers, distributed loads and soil movements to the nodes.

#include "solver/discretise.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "output/fortran_format.hpp"
#include "soil/soil_profile.hpp"

namespace varko {
namespace {

constexpr double kPiOver64 = 0.04908738521234052;
constexpr double kPiOver4 = 0.7853981633974483;

// A dimension of a tapered elastic section, linear in the depth along the pile.
struct Linear {
  double slope = 0.0;
  double intercept = 0.0;
  double at(double x) const { return slope * x + intercept; }
};

Linear fit(double top, double bottom, double d_top, double d_bottom) {
  Linear l;
  if (top == bottom || d_bottom == d_top) {
    l.intercept = top;
    return l;
  }
  l.slope = (bottom - top) / (d_bottom - d_top);
  l.intercept = bottom - l.slope * d_bottom;
  return l;
}

SectionProperties station(const ProblemData& pd, int i) {
  const PilePropertyPoint& p = pd.properties(i);
  return {p.width, p.inertia, p.area, p.modulus * p.inertia, p.second_width};
}

// Elastic section k (types 11 and 12) at depth x: the cross-section dimensions
// vary linearly between the top and the bottom of the section.
SectionProperties elastic_properties(const ProblemData& p, int k, double x) {
  const PileSection& s = p.sections(k);
  const ElasticInput& e = s.elastic;
  const PilePropertyPoint& top = p.properties(2 * k - 1);
  const PilePropertyPoint& bot = p.properties(2 * k);
  const double dt = top.depth, db = bot.depth;
  SectionProperties r = station(p, 2 * k - 1);
  switch (e.shape) {
    case 1: {  // rectangular
      Linear b = fit(e.width_top, e.width_bottom, dt, db);
      Linear d = fit(e.depth_top, e.depth_bottom, dt, db);
      if (b.slope == 0.0 && d.slope == 0.0) return r;
      double bw = b.at(x), dd = d.at(x);
      r.width = bw;
      r.area = bw * dd;
      r.inertia = r.area * dd * dd / 12.0;
      break;
    }
    case 2: {  // solid round
      Linear d = fit(e.width_top, e.width_bottom, dt, db);
      if (d.slope == 0.0) return r;
      double dd = d.at(x);
      r.width = dd;
      r.inertia = dd * dd * dd * dd * kPiOver64;
      r.area = dd * dd * kPiOver4;
      break;
    }
    case 3: {  // pipe
      Linear d = fit(e.width_top, e.width_bottom, dt, db);
      Linear t = fit(e.depth_top, e.depth_bottom, dt, db);
      if (d.slope == 0.0 && t.slope == 0.0) return r;
      double dd = d.at(x), di = dd - 2.0 * t.at(x);
      r.width = dd;
      r.inertia = (dd * dd * dd * dd - di * di * di * di) * kPiOver64;
      r.area = (dd * dd - di * di) * kPiOver4;
      break;
    }
    case 6: {  // embedded pole: p-y width is the drilled hole, the pole width bends
      Linear w = fit(e.width_top, e.width_bottom, dt, db);
      Linear a = fit(top.area, bot.area, dt, db);
      Linear in = fit(top.inertia, bot.inertia, dt, db);
      if (w.slope == 0.0 && a.slope == 0.0 && in.slope == 0.0) return r;
      r.width = e.hole_diameter;
      r.width2 = w.at(x);
      r.area = a.at(x);
      r.inertia = in.at(x);
      break;
    }
    default:  // H-piles: the fixed values of the section
      return r;
  }
  r.ei = top.modulus * r.inertia;
  return r;
}

// Integral of a piecewise-linear profile over [a, b]; zero outside its extent,
// repeated depths make steps.
template <typename Points>
double integrate_profile(const Points& pts, int n, double a, double b) {
  double sum = 0.0;
  for (int k = 1; k < n; ++k) {
    double d1 = pts(k).depth, d2 = pts(k + 1).depth;
    if (!(d2 > d1)) continue;
    double lo = std::max(a, d1), hi = std::min(b, d2);
    if (!(hi > lo)) continue;
    double v1 = pts(k).intensity, v2 = pts(k + 1).intensity;
    double f_lo = v1 + (v2 - v1) * (lo - d1) / (d2 - d1);
    double f_hi = v1 + (v2 - v1) * (hi - d1) / (d2 - d1);
    sum += 0.5 * (f_lo + f_hi) * (hi - lo);
  }
  return sum;
}

}  // namespace

bool is_elastic_section(const ProblemData& p, int section) {
  if (!p.sections.holds(section)) return false;
  return is_elastic(p.sections(section).type);
}

SectionProperties section_properties_at(const ProblemData& p, double x) {
  const int n_st = std::min(p.n_property_points, kMaxPropertyPoints);
  if (n_st < 2) return n_st == 1 ? station(p, 1) : SectionProperties{};
  int i = 2;
  while (i <= n_st && x > p.properties(i).depth) ++i;
  const int k = (std::min(i, n_st) + 1) / 2;  // section holding the station
  const bool elastic = is_elastic_section(p, k);
  if (i > n_st || x == p.properties(n_st).depth) {
    return elastic ? elastic_properties(p, (n_st + 1) / 2, x) : station(p, n_st);
  }
  if (elastic) return elastic_properties(p, k, x);
  const PilePropertyPoint& a = p.properties(i - 1);
  const PilePropertyPoint& b = p.properties(i);
  if (x == b.depth || b.depth == a.depth) return station(p, i);
  const double f = (x - a.depth) / (b.depth - a.depth);
  SectionProperties r;
  r.width = a.width + (b.width - a.width) * f;
  r.inertia = a.inertia + (b.inertia - a.inertia) * f;
  r.area = a.area + (b.area - a.area) * f;
  r.width2 = a.second_width + (b.second_width - a.second_width) * f;
  r.ei = a.modulus * a.inertia + (b.modulus * b.inertia - a.modulus * a.inertia) * f;
  return r;
}

double distributed_load_at_node(const ProblemData& p, const SolverState& s, int j, int profile_case) {
  const DistLoadProfile* prof = nullptr;
  if (p.options.dist_load_all && profile_case >= 1 && p.load_cases.holds(profile_case)) {
    prof = &p.load_cases(profile_case).dist_load;
  } else if (p.options.dist_load_one) {
    prof = &p.dist_load;
  }
  if (prof == nullptr) return 0.0;
  const int n = std::min(prof->n_points, kMaxDistLoadPoints);
  if (n < 1) return 0.0;
  const double x = s.depth(j), h = s.h;
  const double a = std::max(0.0, x - 0.5 * h), b = std::min(s.length, x + 0.5 * h);
  if (b < prof->points(1).depth || a > prof->points(n).depth) return 0.0;
  const double integral = integrate_profile(prof->points, n, a, b);
  const bool end_node = j == 1 || j == s.n_nodes;
  return end_node ? integral / (0.5 * h) : integral / h;
}

void Discretise(const ProblemData& p, double pile_length, int increments, SolverState& s) {
  increments = std::clamp(increments, 1, kMaxNodes - 2);
  s.length = pile_length;
  s.h = pile_length / increments;
  s.n_nodes = increments + 1;
  const double c = std::cos(p.batter);
  for (int j = 1; j <= s.n_nodes; ++j) {
    s.depth(j) = (j - 1) * s.h;
    if (j == s.n_nodes) s.depth(j) = pile_length;
    s.vdepth(j) = s.depth(j) * c;
  }
  for (int j = 1; j <= s.n_nodes; ++j) {
    SectionProperties sp = section_properties_at(p, s.depth(j));
    s.ei(j) = s.ei_elastic(j) = sp.ei;
    s.q_dist(j) = distributed_load_at_node(p, s, j, s.load_case);
    s.q(j) = s.q_dist(j);
    s.soil_move(j) = 0.0;
    s.node_beyond_table(j) = 0;
  }
}

void soil_movements_at_nodes(const ProblemData& p, int load_case, SolverState& s) {
  auto apply = [&](const SoilMovementProfile& prof) {
    const int n = std::min(prof.n_points, kMaxSoilMovementPoints);
    int i = 2;
    for (int j = 1; j <= s.n_nodes; ++j) {
      const double x = s.depth(j);
      if (x < prof.points(1).depth || x > prof.points(n).depth) {
        s.soil_move(j) = 0.0;
        continue;
      }
      while (i < n && prof.points(i).depth < x) ++i;
      const SoilMovementPoint& a = prof.points(i - 1);
      const SoilMovementPoint& b = prof.points(i);
      if (std::fabs(b.depth - a.depth) < 1e-5) {
        s.soil_move(j) = 0.5 * (a.movement + b.movement);
      } else {
        s.soil_move(j) = a.movement + (b.movement - a.movement) * (x - a.depth) / (b.depth - a.depth);
      }
    }
  };
  if (p.options.soil_movement_one && p.soil_movement.n_points > 1) apply(p.soil_movement);
  if (p.options.soil_movement_all && p.load_cases.holds(load_case) &&
      p.load_cases(load_case).soil_movement.n_points > 1) {
    apply(p.load_cases(load_case).soil_movement);
  }
}

void assign_sections_to_nodes(const ProblemData& p, SolverState& s) {
  const int n_sec = std::clamp(p.n_sections, 1, kMaxSections);
  const int n = s.n_nodes;
  for (int k = 1; k <= kMaxSections; ++k) s.section_first(k) = s.section_last(k) = 0;
  if (n_sec == 1) {
    for (int j = 1; j <= n; ++j) s.section(j) = 1;
    s.section_first(1) = 1;
    s.section_last(1) = n;
    return;
  }
  s.section(1) = 1;
  for (int j = 2; j <= n; ++j) {
    int sec = n_sec;  // a node below every section bottom stays in the last section
    for (int k = 1; k <= n_sec; ++k) {
      const double top = p.properties(2 * k - 1).depth, bot = p.properties(2 * k).depth;
      if (top < s.depth(j) && s.depth(j) <= bot) {
        sec = k;
        break;
      }
    }
    s.section(j) = sec;
  }
  s.section_first(1) = 1;
  s.section_last(n_sec) = n;
  for (int j = 2; j <= n - 1; ++j) {
    if (s.section(j) != s.section(j + 1)) {
      s.section_last(s.section(j)) = j;
      s.section_first(s.section(j + 1)) = j + 1;
    }
  }
}

void discretise_pile(const ProblemData& p, double pile_length, int load_case, SoilState& soil, SolverState& s,
                     Diagnostics& d) {
  s.load_case = load_case;
  // The recursion and the head conditions need at least four nodes.
  const int n_inc = std::clamp(p.options.increments, 3, kMaxIncrements);
  Discretise(p, pile_length, n_inc, s);
  s.depth(s.n_nodes) = pile_length;
  assign_sections_to_nodes(p, s);
  Assign_Nodes_To_Layers(p, s.vdepth, s.n_nodes, soil, d);
  layer_of_nodes(p, soil, s.n_nodes, s.layer);
  soil_movements_at_nodes(p, load_case, s);
}

}  // namespace varko
