// Buckling by stepped axial thrust: the hyperbolic fit against hand-made
// hyperbolas, and an elastic fixed-head pile in a uniform Winkler subgrade
// against Hetenyi's beam-column solution, whose head deflection grows as
// y(0)/sqrt(1 - P/Pcr) towards the buckling load Pcr = 2 sqrt(k EI).

#include "solver/buckling.hpp"

#include <gtest/gtest.h>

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
const double kPcr = 2.0 * std::sqrt(kK * kEI);

/// Plot records whose tag starts with the text, split into their E15.7 numbers after an I5 field when asked.
std::vector<std::string> records(const std::vector<std::string>& lines, const std::string& tag) {
  std::vector<std::string> out;
  for (const std::string& l : lines)
    if (l.size() > 104 && l.compare(104, tag.size(), tag) == 0) out.push_back(l);
  return out;
}
double field(const std::string& rec, int offset, int k) {
  return std::stod(rec.substr(static_cast<std::size_t>(offset) + 15 * static_cast<std::size_t>(k), 15));
}

TEST(BucklingFit, RecoversAnExactHyperbola) {
  // P = x / (b + a x): u = x/P = b + a x is a straight line through the points.
  // Thrusts 0 to 600000 in steps of 120000 (P_max = 600000).
  const double b = 1.0e-7, y1 = 10.0, p_max = 600000.0;
  struct Case {
    double a;
    int n;
    double capacity;
  } cases[] = {
      {2.0e-6, 6, 500000.0},  // asymptote 1/a below the largest thrust
      {1.0e-6, 6, p_max},     // asymptote above it: the largest thrust asked for governs
      {1.0e-6, 5, 480000.0},  // trials ended early: the last thrust reached governs
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "a=" << c.a << " n=" << c.n);
    double p[6], y[6];
    for (int i = 0; i < 6; ++i) {
      p[i] = 120000.0 * i;
      y[i] = y1 + b * p[i] / (1.0 - c.a * p[i]);  // x = b P / (1 - a P)
    }
    const BucklingFit f = fit_buckling_hyperbola(p, y, c.n, p_max);
    EXPECT_NEAR(f.a, c.a, 1e-8 * c.a);
    EXPECT_NEAR(f.b, b, 1e-6 * b);
    EXPECT_NEAR(f.fitted, 1.0 / c.a, 1e-6 / c.a);
    EXPECT_NEAR(f.r_squared, 1.0, 1e-9);
    EXPECT_NEAR(f.capacity, c.capacity, 1e-6 * c.capacity);
  }
}

TEST(BucklingFit, StopsAtTheFirstSignChangeAndNeedsThreePoints) {
  // Deflection changes sign at point 4: only points 2 and 3 are fitted, so the
  // line u = b + a x passes through them exactly.
  const double p[5] = {0.0, 100.0, 200.0, 300.0, 400.0};
  const double y[5] = {1.0, 1.5, 3.0, -2.0, 5.0};
  const BucklingFit f = fit_buckling_hyperbola(p, y, 5, 1000.0);
  const double x2 = 0.5, u2 = x2 / 100.0, x3 = 2.0, u3 = x3 / 200.0;
  EXPECT_NEAR(f.a, (u3 - u2) / (x3 - x2), 1e-15);
  EXPECT_NEAR(f.b, u2 - f.a * x2, 1e-15);
  EXPECT_DOUBLE_EQ(f.capacity, 400.0);  // last thrust reached, below 1000

  const BucklingFit two = fit_buckling_hyperbola(p, y, 2, 1000.0);
  EXPECT_EQ(two.a, 0.0);
  EXPECT_EQ(two.b, 0.0);
  EXPECT_EQ(two.capacity, 100.0);
}

// The deflection changes sign at the third trial: only point 2 would be
// fitted, one point gives no slope, and the buckling load is not determined
// (today's rule turned the single point into a capacity limited "by the axial
// structural capacity").
TEST(BucklingFit, OnePointFitDeterminesNoBucklingLoad) {
  const double p[5] = {0.0, 250.0, 500.0, 750.0, 1000.0};
  const double y[5] = {1.0, 1.2, -0.5, -3.0, -8.0};
  const BucklingFit f = fit_buckling_hyperbola(p, y, 5, 1000.0);
  EXPECT_FALSE(f.determined);
  EXPECT_EQ(f.capacity, 0.0);
  EXPECT_EQ(f.fitted, 0.0);
  const double q[5] = {0.0, 100.0, 200.0, 300.0, 400.0};
  const double z[5] = {1.0, 1.5, 3.0, -2.0, 5.0};
  EXPECT_TRUE(fit_buckling_hyperbola(q, z, 5, 1000.0).determined);  // two points fit
}

struct BucklingPile : PileFixture {
  explicit BucklingPile(int increments = 500) : PileFixture(12.0 / kBeta, kWidth, kE, kI, increments) {
    add_subgrade(0.0, 12.0 / kBeta + 100.0, kEsg);
    add_case(HeadLoadType::kShearMoment, 1000.0, 0.0);
    ProblemData& p = rs->problem;
    p.options.compute_buckling = true;
    p.buckling.fixity = 1;  // shear and zero slope: fixed head
    p.buckling.shear = 10000.0;
    p.buckling.slope = 0.0;
    reset_soil_state(rs->problem, rs->soil);
    build_layer_table(rs->problem, rs->soil);
  }
};

TEST(Buckling, FixedHeadElasticPileFollowsHetenyi) {
  BucklingPile f;
  ProblemData& p = f.rs->problem;
  p.buckling.n_loads = 10;
  p.buckling.max_compression = 0.9 * kPcr;
  run_buckling(*f.rs);
  ASSERT_FALSE(failed(*f.rs));
  EXPECT_EQ(p.n_load_cases, 1);
  const auto plot = f.lines("plot.txt");
  const auto head = records(plot, "Line 17a: Num. Buckling points, Buckling capacity (lbs), a slope, b intercept");
  const auto rows = records(plot, "Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)");
  ASSERT_EQ(head.size(), 1u);
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(head[0].substr(0, 5), "   10");

  // Fixed head under shear V: y = (V beta / k) / sqrt(1 - P / Pcr), and the
  // head moment is the largest, M = -V / (2 beta) at P = 0.
  const double y0 = 10000.0 * kBeta / kK;
  std::vector<double> P, y;
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    P.push_back(field(rows[static_cast<std::size_t>(i)], 0, 0));
    y.push_back(field(rows[static_cast<std::size_t>(i)], 0, 1));
    EXPECT_NEAR(P.back(), i * 0.1 * kPcr, 1e-6 * kPcr);
    const double expected = y0 / std::sqrt(1.0 - P.back() / kPcr);
    EXPECT_NEAR(y.back(), expected, 0.01 * expected);
  }
  EXPECT_NEAR(field(rows[0], 0, 2), -10000.0 / (2.0 * kBeta), 0.005 * 10000.0 / (2.0 * kBeta));

  // The fit of the closed-form curve over the same thrusts, worked out here,
  // puts the asymptote about 13 % above Pcr: above the largest thrust, which
  // then is the capacity.
  double xs = 0.0, us = 0.0, sxu = 0.0, sxx = 0.0;
  std::vector<double> xe, ue;
  for (int i = 1; i < 10; ++i) {
    const double x = y0 / std::sqrt(1.0 - P[static_cast<std::size_t>(i)] / kPcr) - y0;
    xe.push_back(x);
    ue.push_back(x / P[static_cast<std::size_t>(i)]);
    xs += x / 9.0;
    us += ue.back() / 9.0;
  }
  for (std::size_t i = 0; i < xe.size(); ++i) {
    sxu += (xe[i] - xs) * (ue[i] - us);
    sxx += (xe[i] - xs) * (xe[i] - xs);
  }
  const double a = sxu / sxx;
  EXPECT_NEAR(field(head[0], 5, 0), 0.9 * kPcr, 1e-6 * kPcr);
  EXPECT_NEAR(field(head[0], 5, 1), a, 0.03 * a);

  const auto report = f.lines("report.txt");
  bool peak_note = false;
  for (const std::string& l : report) peak_note |= l.rfind("Axial Buckling capacity is limited by the axial", 0) == 0;
  EXPECT_TRUE(peak_note);
}

TEST(Buckling, CapacityBelowTheRequestedThrustLimitsTheTrials) {
  // A section of a nonlinear kind whose axial capacity is below the largest
  // thrust asked for: warning -356 and the thrusts run up to the capacity.
  BucklingPile f(100);
  ProblemData& p = f.rs->problem;
  p.sections(1).type = SectionType::kDrilledShaft;
  f.rs->section_tables.axial_compression(1) = 3.0e6;
  p.buckling.n_loads = 4;
  p.buckling.max_compression = 9.0e6;
  run_buckling(*f.rs);
  ASSERT_FALSE(failed(*f.rs));
  EXPECT_EQ(f.rs->run.diag.warning_counts(356), 1);
  const auto plot = f.lines("plot.txt");
  const auto rows = records(plot, "Line 18: axial thrust");
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_DOUBLE_EQ(field(rows[3], 0, 0), 3.0e6);
  const auto report = f.lines("report.txt");
  ASSERT_FALSE(report.empty());
  EXPECT_EQ(report[0], "WARNING:  The maximum compression loading specified for the pile buckling ");
}

TEST(Buckling, NoSuccessfulTrialWritesLine17b) {
  BucklingPile f(100);
  ProblemData& p = f.rs->problem;
  p.options.max_deflection = 1e-6;  // every trial converges beyond the excess deflection limit
  p.buckling.n_loads = 3;
  p.buckling.max_compression = 1.0e6;
  run_buckling(*f.rs);
  ASSERT_FALSE(failed(*f.rs));
  const auto plot = f.lines("plot.txt");
  ASSERT_EQ(plot.size(), 1u);
  EXPECT_EQ(plot[0].substr(0, 5), "    0");
  EXPECT_EQ(plot[0].substr(104), "Line 17b: Num. points on pile buckling curve for load case 0");
  const auto msgs = f.lines("messages.txt");
  // Converged trials beyond the limit are not recorded, but the next trial follows.
  ASSERT_EQ(msgs.size(), 3u);
  EXPECT_EQ(msgs[2], "Computing lateral response of pile buckling trial 3");
  bool none = false;
  for (const std::string& l : f.lines("report.txt")) none |= l == "No computations for pile buckling were successful.";
  EXPECT_TRUE(none);
}

}  // namespace
}  // namespace varko::testing
