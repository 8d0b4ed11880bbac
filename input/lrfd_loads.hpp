#pragma once
// The factored pile-head loads of an LRFD run, computed from the unfactored
// loading groups and the load combinations of the input, apart from any report:
// the LRFD echo prints them, the run writes them into the problem after the
// echo (input/prepare), and other writers (results pages, records) may read
// the same values.

#include <array>

#include "core/capacities.hpp"
#include "input/problem_data.hpp"

namespace varko {

/// The factored loads of every combination, in input units (lb and in-lb, or kN and kN-m).
struct LrfdFactoredLoads {
  int n_groups = 0;        ///< unfactored loading groups
  int n_combinations = 0;  ///< load combinations

  /// Unfactored loads summed by load type (index 0 is dead load, in the order of the factors).
  std::array<double, kLrfdLoadTypes> type_shear{}, type_moment{}, type_axial{};
  std::array<int, kLrfdLoadTypes> type_count{};  ///< groups of each load type

  /// Factored loads of combination c at index c - 1: the sum over the load
  /// types of factor times the unfactored load, horizontal and vertical.
  std::array<double, kMaxLrfdCombinations> horizontal{}, moment{}, vertical{};

  /// A battered pile takes the factored loads in its own axes: transverse
  /// shear = cos(b) H + sin(b) V, axial = -sin(b) H + cos(b) V.
  bool battered = false;
  double cos_batter = 1.0, sin_batter = 0.0;
  std::array<double, kMaxLrfdCombinations> shear{}, axial{};  ///< in the pile axes (H and V when not battered)

  /// The distinct factored axial forces, increasing: the thrusts of the
  /// moment-curvature tables (lb or kN).
  int n_thrusts = 0;
  std::array<double, kMaxLrfdCombinations> thrusts{};
  std::array<int, kMaxLrfdCombinations> thrust_index{};  ///< 1-based thrust of every combination
};

/// Computes the factored loads of the LRFD groups and combinations of p.
LrfdFactoredLoads compute_lrfd_loads(const ProblemData& p);

}  // namespace varko
