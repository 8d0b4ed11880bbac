#pragma once
// The soil profile of a run: the layer table and the property profiles built
// from the layer records, the node and print-depth ranges of every layer, and
// the lookups of strength, epsilon-50, friction angle, J and the averages from
// the ground surface at a vertical depth below the pile head.

#include <string_view>

#include "core/capacities.hpp"
#include "core/table.hpp"
#include "input/problem_data.hpp"
#include "output/diagnostics.hpp"
#include "output/unit_labels.hpp"
#include "soil/soil_state.hpp"
#include "soil/spring_query.hpp"

namespace varko {

/// Builds the layer table and the soil property profiles from the layer records.
void build_layer_table(const ProblemData& p, SoilState& soil);
/// Node range of every layer for the nodes at vertical depths vdepth(1..n_nodes).
void Assign_Nodes_To_Layers(const ProblemData& p, const NodeValues& vdepth, int n_nodes, SoilState& soil,
                            Diagnostics& d);
/// Layer of every node from the node ranges (0 above the ground).
void layer_of_nodes(const ProblemData& p, const SoilState& soil, int n_nodes, Table<int, kMaxNodes>& node_layer);
/// Print-depth range of every layer.
void Assign_PY_Output_Depths_To_Layers(const ProblemData& p, int n_depths, SoilState& soil, Diagnostics& d);
/// Runtime error 29 test of layer k; true (and error 229 stored) when the layer lacks a node.
/// iteration_pass selects the message of the pass made in the first iteration.
bool layer_lacks_node(const ProblemData& p, const SoilState& soil, const SpringQuery& q, std::string_view length_unit,
                      int k, bool iteration_pass, Diagnostics& d);

// --- Lookups (vertical depth below the pile head unless stated) ----------

/// What the profile lookups read: the layer records, the profiles, the pile and the unit labels.
struct ProfileView {
  const ProblemData& problem;
  const SoilState& soil;
  double pile_length;  ///< in or m: a depth at the pile tip takes the value above it
  double h;            ///< increment length, in or m: the tolerance below the deepest data
  const UnitLabels& labels;
};

/// Strength at a depth and whether the depth lies on an interior profile point.
struct Strength {
  double value = 0.0;            ///< undrained shear strength or rock compressive strength, psi or kPa
  bool at_profile_node = false;  ///< depth within 1e-6 of an interior profile point
};

/// Class of a layer's soil at a layer interface, for the strength taken there:
/// 1 cohesive, 2 cohesionless, 3 rock, 4 user curves, 5 elastic subgrade, 0 other.
int interface_soil_class(PyModelCode model, double strength_at_interface);
/// Strength at depth (undrained shear strength or rock compressive strength).
Strength fn_c(const ProfileView& v, double x, Diagnostics& d);
/// Epsilon-50 at depth.
double eps50_at(const ProfileView& v, double x);
/// Friction angle at depth; input error 4 below the data.
double friction_angle_at(const ProfileView& v, double x, Diagnostics& d);
/// J at depth (0 below the data).
double j_at(const ProfileView& v, double x);
/// Mean strength between the ground surface and the depth; input error 3 below the data.
double average_strength_above(const ProfileView& v, double x, Diagnostics& d);
/// Mean effective unit weight between the ground surface and the depth; input error 15.
double average_unit_weight_above(const ProfileView& v, double x, Diagnostics& d);

}  // namespace varko
