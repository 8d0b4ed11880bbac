#include "soil/clay_models.hpp"

#include <algorithm>
#include <cmath>

namespace varko {

namespace {

// Strength class bounds (c below 500, 1000, 2000, 4000 psf) in psi and kPa.
constexpr double kSoftBoundsUscs[] = {3.472222, 6.944444, 13.888889, 27.777778};
constexpr double kSoftBoundsSi[] = {23.940128, 47.880257, 95.760513, 191.521027};
constexpr double kSoftEps50[] = {0.02, 0.01, 0.005, 0.005, 0.004};

// Stiff clay classes (c below 1000, 2000, 4000 psf): the free-water criteria
// hold the bounds to more digits than the criteria without free water.
constexpr double kStiffWaterBoundsUscs[] = {6.944444, 13.888889, 27.777778};
constexpr double kStiffWaterBoundsSi[] = {47.880260, 95.760521, 191.521042};
constexpr double kStiffDryBoundsUscs[] = {6.94, 13.88, 27.78};
constexpr double kStiffDryBoundsSi[] = {47.8927, 95.7854, 191.5708};
constexpr double kStiffEps50[] = {0.011, 0.007, 0.005, 0.004};
// Reese et al. (1975) recommended k, lb/in³ and kN/m³ (×271.447).
constexpr double kStiffKStaticUscs[] = {250.0, 500.0, 1000.0, 2000.0};
constexpr double kStiffKCyclicUscs[] = {100.0, 200.0, 400.0, 800.0};
constexpr double kStiffKStaticSi[] = {67861.8, 135723.6, 271447.1, 542894.3};
constexpr double kStiffKCyclicSi[] = {27144.7, 54289.4, 108578.9, 217157.7};

// Matlock's p/pu at 3·y50: 0.5·3^(1/3).
constexpr double kMatlockCyclicRatio = 0.72112478515370420;
// Tangent of 0.5·(y/y50)^(1/3) at y = 1e-5·y50 is 0.01077217/(3e-5·y50); 0.01077217 = 0.5·(1e-5)^(1/3).
constexpr double kMatlockLimitRatio = 1.0e-5;
constexpr double kMatlockLimitCoefficient = 0.01077217;

// Index of the class of c among ascending bounds: 0 below the first bound.
template <std::size_t N>
int strength_class(double c, const double (&bounds)[N]) {
  int i = 0;
  while (i < static_cast<int>(N) && c >= bounds[i]) ++i;
  return i;
}

}  // namespace

double soft_clay_default_eps50(double c, UnitSystem units) {
  const int i = is_si(units) ? strength_class(c, kSoftBoundsSi) : strength_class(c, kSoftBoundsUscs);
  return kSoftEps50[i];
}

double stiff_clay_default_eps50(double c, UnitSystem units, bool free_water) {
  int i = 0;
  if (free_water) {
    i = is_si(units) ? strength_class(c, kStiffWaterBoundsSi) : strength_class(c, kStiffWaterBoundsUscs);
  } else {
    i = is_si(units) ? strength_class(c, kStiffDryBoundsSi) : strength_class(c, kStiffDryBoundsUscs);
  }
  return kStiffEps50[i];
}

double stiff_clay_default_k(double c, bool cyclic, UnitSystem units, bool free_water) {
  const bool si = is_si(units);
  int i = 0;
  if (free_water) {
    i = si ? strength_class(c, kStiffWaterBoundsSi) : strength_class(c, kStiffWaterBoundsUscs);
  } else {
    i = si ? strength_class(c, kStiffDryBoundsSi) : strength_class(c, kStiffDryBoundsUscs);
  }
  if (si) return cyclic ? kStiffKCyclicSi[i] : kStiffKStaticSi[i];
  return cyclic ? kStiffKCyclicUscs[i] : kStiffKStaticUscs[i];
}

// ---------------------------------------------------------------- soft clay

SoftClayCurve soft_clay_curve(const ClayNodeInput& in) {
  SoftClayCurve cv;
  cv.cyclic = in.cyclic;
  cv.x = in.x;
  const double b = in.b;
  const double c = in.c;
  cv.eps50 = in.eps50 > 0.0 ? in.eps50 : soft_clay_default_eps50(c, in.units);
  cv.xr = std::max(2.5 * b, 6.0 * c * b / (in.j * c + in.gamma * b));
  // Matlock (1970): Np = 3 + γ'x/c + Jx/b, limited to 9 at depth.
  const double np_flat = 3.0 + in.gamma * in.x / c + in.j * in.x / b;
  cv.np = np_flat * in.slope_factor;
  // With no strength at the top of a layer, γ'x/c is 0/0 or x/0, while
  // Np·c·b = (3c + γ'x + Jcx/b)·b stays finite: γ'·x·b.
  cv.pu_s = c > 0.0 ? np_flat * c * b : in.gamma * in.x * b;
  cv.pu_d = 9.0 * c * b;
  cv.pu = cv.np < 9.0 ? cv.np * c * b : 9.0 * c * b;
  cv.y50 = 2.5 * cv.eps50 * b;
  cv.pc = kMatlockCyclicRatio * cv.pu;
  cv.px = cv.pc * std::min(in.x / cv.xr, 1.0);
  cv.e_lim = kMatlockLimitCoefficient * cv.pu / (3.0e-5 * cv.y50);
  return cv;
}

double soft_clay_p(const SoftClayCurve& cv, double y) {
  const double y50 = cv.y50;
  if (!cv.cyclic) {
    if (y <= 8.0 * y50) return 0.5 * cv.pu * std::cbrt(y / y50);
    return cv.pu;
  }
  if (y <= 3.0 * y50) return 0.5 * cv.pu * std::cbrt(y / y50);
  if (cv.x >= cv.xr) return cv.pc;
  if (y <= 15.0 * y50) return cv.pc + (y - 3.0 * y50) * (cv.px - cv.pc) / (12.0 * y50);
  return cv.px;
}

double soft_clay_secant(const SoftClayCurve& cv, double y, double pm, double ym) {
  if (y < kMatlockLimitRatio * cv.y50) return cv.e_lim;
  return pm * soft_clay_p(cv, y) / (ym * y);
}

double soft_clay_print_p(const SoftClayCurve& cv, double y) {
  if (y < kMatlockLimitRatio * cv.y50) return cv.e_lim * y;
  return soft_clay_p(cv, y);
}

void soft_clay_print_deflections(const SoftClayCurve& cv, PyPrintList& y) {
  if (cv.cyclic) {
    constexpr double kRatios[kPyPrintPoints] = {0.0, 0.05, 0.1, 0.2, 0.3, 0.4, 0.5,  0.6, 0.8,
                                                1.0, 1.5,  2.0, 2.5, 3.0, 9.0, 15.0, 16.0};
    for (int i = 1; i <= kPyPrintPoints; ++i) y(i) = kRatios[i - 1] * cv.y50;
    return;
  }
  y(1) = 0.0;
  for (int i = 2; i <= 16; ++i) {
    const double r = (i - 1) * 2.0 / 15.0;
    y(i) = r * r * r * cv.y50;
  }
  y(17) = 8.5 * cv.y50;
}

double soft_clay_equivalent_depth(double b, double c, double gamma, double j, bool cyclic, double integral,
                                  double top_below_ground) {
  // Integral of Matlock's shallow resistance (3·c + γ'x + J·c·x/b)·b from the
  // ground surface: I(x) = 3·c·b·x + (J·c + γ'·b)·x²/2, up to the depth xr
  // where it reaches 9·c·b; below it the deep resistance is constant.
  const double slope = j * c + gamma * b;
  const double xr = 6.0 * c * b / slope;
  const double p_deep = cyclic ? 6.4901228 * c * b : 9.0 * c * b;  // 0.72112·9·c·b cyclic
  double ir = 3.0 * c * b * xr + slope * xr * xr / 2.0;
  if (cyclic) ir *= 0.72;
  if (integral > ir) return xr + (integral - ir) / p_deep;
  if (top_below_ground > xr) return top_below_ground;
  const double a = 3.0 * c * b;
  return (std::sqrt(a * a + 2.0 * slope * integral) - a) / slope;
}

// ---------------------------------------------------------------- stiff clay with free water

double stiff_clay_as(double z) {
  if (z > 3.3) return 0.6;
  const double v = 0.2345 + 0.2958796 * z - 0.0786111 * z * z + 0.0068981 * z * z * z;
  return std::min(v, 0.6);
}

double stiff_clay_ac(double z) {
  if (z > 1.5) return 0.3;
  const double v = 0.2 + 0.153333 * z - 0.075 * z * z + 0.011667 * z * z * z;
  return std::min(v, 0.3);
}

double stiff_clay_residual_ratio(double as, double ac, bool cyclic) {
  if (cyclic) return 0.936 * ac - 0.4182 * as;
  return 0.5 * std::sqrt(6.0 * as) - 0.411 - 0.75 * as;
}

StiffClayWaterCurve stiff_clay_water_curve(const ClayNodeInput& in) {
  StiffClayWaterCurve cv;
  cv.cyclic = in.cyclic;
  cv.x = in.x;
  const double b = in.b;
  const double ca = in.c_avg;
  cv.eps50 = in.eps50 > 0.0 ? in.eps50 : stiff_clay_default_eps50(in.c, in.units, true);
  cv.k = in.k_default ? stiff_clay_default_k(in.c, in.cyclic, in.units, true) : in.k;
  cv.kx = cv.k * in.x;
  cv.as = stiff_clay_as(in.x / b);
  cv.ac = stiff_clay_ac(in.x / b);
  cv.pct = (2.0 * ca * b + in.gamma * b * in.x + 2.83 * ca * in.x) * in.slope_factor;
  cv.pcd = 11.0 * in.c * b;
  cv.pc = std::min(cv.pct, cv.pcd);
  cv.y50 = cv.eps50 * b;
  cv.r = stiff_clay_residual_ratio(cv.as, cv.ac, in.cyclic);
  cv.pu = cv.r * cv.pc;
  cv.yp = 4.1 * cv.as * cv.y50;
  return cv;
}

double stiff_clay_water_p(const StiffClayWaterCurve& cv, double y) {
  const double pc = cv.pc;
  const double y50 = cv.y50;
  double p = 0.0;
  if (!cv.cyclic) {
    const double a = cv.as;
    const double ay50 = a * y50;
    if (y <= ay50) {
      p = 0.5 * pc * std::sqrt(y / y50);
    } else if (y <= 6.0 * ay50) {
      p = 0.5 * pc * std::sqrt(y / y50) - 0.055 * pc * std::pow((y - ay50) / ay50, 1.25);
    } else if (y <= 18.0 * ay50) {
      p = 0.5 * pc * std::sqrt(6.0 * a) - 0.411 * pc - 0.0625 * pc * (y - 6.0 * ay50) / y50;
    } else {
      p = pc * (0.5 * std::sqrt(6.0 * a) - 0.75 * a - 0.411);
    }
  } else {
    const double yp = cv.yp;
    if (y <= 0.6 * yp) {
      p = cv.ac * pc * (1.0 - std::pow(std::fabs((y - 0.45 * yp) / (0.45 * yp)), 2.5));
    } else if (y <= 1.8 * yp) {
      p = 0.936 * cv.ac * pc - 0.085 * pc * (y - 0.6 * yp) / y50;
    } else {
      p = 0.936 * cv.ac * pc - 0.102 * pc * yp / y50;
    }
  }
  return std::min(p, cv.kx * y);
}

double stiff_clay_water_secant(const StiffClayWaterCurve& cv, double y, double pm, double ym) {
  if (y < 1.0e-14) return cv.kx;
  return pm * stiff_clay_water_p(cv, y) / (ym * y);
}

void stiff_clay_water_print_deflections(const StiffClayWaterCurve& cv, PyPrintList& y) {
  if (cv.cyclic) {
    for (int i = 1; i <= 13; ++i) y(i) = (i - 1) * 0.05 * cv.yp;
    y(14) = 1.0 * cv.yp;
    y(15) = 1.4 * cv.yp;
    y(16) = 1.8 * cv.yp;
    y(17) = 1.9 * cv.yp;
    return;
  }
  const double ay50 = cv.as * cv.y50;
  for (int i = 1; i <= 13; ++i) y(i) = (i - 1) * 0.5 * ay50;
  y(14) = 10.0 * ay50;
  y(15) = 14.0 * ay50;
  y(16) = 18.0 * ay50;
  y(17) = 19.0 * ay50;
}

double stiff_clay_water_equivalent_depth(double b, double c, double c_avg, double gamma, bool cyclic, double integral) {
  // Integral of r·pct from the ground surface in 50 steps up to the depth
  // where the wedge resistance pct reaches the flow-around resistance 11·c·b.
  const double xt = (11.0 * c - 2.0 * c_avg) * b / (gamma * b + 2.83 * c_avg);
  const double dx = xt / 50.0;
  double s = 0.0;
  double r = 0.0;
  for (int i = 1; i <= 50; ++i) {
    const double xi = i * dx;
    r = stiff_clay_residual_ratio(stiff_clay_as(xi / b), stiff_clay_ac(xi / b), cyclic);
    const double p = (gamma * xi + 2.0 * c_avg) * b + 2.83 * c_avg * xi;
    const double s_prev = s;
    s += dx * r * p;
    if (s > integral) return xi - dx * (s - integral) / (s - s_prev);
  }
  return xt + (integral - s) / (11.0 * c * r * b);
}

// ---------------------------------------------------------------- stiff clay without free water

StiffClayDryCurve stiff_clay_dry_curve(const ClayNodeInput& in, bool with_k) {
  StiffClayDryCurve cv;
  cv.with_k = with_k;
  cv.cyclic = in.cyclic;
  cv.cycles = in.cycles;
  cv.x = in.x;
  const double b = in.b;
  const double c = in.c;
  cv.eps50 = in.eps50 > 0.0 ? in.eps50 : stiff_clay_default_eps50(c, in.units, false);
  if (with_k) {
    cv.k = in.k_default ? stiff_clay_default_k(c, in.cyclic, in.units, false) : in.k;
    cv.kx = cv.k * in.x;
  }
  cv.pct = (3.0 * c * b + in.gamma * b * in.x + 0.5 * c * in.x) * in.slope_factor;
  cv.pcd = 9.0 * c * b;
  cv.pc = std::min(cv.pct, cv.pcd);
  cv.y50 = 2.5 * cv.eps50 * b;
  cv.y_lim = 2.0e-5 * b;
  return cv;
}

double stiff_clay_dry_p(const StiffClayDryCurve& cv, double y) {
  double p = 0.0;
  if (!cv.cyclic) {
    p = y <= 16.0 * cv.y50 ? 0.5 * cv.pc * std::pow(y / cv.y50, 0.25) : cv.pc;
  } else {
    // Welch and Reese: cyclic deflections grow by the factor 1 + 0.6·log10 N.
    const double yc = (1.0 + 0.6 * std::log10(cv.cycles)) * cv.y50;
    p = std::min(0.5 * cv.pc * std::pow(y / yc, 0.25), cv.pc);
  }
  if (cv.with_k) p = std::min(p, cv.kx * y);
  return p;
}

double stiff_clay_dry_secant(const StiffClayDryCurve& cv, double y, double pm, double ym) {
  if (cv.with_k) {
    if (y < 1.0e-14) return cv.kx;
    return pm * stiff_clay_dry_p(cv, y) / (ym * y);
  }
  if (y >= cv.y_lim) return pm * stiff_clay_dry_p(cv, y) / (ym * y);
  return (pm / ym) * 0.5 * cv.pc * std::pow(cv.y50 / cv.y_lim, 0.75) / cv.y50;
}

void stiff_clay_dry_print_deflections(const StiffClayDryCurve& cv, PyPrintList& y) {
  constexpr double kRatios[14] = {1e-5, 5e-5, 1e-4, 5e-4, 1e-3, 5e-3, 0.01, 0.025, 0.05, 0.075, 0.1, 0.25, 0.5, 1.0};
  const double y16 = 16.0 * cv.y50;
  y(1) = 0.0;
  for (int i = 2; i <= 15; ++i) y(i) = kRatios[i - 2] * y16;
  const double ye = cv.cyclic ? 1.25 * (16.0 + 9.6 * std::log10(cv.cycles)) * cv.y50 : 16.8 * cv.y50;
  y(16) = (y16 + ye) / 2.0;
  y(17) = ye;
}

double stiff_clay_dry_equivalent_depth(double b, double c, double c_avg, double gamma, double integral) {
  // Integral of 3·ca·b + γ'·b·x + 0.5·ca·x: 3·ca·b·x + a·x², a = 0.25·ca + 0.5·γ'·b,
  // up to the depth xr where it reaches 9·c·b.
  const double xr = (9.0 * c - 3.0 * c_avg) * b / (0.5 * c_avg + gamma * b);
  const double ir = xr * (3.0 * c_avg * b + 0.25 * c_avg * xr + 0.5 * gamma * b * xr);
  if (integral > ir) return xr + (integral - ir) / (9.0 * c * b);
  const double a = 0.25 * c_avg + 0.5 * gamma * b;
  const double lin = 3.0 * b * c_avg;
  return (std::sqrt(lin * lin + 4.0 * a * integral) - lin) / (2.0 * a);
}

// ---------------------------------------------------------------- checks

Warning clay_strength_warning(PyModelCode model, double c, UnitSystem units) {
  const bool si = is_si(units);
  // The stiff clay warnings: below and above the range in USCS, then in SI.
  struct Range {
    Warning low_uscs, high_uscs, low_si, high_si;
  };
  static constexpr Range kWithWater{Warning::kStiffClayWaterLowUscs, Warning::kStiffClayWaterHighUscs,
                                    Warning::kStiffClayWaterLowSi, Warning::kStiffClayWaterHighSi};
  static constexpr Range kWithoutWater{Warning::kStiffClayLowUscs, Warning::kStiffClayHighUscs,
                                       Warning::kStiffClayLowSi, Warning::kStiffClayHighSi};
  static constexpr Range kWithK{Warning::kStiffClayKLowUscs, Warning::kStiffClayKHighUscs, Warning::kStiffClayKLowSi,
                                Warning::kStiffClayKHighSi};
  switch (model) {
    case PyModelCode::kSoftClay:
    case PyModelCode::kSoftClyJ:
      // 1250 psf (59.85 kPa), the upper end of soft clay strength.
      if (si) return c > 59.85 ? Warning::kSoftClayStrengthSi : Warning::kNone;
      return c > 1250.0 / 144.0 ? Warning::kSoftClayStrengthUscs : Warning::kNone;
    case PyModelCode::kStfClyBW:
    case PyModelCode::kStfClyAW:
    case PyModelCode::kStfClyAK: {
      const Range& r = model == PyModelCode::kStfClyBW   ? kWithWater
                       : model == PyModelCode::kStfClyAW ? kWithoutWater
                                                         : kWithK;
      // Stiff clay range 500 to 8000 psf (23.94 to 383.04 kPa).
      if (si) {
        if (c < 23.94) return r.low_si;
        if (c > 383.04) return r.high_si;
        return Warning::kNone;
      }
      if (c < 3.472) return r.low_uscs;
      if (c > 55.556) return r.high_uscs;
      return Warning::kNone;
    }
    default:
      return Warning::kNone;
  }
}

std::optional<InputError> clay_strength_input_error(PyModelCode model) {
  switch (model) {
    case PyModelCode::kSoftClay:
      return InputError::kSoftClayCohesionZero;
    case PyModelCode::kSoftClyJ:
      return InputError::kSoftClayJCohesionZero;
    case PyModelCode::kStfClyBW:
      return InputError::kStiffClayWaterCohesionZero;
    case PyModelCode::kStfClyAW:
    case PyModelCode::kStfClyAK:
      return InputError::kStiffClayNoWaterCohesionZero;
    default:
      return std::nullopt;
  }
}

RuntimeError soft_clay_nan_error(PyModelCode model, bool limiting_value) {
  if (model == PyModelCode::kSoftClyJ)
    return limiting_value ? RuntimeError::kApiSoftClayDefaultNan : RuntimeError::kApiSoftClayNan;
  return limiting_value ? RuntimeError::kSoftClayDefaultNan : RuntimeError::kSoftClayNan;
}

}  // namespace varko
