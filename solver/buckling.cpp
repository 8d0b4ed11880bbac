// Pile buckling by stepped axial thrust. The head deflection under a fixed
// lateral loading grows without bound as the thrust approaches the buckling
// load (for an elastic pile in a uniform Winkler subgrade with a fixed head,
// y = y(0)/sqrt(1 - P/Pcr) with Pcr = 2 sqrt(k EI), Hetenyi 1946). The curve
// of thrust against the added deflection is fitted by a hyperbola whose
// asymptote 1/a estimates the buckling load.

#include "solver/buckling.hpp"

#include <algorithm>
#include <cmath>

namespace varko {

double buckling_trial_thrust(const BucklingControl& b, double p_max, int t) {
  // A single trial is made at zero thrust (the step would be 0/0).
  return b.n_loads > 1 ? (t - 1) * p_max / (b.n_loads - 1) : 0.0;
}

HeadCondition buckling_head_condition(const BucklingControl& b, double thrust) {
  // The head condition gives the moment, the slope or the rotational stiffness with the shear.
  static constexpr HeadLoadType kByFixity[] = {HeadLoadType::kShearMoment, HeadLoadType::kShearSlope,
                                               HeadLoadType::kShearRotationalStiffness};
  const HeadLoadType type = kByFixity[std::clamp(b.fixity, 0, 2)];
  const double load2 = type == HeadLoadType::kShearMoment  ? b.moment
                       : type == HeadLoadType::kShearSlope ? b.slope
                                                           : b.rotational_stiffness;
  return {type, b.shear, load2, thrust};
}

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

}  // namespace varko
