// Shear coefficients against Cowper's (1966) values and their limits, the
// shear area of the section types and the shear stiffness kGA with the
// modulus of each section's material.

#include "section/shear_area.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace varko::testing {
namespace {

constexpr double kPiValue = std::numbers::pi;

TEST(ShearArea, CowperCoefficients) {
  // Solid circle 6(1+nu)/(7+6nu): 6/7 at nu = 0, 7.8/8.8 at nu = 0.3; a
  // rectangle 5/6 at nu = 0 and 13/15.3 at nu = 0.3.
  EXPECT_NEAR(shear_coefficient_solid_circle(0.0), 6.0 / 7.0, 1e-15);
  EXPECT_NEAR(shear_coefficient_solid_circle(0.3), 7.8 / 8.8, 1e-15);
  EXPECT_NEAR(shear_coefficient_rectangle(0.0), 5.0 / 6.0, 1e-15);
  EXPECT_NEAR(shear_coefficient_rectangle(0.3), 13.0 / 15.3, 1e-15);
  // The hollow circle runs from the solid circle (m = 0) to the thin tube
  // 2(1+nu)/(4+3nu) (m -> 1): 2.6/4.9 = 0.531 for steel.
  for (const double nu : {0.0, 0.2, 0.3, 0.5}) {
    SCOPED_TRACE(nu);
    EXPECT_NEAR(shear_coefficient_hollow_circle(nu, 0.0), shear_coefficient_solid_circle(nu), 1e-15);
    EXPECT_NEAR(shear_coefficient_hollow_circle(nu, 1.0), 2.0 * (1.0 + nu) / (4.0 + 3.0 * nu), 1e-15);
    double previous = 1.0;
    for (int i = 0; i <= 10; ++i) {
      const double k = shear_coefficient_hollow_circle(nu, 0.1 * i);
      EXPECT_LT(k, previous);
      previous = k;
    }
  }
  // A monopile wall (D = 6 m, t = 80 mm, m = 0.9733) is a thin tube to 0.05 %.
  EXPECT_NEAR(shear_coefficient_hollow_circle(0.3, 2.92 / 3.0), 2.6 / 4.9, 3e-4);
}

TEST(ShearArea, SectionTypes) {
  const double nu = 0.3;
  PileSection pipe;
  pipe.type = SectionType::kSteelPipe;
  pipe.pipe.outer_diameter = 6.0;
  pipe.pipe.wall = 0.08;
  const ShearArea p = shear_area(pipe, UnitSystem::kSi, 0.0, nu);
  EXPECT_NEAR(p.area, kPiValue / 4.0 * (36.0 - 5.84 * 5.84), 1e-12);
  EXPECT_NEAR(p.kappa, shear_coefficient_hollow_circle(nu, 5.84 / 6.0), 1e-15);

  PileSection shaft;
  shaft.type = SectionType::kDrilledShaft;
  shaft.diameter = 1.2;
  EXPECT_NEAR(shear_area(shaft, UnitSystem::kSi, 0.0, 0.2).effective(),
              shear_coefficient_solid_circle(0.2) * kPiValue * 0.36, 1e-12);

  PileSection square;
  square.type = SectionType::kSquarePrestressed;
  square.diameter = 18.0;
  square.chamfer = 1.0;
  EXPECT_NEAR(shear_area(square, UnitSystem::kUscs, 0.0, 0.2).area, 324.0 - 2.0, 1e-12);

  // An elastic pipe tapering from 1.0 m by 20 mm to 0.8 m by 10 mm: at mid-length 0.9 m by 15 mm.
  PileSection taper;
  taper.type = SectionType::kElastic;
  taper.elastic.shape = 3;
  taper.elastic.width_top = 1.0;
  taper.elastic.width_bottom = 0.8;
  taper.elastic.depth_top = 0.02;
  taper.elastic.depth_bottom = 0.01;
  EXPECT_NEAR(shear_area(taper, UnitSystem::kSi, 0.5, nu).area, kPiValue / 4.0 * (0.81 - 0.87 * 0.87), 1e-12);

  // A strong-axis H-pile (SI: thicknesses kept in mm): web (d - 2 t_f) t_w.
  PileSection h;
  h.type = SectionType::kElastic;
  h.elastic.shape = 4;
  h.elastic.width_top = 0.3;
  h.elastic.depth_top = 0.3;
  h.elastic.flange_thickness = 15.0;
  h.elastic.web_thickness = 10.0;
  EXPECT_NEAR(shear_area(h, UnitSystem::kSi, 0.0, nu).effective(), 0.27 * 0.01, 1e-12);

  PileSection user;
  user.type = SectionType::kUserNonlinearEI;
  user.diameter = 1.0;
  EXPECT_EQ(shear_area(user, UnitSystem::kSi, 0.0, nu).effective(), 0.0);
}

TEST(ShearArea, ShearStiffnessOfTheMaterials) {
  // Steel pipe 0.6 m by 20 mm, E = 2.0E8 kPa: G = E / 2.6.
  PileSection pipe;
  pipe.type = SectionType::kSteelPipe;
  pipe.pipe = {0.6, 0.02, 355000.0, 2.0e8};
  const double a_pipe = kPiValue / 4.0 * (0.36 - 0.56 * 0.56);
  EXPECT_NEAR(section_shear_stiffness(pipe, UnitSystem::kSi, 0.0),
              shear_coefficient_hollow_circle(0.3, 0.56 / 0.6) * a_pipe * 2.0e8 / 2.6, 1e-6);

  // Drilled shaft 36 in, f'c = 4000 psi: Ec = 57000 sqrt(4000) = 3.605E6 psi,
  // G = Ec / 2.4; the same shaft in SI units (0.9144 m, 27579 kPa) gives the
  // same stiffness in kN (4.44822 N/lb).
  PileSection shaft;
  shaft.type = SectionType::kDrilledShaft;
  shaft.diameter = 36.0;
  shaft.concrete.fc = 4000.0;
  const double ga_shaft = shear_coefficient_solid_circle(0.2) * kPiValue * 324.0 * 57000.0 * std::sqrt(4000.0) / 2.4;
  EXPECT_NEAR(section_shear_stiffness(shaft, UnitSystem::kUscs, 0.0) / ga_shaft, 1.0, 1e-12);
  PileSection shaft_si = shaft;
  shaft_si.diameter = 0.9144;
  shaft_si.concrete.fc = 4000.0 * 6.894757293168361;
  EXPECT_NEAR(section_shear_stiffness(shaft_si, UnitSystem::kSi, 0.0) / (ga_shaft * 4.4482216152605e-3), 1.0, 1e-9);

  // Cased shaft: the casing (36 in by 0.5 in, E = 29E6 psi) transformed on
  // the concrete's outline: kappa (Gc (A - As) + Gs As).
  PileSection cased = shaft;
  cased.type = SectionType::kCasedShaft;
  cased.casing = {36.0, 0.5, 36000.0, 29.0e6};
  const double as = kPiValue / 4.0 * (36.0 * 36.0 - 35.0 * 35.0), a = kPiValue * 324.0;
  const double gc = 57000.0 * std::sqrt(4000.0) / 2.4, gs = 29.0e6 / 2.6;
  EXPECT_NEAR(section_shear_stiffness(cased, UnitSystem::kUscs, 0.0) /
                  (shear_coefficient_solid_circle(0.2) * (gc * (a - as) + gs * as)),
              1.0, 1e-12);

  // A user-defined moment-stiffness section has none.
  PileSection user;
  user.type = SectionType::kUserNonlinearEI;
  user.diameter = 1.0;
  EXPECT_EQ(section_shear_stiffness(user, UnitSystem::kSi, 0.0), 0.0);
}

}  // namespace
}  // namespace varko::testing
