// p-y criteria of clays checked against hand calculations of the published
// criteria: Matlock (1970) soft clay, API RP 2A soft clay with J, Reese, Cox
// and Koop (1975) stiff clay with free water, Welch and Reese (1972) stiff
// clay without free water. Every expected value is written out from the
// published equations with the numbers of the case.

#include "soil/clay_models.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/units.hpp"
#include "tests/soil/numeric_support.hpp"

namespace varko {
namespace {

using testing::depth_of_integral;
using testing::expect_near_rel;
using testing::simpson;

constexpr UnitSystem kUscs = UnitSystem::kUscs;
constexpr UnitSystem kSi = UnitSystem::kSi;

ClayNodeInput clay(UnitSystem u, double b, double x, double c, double gamma, double eps50) {
  ClayNodeInput in;
  in.units = u;
  in.b = b;
  in.x = x;
  in.c = c;
  in.c_avg = c;
  in.gamma = gamma;
  in.eps50 = eps50;
  return in;
}

// ---------------------------------------------------------------- defaults

TEST(ClayDefaults, Eps50AndKByStrengthClass) {
  // 600 psf: soft clay 0.01, stiff clay 0.011 (Matlock 1970; Reese et al. 1975).
  EXPECT_EQ(soft_clay_default_eps50(600.0 / 144.0, kUscs), 0.01);
  EXPECT_EQ(stiff_clay_default_eps50(600.0 / 144.0, kUscs, true), 0.011);
  EXPECT_EQ(stiff_clay_default_eps50(600.0 / 144.0, kUscs, false), 0.011);
  struct Case {
    double psf;
    double soft, stiff, k_static, k_cyclic;
  };
  const Case cases[] = {
      {400.0, 0.02, 0.011, 250.0, 100.0},    {999.0, 0.01, 0.011, 250.0, 100.0},
      {1500.0, 0.005, 0.007, 500.0, 200.0},  {3000.0, 0.005, 0.005, 1000.0, 400.0},
      {5000.0, 0.004, 0.004, 2000.0, 800.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.psf);
    const double psi = c.psf / 144.0;
    const double kpa = c.psf * 0.04788026;
    EXPECT_EQ(soft_clay_default_eps50(psi, kUscs), c.soft);
    EXPECT_EQ(soft_clay_default_eps50(kpa, kSi), c.soft);
    EXPECT_EQ(stiff_clay_default_eps50(kpa, kSi, false), c.stiff);
    EXPECT_EQ(stiff_clay_default_k(psi, false, kUscs, true), c.k_static);
    EXPECT_EQ(stiff_clay_default_k(psi, true, kUscs, false), c.k_cyclic);
    // SI values are the USCS values times 271.447 (lb/in³ to kN/m³), tabulated to 0.1.
    EXPECT_NEAR(stiff_clay_default_k(kpa, false, kSi, true), c.k_static * 271.447, 0.5);
    EXPECT_NEAR(stiff_clay_default_k(kpa, true, kSi, false), c.k_cyclic * 271.447, 0.5);
  }
}

// ---------------------------------------------------------------- soft clay

TEST(SoftClay, StaticCurveUscs) {
  // b = 24 in, c = 5 psi (720 psf), γ' = 0.02 lb/in³, J = 0.5, ε50 default 0.01.
  ClayNodeInput in = clay(kUscs, 24.0, 60.0, 5.0, 0.02, 0.0);
  const SoftClayCurve cv = soft_clay_curve(in);
  // Np = 3 + γ'x/c + Jx/b = 3 + 0.02·60/5 + 0.5·60/24 = 4.49; pu = Np·c·b.
  expect_near_rel(cv.pu, 4.49 * 5.0 * 24.0);
  expect_near_rel(cv.pu_d, 9.0 * 5.0 * 24.0);
  // y50 = 2.5·ε50·b = 0.6 in; Xr = max(2.5b, 6cb/(Jc + γ'b)) = 720/2.98.
  expect_near_rel(cv.y50, 0.6);
  expect_near_rel(cv.xr, 720.0 / 2.98);
  const double pu = 538.8;
  expect_near_rel(soft_clay_p(cv, 1.2), 0.5 * pu * std::cbrt(2.0));  // y = 2·y50
  expect_near_rel(soft_clay_p(cv, 0.6), 0.5 * pu);
  expect_near_rel(soft_clay_p(cv, 4.8), pu);  // 8·y50
  expect_near_rel(soft_clay_p(cv, 6.0), pu);
  // Deep: Np = 3 + 1.2 + 6.25 = 10.45 > 9, so pu = 9·c·b.
  in.x = 300.0;
  expect_near_rel(soft_clay_curve(in).pu, 1080.0);
}

TEST(SoftClay, SecantAndLimitingModulus) {
  const SoftClayCurve cv = soft_clay_curve(clay(kUscs, 24.0, 60.0, 5.0, 0.02, 0.0));
  const double pu = 538.8, y50 = 0.6;
  // Es = pm·p(y')/(ym·y') with pm = 0.8, ym = 1.25.
  expect_near_rel(soft_clay_secant(cv, 1.2, 0.8, 1.25), 0.8 * 0.5 * pu * std::cbrt(2.0) / (1.25 * 1.2));
  // Below 1e-5·y50 the tangent of 0.5·pu·(y/y50)^(1/3) at 1e-5·y50, without pm and ym:
  // dp/dy = pu/(6·y50)·(1e-5)^(-2/3).
  const double tangent = pu / (6.0 * y50) * std::pow(1e-5, -2.0 / 3.0);
  expect_near_rel(soft_clay_secant(cv, 1e-7, 0.8, 1.25), tangent, 1e-6);
  EXPECT_EQ(soft_clay_print_p(cv, 0.0), 0.0);
}

TEST(SoftClay, CyclicCurveAboveAndBelowTransitionDepth) {
  ClayNodeInput in = clay(kUscs, 24.0, 0.0, 5.0, 0.02, 0.01);
  in.cyclic = true;
  const double xr = 720.0 / 2.98;
  in.x = xr / 2.0;
  const SoftClayCurve cv = soft_clay_curve(in);
  const double pu = (3.0 + 0.02 * in.x / 5.0 + 0.5 * in.x / 24.0) * 120.0;
  const double y50 = 0.6;
  const double pc = 0.72112478515 * pu;  // 0.5·3^(1/3)·pu
  expect_near_rel(soft_clay_p(cv, 2.0 * y50), 0.5 * pu * std::cbrt(2.0));
  expect_near_rel(soft_clay_p(cv, 3.0 * y50), pc, 1e-10);
  // x = Xr/2: falls linearly from pc at 3·y50 to pc/2 at 15·y50 and stays there.
  expect_near_rel(soft_clay_p(cv, 9.0 * y50), 0.75 * pc, 1e-10);
  expect_near_rel(soft_clay_p(cv, 15.0 * y50), 0.36056239 * pu, 1e-8);
  expect_near_rel(soft_clay_p(cv, 40.0 * y50), 0.5 * pc, 1e-10);
  // Below Xr the curve is flat at 0.72112·pu beyond 3·y50.
  in.x = 300.0;
  const SoftClayCurve deep = soft_clay_curve(in);
  expect_near_rel(soft_clay_p(deep, 4.0 * y50), 0.72112478515 * 1080.0, 1e-10);
  expect_near_rel(soft_clay_p(deep, 30.0 * y50), 0.72112478515 * 1080.0, 1e-10);
}

TEST(SoftClay, SiAndJAndSlope) {
  // b = 0.6 m, c = 30 kPa (ε50 default 0.01), γ' = 8 kN/m³, x = 2 m.
  ClayNodeInput in = clay(kSi, 0.6, 2.0, 30.0, 8.0, 0.0);
  const SoftClayCurve cv = soft_clay_curve(in);
  // Np = 3 + 8·2/30 + 0.5·2/0.6 = 5.2; pu = 5.2·30·0.6 = 93.6 kN/m; y50 = 0.015 m.
  expect_near_rel(cv.pu, 93.6);
  expect_near_rel(cv.y50, 0.015);
  expect_near_rel(soft_clay_p(cv, 0.015 * 27.0 / 8.0), 0.5 * 93.6 * 1.5);
  // API soft clay with J = 0.25: Np = 3 + 0.53333 + 0.83333.
  in.j = 0.25;
  expect_near_rel(soft_clay_curve(in).pu, (3.0 + 16.0 / 30.0 + 0.25 * 2.0 / 0.6) * 18.0);
  // Slope of 10°, deflection down the slope: Np times 1/(1 + tan 10°).
  in.j = 0.5;
  in.slope_factor = sloping_ground_factor(10.0 * kDegreesToRadians, 0.01, SlopeSignRule::kSoftClay);
  const SoftClayCurve sloped = soft_clay_curve(in);
  expect_near_rel(sloped.pu, 93.6 / (1.0 + std::tan(10.0 * kDegreesToRadians)));
  expect_near_rel(sloped.pu_s, 93.6);  // printed flat-ground value
}

TEST(SoftClay, ZeroStrengthAtTheTopOfALayerGivesFiniteResistance) {
  // A strength growing from zero at the layer top is allowed there: Np·c·b =
  // (3c + γ'x + Jcx/b)·b is γ'·x·b, 0 at the ground surface and 7·2·0.61 =
  // 8.54 kN/m at the top of a layer 2 m down, where γ'x/c alone is 0/0 or x/0.
  for (const double x : {0.0, -0.0, 2.0}) {
    SCOPED_TRACE(x);
    const SoftClayCurve cv = soft_clay_curve(clay(kSi, 0.61, x, 0.0, 7.0, 0.02));
    EXPECT_EQ(cv.pu_s, 7.0 * x * 0.61);
    EXPECT_EQ(cv.pu, 0.0);
    EXPECT_EQ(cv.pu_d, 0.0);
  }
}

TEST(SoftClay, PrintedDeflections) {
  SoftClayCurve cv;
  cv.y50 = 0.5;
  PyPrintList y;
  soft_clay_print_deflections(cv, y);
  EXPECT_EQ(y(1), 0.0);
  expect_near_rel(y(2), std::pow(2.0 / 15.0, 3) * 0.5);
  expect_near_rel(y(16), 8.0 * 0.5);
  expect_near_rel(y(17), 8.5 * 0.5);
  cv.cyclic = true;
  soft_clay_print_deflections(cv, y);
  expect_near_rel(y(14), 3.0 * 0.5);
  expect_near_rel(y(17), 16.0 * 0.5);
}

// ---------------------------------------------------------------- stiff clay with free water

TEST(StiffClayWater, CoefficientsAs_Ac) {
  // A_s at x/b = 2: 0.2345 + 0.2958796·2 − 0.0786111·4 + 0.0068981·8.
  expect_near_rel(stiff_clay_as(2.0), 0.5669996);
  EXPECT_EQ(stiff_clay_as(3.3), 0.6);  // cubic gives 0.6027, limited
  EXPECT_EQ(stiff_clay_as(5.0), 0.6);
  expect_near_rel(stiff_clay_ac(1.0), 0.2 + 0.153333 - 0.075 + 0.011667);
  EXPECT_EQ(stiff_clay_ac(2.0), 0.3);
}

TEST(StiffClayWater, StaticCurveAllBranchesUscs) {
  // b = 24 in, c = ca = 20 psi, γ' = 0.03 lb/in³, x = 48 in; ε50 default 0.005; k default 1000 lb/in³.
  ClayNodeInput in = clay(kUscs, 24.0, 48.0, 20.0, 0.03, 0.0);
  in.k_default = true;
  const StiffClayWaterCurve cv = stiff_clay_water_curve(in);
  EXPECT_EQ(cv.k, 1000.0);
  // pct = 2·ca·b + γ'·b·x + 2.83·ca·x = 960 + 34.56 + 2716.8; pcd = 11·c·b = 5280.
  const double pc = 3711.36;
  expect_near_rel(cv.pct, pc);
  expect_near_rel(cv.pcd, 5280.0);
  expect_near_rel(cv.pc, pc);
  const double y50 = 0.12, as = 0.5669996;
  expect_near_rel(cv.y50, y50);
  const double ay = as * y50;
  // y = 0.05 <= As·y50: 0.5·pc·√(y/y50).
  expect_near_rel(stiff_clay_water_p(cv, 0.05), 0.5 * pc * std::sqrt(0.05 / y50), 1e-7);
  // As·y50 < 0.2 <= 6·As·y50.
  expect_near_rel(stiff_clay_water_p(cv, 0.2),
                  0.5 * pc * std::sqrt(0.2 / y50) - 0.055 * pc * std::pow((0.2 - ay) / ay, 1.25), 1e-7);
  // 6·As·y50 < 1.0 <= 18·As·y50.
  expect_near_rel(stiff_clay_water_p(cv, 1.0),
                  0.5 * pc * std::sqrt(6.0 * as) - 0.411 * pc - 0.0625 * pc * (1.0 - 6.0 * ay) / y50, 1e-7);
  // Beyond 18·As·y50 the residual r·pc, also the integrated pu.
  const double r = 0.5 * std::sqrt(6.0 * as) - 0.75 * as - 0.411;
  expect_near_rel(stiff_clay_water_p(cv, 2.0), r * pc, 1e-7);
  expect_near_rel(cv.pu, r * pc, 1e-7);
  // With a small k the straight line k·x·y governs: k = 10, kx = 480.
  in.k_default = false;
  in.k = 10.0;
  EXPECT_NEAR(stiff_clay_water_p(stiff_clay_water_curve(in), 0.05), 24.0, 1e-9);
  // Secant below 1e-14 is k·x.
  EXPECT_EQ(stiff_clay_water_secant(stiff_clay_water_curve(in), 0.0, 0.7, 1.3), 480.0);
}

TEST(StiffClayWater, DeepStaticEndAndCyclicCurve) {
  ClayNodeInput in = clay(kUscs, 24.0, 200.0, 20.0, 0.03, 0.005);
  in.k = 1000.0;
  const StiffClayWaterCurve deep = stiff_clay_water_curve(in);
  EXPECT_EQ(deep.as, 0.6);
  // A_s = 0.6: the curve ends at pc·(0.5·√3.6 − 0.45 − 0.411).
  expect_near_rel(stiff_clay_water_p(deep, 10.0), deep.pc * (0.5 * std::sqrt(3.6) - 0.45 - 0.411));
  // pct = 960 + 0.03·24·200 + 2.83·20·200 = 12424 > pcd = 5280.
  expect_near_rel(deep.pc, 5280.0);

  in.x = 48.0;
  in.cyclic = true;
  in.k = 400.0;
  const StiffClayWaterCurve cv = stiff_clay_water_curve(in);
  const double pc = 3711.36, ac = 0.3, y50 = 0.12;
  const double yp = 4.1 * 0.5669996 * y50;
  expect_near_rel(cv.yp, yp, 1e-7);
  // Peak Ac·pc at 0.45·yp; 0 at y = 0.
  expect_near_rel(stiff_clay_water_p(cv, 0.45 * yp), ac * pc, 1e-7);
  EXPECT_EQ(stiff_clay_water_p(cv, 0.0), 0.0);
  expect_near_rel(stiff_clay_water_p(cv, 0.3 * yp), ac * pc * (1.0 - std::pow(1.0 / 3.0, 2.5)), 1e-7);
  expect_near_rel(stiff_clay_water_p(cv, yp), 0.936 * ac * pc - 0.085 * pc * 0.4 * yp / y50, 1e-7);
  expect_near_rel(stiff_clay_water_p(cv, 3.0 * yp), 0.936 * ac * pc - 0.102 * pc * yp / y50, 1e-7);
  expect_near_rel(cv.pu, (0.936 * ac - 0.4182 * 0.5669996) * pc, 1e-7);
}

TEST(StiffClayWater, SiDefaultsAndPrintedDeflections) {
  // b = 0.6 m, c = ca = 100 kPa (ε50 default 0.005, k default 271447.1 kN/m³ static),
  // γ' = 9 kN/m³, x = 1.2 m (x/b = 2).
  ClayNodeInput in = clay(kSi, 0.6, 1.2, 100.0, 9.0, 0.0);
  in.k_default = true;
  const StiffClayWaterCurve cv = stiff_clay_water_curve(in);
  EXPECT_EQ(cv.eps50, 0.005);
  EXPECT_EQ(cv.k, 271447.1);
  // pct = 2·100·0.6 + 9·0.6·1.2 + 2.83·100·1.2 = 466.08 kN/m < pcd = 660 kN/m.
  expect_near_rel(cv.pc, 466.08);
  expect_near_rel(cv.pcd, 660.0);
  expect_near_rel(cv.y50, 0.003);
  expect_near_rel(stiff_clay_water_p(cv, 0.001), 0.5 * 466.08 * std::sqrt(1.0 / 3.0), 1e-7);
  PyPrintList y;
  stiff_clay_water_print_deflections(cv, y);
  const double ay = 0.5669996 * 0.003;
  expect_near_rel(y(13), 6.0 * ay, 1e-7);
  expect_near_rel(y(16), 18.0 * ay, 1e-7);
  expect_near_rel(y(17), 19.0 * ay, 1e-7);
  in.cyclic = true;
  const StiffClayWaterCurve cyc = stiff_clay_water_curve(in);
  EXPECT_NEAR(cyc.k, 108578.9, 1e-9);
  stiff_clay_water_print_deflections(cyc, y);
  expect_near_rel(y(13), 0.6 * 4.1 * ay, 1e-7);
  expect_near_rel(y(17), 1.9 * 4.1 * ay, 1e-7);
}

// ---------------------------------------------------------------- stiff clay without free water

TEST(StiffClayDry, StaticAndCyclicCurveUscs) {
  // b = 24 in, c = 15 psi, γ' = 0.035 lb/in³, ε50 = 0.006, x = 36 in.
  ClayNodeInput in = clay(kUscs, 24.0, 36.0, 15.0, 0.035, 0.006);
  const StiffClayDryCurve cv = stiff_clay_dry_curve(in, false);
  // pct = 3·c·b + γ'·b·x + 0.5·c·x = 1080 + 30.24 + 270; pcd = 9·c·b = 3240.
  const double pc = 1380.24, y50 = 0.36;
  expect_near_rel(cv.pc, pc);
  expect_near_rel(cv.pcd, 3240.0);
  expect_near_rel(cv.y50, y50);
  expect_near_rel(stiff_clay_dry_p(cv, y50), 0.5 * pc);
  expect_near_rel(stiff_clay_dry_p(cv, 1.0), 0.5 * pc * std::pow(1.0 / y50, 0.25));
  expect_near_rel(stiff_clay_dry_p(cv, 16.0 * y50), pc);
  expect_near_rel(stiff_clay_dry_p(cv, 10.0), pc);
  // Below 2e-5·b the secant at 2e-5·b of the static power law, with pm/ym.
  const double ylim = 2e-5 * 24.0;
  expect_near_rel(stiff_clay_dry_secant(cv, 1e-6, 0.9, 1.1), 0.9 / 1.1 * 0.5 * pc * std::pow(ylim / y50, 0.25) / ylim);
  // Cyclic, N = 100: deflections scaled by 1 + 0.6·log10(100) = 2.2.
  in.cyclic = true;
  in.cycles = 100.0;
  const StiffClayDryCurve cyc = stiff_clay_dry_curve(in, false);
  expect_near_rel(stiff_clay_dry_p(cyc, 1.0), 0.5 * pc * std::pow(1.0 / (2.2 * y50), 0.25));
  expect_near_rel(stiff_clay_dry_p(cyc, 100.0), pc);
  // N = 1: the static curve.
  in.cycles = 1.0;
  const StiffClayDryCurve one = stiff_clay_dry_curve(in, false);
  for (double y : {0.01, 0.5, 3.0, 20.0}) EXPECT_EQ(stiff_clay_dry_p(one, y), stiff_clay_dry_p(cv, y));
}

TEST(StiffClayDry, WithKAndSi) {
  // "StfClyAK" with small k = 20 lb/in³: k·x·y = 720·y until it meets the power law.
  ClayNodeInput in = clay(kUscs, 24.0, 36.0, 15.0, 0.035, 0.006);
  in.k = 20.0;
  const StiffClayDryCurve cv = stiff_clay_dry_curve(in, true);
  expect_near_rel(stiff_clay_dry_p(cv, 0.01), 7.2);
  expect_near_rel(stiff_clay_dry_p(cv, 3.0), 0.5 * 1380.24 * std::pow(3.0 / 0.36, 0.25));
  EXPECT_EQ(stiff_clay_dry_secant(cv, 0.0, 0.5, 2.0), 720.0);
  // Default k of "StfClyAK": 15 psi lies in the class 2000-4000 psf, 1000 lb/in³ static.
  in.k_default = true;
  EXPECT_EQ(stiff_clay_dry_curve(in, true).k, 1000.0);

  // SI: b = 0.6 m, c = 100 kPa (ε50 default 0.005), γ' = 9 kN/m³, x = 1.5 m.
  const StiffClayDryCurve si = stiff_clay_dry_curve(clay(kSi, 0.6, 1.5, 100.0, 9.0, 0.0), false);
  // pct = 180 + 8.1 + 75 = 263.1 kN/m; pcd = 540; y50 = 2.5·0.005·0.6.
  expect_near_rel(si.pc, 263.1);
  expect_near_rel(si.y50, 0.0075);
  expect_near_rel(stiff_clay_dry_p(si, 0.0075), 0.5 * 263.1);
  expect_near_rel(stiff_clay_dry_p(si, 0.0075 * 81.0 / 16.0), 0.5 * 263.1 * 1.5);
}

TEST(StiffClayDry, PrintedDeflections) {
  StiffClayDryCurve cv;
  cv.y50 = 0.1;
  PyPrintList y;
  stiff_clay_dry_print_deflections(cv, y);
  EXPECT_EQ(y(1), 0.0);
  expect_near_rel(y(2), 1e-5 * 1.6);
  expect_near_rel(y(15), 1.6);
  expect_near_rel(y(16), (1.6 + 1.68) / 2.0);
  expect_near_rel(y(17), 1.68);
  cv.cyclic = true;
  cv.cycles = 10.0;
  stiff_clay_dry_print_deflections(cv, y);
  expect_near_rel(y(17), 1.25 * (16.0 + 9.6) * 0.1);
}

// ---------------------------------------------------------------- equivalent depths

// Ultimate resistances written from the published criteria (static).
double matlock_pu(double x, double b, double c, double g, double j) {
  return std::min((3.0 + g * x / c + j * x / b) * c * b, 9.0 * c * b);
}
double welch_reese_pu(double x, double b, double c, double g) {
  return std::min(3.0 * c * b + g * b * x + 0.5 * c * x, 9.0 * c * b);
}

TEST(ClayEquivalentDepth, SoftClayBelowStiffClay) {
  // Two layers, USCS, b = 24 in: stiff clay without free water 0-60 in
  // (c = 15 psi, γ' = 0.035), soft clay below (c = 4 psi, γ' = 0.02, J = 0.5).
  const double b = 24.0;
  const double f1 = simpson([&](double x) { return welch_reese_pu(x, b, 15.0, 0.035); }, 0.0, 60.0);
  const double expected = depth_of_integral([&](double x) { return matlock_pu(x, b, 4.0, 0.02, 0.5); }, f1, 2000.0);
  expect_near_rel(soft_clay_equivalent_depth(b, 4.0, 0.02, 0.5, false, f1, 60.0), expected, 1e-7);
  // The equivalent depth lies far below the true top: the stiff layer above
  // resists as much as a deep soft layer.
  EXPECT_GT(expected, 60.0);
  // A small integral with the top shallower than xr: I(x) = F solved exactly.
  const double small = 5000.0;
  expect_near_rel(soft_clay_equivalent_depth(b, 4.0, 0.02, 0.5, false, small, 10.0),
                  depth_of_integral([&](double x) { return matlock_pu(x, b, 4.0, 0.02, 0.5); }, small, 500.0), 1e-7);
  // Top deeper than xr = 6cb/(Jc + γ'b) = 576/2.48 with F below I(xr): the true depth.
  EXPECT_EQ(soft_clay_equivalent_depth(b, 4.0, 0.02, 0.5, false, small, 300.0), 300.0);
}

TEST(ClayEquivalentDepth, SoftClayCyclicBeyondTransition) {
  // Cyclic: I(xr) is reduced by 0.72 and the deep resistance is 0.72112·9·c·b.
  const double b = 24.0, c = 4.0, g = 0.02, j = 0.5;
  const double xr = 6.0 * c * b / (j * c + g * b);
  const double ir = 0.72 * (3.0 * c * b * xr + (j * c + g * b) * xr * xr / 2.0);
  const double f = ir + 100000.0;
  expect_near_rel(soft_clay_equivalent_depth(b, c, g, j, true, f, 0.0), xr + 100000.0 / (0.72112 * 9.0 * c * b), 1e-5);
}

TEST(ClayEquivalentDepth, StiffClayBelowWeakLayerThreeLayers) {
  // Three layers, SI, b = 0.5 m: stiff clay without free water 0-1.5 m
  // (c = 80 kPa, γ' = 9), soft clay 1.5-3 m (c = 15 kPa, γ' = 6, J = 0.5),
  // stiff clay without free water below (c = 90 kPa, γ' = 10).
  const double b = 0.5;
  const double f1 = simpson([&](double x) { return welch_reese_pu(x, b, 80.0, 9.0); }, 0.0, 1.5);
  // Layer 2 at its own equivalent depth x2 + (z − 1.5).
  const double x2 = depth_of_integral([&](double x) { return matlock_pu(x, b, 15.0, 6.0, 0.5); }, f1, 50.0);
  expect_near_rel(soft_clay_equivalent_depth(b, 15.0, 6.0, 0.5, false, f1, 1.5), x2, 1e-7);
  const double f2 = simpson([&](double z) { return matlock_pu(x2 + z - 1.5, b, 15.0, 6.0, 0.5); }, 1.5, 3.0);
  const double f = f1 + f2;
  const double x3 = depth_of_integral([&](double x) { return welch_reese_pu(x, b, 90.0, 10.0); }, f, 50.0);
  expect_near_rel(stiff_clay_dry_equivalent_depth(b, 90.0, 90.0, 10.0, f), x3, 1e-7);
  // The same sum through the layer-integral helper.
  const double f0[] = {f1, f2, 0.0};
  const double sub[] = {0.0, 0.0, 0.0};
  expect_near_rel(layers_above_integral(f0, sub, 3), f);
}

TEST(ClayEquivalentDepth, StiffClayWithFreeWater) {
  // Integral of r(x/b)·pct(x) (Reese et al. 1975) from the ground surface.
  // The criteria integrate it by 50 right-hand rectangles up to xt, so the
  // result agrees with an exact integral to about one step of xt/50.
  const double b = 24.0, c = 12.0, g = 0.03;
  const double xt = (11.0 * c - 2.0 * c) * b / (g * b + 2.83 * c);
  auto pu = [&](double x) {
    const double z = x / b;
    const double as = std::min(0.6, z > 3.3 ? 0.6 : 0.2345 + 0.2958796 * z - 0.0786111 * z * z + 0.0068981 * z * z * z);
    const double r = 0.5 * std::sqrt(6.0 * as) - 0.411 - 0.75 * as;
    return r * ((g * x + 2.0 * c) * b + 2.83 * c * x);
  };
  const double f = simpson(pu, 0.0, 0.6 * xt);
  const double got = stiff_clay_water_equivalent_depth(b, c, c, g, false, f);
  EXPECT_NEAR(got, 0.6 * xt, xt / 50.0);
  // Beyond xt: constant r·11·c·b with r of the last step (A_s = 0.6 there).
  const double f_all = simpson(pu, 0.0, xt);
  const double r_deep = 0.5 * std::sqrt(3.6) - 0.411 - 0.45;
  const double beyond = stiff_clay_water_equivalent_depth(b, c, c, g, false, f_all + 50000.0);
  EXPECT_NEAR(beyond, xt + 50000.0 / (11.0 * c * r_deep * b), xt / 50.0);
}

// ---------------------------------------------------------------- checks

TEST(ClayChecks, StrengthWarnings) {
  struct Case {
    PyModelCode model;
    UnitSystem units;
    double c;
    int warning;
  };
  const Case cases[] = {
      {PyModelCode::kSoftClay, kUscs, 1250.0 / 144.0, 0},
      {PyModelCode::kSoftClay, kUscs, 1251.0 / 144.0, 3041},
      {PyModelCode::kSoftClyJ, kUscs, 1251.0 / 144.0, 3041},
      {PyModelCode::kSoftClay, kSi, 59.85, 0},
      {PyModelCode::kSoftClyJ, kSi, 59.86, 3042},
      {PyModelCode::kStfClyBW, kUscs, 500.0 / 144.0, 0},
      {PyModelCode::kStfClyBW, kUscs, 499.0 / 144.0, 3051},
      {PyModelCode::kStfClyBW, kUscs, 8000.0 / 144.0, 0},
      {PyModelCode::kStfClyBW, kUscs, 8001.0 / 144.0, 3052},
      {PyModelCode::kStfClyBW, kSi, 23.93, 3053},
      {PyModelCode::kStfClyBW, kSi, 383.05, 3054},
      {PyModelCode::kStfClyAW, kUscs, 3.0, 3061},
      {PyModelCode::kStfClyAW, kUscs, 60.0, 3062},
      {PyModelCode::kStfClyAW, kSi, 20.0, 3063},
      {PyModelCode::kStfClyAW, kSi, 400.0, 3064},
      {PyModelCode::kStfClyAK, kUscs, 3.0, 3261},
      {PyModelCode::kStfClyAK, kUscs, 60.0, 3262},
      {PyModelCode::kStfClyAK, kSi, 20.0, 3263},
      {PyModelCode::kStfClyAK, kSi, 400.0, 3264},
      {PyModelCode::kStfClyAK, kSi, 100.0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.c);
    EXPECT_EQ(number_of(clay_strength_warning(c.model, c.c, c.units)), c.warning);
  }
}

TEST(ClayChecks, ErrorNumbers) {
  EXPECT_EQ(number_of(*clay_strength_input_error(PyModelCode::kSoftClay)), 12);
  EXPECT_EQ(number_of(*clay_strength_input_error(PyModelCode::kSoftClyJ)), 71);
  EXPECT_EQ(number_of(*clay_strength_input_error(PyModelCode::kStfClyBW)), 14);
  EXPECT_EQ(number_of(*clay_strength_input_error(PyModelCode::kStfClyAW)), 13);
  EXPECT_EQ(number_of(*clay_strength_input_error(PyModelCode::kStfClyAK)), 13);
  EXPECT_TRUE(clay_strength_missing(0.0, false));
  EXPECT_FALSE(clay_strength_missing(0.0, true));  // only after the layer's first node
  EXPECT_EQ(number_of(soft_clay_nan_error(PyModelCode::kSoftClay, true)), 33);
  EXPECT_EQ(number_of(soft_clay_nan_error(PyModelCode::kSoftClay, false)), 34);
  EXPECT_EQ(number_of(soft_clay_nan_error(PyModelCode::kSoftClyJ, true)), 35);
  EXPECT_EQ(number_of(soft_clay_nan_error(PyModelCode::kSoftClyJ, false)), 36);
}

TEST(SlopingGround, FactorsAndSignRules) {
  const double t = 15.0 * kDegreesToRadians;
  const SlopeFactors s = sloping_ground_factors(t);
  expect_near_rel(s.f_a, 1.0 / (1.0 + std::tan(t)));
  expect_near_rel(s.f_b, 1.0 / (1.0 - std::tan(t)), 1e-12);
  EXPECT_EQ(sloping_ground_factor(t, 0.1, SlopeSignRule::kSoftClay), s.f_a);
  EXPECT_EQ(sloping_ground_factor(t, -0.1, SlopeSignRule::kSoftClay), s.f_b);
  EXPECT_EQ(sloping_ground_factor(-t, 0.1, SlopeSignRule::kSoftClay), s.f_b);
  EXPECT_EQ(sloping_ground_factor(-t, -0.1, SlopeSignRule::kSoftClay), s.f_a);
  EXPECT_EQ(sloping_ground_factor(t, 0.0, SlopeSignRule::kSoftClay), 1.0);
  EXPECT_EQ(sloping_ground_factor(t, 0.0, SlopeSignRule::kStiffClay), s.f_b);  // counts as negative
  EXPECT_EQ(sloping_ground_factor(0.0, 0.1, SlopeSignRule::kStiffClay), 1.0);
  EXPECT_EQ(positive_y_slope_factor(0.0), 1.0);
  EXPECT_EQ(negative_y_slope_factor(0.0), 1.0);
  EXPECT_EQ(positive_y_slope_factor(-t), s.f_b);
}

}  // namespace
}  // namespace varko
