#pragma once
// The error and warning scheme of a run, on the run state: each function
// forwards to the run's Diagnostics (output/diagnostics.hpp), which holds the
// error number, the warning counts and the report and message channels. A
// routine that detects a fault writes its own message block, calls error_stop
// and returns; every caller tests failed() after each call and returns when it
// is true.

#include <string_view>

#include "core/error_catalogue.hpp"
#include "engine/run_store.hpp"
#include "input/reader.hpp"
#include "output/diagnostics.hpp"

namespace varko {

/// The run's error handler.
inline Diagnostics& diagnostics(RunState& rs) { return rs.run.diag; }

/// True once any error has been recorded: the caller must return.
inline bool failed(const RunState& rs) { return rs.run.diag.failed(); }

/// Writes the premature-end line for the 8-character code (and the error 25
/// block for 125) to the output report file and stores the error number.
inline void error_stop(RunState& rs, std::string_view code, int number) { rs.run.diag.stop(code, number); }
/// error_stop with the code "INP" and n in five digits, number 100 + n.
inline void input_error_stop(RunState& rs, InputError e) { rs.run.diag.stop(e); }
/// error_stop with the code "RUN" and n in five digits, number 200 + n.
inline void runtime_error_stop(RunState& rs, RuntimeError e) { rs.run.diag.stop(e); }
/// error_stop for the few errors whose code is not their own number
/// ("INP00163" for input error 63, for example).
inline void error_stop(RunState& rs, std::string_view code, InputError e) {
  rs.run.diag.stop(code, kInputErrorBase + number_of(e));
}
inline void error_stop(RunState& rs, std::string_view code, RuntimeError e) {
  rs.run.diag.stop(code, kRuntimeErrorBase + number_of(e));
}
/// Stores runtime error e without the premature-end line: the errors of a
/// computed value that is not a number and of a layer without a node.
inline void store_runtime_error(RunState& rs, RuntimeError e) { rs.run.diag.store(e); }
/// Stores the internal-inconsistency number 999 (code "RUN00999"): nothing is
/// written, the entry point returns the number.
inline void internal_error_stop(RunState& rs) { rs.run.diag.internal_error(); }
/// True when the error recorded is runtime error e.
inline bool is_error(const RunState& rs, RuntimeError e) { return rs.run.diag.is(e); }

/// In a check of the input (no analysis), an input error after which the
/// reader can go on is listed and the check goes on: the error number is
/// cleared and true returned. In an analysis, false: the run stops.
bool go_on_after_input_error(RunState& rs);
/// An input warning with its line of text (the input line and what was done
/// with it): counted as warning w, kept for the report (written after the
/// program options) and written to the runtime message file now.
void record_input_warning(RunState& rs, Warning w, std::string_view note);

/// The reader's hooks into the run: the check of the input and the input
/// warnings' lines kept in the run control.
class RunReaderHooks final : public ReaderHooks {
 public:
  explicit RunReaderHooks(RunState& rs) : rs_(rs) {}
  bool go_on_after_input_error() override { return varko::go_on_after_input_error(rs_); }
  void record_input_warning(Warning w, std::string_view note) override { varko::record_input_warning(rs_, w, note); }
  int n_input_notes() const override { return rs_.run.n_input_notes; }
  std::string_view input_note(int k) const override { return rs_.run.input_notes(k).trimmed(); }
  bool strict_input() const override { return rs_.run.strict_input; }

 private:
  RunState& rs_;
};

/// Counts one occurrence of warning w.
inline void record_warning(RunState& rs, Warning w) { rs.run.diag.warn(w); }
/// Counts one occurrence of warning w and keeps `detail`, a line naming the
/// value behind it, to be listed under the warning's text in the summary.
inline void record_warning(RunState& rs, Warning w, std::string_view detail) { rs.run.diag.warn(w, detail); }
/// Counts warning w once for each key (a layer, for example) and value within
/// a load case: a condition met at every node of a layer in every iteration
/// is one occurrence.
inline void record_warning_once(RunState& rs, Warning w, int key, double value) {
  rs.run.diag.warn_once(w, key, value);
}
/// The detail lines kept for warning kind k (|code|), in the order recorded.
template <typename F>
void for_each_warning_detail(const RunState& rs, int k, F&& f) {
  rs.run.diag.for_each_detail(k, std::forward<F>(f));
}
/// Clears every warning of the run (start of a call).
inline void clear_warnings(RunState& rs) { rs.run.diag.clear_warnings(); }
/// Starts the warning counts of a new load case: the counts so far move to the
/// run's earlier counts, so that the summary, the notice and the result code
/// still see them.
inline void start_case_warnings(RunState& rs) { rs.run.diag.start_case(); }
/// Writes the warnings summary to the output report file.
void warnings_summary(RunState& rs);
/// The result code of a run: the error number, else the warning code or -300, else 0.
inline int run_result(const RunState& rs) { return rs.run.diag.result(); }

/// Channel 6, or standard output while the report file is not open.
inline Channel& report_channel(RunState& rs) { return rs.run.diag.report_channel(); }
/// Channel 8, or the default message file in the working directory while the
/// runtime message file is not open.
inline Channel& message_channel(RunState& rs) { return rs.run.diag.message_channel(); }

}  // namespace varko
