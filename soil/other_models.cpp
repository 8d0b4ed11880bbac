#include "soil/other_models.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/units.hpp"
#include "soil/sand_models.hpp"

namespace varko {
namespace {

// Johnson et al. (2006), Kansas loess.
constexpr double kLoessUltimateRatio = 0.409;
constexpr double kLoessCycleReduction = 0.24;
constexpr double kLoessCurveCoefficient = 0.1;
constexpr double kLoessReferenceUscs = 0.117;    // in
constexpr double kLoessReferenceSi = 0.0029718;  // m

// Simpson and Brown (2006), Piedmont residual soil.
constexpr double kPiedmontY1 = 0.001;
constexpr double kPiedmontY2 = 0.0375;
constexpr double kPiedmontLogSlope = 0.21624703;
constexpr double kPiedmontPmax = 0.008112028;

}  // namespace

// ---------------------------------------------------------------- cemented silt

double cemented_silt_default_k(double c, double phi_degrees, double gamma, bool cyclic, UnitSystem units) {
  const bool si = is_si(units);
  // Clay part by cohesion (Reese and Van Impe 2001, stiff clay values).
  static constexpr double kLimitsUscs[3] = {6.944444, 13.888889, 27.777779};
  static constexpr double kLimitsSi[3] = {47.8803, 95.7606, 191.52119};
  static constexpr double kStaticUscs[4] = {250.0, 500.0, 1000.0, 2000.0};
  static constexpr double kCyclicUscs[4] = {100.0, 200.0, 400.0, 800.0};
  static constexpr double kStaticSi[4] = {67861.797, 135723.59, 271447.19, 542894.38};
  static constexpr double kCyclicSi[4] = {27144.711, 54289.398, 108578.9, 217157.7};
  const double* limits = si ? kLimitsSi : kLimitsUscs;
  int i = 0;
  while (i < 3 && c >= limits[i]) ++i;
  const double clay = si ? (cyclic ? kCyclicSi[i] : kStaticSi[i]) : (cyclic ? kCyclicUscs[i] : kStaticUscs[i]);
  // Sand part by friction angle, above or below the water table.
  const bool above_water = si ? gamma > 12.225 : gamma > 0.04507112;
  static constexpr double kAboveUscs[3] = {25.0, 90.0, 225.0};
  static constexpr double kBelowUscs[3] = {20.0, 60.0, 125.0};
  static constexpr double kAboveSi[3] = {6786.1802, 24430.24, 61075.602};
  static constexpr double kBelowSi[3] = {5428.9399, 16286.83, 33930.898};
  const int j = phi_degrees <= 30.0 ? 0 : (phi_degrees <= 36.0 ? 1 : 2);
  const double sand = si ? (above_water ? kAboveSi[j] : kBelowSi[j]) : (above_water ? kAboveUscs[j] : kBelowUscs[j]);
  return clay + sand;
}

CementedSiltCurve cemented_silt_curve(const CementedSiltInput& in) {
  CementedSiltCurve cv;
  const double b = in.b, x = in.x;
  cv.k = in.k_default ? cemented_silt_default_k(in.c, in.phi / kDegreesToRadians, in.gamma, in.cyclic, in.units) : in.k;
  cv.kx = cv.k * x;

  // Friction part: the wedge and flow-around resistances of Reese, Cox and Koop (1974).
  SandNodeInput s;
  s.units = in.units;
  s.b = b;
  s.x = x;
  s.z = in.z;
  s.phi = in.phi;
  s.gamma = in.gamma;
  s.k = cv.k;
  s.theta = in.theta;
  s.deflection = in.deflection;
  s.cyclic = in.cyclic;
  const ReeseSandCurve sand = reese_sand_curve(s);
  cv.pst = sand.pst;
  cv.psd = sand.psd;
  cv.pu_phi = std::min(cv.pst, cv.psd);

  // Cohesion part: Np·c·b with Np = 3 + γ'x/c + J·x/b (Matlock 1970), written
  // without the division by c, capped at 9·c·b.
  const double np_cb = (3.0 * in.c + in.gamma * x + in.j * in.c * x / b) * in.slope_factor * b;
  cv.pu_c = std::min(np_cb, 9.0 * in.c * b);

  cv.a = reese_sand_a(x / b, in.cyclic);
  cv.bb = reese_sand_b(x / b, in.cyclic);
  cv.pu = cv.a * cv.pu_phi + cv.pu_c;
  cv.pm = 1.5 * cv.pu_phi + cv.pu_c;
  cv.ym = b / 60.0;
  cv.yu = 3.0 * b / 80.0;

  if (x >= 0.0) {
    cv.m = (cv.pu - cv.pm) / (cv.yu - cv.ym);
    cv.n = cv.pm / (std::fabs(cv.m) * cv.ym);
    if (std::isinf(cv.n)) {
      // A straight level part (m = 0): the parabola degenerates to p = pm.
      cv.c = cv.pm;
      cv.yk = cv.kx != 0.0 ? cv.c / cv.kx : 0.0;
    } else {
      cv.c = cv.n != 0.0 ? cv.pm / std::pow(cv.ym, 1.0 / cv.n) : 0.0;
      cv.yk = cv.kx != 0.0 ? std::pow(cv.c / cv.kx, cv.n / (cv.n - 1.0)) : 0.0;
    }
  } else {
    cv.m = cv.n = 0.0;
    cv.yk = 2.0 * b;
  }
  cv.ymu = (cv.pm - cv.ym * cv.m) / (cv.kx - cv.m);
  cv.pmu = cv.kx * cv.ymu;
  cv.yur = cv.kx != 0.0 ? cv.pu / cv.kx : std::numeric_limits<double>::infinity();

  if (cv.ym <= cv.ymu && cv.ymu < cv.yu && cv.yur < cv.yu) {
    cv.type = 2;
  } else if (cv.yur >= cv.yu) {
    cv.type = 3;
  } else if (cv.yk >= 0.0 && cv.yk < cv.ym) {
    cv.type = 1;
  } else {
    cv.type = 0;
  }
  return cv;
}

double cemented_silt_p(const CementedSiltCurve& cv, double y) {
  switch (cv.type) {
    case 1:
      if (y < cv.yk) return cv.kx * y;
      if (y <= cv.ym) return std::isinf(cv.n) ? cv.c : cv.c * std::pow(y, 1.0 / cv.n);
      if (y <= cv.yu) return cv.pm + cv.m * (y - cv.ym);
      return cv.pu;
    case 2:
      if (y < cv.ymu) return cv.kx * y;
      if (y < cv.yu) return cv.pmu + cv.m * (y - cv.ymu);
      return cv.pu;
    case 3:
      if (y < cv.yur) return cv.kx * y;
      return cv.pu;
    default:
      return 0.0;
  }
}

double cemented_silt_secant(const CementedSiltCurve& cv, double y, double pm, double ym) {
  if (std::fabs(y) < 1e-14) return cv.kx;
  return pm * cemented_silt_p(cv, std::fabs(y)) / (std::fabs(y) * ym);
}

bool cemented_silt_meets_pur(const CementedSiltCurve& cv) { return std::isfinite(cv.yur) && cv.yur <= 1.0e6 * cv.yu; }

void cemented_silt_print_deflections(const CementedSiltCurve& cv, PyPrintList& y) {
  if (cv.type == 1) {
    y(1) = 0.0;
    y(2) = cv.yk;
    for (int i = 3; i <= 14; ++i) y(i) = cv.yk + (i - 2) * (cv.ym - cv.yk) / 13.0;
    y(15) = cv.ym;
    y(16) = cv.yu;
    y(17) = 1.05 * cv.yu;
  } else if (cv.type == 2) {
    for (int i = 1; i <= 14; ++i) y(i) = (i - 1) * cv.ymu / 14.0;
    y(15) = cv.ymu;
    y(16) = cv.yu;
    y(17) = 1.05 * cv.yu;
  } else {
    // With k·x = 0 (at the ground surface) the bi-linear curve never leaves
    // p = 0, and just below it stays near 0 far beyond y_u; its points are
    // then spread over 0 to y_u.
    const double yur = cemented_silt_meets_pur(cv) ? cv.yur : cv.yu;
    for (int i = 1; i <= 16; ++i) y(i) = (i - 1) * yur / 15.0;
    y(17) = 1.05 * yur;
  }
}

double cemented_silt_equivalent_depth(double b, double phi, double gamma, double c, double z, bool cyclic,
                                      double integral) {
  const SandWedge w = sand_wedge(phi);
  const double ta = std::tan(w.alpha), tb = std::tan(w.beta), tf = std::tan(phi), sb = std::sin(w.beta);
  const double c1 = tb * (w.kp * ta + w.k0 * (tf * sb * (1.0 + 1.0 / std::cos(w.alpha)) - ta));
  const double c2 = w.kp - w.ka;
  const double c3 = w.kp * w.kp * (w.kp + w.k0 * tf) - w.ka;
  const double xt = (c3 - c2) * b / c1;
  const double dx = xt / 500.0;
  double s_prev = 0.0;
  for (int i = 1; i <= 500; ++i) {
    const double xi = i * dx;
    const double a = reese_sand_a(xi / b, cyclic);
    const double s =
        s_prev + (a * (c1 * xi * xi + c2 * b * xi) * gamma + 3.0 * c * b + gamma * b * xi + 0.5 * c * xi) * dx;
    if (s > integral) return xi - dx * (s - integral) / (s - s_prev);
    s_prev = s;
  }
  return xt + (integral - s_prev) / (0.88 * c3 * gamma * b * z + 9.0 * c * b);
}

// ---------------------------------------------------------------- loess

double loess_reference_deflection(UnitSystem units) { return is_si(units) ? kLoessReferenceSi : kLoessReferenceUscs; }

LoessCurve loess_curve(double qc, double b, double depth_below_head, double cycles, UnitSystem units) {
  LoessCurve cv;
  cv.cycles = cycles;
  cv.yref = loess_reference_deflection(units);
  cv.qc = qc;
  // Reduced resistance near the pile head: 0.5 at the head rising to 1.5 at two widths.
  if (depth_below_head < 2.0 * b) {
    cv.qc = qc * (depth_below_head / (2.0 * b) + 0.5);
    cv.adjusted = true;
  }
  cv.pu0 = kLoessUltimateRatio * cv.qc;
  cv.pu = b * cv.pu0 / (1.0 + kLoessCycleReduction * std::log(cycles));
  cv.ei = cv.pu / cv.yref;
  return cv;
}

double loess_p(const LoessCurve& cv, double y) {
  const double r = y / cv.yref;
  return cv.ei * y / (1.0 + (1.0 + kLoessCurveCoefficient * std::exp(-r)) * r);
}

double loess_secant(const LoessCurve& cv, double y, double pm, double ym) {
  const double r = y / cv.yref;
  return pm / ym * cv.ei / (1.0 + (1.0 + kLoessCurveCoefficient * std::exp(-r)) * r);
}

void loess_print_deflections(const LoessCurve& cv, PyPrintList& y) {
  static constexpr double kMultiples[17] = {0.0, 0.25, 0.5,  0.75, 1.0,  1.5,  2.0,  3.0, 4.0,
                                            6.0, 8.0,  12.0, 16.0, 23.0, 30.0, 40.0, 50.0};
  for (int k = 1; k <= kPyPrintPoints; ++k) y(k) = kMultiples[k - 1] * cv.yref;
}

// ---------------------------------------------------------------- Piedmont residual soil

double piedmont_modulus(int test_type, double v, UnitSystem units) {
  const bool si = is_si(units);
  constexpr double kKpaPerPsi = 6.894757;
  switch (test_type) {
    case 1:  // SPT N60
      return si ? 151.68466 * v / kMetresPerInch : 22.0 * v;
    case 2:  // CPT tip resistance
      return si ? 0.81358136 * v / kMetresPerInch : 0.81358136 * v;
    case 3:  // dilatometer modulus
      return si ? (v / kKpaPerPsi) * 0.52400154 / kMetresPerInch : 0.076 * v;
    case 4:  // pressuremeter modulus
      return si ? (v / kKpaPerPsi) * 1.620268 / kMetresPerInch : 0.235 * v;
    default:
      return 0.0;
  }
}

PiedmontCurve piedmont_curve(double epy0, double b) {
  PiedmontCurve cv;
  cv.epy0 = epy0;
  cv.b = b;
  cv.y1 = kPiedmontY1 * b;
  cv.y2 = kPiedmontY2 * b;
  cv.k0 = b * epy0;
  cv.pmax = kPiedmontPmax * b * b * epy0;
  return cv;
}

double piedmont_p(const PiedmontCurve& cv, double y) {
  if (y < cv.y1) return cv.k0 * y;
  if (y < cv.y2) return cv.epy0 * cv.b * y * (1.0 - kPiedmontLogSlope * std::log(1000.0 * y / cv.b));
  return cv.pmax;
}

double piedmont_secant(const PiedmontCurve& cv, double y, double pm, double ym) {
  if (y >= 1e-14) return pm * piedmont_p(cv, y) / (ym * y);
  return cv.k0 / ym;
}

void piedmont_print_deflections(const PiedmontCurve& cv, PyPrintList& y) {
  y(1) = 0.0;
  y(2) = cv.y1;
  for (int i = 3; i <= 15; ++i) y(i) = cv.y1 + (i - 2) * (cv.y2 - cv.y1) / 14.0;
  y(16) = cv.y2;
  y(17) = 1.05 * cv.y2;
}

}  // namespace varko
