#pragma once
// The finite-difference equation solver of the beam-column: one linear solve
// of the deflections with the head and tip conditions of the load case.

#include "output/diagnostics.hpp"
#include "solver/pile_model.hpp"

namespace varko {

/// Tip shear from the tip shear curve of the problem at the tip deflection.
double tip_shear_from_curve(const ProblemData& p, double tip_deflection);
/// One linear solve of the finite-difference system with the stiffnesses,
/// moduli and loads of the workspace; the largest change of a deflection is
/// measured against the deflections it held before.
void solve_deflections(const PileModel& pile, const HeadCondition& head, SolverState& s, Diagnostics& diag);
/// A pivot of the head system that fell to the rounding level: the number of
/// the elimination that met it and its value (number zero when none did).
struct SmallPivot {
  int step = 0;
  double pivot = 0.0;
};
/// One linear solve of the pile by the banded system, with the distributed
/// moment spring and the base springs of the PISA layers (from the soil pass)
/// and the same head and tip conditions; also the rotations of the nodes for
/// the next soil pass. Same convergence measures as solve_deflections.
void solve_deflections_banded(const PileModel& pile, const HeadCondition& head, SolverState& s, Diagnostics& diag);
/// The node arrays of the banded system from the workspace (stiffnesses,
/// moduli, loads, moment springs and, with shear deformation, kGA), without
/// the head and tip conditions: what beam_node_result reads.
BeamInput banded_node_input(const SolverState& s, int n_nodes, double h, double axial);
/// Elastic shear stiffness kGA of every node from the section at its depth
/// (shear deformation of the pile), into the workspace.
void fill_shear_stiffness(const ProblemData& p, SolverState& s);
/// Dense elimination without row exchanges of the n x n head system (n = 4 or
/// 5) held in the workspace; returns the pivot that stopped it, if any.
SmallPivot gauss_solve(SolverState& s, int n);
/// Test made when an iteration has converged: a pile without soil support
/// under a pile-head condition that leaves it free to move, or a last solve
/// whose pivot fell to the rounding level of its terms, has no unique
/// solution. Reports runtime error 11 (unless the solve is a study's trial)
/// and returns true; false otherwise.
bool converged_on_singular_system(const PileModel& pile, const HeadCondition& head, SolverState& s, Diagnostics& d);

}  // namespace varko
