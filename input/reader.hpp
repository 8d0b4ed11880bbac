#pragma once
// The reader of the input data file.

#include "engine/run_state.hpp"

namespace varko {

/// Reads the sections of the input data file after the tag line into the
/// problem data; sets the error number on failure.
void read_input(RunState& rs);

}  // namespace varko
