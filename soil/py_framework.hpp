#pragma once
// The p-y curve framework shared by every soil model: dispatch by model code,
// the soil update pass over the layers, property lookups, multipliers, the
// sloping-ground factor, the layering correction, the secant modulus stored for
// the solver and the printing of curves at requested depths.
//
// Contract of a model routine (called with a layer number L): in analysis mode
// it visits nodes io.soil.range_first..range_last of L, evaluates its curve at
// the relative deflection |y - soil movement| / ym, stores the node's secant
// modulus with store_secant_modulus() and, with soil movements, the load term
// with store_soil_movement_term(). In print mode the range holds print depths
// and it tabulates 17 points with print_curve_table().

#include <string_view>

#include "soil/py_model_context.hpp"
#include "soil/soil_profile.hpp"
#include "soil/spring_query.hpp"

namespace varko {

/// The 8-character code of a model, as held in the code table.
std::string_view py_model_code_text(PyModelCode code);
/// True for "WeakRock", "Vuggy LS", "MassRock", "Piedmont" and "Elast SG".
bool is_correction_stopping(PyModelCode code);

/// Calls the model routine of layer L (nothing for models without one) over
/// the current range; in the analysis it writes the moduli and load terms into
/// `out`, in print mode (out null) it prints the curves.
void dispatch_py_model(PyModelIo& io, const SpringQuery& q, SpringOutput* out, int layer);
/// Soil update pass over every layer that holds nodes: the moduli and load
/// terms of the nodes go into `out`. In the first iteration of a load case each
/// layer gets the layer-node test after its turn.
void soil_update_pass(PyModelIo& io, const SpringQuery& q, SpringOutput out, bool first_iteration, bool iteration_pass);
/// Before the first pass of a load case: the models that set their moduli at
/// zero deflection (vuggy limestone, massive rock), and the layers below a
/// correction-stopping layer.
void soil_start_pass(PyModelIo& io, const SpringQuery& q, SpringOutput out);
/// The lookups' view of the run's soil profile for the pile of `q`.
ProfileView profile_view(const PyModelIo& io, const SpringQuery& q);

/// p- and y-multiplier at x along the axis.
struct PyMultipliers {
  double pm = 1.0;
  double ym = 1.0;
};
PyMultipliers py_multipliers_at(const ProblemData& p, double x);

/// The two sloping-ground factors of the effective slope.
struct SlopeFactorSet {
  double fa = 1.0;  ///< 1/(1 + tan|theta|)
  double fb = 1.0;  ///< 1/(1 - tan|theta|)
  double applied = 1.0;
  double positive_y = 1.0;  ///< printed "Positive-y Sloping Ground Factor"
  double negative_y = 1.0;
};
/// Factors for a deflection; soft_clay_rule: a deflection within +-1e-20 takes 1,
/// otherwise a deflection below 1e-20 counts as negative.
SlopeFactorSet sloping_ground_factors(const ProblemData& p, double deflection, bool soft_clay_rule);

// --- Layering correction --------------------------------------------------

/// Sum F of the integrals F0 of the layers above L (small ones replaced by their substitute).
double layering_integral_above(const SoilState& soil, int layer);
/// True when the layer uses the plain depth below the ground instead of an equivalent depth.
bool layering_correction_off(const SoilState& soil, int layer);
/// Depth used by the equations of a node of layer L at vertical depth vd:
/// the depth below the ground in layer 1 or with the correction off, else the
/// equivalent depth from the stored equivalent depth of the layer top.
double equation_depth(const ProblemData& p, const SoilState& soil, int layer, double vd);

/// Adds node j's share to F0 of layer L from the ultimate resistance pu of the
/// node and pu_prev of the node above: reset at the layer's first node, the
/// trapezoid (pu_prev + pu) h / 2 at the others, and with extend the part
/// (layer bottom - depth) pu below the layer's last node. With the ground above
/// the pile head, layer 1 takes the trapezoid (pu_ground + pu) / 2 times its thickness.
void accumulate_f0(SoilState& soil, const SpringQuery& q, int layer, int j, double pu_prev, double pu, double pu_ground,
                   bool extend);

// --- Static and cyclic loading ---------------------------------------------

/// True when the cyclic criteria apply ("Loading CYCLIC").
bool cyclic_loading(const ProblemData& p);
/// Number of cycles of loading for the models that use it: a value below 1 is
/// replaced by 1 and stays so for the rest of the run.
double cycles_of_loading(SoilState& soil);

// --- Per-node working values ----------------------------------------------

/// Vertical depth of entry i of the current range (node or print depth).
double range_vertical_depth(const SoilState& soil, const SpringQuery& q, int i);
/// Depth along the pile of entry i of the current range.
double range_axial_depth(const SoilState& soil, const SpringQuery& q, int i);
/// Relative deflection |y - soil movement| of node j.
double relative_deflection(const SpringQuery& q, int j);
/// Stores the secant modulus of node j (NaN checks belong to the models that make them).
void store_secant_modulus(SpringOutput& out, int j, double es);
/// With soil movements in force, stores Es * movement + distributed load as node j's load term.
void store_soil_movement_term(const Options& o, const SpringQuery& q, SpringOutput& out, int j);

// --- Printed curves ---------------------------------------------------------

/// Texts of a model in the plot records "Line 7" and "Line 8".
struct PlotCurveNames {
  std::string_view line7_name;
  std::string_view line8_name;
  bool spaced_depth_unit = false;  ///< USCS text reads "depth (in) , no."
};
/// Writes a parameter line: label from column 1, "= " at column 56, the value and the unit.
void write_parameter_line(PyModelIo& io, std::string_view label, double value, int w, int d, std::string_view unit);
/// Writes "Line 7" for print depth i with n points.
void write_line7(PyModelIo& io, int i, const PlotCurveNames& names, int n_points);
/// Writes "Line 8" for point k.
void write_line8(PyModelIo& io, int k, const PlotCurveNames& names, double y, double p);
/// Print procedure: curves at the requested depths after load case 1 (Line 6, 7, 8).
void print_py_curves(PyModelIo& io, const SpringQuery& q);

/// Resets the per-run values of the framework (equivalent depths unset, flags clear, J = 0.5).
void reset_soil_state(const ProblemData& p, SoilState& soil);

}  // namespace varko
