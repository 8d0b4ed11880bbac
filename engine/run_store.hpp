#pragma once
// The one store of a run: the problem data and every working table. The
// entry point owns one; every routine takes it by reference.

#include <vector>

#include "core/capacities.hpp"
#include "core/table.hpp"
#include "input/problem_data.hpp"
#include "output/channels.hpp"
#include "output/diagnostics.hpp"
#include "output/py_curve_sink.hpp"
#include "output/unit_labels.hpp"
#include "report/pisa_records.hpp"
#include "section/section_tables.hpp"
#include "section/section_workspace.hpp"
#include "soil/soil_state.hpp"
#include "solver/solver_state.hpp"

namespace varko {

class ResultsRecorder;

/// Version of the engine, printed in the report's title block.
inline constexpr char kEngineVersion[] = "2015-08.001";

/// Run control: error state, warnings, run files, times and labels.
struct RunControl {
  RunControl() {}  // NOLINT(modernize-use-equals-default): value-initialising it writes no room of the report names
  /// The error number, the warning counts, the report and message channels
  /// and the decimal point: the run's error handler.
  Diagnostics diag;

  double start_time = 0.0;    ///< seconds, wall clock at the start of the call
  double section_time = 0.0;  ///< seconds, when the section computations ended; 0 if none
  Text<5> decimal_mode = "POINT";
  Text<11> version = kEngineVersion;
  Text<kTextLength> working_directory;

  // Run-file names from NAMES.DAT.
  Text<kTextLength> input_name, report_name, plot_name, message_name;
  Text<kTextLength> names_line5, names_line6;
  int names_line7 = 0;
  Text<32> names_line8;
  int n_report_names = 0;
  LazyTable<Text<kTextLength>, kMaxReportNames> report_names;

  Channel input;    ///< channel 5
  Channel plot;     ///< channel 7
  Channel scratch;  ///< channel 9

  UnitLabels labels;

  // How the caller asked for the run: NAMES.DAT line 8 holding "VARKO:" and
  // the words CHECK and STRICT (the front end's own line 8 never starts so).
  // (Whether the run only reads and checks the input, listing every problem
  // found, is the Diagnostics' check_only.)
  bool strict_input = false;    ///< an input warning (an option line this program does not know) is an input error
  int n_input_problems = 0;     ///< input errors a check listed and read on after
  int first_input_problem = 0;  ///< error number of the first of them

  /// Lines of the input warnings (one line each: the input line, quoted, and
  /// what was done with it), printed after the program options in the report.
  static constexpr int kMaxInputNotes = 40;
  int n_input_notes = 0;
  Table<Text<kTextLength>, kMaxInputNotes> input_notes;
};

/// The whole state of one run.
struct RunState {
  RunState() {}  // NOLINT(modernize-use-equals-default): value-initialising it writes no room of the large tables
  ProblemData problem;
  RunControl run;
  SectionWorkspace section;
  /// The section model's output: bending tables, axial and nodal moment
  /// capacities. Written by the section step alone.
  SectionTables section_tables;
  SolverState solver;
  SoilState soil;
  /// Receives the results as they are computed; none unless the caller attaches one.
  ResultsRecorder* results = nullptr;
  /// Receives the printed p-y curves; none unless a full results document is recorded.
  PyCurveSink* py_curve_sink = nullptr;
  /// The PISA reactions of the load cases written so far, for the plot records that close the plot file.
  std::vector<PisaCaseRecord> pisa_records;
};

}  // namespace varko
