// A drilled shaft in a steel casing: the concrete stress reported at a point of
// the moment-curvature curve is the largest stress in the concrete.

#include <gtest/gtest.h>

#include <cmath>

#include "section/moment_curvature.hpp"
#include "tests/section/section_fixtures.hpp"
#include "tests/test_support.hpp"

namespace varko {
namespace {

TEST(CasedShaft, ConcreteStressIsTheStressAtTheConcreteFace) {
  // 36 in casing, 0.5 in wall, 4 ksi concrete inside (35 in), no thrust. The
  // uncracked section bends about its centre (c = 18 in), so the concrete face
  // inside the casing, 0.5 in below the outside, has the strain phi (18 - 0.5)
  // and the Hognestad stress f'c (2x - x^2), x = e/e0, e0 = 1.7 f'c/Ec,
  // Ec = 57 sqrt(4000) ksi. The casing steel at the outside (strain phi 18) is no
  // concrete: counting it would report about 2 % more.
  auto sc = testing::make_section_case();
  PileSection& ps = testing::first_section(sc->ps, SectionType::kCasedShaft);
  ps.casing = SteelTube{36.0, 0.5, 36000.0, 29.0e6};
  const double thrust = 0.0;
  sc->moment_curvature(std::span<const double>(&thrust, 1));
  ASSERT_FALSE(sc->diag.failed());
  const ThrustCurve& c = sc->ws.curves(1);
  const double fc = 4.0, e0 = 1.7 * fc / (57.0 * std::sqrt(4000.0));
  for (int j : {1, 2, 3}) {
    SCOPED_TRACE(j);
    const MomentCurvaturePoint& p = c.points(j);
    ASSERT_NEAR(p.neutral_axis, 18.0, 0.05);
    const double x = p.curvature * (p.neutral_axis - 0.5) / e0;
    const double expected = fc * (2.0 * x - x * x);
    EXPECT_NEAR(p.max_concrete_stress, expected, 0.005 * expected);
  }
}

}  // namespace
}  // namespace varko
