// US customary input is echoed in the units it was given in (feet, psf, pcf)
// and then brought to the units of computation (inches, psi, pci).

#include "core/units.hpp"
#include "input/reader.hpp"

namespace varko {
namespace {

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

}  // namespace

void convert_input_units(RunState& rs) {
  if (rs.run.input_converted) return;
  rs.run.input_converted = true;
  ProblemData& p = rs.problem;
  if (p.options.units != UnitSystem::kUscs) return;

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

}  // namespace varko
