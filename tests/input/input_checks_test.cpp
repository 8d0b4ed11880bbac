// Faulty input that no analysis can use is stopped as an input error whose
// message names the line of the input data file; each fixture is the small
// complete input of the test support with one fault put in.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/run_sequence.hpp"
#include "tests/test_support.hpp"

namespace varko {
namespace {

// The input with the first occurrence of `from` replaced by `to`.
std::string with(std::string text, const std::string& from, const std::string& to) {
  std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

std::string minimal_with(const std::string& from, const std::string& to) {
  return with(testing::kMinimalInput, from, to);
}

// The minimal input with extra option lines and extra sections before "END".
std::string minimal_plus(const std::string& option_lines, const std::string& sections) {
  std::string text = minimal_with("END OPTIONS\n", option_lines + "END OPTIONS\n");
  return with(text, "\nEND\n", "\n" + sections + "END\n");
}

// Number (from 1) of the first line of `text` equal to `line`; 0 when none is.
int line_number_of(const std::string& text, const std::string& line) {
  int n = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    ++n;
    if (text.compare(start, end - start, line) == 0) return n;
    start = end + 1;
  }
  return 0;
}

struct CheckCase {
  const char* name;
  std::string input;
  int result;              // result of the run: 100 + the input error number, 0 for a normal end
  const char* named_line;  // the line the message names (its text in the input), or nullptr
  const char* also_named;  // a further text the problem or solution line must hold, or nullptr
};

struct RunOutcome {
  int result = 0;
  std::vector<std::string> messages;
};

RunOutcome run(const std::string& input) {
  testing::ScratchDir dir;
  dir.write("NAMES.DAT", "in.lp8\nout.txt\nplot.txt\nmsg.txt\n");
  dir.write("M_vs_EI_report_names.txt", "");
  dir.write("in.lp8", input);
  auto rs = testing::make_run_state();
  RunOutcome out;
  out.result = run_analysis(*rs, 8001, 1);
  out.messages = testing::read_lines(dir.path() / "msg.txt");
  return out;
}

// True when the text names line n ("line 12" not followed by another digit).
bool names_line(const std::string& text, int n) {
  const std::string key = "line " + std::to_string(n);
  for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
    std::size_t after = at + key.size();
    if (after == text.size() || text[after] < '0' || text[after] > '9') return true;
  }
  return false;
}

const std::string kMassRock = "SOIL LAYERS\n1\n16  0.0  45.0\n";
const std::string kPiedmont = "SOIL LAYERS\n1\n10  0.0  45.0\n";
const std::string kLayer = "SOIL LAYERS\n1\n13  0.0  45.0\n60.0  500.0\n60.0  500.0\n";

// Runs one case: its result, then the error block of the runtime message
// file, whose problem line must name the faulty line of the input.
void check_case(const CheckCase& c) {
  RunOutcome out = run(c.input);
  EXPECT_EQ(out.result, c.result);
  if (c.result == 0) return;
  const std::string heading = "**** Input Data Error No. " + std::to_string(c.result - 100) + " ****";
  std::size_t k = 0;
  while (k < out.messages.size() && out.messages[k] != heading) ++k;
  ASSERT_LT(k + 3, out.messages.size()) << heading;
  EXPECT_EQ(out.messages[k + 1], "");
  const std::string& problem = out.messages[k + 2];
  const std::string& solution = out.messages[k + 3];
  EXPECT_EQ(problem.rfind("Problem:", 0), 0u) << problem;
  EXPECT_EQ(solution.rfind("Solution:", 0), 0u) << solution;
  const int n = line_number_of(c.input, c.named_line);
  ASSERT_GT(n, 0) << c.named_line;
  EXPECT_TRUE(names_line(problem, n)) << "line " << n << ": " << problem;
  if (c.also_named != nullptr) {
    EXPECT_NE((problem + solution).find(c.also_named), std::string::npos) << c.also_named;
  }
}

TEST(InputChecks, FaultyInputStopsWithItsErrorNamingTheLine) {
  const CheckCase cases[] = {
      // A byte-order mark before the tag line is no part of the file's text.
      {"byte_order_mark", "\xEF\xBB\xBF" + std::string(testing::kMinimalInput), 0, nullptr, nullptr},
      // Unit system.
      {"no_units_line", minimal_with("Units USCS\n", ""), 188, "END", "\"Units USCS\""},
      {"unknown_units", minimal_with("Units USCS\n", "Units METRIC\n"), 188, "Units METRIC", "\"Units SI\""},
      {"units_in_lower_case", minimal_with("Units USCS\n", "Units si\n"), 188, "Units si", nullptr},
      // Codes and ratios of soil layers.
      {"massive_rock_poisson_above_half",
       minimal_with(kLayer, kMassRock + "130.0 5000.0 10 0.6 60 2.0E6 0.0\n130.0 5000.0 10 0.25 60 2.0E6 0.0\n"), 189,
       "130.0 5000.0 10 0.6 60 2.0E6 0.0", "0.6"},
      {"massive_rock_poisson_zero_at_bottom",
       minimal_with(kLayer, kMassRock + "130.0 5000.0 10 0.25 60 2.0E6 0.0\n130.0 5000.0 10 0 60 2.0E6 0.0\n"), 189,
       "130.0 5000.0 10 0 60 2.0E6 0.0", nullptr},
      {"piedmont_test_type_5", minimal_with(kLayer, kPiedmont + "120.0 5 20 0 0 0\n120.0 5 20 0 0 0\n"), 190,
       "120.0 5 20 0 0 0", nullptr},
      {"piedmont_test_type_0", minimal_with(kLayer, kPiedmont + "120.0 0 20 0 0 0\n120.0 0 20 0 0 0\n"), 190,
       "120.0 0 20 0 0 0", nullptr},
      // Nothing to analyse.
      {"no_loading_section", minimal_with("LOADING\n1\n1  1  10000.0  0.0  0.0  1\n", ""), 191, "END", "LOADING"},
      {"zero_load_cases", minimal_with("LOADING\n1\n1  1  10000.0  0.0  0.0  1\n", "LOADING\n0\n"), 191, "END",
       "LOADING"},
      {"lrfd_without_lrfd_sections", minimal_plus("UseLRFD YES\n", ""), 191, "END", "LRFD LOADS"},
      {"lrfd_without_combinations", minimal_plus("UseLRFD YES\n", "LRFD LOADS\n1\n1 1 10000.0 0.0 0.0 0\n"), 191, "END",
       "LRFD FACTORS AND CASES"},
      // Counts beyond their tables.
      {"buckling_101_trials",
       minimal_plus("ComputePileBuckling YES\n", "PILE BUCKLING ANALYSIS DATA\n0\n101\n1000.0\n0.0\n0.0\n0.0\n1.0E6\n"),
       184, "101", nullptr},
      // Values outside their range.
      {"printing_increment_0", minimal_with("PrintSummaryOnly YES\n", "PrintSummaryOnly NO\n0\n"), 192, "0", nullptr},
      {"printing_increment_beyond_the_nodes", minimal_with("PrintSummaryOnly YES\n", "PrintSummaryOnly NO\n102\n"), 192,
       "102", "101"},
      {"printing_increment_of_the_last_node", minimal_with("PrintSummaryOnly YES\n", "PrintSummaryOnly NO\n101\n"), 0,
       nullptr, nullptr},
      {"negative_elastic_modulus", minimal_with("29.0E6\n", "-29.0E6\n"), 192, "-29.0E6", "-2.9e+07"},
      {"zero_elastic_modulus", minimal_with("29.0E6\n", "0.0E6\n"), 192, "0.0E6", nullptr},
      {"area_of_1e308", minimal_with("36.9\n", "1e308\n"), 192, "1e308", nullptr},
      {"pushover_deflection_of_minus_1e300",
       minimal_plus("ComputePushover YES\n", "PILE PUSHOVER ANALYSIS DATA\n0\n1\n5\n-1e300\n0.01\n0.0\n"), 192,
       "-1e300", nullptr},
      {"load_cycles_1e300", minimal_with("Loading STATIC\n", "Loading CYCLIC\n1e300\n"), 192, "1e300", nullptr},
      {"load_cycles_beyond_an_integer", minimal_with("Loading STATIC\n", "Loading CYCLIC\n1e20\n"), 192, "1e20",
       nullptr},
      {"stiffness_zero_head_displacement",
       minimal_plus("ComputeKmatrix YES\n", "FOUNDATION STIFFNESS\n2\n5\n0\n0.000\n0.01\n"), 192, "0.000", nullptr},
      {"stiffness_zero_head_rotation",
       minimal_plus("ComputeKmatrix YES\n", "FOUNDATION STIFFNESS\n2\n5\n0\n0.5\n0.000\n"), 192, "0.000", nullptr},
      // Codes outside their range.
      {"buckling_head_fixity_9",
       minimal_plus("ComputePileBuckling YES\n", "PILE BUCKLING ANALYSIS DATA\n9\n10\n1000.0\n0.0\n0.0\n0.0\n1.0E6\n"),
       193, "9", nullptr},
      {"stiffness_method_9", minimal_plus("ComputeKmatrix YES\n", "FOUNDATION STIFFNESS\n9\n5\n0\n"), 193, "9",
       nullptr},
      {"stiffness_distribution_7", minimal_plus("ComputeKmatrix YES\n", "FOUNDATION STIFFNESS\n0\n5\n7\n"), 193, "7",
       nullptr},
      {"pushover_fixity_3",
       minimal_plus("ComputePushover YES\n", "PILE PUSHOVER ANALYSIS DATA\n3\n1\n5\n1.0\n0.01\n0.0\n"), 193, "3",
       nullptr},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.name);
    check_case(c);
  }
}

// A massive rock layer whose Poisson's ratio the input check admits analyses
// normally (the ratio 0.5 of an incompressible rock mass is the limit).
TEST(InputChecks, MassiveRockPoissonRatioLimitIsAccepted) {
  std::string input =
      minimal_with(kLayer, kMassRock + "130.0 5000.0 10 0.5 60 2.0E6 0.0\n130.0 5000.0 10 0.5 60 2.0E6 0.0\n");
  EXPECT_LE(run(input).result, 0);
}

}  // namespace
}  // namespace varko
