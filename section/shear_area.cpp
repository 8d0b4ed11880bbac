#include "section/shear_area.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace varko {
namespace {

constexpr double kPiValue = std::numbers::pi;

double circle_area(double d) { return 0.25 * kPiValue * d * d; }

ShearArea solid_circle(double d, double poisson) { return {shear_coefficient_solid_circle(poisson), circle_area(d)}; }

ShearArea hollow_circle(double d_outer, double d_inner, double poisson) {
  d_inner = std::clamp(d_inner, 0.0, d_outer);
  const double m = d_outer > 0.0 ? d_inner / d_outer : 0.0;
  return {shear_coefficient_hollow_circle(poisson, m), circle_area(d_outer) - circle_area(d_inner)};
}

// Regular octagon of width w across the flats.
double octagon_area(double w) { return 2.0 * (std::sqrt(2.0) - 1.0) * w * w; }

double shear_modulus(double e, double poisson) { return e / (2.0 * (1.0 + poisson)); }

// Ec = 57000 sqrt(f'c) with f'c and Ec in psi (ACI 318-19, 19.2.2.1), in psi or kPa.
double concrete_modulus(double fc, UnitSystem units) {
  if (!(fc > 0.0)) return 0.0;
  constexpr double kKpaPerPsi = 6.894757293168361;
  if (units == UnitSystem::kSi) return 57000.0 * std::sqrt(fc / kKpaPerPsi) * kKpaPerPsi;
  return 57000.0 * std::sqrt(fc);
}

double tube_area(const SteelTube& t) {
  return t.outer_diameter > 0.0 ? circle_area(t.outer_diameter) - circle_area(t.outer_diameter - 2.0 * t.wall) : 0.0;
}

ShearArea elastic_shape(const PileSection& ps, UnitSystem units, double t, double poisson) {
  const ElasticInput& e = ps.elastic;
  auto along = [t](double top, double bottom) { return top + t * (bottom - top); };
  const double width = along(e.width_top, e.width_bottom);
  // Flange and web thicknesses of the H-piles are kept as read: mm in SI.
  const double thickness_unit = units == UnitSystem::kSi ? 1.0e-3 : 1.0;
  switch (e.shape) {
    case 1:
      return {shear_coefficient_rectangle(poisson), width * along(e.depth_top, e.depth_bottom)};
    case 2:
    case 6:
      return solid_circle(width, poisson);
    case 3:
      return hollow_circle(width, width - 2.0 * along(e.depth_top, e.depth_bottom), poisson);
    case 4:  // strong axis: the web, between the flanges
      return {1.0, (e.depth_top - 2.0 * e.flange_thickness * thickness_unit) * e.web_thickness * thickness_unit};
    case 5:  // weak axis: the two flanges, each a rectangle in shear
      return {shear_coefficient_rectangle(poisson), 2.0 * e.width_top * e.flange_thickness * thickness_unit};
    default:
      return {};
  }
}

}  // namespace

double shear_coefficient_solid_circle(double poisson) { return 6.0 * (1.0 + poisson) / (7.0 + 6.0 * poisson); }

double shear_coefficient_hollow_circle(double poisson, double inner_over_outer) {
  const double m2 = inner_over_outer * inner_over_outer;
  const double a = (1.0 + m2) * (1.0 + m2);
  return 6.0 * (1.0 + poisson) * a / ((7.0 + 6.0 * poisson) * a + (20.0 + 12.0 * poisson) * m2);
}

double shear_coefficient_rectangle(double poisson) { return 10.0 * (1.0 + poisson) / (12.0 + 11.0 * poisson); }

ShearArea shear_area(const PileSection& ps, UnitSystem units, double t, double poisson) {
  switch (ps.type) {
    case SectionType::kRectangularConcrete:
      return {shear_coefficient_rectangle(poisson), ps.section_depth * ps.section_width};
    case SectionType::kDrilledShaft:
    case SectionType::kCasedShaft:
    case SectionType::kCircularPrestressed:
    case SectionType::kMicropile:
      return solid_circle(ps.diameter, poisson);
    case SectionType::kCasedShaftWithCore:
      return ps.core_filled ? solid_circle(ps.diameter, poisson)
                            : hollow_circle(ps.diameter, ps.core.outer_diameter - 2.0 * ps.core.wall, poisson);
    case SectionType::kSteelPipe:
      return hollow_circle(ps.pipe.outer_diameter, ps.pipe.outer_diameter - 2.0 * ps.pipe.wall, poisson);
    case SectionType::kCircularPrestressedVoid:
      return hollow_circle(ps.diameter, ps.void_diameter, poisson);
    case SectionType::kSquarePrestressed:  // four corner triangles of legs c cut off
      return {shear_coefficient_rectangle(poisson), ps.diameter * ps.diameter - 2.0 * ps.chamfer * ps.chamfer};
    case SectionType::kSquarePrestressedVoid:
      return {shear_coefficient_rectangle(poisson),
              ps.diameter * ps.diameter - 2.0 * ps.chamfer * ps.chamfer - circle_area(ps.void_diameter)};
    case SectionType::kOctagonalPrestressed:
      return {shear_coefficient_solid_circle(poisson), octagon_area(ps.diameter)};
    case SectionType::kOctagonalPrestressedVoid: {
      const double m = ps.diameter > 0.0 ? ps.void_diameter / ps.diameter : 0.0;
      return {shear_coefficient_hollow_circle(poisson, m), octagon_area(ps.diameter) - circle_area(ps.void_diameter)};
    }
    case SectionType::kElastic:
    case SectionType::kElasticWithCapacity:
      return elastic_shape(ps, units, t, poisson);
    case SectionType::kUserNonlinearEI:
      return {};
  }
  return {};
}

double section_shear_stiffness(const PileSection& ps, UnitSystem units, double t) {
  switch (ps.type) {
    case SectionType::kSteelPipe:
      return shear_area(ps, units, t, kPoissonSteel).effective() * shear_modulus(ps.pipe.modulus, kPoissonSteel);
    case SectionType::kElastic:
    case SectionType::kElasticWithCapacity: {
      const int shape = ps.elastic.shape;
      const double nu = shape == 3 || shape == 4 || shape == 5 ? kPoissonSteel : kPoissonConcrete;
      return shear_area(ps, units, t, nu).effective() * shear_modulus(ps.elastic.modulus, nu);
    }
    case SectionType::kUserNonlinearEI:
      return 0.0;
    case SectionType::kCasedShaft:
    case SectionType::kCasedShaftWithCore: {
      const ShearArea outline = shear_area(ps, units, t, kPoissonConcrete);
      const double gc = shear_modulus(concrete_modulus(ps.concrete.fc, units), kPoissonConcrete);
      double steel = std::min(tube_area(ps.casing), outline.area);
      double gs_steel = shear_modulus(ps.casing.modulus, kPoissonSteel) * steel;
      if (ps.type == SectionType::kCasedShaftWithCore) {
        const double core = tube_area(ps.core);
        steel += core;
        gs_steel += shear_modulus(ps.core.modulus, kPoissonSteel) * core;
      }
      return outline.kappa * (gc * (outline.area - steel) + gs_steel);
    }
    default:
      return shear_area(ps, units, t, kPoissonConcrete).effective() *
             shear_modulus(concrete_modulus(ps.concrete.fc, units), kPoissonConcrete);
  }
}

}  // namespace varko
