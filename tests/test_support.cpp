/*
 * Implements the test helpers: a scratch directory that is the working directory while it lives,
 * and readers returning a file as lines or as one string.
 */
#include "tests/test_support.hpp"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace varko::testing {

std::unique_ptr<RunState> make_run_state() { return std::make_unique<RunState>(); }

ScratchDir::ScratchDir() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "varko-test-XXXXXX").string();
  // mkdtemp fills in the XXXXXX in place, so the buffer must stay writable; failure aborts the
  // test process.
  if (::mkdtemp(tmpl.data()) == nullptr) std::abort();
  path_ = tmpl;
  previous_ = std::filesystem::current_path();
  std::filesystem::current_path(path_);
}

ScratchDir::~ScratchDir() {
  std::error_code ec;
  // The error_code overloads keep the destructor from throwing; the directory is left before being
  // removed.
  std::filesystem::current_path(previous_, ec);
  std::filesystem::remove_all(path_, ec);
}

void ScratchDir::write(const std::string& name, const std::string& content) const {
  std::ofstream out(path_ / name, std::ios::binary);
  out << content;
}

std::vector<std::string> read_lines(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::vector<std::string> lines;
  std::string l;
  while (std::getline(in, l)) lines.push_back(l);
  return lines;
}

std::string read_file(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  // A file that cannot be opened yields an empty string.
  s << in.rdbuf();
  return s.str();
}

}  // namespace varko::testing
