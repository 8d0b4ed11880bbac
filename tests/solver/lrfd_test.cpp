// LRFD analysis of factored load combinations: head deflections against
// Hetenyi's long beam on an elastic foundation, the moment check of a section
// with a nominal capacity against a hand calculation, failing checks and the
// report lines and plot records of the run.

#include "solver/lrfd.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "output/report.hpp"
#include "tests/solver/solver_fixture.hpp"

namespace varko::testing {
namespace {

// 24 in round pile, EI = 2.9e11 lb-in^2, subgrade 100 pci: k = Esg b = 2400 psi.
constexpr double kWidth = 24.0, kE = 29.0e6, kI = 10000.0, kEsg = 100.0;
constexpr double kEI = kE * kI;
constexpr double kK = kEsg * kWidth;
const double kBeta = std::pow(kK / (4.0 * kEI), 0.25);
const double kLength = 12.0 / kBeta;  // beta L = 12: a long pile

// Dead load group: V 4000 lb, M 1e5 in-lb; live load group: V 2000 lb, M 5e5 in-lb.
// Combination 1: 1.25 DL + 1.75 LL -> V = 8500 lb, M = 1.0e6 in-lb.
// Combination 2: 0.90 DL           -> V = 3600 lb, M = 9.0e4 in-lb.
struct Combo {
  double dl, ll, v, m;
};
constexpr Combo kCombos[2] = {{1.25, 1.75, 8500.0, 1.0e6}, {0.90, 0.0, 3600.0, 9.0e4}};

struct LrfdPile : PileFixture {
  LrfdPile() : PileFixture(kLength, kWidth, kE, kI, 400) {
    ProblemData& p = rs->problem;
    p.options.use_lrfd = true;
    add_subgrade(0.0, kLength + 100.0, kEsg);
    p.n_lrfd_loads = 2;
    p.lrfd_loads(1) = LrfdLoad{1, 4000.0, 1.0e5, 0.0, {}};
    p.lrfd_loads(2) = LrfdLoad{2, 2000.0, 5.0e5, 0.0, {}};
    p.n_lrfd_combinations = 2;
    for (int c = 1; c <= 2; ++c) {
      LrfdCombination& comb = p.lrfd_combinations(c);
      comb.factors.fill(0.0);
      comb.factors(1) = kCombos[c - 1].dl;
      comb.factors(2) = kCombos[c - 1].ll;
      comb.name = c == 1 ? "Strength I" : "Minimum dead load";
      // The factored loads are formed with the input echo; here by hand.
      comb.factored_shear = kCombos[c - 1].v;
      comb.factored_moment = kCombos[c - 1].m;
      comb.factored_axial = 0.0;
      comb.thrust_index = 1;
    }
    p.n_load_cases = 2;
  }

  // Turns the pile into a section with a bending table of constant stiffness
  // (the response stays elastic) and the given nominal moment capacity.
  void give_moment_capacity(double mn) {
    rs->problem.sections(1).type = SectionType::kUserNonlinearEI;
    SectionTables& m = rs->section_tables;
    m.n_thrusts = 1;
    m.thrust(1) = 0.0;
    MeiTable& t = m.table(1)(1);
    t.n_points = 2;
    t.nominal_moment = mn;
    for (int k = 1; k <= 2; ++k) {
      t.moment(k) = 1.0e6 * k;  // kip-in, far above the developed moments
      t.stiffness(k) = kEI / kPoundsPerKip;
      t.curvature(k) = t.moment(k) / t.stiffness(k);
    }
  }
};

bool contains(const std::vector<std::string>& lines, const std::string& text) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

int count(const std::vector<std::string>& lines, const std::string& text) {
  return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                        [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

TEST(Lrfd, FactoredHeadLoadsGiveHetenyiDeflections) {
  LrfdPile f;
  run_lrfd_analysis(*f.rs);
  ASSERT_FALSE(failed(*f.rs));
  const SolverState& s = f.rs->solver;
  for (int c = 1; c <= 2; ++c) {
    SCOPED_TRACE(c);
    const double V = kCombos[c - 1].v, M = kCombos[c - 1].m;
    // Free head: y0 = 2 V beta / k + 2 M beta^2 / k.
    const double y0 = 2.0 * V * kBeta / kK + 2.0 * M * kBeta * kBeta / kK;
    EXPECT_NEAR(s.cases(c).head_deflection / y0, 1.0, 0.005);
    EXPECT_EQ(s.cases(c).load_type, HeadLoadType::kShearMoment);
    EXPECT_NEAR(s.cases(c).head_shear, V, 1e-6 * V);
  }
  // An elastic pile has no moment capacity: nothing is checked, nothing fails.
  EXPECT_EQ(f.rs->run.diag.warning_counts(400), 0);

  const auto report = f.lines("report.txt");
  EXPECT_TRUE(contains(report, "Summary of Pile Responses for LRFD Analyses"));
  EXPECT_TRUE(contains(report, "LRFD Performance by Load Case Combination"));
  EXPECT_TRUE(contains(report, "All LRFD load combinations have passed for all pile sections."));
  EXPECT_TRUE(contains(report, " Infinite "));
  EXPECT_TRUE(contains(report, "Fraction of Allowable Moment Capacity = N/A"));
  EXPECT_FALSE(contains(report, "Distributed Lateral Loads for LRFD:"));  // no group has a profile
  const auto plot = f.lines("plot.txt");
  EXPECT_EQ(count(plot, "Line 11: Num. points on Ytop vs. Length curve for LRFD load case "), 2);
  EXPECT_EQ(count(plot, "Line 13: TopV(lbs), TopY(in)"), 2);
  const auto msg = f.lines("messages.txt");
  EXPECT_TRUE(contains(msg, "Completed Analysis for Load Case 2"));
  EXPECT_TRUE(contains(msg, "Completed Analysis of All Pile Loading Cases"));
}

TEST(Lrfd, MomentCheckAgainstFactoredNominalCapacity) {
  // Combination 2 gets no moment at the head so that its largest moment is
  // Hetenyi's Mmax = (V / beta) e^(-pi/4) sin(pi/4); combination 1 gets
  // a moment large enough to exceed the capacity.
  const double mn = 2.0e6, phi = 0.75;
  LrfdPile f;
  f.give_moment_capacity(mn);
  ProblemData& p = f.rs->problem;
  p.lrfd_combinations(2).factored_moment = 0.0;
  p.lrfd_combinations(1).factored_moment = 2.0e6;
  for (int c = 1; c <= 2; ++c) p.lrfd_combinations(c).phi_moment = phi;
  p.options.narrow_report = true;
  run_lrfd_analysis(*f.rs);
  ASSERT_FALSE(failed(*f.rs));

  const double mmax = 3600.0 / kBeta * std::exp(-kPi / 4.0) * std::sin(kPi / 4.0);
  const LrfdCheck pass = lrfd_moment_check(f.rs->problem, f.rs->section_tables, f.rs->solver, 2, 1);
  EXPECT_TRUE(pass.applicable);
  EXPECT_DOUBLE_EQ(pass.capacity, phi * mn);
  EXPECT_NEAR(pass.fraction / (mmax / (phi * mn)), 1.0, 0.005);
  EXPECT_FALSE(pass.fails());
  EXPECT_EQ(pass.node, f.rs->solver.cases(2).section_moment_node(1));

  // Combination 1: the head moment 2.0e6 in-lb is at least 2.0e6 / 1.5e6 of phi Mn.
  const LrfdCheck fail = lrfd_moment_check(f.rs->problem, f.rs->section_tables, f.rs->solver, 1, 1);
  EXPECT_GE(fail.fraction, 2.0e6 / (phi * mn));
  EXPECT_TRUE(fail.fails());
  EXPECT_EQ(f.rs->run.diag.warning_counts(400), 1);

  const auto report = f.lines("report.txt");
  EXPECT_TRUE(contains(report, "1 LRFD load combinations have failed."));
  // Narrow layout: four response columns, six performance columns 4 blanks apart.
  EXPECT_TRUE(contains(report, "Case    Deflection       in Pile        in Pile       Rotation  "));
  EXPECT_TRUE(contains(report, "----    -------    ------------    ------------    ------------    ------------"));
  EXPECT_EQ(count(report, "FAIL"), 1);
  EXPECT_TRUE(contains(report, "LRFD Load Case No.                    = 1"));
  EXPECT_TRUE(contains(report, "Factored Moment Capacity at Node      =        1500000. in-lbs"));
}

TEST(Lrfd, AMomentCheckWithoutACapacityAtItsThrustIsNotAPass) {
  // The section's bending tables end below the thrust of combination 2 (an
  // input table list with one thrust): its capacity is unknown there, so its
  // check cannot be made. It must be reported as such and never as passed,
  // while combination 1 still fails on its known capacity.
  const double mn = 2.0e6;
  LrfdPile f;
  f.give_moment_capacity(mn);
  ProblemData& p = f.rs->problem;
  p.lrfd_combinations(1).factored_moment = 2.0e6;
  p.lrfd_combinations(2).thrust_index = 2;
  for (int c = 1; c <= 2; ++c) p.lrfd_combinations(c).phi_moment = 0.75;
  run_lrfd_analysis(*f.rs);
  ASSERT_FALSE(failed(*f.rs));

  const LrfdCheck unknown = lrfd_moment_check(f.rs->problem, f.rs->section_tables, f.rs->solver, 2, 1);
  EXPECT_TRUE(unknown.unknown);
  EXPECT_FALSE(unknown.fails());
  EXPECT_TRUE(lrfd_moment_check(f.rs->problem, f.rs->section_tables, f.rs->solver, 1, 1).fails());
  EXPECT_EQ(f.rs->run.diag.warning_counts(400), 1);
  EXPECT_EQ(f.rs->run.diag.warning_counts(359), 1);

  const auto report = f.lines("report.txt");
  EXPECT_TRUE(contains(report, "1 LRFD load combinations have failed."));
  EXPECT_TRUE(contains(report, "1 LRFD moment checks could not be made"));
  EXPECT_EQ(count(report, "No Check"), 2);  // the table row and the summary line
  EXPECT_TRUE(contains(report, " Unknown "));
  EXPECT_FALSE(contains(report, "have passed"));
}

TEST(Lrfd, AllChecksUnknownIsNotAllPassed) {
  LrfdPile f;
  f.give_moment_capacity(2.0e6);
  for (int c = 1; c <= 2; ++c) f.rs->problem.lrfd_combinations(c).thrust_index = 2;
  run_lrfd_analysis(*f.rs);
  ASSERT_FALSE(failed(*f.rs));
  const auto report = f.lines("report.txt");
  EXPECT_FALSE(contains(report, "All LRFD load combinations have passed"));
  EXPECT_TRUE(contains(report, "2 LRFD moment checks could not be made"));
  EXPECT_EQ(f.rs->run.diag.warning_counts(359), 2);
}

TEST(Lrfd, ShearChecksWithShearCapacity) {
  // Without a head moment the largest shear of the long pile is the head
  // shear (V(x) = V e^(-beta x)(cos beta x - sin beta x)); Vn = 10000 lb and
  // phi = 0.75 give 3600 / 7500 = 0.48 for combination 2, and combination 1
  // (8500 lb at the head) fails.
  LrfdPile f;
  f.give_moment_capacity(1.0e9);
  ProblemData& p = f.rs->problem;
  p.options.compute_shear_capacity = true;
  p.sections(1).shear_capacity = 10000.0;
  p.sections(1).has_shear_capacity = true;
  p.lrfd_combinations(2).factored_moment = 0.0;
  run_lrfd_analysis(*f.rs);
  ASSERT_FALSE(failed(*f.rs));
  const LrfdCheck v2 = lrfd_shear_check(f.rs->problem, f.rs->solver, 2, 1);
  EXPECT_DOUBLE_EQ(v2.capacity, 7500.0);
  EXPECT_NEAR(v2.fraction / 0.48, 1.0, 0.005);
  EXPECT_FALSE(v2.fails());
  const LrfdCheck v1 = lrfd_shear_check(f.rs->problem, f.rs->solver, 1, 1);
  EXPECT_GE(v1.fraction, 8500.0 / 7500.0 * 0.995);
  EXPECT_TRUE(v1.fails());
  EXPECT_FALSE(lrfd_moment_check(f.rs->problem, f.rs->section_tables, f.rs->solver, 1, 1).fails());
  EXPECT_EQ(f.rs->run.diag.warning_counts(400), 1);
  const auto report = f.lines("report.txt");
  EXPECT_EQ(count(report, "FAIL"), 1);
  EXPECT_TRUE(contains(report, "The load case and pile section with the greatest level of developed shear "));
  EXPECT_TRUE(contains(report, "Factored Shear Capacity at Node       =           7500. lbs"));
}

TEST(Lrfd, ShearCapacityAskedForButNotGivenIsNoCheck) {
  // ComputeShearCapacity YES on a section without a shear capacity: the
  // capacity is "not given", never "Infinite", and the check is not a pass.
  LrfdPile f;
  f.give_moment_capacity(1.0e9);
  f.rs->problem.options.compute_shear_capacity = true;
  run_lrfd_analysis(*f.rs);
  ASSERT_FALSE(failed(*f.rs));
  const LrfdCheck v = lrfd_shear_check(f.rs->problem, f.rs->solver, 1, 1);
  EXPECT_TRUE(v.not_given);
  EXPECT_TRUE(v.unknown);
  EXPECT_FALSE(v.fails());
  const auto report = f.lines("report.txt");
  EXPECT_FALSE(contains(report, "Infinite"));
  EXPECT_EQ(count(report, " not given  "), 2);  // one row per combination
  EXPECT_TRUE(contains(report, "Factored Shear Capacity at Node       = not given"));
  EXPECT_TRUE(contains(report, "2 LRFD shear checks could not be made: no shear capacity was given"));
  EXPECT_FALSE(contains(report, "have passed"));
}

TEST(Lrfd, AMomentAboveTheNominalCapacityFailsAndIsNamed) {
  // Combination 2 (V = 3600 lb, no head moment) develops Hetenyi's
  // Mmax = (V / beta) e^(-pi/4) sin(pi/4) at the depth pi / (4 beta). With
  // Mn = 0.8 Mmax and a resistance factor of 1.5 the fraction is 0.83: below
  // 1, but the moment exceeds the nominal capacity, so the check fails, and
  // the load case names the depth, the moment and Mn.
  const double mmax = 3600.0 / kBeta * std::exp(-kPi / 4.0) * std::sin(kPi / 4.0);
  const double mn = 0.8 * mmax;
  LrfdPile f;
  f.give_moment_capacity(mn);
  ProblemData& p = f.rs->problem;
  p.n_lrfd_combinations = 1;
  p.lrfd_combinations(1) = p.lrfd_combinations(2);
  p.lrfd_combinations(1).factored_moment = 0.0;
  p.lrfd_combinations(1).phi_moment = 1.5;
  run_lrfd_analysis(*f.rs);
  ASSERT_FALSE(failed(*f.rs));
  const LrfdCheck m = lrfd_moment_check(f.rs->problem, f.rs->section_tables, f.rs->solver, 1, 1);
  EXPECT_NEAR(m.fraction, 1.0 / (0.8 * 1.5), 0.01);
  EXPECT_TRUE(m.over_nominal);
  EXPECT_TRUE(m.fails());
  EXPECT_EQ(f.rs->run.diag.warning_counts(400), 1);
  EXPECT_EQ(f.rs->run.diag.warning_counts(361), 1);
  const auto report = f.lines("report.txt");
  EXPECT_TRUE(contains(report, "**** Warning - Bending Moment Exceeds the Nominal Moment Capacity ****"));
  EXPECT_TRUE(contains(report, "The bending moment in pile section 1 exceeds its nominal moment capacity:"));
  const SolverState& st = f.rs->solver;
  const int node = st.cases(1).section_moment_node(1);
  const double depth_ft = st.depth(node) / 12.0;
  EXPECT_NEAR(st.depth(node), kPi / (4.0 * kBeta), st.h);
  Line depth_line, mn_line;
  depth_line.a("   Depth below pile head        = ");
  real_field(depth_line, depth_ft, 14).a(" feet");
  mn_line.a("   Nominal moment capacity      = ");
  real_field(mn_line, mn, 14).a(" inch-lbs");
  EXPECT_TRUE(contains(report, depth_line.str()));
  EXPECT_TRUE(contains(report, mn_line.str()));
}

TEST(Lrfd, ElasticSectionWithMomentCapacity) {
  // A type 12 section, checked by hand on four nodes with phi = 0.5:
  //   node        1      2      3      4
  //   M          100    300   -200     0
  //   capacity  1000   1000    400   100   -> |M / (phi cap)| = 0.2, 0.6, 1.0, 0
  // Tapered: the node with the largest fraction governs (node 3, fraction 1.0,
  // which fails). Not tapered: the capacity at the node of the largest moment
  // (node 2: 300 / 500). H-pile shapes: the nominal capacity of the bending
  // table at the combination's thrust (300 / (0.5 * 1500) = 0.4).
  struct Case {
    int shape;
    bool tapered;
    int node;
    double fraction;
  } cases[] = {{2, true, 3, 1.0}, {2, false, 2, 0.6}, {4, false, 2, 0.4}};
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << "shape " << k.shape << " tapered " << k.tapered);
    auto rs = make_run_state();
    ProblemData& p = rs->problem;
    p.n_sections = 1;
    p.sections(1).type = SectionType::kElasticWithCapacity;
    p.sections(1).elastic.shape = k.shape;
    p.n_property_points = 2;
    p.properties(1).inertia = 100.0;
    p.properties(2).inertia = k.tapered ? 50.0 : 100.0;
    p.n_lrfd_combinations = 1;
    p.lrfd_combinations(1).phi_moment = 0.5;
    p.lrfd_combinations(1).thrust_index = 2;
    SolverState& s = rs->solver;
    rs->section_tables.table(1)(2).nominal_moment = 1500.0;
    s.n_nodes = 4;
    const double m[] = {100.0, 300.0, -200.0, 0.0}, cap[] = {1000.0, 1000.0, 400.0, 100.0};
    for (int j = 1; j <= 4; ++j) {
      s.section(j) = 1;
      s.case_moment(1)(j) = m[j - 1];
      rs->section_tables.moment_capacity(j) = cap[j - 1];
    }
    s.cases(1).section_moment(1) = 300.0;
    s.cases(1).section_moment_node(1) = 2;
    const LrfdCheck c = lrfd_moment_check(rs->problem, rs->section_tables, rs->solver, 1, 1);
    EXPECT_EQ(c.node, k.node);
    EXPECT_DOUBLE_EQ(c.fraction, k.fraction);
    EXPECT_EQ(c.fails(), k.fraction >= 1.0);
  }
}

TEST(Lrfd, DistributedLoadsAreTheFactoredSumOfTheGroups) {
  // Dead load profile rising linearly from 0 at the head to w0 at the tip:
  // the trapezoidal rule is exact, so an interior node carries w0 x / L and the
  // head node (integral over h/2 divided by h/2) w0 h / (4 L); times 1.25.
  LrfdPile f;
  ProblemData& p = f.rs->problem;
  const double w0 = 10.0;
  DistLoadProfile& d = p.lrfd_loads(1).dist_load;
  d.n_points = 2;
  d.points(1) = {0.0, 0.0};
  d.points(2) = {kLength, w0};
  discretise_pile(*f.rs, f.rs->problem.pile_length, 1);
  apply_lrfd_distributed_loads(*f.rs, 1);
  const SolverState& s = f.rs->solver;
  EXPECT_NEAR(s.q_dist(1), 1.25 * w0 * s.h / (4.0 * kLength), 1e-9);
  for (int j : {2, 101, 400}) EXPECT_NEAR(s.q_dist(j), 1.25 * w0 * s.depth(j) / kLength, 1e-9) << j;
  EXPECT_DOUBLE_EQ(s.q(101), s.q_dist(101));
  const auto report = f.lines("report.txt");
  EXPECT_EQ(count(report, "Sums of Distributed Lateral Load Per Unit Length due to Dead Loads"), 1);
  EXPECT_FALSE(contains(report, "due to Live Loads"));
}

}  // namespace
}  // namespace varko::testing
