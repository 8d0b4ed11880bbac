#include "output/unit_labels.hpp"

namespace varko {

UnitLabels unit_labels_for(UnitSystem units) {
  switch (units) {
    case UnitSystem::kUscs:
      return UnitLabels{};
    case UnitSystem::kSi:
      return UnitLabels{"m ", "mm", "m  ", "kN ", "kPa ", "kPa ", "kN/m ", "kN/m3", "kN/m3", "kN-m ", "kN-m    "};
    default:
      return UnitLabels{"L ", "L ", "L  ", "F  ", "F/L2", "F/L2", "F/L  ", "F/L3 ", "F/L3 ", "F-L  ", "F-L     "};
  }
}

}  // namespace varko
