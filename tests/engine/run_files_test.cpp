// Whole calls of the run sequence in a scratch working directory: the run
// files, the early errors and the end block.

#include "engine/run_files.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/errors.hpp"
#include "engine/run_sequence.hpp"
#include "tests/test_support.hpp"

namespace varko {
namespace {

namespace fs = std::filesystem;
using testing::make_run_state;
using testing::read_file;
using testing::read_lines;
using testing::ScratchDir;

constexpr const char* kNames = "in.lp8\nout.txt\nplot.txt\nmsg.txt\nline5\nline6\n";

// The last non-empty line before the two runtime lines of the message file.
std::string final_status(const std::vector<std::string>& msg) {
  int seen_runtime = 0;
  for (auto it = msg.rbegin(); it != msg.rend(); ++it) {
    if (it->rfind("Runtime in moment-curvature", 0) == 0 || it->rfind("Total runtime", 0) == 0) {
      ++seen_runtime;
      continue;
    }
    if (seen_runtime == 2 && !it->empty()) return *it;
  }
  return {};
}

TEST(RunFiles, CallCode8000Returns99AndCreatesNoFile) {
  ScratchDir dir;
  dir.write("NAMES.DAT", kNames);
  dir.write("M_vs_EI_report_names.txt", "");
  dir.write("in.lp8", testing::kMinimalInput);
  auto rs = make_run_state();
  EXPECT_EQ(run_analysis(*rs, 8000, 1), 99);
  EXPECT_FALSE(fs::exists(dir.path() / "out.txt"));
  EXPECT_FALSE(fs::exists(dir.path() / "msg.txt"));
  EXPECT_FALSE(fs::exists(dir.path() / "plot.txt"));
}

TEST(RunFiles, NormalRunEndsWithStatusAndRuntimes) {
  ScratchDir dir;
  dir.write("NAMES.DAT", kNames);
  dir.write("M_vs_EI_report_names.txt", "");
  dir.write("in.lp8", testing::kMinimalInput);
  auto rs = make_run_state();
  ASSERT_EQ(run_analysis(*rs, 8001, 1), 0);
  auto msg = read_lines(dir.path() / "msg.txt");
  ASSERT_GE(msg.size(), 3u);
  EXPECT_EQ(final_status(msg), "The analysis ended normally. ");
  EXPECT_EQ(msg[msg.size() - 2].substr(0, 43), "Runtime in moment-curvature computations = ");
  EXPECT_EQ(msg[msg.size() - 2].substr(53), " seconds");
  EXPECT_EQ(msg.back().substr(0, 43), "Total runtime for analysis               = ");
  EXPECT_EQ(msg.back().substr(53), " seconds");
}

TEST(RunFiles, MissingNamesFileIsRuntimeError2) {
  ScratchDir dir;
  auto rs = make_run_state();
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(run_analysis(*rs, 8001, 1), 202);
  std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("VARKO ended prematurely due to runtime error number RUN00002"), std::string::npos);
  // The message lines written before the message file exists go to the default file.
  std::string early = read_file(dir.path() / "VARKO_RUNTIME_MESSAGES.TXT");
  EXPECT_NE(early.find("**** Runtime Error No. 2 ****\n\nContents of file NAMES.DAT is corrupted."), std::string::npos);
  EXPECT_NE(early.find("The analysis ended due to runtime error No. 2."), std::string::npos);
}

TEST(RunFiles, BlankNameIsRuntimeError17) {
  struct Case {
    const char* names;
    int result;
  };
  const Case cases[] = {
      {"\nout.txt\nplot.txt\nmsg.txt\n", 217},
      {"in.lp8\nout.txt\n   \nmsg.txt\n", 217},
      {"in.lp8\nout.txt\nplot.txt\n", 217},  // line 4 missing: blank name
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.names);
    ScratchDir dir;
    dir.write("NAMES.DAT", c.names);
    dir.write("M_vs_EI_report_names.txt", "");
    dir.write("in.lp8", testing::kMinimalInput);
    auto rs = make_run_state();
    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(run_analysis(*rs, 8001, 1), c.result);
    std::string err = ::testing::internal::GetCapturedStderr();
    std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(err.find("**** Runtime Error No. 17 ****"), std::string::npos);
    // The report channel is standard output until the report file is open.
    EXPECT_NE(out.find("VARKO ended prematurely due to runtime error number RUN00017"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir.path() / "out.txt"));
  }
}

TEST(RunFiles, BlankNameMessagesNameTheFile) {
  const std::pair<const char*, const char*> cases[] = {
      {"\nout\nplot\nmsg\n", "Input data filename information corrupted. No analysis was performed."},
      {"in\n\nplot\nmsg\n", "Output filename information is corrupted. No analysis was performed."},
      {"in\nout\n\nmsg\n", "Plot output filename information is corrupted. No analysis was performed."},
      {"in\nout\nplot\n\n", "Run message filename information is corrupted. No analysis performed."},
  };
  for (const auto& [names, text] : cases) {
    ScratchDir dir;
    dir.write("NAMES.DAT", names);
    auto rs = make_run_state();
    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    run_analysis(*rs, 8001, 1);
    std::string err = ::testing::internal::GetCapturedStderr();
    ::testing::internal::GetCapturedStdout();
    EXPECT_NE(err.find(text), std::string::npos) << names;
  }
}

TEST(RunFiles, FourLineNamesFileAndEmptyReportListRun) {
  ScratchDir dir;
  dir.write("NAMES.DAT", "in.lp8\nout.txt\nplot.txt\nmsg.txt\n");
  dir.write("M_vs_EI_report_names.txt", "");
  dir.write("in.lp8", testing::kMinimalInput);
  auto rs = make_run_state();
  EXPECT_EQ(run_analysis(*rs, 8001, 1), 0);
  EXPECT_TRUE(rs->run.names_line5.blank());
  EXPECT_EQ(rs->run.n_report_names, 0);
}

TEST(RunFiles, EmptyInputFileIsInputError25) {
  ScratchDir dir;
  dir.write("NAMES.DAT", kNames);
  dir.write("M_vs_EI_report_names.txt", "a.txt\nb.txt\n");
  dir.write("in.lp8", "");
  auto rs = make_run_state();
  EXPECT_EQ(run_analysis(*rs, 8001, 1), 125);
  EXPECT_EQ(rs->run.n_report_names, 2);
  auto msg = read_lines(dir.path() / "msg.txt");
  std::string all = read_file(dir.path() / "msg.txt");
  EXPECT_NE(
      all.find(
          "\n\n**** Input Data Error No. 25 ****\n\n\nSize of input data file is 0 bytes.  No analysis performed.\n"),
      std::string::npos);
  EXPECT_EQ(final_status(msg), "The analysis ended due to input error No. 25.");
  std::string report = read_file(dir.path() / "out.txt");
  EXPECT_NE(
      report.find("VARKO ended prematurely due to input error number INP00025\n\n**** Input Data Error No. 25 ****\n\n"
                  "Length of input file is 0 bytes.  No analysis can be performed.\n"),
      std::string::npos);
  EXPECT_NE(report.find("\nThe analysis ended due to input error No. 25.\n"), std::string::npos);
}

TEST(RunFiles, UnopenableFilesGiveRuntimeErrorsNamingTheFile) {
  struct Case {
    const char* names;
    bool report_list;
    int result;
    const char* text;
  };
  const Case cases[] = {
      {"missing.lp8\nout.txt\nplot.txt\nmsg.txt\n", true, 260, "The input data file"},
      {"in.lp8\nout.txt\nsubdir\nmsg.txt\n", true, 261, "The plot output file"},
      {"in.lp8\nout.txt\nplot.txt\nmsg.txt\n", false, 262, "M_vs_EI_report_names.txt"},
      {"subdir\nout.txt\nplot.txt\nmsg.txt\n", true, 260, "The input data file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.names);
    ScratchDir dir;
    fs::create_directory(dir.path() / "subdir");
    dir.write("NAMES.DAT", c.names);
    if (c.report_list) dir.write("M_vs_EI_report_names.txt", "");
    dir.write("in.lp8", testing::kMinimalInput);
    auto rs = make_run_state();
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(run_analysis(*rs, 8001, 1), c.result);
    ::testing::internal::GetCapturedStdout();
    std::string msg = read_file(dir.path() / "msg.txt");
    EXPECT_NE(msg.find(c.text), std::string::npos);
    EXPECT_NE(msg.find("Solution:"), std::string::npos);
  }
}

TEST(RunFiles, DecimalCommaInReportAndMessagesOnly) {
  ScratchDir dir;
  dir.write("NAMES.DAT", kNames);
  dir.write("M_vs_EI_report_names.txt", "");
  dir.write("in.lp8", testing::kMinimalInput);
  auto rs = make_run_state();
  ASSERT_EQ(run_analysis(*rs, 8001, 2), 0);
  auto msg = read_lines(dir.path() / "msg.txt");
  EXPECT_EQ(msg[msg.size() - 2].substr(43, 10).find('.'), std::string::npos);
  EXPECT_NE(msg[msg.size() - 2].substr(43, 10).find(','), std::string::npos);
  std::string report = read_file(dir.path() / "out.txt");
  EXPECT_NE(report.find("=        40,00 ft"), std::string::npos);
  EXPECT_NE(report.find("Version 2015-08.001"), std::string::npos);  // texts keep their points
  // The plot file keeps decimal points: no digit, comma, digit anywhere.
  std::string plot = read_file(dir.path() / "plot.txt");
  EXPECT_NE(plot.find("0.1000000E+02"), std::string::npos);  // a curvature of the elastic table
  for (std::size_t k = 1; k + 1 < plot.size(); ++k)
    if (plot[k] == ',') {
      EXPECT_FALSE(std::isdigit(static_cast<unsigned char>(plot[k - 1])) &&
                   std::isdigit(static_cast<unsigned char>(plot[k + 1])));
    }
}

TEST(RunFiles, SecondCallInTheSameProcessGivesTheSameFiles) {
  auto rs = make_run_state();
  std::string first_report, first_plot;
  for (int call = 0; call < 2; ++call) {
    ScratchDir dir;
    dir.write("NAMES.DAT", kNames);
    dir.write("M_vs_EI_report_names.txt", "");
    dir.write("in.lp8", testing::kMinimalInput);
    ASSERT_EQ(run_analysis(*rs, 8001, 1), 0);
    // The date, the time and the scratch folder differ from call to call.
    std::string report;
    for (const std::string& l : read_lines(dir.path() / "out.txt"))
      if (l.find("Date:") == std::string::npos && l.find(dir.path().string()) == std::string::npos) report += l + "\n";
    std::string plot = read_file(dir.path() / "plot.txt");
    if (call == 0) {
      first_report = report;
      first_plot = plot;
    } else {
      EXPECT_EQ(report, first_report);
      EXPECT_EQ(plot, first_plot);
    }
  }
}

// The lines of the three result files of one call in a fresh scratch folder,
// without those that change from call to call (date and time, the folder, run
// times).
std::vector<std::string> run_and_read(RunState& rs, const std::string& input) {
  ScratchDir dir;
  dir.write("NAMES.DAT", kNames);
  dir.write("M_vs_EI_report_names.txt", "");
  dir.write("in.lp8", input);
  run_analysis(rs, 8001, 1);
  std::vector<std::string> lines;
  for (const char* name : {"out.txt", "plot.txt", "msg.txt"}) {
    lines.push_back(std::string("== ") + name);
    for (const std::string& l : read_lines(dir.path() / name))
      if (l.find("Date:") == std::string::npos && l.find(dir.path().string()) == std::string::npos &&
          l.rfind("Runtime in moment-curvature", 0) != 0 && l.rfind("Total runtime", 0) != 0)
        lines.push_back(l);
  }
  return lines;
}

// The first line where two runs differ, or nothing.
std::string first_difference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    const std::string x = i < a.size() ? a[i] : "<end>", y = i < b.size() ? b[i] : "<end>";
    if (x != y) {
      std::string d = "line " + std::to_string(i + 1);
      d.append(":\n  ").append(x).append("\n  ").append(y);
      return d;
    }
  }
  return {};
}

TEST(RunFiles, SmallCallsAfterLargeOnesGiveTheFilesOfAFreshState) {
  // Large calls fill many entries of the tables (an LRFD run with stiffness,
  // pushover, buckling and printed p-y curves; 100 load cases with 100 thrusts
  // and a distributed load each); the smaller calls after them must not see
  // any of it: each gives the files of the same input run on a state that has
  // never been used.
  const fs::path src(VARKO_SOURCE_DIR);
  const std::string lrfd = read_file(src / "examples" / "all_keywords_uscs.lp8");
  const std::string hundred = read_file(src / "bench" / "inputs" / "hundred_cases_uscs.lp8");
  const std::string shaft = read_file(src / "examples" / "drilled_shaft_uscs.lp8");
  ASSERT_FALSE(lrfd.empty() || hundred.empty() || shaft.empty());
  auto used = make_run_state();
  run_and_read(*used, lrfd);
  run_and_read(*used, hundred);
  for (const std::string& small : {shaft, std::string(testing::kMinimalInput)}) {
    const std::vector<std::string> after = run_and_read(*used, small);
    auto fresh = make_run_state();
    const std::vector<std::string> alone = run_and_read(*fresh, small);
    EXPECT_NE(std::find(alone.begin(), alone.end(), "The analysis ended normally. "), alone.end());
    EXPECT_EQ(first_difference(after, alone), "");
  }
}

}  // namespace
}  // namespace varko

namespace varko {
namespace {

TEST(RunFiles, OddNamesFiles) {
  // A folder named NAMES.DAT is no list of names.
  {
    testing::ScratchDir dir;
    std::filesystem::create_directory(dir.path() / "NAMES.DAT");
    auto rs = testing::make_run_state();
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(run_analysis(*rs, 8001, 1), 202);
    ::testing::internal::GetCapturedStdout();
  }
  // Lines ended by CR LF name the same files; a name longer than 256
  // characters is refused before any file is opened (the name is kept cut).
  {
    testing::ScratchDir dir;
    dir.write("NAMES.DAT", "in.lp8\r\nout.txt\r\nplot.txt\r\nmsg.txt\r\n\r\n\r\n");
    dir.write("M_vs_EI_report_names.txt", "");
    std::string crlf;
    for (const char* c = testing::kMinimalInput; *c; ++c) crlf += *c == '\n' ? std::string("\r\n") : std::string(1, *c);
    dir.write("in.lp8", crlf);
    auto rs = testing::make_run_state();
    EXPECT_EQ(run_analysis(*rs, 8001, 1), 0);
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "out.txt"));
  }
  {
    testing::ScratchDir dir;
    std::string long_name(300, 'a');
    dir.write("NAMES.DAT", long_name + "\nout.txt\nplot.txt\nmsg.txt\n");
    dir.write("M_vs_EI_report_names.txt", "");
    dir.write(long_name.substr(0, 200), testing::kMinimalInput);
    auto rs = testing::make_run_state();
    EXPECT_EQ(run_analysis(*rs, 8001, 1), 260);
    EXPECT_EQ(rs->run.input_name.size(), 256u);
  }
}

}  // namespace
}  // namespace varko

namespace varko {
namespace {

TEST(RunFiles, FileWithoutTagLineIsAnInputError) {
  const std::string quoted = "'VARKOV8' trailing" + std::string(testing::kMinimalInput).substr(7);
  for (const char* text : {"VARKOV7\nEND\n", "\n", quoted.c_str()}) {
    SCOPED_TRACE(text);
    testing::ScratchDir dir;
    dir.write("NAMES.DAT", "in.lp8\nout.txt\nplot.txt\nmsg.txt\n");
    dir.write("M_vs_EI_report_names.txt", "");
    dir.write("in.lp8", text);
    auto rs = testing::make_run_state();
    int result = run_analysis(*rs, 8001, 1);
    if (text[1] == 'V') {
      EXPECT_EQ(result, 0);  // a quoted tag is read as the same text item
    } else {
      EXPECT_EQ(result, 183);  // input error 83
      std::string msg = testing::read_file(dir.path() / "msg.txt");
      EXPECT_NE(msg.find("is not the tag line VARKOV8"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace varko

namespace varko {
namespace {

namespace fs = std::filesystem;

// A run in the current directory with the NAMES.DAT given; standard output
// (the report channel before the report file is open) is swallowed.
int run_with_names(const std::string& names) {
  std::ofstream(kNamesFile, std::ios::binary) << names;
  auto rs = testing::make_run_state();
  ::testing::internal::CaptureStdout();
  int result = run_analysis(*rs, 8001, 1);
  ::testing::internal::GetCapturedStdout();
  return result;
}

TEST(RunFiles, ResultFileThatIsTheInputFileIsRuntimeError64) {
  // Every spelling of the input file: the same name, another path to it, a
  // symbolic link and a hard link to it.
  const char* cases[] = {
      "in.lp8\nin.lp8\nplot.txt\nmsg.txt\n",
      "in.lp8\nout.txt\n./sub/../in.lp8\nmsg.txt\n",
      "in.lp8\nout.txt\nplot.txt\nsoft.msg\n",
      "./in.lp8\nhard.out\nplot.txt\nmsg.txt\n",
  };
  for (const char* names : cases) {
    SCOPED_TRACE(names);
    testing::ScratchDir dir;
    fs::create_directory(dir.path() / "sub");
    dir.write("M_vs_EI_report_names.txt", "");
    dir.write("in.lp8", testing::kMinimalInput);
    fs::create_symlink("in.lp8", dir.path() / "soft.msg");
    fs::create_hard_link(dir.path() / "in.lp8", dir.path() / "hard.out");
    EXPECT_EQ(run_with_names(names), 264);
    EXPECT_EQ(testing::read_file(dir.path() / "in.lp8"), testing::kMinimalInput);
    // Refused before any result file is created.
    for (const char* name : {"out.txt", "plot.txt", "msg.txt"}) EXPECT_FALSE(fs::exists(dir.path() / name)) << name;
    std::string early = testing::read_file(dir.path() / kDefaultMessageFile);
    EXPECT_NE(early.find("**** Runtime Error No. 64 ****"), std::string::npos) << early;
    EXPECT_NE(early.find("is the input data file"), std::string::npos);
    EXPECT_NE(early.find("Solution:"), std::string::npos);
    EXPECT_NE(early.find("The analysis ended due to runtime error No. 64."), std::string::npos);
  }
}

TEST(RunFiles, NameLongerThanItsFieldIsAnErrorNotACutPath) {
  testing::ScratchDir dir;
  dir.write("M_vs_EI_report_names.txt", "");
  dir.write("in.lp8", testing::kMinimalInput);
  // Folders whose path is 250 characters; "victim" ends at character 256, so
  // a name cut at 256 characters names that file.
  std::string folder;
  while (folder.size() < 250) folder += std::string(std::min<std::size_t>(49, 250 - folder.size() - 1), 'd') + "/";
  ASSERT_EQ(folder.size(), 250u);
  fs::create_directories(dir.path() / folder);
  std::string victim = folder + "victim";
  dir.write(victim, "keep me");
  struct Case {
    std::string names;
    int result;
  };
  const Case cases[] = {
      {"in.lp8\n" + victim + "_report.out\nplot.txt\nmsg.txt\n", 261},
      {"in.lp8\nout.txt\n" + victim + "_plot.plt\nmsg.txt\n", 261},
      {"in.lp8\nout.txt\nplot.txt\n" + victim + "_messages.msg\n", 261},
      {victim + "_input.lp8\nout.txt\nplot.txt\nmsg.txt\n", 260},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.names.substr(c.names.size() - 30));
    fs::remove(dir.path() / kDefaultMessageFile);
    EXPECT_EQ(run_with_names(c.names), c.result);
    EXPECT_EQ(testing::read_file(dir.path() / victim), "keep me");
    EXPECT_FALSE(fs::exists(dir.path() / "out.txt"));
    std::string early = testing::read_file(dir.path() / kDefaultMessageFile);
    EXPECT_NE(early.find("is longer than 256 characters"), std::string::npos) << early;
  }
  // Blank padding past 256 characters loses nothing.
  EXPECT_EQ(run_with_names("in.lp8" + std::string(300, ' ') + "\nout.txt\nplot.txt\nmsg.txt\n"), 0);
  // A report-table name that would be cut.
  dir.write("M_vs_EI_report_names.txt", "a.txt\n" + victim + "_table.txt\n");
  EXPECT_EQ(run_with_names("in.lp8\nout.txt\nplot.txt\nmsg.txt\n"), 261);
  EXPECT_NE(testing::read_file(dir.path() / "msg.txt").find("Line 2 of M_vs_EI_report_names.txt is longer"),
            std::string::npos);
  EXPECT_EQ(testing::read_file(dir.path() / victim), "keep me");
}

TEST(Channels, FailedWritesAreKeptAndReportedByClose) {
  testing::ScratchDir dir;
  Channel ch;
  ASSERT_TRUE(open_for_writing(ch, "/dev/full", '.'));
  write_line(ch, "a line that the buffer takes");
  EXPECT_TRUE(write_ok(ch));  // not yet written
  EXPECT_FALSE(flush_channel(ch));
  EXPECT_EQ(ch.write_errno, ENOSPC);
  rewind_output(ch);  // a rewind does not forget the failure
  EXPECT_FALSE(close_channel(ch));
  EXPECT_EQ(ch.write_errno, ENOSPC);
  // A line longer than the buffer fails at once.
  ASSERT_TRUE(open_for_writing(ch, "/dev/full", '.'));
  write_line(ch, std::string(1 << 17, 'x'));
  EXPECT_FALSE(write_ok(ch));
  EXPECT_FALSE(close_channel(ch));
  // A good file.
  ASSERT_TRUE(open_for_writing(ch, "ok.txt", '.'));
  write_line(ch, "fine");
  EXPECT_TRUE(close_channel(ch));
}

TEST(Channels, ReadLineSaysWhenItCutTheLine) {
  testing::ScratchDir dir;
  const std::string full(256, 'a');
  dir.write("lines.txt", full + "\n" + full + "b\n" + full + "\r\n" + full + "    \n" + full + "  x\n");
  Channel ch;
  ASSERT_TRUE(open_for_reading(ch, "lines.txt"));
  Text<kTextLength> t;
  const bool expected_cut[] = {false, true, false, false, true};
  for (bool cut : expected_cut) {
    ASSERT_TRUE(read_text_line(ch, t));
    EXPECT_EQ(ch.line_cut, cut) << ch.line_number;
    EXPECT_EQ(t.view(), full);
  }
  close_channel(ch);
}

TEST(RunFiles, ResultFileThatCannotBeWrittenIsRuntimeError63) {
  struct Case {
    const char* names;
    const char* told_in;  // the file that carries the message block
    const char* what;
  };
  const Case cases[] = {
      {"in.lp8\nout.txt\n/dev/full\nmsg.txt\n", "msg.txt", "The plot output file /dev/full could not be written"},
      {"in.lp8\n/dev/full\nplot.txt\nmsg.txt\n", "msg.txt", "The output report file /dev/full could not be written"},
      {"in.lp8\nout.txt\nplot.txt\n/dev/full\n", "out.txt", "The runtime message file /dev/full could not be written"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.names);
    testing::ScratchDir dir;
    dir.write("M_vs_EI_report_names.txt", "");
    dir.write("in.lp8", testing::kMinimalInput);
    EXPECT_EQ(run_with_names(c.names), 263);
    std::string told = testing::read_file(dir.path() / c.told_in);
    EXPECT_NE(told.find("**** Runtime Error No. 63 ****"), std::string::npos);
    EXPECT_NE(told.find(c.what), std::string::npos) << told.substr(told.size() > 600 ? told.size() - 600 : 0);
    EXPECT_NE(told.find("The analysis ended due to runtime error No. 63."), std::string::npos);
    EXPECT_EQ(told.find("The analysis ended normally."), std::string::npos);
  }
}

}  // namespace
}  // namespace varko
