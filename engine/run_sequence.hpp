#pragma once
// The order of one analysis run, from the reset of the state to the end block.

#include "engine/run_store.hpp"
#include "input/prepare.hpp"

namespace varko {

constexpr int kCallCode = 8001;  ///< the only call code that runs an analysis
constexpr int kResultBadCallCode = 99;

/// One call of the engine over the run store: the run as a short list of
/// steps, each computed and then written in the order of the result files.
class Analysis {
 public:
  explicit Analysis(RunState& rs) : rs_(rs) {}
  /// Runs one analysis with the run files named in NAMES.DAT of the working
  /// directory and returns the result code of the entry point.
  int run(int call_code, int decimal_mode);

 private:
  /// Start time, decimal mark of the result files and engine version.
  void start(int decimal_mode);
  /// The tag line and the input reader, then the unit labels, the report
  /// rewound and plot "Line 1"; false when the run cannot go on.
  bool read_problem();
  /// The bending tables of the sections of an EI-only run, which ends there.
  void run_ei_only();
  /// The section tables, the load cases and the analyses after them.
  void run_lateral_analysis();
  void compute_sections();
  void run_load_cases();
  void run_studies();
  /// Status lines, warnings summary and run times; closes the run files.
  void end_block();

  RunState& rs_;
};

/// Runs one analysis (`Analysis::run`): the entry point's call.
int run_analysis(RunState& rs, int call_code, int decimal_mode);

/// Writes the input echo of the problem as read, with the values derived from
/// it, and makes its whole-input checks (the error number on failure).
void write_echo(RunState& rs, const DerivedInput& derived);

/// Resets what every call starts from: error number, warnings, run-file names,
/// and a clean problem, section, solver and soil state (options a file does not
/// state take their defaults).
void reset_run_state(RunState& rs);

}  // namespace varko
