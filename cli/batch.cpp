#include "cli/batch.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace varko_cli {
namespace {

constexpr const char* kSummaryTag = "varko-worker-summary 1";
constexpr int kWorkerStatusFd = 3;

double now_seconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

struct CaseResult {
  int number = 0;
  double head_deflection = 0.0;
  double max_moment = 0.0;
};

struct Job {
  std::string input;
  std::string name;               ///< as shown in the table
  std::vector<fs::path> results;  ///< the result files this input's run writes
  pid_t pid = -1;
  int err_fd = -1, status_fd = -1;
  std::string err_text, status_text;
  double start = 0.0, seconds = 0.0;
  fs::file_time_type started_at;
  bool timed_out = false;
  bool done = false;
  int exit_code = 0;   ///< the worker's exit status, or kExitWorkerLost
  std::string status;  ///< the row's status words
  std::string units;
  std::vector<CaseResult> cases;
};

// The result files of an input, named as a single run names them.
std::vector<fs::path> result_files(const std::string& input, const BatchOptions& o) {
  const std::string& out_dir = o.out_dir;
  std::error_code ec;
  fs::path in = fs::absolute(input, ec);
  fs::path dir = out_dir.empty() ? in.parent_path() : fs::absolute(out_dir, ec);
  std::vector<fs::path> files;
  for (const std::string& ext : o.extensions) files.push_back(dir / (in.stem().string() + ext));
  return files;
}

void set_cloexec_nonblock(int fd) {
  ::fcntl(fd, F_SETFD, FD_CLOEXEC);
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
}

// Starts the worker of one input: this program again, with the options of the
// batch, its standard error and the summary descriptor on pipes, its standard
// output discarded and TMPDIR inside the batch's scratch directory (so that the
// private directories of a worker that is killed go with the batch).
bool start_worker(Job& job, const BatchOptions& o, const std::vector<std::string>& env) {
  int err[2], st[2];
  if (::pipe(err) != 0) return false;
  if (::pipe(st) != 0) {
    ::close(err[0]);
    ::close(err[1]);
    return false;
  }
  for (int fd : {err[0], err[1], st[0], st[1]}) ::fcntl(fd, F_SETFD, FD_CLOEXEC);
  std::vector<std::string> args = {"varko"};
  args.insert(args.end(), o.forward.begin(), o.forward.end());
  args.push_back("--status-fd");
  args.push_back(std::to_string(kWorkerStatusFd));
  args.push_back("--");
  args.push_back(job.input);
  std::vector<char*> argv, envp;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);

  std::error_code ec;
  job.started_at = fs::file_time_type::clock::now();
  job.start = now_seconds();
  const pid_t pid = ::fork();
  if (pid < 0) {
    for (int fd : {err[0], err[1], st[0], st[1]}) ::close(fd);
    return false;
  }
  if (pid == 0) {
    // Child: only calls that are safe after fork until exec.
    const int null_fd = ::open("/dev/null", O_WRONLY);
    if (null_fd >= 0) ::dup2(null_fd, STDOUT_FILENO);
    ::dup2(err[1], STDERR_FILENO);
    ::dup2(st[1], kWorkerStatusFd);
    ::execve("/proc/self/exe", argv.data(), envp.data());
    ::_exit(127);
  }
  ::close(err[1]);
  ::close(st[1]);
  set_cloexec_nonblock(err[0]);
  set_cloexec_nonblock(st[0]);
  job.pid = pid;
  job.err_fd = err[0];
  job.status_fd = st[0];
  return true;
}

// Reads what is there; closes the descriptor at its end.
void drain(int& fd, std::string& into) {
  if (fd < 0) return;
  char buf[4096];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n > 0) {
      into.append(buf, static_cast<std::size_t>(n));
      continue;
    }
    if (n < 0 && (errno == EINTR)) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
    ::close(fd);
    fd = -1;
    return;
  }
}

std::string describe_exit(int exit_code, int result) {
  if (exit_code == kExitUsage) return "not run (usage or unreadable input)";
  if (result == varko::kEngineStoppedAbnormally) return "the engine stopped abnormally";
  if (exit_code == kExitAnalysisError && result <= 0) return "a result file could not be written";
  if (result == 0) return "normal";
  if (result < 0) return "normal, warning " + std::to_string(result);
  if (result > 100 && result < 200) return "input error " + std::to_string(result - 100);
  if (result > 200 && result < 300) return "runtime error " + std::to_string(result - 200);
  return "error, result " + std::to_string(result);
}

void finish(Job& job, int wait_status, double timeout) {
  job.done = true;
  job.seconds = now_seconds() - job.start;
  // The summary line: tag, exit code, result code, unit system, cases.
  std::istringstream in(job.status_text);
  std::string tag1, tag2;
  int exit_code = -1, result = 0, n = 0;
  bool summary = false;
  if (in >> tag1 >> tag2 && tag1 + " " + tag2 == kSummaryTag && in >> exit_code >> result >> job.units >> n) {
    summary = true;
    for (int i = 0; i < n; ++i) {
      CaseResult c;
      if (!(in >> c.number >> c.head_deflection >> c.max_moment)) break;
      job.cases.push_back(c);
    }
  }
  if (WIFEXITED(wait_status) && summary && WEXITSTATUS(wait_status) == exit_code) {
    job.exit_code = exit_code;
    job.status = describe_exit(exit_code, result);
    return;
  }
  if (WIFEXITED(wait_status) && WEXITSTATUS(wait_status) == kExitUsage) {
    job.exit_code = kExitUsage;
    job.status = "not run (usage or unreadable input)";
    return;
  }
  job.exit_code = kExitWorkerLost;
  job.cases.clear();
  if (job.timed_out) {
    std::ostringstream s;
    s << "stopped after the timeout of " << timeout << " s";
    job.status = s.str();
  } else if (WIFSIGNALED(wait_status)) {
    job.status = "crashed (signal " + std::to_string(WTERMSIG(wait_status)) + ")";
  } else {
    job.status = "ended without a status (exit " + std::to_string(WEXITSTATUS(wait_status)) + ")";
  }
  // What a lost run wrote is incomplete: its result files go, so that nothing
  // half-written passes for a result. Only files written since it started.
  std::error_code ec;
  for (const fs::path& p : job.results) {
    auto t = fs::last_write_time(p, ec);
    if (!ec && t >= job.started_at - std::chrono::seconds(1)) fs::remove(p, ec);
  }
  job.status += "; its result files were removed";
}

std::string format_number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%12.5g", v);
  return buf;
}

void print_table(const std::vector<Job>& jobs) {
  std::size_t wname = 5, wstatus = 6;
  for (const Job& j : jobs) {
    wname = std::max(wname, j.name.size());
    wstatus = std::max(wstatus, j.status.size());
  }
  auto pad = [](std::string s, std::size_t w) {
    s.resize(std::max(w, s.size()), ' ');
    return s;
  };
  std::cout << pad("Input", wname) << "  " << pad("Status", wstatus)
            << "  Time (s)  Case  Head deflection   Max. moment\n";
  std::cout << std::string(wname, '-') << "  " << std::string(wstatus, '-')
            << "  --------  ----  ---------------  ------------\n";
  for (const Job& j : jobs) {
    char t[32];
    std::snprintf(t, sizeof t, "%8.2f", j.seconds);
    const bool si = j.units == "SI";
    std::string row = pad(j.name, wname) + "  " + pad(j.status, wstatus) + "  " + t;
    if (j.cases.empty()) {
      std::cout << row << "\n";
      continue;
    }
    for (std::size_t k = 0; k < j.cases.size(); ++k) {
      const CaseResult& c = j.cases[k];
      char cs[16];
      std::snprintf(cs, sizeof cs, "%4d", c.number);
      std::cout << (k == 0 ? row : std::string(row.size(), ' ')) << "  " << cs << "  "
                << format_number(c.head_deflection) << (si ? " m  " : " in ") << format_number(c.max_moment)
                << (si ? " kN-m" : " lb-in") << "\n";
    }
  }
}

}  // namespace

void write_worker_summary(int fd, int exit_code, const varko::RecordedStatus& st) {
  std::ostringstream out;
  out.precision(17);
  out << kSummaryTag << " " << exit_code << " " << st.result_code << " "
      << (st.unit_system.empty() ? "unset" : st.unit_system) << " " << st.cases.size();
  for (const varko::RecordedCase& c : st.cases)
    out << " " << c.number << " " << c.head_deflection << " " << c.max_moment;
  out << "\n";
  const std::string s = out.str();
  std::size_t done = 0;
  while (done < s.size()) {
    const ssize_t n = ::write(fd, s.data() + done, s.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

int run_batch(const BatchOptions& o) {
  std::vector<Job> jobs;
  std::map<std::string, std::string> owner;  // result file -> input
  for (const std::string& input : o.inputs) {
    Job j;
    j.input = input;
    j.name = input;
    j.results = result_files(input, o);
    for (const fs::path& p : j.results) {
      auto [it, fresh] = owner.emplace(p.string(), input);
      if (!fresh) {
        std::cerr << "varko: " << input << " and " << it->second << " would write the same result file " << p.string()
                  << "\n";
        return kExitUsage;
      }
    }
    jobs.push_back(std::move(j));
  }

  std::error_code ec;
  std::string scratch = (fs::temp_directory_path(ec) / "varko-batch-XXXXXX").string();
  if (::mkdtemp(scratch.data()) == nullptr) {
    std::cerr << "varko: cannot create a scratch directory: " << std::strerror(errno) << "\n";
    return kExitAnalysisError;
  }
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e)
    if (std::strncmp(*e, "TMPDIR=", 7) != 0) env.emplace_back(*e);
  env.push_back("TMPDIR=" + scratch);

  // A worker that cannot be reached is not waited for by a signal to the batch.
  ::signal(SIGPIPE, SIG_IGN);
  const bool tty = ::isatty(STDERR_FILENO) != 0;
  const std::size_t total = jobs.size();
  std::size_t next = 0, finished = 0;
  std::vector<std::size_t> running;
  auto progress = [&]() {
    if (!tty) return;
    std::cerr << "\r\033[K[" << finished << "/" << total << " done, " << running.size() << " running]";
    if (!running.empty()) std::cerr << " " << jobs[running.front()].name;
    std::cerr << std::flush;
  };
  while (finished < total) {
    while (running.size() < static_cast<std::size_t>(std::max(1, o.jobs)) && next < total) {
      Job& j = jobs[next];
      if (start_worker(j, o, env)) {
        running.push_back(next);
      } else {
        j.done = true;
        j.exit_code = kExitWorkerLost;
        j.status = std::string("could not start a worker: ") + std::strerror(errno);
        ++finished;
      }
      ++next;
    }
    progress();
    std::vector<pollfd> fds;
    for (std::size_t k : running)
      for (int fd : {jobs[k].err_fd, jobs[k].status_fd})
        if (fd >= 0) fds.push_back({fd, POLLIN, 0});
    if (!fds.empty()) ::poll(fds.data(), fds.size(), 100);
    const double now = now_seconds();
    for (auto it = running.begin(); it != running.end();) {
      Job& j = jobs[*it];
      drain(j.err_fd, j.err_text);
      drain(j.status_fd, j.status_text);
      if (o.timeout > 0.0 && !j.timed_out && now - j.start > o.timeout) {
        ::kill(j.pid, SIGKILL);
        j.timed_out = true;
      }
      // Once its pipes are closed (or it was killed) the worker is ending: wait for it.
      int ws = 0;
      pid_t r = 0;
      if ((j.err_fd < 0 && j.status_fd < 0) || j.timed_out) {
        do {
          r = ::waitpid(j.pid, &ws, 0);
        } while (r < 0 && errno == EINTR);
      }
      if (r == j.pid) {
        drain(j.err_fd, j.err_text);
        drain(j.status_fd, j.status_text);
        for (int* fd : {&j.err_fd, &j.status_fd})
          if (*fd >= 0) {
            ::close(*fd);
            *fd = -1;
          }
        finish(j, ws, o.timeout);
        ++finished;
        // The run's line, then what its worker said (error and warning texts).
        if (tty) std::cerr << "\r\033[K";
        char t[32];
        std::snprintf(t, sizeof t, "%.2f", j.seconds);
        std::cerr << "varko: [" << finished << "/" << total << "] " << j.name << ": " << j.status << " (" << t
                  << " s)\n"
                  << j.err_text << std::flush;
        it = running.erase(it);
      } else {
        ++it;
      }
    }
  }
  if (tty) std::cerr << "\r\033[K" << std::flush;
  fs::remove_all(scratch, ec);

  print_table(jobs);
  int worst = kExitNormal;
  for (const Job& j : jobs) worst = std::max(worst, j.exit_code);
  return worst;
}

}  // namespace varko_cli
