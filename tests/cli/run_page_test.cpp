// The results page as the varko command writes it: the head taken from the
// report and the message file, text of the run kept out of the markup, the
// LRFD fractions copied from the report's performance table, and the exit
// status of `varko plot` for damaged and missing files.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "tests/test_support.hpp"

namespace varko {
namespace {

namespace fs = std::filesystem;

int run(const std::string& args) {
  std::string cmd = std::string("'") + VARKO_CLI + "' " + args + " >/dev/null 2>&1";
  int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::size_t count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(ResultsPage, HeadShowsTitleStatusAndWarningsWithTheRunsTextEscaped) {
  testing::ScratchDir dir;
  std::string input = testing::read_file(fs::path(VARKO_SOURCE_DIR) / "examples" / "clay_and_sand_curves_uscs.lp8");
  // A soft clay strength of 1500 psf (10.4 psi) is above the 8.68 psi the soft
  // clay criterion warns about; the first title line carries markup and a marker.
  std::size_t at = input.find("55.0  400.0  0.02\n55.0  500.0  0.02");
  ASSERT_NE(at, std::string::npos);
  input.replace(at, 35, "55.0  1500.0  0.02\n55.0  1500.0  0.02");
  at = input.find("TITLE\n") + 6;
  input.replace(at, input.find('\n', at) - at, "Soft <b>&</script> /*VARKO:DATA*/ clay");
  dir.write("warned.lp8", input);
  ASSERT_EQ(run("'" + (dir.path() / "warned.lp8").string() + "' --html"), 0);
  std::string page = testing::read_file(dir.path() / "warned.html");
  EXPECT_NE(page.find("<h1>Soft &lt;b&gt;&amp;&lt;/script&gt; /*VARKO:DATA*/ clay</h1>"), std::string::npos);
  EXPECT_EQ(count(page, "</script>"), 3u);  // the data, the library and the page script
  EXPECT_NE(page.find("class=\"status-warn\">The analysis ended normally, with warnings"), std::string::npos);
  // Two kinds: the soft clay strength, and the example's liquefied sand layer
  // deeper than 6 m, which the input echo warns about.
  EXPECT_NE(page.find("<div class=\"warnings\" id=\"warnings\"><h2>Warnings (2)</h2>"), std::string::npos);
  EXPECT_NE(page.find("<pre>The following warning was reported"), std::string::npos);
  EXPECT_NE(page.find("greater than 8.68\npsi (1,250 psf)."), std::string::npos);
  EXPECT_EQ(page.find("correctness.\n\nThe analysis ended"), std::string::npos);
  EXPECT_NE(page.find("<a id=\"report-link\" href=\"warned.out\">"), std::string::npos);
  // Nothing is fetched: no script or style from elsewhere, and the policy forbids it.
  EXPECT_EQ(page.find("<script src"), std::string::npos);
  EXPECT_EQ(page.find("<link"), std::string::npos);
  EXPECT_NE(page.find("default-src 'none'"), std::string::npos);
}

TEST(ResultsPage, LrfdFractionsComeFromThePerformanceTable) {
  testing::ScratchDir dir;
  ASSERT_EQ(run("'" + std::string(VARKO_SOURCE_DIR) + "/examples/all_keywords_uscs.lp8' --out-dir '" +
                dir.path().string() + "' --html"),
            0);
  std::string page = testing::read_file(dir.path() / "all_keywords_uscs.html");
  // The rows of the report's table, read by their column headings.
  std::regex row(R"(^ +(\d+) +1 +0\.90 +\S+ +\S+ +(\d\.\d{4}) +Pass +0\.75 +\S+ +\S+ +(\d\.\d{4}) +Pass)");
  int rows = 0;
  for (const auto& line : testing::read_lines(dir.path() / "all_keywords_uscs.out")) {
    std::smatch m;
    if (!std::regex_search(line, m, row)) continue;
    ++rows;
    std::string expected = "{\"c\":" + m[1].str() +
                           ",\"s\":1,\"m\":" + std::to_string(std::stod(m[2].str())).substr(0, 6) +
                           ",\"v\":" + std::to_string(std::stod(m[3].str())).substr(0, 6) + "}";
    EXPECT_NE(page.find(expected), std::string::npos) << expected;
  }
  EXPECT_EQ(rows, 2);
}

TEST(ResultsPage, PlotCommandExitStatusAndNoPageFromADamagedFile) {
  testing::ScratchDir dir;
  ASSERT_EQ(
      run("'" + std::string(VARKO_SOURCE_DIR) + "/examples/steel_pipe_si.lp8' --out-dir '" + dir.path().string() + "'"),
      0);
  fs::path plt = dir.path() / "steel_pipe_si.plt";
  EXPECT_EQ(run("plot '" + plt.string() + "' -o '" + (dir.path() / "ok.html").string() + "'"), 0);
  EXPECT_TRUE(fs::exists(dir.path() / "ok.html"));

  // A damaged plot file leaves an older page as it was.
  std::string text = testing::read_file(plt);
  dir.write("damaged.plt", text.substr(0, text.size() / 3));
  dir.write("damaged.html", "older page");
  EXPECT_EQ(run("plot '" + (dir.path() / "damaged.plt").string() + "'"), 1);
  EXPECT_EQ(testing::read_file(dir.path() / "damaged.html"), "older page");

  EXPECT_EQ(run("plot '" + (dir.path() / "missing.plt").string() + "'"), 2);
  EXPECT_EQ(run("plot"), 2);
  EXPECT_EQ(run("plot '" + plt.string() + "' -o"), 2);
  EXPECT_EQ(run("plot '" + plt.string() + "' --frobnicate"), 2);
  EXPECT_EQ(run("plot '" + plt.string() + "' -o '" + plt.string() + "'"), 2);
  EXPECT_EQ(testing::read_file(plt), text);
}

}  // namespace
}  // namespace varko
