#pragma once
// p-y criteria of rock, as self-contained functions of the values looked up
// at one node:
//   weak rock after Reese (1997);
//   vuggy limestone (strong rock) after Reese and Nyman (1978);
//   massive rock after Liang, Yang and Nusairat (2009), with the generalised
//   Hoek-Brown strength criterion (Hoek, Carranza-Torres and Corkum 2002).
// Units of computation: USCS lb, in, psi; SI kN, m, kPa. Angles in radians.
// Nothing here allocates or keeps state.

#include "input/problem_data.hpp"
#include "soil/py_curve_common.hpp"

namespace varko {

// ---------------------------------------------------------------- weak rock

/// Values at one node that the weak rock criteria need.
struct WeakRockInput {
  double b = 0.0;    ///< pile width, in or m
  double qu = 0.0;   ///< uniaxial compressive strength, psi or kPa
  double rqd = 0.0;  ///< rock quality designation, percent
  double eir = 0.0;  ///< initial modulus of the rock, psi or kPa
  double krm = 0.0;  ///< strain factor k_rm
  double xr = 0.0;   ///< depth into the rock, in or m
};

/// Parameters of a weak rock curve at a node.
struct WeakRockCurve {
  double alpha_r = 0.0;  ///< strength reduction 1 - (2/3)·RQD/100
  double pur = 0.0;      ///< ultimate resistance, lb/in or kN/m
  double kir = 0.0;      ///< initial slope, lb/in² or kN/m²
  double yrm = 0.0;      ///< k_rm·b
  double ya = 0.0;       ///< end of the initial straight line
};

/// Reese (1997) weak rock curve at a node.
WeakRockCurve weak_rock_curve(const WeakRockInput& in);
/// Soil resistance at y >= 0.
double weak_rock_p(const WeakRockCurve& cv, double y);
/// Secant modulus at y': pm·p/(ym·y') for y' >= y_A, else K_ir.
double weak_rock_secant(const WeakRockCurve& cv, double y, double pm, double ym);
/// The 17 printed deflections.
void weak_rock_print_deflections(const WeakRockCurve& cv, PyPrintList& y);

// ---------------------------------------------------------------- vuggy limestone

/// Parameters of a vuggy limestone curve at a node.
struct VuggyCurve {
  double su = 0.0;        ///< half the compressive strength, psi or kPa
  double b = 0.0;         ///< pile width
  double y1 = 0.0;        ///< 0.0004·b
  double y2 = 0.0;        ///< 0.0024·b
  double residual = 0.0;  ///< resistance beyond y2: 0.5·γ'·b·z
};

/// Vuggy limestone curve from the strength qu, width b, average effective unit weight and depth below ground.
VuggyCurve vuggy_curve(double qu, double b, double gamma, double z);
/// Soil resistance at y >= 0.
double vuggy_p(const VuggyCurve& cv, double y);
/// Secant modulus at y': pm·p/(ym·y') for y' >= 1e-14, else 2000·s_u/ym.
double vuggy_secant(const VuggyCurve& cv, double y, double pm, double ym);
/// The 17 printed deflections.
void vuggy_print_deflections(const VuggyCurve& cv, PyPrintList& y);

// ---------------------------------------------------------------- massive rock

/// Generalised Hoek-Brown constants of a rock mass (blast damage factor 0).
struct HoekBrownConstants {
  double mb = 0.0;
  double s = 0.0;
  double a = 0.0;
};
HoekBrownConstants hoek_brown_constants(double mi, double gsi);

/// Major principal stress at failure and the Mohr-Coulomb parameters of the
/// tangent to the Hoek-Brown envelope at a minor principal stress sigma3.
struct EquivalentMohrCoulomb {
  double sigma1 = 0.0;
  double phi = 0.0;  ///< radians
  double c = 0.0;    ///< stress units of qu
};
EquivalentMohrCoulomb equivalent_mohr_coulomb(const HoekBrownConstants& hb, double qu, double sigma3);

/// Values at one node that the massive rock criteria need.
struct MassiveRockInput {
  UnitSystem units = UnitSystem::kUscs;
  double b = 0.0;            ///< pile width, in or m
  double ei = 0.0;           ///< pile bending stiffness at the node, lb-in² or kN-m²
  double qu = 0.0;           ///< uniaxial compressive strength of the intact rock, psi or kPa
  double mi = 0.0;           ///< Hoek-Brown material index
  double gsi = 0.0;          ///< geological strength index
  double nu = 0.0;           ///< Poisson's ratio
  double ei_rock = 0.0;      ///< intact rock modulus, psi or kPa
  double em_input = 0.0;     ///< rock mass modulus from the input (0 or less: computed)
  double h = 0.0;            ///< depth of the node below the layer top (H_socket)
  double z = 0.0;            ///< depth below the ground surface
  double gamma = 0.0;        ///< average effective unit weight at the node
  double gamma_third = 0.0;  ///< average effective unit weight at the layer top + H/3
  double depth_third = 0.0;  ///< layer top + H/3, below the pile head
};

/// Parameters of a massive rock curve at a node (every printed quantity).
struct MassiveRockCurve {
  HoekBrownConstants hb;
  double em = 0.0;
  bool em_from_input = false;
  double sigma3_s = 0.0, sigma1_s = 0.0, phi_s = 0.0, c_s = 0.0;  ///< wedge (shallow) values
  double sigma3_d = 0.0, sigma1_d = 0.0, phi_d = 0.0, c_d = 0.0;  ///< deep values
  double tau_max = 0.0;
  double p_active = 0.0;
  double c1 = 0.0, c2 = 0.0, c3 = 0.0, c4 = 0.0, c5 = 0.0;
  double pus = 0.0, pud = 0.0, pu = 0.0;
  bool shallow_controls = false;
  double ki = 0.0;
};

/// Liang, Yang and Nusairat (2009) curve at a node.
MassiveRockCurve massive_rock_curve(const MassiveRockInput& in);
/// Hyperbolic resistance y/(1/K_i + y/p_u) at y > 0, else 0.
double massive_rock_p(const MassiveRockCurve& cv, double y);
/// Secant modulus at y': (pm/ym)·p/y' for y' >= 1e-14, else K_i/ym.
double massive_rock_secant(const MassiveRockCurve& cv, double y, double pm, double ym);
/// The 17 printed deflections (multiples of p_u/K_i).
void massive_rock_print_deflections(const MassiveRockCurve& cv, PyPrintList& y);

}  // namespace varko
