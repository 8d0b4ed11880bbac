// p-y curves printed at requested depths after the first load case: report
// blocks and the plot records "Line 6", "Line 7" and "Line 8".

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/solver/solver_fixture.hpp"

namespace varko::testing {
namespace {

// Returns the index of the first line equal to text, or -1 when no line matches, so callers assert
// the result before using it as an index.
int find(const std::vector<std::string>& lines, const std::string& text) {
  auto it = std::find(lines.begin(), lines.end(), text);
  return it == lines.end() ? -1 : static_cast<int>(it - lines.begin());
}

struct PrintRun : PileFixture {
  // The fixture has an elastic subgrade from the ground argument down to 300 in with modulus 100,
  // and a user-curve layer from 300 to 700 in. It asks for curves at 120 in, inside the subgrade,
  // and at 500 in, inside the user layer, then solves one head-shear case.
  explicit PrintRun(double ground = 0.0) : PileFixture(600.0, 24.0, 29.0e6, 10000.0, 100) {
    add_subgrade(ground, 300.0, 100.0);
    SoilLayer& l = add_layer(PyModelCode::kUserPy, 300.0, 700.0);
    l.top.n_user_py = l.bottom.n_user_py = 2;
    // Top and bottom curves end at y = 1 with p = 100 and p = 500, so a depth inside the layer
    // gets a last p interpolated between them.
    l.top.user_py(2) = {1.0, 100.0};
    l.bottom.user_py(2) = {1.0, 500.0};
    ProblemData& p = rs->problem;
    p.options.print_py_curves = 1;
    p.n_print_depths = 2;
    p.print_depths(1).depth = 120.0;
    p.print_depths(2).depth = 500.0;
    add_case(HeadLoadType::kShearMoment, 1000.0, 0.0);
    solve(1);
  }
};

TEST(PrintedCurves, ElasticSubgradeAndUserCurves) {
  PrintRun f;
  ASSERT_FALSE(failed(*f.rs));
  print_py_curves_first_case(*f.rs);
  ASSERT_FALSE(failed(*f.rs));
  auto plot = f.lines("plot.txt");
  ASSERT_EQ(plot.size(), 1u + 2u * 18u);
  // Record labels start at column 104: a 5-wide count plus 99 spaces, or two 15-wide numbers plus
  // 74 spaces.
  EXPECT_EQ(plot[0], "    2" + std::string(99, ' ') + "Line 6 : number of output p-y curves");
  EXPECT_EQ(plot[1], "  0.1200000E+03   17" + std::string(84, ' ') +
                         "Line 7:  elastic subgrade p-y curve depth (in) , no. p-y points on curve no. 1");
  // Point 9 of the straight line: y = b = 24 in, p = Esg b y = 57600 lb/in.
  EXPECT_EQ(plot[10], "  0.2400000E+02  0.5760000E+05" + std::string(74, ' ') +
                          "Line 8(9): y(in), p(lb/in), for elastic subgrade");
  EXPECT_EQ(plot[19].substr(104), "Line 7:  User-input p-y curve depth (in), no. p-y points on curve no. 2");
  // Point 17 of the user curve: y = 0.1 b = 2.4 in, beyond the last point:
  // p = the last p interpolated at 500 in, 100 + 400 (200/400) = 300 lb/in.
  EXPECT_EQ(plot[36], "  0.2400000E+01  0.3000000E+03" + std::string(74, ' ') +
                          "Line 8(17): y(in), p(lb/in), for user-input p-y curve");
  auto rep = read_lines(f.dir.path() / "report.txt");
  const int h = find(rep, "                    p-y Curves Reported for Specified Depths");
  ASSERT_GE(h, 0);
  const int e = find(rep, "p-y Curve for Elastic Subgrade");
  ASSERT_GT(e, h);
  // 120 in is printed as 10.000 ft.
  EXPECT_EQ(rep[e + 1], "Soil Layer Number                                      =          1");
  EXPECT_EQ(rep[e + 2], "Depth below pile head                                  =       10.000 ft");
  EXPECT_EQ(rep[e + 4], "Shaft Diameter                                         =       24.000 in ");
  EXPECT_EQ(rep[e + 5], "Elastic Subgrade Modulus                               =      100.000 pci  ");
  EXPECT_EQ(rep[e + 9], "        y, in        p, lb/in");
  EXPECT_EQ(rep[e + 10], "---------------   ---------------");
  EXPECT_EQ(rep[e + 11], "         0.0000           0.0000");
  const int u = find(rep, "p-y Curve Computed by Interpolation Between User-input Curves");
  ASSERT_GT(u, e);
  EXPECT_EQ(rep[u + 1], "Soil Layer Number                                      =            2");
  EXPECT_EQ(rep[u + 8], "      y, in             p, lb/in");
  EXPECT_EQ(rep[u + 9], "----------------    ----------------");
  // The 17th data row follows the heading at u + 8 and the dashes at u + 9.
  EXPECT_EQ(rep[u + 26], "         2.4000            300.0000");
  // The node layers are restored after printing.
  EXPECT_EQ(f.rs->solver.layer(51), 2);
  EXPECT_FALSE(f.rs->soil.print_mode);
}

TEST(PrintedCurves, DepthAboveTheGroundIsInputError23) {
  // With the subgrade starting at 150 in (12.5 ft), the print depth of 120 in lies above the
  // ground.
  PrintRun f(150.0);
  ASSERT_FALSE(failed(*f.rs));
  print_py_curves_first_case(*f.rs);
  // Internal error number 123 appears in the report as Input Data Error No. 23.
  EXPECT_EQ(f.rs->run.diag.error_number, 123);
  auto plot = f.lines("plot.txt");
  ASSERT_EQ(plot.size(), 2u);
  EXPECT_EQ(plot[1], "  0.1200000E+03    0" + std::string(84, ' ') + "Line 7:  p-y curve depth, no. p-y points");
  auto rep = read_lines(f.dir.path() / "report.txt");
  const int i = find(rep, "**** Input Data Error No. 23 (This error is non-fatal) ****");
  ASSERT_GE(i, 0);
  EXPECT_EQ(rep[i + 1], "p-y curves cannot be generated at depth number 1");
  EXPECT_EQ(rep[i + 2], "The specified depth is    10.000 ft");
  EXPECT_EQ(rep[i + 4], "The ground surface elevation is    12.500 ft below the top of the pile.");
  EXPECT_LT(find(rep, "p-y Curve for Elastic Subgrade"), 0);
}

TEST(PrintedCurves, ZeroLine6WithoutPrinting) {
  PrintRun f;
  f.rs->problem.options.print_py_curves = 0;
  print_py_curves_first_case(*f.rs);
  auto plot = f.lines("plot.txt");
  ASSERT_EQ(plot.size(), 1u);
  EXPECT_EQ(plot[0], "    0" + std::string(99, ' ') + "Line 6 : number of output p-y curves");
}

}  // namespace
}  // namespace varko::testing
