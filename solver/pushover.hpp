#pragma once
// Pushover analysis: the pile head is pushed through a sequence of increasing
// lateral deflections, free to rotate, held against rotation, or both, and
// each point reports the head shear and the largest moment and shear in the pile.

#include "engine/run_state.hpp"

namespace varko {

/// Runs the pushover points and writes their report, "Line 16" and one
/// "Line 17" per computed point.
void run_pushover(RunState& rs);

namespace detail {

/// Head deflection of pushover point i (1..n): logarithmic, arithmetic or user-defined.
double pushover_deflection(const PushoverControl& c, int i);

}  // namespace detail
}  // namespace varko
