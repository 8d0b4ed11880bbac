#pragma once
// The finite-difference equation solver of the beam-column: one linear solve
// of the deflections with the head and tip conditions of the load case.

#include "engine/run_state.hpp"

namespace varko {

/// Tip shear from the tip shear curve at the current tip deflection.
double tip_shear_from_curve(const RunState& rs, double tip_deflection);
/// One linear solve of the finite-difference system (iteration number k).
void solve_deflections(RunState& rs, int iteration);
/// Dense elimination without row exchanges of the n x n head system (n = 4 or 5).
void gauss_solve(RunState& rs, int n);
/// Test made when an iteration has converged: a pile without soil support
/// under a pile-head condition that leaves it free to move, or a last solve
/// whose pivot fell to the rounding level of its terms, has no unique
/// solution. Reports runtime error 11 and returns true; false otherwise.
bool converged_on_singular_system(RunState& rs);

}  // namespace varko
