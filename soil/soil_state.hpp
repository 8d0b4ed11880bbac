#pragma once
// Working state of the p-y framework (property profiles, per-layer working values, printed curves).

namespace varko {

/// Working tables of the p-y framework (property profiles, per-layer working values, printed curves) for one run.
struct SoilState {};

}  // namespace varko
