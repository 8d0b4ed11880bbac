#pragma once
// Pushover analysis: the pile head is pushed through a sequence of increasing
// lateral deflections, free to rotate, held against rotation, or both, and
// each point reports the head shear and the largest moment and shear in the pile.

#include "input/problem_data.hpp"
#include "solver/solver_state.hpp"
#include "solver/study_results.hpp"

namespace varko {

/// The point of a converged pushover step from its node results (computed
/// beforehand): the head values and the largest |M| and |V| along the pile;
/// a later node with an equal magnitude takes the depth over.
PushoverPoint pushover_point(const SolverState& s);

namespace detail {

/// Head deflection of pushover point i (1..n): logarithmic, arithmetic or user-defined.
double pushover_deflection(const PushoverControl& c, int i);

}  // namespace detail
}  // namespace varko
