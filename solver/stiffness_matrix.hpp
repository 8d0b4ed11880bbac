#pragma once
// Lateral pile-head stiffness matrix: the shear and moment reactions of the
// head per unit head deflection (rotation held at zero) and per unit head
// rotation (deflection held at zero), for a sequence of displacements or
// loads, because the soil springs make the terms nonlinear. Also the
// head-loaded step shared with the pushover analysis.

#include <string_view>

#include "input/problem_data.hpp"
#include "output/diagnostics.hpp"
#include "section/section_tables.hpp"
#include "soil/soil_state.hpp"
#include "solver/pile_model.hpp"
#include "solver/solver_state.hpp"
#include "solver/study_results.hpp"

namespace varko {

/// Head values of the 2n load increments: the first n displace the head with its
/// rotation held at zero, the next n rotate it with its deflection held at zero.
struct StepLoads {
  HeadLoadType type_deflection = HeadLoadType::kDeflectionSlope;
  HeadLoadType type_rotation = HeadLoadType::kDeflectionSlope;
  double max_first = 0.0, max_second = 0.0;
};

/// Absolute ratio of a reaction to a displacement.
double stiffness_ratio(double reaction, double displacement);
/// The largest head values of the steps, by the stiffness control's method;
/// method 1 takes the head deflection and slope of load case 1.
StepLoads step_loads(const ProblemData& p, const LoadCaseSummary& first_case);

namespace detail {

/// How the iteration of one head-loaded step ended.
enum class StepOutcome {
  kConverged,
  kNotANumber,        ///< y_1 or dYmax not a number (iteration in the workspace's iteration)
  kExcessDeflection,  ///< not converged after 10 iterations and |y_1| at or above the limit
  kIterationLimit,
  kFailed,  ///< the solve step or a p-y routine set the error number
};

/// Discretises the pile, clears the distributed loads, applies the single
/// soil-movement profile and sets the head condition.
void prepare_head_step(const ProblemData& p, const HeadCondition& head, SoilState& soil, SolverState& s,
                       Diagnostics& d);
/// The nonlinear iteration of a prepared step from its start values (soil
/// moduli, strong rock, thrust bracket and EI with nonlinear bending),
/// without trace lines and without the initial p-y pass.
StepOutcome iterate_head_step(const ProblemData& p, const SectionTables& tables, SoilPass& soil,
                              std::string_view length_label, SolverState& s, Diagnostics& d);
/// Value of step i of n up to x_max: i x_max / n (arithmetic, distribution 1)
/// or x_1 + (x_max - x_1) ln(i) / ln(n) with x_1 = x_max / n (logarithmic).
double stiffness_step_value(double x_max, int n, int i, int distribution);

}  // namespace detail
}  // namespace varko
