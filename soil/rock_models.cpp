#include "soil/rock_models.hpp"

#include <algorithm>
#include <cmath>

#include "core/units.hpp"

namespace varko {
namespace {

constexpr double kQuarterPi = kPi / 4.0;

// Reese (1997): K_ir = k_ir·E_ir with k_ir growing from 100 at the rock
// surface to 500 at three widths, and p_ur from α_r·q_u·b to 5.2·α_r·q_u·b.
constexpr double kWeakRockSurfaceK = 100.0;
constexpr double kWeakRockDeepK = 500.0;
constexpr double kWeakRockDeepFactor = 5.2;
constexpr double kWeakRockGrowth = 1.4;
// Exponent of y_A as published (the intersection of K_ir·y with the 1/4-power curve: 4/3).
constexpr double kWeakRockYaExponent = 1.333;

// Reese and Nyman (1978): initial slope 2000·s_u up to 0.0004·b, then a
// straight line to b·s_u at 0.0024·b.
constexpr double kVuggyInitialSlope = 2000.0;
constexpr double kVuggyY1 = 0.0004;
constexpr double kVuggyY2 = 0.0024;

// Liang, Yang and Nusairat (2009): maximum side shear between shaft and rock,
// τ_max = 0.20·√(p_a·q_u) in psi form (5.4194·√q_u, q_u in psi) or kPa form.
constexpr double kTauMaxUscs = 5.4194;
constexpr double kTauMaxSi = 14.23025;
constexpr double kReferenceWidthUscs = 12.0;  // in
constexpr double kReferenceWidthSi = 0.3048;  // m
constexpr double kInitialModulusExponent = 0.284;

}  // namespace

// ---------------------------------------------------------------- weak rock

WeakRockCurve weak_rock_curve(const WeakRockInput& in) {
  WeakRockCurve cv;
  const double b = in.b;
  cv.alpha_r = 1.0 - (2.0 / 3.0) * in.rqd / 100.0;
  if (in.xr <= 3.0 * b) {
    cv.pur = cv.alpha_r * in.qu * b * (1.0 + kWeakRockGrowth * in.xr / b);
    cv.kir = in.eir * (kWeakRockSurfaceK + (kWeakRockDeepK - kWeakRockSurfaceK) * in.xr / (3.0 * b));
  } else {
    cv.pur = kWeakRockDeepFactor * cv.alpha_r * in.qu * b;
    cv.kir = kWeakRockDeepK * in.eir;
  }
  cv.yrm = in.krm * b;
  cv.ya = std::pow(cv.pur / (2.0 * std::pow(cv.yrm, 0.25) * cv.kir), kWeakRockYaExponent);
  return cv;
}

double weak_rock_p(const WeakRockCurve& cv, double y) {
  if (y < cv.ya) return cv.kir * y;
  return std::min(0.5 * cv.pur * std::pow(y / cv.yrm, 0.25), cv.pur);
}

double weak_rock_secant(const WeakRockCurve& cv, double y, double pm, double ym) {
  if (y >= cv.ya && y > 0.0) return pm * weak_rock_p(cv, y) / (ym * y);
  return cv.kir;
}

void weak_rock_print_deflections(const WeakRockCurve& cv, PyPrintList& y) {
  static constexpr double kFractions[14] = {0.02, 0.04, 0.06, 0.08, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0};
  y(1) = 0.0;
  y(2) = cv.ya;
  for (int k = 0; k < 14; ++k) y(k + 3) = cv.ya + kFractions[k] * (16.0 * cv.yrm - cv.ya);
  y(17) = 20.0 * cv.yrm;
}

// ---------------------------------------------------------------- vuggy limestone

VuggyCurve vuggy_curve(double qu, double b, double gamma, double z) {
  VuggyCurve cv;
  cv.su = qu / 2.0;
  cv.b = b;
  cv.y1 = kVuggyY1 * b;
  cv.y2 = kVuggyY2 * b;
  cv.residual = 0.5 * gamma * b * z;
  return cv;
}

double vuggy_p(const VuggyCurve& cv, double y) {
  if (y < cv.y1) return kVuggyInitialSlope * cv.su * y;
  if (y <= cv.y2) return 0.8 * cv.b * cv.su + 100.0 * cv.su * (y - cv.y1);
  return cv.residual;
}

double vuggy_secant(const VuggyCurve& cv, double y, double pm, double ym) {
  if (y >= 1e-14) return pm * vuggy_p(cv, y) / (ym * y);
  return kVuggyInitialSlope * cv.su / ym;
}

void vuggy_print_deflections(const VuggyCurve& cv, PyPrintList& y) {
  y(1) = 0.0;
  y(2) = cv.y1;
  for (int k = 1; k <= 14; ++k) y(k + 2) = cv.y1 + k * (cv.y2 - cv.y1) / 15.0;
  y(17) = cv.y2;
}

// ---------------------------------------------------------------- massive rock

HoekBrownConstants hoek_brown_constants(double mi, double gsi) {
  // Hoek, Carranza-Torres and Corkum (2002) with the disturbance factor D = 0.
  HoekBrownConstants hb;
  hb.mb = mi * std::exp((gsi - 100.0) / 28.0);
  hb.s = std::exp((gsi - 100.0) / 9.0);
  hb.a = std::max(0.5, 0.65 - gsi / 200.0);
  return hb;
}

EquivalentMohrCoulomb equivalent_mohr_coulomb(const HoekBrownConstants& hb, double qu, double sigma3) {
  // Tangent to the envelope at sigma3 (Balmer 1952; Hoek 1990).
  EquivalentMohrCoulomb r;
  r.sigma1 = sigma3 + qu * std::pow(hb.mb * sigma3 / qu + hb.s, hb.a);
  const double d = r.sigma1 - sigma3;
  const double sn = sigma3 + d * d / (0.5 * hb.mb * qu + 2.0 * d);
  const double tau = (sn - sigma3) * std::sqrt(1.0 + hb.mb * qu / (2.0 * d));
  r.phi = kPi / 2.0 - std::asin(2.0 * tau / d);
  r.c = tau - sn * std::tan(r.phi);
  return r;
}

MassiveRockCurve massive_rock_curve(const MassiveRockInput& in) {
  MassiveRockCurve cv;
  const bool si = is_si(in.units);
  const double b = in.b, H = in.h, g = in.gamma;
  cv.hb = hoek_brown_constants(in.mi, in.gsi);

  // Wedge near the surface of the rock (shallow resistance).
  cv.sigma3_s = std::max(0.0, in.depth_third * in.gamma_third);
  const EquivalentMohrCoulomb s = equivalent_mohr_coulomb(cv.hb, in.qu, cv.sigma3_s);
  cv.sigma1_s = s.sigma1;
  cv.phi_s = s.phi;
  cv.c_s = s.c;
  const double phi = s.phi, c = s.c, sig3 = cv.sigma3_s;
  const double alpha = phi / 2.0, beta = kQuarterPi + phi / 2.0;
  const double k0 = 1.0 - std::sin(phi);
  const double sigma_m = sig3 + 0.5 * g * H;
  const double t = std::tan(kQuarterPi - phi / 2.0);
  const double tb = std::tan(beta), ta = std::tan(alpha), tf = std::tan(phi);
  const double ca = std::cos(alpha), sa = std::sin(alpha), cb = std::cos(beta), sb = std::sin(beta);
  // Side shear on each side of the wedge per unit depth: the shear strength
  // c' + K0·σ_m·tan φ' over the side's width H·tan β/cos α (the same face on
  // which C4 carries the normal force K0·σ_m).
  cv.c1 = (c + k0 * sigma_m * tf) * H * tb / ca;
  const double T = (2.0 * H * tb * ta + b) * c;
  cv.c2 = (((sig3 + g * H) * b + (2.0 * sig3 + g * H) * H * tb * ta) * tb + 2.0 * cv.c1 * ca * cb + T) / (sb - tf * cb);
  cv.c3 = T / cb + tf * cv.c2;
  cv.c4 = H * tb * k0 * sigma_m / ca;
  // K0·b·γ'·(H − 2c'/(|t|γ') + σ3/γ') written without the division by γ'.
  cv.c5 = std::max(0.0, k0 * b * (g * H - 2.0 * c / std::fabs(t) + sig3));
  cv.pus = (2.0 * cv.c1 * ca + cv.c3) * sb + cv.c2 * cb - 2.0 * cv.c4 * sa - cv.c5;

  // Deep resistance: flow around the shaft.
  cv.sigma3_d = std::max(0.0, in.z * g);
  const EquivalentMohrCoulomb d = equivalent_mohr_coulomb(cv.hb, in.qu, cv.sigma3_d);
  cv.sigma1_d = d.sigma1;
  cv.phi_d = d.phi;
  cv.c_d = d.c;
  const double td = std::tan(kQuarterPi - d.phi / 2.0);
  cv.p_active = std::max(0.0, cv.sigma3_d * td * td - 2.0 * d.c * std::fabs(td));
  cv.tau_max = (si ? kTauMaxSi : kTauMaxUscs) * std::sqrt(in.qu);
  cv.pud = (kPi / 4.0 * d.sigma1 - cv.p_active + 2.0 * cv.tau_max / 3.0) * b;

  cv.shallow_controls = cv.pus <= cv.pud;
  cv.pu = std::min(cv.pus, cv.pud);

  // Rock mass modulus (Hoek and Diederichs 2006 in the form of Liang et al.) and initial slope.
  cv.em_from_input = in.em_input > 0.0;
  cv.em = cv.em_from_input ? in.em_input : (in.ei_rock / 100.0) * std::exp(in.gsi / 21.7);
  const double bref = si ? kReferenceWidthSi : kReferenceWidthUscs;
  cv.ki =
      (b / bref) * cv.em * std::exp(-2.0 * in.nu) * std::pow(in.ei / (cv.em * b * b * b * b), kInitialModulusExponent);
  return cv;
}

double massive_rock_p(const MassiveRockCurve& cv, double y) {
  if (!(y > 0.0)) return 0.0;
  return y / (1.0 / cv.ki + y / cv.pu);
}

double massive_rock_secant(const MassiveRockCurve& cv, double y, double pm, double ym) {
  if (y >= 1e-14) return pm / ym * massive_rock_p(cv, y) / y;
  return cv.ki / ym;
}

void massive_rock_print_deflections(const MassiveRockCurve& cv, PyPrintList& y) {
  // Deflections at which p/p_u = 0, 0.1, ..., 0.8, 0.85, 0.9, 0.94, 0.965, 0.98, 0.9875, 0.99, then beyond.
  static constexpr double kRatios[17] = {
      0.0,        1.0 / 9.0, 0.25,       3.0 / 7.0,       2.0 / 3.0, 1.0,  1.5,  7.0 / 3.0, 4.0,
      17.0 / 3.0, 9.0,       47.0 / 3.0, 1.0 / 0.0362694, 49.0,      79.0, 99.0, 1.2 * 99.0};
  const double yref = cv.pu / cv.ki;
  for (int k = 1; k <= kPyPrintPoints; ++k) y(k) = kRatios[k - 1] * yref;
}

}  // namespace varko
