// The pile-head stiffness matrix of an LRFD run: the steps repeat factored
// combination 1, its head loads and its axial thrust, checked against the
// beam-column on an elastic (Winkler) foundation (Hetenyi 1946); and the
// heading of a combination's result chapter.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "solver/lrfd.hpp"
#include "solver/stiffness_matrix.hpp"
#include "tests/solver/solver_fixture.hpp"

namespace varko::testing {
namespace {

constexpr double kWidth = 24.0, kE = 29.0e6, kI = 10000.0, kEsg = 100.0;
constexpr double kEI = kE * kI;
constexpr double kK = kEsg * kWidth;
const double kBeta = std::pow(kK / (4.0 * kEI), 0.25);
const double kLength = 12.0 / kBeta;

// Combination 1: V = 8500 lb, M = 1e6 in-lb, axial thrust P = 1.6e7 lb (about
// 0.3 of the buckling load 2 sqrt(k EI) = 5.3e7 lb of the beam on its foundation).
constexpr double kV = 8500.0, kM = 1.0e6, kP = 1.6e7;

// EI y'''' + P y'' + k y = 0: y = e^(-lx)(A cos mx + B sin mx) with
// l^2 = beta^2 - P/(4EI), m^2 = beta^2 + P/(4EI). Head slope 0 (B = l A / m):
// V = EI y'''(0) = 4 l beta^2 EI A, so K22 = 4 EI l beta^2. Head deflection 0
// (A = 0, slope m B): M = EI y''(0) = -2 l m EI B, so K33 = 2 EI l.
const double kL = std::sqrt(kBeta * kBeta - kP / (4.0 * kEI));
const double kK22 = 4.0 * kEI * kL * kBeta * kBeta;
const double kK33 = 2.0 * kEI * kL;

std::vector<std::string> records(const std::vector<std::string>& lines, const std::string& tag) {
  std::vector<std::string> out;
  for (const std::string& l : lines)
    if (l.find(tag) != std::string::npos) out.push_back(l);
  return out;
}

double field(const std::string& rec, int k) { return std::stod(rec.substr(15 * static_cast<std::size_t>(k), 15)); }

double rel(double a, double b) { return std::fabs(a - b) / std::fabs(b); }

struct LrfdStiffnessRun : PileFixture {
  explicit LrfdStiffnessRun(int method) : PileFixture(kLength, kWidth, kE, kI, 500) {
    ProblemData& p = rs->problem;
    p.options.use_lrfd = true;
    add_subgrade(0.0, kLength + 100.0, kEsg);
    p.n_lrfd_loads = 1;
    p.lrfd_loads(1) = LrfdLoad{1, kV, kM, kP, {}};
    p.n_lrfd_combinations = 1;
    LrfdCombination& comb = p.lrfd_combinations(1);
    comb.factors.fill(0.0);
    comb.factors(1) = 1.0;
    comb.name = "Strength I";
    comb.factored_shear = kV;
    comb.factored_moment = kM;
    comb.factored_axial = kP;
    comb.thrust_index = 1;
    p.n_load_cases = 1;  // no LOADING section: load case 1 holds nothing
    p.options.compute_kmatrix = true;
    p.stiffness.method = method;
    p.stiffness.n_points = 1;
    run_lrfd_analysis(*rs);
    EXPECT_FALSE(failed(*rs));
    y1 = rs->solver.cases(1).head_deflection;
    theta1 = rs->solver.cases(1).head_slope;
    compute_stiffness_matrix(*rs);
    EXPECT_FALSE(failed(*rs));
  }
  double y1 = 0.0, theta1 = 0.0;  ///< head values of combination 1
};

TEST(LrfdHeadStiffness, StepsRepeatCombinationOneWithItsThrust) {
  for (int method : {0, 1}) {
    SCOPED_TRACE(method);
    LrfdStiffnessRun run(method);
    const auto rows = records(run.lines("plot.txt"), "Line 15");
    ASSERT_EQ(rows.size(), 1u);
    // The thrust of combination 1 softens both terms (by 16.5 % here).
    EXPECT_LT(rel(field(rows[0], 2), kK22), 0.01);
    EXPECT_LT(rel(field(rows[0], 5), kK33), 0.01);
    if (method == 0) {
      // The factored shear and moment of combination 1 (not 10 lb and 1 in-lb).
      EXPECT_LT(rel(field(rows[0], 0), kV), 1e-6);
      EXPECT_LT(rel(field(rows[0], 1), kM), 1e-6);
    } else {
      // The head deflection and rotation that combination 1 produced.
      EXPECT_LT(rel(field(rows[0], 6), std::fabs(run.y1)), 1e-6);
      EXPECT_LT(rel(field(rows[0], 7), std::fabs(run.theta1)), 1e-6);
    }
    const auto report = read_lines(run.dir.path() / "report.txt");
    EXPECT_EQ(records(report, "  Loads and axial thrust are the factored values of LRFD Load Case No. 1:").size(),
              method == 0 ? 1u : 0u);
    EXPECT_EQ(records(report, "  Axial thrust is the factored value of LRFD Load Case No. 1:").size(),
              method == 0 ? 0u : 1u);
    EXPECT_EQ(records(report, "    Axial Thrust    =   16000000.000 lbs").size(), 1u);
    EXPECT_EQ(records(report, "    Shear Force     =       8500.000 lbs").size(), method == 0 ? 1u : 0u);
    EXPECT_EQ(records(report, "    Bending Moment  =    1000000.000 in-lb").size(), method == 0 ? 1u : 0u);
  }
}

TEST(LrfdResults, ChapterHeadingNamesTheCombination) {
  LrfdStiffnessRun run(0);
  const auto report = run.lines("report.txt");
  const std::string second = std::string(17, ' ') + "for Lateral Loading for LRFD Load Case Number 1";
  std::size_t at = 0;
  while (at < report.size() && report[at] != second) ++at;
  ASSERT_LT(at + 2, report.size());
  EXPECT_EQ(report[at - 1], std::string(17, ' ') + "Computed Values of Pile Loading and Deflection");
  EXPECT_EQ(report[at - 2], std::string(80, '-'));
  EXPECT_EQ(report[at + 1], "Load Case No. 1:  Strength I");
  EXPECT_EQ(report[at + 2], std::string(80, '-'));
  EXPECT_TRUE(records(report, "for Lateral Loading for Load Case Number").empty());
}

}  // namespace
}  // namespace varko::testing
