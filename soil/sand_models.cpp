/*
 * Builds sand p-y curves at one pile node for Reese sand (static or cyclic), API sand and
 * liquefied sand, with their print deflections and input checks. Each curve builder takes a node
 * input, derives the wedge angles and earth-pressure coefficients from φ through sand_wedge, takes
 * the ultimate resistance as the lesser of a shallow wedge term and a deep flow-around term, and
 * stores every shape parameter in a curve struct. The matching p, secant and print routines only
 * read that struct, so a curve must be built before it is evaluated, and no state is shared
 * between calls.
 */
#include "soil/sand_models.hpp"

#include <algorithm>
#include <cmath>

#include "core/units.hpp"

namespace varko {

namespace {

// Used for the passive wedge angle β = 45° + φ/2 and for Ka = tan²(45° − φ/2).
constexpr double kQuarterPi = kPi / 4.0;

// Reese, Cox and Koop (1974), figures of A and B against x/b.
constexpr double kReeseDepth[10] = {0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0};
constexpr double kReeseAStatic[10] = {2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.90, 0.88, 0.88};
constexpr double kReeseBStatic[10] = {2.14, 1.83, 1.54, 1.27, 1.05, 0.86, 0.71, 0.53, 0.50, 0.50};
constexpr double kReeseACyclic[10] = {0.75, 0.93, 1.07, 1.11, 1.03, 0.98, 0.94, 0.90, 0.88, 0.88};
constexpr double kReeseBCyclic[10] = {0.53, 0.72, 0.83, 0.86, 0.82, 0.77, 0.70, 0.55, 0.55, 0.55};

// Piecewise-linear lookup in a Reese table, clamped to the end values. Example: r = 1.25 stops at
// i = 3, t = 0.5, and static A = 2.11 + 0.5·(1.76 − 2.11) = 1.935. The clamps come first so the
// while loop always finds an abscissa above r and never reads past index 9.
double reese_table(const double (&v)[10], double r) {
  if (r >= kReeseDepth[9]) return v[9];
  if (r <= kReeseDepth[0]) return v[0];
  int i = 1;
  while (kReeseDepth[i] <= r) ++i;  // first abscissa above r closes the interval
  const double t = (r - kReeseDepth[i - 1]) / (kReeseDepth[i] - kReeseDepth[i - 1]);
  return v[i - 1] + t * (v[i] - v[i - 1]);
}

// 1 lb/in³ = 271.44714 kN/m³.
constexpr double kPciToKnm3 = 271.44714;
// 1 kN/m = 5.710147 lb/in.
constexpr double kKnPerMToLbPerIn = 5.710147;
// 10 kN/m³ in lb/in³, the unit weight that normalizes the depth of Rollins et al.
constexpr double kTenKnm3InPci = 0.0368396;

// Wedge resistance of a sloping ground surface (Reese et al. 1974 with the
// slope terms): D divides the wedge width and g reduces the side friction.
double sloping_wedge(const SandWedge& w, double phi, double ka, double gamma, double x, double b, double dd, double d) {
  const double tb = std::tan(w.beta);
  const double ta = std::tan(w.alpha);
  const double tbf = std::tan(w.beta - phi);
  const double tf = std::tan(phi);
  const double sb = std::sin(w.beta);
  const double d1 = d / dd;
  // g is a cubic in d/dd with g = 1 at d = 0; for example d/dd = 0.5 gives 0.5 − 0.75 + 1 = 0.75.
  // With d = 0 and dd = 1 the whole expression reduces to the flat-ground wedge in
  // reese_sand_curve.
  const double g = 4.0 * d1 * d1 * d1 - 3.0 * d1 * d1 + 1.0;
  return gamma * x *
         (tb / tbf * (x * ta * tb / dd + b) / dd - ka * b + g * w.k0 * x * tf * sb / (std::cos(w.alpha) * tbf) +
          g * w.k0 * x * tb * (tf * sb - ta));
}

// Deep flow-around resistance; the depth is the caller's choice: Reese passes the true depth z,
// while the sloped API branch passes x.
double flat_deep(const SandWedge& w, double phi, double gamma, double depth, double b) {
  const double t4 = std::pow(std::tan(w.beta), 4);
  return b * gamma * depth * (w.ka * (t4 * t4 - 1.0) + w.k0 * std::tan(phi) * t4);
}

}  // namespace

// φ is in radians. Example: φ = 30° gives α = 15°, β = 60°, Ka = tan²30° = 1/3 and Kp = tan²60° =
// 3.
SandWedge sand_wedge(double phi) {
  SandWedge w;
  w.alpha = phi / 2.0;
  w.beta = kQuarterPi + phi / 2.0;
  const double ta = std::tan(kQuarterPi - phi / 2.0);
  w.ka = ta * ta;
  const double tb = std::tan(w.beta);
  w.kp = tb * tb;
  return w;
}

// At θ = 0 the root is sin φ and this gives (1 − sin φ)/(1 + sin φ), the flat Ka of sand_wedge. It
// requires cos²θ ≥ cos²φ, which sand_slope_too_steep tests.
double sloping_active_coefficient(double theta, double phi) {
  const double ct = std::cos(theta);
  const double cf = std::cos(phi);
  const double r = std::sqrt(ct * ct - cf * cf);
  return ct * (ct - r) / (ct + r);
}

// Piecewise in φ: linear from zero below 27.6423°, a polynomial up to 45°, and constant above. The
// US results are in lb/in³ and are converted at the end for SI, but the top branch returns its
// constants as they stand.
double sand_default_k(double phi_degrees, double gamma, UnitSystem units) {
  const bool si = is_si(units);
  const bool submerged = si ? gamma <= 12.225 : gamma <= 0.045;
  const double f = phi_degrees;
  double k = 0.0;
  if (f < 27.6423) {
    k = (submerged ? 10.20673 : 10.206787) * f / 27.6423;
  } else if (f <= 45.0) {
    k = submerged ? ((0.0166 * f - 1.55262) * f + 58.42955) * f - 769.18353 : (0.4168 * f - 8.1254) * f - 83.664;
  } else {
    if (si) return submerged ? 62097.758 : 107143.71;
    return submerged ? 228.76556 : 394.71298;
  }
  return si ? k * kPciToKnm3 : k;
}

double reese_sand_a(double x_over_b, bool cyclic) {
  return reese_table(cyclic ? kReeseACyclic : kReeseAStatic, x_over_b);
}

double reese_sand_b(double x_over_b, bool cyclic) {
  return reese_table(cyclic ? kReeseBCyclic : kReeseBStatic, x_over_b);
}

// ---------------------------------------------------------------- Reese sand

ReeseSandCurve reese_sand_curve(const SandNodeInput& in) {
  ReeseSandCurve cv;
  cv.cyclic = in.cyclic;
  cv.b = in.b;
  cv.x = in.x;
  const double phi = in.phi;
  const double b = in.b;
  const double x = in.x;
  const SandWedge w = sand_wedge(phi);
  cv.wedge = w;
  // sand_default_k takes degrees, so φ is converted back from radians.
  cv.k = in.k_default ? sand_default_k(phi / kDegreesToRadians, in.gamma, in.units) : in.k;
  cv.kx = cv.k * x;

  const double theta = in.theta;
  const bool sloped = std::fabs(theta) > 1.0e-10;
  cv.ka_slope = sloped ? sloping_active_coefficient(theta, phi) : w.ka;

  // Wedge resistance on flat ground (Reese, Cox and Koop 1974).
  const double tb = std::tan(w.beta);
  const double ta = std::tan(w.alpha);
  const double tbf = std::tan(w.beta - phi);
  const double tf = std::tan(phi);
  const double sb = std::sin(w.beta);
  const double sigma = in.gamma * x;
  cv.pst = sigma * (w.k0 * x * tf * sb / (tbf * std::cos(w.alpha)) + tb / tbf * (b + x * tb * ta) +
                    w.k0 * x * tb * (tf * sb - ta) - cv.ka_slope * b);
  double dd = 1.0;
  // d = tan|θ|·tan β. Example: θ = 10°, φ = 30°: d = 0.1763·1.732 = 0.305, so dd = 1.305 when θ
  // and the deflection share a sign, else 0.695.
  if (std::fabs(theta) > 1.0e-15) {
    const double d = std::tan(std::fabs(theta)) * tb;
    const bool same_sign = (theta > 1.0e-14 && in.deflection > 1.0e-14) || (theta < 1.0e-14 && in.deflection < 1.0e-14);
    dd = same_sign ? 1.0 + d : 1.0 - d;
    if (dd > 1.0e-20) cv.pst = sloping_wedge(w, phi, cv.ka_slope, in.gamma, x, b, dd, d);
  }
  // Flow-around resistance with the flat-ground Ka and the true depth z.
  cv.psd = flat_deep(w, phi, in.gamma, in.z, b);
  // When the sloped wedge term was not computed because dd collapsed, the shallow value falls back
  // to the deep value.
  if (dd <= 1.0e-10 && sloped) cv.pst = cv.psd;
  cv.shallow_controls = cv.pst <= cv.psd;
  cv.ps = std::min(cv.pst, cv.psd);

  // A and B scale the governing resistance to pu and pm; their tables are read at x/b.
  cv.a = reese_sand_a(x / b, in.cyclic);
  cv.bb = reese_sand_b(x / b, in.cyclic);
  cv.pu = cv.a * cv.ps;
  cv.pm = cv.bb * cv.ps;
  // Example: b = 0.6 gives ym = 0.01 and yu = 0.0225.
  cv.ym = b / 60.0;
  cv.yu = 3.0 * b / 80.0;
  cv.m = (cv.pu - cv.pm) / (cv.yu - cv.ym);
  // At the surface all parabola terms are zeroed, so reese_sand_branch returns 0 up to ym.
  if (x == 0.0) {
    cv.n = cv.c = cv.yk = cv.pk = 0.0;
  } else {
    // The parabola p = c·y^(1/n) passes through (ym, pm) with slope m there; yk is where it meets
    // the initial line k·x·y, from c·yk^(1/n) = kx·yk.
    cv.n = cv.pm / (cv.m * cv.ym);
    cv.c = cv.pm / std::pow(cv.ym, 1.0 / cv.n);
    cv.yk = std::pow(cv.c / cv.kx, cv.n / (cv.n - 1.0));
    cv.pk = cv.c * std::pow(cv.yk, 1.0 / cv.n);
    // For positive b, 2b exceeds yu = 3b/80, so the shape test below picks kBiLinear.
    if (x < 0.0) cv.yk = 2.0 * b;
  }
  if (cv.ym < cv.yk && cv.yk < cv.yu) {
    cv.shape = ReeseSandShape::kTriLinear;
  } else if (cv.ym < cv.yu && cv.yu < cv.yk) {
    cv.shape = ReeseSandShape::kBiLinear;
  } else {
    cv.shape = ReeseSandShape::kNormal;
  }
  return cv;
}

namespace {

// The curve without the initial straight line: parabola, straight part, plateau.
double reese_sand_branch(const ReeseSandCurve& cv, double y) {
  if (y <= cv.ym) return cv.n == 0.0 ? 0.0 : cv.c * std::pow(y, 1.0 / cv.n);
  if (y <= cv.yu) return cv.pm + cv.m * (y - cv.ym);
  return cv.pu;
}

}  // namespace

// The initial line applies below both yk and ym; otherwise the branch applies, and the final min
// keeps the curve from ever rising above the line.
double reese_sand_p(const ReeseSandCurve& cv, double y) {
  const double line = cv.kx * y;
  double p = 0.0;
  if (y <= cv.yk && y < cv.ym) {
    p = line;
  } else {
    p = reese_sand_branch(cv, y);
  }
  return std::min(p, line);
}

bool reese_sand_line_governs(const ReeseSandCurve& cv, double y) {
  if (y <= 0.0) return false;
  // Relative margin: at yk the line and the parabola meet and must not count.
  return cv.kx * y < reese_sand_branch(cv, y) * (1.0 - 1.0e-9);
}

// Near zero deflection it returns the initial slope kx; otherwise the secant p/y is scaled by the
// caller's pm/ym.
double reese_sand_secant(const ReeseSandCurve& cv, double y, double pm, double ym) {
  if (y < 1.0e-14) return cv.kx;
  return pm * reese_sand_p(cv, y) / (ym * y);
}

void reese_sand_print_deflections(const ReeseSandCurve& cv, PyPrintList& y) {
  y(1) = 0.0;
  switch (cv.shape) {
    case ReeseSandShape::kNormal:
      y(2) = cv.yk;
      // Eleven equal steps from yk up to ym; the point 13b/480 lies between ym = 8b/480 and yu =
      // 18b/480.
      for (int i = 3; i <= 12; ++i) y(i) = cv.yk + (i - 2) * (cv.ym - cv.yk) / 11.0;
      y(13) = cv.ym;
      y(14) = 13.0 * cv.b / 480.0;
      y(15) = cv.yu;
      y(16) = 1.025 * cv.yu;
      y(17) = 1.05 * cv.yu;
      break;
    case ReeseSandShape::kTriLinear: {
      // Where k·x·y meets the straight part through (yk, pk) and (yu, pu).
      const double m2 = (cv.pu - cv.pk) / (cv.yu - cv.yk);
      // From kx·y = pu + m2·(y − yu), solved for y.
      const double y2 = (cv.pu - cv.yu * m2) / (cv.kx - m2);
      y(2) = y2;
      for (int i = 3; i <= 14; ++i) y(i) = y2 + (i - 2) * (cv.yu - y2) / 13.0;
      y(15) = cv.yu;
      y(16) = 1.025 * cv.yu;
      y(17) = 1.05 * cv.yu;
      break;
    }
    case ReeseSandShape::kBiLinear: {
      // The line k·x·y reaches pu at ye; points 2 to 15 split it into 14 equal steps.
      const double ye = cv.pu / cv.kx;
      for (int i = 2; i <= 15; ++i) y(i) = (i - 1) * ye / 14.0;
      y(16) = 1.025 * ye;
      y(17) = 1.05 * ye;
      break;
    }
  }
}

ReeseSandPrintTable reese_sand_print_table(const ReeseSandCurve& cv) {
  ReeseSandPrintTable t;
  reese_sand_print_deflections(cv, t.y);
  for (int i = 1; i <= kPyPrintPoints; ++i) {
    t.p(i) = reese_sand_p(cv, t.y(i));
    // marked records, point by point, whether the line governs; any_marked collects them for the
    // adjustment below.
    t.marked[i - 1] = reese_sand_line_governs(cv, t.y(i));
    t.any_marked = t.any_marked || t.marked[i - 1];
  }
  // When the straight line runs on to pu (it reaches pu at or beyond yu, so the
  // parabola and the straight part are cut away), the last two points show
  // where it meets pu. On a curve whose line meets the straight part below yu,
  // (pu/(k·x), pu) lies above the curve, and the points stay as tabulated.
  const double ye = cv.pu / cv.kx;
  if (t.any_marked && ye >= cv.yu) {
    t.y(16) = ye;
    t.p(16) = cv.pu;
    t.y(17) = 1.025 * cv.yu + ye;
    t.p(17) = cv.pu;
    t.marked[15] = t.marked[16] = false;
  }
  return t;
}

// ---------------------------------------------------------------- API sand

ApiSandCoefficients api_sand_coefficients(double phi) {
  const SandWedge w = sand_wedge(phi);
  const double tb = std::tan(w.beta);
  const double ta = std::tan(w.alpha);
  const double tf = std::tan(phi);
  const double sb = std::sin(w.beta);
  ApiSandCoefficients c;
  // C1, C2 and C3 are the API shallow and deep coefficients built from the same wedge angles and
  // Ka, Kp.
  c.c1 = tb * (tb * tb * ta + w.k0 * (tf * sb * (1.0 + 1.0 / std::cos(w.alpha)) - ta));
  c.c2 = w.kp - w.ka;
  c.c3 = w.kp * w.kp * (w.kp + w.k0 * tf) - w.ka;
  return c;
}

ApiSandCurve api_sand_curve(const SandNodeInput& in) {
  ApiSandCurve cv;
  cv.si = is_si(in.units);
  cv.b = in.b;
  cv.x = in.x;
  const double phi = in.phi;
  const double b = in.b;
  const double x = in.x;
  cv.wedge = sand_wedge(phi);
  cv.coef = api_sand_coefficients(phi);
  cv.k = in.k_default ? sand_default_k(phi / kDegreesToRadians, in.gamma, in.units) : in.k;
  cv.kx = cv.k * x;
  const double theta = in.theta;
  // On level ground the shallow term is (C1·x + C2·b)·γ·x and the deep term is C3·b·γ·z.
  if (std::fabs(theta) <= kLevelGroundSlope) {
    cv.pus = (cv.coef.c1 * x + cv.coef.c2 * b) * in.gamma * x;
    cv.pud = cv.coef.c3 * b * in.gamma * in.z;
  } else {
    // Beyond a slope as steep as φ the active wedge vanishes: the root is
    // taken at 0 so that Ka stays finite (Ka = cos θ).
    const double ct = std::cos(theta);
    const double cf = std::cos(phi);
    const double r = std::sqrt(std::max(0.0, ct * ct - cf * cf));
    const double ka = ct * (ct - r) / (ct + r);
    const double d = std::tan(std::fabs(theta)) * std::tan(cv.wedge.beta);
    // Deflections within ±1e-14 count as down the slope for either sign of θ.
    const bool opposite =
        (theta > 1.0e-14 && in.deflection < -1.0e-14) || (theta <= 1.0e-14 && in.deflection > 1.0e-14);
    // The sign test mirrors the Reese curve: opposite signs shorten the wedge with 1 − d.
    const double dd = opposite ? 1.0 - d : 1.0 + d;
    cv.pud = flat_deep(cv.wedge, phi, in.gamma, x, b);
    cv.pus = dd > 1.0e-10 ? sloping_wedge(cv.wedge, phi, ka, in.gamma, x, b, dd, d) : cv.pud;
  }
  cv.pu = std::min(cv.pus, cv.pud);
  // Static A is 3 − 0.8·x/b, floored at 0.9; for example x/b = 2 gives 1.4, and x/b ≥ 2.625 gives
  // 0.9, the value cyclic loading always uses.
  cv.a = in.cyclic ? 0.9 : std::max(0.9, 3.0 - 0.8 * x / b);
  return cv;
}

double api_sand_p(const ApiSandCurve& cv, double y) {
  const double apu = cv.a * cv.pu;
  // At the surface, or with no resistance, it returns 0 instead of dividing by A·pu.
  if (cv.x < 1.0e-10 || apu <= 0.0) return 0.0;
  // The tanh curve starts with slope kx and levels off at A·pu.
  return apu * std::tanh(cv.kx * y / apu);
}

double api_sand_secant(const ApiSandCurve& cv, double y, double pm, double ym) {
  if (y < 1.0e-14) return cv.kx;
  return pm * api_sand_p(cv, y) / (ym * y);
}

// Evaluated at 3b/80, the yu of the Reese curve.
double api_sand_integral_resistance(const ApiSandCurve& cv) { return api_sand_p(cv, 3.0 * cv.b / 80.0); }

void api_sand_print_deflections(const ApiSandCurve& cv, PyPrintList& y) {
  double dy = 0.0;
  if (cv.kx == 0.0) {
    dy = cv.si ? 0.00127 : 0.05;
  } else {
    // A·pu/kx is where the initial slope would reach A·pu, and the step takes π/16 of it.
    dy = (kPi / 16.0) * cv.a * cv.pu / cv.kx;
  }
  for (int i = 1; i <= kPyPrintPoints; ++i) y(i) = (i - 1) * dy;
}

double sand_equivalent_depth(double b, double phi, double gamma, double z, bool cyclic, double integral) {
  const ApiSandCoefficients c = api_sand_coefficients(phi);
  // Depth where the wedge resistance (C1·x + C2·b)·γ'·x reaches C3·b·γ'·x.
  const double xt = (c.c3 - c.c2) * b / c.c1;
  const double dx = xt / 5000.0;
  // Reese A times the API shallow wedge resistance.
  auto p = [&](double x) { return reese_sand_a(x / b, cyclic) * (c.c1 * x * x + c.c2 * b * x) * gamma; };
  double s = 0.0;
  double p_prev = p(0.0);
  for (int i = 1; i <= 5000; ++i) {
    const double xi = i * dx;
    const double pi = p(xi);
    const double s_prev = s;
    s += (p_prev + pi) * dx / 2.0;
    // Trapezoid areas accumulate over 5000 steps; the step where the area passes the target is
    // interpolated linearly, e.g. with s_prev = 9, s = 11 and integral = 10 the result is xi −
    // 0.5·dx.
    if (s > integral) return xi - dx * (s - integral) / (s - s_prev);
    p_prev = pi;
  }
  // Past xt the deep resistance 0.88·C3·γ·b·z is used, with 0.88 the last A value of both tables.
  return xt + (integral - s) / (0.88 * c.c3 * gamma * b * z);
}

// ---------------------------------------------------------------- liquefied sand

LiquefiedSandCurve liquefied_sand_curve(const LiquefiedSandInput& in) {
  LiquefiedSandCurve cv;
  cv.si = is_si(in.units);
  cv.b_m = cv.si ? in.b : in.b * kMetresPerInch;
  // Rollins et al. (2005): diameter adjustment of the 0.3 m reference pile.
  cv.pd = cv.b_m <= 0.3 ? cv.b_m / 0.3 : 3.81 * std::log(cv.b_m) + 5.6;
  if (in.first_layer) {
    cv.z_m = cv.si ? in.z : in.z * kMetresPerInch;
  } else {
    // Depth where the initial vertical stress of a 10 kN/m³ soil would be the same.
    cv.z_m = cv.si ? in.z * in.gamma / 10.0 : in.z * in.gamma / kTenKnm3InPci * kMetresPerInch;
  }
  // The fitted coefficients are functions of z + 1, with z in metres.
  const double z1 = cv.z_m + 1.0;
  cv.a = 3.0e-7 * std::pow(z1, 6.05);
  cv.bb = 2.80 * std::pow(z1, 0.11);
  cv.c = 2.85 * std::pow(z1, -0.41);
  const double p150 = cv.a * std::pow(150.0 * cv.bb, cv.c);
  // Resistance is in kN/m with deflection in mm; the curve is capped when it reaches 15 kN/m by
  // 150 mm.
  cv.capped = p150 >= 15.0;
  // Solves a·(bb·y)^c = 15 for y, or keeps 150 mm when the cap is not reached.
  cv.yu_mm = cv.capped ? std::pow(15.0 / cv.a, 1.0 / cv.c) / cv.bb : 150.0;
  // pd scales the capped value, so pu_kn already includes the diameter adjustment.
  cv.pu_kn = cv.pd * std::min(p150, 15.0);
  cv.yu = cv.si ? cv.yu_mm / 1000.0 : cv.yu_mm / 25.4;
  cv.pu = cv.si ? cv.pu_kn : cv.pu_kn * kKnPerMToLbPerIn;
  return cv;
}

double liquefied_sand_p(const LiquefiedSandCurve& cv, double y) {
  // The fit needs millimetres, so the deflection is converted from metres or inches.
  const double y_mm = cv.si ? y * 1000.0 : y * 25.4;
  const double p = std::min(cv.pd * cv.a * std::pow(cv.bb * y_mm, cv.c), cv.pu_kn);
  return cv.si ? p : p * kKnPerMToLbPerIn;
}

double liquefied_sand_secant(const LiquefiedSandCurve& cv, double y, double pm, double ym) {
  // Unlike the Reese and API secants, zero deflection returns 0, not an initial slope.
  if (y == 0.0) return 0.0;
  return pm * liquefied_sand_p(cv, y) / (ym * y);
}

void liquefied_sand_print_deflections(const LiquefiedSandCurve& cv, PyPrintList& y) {
  if (cv.capped) {
    y(1) = 0.0;
    // Fifteen equal steps end at yu, then 1.05·yu shows the plateau.
    for (int i = 2; i <= 15; ++i) y(i) = (i - 1) * cv.yu / 15.0;
    y(16) = cv.yu;
    y(17) = 1.05 * cv.yu;
    return;
  }
  constexpr double kSi[kPyPrintPoints] = {0.0,   0.003, 0.0065, 0.01,  0.0125, 0.015, 0.03, 0.045, 0.06,
                                          0.075, 0.09,  0.1,    0.115, 0.125,  0.14,  0.15, 0.1575};
  // The last two entries of each list are 150 mm and 1.05 times it, in metres or in inches.
  constexpr double kUscs[kPyPrintPoints] = {0.0, 0.125, 0.25, 0.375, 0.5, 1.0, 1.5,      2.0,     2.5,
                                            3.0, 3.5,   4.0,  4.5,   5.0, 5.5, 5.905512, 6.200788};
  for (int i = 1; i <= kPyPrintPoints; ++i) y(i) = cv.si ? kSi[i - 1] : kUscs[i - 1];
}

// ---------------------------------------------------------------- checks

Warning sand_friction_warning(PyModelCode model, double phi) {
  const double deg = phi / kDegreesToRadians;
  // Angles from 20° to 48° pass; outside that only the Reese and API sand models get a warning.
  if (deg >= 20.0 && deg <= 48.0) return Warning::kNone;
  if (model == PyModelCode::kSand) return Warning::kSandFrictionAngle;
  if (model == PyModelCode::kApiSand) return Warning::kApiSandFrictionAngle;
  return Warning::kNone;
}

bool sand_slope_too_steep(double theta, double phi) {
  const double ct = std::cos(theta);
  const double cf = std::cos(phi);
  // True when |θ| is at or near φ, where the root in sloping_active_coefficient goes to zero or
  // negative.
  return ct * ct - cf * cf < 1.0e-10;
}

bool liquefied_sand_too_deep(double bottom_below_ground, UnitSystem units) {
  // 6 m, held in feet as the single-precision 19.685039520263672.
  if (is_si(units)) return bottom_below_ground > 6.0;
  return bottom_below_ground > 19.685039520263672;
}

}  // namespace varko
