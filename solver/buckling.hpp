#pragma once
// Buckling of the pile under a fixed lateral pile-head loading: the axial
// thrust is raised in equal steps, the pile is analysed for every thrust, and
// a hyperbola fitted to the thrust against head deflection estimates the
// buckling load (the asymptote of the curve, as in a Southwell plot).

#include "input/problem_data.hpp"
#include "solver/pile_model.hpp"
#include "solver/study_results.hpp"

namespace varko {

/// Fits the hyperbola to n points (thrust p(i), head deflection y(i); point 1
/// at zero thrust) and limits the capacity by p_max and the last thrust.
BucklingFit fit_buckling_hyperbola(const double* p, const double* y, int n, double p_max);

/// Thrust of trial t (1..n) of the buckling control: zero to p_max in equal
/// steps (a single trial is made at zero thrust).
double buckling_trial_thrust(const BucklingControl& b, double p_max, int t);
/// The head loading of the buckling control under the given thrust: the
/// shear with the moment, the slope or the rotational stiffness of its fixity.
HeadCondition buckling_head_condition(const BucklingControl& b, double thrust);

}  // namespace varko
