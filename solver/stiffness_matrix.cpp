// Pile-head stiffness matrix. Each point is one nonlinear analysis of the pile
// under a head condition generated here: a head deflection (or shear) with the
// head held against rotation gives K[2,2] = |V/y| and K[3,2] = |M/y|; a head
// rotation (or moment) with the head held against deflection gives
// K[2,3] = |V/theta| and K[3,3] = |M/theta|. Because the p-y springs soften,
// the terms are computed for a sequence of increasing displacements.

#include "solver/stiffness_matrix.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/units.hpp"
#include "solver/discretise.hpp"
#include "solver/load_case.hpp"

namespace varko {
namespace detail {

void prepare_head_step(const ProblemData& p, const HeadCondition& head, SoilState& soil, SolverState& s,
                       Diagnostics& d) {
  // Load case 0: the single soil-movement profile and no per-case profile.
  discretise_pile(p, p.pile_length, 0, soil, s, d);
  if (d.failed()) return;
  // A head stiffness relates head reactions to head displacements alone, so
  // no distributed lateral load acts during these steps.
  for (int j = 1; j <= s.n_nodes; ++j) s.q_dist(j) = s.q(j) = 0.0;
  store_head_condition(s, head);
  s.max_stress = 0.0;
}

StepOutcome iterate_head_step(const ProblemData& p, const SectionTables& tables, SoilPass& soil,
                              std::string_view length_label, SolverState& s, Diagnostics& d) {
  // The start values and the bending stiffness at the step's thrust, then the
  // iteration without an initial p-y pass.
  const SolveSummary r = iterate(pile_model(p, tables, s), stored_head_condition(s),
                                 solve_options(p, FailurePolicy::kReturnStep, s.load_case, length_label), soil, s, d);
  switch (r.termination) {
    case Termination::kConverged:
      return StepOutcome::kConverged;
    case Termination::kNotANumber:
      return StepOutcome::kNotANumber;
    case Termination::kExcessDeflection:
      return StepOutcome::kExcessDeflection;
    case Termination::kIterationLimit:
      return StepOutcome::kIterationLimit;
    default:
      return StepOutcome::kFailed;
  }
}

double stiffness_step_value(double x_max, int n, int i, int distribution) {
  if (n < 1) return x_max;
  const double x1 = x_max / n;
  if (i <= 1) return x1;  // also n = 1: the single step is x_max
  if (distribution == 1) return i * x_max / n;
  return x1 + (x_max - x1) * std::log(static_cast<double>(i)) / std::log(static_cast<double>(n));
}

}  // namespace detail

double stiffness_ratio(double reaction, double displacement) { return std::fabs(reaction / displacement); }

// Load case 1, or in an LRFD run combination 1 with its factored loads: the
// loads of method 0 and the axial thrust of every step come from the case whose
// head displacements method 1 takes, so that the steps repeat that case.
double first_case_shear(const ProblemData& p) {
  return p.options.use_lrfd ? p.lrfd_combinations(1).factored_shear : p.load_cases(1).condition1;
}
double first_case_moment(const ProblemData& p) {
  return p.options.use_lrfd ? p.lrfd_combinations(1).factored_moment : p.load_cases(1).condition2;
}
double first_case_axial(const ProblemData& p) {
  return p.options.use_lrfd ? p.lrfd_combinations(1).factored_axial : p.load_cases(1).axial;
}

StepLoads step_loads(const ProblemData& p, const LoadCaseSummary& first_case) {
  const StiffnessControl& c = p.stiffness;
  StepLoads sl;
  if (c.method == 1) {
    sl.max_first = first_case.head_deflection;
    sl.max_second = first_case.head_slope;
  } else if (c.method == 2) {
    sl.max_first = c.max_displacement;
    sl.max_second = c.max_rotation;
  } else {
    // Loads of load case 1: shear with zero slope, then moment with zero
    // deflection. A load of no size is replaced by a small one (10 lb or
    // 1 in-lb, or their SI equivalents) so that the head moves.
    const double tiny = static_cast<double>(1e-7f);
    sl.type_deflection = HeadLoadType::kShearSlope;
    sl.type_rotation = HeadLoadType::kDeflectionMoment;
    sl.max_first = first_case_shear(p);
    sl.max_second = first_case_moment(p);
    const bool us = is_uscs(p.options.units);
    if (std::fabs(sl.max_first) < tiny) sl.max_first = us ? 10.0 : 0.04448220133781433;
    if (std::fabs(sl.max_second) < tiny) sl.max_second = us ? 1.0 : 0.00011298480239929631;
  }
  return sl;
}

}  // namespace varko
