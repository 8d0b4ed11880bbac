// Soil reaction curves of the PISA design model checked against independent
// answers: the conic solved by bisection on its implicit equation, the bilinear
// curve it becomes at n = 0, spring values of a fixture (z = 5 m, D = 6 m,
// L = 20 m) for Cowden till (Byrne et al. 2020) and the General Dunkirk Sand
// Model (Burd et al. 2020), and a Bothkennar clay spring worked by hand.

#include "soil/pisa_models.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/units.hpp"
#include "tests/soil/numeric_support.hpp"

namespace varko {
namespace {

using testing::expect_near_rel;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The conic's implicit form F(Y) = −n(Y − X)² + (1 − n)(Y − K)(Y − 1) with
// Y = ȳ/ȳ_u, X = x̄/x̄_u, K = x̄k/ȳ_u, solved by bisection between the chord
// Y = X (where F >= 0) and min(K, 1) (where F <= 0): an answer that shares no
// algebra with the closed form.
double conic_by_bisection(const ConicParameters& c, double x) {
  if (x >= c.x_u) return c.y_u;
  const double big_x = x / c.x_u;
  const double big_k = x * c.k / c.y_u;
  auto f = [&](double y) { return -c.n * (y - big_x) * (y - big_x) + (1.0 - c.n) * (y - big_k) * (y - 1.0); };
  double lo = big_x;
  double hi = std::min(big_k, 1.0);
  const bool lo_positive = f(lo) > 0.0;
  for (int i = 0; i < 200; ++i) {
    const double mid = 0.5 * (lo + hi);
    if ((f(mid) > 0.0) == lo_positive)
      lo = mid;
    else
      hi = mid;
  }
  return c.y_u * 0.5 * (lo + hi);
}

// ---------------------------------------------------------------- the conic function

TEST(PisaConic, ZeroCurvatureIsTheBilinearCurve) {
  // n = 0: ȳ = min(k·x̄, ȳ_u), the kink at ȳ_u/k ahead of x̄_u when k > ȳ_u/x̄_u.
  const ConicParameters c{10.0, 4.0, 0.0, 2.0};  // kink at x̄ = 0.5
  const double xs[] = {0.0, 1e-9, 0.1, 0.4999, 0.5, 0.5001, 3.0, 9.999, 10.0, 50.0};
  for (double x : xs) {
    SCOPED_TRACE(x);
    const ConicPoint p = conic_point(c, x);
    ASSERT_EQ(p.status, PisaStatus::kOk);
    expect_near_rel(p.y, std::min(4.0 * x, 2.0), 1e-14);
    expect_near_rel(p.secant, x == 0.0 ? 4.0 : std::min(4.0, 2.0 / x), 1e-14);
  }
}

TEST(PisaConic, AgreesWithBisectionOfTheImplicitEquation) {
  struct Case {
    const char* what;
    ConicParameters c;
  };
  const Case cases[] = {
      {"Cowden p-v at the fixture", {241.4, 9.225, 0.911125, 5.20877}},
      {"GDSM p-v at the fixture (b turns positive)", {77.0175, 7.44252, 0.963448, 18.1998}},
      {"n = 1/2, where 1 - 2n vanishes", {5.0, 3.0, 0.5, 1.0}},
      {"n just above 1/2", {5.0, 3.0, 0.5000001, 1.0}},
      {"n near 1", {100.0, 50.0, 0.999, 2.0}},
      {"k barely above the secant", {2.0, 0.5000001, 0.7, 1.0}},
      {"small n", {1e-3, 1e4, 0.05, 3.0}},
  };
  for (const Case& cs : cases) {
    SCOPED_TRACE(cs.what);
    for (int i = 0; i <= 200; ++i) {
      const double x = cs.c.x_u * 1.1 * std::pow(i / 200.0, 3.0);
      const ConicPoint p = conic_point(cs.c, x);
      ASSERT_EQ(p.status, PisaStatus::kOk);
      expect_near_rel(p.y, conic_by_bisection(cs.c, x), 1e-11);
      if (x > 0.0) expect_near_rel(p.secant, p.y / x, 1e-12);
    }
  }
  // n = 0.9, k·x̄_u/ȳ_u = 2: at x̄ = 2/9 the constant term (1 − n)K − nX² vanishes
  // while b > 0, where the form 2c/(−b + √Δ) would be 0/0.
  const ConicParameters c{1.0, 2.0, 0.9, 1.0};
  for (double x : {2.0 / 9.0, std::nextafter(2.0 / 9.0, 0.0), std::nextafter(2.0 / 9.0, 1.0)}) {
    expect_near_rel(conic_point(c, x).y, conic_by_bisection(c, x), 1e-12);
  }
}

TEST(PisaConic, SlopeKAtZeroUltimateAtXuMonotoneAndBounded) {
  const ConicParameters cases[] = {
      {241.4, 9.225, 0.911125, 5.20877},
      {77.0175, 7.44252, 0.963448, 18.1998},
      {5.0, 3.0, 0.5, 1.0},
      {100.0, 50.0, 0.999, 2.0},
      {2.0, 0.5, 0.7, 1.0},
      {235.7, 1.5253, 0.7743, 0.5642},
  };
  for (const ConicParameters& c : cases) {
    SCOPED_TRACE(c.n);
    // The secant at zero is k itself, and ȳ(h)/h tends to it (near n = 1 the
    // curve bends within k·x̄/ȳ_u ~ (1 − n), so h is taken far below that).
    EXPECT_EQ(conic_point(c, 0.0).secant, c.k);
    EXPECT_EQ(conic_point(c, 0.0).y, 0.0);
    const double h = 1e-14 * c.x_u;
    expect_near_rel(conic_point(c, h).y / h, c.k, 1e-6);
    expect_near_rel(conic_point(c, h).secant, c.k, 1e-6);
    // ȳ_u reached at x̄_u, continuously from below.
    EXPECT_EQ(conic_point(c, c.x_u).y, c.y_u);
    expect_near_rel(conic_point(c, c.x_u * (1.0 - 1e-12)).y, c.y_u, 1e-9);
    // Non-decreasing, secant non-increasing, between the chord and min(k·x̄, ȳ_u).
    double y_prev = 0.0;
    double s_prev = c.k;
    for (int i = 1; i <= 4000; ++i) {
      const double x = c.x_u * 1.2 * i / 4000.0;
      const ConicPoint p = conic_point(c, x);
      EXPECT_GE(p.y, y_prev);
      EXPECT_LE(p.secant, s_prev * (1.0 + 1e-14));
      EXPECT_GE(p.y, std::min(x / c.x_u, 1.0) * c.y_u * (1.0 - 1e-14));
      EXPECT_LE(p.y, std::min(c.k * x, c.y_u) * (1.0 + 1e-14));
      y_prev = p.y;
      s_prev = p.secant;
    }
  }
}

TEST(PisaConic, SlopeEqualToTheSecantGivesTheStraightChordForAnyN) {
  // k = ȳ_u/x̄_u: the conic degenerates to ȳ = ȳ_u·x̄/x̄_u up to the plateau.
  for (double n : {0.0, 0.3, 0.5, 0.9}) {
    const ConicParameters c{4.0, 0.25, n, 1.0};
    for (double x : {0.5, 2.0, 3.9}) expect_near_rel(conic_point(c, x).y, x / 4.0, 1e-12);
  }
  // k short of ȳ_u/x̄_u by the rounding the check admits (as a bilinear x̄_u = ȳ_u/k
  // may be): next to x̄_u the discriminant would round below zero.
  const ConicParameters c{1.0, 1.0 - 5e-13, 0.9, 1.0};
  const ConicPoint p = conic_point(c, 1.0 - 1e-11);
  EXPECT_EQ(p.status, PisaStatus::kOk);
  expect_near_rel(p.y, 1.0 - 1e-11, 1e-10);
}

TEST(PisaConic, OddInTheDisplacement) {
  const ConicParameters c{241.4, 9.225, 0.911125, 5.20877};
  for (double x : {0.3, 12.0, 300.0}) {
    EXPECT_EQ(conic_point(c, -x).y, -conic_point(c, x).y);
    EXPECT_EQ(conic_point(c, -x).secant, conic_point(c, x).secant);
  }
}

TEST(PisaConic, BadParametersReturnAStatusAndZeros) {
  struct Case {
    const char* what;
    ConicParameters c;
    double x;
    PisaStatus status;
  };
  const Case cases[] = {
      {"n = 1", {10.0, 1.0, 1.0, 1.0}, 1.0, PisaStatus::kCurvatureOutOfRange},
      {"n < 0", {10.0, 1.0, -0.01, 1.0}, 1.0, PisaStatus::kCurvatureOutOfRange},
      {"k below the secant", {10.0, 0.099, 0.5, 1.0}, 1.0, PisaStatus::kSlopeBelowSecant},
      {"x_u zero", {0.0, 1.0, 0.5, 1.0}, 1.0, PisaStatus::kUltimateNotPositive},
      {"y_u negative", {10.0, 1.0, 0.5, -1.0}, 1.0, PisaStatus::kUltimateNotPositive},
      {"k not a number", {10.0, kNaN, 0.5, 1.0}, 1.0, PisaStatus::kNotFinite},
      {"x_u infinite", {std::numeric_limits<double>::infinity(), 1.0, 0.5, 1.0}, 1.0, PisaStatus::kNotFinite},
      {"displacement not a number", {10.0, 1.0, 0.5, 1.0}, kNaN, PisaStatus::kNotFinite},
  };
  for (const Case& cs : cases) {
    SCOPED_TRACE(cs.what);
    const ConicPoint p = conic_point(cs.c, cs.x);
    EXPECT_EQ(p.status, cs.status);
    EXPECT_EQ(p.y, 0.0);
    EXPECT_EQ(p.secant, 0.0);
  }
  // The bilinear x̄_u = ȳ_u/k passes the slope check after its rounding.
  for (double k : {1.3396416666666666, 17.0, 0.1, 3.0}) {
    const double y_u = 0.2501083333333333;
    EXPECT_EQ(conic_check({y_u / k, k, 0.0, y_u}), PisaStatus::kOk) << k;
  }
  // A displacement beyond x̄_u, even an infinite one, is on the plateau.
  EXPECT_EQ(conic_point({10.0, 1.0, 0.5, 1.0}, std::numeric_limits<double>::infinity()).y, 1.0);
}

// ---------------------------------------------------------------- depth functions

TEST(PisaDepthFunctions, EachFormAtAKnownPoint) {
  const PisaGeometry g{5.0, 2.0, 20.0};  // z/D = 2.5, z/L = 0.25, L/D = 10
  EXPECT_EQ(depth_function_value({DepthForm::kConstant, 3.0, 9.0, 9.0}, g), 3.0);
  EXPECT_DOUBLE_EQ(depth_function_value({DepthForm::kLinearZOverD, 1.0, 2.0, 9.0}, g), 6.0);
  EXPECT_DOUBLE_EQ(depth_function_value({DepthForm::kLinearZOverL, 1.0, 2.0, 9.0}, g), 1.5);
  EXPECT_DOUBLE_EQ(depth_function_value({DepthForm::kLinearLOverD, 1.0, 2.0, 9.0}, g), 21.0);
  EXPECT_DOUBLE_EQ(depth_function_value({DepthForm::kExponentialZOverD, 1.0, 2.0, -0.4}, g),
                   1.0 + 2.0 * std::exp(-1.0));
}

TEST(PisaDepthFunctions, BadSetsAndGeometryReturnAStatus) {
  PisaCurveFunctions f = cowden_clay_parameters().moment;
  const PisaGeometry fixture{5.0, 6.0, 20.0};
  EXPECT_EQ(pisa_curve(f, fixture).status, PisaStatus::kOk);
  // Cowden's ȳ_u of m–ψ, 0.2899 − 0.04775 z/D, is negative below z/D = 6.07.
  EXPECT_EQ(pisa_curve(f, {45.0, 6.0, 60.0}).status, PisaStatus::kUltimateNotPositive);
  // Cowden's n of M_B–ψ, 1.079 − 0.1087 L/D, reaches 1 below L/D = 0.73.
  EXPECT_EQ(pisa_curve(cowden_clay_parameters().base_moment, {3.0, 6.0, 3.0}).status, PisaStatus::kCurvatureOutOfRange);
  EXPECT_EQ(pisa_curve(f, {5.0, 0.0, 20.0}).status, PisaStatus::kGeometryNotPositive);
  EXPECT_EQ(pisa_curve(f, {5.0, 6.0, -1.0}).status, PisaStatus::kGeometryNotPositive);
  EXPECT_EQ(pisa_curve(f, {-0.1, 6.0, 20.0}).status, PisaStatus::kGeometryNotPositive);
  EXPECT_EQ(pisa_curve(f, {kNaN, 6.0, 20.0}).status, PisaStatus::kNotFinite);
  f.k = {DepthForm::kConstant, -1.0, 0.0, 0.0};
  EXPECT_EQ(pisa_curve(f, fixture).status, PisaStatus::kSlopeNotPositive);
  f.y_u = {DepthForm::kUltimateOverSlope, 0.0, 0.0, 0.0};
  EXPECT_EQ(pisa_curve(f, fixture).status, PisaStatus::kFormMisplaced);
}

// ---------------------------------------------------------------- the fixture

// z = 5 m, D = 6 m, L = 20 m; clay su = 75 kPa, G0 = 50 MPa; sand σ'v = 50 kPa,
// D_R = 0.75, G0 = 50 MPa; kN and m.
PisaClayInput fixture_clay() { return {{5.0, 6.0, 20.0}, 75.0, 50.0e3}; }
PisaSandInput fixture_sand() { return {{5.0, 6.0, 20.0}, 50.0, 50.0e3, 300.0}; }

TEST(PisaFixture, ParametersAtTheFixtureDepth) {
  // Printed to six figures in the reference data: (x̄_u, n, k, ȳ_u) of p–v.
  struct Case {
    const char* what;
    ConicParameters curve;
    ConicParameters listed;
  };
  const Case cases[] = {
      {"Cowden",
       pisa_curve(cowden_clay_parameters().lateral, fixture_clay().at).conic,
       {241.4, 9.225, 0.911125, 5.20877}},
      {"GDSM",
       pisa_curve(gdsm_sand_parameters(0.75).lateral, fixture_sand().at).conic,
       {77.0175, 7.44252, 0.963448, 18.1998}},
  };
  for (const Case& cs : cases) {
    SCOPED_TRACE(cs.what);
    expect_near_rel(cs.curve.x_u, cs.listed.x_u, 5e-6);
    expect_near_rel(cs.curve.k, cs.listed.k, 5e-6);
    expect_near_rel(cs.curve.n, cs.listed.n, 5e-6);
    expect_near_rel(cs.curve.y_u, cs.listed.y_u, 5e-6);
  }
  // The bilinear m–ψ curves end where k·x̄ meets ȳ_u: Cowden k = 1.420 − 0.09643·5/6,
  // ȳ_u = 0.2899 − 0.04775·5/6; GDSM k = 17, ȳ_u = 0.2605 + (−0.1989 + 0.2019·0.75)·0.25.
  const ConicParameters cm = pisa_curve(cowden_clay_parameters().moment, fixture_clay().at).conic;
  expect_near_rel(cm.k, 1.3396416666666667);
  expect_near_rel(cm.y_u, 0.25010833333333333);
  expect_near_rel(cm.x_u, 0.25010833333333333 / 1.3396416666666667);
  const ConicParameters sm = pisa_curve(gdsm_sand_parameters(0.75).moment, fixture_sand().at).conic;
  expect_near_rel(sm.y_u, 0.24863125);
  expect_near_rel(sm.x_u, 0.24863125 / 17.0);
}

TEST(PisaFixture, SpringValuesOfBothParameterSets) {
  // `listed`: the reference data, rounded to `decimals` places. `exact`: the
  // conic of the published parameters solved by bisection on the implicit
  // equation, nine figures. The six p values printed to four figures (223.1,
  // 1437, 1987; 198.2, 2053, 4197) lie up to 2.3e-4 from the exact conic: that
  // is their rounding, so they are held to half a unit of their last digit and
  // the nine-figure values to 1e-7.
  struct Case {
    const char* what;
    bool sand;
    PisaComponent component;
    double x;  // v in m or ψ in radians
    double listed;
    int decimals;
    double exact;
  };
  using C = PisaComponent;
  const Case cases[] = {
      {"Cowden p", false, C::kLateral, 0.001, 223.1, 1, 223.061762},
      {"Cowden p", false, C::kLateral, 0.01, 776.6, 1, 776.593679},
      {"Cowden p", false, C::kLateral, 0.05, 1437.0, 0, 1437.06169},
      {"Cowden p", false, C::kLateral, 0.2, 1987.0, 0, 1987.44742},
      {"Cowden m", false, C::kMoment, 1e-4, 241.14, 2, 241.1355},
      {"Cowden m = m_u", false, C::kMoment, 1e-3, 675.29, 2, 675.2925},
      {"Cowden H_B", false, C::kBaseShear, 0.001, 265.84, 2, 265.839518},
      {"Cowden H_B", false, C::kBaseShear, 0.01, 857.05, 2, 857.051186},
      {"Cowden H_B", false, C::kBaseShear, 0.1, 1389.2, 1, 1389.16165},
      {"Cowden M_B", false, C::kBaseMoment, 1e-4, 211.12, 2, 211.124776},
      {"Cowden M_B", false, C::kBaseMoment, 1e-3, 1489.8, 1, 1489.77443},
      {"Cowden M_B", false, C::kBaseMoment, 1e-2, 5181.4, 1, 5181.43883},
      {"GDSM p", true, C::kLateral, 0.001, 198.2, 1, 198.167264},
      {"GDSM p", true, C::kLateral, 0.01, 830.7, 1, 830.669345},
      {"GDSM p", true, C::kLateral, 0.05, 2053.0, 0, 2053.41056},
      {"GDSM p", true, C::kLateral, 0.2, 4197.0, 0, 4197.27106},
      {"GDSM m = m_u, |p| = 300", true, C::kMoment, 1e-4, 447.54, 2, 447.53625},
      {"GDSM H_B", true, C::kBaseShear, 0.001, 454.77, 2, 454.774125},
      {"GDSM H_B = H_Bu", true, C::kBaseShear, 0.01, 775.18, 2, 775.176},
      {"GDSM M_B", true, C::kBaseMoment, 1e-4, 295.39, 2, 295.394894},
      {"GDSM M_B", true, C::kBaseMoment, 1e-3, 1234.4, 1, 1234.38736},
      {"GDSM M_B", true, C::kBaseMoment, 1e-2, 2199.4, 1, 2199.40788},
  };
  const PisaParameterSet cowden = cowden_clay_parameters();
  const PisaParameterSet gdsm = gdsm_sand_parameters(0.75);
  for (const Case& cs : cases) {
    SCOPED_TRACE(::testing::Message() << cs.what << " at " << cs.x);
    const PisaReaction r = cs.sand ? pisa_sand_reaction(gdsm, cs.component, fixture_sand(), cs.x)
                                   : pisa_clay_reaction(cowden, cs.component, fixture_clay(), cs.x);
    ASSERT_EQ(r.status, PisaStatus::kOk);
    expect_near_rel(r.reaction, cs.exact, 1e-7);
    EXPECT_NEAR(r.reaction, cs.listed, 0.5 * std::pow(10.0, -cs.decimals));
    expect_near_rel(r.secant, r.reaction / cs.x, 1e-12);
    // Opposite displacement, opposite reaction, same spring.
    const PisaReaction back = cs.sand ? pisa_sand_reaction(gdsm, cs.component, fixture_sand(), -cs.x)
                                      : pisa_clay_reaction(cowden, cs.component, fixture_clay(), -cs.x);
    EXPECT_EQ(back.reaction, -r.reaction);
    EXPECT_EQ(back.secant, r.secant);
  }
}

TEST(PisaFixture, SecantAtZeroIsTheInitialStiffness) {
  // p/v → k·G0, m/ψ → k·G0·D² (clay) or k·|p|·D·G0/σ'v (sand), H_B/v → k·G0·D, M_B/ψ → k·G0·D³.
  const PisaClayInput clay = fixture_clay();
  const PisaSandInput sand = fixture_sand();
  const PisaParameterSet cowden = cowden_clay_parameters();
  const PisaParameterSet gdsm = gdsm_sand_parameters(0.75);
  const double d = 6.0;
  const double g0 = 50.0e3;
  using C = PisaComponent;
  struct Case {
    bool sand;
    PisaComponent component;
    double scale;  // multiplies k
  };
  const Case cases[] = {
      {false, C::kLateral, g0},       {false, C::kMoment, g0 * d * d},
      {false, C::kBaseShear, g0 * d}, {false, C::kBaseMoment, g0 * d * d * d},
      {true, C::kLateral, g0},        {true, C::kMoment, 300.0 * d * g0 / 50.0},
      {true, C::kBaseShear, g0 * d},  {true, C::kBaseMoment, g0 * d * d * d},
  };
  for (const Case& cs : cases) {
    SCOPED_TRACE(static_cast<int>(cs.component) + (cs.sand ? 10 : 0));
    const PisaReaction r = cs.sand ? pisa_sand_reaction(gdsm, cs.component, sand, 0.0)
                                   : pisa_clay_reaction(cowden, cs.component, clay, 0.0);
    ASSERT_EQ(r.status, PisaStatus::kOk);
    EXPECT_EQ(r.reaction, 0.0);
    expect_near_rel(r.secant, r.curve.k * cs.scale, 1e-14);
  }
}

TEST(PisaFixture, SameSpringInPoundsAndInches) {
  // The functions hold no units: the Cowden fixture in lb and in gives the kN
  // and m values converted. 1 lbf = 4.4482216152605 N, 1 in = 0.0254 m (exact).
  const double lb_per_kn = 1000.0 / 4.4482216152605;
  const double in_per_m = 1.0 / kMetresPerInch;
  const double psi_per_kpa = lb_per_kn / (in_per_m * in_per_m);
  const PisaClayInput si = fixture_clay();
  PisaClayInput us = si;
  us.at = {si.at.z * in_per_m, si.at.d * in_per_m, si.at.l * in_per_m};
  us.su = si.su * psi_per_kpa;
  us.g0 = si.g0 * psi_per_kpa;
  const PisaParameterSet cowden = cowden_clay_parameters();
  struct Case {
    PisaComponent component;
    double x_si;          // m or rad
    double x_factor;      // to in or rad
    double force_factor;  // reaction kN·m^e to lb·in^e
  };
  const Case cases[] = {
      {PisaComponent::kLateral, 0.01, in_per_m, lb_per_kn / in_per_m},
      {PisaComponent::kMoment, 1e-4, 1.0, lb_per_kn},
      {PisaComponent::kBaseShear, 0.01, in_per_m, lb_per_kn},
      {PisaComponent::kBaseMoment, 1e-3, 1.0, lb_per_kn * in_per_m},
  };
  for (const Case& cs : cases) {
    SCOPED_TRACE(static_cast<int>(cs.component));
    const PisaReaction a = pisa_clay_reaction(cowden, cs.component, si, cs.x_si);
    const PisaReaction b = pisa_clay_reaction(cowden, cs.component, us, cs.x_si * cs.x_factor);
    expect_near_rel(b.reaction, a.reaction * cs.force_factor, 1e-12);
  }
}

// ---------------------------------------------------------------- Bothkennar by hand

TEST(PisaBothkennar, SpringsWorkedByHand) {
  const PisaParameterSet set = bothkennar_clay_parameters();
  // D = 5 m, L = 25 m, spring at z = 2.5 m (z/D = 0.5); su = 20 kPa, G0 = 8 MPa.
  const PisaClayInput node{{2.5, 5.0, 25.0}, 20.0, 8000.0};

  // p–v: x̄_u = 173.8; k = 12.05 − 1.547·0.5 = 11.2765; n = 0.7204 − 0.002679·0.5 = 0.7190605;
  // ȳ_u = 7.743 − 3.945·exp(−0.8456·0.5) = 7.743 − 3.945·0.6552096619 = 5.158197884.
  // v = 0.02 m: v̄ = 0.02·8000/(20·5) = 1.6; X = 1.6/173.8 = 0.009205983889;
  // K = 1.6·11.2765/5.158197884 = 3.497810748.
  // a = 1 − 2n = −0.438121; b = 2nX − (1 − n)(1 + K) = −1.250373384;
  // c = (1 − n)K − nX² = 0.9826122623; b² − 4ac = 3.285445867.
  // Root through the origin: (−b − √(b² − 4ac))/(2a) = (1.250373384 − 1.812579893)/(−0.876242)
  // = 0.6416110032 (the other root, −3.4956, is negative).
  // p = 0.6416110032·ȳ_u·su·D = 0.6416110032·5.158197884·100 = 330.9556519 kN/m.
  const PisaReaction p = pisa_clay_reaction(set, PisaComponent::kLateral, node, 0.02);
  ASSERT_EQ(p.status, PisaStatus::kOk);
  expect_near_rel(p.curve.k, 11.2765);
  expect_near_rel(p.curve.n, 0.7190605);
  expect_near_rel(p.curve.y_u, 5.158197884, 1e-9);
  expect_near_rel(p.reaction, 330.9556519, 1e-9);
  expect_near_rel(p.secant, 330.9556519 / 0.02, 1e-9);

  // m–ψ, bilinear: k = 1.698 − 0.1576·0.5 = 1.6192; ȳ_u = 0.4862 − 0.05674·0.5 = 0.45783;
  // x̄_u = ȳ_u/k = 0.2827507. ψ = 5e-4: ψ̄ = 5e-4·8000/20 = 0.2 < x̄_u, so
  // m = k·ψ̄·su·D² = 1.6192·0.2·20·25 = 161.92 kN·m/m; ψ = 1e-3: ψ̄ = 0.4 > x̄_u, so
  // m = ȳ_u·su·D² = 0.45783·500 = 228.915 kN·m/m.
  expect_near_rel(pisa_clay_reaction(set, PisaComponent::kMoment, node, 5e-4).reaction, 161.92, 1e-12);
  expect_near_rel(pisa_clay_reaction(set, PisaComponent::kMoment, node, 1e-3).reaction, 228.915, 1e-12);

  // H_B–v at the tip, L/D = 5, su = 40 kPa, G0 = 16 MPa: x̄_u = 291.5;
  // k = 3.008 − 0.2701·5 = 1.6575; n = 0.3113 + 0.04263·5 = 0.52445; ȳ_u = 0.5279 + 0.06864·5 = 0.8711.
  // v = 0.01 m: v̄ = 0.01·16000/(40·5) = 0.8; X = 0.8/291.5 = 0.002744425386;
  // K = 0.8·1.6575/0.8711 = 1.522213294; a = −0.0489; b = −1.196559904; c = 0.7238845817;
  // b² − 4ac = 1.573347428; Y = (1.196559904 − 1.254331546)/(−0.0978) = 0.5907112738;
  // H_B = Y·ȳ_u·su·D² = 0.5907112738·0.8711·40·25 = 514.5685906 kN.
  const PisaClayInput tip{{25.0, 5.0, 25.0}, 40.0, 16000.0};
  const PisaReaction hb = pisa_clay_reaction(set, PisaComponent::kBaseShear, tip, 0.01);
  ASSERT_EQ(hb.status, PisaStatus::kOk);
  expect_near_rel(hb.reaction, 514.5685906, 1e-9);
}

// ---------------------------------------------------------------- inputs that give no spring

TEST(PisaInputs, ZeroStressSandCarriesNothingAndBadSoilReturnsAStatus) {
  const PisaParameterSet gdsm = gdsm_sand_parameters(0.75);
  PisaSandInput surface = fixture_sand();
  surface.at.z = 0.0;
  surface.sigma_v = 0.0;
  for (PisaComponent c : {PisaComponent::kLateral, PisaComponent::kMoment}) {
    for (double x : {0.0, 0.01}) {
      const PisaReaction r = pisa_sand_reaction(gdsm, c, surface, x);
      EXPECT_EQ(r.status, PisaStatus::kOk);
      EXPECT_EQ(r.reaction, 0.0);
      EXPECT_EQ(r.secant, 0.0);
    }
  }
  // Sand's distributed moment follows the mobilised |p|: none without it.
  PisaSandInput no_p = fixture_sand();
  no_p.p_abs = 0.0;
  EXPECT_EQ(pisa_sand_reaction(gdsm, PisaComponent::kMoment, no_p, 1e-4).reaction, 0.0);
  EXPECT_EQ(pisa_sand_reaction(gdsm, PisaComponent::kMoment, no_p, 1e-4).secant, 0.0);

  const PisaParameterSet cowden = cowden_clay_parameters();
  PisaClayInput clay = fixture_clay();
  clay.su = 0.0;
  EXPECT_EQ(pisa_clay_reaction(cowden, PisaComponent::kLateral, clay, 0.01).status, PisaStatus::kSoilNotPositive);
  clay = fixture_clay();
  clay.g0 = kNaN;
  EXPECT_EQ(pisa_clay_reaction(cowden, PisaComponent::kLateral, clay, 0.01).status, PisaStatus::kNotFinite);
  PisaSandInput sand = fixture_sand();
  sand.sigma_v = -1.0;
  EXPECT_EQ(pisa_sand_reaction(gdsm, PisaComponent::kLateral, sand, 0.01).status, PisaStatus::kSoilNotPositive);
  const PisaReaction nan_v = pisa_clay_reaction(cowden, PisaComponent::kLateral, fixture_clay(), kNaN);
  EXPECT_EQ(nan_v.status, PisaStatus::kNotFinite);
  EXPECT_EQ(nan_v.reaction, 0.0);
  EXPECT_EQ(nan_v.secant, 0.0);
}

}  // namespace
}  // namespace varko
