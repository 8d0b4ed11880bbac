#pragma once
// The nonlinear iteration of the pile: head conditions and thrust of a load
// case, start values, p-y passes and the nonlinear bending stiffness of the
// nodes from the moment-curvature tables. The whole of one load case is
// sequenced by engine/analysis.

#include <string_view>

#include "input/problem_data.hpp"
#include "output/diagnostics.hpp"
#include "section/section_tables.hpp"
#include "solver/pile_model.hpp"
#include "solver/solver_state.hpp"

namespace varko {

/// Head condition of load case n: the load type, head values and thrust of
/// the case, or in an LRFD run the factored loads of combination n.
HeadCondition head_condition(const ProblemData& p, int load_case);
/// Stores the head condition in the solver's tables, where the results step reads it.
void store_head_condition(SolverState& s, const HeadCondition& head);
/// The head condition stored in the solver's tables.
HeadCondition stored_head_condition(const SolverState& s);
/// The iteration options of the problem with the given failure policy.
SolveOptions solve_options(const ProblemData& p, FailurePolicy failures, int load_case, std::string_view length_label);

/// The nonlinear iteration of the pile under a head condition: start values,
/// the initial p-y pass (when asked), then linear solves with secant soil
/// moduli and bending stiffnesses until the largest change of a deflection
/// is within the tolerance after more than five iterations. Traces and
/// failure blocks are written through `d` as they happen.
SolveSummary iterate(const PileModel& pile, const HeadCondition& head, const SolveOptions& options, SoilPass& soil,
                     SolverState& ws, Diagnostics& d);

/// Sets the load case, load type, head values and thrust of load case n in the workspace.
void set_load_case_values(const ProblemData& p, int load_case, SolverState& s);
/// The warning that the thrust of load case n exceeds the buckling load of
/// the pile: the converged solution is no response of the pile.
void report_thrust_beyond_buckling(int load_case, Diagnostics& d);
/// Thrust bracket of the bending tables for the thrust of the load case (table units).
int thrust_bracket(const SectionTables& tables, double thrust);
/// Advice after a load case that did not converge, from the last change of
/// deflection dymax and its change delta_dymax of the last iteration.
void write_convergence_performance(Channel& rep, const Options& o, std::string_view length_label, double dymax,
                                   double delta_dymax);
/// Replaces the EI of every nonlinear node by the secant stiffness of its
/// table at the thrust bracket of the workspace.
void update_bending_stiffness(const PileModel& pile, const HeadCondition& head, SolverState& s);
/// EI of node j from the table of section s at thrust number k (table units
/// times 1000 in USCS); flags the node when its curvature passes the table.
double fn_EI_of_node(const SectionTables& tables, UnitSystem units, SolverState& st, int j, int s, int k, double moment,
                     double curvature);

}  // namespace varko
