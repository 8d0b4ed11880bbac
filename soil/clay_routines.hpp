#pragma once
// Model routines of the clay criteria at one node or print depth: checks,
// warnings and error reports, the curve, the secant modulus, the layer
// integral F0, and the printed curve with its plot records. The p-y framework
// loops over a layer's nodes (top to bottom) and calls these.

#include "soil/clay_models.hpp"
#include "soil/py_model_context.hpp"

namespace varko {

/// Analysis step of "SoftClay" or "SoftClyJ" at one node: Es, load term and F0.
void soft_clay_node(PyModelCode model, const PyNodeContext& ctx, PyLayerRunning& run, PyNodeResult& out,
                    Diagnostics& diag);
/// Printed curve of "SoftClay" or "SoftClyJ" at one print depth.
void soft_clay_print(PyModelIo& io, PyModelCode model, const PyNodeContext& ctx, PyLayerRunning& run);

/// Analysis step of "StfClyBW" at one node.
void stiff_clay_water_node(const PyNodeContext& ctx, PyLayerRunning& run, PyNodeResult& out, Diagnostics& diag);
/// Printed curve of "StfClyBW".
void stiff_clay_water_print(PyModelIo& io, const PyNodeContext& ctx, PyLayerRunning& run);

/// Analysis step of "StfClyAW" or "StfClyAK" at one node.
void stiff_clay_dry_node(SoilState& soil, PyModelCode model, const PyNodeContext& ctx, PyLayerRunning& run,
                         PyNodeResult& out, Diagnostics& diag);
/// Printed curve of "StfClyAW" or "StfClyAK".
void stiff_clay_dry_print(PyModelIo& io, PyModelCode model, const PyNodeContext& ctx, PyLayerRunning& run);

/// Equivalent depth of the top of a clay layer whose layers above integrate
/// to `integral`, with the values of the layer's first node.
double clay_equivalent_depth(PyModelCode model, const PyNodeContext& first, double integral);
/// True when the layer's k is the model default: top value 0 or less for
/// "StfClyBW", exactly 0 for "StfClyAK".
bool clay_k_is_default(PyModelCode model, double k_top);

}  // namespace varko
