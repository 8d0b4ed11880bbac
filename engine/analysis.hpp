#pragma once
// The load cases of a run, conventional or LRFD, from the bending tables to
// the summaries: each case computed, then written.

#include "engine/run_store.hpp"
#include "report/report_style.hpp"

namespace varko {

/// The report style of the run: its unit labels and system and the layout
/// the input chose.
ReportStyle report_style(const RunState& rs);
/// The discretisation of load case n for a pile of the given length, over the
/// run's problem, soil and solver workspaces.
void discretise_pile(RunState& rs, double pile_length, int load_case);
/// Sets the load type, head values and thrust of load case n in the solver.
void set_load_case_values(RunState& rs, int load_case);
/// Slope, moment, shear, stress and soil reaction of every node of the solver.
void node_results(RunState& rs);
/// The distributed loads of the LRFD load types at the nodes, their sums in
/// the report, then the factored sum of combination c as the nodes' load.
void apply_lrfd_distributed_loads(RunState& rs, int combination);
/// Discretises and iterates load case n (with the factored distributed loads
/// of combination n in an LRFD run): the whole of one load case.
void solve_load_case(RunState& rs, int load_case);
/// p-y curves at the print depths after load case 1, or the zero "Line 6".
void print_py_curves_first_case(RunState& rs);
/// The results of load case n (nodal values, equilibrium check, kept values,
/// moment-capacity check), then its report chapter, plot records and results
/// document entry in the order of the report.
void write_load_case_results(RunState& rs, int n);
/// Every load case of a conventional run, its summary and the zero records of
/// the analyses not asked for: all that follows the section tables.
void run_conventional_analysis(RunState& rs);
/// Every LRFD combination as a load case, the LRFD summaries and the zero
/// records of the analyses that the run did not request.
void run_lrfd_analysis(RunState& rs);

}  // namespace varko
