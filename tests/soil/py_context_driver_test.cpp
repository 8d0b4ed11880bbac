// The clay and sand criteria driven by the framework over the nodes of a
// layer, checked against hand calculations and the statics of a whole case.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/soil_run.hpp"
#include "tests/solver/solver_fixture.hpp"

namespace varko::testing {
namespace {

TEST(ContextDriver, SoftClayModulusFollowsMatlock) {
  PileFixture f(600.0, 24.0, 29.0e6, 10000.0, 100);
  SoilLayer& l = f.add_layer(PyModelCode::kSoftClay, 0.0, 700.0);
  for (SoilProperties* e : {&l.top, &l.bottom}) {
    e->cohesion = 5.0;  // psi
    e->gamma = 0.02;    // pci
    e->eps50 = 0.01;
  }
  RunState& rs = *f.rs;
  reset_soil_state(rs.problem, rs.soil);
  build_layer_table(rs.problem, rs.soil);
  discretise_pile(rs, rs.problem.pile_length, 1);
  for (int j = 1; j <= rs.solver.n_nodes; ++j) rs.solver.y(j) = 0.5;
  update_soil_springs(rs, false, false);
  ASSERT_FALSE(failed(rs));
  // Matlock (1970): pu = min((3 + g x / c + 0.5 x / b) c b, 9 c b), y50 = 2.5 eps50 b,
  // p = 0.5 pu (y / y50)^(1/3).
  for (int j : {2, 11, 51, 101}) {
    SCOPED_TRACE(j);
    const double x = rs.solver.depth(j);
    const double pu = std::min((3.0 + 0.02 * x / 5.0 + 0.5 * x / 24.0) * 5.0 * 24.0, 9.0 * 5.0 * 24.0);
    const double p = 0.5 * pu * std::cbrt(0.5 / (2.5 * 0.01 * 24.0));
    EXPECT_NEAR(rs.solver.es(j), p / 0.5, 1e-9 * p);
  }
}

TEST(ContextDriver, LayeredSoilCaseBalancesTheHeadShear) {
  PileFixture f(600.0, 24.0, 29.0e6, 10000.0, 200);
  SoilLayer& a = f.add_layer(PyModelCode::kSoftClay, 0.0, 120.0);
  for (SoilProperties* e : {&a.top, &a.bottom}) {
    e->cohesion = 3.0;
    e->gamma = 0.02;
  }
  SoilLayer& b = f.add_layer(PyModelCode::kApiSand, 120.0, 700.0);
  for (SoilProperties* e : {&b.top, &b.bottom}) {
    e->phi = 35.0;  // degrees
    e->gamma = 0.035;
    e->k = 90.0;
  }
  const double V = 20000.0;
  f.add_case(HeadLoadType::kShearMoment, V, 0.0);
  f.solve(1);
  ASSERT_FALSE(failed(*f.rs));
  write_load_case_results(*f.rs, 1);
  const SolverState& s = f.rs->solver;
  EXPECT_GT(s.iteration, 6);  // nonlinear: several passes
  EXPECT_NE(f.rs->soil.eq_depth_top(2), kEquivalentDepthUnset);
  EXPECT_GT(f.rs->soil.f0(1), 0.0);
  double sum = 0.0;
  for (int j = 1; j <= s.n_nodes; ++j) sum += s.reaction(j) * s.h * ((j == 1 || j == s.n_nodes) ? 0.5 : 1.0);
  EXPECT_LT(std::fabs(sum + V) / V, 2e-3);
}

// Secant moduli of an API sand layer after one pass at deflection y; with a
// first pass in `before` (friction angle, deflection) at the same nodes, so
// that each node already holds the curve of that pass.
std::vector<double> api_sand_moduli(double phi, double slope_degrees, double y, const double* before = nullptr) {
  PileFixture f(600.0, 24.0, 29.0e6, 10000.0, 100);
  SoilLayer& l = f.add_layer(PyModelCode::kApiSand, 0.0, 700.0);
  RunState& rs = *f.rs;
  rs.problem.ground_slope = rs.problem.effective_slope = slope_degrees * kDegreesToRadians;
  auto pass = [&](double friction, double deflection) {
    for (SoilProperties* e : {&l.top, &l.bottom}) {
      e->phi = friction;
      e->gamma = 0.035;
      e->k = 90.0;
    }
    build_layer_table(rs.problem, rs.soil);
    discretise_pile(rs, rs.problem.pile_length, 1);
    for (int j = 1; j <= rs.solver.n_nodes; ++j) rs.solver.y(j) = deflection;
    update_soil_springs(rs, false, false);
  };
  reset_soil_state(rs.problem, rs.soil);
  if (before != nullptr) pass(before[0], before[1]);
  pass(phi, y);
  EXPECT_FALSE(failed(rs));
  return {rs.solver.es.data() + 1, rs.solver.es.data() + rs.solver.n_nodes};
}

// A node keeps the curve of its last pass and uses it again only for the same
// soil: other soil at the same nodes, or on sloping ground a deflection of the
// other sign (the passive wedge then faces down the slope), gives exactly the
// moduli of a run that never saw the first pass.
TEST(ContextDriver, ApiSandCurveKeptAtANodeIsUsedOnlyForTheSameSoil) {
  struct Case {
    const char* what;
    double phi, slope, y;
    double before[2];
  };
  for (const Case& c : {Case{"other friction angle", 30.0, 0.0, 0.5, {38.0, 0.5}},
                        Case{"same soil, other deflection", 35.0, 0.0, 0.2, {35.0, 0.5}},
                        Case{"sloping ground, deflection reversed", 35.0, 10.0, -0.5, {35.0, 0.5}}}) {
    SCOPED_TRACE(c.what);
    const std::vector<double> fresh = api_sand_moduli(c.phi, c.slope, c.y);
    const std::vector<double> after = api_sand_moduli(c.phi, c.slope, c.y, c.before);
    ASSERT_EQ(fresh.size(), after.size());
    for (std::size_t j = 0; j < fresh.size(); ++j) ASSERT_EQ(fresh[j], after[j]) << "node " << j + 2;
  }
  // The reversed deflection does change the curve on the slope, so the case
  // above would see a curve wrongly kept.
  EXPECT_NE(api_sand_moduli(35.0, 10.0, 0.5)[20], api_sand_moduli(35.0, 10.0, -0.5)[20]);
}

}  // namespace
}  // namespace varko::testing

namespace varko::testing {
namespace {

TEST(ContextDriver, PrintedSoftClayCurve) {
  PileFixture f(600.0, 24.0, 29.0e6, 10000.0, 100);
  SoilLayer& l = f.add_layer(PyModelCode::kSoftClay, 0.0, 700.0);
  for (SoilProperties* e : {&l.top, &l.bottom}) {
    e->cohesion = 5.0;
    e->gamma = 0.02;
    e->eps50 = 0.01;
  }
  ProblemData& p = f.rs->problem;
  p.options.print_py_curves = 1;
  p.n_print_depths = 1;
  p.print_depths(1).depth = 120.0;
  f.add_case(HeadLoadType::kShearMoment, 5000.0, 0.0);
  f.solve(1);
  ASSERT_FALSE(failed(*f.rs));
  print_py_curves_first_case(*f.rs);
  ASSERT_FALSE(failed(*f.rs));
  auto plot = f.lines("plot.txt");
  ASSERT_EQ(plot.size(), 19u);
  EXPECT_EQ(plot[1].substr(0, 20), "  0.1200000E+03   17");
  EXPECT_EQ(plot[1].substr(104, 14), "Line 7:  Soft ");
  EXPECT_EQ(plot[18].substr(104), "Line 8(17): y(in), p(lb/in), for soft clay");
  // The last point lies on the plateau: p = pu = (3 + 0.02*120/5 + 0.5*120/24) 5 24.
  const double pu = (3.0 + 0.02 * 120.0 / 5.0 + 0.5 * 120.0 / 24.0) * 5.0 * 24.0;
  EXPECT_NEAR(std::strtod(plot[18].substr(15, 15).c_str(), nullptr), pu, 1e-5 * pu);
}

}  // namespace
}  // namespace varko::testing
