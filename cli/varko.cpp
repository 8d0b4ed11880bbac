// varko: runs one input data file through the engine, playing the part of the
// front end: it writes NAMES.DAT in a private working directory, calls LGO and
// says where the result files are and how the run ended.

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/errors.hpp"
#include "engine/results_recorder.hpp"
#include "engine/run_sequence.hpp"
#include "engine/run_state.hpp"
#include "cli/batch.hpp"

namespace fs = std::filesystem;

namespace {

constexpr int kExitNormal = 0;
constexpr int kExitAnalysisError = 1;
constexpr int kExitUsage = 2;

const char* kHelp =
    "Usage: varko [--out-dir DIR] [--comma] [--json] [-j N] [--timeout S] INPUT...\n"
    "\n"
    "Analyses the laterally loaded pile described by the input data file INPUT\n"
    "and writes three result files, named after INPUT without its extension:\n"
    "  STEM.out  the output report\n"
    "  STEM.plt  the plot output file (records for graphs)\n"
    "  STEM.msg  the runtime messages and the final status\n"
    "beside INPUT, or in DIR with --out-dir. --comma writes a decimal comma in\n"
    "the report and the message file (the plot file keeps decimal points).\n"
    "--json also writes STEM.json, the results in the documented JSON schema\n"
    "(docs/schema/varko-results.schema.json). When a run stops on an error, its\n"
    "text goes to standard error, and so do the texts of its warnings.\n"
    "\n"
    "With several inputs (or -j, --timeout) each input runs in a worker process\n"
    "of its own, N at a time (default: the number of cores); a worker still\n"
    "running after S seconds is stopped. A table of the runs closes the output.\n"
    "\n"
    "Each run works in a private temporary directory, so several runs may go on\n"
    "at the same time.\n"
    "\n"
    "Exit status:\n"
    "  0  the analysis ended normally, with or without warnings\n"
    "  1  the analysis stopped on an input or runtime error (see STEM.out)\n"
    "  2  usage error, or the input file cannot be read\n"
    "  3  a worker crashed or was stopped by --timeout\n"
    "With several inputs it is the worst of the runs.\n";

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


// One input in this process. With a status descriptor (a worker of a batch)
// the run's summary line goes there too.
int run_single(const std::string& input, const std::string& out_dir, bool comma, bool json, int status_fd) {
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
#ifdef VARKO_TEST_HOOKS
  // Test builds only: the worker of the input whose stem VARKO_TEST_CRASH
  // names crashes after the engine wrote its files.
  if (const char* c = std::getenv("VARKO_TEST_CRASH"); status_fd >= 0 && c != nullptr && stem == c) std::abort();
#endif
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
  const int exit_code = result > 0 ? kExitAnalysisError : kExitNormal;
  if (status_fd >= 0) varko_cli::write_worker_summary(status_fd, exit_code, recorder.status());
  return exit_code;
}

bool parse_number(const std::string& text, double& value) {
  char* end = nullptr;
  errno = 0;
  value = std::strtod(text.c_str(), &end);
  return !text.empty() && end != nullptr && *end == '\0' && errno == 0 && std::isfinite(value);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> inputs;
  std::string out_dir;
  bool comma = false;
  bool json = false;
  bool batch = false;
  int jobs = 0;
  double timeout = 0.0;
  int status_fd = -1;
  bool options_end = false;
  auto value_of = [&](int& a, const std::string& option) -> const char* {
    if (a + 1 >= argc) {
      std::cerr << "varko: " << option << " needs a value\n" << kHelp;
      return nullptr;
    }
    return argv[++a];
  };
  for (int a = 1; a < argc; ++a) {
    std::string arg = argv[a];
    if (options_end || arg.empty() || arg[0] != '-' || arg == "-") {
      inputs.push_back(arg);
    } else if (arg == "--") {
      options_end = true;
    } else if (arg == "-h" || arg == "--help") {
      std::cout << kHelp;
      return kExitNormal;
    } else if (arg == "--comma") {
      comma = true;
    } else if (arg == "--json") {
      json = true;
    } else if (arg == "--out-dir") {
      const char* v = value_of(a, arg);
      if (v == nullptr) return kExitUsage;
      out_dir = v;
    } else if (arg == "-j" || arg == "--jobs" || (arg.rfind("-j", 0) == 0 && arg.size() > 2)) {
      const char* v = arg.size() > 2 && arg[1] == 'j' ? arg.c_str() + 2 : value_of(a, arg);
      double n = 0.0;
      if (v == nullptr || !parse_number(v, n) || n < 1.0 || n > 4096.0 || n != std::floor(n)) {
        std::cerr << "varko: -j needs a number of workers from 1 to 4096\n";
        return kExitUsage;
      }
      jobs = static_cast<int>(n);
      batch = true;
    } else if (arg == "--timeout") {
      const char* v = value_of(a, arg);
      if (v == nullptr || !parse_number(v, timeout) || timeout <= 0.0) {
        std::cerr << "varko: --timeout needs a number of seconds greater than 0\n";
        return kExitUsage;
      }
      batch = true;
    } else if (arg == "--status-fd") {
      // Internal: a batch's worker reports its summary on this descriptor.
      const char* v = value_of(a, arg);
      double fd = 0.0;
      if (v == nullptr || !parse_number(v, fd) || fd < 3.0 || fd > 1024.0) return kExitUsage;
      status_fd = static_cast<int>(fd);
    } else {
      std::cerr << "varko: unknown option " << arg << "\n" << kHelp;
      return kExitUsage;
    }
  }
  if (inputs.empty()) {
    std::cerr << kHelp;
    return kExitUsage;
  }
  if (inputs.size() > 1) batch = true;
  if (batch && status_fd < 0) {
    varko_cli::BatchOptions o;
    if (!out_dir.empty()) o.forward = {"--out-dir", out_dir};
    if (comma) o.forward.push_back("--comma");
    if (json) o.forward.push_back("--json");
    o.out_dir = out_dir;
    o.inputs = inputs;
    const long cores = ::sysconf(_SC_NPROCESSORS_ONLN);
    o.jobs = jobs > 0 ? jobs : static_cast<int>(std::max(1L, cores));
    o.timeout = timeout;
    return varko_cli::run_batch(o);
  }
  if (inputs.size() != 1) return kExitUsage;
#ifdef VARKO_TEST_HOOKS
  // Test builds only: the worker of the input whose stem VARKO_TEST_HANG names hangs.
  if (const char* h = std::getenv("VARKO_TEST_HANG"); status_fd >= 0 && h != nullptr && fs::path(inputs[0]).stem() == h)
    for (;;) ::pause();
#endif
  return run_single(inputs[0], out_dir, comma, json, status_fd);
}
