#pragma once
// Unit labels of the report, fixed-width and blank-padded, set once per run
// from the unit system.

#include <string_view>

#include "core/units.hpp"

namespace varko {

struct UnitLabels {
  std::string_view long_length = "ft";           ///< (2)
  std::string_view short_length = "in";          ///< (2)
  std::string_view length = "in ";               ///< (3)
  std::string_view force = "lbs";                ///< (3)
  std::string_view stress = "psi ";              ///< (4)
  std::string_view soil_stress = "psf ";         ///< (4)
  std::string_view force_per_length = "lb/in";   ///< (5)
  std::string_view unit_weight_input = "pcf  ";  ///< (5)
  std::string_view unit_weight = "pci  ";        ///< (5) computation units
  std::string_view moment = "in-lb";             ///< (5)
  std::string_view moment_long = "in-lb   ";     ///< (8)
};

/// The labels of a unit system: USCS, SI, or the general column for anything else.
UnitLabels unit_labels_for(UnitSystem units);

}  // namespace varko
