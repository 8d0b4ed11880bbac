#pragma once
// The unit system a run works in.

#include "engine/run_store.hpp"

namespace varko {

/// True when the run works in US customary units (lb, in), false in SI (kN, m).
inline bool uscs(const RunState& rs) { return rs.problem.options.units != UnitSystem::kSi; }

}  // namespace varko
