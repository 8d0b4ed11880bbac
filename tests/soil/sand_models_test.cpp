// p-y criteria of sands checked against hand calculations of the published
// criteria: Reese, Cox and Koop (1974), API RP 2A (O'Neill and Murchison
// 1983) and Rollins et al. (2005) for liquefied sand. The wedge coefficients
// are written here in their published form (with tan(β − φ)), which the code
// holds in a simplified form.

#include "soil/sand_models.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/units.hpp"
#include "soil/clay_models.hpp"
#include "tests/soil/numeric_support.hpp"

namespace varko {
namespace {

using testing::depth_of_integral;
using testing::expect_near_rel;
using testing::simpson;

constexpr UnitSystem kUscs = UnitSystem::kUscs;
constexpr UnitSystem kSi = UnitSystem::kSi;

double rad(double deg) { return deg * kDegreesToRadians; }

// API RP 2A coefficients in their published form.
struct Published {
  double c1, c2, c3;
};
Published api_published(double phi) {
  const double a = phi / 2.0, be = kPi / 4.0 + phi / 2.0, k0 = 0.4;
  const double ka = std::pow(std::tan(kPi / 4.0 - phi / 2.0), 2);
  const double tbf = std::tan(be - phi);
  Published p;
  p.c1 = std::pow(std::tan(be), 2) * std::tan(a) / tbf +
         k0 * (std::tan(phi) * std::sin(be) / (std::cos(a) * tbf) +
               std::tan(be) * (std::tan(phi) * std::sin(be) - std::tan(a)));
  p.c2 = std::tan(be) / tbf - ka;
  p.c3 = ka * (std::pow(std::tan(be), 8) - 1.0) + k0 * std::tan(phi) * std::pow(std::tan(be), 4);
  return p;
}

// Reese et al. (1974) wedge and flow-around resistances on flat ground.
double reese_pst(double phi, double g, double x, double b) {
  const double a = phi / 2.0, be = kPi / 4.0 + phi / 2.0, k0 = 0.4;
  const double ka = std::pow(std::tan(kPi / 4.0 - phi / 2.0), 2);
  const double tbf = std::tan(be - phi);
  return g * x *
         (k0 * x * std::tan(phi) * std::sin(be) / (tbf * std::cos(a)) +
          std::tan(be) / tbf * (b + x * std::tan(be) * std::tan(a)) +
          k0 * x * std::tan(be) * (std::tan(phi) * std::sin(be) - std::tan(a)) - ka * b);
}
double reese_psd(double phi, double g, double z, double b) {
  const double be = kPi / 4.0 + phi / 2.0;
  const double ka = std::pow(std::tan(kPi / 4.0 - phi / 2.0), 2);
  return ka * b * g * z * (std::pow(std::tan(be), 8) - 1.0) +
         0.4 * b * g * z * std::tan(phi) * std::pow(std::tan(be), 4);
}

SandNodeInput sand(UnitSystem u, double b, double x, double phi_deg, double gamma, double k) {
  SandNodeInput in;
  in.units = u;
  in.b = b;
  in.x = x;
  in.z = x;
  in.phi = rad(phi_deg);
  in.gamma = gamma;
  in.k = k;
  return in;
}

// ---------------------------------------------------------------- coefficients and defaults

TEST(SandCoefficients, ApiCoefficientsMatchPublishedForm) {
  for (double deg : {25.0, 30.0, 35.0, 40.0}) {
    SCOPED_TRACE(deg);
    const ApiSandCoefficients c = api_sand_coefficients(rad(deg));
    const Published p = api_published(rad(deg));
    expect_near_rel(c.c1, p.c1, 1e-12);
    expect_near_rel(c.c2, p.c2, 1e-12);
    expect_near_rel(c.c3, p.c3, 1e-12);
  }
  // Reese A and B: table points and linear interpolation between them.
  EXPECT_EQ(reese_sand_a(2.0, false), 1.48);
  expect_near_rel(reese_sand_a(0.75, false), 2.295);
  expect_near_rel(reese_sand_b(3.5, true), 0.625);
  EXPECT_EQ(reese_sand_a(9.0, false), 0.88);
  EXPECT_EQ(reese_sand_b(7.0, true), 0.55);
  EXPECT_EQ(reese_sand_a(0.0, true), 0.75);
}

TEST(SandCoefficients, DefaultK) {
  // φ = 35°, γ' = 0.04 lb/in³ (submerged).
  expect_near_rel(sand_default_k(35.0, 0.04, kUscs), ((0.0166 * 35 - 1.55262) * 35 + 58.42955) * 35 - 769.18353);
  // Above water (γ' = 0.07 lb/in³).
  expect_near_rel(sand_default_k(35.0, 0.07, kUscs), (0.4168 * 35 - 8.1254) * 35 - 83.664);
  expect_near_rel(sand_default_k(25.0, 0.07, kUscs), 10.206787 * 25.0 / 27.6423);
  expect_near_rel(sand_default_k(25.0, 0.04, kUscs), 10.20673 * 25.0 / 27.6423);
  EXPECT_EQ(sand_default_k(50.0, 0.04, kUscs), 228.76556);
  EXPECT_EQ(sand_default_k(50.0, 0.07, kUscs), 394.71298);
  // SI: the lb/in³ value times 271.44714; submerged when γ' <= 12.225 kN/m³.
  expect_near_rel(sand_default_k(30.0, 10.0, kSi),
                  (((0.0166 * 30 - 1.55262) * 30 + 58.42955) * 30 - 769.18353) * 271.44714);
  EXPECT_EQ(sand_default_k(50.0, 10.0, kSi), 62097.758);
  EXPECT_EQ(sand_default_k(50.0, 18.0, kSi), 107143.71);
}

// ---------------------------------------------------------------- API sand

TEST(ApiSand, StaticCurveUscs) {
  // b = 24 in, φ = 35°, γ' = 0.035 lb/in³, k = 90 lb/in³, x = z = 48 in.
  const SandNodeInput in = sand(kUscs, 24.0, 48.0, 35.0, 0.035, 90.0);
  const ApiSandCurve cv = api_sand_curve(in);
  const Published c = api_published(rad(35.0));
  const double pus = (c.c1 * 48.0 + c.c2 * 24.0) * 0.035 * 48.0;
  const double pud = c.c3 * 24.0 * 0.035 * 48.0;
  expect_near_rel(cv.pus, pus, 1e-12);
  expect_near_rel(cv.pud, pud, 1e-12);
  const double pu = std::min(pus, pud);
  // A = max(0.9, 3 − 0.8·48/24) = 1.4.
  expect_near_rel(cv.a, 1.4);
  for (double y : {0.05, 0.5, 3.0}) {
    SCOPED_TRACE(y);
    const double p = 1.4 * pu * std::tanh(90.0 * 48.0 * y / (1.4 * pu));
    expect_near_rel(api_sand_p(cv, y), p, 1e-12);
    expect_near_rel(api_sand_secant(cv, y, 0.8, 1.2), 0.8 * p / (1.2 * y), 1e-12);
  }
  EXPECT_EQ(api_sand_secant(cv, 1e-15, 0.8, 1.2), 90.0 * 48.0);
  // F0 resistance at y = 3b/80 = 0.9 in.
  expect_near_rel(api_sand_integral_resistance(cv), 1.4 * pu * std::tanh(4320.0 * 0.9 / (1.4 * pu)), 1e-12);
  // Printed deflections: steps of (π/16)·A·pu/(k·x).
  PyPrintList y;
  api_sand_print_deflections(cv, y);
  expect_near_rel(y(17), 16.0 * kPi / 16.0 * 1.4 * pu / 4320.0, 1e-12);
}

TEST(ApiSand, FactorAWithDepthAndLoading) {
  SandNodeInput in = sand(kUscs, 24.0, 60.0, 35.0, 0.035, 90.0);  // x = 2.5·b
  EXPECT_NEAR(api_sand_curve(in).a, 1.0, 1e-12);
  in.x = in.z = 63.0;  // 2.625·b
  EXPECT_NEAR(api_sand_curve(in).a, 0.9, 1e-12);
  in.x = in.z = 12.0;
  in.cyclic = true;
  EXPECT_EQ(api_sand_curve(in).a, 0.9);
  // At the ground surface p = 0; with k·x = 0 the printed step is 0.05 in (0.00127 m).
  in.x = in.z = 0.0;
  const ApiSandCurve top = api_sand_curve(in);
  EXPECT_EQ(api_sand_p(top, 1.0), 0.0);
  PyPrintList y;
  api_sand_print_deflections(top, y);
  EXPECT_NEAR(y(3), 0.1, 1e-15);
  in.units = kSi;
  api_sand_print_deflections(api_sand_curve(in), y);
  EXPECT_NEAR(y(2), 0.00127, 1e-15);
}

TEST(ApiSand, SiWithDefaultK) {
  // b = 0.6 m, φ = 30°, γ' = 10 kN/m³ (submerged), x = z = 3 m, k default.
  SandNodeInput in = sand(kSi, 0.6, 3.0, 30.0, 10.0, 0.0);
  in.k_default = true;
  const ApiSandCurve cv = api_sand_curve(in);
  const double k = (((0.0166 * 30 - 1.55262) * 30 + 58.42955) * 30 - 769.18353) * 271.44714;
  expect_near_rel(cv.k, k);
  const Published c = api_published(rad(30.0));
  const double pu = std::min((c.c1 * 3.0 + c.c2 * 0.6) * 10.0 * 3.0, c.c3 * 0.6 * 10.0 * 3.0);
  const double a = std::max(0.9, 3.0 - 0.8 * 5.0);
  expect_near_rel(api_sand_p(cv, 0.01), a * pu * std::tanh(k * 3.0 * 0.01 / (a * pu)), 1e-12);
}

TEST(ApiSand, SlopingGround) {
  // θ = 10°, deflection down the slope: divisor D = 1 + tan θ·tan β.
  SandNodeInput in = sand(kUscs, 24.0, 48.0, 35.0, 0.035, 90.0);
  in.theta = rad(10.0);
  in.deflection = 0.1;
  const double phi = rad(35.0), th = rad(10.0);
  const double al = phi / 2.0, be = kPi / 4.0 + phi / 2.0, k0 = 0.4;
  const double r = std::sqrt(std::cos(th) * std::cos(th) - std::cos(phi) * std::cos(phi));
  const double ka = std::cos(th) * (std::cos(th) - r) / (std::cos(th) + r);
  const double d = std::tan(th) * std::tan(be);
  auto pus = [&](double dd) {
    const double d1 = d / dd, g = 4 * d1 * d1 * d1 - 3 * d1 * d1 + 1;
    const double tbf = std::tan(be - phi);
    return 0.035 * 48.0 *
           (std::tan(be) / tbf * (48.0 * std::tan(al) * std::tan(be) / dd + 24.0) / dd - ka * 24.0 +
            g * k0 * 48.0 * std::tan(phi) * std::sin(be) / (std::cos(al) * tbf) +
            g * k0 * 48.0 * std::tan(be) * (std::tan(phi) * std::sin(be) - std::tan(al)));
  };
  const ApiSandCurve down = api_sand_curve(in);
  expect_near_rel(down.pus, pus(1.0 + d), 1e-12);
  expect_near_rel(down.pud, api_published(phi).c3 * 24.0 * 0.035 * 48.0, 1e-12);
  in.deflection = -0.1;
  expect_near_rel(api_sand_curve(in).pus, pus(1.0 - d), 1e-12);
  // The slope lowers the wedge resistance for a push down the slope.
  EXPECT_LT(down.pus, api_sand_curve(sand(kUscs, 24.0, 48.0, 35.0, 0.035, 90.0)).pus);
}

// ---------------------------------------------------------------- Reese sand

TEST(ReeseSand, StaticCurveNormalShapeUscs) {
  // b = 24 in, φ = 35°, γ' = 0.035 lb/in³, k = 90 lb/in³, x = z = 48 in (x/b = 2).
  const ReeseSandCurve cv = reese_sand_curve(sand(kUscs, 24.0, 48.0, 35.0, 0.035, 90.0));
  const double phi = rad(35.0);
  const double pst = reese_pst(phi, 0.035, 48.0, 24.0), psd = reese_psd(phi, 0.035, 48.0, 24.0);
  expect_near_rel(cv.pst, pst, 1e-12);
  expect_near_rel(cv.psd, psd, 1e-12);
  EXPECT_TRUE(cv.shallow_controls);
  const double ps = std::min(pst, psd);
  const double pu = 1.48 * ps, pm = 1.05 * ps;  // A and B at x/b = 2
  const double ym = 24.0 / 60.0, yu = 3.0 * 24.0 / 80.0;
  const double m = (pu - pm) / (yu - ym);
  const double n = pm / (m * ym);
  const double c = pm / std::pow(ym, 1.0 / n);
  const double yk = std::pow(c / (90.0 * 48.0), n / (n - 1.0));
  expect_near_rel(cv.yk, yk, 1e-10);
  EXPECT_EQ(cv.shape, ReeseSandShape::kNormal);
  expect_near_rel(reese_sand_p(cv, yk / 2.0), 4320.0 * yk / 2.0, 1e-12);      // initial straight line
  expect_near_rel(reese_sand_p(cv, 0.2), c * std::pow(0.2, 1.0 / n), 1e-10);  // parabola
  expect_near_rel(reese_sand_p(cv, 0.6), pm + m * 0.2, 1e-12);                // straight part
  expect_near_rel(reese_sand_p(cv, 2.0), pu, 1e-12);                          // plateau
  EXPECT_EQ(reese_sand_secant(cv, 0.0, 0.5, 2.0), 4320.0);
  expect_near_rel(reese_sand_secant(cv, 0.6, 0.5, 2.0), 0.5 * (pm + m * 0.2) / (2.0 * 0.6), 1e-12);
  PyPrintList y;
  reese_sand_print_deflections(cv, y);
  expect_near_rel(y(2), yk, 1e-10);
  expect_near_rel(y(13), ym);
  expect_near_rel(y(14), 13.0 * 24.0 / 480.0);
  expect_near_rel(y(15), yu);
  expect_near_rel(y(17), 1.05 * yu);
  for (int i = 2; i <= 17; ++i) EXPECT_GT(y(i), y(i - 1));
  for (int i = 1; i <= 17; ++i) EXPECT_FALSE(reese_sand_line_governs(cv, y(i)));
}

TEST(ReeseSand, GroundSurfaceGivesZeroCurve) {
  const ReeseSandCurve cv = reese_sand_curve(sand(kUscs, 24.0, 0.0, 35.0, 0.035, 90.0));
  EXPECT_EQ(cv.n, 0.0);
  EXPECT_EQ(cv.c, 0.0);
  EXPECT_EQ(cv.yk, 0.0);
  EXPECT_EQ(cv.pk, 0.0);
  for (double y : {0.0, 0.1, 0.5, 5.0}) EXPECT_EQ(reese_sand_p(cv, y), 0.0);
}

TEST(ReeseSand, SmallKGivesStraightLineToPu) {
  // k = 1 lb/in³: k·x·y meets pu beyond yu (bi-linear); every tabulated point
  // up to pu/(k·x) lies on the straight line.
  const ReeseSandCurve cv = reese_sand_curve(sand(kUscs, 24.0, 48.0, 35.0, 0.035, 1.0));
  EXPECT_EQ(cv.shape, ReeseSandShape::kBiLinear);
  const double pu = 1.48 * reese_pst(rad(35.0), 0.035, 48.0, 24.0);
  PyPrintList y;
  reese_sand_print_deflections(cv, y);
  expect_near_rel(y(15), pu / 48.0, 1e-12);
  for (int i = 2; i <= 14; ++i) {
    expect_near_rel(reese_sand_p(cv, y(i)), 48.0 * y(i), 1e-12);
    EXPECT_TRUE(reese_sand_line_governs(cv, y(i)));
  }
  expect_near_rel(reese_sand_p(cv, y(17)), pu, 1e-12);
}

TEST(ReeseSand, PrintedTableStaysOnTheCurve) {
  // Hand calculation, b = 24 in, x = z = 48 in (x/b = 2), φ = 35°, γ' = 0.035 lb/in³:
  // ps = pst = 377.40 lb/in, pu = 1.48 ps = 558.55, pm = 1.05 ps = 396.27 lb/in,
  // ym = 0.4 in, yu = 0.9 in, m = 324.56 lb/in², n = 3.0523, C = 535.01.
  const double ps = reese_pst(rad(35.0), 0.035, 48.0, 24.0);
  const double pu = 1.48 * ps, pm = 1.05 * ps, ym = 0.4, yu = 0.9;
  const double m = (pu - pm) / (yu - ym), n = pm / (m * ym), c = pm / std::pow(ym, 1.0 / n);
  const auto published = [&](double kx, double y) {
    const double curve = y <= ym ? c * std::pow(y, 1.0 / n) : (y <= yu ? pm + m * (y - ym) : pu);
    return std::min(curve, kx * y);
  };
  {
    // k = 15 lb/in³, k·x = 720 lb/in²: yk = (C/720)^(n/(n−1)) = 0.643 in lies between ym
    // and yu (tri-linear). The line meets the straight part at (pm − m·ym)/(k·x − m) =
    // 0.674 in, so the rows just past yk are marked; it reaches pu at 0.776 in < yu,
    // where the curve carries only pm + m·0.376 = 518 lb/in: points 16 and 17 stay at
    // 1.025 yu and 1.05 yu on the plateau.
    const ReeseSandCurve cv = reese_sand_curve(sand(kUscs, 24.0, 48.0, 35.0, 0.035, 15.0));
    ASSERT_EQ(cv.shape, ReeseSandShape::kTriLinear);
    const ReeseSandPrintTable t = reese_sand_print_table(cv);
    EXPECT_TRUE(t.any_marked);
    EXPECT_TRUE(t.marked[2]);
    for (int i = 2; i <= 17; ++i) EXPECT_GT(t.y(i), t.y(i - 1)) << i;
    for (int i = 1; i <= 17; ++i) expect_near_rel(t.p(i), published(720.0, t.y(i)), 1e-9);
    expect_near_rel(t.y(16), 1.025 * yu, 1e-12);
    expect_near_rel(t.y(17), 1.05 * yu, 1e-12);
    expect_near_rel(t.p(16), pu, 1e-12);
    expect_near_rel(t.p(17), pu, 1e-12);
  }
  {
    // k = 1 lb/in³ (bi-linear): the line runs on to pu at pu/48 = 11.64 in > yu, and
    // points 16 and 17 show where it meets pu.
    const ReeseSandCurve cv = reese_sand_curve(sand(kUscs, 24.0, 48.0, 35.0, 0.035, 1.0));
    const ReeseSandPrintTable t = reese_sand_print_table(cv);
    EXPECT_TRUE(t.any_marked);
    for (int i = 2; i <= 14; ++i) EXPECT_TRUE(t.marked[i - 1]) << i;
    expect_near_rel(t.y(16), pu / 48.0, 1e-12);
    expect_near_rel(t.y(17), 1.025 * yu + pu / 48.0, 1e-12);
    EXPECT_FALSE(t.marked[15] || t.marked[16]);
    for (int i = 1; i <= 17; ++i) expect_near_rel(t.p(i), published(48.0, t.y(i)), 1e-9);
  }
}

TEST(ReeseSand, CyclicSiWithDefaultK) {
  // b = 0.6 m, φ = 32°, γ' = 9 kN/m³ (submerged), x = z = 0.45 m (x/b = 0.75), cyclic.
  SandNodeInput in = sand(kSi, 0.6, 0.45, 32.0, 9.0, 0.0);
  in.k_default = true;
  in.cyclic = true;
  const ReeseSandCurve cv = reese_sand_curve(in);
  const double k = (((0.0166 * 32 - 1.55262) * 32 + 58.42955) * 32 - 769.18353) * 271.44714;
  expect_near_rel(cv.k, k);
  const double ps = std::min(reese_pst(rad(32.0), 9.0, 0.45, 0.6), reese_psd(rad(32.0), 9.0, 0.45, 0.6));
  // Cyclic A and B at x/b = 0.75: (0.93 + 1.07)/2 and (0.72 + 0.83)/2.
  expect_near_rel(cv.pu, 1.00 * ps, 1e-12);
  expect_near_rel(cv.pm, 0.775 * ps, 1e-12);
  expect_near_rel(reese_sand_p(cv, 0.1), 1.00 * ps, 1e-12);
  expect_near_rel(reese_sand_p(cv, 0.6 / 60.0 + 0.001),
                  0.775 * ps + (0.225 * ps) / (0.6 * (3.0 / 80.0 - 1.0 / 60.0)) * 0.001, 1e-10);
}

TEST(ReeseSand, SlopingGroundUsesSlopingActiveCoefficient) {
  const double phi = rad(35.0), th = rad(12.0);
  const double ct = std::cos(th), cf = std::cos(phi);
  const double ka = ct * (ct - std::sqrt(ct * ct - cf * cf)) / (ct + std::sqrt(ct * ct - cf * cf));
  expect_near_rel(sloping_active_coefficient(th, phi), ka, 1e-12);
  SandNodeInput in = sand(kUscs, 24.0, 48.0, 35.0, 0.035, 90.0);
  in.theta = th;
  in.deflection = 0.1;
  const ReeseSandCurve up = reese_sand_curve(in);
  in.deflection = -0.1;
  const ReeseSandCurve down = reese_sand_curve(in);
  // Same-sign slope and deflection divide by 1 + d: less resistance than the other way.
  EXPECT_LT(up.pst, down.pst);
  // Flow-around resistance keeps the flat-ground Ka and the true depth.
  expect_near_rel(up.psd, reese_psd(phi, 0.035, 48.0, 24.0), 1e-12);
}

// ---------------------------------------------------------------- equivalent depth of sand layers

// Reese A (static) times the API wedge resistance, the integrand of a sand layer top.
double sand_wedge_pu(double x, double b, double phi, double g) {
  const Published c = api_published(phi);
  return reese_sand_a(x / b, false) * (c.c1 * x * x + c.c2 * b * x) * g;
}

TEST(SandEquivalentDepth, SandBelowSoftClay) {
  // Two layers, USCS, b = 24 in: soft clay 0-72 in (c = 3 psi, γ' = 0.02, J = 0.5),
  // sand below (φ = 33°, γ' = 0.036).
  const double b = 24.0, phi = rad(33.0);
  const double f = simpson(
      [&](double x) { return std::min((3.0 + 0.02 * x / 3.0 + 0.5 * x / 24.0) * 72.0, 9.0 * 72.0); }, 0.0, 72.0);
  const double expected = depth_of_integral([&](double x) { return sand_wedge_pu(x, b, phi, 0.036); }, f, 200.0);
  expect_near_rel(sand_equivalent_depth(b, phi, 0.036, 72.0, false, f), expected, 1e-5);
  // A sand layer resists more near the surface than the soft clay: the
  // equivalent depth is shallower than the true top.
  EXPECT_LT(expected, 72.0);
}

TEST(SandEquivalentDepth, SoftClayBelowSandAndBeyondWedgeDepth) {
  // Two layers, SI, b = 0.6 m: API sand 0-2 m (φ = 36°, γ' = 10, k = 20000),
  // soft clay below (c = 20 kPa, γ' = 6, J = 0.5). F0 of the sand layer is the
  // integral of p at y = 3b/80.
  const double b = 0.6;
  auto p_f = [&](double x) {
    if (x <= 0.0) return 0.0;
    const Published c = api_published(rad(36.0));
    const double pu = std::min((c.c1 * x + c.c2 * b) * 10.0 * x, c.c3 * b * 10.0 * x);
    const double a = std::max(0.9, 3.0 - 0.8 * x / b);
    return a * pu * std::tanh(20000.0 * x * (3.0 * b / 80.0) / (a * pu));
  };
  const double f = simpson(p_f, 0.0, 2.0);
  const double expected = depth_of_integral(
      [&](double x) { return std::min((3.0 + 6.0 * x / 20.0 + 0.5 * x / b) * 20.0 * b, 9.0 * 20.0 * b); }, f, 100.0);
  expect_near_rel(soft_clay_equivalent_depth(b, 20.0, 6.0, 0.5, false, f, 2.0), expected, 1e-7);

  // Beyond the wedge depth xt = (C3 − C2)·b/C1 the sand integral grows by 0.88·C3·γ'·b·z.
  const double phi = rad(36.0);
  const Published c = api_published(phi);
  const double xt = (c.c3 - c.c2) * b / c.c1;
  const double s = simpson([&](double x) { return sand_wedge_pu(x, b, phi, 10.0); }, 0.0, xt);
  const double z = 4.0, extra = 500.0;
  expect_near_rel(sand_equivalent_depth(b, phi, 10.0, z, false, s + extra), xt + extra / (0.88 * c.c3 * 10.0 * b * z),
                  1e-5);
}

TEST(SandEquivalentDepth, DenseSandBelowLiquefiedLayerThreeLayers) {
  // Three layers, SI, b = 0.6 m: API sand 0-1.5 m (φ = 34°, γ' = 9.5, k = 16000),
  // liquefied sand 1.5-3 m (γ' = 8, its upper limit Pu integrated), Reese sand below
  // (φ = 38°, γ' = 10).
  const double b = 0.6;
  auto p_api = [&](double x) {
    if (x <= 0.0) return 0.0;
    const Published c = api_published(rad(34.0));
    const double pu = std::min((c.c1 * x + c.c2 * b) * 9.5 * x, c.c3 * b * 9.5 * x);
    const double a = std::max(0.9, 3.0 - 0.8 * x / b);
    return a * pu * std::tanh(16000.0 * x * (3.0 * b / 80.0) / (a * pu));
  };
  // Rollins et al. (2005) at the normalized depth z·γ'/10: Pu = Pd·min(A·(150·B)^C, 15),
  // Pd = 3.81·ln(b) + 5.6 for b above 0.3 m.
  auto pu_liq = [&](double z) {
    const double zm = z * 8.0 / 10.0 + 1.0;
    const double a = 3e-7 * std::pow(zm, 6.05), bb = 2.80 * std::pow(zm, 0.11), c = 2.85 * std::pow(zm, -0.41);
    return (3.81 * std::log(0.6) + 5.6) * std::min(a * std::pow(150.0 * bb, c), 15.0);
  };
  LiquefiedSandInput li;
  li.units = kSi;
  li.b = b;
  li.z = 2.2;
  li.gamma = 8.0;
  li.first_layer = false;
  expect_near_rel(liquefied_sand_curve(li).pu, pu_liq(2.2), 1e-12);
  const double f1 = simpson(p_api, 0.0, 1.5);
  const double f2 = simpson(pu_liq, 1.5, 3.0);
  // A liquefied layer whose integral is below 0.01 still counts through its substitute.
  const double f0[] = {f1, f2, 0.0};
  const double none[] = {0.0, 0.0, 0.0};
  expect_near_rel(layers_above_integral(f0, none, 3), f1 + f2);
  const double tiny[] = {f1, 0.004, 0.0};
  const double tiny_sub[] = {0.0, 0.004, 0.0};
  expect_near_rel(layers_above_integral(tiny, tiny_sub, 3), f1 + 0.004);
  expect_near_rel(layers_above_integral(tiny, none, 3), f1);
  const double huge[] = {2e20, 5.0, 0.0};
  expect_near_rel(layers_above_integral(huge, none, 3), 105.0);  // restarts at 100

  const double f = f1 + f2;
  const double expected = depth_of_integral([&](double x) { return sand_wedge_pu(x, b, rad(38.0), 10.0); }, f, 20.0);
  expect_near_rel(sand_equivalent_depth(b, rad(38.0), 10.0, 3.0, false, f), expected, 1e-5);
}

// ---------------------------------------------------------------- liquefied sand

TEST(LiquefiedSand, ReferencePileAtGroundSurfaceSi) {
  // 0.3 m pile, z = 0: A = 3e-7, B = 2.80, C = 2.85, Pd = 1.
  LiquefiedSandInput in;
  in.units = kSi;
  in.b = 0.3;
  in.z = 0.0;
  const LiquefiedSandCurve cv = liquefied_sand_curve(in);
  EXPECT_NEAR(cv.a, 3e-7, 1e-20);
  EXPECT_NEAR(cv.bb, 2.80, 1e-15);
  EXPECT_NEAR(cv.c, 2.85, 1e-15);
  EXPECT_NEAR(cv.pd, 1.0, 1e-15);
  const double p150 = 3e-7 * std::pow(420.0, 2.85);  // about 9 kN/m < 15: not capped
  EXPECT_FALSE(cv.capped);
  expect_near_rel(liquefied_sand_p(cv, 0.15), p150, 1e-12);
  expect_near_rel(liquefied_sand_p(cv, 0.05), 3e-7 * std::pow(2.8 * 50.0, 2.85), 1e-12);
  expect_near_rel(liquefied_sand_p(cv, 0.3), p150, 1e-12);
  expect_near_rel(cv.yu, 0.15);
  EXPECT_EQ(liquefied_sand_secant(cv, 0.0, 1.0, 1.0), 0.0);
  PyPrintList y;
  liquefied_sand_print_deflections(cv, y);
  EXPECT_EQ(y(2), 0.003);
  EXPECT_EQ(y(17), 0.1575);
}

TEST(LiquefiedSand, CappedCurveAtDepthSi) {
  // z = 3 m in layer 1: A·(150·B)^C exceeds 15 kN/m, so the curve is capped at 15·Pd.
  LiquefiedSandInput in;
  in.units = kSi;
  in.b = 0.6;
  in.z = 3.0;
  const LiquefiedSandCurve cv = liquefied_sand_curve(in);
  const double a = 3e-7 * std::pow(4.0, 6.05), bb = 2.80 * std::pow(4.0, 0.11), c = 2.85 * std::pow(4.0, -0.41);
  const double pd = 3.81 * std::log(0.6) + 5.6;
  EXPECT_TRUE(cv.capped);
  const double yu_mm = std::pow(15.0 / a, 1.0 / c) / bb;
  expect_near_rel(cv.yu, yu_mm / 1000.0, 1e-12);
  expect_near_rel(cv.pu, 15.0 * pd, 1e-12);
  expect_near_rel(liquefied_sand_p(cv, 0.01), pd * a * std::pow(bb * 10.0, c), 1e-12);
  expect_near_rel(liquefied_sand_p(cv, 2.0 * cv.yu), 15.0 * pd, 1e-12);
  expect_near_rel(liquefied_sand_secant(cv, 0.01, 0.5, 2.0), 0.5 * pd * a * std::pow(bb * 10.0, c) / (2.0 * 0.01),
                  1e-12);
  PyPrintList y;
  liquefied_sand_print_deflections(cv, y);
  expect_near_rel(y(2), cv.yu / 15.0, 1e-12);
  expect_near_rel(y(16), cv.yu, 1e-12);
  expect_near_rel(y(17), 1.05 * cv.yu, 1e-12);
}

TEST(LiquefiedSand, NormalizedDepthBelowFirstLayerUscs) {
  // b = 36 in (0.9144 m): Pd = 3.81·ln(0.9144) + 5.6. Layer 2 at z = 120 in with
  // γ' = 0.03 lb/in³: z_m = 120·0.03/0.0368396·0.0254 m, shallower than 3.048 m.
  LiquefiedSandInput in;
  in.units = kUscs;
  in.b = 36.0;
  in.z = 120.0;
  in.gamma = 0.03;
  in.first_layer = false;
  const LiquefiedSandCurve cv = liquefied_sand_curve(in);
  const double zm = 120.0 * 0.03 / 0.0368396 * 0.0254;
  expect_near_rel(cv.z_m, zm, 1e-12);
  EXPECT_LT(cv.z_m, 120.0 * 0.0254);
  const double pd = 3.81 * std::log(0.9144) + 5.6;
  expect_near_rel(cv.pd, pd, 1e-12);
  const double a = 3e-7 * std::pow(zm + 1.0, 6.05), bb = 2.80 * std::pow(zm + 1.0, 0.11),
               c = 2.85 * std::pow(zm + 1.0, -0.41);
  const double pu = pd * std::min(a * std::pow(150.0 * bb, c), 15.0);
  // y = 1 in = 25.4 mm; p in lb/in (1 kN/m = 5.710147 lb/in).
  expect_near_rel(liquefied_sand_p(cv, 1.0), std::min(pd * a * std::pow(bb * 25.4, c), pu) * 5.710147, 1e-12);
  expect_near_rel(cv.pu, pu * 5.710147, 1e-12);
}

// ---------------------------------------------------------------- checks

TEST(SandChecks, WarningsAndErrors) {
  struct Case {
    double deg;
    int reese, api;
  };
  const Case cases[] = {{19.9, 302, 303}, {20.0, 0, 0}, {35.0, 0, 0}, {48.0, 0, 0}, {48.1, 302, 303}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deg);
    EXPECT_EQ(number_of(sand_friction_warning(PyModelCode::kSand, rad(c.deg))), c.reese);
    EXPECT_EQ(number_of(sand_friction_warning(PyModelCode::kApiSand, rad(c.deg))), c.api);
  }
  EXPECT_TRUE(sand_friction_missing(0.0));
  EXPECT_FALSE(sand_friction_missing(rad(1.0)));
  EXPECT_TRUE(sand_slope_too_steep(rad(30.0), rad(30.0)));
  EXPECT_TRUE(sand_slope_too_steep(rad(-31.0), rad(30.0)));
  EXPECT_FALSE(sand_slope_too_steep(rad(20.0), rad(30.0)));
  EXPECT_EQ(number_of(reese_sand_nan_error(false)), 31);
  EXPECT_EQ(number_of(reese_sand_nan_error(true)), 32);
  // A liquefied sand layer 0-19 ft gives no warning, 0-25 ft warning 354 (limit 6 m).
  EXPECT_FALSE(liquefied_sand_too_deep(19.0, kUscs));
  EXPECT_TRUE(liquefied_sand_too_deep(25.0, kUscs));
  EXPECT_FALSE(liquefied_sand_too_deep(6.0, kSi));
  EXPECT_TRUE(liquefied_sand_too_deep(6.01, kSi));
}

}  // namespace
}  // namespace varko
