// The springs of the PISA layers at a node and at the pile tip, against the
// published fixture of the PISA design model (z = 5 m, D = 6 m, L = 20 m), and
// through the soil pass of a monopile in one PISA layer.

#include "soil/pisa_springs.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/soil_run.hpp"
#include "solver/soil_springs.hpp"
#include "tests/solver/solver_fixture.hpp"

namespace varko::testing {
namespace {

// The fixture of the reference values: z = 5 m, D = 6 m, L = 20 m; Cowden
// clay su = 75 kPa, G0 = 50 MPa; GDSM sand σ'v = 50 kPa, D_R = 0.75, G0 = 50 MPa.
PisaNodeSoil cowden_at_fixture(double z = 5.0) {
  PisaNodeSoil s;
  s.clay = true;
  s.set = cowden_clay_parameters();
  s.su = 75.0;
  s.g0 = 50000.0;
  s.at = {z, 6.0, 20.0};
  return s;
}

PisaNodeSoil gdsm_at_fixture(double z = 5.0) {
  PisaNodeSoil s;
  s.clay = false;
  s.set = gdsm_sand_parameters(0.75);
  s.sigma_v = 50.0;
  s.g0 = 50000.0;
  s.at = {z, 6.0, 20.0};
  return s;
}

// The reference values are printed to four or five significant digits: each
// is compared to half a unit of its last digit (at most 2.3e-4 of the value
// for the four-digit ones, 1e-4 for the five-digit ones).
struct Reference {
  const char* name;
  double x;         // v (m) or ψ (rad)
  double expected;  // kN/m, kN·m/m, kN or kN·m
  double half_unit;
};

TEST(PisaSprings, CowdenNodeSpringsMatchThePublishedFixture) {
  const PisaNodeSoil soil = cowden_at_fixture();
  const Reference lateral[] = {{"p at 0.001", 0.001, 223.1, 0.05},
                               {"p at 0.01", 0.01, 776.6, 0.05},
                               {"p at 0.05", 0.05, 1437.0, 0.5},
                               {"p at 0.2", 0.2, 1987.0, 0.5}};
  for (const Reference& r : lateral) {
    SCOPED_TRACE(r.name);
    const PisaNodeSprings s = pisa_node_springs(soil, r.x, 0.0, PisaSwitches{});
    ASSERT_EQ(s.status, PisaStatus::kOk);
    EXPECT_NEAR(s.p, r.expected, r.half_unit);
    EXPECT_NEAR(s.es * r.x, s.p, 1e-9 * s.p);  // the secant
  }
  const Reference moment[] = {{"m at 1e-4", 1e-4, 241.14, 0.005}, {"m at 1e-3 (m_u)", 1e-3, 675.29, 0.005}};
  for (const Reference& r : moment) {
    SCOPED_TRACE(r.name);
    const PisaNodeSprings s = pisa_node_springs(soil, 0.0, r.x, PisaSwitches{});
    ASSERT_EQ(s.status, PisaStatus::kOk);
    EXPECT_NEAR(s.m, r.expected, r.half_unit);
    EXPECT_NEAR(s.km * r.x, s.m, 1e-9 * s.m);
  }
  // A negative rotation turns the moment, not the spring.
  const PisaNodeSprings neg = pisa_node_springs(soil, -0.01, -1e-4, PisaSwitches{});
  EXPECT_NEAR(neg.p, -776.6, 0.05);
  EXPECT_NEAR(neg.m, -241.14, 0.005);
  EXPECT_GT(neg.es, 0.0);
  EXPECT_GT(neg.km, 0.0);
}

TEST(PisaSprings, CowdenBaseSpringsMatchThePublishedFixture) {
  const PisaNodeSoil tip = cowden_at_fixture(20.0);
  const Reference shear[] = {
      {"H_B at 0.001", 0.001, 265.84, 0.005}, {"H_B at 0.01", 0.01, 857.05, 0.005}, {"H_B at 0.1", 0.1, 1389.2, 0.05}};
  for (const Reference& r : shear) {
    SCOPED_TRACE(r.name);
    const PisaBaseSprings b = pisa_base_springs(tip, r.x, 0.0, PisaSwitches{});
    ASSERT_EQ(b.status, PisaStatus::kOk);
    EXPECT_NEAR(b.h_b, r.expected, r.half_unit);
    EXPECT_NEAR(b.k_hb * r.x, b.h_b, 1e-9 * b.h_b);
  }
  const Reference moment[] = {
      {"M_B at 1e-4", 1e-4, 211.12, 0.005}, {"M_B at 1e-3", 1e-3, 1489.8, 0.05}, {"M_B at 1e-2", 1e-2, 5181.4, 0.05}};
  for (const Reference& r : moment) {
    SCOPED_TRACE(r.name);
    const PisaBaseSprings b = pisa_base_springs(tip, 0.0, r.x, PisaSwitches{});
    ASSERT_EQ(b.status, PisaStatus::kOk);
    EXPECT_NEAR(b.m_b, r.expected, r.half_unit);
    EXPECT_NEAR(b.k_mb * r.x, b.m_b, 1e-9 * b.m_b);
  }
}

TEST(PisaSprings, GdsmSpringsMatchThePublishedFixture) {
  const PisaNodeSoil soil = gdsm_at_fixture();
  const Reference lateral[] = {{"p at 0.001", 0.001, 198.2, 0.05},
                               {"p at 0.01", 0.01, 830.7, 0.05},
                               {"p at 0.05", 0.05, 2053.0, 0.5},
                               {"p at 0.2", 0.2, 4197.0, 0.5}};
  for (const Reference& r : lateral) {
    SCOPED_TRACE(r.name);
    const PisaNodeSprings s = pisa_node_springs(soil, r.x, 1e-4, PisaSwitches{});
    ASSERT_EQ(s.status, PisaStatus::kOk);
    EXPECT_NEAR(s.p, r.expected, r.half_unit);
    // The distributed moment is normalised by the |p| of the node (Burd et al.
    // 2020): at ψ = 1e-4, ψ̄ = ψ·G0/σ'v = 0.1 and k·ψ̄ = 1.7 pass the plateau,
    // m_u = ȳ_u·|p|·D with ȳ_u = 0.2605 + (−0.1989 + 0.2019·0.75)·5/20 = 0.24863125.
    EXPECT_NEAR(s.m / s.p, 0.24863125 * 6.0, 1e-9);
  }
  const PisaNodeSoil tip = gdsm_at_fixture(20.0);
  const Reference base[] = {{"H_B at 0.001", 0.001, 454.77, 0.005}, {"H_B at 0.01 (H_Bu)", 0.01, 775.18, 0.005}};
  for (const Reference& r : base) {
    SCOPED_TRACE(r.name);
    EXPECT_NEAR(pisa_base_springs(tip, r.x, 0.0, PisaSwitches{}).h_b, r.expected, r.half_unit);
  }
  const Reference base_moment[] = {
      {"M_B at 1e-4", 1e-4, 295.39, 0.005}, {"M_B at 1e-3", 1e-3, 1234.4, 0.05}, {"M_B at 1e-2", 1e-2, 2199.4, 0.05}};
  for (const Reference& r : base_moment) {
    SCOPED_TRACE(r.name);
    EXPECT_NEAR(pisa_base_springs(tip, 0.0, r.x, PisaSwitches{}).m_b, r.expected, r.half_unit);
  }
}

TEST(PisaSprings, TangentsAtZeroDisplacementAndRotation) {
  // Cowden at z/D = 5/6: k of p–v = 10.6 − 1.650·5/6 = 9.225, so E_s = k·G0 =
  // 461,250 kPa; k of m–ψ = 1.420 − 0.09643·5/6 = 1.33964167, so k_m = k·G0·D²
  // = 2,411,355 kN·m/m per radian.
  const PisaNodeSprings s = pisa_node_springs(cowden_at_fixture(), 0.0, 0.0, PisaSwitches{});
  ASSERT_EQ(s.status, PisaStatus::kOk);
  EXPECT_NEAR(s.es, 9.225 * 50000.0, 1e-6);
  EXPECT_NEAR(s.km, (1.420 - 0.09643 * 5.0 / 6.0) * 50000.0 * 36.0, 1e-6);
  EXPECT_EQ(s.p, 0.0);
  EXPECT_EQ(s.m, 0.0);
  // Base shear at L/D = 20/6: k = 2.717 − 0.3575·10/3; k_HB = k·G0·D.
  const PisaBaseSprings b = pisa_base_springs(cowden_at_fixture(20.0), 0.0, 0.0, PisaSwitches{});
  EXPECT_NEAR(b.k_hb, (2.717 - 0.3575 * 20.0 / 6.0) * 50000.0 * 6.0, 1e-6);
  EXPECT_NEAR(b.k_mb, (0.2146 - 0.002132 * 20.0 / 6.0) * 50000.0 * 216.0, 1e-6);
}

TEST(PisaSprings, SwitchedOffComponentsGiveNoSpring) {
  struct Case {
    const char* name;
    PisaSwitches on;
    bool clay;
  } cases[] = {
      {"clay, p off", {false, true, true, true}, true},    {"clay, m off", {true, false, true, true}, true},
      {"sand, p off", {false, true, true, true}, false},   {"sand, m off", {true, false, true, true}, false},
      {"base shear off", {true, true, false, true}, true}, {"base moment off", {true, true, true, false}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PisaNodeSoil soil = c.clay ? cowden_at_fixture() : gdsm_at_fixture();
    const PisaNodeSoil tip = c.clay ? cowden_at_fixture(20.0) : gdsm_at_fixture(20.0);
    const PisaNodeSprings all = pisa_node_springs(soil, 0.01, 1e-4, PisaSwitches{});
    const PisaNodeSprings s = pisa_node_springs(soil, 0.01, 1e-4, c.on);
    const PisaBaseSprings b = pisa_base_springs(tip, 0.01, 1e-4, c.on);
    ASSERT_EQ(s.status, PisaStatus::kOk);
    EXPECT_EQ(s.es, c.on.lateral ? all.es : 0.0);
    EXPECT_EQ(s.p, c.on.lateral ? all.p : 0.0);
    // Sand's moment keeps its normalisation by the node's |p| with p switched off.
    EXPECT_EQ(s.km, c.on.moment ? all.km : 0.0);
    EXPECT_EQ(b.k_hb == 0.0, !c.on.base_shear);
    EXPECT_EQ(b.k_mb == 0.0, !c.on.base_moment);
  }
}

// The sixteen functions of the Cowden set, written as a user-defined clay:
// "form a1 a2 a3" with the input's form numbers.
SoilLayer cowden_as_user_clay() {
  SoilLayer L;
  L.model = PyModelCode::kPisaUserClay;
  const PisaFunctionInput f[kPisaFunctions] = {{0, 241.4, 0, 0},
                                               {1, 10.6, -1.650, 0},
                                               {1, 0.9390, -0.03345, 0},
                                               {4, 10.7, -7.101, -0.3085},
                                               {5, 0, 0, 0},
                                               {1, 1.420, -0.09643, 0},
                                               {0, 0, 0, 0},
                                               {1, 0.2899, -0.04775, 0},
                                               {0, 235.7, 0, 0},
                                               {3, 2.717, -0.3575, 0},
                                               {3, 0.8793, -0.03150, 0},
                                               {3, 0.4038, 0.04812, 0},
                                               {0, 173.1, 0, 0},
                                               {3, 0.2146, -0.002132, 0},
                                               {3, 1.079, -0.1087, 0},
                                               {3, 0.8192, -0.08588, 0}};
  for (int k = 1; k <= kPisaFunctions; ++k) L.pisa_functions(k) = f[k - 1];
  return L;
}

TEST(PisaSprings, UserFunctionsInTheInputFormsGiveThePublishedSet) {
  PisaNodeSoil soil = cowden_at_fixture();
  soil.set = pisa_parameter_set(cowden_as_user_clay(), 0.0);
  EXPECT_NEAR(pisa_node_springs(soil, 0.01, 0.0, PisaSwitches{}).p, 776.6, 0.05);
  EXPECT_NEAR(pisa_node_springs(soil, 0.0, 1e-4, PisaSwitches{}).m, 241.14, 0.005);
  soil.at.z = 20.0;
  EXPECT_NEAR(pisa_base_springs(soil, 0.01, 0.0, PisaSwitches{}).h_b, 857.05, 0.005);
  EXPECT_NEAR(pisa_base_springs(soil, 0.0, 1e-3, PisaSwitches{}).m_b, 1489.8, 0.05);
  // GDSM is picked with the relative density given to the set.
  SoilLayer gdsm;
  gdsm.model = PyModelCode::kPisaGdsm;
  PisaNodeSoil sand = gdsm_at_fixture();
  sand.set = pisa_parameter_set(gdsm, 0.75);
  EXPECT_NEAR(pisa_node_springs(sand, 0.01, 0.0, PisaSwitches{}).p, 830.7, 0.05);
}

TEST(PisaSprings, CurveOutsideTheConicRangeIsAStatus) {
  SoilLayer L = cowden_as_user_clay();
  L.pisa_functions(3) = {0, 1.2, 0, 0};  // n of p–v above 1
  PisaNodeSoil soil = cowden_at_fixture();
  soil.set = pisa_parameter_set(L, 0.0);
  const PisaNodeSprings s = pisa_node_springs(soil, 0.01, 1e-4, PisaSwitches{});
  EXPECT_EQ(s.status, PisaStatus::kCurvatureOutOfRange);
  EXPECT_EQ(s.failed, PisaComponent::kLateral);
  EXPECT_EQ(s.es, 0.0);
  // With the lateral component off a clay never evaluates the p–v curve.
  EXPECT_EQ(pisa_node_springs(soil, 0.01, 1e-4, {false, true, true, true}).status, PisaStatus::kOk);
}

// A 20 m monopile of 6 m diameter in one Cowden layer from the ground surface
// (at the pile head) to 25 m, in SI units, 100 increments of 0.2 m: node 26 at
// z = 5 m, node 101 at the tip, z = L = 20 m.
struct MonopileFixture {
  PileFixture f{20.0, 6.0, 2.0e8, 10.0, 100};
  NodeValues rotation;
  PisaSpringOutput pisa;

  explicit MonopileFixture(PyModelCode model = PyModelCode::kPisaCowden) {
    ProblemData& p = f.rs->problem;
    p.options.units = UnitSystem::kSi;
    f.rs->run.labels = unit_labels_for(UnitSystem::kSi);
    SoilLayer& L = f.add_layer(model, 0.0, 25.0);
    L.top.gamma = L.bottom.gamma = 10.0;
    L.top.cohesion = L.bottom.cohesion = 75.0;
    L.top.g0 = L.bottom.g0 = 50000.0;
    if (model == PyModelCode::kPisaUserClay) {
      const SoilLayer user = cowden_as_user_clay();
      L.pisa_functions = user.pisa_functions;
    }
    RunState& rs = *f.rs;
    reset_soil_state(rs.problem, rs.soil);
    build_layer_table(rs.problem, rs.soil);
    discretise_pile(rs, rs.problem.pile_length, 1);
  }

  void pass() {
    RunState& rs = *f.rs;
    const SectionWidth width(rs.problem);
    const SpringQuery q0 = spring_query(rs, width);
    const SpringQuery q{q0.n_nodes, q0.h,         q0.length, q0.depth, q0.vdepth, q0.ei,
                        q0.y,       q0.soil_move, q0.q_dist, q0.pile,  &rotation};
    SpringOutput out{rs.solver.es, rs.solver.q, &pisa};
    PyModelIo io = model_io(rs);
    soil_update_pass(io, q, out, false, false);
  }
};

TEST(PisaSprings, SoilPassGivesEveryNodeItsSprings) {
  MonopileFixture m;
  SolverState& s = m.f.rs->solver;
  ASSERT_EQ(s.n_nodes, 101);
  ASSERT_NEAR(s.vdepth(26), 5.0, 1e-12);
  s.y(26) = 0.001;
  m.rotation(26) = 1e-4;
  s.y(101) = 0.01;
  m.rotation(101) = 1e-3;
  m.pass();
  ASSERT_FALSE(failed(*m.f.rs));
  EXPECT_NEAR(s.es(26) * 0.001, 223.1, 0.05);
  EXPECT_NEAR(m.pisa.km(26) * 1e-4, 241.14, 0.005);
  EXPECT_NEAR(m.pisa.p(26), 223.1, 0.05);
  // Base springs at the tip: L = 20 m below the ground.
  ASSERT_TRUE(m.pisa.tip_in_pisa_layer);
  EXPECT_NEAR(m.pisa.h_b, 857.05, 0.005);
  EXPECT_NEAR(m.pisa.k_hb * 0.01, 857.05, 0.005);
  EXPECT_NEAR(m.pisa.m_b, 1489.8, 0.05);
  // A node at rest gets the initial tangent k·G0 (z = 1 m: k = 10.6 − 1.65/6).
  EXPECT_NEAR(s.es(6), (10.6 - 1.650 / 6.0) * 50000.0, 1e-6);
}

TEST(PisaSprings, SwitchedOffComponentsLeaveNoSpringInThePass) {
  MonopileFixture m;
  ProblemData& p = m.f.rs->problem;
  p.options.pisa_lateral = false;
  p.options.pisa_base_moment = false;
  m.f.rs->solver.y(26) = 0.001;
  m.rotation(26) = 1e-4;
  m.pass();
  ASSERT_FALSE(failed(*m.f.rs));
  EXPECT_EQ(m.f.rs->solver.es(26), 0.0);
  EXPECT_NEAR(m.pisa.km(26) * 1e-4, 241.14, 0.005);
  EXPECT_GT(m.pisa.k_hb, 0.0);
  EXPECT_EQ(m.pisa.k_mb, 0.0);
}

TEST(PisaSprings, CurveThatCannotBeEvaluatedStopsTheRun) {
  MonopileFixture m(PyModelCode::kPisaUserClay);
  m.f.rs->problem.layers(1).pisa_functions(15) = {0, 1.5, 0, 0};  // n of M_B–ψ above 1
  m.pass();
  EXPECT_EQ(m.f.rs->run.diag.error_number, 251);
  const std::vector<std::string> rep = m.f.lines("report.txt");
  bool named = false, depth = false;
  for (const std::string& l : rep) {
    named = named || l.find("The PISA base moment M_B-psi curve of soil layer 1 cannot be evaluated at the pile tip") !=
                         std::string::npos;
    depth = depth || l.find("z/D =    3.333, L/D =    3.333") != std::string::npos;
  }
  EXPECT_TRUE(named);
  EXPECT_TRUE(depth);
}

}  // namespace
}  // namespace varko::testing

namespace varko::testing {
namespace {

TEST(PisaSprings, PrintedCurveIsTheP_vCurveUpToItsPlateau) {
  MonopileFixture m;
  RunState& rs = *m.f.rs;
  rs.problem.n_print_depths = 1;
  rs.problem.print_depths(1).depth = 5.0;
  const SectionWidth width(rs.problem);
  const SpringQuery q = spring_query(rs, width);
  PyModelIo io = model_io(rs);
  print_py_curves(io, q);
  ASSERT_FALSE(failed(rs));
  // At z = 5 m, D = 6 m: ȳ_u = 10.7 − 7.101·exp(−0.3085·5/6) = 5.20877, so the
  // plateau is ȳ_u·su·D = 2343.9 kN/m, reached at v_u = x̄_u·su·D/G0 = 241.4·75·6/50000 = 2.17260 m.
  EXPECT_NEAR(rs.soil.curve_y(kPrintedCurvePoints), 2.17260, 1e-9);
  EXPECT_NEAR(rs.soil.curve_p(kPrintedCurvePoints), (10.7 - 7.101 * std::exp(-0.3085 * 5.0 / 6.0)) * 75.0 * 6.0, 1e-6);
  EXPECT_EQ(rs.soil.curve_p(1), 0.0);
  bool heading = false;
  for (const std::string& l : m.f.lines("report.txt")) heading = heading || l == "p-v Curve for PISA Clay";
  EXPECT_TRUE(heading);
  // The m-psi parameters at the same depth, Cowden (Byrne et al. 2020):
  // k = 1.420 - 0.09643 z/D = 1.33964, y_u = 0.2899 - 0.04775 z/D = 0.25011,
  // bilinear (n = 0) with x_u = y_u/k = 0.18670; and L = 20 m.
  const std::string report = read_file(m.f.dir.path() / "report.txt");
  for (const char* line : {"Embedded length L                                      =       20.000 m",
                           "Distributed moment m-psi: x_u                          =      0.18670",
                           "Distributed moment m-psi: k                            =      1.33964",
                           "Distributed moment m-psi: n                            =      0.00000",
                           "Distributed moment m-psi: y_u                          =      0.25011"})
    EXPECT_NE(report.find(line), std::string::npos) << line << "\n" << report;
}

}  // namespace
}  // namespace varko::testing

namespace varko::testing {
namespace {

TEST(PisaSprings, ClayBelowAPisaClayReadsTheInterfaceAndNoEquivalentDepth) {
  // Cowden till to 10 m over Matlock soft clay to 25 m: the soft clay's strength
  // at the interface is the mean of the two clays', and its curves take their
  // depth below the ground surface (the PISA layer stops the layering correction).
  PileFixture f(20.0, 6.0, 2.0e8, 10.0, 100);
  RunState& rs = *f.rs;
  rs.problem.options.units = UnitSystem::kSi;
  rs.run.labels = unit_labels_for(UnitSystem::kSi);
  SoilLayer& pisa = f.add_layer(PyModelCode::kPisaCowden, 0.0, 10.0);
  pisa.top.gamma = pisa.bottom.gamma = 10.0;
  pisa.top.cohesion = pisa.bottom.cohesion = 75.0;
  pisa.top.g0 = pisa.bottom.g0 = 50000.0;
  SoilLayer& clay = f.add_layer(PyModelCode::kSoftClay, 10.0, 25.0);
  clay.top.gamma = clay.bottom.gamma = 8.0;
  clay.top.cohesion = 45.0;
  clay.bottom.cohesion = 60.0;
  clay.top.eps50 = clay.bottom.eps50 = 0.01;
  reset_soil_state(rs.problem, rs.soil);
  build_layer_table(rs.problem, rs.soil);
  discretise_pile(rs, rs.problem.pile_length, 1);
  const ProfileView v{rs.problem, rs.soil, rs.solver.length, rs.solver.h, rs.run.labels};
  EXPECT_DOUBLE_EQ(fn_c(v, 10.0, rs.run.diag).value, 0.5 * (75.0 + 45.0));
  update_soil_springs(rs, true, false);
  ASSERT_FALSE(failed(rs));
  EXPECT_TRUE(rs.soil.below_rock(2));
  EXPECT_GT(rs.solver.es(76), 0.0);  // z = 15 m in the soft clay
}

}  // namespace
}  // namespace varko::testing
