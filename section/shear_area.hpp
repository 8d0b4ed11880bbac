#pragma once
// Shear area of a pile section for the shear deformation of the pile
// (Timoshenko beam): kGA = kappa A G, with G = E / (2 (1 + nu)). The shear
// coefficients kappa are Cowper's (1966, "The shear coefficient in
// Timoshenko's beam theory", J. Appl. Mech. 33, 335-340), from the exact
// elastic solution of the section under a uniform shear force.

#include "core/units.hpp"
#include "input/problem_data.hpp"

namespace varko {

/// Solid circle: kappa = 6 (1 + nu) / (7 + 6 nu) (Cowper 1966; 0.886 for nu = 0.3).
double shear_coefficient_solid_circle(double poisson);
/// Hollow circle with m = inner / outer radius:
/// kappa = 6 (1 + nu) (1 + m^2)^2 / ((7 + 6 nu) (1 + m^2)^2 + (20 + 12 nu) m^2)
/// (Cowper 1966); m = 0 is the solid circle, m -> 1 the thin tube 2 (1 + nu) / (4 + 3 nu).
double shear_coefficient_hollow_circle(double poisson, double inner_over_outer);
/// Rectangle: kappa = 10 (1 + nu) / (12 + 11 nu) (Cowper 1966; 5/6 for nu = 0).
double shear_coefficient_rectangle(double poisson);

/// Shear coefficient and the gross area it applies to.
struct ShearArea {
  double kappa = 0.0;  ///< shear coefficient
  double area = 0.0;   ///< in^2 or m^2
  /// kappa A, in^2 or m^2; 0 when the section gives no geometry.
  double effective() const { return kappa * area; }
};

/// Shear area of section `ps` at the fraction t (0 top, 1 bottom) of its
/// length (the elastic shapes taper linearly), in the units of computation.
/// Concrete, cased and prestressed sections take the gross outline (the
/// caller chooses the modulus to go with it); hollow cores and pipes take the
/// hollow-circle coefficient; square piles with a void the rectangle's on the
/// net area; octagons the circle's; H-piles the web (strong axis, kappa 1 on
/// d t_w as in the usual design shear area) or both flanges (weak axis). The
/// flange and web thicknesses of H-piles are kept as read, in mm for SI
/// input. A user-defined moment-stiffness section (type 13) has no outline:
/// its shear area is 0, and the caller must take one from elsewhere.
ShearArea shear_area(const PileSection& ps, UnitSystem units, double t, double poisson);

/// Poisson's ratios of the pile materials for G = E / (2 (1 + nu)).
constexpr double kPoissonSteel = 0.3;
constexpr double kPoissonConcrete = 0.2;

/// Elastic shear stiffness kGA of section `ps` at the fraction t of its
/// length, in force units (lb or kN), from the input in computation units
/// (in and psi, or m and kPa); 0 when the section has no outline.
///  - Steel pipe: the pipe's modulus, nu = 0.3.
///  - Elastic sections (types 11 and 12): the modulus as given; nu = 0.3 for
///    the steel shapes (pipe, H-pile) and 0.2 for the solid shapes.
///  - Concrete sections: Ec = 57000 sqrt(f'c) psi (ACI 318-19, 19.2.2.1)
///    and nu = 0.2 on the gross outline; the bars and strands are left out.
///  - Cased shafts: the transformed section of elastic composite action
///    (Gere and Goodno, Mechanics of Materials, transformed-section method,
///    here on shear): the concrete modulus on the outline plus (G_s - G_c) on
///    the steel of the casing and of any core tube, the shear coefficient of
///    the outline with nu = 0.2.
/// The stiffness is the uncracked elastic one: it is not reduced with the
/// bending stiffness of a nonlinear section.
double section_shear_stiffness(const PileSection& ps, UnitSystem units, double t);

}  // namespace varko
