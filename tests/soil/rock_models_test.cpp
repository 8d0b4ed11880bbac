// Rock p-y criteria checked against hand calculations of the published
// criteria: weak rock (Reese 1997), vuggy limestone (Reese and Nyman 1978) and
// massive rock (Liang, Yang and Nusairat 2009 with the Hoek-Brown criterion),
// at curve level and driven by the framework over a pile.

#include "soil/rock_models.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "core/rock_types.hpp"
#include "engine/soil_run.hpp"
#include "soil/rock_routines.hpp"
#include "tests/solver/solver_fixture.hpp"

namespace varko::testing {
namespace {

// ---------------------------------------------------------------- weak rock

TEST(WeakRock, UltimateResistanceAndInitialSlopeByDepthIntoRock) {
  const double b = 24.0, qu = 1000.0, eir = 1.0e5, krm = 0.0005;
  struct Case {
    double rqd, xr, alpha, pur, kir;
  };
  // alpha_r = 1 - (2/3) RQD/100; x_r <= 3b: p_ur = alpha qu b (1 + 1.4 x_r/b),
  // K_ir = E_ir (100 + 400 x_r/(3b)); deeper: 5.2 alpha qu b and 500 E_ir.
  const Case cases[] = {
      {100.0, 1e-8, 1.0 / 3.0, qu * b / 3.0, 100.0 * eir},  // top of rock, RQD 100
      {50.0, 24.0, 2.0 / 3.0, (2.0 / 3.0) * qu * b * 2.4, eir * (100.0 + 400.0 / 3.0)},
      {0.0, 72.0, 1.0, 5.2 * qu * b, 500.0 * eir},         // x_r = 3b, shallow side
      {0.0, 72.0 + 1e-9, 1.0, 5.2 * qu * b, 500.0 * eir},  // just below 3b
      {25.0, 500.0, 1.0 - 1.0 / 6.0, 5.2 * (5.0 / 6.0) * qu * b, 500.0 * eir},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xr);
    WeakRockInput in;
    in.b = b;
    in.qu = qu;
    in.rqd = c.rqd;
    in.eir = eir;
    in.krm = krm;
    in.xr = c.xr;
    const WeakRockCurve cv = weak_rock_curve(in);
    EXPECT_NEAR(cv.alpha_r, c.alpha, 1e-12);
    EXPECT_NEAR(cv.pur, c.pur, 1e-6 * c.pur);
    EXPECT_NEAR(cv.kir, c.kir, 1e-6 * c.kir);
    const double yrm = krm * b;
    EXPECT_DOUBLE_EQ(cv.yrm, yrm);
    const double ya = std::pow(c.pur / (2.0 * std::pow(yrm, 0.25) * c.kir), 1.333);
    EXPECT_NEAR(cv.ya, ya, 1e-9 * ya);
    // Initial line below y_A, the 1/4-power curve above it, capped at p_ur from 16 y_rm on.
    EXPECT_NEAR(weak_rock_p(cv, 0.5 * ya), c.kir * 0.5 * ya, 1e-9 * c.kir * ya);
    const double y = 3.0 * yrm;
    EXPECT_NEAR(weak_rock_p(cv, y), 0.5 * c.pur * std::pow(3.0, 0.25), 1e-9 * c.pur);
    EXPECT_NEAR(weak_rock_p(cv, 16.0 * yrm), c.pur, 1e-9 * c.pur);
    EXPECT_NEAR(weak_rock_p(cv, 40.0 * yrm), c.pur, 1e-9 * c.pur);
    // Secant: pm p/(ym y) above y_A, K_ir below (without the multipliers).
    EXPECT_NEAR(weak_rock_secant(cv, y, 0.8, 1.5), 0.8 * weak_rock_p(cv, y) / (1.5 * y), 1e-9 * c.kir);
    EXPECT_NEAR(weak_rock_secant(cv, 0.0, 0.8, 1.5), c.kir, 1e-6 * c.kir);
  }
}

// The test sets only y_A and y_rm on the curve, so the printed list is expected to depend on those
// two values: point 1 is zero, point 2 is y_A, and point 3 starts the run to 16 y_rm with a first
// step of 2 % of the span.
TEST(WeakRock, PrintedDeflections) {
  WeakRockCurve cv;
  cv.ya = 0.001;
  cv.yrm = 0.012;
  PyPrintList y;
  weak_rock_print_deflections(cv, y);
  EXPECT_EQ(y(1), 0.0);
  EXPECT_EQ(y(2), 0.001);
  EXPECT_NEAR(y(3), 0.001 + 0.02 * (16.0 * 0.012 - 0.001), 1e-15);
  EXPECT_NEAR(y(16), 16.0 * 0.012, 1e-15);
  EXPECT_NEAR(y(17), 20.0 * 0.012, 1e-15);
}

// ---------------------------------------------------------------- vuggy limestone

TEST(VuggyLimestone, CurveAndSecant) {
  // s_u = q_u/2 = 1000 psi. The first branch has slope 2000 s_u up to 0.0004 b, where p = 0.8 b
  // s_u. The second branch has slope 100 s_u over the next 0.002 b, which brings p to b s_u at
  // 0.0024 b.
  const double b = 36.0, qu = 2000.0, gamma = 0.04, z = 120.0;
  const VuggyCurve cv = vuggy_curve(qu, b, gamma, z);
  const double su = 1000.0;
  EXPECT_NEAR(vuggy_p(cv, 0.0002 * b), 2000.0 * su * 0.0002 * b, 1e-9);
  EXPECT_NEAR(vuggy_p(cv, 0.0004 * b), 0.8 * b * su, 1e-9);
  EXPECT_NEAR(vuggy_p(cv, 0.0024 * b), b * su, 1e-9);
  // Beyond 0.0024 b the resistance is 0.5 γ' b z = 0.5·0.04·36·120 = 86.4 lb/in, far below b s_u =
  // 36000 lb/in.
  EXPECT_NEAR(vuggy_p(cv, 0.01 * b), 0.5 * gamma * b * z, 1e-12);
  // At y = 0 the secant is the initial slope divided by the y multiplier 2 alone; the p multiplier
  // 0.9 does not enter.
  EXPECT_DOUBLE_EQ(vuggy_secant(cv, 0.0, 0.9, 2.0), 2000.0 * su / 2.0);
  const double y = 0.001 * b;
  // y = 0.001 b lies on the second branch, so the expected p adds 100 s_u times the deflection
  // past 0.0004 b.
  EXPECT_NEAR(vuggy_secant(cv, y, 0.9, 2.0), 0.9 * (0.8 * b * su + 100.0 * su * (y - 0.0004 * b)) / (2.0 * y), 1e-6);
  PyPrintList yy;
  vuggy_print_deflections(cv, yy);
  EXPECT_EQ(yy(1), 0.0);
  // Points 2 to 17 step evenly from 0.0004 b to 0.0024 b in 15 steps of 0.002 b/15, so point 16
  // sits 14 steps along.
  EXPECT_NEAR(yy(2), 0.0004 * b, 1e-15);
  EXPECT_NEAR(yy(17), 0.0024 * b, 1e-15);
  EXPECT_NEAR(yy(16), 0.0004 * b + 14.0 * 0.002 * b / 15.0, 1e-15);
}

// ---------------------------------------------------------------- massive rock

TEST(MassiveRock, HoekBrownConstants) {
  // At GSI 100, m_b equals m_i and s is 1. At GSI 50, m_b is scaled by e^((GSI−100)/28) and s is
  // e^((GSI−100)/9).
  const HoekBrownConstants a = hoek_brown_constants(12.0, 100.0);
  EXPECT_DOUBLE_EQ(a.mb, 12.0);
  EXPECT_DOUBLE_EQ(a.s, 1.0);
  EXPECT_DOUBLE_EQ(a.a, 0.5);
  const HoekBrownConstants b = hoek_brown_constants(12.0, 50.0);
  EXPECT_NEAR(b.mb, 12.0 * std::exp(-50.0 / 28.0), 1e-12);
  EXPECT_NEAR(b.s, std::exp(-50.0 / 9.0), 1e-15);
  EXPECT_DOUBLE_EQ(b.a, 0.5);
  // For very poor rock the exponent a departs from 0.5. The hand tangent below assumes a = 0.5.
  EXPECT_DOUBLE_EQ(hoek_brown_constants(12.0, 10.0).a, 0.6);
  // Rock type indices 13 and 51 both map to m_i = 12.
  EXPECT_EQ(rock_type(13).mi, 12.0);
  EXPECT_EQ(rock_type(51).mi, 12.0);
}

// Mohr-Coulomb tangent to the Hoek-Brown envelope (a = 0.5), found from the
// slope k = dσ1/dσ3 of the envelope: sin φ = (k − 1)/(k + 1), and the line
// touches the Mohr circle of (σ3, σ1): c cos φ + σ_centre sin φ = (σ1 − σ3)/2.
struct Tangent {
  // phi is in radians, and c and sigma1 are in the stress units of q_u.
  double sigma1, phi, c;
};
// The envelope is σ1 = σ3 + q_u √(m_b σ3/q_u + s), and k is its derivative. For example, σ3 = 0
// and s = 1 give root 1, σ1 = q_u and k = 1 + m_b/2.
Tangent hand_tangent(double mb, double s, double qu, double s3) {
  const double root = std::sqrt(mb * s3 / qu + s);
  const double s1 = s3 + qu * root;
  const double k = 1.0 + 0.5 * mb / root;
  const double phi = std::asin((k - 1.0) / (k + 1.0));
  // This solves the tangency condition c cos φ + σ_centre sin φ = (σ1 − σ3)/2 for c, with σ_centre
  // = (σ1 + σ3)/2.
  const double c = (0.5 * (s1 - s3) - 0.5 * (s1 + s3) * std::sin(phi)) / std::cos(phi);
  return {s1, phi, c};
}

TEST(MassiveRock, EquivalentMohrCoulombIsTangentToTheEnvelope) {
  // Three GSI values crossed with three confining stresses give nine tangent points. Their sums,
  // used as trace labels, are all distinct.
  for (double gsi : {100.0, 60.0, 30.0}) {
    for (double s3 : {0.0, 50.0, 800.0}) {
      SCOPED_TRACE(gsi + s3);
      const HoekBrownConstants hb = hoek_brown_constants(17.0, gsi);
      const EquivalentMohrCoulomb e = equivalent_mohr_coulomb(hb, 5000.0, s3);
      const Tangent t = hand_tangent(hb.mb, hb.s, 5000.0, s3);
      EXPECT_NEAR(e.sigma1, t.sigma1, 1e-9 * t.sigma1);
      EXPECT_NEAR(e.phi, t.phi, 1e-9);
      // The tolerance on c is looser because c is a difference of nearly equal terms when φ is
      // large.
      EXPECT_NEAR(e.c, t.c, 1e-7 * t.c);
    }
  }
}

// The curve sits deep below the rock surface at z = 400 in. depth_third and gamma_third supply the
// stress at a third of the depth used by the wedge.
TEST(MassiveRock, DeepResistanceInitialModulusAndHyperbola) {
  MassiveRockInput in;
  in.b = 36.0;
  in.ei = 2.9e11;
  in.qu = 5000.0;
  in.mi = 12.0;
  in.gsi = 60.0;
  in.nu = 0.25;
  in.ei_rock = 2.0e6;
  in.h = 400.0;
  in.z = 400.0;
  in.gamma = 0.08;
  in.depth_third = 400.0 / 3.0;
  in.gamma_third = 0.08;
  const MassiveRockCurve cv = massive_rock_curve(in);
  // Deep flow: p_ud = (π/4 σ1 − P_active + 2 τ_max/3) b with σ3 = γ' z,
  // P_active = σ3 t² − 2 c t (t = tan(45° − φ/2)), τ_max = 5.4194 √q_u (psi).
  const HoekBrownConstants hb = hoek_brown_constants(12.0, 60.0);
  // σ3 = γ' z = 0.08·400 = 32 psi.
  const double s3 = 0.08 * 400.0;
  const Tangent t = hand_tangent(hb.mb, hb.s, 5000.0, s3);
  const double tt = std::tan(kPi / 4.0 - t.phi / 2.0);
  // The active pressure is clamped at zero when cohesion outweighs the confining term.
  const double pa = std::max(0.0, s3 * tt * tt - 2.0 * t.c * tt);
  const double pud = (kPi / 4.0 * t.sigma1 - pa + 2.0 * 5.4194 * std::sqrt(5000.0) / 3.0) * 36.0;
  EXPECT_NEAR(cv.pud, pud, 1e-7 * pud);
  // The test checks only that the smaller of the wedge and deep-flow values governs, not which one
  // does.
  EXPECT_NEAR(cv.pu, std::min(cv.pus, pud), 1e-7 * pud);
  // Rock mass modulus E_m = (E_i/100) e^(GSI/21.7); K_i = (b/12) E_m e^(−2ν) (EI/(E_m b⁴))^0.284.
  const double em = 2.0e4 * std::exp(60.0 / 21.7);
  const double ki = 3.0 * em * std::exp(-0.5) * std::pow(2.9e11 / (em * std::pow(36.0, 4)), 0.284);
  // em_input is not set yet, so the modulus comes from E_i and GSI.
  EXPECT_FALSE(cv.em_from_input);
  EXPECT_NEAR(cv.ki, ki, 1e-9 * ki);
  // Hyperbola: half the ultimate resistance at y = p_u/K_i; printed points at p/p_u = 0.1 ... 0.99.
  EXPECT_NEAR(massive_rock_p(cv, cv.pu / cv.ki), 0.5 * cv.pu, 1e-9 * cv.pu);
  PyPrintList y;
  massive_rock_print_deflections(cv, y);
  // The ratios are checked for points 1 to 16; point 17 is not checked here.
  const double ratios[] = {0.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.85, 0.9, 0.94, 0.965, 0.98, 0.9875, 0.99};
  for (int k = 1; k <= 16; ++k) EXPECT_NEAR(massive_rock_p(cv, y(k)) / cv.pu, ratios[k - 1], 1e-6) << k;
  // At y = 0 the secant is K_i over the y multiplier 2; the p multiplier 0.7 does not enter.
  EXPECT_DOUBLE_EQ(massive_rock_secant(cv, 0.0, 0.7, 2.0), cv.ki / 2.0);
  // The rock mass modulus from the input takes precedence.
  in.em_input = 1.0e5;
  EXPECT_TRUE(massive_rock_curve(in).em_from_input);
  EXPECT_DOUBLE_EQ(massive_rock_curve(in).em, 1.0e5);
}

// The curve sits at H = z = 60 in, with depth_third = 20 in = H/3, so σ3 at the wedge is γ' H/3 =
// 1 psi.
TEST(MassiveRock, WedgeResistanceNearTheRockSurface) {
  MassiveRockInput in;
  in.b = 36.0;
  in.ei = 2.9e11;
  in.qu = 3000.0;
  in.mi = 17.0;
  in.gsi = 50.0;
  in.nu = 0.3;
  in.ei_rock = 1.0e6;
  in.h = in.z = 60.0;
  in.gamma = in.gamma_third = 0.05;
  in.depth_third = 20.0;
  const MassiveRockCurve cv = massive_rock_curve(in);
  // Liang et al. (2009) wedge with σ3 = γ' H/3 and the tangent φ', c' there.
  const HoekBrownConstants hb = hoek_brown_constants(17.0, 50.0);
  const double s3 = 0.05 * 20.0, H = 60.0, b = 36.0, g = 0.05;
  const Tangent t = hand_tangent(hb.mb, hb.s, 3000.0, s3);
  // The wedge angles are α = φ/2 and β = 45° + φ/2, and the at-rest coefficient is K0 = 1 − sin φ.
  const double al = t.phi / 2.0, be = kPi / 4.0 + t.phi / 2.0, k0 = 1.0 - std::sin(t.phi);
  // sm is the mean vertical stress over the wedge height, σ3 + γ'H/2.
  const double sm = s3 + 0.5 * g * H, tt = std::tan(kPi / 4.0 - t.phi / 2.0);
  const double side = H * std::tan(be) / std::cos(al);                 // width of a side face
  const double c1 = (t.c + k0 * sm * std::tan(t.phi)) * side;          // side shear per unit depth
  const double T = (2.0 * H * std::tan(be) * std::tan(al) + b) * t.c;  // cohesion on the front face
  const double c2 = (((s3 + g * H) * b + (2.0 * s3 + g * H) * H * std::tan(be) * std::tan(al)) * std::tan(be) +
                     2.0 * c1 * std::cos(al) * std::cos(be) + T) /
                    (std::sin(be) - std::tan(t.phi) * std::cos(be));
  const double c3 = T / std::cos(be) + std::tan(t.phi) * c2;
  const double c4 = k0 * sm * side;
  // The active term on the front face is clamped at zero, as in the deep case.
  const double c5 = std::max(0.0, k0 * b * g * (H - 2.0 * t.c / (tt * g) + s3 / g));
  const double pus = (2.0 * c1 * std::cos(al) + c3) * std::sin(be) + c2 * std::cos(be) - 2.0 * c4 * std::sin(al) - c5;
  EXPECT_NEAR(cv.c1, c1, 1e-7 * c1);
  EXPECT_NEAR(cv.pus, pus, 1e-7 * pus);
  // These inputs must give a positive wedge resistance, so the wedge branch is exercised with
  // meaningful numbers.
  EXPECT_GT(cv.pus, 0.0);
}

// ---------------------------------------------------------------- through the framework

void weak_rock_properties(SoilLayer& l, double qu) {
  // Top and bottom of the layer get the same values, so nothing varies with depth. cohesion
  // carries q_u for weak rock and vuggy limestone, and k carries E_ir.
  for (SoilProperties* e : {&l.top, &l.bottom}) {
    e->cohesion = qu;
    e->gamma = 0.08;
    e->k = 1.0e5;  // E_ir, psi
    e->rqd = 50.0;
    e->krm = 0.0005;
  }
}

// The vuggy limestone runs from 0 to 120 in and the weak rock from 120 to 700 in. The steps run in
// a fixed order: reset, build the layer table, discretise, set deflections, then update the
// springs.
TEST(RockFramework, WeakRockBelowVuggyLimestoneMeasuresFromTheLimestoneTop) {
  PileFixture f(600.0, 24.0, 29.0e6, 10000.0, 100);
  SoilLayer& v = f.add_layer(PyModelCode::kVuggyLS, 0.0, 120.0);
  for (SoilProperties* e : {&v.top, &v.bottom}) {
    e->cohesion = 2000.0;
    e->gamma = 0.08;
  }
  weak_rock_properties(f.add_layer(PyModelCode::kWeakRock, 120.0, 700.0), 500.0);
  RunState& rs = *f.rs;
  reset_soil_state(rs.problem, rs.soil);
  build_layer_table(rs.problem, rs.soil);
  discretise_pile(rs, rs.problem.pile_length, 1);
  // y = 0.1 in exceeds 0.0024·24 = 0.0576 in. For the weak rock, y/y_rm = 0.1/0.012 ≈ 8.33, which
  // is below 16, so p ≈ 0.85 p_ur and the cap does not act.
  const double y = 0.1;  // beyond 0.0024 b of the limestone
  // Deflections are set after discretising so every node has one before the springs read them.
  for (int j = 1; j <= rs.solver.n_nodes; ++j) rs.solver.y(j) = y;
  update_soil_springs(rs, false, false);
  ASSERT_FALSE(failed(rs));
  for (int j : {31, 41, 81}) {
    SCOPED_TRACE(j);
    // x_r is the node's full vertical depth, not its depth below the top of the weak rock layer.
    // The tiny offset keeps x_r above zero, as in the top-of-rock curve case.
    const double xr = rs.solver.vdepth(j) + 1e-8;  // from the top of the limestone
    const double alpha = 2.0 / 3.0, b = 24.0;
    const double pur = xr <= 3.0 * b ? alpha * 500.0 * b * (1.0 + 1.4 * xr / b) : 5.2 * alpha * 500.0 * b;
    const double p = std::min(0.5 * pur * std::pow(y / (0.0005 * b), 0.25), pur);
    EXPECT_NEAR(rs.solver.es(j), p / y, 1e-9 * p / y);
  }
  // Vuggy limestone beyond 0.0024 b: 0.5 γ' b z.
  const int j = 11;
  // Node 11 lies in the limestone, so its modulus is 0.5·0.08·24·z/0.1.
  EXPECT_NEAR(rs.solver.es(j), 0.5 * 0.08 * 24.0 * rs.solver.vdepth(j) / y, 1e-9);
}

TEST(RockFramework, WeakRockInputErrors) {
  struct Case {
    double krm, rqd, qu;
    int error;
  };
  // Each case breaks one input: k_rm = 0 gives 163, RQD = 150 gives 149 and q_u = 0 gives 162.
  const Case cases[] = {{0.0, 50.0, 500.0, 163}, {0.0005, 150.0, 500.0, 149}, {0.0005, 50.0, 0.0, 162}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    PileFixture f(600.0, 24.0, 29.0e6, 10000.0, 100);
    SoilLayer& l = f.add_layer(PyModelCode::kWeakRock, 0.0, 700.0);
    weak_rock_properties(l, c.qu);
    l.top.krm = l.bottom.krm = c.krm;
    l.top.rqd = l.bottom.rqd = c.rqd;
    RunState& rs = *f.rs;
    reset_soil_state(rs.problem, rs.soil);
    build_layer_table(rs.problem, rs.soil);
    discretise_pile(rs, rs.problem.pile_length, 1);
    // No failure assert follows, because each case is expected to end with its error number set.
    update_soil_springs(rs, false, false);
    EXPECT_EQ(rs.run.diag.error_number, c.error);
  }
}

TEST(RockFramework, StrengthAndStrainFactorWarnings) {
  struct Case {
    PyModelCode model;
    UnitSystem units;
    double qu, krm;
    int warning;
  };
  // The same q_u numbers are read in the chosen unit system: 50 and 1500 in USCS and 500 and 7000
  // in SI each raise a distinct warning. The k_rm rows raise warnings 316 and 317.
  const Case cases[] = {
      {PyModelCode::kWeakRock, UnitSystem::kUscs, 50.0, 0.0005, 3071},
      {PyModelCode::kWeakRock, UnitSystem::kUscs, 1500.0, 0.0005, 3072},
      {PyModelCode::kWeakRock, UnitSystem::kSi, 500.0, 0.0005, 3073},
      {PyModelCode::kWeakRock, UnitSystem::kSi, 7000.0, 0.0005, 3074},
      {PyModelCode::kWeakRock, UnitSystem::kUscs, 500.0, 0.00001, 316},
      {PyModelCode::kWeakRock, UnitSystem::kUscs, 500.0, 0.001, 317},
      {PyModelCode::kVuggyLS, UnitSystem::kUscs, 900.0, 0.0005, 308},
      {PyModelCode::kVuggyLS, UnitSystem::kSi, 18000.0, 0.0005, 308},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.warning);
    PileFixture f(600.0, 24.0, 29.0e6, 10000.0, 20);
    SoilLayer& l = f.add_layer(c.model, 0.0, 700.0);
    weak_rock_properties(l, c.qu);
    l.top.krm = l.bottom.krm = c.krm;
    RunState& rs = *f.rs;
    // Units are set before the layer table and springs are built, so the unit-dependent limits
    // apply.
    rs.problem.options.units = c.units;
    reset_soil_state(rs.problem, rs.soil);
    build_layer_table(rs.problem, rs.soil);
    discretise_pile(rs, rs.problem.pile_length, 1);
    update_soil_springs(rs, false, false);
    // Warnings alone must not fail the run.
    ASSERT_FALSE(failed(rs));
    EXPECT_GT(rs.run.diag.warning_counts(c.warning), 0);
    // Every other listed warning must stay at zero, so each case raises only its own warning.
    for (int w : {3071, 3072, 3073, 3074, 316, 317, 308}) {
      if (w != c.warning) {
        EXPECT_EQ(rs.run.diag.warning_counts(w), 0) << w;
      }
    }
  }
}

TEST(RockFramework, MassiveRockModulusAtRestIsTheInitialSlope) {
  PileFixture f(600.0, 36.0, 29.0e6, 10000.0, 100);
  SoilLayer& l = f.add_layer(PyModelCode::kMassRock, 0.0, 700.0);
  for (SoilProperties* e : {&l.top, &l.bottom}) {
    e->massrock_qu = 5000.0;
    e->cohesion = 5000.0 / 144.0;
    e->gamma = 0.08;
    // Because the curve reads m_i from the rock type, the expected K_i below must use 17.
    e->rock_type = 10;  // sandstones, mi = 17
    e->gsi = 60.0;
    e->poisson = 0.25;
    e->intact_modulus = 2.0e6;
  }
  RunState& rs = *f.rs;
  reset_soil_state(rs.problem, rs.soil);
  build_layer_table(rs.problem, rs.soil);
  discretise_pile(rs, rs.problem.pile_length, 1);
  update_soil_springs(rs, false, false);
  ASSERT_FALSE(failed(rs));
  const double em = 2.0e4 * std::exp(60.0 / 21.7);
  // The expected EI is the product of the fixture's third and fourth arguments.
  const double ei = 29.0e6 * 10000.0;
  const double ki = 3.0 * em * std::exp(-0.5) * std::pow(ei / (em * std::pow(36.0, 4)), 0.284);
  // No deflections are set, so node 51 sits at y = 0, where the secant equals K_i.
  EXPECT_NEAR(rs.solver.es(51), ki, 1e-9 * ki);
  // Poisson's ratio above 0.5 ends the run with its own input error, 89.
  l.top.poisson = l.bottom.poisson = 0.6;
  // The springs are updated again on the same state without rebuilding the layer table, so the new
  // Poisson's ratio is read during the spring update itself.
  update_soil_springs(rs, false, false);
  EXPECT_EQ(rs.run.diag.error_number, 189);
}

// One layer of each rock model: the load case converges and the soil
// reactions balance the head shear.
TEST(RockFramework, PileInEachRockModelConverges) {
  for (PyModelCode m : {PyModelCode::kWeakRock, PyModelCode::kVuggyLS, PyModelCode::kMassRock}) {
    SCOPED_TRACE(static_cast<int>(m));
    PileFixture f(600.0, 36.0, 29.0e6, 100000.0, 100);
    SoilLayer& l = f.add_layer(m, 0.0, 700.0);
    // Every model gets the weak rock properties. Vuggy limestone then overrides q_u to 1500, and
    // massive rock reads its own fields set below.
    weak_rock_properties(l, 500.0);
    if (m == PyModelCode::kVuggyLS) l.top.cohesion = l.bottom.cohesion = 1500.0;
    for (SoilProperties* e : {&l.top, &l.bottom}) {
      e->massrock_qu = 3000.0;
      e->rock_type = 10;
      e->gsi = 50.0;
      e->poisson = 0.3;
      e->intact_modulus = 1.0e6;
    }
    const double V = 100000.0;
    f.add_case(HeadLoadType::kShearMoment, V, 0.0);
    f.solve(1);
    ASSERT_FALSE(failed(*f.rs));
    write_load_case_results(*f.rs, 1);
    const SolverState& s = f.rs->solver;
    EXPECT_GT(s.y(1), 0.0);
    double sum = 0.0;
    // The trapezoid rule with half weights at both end nodes integrates the soil reaction along
    // the pile. Equilibrium requires it to cancel V within 0.5 %.
    for (int j = 1; j <= s.n_nodes; ++j) sum += s.reaction(j) * s.h * ((j == 1 || j == s.n_nodes) ? 0.5 : 1.0);
    EXPECT_LT(std::fabs(sum + V) / V, 5e-3);
  }
}

TEST(RockFramework, PrintedCurvesCarryTheirPlotRecords) {
  struct Case {
    PyModelCode model;
    const char* line7;
    const char* line8;
  };
  const Case cases[] = {
      {PyModelCode::kWeakRock, "Line 7:  Weak rock p-y curve depth (in), no. p-y points on curve no. 1",
       "Line 8(17): y(in), p(lb/in), for weak rock"},
      {PyModelCode::kVuggyLS, "Line 7:  Vuggy limestone p-y curve depth (in), no. p-y points on curve no. 1",
       "Line 8(17): y(in), p(lb/in), for vuggy limestone rock"},
      {PyModelCode::kMassRock, "Line 7:  Massive rock p-y curve depth (in) , no. p-y points on curve no. 1",
       "Line 8(17): y (in), p (lb/in), for Massive Rock"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line8);
    PileFixture f(600.0, 36.0, 29.0e6, 100000.0, 100);
    SoilLayer& l = f.add_layer(c.model, 0.0, 700.0);
    weak_rock_properties(l, 1500.0);
    for (SoilProperties* e : {&l.top, &l.bottom}) {
      e->massrock_qu = 3000.0;
      e->rock_type = 10;
      e->gsi = 50.0;
      e->poisson = 0.3;
      e->intact_modulus = 1.0e6;
    }
    ProblemData& p = f.rs->problem;
    // Print options and the print depth are set before solving, so the curve is printed at 120 in
    // from the solved state.
    p.options.print_py_curves = 1;
    p.n_print_depths = 1;
    p.print_depths(1).depth = 120.0;
    f.add_case(HeadLoadType::kShearMoment, 50000.0, 0.0);
    f.solve(1);
    ASSERT_FALSE(failed(*f.rs));
    print_py_curves_first_case(*f.rs);
    ASSERT_FALSE(failed(*f.rs));
    auto plot = f.lines("plot.txt");
    ASSERT_EQ(plot.size(), 19u);
    EXPECT_EQ(plot[1].substr(0, 20), "  0.1200000E+03   17");
    EXPECT_EQ(plot[1].substr(104), c.line7);
    EXPECT_EQ(plot[18].substr(104), c.line8);
  }
}

}  // namespace
}  // namespace varko::testing
