#pragma once
// Load and resistance factor design (LRFD) analysis: every factored load
// combination is analysed as a shear-and-moment load case, and the developed
// moments and shears of every pile section are compared with the factored
// nominal capacities (phi Mn, phi Vn).

#include "input/problem_data.hpp"
#include "output/diagnostics.hpp"
#include "output/unit_labels.hpp"
#include "section/section_tables.hpp"
#include "solver/lrfd_checks.hpp"
#include "solver/solver_state.hpp"

namespace varko {

/// Factored sum of the distributed loads of the LRFD load groups at every node
/// of the discretisation in `s` for combination c; replaces the distributed
/// load of the nodes. The sums of each load type are written to the report
/// as they are formed.
void apply_lrfd_distributed_loads(const ProblemData& p, int combination, const UnitLabels& labels, SolverState& s,
                                  Diagnostics& d);
/// Moment check of combination c (analysed, results kept in `st`) and section s.
LrfdCheck lrfd_moment_check(const ProblemData& p, const SectionTables& tables, const SolverState& st, int combination,
                            int section);
/// Shear check of combination c and section s.
LrfdCheck lrfd_shear_check(const ProblemData& p, const SolverState& st, int combination, int section);
/// The moment and shear checks of every analysed combination and section,
/// the count of failures and of checks not made (whose warnings it counts),
/// and the greatest developed fractions.
LrfdSummary lrfd_summary(const ProblemData& p, const SectionTables& tables, const SolverState& st, Diagnostics& d);

}  // namespace varko
