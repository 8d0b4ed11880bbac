#pragma once
// The unit system of a run, and the conversion factors used between input
// units and computation units. Only input and output code uses the factors;
// the analysis works in one system.

namespace varko {

/// Unit system of the input and the computation.
enum class UnitSystem : int { kUnset = 0, kUscs = 1, kSi = 2, kGeneral = 3 };

/// True in US customary units (lb, in), false in SI (kN, m).
constexpr bool is_uscs(UnitSystem u) { return u != UnitSystem::kSi; }

constexpr double kInchesPerFoot = 12.0;               ///< ft to in
constexpr double kMetresPerInch = 0.0254;             ///< in to m (exact)
constexpr double kSquareInchesPerSquareFoot = 144.0;  ///< psf to psi
constexpr double kCubicInchesPerCubicFoot = 1728.0;   ///< pcf to pci
constexpr double kPoundsPerKip = 1000.0;              ///< lb to kip
constexpr double kMillimetresPerMetre = 1000.0;       ///< SI section dimensions read in mm
constexpr double kSquareMillimetresPerSquareMetre = 1.0e6;
constexpr double kMm4PerM4 = 1.0e12;
constexpr double kPi = 3.14159265358979323846;
constexpr double kDegreesToRadians = kPi / 180.0;

}  // namespace varko
