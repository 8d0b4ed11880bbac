#pragma once
// Bending tables of elastic sections (type 11).

#include "engine/run_state.hpp"

namespace varko {

/// Linear moment versus EI tables of an elastic section (type 11), with its plot records.
void build_elastic_tables(RunState& rs, int section);

}  // namespace varko
