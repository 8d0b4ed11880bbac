// The p-y framework: strength at depth across layer interfaces, averages,
// multipliers, sloping-ground factors, the layering integral and the two
// models of this build.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/soil_run.hpp"
#include "tests/solver/solver_fixture.hpp"

namespace varko::testing {
namespace {

// Adds a layer with its top and bottom cohesion set and returns it, so callers can edit more
// properties.
SoilLayer& layer_with_strength(PileFixture& f, PyModelCode code, double top, double bottom, double c_top,
                               double c_bottom) {
  SoilLayer& l = f.add_layer(code, top, bottom);
  l.top.cohesion = c_top;
  l.bottom.cohesion = c_bottom;
  return l;
}

// The lookups' view of the fixture's soil profile and pile.
ProfileView view(const RunState& rs) { return {rs.problem, rs.soil, rs.solver.length, rs.solver.h, rs.run.labels}; }

// Five 120 in layers span 0 to 600 in, and each case probes one interface rule of fn_c.
TEST(PyFramework, StrengthAtLayerInterfaces) {
  PileFixture f(600.0, 24.0, 29.0e6, 10000.0, 100);
  layer_with_strength(f, PyModelCode::kSoftClay, 0.0, 120.0, 2.0, 3.0);
  layer_with_strength(f, PyModelCode::kStfClyAW, 120.0, 240.0, 5.0, 7.0);
  layer_with_strength(f, PyModelCode::kWeakRock, 240.0, 360.0, 100.0, 100.0);
  layer_with_strength(f, PyModelCode::kSand, 360.0, 480.0, 0.0, 0.0);
  layer_with_strength(f, PyModelCode::kSoftClay, 480.0, 600.0, 4.0, 6.0);
  RunState& rs = *f.rs;
  build_layer_table(rs.problem, rs.soil);
  discretise_pile(rs, rs.problem.pile_length, 1);
  struct Case {
    double x, c;
    bool at_profile_node;  // an interface inside the profile, not its last point
  } cases[] = {
      {60.0, 2.5, false},                      // inside a layer: linear
      {120.0, 4.0, true},                      // clay on clay: the mean
      {240.0, (2.0 * 7.0 + 100.0) / 2, true},  // clay on rock: (2 c + qu) / 2
      {360.0, 100.0, true},                    // rock on sand: the rock above
      {480.0, 4.0, true},                      // sand on clay: the clay below
      {600.0, 6.0, false},                     // the last point
      {600.0 + 1e-7, 6.0, false},              // within the tolerance of the last point
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    const Strength s = fn_c(view(rs), c.x, rs.run.diag);
    EXPECT_DOUBLE_EQ(s.value, c.c);
    EXPECT_EQ(s.at_profile_node, c.at_profile_node);
    EXPECT_FALSE(failed(rs));
  }
  // 1e-7 past the last point is accepted, but 1e-5 past it gives 0 and error 105.
  EXPECT_EQ(fn_c(view(rs), 600.0 + 1e-5, rs.run.diag).value, 0.0);
  EXPECT_EQ(rs.run.diag.error_number, 105);
}

// An interface between two sand layers has no strength rule; fn_c returns 0, sets error 230 and
// writes Runtime Error No. 30 to the report.
TEST(PyFramework, StrengthInterfaceOfTwoSandsIsAnError) {
  PileFixture f(600.0, 24.0, 29.0e6, 10000.0, 100);
  layer_with_strength(f, PyModelCode::kSand, 0.0, 120.0, 0.0, 0.0);
  layer_with_strength(f, PyModelCode::kApiSand, 120.0, 700.0, 0.0, 0.0);
  build_layer_table(f.rs->problem, f.rs->soil);
  discretise_pile(*f.rs, f.rs->problem.pile_length, 1);
  EXPECT_EQ(fn_c(view(*f.rs), 120.0, f.rs->run.diag).value, 0.0);
  EXPECT_EQ(f.rs->run.diag.error_number, 230);
  auto rep = f.lines("report.txt");
  EXPECT_EQ(rep[0], "***** Runtime Error No. 30 *****");
}

// Layer a has unit weight 0.04 to 0.06 (mean 0.05) and strength 2 to 4 (mean 3); layer b is
// uniform at 0.03 and 6.
TEST(PyFramework, AveragesAboveADepth) {
  PileFixture f(600.0, 24.0, 29.0e6, 10000.0, 100);
  SoilLayer& a = layer_with_strength(f, PyModelCode::kSoftClay, 0.0, 120.0, 2.0, 4.0);
  SoilLayer& b = layer_with_strength(f, PyModelCode::kSoftClay, 120.0, 700.0, 6.0, 6.0);
  a.top.gamma = 0.04;
  a.bottom.gamma = 0.06;
  b.top.gamma = b.bottom.gamma = 0.03;
  build_layer_table(f.rs->problem, f.rs->soil);
  discretise_pile(*f.rs, f.rs->problem.pile_length, 1);
  // Trapezoids: 120 in of 0.05 and 60 in of 0.03 over 180 in.
  const ProfileView v = view(*f.rs);
  Diagnostics& d = f.rs->run.diag;
  EXPECT_DOUBLE_EQ(average_unit_weight_above(v, 180.0, d), (120.0 * 0.05 + 60.0 * 0.03) / 180.0);
  EXPECT_DOUBLE_EQ(average_strength_above(v, 180.0, d), (120.0 * 3.0 + 60.0 * 6.0) / 180.0);
  // At depth 0 the average is the unit weight at the top.
  EXPECT_DOUBLE_EQ(average_unit_weight_above(v, 0.0, d), 0.04);
  // 800 in lies below the 700 in profile, giving 0 and error 115.
  EXPECT_EQ(average_unit_weight_above(v, 800.0, d), 0.0);
  EXPECT_EQ(f.rs->run.diag.error_number, 115);
}

TEST(PyFramework, MultipliersOutsideTheTableAreOne) {
  PileFixture f(600.0, 24.0, 29.0e6, 10000.0, 100);
  ProblemData& p = f.rs->problem;
  // Rows are (depth, pm, ym), interpolated linearly in depth. At 60 in, halfway between rows 1 and
  // 2, this gives pm = 0.75 and ym = 1.5. At 180 in, between rows 3 and 4, it gives 0.9 and 1.25.
  p.n_py_modifiers = 4;
  p.py_modifiers(1) = {0.0, 1.0, 1.0};
  p.py_modifiers(2) = {120.0, 0.5, 2.0};
  p.py_modifiers(3) = {120.0, 0.8, 1.5};  // a step at 120 in: the lower row applies there
  p.py_modifiers(4) = {240.0, 1.0, 1.0};
  struct Case {
    double x, pm, ym;
  } cases[] = {{-1.0, 1.0, 1.0},   {60.0, 0.75, 1.5}, {120.0, 0.8, 1.5},
               {180.0, 0.9, 1.25}, {240.0, 1.0, 1.0}, {300.0, 1.0, 1.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    PyMultipliers m = py_multipliers_at(f.rs->problem, c.x);
    EXPECT_DOUBLE_EQ(m.pm, c.pm);
    EXPECT_DOUBLE_EQ(m.ym, c.ym);
  }
}

// The applied factor is 1 / (1 + tan θ) when y and θ have the same sign, and 1 / (1 − tan θ)
// otherwise. With y = 0, the θ = 10 case takes the 1 / (1 − tan θ) value unless the soft flag is
// set, which gives 1.
TEST(PyFramework, SlopingGroundFactors) {
  PileFixture f(600.0, 24.0, 29.0e6, 10000.0, 100);
  const double t = std::tan(10.0 * kDegreesToRadians);
  struct Case {
    double theta, y;
    bool soft;
    double applied;
  } cases[] = {
      {10.0, 1.0, false, 1.0 / (1.0 + t)},
      {10.0, -1.0, false, 1.0 / (1.0 - t)},
      {-10.0, 1.0, false, 1.0 / (1.0 - t)},
      {-10.0, -1.0, false, 1.0 / (1.0 + t)},
      {10.0, 0.0, true, 1.0},
      {10.0, 0.0, false, 1.0 / (1.0 - t)},
      {0.0, 1.0, false, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.theta);
    f.rs->problem.effective_slope = c.theta * kDegreesToRadians;
    SlopeFactorSet sf = sloping_ground_factors(f.rs->problem, c.y, c.soft);
    EXPECT_NEAR(sf.applied, c.applied, 1e-12);
    if (c.theta == 0.0) {
      EXPECT_EQ(sf.positive_y, 1.0);
      EXPECT_EQ(sf.negative_y, 1.0);
    }
  }
}

TEST(PyFramework, LayeringIntegralReplacesSmallIntegrals) {
  PileFixture f(600.0, 24.0, 29.0e6, 10000.0, 100);
  SoilState& soil = f.rs->soil;
  soil.f0(1) = 500.0;
  soil.f0(2) = 0.005;  // small: replaced by its substitute, 0 unless liquefied sand set one
  soil.f0(3) = 0.001;
  soil.f0_substitute(3) = 40.0;
  // Layers 1 to 3 give 500 + 0 (layer 2's small integral replaced by its unset substitute) + 40
  // (layer 3's substitute) = 540.
  EXPECT_DOUBLE_EQ(layering_integral_above(f.rs->soil, 4), 540.0);
  soil.f0(1) = 2e20;  // a runaway sum restarts at 100
  EXPECT_DOUBLE_EQ(layering_integral_above(f.rs->soil, 2), 100.0);
}

TEST(PyFramework, ElasticSubgradeModulusIgnoresDeflection) {
  PileFixture f(600.0, 24.0, 29.0e6, 10000.0, 100);
  SoilLayer& l = f.add_layer(PyModelCode::kElastSG, 0.0, 600.0);
  // Esg varies linearly from 100 at the top to 400 at 600 in, so it is 250 at 300 in. pm = 0.5 and
  // ym = 2 at both rows apply over the whole layer.
  l.top.subgrade_modulus = 100.0;
  l.bottom.subgrade_modulus = 400.0;
  ProblemData& p = f.rs->problem;
  p.n_py_modifiers = 2;
  p.py_modifiers(1) = {0.0, 0.5, 2.0};
  p.py_modifiers(2) = {600.0, 0.5, 2.0};
  build_layer_table(f.rs->problem, f.rs->soil);
  discretise_pile(*f.rs, f.rs->problem.pile_length, 1);
  // The three deflections, including 0, must all give the same modulus: 0.5 × 250 × 24 / 2 = 3000.
  for (double y : {0.0, 0.01, 5.0}) {
    for (int j = 1; j <= f.rs->solver.n_nodes; ++j) f.rs->solver.y(j) = y;
    update_soil_springs(*f.rs, false, false);
    // Node 51 at 300 in: Esg = 250 pci; Es = pm Esg b / ym.
    EXPECT_DOUBLE_EQ(f.rs->solver.es(51), 0.5 * 250.0 * 24.0 / 2.0);
  }
}

TEST(PyFramework, UserCurvesInterpolatedBetweenTopAndBottom) {
  PileFixture f(600.0, 24.0, 29.0e6, 10000.0, 100);
  SoilLayer& l = f.add_layer(PyModelCode::kUserPy, 0.0, 600.0);
  // At node 51 (300 in, mid-depth) the interpolated curve is (0, 0), (1, 200), (2, 300), and each
  // case checks Es = p / y there.
  l.top.n_user_py = l.bottom.n_user_py = 3;
  l.top.user_py(1) = {0.0, 0.0};
  l.top.user_py(2) = {1.0, 100.0};
  l.top.user_py(3) = {2.0, 150.0};
  l.bottom.user_py(1) = {0.0, 0.0};
  l.bottom.user_py(2) = {1.0, 300.0};
  l.bottom.user_py(3) = {2.0, 450.0};
  build_layer_table(f.rs->problem, f.rs->soil);
  discretise_pile(*f.rs, f.rs->problem.pile_length, 1);
  SolverState& s = f.rs->solver;
  struct Case {
    double y, es;
  } cases[] = {
      {1.5, 250.0 / 1.5},                       // top 125, bottom 375, mean 250 at mid-depth
      {-1.5, 250.0 / 1.5}, {3.0, 300.0 / 3.0},  // beyond both curves: the last p, Es falls as 1/y
      {6.0, 300.0 / 6.0},  {0.0, 200.0},        // initial slopes 100 and 300
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y);
    s.y(51) = c.y;
    update_soil_springs(*f.rs, false, false);
    EXPECT_DOUBLE_EQ(s.es(51), c.es);
  }
  // The layer's integral of ultimate resistance: h times the last p at every node.
  double expected = 0.0;
  // The last p runs from 150 at the top to 450 at 600 in; every node, including the end nodes,
  // adds a full h.
  for (int j = 1; j <= s.n_nodes; ++j) expected += s.h * (150.0 + 300.0 * s.vdepth(j) / 600.0);
  EXPECT_NEAR(f.rs->soil.f0(1), expected, 1e-9 * expected);
}

TEST(PyFramework, FrozenSoilLayerKeepsTheStartModulus) {
  PileFixture f(600.0, 24.0, 29.0e6, 10000.0, 100);
  f.add_layer(PyModelCode::kFrzSoil, 0.0, 700.0);
  f.add_case(HeadLoadType::kShearMoment, 1000.0, 0.0);
  f.solve(1);
  EXPECT_FALSE(failed(*f.rs));
  // After a full solve with a 1000 head shear, the modulus at node 50 is still exactly 50000.
  EXPECT_EQ(f.rs->solver.es(50), 50000.0);
}

}  // namespace
}  // namespace varko::testing

namespace varko::testing {
namespace {

TEST(PyFramework, IntegralOfUltimateResistanceOverALayer) {
  PileFixture f(600.0, 24.0, 29.0e6, 10000.0, 100);
  // Two subgrade layers meet at 100 in. With 6 in node spacing, layer 1's last node is node 17 at
  // 96 in.
  f.add_subgrade(0.0, 100.0, 100.0);
  f.add_subgrade(100.0, 700.0, 100.0);
  RunState& rs = *f.rs;
  build_layer_table(rs.problem, rs.soil);
  discretise_pile(rs, rs.problem.pile_length, 1);
  // pu = 10 lb/in at every node of layer 1 (nodes 1 to 17, 0 to 96 in): the
  // trapezoids give 96 in of it, the extension the 4 in down to the bottom.
  const SectionWidth width(rs.problem);
  const SpringQuery q = spring_query(rs, width);
  for (int j = rs.soil.first_node(1); j <= rs.soil.last_node(1); ++j)
    accumulate_f0(rs.soil, q, 1, j, 10.0, 10.0, 0.0, true);
  EXPECT_DOUBLE_EQ(rs.soil.f0(1), 1000.0);
  // The extension flag off leaves only the 96 in of trapezoids: 960. This is not 1960, so this
  // sweep does not add onto the first one's total.
  for (int j = rs.soil.first_node(1); j <= rs.soil.last_node(1); ++j)
    accumulate_f0(rs.soil, q, 1, j, 10.0, 10.0, 0.0, false);
  EXPECT_DOUBLE_EQ(rs.soil.f0(1), 960.0);
}

TEST(PyFramework, CorrectionStoppingLayerTurnsTheCorrectionOffBelowIt) {
  PileFixture f(600.0, 24.0, 29.0e6, 10000.0, 100);
  auto user = [&](double top, double bottom) {
    SoilLayer& l = f.add_layer(PyModelCode::kUserPy, top, bottom);
    l.top.n_user_py = l.bottom.n_user_py = 2;
    l.top.user_py(2) = l.bottom.user_py(2) = {1.0, 100.0};
  };
  user(0.0, 120.0);
  // The subgrade between the two user layers stops the correction. Only layer 3 lies below it,
  // which the below_rock checks show.
  f.add_subgrade(120.0, 240.0, 100.0);
  user(240.0, 700.0);
  RunState& rs = *f.rs;
  reset_soil_state(rs.problem, rs.soil);
  build_layer_table(rs.problem, rs.soil);
  discretise_pile(rs, rs.problem.pile_length, 1);
  // An equivalent depth of 55 in at the top of layer 3 is used only once the stop layers are
  // cleared.
  rs.soil.eq_depth_top(3) = 55.0;
  update_soil_springs(rs, false, false);
  EXPECT_EQ(rs.soil.n_stop_layers, 1);
  EXPECT_FALSE(rs.soil.below_rock(1));
  EXPECT_FALSE(rs.soil.below_rock(2));
  EXPECT_TRUE(rs.soil.below_rock(3));
  EXPECT_TRUE(layering_correction_off(rs.soil, 3));
  EXPECT_DOUBLE_EQ(equation_depth(rs.problem, rs.soil, 3, 300.0), 300.0);  // depth below the ground
  rs.soil.n_stop_layers = 0;
  // With no stop layer, the depth is 300 − 240 = 60 in into layer 3, plus the 55 in equivalent
  // depth at its top.
  EXPECT_DOUBLE_EQ(equation_depth(rs.problem, rs.soil, 3, 300.0), 60.0 + 55.0);  // equivalent depth
}

TEST(PyFramework, CyclesBelowOneAreTakenAsOne) {
  PileFixture f(600.0, 24.0, 29.0e6, 10000.0, 100);
  // A count below one is replaced by 1, and the stored load_cycles field is overwritten too.
  f.rs->soil.load_cycles = 0.0;
  EXPECT_EQ(cycles_of_loading(f.rs->soil), 1.0);
  EXPECT_EQ(f.rs->soil.load_cycles, 1.0);
  f.rs->soil.load_cycles = 50.0;
  EXPECT_EQ(cycles_of_loading(f.rs->soil), 50.0);
}

}  // namespace
}  // namespace varko::testing
