// One call of the engine, as `Analysis::run` sequences it: the reset of the
// store, the run files, the input and its echo, the section tables, the load
// cases, the analyses after them and the end block.

#include "engine/run_sequence.hpp"

#include <unistd.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>

#include "engine/analysis.hpp"
#include "engine/errors.hpp"
#include "engine/recording.hpp"
#include "engine/run_files.hpp"
#include "engine/section_run.hpp"
#include "engine/studies.hpp"
#include "engine/unit_system.hpp"
#include "input/prepare.hpp"
#include "input/reader.hpp"
#include "output/fortran_format.hpp"
#include "output/plot.hpp"
#include "output/report.hpp"
#include "report/echo.hpp"
#include "report/pisa_records.hpp"
#include "report/summaries.hpp"
#include "solver/analysis.hpp"
#include "solver/buckling.hpp"
#include "solver/lrfd.hpp"
#include "solver/pushover.hpp"
#include "solver/stiffness_matrix.hpp"

namespace varko {
namespace {

double wall_seconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Input error of a file whose first line is not the tag "VARKOV8".
void report_missing_tag(RunState& rs) {
  for (Channel* ch : {&report_channel(rs), &message_channel(rs)}) {
    write_blank_lines(*ch, 1);
    write_line(*ch, error_heading(InputError::kMissingTag));
    write_blank_lines(*ch, 1);
    write_line(*ch, "Problem:  The first line of the input data file is not the tag line VARKOV8,");
    write_line(*ch, "          so the file is not an input data file of this program.");
    write_line(*ch, "Solution: Check the name of the input data file, and start the file with the line VARKOV8.");
  }
  input_error_stop(rs, InputError::kMissingTag);
}

// Plot record "Line 1" (analysis type, unit system, stiffness-matrix flag),
// the only record without a tag.
void write_plot_line1(RunState& rs) {
  const Options& o = rs.problem.options;
  Line rec = plot_record();
  rec.i(o.analysis_type, 5).i(static_cast<int>(o.units), 5).i(o.compute_kmatrix ? 1 : 0, 5);
  write_plot_record(rs.run.plot, rec);
}

// The heading of the section computations and the source of their thrusts.
void write_section_heading(RunState& rs) {
  Channel& rep = report_channel(rs);
  const Options& o = rs.problem.options;
  page_heading(rep, "Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness");
  if (o.compute_interaction) {
    write_line(rep, "Axial thrust force values were determined from input values");
  } else if (o.use_lrfd) {
    write_line(rep, "Axial thrust force values were determined from LRFD load combinations");
  } else {
    write_line(rep, "Axial thrust force values were determined from pile-head loading conditions");
  }
  write_blank_lines(rep, 1);
  write_line(rep, Line().a("Number of Pile Sections Analyzed = ").i0(rs.problem.n_sections));
  write_blank_lines(rep, 1);
}

void write_section_number(RunState& rs, int i) {
  Channel& rep = report_channel(rs);
  write_line(rep, Line().a("Pile Section No. ").i0(i).a(":"));
  write_line(rep, std::string(19, '-'));
}

void write_plot_line2(RunState& rs) {
  write_plot_record(rs.run.plot, plot_record().i(rs.problem.n_sections, 5), "Line 2 : Total number of sections");
}

}  // namespace

void write_echo(RunState& rs, const DerivedInput& derived) {
  RunControl& run = rs.run;
  RunReaderHooks hooks(rs);
  const EchoFileNames files{run.version.view(),        run.working_directory.trimmed(), run.input_name.trimmed(),
                            run.report_name.trimmed(), run.plot_name.trimmed(),         run.message_name.trimmed()};
  write_input_echo(EchoRun{rs.problem, run.labels, run.diag, hooks, files, run.input.line_number}, derived);
}

void reset_run_state(RunState& rs) {
  RunControl& run = rs.run;
  run.diag.error_number = 0;
  clear_warnings(rs);
  run.section_time = 0.0;
  run.input_name.clear();
  run.report_name.clear();
  run.plot_name.clear();
  run.message_name.clear();
  run.names_line5.clear();
  run.names_line6.clear();
  run.n_report_names = 0;
  run.diag.check_only = false;
  run.strict_input = false;
  run.n_input_problems = 0;
  run.first_input_problem = 0;
  run.n_input_notes = 0;
  // Every call starts from a clean problem and clean working tables, so that a
  // call never depends on what an earlier call in the process read: options a
  // file does not state take their defaults (summary only off, narrow report
  // off, static loading among them). The tables are rebuilt in place, as they
  // are far too large for a temporary; the large ones build their entries only
  // when a run first reaches them (LazyTable), so a reset costs little.
  std::destroy_at(&rs.problem);
  std::construct_at(&rs.problem);
  std::destroy_at(&rs.section);
  std::construct_at(&rs.section);
  std::destroy_at(&rs.section_tables);
  std::construct_at(&rs.section_tables);
  std::destroy_at(&rs.solver);
  std::construct_at(&rs.solver);
  std::destroy_at(&rs.soil);
  std::construct_at(&rs.soil);
  char cwd[kTextLength + 1] = {};
  if (::getcwd(cwd, sizeof cwd) == nullptr) cwd[0] = '\0';
  run.working_directory.assign(cwd);
}

int run_analysis(RunState& rs, int call_code, int decimal_mode) { return Analysis(rs).run(call_code, decimal_mode); }

int Analysis::run(int call_code, int decimal_mode) {
  start(decimal_mode);
  // Only the analysis call code runs an analysis.
  if (call_code != kCallCode) return kResultBadCallCode;
  // Every call starts from a clean run state (see reset_run_state).
  reset_run_state(rs_);
  open_run_files(rs_);
  if (read_problem()) {
    // The values derived from the problem as read, then the input echo
    // that prints them, with its checks.
    DerivedInput derived = derive_input(rs_.problem);
    write_echo(rs_, derived);
    // A check of the input ends with the echo and its checks.
    if (!failed(rs_) && !rs_.run.diag.check_only) {
      // The derived values into the problem, in computation units.
      to_computation_units(rs_.problem, derived);
      if (rs_.problem.options.analysis_type == kAnalysisEIOnly) {
        run_ei_only();
      } else {
        run_lateral_analysis();
      }
    }
  }
  end_block();
  // A check that read on after its problems reports the first of them.
  RunControl& run = rs_.run;
  if (run.diag.check_only && run.diag.error_number == 0 && run.first_input_problem != 0)
    run.diag.error_number = run.first_input_problem;
  return run_result(rs_);
}

void Analysis::start(int decimal_mode) {
  RunControl& run = rs_.run;
  // Start time, decimal mark of the result files and engine version.
  run.start_time = wall_seconds();
  run.diag.decimal_point = decimal_mode == 2 ? ',' : '.';
  run.decimal_mode = decimal_mode == 2 ? "COMMA" : "POINT";
  run.version = kEngineVersion;
}

bool Analysis::read_problem() {
  RunState& rs = rs_;
  RunControl& run = rs.run;
  if (failed(rs)) return false;
  // The tag line, then the input reader. A file without the tag is
  // not an input data file of this engine: the run stops rather than go on
  // with an empty problem and end "normally".
  if (tag_line_is_valid(rs)) {
    RunReaderHooks hooks(rs);
    read_input(run.input, run.diag, hooks, rs.problem);
  } else {
    report_missing_tag(rs);
  }
  if (failed(rs)) return false;
  // Input read without error.
  Channel& msg = message_channel(rs);
  write_line(msg, "Reading of input data completed");
  write_blank_lines(msg, 1);
  // The unit labels of the report.
  run.labels = unit_labels_for(rs.problem.options.units);
  // The report starts at its first line (a check keeps the problems the
  // reader listed before it).
  if (!(run.diag.check_only && run.n_input_problems > 0)) rewind_output(run.diag.report);
  write_plot_line1(rs);
  return true;
}

// An EI-only run computes the moment-curvature tables of the sections and ends.
void Analysis::run_ei_only() {
  RunState& rs = rs_;
  const ProblemData& p = rs.problem;
  Channel& msg = message_channel(rs);
  write_plot_line2(rs);
  // A thrust beyond a section's capacity is left out of that section and of
  // every section after it.
  Thrusts thrusts = run_thrusts(p);
  for (int i = 1; i <= p.n_sections; ++i) {
    write_line(msg, Line().a("Start computing nonlinear bending stiffness of EI only section ").i0(i));
    if (i == 1) write_section_heading(rs);
    write_section_number(rs, i);
    thrusts = compute_section_tables(rs, i, thrusts);
    if (failed(rs)) return;
    record_section(rs, i);
    write_line(msg, Line().a("Completed computing nonlinear bending stiffness of EI only section ").i0(i));
    write_blank_lines(msg, 1);
  }
  rs.run.section_time = wall_seconds();
}

// A run of the pile under lateral load: the section tables, then the load
// cases (conventional or LRFD), then the optional head stiffness matrix,
// pushover and buckling analyses.
void Analysis::run_lateral_analysis() {
  rs_.pisa_records.clear();
  write_plot_line2(rs_);
  if (rs_.problem.options.analysis_type == kAnalysisConventional) {
    compute_sections();
    if (failed(rs_)) return;
  }
  run_load_cases();
  if (failed(rs_)) return;
  run_studies();
}

// The bending tables of every section, for the thrusts of the run.
void Analysis::compute_sections() {
  RunState& rs = rs_;
  const ProblemData& p = rs.problem;
  Discretise(p, p.pile_length, p.options.increments, rs.solver);
  assign_sections_to_nodes(p, rs.solver);
  write_section_heading(rs);
  Channel& msg = message_channel(rs);
  // A section of input curves makes their thrusts the list of the sections after it.
  Thrusts thrusts = run_thrusts(p);
  for (int i = 1; i <= p.n_sections; ++i) {
    write_section_number(rs, i);
    write_line(msg, Line().a("Starting computation of nonlinear bending stiffness for section ").i0(i));
    write_blank_lines(msg, 1);
    thrusts = compute_section_tables(rs, i, thrusts);
    if (failed(rs)) return;
    record_section(rs, i);
    write_line(msg, Line().a("Completed computation of nonlinear bending stiffness for section ").i0(i));
    write_blank_lines(msg, 1);
  }
  rs.run.section_time = wall_seconds();
}

// The load cases, conventional or the LRFD combinations, with their summaries.
void Analysis::run_load_cases() {
  if (rs_.problem.options.use_lrfd) {
    run_lrfd_analysis(rs_);
  } else {
    run_conventional_analysis(rs_);
  }
}

// The analyses after the load cases, each when asked for (else the zero
// plot record that stands for it).
void Analysis::run_studies() {
  RunState& rs = rs_;
  const ProblemData& p = rs.problem;
  // Pile-head stiffness matrix, when requested.
  if (p.options.compute_kmatrix) {
    Channel& msg = message_channel(rs);
    write_line(msg, "Computing pile-head stiffness matrix components.");
    write_blank_lines(msg, 1);
    compute_stiffness_matrix(rs);
    if (failed(rs)) return;
  }
  // Pushover analysis, or the zero plot record that stands for it.
  if (p.options.compute_pushover) {
    run_pushover(rs);
    if (failed(rs)) return;
  } else {
    write_zero_line16(rs.run.plot);
  }
  // Buckling analysis, or the zero plot record that stands for it.
  if (p.options.compute_buckling) {
    run_buckling(rs);
    if (failed(rs)) return;
  } else {
    write_zero_line18(rs.run.plot);
  }
  // The PISA reactions of the load cases close the file, after every record a
  // reader of runs without PISA layers knows.
  write_pisa_records(rs.run.plot, uscs(rs), rs.pisa_records);
  rs.pisa_records.clear();
}

// The close of a run: its status lines, the warnings summary and the run times.
void Analysis::end_block() {
  RunState& rs = rs_;
  record_run_end(rs);
  RunControl& run = rs.run;
  // A result file that could not be written ends the run with an error, so
  // that a lost report is never called a normal end.
  check_result_files(rs);
  Channel& msg = message_channel(rs);
  Channel& rep = report_channel(rs);
  int err = run.diag.error_number;
  auto both = [&](const Line& l) {
    for (Channel* ch : {&msg, &rep}) {
      write_blank_lines(*ch, 1);
      write_line(*ch, l);
      write_blank_lines(*ch, 1);
    }
  };
  if (run.diag.check_only && (err == 0 || (err >= 100 && err <= 199))) {
    // A check of the input: how many problems it found, no analysis.
    const int problems = run.n_input_problems + (err > 0 ? 1 : 0);
    Line l;
    l.a("The check of the input data found ");
    if (problems == 0)
      l.a("no input error");
    else
      l.i0(problems).a(problems == 1 ? " input error" : " input errors");
    l.a(err > 0 ? "; it stopped at the last one, after which the input could not be read on." : ".");
    both(l);
    both(Line().a("No analysis was made: the input data file was read and checked only."));
    if (run.diag.warning_recorded) warnings_summary(rs);
    double now = wall_seconds();
    write_line(
        msg, msg.line().a("Total runtime for analysis               = ").f(now - run.start_time, 10, 3).a(" seconds"));
    close_run_files(rs);
    return;
  }
  if (err >= 100 && err <= 199) both(Line().a("The analysis ended due to input error No. ").i0(err - 100).a("."));
  if (err >= 200 && err <= 299) both(Line().a("The analysis ended due to runtime error No. ").i0(err - 200).a("."));
  if (run.diag.warning_recorded) {
    write_blank_lines(msg, 2);
    write_line(msg,
               "The analysis ended with one or more warning messages. See the output report file for more details.");
    write_blank_lines(msg, 2);
    warnings_summary(rs);
  }
  if (err == 0) {
    for (Channel* ch : {&msg, &rep}) {
      write_blank_lines(*ch, 1);
      write_line(*ch, "The analysis ended normally. ");
      write_blank_lines(*ch, 1);
    }
  }
  double now = wall_seconds();
  double section = run.section_time > 0.0 ? run.section_time - run.start_time : 0.0;
  write_line(msg, msg.line().a("Runtime in moment-curvature computations = ").f(section, 10, 3).a(" seconds"));
  write_line(msg,
             msg.line().a("Total runtime for analysis               = ").f(now - run.start_time, 10, 3).a(" seconds"));
  close_run_files(rs);
}

}  // namespace varko
