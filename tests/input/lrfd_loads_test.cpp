// The factored LRFD loads, computed apart from the report and checked against
// sums done by hand.

#include "input/lrfd_loads.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "core/units.hpp"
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
  // By load type {shear, moment, axial, groups}: DL 1000 + 200 lb, 2000 in-lb,
  // 50000 lb from two groups; LL 400 lb and 10000 lb; EQ nothing.
  const double by_type[3][4] = {{1200.0, 2000.0, 50000.0, 2}, {400.0, 0.0, 10000.0, 1}, {0.0, 0.0, 0.0, 0}};
  for (std::size_t t = 0; t < 3; ++t) {
    SCOPED_TRACE(t);
    EXPECT_EQ((std::array{f.type_shear[t], f.type_moment[t], f.type_axial[t], double(f.type_count[t])}),
              (std::array{by_type[t][0], by_type[t][1], by_type[t][2], by_type[t][3]}));
  }
  // Combinations {H, M, V}: 1.25 DL + 1.75 LL gives 1500 + 700, 2500, 62500 + 17500;
  // 0.9 DL gives 1080, 1800, 45000. A vertical pile takes them as they are.
  const double combined[3][3] = {{2200.0, 2500.0, 80000.0}, {1080.0, 1800.0, 45000.0}, {1080.0, 1800.0, 45000.0}};
  EXPECT_FALSE(f.battered);
  for (std::size_t c = 0; c < 3; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ((std::array{f.horizontal[c], f.moment[c], f.vertical[c]}),
              (std::array{combined[c][0], combined[c][1], combined[c][2]}));
    EXPECT_EQ((std::array{f.shear[c], f.axial[c]}), (std::array{f.horizontal[c], f.vertical[c]}));
  }
  // Two alike combinations give one thrust: 45000 lb, then 80000 lb.
  ASSERT_EQ(f.n_thrusts, 2);
  EXPECT_EQ((std::array{f.thrusts[0], f.thrusts[1]}), (std::array{45000.0, 80000.0}));
  EXPECT_EQ((std::array{f.thrust_index[0], f.thrust_index[1], f.thrust_index[2]}), (std::array{2, 1, 1}));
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
