// Cemented c-phi soil, loess and Piedmont residual soil p-y criteria checked
// against hand calculations of the published criteria, at curve level and
// driven by the framework over a pile.

#include "soil/other_models.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/soil_run.hpp"
#include "soil/other_routines.hpp"
#include "soil/sand_models.hpp"
#include "tests/solver/solver_fixture.hpp"

namespace varko::testing {
namespace {

constexpr double kDeg = kPi / 180.0;

// ---------------------------------------------------------------- cemented silt

CementedSiltInput silt(double x) {
  CementedSiltInput in;
  in.b = 24.0;
  in.x = in.z = x;
  in.c = 5.0;
  in.phi = 30.0 * kDeg;
  in.gamma = 0.04;
  in.k = 500.0;
  return in;
}

TEST(CementedSilt, UltimateResistanceIsSandWedgePlusCohesion) {
  const double b = 24.0, c = 5.0, g = 0.04, phi = 30.0 * kDeg;
  const double a = 15.0 * kDeg, be = 60.0 * kDeg, k0 = 0.4, ka = 1.0 / 3.0;
  for (double x : {12.0, 48.0, 240.0}) {
    SCOPED_TRACE(x);
    // Reese, Cox and Koop (1974) wedge and flow-around resistances.
    const double pst = g * x *
                       (k0 * x * std::tan(phi) * std::sin(be) / (std::tan(be - phi) * std::cos(a)) +
                        std::tan(be) / std::tan(be - phi) * (b + x * std::tan(be) * std::tan(a)) +
                        k0 * x * std::tan(be) * (std::tan(phi) * std::sin(be) - std::tan(a)) - ka * b);
    const double psd =
        b * g * x * (ka * (std::pow(std::tan(be), 8) - 1.0) + k0 * std::tan(phi) * std::pow(std::tan(be), 4));
    const double pphi = std::min(pst, psd);
    // Matlock (1970) cohesion term with J = 0.5.
    const double pc = std::min((3.0 + g * x / c + 0.5 * x / b) * c * b, 9.0 * c * b);
    const double A = reese_sand_a(x / b, false);
    const CementedSiltCurve cv = cemented_silt_curve(silt(x));
    EXPECT_NEAR(cv.pu_phi, pphi, 1e-9 * pphi);
    EXPECT_NEAR(cv.pu_c, pc, 1e-9 * pc);
    EXPECT_NEAR(cv.pu, A * pphi + pc, 1e-9 * cv.pu);
    EXPECT_NEAR(cv.pm, 1.5 * pphi + pc, 1e-9 * cv.pm);
    ASSERT_NE(cv.type, 0);
    // Initial line k·x·y, and p_u beyond y_u = 3b/80.
    EXPECT_NEAR(cemented_silt_p(cv, 1e-7), 500.0 * x * 1e-7, 1e-9);
    EXPECT_NEAR(cemented_silt_p(cv, 1.05 * 3.0 * b / 80.0), cv.pu, 1e-9 * cv.pu);
    EXPECT_DOUBLE_EQ(cemented_silt_secant(cv, 0.0, 0.5, 2.0), 500.0 * x);
  }
}

TEST(CementedSilt, AtTheGroundSurfaceTheCurveIsZero) {
  const CementedSiltCurve cv = cemented_silt_curve(silt(0.0));
  EXPECT_EQ(cv.pu_phi, 0.0);
  EXPECT_NEAR(cv.pu, 3.0 * 5.0 * 24.0, 1e-12);
  EXPECT_NEAR(cv.pm, 3.0 * 5.0 * 24.0, 1e-12);
  EXPECT_EQ(cv.type, 3);
  EXPECT_EQ(cemented_silt_p(cv, 0.3), 0.0);
  EXPECT_EQ(cemented_silt_secant(cv, 0.3, 1.0, 1.0), 0.0);
  PyPrintList y;
  cemented_silt_print_deflections(cv, y);
  for (int k = 1; k <= kPyPrintPoints; ++k) EXPECT_TRUE(std::isfinite(y(k)));
  // The curve at the surface is the limit of those just below it: there k·x·y
  // governs up to y_ur = p_u/(k·x), which grows without bound as x goes to 0.
  for (double x : {1e-3, 1e-6, 1e-9, 1e-305}) {
    SCOPED_TRACE(x);
    const CementedSiltCurve near = cemented_silt_curve(silt(x));
    EXPECT_EQ(near.type, 3);
    EXPECT_NEAR(near.yur, near.pu / (500.0 * x), 1e-9 * near.yur);
    EXPECT_NEAR(cemented_silt_p(near, 0.3), 500.0 * x * 0.3, 1e-12);
    // y_ur is a point of the printed curve only while it lies within a
    // million times y_u = 3b/80 = 0.9 in: with p_u near 3·c·b = 360 lb/in,
    // y_ur = 720 in at x = 1e-3 in and 7.2e5 in at 1e-6 in, but 7.2e8 in at
    // 1e-9 in. The printed deflections stay finite (at 1e-305 in y_ur is
    // about 7e305 in, and 15 y_ur overflows).
    EXPECT_EQ(cemented_silt_meets_pur(near), x >= 1e-6);
    cemented_silt_print_deflections(near, y);
    for (int k = 1; k <= kPyPrintPoints; ++k) EXPECT_TRUE(std::isfinite(y(k))) << k;
  }
  EXPECT_FALSE(cemented_silt_meets_pur(cv));
}

TEST(CementedSilt, DefaultModulusIsClayPartPlusSandPart) {
  EXPECT_DOUBLE_EQ(cemented_silt_default_k(10.0, 32.0, 0.05, false, UnitSystem::kUscs), 500.0 + 90.0);
  EXPECT_DOUBLE_EQ(cemented_silt_default_k(30.0, 40.0, 0.03, true, UnitSystem::kUscs), 800.0 + 125.0);
  EXPECT_DOUBLE_EQ(cemented_silt_default_k(5.0, 30.0, 0.03, false, UnitSystem::kUscs), 250.0 + 20.0);
  EXPECT_DOUBLE_EQ(cemented_silt_default_k(100.0, 25.0, 10.0, false, UnitSystem::kSi), 271447.19 + 5428.9399);
}

TEST(CementedSilt, EquivalentDepthIntegratesToTheLayersAbove) {
  const double b = 24.0, c = 3.0, g = 0.04, phi = 32.0 * kDeg, z = 100.0;
  const SandWedge w = sand_wedge(phi);
  const double ta = std::tan(w.alpha), tb = std::tan(w.beta), tf = std::tan(phi);
  const double c1 = tb * (w.kp * ta + w.k0 * (tf * std::sin(w.beta) * (1.0 + 1.0 / std::cos(w.alpha)) - ta));
  const double c2 = w.kp - w.ka;
  auto pu = [&](double x) {
    return reese_sand_a(x / b, false) * (c1 * x * x + c2 * b * x) * g + 3.0 * c * b + g * b * x + 0.5 * c * x;
  };
  EXPECT_NEAR(cemented_silt_equivalent_depth(b, phi, g, c, z, false, 0.0), 0.0, 1e-12);
  for (double F : {2000.0, 20000.0}) {
    const double xe = cemented_silt_equivalent_depth(b, phi, g, c, z, false, F);
    // Midpoint integral of the ultimate resistance from the surface to x_eq.
    double s = 0.0;
    const int n = 20000;
    for (int i = 0; i < n; ++i) s += pu((i + 0.5) * xe / n) * xe / n;
    // The resistance is summed at the end of steps of x_t/500: the sum may
    // exceed the integral by at most one step times the rise of p_u.
    const double c3 = w.kp * w.kp * (w.kp + w.k0 * tf) - w.ka;
    const double dx = (c3 - c2) * b / c1 / 500.0;
    EXPECT_NEAR(s, F, dx * (pu(xe) - pu(0.0)) + 1e-6 * F) << F;
    EXPECT_LE(s, F * (1.0 + 1e-9)) << F;
  }
}

// ---------------------------------------------------------------- loess

TEST(Loess, UltimateResistanceDepthFactorAndCycles) {
  const double b = 36.0, qc = 500.0, yref = 0.117;
  // Static (N = 1): p_u = 0.409 q_c b below two widths.
  LoessCurve cv = loess_curve(qc, b, 100.0, 1.0, UnitSystem::kUscs);
  EXPECT_NEAR(cv.pu, 0.409 * qc * b, 1e-9);
  EXPECT_FALSE(cv.adjusted);
  EXPECT_NEAR(loess_curve(qc, b, 100.0, 10.0, UnitSystem::kUscs).pu, 0.409 * qc * b / (1.0 + 0.24 * std::log(10.0)),
              1e-9);
  EXPECT_NEAR(1.0 + 0.24 * std::log(10.0), 1.5526, 1e-4);
  // Depth factor d/(2b) + 0.5 above two widths, 1 from 2b on.
  const double factors[][2] = {{0.0, 0.5}, {0.5, 0.75}, {1.5, 1.25}, {1.999999, 1.4999995}, {2.0, 1.0}};
  for (const auto& f : factors) {
    EXPECT_NEAR(loess_curve(qc, b, f[0] * b, 1.0, UnitSystem::kUscs).qc, f[1] * qc, 1e-9) << f[0];
  }
  // p = E_i y/(1 + (1 + 0.1 e^(−y/y_ref)) y/y_ref), E_i = p_u/y_ref.
  const double ei = 0.409 * qc * b / yref;
  EXPECT_NEAR(loess_p(cv, yref), ei * yref / (2.0 + 0.1 / std::exp(1.0)), 1e-9);
  EXPECT_NEAR(loess_secant(cv, 0.0, 0.8, 2.0), 0.8 * ei / 2.0, 1e-9);
  EXPECT_NEAR(loess_secant(cv, 0.5, 0.8, 2.0), 0.8 * loess_p(cv, 0.5) / (2.0 * 0.5), 1e-9);
  EXPECT_DOUBLE_EQ(loess_reference_deflection(UnitSystem::kSi), 0.0029718);
  PyPrintList y;
  loess_print_deflections(cv, y);
  EXPECT_DOUBLE_EQ(y(17), 50.0 * yref);
}

// ---------------------------------------------------------------- Piedmont residual soil

TEST(Piedmont, CorrelationsAndCurve) {
  EXPECT_DOUBLE_EQ(piedmont_modulus(1, 20.0, UnitSystem::kUscs), 440.0);
  EXPECT_DOUBLE_EQ(piedmont_modulus(2, 1000.0, UnitSystem::kUscs), 813.58136);
  EXPECT_DOUBLE_EQ(piedmont_modulus(3, 5000.0, UnitSystem::kUscs), 380.0);
  EXPECT_DOUBLE_EQ(piedmont_modulus(4, 2000.0, UnitSystem::kUscs), 470.0);
  EXPECT_EQ(piedmont_modulus(5, 2000.0, UnitSystem::kUscs), 0.0);
  // SI forms: the USCS correlation converted (1 lb/in³ = 271.447 kN/m³).
  EXPECT_NEAR(piedmont_modulus(1, 20.0, UnitSystem::kSi) / 271.447, 440.0 * (151.68466 / 0.0254) / (22.0 * 271.447),
              1e-9);
  EXPECT_NEAR(piedmont_modulus(4, 2000.0 * 6.894757, UnitSystem::kSi), 2000.0 * 1.620268 / 0.0254, 1e-6);

  const double b = 30.0, e = 400.0;
  const PiedmontCurve cv = piedmont_curve(e, b);
  const double y1 = 0.001 * b, y2 = 0.0375 * b;
  // Both branches meet at y1.
  EXPECT_NEAR(piedmont_p(cv, y1), b * e * y1, 1e-9);
  EXPECT_NEAR(piedmont_p(cv, y1 * (1.0 - 1e-12)), b * e * y1, 1e-6);
  // Just below y2 the logarithmic branch is about 0.04 % under p_max; at y2 the curve steps to p_max.
  const double pmax = 0.008112028 * b * b * e;
  const double below = piedmont_p(cv, y2 * (1.0 - 1e-12));
  EXPECT_NEAR(below, e * b * y2 * (1.0 - 0.21624703 * std::log(37.5)), 1e-6);
  EXPECT_NEAR((pmax - below) / pmax, 0.0003, 0.0002);
  EXPECT_DOUBLE_EQ(piedmont_p(cv, y2), pmax);
  EXPECT_DOUBLE_EQ(piedmont_secant(cv, 0.0, 0.5, 2.0), b * e / 2.0);
  PyPrintList y;
  piedmont_print_deflections(cv, y);
  EXPECT_DOUBLE_EQ(y(2), y1);
  EXPECT_NEAR(y(15), y1 + 13.0 * (y2 - y1) / 14.0, 1e-15);
  EXPECT_DOUBLE_EQ(y(16), y2);
  EXPECT_DOUBLE_EQ(y(17), 1.05 * y2);
}

// ---------------------------------------------------------------- through the framework

void silt_properties(SoilLayer& l, double c, double phi) {
  for (SoilProperties* e : {&l.top, &l.bottom}) {
    e->cohesion = c;
    e->phi = phi;  // degrees as read
    e->gamma = 0.04;
    e->k = 500.0;
    e->qc = 400.0;
    e->test_type = 1;
    e->n60 = 20.0;
  }
}

TEST(OtherFramework, CementedSiltBelowWeakRockUsesTheDepthBelowGround) {
  PileFixture f(600.0, 24.0, 29.0e6, 10000.0, 100);
  SoilLayer& r = f.add_layer(PyModelCode::kWeakRock, 0.0, 60.0);
  for (SoilProperties* e : {&r.top, &r.bottom}) {
    e->cohesion = 500.0;
    e->gamma = 0.04;
    e->k = 1.0e5;
    e->rqd = 50.0;
    e->krm = 0.0005;
  }
  silt_properties(f.add_layer(PyModelCode::kCemSilt, 60.0, 700.0), 5.0, 30.0);
  RunState& rs = *f.rs;
  reset_soil_state(rs.problem, rs.soil);
  build_layer_table(rs.problem, rs.soil);
  discretise_pile(rs, rs.problem.pile_length, 1);
  const double y = 0.2;
  for (int j = 1; j <= rs.solver.n_nodes; ++j) rs.solver.y(j) = y;
  update_soil_springs(rs, false, false);
  ASSERT_FALSE(failed(rs));
  for (int j : {21, 41}) {
    SCOPED_TRACE(j);
    CementedSiltInput in = silt(rs.solver.vdepth(j));
    in.gamma = 0.04;
    const CementedSiltCurve cv = cemented_silt_curve(in);
    EXPECT_NEAR(rs.solver.es(j), cemented_silt_p(cv, y) / y, 1e-9 * rs.solver.es(j));
  }
}

TEST(OtherFramework, InputErrors) {
  struct Case {
    PyModelCode model;
    double c, phi, cycles;
    int error;
  };
  const Case cases[] = {{PyModelCode::kCemSilt, 0.0, 30.0, 0.0, 148},
                        {PyModelCode::kCemSilt, 5.0, 0.0, 0.0, 110},
                        {PyModelCode::kKSLoess, 5.0, 30.0, 20.0, 170}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    PileFixture f(600.0, 24.0, 29.0e6, 10000.0, 100);
    silt_properties(f.add_layer(c.model, 0.0, 700.0), c.c, c.phi);
    RunState& rs = *f.rs;
    rs.problem.options.load_cycles = c.cycles;
    reset_soil_state(rs.problem, rs.soil);
    build_layer_table(rs.problem, rs.soil);
    discretise_pile(rs, rs.problem.pile_length, 1);
    update_soil_springs(rs, false, false);
    EXPECT_EQ(rs.run.diag.error_number, c.error);
  }
}

TEST(OtherFramework, PileInEachModelConvergesAndPrintsItsCurve) {
  struct Case {
    PyModelCode model;
    const char* line7;
    const char* line8;
  };
  const Case cases[] = {
      {PyModelCode::kCemSilt, "Line 7:  Cemented silt p-y curve depth (in), no. p-y points on curve no. 1",
       "Line 8(17): y(in), p(lb/in), for cemented c-phi"},
      {PyModelCode::kKSLoess, "Line 7:  Loess p-y curve depth (in), no. p-y points on curve no. 1",
       "Line 8(17): y(in), p(lb/in), for Loess"},
      {PyModelCode::kPiedmont, "Line 7:  Piedmont residual p-y curve depth (in), no. p-y points on curve no. 1",
       "Line 8(17): y(in), p(lb/in), for Piedmont residual soil"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line8);
    PileFixture f(600.0, 24.0, 29.0e6, 10000.0, 100);
    silt_properties(f.add_layer(c.model, 0.0, 700.0), 5.0, 30.0);
    ProblemData& p = f.rs->problem;
    p.options.print_py_curves = 1;
    p.n_print_depths = 1;
    p.print_depths(1).depth = 120.0;
    const double V = 10000.0;
    f.add_case(HeadLoadType::kShearMoment, V, 0.0);
    f.solve(1);
    ASSERT_FALSE(failed(*f.rs));
    write_load_case_results(*f.rs, 1);
    const SolverState& s = f.rs->solver;
    EXPECT_GT(s.y(1), 0.0);
    double sum = 0.0;
    for (int j = 1; j <= s.n_nodes; ++j) sum += s.reaction(j) * s.h * ((j == 1 || j == s.n_nodes) ? 0.5 : 1.0);
    EXPECT_LT(std::fabs(sum + V) / V, 5e-3);
    print_py_curves_first_case(*f.rs);
    ASSERT_FALSE(failed(*f.rs));
    auto plot = f.lines("plot.txt");
    ASSERT_GE(plot.size(), 19u);
    const std::size_t n = plot.size();
    EXPECT_EQ(plot[n - 18].substr(0, 20), "  0.1200000E+03   17");
    EXPECT_EQ(plot[n - 18].substr(104), c.line7);
    EXPECT_EQ(plot[n - 1].substr(104), c.line8);
  }
}

}  // namespace
}  // namespace varko::testing
