/*
 * Checks how the reader takes in the loading sections and the controls of the optional analyses.
 * Each test joins options(...), which sets the unit system and any option lines, with section
 * text, and reads it through a ReaderRun. It then checks the returned error number, 0 for a clean
 * read, and looks at the resulting ProblemData or at the report and message lines. Some tests go
 * on to call derive_input, which builds the sorted thrust list, and then to_computation_units,
 * which takes that DerivedInput and converts USCS lengths such as depths from feet to inches in
 * place. The last tests fill each table to its limit and push counts one past it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/units.hpp"
#include "input/prepare.hpp"
#include "tests/input/reader_fixture.hpp"

namespace varko {
namespace {

using testing::options;
using testing::ReaderRun;

// A one-section pile block placed before the loading text. The print-depth test relies on its 40
// ft length, and the last test shows that without any section the thrust list stays empty.
const std::string kPipe = "SECTIONS\n1\n1\n4\n40\n0\n24\n0.5\n36000\n29000000\n";

TEST(Loading, LoadCasesAndDistributedLoads) {
  ReaderRun run;
  // Each load case line holds a number, a load type, condition1, a second value, the axial force
  // and a flag, so case 2 is load type 4 with condition1 0.5 and axial -20000. With
  // UseDistributedLoading ONE a single three-point table (number, depth, intensity) follows the
  // cases and goes to p.dist_load, not to a case.
  ASSERT_EQ(run.read(options("USCS", "UseDistributedLoading ONE\n") +
                     "LOADING\n2\n1 1 1000 0 50000 1\n2 4 0.5 2000 -20000 0\n3\n1 0 10\n2 5 20\n3 10 0\nEND\n"),
            0);
  const ProblemData& p = run.problem();
  ASSERT_EQ(p.n_load_cases, 2);
  EXPECT_EQ(p.load_cases(2).load_type, HeadLoadType::kDeflectionMoment);
  EXPECT_DOUBLE_EQ(p.load_cases(2).condition1, 0.5);
  EXPECT_DOUBLE_EQ(p.load_cases(2).axial, -20000.0);
  EXPECT_FALSE(p.load_cases(1).run_length_study);  // flag 1
  EXPECT_TRUE(p.load_cases(2).run_length_study);   // flag 0
  ASSERT_EQ(p.dist_load.n_points, 3);
  EXPECT_DOUBLE_EQ(p.dist_load.points(2).depth, 60.0);  // 5 ft, converted at once
  EXPECT_DOUBLE_EQ(p.dist_load.points(2).intensity, 20.0);
}

TEST(Loading, DistributedLoadsPerCaseInSi) {
  ReaderRun run;
  // With UseDistributedLoading ALL each case reads its own table, in case order. Case 1 gets two
  // points, and case 2's count of 0 leaves its table empty, with no point lines after it.
  ASSERT_EQ(run.read(options("SI", "UseDistributedLoading ALL\n") +
                     "LOADING\n2\n1 1 10 0 0 1\n2 1 20 0 0 1\n2\n1 0 5\n2 3 5\n0\nEND\n"),
            0);
  const ProblemData& p = run.problem();
  EXPECT_EQ(p.load_cases(1).dist_load.n_points, 2);
  // SI depths keep the metres as read, so point 2 stays 3.0.
  EXPECT_DOUBLE_EQ(p.load_cases(1).dist_load.points(2).depth, 3.0);
  EXPECT_EQ(p.load_cases(2).dist_load.n_points, 0);
}

TEST(Loading, AxialThrustLoads) {
  {
    ReaderRun run;
    // The thrusts are given as 300, 100, 200, but cases 1 to 3 get 100, 200, 300: each thrust
    // becomes one load case, in increasing order.
    ASSERT_EQ(run.read(options() + "AXIAL THRUST LOADS\n3\n1 300\n2 100\n3 200\nEND\n"), 0);
    ASSERT_EQ(run.problem().n_load_cases, 3);
    EXPECT_DOUBLE_EQ(run.problem().load_cases(1).axial, 100.0);
    EXPECT_DOUBLE_EQ(run.problem().load_cases(2).axial, 200.0);
    EXPECT_DOUBLE_EQ(run.problem().load_cases(3).axial, 300.0);
  }
  {
    ReaderRun run;
    // A count of 0 still leaves one load case, with zero axial force.
    ASSERT_EQ(run.read(options() + "AXIAL THRUST LOADS\n0\nEND\n"), 0);
    EXPECT_EQ(run.problem().n_load_cases, 1);
    EXPECT_DOUBLE_EQ(run.problem().load_cases(1).axial, 0.0);
  }
}

TEST(Loading, ThrustListFromLoadCases) {
  ReaderRun run;
  // The axial forces are in lb. 300000 appears twice and -50000 is negative, so the thrust list
  // shows the sorting, the dropped repeat and that a negative value is kept.
  ASSERT_EQ(run.read(options() + kPipe +
                     "LOADING\n4\n1 1 1 0 300000 1\n2 1 1 0 100000 1\n3 1 1 0 300000 1\n4 1 1 0 -50000 1\nEND\n"),
            0);
  const Thrusts t = derive_input(run.problem()).thrusts;
  ASSERT_EQ(t.n, 3);  // kips, increasing, duplicates removed
  EXPECT_DOUBLE_EQ(t.value(1), -50.0);
  EXPECT_DOUBLE_EQ(t.value(2), 100.0);
  EXPECT_DOUBLE_EQ(t.value(3), 300.0);
}

TEST(Loading, ThrustListFromLrfdCombinationsInSi) {
  ReaderRun run;
  // Each LRFD load line is a number, a load type, shear, moment, axial and a count of distributed
  // points. Each combination line is a number, thirteen factors and two phi values, with its name
  // on the next line. Combinations 2 and 3 are identical and both give 450.
  ASSERT_EQ(run.read(options("SI", "UseLRFD YES\n") + kPipe + "LRFD LOADS\n2\n1 1 0 0 500 0\n2 2 10 20 250 0\n" +
                     "LRFD FACTORS AND CASES\n3\n1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0 0 0\nStrength I\n" +
                     "2 0.9 0 0 0 0 0 0 0 0 0 0 0 0 0 0\nDead load only\n" +
                     "3 0.9 0 0 0 0 0 0 0 0 0 0 0 0 0 0\nThe same again\nEND\n"),
            0);
  // The factored axial forces in kN, increasing, the repeat left out:
  // 0.9 x 500 = 450 and 1.25 x 500 + 1.75 x 250 = 1062.5.
  const Thrusts t = derive_input(run.problem()).thrusts;
  ASSERT_EQ(t.n, 2);
  EXPECT_DOUBLE_EQ(t.value(1), 450.0);
  EXPECT_DOUBLE_EQ(t.value(2), 1062.5);
}

TEST(Loading, LrfdLoadsAndFactors) {
  ReaderRun run;
  // LRFD load 2 is load type 5 with a count of 2, and the two point lines follow it; load 1's
  // count of 0 means it has no point lines. Combination 1 gives 0.5 as its 13th factor and 0 and
  // -1 as its moment and shear phi.
  ASSERT_EQ(run.read(options() + "LRFD LOADS\n2\n1 1 0 0 100000 0\n2 5 5000 10000 0 2\n1 0 20\n2 10 0\n"
                                 "LRFD FACTORS AND CASES\n2\n"
                                 "1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0.5 0 -1\nStrength I, with a comma\n"
                                 "2 0.9 0 0 0 1.4 0 0 0 0 0 0 0 0 0.9 0.85\nStrength III\nEND\n"),
            0);
  const ProblemData& p = run.problem();
  ASSERT_EQ(p.n_lrfd_loads, 2);
  EXPECT_EQ(p.lrfd_loads(2).load_type, 5);
  EXPECT_DOUBLE_EQ(p.lrfd_loads(2).moment, 10000.0);
  ASSERT_EQ(p.lrfd_loads(2).dist_load.n_points, 2);
  EXPECT_DOUBLE_EQ(p.lrfd_loads(2).dist_load.points(2).depth, 10.0);  // feet until the conversion
  ASSERT_EQ(p.n_lrfd_combinations, 2);
  const LrfdCombination& c1 = p.lrfd_combinations(1);
  EXPECT_DOUBLE_EQ(c1.factors(2), 1.75);
  EXPECT_DOUBLE_EQ(c1.factors(13), 0.5);
  EXPECT_DOUBLE_EQ(c1.phi_moment, 0.75);  // 0 replaced
  EXPECT_DOUBLE_EQ(c1.phi_shear, 0.75);   // -1 replaced
  // The name line is stored whole, comma included.
  EXPECT_EQ(c1.name.trimmed(), "Strength I, with a comma");
  EXPECT_DOUBLE_EQ(p.lrfd_combinations(2).phi_shear, 0.85);
  DerivedInput derived = derive_input(p);
  // p refers to run.problem(), so the in-place conversion shows through p: the depth of 10 ft
  // becomes 120 in.
  to_computation_units(run.problem(), derived);
  EXPECT_DOUBLE_EQ(p.lrfd_loads(2).dist_load.points(2).depth, 120.0);
}

TEST(Loading, LrfdErrors) {
  struct Case {
    const char* name;
    std::string body;
    int error;
    const char* report_line;
  };
  // Each case holds the section text, the expected error number and a line that must match a whole
  // report line. A count of 0 and a count of 101 both give 198, load type 14 is one past the range
  // 1 to 13, and a single distributed point is refused because the count must be 0 or 2 to 100.
  const Case cases[] = {
      {"no_groups", "LRFD LOADS\n0\n", 198, "Number of LRFD loads specified is 0"},
      {"too_many_groups", "LRFD LOADS\n101\n", 198, "This is outside of the valid range to 1 to 100"},
      {"group_out_of_order", "LRFD LOADS\n2\n2 1 0 0 0 0\n", 197,
       "Input load number is 2 and the expected load number is 1"},
      {"one_distributed_point", "LRFD LOADS\n1\n1 1 0 0 0 1\n", 195,
       "Number of distributed load points for LRFD load number 1 is outside of the valid range of 0 or 2 to 100."},
      {"distributed_point_out_of_order", "LRFD LOADS\n1\n1 1 0 0 0 2\n1 0 5\n3 5 5\n", 196,
       " and the expected point number is 2"},
      {"load_type_outside_table", "LRFD LOADS\n1\n1 14 0 0 0 0\n", 199,
       "INPUT ERROR - The LRFD load type must be 1 to 13"},
      {"no_combinations", "LRFD FACTORS AND CASES\n0\n", 194, "Number of LRFD load combinations input is 0"},
      {"all_factors_zero_finishes_the_section",
       "LRFD FACTORS AND CASES\n2\n1 0 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nA\n2 1 0 0 0 0 0 0 0 0 0 0 0 0 0.9 "
       "0.9\nB\nEND\n",
       172, "The number of the LRFD load combination in error is 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReaderRun run;
    EXPECT_EQ(run.read(options() + c.body), c.error);
    // run.report() gives the report split into lines, so std::find needs an exact whole-line
    // match.
    std::vector<std::string> rep = run.report();
    EXPECT_NE(std::find(rep.begin(), rep.end(), c.report_line), rep.end()) << run.report_text();
  }
  // Error 72: the second combination is still read, then the run stops.
  ReaderRun run;
  // cases[7] is the case whose combination 1 has all factors zero. It is read again so the problem
  // data can be checked after the error: both combinations are stored, names included.
  EXPECT_EQ(run.read(options() + cases[7].body), 172);
  EXPECT_EQ(run.problem().n_lrfd_combinations, 2);
  EXPECT_EQ(run.problem().lrfd_combinations(2).name.trimmed(), "B");
}

TEST(Loading, SoilMovements) {
  {
    ReaderRun run;
    // In SI the movement 25 is stored as 0.025 while reading, and the depth 3 stays in metres.
    ASSERT_EQ(run.read(options("SI", "UseSoilMovement ONE\n") + "SOIL MOVEMENTS\n2\n1 0 25\n2 3 0\nEND\n"), 0);
    EXPECT_DOUBLE_EQ(run.problem().soil_movement.points(1).movement, 0.025);
    EXPECT_DOUBLE_EQ(run.problem().soil_movement.points(2).depth, 3.0);
  }
  {
    ReaderRun run;
    // With UseSoilMovement ALL each of the two load cases reads its own table after SOIL
    // MOVEMENTS, in case order: two points, then three.
    ASSERT_EQ(run.read(options("USCS", "UseSoilMovement ALL\n") +
                       "LOADING\n2\n1 1 1 0 0 1\n2 1 2 0 0 1\nSOIL MOVEMENTS\n2\n1 0 1\n2 10 0\n3\n1 0 2\n2 5 1\n"
                       "3 10 0\nEND\n"),
              0);
    const ProblemData& p = run.problem();
    EXPECT_EQ(p.load_cases(1).soil_movement.n_points, 2);
    EXPECT_EQ(p.load_cases(2).soil_movement.n_points, 3);
    EXPECT_DOUBLE_EQ(p.load_cases(2).soil_movement.points(1).movement, 2.0);
    DerivedInput derived = derive_input(p);
    to_computation_units(run.problem(), derived);
    // The conversion turns the 5 ft depth into 60 in and leaves the movement 2.0 as read.
    EXPECT_DOUBLE_EQ(p.load_cases(2).soil_movement.points(2).depth, 60.0);
    EXPECT_DOUBLE_EQ(p.load_cases(2).soil_movement.points(1).movement, 2.0);
  }
  // Counts of 1 and 101 both fail with 153, and the line naming the count goes to the messages,
  // not the report.
  for (int n : {1, 101}) {
    SCOPED_TRACE(n);
    ReaderRun run;
    EXPECT_EQ(run.read(options("USCS", "UseSoilMovement ONE\n") + "SOIL MOVEMENTS\n" + std::to_string(n) + "\n"), 153);
    std::vector<std::string> msg = run.messages();
    EXPECT_NE(
        std::find(msg.begin(), msg.end(), "Number of lines specified for soil movement data = " + std::to_string(n)),
        msg.end());
  }
  {
    // Without the option the section has no data lines.
    ReaderRun run;
    EXPECT_EQ(run.read(options() + "SOIL MOVEMENTS\n2\n"), 199);
  }
}

// The depths 10, 5 and 10.0000005 come out as 5 and 10: they are sorted in increasing order, and
// the third is dropped as lying too close to 10.
TEST(Loading, PrintDepthsSortedWithoutNearDuplicates) {
  ReaderRun run;
  // The 40 ft pile holds both depths, so that the run keeps them.
  ASSERT_EQ(run.read(options("USCS", "PrintPYCurves YES\n") + kPipe +
                     "DEPTHS OF PRINTED P-Y CURVES\n3\n1 10\n2 5\n3 10.0000005\nEND\n"),
            0);
  const ProblemData& p = run.problem();
  ASSERT_EQ(p.n_print_depths, 2);
  EXPECT_DOUBLE_EQ(p.print_depths(1).depth, 5.0);
  EXPECT_DOUBLE_EQ(p.print_depths(2).depth, 10.0);
  DerivedInput derived = derive_input(p);
  to_computation_units(run.problem(), derived);
  // After conversion the 10 ft depth is 120 in.
  EXPECT_DOUBLE_EQ(p.print_depths(2).depth, 120.0);
}

TEST(Loading, PrintDepthLeftOutBySlashIsZero) {
  // A slash ends the line: the depth after it is not read and is 0, not
  // whatever the memory held (which once printed a curve at 1e-308 ft).
  ReaderRun run;
  ASSERT_EQ(run.read(options("USCS", "PrintPYCurves YES\n") + "DEPTHS OF PRINTED P-Y CURVES\n2\n1/ 70.0\n2 5\nEND\n"),
            0);
  const ProblemData& p = run.problem();
  ASSERT_EQ(p.n_print_depths, 2);
  // An exact comparison: the unread value must be precisely zero.
  EXPECT_EQ(p.print_depths(1).depth, 0.0);
  EXPECT_DOUBLE_EQ(p.print_depths(2).depth, 5.0);
}

TEST(Loading, ControlsOfTheOptionalAnalyses) {
  ReaderRun run;
  // PILE BATTER AND SLOPE reads 10 and 4. The ground slope is 10 degrees and the effective slope 6
  // degrees, which is 10 minus 4, both stored in radians. FOUNDATION STIFFNESS with a first value
  // of 0 takes three lines: 0, 15 points and distribution 1. The pushover block lists three
  // deflections after its count and ends with the axial load 5000.
  ASSERT_EQ(run.read(options("USCS",
                             "ComputeKmatrix YES\nComputePushover YES\nComputePileBuckling YES\n"
                             "UsePYModifiers YES\n") +
                     "PILE BATTER AND SLOPE\n10\n4\nTIP SHEAR\n2\n1 0 0\n2 0.5 200\nGROUPEFF\n2\n1 0 0.7 1\n"
                     "2 20 0.8 1.1\nFOUNDATION STIFFNESS\n0\n15\n1\nPILE PUSHOVER ANALYSIS DATA\n1\n2\n3\n0.1\n0.5\n"
                     "1.0\n5000\nPILE BUCKLING ANALYSIS DATA\n2\n8\n100\n0\n0\n1.0E9\n400000\nEND\n"),
            0);
  const ProblemData& p = run.problem();
  EXPECT_NEAR(p.effective_slope, 6.0 * 3.14159265358979 / 180.0, 1e-15);
  EXPECT_NEAR(p.ground_slope, 0.174532925199433, 1e-15);
  ASSERT_EQ(p.n_tip_shear, 2);
  EXPECT_DOUBLE_EQ(p.tip_shear(2).shear, 200.0);
  ASSERT_EQ(p.n_py_modifiers, 2);
  // The GROUPEFF count is also copied into options.py_modifiers_copy.
  EXPECT_EQ(p.options.py_modifiers_copy, 2);
  EXPECT_DOUBLE_EQ(p.py_modifiers(2).y_multiplier, 1.1);
  EXPECT_EQ(p.stiffness.n_points, 15);
  EXPECT_EQ(p.stiffness.distribution, 1);
  EXPECT_EQ(p.pushover.n_points, 3);
  EXPECT_DOUBLE_EQ(p.pushover.deflections(3), 1.0);
  EXPECT_DOUBLE_EQ(p.pushover.axial, 5000.0);
  EXPECT_EQ(p.buckling.fixity, 2);
  EXPECT_DOUBLE_EQ(p.buckling.rotational_stiffness, 1.0e9);
  EXPECT_DOUBLE_EQ(p.buckling.max_compression, 400000.0);
}

TEST(Loading, StiffnessLineCountsByMethod) {
  // The first FOUNDATION STIFFNESS value sets how many lines follow. With 2, five lines are read
  // and the fifth, 0.01, is max_rotation. With 0, only three are read, so the leftover 0.5 and
  // 0.01 make the read fail with 199.
  const std::string on = options("USCS", "ComputeKmatrix YES\n");
  ReaderRun five;
  ASSERT_EQ(five.read(on + "FOUNDATION STIFFNESS\n2\n10\n0\n0.5\n0.01\nEND\n"), 0);
  EXPECT_DOUBLE_EQ(five.problem().stiffness.max_rotation, 0.01);
  ReaderRun three;
  EXPECT_EQ(three.read(on + "FOUNDATION STIFFNESS\n0\n10\n0\n0.5\n0.01\nEND\n"), 199);
  ReaderRun pushover;
  // With a second value of 0 the pushover block takes two values, 2.0 and then min_deflection
  // 0.01, instead of a list of ten deflections, and then the axial load 1000.
  ASSERT_EQ(pushover.read(options("USCS", "ComputePushover YES\n") +
                          "PILE PUSHOVER ANALYSIS DATA\n0\n0\n10\n2.0\n0.01\n1000\nEND\n"),
            0);
  EXPECT_DOUBLE_EQ(pushover.problem().pushover.min_deflection, 0.01);
  EXPECT_DOUBLE_EQ(pushover.problem().pushover.axial, 1000.0);
}

TEST(Loading, CountsBeyondTheTables) {
  struct Case {
    const char* name;
    std::string body;
  };
  // Each body sets one count to 101, one past its table, and every case must stop with 184 and a
  // report naming 101 and the limit 100. In distributed_points the count of zero load cases is
  // followed directly by the single table's count.
  const Case cases[] = {
      {"load_cases", options() + "LOADING\n101\n"},
      {"distributed_points", options("USCS", "UseDistributedLoading ONE\n") + "LOADING\n0\n101\n"},
      {"distributed_points_per_case",
       options("USCS", "UseDistributedLoading ALL\n") + "LOADING\n1\n1 1 0 0 0 1\n101\n"},
      {"axial_thrusts", options() + "AXIAL THRUST LOADS\n101\n"},
      {"print_depths", options("USCS", "PrintPYCurves YES\n") + "DEPTHS OF PRINTED P-Y CURVES\n101\n"},
      {"tip_shear_points", options() + "TIP SHEAR\n101\n"},
      {"py_modifier_points", options() + "GROUP EFFECT FACTORS\n101\n"},
      {"pushover_points", options("USCS", "ComputePushover YES\n") + "PILE PUSHOVER ANALYSIS DATA\n0\n2\n101\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReaderRun run;
    EXPECT_EQ(run.read(c.body), 184);
    EXPECT_NE(run.report_text().find("is 101, more than the limit of 100."), std::string::npos) << run.report_text();
  }
  // The stiffness matrix and the two-condition pushover analyse every point
  // twice as load cases: at most 50 points.
  const Case doubled[] = {
      {"stiffness_points", options("USCS", "ComputeKmatrix YES\n") + "FOUNDATION STIFFNESS\n0\n51\n"},
      {"pushover_points_both_heads",
       options("USCS", "ComputePushover YES\n") + "PILE PUSHOVER ANALYSIS DATA\n2\n0\n51\n"},
  };
  for (const Case& c : doubled) {
    SCOPED_TRACE(c.name);
    ReaderRun run;
    EXPECT_EQ(run.read(c.body), 184);
    EXPECT_NE(run.report_text().find("is 51, more than the limit of 50."), std::string::npos) << run.report_text();
  }
}

}  // namespace
}  // namespace varko

namespace varko {
namespace {

// n lines produced by line(k), k = 1..n; a block that already ends its own
// lines gets no further line end (an empty line would end a section).
template <typename F>
std::string lines(int n, F line) {
  std::string s;
  for (int k = 1; k <= n; ++k) {
    std::string l = line(k);
    s += l;
    if (l.empty() || l.back() != '\n') s += "\n";
  }
  return s;
}

// Fills every table to its limit and expects a clean read, so the limits themselves are accepted.
// Each of the 40 soil layers is one unit thick and gives two blocks of 50 user p-y points, each
// after a "100 50" line. There are 100 load cases, each with 100 distributed-load points and 100
// soil-movement points.
TEST(Loading, CountsAtTheTableLimits) {
  ReaderRun run;
  const std::string body =
      testing::options("USCS",
                       "UseDistributedLoading ALL\nUseSoilMovement ALL\nPrintPYCurves YES\nComputePushover YES\n") +
      "SOIL LAYERS\n40\n" +
      lines(40,
            [](int k) {
              return "14 " + std::to_string(k - 1) + " " + std::to_string(k) + "\n100 50\n" +
                     lines(50, [](int j) { return std::to_string(j * 0.1) + " " + std::to_string(j * 10); }) +
                     "100 50\n" +
                     lines(50, [](int j) { return std::to_string(j * 0.1) + " " + std::to_string(j * 10); });
            }) +
      "LOADING\n100\n" + lines(100, [](int k) { return std::to_string(k) + " 1 1000 0 " + std::to_string(k) + " 1"; }) +
      lines(100,
            [](int) {
              return "100\n" +
                     lines(100, [](int j) { return std::to_string(j) + " " + std::to_string(j * 0.1) + " 5"; });
            }) +
      "SOIL MOVEMENTS\n" +
      lines(100,
            [](int) {
              return "100\n" +
                     lines(100, [](int j) { return std::to_string(j) + " " + std::to_string(j * 0.1) + " 0.1"; });
            }) +
      "DEPTHS OF PRINTED P-Y CURVES\n100\n" +
      lines(100, [](int k) { return std::to_string(k) + " " + std::to_string(101 - k); }) + "TIP SHEAR\n100\n" +
      lines(100, [](int k) { return std::to_string(k) + " " + std::to_string(k * 0.01) + " 10"; }) + "GROUPEFF\n100\n" +
      lines(100, [](int k) { return std::to_string(k) + " " + std::to_string(k * 0.4) + " 0.8 1"; }) +
      "PILE PUSHOVER ANALYSIS DATA\n0\n2\n100\n" + lines(100, [](int k) { return std::to_string(k * 0.01); }) + "0\n" +
      "END\n";
  ASSERT_EQ(run.read(body), 0) << run.report_text();
  const ProblemData& p = run.problem();
  EXPECT_EQ(p.n_layers, 40);
  EXPECT_EQ(p.layers(40).bottom.n_user_py, 50);
  EXPECT_EQ(p.n_load_cases, 100);
  EXPECT_EQ(p.load_cases(100).dist_load.n_points, 100);
  EXPECT_EQ(p.load_cases(100).soil_movement.n_points, 100);
  EXPECT_EQ(p.n_print_depths, 100);
  EXPECT_DOUBLE_EQ(p.print_depths(100).depth, 100.0);
  EXPECT_EQ(p.n_tip_shear, 100);
  EXPECT_EQ(p.n_py_modifiers, 100);
  EXPECT_DOUBLE_EQ(p.pushover.deflections(100), 1.0);
  EXPECT_EQ(derive_input(p).thrusts.n, 0);  // no pile section
}

}  // namespace
}  // namespace varko
