#pragma once
// Pile-head deflection against embedded pile length for one load case: the
// pile is shortened in steps of 5 % of its length and the load case is solved
// again for every length (the trials are sequenced by engine/studies). Also
// the quiet trial iteration that this study and the buckling analysis share.

#include <string_view>

#include "core/units.hpp"
#include "input/problem_data.hpp"
#include "output/diagnostics.hpp"
#include "section/section_tables.hpp"
#include "solver/pile_model.hpp"
#include "solver/solver_state.hpp"
#include "solver/study_results.hpp"

namespace varko {

/// Length of trial k (1..kLengthTrials): the input length L0 shortened by
/// k - 1 steps of 5 % (single-precision factors).
double trial_length(double L0, int k);
/// True when trial length Lk reaches the 5 % margin of L0 below the ground.
bool trial_length_reaches_ground(const ProblemData& p, double L0, double Lk);
/// The warning of a study with trial lengths that have no solution; its note
/// names them in the length unit of the report (feet in USCS, metres in SI).
void warn_failed_lengths(UnitSystem units, int load_case, const LengthTrials& trials, Diagnostics& d);

namespace detail {

/// Outcome of one trial of a parametric study.
enum class TrialOutcome {
  kRecorded,       ///< converged within the tolerance and the excess deflection limit
  kNotRecorded,    ///< converged, but on the tolerance itself or beyond the deflection limit
  kNoSolution,     ///< singular equations, excess deflection or deflections that are not finite
  kNoConvergence,  ///< the iteration limit was reached
  kUnstable,       ///< converged on an equilibrium past buckling (the secant energy is not positive)
};

/// True when the trial found no (stable) solution of the loading.
constexpr bool trial_failed(TrialOutcome o) {
  return o == TrialOutcome::kNoSolution || o == TrialOutcome::kNoConvergence || o == TrialOutcome::kUnstable;
}

/// The quadratic form of the secant system on a converged solution,
/// U = positive - negative (force times length: in-lb or kN-m).
struct SecantEnergy {
  double positive =
      0.0;  ///< bending, soil springs, moment and base springs, shear strain, tip shear and head restraint
  double negative = 0.0;  ///< the axial thrust's term Q sum h S^2 (positive in compression)
  bool applies = false;   ///< the head condition lets the criterion decide (given shear, no given nonzero slope)
  double value() const { return positive - negative; }
};

/// The secant energy of the deflections, node moments and slopes in the
/// solver's tables (node results computed), with the secant EI and Es of the
/// converged iteration.
SecantEnergy secant_energy(const SolverState& s);

/// True when the energy proves the converged state unstable: U <= 0 within
/// a rounding margin of the positive terms.
bool energy_proves_instability(const SecantEnergy& e);

/// Start values, initial p-y pass and the nonlinear iteration of the loading
/// already set in the solver, without trace lines and without raising the
/// excess-deflection, iteration-limit or singular-equation (small pivot)
/// errors: a trial without a solution is an outcome of the study. Errors of
/// the p-y routines set the error number as in a load case.
SolveSummary solve_trial(const ProblemData& p, const SectionTables& tables, SoilPass& soil,
                         std::string_view length_label, SolverState& s, Diagnostics& d);
/// The outcome of a solved trial; a converged one is judged on its node
/// results, which the caller has computed. Flags an excess deflection in `s`.
TrialOutcome trial_outcome(const SolveSummary& r, const Options& o, SolverState& s);

/// Signed moment and shear of largest magnitude over the nodes after node_result
/// (the first node reaching the largest magnitude wins).
struct PeakValues {
  double moment = 0.0;
  double shear = 0.0;
};
/// The peaks of the node results in the solver's tables.
PeakValues peak_values(const SolverState& s);

}  // namespace detail
}  // namespace varko
