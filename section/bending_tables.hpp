#pragma once
// Bending stiffness tables of the pile sections: for every section and axial
// thrust of the run, the table of moment, bending stiffness and curvature the
// solver reads (from the moment-curvature analysis, elastic, elastic-plastic
// or input) and the checks of the thrusts against the axial capacities. Their
// report blocks and plot records are written by report/section_report.

#include <span>

#include "core/capacities.hpp"
#include "core/table.hpp"
#include "input/problem_data.hpp"
#include "output/channels.hpp"
#include "output/diagnostics.hpp"
#include "section/axial_capacity.hpp"
#include "section/section_tables.hpp"
#include "section/section_workspace.hpp"

namespace varko {

/// Where the thrust list of the sections comes from, which decides what a
/// thrust beyond a section's axial capacity does.
enum class ThrustSource {
  kLoadCases,  ///< the pile-head loadings: Runtime Errors 24 and 25
  kLrfd,       ///< the factored LRFD loadings: Runtime Errors 26 and 27
  kEiOnly,     ///< an EI-only run: the thrust is left out of this section and the ones after it
};

/// The thrusts of the run become the thrusts of the bending tables.
void set_table_thrusts(const Thrusts& thrusts, SectionTables& tables);

/// Nominal axial capacities of section `section` (kips or kN) into the
/// tables, in lb or kN.
void store_axial_capacities(int section, const AxialCapacities& cap, UnitSystem units, SectionTables& tables);

/// The thrust list checked against a section's axial capacities.
struct ThrustCheck {
  Thrusts kept;     ///< kips or kN: the thrusts of this section and the list of the next one
  int n_given = 0;  ///< the number of thrusts checked
  /// The runtime error of the first thrust beyond a capacity (24 to 27),
  /// when thrust_number is not 0.
  RuntimeError error{};
  int thrust_number = 0;  ///< the thrust beyond a capacity
  double thrust = 0.0;    ///< kips or kN
  double capacity = 0.0;  ///< the capacity it passes, kips or kN
  /// True when a thrust is beyond a capacity of the section.
  bool beyond() const { return thrust_number != 0; }
};

/// Compares the thrust list with the capacities of the section (kips or kN):
/// the first thrust beyond a capacity is Runtime Error 24 or 25 (load cases)
/// or 26 or 27 (LRFD); an EI-only run keeps only the thrusts strictly inside
/// the capacities.
ThrustCheck check_thrust_list(const Thrusts& thrusts, const AxialCapacities& cap, ThrustSource source);

/// A curve with a value that is not a number (materials out of range) stops
/// the run before the curve is written to the report or the plot file:
/// Runtime Error 28 written and stored, false returned.
bool curve_is_finite(const SectionWorkspace& s, int k, Diagnostics& d);

/// An eccentric section in tension whose moment about the pile axis never
/// becomes positive (or is not positive at its nominal strain) has no bending
/// stiffness for the solver and no capacity in the direction analysed: its
/// error is written and stored, false returned.
bool check_axis_moment(const SectionWorkspace& s, int k, UnitSystem units, Diagnostics& d);

/// Copies the curves of s into the tables of section `section`, in table
/// units.
void store_moment_curvature_tables(int section, const SectionWorkspace& s, UnitSystem units, SectionTables& tables);

/// Elastic-plastic tables (type 12) of section `section` of the problem for
/// the thrusts, and the moment capacity at every node of the section (node
/// depths node_depth, node 1 at the head), in table units.
void build_elastic_plastic_tables(const ProblemData& p, int section, const Thrusts& thrusts,
                                  std::span<const double> node_depth, SectionTables& tables, Diagnostics& d);

/// Tables of section `section` of the problem, whose moment versus stiffness
/// curves are input (type 13), in the input's units (lb and in in USCS).
/// Returns the curves' thrusts (kips or kN): the thrust list of the rest of
/// the run.
Thrusts build_input_tables(const ProblemData& p, int section, SectionTables& tables);

/// The input tables of section `section` in table units (kip-in and kip-in^2
/// in USCS), once their plot records are written.
void convert_input_tables(int section, UnitSystem units, SectionTables& tables);

/// Runtime Error 65 (28 for a value that is not a number) for a table of the
/// section with a stiffness that is not positive or a negative first moment.
void check_table_stiffness(int section, const SectionTables& tables, Diagnostics& d);

}  // namespace varko
