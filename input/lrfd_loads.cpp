/*
 * Computes the factored pile-head loads of an LRFD run from the problem data alone. Unfactored
 * groups are summed by load type, then each combination multiplies those sums by its factors. A
 * battered pile has the results turned into its own axes. The distinct axial forces become the
 * increasing thrust list that each combination points into.
 */
#include "input/lrfd_loads.hpp"

#include <algorithm>
#include <cmath>

namespace varko {

namespace {

// A battered pile is one whose batter angle exceeds this, in radians.
constexpr double kBatterTolerance = 1.0e-6;
// Factored axial forces closer than this are one thrust.
constexpr double kSameThrust = 1.0e-15;

}  // namespace

LrfdFactoredLoads compute_lrfd_loads(const ProblemData& p) {
  LrfdFactoredLoads f;
  // Counts are clamped to the table capacities, so a negative count gives no entries and a larger
  // one is cut.
  f.n_groups = std::clamp(p.n_lrfd_loads, 0, kMaxLrfdLoads);
  f.n_combinations = std::clamp(p.n_lrfd_combinations, 0, kMaxLrfdCombinations);

  for (int g = 1; g <= f.n_groups; ++g) {
    const LrfdLoad& load = p.lrfd_loads(g);
    // A load type outside 1 to kLrfdLoadTypes is summed with the nearest end type.
    const auto t = static_cast<std::size_t>(std::clamp(load.load_type, 1, kLrfdLoadTypes) - 1);
    f.type_shear[t] += load.shear;
    f.type_moment[t] += load.moment;
    f.type_axial[t] += load.axial;
    ++f.type_count[t];
  }

  for (int c = 1; c <= f.n_combinations; ++c) {
    const LrfdCombination& comb = p.lrfd_combinations(c);
    double h = 0.0, m = 0.0, q = 0.0;
    for (int t = 1; t <= kLrfdLoadTypes; ++t) {
      const auto i = static_cast<std::size_t>(t - 1);
      h += comb.factors(t) * f.type_shear[i];
      m += comb.factors(t) * f.type_moment[i];
      q += comb.factors(t) * f.type_axial[i];
    }
    const auto i = static_cast<std::size_t>(c - 1);
    f.horizontal[i] = f.shear[i] = h;
    f.moment[i] = m;
    f.vertical[i] = f.axial[i] = q;
  }

  // A batter within 1e-6 radians leaves shear and axial equal to horizontal and vertical.
  f.battered = std::fabs(p.batter) > kBatterTolerance;
  if (f.battered) {
    f.cos_batter = std::cos(p.batter);
    f.sin_batter = std::sin(p.batter);
    for (int c = 0; c < f.n_combinations; ++c) {
      const auto i = static_cast<std::size_t>(c);
      f.shear[i] = f.cos_batter * f.horizontal[i] + f.sin_batter * f.vertical[i];
      f.axial[i] = -f.sin_batter * f.horizontal[i] + f.cos_batter * f.vertical[i];
    }
  }

  std::array<double, kMaxLrfdCombinations> sorted = f.axial;
  // Only the given combinations are sorted; a value within kSameThrust of the last kept thrust is
  // skipped, so axial forces 50, 10, 50 give thrusts 10, 50 and indices 2, 1, 2.
  std::sort(sorted.begin(), sorted.begin() + f.n_combinations);
  for (int k = 0; k < f.n_combinations; ++k) {
    const double v = sorted[static_cast<std::size_t>(k)];
    if (f.n_thrusts > 0 && std::fabs(v - f.thrusts[static_cast<std::size_t>(f.n_thrusts - 1)]) < kSameThrust) continue;
    f.thrusts[static_cast<std::size_t>(f.n_thrusts++)] = v;
  }
  // Every skipped value lies within kSameThrust of a kept thrust, so each combination finds its
  // index here.
  for (int c = 0; c < f.n_combinations; ++c) {
    for (int k = 0; k < f.n_thrusts; ++k) {
      if (std::fabs(f.thrusts[static_cast<std::size_t>(k)] - f.axial[static_cast<std::size_t>(c)]) < kSameThrust) {
        f.thrust_index[static_cast<std::size_t>(c)] = k + 1;
        break;
      }
    }
  }
  return f;
}

}  // namespace varko
