#pragma once
// The section model's output for the rest of the run: tables of bending moment,
// bending stiffness and curvature per pile section and axial thrust, the
// nominal axial capacities of the computed sections and the moment capacity at
// the nodes of elastic-plastic sections. The section model alone writes them,
// once per run. The solver reads the stiffness in update_bending_stiffness and
// fn_EI_of_node (solver/load_case.hpp), which give every node the secant
// stiffness of its section at the axial thrust; the LRFD and buckling analyses
// read the nominal moment and axial capacities.

#include "core/capacities.hpp"
#include "core/table.hpp"
#include "core/thrusts.hpp"

namespace varko {

/// One moment versus bending stiffness table, points in order of increasing curvature.
/// USCS: kip-in, kip-in^2, rad/in; SI: kN-m, kN-m^2, rad/m.
struct MeiTable {
  int n_points = 0;
  double thrust = 0.0;          ///< axial thrust, kips or kN
  double nominal_moment = 0.0;  ///< nominal moment capacity, in-lb or kN-m
  Table<double, kMaxMeiPoints> moment;
  Table<double, kMaxMeiPoints> stiffness;
  Table<double, kMaxMeiPoints> curvature;
};

/// The tables of every section and thrust of the run.
struct SectionTables {
  SectionTables() {}  // NOLINT(modernize-use-equals-default): value-initialising it writes no room of the tables
  int n_thrusts = 0;  ///< thrusts with a table
  Table<double, kMaxThrusts> thrust;                                ///< kips or kN, increasing
  LazyTable<LazyTable<MeiTable, kMaxThrusts>, kMaxSections> table;  ///< table(section)(thrust)
  /// Nominal axial structural capacities of the computed sections (lb or kN,
  /// compression positive, tension negative); 0 for the other sections.
  Table<double, kMaxSections> axial_compression, axial_tension;
  /// Elastic-plastic sections: the moment capacity at the node (in-lb or kN-m),
  /// node 1 at the pile head, on the mesh the sections were computed on.
  Table<double, kMaxNodes> moment_capacity;
};

}  // namespace varko
