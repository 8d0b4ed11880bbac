// Pushover of an elastic pile in a uniform elastic subgrade against Hetenyi's
// long beam on a Winkler foundation (k = Es, beta = (k/4EI)^(1/4)):
//   free head (M = 0):      y0 = 2 V beta / k, Mmax = (V/beta) e^(-pi/4) sin(pi/4) at beta x = pi/4
//   fixed head (slope 0):   y0 = V beta / k,   Mmax = V / (2 beta) at the head.

#include "solver/pushover.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/solver/solver_fixture.hpp"

namespace varko::testing {
namespace {

constexpr double kWidth = 24.0, kE = 29.0e6, kI = 10000.0, kEsg = 100.0;
constexpr double kK = kEsg * kWidth;
const double kBeta = std::pow(kK / (4.0 * kE * kI), 0.25);
const double kLength = 12.0 / kBeta;

std::vector<std::string> records(const std::vector<std::string>& lines, const std::string& tag) {
  std::vector<std::string> out;
  for (const std::string& l : lines)
    if (l.find(tag) != std::string::npos) out.push_back(l);
  return out;
}

// Real k of a "Line 17" record (after the two I5 fields).
double real(const std::string& rec, int k) { return std::stod(rec.substr(10 + 15 * static_cast<std::size_t>(k), 15)); }

double rel(double a, double b) { return std::fabs(a - b) / std::fabs(b); }

struct PushoverRun {
  PileFixture f{kLength, kWidth, kE, kI, 500};

  PushoverRun(int fixity, int distribution, int n) {
    f.add_subgrade(0.0, kLength + 100.0, kEsg);
    f.add_case(HeadLoadType::kShearMoment, 1000.0, 0.0);
    PushoverControl& c = f.rs->problem.pushover;
    f.rs->problem.options.compute_pushover = true;
    c.fixity = fixity;
    c.distribution = distribution;
    c.n_points = n;
    c.min_deflection = 0.1;
    c.max_deflection = 0.5;
    reset_soil_state(f.rs->problem, f.rs->soil);
    build_layer_table(f.rs->problem, f.rs->soil);
  }
};

TEST(Pushover, HeadShearAndMomentMatchHetenyiForBothHeadConditions) {
  PushoverRun run(2, 1, 3);
  run_pushover(*run.f.rs);
  ASSERT_FALSE(failed(*run.f.rs));
  const auto plot = run.f.lines("plot.txt");
  const auto count = records(plot, "Line 16");
  ASSERT_EQ(count.size(), 1u);
  EXPECT_EQ(count[0].substr(0, 15), "    3    3    2");
  EXPECT_EQ(count[0].substr(104),
            "Line 16: # free-head pushover steps computed, # fixed-head pushover steps computed, pushover BC type");
  const auto rows = records(plot, "Line 17");
  ASSERT_EQ(rows.size(), 6u);
  const double y[3] = {0.1, 0.3, 0.5};  // arithmetic from 0.1 to 0.5
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i + 1);
    const std::string& r = rows[static_cast<std::size_t>(i)];
    const bool free_head = i < 3;
    EXPECT_EQ(std::stoi(r.substr(0, 5)), i + 1);
    EXPECT_EQ(std::stoi(r.substr(5, 5)), free_head ? 4 : 5);
    EXPECT_NEAR(real(r, 0), y[i % 3], 1e-7);
    const double v = free_head ? kK * y[i % 3] / (2.0 * kBeta) : kK * y[i % 3] / kBeta;
    EXPECT_LT(rel(real(r, 1), v), 0.01);
    const double m = free_head ? v / kBeta * std::exp(-kPi / 4.0) * std::sin(kPi / 4.0) : v / (2.0 * kBeta);
    EXPECT_LT(rel(real(r, 2), m), 0.01);
    EXPECT_LT(rel(real(r, 3), v), 0.01);  // the head shear is the largest
    const double h = kLength / 500.0;
    EXPECT_NEAR(real(r, 4), free_head ? kPi / (4.0 * kBeta) : 0.0, 2.0 * h);
    EXPECT_EQ(r.substr(104, 8), "Line 17:");
  }
  const auto report = run.f.lines("report.txt");
  EXPECT_EQ(records(report, "Results of Push-over Analysis").size(), 1u);
  EXPECT_EQ(records(report, " - Computations use both free-head and fixed-head conditions").size(), 1u);
  EXPECT_EQ(records(report, " Free-head").size(), 3u);
  EXPECT_EQ(records(report, "Fixed-head").size(), 3u);
}

TEST(Pushover, SoftClayGivesARisingCurveOfFallingSecantStiffness) {
  // Matlock (1970) soft clay: p rises as y^(1/3), so the head shear grows
  // with the head deflection while the secant stiffness V/y falls.
  PileFixture f{600.0, kWidth, kE, kI, 200};
  SoilLayer& l = f.add_layer(PyModelCode::kSoftClay, 0.0, 800.0);
  for (SoilProperties* sp : {&l.top, &l.bottom}) {
    sp->gamma = 0.02;
    sp->cohesion = 5.0;
    sp->eps50 = 0.01;
    sp->j_factor = 0.5;
  }
  f.add_case(HeadLoadType::kShearMoment, 1000.0, 0.0);
  PushoverControl& c = f.rs->problem.pushover;
  c.fixity = 0;
  c.distribution = 1;
  c.n_points = 4;
  c.min_deflection = 0.25;
  c.max_deflection = 4.0;
  reset_soil_state(f.rs->problem, f.rs->soil);
  build_layer_table(f.rs->problem, f.rs->soil);
  run_pushover(*f.rs);
  ASSERT_FALSE(failed(*f.rs));
  const auto rows = records(f.lines("plot.txt"), "Line 17");
  ASSERT_EQ(rows.size(), 4u);
  for (std::size_t i = 1; i < rows.size(); ++i) {
    EXPECT_GT(real(rows[i], 1), real(rows[i - 1], 1));
    EXPECT_LT(real(rows[i], 1) / real(rows[i], 0), real(rows[i - 1], 1) / real(rows[i - 1], 0));
  }
}

TEST(Pushover, UnconvergedStepStopsThePushoverWithoutAnError) {
  PushoverRun run(0, 0, 4);
  run.f.rs->problem.options.iteration_limit = 5;  // convergence needs more than five iterations
  run_pushover(*run.f.rs);
  EXPECT_FALSE(failed(*run.f.rs));
  const auto plot = run.f.lines("plot.txt");
  const auto count = records(plot, "Line 16");
  ASSERT_EQ(count.size(), 1u);
  EXPECT_EQ(count[0].substr(0, 15), "    0    0    0");
  EXPECT_TRUE(records(plot, "Line 17").empty());
  const auto report = run.f.lines("report.txt");
  EXPECT_EQ(records(report, "Error in computing pile pushover analysis").size(), 1u);
  EXPECT_EQ(records(report, "i_Pushover_Analysis = 1").size(), 1u);
}

TEST(Pushover, DeflectionsOfThePoints) {
  PushoverControl c;
  c.min_deflection = 0.1;
  c.max_deflection = 0.5;
  struct Case {
    int distribution, n, i;
    double y;
  } cases[] = {
      {0, 2, 1, 0.1},
      {0, 2, 2, 0.5},                                        // logarithmic, n = 2: the two limits
      {0, 3, 2, 0.1 + 0.4 * std::log(2.0) / std::log(3.0)},  // ln(i)/ln(n)
      {1, 5, 3, 0.3},
      {1, 1, 1, 0.1},  // arithmetic; one point is the minimum
  };
  for (const Case& k : cases) {
    c.distribution = k.distribution;
    c.n_points = k.n;
    EXPECT_DOUBLE_EQ(detail::pushover_deflection(c, k.i), k.y) << k.distribution << " " << k.n << " " << k.i;
  }
  c.distribution = 2;
  c.n_points = 2;
  c.deflections(1) = 0.25;
  c.deflections(2) = 0.75;
  EXPECT_DOUBLE_EQ(detail::pushover_deflection(c, 2), 0.75);
}

}  // namespace
}  // namespace varko::testing
