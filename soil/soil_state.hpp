#pragma once
// Working state of the p-y framework: the soil property profiles, the node
// ranges and layering-correction values of every layer, and the printed curve.

#include "core/capacities.hpp"
#include "core/table.hpp"
#include "input/problem_data.hpp"
#include "soil/sand_models.hpp"

namespace varko {

/// Marker of an equivalent depth of a layer top that no p-y pass has computed.
constexpr double kEquivalentDepthUnset = -10000.0;
/// Points of a printed p-y curve.
constexpr int kPrintedCurvePoints = 17;

/// Soil property profiles: point 2L-1 at the top and 2L at the bottom of layer L.
struct PropertyProfile {
  int n_points = 0;
  Table<double, kMaxProfilePoints> depth;     ///< vertical depth below the pile head
  Table<double, kMaxProfilePoints> strength;  ///< undrained shear strength or rock compressive strength
  Table<double, kMaxProfilePoints> eps50;
  Table<double, kMaxProfilePoints> phi;    ///< friction angle, radians
  Table<double, kMaxProfilePoints> j;      ///< J of API soft clay
  Table<double, kMaxProfilePoints> gamma;  ///< effective unit weight
  Table<double, kMaxProfilePoints> k;      ///< subgrade modulus or initial rock modulus
};

/// Everything the equivalent depth of a layer top depends on: the values at
/// the layer's first node and the resistance integral of the layers above.
struct EquivalentDepthInputs {
  PyModelCode model = PyModelCode::kSoftClay;
  double b = 0.0, c = 0.0, phi = 0.0, gamma = 0.0, j = 0.0, z = 0.0, top_below_ground = 0.0, integral = 0.0;
  bool cyclic = false;
  bool valid = false;  ///< false until an equivalent depth was computed from these
  bool operator==(const EquivalentDepthInputs&) const = default;
};

/// The API sand curve last built at a node and the inputs it was built from.
/// On level ground the curve does not depend on the deflection, and every
/// iteration of a load case asks again at the same depth with the same soil.
struct ApiSandNodeCurve {
  SandNodeInput in;  ///< with the deflection set to 0
  ApiSandCurve curve;
  double integral_resistance = 0.0;  ///< p at y = 3·b/80, the layer integral's share
  bool valid = false;
};

/// Working tables of the p-y framework for one run.
struct SoilState {
  SoilState() { eq_depth_top.fill(kEquivalentDepthUnset); }

  PropertyProfile profile;
  double ground_depth = 0.0;                          ///< vertical depth of the ground surface below the pile head
  Table<double, kMaxLayers> layer_top, layer_bottom;  ///< vertical depths below the pile head
  Table<int, kMaxLayers> first_node, last_node;       ///< node range of every layer (0 when none)
  Table<int, kMaxLayers> print_first, print_last;     ///< print-depth range of every layer

  // Layering correction.
  Table<double, kMaxLayers> f0;             ///< integral of ultimate resistance over the layer
  Table<double, kMaxLayers> f0_substitute;  ///< used in place of a small F0 (liquefied sand)
  Table<double, kMaxLayers> eq_depth_top;   ///< equivalent depth of the layer top
  /// The inputs of the equivalent depth last computed for each layer: every
  /// analysis pass asks again, mostly with the same inputs, and the search
  /// integrates the resistance of the layer over thousands of steps.
  Table<EquivalentDepthInputs, kMaxLayers> eq_depth_inputs;
  Table<bool, kMaxLayers> below_rock;                      ///< layer lies below a correction-stopping layer
  LazyTable<ApiSandNodeCurve, kMaxNodes> api_sand_curves;  ///< by node
  int n_stop_layers = 0;                                   ///< correction-stopping layers met in this pass

  // Current call of a model routine.
  int range_first = 0, range_last = 0;  ///< nodes (analysis) or print depths (print mode)
  bool print_mode = false;
  double soft_clay_j = 0.5;  ///< J of Matlock soft clay
  /// Number of cycles of loading the criteria work with: the input value,
  /// set when the run starts; the criteria that need at least one cycle
  /// raise it to 1, and it stays so for the rest of the run.
  double load_cycles = 0.0;

  // Print procedure.
  int n_print = 0;                                      ///< print depths of the run (stored only)
  Table<double, kMaxPrintDepths> print_depth;           ///< along the pile, in or m
  Table<double, kMaxPrintDepths> print_deflection;      ///< pile deflection of load case 1 at the print depth
  Table<double, kPrintedCurvePoints> curve_y, curve_p;  ///< base curve before the multipliers
};

}  // namespace varko
