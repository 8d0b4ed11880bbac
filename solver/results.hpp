#pragma once
// The results of a load case: slope, moment, shear and stress of the nodes,
// the equilibrium check, the values kept for summaries and the check of the
// moments against the nominal capacities.

#include "input/problem_data.hpp"
#include "output/diagnostics.hpp"
#include "section/section_tables.hpp"
#include "solver/case_checks.hpp"
#include "solver/solver_state.hpp"

namespace varko {

/// Slope, moment, shear, combined stress and soil reaction of node j, from
/// the deflections of the last solve in the workspace.
void node_result(const ProblemData& p, SolverState& s, int j);
/// Node results, equilibrium check and kept values of load case n, and
/// (outside the pile-head stiffness steps) the check of the moments against
/// the nominal capacities, whose warnings it counts.
LoadCaseChecks compute_load_case_results(const ProblemData& p, const SectionTables& tables, int n, SolverState& s,
                                         Diagnostics& d);

}  // namespace varko
