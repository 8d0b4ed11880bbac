#pragma once
// The results page of a run: one self-contained HTML file with the run's head,
// its load-case summary and its charts, drawn from the plot output file.

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace varko::page {

/// `varko plot RUN.plt [-o RUN.html]` with the arguments after "plot".
/// Exit status: 0 page written, 1 the plot file is malformed or the page cannot
/// be written, 2 usage error or the plot file cannot be read.
int plot_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

/// Writes the page of a run whose result files are named; the report and the
/// message file give the title, the status and the warnings when they exist.
/// Returns 0 when the page was written, else 1 after a message on `err`.
int write_run_page(const std::filesystem::path& plot, const std::filesystem::path& report,
                   const std::filesystem::path& messages, const std::filesystem::path& html, std::ostream& err);

}  // namespace varko::page
