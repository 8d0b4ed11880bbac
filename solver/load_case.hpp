#pragma once
// The nonlinear iteration of one load case: head conditions and thrust of the
// case, start values, p-y passes and the nonlinear bending stiffness of the
// nodes from the moment-curvature tables.

#include "engine/run_state.hpp"

namespace varko {

/// Sets the load type, head values and thrust of load case n.
void set_load_case_values(RunState& rs, int load_case);
/// Start values, initial p-y pass and the iteration of the current load case.
void iterate_load_case(RunState& rs);
/// Discretises, iterates and reports load case n: the whole of one conventional load case.
void solve_load_case(RunState& rs, int load_case);
/// Start values of an iteration: zero deflections, the start soil modulus,
/// the strong-rock preparations and a zero tip shear.
void set_iteration_start_values(RunState& rs);
/// Thrust bracket of the bending tables for the thrust of the load case.
int thrust_bracket(const RunState& rs, double thrust);
/// Advice after a load case that did not converge, from the last change of deflection.
void write_convergence_performance(RunState& rs);
/// Replaces the EI of every nonlinear node by the secant stiffness of its table.
void update_bending_stiffness(RunState& rs);
/// EI of node j from the table of section s at thrust number k (table units times 1000 in USCS).
double fn_EI_of_node(RunState& rs, int j, int s, int k, double moment, double curvature);

}  // namespace varko
