// The values derived from the problem as read, and their writing into the
// problem together with the conversion to computation units. US customary input
// is echoed in the units it was given in (feet, psf, pcf) and then brought to
// the units of computation (inches, psi, pci).

#include "input/prepare.hpp"

#include <algorithm>

#include "core/units.hpp"

namespace varko {
namespace {

// The thrusts of the bending tables from the axial loads of the load cases
// (an EI-only run holds its AXIAL THRUST LOADS there, with or without LRFD;
// the interaction option does not change where the thrusts come from), in kips
// or kN, increasing and without repeats. Without a pile section the list is
// left as read.
Thrusts build_thrust_list(const ProblemData& p) {
  Thrusts t;
  t.n = p.n_thrusts;
  t.value = p.thrusts;
  if (p.n_sections <= 0) return t;
  const double scale = p.options.units == UnitSystem::kUscs ? 1.0 / kPoundsPerKip : 1.0;
  int count = 0;
  for (int k = 1; k <= p.n_load_cases && count < kMaxThrusts; ++k) t.value(++count) = p.load_cases(k).axial * scale;
  double* first = t.value.data();
  std::sort(first, first + count);
  t.n = static_cast<int>(std::unique(first, first + count) - first);
  return t;
}

// The thrusts of an LRFD analysis: the distinct factored axial forces of the
// combinations, in kips or kN.
Thrusts factored_thrust_list(const ProblemData& p, const LrfdFactoredLoads& f) {
  Thrusts t;
  t.value = p.thrusts;
  const double to_list = p.options.units == UnitSystem::kSi ? 1.0 : 1.0 / kPoundsPerKip;
  t.n = std::min(f.n_thrusts, kMaxThrusts);
  for (int k = 1; k <= t.n; ++k) t.value(k) = f.thrusts[static_cast<std::size_t>(k - 1)] * to_list;
  return t;
}

// The printed p-y depths, each accepted in order until one lies below the pile
// tip (input error 30) or above the ground surface (input error 29). An EI-only
// run, or one that prints no curves, keeps its depths as read.
AcceptedPrintDepths accept_print_depths(const ProblemData& p) {
  AcceptedPrintDepths a;
  a.count = p.n_print_depths;
  a.print_py_curves = p.options.print_py_curves;
  if (p.options.analysis_type == kAnalysisEIOnly || p.options.print_py_curves != 1) return a;
  int accepted = 0;
  for (int k = 1; k <= p.n_print_depths; ++k) {
    const double depth = p.print_depths(k).depth;
    if (depth > p.pile_length) {
      a.error = InputError::kPrintDepthBelowTip;
      break;
    }
    if (depth < p.ground_depth || depth < 0.0) {
      a.error = InputError::kPrintDepthAboveSurface;
      break;
    }
    ++accepted;
  }
  a.count = accepted;
  a.print_py_curves = accepted > 0 ? 1 : 0;
  return a;
}

// The factored loads become the load cases of the run.
void store_lrfd_loads(ProblemData& p, const LrfdFactoredLoads& f) {
  for (int c = 1; c <= kMaxLrfdCombinations; ++c) {
    LrfdCombination& comb = p.lrfd_combinations(c);
    const auto i = static_cast<std::size_t>(c - 1);
    const bool given = c <= f.n_combinations;
    comb.factored_shear = given ? f.shear[i] : 0.0;
    comb.factored_moment = given ? f.moment[i] : 0.0;
    comb.factored_axial = given ? f.axial[i] : 0.0;
    if (given) comb.thrust_index = f.thrust_index[i];
  }
}

void feet_to_inches(double& x) { x *= kInchesPerFoot; }

void convert_soil(SoilProperties& s, PyModelCode model) {
  s.gamma /= kCubicInchesPerCubicFoot;
  // The strengths of the rocks share the cohesion field but are given in psi;
  // only the cohesions of soils are given in psf.
  if (model != PyModelCode::kWeakRock && model != PyModelCode::kVuggyLS && model != PyModelCode::kMassRock)
    s.cohesion /= kSquareInchesPerSquareFoot;
  feet_to_inches(s.user_py_depth);
}

void convert_movements(SoilMovementProfile& prof) {
  for (int k = 1; k <= prof.n_points; ++k) feet_to_inches(prof.points(k).depth);
}

void convert_uscs_input(ProblemData& p) {
  feet_to_inches(p.pile_length);
  feet_to_inches(p.ground_depth);
  for (int i = 1; i <= p.n_sections; ++i) {
    PileSection& s = p.sections(i);
    feet_to_inches(s.length);
    feet_to_inches(s.top_depth);
    feet_to_inches(s.bottom_depth);
  }
  for (int k = 1; k <= p.n_property_points; ++k) feet_to_inches(p.properties(k).depth);

  for (int l = 1; l <= p.n_layers; ++l) {
    SoilLayer& layer = p.layers(l);
    feet_to_inches(layer.top_depth);
    feet_to_inches(layer.bottom_depth);
    convert_soil(layer.top, layer.model);
    convert_soil(layer.bottom, layer.model);
  }

  convert_movements(p.soil_movement);
  for (int k = 1; k <= p.n_load_cases; ++k) convert_movements(p.load_cases(k).soil_movement);
  for (int k = 1; k <= p.n_py_modifiers; ++k) feet_to_inches(p.py_modifiers(k).depth);
  for (int k = 1; k <= p.n_print_depths; ++k) feet_to_inches(p.print_depths(k).depth);
  // LRFD distributed loads are given and echoed in feet like the other depths
  // along the pile, and are applied to nodes whose depths are in inches.
  for (int j = 1; j <= p.n_lrfd_loads; ++j) {
    DistLoadProfile& prof = p.lrfd_loads(j).dist_load;
    for (int k = 1; k <= prof.n_points; ++k) feet_to_inches(prof.points(k).depth);
  }
}

}  // namespace

DerivedInput derive_input(const ProblemData& as_read) {
  const ProblemData& p = as_read;
  const Options& o = p.options;
  DerivedInput d;
  d.factored_loads = o.use_lrfd && o.analysis_type != kAnalysisEIOnly;
  if (d.factored_loads) {
    d.lrfd = compute_lrfd_loads(p);
    d.n_load_cases = d.lrfd.n_combinations;
    d.thrusts = factored_thrust_list(p, d.lrfd);
  } else {
    d.n_load_cases = p.n_load_cases;
    d.thrusts = build_thrust_list(p);
  }
  // The smallest tolerance the iteration can honour, held in single precision.
  d.tolerance_floored = o.tolerance <= 0.0;
  if (!d.tolerance_floored) {
    d.tolerance = o.tolerance;
  } else if (is_uscs(o.units)) {
    d.tolerance = static_cast<double>(1.0e-6f);
  } else {
    d.tolerance = static_cast<double>(2.54e-8f);
  }
  d.print_depths = accept_print_depths(p);
  return d;
}

void to_computation_units(ProblemData& p, DerivedInput& d) {
  if (d.written) return;
  d.written = true;
  if (d.factored_loads) store_lrfd_loads(p, d.lrfd);
  p.n_load_cases = d.n_load_cases;
  p.n_thrusts = d.thrusts.n;
  p.thrusts = d.thrusts.value;
  p.options.tolerance = d.tolerance;
  p.n_print_depths = d.print_depths.count;
  p.options.print_py_curves = d.print_depths.print_py_curves;
  if (p.options.units == UnitSystem::kUscs) convert_uscs_input(p);
}

}  // namespace varko
