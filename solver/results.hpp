#pragma once
// The results of a load case: slope, moment, shear and stress of the nodes,
// the report chapter, the plot records and the values kept for summaries.

#include "engine/run_state.hpp"

namespace varko {

/// Slope, moment, shear and combined stress of node j.
void node_result(RunState& rs, int j);
/// Report chapter, plot records and kept values of load case n.
void write_load_case_results(RunState& rs, int n);

}  // namespace varko
