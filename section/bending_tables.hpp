#pragma once
// Bending stiffness tables of the pile sections: for every section and axial
// thrust of the run, the table of moment, bending stiffness and curvature the
// solver reads (from the moment-curvature analysis, elastic, elastic-plastic
// or input), the checks of the thrusts against the axial capacities, the plot
// records of the tables and the per-table moment versus curvature files.

#include <span>

#include "core/capacities.hpp"
#include "core/table.hpp"
#include "input/problem_data.hpp"
#include "output/channels.hpp"
#include "output/diagnostics.hpp"
#include "section/axial_capacity.hpp"
#include "section/section_report.hpp"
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

/// Compares the thrust list with the capacities of the section (kips or kN):
/// Runtime Errors 24 and 25 (load cases) or 26 and 27 (LRFD); an EI-only run
/// keeps only the thrusts strictly inside the capacities. Writes the count
/// lines and, for section 1, the thrust-count plot record. Returns the thrusts
/// kept: the thrusts of this section and the list of the next one.
Thrusts check_thrust_list(const Thrusts& thrusts, const AxialCapacities& cap, ThrustSource source, int section,
                          Channel& rep, Channel& plot, const SectionStyle& st, Diagnostics& d);

/// The moment-curvature curve of thrust k of the section set up in s (record
/// ps): its checks (a value that is not a number, an eccentric section that
/// carries no moment about the pile axis), its table in the report when
/// write_table is set, the point-limit warning and the eccentric-section note.
/// Sets the error number on failure.
void compute_thrust_curve(const PileSection& ps, int k, bool write_table, Channel& rep, const SectionStyle& st,
                          SectionWorkspace& s, Diagnostics& d);

/// Copies the curves of s into the tables of section `section`, in table
/// units, and writes their plot records.
void store_moment_curvature_tables(int section, const SectionWorkspace& s, UnitSystem units, Channel& plot,
                                   SectionTables& tables);

/// Writes one moment versus curvature file per table of the section when the
/// run supplied file names (entry (section - 1) x thrusts + k of `names`, of
/// which the first n_names are given), through the channel `scratch`.
void write_table_files(int section, const SectionTables& tables, UnitSystem units,
                       const LazyTable<Text<kTextLength>, kMaxReportNames>& names, int n_names, Channel& scratch);

/// Elastic-plastic tables (type 12) of section `section` of the problem for
/// the thrusts, and the moment capacity at every node of the section (node
/// depths node_depth, node 1 at the head).
void build_elastic_plastic_tables(const ProblemData& p, int section, const Thrusts& thrusts,
                                  std::span<const double> node_depth, Channel& rep, Channel& plot,
                                  SectionTables& tables, Diagnostics& d);

/// Tables of section `section` of the problem, whose moment versus stiffness
/// curves are input (type 13). Returns the curves' thrusts (kips or kN): the
/// thrust list of the rest of the run.
Thrusts build_input_tables(const ProblemData& p, int section, Channel& rep, Channel& plot, SectionTables& tables);

/// Runtime Error 65 (28 for a value that is not a number) for a table of the
/// section with a stiffness that is not positive or a negative first moment.
void check_table_stiffness(int section, const SectionTables& tables, Diagnostics& d);

}  // namespace varko
