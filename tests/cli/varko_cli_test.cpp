// The varko command: result files, status line, exit status, concurrent runs.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/test_support.hpp"

namespace varko {
namespace {

namespace fs = std::filesystem;
using testing::read_file;
using testing::ScratchDir;

struct Outcome {
  int status;
  std::string out;
};

Outcome run(const std::string& args) {
  std::string cmd = std::string(VARKO_CLI) + " " + args + " 2>&1";
  Outcome o{-1, {}};
  FILE* p = ::popen(cmd.c_str(), "r");
  if (p == nullptr) return o;
  char buf[512];
  while (std::fgets(buf, sizeof buf, p) != nullptr) o.out += buf;
  int rc = ::pclose(p);
  o.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  return o;
}

TEST(VarkoCommand, UsageErrorsExitWith2) {
  ScratchDir dir;
  dir.write("a.lp8", testing::kMinimalInput);
  EXPECT_EQ(run("").status, 2);
  EXPECT_EQ(run("missing.lp8").status, 2);
  EXPECT_EQ(run(".").status, 2);  // a directory is not an input file
  EXPECT_EQ(run("a.lp8 --bogus").status, 2);
  EXPECT_EQ(run("a.lp8 --out-dir").status, 2);
  EXPECT_EQ(run("a.lp8 --out-dir nowhere").status, 2);
  Outcome help = run("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("Exit status:"), std::string::npos);
}

TEST(VarkoCommand, NormalRunLeavesThreeFilesBesideTheInput) {
  ScratchDir dir;
  dir.write("pile.lp8", testing::kMinimalInput);
  Outcome o = run("pile.lp8");
  EXPECT_EQ(o.status, 0) << o.out;
  for (const char* ext : {".out", ".plt", ".msg"}) {
    fs::path p = dir.path() / (std::string("pile") + ext);
    EXPECT_TRUE(fs::exists(p)) << p;
    EXPECT_NE(o.out.find(p.string()), std::string::npos);
  }
  EXPECT_NE(o.out.find("Status: the analysis ended normally (result code 0)"), std::string::npos) << o.out;
  // No working files are left behind.
  EXPECT_FALSE(fs::exists(dir.path() / "NAMES.DAT"));
}

TEST(VarkoCommand, ErrorRunExitsWith1AndNamesTheError) {
  ScratchDir dir;
  dir.write("empty.lp8", "");
  fs::create_directory(dir.path() / "results");
  Outcome o = run("empty.lp8 --out-dir results --comma");
  EXPECT_EQ(o.status, 1);
  EXPECT_NE(o.out.find("Status: the analysis stopped on input error No. 25 (result code 125)"), std::string::npos) << o.out;
  EXPECT_TRUE(fs::exists(dir.path() / "results" / "empty.out"));
}

TEST(VarkoCommand, ConcurrentRunsDoNotDisturbEachOther) {
  ScratchDir dir;
  for (int k = 0; k < 4; ++k) dir.write("p" + std::to_string(k) + ".lp8", k % 2 ? "" : testing::kMinimalInput);
  std::string cli = VARKO_CLI;
  std::string cmd = "sh -c '";
  for (int k = 0; k < 4; ++k) cmd += cli + " p" + std::to_string(k) + ".lp8 > r" + std::to_string(k) + ".txt 2>&1 & ";
  cmd += "wait'";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  for (int k = 0; k < 4; ++k) {
    std::string r = read_file(dir.path() / ("r" + std::to_string(k) + ".txt"));
    std::string msg = read_file(dir.path() / ("p" + std::to_string(k) + ".msg"));
    if (k % 2) {
      EXPECT_NE(r.find("input error No. 25"), std::string::npos) << r;
      EXPECT_NE(msg.find("The analysis ended due to input error No. 25."), std::string::npos);
    } else {
      EXPECT_NE(r.find("ended normally"), std::string::npos) << r;
      EXPECT_NE(msg.find("The analysis ended normally. "), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace varko
