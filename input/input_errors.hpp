#pragma once
// Limits of the input reader.

namespace varko::detail {

/// The largest magnitude of a real accepted anywhere in the input: far beyond
/// any length, force, stress, stiffness or count of a pile problem in either
/// unit system, and small enough that products and powers of a few input
/// values stay finite in the computations.
constexpr double kMaxInputMagnitude = 1.0e30;

}  // namespace varko::detail
