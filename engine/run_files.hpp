#pragma once
// The run files: NAMES.DAT names the input data file, the output report file,
// the plot output file and the runtime message file; M_vs_EI_report_names.txt
// names the per-table moment versus EI report files.

#include "engine/run_store.hpp"

namespace varko {

constexpr const char* kNamesFile = "NAMES.DAT";
constexpr const char* kReportNamesFile = "M_vs_EI_report_names.txt";

/// Reads NAMES.DAT and M_vs_EI_report_names.txt from the working directory and
/// opens channels 5 to 8; sets the error number on failure.
void open_run_files(RunState& rs);
/// Pushes the lines of the report, plot and message files to disk and reports
/// the first write that failed as runtime error 63 (end block, before the
/// final status lines).
void check_result_files(RunState& rs);
/// Closes channels 5 to 9 and any default message destination; a result file
/// whose last lines or close fail sets runtime error 63, reported on standard error.
void close_run_files(RunState& rs);
/// Reads the first line of the input data file (channel 5) and tells whether it
/// is the tag "VARKOV8": its first free-format item, quoted or up to a blank,
/// comma or slash, cut to 7 characters.
bool tag_line_is_valid(RunState& rs);

}  // namespace varko
