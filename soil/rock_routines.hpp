#pragma once
// Model routines of the rock criteria at one node or print depth: the rock
// property lookups, checks, warnings and error reports, the curve, the secant
// modulus and the printed curve with its plot records. The p-y framework
// loops over a layer's nodes (top to bottom) and calls these.

#include "soil/py_model_context.hpp"
#include "soil/rock_models.hpp"

namespace varko {

/// Analysis step of "WeakRock" at one node: Es and the soil-movement load term.
void weak_rock_node(const ProblemData& problem, SoilState& soil, const UnitLabels& labels, const PyNodeContext& ctx,
                    PyLayerRunning& run, PyNodeResult& out, Diagnostics& diag);
/// Printed curve of "WeakRock" at one print depth.
void weak_rock_print(PyModelIo& io, const PyNodeContext& ctx, PyLayerRunning& run);

/// Analysis step of "Vuggy LS" at one node (no soil-movement term).
void vuggy_limestone_node(SoilState& soil, const PyNodeContext& ctx, PyLayerRunning& run, PyNodeResult& out,
                          Diagnostics& diag);
/// Printed curve of "Vuggy LS".
void vuggy_limestone_print(PyModelIo& io, const PyNodeContext& ctx, PyLayerRunning& run);

/// Analysis step of "MassRock" at one node (no soil-movement term).
void massive_rock_node(const ProblemData& problem, const SoilState& soil, const UnitLabels& labels,
                       const PyNodeContext& ctx, PyLayerRunning& run, PyNodeResult& out, Diagnostics& diag);
/// Printed curve of "MassRock".
void massive_rock_print(PyModelIo& io, const PyNodeContext& ctx, PyLayerRunning& run);

/// Compressive strength of massive rock at vertical depth x: the strength
/// lookup of fn_c over the massive-rock profile (clay layers keep their
/// strength profile values for the interface rules).
double fn_HB_qu_at_DepthX(const ProblemData& problem, const SoilState& soil, const UnitLabels& labels, double x,
                          double pile_length, Diagnostics& diag);
/// RQD (percent) at vertical depth x; input errors 31 and 49.
double weak_rock_rqd_at(const ProblemData& problem, const SoilState& soil, double x, Diagnostics& diag);

}  // namespace varko
