#pragma once
// The analyses that follow the load cases: the pile-head stiffness matrix,
// the pushover and buckling analyses and the pile-length study.

#include "engine/run_store.hpp"
#include "solver/pile_length.hpp"
#include "solver/study_results.hpp"

namespace varko {

namespace detail {
/// The quiet iteration of a trial of the pile-length study or the buckling
/// analysis, with the loading already set in the solver, and its outcome
/// (judged on the node results of a converged trial).
TrialOutcome iterate_trial(RunState& rs);
}  // namespace detail

/// The trials of the pile-length study of load case n, with their runtime
/// message lines: the pile shortened in steps of 5 % while it reaches 5 %
/// below the ground. Restores the nodes and load values of the case before it
/// returns (unless the run failed).
LengthTrials pile_length_trials(RunState& rs, int load_case);
/// The thrust trials of the buckling analysis, from zero to p_max in equal
/// steps, each analysed under the buckling control's head loading; ends at
/// the first trial without a solution.
void run_buckling_trials(RunState& rs, double p_max, BucklingPoints& pts);

/// Pile-head stiffness terms K[2,2], K[3,2], K[2,3] and K[3,3] for the
/// requested points, with their report and plot records ("Line 14", "Line 15").
/// Runs after the summaries of the load cases; the load-case records are left
/// untouched (the steps carry their own head values).
void compute_stiffness_matrix(RunState& rs);
/// Runs the pushover points and writes their report, "Line 16" and one
/// "Line 17" per computed point.
void run_pushover(RunState& rs);
/// Buckling analysis of the run: warning -356, the thrust trials, the report
/// and the "Line 17a" + "Line 18" or "Line 17b" records.
void run_buckling(RunState& rs);
/// Runs the pile-length study of load case n: its runtime message lines, the
/// trials, the report section and the "Line 11a" + "Line 12" or "Line 11b"
/// records. Restores the nodes and the load values of the case before it
/// returns.
void run_pile_length_study(RunState& rs, int load_case);
}  // namespace varko
