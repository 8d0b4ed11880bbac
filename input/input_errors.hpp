#pragma once
// Input errors of this engine beyond the classic list: input that cannot be
// read at all, and values, codes and missing data that no analysis can use.

namespace varko::detail {

constexpr int kErrCountTooLarge = 84;  ///< a count exceeds the capacity of its table
constexpr int kErrNotANumber = 85;     ///< a value cannot be read as a number
constexpr int kErrEndOfFile = 86;      ///< the file ends before "END" or a line is missing
constexpr int kErrBadLayerModel = 87;  ///< a soil layer's p-y model index is outside 1 to 17
constexpr int kErrUnitSystem = 88;     ///< no "Units" line, or a unit system other than USCS or SI
constexpr int kErrRockPoisson = 89;    ///< a massive rock layer's Poisson's ratio is outside 0 to 0.5
constexpr int kErrFieldTestType = 90;  ///< a Piedmont layer's field test type is outside 1 to 4
constexpr int kErrNothingToDo = 91;    ///< no load case or LRFD combination for a lateral analysis
constexpr int kErrValueRange = 92;     ///< a value outside the range it can physically take
constexpr int kErrCodeRange = 93;      ///< a code outside the codes its option knows

/// The largest magnitude of a real accepted anywhere in the input: far beyond
/// any length, force, stress, stiffness or count of a pile problem in either
/// unit system, and small enough that products and powers of a few input
/// values stay finite in the computations.
constexpr double kMaxInputMagnitude = 1.0e30;

}  // namespace varko::detail
