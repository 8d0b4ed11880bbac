#pragma once
// The run's error handler: the error number, the warning counts, and the report
// and message channels that failure blocks, traces and notes are written to at
// the instant they happen. A routine that detects a fault writes its own
// message block, calls stop() and returns; every caller tests failed() after
// each call and returns when it is true. Warnings are negative codes counted
// per kind and summarised at the end of the run.

#include <string_view>

#include "core/capacities.hpp"
#include "core/error_catalogue.hpp"
#include "core/table.hpp"
#include "output/channels.hpp"

namespace varko {

constexpr int kInputErrorBase = 100;    ///< input error n is stored as 100 + n
constexpr int kRuntimeErrorBase = 200;  ///< runtime error n is stored as 200 + n
constexpr int kInternalError = 999;     ///< an internal inconsistency
/// The error number (not 100 + n) with which a massive rock node outside its
/// layer ends the run, without a message; the reader's checks keep input
/// files from reaching it.
constexpr int kMassiveRockOutsideLayer = 99;

/// Name of the file that receives runtime messages written before the runtime
/// message file is open.
constexpr const char* kDefaultMessageFile = "VARKO_RUNTIME_MESSAGES.TXT";

struct Diagnostics {
  Diagnostics() {}  // NOLINT(modernize-use-equals-default): value-initialising it writes no room of the tables

  int error_number = 0;  ///< 0 ok; 100+n input error n; 200+n runtime error n; 999 internal
  /// A check of the input (no analysis): the input errors after which the
  /// reader can go on are listed and the run does not end on them.
  bool check_only = false;
  char decimal_point = '.';  ///< ',' when the decimal mode is "COMMA"

  Table<int, kWarningCounters> warning_counts;
  Table<int, kWarningCounters> warning_counts_earlier;  ///< counts cleared at the start of a later load case
  Table<bool, kWarningCounters> warning_printed;
  bool warning_recorded = false;
  int n_warning_kinds = 0;
  /// Lines that name the values behind a warning (kind |code|, text), listed
  /// under the kind's text in the summary; kept for the whole run.
  int n_warning_details = 0;
  Table<int, kMaxWarningDetails> warning_detail_kind;
  Table<Text<kTextLength>, kMaxWarningDetails> warning_detail;
  /// Warnings counted once per key within a load case: kind, key and value.
  int n_warning_keys = 0;
  Table<int, kMaxWarningDetails> warning_key_kind, warning_key;
  Table<double, kMaxWarningDetails> warning_key_value;

  Channel report;                       ///< channel 6
  Channel messages;                     ///< channel 8
  bool report_fallback_open = false;    ///< channel 6 sent to standard output
  bool messages_fallback_open = false;  ///< channel 8 sent to the default message file

  /// Channel 6, or standard output while the report file is not open.
  Channel& report_channel();
  /// Channel 8, or the default message file in the working directory while
  /// the runtime message file is not open.
  Channel& message_channel();

  /// True once any error has been recorded: the caller must return.
  bool failed() const { return error_number > 0; }
  /// True when the error recorded is runtime error e.
  bool is(RuntimeError e) const { return error_number == kRuntimeErrorBase + number_of(e); }

  /// Writes the premature-end line for the 8-character code (and the error 25
  /// block for 125) to the report and stores the error number.
  void stop(std::string_view code, int number);
  /// stop with the code "INP" and n in five digits, number 100 + n.
  void stop(InputError e);
  /// stop with the code "RUN" and n in five digits, number 200 + n.
  void stop(RuntimeError e);
  /// Stores runtime error e without the premature-end line: the errors of a
  /// computed value that is not a number and of a layer without a node.
  void store(RuntimeError e) { error_number = kRuntimeErrorBase + number_of(e); }
  /// Stores the internal-inconsistency number 999 (code "RUN00999").
  void internal_error() { stop("RUN00999", kInternalError); }

  /// Counts one occurrence of warning w.
  void warn(Warning w);
  /// Counts one occurrence of warning w and keeps `detail`, a line naming the
  /// value behind it, to be listed under the warning's text in the summary.
  void warn(Warning w, std::string_view detail);
  /// Counts warning w once for each key (a layer, for example) and value
  /// within a load case: a condition met at every node of a layer in every
  /// iteration is one occurrence.
  void warn_once(Warning w, int key, double value);
  /// The detail lines kept for warning kind k (|code|), in the order recorded.
  template <typename F>
  void for_each_detail(int k, F&& f) const {
    for (int i = 1; i <= n_warning_details; ++i)
      if (warning_detail_kind(i) == k) f(warning_detail(i).view());
  }
  /// Clears every warning of the run (start of a call).
  void clear_warnings();
  /// Starts the warning counts of a new load case: the counts so far move to
  /// the run's earlier counts, so that the summary, the notice and the result
  /// code still see them.
  void start_case();
  /// True when warning kind k was raised in the last load case or before it.
  bool kind_raised(int k) const { return warning_counts(k) != 0 || warning_counts_earlier(k) != 0; }
  /// The number of warning kinds raised in the run.
  int count_warning_kinds() const;
  /// The result code of a run: the error number, else the warning code or
  /// -300, else 0.
  int result() const;
};

}  // namespace varko
