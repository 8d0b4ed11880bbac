// The ordinary slips of an engineer writing an input data file by hand: each
// is an input error (or, for an option line this program does not know, a
// warning) that names the line of the mistake, quotes it and says what was
// expected there, never another analysis run silently.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/errors.hpp"
#include "engine/run_sequence.hpp"
#include "input/free_format.hpp"
#include "tests/input/reader_fixture.hpp"

namespace varko {
namespace {

using testing::options;
using testing::ReaderRun;

// Soft clay over sand in US customary units: options() takes lines 2 to 4
// (the tag line is line 1), the keyword line 5, the count line 6, the layer
// lines 7 and 10.
std::string soil(const std::string& layers) { return options() + "SOIL LAYERS\n" + layers + "END\n"; }
const std::string kClay = "1 0 6\n110 500 0.02\n110 600 0.02\n";

struct Case {
  const char* name;
  std::string body;               // the file after the tag line
  int error;                      // the error number of the run (100 + n)
  std::vector<std::string> said;  // texts the report must hold
};

void expect_cases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReaderRun run;
    EXPECT_EQ(run.read(c.body), c.error);
    const std::string report = run.report_text();
    for (const std::string& s : c.said) EXPECT_NE(report.find(s), std::string::npos) << s << "\n" << report;
    // No error line is padded out to its 256-character field.
    EXPECT_EQ(report.find("          \n"), std::string::npos);
  }
}

TEST(InputMistakes, SoilLayersLeavingAGapOrOverlapping) {
  expect_cases({
      {"continuous", soil("2\n" + kClay + "5 6 20\n120 35 100\n120 35 100\n"), 0, {}},
      {"continuous_to_the_last_digit", soil("2\n" + kClay + "5 6.000000000001 20\n120 35 100\n120 35 100\n"), 0, {}},
      {"gap_of_one_foot",
       soil("2\n" + kClay + "5 7 20\n120 35 100\n120 35 100\n"),
       151,
       {"Soil layers 1 and 2 leave a gap: layer 1 (line 7) ends at a depth of 6 ft, layer 2 (line 10) starts at 7 ft",
        "Make the top of layer 2 equal to the bottom of layer 1 (6 ft)"}},
      {"overlap",
       soil("2\n" + kClay + "5 5 20\n120 35 100\n120 35 100\n"),
       152,
       {"Soil layers 1 and 2 overlap: layer 1 (line 7) ends at a depth of 6 ft, layer 2 (line 10) starts at 5 ft"}},
      {"bottom_above_top",
       soil("2\n" + kClay + "5 20 6\n120 35 100\n120 35 100\n"),
       154,
       {"Soil layer 2 in line 10 of the input data file has its bottom at a depth of 6 ft, above its top at 20 ft"}},
      {"no_thickness", soil("2\n" + kClay + "5 6 6\n120 35 100\n120 35 100\n"), 0, {}},
      {"si_units",
       "OPTIONS\nUnits SI\nEND OPTIONS\nSOIL LAYERS\n2\n1 0 2\n17 25 0.02\n17 30 0.02\n5 2.5 9\n19 35 20000\n19 35 "
       "20000\nEND\n",
       151,
       {"ends at a depth of 2 m, layer 2 (line 10) starts at 2.5 m"}},
  });
}

// Whole runs: soft clay over sand with a gap or an overlap once ran into a
// computed value that is not a number (runtime error 28), and an overlap at
// other depths into internal error 999. Both, read in a run or in a check of
// the input, now end on the input error.
TEST(InputMistakes, LayersThatLeaveAGapOrOverlapNeverReachTheAnalysis) {
  const std::string one_layer = "SOIL LAYERS\n1\n13  0.0  45.0\n60.0  500.0\n60.0  500.0\n";
  // Soft clay to 20 ft over API sand starting at `top` ft.
  auto layers = [](const std::string& top) {
    return "SOIL LAYERS\n2\n1 0 20\n50 500 0.01\n50 600 0.01\n6 " + top + " 45\n60 35 100\n60 35 100\n";
  };
  struct RunCase {
    const char* name;
    std::string layers;
    const char* context;  // NAMES.DAT line 8
    int result;
  };
  const RunCase cases[] = {
      {"gap", layers("21"), "", 151},
      {"overlap", layers("19"), "", 152},
      {"overlap_in_a_check", layers("19"), "VARKO:CHECK", 152},
      {"continuous_in_a_check", layers("20"), "VARKO:CHECK", 0},
  };
  for (const RunCase& c : cases) {
    SCOPED_TRACE(c.name);
    testing::ScratchDir dir;
    std::string input = testing::kMinimalInput;
    input.replace(input.find(one_layer), one_layer.size(), c.layers);
    dir.write("in.lp8", input);
    dir.write("NAMES.DAT", std::string("in.lp8\nout.txt\nplot.txt\nmsg.txt\nin\nvarko\n0\n") + c.context + "\n");
    dir.write("M_vs_EI_report_names.txt", "");
    auto rs = testing::make_run_state();
    EXPECT_EQ(run_analysis(*rs, kCallCode, 1), c.result);
    const std::string messages = testing::read_file(dir.path() / "msg.txt");
    // A check analyses nothing.
    if (*c.context != '\0') {
      EXPECT_EQ(messages.find("Computing lateral response"), std::string::npos);
      EXPECT_NE(messages.find("The check of the input data found"), std::string::npos) << messages;
    }
  }
}

TEST(InputMistakes, LinesWithTooFewValuesAndCountsThatPromiseMore) {
  expect_cases({
      // Epsilon-50 left out of the top line of layer 1 (line 8): the values
      // are not taken from the bottom line that follows.
      {"missing_eps50",
       soil("2\n1 0 6\n110 500\n110 600 0.02\n5 6 20\n120 35 100\n120 35 100\n"),
       159,
       {"Line 8 of the input data file, \"110 500\", holds 2 values where 3 are expected",
        "the values at the top of soil layer 1, soft clay: effective unit weight, undrained cohesion, Epsilon-50"}},
      {"count_of_three_with_two_layers",
       soil("3\n" + kClay + "5 6 20\n120 35 100\n120 35 100\n") + "",
       164,
       {"Line 13 of the input data file is the keyword \"END\", where a data line with the p-y model index",
        "The count of soil layers in line 6 is 3, but only 2 are given before line 13",
        "Correct the count of soil layers in line 6 to 2"}},
      {"count_of_one_with_two_layers",
       soil("1\n" + kClay + "5 6 20\n120 35 100\n120 35 100\n"),
       199,
       {"Line 10 of the input data file, \"5 6 20\"", "whose count of soil layers in line 6 is 1"}},
      {"load_cases_count_too_large",
       options() + "LOADING\n2\n1 1 1000 0 0 1\nEND\n",
       164,
       {"The count of load cases in line 6 is 2, but only 1 is given before line 8"}},
      {"misspelt_section_keyword",
       options() + "SOIL LAYER\n1\n" + kClay + "END\n",
       199,
       {"Line 5 of the input data file, \"SOIL LAYER\", is not a section keyword", "Did you mean `SOIL LAYERS`?"}},
      {"keyword_in_lower_case", options() + "Loading\n0\nEND\n", 199, {"Did you mean `LOADING`?"}},
      {"missing_end_options",
       "OPTIONS\nUnits USCS\nLOADING\n0\nEND\n",
       169,
       {"Line 4 of the input data file, \"LOADING\", is a section keyword inside the OPTIONS section that starts in "
        "line 2: the line \"END OPTIONS\" is missing before it."}},
      // The count line of the p-y print depths, which the section reads only
      // with "PrintPYCurves YES", is reported against the option line meant.
      {"print_depths_after_misspelt_option",
       options("USCS", "PrintPyCurves YES\n") + "DEPTHS OF PRINTED P-Y CURVES\n1\n1 5.0\nEND\n",
       199,
       {"Line 7 of the input data file, \"1\", is not a section keyword or \"END\": the DEPTHS OF PRINTED P-Y "
        "CURVES section in line 6 reads its data lines only with the option line \"PrintPYCurves YES\"",
        "Line 4 of the input data file, \"PrintPyCurves YES\", names no option of this program, and was ignored. "
        "Did you mean `PrintPYCurves YES`?"}},
  });
}

TEST(InputMistakes, OptionLinesWithUnknownValuesOrNames) {
  expect_cases({
      {"loading_cyclic_misspelt",
       options("USCS", "Loading CYCLC\n10\n") + "END\n",
       158,
       {"Line 4 of the input data file, \"Loading CYCLC\", gives the option Loading a value it does not have: its "
        "lines are \"Loading STATIC\" and \"Loading CYCLIC\".",
        "Did you mean `Loading CYCLIC`?"}},
      {"loading_static_misspelt",
       options("USCS", "Loading STATC\n") + "END\n",
       158,
       {"Did you mean `Loading STATIC`?"}},
      {"lrfd_no_with_a_zero", options("USCS", "UseLRFD N0\n") + "END\n", 158, {"Did you mean `UseLRFD NO`?"}},
      {"ei_only_yes_misspelt",
       options("USCS", "ComputeEIOnly YSE\n") + "END\n",
       158,
       {"Did you mean `ComputeEIOnly YES`?"}},
      {"value_on_the_option_line",
       options("USCS", "NumberPileIncrements 100\n") + "END\n",
       158,
       {"names the option NumberPileIncrements, whose value comes alone on the next line"}},
      {"design_code_with_a_blank",
       options("USCS", "ComputeInteraction YES\nACI 318\n") + "END\n",
       199,
       {"Line 5 of the input data file, \"ACI 318\", is not an interaction design code", "Did you mean `ACI318`?"}},
  });
}

TEST(InputMistakes, UnknownOptionNamesAreWarningsOrStrictErrors) {
  struct OptionCase {
    const char* name;
    std::string extra;
    bool strict;
    int error;
    int warnings;  // occurrences of warning 390
    std::string note;
  };
  const OptionCase cases[] = {
      {"wrong_capitals", "PrintPyCurves NO\n", false, 0, 1,
       "Line 4 of the input data file, \"PrintPyCurves NO\", names no option of this program, and was ignored. Did "
       "you mean `PrintPYCurves NO`?"},
      // The value line of an ignored option goes with it.
      {"misspelt_name_with_value_line", "Loadng CYCLIC\n10\n", false, 0, 1, "Did you mean `Loading CYCLIC`?"},
      {"option_of_another_version", "UseFancyPlots YES\n", false, 0, 1, "names no option of this program"},
      {"blank_line", "\n", false, 0, 0, ""},
      {"strict", "PrintPyCurves NO\n", true, 157, 0, ""},
  };
  for (const OptionCase& c : cases) {
    SCOPED_TRACE(c.name);
    ReaderRun run;
    run.rs().run.strict_input = c.strict;
    EXPECT_EQ(run.read(options("USCS", c.extra) + "END\n"), c.error);
    EXPECT_EQ(run.rs().run.diag.warning_counts(number_of(Warning::kUnknownOptionLine)), c.warnings);
    EXPECT_EQ(run.rs().run.n_input_notes, c.warnings);
    if (c.warnings > 0) {
      EXPECT_NE(run.rs().run.input_notes(1).trimmed().find(c.note), std::string::npos)
          << run.rs().run.input_notes(1).trimmed();
      EXPECT_NE(run.messages_text().find(c.note), std::string::npos);
    }
    EXPECT_EQ(run_result(run.rs()) < 0, c.warnings > 0);
  }
}

TEST(InputMistakes, ACheckListsEveryProblemItCanReadOn) {
  // A value of an option, a gap and an overlap: three independent problems.
  ReaderRun run;
  run.rs().run.diag.check_only = true;
  const std::string body = options("USCS", "UseLRFD N0\n") + "SOIL LAYERS\n3\n" + kClay +
                           "5 7 20\n120 35 100\n120 35 100\n5 19 40\n120 35 100\n120 35 100\nEND\n";
  EXPECT_EQ(run.read(body), 0);
  EXPECT_EQ(run.rs().run.n_input_problems, 3);
  EXPECT_EQ(run.rs().run.first_input_problem, 158);
  const std::string report = run.report_text();
  for (const char* s : {"Input Data Error No. 58", "Input Data Error No. 51", "Input Data Error No. 52"})
    EXPECT_NE(report.find(s), std::string::npos) << s;
  EXPECT_EQ(report.find("ended prematurely"), std::string::npos);
}

TEST(InputMistakes, NearestSpelling) {
  const std::string_view options[] = {"Loading STATIC", "Loading CYCLIC", "UseLRFD NO"};
  EXPECT_EQ(detail::edit_distance("kitten", "sitting"), 3);
  EXPECT_EQ(detail::edit_distance("PrintPyCurves", "PRINTPYCURVES"), 0);
  EXPECT_EQ(detail::nearest_spelling("Loading CYCLC", options), "Loading CYCLIC");
  EXPECT_EQ(detail::nearest_spelling("  UseLRFD N0  ", options), "UseLRFD NO");
  EXPECT_EQ(detail::nearest_spelling("Something else entirely", options), "");
}

}  // namespace
}  // namespace varko
