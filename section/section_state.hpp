#pragma once
// Working state of the section model (slices, materials, moment-curvature working values and bending tables).

namespace varko {

/// Working tables of the section model (slices, materials, moment-curvature working values and bending tables) for one run.
struct SectionState {};

}  // namespace varko
