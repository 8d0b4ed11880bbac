// Prestressed piles: the strain of the concrete at the compression face, and
// the nominal moment capacity read where that strain is 0.003.

#include <gtest/gtest.h>

#include <cmath>

#include "section/materials.hpp"
#include "section/moment_curvature.hpp"
#include "tests/section/section_fixtures.hpp"
#include "tests/test_support.hpp"

namespace varko {
namespace {

// Square 14 in pile, f'c = 6 ksi, 8 strands of 0.5 in (0.153 sq. in, stress-relieved
// grade 270, Es = 28000 ksi), tensioned to 0.7 fpu with 20 % losses.
constexpr double kD = 14.0, kFc = 6.0, kStrands = 8 * 0.153, kEsStrand = 28000.0;
const double kForce = kStrands * 0.7 * 270.0 * 1000.0;  // lb
const double kPe = 0.8 * kForce / 1000.0;               // kips after losses

const ThrustCurve& prestressed_curve(testing::SectionCase& sc) {
  PileSection& ps = testing::first_section(sc.ps, SectionType::kSquarePrestressed);
  ps.diameter = kD;
  ps.concrete.fc = kFc * 1000.0;
  StrandInput& st = ps.strands;
  st.auto_position = true;
  st.strand_type = 1;
  st.size_code = 3;
  st.n_strands = 8;
  st.cover = 2.0;
  st.pattern = 1;
  st.prestress_force = kForce;
  st.loss_fraction = 0.2;
  const double thrust = 0.0;
  sc.moment_curvature(std::span<const double>(&thrust, 1));
  return sc.ws.curves(1);
}

TEST(PrestressedPile, CompressiveStrainCountsThePrestrainOnce) {
  auto sc = testing::make_section_case();
  const ThrustCurve& c = prestressed_curve(*sc);
  ASSERT_FALSE(sc->diag.failed());
  ASSERT_GT(c.n_points, 10);
  // Transfer of the prestress: with no thrust the released strands (prestrain
  // e_se = -Pe/(As Es), PCI law 28500 ksi times the strand strain) and the
  // concrete (Hognestad parabola, e0 = 1.7 f'c/Ec, Ec = 57 sqrt(f'c psi) ksi)
  // come to the common strain e with
  //   Ac f'c (2x - x^2) + As 28500 (e + e_se) = 0,  x = e/e0,
  // solved here by bisection: e = 1.87e-4 for Pe = 185 kips (e_ce = Pe/(Ac Ec)
  // = 2.15e-4 is the strain of the concrete alone under Pe).
  const double ec = 57.0 * std::sqrt(kFc * 1000.0);
  const double e0 = 1.7 * kFc / ec;
  const double ac = kD * kD - kStrands;
  const double ese = -kPe / (kStrands * kEsStrand);
  double lo = 0.0, hi = 1.0e-3;
  for (int k = 0; k < 100; ++k) {
    const double e = 0.5 * (lo + hi), x = e / e0;
    const double n = ac * kFc * (2.0 * x - x * x) + kStrands * 28500.0 * (e + ese);
    (n > 0.0 ? hi : lo) = e;
  }
  const double uniform = lo;
  EXPECT_NEAR(uniform, 1.87e-4, 0.01e-4);
  // At the first point the face strain adds the curvature over half the depth
  // (the uncracked section bends about its centre).
  const MomentCurvaturePoint& p1 = c.points(1);
  EXPECT_NEAR(p1.max_compressive_strain, uniform + p1.curvature * kD / 2.0, 0.01 * uniform);
  // The strain reported is the strain of the concrete at the face, phi c.
  for (int j = 1; j <= c.n_points; ++j) {
    EXPECT_NEAR(c.points(j).max_compressive_strain, c.points(j).curvature * c.points(j).neutral_axis, 1e-15);
  }
  // Mn is the moment where the face strain phi c reaches 0.003, by linear
  // interpolation between the points that bracket it.
  int j = 1;
  while (j < c.n_points && c.points(j + 1).curvature * c.points(j + 1).neutral_axis < 0.003) ++j;
  ASSERT_LT(j, c.n_points);
  const MomentCurvaturePoint& a = c.points(j);
  const MomentCurvaturePoint& b = c.points(j + 1);
  const double ea = a.curvature * a.neutral_axis, eb = b.curvature * b.neutral_axis;
  const double mn = a.moment + (b.moment - a.moment) * (0.003 - ea) / (eb - ea);
  EXPECT_NEAR(c.nominal_moment, mn, 1e-6 * mn);
  EXPECT_EQ(c.nominal_strain, kStrainNominal);
}

TEST(PrestressedPile, NoMomentAtZeroCurvature) {
  // Symmetric strands and no thrust: before cracking the section is elastic,
  // so M is proportional to the curvature and the first two points lie on one
  // line through the origin, M2 = 2 M1 (with points at phi and 2 phi). Strand
  // areas cut off their centres would add a constant moment Pe e to both.
  auto sc = testing::make_section_case();
  const ThrustCurve& c = prestressed_curve(*sc);
  ASSERT_FALSE(sc->diag.failed());
  ASSERT_GT(c.n_points, 2);
  const MomentCurvaturePoint& p1 = c.points(1);
  const MomentCurvaturePoint& p2 = c.points(2);
  ASSERT_NEAR(p2.curvature, 2.0 * p1.curvature, 1e-12 * p2.curvature);
  const double at_zero = 2.0 * p1.moment - p2.moment;  // the line's moment at zero curvature
  EXPECT_NEAR(at_zero, 0.0, 1e-3 * p1.moment);
  // And the stiffness of the first point is that of the rest of the elastic range.
  EXPECT_NEAR(p1.stiffness / p2.stiffness, 1.0, 1e-3);
}

}  // namespace
}  // namespace varko
