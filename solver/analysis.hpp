#pragma once
// The lateral analysis of the pile: discretisation, finite-difference solve,
// nonlinear load-case iteration, results, summaries and the plot records of a
// conventional run. Every routine works on the run state in place, sets the
// error number on failure and returns; callers test failed(rs).

#include "engine/run_state.hpp"

namespace varko {

/// Pile properties at a depth along the axis.
struct SectionProperties {
  double width = 0.0;  ///< width for p-y curves
  double inertia = 0.0;
  double area = 0.0;
  double ei = 0.0;
  double width2 = 0.0;  ///< second width (pole width of an embedded pole)
};

// --- Discretisation -------------------------------------------------------

/// Builds the layer table and the soil property profiles from the layer records.
void build_layer_table(RunState& rs);
/// Nodes, depths, initial EI and distributed loads for a pile of the given length.
void Discretise(RunState& rs, double pile_length, int increments);
/// Pile properties at depth x along the axis (tapered elastic shapes included).
SectionProperties section_properties_at(const RunState& rs, double x);
/// True when pile section `section` exists and is elastic (types 11 and 12:
/// its bending stiffness is given, no moment-curvature table is computed).
bool is_elastic_section(const RunState& rs, int section);
/// Distributed load at node j from the profile in force for load case n (0: the single profile).
double distributed_load_at_node(const RunState& rs, int j, int profile_case);
/// Soil movement of every node from the profile in force for load case n.
void soil_movements_at_nodes(RunState& rs, int load_case);
/// Section of every node and node range of every section.
void assign_sections_to_nodes(RunState& rs);
/// Node range of every layer and layer of every node.
void Assign_Nodes_To_Layers(RunState& rs, int n_nodes);
/// Print-depth range of every layer.
void Assign_PY_Output_Depths_To_Layers(RunState& rs, int n_depths);
/// The whole discretisation of load case n: nodes, sections, layers, loads and soil movements.
void discretise_pile(RunState& rs, int load_case);
/// Runtime error 29 test of layer k; true (and error 229 set) when the layer lacks a node.
/// iteration_pass selects the message of the pass made in the first iteration.
bool layer_lacks_node(RunState& rs, int k, bool iteration_pass);

// --- Equation solver ------------------------------------------------------

/// Tip shear from the tip shear curve at the current tip deflection.
double tip_shear_from_curve(const RunState& rs, double tip_deflection);
/// One linear solve of the finite-difference system (iteration number k).
void solve_deflections(RunState& rs, int iteration);
/// Dense elimination without row exchanges of the n x n head system (n = 4 or 5).
void gauss_solve(RunState& rs, int n);

// --- Load-case iteration --------------------------------------------------

/// Sets the load type, head values and thrust of load case n.
void set_load_case_values(RunState& rs, int load_case);
/// Start values, initial p-y pass and the iteration of the current load case.
void iterate_load_case(RunState& rs);
/// Discretises, iterates and reports load case n (steps of one conventional load case).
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

// --- Results --------------------------------------------------------------

/// Slope, moment, shear and combined stress of node j.
void node_result(RunState& rs, int j);
/// Report chapter, plot records and kept values of load case n.
void write_load_case_results(RunState& rs, int load_case);

// --- Conventional run -----------------------------------------------------

/// p-y curves at the print depths after load case 1, or the zero "Line 6".
void print_py_curves_first_case(RunState& rs);
/// Zero "Line 11" of load case n.
void write_zero_line11(RunState& rs, int load_case);
/// Zero "Line 16" (no pushover).
void write_zero_line16(RunState& rs);
/// Zero "Line 18" (no buckling).
void write_zero_line18(RunState& rs);
/// The closing lines of a load-case summary (largest pile-head deflection and
/// rotation) and one "Line 13" record per case.
void write_summary_maxima_and_line13(RunState& rs, int n_cases, double max_y, double max_rot);
/// Summary of conventional analyses with its "Line 13" records.
void write_conventional_summary(RunState& rs);
/// Every load case of a conventional run, its summary and the zero records of
/// the analyses not yet built (steps after the section tables).
void run_conventional_analysis(RunState& rs);

// --- Elastic sections -----------------------------------------------------

/// Linear moment versus EI tables of an elastic section (type 11), with its plot records.
void build_elastic_tables(RunState& rs, int section);
/// EI of node j from the table of section s at thrust number k (table units times 1000 in USCS).
double fn_EI_of_node(RunState& rs, int j, int s, int k, double moment, double curvature);

}  // namespace varko
