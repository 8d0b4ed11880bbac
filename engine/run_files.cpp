#include "engine/run_files.hpp"

#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/errors.hpp"
#include "output/fortran_format.hpp"

namespace varko {
namespace {

// Writes the block of a runtime error that arises before the report file is
// open: two empty lines, the heading, an empty line and the message lines.
void run_file_error(RunState& rs, RuntimeError n, std::initializer_list<std::string_view> lines) {
  Channel& msg = message_channel(rs);
  write_blank_lines(msg, 2);
  write_line(msg, error_heading(n));
  write_blank_lines(msg, 1);
  for (std::string_view l : lines) write_line(msg, l);
  runtime_error_stop(rs, n);
}

std::string path_of(const Text<kTextLength>& name) { return std::string(name.trimmed()); }

// Opens one of the output run files; reports runtime error 61 when it cannot be created.
bool open_output(RunState& rs, Channel& ch, const Text<kTextLength>& name, char point, std::string_view what) {
  std::string path = path_of(name);
  if (open_for_writing(ch, path.c_str(), point)) return true;
  std::string problem = "Problem:  The " + std::string(what) + " " + path + " cannot be created.";
  run_file_error(
      rs, RuntimeError::kOutputFileCreate,
      {problem, "Solution: Check that the folder exists, that it may be written and that the name is not a folder."});
  return false;
}

// True when two names denote one file: the same device and inode where both
// exist (links and different spellings of one path), else the same text.
bool same_file(const std::string& a, const std::string& b) {
  struct stat sa {
  }, sb{};
  if (::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0)
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
  return a == b;
}

// The result files in the order the run files name them.
struct ResultFile {
  Channel* channel;
  const Text<kTextLength>* name;
  std::string_view what;
};

std::array<ResultFile, 3> result_files(RunControl& run) {
  return {ResultFile{&run.diag.report, &run.report_name, "output report file"},
          ResultFile{&run.plot, &run.plot_name, "plot output file"},
          ResultFile{&run.diag.messages, &run.message_name, "runtime message file"}};
}

// A channel that writes to its own named result file (not to standard output
// or the default message file that stand in before the files are open).
bool is_result_file(const RunControl& run, const Channel& ch) {
  if (ch.fp == nullptr) return false;
  if (&ch == &run.diag.report) return !run.diag.report_fallback_open;
  if (&ch == &run.diag.messages) return !run.diag.messages_fallback_open;
  return true;
}

constexpr const char* kWriteFailureSolution =
    "Solution: Make room on the disk or choose a folder that may be written, then run the analysis again.";

void write_failure_block(std::FILE* to, const std::string& problem) {
  std::fprintf(to, "\n\n%s\n\n%s\n%s\n", error_heading(RuntimeError::kResultWrite).c_str(), problem.c_str(),
               kWriteFailureSolution);
}

std::string write_failure_problem(const ResultFile& f) {
  return "Problem:  The " + std::string(f.what) + " " + path_of(*f.name) + " could not be written (" +
         std::strerror(f.channel->write_errno) + ").";
}

// Line 8 of NAMES.DAT, which the analysis does not use, may ask for a check of
// the input alone and for strict input checking: "VARKO:" followed by the
// words CHECK and STRICT in any order, separated by commas or blanks.
void read_run_context(RunControl& run) {
  std::string_view line = run.names_line8.trimmed();
  constexpr std::string_view kTag = "VARKO:";
  if (line.substr(0, kTag.size()) != kTag) return;
  line.remove_prefix(kTag.size());
  while (!line.empty()) {
    const std::size_t end = line.find_first_of(", ");
    const std::string_view word = line.substr(0, end);
    if (word == "CHECK") run.diag.check_only = true;
    if (word == "STRICT") run.strict_input = true;
    if (end == std::string_view::npos) break;
    line.remove_prefix(end + 1);
  }
}

}  // namespace

void open_run_files(RunState& rs) {
  RunControl& run = rs.run;
  Channel& list = run.scratch;

  // NAMES.DAT, the list of file names, must exist.
  if (!open_for_reading(list, kNamesFile)) {
    Channel& msg = message_channel(rs);
    write_blank_lines(msg, 2);
    write_line(msg, error_heading(RuntimeError::kNamesFileCorrupt));
    write_blank_lines(msg, 1);
    write_line(msg, "Contents of file NAMES.DAT is corrupted.");
    runtime_error_stop(rs, RuntimeError::kNamesFileCorrupt);
    return;
  }

  // Lines 1 to 6: the input, report, plot and message file names and two
  // further lines; the end of the file leaves a name blank, an I/O error stops.
  Text<kTextLength>* targets[6] = {&run.input_name,   &run.report_name, &run.plot_name,
                                   &run.message_name, &run.names_line5, &run.names_line6};
  static constexpr std::string_view kLineMessages[6] = {
      "The name of the input data file is corrupted.",  "The name of the output report file is corrupted.",
      "The name of the plot output file is corrupted.", "Name of runtime message file is corrupted",
      "Line 5 of file NAMES.DAT could not be read.",    "Line 6 of file NAMES.DAT could not be read."};
  static constexpr RuntimeError kLineErrors[6] = {RuntimeError::kInputNameCorrupt, RuntimeError::kReportNameCorrupt,
                                                  RuntimeError::kPlotNameCorrupt,  RuntimeError::kMessageNameCorrupt,
                                                  RuntimeError::kNamesLine5,       RuntimeError::kNamesLine6};
  bool cut[6] = {};
  for (int k = 0; k < 6; ++k) {
    bool got = read_text_line(list, *targets[k]);
    cut[k] = list.line_cut;
    if (!got && std::ferror(list.fp)) {
      close_channel(list);
      run_file_error(rs, kLineErrors[k], {kLineMessages[k]});
      return;
    }
  }

  // The optional lines 7 (an integer in ten columns) and 8 (32 characters).
  Text<kTextLength> extra;
  run.names_line7 = 0;
  run.names_line8.clear();
  if (read_text_line(list, extra)) {
    std::string field(extra.view().substr(0, 10));
    run.names_line7 = std::atoi(field.c_str());
    if (read_text_line(list, extra)) run.names_line8.assign(extra.view().substr(0, 32));
  }
  close_channel(list);
  read_run_context(run);

  // The four file names must not be blank.
  struct NameCheck {
    const Text<kTextLength>* name;
    std::string_view message;
  };
  const NameCheck checks[4] = {
      {&run.input_name, "Input data filename information corrupted. No analysis was performed."},
      {&run.report_name, "Output filename information is corrupted. No analysis was performed."},
      {&run.plot_name, "Plot output filename information is corrupted. No analysis was performed."},
      {&run.message_name, "Run message filename information is corrupted. No analysis performed."}};
  for (const NameCheck& c : checks) {
    if (c.name->blank()) {
      std::fprintf(stderr, "%s\n\n%.*s\n", error_heading(RuntimeError::kFileNameCorrupt).c_str(),
                   static_cast<int>(c.message.size()), c.message.data());
      runtime_error_stop(rs, RuntimeError::kFileNameCorrupt);
      return;
    }
  }

  // A name longer than its field would name another file than the one meant:
  // the run stops before any file is opened.
  for (int k = 0; k < 4; ++k) {
    if (!cut[k]) continue;
    static constexpr std::string_view kWhat[4] = {"input data file", "output report file", "plot output file",
                                                  "runtime message file"};
    std::string problem = "Problem:  The name of the " + std::string(kWhat[k]) + " in NAMES.DAT is longer than " +
                          std::to_string(kTextLength) + " characters.";
    run_file_error(rs, k == 0 ? RuntimeError::kInputFileOpen : RuntimeError::kOutputFileCreate,
                   {problem, "Solution: Give the file a shorter name or a path relative to the working directory."});
    return;
  }

  // No result file may be the input data file: creating it would destroy the input.
  std::string input_path = path_of(run.input_name);
  for (const ResultFile& f : result_files(run)) {
    if (!same_file(path_of(*f.name), input_path)) continue;
    std::string problem =
        "Problem:  The " + std::string(f.what) + " named in NAMES.DAT is the input data file " + input_path + ".";
    run_file_error(
        rs, RuntimeError::kOutputIsInput,
        {problem, "Solution: Give the output report, plot output and runtime message files names of their own."});
    return;
  }

  // Open the input data, report, plot and message files (channels 5 to 8).
  // The runtime message file is opened first so that a later failure is
  // reported in it.
  char point = run.diag.decimal_point;
  if (!open_output(rs, run.diag.messages, run.message_name, point, "runtime message file")) return;
  if (run.diag.messages_fallback_open) run.diag.messages_fallback_open = false;
  if (!open_for_reading(run.input, input_path.c_str())) {
    std::string problem = "Problem:  The input data file " + input_path + " does not exist or cannot be read.";
    run_file_error(
        rs, RuntimeError::kInputFileOpen,
        {problem, "Solution: Check the name of the input data file in NAMES.DAT and that the file may be read."});
    return;
  }
  if (!open_output(rs, run.diag.report, run.report_name, point, "output report file")) return;
  run.diag.report_fallback_open = false;
  if (!open_output(rs, run.plot, run.plot_name, '.', "plot output file")) return;

  // The list of moment versus EI report names; lines beyond the table are not stored.
  if (!open_for_reading(list, kReportNamesFile)) {
    run_file_error(
        rs, RuntimeError::kReportNamesOpen,
        {"Problem:  The file M_vs_EI_report_names.txt does not exist in the working directory or cannot be read.",
         "Solution: Write the list of moment versus bending stiffness report file names into the working directory."});
    return;
  }
  run.n_report_names = 0;
  Text<kTextLength> name;
  while (read_text_line(list, name)) {
    if (list.line_cut && run.n_report_names < kMaxReportNames) {
      close_channel(list);
      std::string problem = "Problem:  Line " + std::to_string(list.line_number) +
                            " of M_vs_EI_report_names.txt is longer than " + std::to_string(kTextLength) +
                            " characters.";
      run_file_error(rs, RuntimeError::kOutputFileCreate,
                     {problem, "Solution: Give the moment versus bending stiffness report files shorter names."});
      return;
    }
    if (run.n_report_names < kMaxReportNames) {
      ++run.n_report_names;
      run.report_names(run.n_report_names) = name;
    }
  }
  close_channel(list);

  // An empty input data file is input error 25.
  struct stat st {};
  if (::stat(input_path.c_str(), &st) == 0 && st.st_size == 0) {
    Channel& msg = message_channel(rs);
    write_blank_lines(msg, 2);
    write_line(msg, error_heading(InputError::kEmptyInput));
    write_blank_lines(msg, 2);
    write_line(msg, "Size of input data file is 0 bytes.  No analysis performed.");
    write_blank_lines(msg, 1);
    input_error_stop(rs, InputError::kEmptyInput);
  }
}

void check_result_files(RunState& rs) {
  RunControl& run = rs.run;
  for (const ResultFile& f : result_files(run)) {
    Channel& ch = *f.channel;
    if (!is_result_file(run, ch) || ch.write_failure_reported || flush_channel(ch)) continue;
    ch.write_failure_reported = true;
    // The block goes to the result files that can still take it, else to
    // standard error, so that the loss is never silent.
    std::string problem = write_failure_problem(f);
    bool told = false;
    for (Channel* to : {&run.diag.messages, &run.diag.report}) {
      if (to->fp == nullptr || !write_ok(*to)) continue;
      write_blank_lines(*to, 2);
      write_line(*to, error_heading(RuntimeError::kResultWrite));
      write_blank_lines(*to, 1);
      write_line(*to, problem);
      write_line(*to, kWriteFailureSolution);
      told = true;
    }
    if (!told) write_failure_block(stderr, problem);
    if (!failed(rs)) runtime_error_stop(rs, RuntimeError::kResultWrite);
  }
}

void close_run_files(RunState& rs) {
  RunControl& run = rs.run;
  close_channel(run.input);
  if (run.diag.report.fp == stdout) {
    std::fflush(stdout);
    run.diag.report.fp = nullptr;
  }
  if (run.diag.messages.fp == stderr) run.diag.messages.fp = nullptr;
  // The last lines of each file reach the disk only now: a failure here is
  // told on standard error, the one place left to tell it.
  for (const ResultFile& f : result_files(run)) {
    Channel& ch = *f.channel;
    bool own = is_result_file(run, ch);
    if (close_channel(ch) || !own || ch.write_failure_reported) continue;
    ch.write_failure_reported = true;
    write_failure_block(stderr, write_failure_problem(f));
    if (!failed(rs)) store_runtime_error(rs, RuntimeError::kResultWrite);
  }
  close_channel(run.scratch);
  run.diag.report_fallback_open = false;
  run.diag.messages_fallback_open = false;
}

bool tag_line_is_valid(RunState& rs) {
  Text<kTextLength> line;
  if (!read_text_line(rs.run.input, line)) return false;
  std::string_view s = line.view();
  // Free-format text: the first item, quoted or up to a blank, comma or slash.
  std::size_t b = s.find_first_not_of(" \t");
  if (b == std::string_view::npos) return false;
  s.remove_prefix(b);
  std::string_view item;
  if (s.front() == '\'' || s.front() == '"') {
    std::size_t e = s.find(s.front(), 1);
    item = s.substr(1, e == std::string_view::npos ? std::string_view::npos : e - 1);
  } else {
    item = s.substr(0, s.find_first_of(" \t,/"));
  }
  // A longer item is cut to 7 characters, as a character*7 variable takes it.
  return item.substr(0, 7) == "VARKOV8";
}

}  // namespace varko
