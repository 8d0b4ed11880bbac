// libFuzzer target: an input data file through the whole analysis (run files,
// reader, echo, sections, load cases and the optional analyses), in a private
// working directory, on one run state reused for every input as LGO reuses it.
//
// Failures: any crash, sanitizer report, leak or hang; and, unless
// VARKO_FUZZ_RESULT_CHECKS=0, a result file that holds a not-a-number or an
// infinity as a number, or a run that ends normally (result code <= 0) without
// a single analysed load case or section.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/run_sequence.hpp"
#include "engine/run_store.hpp"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t max_size);

namespace {

namespace fs = std::filesystem;

constexpr const char* kInputName = "input.lp8";
constexpr const char* kResultNames[3] = {"result.out", "result.plt", "result.msg"};

std::string read_all(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool result_checks_on() {
  const char* v = std::getenv("VARKO_FUZZ_RESULT_CHECKS");
  return v == nullptr || std::strcmp(v, "0") != 0;
}

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The first line that shows a not-a-number or an infinity as a number, leaving
// out lines that echo the input's own text (a title may say "inf").
std::string first_non_finite_line(const std::string& file, const std::string& input) {
  static constexpr std::string_view kWords[] = {"NaN", "nan", "Infinity", "inf"};
  std::size_t start = 0;
  while (start < file.size()) {
    std::size_t end = file.find('\n', start);
    if (end == std::string::npos) end = file.size();
    std::string_view line(file.data() + start, end - start);
    for (std::string_view w : kWords) {
      for (std::size_t at = line.find(w); at != std::string_view::npos; at = line.find(w, at + 1)) {
        // A word inside a longer word or a number, or within quotes (a
        // message citing a value that the reader refused), is no result.
        bool before = at > 0 && (is_letter(line[at - 1]) || is_digit(line[at - 1]) || line[at - 1] == '"' ||
                                 line[at - 1] == '\'');
        bool after = at + w.size() < line.size() && is_letter(line[at + w.size()]);
        bool quoted = std::count(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(at), '"') % 2 == 1;
        if (before || after || quoted) continue;
        std::size_t b = line.find_first_not_of(' ');
        std::size_t e = line.find_last_not_of(' ');
        if (input.find(line.substr(b, e - b + 1)) != std::string::npos) continue;
        return std::string(line);
      }
    }
    start = end + 1;
  }
  return {};
}

void fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "engine_fuzz: %s\n  %s\n", what, detail.c_str());
  std::abort();
}

// The private working directory, removed when the fuzzer exits normally.
struct WorkDir {
  fs::path path;
  WorkDir() {
    std::string tmpl = (fs::temp_directory_path() / "varko-engine-fuzz-XXXXXX").string();
    if (::mkdtemp(tmpl.data()) == nullptr) std::abort();
    path = tmpl;
    std::ofstream names(path / "NAMES.DAT");
    names << kInputName << "\n" << kResultNames[0] << "\n" << kResultNames[1] << "\n" << kResultNames[2] << "\n\n\n";
    std::ofstream list(path / "M_vs_EI_report_names.txt");
  }
  ~WorkDir() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const WorkDir work;
  static const std::unique_ptr<varko::RunState> state = std::make_unique<varko::RunState>();
  std::string input(reinterpret_cast<const char*>(data), size);
  // The engine works in the current directory; libFuzzer's own paths may be
  // relative to the directory it was started in, so that one is restored.
  int previous = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (previous < 0 || ::chdir(work.path.c_str()) != 0) std::abort();
  {
    std::ofstream f(kInputName, std::ios::binary | std::ios::trunc);
    f << input;
  }
  int result = varko::run_analysis(*state, 8001, 1);
  std::string results[3];
  for (int k = 0; k < 3; ++k) results[k] = read_all(kResultNames[k]);
  if (::fchdir(previous) != 0) std::abort();
  ::close(previous);
  if (!result_checks_on()) return 0;

  for (int k = 0; k < 3; ++k) {
    std::string line = first_non_finite_line(results[k], input);
    if (!line.empty()) fail((std::string("not-a-number or infinity in ") + kResultNames[k]).c_str(), line);
  }
  if (result <= 0) {
    const std::string& msg = results[2];
    if (msg.find("Completed Analysis for Load Case ") == std::string::npos &&
        msg.find("Completed computing nonlinear bending stiffness of EI only section ") == std::string::npos)
      fail("a normal end without results", "result code " + std::to_string(result));
  }
  return 0;
}

// Besides libFuzzer's byte mutations, half of the time one number of the file
// is replaced by a value at the edge of what a field can hold: faults hide
// there far more than in random bytes.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t max_size,
                                               unsigned int seed) {
  std::minstd_rand rng(seed);
  if (rng() % 2 == 0 || size == 0) return LLVMFuzzerMutate(data, size, max_size);
  static constexpr std::string_view kValues[] = {"0",     "-1",     "1",     "2",          "-0.0",        "1e-300",
                                                 "1e300", "-1e300", "1e308", "2147483647", "-2147483648", "4294967296",
                                                 "9999",  "501",    "500",   "101",        "100",         "21",
                                                 "20",    "0.5",    "-12",   "3.4E38",     "NaN",         "inf"};
  // Pick the n-th number token (a run of digits, signs, points and exponents).
  auto number_char = [](char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'E' || c == 'e' || c == 'D';
  };
  std::string text(reinterpret_cast<const char*>(data), size);
  std::size_t count = 0;
  for (std::size_t k = 0; k < size; ++k)
    if (text[k] >= '0' && text[k] <= '9' && (k == 0 || !number_char(text[k - 1]))) ++count;
  if (count == 0) return LLVMFuzzerMutate(data, size, max_size);
  std::size_t pick = rng() % count;
  std::size_t begin = 0;
  for (std::size_t k = 0, seen = 0; k < size; ++k) {
    if (text[k] >= '0' && text[k] <= '9' && (k == 0 || !number_char(text[k - 1]))) {
      if (seen++ == pick) {
        begin = k;
        break;
      }
    }
  }
  if (begin > 0 && (text[begin - 1] == '-' || text[begin - 1] == '+')) --begin;
  std::size_t end = begin;
  while (end < size && number_char(text[end])) ++end;
  std::string_view value = kValues[rng() % std::size(kValues)];
  std::string out = text.substr(0, begin) + std::string(value) + text.substr(end);
  if (out.size() > max_size) return LLVMFuzzerMutate(data, size, max_size);
  std::memcpy(data, out.data(), out.size());
  return out.size();
}
