#pragma once
// Tables of bending moment, bending stiffness and curvature per pile section
// and axial thrust. The section model fills them once per run. The solver reads
// the stiffness in update_bending_stiffness and fn_EI_of_node (solver/load_case.hpp),
// which give every node the secant stiffness of its section at the axial thrust;
// the LRFD and buckling analyses read the nominal moment capacity.

#include "core/capacities.hpp"
#include "core/table.hpp"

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
struct MeiTables {
  MeiTables() {}      // NOLINT(modernize-use-equals-default): value-initialising it writes no room of the tables
  int n_thrusts = 0;  ///< thrusts with a table
  Table<double, kMaxThrusts> thrust;                                ///< kips or kN, increasing
  LazyTable<LazyTable<MeiTable, kMaxThrusts>, kMaxSections> table;  ///< table(section)(thrust)
};

}  // namespace varko
