// The factored LRFD loads, computed apart from the report and checked against
// sums done by hand.

#include "input/lrfd_loads.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "input/units.hpp"
#include "tests/test_support.hpp"

namespace varko {
namespace {

// Two dead-load groups and one live-load group; three combinations, the last
// two alike.
struct LrfdLoadsFixture : ::testing::Test {
  std::unique_ptr<RunState> rs = testing::make_run_state();
  ProblemData& p = rs->problem;

  void SetUp() override {
    p.n_lrfd_loads = 3;
    p.lrfd_loads(1).load_type = 1;  // DL
    p.lrfd_loads(1).shear = 1000.0;
    p.lrfd_loads(1).moment = 2000.0;
    p.lrfd_loads(1).axial = 50000.0;
    p.lrfd_loads(2).load_type = 2;  // LL
    p.lrfd_loads(2).shear = 400.0;
    p.lrfd_loads(2).axial = 10000.0;
    p.lrfd_loads(3).load_type = 1;  // DL
    p.lrfd_loads(3).shear = 200.0;
    p.n_lrfd_combinations = 3;
    for (int c = 1; c <= 3; ++c) p.lrfd_combinations(c).factors.fill(0.0);
    p.lrfd_combinations(1).factors(1) = 1.25;
    p.lrfd_combinations(1).factors(2) = 1.75;
    p.lrfd_combinations(2).factors(1) = 0.9;
    p.lrfd_combinations(3).factors(1) = 0.9;
  }
};

TEST_F(LrfdLoadsFixture, SumsByTypeFactoredLoadsAndThrusts) {
  const LrfdFactoredLoads f = compute_lrfd_loads(p);
  EXPECT_EQ(f.n_groups, 3);
  EXPECT_EQ(f.n_combinations, 3);
  // DL: 1000 + 200 lb, 2000 in-lb, 50000 lb from two groups; LL: 400 and 10000 lb.
  EXPECT_DOUBLE_EQ(f.type_shear[0], 1200.0);
  EXPECT_DOUBLE_EQ(f.type_moment[0], 2000.0);
  EXPECT_DOUBLE_EQ(f.type_axial[0], 50000.0);
  EXPECT_EQ(f.type_count[0], 2);
  EXPECT_DOUBLE_EQ(f.type_shear[1], 400.0);
  EXPECT_EQ(f.type_count[1], 1);
  EXPECT_EQ(f.type_count[2], 0);
  // 1.25 DL + 1.75 LL: H = 1500 + 700, M = 2500, V = 62500 + 17500.
  EXPECT_DOUBLE_EQ(f.horizontal[0], 2200.0);
  EXPECT_DOUBLE_EQ(f.moment[0], 2500.0);
  EXPECT_DOUBLE_EQ(f.vertical[0], 80000.0);
  // 0.9 DL: H = 1080, M = 1800, V = 45000.
  EXPECT_DOUBLE_EQ(f.horizontal[1], 1080.0);
  EXPECT_DOUBLE_EQ(f.moment[1], 1800.0);
  EXPECT_DOUBLE_EQ(f.vertical[1], 45000.0);
  // A vertical pile takes the loads as they are.
  EXPECT_FALSE(f.battered);
  EXPECT_DOUBLE_EQ(f.shear[0], 2200.0);
  EXPECT_DOUBLE_EQ(f.axial[0], 80000.0);
  // Two alike combinations give one thrust: 45000 lb, then 80000 lb.
  ASSERT_EQ(f.n_thrusts, 2);
  EXPECT_DOUBLE_EQ(f.thrusts[0], 45000.0);
  EXPECT_DOUBLE_EQ(f.thrusts[1], 80000.0);
  EXPECT_EQ(f.thrust_index[0], 2);
  EXPECT_EQ(f.thrust_index[1], 1);
  EXPECT_EQ(f.thrust_index[2], 1);
}

TEST_F(LrfdLoadsFixture, BatteredPileTakesTheLoadsInItsAxes) {
  p.batter = 30.0 * kDegreesToRadians;
  const LrfdFactoredLoads f = compute_lrfd_loads(p);
  ASSERT_TRUE(f.battered);
  const double c = std::sqrt(3.0) / 2.0, s = 0.5;
  // Combination 1: H = 2200, V = 80000 turned by 30 degrees; the moment stays.
  EXPECT_NEAR(f.shear[0], c * 2200.0 + s * 80000.0, 1e-9);   // 41905.26 lb
  EXPECT_NEAR(f.axial[0], -s * 2200.0 + c * 80000.0, 1e-9);  // 68182.03 lb
  EXPECT_DOUBLE_EQ(f.moment[0], 2500.0);
  EXPECT_DOUBLE_EQ(f.horizontal[0], 2200.0);  // the loads as combined are kept
  // The thrusts are the transformed axial forces: combinations 2 and 3 first.
  ASSERT_EQ(f.n_thrusts, 2);
  EXPECT_NEAR(f.thrusts[0], -s * 1080.0 + c * 45000.0, 1e-9);
  EXPECT_EQ(f.thrust_index[0], 2);
}

}  // namespace
}  // namespace varko
