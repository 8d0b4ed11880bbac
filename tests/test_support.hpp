#pragma once
// Helpers shared by the tests: a run state on the heap, a scratch directory,
// files read into lines.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/run_store.hpp"

namespace varko::testing {

/// A small complete input data file: a 40 ft elastic pile (24 in, EI about
/// 7.4e10 lb-in^2) in one elastic-subgrade layer, one load case of 10 kips.
inline constexpr const char* kMinimalInput = R"LP8(VARKOV8
TITLE
Elastic pile in an elastic subgrade
.
.
.
.
OPTIONS
Units USCS
ComputeEIOnly NO
Loading STATIC
NumberPileIncrements
100
IterationsLimit
100
MaxDeflectionLimit
100.0
ConvergenceTolerance
1.0E-5
PrintSummaryOnly YES
END OPTIONS
SECTIONS
1
1
11
40.0
2
29.0E6
24.0
24.0
36.9
36.9
2549.0
2549.0
SOIL LAYERS
1
13  0.0  45.0
60.0  500.0
60.0  500.0
LOADING
1
1  1  10000.0  0.0  0.0  1
END
)LP8";

/// A fresh run state (too large for the stack).
std::unique_ptr<RunState> make_run_state();

/// A temporary directory that is removed with the object; the process works
/// inside it while the object lives.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  /// Writes a file relative to the directory.
  void write(const std::string& name, const std::string& content) const;

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

/// The lines of a text file (no line ends).
std::vector<std::string> read_lines(const std::filesystem::path& p);
/// The whole file as a string.
std::string read_file(const std::filesystem::path& p);

}  // namespace varko::testing
