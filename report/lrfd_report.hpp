#pragma once
// The LRFD summaries of a run in the report, with their "Line 13" records,
// and the distributed loads of the load types.

#include "input/problem_data.hpp"
#include "output/channels.hpp"
#include "report/report_style.hpp"
#include "solver/lrfd.hpp"
#include "solver/lrfd_checks.hpp"
#include "solver/solver_state.hpp"

namespace varko {

/// The sums of the distributed lateral loads of each LRFD load type that
/// carries load, at the nodes that carry it, before a combination is solved.
void write_lrfd_type_loads(Channel& rep, const ReportStyle& style, const SolverState& s, const LrfdTypeLoads& loads);
/// Summary of pile responses, the LRFD performance table of the checks in sum,
/// their verdicts, the greatest developed fractions and the "Line 13" records.
void write_lrfd_summaries(Channel& rep, Channel& plot, const ReportStyle& style, const ProblemData& p,
                          const SolverState& st, const LrfdSummary& sum);

}  // namespace varko
