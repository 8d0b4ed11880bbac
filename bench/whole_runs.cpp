// Whole runs: every bundled example and every input under bench/inputs, each
// run as a `varko` process and as repeated LGO calls in one process. Prints the
// time per run and the peak resident memory of each.
//
//   varko_runs [--runs N] [INPUT ...]
//
// A process run is the `varko` command writing its three files into a scratch
// folder; its time is that of the whole process, start-up included. The
// repeated calls run in a child process of this program (so that its peak
// resident memory is that of the calls alone): it writes NAMES.DAT the way
// `varko` does and calls LGO N times; the time per call is the median of the
// calls after the first, which is shown apart. Times are medians of N runs;
// wall-clock time and processor time (user and system) are both given, since
// on a shared machine the wall clock also counts the waits for a processor.
// Memory is the largest peak of the N processes.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/lgo.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

double cpu_ms() {
  timespec t{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return 1e3 * static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_nsec);
}

double median(std::vector<double> v) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 == 1 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

std::string scratch_dir() {
  std::string tmpl = (fs::temp_directory_path() / "varko-bench-XXXXXX").string();
  if (::mkdtemp(tmpl.data()) == nullptr) {
    std::perror("varko_runs: mkdtemp");
    std::exit(2);
  }
  return tmpl;
}

struct Child {
  int status = -1;
  long peak_kb = 0;     ///< peak resident set, kB
  double cpu_ms = 0.0;  ///< user and system time
  std::string out;      ///< standard output, when captured
};

// Runs argv as a child process; standard error goes to /dev/null, standard
// output too unless it is captured.
Child run_child(const std::vector<std::string>& args, bool capture) {
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  int fds[2] = {-1, -1};
  if (capture && ::pipe(fds) != 0) std::exit(2);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
  if (capture) {
    posix_spawn_file_actions_adddup2(&fa, fds[1], 1);
    posix_spawn_file_actions_addclose(&fa, fds[0]);
    posix_spawn_file_actions_addclose(&fa, fds[1]);
  } else {
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
  }
  pid_t pid = 0;
  Child c;
  if (posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ) != 0) {
    std::fprintf(stderr, "varko_runs: cannot start %s\n", argv[0]);
    std::exit(2);
  }
  posix_spawn_file_actions_destroy(&fa);
  if (capture) {
    ::close(fds[1]);
    char buf[4096];
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) c.out.append(buf, static_cast<std::size_t>(n));
    ::close(fds[0]);
  }
  struct rusage ru {};
  if (::wait4(pid, &c.status, 0, &ru) == pid) {
    c.peak_kb = ru.ru_maxrss;
    c.cpu_ms = 1e3 * (static_cast<double>(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) +
                      1e-6 * static_cast<double>(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec));
  }
  return c;
}

struct Figures {
  std::vector<double> ms;
  std::vector<double> cpu_ms;
  long peak_kb = 0;
  int result = 0;  ///< exit status (process) or LGO result (calls)
  double first_call_ms = 0.0;
};

Figures as_process(const std::string& varko, const std::string& input, int runs) {
  Figures f;
  const std::string out = scratch_dir();
  for (int r = 0; r < runs; ++r) {
    const Clock::time_point t0 = Clock::now();
    Child c = run_child({varko, input, "--out-dir", out}, false);
    f.ms.push_back(ms_since(t0));
    f.cpu_ms.push_back(c.cpu_ms);
    f.peak_kb = std::max(f.peak_kb, c.peak_kb);
    f.result = WIFEXITED(c.status) ? WEXITSTATUS(c.status) : -1;
  }
  std::error_code ec;
  fs::remove_all(out, ec);
  return f;
}

Figures as_calls(const std::string& self, const std::string& input, int runs) {
  Figures f;
  // One child for the whole series: its peak memory is that of the calls.
  Child c = run_child({self, "--calls", std::to_string(runs), input}, true);
  f.peak_kb = c.peak_kb;
  std::size_t pos = 0;
  std::string line;
  std::vector<double> values, cpu;
  while (pos < c.out.size()) {
    std::size_t end = c.out.find('\n', pos);
    if (end == std::string::npos) end = c.out.size();
    line = c.out.substr(pos, end - pos);
    pos = end + 1;
    if (line.rfind("result ", 0) == 0) f.result = std::atoi(line.c_str() + 7);
    if (line.rfind("call ", 0) == 0) {
      char* rest = nullptr;
      values.push_back(std::strtod(line.c_str() + 5, &rest));
      cpu.push_back(std::strtod(rest, nullptr));
    }
  }
  if (!values.empty()) {
    f.first_call_ms = values.front();
    f.ms.assign(values.begin() + (values.size() > 1 ? 1 : 0), values.end());
    f.cpu_ms.assign(cpu.begin() + (cpu.size() > 1 ? 1 : 0), cpu.end());
  }
  if (!WIFEXITED(c.status) || WEXITSTATUS(c.status) != 0) f.result = -1000;
  return f;
}

// The child of as_calls: a front end that calls LGO again and again.
int repeated_calls(int runs, const std::string& input) {
  const std::string work = scratch_dir();
  const fs::path in = fs::absolute(input);
  const std::string stem = in.stem().string();
  {
    std::ofstream names(fs::path(work) / "NAMES.DAT");
    names << in.string() << "\n"
          << (fs::path(work) / (stem + ".out")).string() << "\n"
          << (fs::path(work) / (stem + ".plt")).string() << "\n"
          << (fs::path(work) / (stem + ".msg")).string() << "\n"
          << stem << "\nvarko\n";
    std::ofstream list(fs::path(work) / "M_vs_EI_report_names.txt");
  }
  if (::chdir(work.c_str()) != 0) return 2;
  int result = 0;
  for (int r = 0; r < runs; ++r) {
    const Clock::time_point t0 = Clock::now();
    const double c0 = cpu_ms();
    result = LGO(8001, 1);
    std::printf("call %.4f %.4f\n", ms_since(t0), cpu_ms() - c0);
  }
  std::printf("result %d\n", result);
  std::error_code ec;
  fs::remove_all(work, ec);
  return 0;
}

std::string machine() {
  std::ifstream cpu("/proc/cpuinfo");
  std::string line, model = "unknown processor";
  while (std::getline(cpu, line))
    if (line.rfind("model name", 0) == 0) {
      model = line.substr(line.find(':') + 2);
      break;
    }
  double load[3] = {0, 0, 0};
  if (::getloadavg(load, 3) != 3) load[0] = -1;
  char text[256];
  std::snprintf(text, sizeof text, "%s, %ld logical processors, load average %.2f", model.c_str(),
                ::sysconf(_SC_NPROCESSORS_ONLN), load[0]);
  return text;
}

std::string mb(long kb) {
  char s[32];
  std::snprintf(s, sizeof s, "%.1f", static_cast<double>(kb) / 1024.0);
  return s;
}

std::string ms_text(const Figures& f) {
  char s[64];
  std::snprintf(s, sizeof s, "%.2f / %.2f", median(f.ms), median(f.cpu_ms));
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 20;
  std::vector<std::string> inputs;
  for (int a = 1; a < argc; ++a) {
    const std::string arg = argv[a];
    if (arg == "--calls" && a + 2 < argc) return repeated_calls(std::atoi(argv[a + 1]), argv[a + 2]);
    if (arg == "--runs" && a + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++a]));
    } else {
      inputs.push_back(fs::absolute(arg).string());
    }
  }
  if (inputs.empty()) {
    for (const char* folder : {"/examples", "/bench/inputs"}) {
      std::vector<std::string> found;
      for (const auto& e : fs::directory_iterator(std::string(VARKO_SOURCE_DIR) + folder))
        if (e.path().extension() == ".lp8") found.push_back(e.path().string());
      std::sort(found.begin(), found.end());
      inputs.insert(inputs.end(), found.begin(), found.end());
    }
  }
  const std::string self = fs::canonical("/proc/self/exe").string();
  std::printf("Machine: %s\n", machine().c_str());
  std::printf("Runs per figure: %d; times in ms, medians, wall clock / processor; peak resident memory in MB\n\n",
              runs);
  std::printf("| Input | varko process | peak | LGO call, repeated | first call (wall) | peak |\n");
  std::printf("|---|---:|---:|---:|---:|---:|\n");
  int status = 0;
  for (const std::string& input : inputs) {
    const Figures p = as_process(VARKO_CLI, input, runs);
    const Figures c = as_calls(self, input, runs);
    std::printf("| %s | %s | %s | %s | %.2f | %s |", fs::path(input).filename().c_str(), ms_text(p).c_str(),
                mb(p.peak_kb).c_str(), ms_text(c).c_str(), c.first_call_ms, mb(c.peak_kb).c_str());
    if (p.result != 0 || c.result > 0) {
      std::printf(" (exit status %d, LGO result %d)", p.result, c.result);
      status = 1;
    }
    std::printf("\n");
    std::fflush(stdout);
  }
  std::printf("\nAfter the runs: %s\n", machine().c_str());
  return status;
}
