/*
 * Keeps the run's error and warning state and reduces it to report lines and one result code. stop
 * records the error number and, unless an input check is only listing problems, writes the
 * premature-end notice; the warn methods count warnings per kind, and start_case folds each case's
 * counts into the earlier totals.
 */
#include "output/diagnostics.hpp"

#include <algorithm>
#include <cstdio>

#include "output/fortran_format.hpp"

namespace varko {

Channel& Diagnostics::report_channel() {
  if (!report.open()) {
    // Before the report file is open, its lines go to standard output.
    report.fp = stdout;
    report.point = decimal_point;
    report_fallback_open = true;
  }
  return report;
}

Channel& Diagnostics::message_channel() {
  if (!messages.open()) {
    // Before the runtime message file is open, its lines go to a default file
    // in the working directory, so that nothing the run reports is lost.
    messages.fp = std::fopen(kDefaultMessageFile, "ab");
    // If the default file cannot be opened, stderr is used; close_channel never closes stdout or
    // stderr.
    if (messages.fp == nullptr) messages.fp = stderr;
    messages.point = decimal_point;
    messages_fallback_open = true;
  }
  return messages;
}

void Diagnostics::stop(std::string_view code, int number) {
  // A check of the input lists its problems; the run does not end on them.
  const bool listed = check_only && number > kInputErrorBase && number < kRuntimeErrorBase;
  // Numbers 1 to 199 are announced as input errors and 200 to 299 as runtime errors; any other
  // number is only recorded.
  if (number >= 1 && number <= 299 && !listed) {
    Channel& rep = report_channel();
    write_blank_lines(rep, 2);
    if (number <= 199) {
      write_line(rep, Line().a("VARKO ended prematurely due to input error number ").a(code));
    } else {
      write_line(rep, Line().a("VARKO ended prematurely due to runtime error number ").a(code));
    }
    if (number == kInputErrorBase + number_of(InputError::kEmptyInput)) {
      write_blank_lines(rep, 1);
      write_line(rep, error_heading(InputError::kEmptyInput));
      write_blank_lines(rep, 1);
      write_line(rep, "Length of input file is 0 bytes.  No analysis can be performed.");
    }
  }
  // Set even when nothing was written, so result still returns it.
  error_number = number;
}

void Diagnostics::stop(InputError e) {
  Line code;
  code.a("INP").i(number_of(e), 5, 5);
  stop(code.str(), kInputErrorBase + number_of(e));
}

void Diagnostics::stop(RuntimeError e) {
  Line code;
  code.a("RUN").i(number_of(e), 5, 5);
  stop(code.str(), kRuntimeErrorBase + number_of(e));
}

void Diagnostics::warn(Warning w) {
  const int k = number_of(w);
  if (k < 1 || k > kWarningCounters) return;
  int& count = warning_counts(k);
  if (count < kWarningCountLimit) ++count;
  warning_recorded = true;
}

void Diagnostics::warn(Warning w, std::string_view detail) {
  warn(w);
  // Past kMaxWarningDetails texts the warning is still counted but its detail is dropped.
  if (n_warning_details >= kMaxWarningDetails) return;
  ++n_warning_details;
  warning_detail_kind(n_warning_details) = number_of(w);
  warning_detail(n_warning_details).assign(detail);
}

void Diagnostics::warn_once(Warning w, int key, double value) {
  const int k = number_of(w);
  for (int i = 1; i <= n_warning_keys; ++i)
    if (warning_key_kind(i) == k && warning_key(i) == key && warning_key_value(i) == value) return;
  // With the key table full the triple is not stored, so later repeats are no longer filtered and
  // each is counted.
  if (n_warning_keys < kMaxWarningDetails) {
    ++n_warning_keys;
    warning_key_kind(n_warning_keys) = k;
    warning_key(n_warning_keys) = key;
    warning_key_value(n_warning_keys) = value;
  }
  warn(w);
}

void Diagnostics::clear_warnings() {
  warning_counts.fill(0);
  warning_counts_earlier.fill(0);
  warning_printed.fill(false);
  warning_recorded = false;
  n_warning_kinds = 0;
  n_warning_details = 0;
  n_warning_keys = 0;
}

void Diagnostics::start_case() {
  for (int k = 1; k <= kWarningCounters; ++k) {
    int& now = warning_counts(k);
    if (now == 0) continue;
    int& earlier = warning_counts_earlier(k);
    // Example: earlier 3 and now 2 give earlier 5, capped at kWarningCountLimit, and now 0.
    earlier = std::min(earlier + now, kWarningCountLimit);
    now = 0;
  }
  warning_printed.fill(false);
  // Clearing the keys lets warn_once raise the same kind, key and value again in the next case.
  n_warning_keys = 0;
}

int Diagnostics::count_warning_kinds() const {
  int kinds = 0;
  for (int k = 1; k <= kWarningCounters; ++k)
    if (kind_raised(k)) ++kinds;
  return kinds;
}

int Diagnostics::result() const {
  if (error_number > 0) return error_number;
  const int kinds = count_warning_kinds();
  if (kinds == 0) return 0;
  // Several kinds give -300; a single kind k gives -k, so only kind 4 raised gives -4.
  if (kinds > 1) return -300;
  for (int k = 1; k <= kWarningCounters; ++k)
    if (kind_raised(k)) return -k;
  return 0;
}

}  // namespace varko
