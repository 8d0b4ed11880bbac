#pragma once
// Independent numerical tools of the soil tests: a relative comparison,
// Simpson's rule and the depth at which an integral reaches a value.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace varko::testing {

/// Relative closeness for values of any size.
inline void expect_near_rel(double actual, double expected, double rel = 1e-9) {
  EXPECT_NEAR(actual, expected, std::fabs(expected) * rel + 1e-12) << "expected " << expected;
}

/// Simpson's rule on n (even) intervals: an integrator independent of the code.
inline double simpson(const std::function<double(double)>& f, double a, double b, int n = 2000) {
  const double h = (b - a) / n;
  double s = f(a) + f(b);
  for (int i = 1; i < n; ++i) s += f(a + i * h) * (i % 2 == 1 ? 4.0 : 2.0);
  return s * h / 3.0;
}

/// Depth at which the integral of f from 0 reaches target (bisection).
inline double depth_of_integral(const std::function<double(double)>& f, double target, double hi) {
  double lo = 0.0;
  for (int it = 0; it < 80; ++it) {
    const double mid = 0.5 * (lo + hi);
    if (simpson(f, 0.0, mid) < target)
      lo = mid;
    else
      hi = mid;
  }
  return 0.5 * (lo + hi);
}

}  // namespace varko::testing
