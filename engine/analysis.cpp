// The load cases of a run after the bending tables, conventional or LRFD:
// each case solved, the p-y curves printed after the first, its results
// computed and then written (chapter, plot records, results document), the
// pile-length study of the cases that ask for it, and the summaries.

#include "engine/analysis.hpp"

#include <algorithm>

#include "engine/errors.hpp"
#include "engine/recording.hpp"
#include "engine/soil_run.hpp"
#include "engine/studies.hpp"
#include "engine/unit_system.hpp"
#include "output/plot.hpp"
#include "output/report.hpp"
#include "report/load_case_report.hpp"
#include "report/lrfd_report.hpp"
#include "report/summaries.hpp"
#include "soil/py_framework.hpp"
#include "solver/discretise.hpp"
#include "solver/load_case.hpp"
#include "solver/lrfd.hpp"
#include "solver/pisa_reactions.hpp"
#include "solver/results.hpp"
#include "solver/soil_springs.hpp"

namespace varko {

ReportStyle report_style(const RunState& rs) {
  const Options& o = rs.problem.options;
  return ReportStyle{rs.run.labels, uscs(rs), o.narrow_report, o.summary_only};
}

void discretise_pile(RunState& rs, double pile_length, int load_case) {
  discretise_pile(rs.problem, pile_length, load_case, rs.soil, rs.solver, rs.run.diag);
}

void set_load_case_values(RunState& rs, int load_case) { set_load_case_values(rs.problem, load_case, rs.solver); }

void node_results(RunState& rs) {
  for (int j = 1; j <= rs.solver.n_nodes; ++j) node_result(rs.problem, rs.solver, j);
}

void apply_lrfd_distributed_loads(RunState& rs, int combination) {
  LrfdTypeLoads loads;
  lrfd_type_loads(rs.problem, rs.solver, loads);
  write_lrfd_type_loads(report_channel(rs), report_style(rs), rs.solver, loads);
  apply_lrfd_distributed_loads(rs.problem, combination, loads, rs.solver);
}

void solve_load_case(RunState& rs, int load_case) {
  Diagnostics& d = rs.run.diag;
  discretise_pile(rs, rs.problem.pile_length, load_case);
  if (d.failed()) return;
  if (rs.problem.options.use_lrfd) apply_lrfd_distributed_loads(rs, load_case);
  Channel& msg = d.message_channel();
  write_line(msg, Line().a("Computing lateral response of pile for load number ").i0(load_case));
  d.start_case();
  set_load_case_values(rs, load_case);
  SolverState& s = rs.solver;
  for (int j = 1; j <= s.n_nodes + 1; ++j) s.y(j) = 0.0;
  SoilSpringPass soil(model_io(rs), rs.solver);
  iterate(pile_model(rs.problem, rs.section_tables, s), stored_head_condition(s),
          solve_options(rs.problem, FailurePolicy::kStopRun, load_case, rs.run.labels.length), soil, s, d);
}

void print_py_curves_first_case(RunState& rs) {
  if (rs.problem.options.print_py_curves == 1) {
    print_soil_curves(rs);
    return;
  }
  write_plot_record(rs.run.plot, plot_record().i(0, 5), "Line 6 : number of output p-y curves");
}

void write_load_case_results(RunState& rs, int n) {
  const LoadCaseChecks checks = compute_load_case_results(rs.problem, rs.section_tables, n, rs.solver, rs.run.diag);
  const ProblemData& p = rs.problem;
  const SolverState& s = rs.solver;
  const bool stiffness = s.stiffness_mode;
  const bool report = !p.options.summary_only && !stiffness;
  const ReportStyle st = report_style(rs);
  Channel& rep = report_channel(rs);
  if (report) {
    write_load_case_chapter(rep, st, p, s, n);
    if (p.options.analysis_type == kAnalysisConventional)
      write_pisa_reactions(
          rep, st, pisa_case_reactions(s, has_pisa_layers(p), pisa_switches(p.options), p.options.print_increment));
  }
  if (report && !p.options.compute_kmatrix && checks.within_limits) {
    write_output_verification(rep);
  } else if (checks.imbalance_too_large) {
    write_imbalance_warning(rep, message_channel(rs), st, s);
  }
  if (report) write_load_case_summary(rep, st, s.cases(std::clamp(n, 1, kMaxLoadCases)), n);
  if (!stiffness) write_moment_capacity_warnings(rep, st, s, checks);
  if (stiffness) return;
  // The PISA reactions at every node, for the results document and the plot records that close the plot file.
  PisaCaseRecord pisa{n, pisa_case_reactions(s, has_pisa_layers(p), pisa_switches(p.options), 1)};
  record_load_case(rs, n, pisa.reactions);
  write_load_case_records(rs.run.plot, st, p, s, n);
  if (pisa.reactions.pisa) rs.pisa_records.push_back(pisa);
}

void run_conventional_analysis(RunState& rs) {
  reset_soil_state(rs.problem, rs.soil);
  build_layer_table(rs.problem, rs.soil);
  Channel& msg = message_channel(rs);
  const int n_cases = std::clamp(rs.problem.n_load_cases, 0, kMaxLoadCases);
  rs.solver.n_cases_done = 0;
  for (int n = 1; n <= n_cases; ++n) {
    solve_load_case(rs, n);
    // A displacement-and-moment case that did not converge is still reported.
    const bool unconverged_type4 =
        is_error(rs, RuntimeError::kNoConvergence) && rs.solver.load_type == HeadLoadType::kDeflectionMoment;
    if (failed(rs) && !unconverged_type4) return;
    write_line(msg, Line().a("The convergence criteria have been met for load case ").i0(n));
    if (n == 1) {
      const int before = rs.run.diag.error_number;
      print_py_curves_first_case(rs);
      if (failed(rs) && rs.run.diag.error_number != before) return;
    }
    write_load_case_results(rs, n);
    // The study of pile-head deflection against pile length, for the cases
    // that ask for it; only a case with a head shear can be studied.
    const LoadCase& lc = rs.problem.load_cases(n);
    if (lc.run_length_study && gives_shear(lc.load_type)) {
      run_pile_length_study(rs, n);
      if (failed(rs)) return;
    } else {
      write_zero_line11(rs.run.plot, rs.problem.options.use_lrfd, n);
    }
    write_line(msg, Line().a("Completed Analysis for Load Case ").i0(n));
    write_blank_lines(msg, 1);
    if (failed(rs)) return;
  }
  write_conventional_summary(report_channel(rs), rs.run.plot, report_style(rs), rs.problem, rs.solver);
  write_line(msg, "Completed Analysis of All Pile Loading Cases");
  write_blank_lines(msg, 1);
}

void run_lrfd_analysis(RunState& rs) {
  reset_soil_state(rs.problem, rs.soil);
  build_layer_table(rs.problem, rs.soil);
  Channel& msg = message_channel(rs);
  const int n_cases = std::clamp(rs.problem.n_lrfd_combinations, 0, std::min(kMaxLrfdCombinations, kMaxLoadCases));
  rs.solver.n_cases_done = 0;
  for (int n = 1; n <= n_cases; ++n) {
    solve_load_case(rs, n);
    if (failed(rs)) return;
    write_line(msg, Line().a("The convergence criteria have been met for load case ").i0(n));
    if (n == 1) {
      print_py_curves_first_case(rs);
      if (failed(rs)) return;
    }
    write_load_case_results(rs, n);
    write_zero_line11(rs.run.plot, rs.problem.options.use_lrfd, n);
    write_line(msg, Line().a("Completed Analysis for Load Case ").i0(n));
    write_blank_lines(msg, 1);
    if (failed(rs)) return;
  }
  const LrfdSummary summary = lrfd_summary(rs.problem, rs.section_tables, rs.solver, rs.run.diag);
  write_lrfd_summaries(report_channel(rs), rs.run.plot, report_style(rs), rs.problem, rs.solver, summary);
  write_line(msg, "Completed Analysis of All Pile Loading Cases");
  write_blank_lines(msg, 1);
}

}  // namespace varko
