#include "section/axial_capacity.hpp"

#include <numbers>

namespace varko {

namespace {

// 0.85 f'c: the uniform concrete stress of the ACI 318 squash load.
constexpr double kConcreteSquashFactor = 0.85;
// 0.60 f_pc: reduction for the effective prestress (PCI Design Handbook).
constexpr double kPrestressReduction = 0.60;

double circle_area(double d) { return std::numbers::pi * d * d / 4.0; }

}  // namespace

AxialCapacities nominal_axial_capacities(const SectionWorkspace& s) {
  AxialCapacities c;
  const double as = s.total_steel_area;
  if (s.has_strands) {
    const double ag = s.total_concrete_area + as;
    c.compression = (kConcreteSquashFactor * s.fc - kPrestressReduction * s.prestress_concrete_stress) * ag;
    c.tension = -as * s.fpu;
    return c;
  }
  const double concrete = kConcreteSquashFactor * s.fc;
  switch (s.section_class) {
    case kClassSquare:
      c.compression = concrete * (s.width * s.depth - as) + s.fy * as;
      c.tension = -s.fy * as;
      break;
    case kClassRound:
      c.compression = concrete * (circle_area(s.depth) - as) + s.fy * as;
      c.tension = -s.fy * as;
      break;
    case kClassCasing: {
      const double d = s.casing_diameter;
      const double a_in = circle_area(d - 2.0 * s.casing_wall);
      c.compression = s.casing_fy * (circle_area(d) - a_in) + concrete * (a_in - as) + s.fy * as;
      c.tension = -(s.casing_fy * s.total_casing_area + s.fy * as);
      break;
    }
    case kClassCasingAndCore: {
      const double a_in = circle_area(s.casing_diameter - 2.0 * s.casing_wall);
      const double a_core = s.total_core_steel_area;
      // A filled core's concrete counts with the rest of the concrete.
      const double a_net = s.core_filled ? a_in - a_core - as : a_in - circle_area(s.core_diameter) - as;
      const double steel = s.casing_fy * s.total_casing_area + s.core_fy * a_core + s.fy * as;
      c.compression = steel + concrete * a_net;
      c.tension = -steel;
      break;
    }
    case kClassSteelPipe: {
      const double d = s.casing_diameter;
      const double a = circle_area(d) - circle_area(d - 2.0 * s.casing_wall);
      c.compression = s.casing_fy * a;
      c.tension = -s.casing_fy * a;
      break;
    }
    default:
      break;
  }
  return c;
}

}  // namespace varko
