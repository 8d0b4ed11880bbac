#pragma once
// p-y criteria of cohesive soils, as self-contained functions of the values
// looked up at one node:
//   soft clay, Matlock (1970), and soft clay with J as adopted by API RP 2A;
//   stiff clay with free water, Reese, Cox and Koop (1975);
//   stiff clay without free water, Welch and Reese (1972), with the option of
//   an initial modulus k limiting the curve.
// Units of computation: USCS lb, in, psi, lb/in³; SI kN, m, kPa, kN/m³.
// Nothing here allocates or keeps state.

#include <optional>

#include "core/error_catalogue.hpp"
#include "input/problem_data.hpp"
#include "soil/py_curve_common.hpp"

namespace varko {

/// Values at one node that the clay criteria need (looked up by the p-y framework).
struct ClayNodeInput {
  UnitSystem units = UnitSystem::kUscs;
  double b = 0.0;             ///< pile width, in or m
  double x = 0.0;             ///< depth used by the equations (equivalent depth or depth below ground), in or m
  double c = 0.0;             ///< undrained shear strength at the node, psi or kPa
  double c_avg = 0.0;         ///< average strength (stiff clays), psi or kPa
  double gamma = 0.0;         ///< average effective unit weight from the ground surface, lb/in³ or kN/m³
  double eps50 = 0.0;         ///< epsilon-50 as given; 0 or less selects the default by c
  double j = 0.5;             ///< J of the soft clay criteria
  double k = 0.0;             ///< initial modulus of subgrade reaction, lb/in³ or kN/m³ ("StfClyBW", "StfClyAK")
  bool k_default = false;     ///< true: k is taken from the default table by c and loading
  double slope_factor = 1.0;  ///< sloping-ground factor on the ultimate resistance
  bool cyclic = false;        ///< cyclic criteria selected
  double cycles = 1.0;        ///< number of cycles N, already raised to 1 where the model requires
};

// ---------------------------------------------------------------- defaults

/// Default epsilon-50 of soft clay by strength: 0.02, 0.01, 0.005, 0.005, 0.004
/// for c below 500, 1000, 2000, 4000 psf and above (Matlock 1970; Peck et al.).
double soft_clay_default_eps50(double c, UnitSystem units);
/// Default epsilon-50 of stiff clay: 0.011, 0.007, 0.005, 0.004 for c below
/// 1000, 2000, 4000 psf and above (Reese et al. 1975). `free_water` selects
/// the class bounds of "StfClyBW"; the other stiff clays use rounded bounds.
double stiff_clay_default_eps50(double c, UnitSystem units, bool free_water);
/// Default initial modulus k of stiff clay by strength class and loading
/// (Reese et al. 1975): 250/500/1000/2000 lb/in³ static, 100/200/400/800 cyclic.
double stiff_clay_default_k(double c, bool cyclic, UnitSystem units, bool free_water);

// ---------------------------------------------------------------- soft clay

/// Parameters of a soft clay curve at a node.
struct SoftClayCurve {
  double eps50 = 0.0;  ///< epsilon-50 used (input or default)
  double y50 = 0.0;    ///< 2.5·eps50·b
  double xr = 0.0;     ///< transition depth max(2.5·b, 6·c·b/(J·c + γ'·b))
  double np = 0.0;     ///< bearing factor 3 + γ'x/c + Jx/b, times the slope factor
  double pu_s = 0.0;   ///< shallow ultimate resistance on flat ground, Np·c·b before the slope factor
  double pu_d = 0.0;   ///< deep ultimate resistance 9·c·b
  double pu = 0.0;     ///< static ultimate resistance after the slope factor and the limit 9·c·b
  double pc = 0.0;     ///< cyclic plateau 0.5·3^(1/3)·pu
  double px = 0.0;     ///< cyclic residual pc·min(x/Xr, 1)
  double e_lim = 0.0;  ///< limiting modulus at very small deflection (tangent at 1e-5·y50)
  double x = 0.0;      ///< depth used
  bool cyclic = false;
};

/// Matlock (1970) soft clay curve parameters at a node (J from the input).
SoftClayCurve soft_clay_curve(const ClayNodeInput& in);
/// Soil resistance p of the base curve at deflection y >= 0.
double soft_clay_p(const SoftClayCurve& cv, double y);
/// Secant modulus at y' = |y_p - y_s|/ym: pm·p(y')/(ym·y'); E_lim (without pm, ym) when y' < 1e-5·y50.
double soft_clay_secant(const SoftClayCurve& cv, double y, double pm, double ym);
/// The resistance printed at y: E_lim·y below 1e-5·y50, else p(y).
double soft_clay_print_p(const SoftClayCurve& cv, double y);
/// The 17 printed deflections (static or cyclic list).
void soft_clay_print_deflections(const SoftClayCurve& cv, PyPrintList& y);
/// Equivalent depth of a soft clay layer top whose layers above integrate to `integral` (F)
/// (b, c, γ', J of the layer's first node; top_below_ground the depth of the layer top below the ground surface).
double soft_clay_equivalent_depth(double b, double c, double gamma, double j, bool cyclic, double integral,
                                  double top_below_ground);
/// The depth used by "SoftClay" in layers below the first: the plain depth
/// below the ground surface once the depth below the pile head exceeds Xr,
/// else the equivalent depth.
inline double matlock_depth_used(double depth_below_head, double xr, double x_equivalent, double z) {
  return depth_below_head > xr ? z : x_equivalent;
}

// ---------------------------------------------------------------- stiff clay with free water

/// A_s of Reese et al. (1975) at z = x/b (static reduction factor).
double stiff_clay_as(double z);
/// A_c of Reese et al. (1975) at z = x/b (cyclic reduction factor).
double stiff_clay_ac(double z);
/// Residual ratio r: the ultimate resistance is r·pc (static or cyclic).
double stiff_clay_residual_ratio(double as, double ac, bool cyclic);

/// Parameters of a stiff clay with free water curve at a node.
struct StiffClayWaterCurve {
  double eps50 = 0.0;
  double y50 = 0.0;  ///< eps50·b
  double k = 0.0;    ///< initial modulus used
  double kx = 0.0;   ///< k·x, the initial slope
  double as = 0.0;
  double ac = 0.0;
  double pct = 0.0;  ///< wedge resistance (2·ca·b + γ'·b·x + 2.83·ca·x)·f
  double pcd = 0.0;  ///< flow-around resistance 11·c·b
  double pc = 0.0;   ///< min(pct, pcd)
  double r = 0.0;    ///< residual ratio
  double pu = 0.0;   ///< r·pc, integrated into F0
  double yp = 0.0;   ///< cyclic reference deflection 4.1·As·y50
  double x = 0.0;
  bool cyclic = false;
};

/// Reese, Cox and Koop (1975) stiff clay with free water at a node.
StiffClayWaterCurve stiff_clay_water_curve(const ClayNodeInput& in);
/// Soil resistance of the base curve at y >= 0 (limited to k·x·y).
double stiff_clay_water_p(const StiffClayWaterCurve& cv, double y);
/// Secant modulus at y': pm·p/(ym·y') for y' >= 1e-14, else k·x.
double stiff_clay_water_secant(const StiffClayWaterCurve& cv, double y, double pm, double ym);
/// The 17 printed deflections.
void stiff_clay_water_print_deflections(const StiffClayWaterCurve& cv, PyPrintList& y);
/// Equivalent depth of a "StfClyBW" layer top (50-step integral of r·pc).
double stiff_clay_water_equivalent_depth(double b, double c, double c_avg, double gamma, bool cyclic, double integral);

// ---------------------------------------------------------------- stiff clay without free water

/// Parameters of a stiff clay without free water curve at a node.
struct StiffClayDryCurve {
  bool with_k = false;  ///< "StfClyAK": curve limited by k·x·y
  double eps50 = 0.0;
  double y50 = 0.0;  ///< 2.5·eps50·b
  double k = 0.0;
  double kx = 0.0;
  double pct = 0.0;  ///< (3·c·b + γ'·b·x + 0.5·c·x)·f
  double pcd = 0.0;  ///< 9·c·b
  double pc = 0.0;   ///< min(pct, pcd), printed "Pu"
  double cycles = 1.0;
  double y_lim = 0.0;  ///< small-deflection limit 2e-5·b ("StfClyAW")
  double x = 0.0;
  bool cyclic = false;
};

/// Welch and Reese (1972) stiff clay without free water at a node; with_k
/// selects the variant with an initial modulus k.
StiffClayDryCurve stiff_clay_dry_curve(const ClayNodeInput& in, bool with_k);
/// Soil resistance of the base curve at y >= 0.
double stiff_clay_dry_p(const StiffClayDryCurve& cv, double y);
/// Secant modulus at y' ("StfClyAW": secant at 2e-5·b below it; "StfClyAK": k·x below 1e-14).
double stiff_clay_dry_secant(const StiffClayDryCurve& cv, double y, double pm, double ym);
/// The 17 printed deflections.
void stiff_clay_dry_print_deflections(const StiffClayDryCurve& cv, PyPrintList& y);
/// Equivalent depth of a "StfClyAW" or "StfClyAK" layer top (closed-form integral).
double stiff_clay_dry_equivalent_depth(double b, double c, double c_avg, double gamma, double integral);

// ---------------------------------------------------------------- checks

/// Warning of an unreasonable strength for the clay model, or Warning::kNone:
/// soft clays above 1250 psf (59.85 kPa), stiff clays below 500 psf or above
/// 8000 psf (23.94 and 383.04 kPa).
Warning clay_strength_warning(PyModelCode model, double c, UnitSystem units);
/// True when the strength at a node after the layer's first is zero or negative.
inline bool clay_strength_missing(double c, bool first_node_of_layer) { return !first_node_of_layer && c < 1.0e-10; }
/// Input error of a missing clay strength: 12 "SoftClay", 71 "SoftClyJ",
/// 14 "StfClyBW", 13 "StfClyAW"/"StfClyAK"; none for other models.
std::optional<InputError> clay_strength_input_error(PyModelCode model);
/// Runtime error of a not-a-number soil modulus of the soft clays: 35/36 for
/// "SoftClyJ", else 33/34 (limiting / computed value).
RuntimeError soft_clay_nan_error(PyModelCode model, bool limiting_value);

}  // namespace varko
