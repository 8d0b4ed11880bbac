#pragma once
// Reads an input data file written into a scratch directory, with the report
// and runtime message files on scratch files, as the run sequence would.

#include <memory>
#include <string>
#include <vector>

#include "engine/errors.hpp"
#include "engine/run_store.hpp"
#include "input/reader.hpp"
#include "output/channels.hpp"
#include "tests/test_support.hpp"

namespace varko::testing {

class ReaderRun {
 public:
  ReaderRun() : rs_(make_run_state()) {}

  /// Reads the tag line and then body with the input reader; returns the error number.
  int read(const std::string& body) {
    dir_.write("input.lp8", "VARKOV8\n" + body);
    return read_file_at((dir_.path() / "input.lp8").string());
  }

  /// Reads an existing input data file.
  int read_file_at(const std::string& path) {
    RunControl& run = rs_->run;
    open_for_reading(run.input, path.c_str());
    open_for_writing(run.diag.report, (dir_.path() / "report.txt").c_str(), '.');
    open_for_writing(run.diag.messages, (dir_.path() / "messages.txt").c_str(), '.');
    Text<kTextLength> tag;
    read_text_line(run.input, tag);
    RunReaderHooks hooks(*rs_);
    read_input(run.input, run.diag, hooks, rs_->problem);
    close_channel(run.input);
    close_channel(run.diag.report);
    close_channel(run.diag.messages);
    return run.diag.error_number;
  }

  RunState& rs() { return *rs_; }
  ProblemData& problem() { return rs_->problem; }
  std::vector<std::string> report() const { return read_lines(dir_.path() / "report.txt"); }
  std::vector<std::string> messages() const { return read_lines(dir_.path() / "messages.txt"); }
  std::string report_text() const { return read_file(dir_.path() / "report.txt"); }
  std::string messages_text() const { return read_file(dir_.path() / "messages.txt"); }

 private:
  ScratchDir dir_;
  std::unique_ptr<RunState> rs_;
};

/// The OPTIONS section of a US customary or SI run, with extra option lines.
inline std::string options(const std::string& units = "USCS", const std::string& extra = "") {
  return "OPTIONS\nUnits " + units + "\n" + extra + "END OPTIONS\n";
}

}  // namespace varko::testing
