#include "soil/py_curve_common.hpp"

#include <cmath>

#include "core/units.hpp"

namespace varko {

SlopeFactors sloping_ground_factors(double theta) {
  SlopeFactors s;
  const double a = std::fabs(theta);
  if (a <= 1.0e-20) return s;
  const double quarter = kPi / 4.0;
  s.f_a = 1.0 / (1.0 + std::tan(a));
  // 1/(1 - tan|theta|) written as cos|theta|·cos 45°/cos(45° + |theta|).
  s.f_b = std::cos(a) * std::cos(quarter) / std::cos(quarter + a);
  return s;
}

double sloping_ground_factor(double theta, double deflection, SlopeSignRule rule) {
  if (std::fabs(theta) <= 1.0e-20) return 1.0;
  if (rule == SlopeSignRule::kSoftClay && std::fabs(deflection) <= 1.0e-20) return 1.0;
  const SlopeFactors s = sloping_ground_factors(theta);
  const bool positive = deflection >= 1.0e-20;
  if (theta > 0.0) return positive ? s.f_a : s.f_b;
  return positive ? s.f_b : s.f_a;
}

double positive_y_slope_factor(double theta) {
  const SlopeFactors s = sloping_ground_factors(theta);
  return theta > 1.0e-20 ? s.f_a : s.f_b;
}

double negative_y_slope_factor(double theta) {
  const SlopeFactors s = sloping_ground_factors(theta);
  return theta > 1.0e-20 ? s.f_b : s.f_a;
}

double layers_above_integral(std::span<const double> f0, std::span<const double> substitute, int layer) {
  double sum = 0.0;
  for (int j = 1; j < layer && j <= static_cast<int>(f0.size()); ++j) {
    const auto i = static_cast<std::size_t>(j - 1);
    double v = f0[i];
    if (v < 0.01) v = i < substitute.size() ? substitute[i] : 0.0;
    sum += v;
    if (sum > 1.0e20) sum = 100.0;
  }
  return sum;
}

double layer_value_at_depth(double top_value, double bottom_value, double top_depth, double bottom_depth,
                            double depth) {
  if (bottom_value <= 0.0) bottom_value = top_value;
  const double thickness = bottom_depth - top_depth;
  if (thickness <= 0.0) return top_value;
  return top_value + (bottom_value - top_value) * (depth - top_depth) / thickness;
}

}  // namespace varko
