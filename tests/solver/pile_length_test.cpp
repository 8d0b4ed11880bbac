// Pile-head deflection against pile length: an elastic free-head pile in a
// uniform Winkler subgrade against Hetenyi's long-beam deflection 2 V beta / k
// (reached beyond a length of about 4/beta) and the rigid short-pile limit
// 4 V / (k L) from statics; the lengths skipped above the ground surface.

#include "solver/pile_length.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/solver/solver_fixture.hpp"

namespace varko::testing {
namespace {

constexpr double kWidth = 24.0, kE = 29.0e6, kI = 10000.0, kEsg = 100.0;
constexpr double kEI = kE * kI;
constexpr double kK = kEsg * kWidth;  // lb/in^2
const double kBeta = std::pow(kK / (4.0 * kEI), 0.25);

std::vector<std::string> records(const std::vector<std::string>& lines, const std::string& tag) {
  std::vector<std::string> out;
  for (const std::string& l : lines)
    if (l.size() > 104 && l.compare(104, tag.size(), tag) == 0) out.push_back(l);
  return out;
}
double field(const std::string& rec, int k) { return std::stod(rec.substr(15 * static_cast<std::size_t>(k), 15)); }

constexpr const char* kLine12 = "Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)";

TEST(PileLength, ElasticPileBetweenLongAndRigidLimits) {
  // L0 = 6/beta: the 20 trials run from beta L = 6 down to beta L = 0.3.
  const double L0 = 6.0 / kBeta, V = 10000.0;
  PileFixture f(L0, kWidth, kE, kI, 500);
  f.add_subgrade(0.0, L0 + 100.0, kEsg);
  const int c = f.add_case(HeadLoadType::kShearMoment, V, 0.0);
  f.rs->problem.load_cases(c).run_length_study = true;
  f.solve(c);
  ASSERT_FALSE(failed(*f.rs));
  run_pile_length_study(*f.rs, c);
  ASSERT_FALSE(failed(*f.rs));
  EXPECT_EQ(f.rs->problem.pile_length, L0);
  EXPECT_EQ(f.rs->problem.n_load_cases, 1);
  EXPECT_DOUBLE_EQ(f.rs->solver.depth(f.rs->solver.n_nodes), L0);

  const auto plot = f.lines("plot.txt");
  const auto head = records(plot, "Line 11a: Num. points on Ytop vs. pile length curve for load case 1");
  const auto rows = records(plot, kLine12);
  ASSERT_EQ(head.size(), 1u);
  EXPECT_EQ(head[0].substr(0, 5), "   20");
  ASSERT_EQ(rows.size(), 20u);
  const double y_long = 2.0 * V * kBeta / kK;
  double previous = 0.0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    const double L = field(rows[i], 0), y = field(rows[i], 1);
    EXPECT_NEAR(L, (1.0 - 0.05 * static_cast<double>(i)) * L0, 1e-6 * L0);
    if (kBeta * L >= 4.0) {
      EXPECT_NEAR(y, y_long, 0.01 * y_long);  // length no longer matters
    }
    EXPECT_GE(y, previous);  // shorter pile, larger deflection
    previous = y;
  }
  // Shortest pile (beta L = 0.3) is rigid: y0 = 4 V / (k L).
  const double L_short = field(rows.back(), 0);
  EXPECT_NEAR(field(rows.back(), 1), 4.0 * V / (kK * L_short), 0.01 * 4.0 * V / (kK * L_short));
  // The largest moment of a rigid free-head pile, at depth L/3: M = 4 V L / 27.
  EXPECT_NEAR(field(rows.back(), 2), 4.0 * V * L_short / 27.0, 0.02 * 4.0 * V * L_short / 27.0);

  const auto msgs = f.lines("messages.txt");
  const auto study =
      std::find(msgs.begin(), msgs.end(), "Computing top deflection vs. pile embedment length for load case 1.");
  ASSERT_NE(study, msgs.end());
  EXPECT_EQ(*(study + 20), "Computing lateral response of pile for load case number 1, trial length 20");
}

TEST(PileLength, LengthsAboveTheGroundMarginAreSkipped) {
  // Ground 10 ft below the head and L0 = 40 ft: lengths 40, 38, ..., 12 ft.
  // The 12 ft trial (single-precision factor 0.30000001) lies just above the
  // limit 10 ft + 0.05 L0 and is analysed.
  const double L0 = 480.0;
  PileFixture f(L0, kWidth, kE, kI, 100);
  f.add_subgrade(120.0, L0 + 100.0, kEsg);
  f.rs->problem.ground_depth = 120.0;
  const int c = f.add_case(HeadLoadType::kShearSlope, 1000.0, 0.0);
  f.solve(c);
  ASSERT_FALSE(failed(*f.rs));
  run_pile_length_study(*f.rs, c);
  ASSERT_FALSE(failed(*f.rs));
  const auto rows = records(f.lines("plot.txt"), kLine12);
  ASSERT_EQ(rows.size(), 15u);
  EXPECT_NEAR(field(rows.back(), 0), 144.0, 1e-4);
}

TEST(PileLength, NoRecordedTrialWritesLine11b) {
  PileFixture f(480.0, kWidth, kE, kI, 100);
  f.add_subgrade(0.0, 600.0, kEsg);
  const int c = f.add_case(HeadLoadType::kShearMoment, 1000.0, 0.0);
  f.solve(c);
  ASSERT_FALSE(failed(*f.rs));
  f.rs->problem.options.max_deflection = 1e-9;  // every trial converges beyond the limit
  run_pile_length_study(*f.rs, c);
  ASSERT_FALSE(failed(*f.rs));
  // Every length converges beyond the excess deflection limit: none is
  // recorded, and each is marked (reason 3) after the zero count record.
  const auto plot = f.lines("plot.txt");
  ASSERT_EQ(plot.size(), 21u);
  EXPECT_EQ(plot[0].substr(0, 5), "    0");
  EXPECT_EQ(plot[0].substr(104), "Line 11b: Num. points on Ytop vs. pile length curve for load case 1");
  for (std::size_t i = 1; i < plot.size(); ++i) {
    EXPECT_EQ(plot[i].substr(0, 5), "    3");
    EXPECT_EQ(plot[i].substr(104, 9), "Line 12f:");
  }
  bool none = false;
  int marked = 0;
  for (const std::string& l : f.lines("report.txt")) {
    none |= l == "No computations for top deflection vs. pile length were successful for this load case.";
    marked += l.find("no solution within the excess deflection limit") != std::string::npos;
  }
  EXPECT_TRUE(none);
  EXPECT_EQ(marked, 20);
  EXPECT_EQ(f.rs->run.diag.warning_counts(401), 1);
}

}  // namespace
}  // namespace varko::testing
