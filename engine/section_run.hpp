#pragma once
// The section step of a run: the bending tables of every pile section, in the
// order the report and the plot file give them.

#include "engine/run_store.hpp"

namespace varko {

/// The thrust list of the run as it stands before the first section (kips or
/// kN): the list the input gave.
Thrusts run_thrusts(const ProblemData& p);

/// The whole computation of section `section` for the thrust list `thrusts`:
/// its report, the moment-curvature curve of every thrust, the thrust checks,
/// the tables in rs.section_tables, the plot records and the per-table files.
/// Sets the error number on failure. Returns the thrust list of the next
/// section: in an EI-only run the thrusts within this section's capacities,
/// for a section of input curves the curves' thrusts, else `thrusts`.
Thrusts compute_section_tables(RunState& rs, int section, const Thrusts& thrusts);

}  // namespace varko
