// Pushover analysis. Each point is one nonlinear analysis of the pile with a
// prescribed head deflection and either zero head moment (free head) or zero
// head slope (fixed head); the head shear against head deflection is the
// pushover curve of the pile-soil system.

#include "solver/pushover.hpp"

#include <algorithm>
#include <cmath>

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

PushoverPoint pushover_point(const SolverState& s) {
  PushoverPoint pt;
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
  return pt;
}

}  // namespace varko
