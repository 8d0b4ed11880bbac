// Values a load case keeps for its output summary, against statics.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/solver/solver_fixture.hpp"

namespace varko::testing {
namespace {

TEST(CaseSummary, DepthOfMaximumShearIsTheFirstNodeOfAConstantShear) {
  // Free-head pile, V = 10000 lb at the head, ground 60 in below it: with no soil
  // and no distributed load above the ground the shear is V all along the free
  // length (dV/dx = -p - w = 0), and the soil below only reduces it. The maximum
  // is reached first at the pile head.
  for (int increments : {100, 250, 500}) {
    SCOPED_TRACE(increments);
    PileFixture f(600.0, 24.0, 29.0e6, 10000.0, increments);
    f.add_subgrade(60.0, 700.0, 100.0);
    f.add_case(HeadLoadType::kShearMoment, 10000.0, 0.0);
    f.solve(1);
    ASSERT_FALSE(failed(*f.rs));
    write_load_case_results(*f.rs, 1);
    const LoadCaseSummary& c = f.rs->solver.cases(1);
    EXPECT_NEAR(c.max_shear, 10000.0, 1e-3);
    EXPECT_EQ(c.max_shear_depth, 0.0);
  }
}

}  // namespace
}  // namespace varko::testing
