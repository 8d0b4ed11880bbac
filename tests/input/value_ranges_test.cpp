// Values outside what any soil, rock or pile has are input errors that name
// the value, its line and its range; values outside the range usual in
// practice are warnings that name the line, the usual range and the likely
// unit slip. Each fixture is a small complete input with one value changed,
// run through the whole engine.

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

struct Outcome {
  int result = 0;
  std::string report, messages;
};

Outcome run(const std::string& input) {
  testing::ScratchDir dir;
  dir.write("NAMES.DAT", "in.lp8\nout.txt\nplot.txt\nmsg.txt\n");
  dir.write("M_vs_EI_report_names.txt", "");
  dir.write("in.lp8", input);
  auto rs = testing::make_run_state();
  Outcome out;
  out.result = run_analysis(*rs, 8001, 1);
  out.report = testing::read_file(dir.path() / "out.txt");
  out.messages = testing::read_file(dir.path() / "msg.txt");
  return out;
}

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The minimal US customary input with its elastic-subgrade layer replaced.
std::string uscs_with_layer(const std::string& layer_lines) {
  return with(testing::kMinimalInput, "SOIL LAYERS\n1\n13  0.0  45.0\n60.0  500.0\n60.0  500.0\n",
              "SOIL LAYERS\n1\n" + layer_lines);
}

// A 12 m elastic pipe (610 mm, E = 200 GPa, A = 23,800 mm2, I = 1.06E9 mm4)
// in SI units, in one layer, one load case of 50 kN.
const std::string kSiInput = R"LP8(VARKOV8
TITLE
Elastic pipe in SI units
.
.
.
.
OPTIONS
Units SI
ComputeEIOnly NO
Loading STATIC
NumberPileIncrements
100
IterationsLimit
100
MaxDeflectionLimit
2.5
ConvergenceTolerance
1.0E-7
PrintSummaryOnly YES
END OPTIONS
SECTIONS
1
1
11
12.0
2
2.0E8
610.0
610.0
23800.0
23800.0
1.06E9
1.06E9
SOIL LAYERS
1
13  0.0  14.0
9.0  20000.0
9.0  20000.0
LOADING
1
1  1  50.0  0.0  0.0  1
END
)LP8";

std::string si_with_layer(const std::string& layer_lines) {
  return with(kSiInput, "SOIL LAYERS\n1\n13  0.0  14.0\n9.0  20000.0\n9.0  20000.0\n",
              "SOIL LAYERS\n1\n" + layer_lines);
}

// A steel pipe pile (type 4) of 12 m in SI units: diameter, wall, fy, E.
std::string si_pipe(const std::string& diameter_mm, const std::string& wall_mm) {
  return with(kSiInput, "1\n11\n12.0\n2\n2.0E8\n610.0\n610.0\n23800.0\n23800.0\n1.06E9\n1.06E9\n",
              "1\n4\n12.0\n0.0\n" + diameter_mm + "\n" + wall_mm + "\n350000.0\n2.0E8\n");
}

struct LimitCase {
  const char* name;
  std::string input;
  int result;              // 100 + the input error number
  const char* named_line;  // the faulty line as it stands in the input
  const char* range;       // words of the range the message must give
};

TEST(ValueRanges, ValuesNoSoilOrPileHasStopWithAnErrorNamingValueLineAndRange) {
  const LimitCase cases[] = {
      // A friction angle of 90 degrees gave an infinite equivalent depth and pu.
      {"api_sand_phi_90", uscs_with_layer("6  0.0  45.0\n60.0  90.0  0.0\n60.0  35.0  0.0\n"), 132, "60.0  90.0  0.0",
       "0 to 60 degrees"},
      {"sand_phi_negative", uscs_with_layer("5  0.0  45.0\n60.0  35.0  0.0\n60.0  -5.0  0.0\n"), 132, "60.0  -5.0  0.0",
       "0 to 60 degrees"},
      {"soft_clay_negative_cohesion", uscs_with_layer("1  0.0  45.0\n60.0  -500.0  0.01\n60.0  800.0  0.01\n"), 134,
       "60.0  -500.0  0.01", "0 to 208,854 psf"},
      {"cemented_silt_negative_cohesion",
       uscs_with_layer("11  0.0  45.0\n60.0  200.0  30.0  0.0  0.0\n60.0  -200.0  30.0  0.0  0.0\n"), 134,
       "60.0  -200.0  30.0  0.0  0.0", nullptr},
      // A weak rock modulus of 1e-300 gave Y_A = NaN; a negative strength NaN points.
      {"weak_rock_modulus_1e-300",
       uscs_with_layer("8  0.0  45.0\n140.0  500.0  1e-300  50.0  0.0001\n140.0  500.0  1e-300  50.0  0.0001\n"), 138,
       "140.0  500.0  1e-300  50.0  0.0001", "0.145"},
      {"weak_rock_negative_strength",
       uscs_with_layer("8  0.0  45.0\n140.0  -500.0  1.0E5  50.0  0.0001\n140.0  500.0  1.0E5  50.0  0.0001\n"), 135,
       "140.0  -500.0  1.0E5  50.0  0.0001", nullptr},
      {"massive_rock_negative_strength",
       uscs_with_layer(
           "16  0.0  45.0\n150.0  -5000.0  10  0.25  60  2.0E6  0.0\n150.0  5000.0  10  0.25  60  2.0E6  0.0\n"),
       135, "150.0  -5000.0  10  0.25  60  2.0E6  0.0", "greater than 0"},
      {"weak_rock_rqd_150",
       uscs_with_layer("8  0.0  45.0\n140.0  500.0  1.0E5  150.0  0.0001\n140.0  500.0  1.0E5  50.0  0.0001\n"), 139,
       "140.0  500.0  1.0E5  150.0  0.0001", "0 to 100"},
      {"unit_weight_1e29", uscs_with_layer("13  0.0  45.0\n1e29  500.0\n60.0  500.0\n"), 133, "1e29  500.0", nullptr},
      {"unit_weight_negative", uscs_with_layer("13  0.0  45.0\n60.0  500.0\n-60.0  500.0\n"), 133, "-60.0  500.0",
       nullptr},
      {"sand_without_weight", uscs_with_layer("6  0.0  45.0\n0.0  35.0  0.0\n60.0  35.0  0.0\n"), 133, "0.0  35.0  0.0",
       "greater than 0"},
      {"sand_bottom_k_negative", uscs_with_layer("5  0.0  45.0\n60.0  35.0  90.0\n60.0  35.0  -90.0\n"), 137,
       "60.0  35.0  -90.0", nullptr},
      {"epsilon50_above_100", uscs_with_layer("1  0.0  45.0\n60.0  500.0  150\n60.0  800.0  0.01\n"), 136,
       "60.0  500.0  150", "at most 100"},
      // Section values: a modulus no material has, a wall thicker than the radius.
      {"elastic_modulus_1e29", with(testing::kMinimalInput, "29.0E6\n", "1e29\n"), 142, "1e29", nullptr},
      {"pipe_wall_beyond_radius", si_pipe("610.0", "400.0"), 143, "400.0", "half the diameter"},
      {"pipe_diameter_negative", si_pipe("-610.0", "20.0"), 143, "-610.0", nullptr},
      // The wall of an elastic pipe (shape 3) of 1e-300 mm gave not-a-number loads.
      {"elastic_pipe_wall_1e-300",
       with(kSiInput, "1\n11\n12.0\n2\n2.0E8\n610.0\n610.0\n", "1\n11\n12.0\n3\n2.0E8\n610.0\n610.0\n1e-300\n12.7\n"),
       143, "1e-300", "half the diameter"},
      // A section of no length gave not-a-number distributed loads.
      {"section_length_0", with(testing::kMinimalInput, "1\n11\n40.0\n", "1\n11\n0\n"), 143, "0", "0.0033 to 3,280 ft"},
      // A pile 1e-300 m long gave infinite moments (h² underflows).
      {"section_length_1e-300", with(kSiInput, "1\n11\n12.0\n", "1\n11\n1e-300\n"), 143, "1e-300", "0.001 to 1,000 m"},
      // A width of 1e-300 gave an infinite x/b in the printed p-y curves.
      {"elastic_width_1e-300", with(testing::kMinimalInput, "24.0\n24.0\n", "24.0\n1e-300\n"), 143, "1e-300",
       "0.04 to 3,937 in"},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.name);
    Outcome out = run(c.input);
    EXPECT_EQ(out.result, c.result);
    const std::string heading = "**** Input Data Error No. " + std::to_string(c.result - 100) + " ****";
    std::size_t at = out.messages.find(heading);
    ASSERT_NE(at, std::string::npos) << out.messages;
    const std::string block = out.messages.substr(at, 600);
    const int line = line_number_of(c.input, c.named_line);
    ASSERT_GT(line, 0);
    EXPECT_TRUE(has(block, "in line " + std::to_string(line) + " of")) << block;
    if (c.range != nullptr) {
      EXPECT_TRUE(has(block, c.range)) << block;
    }
  }
}

struct UsualCase {
  const char* name;
  std::string input;
  int result;              // the warning code of the run; 0: its end is not checked, only the messages
  const char* named_line;  // the line the warning names
  const char* text;        // what the warning says (the usual range, the slip)
};

TEST(ValueRanges, UnusualValuesRunWithAWarningNamingLineRangeAndSlip) {
  const UsualCase cases[] = {
      // A percentage given for the strain ratio.
      {"epsilon50_as_percentage", uscs_with_layer("1  0.0  45.0\n60.0  500.0  2\n60.0  800.0  2\n"), -372,
       "60.0  500.0  2", "Epsilon-50 = 2, usually 0.002 to 0.05 (a ratio); was a percentage given?"},
      // MN/m3 given for kN/m3 in SI: a sand k of 34.
      {"sand_k_in_mn_per_m3", si_with_layer("6  0.0  14.0\n9.0  35.0  34.0\n9.0  35.0  34.0\n"), -373,
       "9.0  35.0  34.0", "= 34 kN/m3, usually 800 to 110,000 kN/m3; MN/m3 given for kN/m3?"},
      // A pipe diameter and wall given in metres in millimetre fields (such a
      // pipe has no stiffness to speak of: how the analysis ends is not the point).
      {"pipe_diameter_in_metres", si_pipe("1.2", "0.025"), 0, "1.2",
       "diameter = 1.2 mm, usually 100 to 10,000 mm for a steel pipe; metres given for millimetres?"},
      // kN/m3 given for pcf in US customary units.
      {"unit_weight_in_kn_per_m3", uscs_with_layer("13  0.0  45.0\n18.0  500.0\n18.0  500.0\n"), -370, "18.0  500.0",
       "= 18 pcf, usually 25 to 170 pcf; kN/m3 or lb/in3 given for pcf?"},
      // Radians given for degrees.
      {"friction_angle_in_radians", uscs_with_layer("6  0.0  45.0\n60.0  0.6  0.0\n60.0  0.6  0.0\n"), 0,
       "60.0  0.6  0.0", "friction angle = 0.6 degrees, usually 20 to 48 degrees; was it given in radians?"},
  };
  for (const UsualCase& c : cases) {
    SCOPED_TRACE(c.name);
    Outcome out = run(c.input);
    const std::string line = "  Line " + std::to_string(line_number_of(c.input, c.named_line)) + ", ";
    EXPECT_TRUE(has(out.messages, line + "")) << out.messages;
    EXPECT_TRUE(has(out.messages, c.text)) << out.messages;
    if (c.result == 0) continue;
    EXPECT_EQ(out.result, c.result) << out.messages;
    // Listed under the warning in the report's summary.
    std::size_t summary = out.report.find("Summary of Warning Messages");
    ASSERT_NE(summary, std::string::npos);
    const std::string tail = out.report.substr(summary);
    EXPECT_TRUE(has(tail, line)) << tail;
    EXPECT_TRUE(has(tail, c.text)) << tail;
  }
}

// Values inside their usual ranges raise nothing: the minimal inputs end normally.
TEST(ValueRanges, OrdinaryValuesRaiseNothing) {
  EXPECT_EQ(run(testing::kMinimalInput).result, 0);
  EXPECT_EQ(run(kSiInput).result, 0);
  EXPECT_EQ(run(si_pipe("610.0", "20.0")).result, 0);
}

// Warning 303 of an API sand friction angle outside 20 to 48 degrees counts
// once for each layer and input value, not at every node of every iteration.
TEST(ValueRanges, ApiSandFrictionWarningCountsOncePerLayerAndValue) {
  Outcome same = run(uscs_with_layer("6  0.0  45.0\n60.0  50.0  0.0\n60.0  50.0  0.0\n"));
  EXPECT_EQ(same.result, -303);
  EXPECT_TRUE(has(same.report, "The following warning was reported 1 times")) << same.report;
  Outcome two = run(uscs_with_layer("6  0.0  45.0\n60.0  50.0  0.0\n60.0  52.0  0.0\n"));
  EXPECT_EQ(two.result, -303);
  EXPECT_TRUE(has(two.report, "The following warning was reported 2 times")) << two.report;
}

}  // namespace
}  // namespace varko
