// Drives the clay, sand, rock and other criteria over the nodes of a layer: looks up what
// each node needs into a PyNodeContext, computes the equivalent depth of the
// layer top at its first node (layering correction, Georgiadis 1983), calls
// the model's node or print routine and stores the secant modulus, the
// soil-movement load term and the layer integral it returns.

#include <cmath>

#include "core/units.hpp"
#include "soil/clay_routines.hpp"
#include "soil/other_routines.hpp"
#include "soil/py_curve_common.hpp"
#include "soil/py_framework.hpp"
#include "soil/py_models.hpp"
#include "soil/rock_routines.hpp"
#include "soil/sand_routines.hpp"

namespace varko {
namespace {

bool cohesive(PyModelCode m) {
  return m == PyModelCode::kSoftClay || m == PyModelCode::kSoftClyJ || m == PyModelCode::kStfClyBW ||
         m == PyModelCode::kStfClyAW || m == PyModelCode::kStfClyAK;
}

bool uses_layering_correction(PyModelCode m) {
  return cohesive(m) || m == PyModelCode::kSand || m == PyModelCode::kApiSand || m == PyModelCode::kCemSilt;
}

// Models that read the strength profile with fn_c.
bool uses_strength(PyModelCode m) {
  return cohesive(m) || m == PyModelCode::kCemSilt || m == PyModelCode::kWeakRock || m == PyModelCode::kVuggyLS;
}

// Models that read the friction-angle profile.
bool uses_friction(PyModelCode m) {
  return m == PyModelCode::kSand || m == PyModelCode::kApiSand || m == PyModelCode::kCemSilt;
}

bool k_is_default(PyModelCode m, double k_top) {
  return cohesive(m) ? clay_k_is_default(m, k_top) : sand_k_is_default(k_top);
}

// Bending stiffness of the pile at the node, or interpolated between the nodes at a print depth.
double ei_at(const SoilState& soil, const SpringQuery& s, const PyNodeContext& ctx) {
  if (!soil.print_mode) return s.ei(ctx.node);
  const double d = ctx.depth_below_head;
  if (s.n_nodes < 1) return 0.0;
  if (d <= s.depth(1)) return s.ei(1);
  for (int j = 2; j <= s.n_nodes; ++j) {
    if (d <= s.depth(j)) {
      const double d1 = s.depth(j - 1), d2 = s.depth(j);
      return d2 > d1 ? s.ei(j - 1) + (s.ei(j) - s.ei(j - 1)) * (d - d1) / (d2 - d1) : s.ei(j);
    }
  }
  return s.ei(s.n_nodes);
}

// Everything of node (or print depth) i except the depth used by the equations.
void fill_context(PyModelIo& io, const SpringQuery& s, int layer, int i, PyNodeContext& ctx) {
  const ProblemData& p = io.problem;
  const SoilState& soil = io.soil;
  const SoilLayer& L = p.layers(layer);
  const PyModelCode model = L.model;
  ctx.units = p.options.units;
  ctx.layer = layer;
  ctx.node = i;
  ctx.first_node = i == soil.range_first;
  ctx.last_node = i == soil.range_last;
  ctx.depth_below_head = range_axial_depth(soil, s, i);
  ctx.vertical_depth = range_vertical_depth(soil, s, i);
  ctx.z = ctx.vertical_depth - soil.ground_depth;
  ctx.x_top_equivalent = soil.eq_depth_top(layer);
  ctx.layer_integral = soil.f0(layer);
  ctx.layer_bottom = soil.layer_bottom(layer);
  ctx.top_below_ground = soil.layer_top(layer) - soil.ground_depth;
  ctx.top_node = soil.first_node(layer);
  ctx.bottom_node = soil.last_node(layer);
  ctx.pile_length = s.length;
  ctx.layer1_thickness = soil.layer_bottom(1) - soil.layer_top(1);
  ctx.pile_head_below_ground = soil.ground_depth < -1e-5;
  ctx.below_rock = soil.n_stop_layers > 0;
  ctx.h = s.h;
  ctx.b = s.pile.width_at(ctx.depth_below_head);
  const PyMultipliers m = py_multipliers_at(io.problem, ctx.depth_below_head);
  ctx.pm = m.pm;
  ctx.ym = m.ym;
  ctx.ground_slope = p.ground_slope;
  ctx.batter = p.batter;
  ctx.theta = p.effective_slope;
  ctx.deflection = soil.print_mode ? soil.print_deflection(i) : s.y(i);
  ctx.soil_movement = soil.print_mode ? 0.0 : s.soil_move(i);
  ctx.distributed_load = soil.print_mode ? 0.0 : s.q_dist(i);
  ctx.use_soil_movement = p.options.soil_movement_one || p.options.soil_movement_all;
  ctx.cyclic = p.options.cyclic;
  ctx.cycles = soil.load_cycles;
  ctx.k = layer_value_at_depth(L.top.k, L.bottom.k, L.top_depth, L.bottom_depth, ctx.vertical_depth);
  ctx.k_default = k_is_default(model, L.top.k);
  if (model == PyModelCode::kMassRock) ctx.ei = ei_at(soil, s, ctx);
  const ProfileView v = profile_view(io, s);
  Diagnostics& d = io.diag;
  ctx.eps50 = eps50_at(v, ctx.vertical_depth);
  ctx.j = model == PyModelCode::kSoftClyJ ? j_at(v, ctx.vertical_depth) : soil.soft_clay_j;

  ctx.gamma = average_unit_weight_above(v, ctx.vertical_depth, d);
  if (d.failed()) return;
  if (uses_strength(model)) {
    const Strength c = fn_c(v, ctx.vertical_depth, d);
    ctx.c = c.value;
    ctx.at_profile_node = c.at_profile_node;
    if (d.failed()) return;
    if (layer == 1 && cohesive(model)) ctx.c_avg = average_strength_above(v, ctx.vertical_depth, d);
  }
  if (uses_friction(model)) {
    // The friction angle is held in degrees as input.
    ctx.phi = friction_angle_at(v, ctx.vertical_depth, d) * kDegreesToRadians;
  }
}

void call_node(PyModelIo& io, PyModelCode model, const PyNodeContext& ctx, PyLayerRunning& run, PyNodeResult& out) {
  switch (model) {
    case PyModelCode::kSoftClay:
    case PyModelCode::kSoftClyJ:
      soft_clay_node(model, ctx, run, out, io.diag);
      return;
    case PyModelCode::kStfClyBW:
      stiff_clay_water_node(ctx, run, out, io.diag);
      return;
    case PyModelCode::kStfClyAW:
    case PyModelCode::kStfClyAK:
      stiff_clay_dry_node(io.soil, model, ctx, run, out, io.diag);
      return;
    case PyModelCode::kSand:
      reese_sand_node(ctx, run, out, io.diag);
      return;
    case PyModelCode::kApiSand:
      api_sand_node(io.problem, io.soil, ctx, run, out, io.diag);
      return;
    case PyModelCode::kWeakRock:
      weak_rock_node(io.problem, io.soil, io.labels, ctx, run, out, io.diag);
      return;
    case PyModelCode::kVuggyLS:
      vuggy_limestone_node(io.soil, ctx, run, out, io.diag);
      return;
    case PyModelCode::kMassRock:
      massive_rock_node(io.problem, io.soil, io.labels, ctx, run, out, io.diag);
      return;
    case PyModelCode::kCemSilt:
      cemented_silt_node(io.soil, ctx, run, out, io.diag);
      return;
    case PyModelCode::kKSLoess:
      loess_node(io.problem, io.soil, ctx, run, out, io.diag);
      return;
    case PyModelCode::kPiedmont:
      piedmont_node(io.problem, io.soil, ctx, run, out);
      return;
    default:
      liquefied_sand_node(io.soil, ctx, run, out);
      return;
  }
}

void call_print(PyModelIo& io, PyModelCode model, const PyNodeContext& ctx, PyLayerRunning& run) {
  switch (model) {
    case PyModelCode::kSoftClay:
    case PyModelCode::kSoftClyJ:
      soft_clay_print(io, model, ctx, run);
      return;
    case PyModelCode::kStfClyBW:
      stiff_clay_water_print(io, ctx, run);
      return;
    case PyModelCode::kStfClyAW:
    case PyModelCode::kStfClyAK:
      stiff_clay_dry_print(io, model, ctx, run);
      return;
    case PyModelCode::kSand:
      reese_sand_print(io, ctx, run);
      return;
    case PyModelCode::kApiSand:
      api_sand_print(io, ctx, run);
      return;
    case PyModelCode::kWeakRock:
      weak_rock_print(io, ctx, run);
      return;
    case PyModelCode::kVuggyLS:
      vuggy_limestone_print(io, ctx, run);
      return;
    case PyModelCode::kMassRock:
      massive_rock_print(io, ctx, run);
      return;
    case PyModelCode::kCemSilt:
      cemented_silt_print(io, ctx, run);
      return;
    case PyModelCode::kKSLoess:
      loess_print(io, ctx, run);
      return;
    case PyModelCode::kPiedmont:
      piedmont_print(io, ctx, run);
      return;
    default:
      liquefied_sand_print(io, ctx, run);
      return;
  }
}

}  // namespace

void clay_sand_py(PyModelIo& io, const SpringQuery& q, SpringOutput* out_tables, int layer) {
  SoilState& soil = io.soil;
  const PyModelCode model = io.problem.layers(layer).model;
  PyLayerRunning run;
  run.f0 = soil.f0(layer);
  run.substitute = soil.f0_substitute(layer);
  for (int i = soil.range_first; i <= soil.range_last; ++i) {
    PyNodeContext ctx;
    fill_context(io, q, layer, i, ctx);
    if (io.diag.failed()) return;
    // Equivalent depth of the layer top, at the layer's first node of an
    // analysis pass (the Reese sand criteria only while it is still unset).
    if (!soil.print_mode && ctx.first_node && uses_layering_correction(model) &&
        !layering_correction_off(soil, layer)) {
      const bool unset = soil.eq_depth_top(layer) == kEquivalentDepthUnset;
      if (model != PyModelCode::kSand || unset) {
        const double F = layering_integral_above(soil, layer);
        const EquivalentDepthInputs in{model, ctx.b,      ctx.c, ctx.phi, ctx.gamma, ctx.j, ctx.z, ctx.top_below_ground,
                                       F,     ctx.cyclic, true};
        // The same inputs give the same depth: it is computed again only
        // when one of them has changed (or was never seen in this run).
        if (unset || !(soil.eq_depth_inputs(layer) == in)) {
          if (cohesive(model)) {
            soil.eq_depth_top(layer) = clay_equivalent_depth(model, ctx, F);
          } else if (model == PyModelCode::kCemSilt) {
            soil.eq_depth_top(layer) = cemented_silt_equivalent_depth(ctx, F);
          } else {
            soil.eq_depth_top(layer) = sand_layer_equivalent_depth(ctx, F);
          }
          soil.eq_depth_inputs(layer) = in;
        }
      }
      ctx.x_top_equivalent = soil.eq_depth_top(layer);
    }
    ctx.x = uses_layering_correction(model) ? equation_depth(io.problem, soil, layer, ctx.vertical_depth) : ctx.z;
    if (soil.print_mode) {
      call_print(io, model, ctx, run);
      if (io.diag.failed()) return;
      continue;
    }
    PyNodeResult out;
    call_node(io, model, ctx, run, out);
    if (io.diag.failed()) return;
    store_secant_modulus(*out_tables, i, out.es);
    if (out.store_load_term) out_tables->q(i) = out.load_term;
  }
  if (!soil.print_mode) {
    soil.f0(layer) = run.f0;
    soil.f0_substitute(layer) = run.substitute;
  }
}

}  // namespace varko
