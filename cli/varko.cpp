// varko: runs one input data file through the engine, playing the part of the
// front end: it writes NAMES.DAT in a private working directory, calls LGO and
// says where the result files are and how the run ended.

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "engine/errors.hpp"
#include "engine/results_recorder.hpp"
#include "engine/run_sequence.hpp"
#include "engine/run_state.hpp"

namespace fs = std::filesystem;

namespace {

constexpr int kExitNormal = 0;
constexpr int kExitAnalysisError = 1;
constexpr int kExitUsage = 2;

const char* kHelp =
    "Usage: varko INPUT [--out-dir DIR] [--comma] [--json]\n"
    "\n"
    "Analyses the laterally loaded pile described by the input data file INPUT\n"
    "and writes three result files, named after INPUT without its extension:\n"
    "  STEM.out  the output report\n"
    "  STEM.plt  the plot output file (records for graphs)\n"
    "  STEM.msg  the runtime messages and the final status\n"
    "beside INPUT, or in DIR with --out-dir. --comma writes a decimal comma in\n"
    "the report and the message file (the plot file keeps decimal points).\n"
    "--json also writes STEM.json, the results in the documented JSON schema\n"
    "(docs/schema/varko-results.schema.json).\n"
    "\n"
    "Each run works in a private temporary directory, so several runs may go on\n"
    "at the same time.\n"
    "\n"
    "Exit status:\n"
    "  0  the analysis ended normally, with or without warnings\n"
    "  1  the analysis stopped on an input or runtime error (see STEM.out)\n"
    "  2  usage error, or the input file cannot be read\n";

std::string describe(int result) {
  std::string words = varko::describe_result(result);
  if (result < 0) words += " (see the output report)";
  return words;
}

// Runs the engine on NAMES.DAT of the working directory with a results
// recorder attached; the recorder keeps the status with its texts, and every
// result when `full`.
int run_engine(bool comma, varko::ResultsRecorder& recorder) {
  try {
    auto rs = std::make_unique<varko::RunState>();
    recorder.attach(*rs);
    int result = varko::run_analysis(*rs, varko::kCallCode, comma ? 2 : 1);
    recorder.detach(*rs);
    recorder.finish(*rs, result);
    return result;
  } catch (...) {
    return varko::kInternalError;
  }
}

// The error's message block and the warnings, once each, on standard error.
void print_status_texts(const std::string& input, const varko::RecordedStatus& st) {
  for (const varko::RecordedError& e : st.errors) {
    std::cerr << "varko: " << input << ": " << (e.kind == "input" ? "input error " : e.kind == "runtime" ? "runtime error " : "internal error ")
              << e.number << ":\n";
    for (const std::string& line : e.text)
      if (line.find_first_not_of(' ') != std::string::npos) std::cerr << "  " << line << "\n";
  }
  for (const varko::RecordedWarning& w : st.warnings) {
    std::cerr << "varko: " << input << ": warning " << w.code << " (" << w.count << (w.count == 1 ? " time" : " times") << ")";
    std::cerr << (w.text.empty() ? "\n" : ":\n");
    for (const std::string& line : w.text)
      if (line.find_first_not_of(' ') != std::string::npos) std::cerr << "  " << line << "\n";
  }
}

// Writes the text beside the other results through a temporary file, so that a
// reader never sees half a document.
bool write_file_atomically(const fs::path& target, const std::string& text) {
  fs::path tmp = target;
  tmp += ".tmp" + std::to_string(::getpid());
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out << text;
    out.flush();
    if (!out) {
      std::error_code ec;
      fs::remove(tmp, ec);
      return false;
    }
  }
  std::error_code ec;
  fs::rename(tmp, target, ec);
  if (ec) fs::remove(tmp, ec);
  return !ec;
}

bool readable_file(const fs::path& p) {
  struct stat st {};
  if (::stat(p.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  std::ifstream in(p);
  return static_cast<bool>(in);
}

}  // namespace

int main(int argc, char** argv) {
  std::string input, out_dir;
  bool comma = false;
  bool json = false;
  for (int a = 1; a < argc; ++a) {
    std::string arg = argv[a];
    if (arg == "-h" || arg == "--help") {
      std::cout << kHelp;
      return kExitNormal;
    } else if (arg == "--comma") {
      comma = true;
    } else if (arg == "--json") {
      json = true;
    } else if (arg == "--out-dir") {
      if (a + 1 >= argc) {
        std::cerr << "varko: --out-dir needs a directory\n" << kHelp;
        return kExitUsage;
      }
      out_dir = argv[++a];
    } else if (!arg.empty() && arg[0] == '-') {
      std::cerr << "varko: unknown option " << arg << "\n" << kHelp;
      return kExitUsage;
    } else if (input.empty()) {
      input = arg;
    } else {
      std::cerr << "varko: only one input file may be given\n" << kHelp;
      return kExitUsage;
    }
  }
  if (input.empty()) {
    std::cerr << kHelp;
    return kExitUsage;
  }

  std::error_code ec;
  fs::path input_path = fs::absolute(input, ec);
  if (ec || !readable_file(input_path)) {
    std::cerr << "varko: cannot read input file " << input << "\n";
    return kExitUsage;
  }
  fs::path dir = out_dir.empty() ? input_path.parent_path() : fs::absolute(out_dir, ec);
  if (ec || !fs::is_directory(dir, ec)) {
    std::cerr << "varko: output directory " << (out_dir.empty() ? dir.string() : out_dir) << " does not exist\n";
    return kExitUsage;
  }
  std::string stem = input_path.stem().string();
  fs::path report = dir / (stem + ".out");
  fs::path plot = dir / (stem + ".plt");
  fs::path messages = dir / (stem + ".msg");

  // The engine reads fixed file names from its working directory, so each run
  // gets a private one.
  std::string tmpl = (fs::temp_directory_path(ec) / "varko-XXXXXX").string();
  if (::mkdtemp(tmpl.data()) == nullptr) {
    std::cerr << "varko: cannot create a working directory: " << std::strerror(errno) << "\n";
    return kExitAnalysisError;
  }
  fs::path work = tmpl;
  {
    std::ofstream names(work / "NAMES.DAT");
    names << input_path.string() << "\n" << report.string() << "\n" << plot.string() << "\n"
          << messages.string() << "\n" << stem << "\n" << "varko" << "\n";
    std::ofstream list(work / "M_vs_EI_report_names.txt");
    if (!names || !list) {
      std::cerr << "varko: cannot write the run-file lists in " << work.string() << "\n";
      fs::remove_all(work, ec);
      return kExitAnalysisError;
    }
  }
  fs::path previous = fs::current_path(ec);
  if (::chdir(work.c_str()) != 0) {
    std::cerr << "varko: cannot enter " << work.string() << "\n";
    fs::remove_all(work, ec);
    return kExitAnalysisError;
  }
  varko::ResultsRecorder recorder(json ? varko::ResultsRecorder::Mode::kFull : varko::ResultsRecorder::Mode::kStatus);
  int result = run_engine(comma, recorder);
  if (::chdir(previous.c_str()) != 0) {
    // The working directory of this process no longer matters once LGO returned.
  }
  // Messages written before the run files were open land in the default file.
  fs::path early = work / "VARKO_RUNTIME_MESSAGES.TXT";
  if (fs::exists(early, ec)) {
    std::ifstream in(early);
    std::cerr << in.rdbuf();
  }
  fs::remove_all(work, ec);

  fs::path json_path = dir / (stem + ".json");
  if (json && !write_file_atomically(json_path, recorder.text())) {
    std::cerr << "varko: cannot write " << json_path.string() << "\n";
    if (result <= 0) result = varko::kInternalError;
  }
  print_status_texts(input, recorder.status());
  for (const fs::path& p : {report, plot, messages, json_path})
    if ((p != json_path || json) && fs::exists(p, ec)) std::cout << p.string() << "\n";
  std::cout << "Status: " << describe(result) << " (result code " << result << ")\n";
  if (result > 0) return kExitAnalysisError;
  return kExitNormal;
}
