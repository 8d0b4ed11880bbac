#pragma once
// p-y criteria of cohesionless soils, as self-contained functions of the
// values looked up at one node:
//   sand after Reese, Cox and Koop (1974);
//   sand after API RP 2A (O'Neill and Murchison 1983);
//   liquefied sand after Rollins, Gerber, Lane and Ashford (2005).
// Units of computation: USCS lb, in, lb/in³; SI kN, m, kN/m³. Angles in radians.
// Nothing here allocates or keeps state.

#include "core/error_catalogue.hpp"
#include "input/problem_data.hpp"
#include "soil/py_curve_common.hpp"

namespace varko {

/// Values at one node that the Reese and API sand criteria need.
struct SandNodeInput {
  UnitSystem units = UnitSystem::kUscs;
  double b = 0.0;           ///< pile width, in or m
  double x = 0.0;           ///< depth used by the equations (equivalent depth or z), in or m
  double z = 0.0;           ///< depth below the ground surface, in or m
  double phi = 0.0;         ///< friction angle, radians
  double gamma = 0.0;       ///< average effective unit weight from the ground surface, lb/in³ or kN/m³
  double k = 0.0;           ///< modulus of subgrade reaction, lb/in³ or kN/m³
  bool k_default = false;   ///< true: k from the default by φ and the water condition
  double theta = 0.0;       ///< effective slope (ground slope and batter), radians
  double deflection = 0.0;  ///< pile deflection at the node, for the sloping-ground sign rule
  bool cyclic = false;
  bool operator==(const SandNodeInput&) const = default;
};

/// Earth pressure coefficients and wedge angles of a friction angle.
struct SandWedge {
  double alpha = 0.0;  ///< φ/2
  double beta = 0.0;   ///< 45° + φ/2
  double k0 = 0.4;     ///< at-rest coefficient
  double ka = 0.0;     ///< Rankine active tan²(45° − φ/2)
  double kp = 0.0;     ///< Rankine passive tan²(45° + φ/2)
};
SandWedge sand_wedge(double phi);

/// Rankine active coefficient behind a slope θ: cosθ·(cosθ − √(cos²θ − cos²φ))/(cosθ + √(cos²θ − cos²φ)).
double sloping_active_coefficient(double theta, double phi);

/// Default modulus of subgrade reaction of sand (API RP 2A figure, fitted):
/// by φ in degrees; submerged when γ' <= 0.045 lb/in³ (12.225 kN/m³).
double sand_default_k(double phi_degrees, double gamma, UnitSystem units);

/// Reese et al. (1974) empirical adjustment factors A and B at x/b.
double reese_sand_a(double x_over_b, bool cyclic);
double reese_sand_b(double x_over_b, bool cyclic);

// ---------------------------------------------------------------- Reese sand

/// Shape of a Reese sand curve, which sets its printed deflections.
enum class ReeseSandShape { kNormal, kTriLinear, kBiLinear };

/// Parameters of a Reese sand curve at a node.
struct ReeseSandCurve {
  SandWedge wedge;
  double ka_slope = 0.0;  ///< active coefficient used in the shallow wedge (sloping value when θ ≠ 0)
  double k = 0.0;
  double kx = 0.0;   ///< initial slope k·x ("Es,lim")
  double pst = 0.0;  ///< wedge resistance
  double psd = 0.0;  ///< flow-around resistance (with z)
  double ps = 0.0;   ///< min(pst, psd)
  bool shallow_controls = false;
  double a = 0.0;   ///< A at x/b
  double bb = 0.0;  ///< B at x/b
  double pu = 0.0;  ///< A·ps
  double pm = 0.0;  ///< B·ps
  double ym = 0.0;  ///< b/60
  double yu = 0.0;  ///< 3·b/80
  double m = 0.0;   ///< slope of the straight part (pu − pm)/(yu − ym)
  double n = 0.0;   ///< exponent of the parabola pm/(m·ym)
  double c = 0.0;   ///< coefficient of the parabola pm/ym^(1/n)
  double yk = 0.0;  ///< end of the initial straight line (C/(k·x))^(n/(n−1))
  double pk = 0.0;  ///< C·yk^(1/n)
  double b = 0.0;   ///< pile width
  double x = 0.0;
  ReeseSandShape shape = ReeseSandShape::kNormal;
  bool cyclic = false;
};

/// Reese, Cox and Koop (1974) sand curve at a node.
ReeseSandCurve reese_sand_curve(const SandNodeInput& in);
/// Soil resistance at y >= 0.
double reese_sand_p(const ReeseSandCurve& cv, double y);
/// True when the initial straight line k·x·y governs at y (printed with a "*").
bool reese_sand_line_governs(const ReeseSandCurve& cv, double y);
/// Secant modulus at y': pm·p/(ym·y') for y' >= 1e-14, else k·x.
double reese_sand_secant(const ReeseSandCurve& cv, double y, double pm, double ym);
/// The 17 printed deflections of the curve's shape.
void reese_sand_print_deflections(const ReeseSandCurve& cv, PyPrintList& y);

/// The printed table of a Reese sand curve: deflection, resistance and whether
/// the initial straight line governs the row (marked with a "*").
struct ReeseSandPrintTable {
  PyPrintList y;
  PyPrintList p;
  bool marked[kPyPrintPoints] = {};
  bool any_marked = false;
};
ReeseSandPrintTable reese_sand_print_table(const ReeseSandCurve& cv);

// ---------------------------------------------------------------- API sand

/// The API RP 2A coefficients C1, C2, C3 of a friction angle.
struct ApiSandCoefficients {
  double c1 = 0.0, c2 = 0.0, c3 = 0.0;
};
ApiSandCoefficients api_sand_coefficients(double phi);

/// Parameters of an API sand curve at a node.
struct ApiSandCurve {
  SandWedge wedge;
  ApiSandCoefficients coef;
  double k = 0.0;
  double kx = 0.0;
  double pus = 0.0;  ///< shallow resistance
  double pud = 0.0;  ///< deep resistance
  double pu = 0.0;   ///< min(pus, pud)
  double a = 0.0;    ///< max(0.9, 3 − 0.8·x/b) static, 0.9 cyclic
  double b = 0.0;
  double x = 0.0;
  bool si = false;
};

/// Effective slopes up to this (radians) count as level ground in the API sand
/// curve, which then does not depend on the deflection.
constexpr double kLevelGroundSlope = 1.0e-10;
/// API RP 2A sand curve at a node.
ApiSandCurve api_sand_curve(const SandNodeInput& in);
/// p = A·pu·tanh(k·x·y/(A·pu)); 0 at the ground surface.
double api_sand_p(const ApiSandCurve& cv, double y);
/// Secant modulus at y': pm·p/(ym·y') for y' >= 1e-14, else k·x.
double api_sand_secant(const ApiSandCurve& cv, double y, double pm, double ym);
/// Resistance integrated into F0: p at y = 3·b/80.
double api_sand_integral_resistance(const ApiSandCurve& cv);
/// The 17 printed deflections.
void api_sand_print_deflections(const ApiSandCurve& cv, PyPrintList& y);

/// Equivalent depth of a "Sand" or "API Sand" layer top: the depth where the
/// integral of A·(C1·x² + C2·b·x)·γ' reaches `integral` (b, φ, γ', z of the
/// layer's first node; A from the Reese static or cyclic table).
double sand_equivalent_depth(double b, double phi, double gamma, double z, bool cyclic, double integral);

// ---------------------------------------------------------------- liquefied sand

/// Values at one node that the liquefied-sand criteria need.
struct LiquefiedSandInput {
  UnitSystem units = UnitSystem::kUscs;
  double b = 0.0;           ///< pile width, in or m
  double z = 0.0;           ///< depth below the ground surface, in or m
  double gamma = 0.0;       ///< average effective unit weight, lb/in³ or kN/m³
  bool first_layer = true;  ///< layer 1 uses z; deeper layers the normalized depth
};

/// Parameters of a liquefied-sand curve at a node.
struct LiquefiedSandCurve {
  double b_m = 0.0;  ///< pile width, m
  double pd = 0.0;   ///< diameter factor
  double z_m = 0.0;  ///< depth (normalized below layer 1), m
  double a = 0.0, bb = 0.0, c = 0.0;
  bool capped = false;  ///< reference curve reaches 15 kN/m before 150 mm
  double yu_mm = 0.0;   ///< deflection where the curve reaches its upper value, mm
  double yu = 0.0;      ///< the same in computation units
  double pu_kn = 0.0;   ///< upper limit, kN/m
  double pu = 0.0;      ///< upper limit in computation units (integrated into F0)
  bool si = false;
};

/// Rollins et al. (2005) liquefied sand curve at a node.
LiquefiedSandCurve liquefied_sand_curve(const LiquefiedSandInput& in);
/// Soil resistance at y >= 0 (computation units).
double liquefied_sand_p(const LiquefiedSandCurve& cv, double y);
/// Secant modulus pm·p/(ym·y'); 0 at y' = 0.
double liquefied_sand_secant(const LiquefiedSandCurve& cv, double y, double pm, double ym);
/// The 17 printed deflections.
void liquefied_sand_print_deflections(const LiquefiedSandCurve& cv, PyPrintList& y);

// ---------------------------------------------------------------- checks

/// Warning 302 ("Sand") or 303 ("API Sand") when φ lies outside 20° to 48°;
/// else Warning::kNone.
Warning sand_friction_warning(PyModelCode model, double phi);
/// True when the friction angle is missing (below 1e-10 rad): input error 8
/// for "Sand", 1 for "API Sand" at a node after the layer's first.
inline bool sand_friction_missing(double phi) { return phi < 1.0e-10; }
/// True when the slope is not flatter than φ: cos²θ − cos²φ < 1e-10 (input
/// error 9 "Sand", 2 "API Sand", in layer 1).
bool sand_slope_too_steep(double theta, double phi);
/// Runtime error of a not-a-number Reese sand modulus: 32 for the limiting
/// value k·x, 31 for the computed secant.
inline RuntimeError reese_sand_nan_error(bool limiting_value) {
  return limiting_value ? RuntimeError::kReeseSandDefaultNan : RuntimeError::kReeseSandNan;
}
/// True (warning 354) when a liquefied sand layer reaches deeper than 6 m
/// below the ground surface; depth in input units (ft or m).
bool liquefied_sand_too_deep(double bottom_below_ground, UnitSystem units);

}  // namespace varko
