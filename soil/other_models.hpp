#pragma once
// p-y criteria of the remaining soils, as self-contained functions of the
// values looked up at one node:
//   cemented c-phi soil (silt) after Reese and Van Impe (2001), the Reese
//   sand wedge with a cohesion term after Matlock (1970);
//   loess after Johnson, Parsons, Dapp and Brown (2006), from the cone tip
//   resistance with a reduction for the number of load cycles;
//   Piedmont residual soil after Simpson and Brown (2006), from SPT, CPT,
//   dilatometer or pressuremeter results.
// Units of computation: USCS lb, in, psi, lb/in³; SI kN, m, kPa, kN/m³.
// Nothing here allocates or keeps state.

#include "input/problem_data.hpp"
#include "soil/py_curve_common.hpp"

namespace varko {

// ---------------------------------------------------------------- cemented silt

/// Values at one node that the cemented c-phi criteria need.
struct CementedSiltInput {
  UnitSystem units = UnitSystem::kUscs;
  double b = 0.0;             ///< pile width
  double x = 0.0;             ///< depth used by the equations (equivalent depth or z)
  double z = 0.0;             ///< depth below the ground surface
  double c = 0.0;             ///< cohesion, psi or kPa
  double phi = 0.0;           ///< friction angle, radians
  double gamma = 0.0;         ///< average effective unit weight
  double k = 0.0;             ///< modulus of subgrade reaction from the input
  bool k_default = false;     ///< true: k from the default by c, φ and γ'
  double j = 0.5;             ///< J of the cohesion term
  double slope_factor = 1.0;  ///< sloping-ground factor on Np (1 on flat ground)
  double theta = 0.0;         ///< effective slope, radians
  double deflection = 0.0;    ///< pile deflection at the node (sloping-ground sign)
  bool cyclic = false;
};

/// Parameters of a cemented c-phi curve at a node.
struct CementedSiltCurve {
  double k = 0.0, kx = 0.0;
  double pst = 0.0, psd = 0.0;
  double pu_phi = 0.0, pu_c = 0.0;
  double a = 0.0, bb = 0.0;
  double pu = 0.0, pm = 0.0;
  double ym = 0.0, yu = 0.0;
  double m = 0.0, n = 0.0, c = 0.0, yk = 0.0;
  double ymu = 0.0, pmu = 0.0, yur = 0.0;
  int type = 0;  ///< 1 with the parabola, 2 tri-linear, 3 bi-linear, 0 none applies
};

/// Default k of cemented c-phi soil: the clay part by c and loading plus the sand part by φ (degrees) and γ'.
double cemented_silt_default_k(double c, double phi_degrees, double gamma, bool cyclic, UnitSystem units);
/// The curve at a node.
CementedSiltCurve cemented_silt_curve(const CementedSiltInput& in);
/// Soil resistance at y >= 0.
double cemented_silt_p(const CementedSiltCurve& cv, double y);
/// Secant modulus at y': kx for |y'| < 1e-14, else pm·p/(|y'|·ym).
double cemented_silt_secant(const CementedSiltCurve& cv, double y, double pm, double ym);
/// True when the initial line k·x·y of a bi-linear curve meets Pur within a
/// million times y_u. At the ground surface (k·x = 0) it never does, and just
/// below it only at deflections no pile reaches: p is nil at every deflection
/// shown, and y_ur is no point of the curve to print.
bool cemented_silt_meets_pur(const CementedSiltCurve& cv);
/// The 17 printed deflections of the curve type.
void cemented_silt_print_deflections(const CementedSiltCurve& cv, PyPrintList& y);
/// Depth below the ground at which the integral of the ultimate resistance
/// (without the 9·c·b cap) reaches `integral` (equivalent depth, Georgiadis 1983).
double cemented_silt_equivalent_depth(double b, double phi, double gamma, double c, double z, bool cyclic,
                                      double integral);

// ---------------------------------------------------------------- loess

/// Reference deflection of the loess curve: 0.117 in (0.0029718 m).
double loess_reference_deflection(UnitSystem units);

struct LoessCurve {
  double qc = 0.0;  ///< cone tip resistance after the depth adjustment
  bool adjusted = false;
  double pu0 = 0.0;  ///< 0.409·q_c
  double pu = 0.0;   ///< b·p_u0/(1 + 0.24·ln N)
  double ei = 0.0;   ///< p_u/y_ref
  double yref = 0.0;
  double cycles = 1.0;
};

/// Loess curve from the cone tip resistance, width, depth below the pile head along the pile and cycles N (>= 1).
LoessCurve loess_curve(double qc, double b, double depth_below_head, double cycles, UnitSystem units);
double loess_p(const LoessCurve& cv, double y);
/// (pm/ym)·E_i/(1 + (1 + 0.1·e^(−y'/y_ref))·y'/y_ref).
double loess_secant(const LoessCurve& cv, double y, double pm, double ym);
void loess_print_deflections(const LoessCurve& cv, PyPrintList& y);

// ---------------------------------------------------------------- Piedmont residual soil

/// Initial p-y modulus E_py0 (force per length³) of a field test type (1 SPT, 2 CPT, 3 DMT, 4 PMT) and value.
double piedmont_modulus(int test_type, double value, UnitSystem units);

struct PiedmontCurve {
  double epy0 = 0.0;
  double b = 0.0;
  double y1 = 0.0, y2 = 0.0;
  double k0 = 0.0, pmax = 0.0;
};

PiedmontCurve piedmont_curve(double epy0, double b);
double piedmont_p(const PiedmontCurve& cv, double y);
/// pm·p/(ym·y') for y' >= 1e-14, else k0/ym.
double piedmont_secant(const PiedmontCurve& cv, double y, double pm, double ym);
void piedmont_print_deflections(const PiedmontCurve& cv, PyPrintList& y);

}  // namespace varko
