#pragma once
// Results recorder: a machine-readable copy of what a run computes, taken at
// the places where the results are computed (not read back from the report).
// A run has none unless its caller attaches one, and then every hook below is
// a single pointer test. In "status" mode the recorder keeps only the run
// status with the texts of its errors and warnings; in "full" mode it keeps
// every result for the JSON document of docs/schema/varko-results.schema.json.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "input/problem_data.hpp"
#include "output/channels.hpp"
#include "output/diagnostics.hpp"
#include "output/py_curve_sink.hpp"
#include "section/section_tables.hpp"
#include "section/section_workspace.hpp"
#include "solver/pisa_reactions.hpp"
#include "solver/solver_state.hpp"

namespace varko {

/// Version of the JSON document (the "schema_version" field). Version 2 gives
/// every quantity in the unit the output report prints it in (depths and pile
/// lengths in feet in US customary runs, where version 1 gave inches). Version
/// 3 adds the soil reactions of the PISA design model to the load cases of a
/// pile in PISA layers ("pisa"); documents of other runs are as in version 2.
constexpr int kResultsSchemaVersion = 3;

/// An error of the run with its message block.
struct RecordedError {
  std::string kind;  ///< "input", "runtime" or "internal"
  int number = 0;    ///< n of input or runtime error n; 999 internal
  std::vector<std::string> text;
};

/// A warning kind of the run with its count and text.
struct RecordedWarning {
  int code = 0;  ///< negative
  int count = 0;
  std::vector<std::string> text;
};

/// The head deflection and largest moment of a load case (kept in every mode).
struct RecordedCase {
  int number = 0;
  double head_deflection = 0.0;
  double max_moment = 0.0;
};

/// Result code of a status whose engine process ended without returning one.
constexpr int kEngineStoppedAbnormally = -999;

/// How a run ended.
struct RecordedStatus {
  int result_code = 0;
  std::string outcome;  ///< normal, normal_with_warnings, input_error, runtime_error, internal_error, bad_call
  std::string words;
  std::vector<RecordedError> errors;
  std::vector<RecordedWarning> warnings;
  std::string unit_system;  ///< "USCS", "SI" or "unset"
  std::vector<RecordedCase> cases;
};

/// A real number as the JSON document writes it: the shortest form that reads
/// back to the same double, with ".0" on integral values; "null" when not finite.
std::string json_number(double v);

/// The status as a small JSON text (status, unit system, case summaries), for
/// a process that ran the engine on behalf of another; and its reading.
std::string status_to_text(const RecordedStatus& status);
bool status_from_text(const std::string& text, RecordedStatus& status);

/// How a result code reads in words.
std::string describe_result(int result_code);

/// What the status and the head of the document say of the finished run.
struct RunFacts {
  const ProblemData& problem;
  const Diagnostics& diag;
  int first_input_problem = 0;           ///< error number of the first input error a check listed
  std::vector<std::string> input_notes;  ///< the lines of the ignored option lines
  std::string_view version;              ///< engine version
  std::string_view input_name;           ///< input file, as NAMES.DAT gives it
};

class ResultsRecorder final : public PyCurveSink {
 public:
  enum class Mode { kStatus, kFull };
  explicit ResultsRecorder(Mode mode);
  ~ResultsRecorder();
  ResultsRecorder(const ResultsRecorder&) = delete;
  ResultsRecorder& operator=(const ResultsRecorder&) = delete;

  bool full() const { return mode_ == Mode::kFull; }

  /// The taps on the report and message channels that keep the lines of
  /// error blocks.
  LineTap& report_tap() { return report_tap_; }
  LineTap& message_tap() { return message_tap_; }

  // Hooks (called through the free functions below).
  /// A load case; pisa holds its PISA reactions at every node (pisa.pisa is
  /// false when the pile stands in no PISA layer).
  void load_case(const ProblemData& p, const SolverState& s, int n, const PisaCaseReactions& pisa);
  void section(const ProblemData& p, const SectionTables& mei, const SectionWorkspace& ws, int section);
  void py_curve(std::string_view model, double depth, int curve) override;
  void py_point(double y, double p) override;
  void pile_length_point(int load_case, double length, double y_top, double max_moment, double max_shear);
  void pile_length_failure(int load_case, double length, std::string_view reason, std::string_view text);
  void stiffness_point(const double (&v)[8]);
  void pushover_point(int load_type, const double (&v)[6]);
  void buckling_point(double thrust, double y_top, double max_moment, double max_shear);
  void buckling_fit(double capacity, double a, double b);
  void run_end(int error_number);
  /// An input error that a check of the input listed and read on after.
  void input_problem(int error_number);

  /// Completes the document after the run returned its result code.
  void finish(const RunFacts& facts, int result_code);
  const RecordedStatus& status() const { return status_; }
  /// Number of values that were not finite (written as null).
  int non_finite_values() const;
  /// The JSON document (full mode) on one line, with a closing newline.
  std::string text() const;

 private:
  struct Document;
  Mode mode_;
  std::unique_ptr<Document> doc_;
  RecordedStatus status_;
  LineTap report_tap_, message_tap_;
  std::vector<std::string> error_block_;
  int final_error_ = 0;                  ///< the error number the run ended on, at the end block
  std::vector<RecordedError> problems_;  ///< input errors a check listed and read on after
  std::vector<RecordedCase> cases_;
};

}  // namespace varko
