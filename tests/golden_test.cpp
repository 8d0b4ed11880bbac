// Whole runs compared with reviewed result files. Each folder under
// tests/golden/ holds input.lp8 and the expected report (expected.out), plot
// file (expected.plt) and runtime messages (expected.msg). Every bundled
// example (examples/*.lp8) is run the same way against the expected files in
// tests/golden/examples/<name>/; an example without them fails the test, so a
// new example cannot go unchecked. Lines that change from run to run (run
// times, the working directory, date and time) are masked by the comparison
// and in the stored files. Set VARKO_UPDATE_GOLDEN=1 to rewrite the expected
// files on purpose, then review the diff.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "engine/run_sequence.hpp"
#include "tests/test_support.hpp"

namespace varko {
namespace {

namespace fs = std::filesystem;

std::string mask(std::string line, const std::string& workdir) {
  static const std::regex kRuntime(R"((Runtime in moment-curvature computations|Total runtime for analysis) *= .*)");
  static const std::regex kDate(
      R"((January|February|March|April|May|June|July|August|September|October|November|December) +\d{1,2}, +\d{4})");
  // The hour is written in two columns, so a blank may stand before it.
  static const std::regex kTime(R"( *\b\d{1,2}:\d{2}:\d{2}\b)");
  if (std::regex_match(line, kRuntime)) return line.substr(0, 43) + "<time>";
  if (!workdir.empty()) {
    for (std::size_t p; (p = line.find(workdir)) != std::string::npos;) line.replace(p, workdir.size(), "<dir>");
  }
  return std::regex_replace(std::regex_replace(line, kDate, "<date>"), kTime, " <time>");
}

void compare(const fs::path& expected, const fs::path& actual, const std::string& workdir) {
  auto want = testing::read_lines(expected);
  auto got = testing::read_lines(actual);
  std::size_t n = std::max(want.size(), got.size());
  for (std::size_t i = 0; i < n; ++i) {
    std::string w = i < want.size() ? want[i] : "<end of file>";
    std::string g = i < got.size() ? mask(got[i], workdir) : "<end of file>";
    if (w != g) {
      std::size_t col = 0;
      while (col < w.size() && col < g.size() && w[col] == g[col]) ++col;
      ADD_FAILURE() << actual.filename() << " differs from " << expected << " at line " << i + 1 << ", column "
                    << col + 1 << "\n  expected: " << w << "\n  actual:   " << g;
      return;
    }
  }
}

// Runs `input` in a scratch folder and compares (or, when updating, rewrites)
// the three result files with expected.out, expected.plt and expected.msg in
// `expected_dir`.
void check_run(const fs::path& input, const fs::path& expected_dir, bool update) {
  testing::ScratchDir dir;
  fs::copy_file(input, dir.path() / "input.lp8");
  dir.write("NAMES.DAT", "input.lp8\nresult.out\nresult.plt\nresult.msg\n\n\n");
  dir.write("M_vs_EI_report_names.txt", "");
  auto rs = testing::make_run_state();
  run_analysis(*rs, 8001, 1);
  if (update) fs::create_directories(expected_dir);
  for (const char* ext : {"out", "plt", "msg"}) {
    fs::path expected = expected_dir / (std::string("expected.") + ext);
    fs::path actual = dir.path() / (std::string("result.") + ext);
    if (update) {
      // Expected files are kept masked, so they hold no machine's paths or times.
      std::ofstream out(expected, std::ios::binary);
      for (const std::string& line : testing::read_lines(actual)) out << mask(line, dir.path().string()) << "\n";
    } else {
      ASSERT_TRUE(fs::exists(expected)) << expected;
      compare(expected, actual, dir.path().string());
    }
  }
}

bool updating() { return std::getenv("VARKO_UPDATE_GOLDEN") != nullptr; }

TEST(Golden, WholeRunsMatchReviewedFiles) {
  fs::path root = fs::path(VARKO_SOURCE_DIR) / "tests" / "golden";
  if (!fs::exists(root)) GTEST_SKIP() << "no golden cases";
  std::vector<fs::path> cases;
  for (const auto& entry : fs::directory_iterator(root))
    if (entry.is_directory() && fs::exists(entry.path() / "input.lp8")) cases.push_back(entry.path());
  std::sort(cases.begin(), cases.end());
  for (const fs::path& c : cases) {
    SCOPED_TRACE(c.filename().string());
    check_run(c / "input.lp8", c, updating());
  }
}

TEST(Golden, EveryBundledExampleMatchesReviewedFiles) {
  fs::path source = fs::path(VARKO_SOURCE_DIR);
  fs::path examples = source / "examples";
  fs::path root = source / "tests" / "golden" / "examples";
  ASSERT_TRUE(fs::exists(examples)) << examples;
  bool update = updating();
  std::vector<fs::path> inputs;
  for (const auto& entry : fs::directory_iterator(examples))
    if (entry.is_regular_file() && entry.path().extension() == ".lp8") inputs.push_back(entry.path());
  std::sort(inputs.begin(), inputs.end());
  ASSERT_FALSE(inputs.empty()) << "no examples in " << examples;
  for (const fs::path& input : inputs) {
    std::string name = input.stem().string();
    SCOPED_TRACE(name);
    fs::path expected_dir = root / name;
    if (!update && !fs::exists(expected_dir / "expected.out")) {
      ADD_FAILURE() << "example " << input.filename() << " has no golden case: run the golden test with "
                    << "VARKO_UPDATE_GOLDEN=1, review " << expected_dir << " and commit it";
      continue;
    }
    check_run(input, expected_dir, update);
  }
  // A golden folder whose example was removed or renamed would otherwise stay unnoticed.
  if (fs::exists(root))
    for (const auto& entry : fs::directory_iterator(root))
      if (entry.is_directory() && !fs::exists(examples / (entry.path().filename().string() + ".lp8")))
        ADD_FAILURE() << "golden folder " << entry.path() << " has no example of that name";
}

}  // namespace
}  // namespace varko
