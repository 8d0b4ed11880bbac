#pragma once
// Model routines of the cemented c-phi soil, loess and Piedmont residual soil
// criteria at one node or print depth: checks and error reports, the curve,
// the secant modulus, the layer integral F0 (cemented silt) and the printed
// curve with its plot records. The p-y framework loops over a layer's nodes
// (top to bottom) and calls these.

#include "soil/other_models.hpp"
#include "soil/py_model_context.hpp"

namespace varko {

/// Analysis step of "Cem Silt" at one node: Es, load term and F0.
void cemented_silt_node(SoilState& soil, const PyNodeContext& ctx, PyLayerRunning& run, PyNodeResult& out,
                        Diagnostics& diag);
/// Printed curve of "Cem Silt".
void cemented_silt_print(PyModelIo& io, const PyNodeContext& ctx, PyLayerRunning& run);
/// Equivalent depth of the top of a "Cem Silt" layer whose layers above
/// integrate to `integral`, with the values of the layer's first node.
double cemented_silt_equivalent_depth(const PyNodeContext& first, double integral);

/// Analysis step of "KS Loess" at one node (no soil-movement term).
void loess_node(const ProblemData& problem, const SoilState& soil, const PyNodeContext& ctx, PyLayerRunning& run,
                PyNodeResult& out, Diagnostics& diag);
/// Printed curve of "KS Loess".
void loess_print(PyModelIo& io, const PyNodeContext& ctx, PyLayerRunning& run);

/// Analysis step of "Piedmont" at one node (no soil-movement term).
void piedmont_node(const ProblemData& problem, const SoilState& soil, const PyNodeContext& ctx, PyLayerRunning& run,
                   PyNodeResult& out);
/// Printed curve of "Piedmont".
void piedmont_print(PyModelIo& io, const PyNodeContext& ctx, PyLayerRunning& run);

}  // namespace varko
