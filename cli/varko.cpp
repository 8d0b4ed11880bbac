// varko: runs input data files through the engine, playing the part of the
// front end: it writes NAMES.DAT in a private working directory, runs the
// engine there (its internal run function, the one LGO calls, with a results
// recorder attached) and says where the result files are and how the run
// ended, with the texts of its errors and warnings. Several inputs run in
// worker processes (cli/batch.hpp).
//
// The engine sees only short names inside the private directory: a copy of
// the input and its three result files. The finished result files are then
// copied to their places, so any path the system accepts works, the input is
// never opened for writing, and no file but the three result files is touched.
// The engine runs in a child process, so that the private directory is
// removed however the run ends, a crash or an interrupt included. The child
// leaves the run's status (with the error and warning texts) and, with --json,
// the JSON results beside the result files.

#include <fcntl.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch.hpp"
#include "cli/run_page.hpp"
#include "engine/recording.hpp"
#include "engine/run_sequence.hpp"
#include "engine/run_store.hpp"

namespace fs = std::filesystem;

namespace {

using varko_cli::kExitAnalysisError;
using varko_cli::kExitNormal;
using varko_cli::kExitUsage;

const char* kHelp =
    "Usage: varko [--out-dir DIR] [--comma] [--html] [--json] [--strict] [-j N] [--timeout S] INPUT...\n"
    "       varko check [--strict] INPUT...\n"
    "       varko plot RUN.plt [-o RUN.html]   (see varko plot --help)\n"
    "       varko --version\n"
    "\n"
    "Analyses the laterally loaded pile described by the input data file INPUT\n"
    "and writes three result files, named after INPUT without its extension:\n"
    "  STEM.out  the output report\n"
    "  STEM.plt  the plot output file (records for graphs)\n"
    "  STEM.msg  the runtime messages and the final status\n"
    "beside INPUT, or in DIR with --out-dir (created, with its parents, when it\n"
    "is missing). --comma writes a decimal comma in\n"
    "the report and the message file (the plot file keeps decimal points).\n"
    "--html also writes STEM.html, a page of charts that opens in a browser.\n"
    "--json also writes STEM.json, the results in the documented JSON schema\n"
    "(docs/schema/varko-results.schema.json). When a run stops on an error, its\n"
    "text goes to standard error, and so do the texts of its warnings.\n"
    "--strict makes an option line that this program does not know an input\n"
    "error (otherwise it is ignored with warning 390).\n"
    "\n"
    "varko check reads and checks each INPUT as an analysis would, without\n"
    "analysing it and without writing any file, and lists every problem found\n"
    "on standard output; its exit status is 0 when no input error was found.\n"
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
    "  1  the analysis stopped on an input or runtime error (see STEM.out), the\n"
    "     engine stopped abnormally, or a result file could not be written\n"
    "  2  usage error, the input file cannot be read, or the result files\n"
    "     cannot be written where they belong (nothing is written then)\n"
    "  3  a worker crashed or was stopped by --timeout\n"
    "With several inputs it is the worst of the runs.\n";

// The run's status, written by the engine's process beside the result files.
constexpr const char* kStatusFile = "varko-status.json";
// Files that the engine reads or writes in its working directory by fixed name.
constexpr std::array<std::string_view, 4> kReservedNames = {"NAMES.DAT", "M_vs_EI_report_names.txt",
                                                            "VARKO_RUNTIME_MESSAGES.TXT", kStatusFile};
constexpr std::array<const char*, 3> kResultExtensions = {".out", ".plt", ".msg"};
// Longest name given to the engine for a file in its working directory; its
// run-file list holds 256 characters.
constexpr std::size_t kShortNameLimit = 200;

std::string describe(int result) {
  if (result == 0) return "the analysis ended normally";
  if (result == 99) return "the engine refused the call code";
  if (result == 263) return "the analysis stopped on runtime error No. 63 (a result file could not be written)";
  if (result >= 101 && result <= 199) return "the analysis stopped on input error No. " + std::to_string(result - 100);
  if (result >= 201 && result <= 299)
    return "the analysis stopped on runtime error No. " + std::to_string(result - 200);
  if (result == -300) return "the analysis ended normally with warnings of more than one kind (see the output report)";
  if (result < 0)
    return "the analysis ended normally with warning " + std::to_string(result) + " (see the output report)";
  return "the analysis stopped on internal error " + std::to_string(result);
}

bool readable_file(const fs::path& p) {
  struct stat st {};
  if (::stat(p.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  std::ifstream in(p);
  return static_cast<bool>(in);
}

// A newline in a name would split the run-file list, and other control
// characters make names no one can type or read back.
bool has_control_character(std::string_view s) {
  for (char c : s) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f) return true;
  }
  return false;
}

// A name the engine may be given as it stands: short, printable, without the
// leading or trailing blanks a fixed-length text field would lose.
bool usable_as_short_name(const std::string& name) {
  if (name.empty() || name.size() > kShortNameLimit || has_control_character(name)) return false;
  if (name.front() == ' ' || name.back() == ' ') return false;
  for (std::string_view reserved : kReservedNames)
    if (name == reserved) return false;
  return true;
}

#ifndef VARKO_PROGRAM_VERSION
#define VARKO_PROGRAM_VERSION "unknown"
#endif
#ifndef VARKO_BUILD_TYPE
#define VARKO_BUILD_TYPE ""
#endif
#ifndef VARKO_COMPILER
#define VARKO_COMPILER "unknown compiler"
#endif

// The program, the engine and the build, as `varko --version` prints them.
std::string version_text() {
  std::string build = VARKO_BUILD_TYPE;
  if (build.empty()) build = "no build type";
  return std::string("varko ") + VARKO_PROGRAM_VERSION + "\nengine version " + varko::kEngineVersion + "\nbuilt " +
         build + " with " + VARKO_COMPILER + "\n";
}

// Creates the output directory and its missing parents, as `mkdir -p` does;
// false with a message on standard error when it cannot be made a directory.
bool make_output_directory(const std::string& out_dir) {
  if (has_control_character(out_dir)) {
    std::cerr << "varko: the name given to --out-dir holds a newline or another control character; rename it\n";
    return false;
  }
  std::error_code ec;
  const fs::path dir = fs::absolute(out_dir, ec);
  if (!ec) fs::create_directories(dir, ec);  // false without an error when it exists already
  if (ec || !fs::is_directory(dir, ec)) {
    std::cerr << "varko: output directory " << out_dir << " cannot be created"
              << (ec ? " (" + ec.message() + ")" : std::string()) << "\n";
    return false;
  }
  return true;
}

// Why a result file cannot be written at its place, or nothing when it can.
std::optional<std::string> result_place_problem(const fs::path& p, const fs::path& input) {
  std::error_code ec;
  long name_max = ::pathconf(p.parent_path().c_str(), _PC_NAME_MAX);
  if (name_max > 0 && p.filename().string().size() > static_cast<std::size_t>(name_max))
    return "the result file name " + p.filename().string() + " is longer than the file system allows";
  fs::file_status st = fs::status(p, ec);
  if (fs::exists(st)) {
    // Links and different spellings of one path lead to the same file.
    if (fs::equivalent(p, input, ec)) return "the result file " + p.string() + " would be the input file";
    if (fs::is_directory(st)) return "the result file " + p.string() + " is a directory";
    if (::access(p.c_str(), W_OK) != 0) return "the result file " + p.string() + " may not be written";
  } else if (::access(p.parent_path().c_str(), W_OK | X_OK) != 0) {
    return "no file may be created in " + p.parent_path().string();
  }
  return std::nullopt;
}

// Copies a finished result file over its destination; false with the reason
// when a write or the close fails. The destination is written over in place
// and then cut to the new length: truncating a file to nothing before writing
// it again makes some file systems (ext4) force its data out to disk at the
// close, which costs more than the rest of the copy.
bool deliver(const fs::path& from, const fs::path& to, std::string& why) {
  int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) {
    why = std::strerror(errno);
    return false;
  }
  int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (out < 0) {
    why = std::strerror(errno);
    ::close(in);
    return false;
  }
  bool ok = true;
  off_t copied = 0;
  bool use_sendfile = true;
  std::vector<char> buf;
  for (;;) {
    ssize_t n = 0;
    if (use_sendfile) {
      n = ::sendfile(out, in, nullptr, std::size_t{1} << 30);
      if (n < 0 && (errno == EINVAL || errno == ENOSYS) && copied == 0) {
        use_sendfile = false;  // a file system that cannot: copy through a buffer
        continue;
      }
    } else {
      if (buf.empty()) buf.resize(std::size_t{1} << 16);
      n = ::read(in, buf.data(), buf.size());
      for (ssize_t done = 0; n > 0 && done < n;) {
        ssize_t w = ::write(out, buf.data() + done, static_cast<std::size_t>(n - done));
        if (w < 0 && errno == EINTR) continue;
        if (w < 0) {
          n = -1;
          break;
        }
        done += w;
      }
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      why = std::strerror(errno);
      ok = false;
      break;
    }
    if (n == 0) break;
    copied += n;
  }
  struct stat st {};
  const bool regular = ::fstat(out, &st) == 0 && S_ISREG(st.st_mode);
  if (ok && regular && ::ftruncate(out, copied) != 0) {
    why = std::strerror(errno);
    ok = false;
  }
  ::close(in);
  if (::close(out) != 0 && ok) {
    why = std::strerror(errno);
    ok = false;
  }
  return ok;
}

// How the engine's run ended.
struct EngineEnd {
  bool returned = false;  ///< LGO returned a result
  int result = 0;         ///< its result
  int signal = 0;         ///< the signal that stopped the engine, 0 if none
  int stop_signal = 0;    ///< a termination signal sent to varko during the run
};

// Writes a whole file; false on any failure.
bool write_whole_file(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  return static_cast<bool>(out);
}

// The engine's run in the child process: the internal run function with a
// results recorder; the status file, and with `json_name` the JSON results,
// go into the working directory.
int run_recorded(int decimal_mode, const std::string& json_name) {
  try {
    varko::ResultsRecorder recorder(json_name.empty() ? varko::ResultsRecorder::Mode::kStatus
                                                      : varko::ResultsRecorder::Mode::kFull);
    auto rs = std::make_unique<varko::RunState>();
    attach_recorder(recorder, *rs);
    const int result = varko::run_analysis(*rs, varko::kCallCode, decimal_mode);
    detach_recorder(recorder, *rs);
    finish_recording(recorder, *rs, result);
    if (!json_name.empty()) write_whole_file(json_name, recorder.text());
    write_whole_file(kStatusFile, varko::status_to_text(recorder.status()));
    return result;
  } catch (...) {
    return 999;
  }
}

// Runs the engine in a child process working in `work`. Termination signals are held
// while it runs, so that varko itself outlives them long enough to clean up.
EngineEnd run_engine(const fs::path& work, int decimal_mode, const std::string& json_name) {
  EngineEnd end;
  sigset_t held, previous;
  sigemptyset(&held);
  for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGCHLD}) sigaddset(&held, s);
  sigprocmask(SIG_BLOCK, &held, &previous);
  int fds[2];
  if (::pipe(fds) != 0) {
    sigprocmask(SIG_SETMASK, &previous, nullptr);
    return end;
  }
  std::fflush(nullptr);
  pid_t child = ::fork();
  if (child == 0) {
    sigprocmask(SIG_SETMASK, &previous, nullptr);
    ::close(fds[0]);
    if (::chdir(work.c_str()) != 0) ::_exit(127);
    int result = run_recorded(decimal_mode, json_name);
    std::fflush(nullptr);
    ssize_t w = ::write(fds[1], &result, sizeof result);
    ::_exit(w == static_cast<ssize_t>(sizeof result) ? 0 : 127);
  }
  ::close(fds[1]);
  if (child < 0) {
    ::close(fds[0]);
    sigprocmask(SIG_SETMASK, &previous, nullptr);
    return end;
  }
  // Wait for the child, or for a signal that asks varko to stop.
  for (;;) {
    int s = sigwaitinfo(&held, nullptr);
    if (s == SIGCHLD) {
      int status = 0;
      pid_t got = ::waitpid(child, &status, WNOHANG);
      if (got == 0) continue;
      if (got == child && WIFSIGNALED(status)) end.signal = WTERMSIG(status);
      break;
    }
    if (s > 0) {
      end.stop_signal = s;
      ::kill(child, SIGKILL);
      ::waitpid(child, nullptr, 0);
      break;
    }
  }
  // A termination signal that came with the child's own end (an interrupt from
  // the terminal reaches both) still stops varko.
  timespec zero{0, 0};
  sigset_t stop;
  sigemptyset(&stop);
  for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&stop, s);
  if (end.stop_signal == 0) {
    int s = sigtimedwait(&stop, nullptr, &zero);
    if (s > 0) end.stop_signal = s;
  }
  if (end.stop_signal == 0 && end.signal == 0) {
    int result = 0;
    ssize_t r;
    do r = ::read(fds[0], &result, sizeof result);
    while (r < 0 && errno == EINTR);
    if (r == static_cast<ssize_t>(sizeof result)) {
      end.returned = true;
      end.result = result;
    }
  }
  ::close(fds[0]);
  // SIGCHLD stays held: a stale one must not end varko's default handling.
  sigset_t unhold;
  sigemptyset(&unhold);
  for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&unhold, s);
  if (end.stop_signal == 0) sigprocmask(SIG_UNBLOCK, &unhold, nullptr);
  return end;
}

void remove_work(const fs::path& work) {
  std::error_code ec;
  fs::remove_all(work, ec);
}

// The error's message block and the warnings, once each, on standard error.
void print_status_texts(const std::string& input, const varko::RecordedStatus& st) {
  auto print_block = [](const std::vector<std::string>& text) {
    for (const std::string& line : text)
      if (line.find_first_not_of(' ') != std::string::npos) std::cerr << "  " << line << "\n";
  };
  for (const varko::RecordedError& e : st.errors) {
    std::cerr << "varko: " << input << ": " << e.kind << " error " << e.number << ":\n";
    print_block(e.text);
  }
  for (const varko::RecordedWarning& w : st.warnings) {
    std::cerr << "varko: " << input << ": warning " << w.code << " (" << w.count
              << (w.count == 1 ? " time)" : " times)") << (w.text.empty() ? "\n" : ":\n");
    print_block(w.text);
  }
}

// One input in this process; `status` receives how the run ended.
// How the engine is asked to run an input: analyse it, or only check it, and
// whether an option line it does not know is an input error.
struct RunMode {
  bool check = false;
  bool strict = false;
};

// Line 8 of NAMES.DAT: the engine's run context ("VARKO:CHECK,STRICT").
std::string run_context(const RunMode& mode) {
  std::string words;
  if (mode.check) words += "CHECK";
  if (mode.strict) words += words.empty() ? "STRICT" : ",STRICT";
  return words.empty() ? std::string() : "VARKO:" + words;
}

// The problems that a check of an input found, on standard output.
int report_check(const std::string& input, const varko::RecordedStatus& st) {
  auto print_block = [](const std::vector<std::string>& text) {
    for (const std::string& line : text)
      if (line.find_first_not_of(' ') != std::string::npos) std::cout << "  " << line << "\n";
  };
  int errors = 0;
  for (const varko::RecordedError& e : st.errors) {
    std::cout << input << ": " << e.kind << " error " << e.number << ":\n";
    print_block(e.text);
    ++errors;
  }
  int warnings = 0;
  for (const varko::RecordedWarning& w : st.warnings) {
    std::cout << input << ": warning " << w.code << " (" << w.count << (w.count == 1 ? " time)" : " times)")
              << (w.text.empty() ? "\n" : ":\n");
    print_block(w.text);
    warnings += w.count;
  }
  std::cout << input << ": ";
  if (errors == 0)
    std::cout << "no input error found";
  else
    std::cout << errors << (errors == 1 ? " input error" : " input errors");
  if (warnings > 0) std::cout << ", " << warnings << (warnings == 1 ? " warning" : " warnings");
  std::cout << (errors == 0 ? "; ready for analysis\n" : "; not ready for analysis\n");
  return errors == 0 && st.result_code <= 0 ? kExitNormal : kExitAnalysisError;
}

int run_single(const std::string& input, const std::string& out_dir, bool comma, bool html, bool json, bool worker,
               varko::RecordedStatus& status, const RunMode& mode = {}) {
  (void)worker;  // read by the test hooks only
  for (const std::string* name : {&input, &out_dir}) {
    if (has_control_character(*name)) {
      std::cerr << "varko: the name " << (name == &input ? "of the input file" : "given to --out-dir")
                << " holds a newline or another control character; rename it\n";
      return kExitUsage;
    }
  }

  std::error_code ec;
  fs::path input_path = fs::absolute(input, ec);
  if (ec || !readable_file(input_path)) {
    std::cerr << "varko: cannot read input file " << input << "\n";
    return kExitUsage;
  }
  if (!out_dir.empty() && !make_output_directory(out_dir)) return kExitUsage;
  fs::path dir = out_dir.empty() ? input_path.parent_path() : fs::absolute(out_dir, ec);
  if (ec || !fs::is_directory(dir, ec)) {
    std::cerr << "varko: output directory " << (out_dir.empty() ? dir.string() : out_dir) << " does not exist\n";
    return kExitUsage;
  }
  std::string stem = input_path.stem().string();
  std::array<fs::path, 3> results;
  for (std::size_t k = 0; k < results.size(); ++k) {
    results[k] = dir / (stem + kResultExtensions[k]);
    if (mode.check) continue;  // a check writes no file
    if (std::optional<std::string> problem = result_place_problem(results[k], input_path)) {
      std::cerr << "varko: " << *problem << "; nothing was written\n";
      return kExitUsage;
    }
  }
  fs::path page = dir / (stem + ".html");
  fs::path json_path = dir / (stem + ".json");
  for (const auto& [wanted, extra] : {std::pair{html, page}, std::pair{json, json_path}}) {
    if (!wanted) continue;
    if (std::optional<std::string> problem = result_place_problem(extra, input_path)) {
      std::cerr << "varko: " << *problem << "; nothing was written\n";
      return kExitUsage;
    }
  }

  // Short names for the engine: the input's own names where they are fit for
  // the run-file list, else fixed ones.
  std::string work_stem = usable_as_short_name(stem + ".out") ? stem : "result";
  std::array<std::string, 3> work_results;
  for (std::size_t k = 0; k < results.size(); ++k) work_results[k] = work_stem + kResultExtensions[k];
  std::string work_input = input_path.filename().string();
  const std::string work_json = work_stem + ".json";
  for (const std::string& r : work_results)
    if (work_input == r) work_input.clear();
  if (work_input == work_json) work_input.clear();
  if (!usable_as_short_name(work_input)) work_input = "input.lp8";

  // The engine reads fixed file names from its working directory, so each run
  // gets a private one.
  std::string tmpl = (fs::temp_directory_path(ec) / "varko-XXXXXX").string();
  if (::mkdtemp(tmpl.data()) == nullptr) {
    std::cerr << "varko: cannot create a working directory: " << std::strerror(errno) << "\n";
    return kExitAnalysisError;
  }
  fs::path work = tmpl;
  if (!fs::copy_file(input_path, work / work_input, ec)) {
    std::cerr << "varko: cannot read input file " << input << " (" << ec.message() << ")\n";
    remove_work(work);
    return kExitUsage;
  }
  {
    std::ofstream names(work / "NAMES.DAT");
    names << work_input << "\n"
          << work_results[0] << "\n"
          << work_results[1] << "\n"
          << work_results[2] << "\n"
          << work_stem << "\n"
          << "varko"
          << "\n";
    if (const std::string context = run_context(mode); !context.empty()) names << "0\n" << context << "\n";
    std::ofstream list(work / "M_vs_EI_report_names.txt");
    names.close();
    list.close();
    if (!names || !list) {
      std::cerr << "varko: cannot write the run-file lists in " << work.string() << "\n";
      remove_work(work);
      return kExitAnalysisError;
    }
  }

  EngineEnd end = run_engine(work, comma ? 2 : 1, json ? work_json : std::string());
  if (end.stop_signal != 0) {
    // Interrupted: nothing is delivered, and varko ends as the signal asks.
    remove_work(work);
    std::signal(end.stop_signal, SIG_DFL);
    sigset_t s;
    sigemptyset(&s);
    sigaddset(&s, end.stop_signal);
    sigprocmask(SIG_UNBLOCK, &s, nullptr);
    std::raise(end.stop_signal);
    return 128 + end.stop_signal;
  }

  // Messages written before the run files were open land in the default file.
  fs::path early = work / "VARKO_RUNTIME_MESSAGES.TXT";
  if (fs::exists(early, ec)) {
    std::ifstream in(early);
    std::cerr << in.rdbuf();
  }
  // The run's status with its texts, as the engine's process recorded it.
  bool have_status = false;
  {
    std::ifstream in(work / kStatusFile, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    have_status = in && varko::status_from_text(text.str(), status);
  }
  if (mode.check) {
    remove_work(work);
    if (!end.returned || !have_status) {
      std::cout << input << ": the check stopped abnormally; no result\n";
      return kExitAnalysisError;
    }
    return report_check(input, status);
  }
  if (have_status) print_status_texts(input, status);
  bool delivered_all = true;
  std::array<bool, 4> delivered{};
  std::array<fs::path, 4> places = {results[0], results[1], results[2], json_path};
  std::array<std::string, 4> work_names = {work_results[0], work_results[1], work_results[2], work_json};
  for (std::size_t k = 0; k < places.size(); ++k) {
    if (k == 3 && !json) continue;
    fs::path from = work / work_names[k];
    if (!fs::exists(from, ec)) continue;
    std::string why;
    delivered[k] = deliver(from, places[k], why);
    if (!delivered[k]) {
      std::cerr << "varko: the result file " << places[k].string() << " could not be written (" << why << ")\n";
      delivered_all = false;
    }
  }
  remove_work(work);
#ifdef VARKO_TEST_HOOKS
  // Test builds only: the worker of the input whose stem VARKO_TEST_CRASH
  // names crashes after it delivered its files.
  if (const char* c = std::getenv("VARKO_TEST_CRASH"); worker && c != nullptr && stem == c) std::abort();
#endif

  for (std::size_t k = 0; k < places.size(); ++k)
    if (delivered[k]) std::cout << places[k].string() << "\n";
  if (!end.returned) {
    status = varko::RecordedStatus{};
    status.result_code = varko::kEngineStoppedAbnormally;
    std::string how = end.signal != 0 ? "signal " + std::to_string(end.signal) + ", " + strsignal(end.signal)
                                      : "no result was returned";
    std::cout << "Status: the engine stopped abnormally (" << how << "); the result files may be incomplete\n";
    return kExitAnalysisError;
  }
  if (html && end.result <= 0 && delivered_all) {
    if (varko::page::write_run_page(results[1], results[0], results[2], page, std::cerr) != 0)
      return kExitAnalysisError;
    std::cout << page.string() << "\n";
  } else if (html) {
    std::cerr << "varko: no HTML page: the run stopped on an error\n";
  }
  std::cout << "Status: " << describe(end.result) << " (result code " << end.result << ")";
  if (!delivered_all) std::cout << "; a result file could not be written";
  std::cout << "\n";
  if (end.result > 0 || !delivered_all) return kExitAnalysisError;
  return kExitNormal;
}

bool parse_number(const std::string& text, double& value) {
  char* end = nullptr;
  errno = 0;
  value = std::strtod(text.c_str(), &end);
  return !text.empty() && end != nullptr && *end == '\0' && errno == 0 && std::isfinite(value);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && std::string(argv[1]) == "plot")
    return varko::page::plot_command({argv + 2, argv + argc}, std::cout, std::cerr);
  if (argc >= 2 && std::string(argv[1]) == "check") {
    // Read and check each input, analyse none; the worst exit status.
    RunMode mode{true, false};
    std::vector<std::string> inputs;
    bool options_end = false;
    for (int a = 2; a < argc; ++a) {
      std::string arg = argv[a];
      if (options_end || arg.empty() || arg[0] != '-' || arg == "-") {
        inputs.push_back(arg);
      } else if (arg == "--") {
        options_end = true;
      } else if (arg == "--strict") {
        mode.strict = true;
      } else if (arg == "-h" || arg == "--help") {
        std::cout << kHelp;
        return kExitNormal;
      } else {
        std::cerr << "varko: unknown option " << arg << " of varko check\n" << kHelp;
        return kExitUsage;
      }
    }
    if (inputs.empty()) {
      std::cerr << kHelp;
      return kExitUsage;
    }
    int worst = kExitNormal;
    for (const std::string& input : inputs) {
      varko::RecordedStatus status;
      worst = std::max(worst, run_single(input, "", false, false, false, false, status, mode));
    }
    return worst;
  }
  std::vector<std::string> inputs;
  std::string out_dir;
  bool comma = false, html = false, json = false, batch = false, options_end = false, strict = false;
  int jobs = 0;
  double timeout = 0.0;
  int status_fd = -1;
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
    } else if (arg == "--version") {
      std::cout << version_text();
      return kExitNormal;
    } else if (arg == "--comma") {
      comma = true;
    } else if (arg == "--html") {
      html = true;
    } else if (arg == "--json") {
      json = true;
    } else if (arg == "--strict") {
      strict = true;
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
    // Made once here, so that the workers find it.
    if (!out_dir.empty() && !make_output_directory(out_dir)) return kExitUsage;
    varko_cli::BatchOptions o;
    if (!out_dir.empty()) o.forward = {"--out-dir", out_dir};
    if (comma) o.forward.push_back("--comma");
    if (html) o.forward.push_back("--html");
    if (json) o.forward.push_back("--json");
    if (strict) o.forward.push_back("--strict");
    o.out_dir = out_dir;
    o.inputs = inputs;
    o.extensions = {".out", ".plt", ".msg"};
    if (html) o.extensions.push_back(".html");
    if (json) o.extensions.push_back(".json");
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
  varko::RecordedStatus status;
  const int exit_code =
      run_single(inputs[0], out_dir, comma, html, json, status_fd >= 0, status, RunMode{false, strict});
  if (status_fd >= 0) varko_cli::write_worker_summary(status_fd, exit_code, status);
  return exit_code;
}
