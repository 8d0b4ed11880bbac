#pragma once
// Working state of the pile solver: the finite-difference nodes, the
// recursion of the equation solver, the iteration of a load case and the
// results kept per load case.

#include "core/capacities.hpp"
#include "core/table.hpp"
#include "core/type_codes.hpp"
#include "soil/pisa_springs.hpp"
#include "solver/beam_system.hpp"

namespace varko {

/// Node arrays: one entry per finite-difference station, node 1 at the pile head.
using NodeArray = Table<double, kMaxNodes>;
using NodeFlags = Table<int, kMaxNodes>;

/// One trace line of the load-case iteration.
struct IterationTrace {
  int iteration = 0;
  double y_top = 0.0;
  double dymax = 0.0;
  int node = 0;
  double delta_dymax = 0.0;
};

/// Values kept for a load case after its results step.
struct LoadCaseSummary {
  HeadLoadType load_type = HeadLoadType::kShearMoment;
  double load1 = 0.0, load2 = 0.0, axial = 0.0;  ///< as entered
  double head_deflection = 0.0;
  double head_slope = 0.0;        ///< radians
  double head_shear = 0.0;        ///< shear at node 1
  double head_moment = 0.0;       ///< entered or computed pile-head moment
  double max_moment = 0.0;        ///< signed, largest magnitude
  double max_moment_depth = 0.0;  ///< along the pile, in or m
  double max_shear = 0.0;
  double max_shear_depth = 0.0;
  int iterations = 0;
  int zero_deflection_points = 0;
  bool beyond_table = false;                   ///< a node's curvature passed the end of its table (stored only)
  Table<double, kMaxSections> section_moment;  ///< signed moment of largest magnitude per section
  Table<int, kMaxSections> section_moment_node;
  Table<double, kMaxSections> section_shear;
  Table<int, kMaxSections> section_shear_node;
};

/// Working tables of the pile solver for one run.
struct SolverState {
  SolverState() {}  // NOLINT(modernize-use-equals-default): value-initialising it writes no room of the case tables
  // Discretisation.
  int n_nodes = 0;       ///< N = increments + 1
  double h = 0.0;        ///< increment length, in or m
  double length = 0.0;   ///< pile length of the current discretisation
  NodeArray depth;       ///< along the pile axis below the head
  NodeArray vdepth;      ///< vertical depth = depth cos(batter)
  NodeArray y;           ///< deflection; entry N+1 holds the imaginary node below the tip
  NodeArray es;          ///< secant soil modulus p/y, force/length^2
  NodeArray ei;          ///< current bending stiffness
  NodeArray ei_elastic;  ///< bending stiffness before any nonlinear update (stored only)
  NodeArray q;           ///< load per unit length acting at the node (with the soil-movement term)
  NodeArray q_dist;      ///< distributed load of the profile in force
  NodeArray soil_move;   ///< free-field lateral soil movement
  NodeFlags section;     ///< pile section of the node
  NodeFlags layer;       ///< soil layer of the node, 0 above the ground
  Table<int, kMaxSections> section_first, section_last;  ///< node range of every section
  NodeFlags node_beyond_table;  ///< node's curvature beyond its moment-curvature table (stored only)

  // Equation solver.
  double y0 = 0.0, ym1 = 0.0;      ///< imaginary deflections above the head (y_0 and y_-1)
  double v_tip = 0.0;              ///< tip shear used by the last solve
  NodeArray ra, rb, rc, rd, rdiv;  ///< recursion coefficients a, b, c, d and divisor D
  Table<double, 25> head_a;        ///< head system, by columns, leading dimension 5
  Table<double, 5> head_b, head_x;
  double dymax = 0.0, prev_dymax = 0.0, delta_dymax = 0.0;
  int dymax_node = 0;
  int singular_step = 0;        ///< elimination step of the last solve whose pivot fell to rounding level; 0 none
  double singular_pivot = 0.0;  ///< that pivot
  int negative_divisors = 0;    ///< divisors of the last solve's recursion that were not positive
  /// A study's trial is being solved (set by iterate() for the trial's
  /// failure policy): a singular system (a pile with no lateral resistance
  /// left for the load) ends the trial and is noted in singular_trial,
  /// instead of stopping the run with runtime error 11.
  bool singular_ends_trial = false;
  bool singular_trial = false;  ///< the trial's system was found singular
  bool excess_trial = false;    ///< the last trial ended on the excess deflection limit

  // The PISA soil reaction components beyond p(v): a distributed moment
  // spring along the pile and the base shear and base moment springs at the
  // tip. The existing recursion carries neither, so a run with them solves
  // each iteration by the banded system of the pile instead.
  bool banded = false;    ///< the run's pile is solved by the banded system
  NodeArray rotation;     ///< rotation of the last solve at the nodes (banded solve): dy/dx, or theta below
  PisaSpringOutput pisa;  ///< distributed moment and base springs of the PISA layers, from the soil pass
  BeamWorkspace beam;     ///< the banded system and its factors
  // The shear deformation of the pile (Timoshenko beam), solved by the banded
  // system, whose rotation is then the section rotation theta: the elastic
  // shear stiffness kGA of every node, set once per mesh and constant through
  // the iterations (the bending stiffness stays the nonlinear one of the
  // moment-curvature tables).
  bool shear_deformation = false;
  NodeArray shear_stiffness;  ///< kGA of the node, lb or kN

  // Load case being analysed.
  int load_case = 0;
  HeadLoadType load_type = HeadLoadType::kShearMoment;
  double load1 = 0.0, load2 = 0.0, axial = 0.0;
  int iteration = 0;
  int thrust_bracket = 1;
  bool beyond_table = false;
  Table<IterationTrace, 5> last_traces;  ///< trace of the last five iterations
  bool stiffness_mode = false;           ///< results step runs for the pile-head stiffness analysis

  // Node results of the results step.
  NodeArray slope, moment, shear, reaction, stress;
  double max_stress = 0.0;  ///< largest combined stress of the case (stored only)
  double max_moment_imbalance = 0.0, max_force_imbalance = 0.0;
  int moment_imbalance_node = 0, force_imbalance_node = 0;
  double head_shear = 0.0, head_moment = 0.0, head_slope = 0.0;

  // Values kept per load case.
  int n_cases_done = 0;
  LazyTable<LoadCaseSummary, kMaxLoadCases> cases;
  LazyTable<NodeArray, kMaxLoadCases> case_y, case_moment, case_shear, case_reaction, case_ei;
};

}  // namespace varko
