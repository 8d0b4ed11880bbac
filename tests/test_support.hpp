#pragma once
// Helpers shared by the tests: a run state on the heap, a scratch directory,
// files read into lines.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/run_state.hpp"

namespace varko::testing {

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
