// A pile in one soft clay layer and in one API sand layer under head shears
// from small to large: the iteration converges at every load, the head
// deflection grows and the pile-head stiffness falls as the soil yields, and
// at small loads in sand the response approaches the elastic solution for a
// soil modulus growing linearly with depth.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/solver/solver_fixture.hpp"

namespace varko::testing {
namespace {

struct Response {
  double y0, max_moment, max_moment_depth;
};

// A 24 in steel pipe, EI = 29e6 psi x 2549 in^4 = 7.39e10 lb-in^2, 50 ft long.
constexpr double kWidth = 24.0, kModulus = 29.0e6, kInertia = 2549.0, kLength = 600.0;

Response head_response(PyModelCode model, double shear) {
  PileFixture f(kLength, kWidth, kModulus, kInertia, 300);
  SoilLayer& l = f.add_layer(model, 0.0, 700.0);
  for (SoilProperties* e : {&l.top, &l.bottom}) {
    if (model == PyModelCode::kSoftClay) {
      e->cohesion = 3.472;  // 500 psf
      e->gamma = 0.0203;    // 35 pcf, submerged
      e->eps50 = 0.02;
    } else {
      e->phi = 35.0;      // degrees
      e->gamma = 0.0376;  // 65 pcf
      e->k = 90.0;        // pci
    }
  }
  f.add_case(HeadLoadType::kShearMoment, shear, 0.0);
  f.solve(1);
  EXPECT_FALSE(failed(*f.rs)) << "V = " << shear;
  write_load_case_results(*f.rs, 1);
  const LoadCaseSummary& c = f.rs->solver.cases(1);
  return {c.head_deflection, c.max_moment, c.max_moment_depth};
}

TEST(LoadRange, SoftClayAndApiSandSoftenMonotonically) {
  const double shears[] = {1000.0, 5000.0, 10000.0, 20000.0, 40000.0, 80000.0, 120000.0};
  for (PyModelCode model : {PyModelCode::kSoftClay, PyModelCode::kApiSand}) {
    SCOPED_TRACE(static_cast<int>(model));
    double last_y = 0.0, last_stiffness = 1e300, last_depth = 0.0;
    for (double v : shears) {
      SCOPED_TRACE(v);
      Response r = head_response(model, v);
      EXPECT_GT(r.y0, last_y);
      EXPECT_LT(v / r.y0, last_stiffness);
      // The soil near the surface yields first, so the largest moment moves down.
      EXPECT_GE(r.max_moment_depth, last_depth - 1e-9);
      last_y = r.y0;
      last_stiffness = v / r.y0;
      last_depth = r.max_moment_depth;
    }
    // Large loads give deflections of inches, not of feet.
    EXPECT_GT(last_y, 0.5);
    EXPECT_LT(last_y, 30.0);
  }
}

TEST(LoadRange, ApiSandAtSmallLoadsMatchesTheLinearModulusSolution) {
  // API sand starts at Es = k x. For Es = k x the long elastic pile under a head
  // shear V deflects y0 = 2.435 V T^3 / EI with T = (EI / k)^(1/5), and its
  // largest moment is 0.772 V T at a depth of about 1.3 T (Matlock and Reese 1960,
  // coefficients Ay and Am for Z = L/T of 5 or more).
  const double ei = kModulus * kInertia;
  const double t = std::pow(ei / 90.0, 0.2);  // 60.7 in; L/T = 9.9
  const double v = 100.0;
  Response r = head_response(PyModelCode::kApiSand, v);
  EXPECT_NEAR(r.y0, 2.435 * v * t * t * t / ei, 0.02 * 2.435 * v * t * t * t / ei);
  EXPECT_NEAR(std::fabs(r.max_moment), 0.772 * v * t, 0.02 * 0.772 * v * t);
  EXPECT_NEAR(r.max_moment_depth, 1.3 * t, 0.1 * t);
}

}  // namespace
}  // namespace varko::testing
