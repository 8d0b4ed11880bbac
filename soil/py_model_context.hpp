#pragma once
// The thin interface between the p-y framework and the clay and sand model
// routines. The framework looks up everything a model needs at one node (or
// print depth) into a PyNodeContext, keeps one PyLayerRunning per layer, and
// calls the model's node routine (analysis) or print routine (print mode).
// The model routines never reach into the framework's tables.

#include "input/problem_data.hpp"
#include "output/channels.hpp"
#include "output/diagnostics.hpp"
#include "output/py_curve_sink.hpp"
#include "output/unit_labels.hpp"
#include "soil/soil_state.hpp"

namespace varko {

/// What the framework and the model routines read and write besides a node:
/// the problem as read, the soil workspace, the run's diagnostics (the error
/// state and the report and message channels) and, for the printed curves, the
/// plot channel, the unit labels and the curve sink.
struct PyModelIo {
  const ProblemData& problem;
  SoilState& soil;
  Diagnostics& diag;
  Channel& plot;             ///< plot records "Line 6" to "Line 8" of the printed curves
  const UnitLabels& labels;  ///< units of the report
  PyCurveSink* sink;         ///< receives the printed curves; none unless the results are recorded
};

/// Values at one node (analysis) or one print depth (print mode), looked up by the framework.
struct PyNodeContext {
  UnitSystem units = UnitSystem::kUscs;
  int layer = 1;                 ///< layer number L
  int node = 1;                  ///< node number (analysis) or print-depth number (print mode)
  bool first_node = false;       ///< first node of the layer's range
  bool last_node = false;        ///< last node of the layer's range
  bool at_profile_node = false;  ///< depth at a profile point (strength warnings suppressed)

  double depth_below_head = 0.0;        ///< x_i along the pile (print mode: the print depth), in or m
  double vertical_depth = 0.0;          ///< vertical depth below the pile head, in or m
  double z = 0.0;                       ///< depth below the ground surface, in or m
  double x = 0.0;                       ///< depth used by the equations after the layering correction, in or m
  double x_top_equivalent = 0.0;        ///< equivalent depth of the layer top (printed), in or m
  double layer_integral = 0.0;          ///< F0(L) of the last analysis pass (printed), force
  double layer_bottom = 0.0;            ///< bottom depth of L below the pile head, in or m
  double top_below_ground = 0.0;        ///< depth of the top of L below the ground surface, in or m
  int top_node = 0;                     ///< first node of L (error reports)
  int bottom_node = 0;                  ///< last node of L (error reports)
  double pile_length = 0.0;             ///< in or m (error reports)
  double layer1_thickness = 0.0;        ///< thickness of layer 1 (pile head below ground), in or m
  bool pile_head_below_ground = false;  ///< ground surface above the pile head by more than 1e-5
  bool below_rock = false;              ///< a correction-stopping layer lies above (plain depth used)
  double h = 0.0;                       ///< increment length, in or m

  double b = 0.0;          ///< pile width at x_i, in or m
  double pm = 1.0;         ///< p-multiplier
  double ym = 1.0;         ///< y-multiplier
  double c = 0.0;          ///< strength at the vertical depth (fn_c), psi or kPa
  double c_avg = 0.0;      ///< average strength from the ground surface (used in layer 1), psi or kPa
  double gamma = 0.0;      ///< average effective unit weight from the ground surface, lb/in³ or kN/m³
  double eps50 = 0.0;      ///< epsilon-50 at depth (0 or less: default)
  double j = 0.5;          ///< J ("SoftClay": 0.5; "SoftClyJ": profile value)
  double phi = 0.0;        ///< friction angle, radians
  double k = 0.0;          ///< modulus of subgrade reaction interpolated in the layer, lb/in³ or kN/m³
  double ei = 0.0;         ///< bending stiffness of the pile at the depth ("MassRock" only)
  bool k_default = false;  ///< the layer's k is the model default

  double ground_slope = 0.0;       ///< radians
  double batter = 0.0;             ///< radians
  double theta = 0.0;              ///< effective slope, radians
  double deflection = 0.0;         ///< pile deflection y_p at the node (print: interpolated from load case 1)
  double soil_movement = 0.0;      ///< free-field soil movement y_s
  double distributed_load = 0.0;   ///< q(x_i) of the current load case
  bool use_soil_movement = false;  ///< "UseSoilMovement ONE" or "ALL"

  bool cyclic = false;
  double cycles = 1.0;  ///< number of cycles N as read (the routines raise it where they must)
};

/// What a model routine keeps for a layer across its nodes.
struct PyLayerRunning {
  double f0 = 0.0;           ///< F0(L), reset at the layer's first node
  double pu_previous = 0.0;  ///< resistance of the node visited before
  double c_previous = 0.0;   ///< strength of the node visited before (stiff-clay averages)
  double substitute = 0.0;   ///< substitute integral (liquefied sand: its own F0)
};

/// What a model routine hands back for one node in the analysis.
struct PyNodeResult {
  double es = 0.0;         ///< secant soil modulus
  double load_term = 0.0;  ///< Es·y_s + q, when soil movements are used
  bool store_load_term = false;
};

}  // namespace varko
