#include "input/reader.hpp"

namespace varko {

// The section readers are not built yet: a tagged file is accepted as it is.
void read_input(RunState&) {}

void convert_input_units(RunState& rs) { rs.run.input_converted = true; }

}  // namespace varko
