#pragma once
// Bending stiffness tables of the pile sections: for every section and axial
// thrust of the run, the table of moment, bending stiffness and curvature the
// solver reads (from the moment-curvature analysis, elastic, elastic-plastic
// or input), the checks of the thrusts against the axial capacities, the plot
// records of the tables and the per-table moment versus curvature files.

#include "engine/run_state.hpp"
#include "section/axial_capacity.hpp"

namespace varko {

/// The whole computation of section `section`: its report, the moment-curvature
/// curve of every thrust, the thrust checks, the tables in rs.solver.mei, the
/// plot records and the per-table files. Sets the error number on failure.
void compute_section_tables(RunState& rs, int section);

/// Closing report of the section computations after the last section (each
/// section's capacity summary is written with the section, so nothing remains).
void write_section_summaries(RunState& rs);

/// Compares the run's thrust list with the capacities of the section (kips or
/// kN): Runtime Errors 24 and 25 (conventional) or 26 and 27 (LRFD); an EI-only
/// run keeps only the thrusts strictly inside the capacities. Writes the count
/// lines and, for section 1, the thrust-count plot record.
void check_thrust_list(RunState& rs, int section, const AxialCapacities& cap);

/// Copies the curves of rs.section into the tables of the section, in table
/// units, and writes their plot records and per-table files.
void store_moment_curvature_tables(RunState& rs, int section);

/// Elastic-plastic tables (type 12) and the moment capacity at every node of the section.
void build_elastic_plastic_tables(RunState& rs, int section);

/// Tables of a section whose moment versus stiffness curves are input (type 13).
void build_input_tables(RunState& rs, int section);

/// Writes one moment versus curvature file per table of the section when the
/// run supplied file names (entry (section - 1) x thrusts + k).
void write_table_files(RunState& rs, int section);

}  // namespace varko
