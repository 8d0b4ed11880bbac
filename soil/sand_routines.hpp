#pragma once
// Model routines of the sand criteria at one node or print depth: checks,
// warnings and error reports, the curve, the secant modulus, the layer
// integral F0 (and the liquefied-sand substitute integral), and the printed
// curve with its plot records. The p-y framework loops over a layer's nodes
// (top to bottom) and calls these.

#include "soil/py_model_context.hpp"
#include "soil/sand_models.hpp"

namespace varko {

/// Analysis step of "Sand" (Reese et al.) at one node.
void reese_sand_node(const PyNodeContext& ctx, PyLayerRunning& run, PyNodeResult& out, Diagnostics& diag);
/// Printed curve of "Sand".
void reese_sand_print(PyModelIo& io, const PyNodeContext& ctx, PyLayerRunning& run);

/// Analysis step of "API Sand" at one node.
void api_sand_node(const ProblemData& problem, SoilState& soil, const PyNodeContext& ctx, PyLayerRunning& run,
                   PyNodeResult& out, Diagnostics& diag);
/// Printed curve of "API Sand".
void api_sand_print(PyModelIo& io, const PyNodeContext& ctx, PyLayerRunning& run);

/// Analysis step of "Liq Sand" at one node; run.substitute follows run.f0.
void liquefied_sand_node(SoilState& soil, const PyNodeContext& ctx, PyLayerRunning& run, PyNodeResult& out);
/// Printed curve of "Liq Sand".
void liquefied_sand_print(PyModelIo& io, const PyNodeContext& ctx, PyLayerRunning& run);

/// Equivalent depth of the top of a "Sand" or "API Sand" layer whose layers
/// above integrate to `integral`, with the values of the layer's first node.
double sand_layer_equivalent_depth(const PyNodeContext& first, double integral);
/// True when a sand layer's k is the default (top value 0 or less).
inline bool sand_k_is_default(double k_top) { return k_top <= 0.0; }

}  // namespace varko
