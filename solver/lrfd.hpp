#pragma once
// Load and resistance factor design (LRFD) analysis: every factored load
// combination is analysed as a shear-and-moment load case, and the developed
// moments and shears of every pile section are compared with the factored
// nominal capacities (phi Mn, phi Vn).

#include "core/capacities.hpp"
#include "core/table.hpp"
#include "input/problem_data.hpp"
#include "output/diagnostics.hpp"
#include "section/section_tables.hpp"
#include "solver/lrfd_checks.hpp"
#include "solver/solver_state.hpp"

namespace varko {

/// The distributed lateral loads of each LRFD load type at the nodes of a
/// discretisation (force per length).
struct LrfdTypeLoads {
  Table<bool, kLrfdLoadTypes> any;     ///< some node carries load of type k
  Table<NodeArray, kLrfdLoadTypes> q;  ///< node values of type k
};
/// Sum over the LRFD load groups of each load type at every node of the
/// discretisation in `s`, each profile integrated over the node's share of
/// the pile (half an increment at the head and the tip) and divided by it.
void lrfd_type_loads(const ProblemData& p, const SolverState& s, LrfdTypeLoads& out);
/// Replaces the distributed load of the nodes by the factored sum of the
/// load types for combination c.
void apply_lrfd_distributed_loads(const ProblemData& p, int combination, const LrfdTypeLoads& loads, SolverState& s);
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
