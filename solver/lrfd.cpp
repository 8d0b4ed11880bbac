// LRFD analysis of factored load combinations. Each combination is a
// shear-and-moment load case whose head loads are the factored sums of the
// unfactored load groups (formed with the input echo) and whose distributed
// load is the factored sum of the groups' profiles. After the last combination
// the developed moment and shear of every section are checked against the
// factored nominal capacities phi Mn and phi Vn (strength limit state:
// Mu <= phi Mn, Vu <= phi Vn; AASHTO LRFD, ACI 318).

#include "solver/lrfd.hpp"

#include <algorithm>
#include <cmath>

#include "core/units.hpp"
#include "solver/discretise.hpp"

namespace varko {
namespace {

int combination_count(const ProblemData& p) {
  return std::clamp(p.n_lrfd_combinations, 0, std::min(kMaxLrfdCombinations, kMaxLoadCases));
}

int section_count(const ProblemData& p) { return std::clamp(p.n_sections, 1, kMaxSections); }

// Piecewise-linear profile integrated over [a, b] by the trapezoidal rule on
// every segment; zero outside the profile, repeated depths make steps.
double integrate(const DistLoadProfile& prof, double a, double b) {
  const int n = std::min(prof.n_points, kMaxDistLoadPoints);
  double sum = 0.0;
  for (int k = 1; k < n; ++k) {
    const double d1 = prof.points(k).depth, d2 = prof.points(k + 1).depth;
    if (!(d2 > d1)) continue;
    const double lo = std::max(a, d1), hi = std::min(b, d2);
    if (!(hi > lo)) continue;
    const double v1 = prof.points(k).intensity, v2 = prof.points(k + 1).intensity;
    const double f_lo = v1 + (v2 - v1) * (lo - d1) / (d2 - d1);
    const double f_hi = v1 + (v2 - v1) * (hi - d1) / (d2 - d1);
    sum += 0.5 * (f_lo + f_hi) * (hi - lo);
  }
  return sum;
}

// An elastic section with a moment capacity is tapered when its stiffness or width changes along it.
bool tapered(const ProblemData& p, int s) {
  if (!p.sections.holds(s) || p.sections(s).type != SectionType::kElasticWithCapacity) return false;
  if (!p.properties.holds(2 * s)) return false;
  const PilePropertyPoint& top = p.properties(2 * s - 1);
  const PilePropertyPoint& bot = p.properties(2 * s);
  return top.inertia != bot.inertia || top.width != bot.width || top.modulus != bot.modulus;
}

// Nominal shear capacity of section s at depth x: the top value, or for a
// tapered elastic section with a moment capacity the value interpolated
// linearly to the bottom one.
double shear_capacity_at(const ProblemData& p, int s, double x) {
  const PileSection& ps = p.sections(s);
  if (!tapered(p, s)) return ps.shear_capacity;
  const double top = p.properties(2 * s - 1).depth, bot = p.properties(2 * s).depth;
  const double f = bot > top ? std::clamp((x - top) / (bot - top), 0.0, 1.0) : 0.0;
  return ps.shear_capacity + (ps.shear_capacity_bottom - ps.shear_capacity) * f;
}

LrfdCheck fraction_of(double developed, double capacity, int node) {
  LrfdCheck c;
  c.developed = developed;
  c.capacity = capacity;
  c.node = node;
  // A capacity that is not positive is unknown: the check cannot be made.
  c.applicable = capacity > 0.0;
  c.fraction = c.applicable ? std::fabs(developed / capacity) : 0.0;
  return c;
}

// A moment above the nominal capacity Mn = phi Mn / phi fails the check even
// under a resistance factor above 1.
LrfdCheck against_nominal(LrfdCheck c, double phi) {
  c.over_nominal = c.applicable && phi > 0.0 && std::fabs(c.developed) > c.capacity / phi;
  return c;
}

// The node of section s with the largest |value_j / capacity_j|.
template <typename Capacity>
LrfdCheck governing_node(const SolverState& st, const NodeArray& values, int s, Capacity capacity_at) {
  LrfdCheck best;
  bool found = false;
  for (int j = 1; j <= st.n_nodes; ++j) {
    if (st.section(j) != s) continue;
    const LrfdCheck c = fraction_of(values(j), capacity_at(j), j);
    if (!found || (c.applicable && (!best.applicable || c.fraction > best.fraction))) {
      best = c;
      found = true;
    }
  }
  return best;
}

}  // namespace

void lrfd_type_loads(const ProblemData& p, const SolverState& s, LrfdTypeLoads& out) {
  const int n_groups = std::clamp(p.n_lrfd_loads, 0, kMaxLrfdLoads);
  const int N = s.n_nodes;
  const double h = s.h;
  for (int k = 1; k <= kLrfdLoadTypes; ++k) {
    NodeArray& qk = out.q(k);
    bool any = false;
    for (int j = 1; j <= N; ++j) {
      const double a = std::max(0.0, s.depth(j) - 0.5 * h), b = std::min(s.length, s.depth(j) + 0.5 * h);
      double sum = 0.0;
      for (int g = 1; g <= n_groups; ++g) {
        const LrfdLoad& load = p.lrfd_loads(g);
        if (load.load_type == k && load.dist_load.n_points > 0) sum += integrate(load.dist_load, a, b);
      }
      qk(j) = (j == 1 || j == N) ? sum / (0.5 * h) : sum / h;
      if (qk(j) != 0.0) any = true;
    }
    out.any(k) = any;
  }
}

void apply_lrfd_distributed_loads(const ProblemData& p, int combination, const LrfdTypeLoads& loads, SolverState& s) {
  const LrfdCombination& comb = p.lrfd_combinations(combination);
  const int N = s.n_nodes;
  for (int j = 1; j <= N; ++j) s.q_dist(j) = 0.0;
  for (int k = 1; k <= kLrfdLoadTypes; ++k) {
    if (!loads.any(k)) continue;
    for (int j = 1; j <= N; ++j) s.q_dist(j) += comb.factors(k) * loads.q(k)(j);
  }
  for (int j = 1; j <= N; ++j) s.q(j) = s.q_dist(j);
}

LrfdCheck lrfd_moment_check(const ProblemData& p, const SectionTables& tables, const SolverState& st, int c, int s) {
  const LrfdCombination& comb = p.lrfd_combinations(c);
  const LoadCaseSummary& cs = st.cases(c);
  const PileSection& ps = p.sections(s);
  if (ps.type == SectionType::kElastic)
    return LrfdCheck{false, 0.0, cs.section_moment(s), 0.0, cs.section_moment_node(s)};
  const int t = std::clamp(comb.thrust_index, 1, kMaxThrusts);
  const double phi = comb.phi_moment;
  const double table_capacity = phi * tables.table(s)(t).nominal_moment;
  if (ps.type == SectionType::kElasticWithCapacity) {
    if (tapered(p, s)) {
      return against_nominal(
          governing_node(st, st.case_moment(c), s, [&](int j) { return phi * tables.moment_capacity(j); }), phi);
    }
    const bool h_pile = ps.elastic.shape == 4 || ps.elastic.shape == 5;
    const int node = cs.section_moment_node(s);
    const double capacity =
        h_pile ? table_capacity : (tables.moment_capacity.holds(node) ? phi * tables.moment_capacity(node) : 0.0);
    return against_nominal(fraction_of(cs.section_moment(s), capacity, node), phi);
  }
  // A computed or input bending table carries the section's capacity; where the
  // combination's thrust has no table (an input table list that ends below it)
  // the capacity is not known, and the check cannot be made rather than passed.
  LrfdCheck check = against_nominal(fraction_of(cs.section_moment(s), table_capacity, cs.section_moment_node(s)), phi);
  check.unknown = !check.applicable;
  return check;
}

LrfdCheck lrfd_shear_check(const ProblemData& p, const SolverState& st, int c, int s) {
  const LrfdCombination& comb = p.lrfd_combinations(c);
  const LoadCaseSummary& cs = st.cases(c);
  const PileSection& ps = p.sections(s);
  if (ps.type == SectionType::kElastic)
    return LrfdCheck{false, 0.0, cs.section_shear(s), 0.0, cs.section_shear_node(s)};
  const double phi = comb.phi_shear;
  if (!(ps.shear_capacity > 0.0 || ps.shear_capacity_bottom > 0.0)) {
    // Shear capacities were asked for and the section has none: the check
    // cannot be made, and the capacity is not infinite.
    LrfdCheck none = fraction_of(cs.section_shear(s), 0.0, cs.section_shear_node(s));
    none.unknown = none.not_given = true;
    return none;
  }
  if (tapered(p, s)) {
    return governing_node(st, st.case_shear(c), s, [&](int j) { return phi * shear_capacity_at(p, s, st.depth(j)); });
  }
  return fraction_of(cs.section_shear(s), phi * ps.shear_capacity, cs.section_shear_node(s));
}

LrfdSummary lrfd_summary(const ProblemData& p, const SectionTables& tables, const SolverState& st, Diagnostics& d) {
  const bool shear = p.options.compute_shear_capacity;
  LrfdSummary sum;
  sum.n_combinations = combination_count(p);
  sum.n_sections = section_count(p);
  for (int s = 1; s <= sum.n_sections; ++s) sum.tapered(s) = tapered(p, s);
  for (int c = 1; c <= sum.n_combinations; ++c) {
    for (int s = 1; s <= sum.n_sections; ++s) {
      const LrfdCheck m = lrfd_moment_check(p, tables, st, c, s);
      const LrfdCheck v = lrfd_shear_check(p, st, c, s);
      sum.moment(c)(s) = m;
      sum.shear(c)(s) = v;
      if (sum.greatest_moment.combination == 0 || m.fraction > sum.greatest_moment.check.fraction)
        sum.greatest_moment = {c, s, m};
      if (m.fails()) {
        d.warn(Warning::kLrfdFailure);
        ++sum.n_failed;
      }
      if (m.unknown) {
        d.warn(Warning::kLrfdCheckNotMade);
        ++sum.n_unknown;
      }
      if (!shear) continue;
      if (sum.greatest_shear.combination == 0 || v.fraction > sum.greatest_shear.check.fraction)
        sum.greatest_shear = {c, s, v};
      if (v.fails()) {
        d.warn(Warning::kLrfdFailure);
        ++sum.n_failed;
      }
      if (v.unknown) ++sum.n_shear_unknown;
    }
  }
  return sum;
}

}  // namespace varko
