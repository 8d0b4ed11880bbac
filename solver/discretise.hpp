#pragma once
// Discretisation of the pile: nodes, depths, sections and layers of the
// nodes, pile properties along the axis, distributed loads and soil movements.

#include "input/problem_data.hpp"
#include "output/diagnostics.hpp"
#include "soil/soil_state.hpp"
#include "solver/solver_state.hpp"

namespace varko {

/// Pile properties at a depth along the axis.
struct SectionProperties {
  double width = 0.0;  ///< width for p-y curves
  double inertia = 0.0;
  double area = 0.0;
  double ei = 0.0;
  double width2 = 0.0;  ///< second width (pole width of an embedded pole)
};

/// Nodes, depths, initial EI and distributed loads (of the profile of the
/// workspace's load case) for a pile of the given length.
void Discretise(const ProblemData& p, double pile_length, int increments, SolverState& s);
/// Pile properties at depth x along the axis (tapered elastic shapes included).
SectionProperties section_properties_at(const ProblemData& p, double x);
/// True when pile section `section` exists and is elastic (types 11 and 12:
/// its bending stiffness is given, no moment-curvature table is computed).
bool is_elastic_section(const ProblemData& p, int section);
/// Distributed load at node j of the discretisation in `s` from the profile
/// in force for load case n (0: the single profile).
double distributed_load_at_node(const ProblemData& p, const SolverState& s, int j, int profile_case);
/// Soil movement of every node from the profile in force for load case n.
void soil_movements_at_nodes(const ProblemData& p, int load_case, SolverState& s);
/// Section of every node and node range of every section.
void assign_sections_to_nodes(const ProblemData& p, SolverState& s);
/// The whole discretisation of load case n for a pile of the given length (the
/// input length, or a trial length of the length study): nodes, sections,
/// layers, loads and soil movements. Writes the node ranges of the soil
/// layers into the soil workspace.
void discretise_pile(const ProblemData& p, double pile_length, int load_case, SoilState& soil, SolverState& s,
                     Diagnostics& d);

}  // namespace varko
