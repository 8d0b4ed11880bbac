#pragma once
// Buckling of the pile under a fixed lateral pile-head loading: the axial
// thrust is raised in equal steps, the pile is analysed for every thrust, and
// a hyperbola fitted to the thrust against head deflection estimates the
// buckling load (the asymptote of the curve, as in a Southwell plot).

#include "engine/run_state.hpp"

namespace varko {

/// Result of the hyperbolic fit P = x / (b + a x), x = y - y(1).
struct BucklingFit {
  double a = 0.0;       ///< slope, 1/force
  double b = 0.0;       ///< intercept, length/force
  double fitted = 0.0;  ///< 1/a, force (0 when no fit was made)
  double r_squared = 0.0;
  double capacity = 0.0;   ///< buckling capacity after the structural and peak-thrust limits
  bool determined = true;  ///< false when the deflection changed sign too early for a fit
};

/// Fits the hyperbola to n points (thrust p(i), head deflection y(i); point 1
/// at zero thrust) and limits the capacity by p_max and the last thrust.
BucklingFit fit_buckling_hyperbola(const double* p, const double* y, int n, double p_max);

/// Buckling analysis of the run: warning -356, the thrust trials, the report
/// and the "Line 17a" + "Line 18" or "Line 17b" records. Restores the number
/// of load cases before it returns.
void run_buckling(RunState& rs);

}  // namespace varko
