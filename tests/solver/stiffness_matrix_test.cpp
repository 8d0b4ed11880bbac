// Pile-head stiffness matrix against Hetenyi's long beam on an elastic
// (Winkler) foundation. With k = Es (force/length^2) and beta = (k/4EI)^(1/4)
// the free head flexibility is
//   y0     =   2 V beta / k   + 2 M beta^2 / k
//   theta0 = -(2 V beta^2 / k + 4 M beta^3 / k)
// and its inverse gives the head stiffnesses
//   K22 = k / beta, K32 = K23 = k / (2 beta^2), K33 = k / (2 beta^3).

#include "solver/stiffness_matrix.hpp"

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
const double kLength = 12.0 / kBeta;  // a long pile: beta L = 12

std::vector<std::string> records(const std::vector<std::string>& lines, const std::string& tag) {
  std::vector<std::string> out;
  for (const std::string& l : lines)
    if (l.find(tag) != std::string::npos) out.push_back(l);
  return out;
}

double field(const std::string& rec, int k) { return std::stod(rec.substr(15 * static_cast<std::size_t>(k), 15)); }

double rel(double a, double b) { return std::fabs(a - b) / std::fabs(b); }

struct StiffnessRun {
  PileFixture f{kLength, kWidth, kE, kI, 500};

  StiffnessRun(int method, int n, int distribution, double v1 = 10000.0, double m1 = 0.0) {
    f.add_subgrade(0.0, kLength + 100.0, kEsg);
    f.add_case(HeadLoadType::kShearMoment, v1, m1);
    ProblemData& p = f.rs->problem;
    p.options.compute_kmatrix = true;
    p.stiffness.method = method;
    p.stiffness.n_points = n;
    p.stiffness.distribution = distribution;
    p.stiffness.max_displacement = 0.6;
    p.stiffness.max_rotation = 0.006;
    f.solve(1);
    EXPECT_FALSE(failed(*f.rs));
    write_load_case_results(*f.rs, 1);
    compute_stiffness_matrix(*f.rs);
  }
};

TEST(StiffnessMatrix, TermsMatchHetenyiForEveryMethod) {
  const double k22 = kK / kBeta, k23 = kK / (2.0 * kBeta * kBeta), k33 = kK / (2.0 * kBeta * kBeta * kBeta);
  struct Case {
    int method, n, distribution;
  } cases[] = {{0, 2, 1}, {1, 3, 0}, {2, 3, 0}, {2, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "method " << c.method << " n " << c.n << " dist " << c.distribution);
    StiffnessRun run(c.method, c.n, c.distribution);
    ASSERT_FALSE(failed(*run.f.rs));
    const auto plot = run.f.lines("plot.txt");
    const auto head = records(plot, "Line 14");
    ASSERT_EQ(head.size(), 1u);
    EXPECT_EQ(head[0].substr(0, 5), "    " + std::to_string(c.n));
    EXPECT_EQ(head[0].substr(104), "Line 14: Number of stiffness matrix K-values computed");
    const auto rows = records(plot, "Line 15");
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(c.n));
    for (const std::string& r : rows) {
      // Eight E15.7 numbers, then the tag after two blanks.
      EXPECT_EQ(r.substr(120), "  Line 15: V, M, K22, K23, K32, K33, ytop, theta");
      EXPECT_LT(rel(field(r, 2), k22), 0.01);
      EXPECT_LT(rel(field(r, 3), k23), 0.01);
      EXPECT_LT(rel(field(r, 4), k23), 0.01);
      EXPECT_LT(rel(field(r, 5), k33), 0.01);
      EXPECT_LT(rel(field(r, 3), field(r, 4)), 0.01);  // K23 = K32
      // The reactions are the stiffness times the displacement.
      EXPECT_LT(rel(field(r, 0), k22 * field(r, 6)), 0.01);
      EXPECT_LT(rel(field(r, 1), k33 * field(r, 7)), 0.01);
    }
    if (c.method == 2 && c.n == 3) {
      // Logarithmic steps: x1 = X/3, x2 = x1 + (X - x1) ln 2 / ln 3, x3 = X.
      const double x2 = 0.2 + 0.4 * std::log(2.0) / std::log(3.0);
      EXPECT_NEAR(field(rows[0], 6), 0.2, 1e-6);
      EXPECT_NEAR(field(rows[1], 6), x2, 1e-6);
      EXPECT_NEAR(field(rows[2], 6), 0.6, 1e-6);
      EXPECT_NEAR(field(rows[1], 7), x2 / 100.0, 1e-8);
    }
    if (c.method == 2 && c.n == 1) {
      EXPECT_NEAR(field(rows[0], 6), 0.6, 1e-6);  // the single step is the maximum
      EXPECT_NEAR(field(rows[0], 7), 0.006, 1e-8);
    }
    if (c.method == 0) {
      // Arithmetic shears up to Load 1 of load case 1.
      EXPECT_LT(rel(field(rows[0], 0), 5000.0), 1e-3);
      EXPECT_LT(rel(field(rows[1], 0), 10000.0), 1e-3);
    }
  }
}

TEST(StiffnessMatrix, LoadsOfNoSizeAreReplacedAndTheReportIsWritten) {
  StiffnessRun run(0, 1, 0, 0.0, 0.0);
  ASSERT_FALSE(failed(*run.f.rs));
  const auto rows = records(run.f.lines("plot.txt"), "Line 15");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_LT(rel(field(rows[0], 0), 10.0), 1e-3);  // 10 lb shear
  EXPECT_LT(rel(field(rows[0], 1), 1.0), 1e-9);   // 1 in-lb moment
  const auto report = run.f.lines("report.txt");
  const auto k22_rows = records(report, "  Computations Based on Loads Defined in Load Case 1");
  EXPECT_EQ(k22_rows.size(), 1u);
  EXPECT_EQ(records(report, "  -----------  -----------  -----------  -----------  -----------  -----------").size(),
            2u);
  EXPECT_EQ(records(report, "     inches       radians       lbs         in-lbs       lb/in.     in-lb/in. ").size(),
            1u);
}

TEST(StiffnessMatrix, IterationLimitStopsTheRunWithError45) {
  PileFixture f{kLength, kWidth, kE, kI, 100};
  f.add_subgrade(0.0, kLength + 100.0, kEsg);
  f.add_case(HeadLoadType::kShearMoment, 10000.0, 0.0);
  ProblemData& p = f.rs->problem;
  p.stiffness.method = 2;
  p.stiffness.n_points = 2;
  p.stiffness.max_displacement = 0.5;
  p.stiffness.max_rotation = 0.005;
  f.solve(1);
  ASSERT_FALSE(failed(*f.rs));
  write_load_case_results(*f.rs, 1);
  p.options.iteration_limit = 5;  // convergence needs more than five iterations
  compute_stiffness_matrix(*f.rs);
  EXPECT_EQ(f.rs->run.diag.error_number, kRuntimeErrorBase + 45);
  const auto report = f.lines("report.txt");
  EXPECT_EQ(records(report, "A computational error occurred when computing the pile-head stiffness matrix").size(), 1u);
  EXPECT_EQ(records(report, "Loading step = 1").size(), 1u);
}

// Method 1 with a load case 1 that neither deflects nor rotates the head:
// every step has a zero displacement, so V/y and M/theta are not numbers.
// The run stops with the not-a-number error before the report and the plot
// records, which would otherwise carry NaN or infinity.
TEST(StiffnessMatrix, ZeroHeadDisplacementStopsWithError28) {
  StiffnessRun run(1, 2, 1, 0.0, 0.0);
  EXPECT_EQ(run.f.rs->run.diag.error_number, kRuntimeErrorBase + 28);
  const auto report = run.f.lines("report.txt");
  EXPECT_EQ(
      records(report, "**** Runtime Error No. 28 has occured when computing pile-head stiffness matrix ****").size(),
      1u);
  EXPECT_EQ(records(report, "is not a number: the pile-head deflection of the step is zero.").size(), 1u);
  EXPECT_TRUE(records(report, "Computed Pile-head Stiffness Matrix Values").empty());
  for (const std::string& l : report) {
    EXPECT_EQ(l.find("NaN"), std::string::npos) << l;
    EXPECT_EQ(l.find("Infinity"), std::string::npos) << l;
  }
  EXPECT_TRUE(records(read_lines(run.f.dir.path() / "plot.txt"), "Line 15").empty());
}

TEST(StiffnessMatrix, ExcessDeflectionEndsTheAnalysisWithoutReportOrError) {
  PileFixture f{kLength, kWidth, kE, kI, 100};
  f.add_subgrade(0.0, kLength + 100.0, kEsg);
  f.add_case(HeadLoadType::kShearMoment, 10000.0, 0.0);
  ProblemData& p = f.rs->problem;
  p.stiffness.method = 0;
  p.stiffness.n_points = 2;
  f.solve(1);
  ASSERT_FALSE(failed(*f.rs));
  write_load_case_results(*f.rs, 1);
  // No change of deflection meets a negative tolerance, and every deflection
  // reaches a zero limit: the first step passes the limit after ten iterations.
  p.options.tolerance = -1.0;
  p.options.max_deflection = 0.0;
  compute_stiffness_matrix(*f.rs);
  EXPECT_FALSE(failed(*f.rs));
  const auto plot = f.lines("plot.txt");
  const auto head = records(plot, "Line 14");
  ASSERT_EQ(head.size(), 1u);
  EXPECT_EQ(head[0].substr(0, 5), "    0");
  EXPECT_TRUE(records(plot, "Line 15").empty());
  const auto report = f.lines("report.txt");
  EXPECT_EQ(records(report, "Iteration Count = 11").size(), 1u);
  EXPECT_EQ(records(report, "Shear Force =       5000.000").size(), 1u);
  EXPECT_TRUE(records(report, "Computed Pile-head Stiffness Matrix Values").empty());
}

TEST(StiffnessMatrix, StepValues) {
  using detail::stiffness_step_value;
  EXPECT_DOUBLE_EQ(stiffness_step_value(1.0, 1, 1, 0), 1.0);
  EXPECT_DOUBLE_EQ(stiffness_step_value(1.0, 4, 1, 0), 0.25);
  EXPECT_DOUBLE_EQ(stiffness_step_value(1.0, 4, 4, 0), 1.0);
  EXPECT_DOUBLE_EQ(stiffness_step_value(1.0, 4, 2, 0), 0.25 + 0.75 * 0.5);  // ln 2 / ln 4 = 1/2
  EXPECT_DOUBLE_EQ(stiffness_step_value(1.0, 4, 3, 1), 0.75);
  EXPECT_DOUBLE_EQ(stiffness_step_value(-2.0, 2, 1, 1), -1.0);
}

}  // namespace
}  // namespace varko::testing
