// Secant bending stiffness of a node from its section's moment-curvature
// table, and the interpolation between axial thrusts.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "report/section_report.hpp"
#include "section/elastic_tables.hpp"
#include "tests/solver/solver_fixture.hpp"

namespace varko::testing {
namespace {

// A bilinear table in kip-in units: EI0 = 1e5 kip-in^2 up to M = 100 kip-in at
// phi = 1e-3, then M rises to 150 kip-in at phi = 1e-2.
void fill_table(MeiTable& t, double scale) {
  t.n_points = 3;
  const double phi[] = {1e-4, 1e-3, 1e-2};
  const double m[] = {10.0, 100.0, 150.0};
  for (int j = 1; j <= 3; ++j) {
    t.curvature(j) = phi[j - 1];
    t.moment(j) = m[j - 1] * scale;
    t.stiffness(j) = t.moment(j) / t.curvature(j);
  }
}

struct NonlinearPile : PileFixture {
  NonlinearPile() : PileFixture(600.0, 24.0, 29.0e6, 10000.0, 100) {
    ProblemData& p = rs->problem;
    p.sections(1).type = SectionType::kUserNonlinearEI;
    SectionTables& mei = rs->section_tables;
    mei.n_thrusts = 2;
    mei.thrust(1) = 0.0;
    mei.thrust(2) = 100.0;
    fill_table(mei.table(1)(1), 1.0);
    fill_table(mei.table(1)(2), 2.0);  // twice as strong under 100 kips
    discretise_pile(*rs, rs->problem.pile_length, 1);
  }
};

TEST(BendingStiffness, SecantStiffnessFromTheTable) {
  // The lookup needs only the bending tables and the solver's node tables.
  auto tables = std::make_unique<SectionTables>();
  auto ws = std::make_unique<SolverState>();
  fill_table(tables->table(1)(1), 1.0);
  struct Case {
    double m, phi, ei;  // kip-in, rad/in, lb-in^2
    bool beyond;
  } cases[] = {
      {5.0, 5e-3, 1e5 * 1000.0, false},                 // moment below the first point: EI0
      {50.0, 5e-5, 1e5 * 1000.0, false},                // curvature below the first point: EI0
      {120.0, 5.5e-3, 125.0 / 5.5e-3 * 1000.0, false},  // on the second segment
      {200.0, 2e-2, 150.0 / 2e-2 * 1000.0, true},       // beyond the table: M_last / phi
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phi);
    ws->node_beyond_table(5) = 0;
    ws->beyond_table = false;
    EXPECT_NEAR(fn_EI_of_node(*tables, UnitSystem::kUscs, *ws, 5, 1, 1, c.m, c.phi), c.ei, 1e-9 * c.ei);
    EXPECT_EQ(ws->node_beyond_table(5) != 0, c.beyond);
    EXPECT_EQ(ws->beyond_table, c.beyond);
    EXPECT_DOUBLE_EQ(ws->ei_elastic(5), 1e5 * 1000.0);
  }
}

TEST(BendingStiffness, UpdateInterpolatesBetweenThrusts) {
  NonlinearPile f;
  RunState& rs = *f.rs;
  SolverState& s = rs.solver;
  // A curvature of 5.5e-3 /in at node 11: y'' from a parabola y = c x^2 / 2.
  const double phi = 5.5e-3;
  for (int j = 1; j <= s.n_nodes + 1; ++j) s.y(j) = 0.5 * phi * (s.depth(j) - 60.0) * (s.depth(j) - 60.0);
  s.y(s.n_nodes + 1) = 0.0;
  s.y0 = 0.5 * phi * 66.0 * 66.0;
  for (int j = 1; j <= s.n_nodes; ++j) s.ei(j) = 1e8;  // moment 550 kip-in: beyond the first points
  const HeadCondition head{HeadLoadType::kShearMoment, 0.0, 0.0, 25000.0};  // 25 kips
  s.thrust_bracket = thrust_bracket(rs.section_tables, 25.0);
  EXPECT_EQ(s.thrust_bracket, 1);
  update_bending_stiffness(pile_model(rs.problem, rs.section_tables, s), head, s);
  const double ei1 = 125.0 / phi * 1000.0;  // thrust 0: M = 125 kip-in on the second segment
  const double ei2 = 250.0 / phi * 1000.0;  // thrust 100
  EXPECT_NEAR(s.ei(11), ei2 - (ei2 - ei1) * (100.0 - 25.0) / 100.0, 1e-6 * ei1);
  EXPECT_EQ(thrust_bracket(rs.section_tables, 150.0), 2);
  EXPECT_EQ(thrust_bracket(rs.section_tables, -5.0), 1);
}

TEST(BendingStiffness, ElasticSectionNeverChanges) {
  PileFixture f(600.0, 24.0, 29.0e6, 10000.0, 100);
  discretise_pile(*f.rs, f.rs->problem.pile_length, 1);
  SolverState& s = f.rs->solver;
  for (int j = 1; j <= s.n_nodes; ++j) s.y(j) = 1e-3 * j * j;
  update_bending_stiffness(pile_model(f.rs->problem, f.rs->section_tables, s), HeadCondition{}, s);
  for (int j = 1; j <= s.n_nodes; ++j) EXPECT_EQ(s.ei(j), 29.0e6 * 10000.0);
}

TEST(BendingStiffness, ElasticTablesAndTheirRecords) {
  PileFixture f(600.0, 24.0, 29.0e6, 10000.0, 100);
  Thrusts thrusts;
  thrusts.n = 2;
  thrusts.value(2) = 50.0;
  build_elastic_tables(1, f.rs->problem.properties(1), thrusts, f.rs->problem.options.units, f.rs->section_tables);
  write_elastic_tables(report_channel(*f.rs), f.rs->run.plot, 1, f.rs->problem.options.units, f.rs->section_tables);
  const MeiTable& t = f.rs->section_tables.table(1)(2);
  EXPECT_EQ(t.n_points, 150);
  EXPECT_DOUBLE_EQ(t.stiffness(7), 2.9e8);  // kip-in^2
  EXPECT_DOUBLE_EQ(t.curvature(7), 70.0);
  EXPECT_DOUBLE_EQ(t.moment(7), 2.9e8 * 70.0);
  auto plot = f.lines("plot.txt");
  ASSERT_EQ(plot.size(), 1u + 2u * 151u);
  EXPECT_EQ(plot[0], "    2" + std::string(99, ' ') + "Line 3e : Number of axial thrusts for elastic section");
  EXPECT_EQ(plot[152].substr(0, 50), "  150            0.5000000E+02  0.0000000E+00     ");
  EXPECT_EQ(plot[152].substr(104),
            "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. "
            "(in-kips) for linear EI pile at top of section");
  EXPECT_EQ(plot[302].substr(0, 45), "  0.4350000E+12  0.2900000E+09  0.1500000E+04");
  EXPECT_EQ(plot[302].substr(104),
            "Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for "
            "Sect#=1, AxLd#=2, CurvPnt#=150");
  auto rep = read_lines(f.dir.path() / "report.txt");
  EXPECT_EQ(rep.back(), "Moment-curvature properties were derived from elastic section properties");
}

}  // namespace
}  // namespace varko::testing

namespace varko::testing {
namespace {

TEST(BendingStiffness, NonlinearSectionWithALinearTableMatchesHetenyi) {
  // A table of constant EI through the nonlinear update reproduces the elastic
  // beam on a Winkler foundation: y0 = 2 V beta / k.
  const double EI = 2.9e11, k = 2400.0, V = 10000.0;
  const double beta = std::pow(k / (4.0 * EI), 0.25);
  const double length = 12.0 / beta;
  PileFixture f(length, 24.0, 29.0e6, 10000.0, 500);
  f.rs->problem.sections(1).type = SectionType::kUserNonlinearEI;
  f.add_subgrade(0.0, length + 10.0, 100.0);
  f.add_case(HeadLoadType::kShearMoment, V, 0.0, 30000.0);
  SectionTables& mei = f.rs->section_tables;
  mei.n_thrusts = 2;
  mei.thrust(1) = 0.0;
  mei.thrust(2) = 100.0;
  for (int t = 1; t <= 2; ++t) {
    MeiTable& tab = mei.table(1)(t);
    tab.n_points = 10;
    for (int j = 1; j <= 10; ++j) {
      tab.curvature(j) = 1e-6 * j;
      tab.stiffness(j) = EI / 1000.0;  // kip-in^2
      tab.moment(j) = tab.stiffness(j) * tab.curvature(j);
    }
  }
  f.solve(1);
  ASSERT_FALSE(failed(*f.rs));
  // The axial thrust of 30 kips softens the beam-column slightly (P / (4 EI) << beta^2).
  const double b2 = beta * beta, P = 30000.0;
  const double l = std::sqrt(b2 - P / (4.0 * EI)), m = std::sqrt(b2 + P / (4.0 * EI));
  const double Bp = (l * l - m * m) / (2.0 * l * m);
  const double d1 = -l + m * Bp;
  const double d3 = (-l * l * l + 3.0 * l * m * m) + (3.0 * l * l * m - m * m * m) * Bp;
  const double y0 = V / (EI * d3 + P * d1);
  EXPECT_NEAR(f.rs->solver.y(1), y0, 0.005 * y0);
  EXPECT_DOUBLE_EQ(f.rs->solver.ei(100), EI);
  EXPECT_FALSE(f.rs->solver.beyond_table);  // the largest curvature, about 1.6e-6 /in, lies inside the table
}

}  // namespace
}  // namespace varko::testing
