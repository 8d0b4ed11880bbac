#pragma once
// The run files: NAMES.DAT names the input data file, the output report file,
// the plot output file and the runtime message file; M_vs_EI_report_names.txt
// names the per-table moment versus EI report files.

#include "engine/run_state.hpp"

namespace varko {

constexpr const char* kNamesFile = "NAMES.DAT";
constexpr const char* kReportNamesFile = "M_vs_EI_report_names.txt";

/// Runtime errors of this engine for run files that cannot be opened
/// (numbers that no other error uses).
constexpr int kErrInputFileOpen = 60;     ///< input data file missing or unreadable
constexpr int kErrOutputFileCreate = 61;  ///< report, plot or message file cannot be created
constexpr int kErrReportNamesOpen = 62;   ///< M_vs_EI_report_names.txt missing or unreadable

/// Reads NAMES.DAT and M_vs_EI_report_names.txt from the working directory and
/// opens channels 5 to 8; sets the error number on failure.
void open_run_files(RunState& rs);
/// Closes channels 5 to 9 and any default message destination.
void close_run_files(RunState& rs);

}  // namespace varko
