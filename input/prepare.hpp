#pragma once
// The values a run derives from the problem as read, before the input echo:
// the convergence tolerance that replaces a zero one, the printed p-y depths
// that are kept, the factored LRFD loads with the load cases and thrusts they
// make, and the thrust list of the bending tables. The echo prints them; once
// the echo has passed, they are written into the problem with the conversion
// of US customary input to computation units, the last write to the problem.

#include <optional>

#include "core/capacities.hpp"
#include "core/error_catalogue.hpp"
#include "core/table.hpp"
#include "core/thrusts.hpp"
#include "input/lrfd_loads.hpp"
#include "input/problem_data.hpp"

namespace varko {

/// The printed p-y depths kept: each depth in input order up to the first one
/// below the pile tip or above the ground surface, which is an input error.
struct AcceptedPrintDepths {
  int count = 0;            ///< depths kept
  int print_py_curves = 0;  ///< 1 when p-y curves are printed at the depths kept
  /// Input error 30 (below the tip) or 29 (above the ground) of depth count + 1.
  std::optional<InputError> error;
};

/// What the echo prints and the analysis reads, derived from the problem as read.
struct DerivedInput {
  /// A lateral LRFD analysis: the factored combinations are the load cases.
  bool factored_loads = false;
  LrfdFactoredLoads lrfd;  ///< input units (lb and in-lb, or kN and kN-m)
  int n_load_cases = 0;    ///< the load cases, or the combinations of an LRFD analysis
  Thrusts thrusts;
  /// Convergence tolerance on the deflections (in or m): a tolerance of 0 or
  /// less is replaced by the smallest one the iteration can honour.
  double tolerance = 0.0;
  bool tolerance_floored = false;  ///< the tolerance as read was 0 or less
  AcceptedPrintDepths print_depths;
  /// Set once the values are in the problem and the problem in computation
  /// units, so that a second call changes nothing.
  bool written = false;
};

/// The derived values of the problem as read, in input units. Writes nothing.
DerivedInput derive_input(const ProblemData& as_read);

/// Writes the derived values into the problem and converts US customary input
/// to computation units (feet to inches, pcf to pci, psf to psi), once: the
/// last write to the problem, made after the echo.
void to_computation_units(ProblemData& p, DerivedInput& d);

}  // namespace varko
