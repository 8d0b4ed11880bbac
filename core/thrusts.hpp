#pragma once
// A list of axial thrusts, the axial loads at which the bending tables of the
// pile sections are computed.

#include "core/capacities.hpp"
#include "core/table.hpp"

namespace varko {

/// Axial thrusts, kips or kN, compression positive, in increasing order.
struct Thrusts {
  int n = 0;
  Table<double, kMaxThrusts> value;
};

}  // namespace varko
