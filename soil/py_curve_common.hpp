#pragma once
// Pieces shared by the p-y criteria of clays and sands: the list of printed
// deflections, the sloping-ground factors, the trapezoidal integral of the
// ultimate resistance over a layer and the sum of the layer integrals that
// gives the equivalent depth of a layer top (Georgiadis 1983).

#include <span>

#include "core/table.hpp"
#include "input/problem_data.hpp"

namespace varko {

/// Number of points of every printed p-y curve.
constexpr int kPyPrintPoints = 17;
/// The deflections (or resistances) of one printed curve, indexed 1 to 17.
using PyPrintList = Table<double, kPyPrintPoints>;

/// True when the computation units are SI (kN, m); everything else is USCS (lb, in).
inline bool is_si(UnitSystem units) { return units == UnitSystem::kSi; }

/// The two sloping-ground factors of an effective slope theta (radians).
struct SlopeFactors {
  double f_a = 1.0;  ///< 1/(1 + tan|theta|): deflection down the slope
  double f_b = 1.0;  ///< 1/(1 - tan|theta|): deflection up the slope
};

/// f_a and f_b of the effective slope; both 1 when |theta| <= 1e-20.
SlopeFactors sloping_ground_factors(double theta);

/// How a deflection near zero selects the sloping-ground factor.
enum class SlopeSignRule {
  kSoftClay,   ///< |y| <= 1e-20 takes the factor 1
  kStiffClay,  ///< y < 1e-20 counts as negative
};

/// The factor applied to the ultimate resistance for slope theta and the
/// pile deflection at the node (1 on flat ground).
double sloping_ground_factor(double theta, double deflection, SlopeSignRule rule);

/// The factor printed as "Positive-y Sloping Ground Factor" (f_a when theta > 1e-20, else f_b).
double positive_y_slope_factor(double theta);
/// The factor printed as "Negative-y Sloping Ground Factor" (the other one).
double negative_y_slope_factor(double theta);

/// Trapezoidal increment of the layer integral between two nodes h apart.
inline double f0_increment(double pu_previous, double pu, double h) { return (pu_previous + pu) * h / 2.0; }

/// The part of a layer below its last node: (bottom depth - node depth)·pu.
inline double f0_tail(double bottom_depth, double node_depth, double pu) { return (bottom_depth - node_depth) * pu; }

/// Sum F of the integrals of the layers above layer `layer` (1-based): every
/// integral below 0.01 is replaced by the layer's substitute integral (the
/// liquefied-sand integral, 0 for other layers), and a running sum above 1e20
/// restarts at 100. f0 and substitute hold layers 1, 2, ... from index 0.
double layers_above_integral(std::span<const double> f0, std::span<const double> substitute, int layer);

/// Linear interpolation of a layer value between the layer top and bottom;
/// a bottom value of 0 or less is taken equal to the top value.
double layer_value_at_depth(double top_value, double bottom_value, double top_depth, double bottom_depth, double depth);

}  // namespace varko
