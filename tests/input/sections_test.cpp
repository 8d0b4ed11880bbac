#include <gtest/gtest.h>

#include <cmath>

#include "core/units.hpp"
#include "tests/input/reader_fixture.hpp"

namespace varko {
namespace {

using testing::options;
using testing::ReaderRun;

const std::string kConcrete =
    "4000\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n";
const std::string kCircularRebar =
    "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n6\n2\n1.0\n0.79\n3.0\n0.5\n";

TEST(Sections, DrilledShaftWithCircularCage) {
  ReaderRun run;
  ASSERT_EQ(run.read(options() + "SECTIONS\n2\n1\n1\n30\n50000\n36\n" + kConcrete + kCircularRebar +
                     "2\n1\n20\n0\n30\n" + kConcrete + "No rebar\nEND\n"),
            0);
  const ProblemData& p = run.problem();
  ASSERT_EQ(p.n_sections, 2);
  const PileSection& s = p.sections(1);
  EXPECT_EQ(s.type, SectionType::kDrilledShaft);
  EXPECT_DOUBLE_EQ(s.length, 30.0);
  EXPECT_TRUE(s.has_shear_capacity);
  EXPECT_DOUBLE_EQ(s.diameter, 36.0);
  EXPECT_DOUBLE_EQ(s.concrete.fc, 4000.0);
  EXPECT_TRUE(s.concrete.default_tensile);
  EXPECT_FALSE(s.concrete.user_curve);
  EXPECT_TRUE(s.rebar.circular_cage);
  EXPECT_EQ(s.rebar.n_bars, 12);  // 6 positions x 2 bars
  EXPECT_DOUBLE_EQ(s.rebar.bars(12).area, 0.79);
  EXPECT_DOUBLE_EQ(s.rebar.cage_offset, 0.5);
  EXPECT_FALSE(p.sections(2).has_shear_capacity);
  EXPECT_EQ(p.sections(2).rebar.n_bars, 0);
  // Depths below the pile head, and two property points per section.
  EXPECT_DOUBLE_EQ(p.pile_length, 50.0);
  EXPECT_DOUBLE_EQ(p.sections(2).top_depth, 30.0);
  EXPECT_DOUBLE_EQ(p.sections(2).bottom_depth, 50.0);
  ASSERT_EQ(p.n_property_points, 4);
  EXPECT_DOUBLE_EQ(p.properties(2).depth, 30.0);
  EXPECT_DOUBLE_EQ(p.properties(3).depth, 30.0);
  EXPECT_DOUBLE_EQ(p.properties(3).width, 30.0);
  const std::vector<std::string> msg = run.messages();
  const std::vector<std::string> expected = {"Reading section properties for Section 1",
                                             "Reading concrete property data for Section 1",
                                             "Reading rebar property data for Section 1"};
  EXPECT_EQ(std::vector<std::string>(msg.begin() + 3, msg.begin() + 6), expected);
}

TEST(Sections, SignFormsOfTypes3And13) {
  ReaderRun run;
  ASSERT_EQ(run.read(options() + "SECTIONS\n2\n1\n-3\n10\n0\n48\n0.5\n36000\n29000000\n20\n0.5\n36000\n29000000\n" +
                     kConcrete + "No rebar\n2\n-13\n10\n0\n24\n1\n100\n2\n0\n0\n1000000\n0.002\nEND\n"),
            0);
  const ProblemData& p = run.problem();
  EXPECT_EQ(p.sections(1).type, SectionType::kCasedShaftWithCore);
  EXPECT_FALSE(p.sections(1).core_filled);
  EXPECT_DOUBLE_EQ(p.sections(1).core.outer_diameter, 20.0);
  EXPECT_DOUBLE_EQ(p.properties(1).width, 48.0);  // casing outer diameter
  const PileSection& s = p.sections(2);
  EXPECT_EQ(s.type, SectionType::kUserNonlinearEI);
  EXPECT_TRUE(s.mei_as_curvature);
  EXPECT_FALSE(s.mei_as_stiffness);
  ASSERT_EQ(s.n_mei_curves, 1);
  EXPECT_DOUBLE_EQ(s.mei_curves(1).thrust, 100.0);
  ASSERT_EQ(s.mei_curves(1).n_points, 2);
  // EI = M / curvature; the origin takes the stiffness of its first segment.
  EXPECT_DOUBLE_EQ(s.mei_curves(1).points(2).stiffness, 1.0e6 / 0.002);
  EXPECT_DOUBLE_EQ(s.mei_curves(1).points(1).stiffness, 1.0e6 / 0.002);
}

TEST(Sections, Type13DerivesCurvature) {
  ReaderRun run;
  ASSERT_EQ(run.read(options() + "SECTIONS\n1\n1\n13\n10\n0\n24\n1\n0\n2\n500000\n2.0E9\n1000000\n1.0E9\nEND\n"), 0);
  const PileSection& s = run.problem().sections(1);
  EXPECT_TRUE(s.mei_as_stiffness);
  EXPECT_DOUBLE_EQ(s.mei_curves(1).points(1).curvature, 500000.0 / 2.0e9);
  EXPECT_DOUBLE_EQ(s.mei_curves(1).points(2).curvature, 1.0e-3);
}

TEST(Sections, SiDimensionsInMillimetres) {
  ReaderRun run;
  ASSERT_EQ(run.read(options("SI") + "SECTIONS\n2\n1\n1\n10\n0\n900\n28000\n19\n" +
                     "Use default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
                     "Rebar Arrangement Not Same As Section Above\nRebar in noncircular pattern\n420000\n200000000\n"
                     "1\n1 1 25 500 100 -200\n"
                     "2\n11\n5\n2\n200000000\n300\n400\n70685\n125664\n3.976E8\n1.2566E9\nEND\n"),
            0);
  const ProblemData& p = run.problem();
  const PileSection& s = p.sections(1);
  EXPECT_DOUBLE_EQ(s.diameter, 0.9);
  EXPECT_DOUBLE_EQ(s.concrete.aggregate, 0.019);
  EXPECT_DOUBLE_EQ(s.concrete.fc, 28000.0);  // kPa, not converted
  EXPECT_DOUBLE_EQ(s.rebar.bars(1).diameter, 0.025);
  EXPECT_DOUBLE_EQ(s.rebar.bars(1).area, 500.0e-6);
  EXPECT_DOUBLE_EQ(s.rebar.bars(1).x, 0.1);
  EXPECT_DOUBLE_EQ(s.rebar.bars(1).y, -0.2);
  const ElasticInput& e = p.sections(2).elastic;
  EXPECT_EQ(e.shape, 2);
  EXPECT_DOUBLE_EQ(e.width_top, 0.3);
  EXPECT_DOUBLE_EQ(e.area_bottom, 125664.0e-6);
  EXPECT_DOUBLE_EQ(e.inertia_top, 3.976e8 / 1.0e12);
  EXPECT_DOUBLE_EQ(p.properties(4).width, 0.4);
  EXPECT_DOUBLE_EQ(p.properties(4).inertia, 1.2566e9 / 1.0e12);
  EXPECT_DOUBLE_EQ(p.properties(3).modulus, 2.0e8);
  EXPECT_DOUBLE_EQ(p.pile_length, 15.0);
}

TEST(Sections, SteelPipeAreaAndInertia) {
  ReaderRun run;
  ASSERT_EQ(run.read(options() + "SECTIONS\n1\n1\n4\n40\n0\n24\n0.5\n36000\n29000000\nEND\n"), 0);
  const PilePropertyPoint& top = run.problem().properties(1);
  // Hand calculation for a 24 x 0.5 in pipe: inner diameter 23 in.
  const double area = 3.14159265358979 / 4.0 * (576.0 - 529.0);            // 36.91 in^2
  const double inertia = 3.14159265358979 / 64.0 * (331776.0 - 279841.0);  // 2549.3 in^4
  EXPECT_NEAR(top.area, area, 1e-9);
  EXPECT_NEAR(top.inertia, inertia, 1e-7);
  EXPECT_NEAR(top.area, 36.914, 1e-3);
  EXPECT_NEAR(top.inertia, 2549.36, 1e-2);
  EXPECT_DOUBLE_EQ(top.modulus, 29.0e6);
  EXPECT_DOUBLE_EQ(top.width, 24.0);
}

TEST(Sections, RectangularPileUsesWidthForPyCurves) {
  ReaderRun run;
  ASSERT_EQ(run.read(options() + "SECTIONS\n1\n1\n0\n30\n0\n24\n18\n" + kConcrete +
                     "Rebar Arrangement Same As Section Above\nRebar in noncircular pattern\n60000\n29000000\n2\n"
                     "1 1 1.0 0.79 -6 9\n2 1 1.0 0.79 6 9\nEND\n"),
            0);
  const ProblemData& p = run.problem();
  EXPECT_DOUBLE_EQ(p.sections(1).section_depth, 24.0);
  EXPECT_DOUBLE_EQ(p.properties(1).width, 18.0);
  EXPECT_TRUE(p.sections(1).rebar.same_as_above);
  EXPECT_EQ(p.sections(1).rebar.n_bars, 2);
  EXPECT_DOUBLE_EQ(p.sections(1).rebar.bars(2).x, 6.0);
}

TEST(Sections, MicropileAddsNoLength) {
  ReaderRun run;
  ASSERT_EQ(run.read(options() + "SECTIONS\n2\n1\n4\n40\n0\n24\n0.5\n36000\n29000000\n2\n14\n15\n1000\nEND\n"), 0);
  EXPECT_DOUBLE_EQ(run.problem().pile_length, 40.0);
  EXPECT_EQ(run.problem().n_property_points, 2);
  EXPECT_EQ(run.problem().sections(2).type, SectionType::kMicropile);
}

TEST(Sections, NoSections) {
  ReaderRun run;
  ASSERT_EQ(run.read(options() + "SECTIONS\n0\nEND\n"), 0);
  EXPECT_EQ(run.problem().n_sections, 0);
  EXPECT_DOUBLE_EQ(run.problem().pile_length, 0.0);
}

TEST(Sections, PrestressedStrands) {
  ReaderRun run;
  ASSERT_EQ(run.read(options() + "SECTIONS\n2\n1\n8\n30\n0\n18\n8\n0.75\n6000\n0.75\n"
                                 "Override concrete tensile strength\n500\n"
                                 "Input stress-strain curve for concrete\n2\n1 0.001 3000\n2 0.003 6000\n"
                                 "Autoposition strands\n1\n3\n12\n372000\n0.2\n3\n1\n"
                                 "2\n9\n10\n0\n16\n6000\n0.75\nUse default concrete tensile strength\n"
                                 "Use internal stress-strain curve for concrete\nManually-positioned strands\n1\n2\n"
                                 "100000\n0.15\n1 3 -4 4\n2 3 4 -4\nEND\n"),
            0);
  const PileSection& a = run.problem().sections(1);
  EXPECT_DOUBLE_EQ(a.void_diameter, 8.0);
  EXPECT_DOUBLE_EQ(a.chamfer, 0.75);
  EXPECT_FALSE(a.concrete.default_tensile);
  EXPECT_DOUBLE_EQ(a.concrete.ft, 500.0);
  ASSERT_EQ(a.concrete.n_curve, 2);
  EXPECT_DOUBLE_EQ(a.concrete.curve(2).stress, 6000.0);
  EXPECT_TRUE(a.strands.auto_position);
  EXPECT_EQ(a.strands.n_strands, 12);
  EXPECT_EQ(a.strands.size_code, 3);
  EXPECT_EQ(a.strands.pattern, 1);
  const PileSection& b = run.problem().sections(2);
  EXPECT_FALSE(b.strands.auto_position);
  EXPECT_EQ(b.strands.n_strands, 2);
  EXPECT_DOUBLE_EQ(b.strands.strands(2).y, -4.0);
  EXPECT_DOUBLE_EQ(b.strands.loss_fraction, 0.15);
}

TEST(Sections, ElasticShapesAndPlasticMoment) {
  ReaderRun run;
  ASSERT_EQ(run.read(options() + "SECTIONS\n3\n1\n12\n10\n1000\n2000\n4\n29000000\n5000000\n14\n14\n0.7\n0.7\n20\n900\n"
                                 "2\n11\n10\n6\n1600000\n10\n8\n78\n50\n490\n200\n30\n"
                                 "3\n11\n10\n5\n29000000\n14\n14\n0.7\n0.7\n20\n300\nEND\n"),
            0);
  const ProblemData& p = run.problem();
  EXPECT_DOUBLE_EQ(p.sections(1).elastic.mp_top, 5.0e6);
  EXPECT_DOUBLE_EQ(p.sections(1).elastic.mp_bottom, 5.0e6);
  EXPECT_DOUBLE_EQ(p.sections(1).shear_capacity_bottom, 2000.0);
  EXPECT_DOUBLE_EQ(p.properties(1).width, 14.0);  // strong H-pile: flange width
  EXPECT_DOUBLE_EQ(p.properties(2).inertia, 900.0);
  EXPECT_DOUBLE_EQ(p.properties(3).width, 30.0);     // embedded pole: drilled hole diameter
  EXPECT_DOUBLE_EQ(p.properties(5).inertia, 300.0);  // weak H-pile
  EXPECT_DOUBLE_EQ(p.properties(5).width, 14.0);     // weak H-pile: section depth
  EXPECT_DOUBLE_EQ(p.pile_length, 30.0);
}

struct ErrorCase {
  const char* name;
  std::string sections;  // after "SECTIONS\n"
  int error;
  const char* report_line;  // a line the report must hold
};

TEST(Sections, Errors) {
  const ErrorCase cases[] = {
      {"section_number_out_of_order", "2\n1\n4\n40\n0\n24\n0.5\n36000\n29000000\n3\n", 199,
       "Expecting section number 2, but section number 3 was found"},
      {"tensile_option_unknown", "1\n1\n1\n30\n0\n36\n4000\n0.75\nDefault tensile\n", 199,
       "INPUT ERROR - Unrecognized command for concrete tensile strength option"},
      {"stress_strain_option_unknown",
       "1\n1\n1\n30\n0\n36\n4000\n0.75\nUse default concrete tensile strength\nUser curve\n", 199,
       "INPUT ERROR - Unrecognized input for concrete stress-strain option"},
      {"concrete_curve_out_of_order",
       "1\n1\n1\n30\n0\n36\n4000\n0.75\nUse default concrete tensile strength\n"
       "Input stress-strain curve for concrete\n2\n1 0.001 3000\n3 0.003 4000\n",
       199, "Expecting line no. 2 but line no. 3 was read"},
      {"rebar_option_unknown", "1\n1\n1\n30\n0\n36\n" + kConcrete + "Some rebar\n", 195,
       "INPUT ERROR - Unrecognized command for rebar continuation from section above option"},
      // A misspelt pattern once read no bars, and the section was analysed as plain concrete.
      {"rebar_pattern_misspelt",
       "1\n1\n1\n30\n0\n36\n" + kConcrete + "Rebar Arrangement Not Same As Section Above\nRebar in cirle\n", 195,
       "Solution: Write line 17 as one of them. Did you mean `Rebar in circle`?"},
      {"strand_option_unknown", "1\n1\n5\n30\n0\n24\n" + kConcrete + "Strands\n", 195,
       "INPUT ERROR - Unrecognized input for strand no. "},
      {"manual_strand_out_of_order",
       "1\n1\n5\n30\n0\n24\n" + kConcrete + "Manually-positioned strands\n1\n2\n1000\n0.1\n1 3 0 5\n3 3 0 -5\n", 195,
       "INPUT ERROR - Input lines out-of-order for strand no. 2"},
      {"section_type_unknown", "1\n1\n15\n", 199, "INPUT ERROR - The section type must be 0 to 14, -3 or -13"},
      {"elastic_shape_unknown", "1\n1\n11\n10\n7\n", 199,
       "INPUT ERROR - The cross-sectional shape of an elastic section must be 1 to 6"},
      {"too_many_sections", "21\n", 184,
       "Problem:  The number of pile sections in line 6 of the input data file is 21, more than the limit of 20."},
      {"too_many_bars_in_circle",
       "1\n1\n1\n30\n0\n36\n" + kConcrete +
           "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n20\n16\n",
       184, "Solution: Reduce the number of reinforcing bars of a section to 300 or less."},
      {"too_many_bars",
       "1\n1\n0\n30\n0\n36\n24\n" + kConcrete +
           "Rebar Arrangement Not Same As Section Above\nRebar in noncircular pattern\n1\n1\n301\n",
       184, nullptr},
      {"too_many_strands", "1\n1\n5\n30\n0\n24\n" + kConcrete + "Autoposition strands\n1\n3\n301\n", 184, nullptr},
      {"too_many_curve_points",
       "1\n1\n1\n30\n0\n36\n4000\n0.75\nUse default concrete tensile strength\n"
       "Input stress-strain curve for concrete\n101\n",
       184, nullptr},
      {"too_many_bending_thrusts", "1\n1\n13\n10\n0\n24\n101\n", 184, nullptr},
      {"too_many_bending_points", "1\n1\n13\n10\n0\n24\n1\n0\n150\n", 184, nullptr},
      {"keyword_where_a_number_belongs", "1\n1\n4\n40\n0\n24\n", 164,
       "Problem:  Line 12 of the input data file is the keyword \"END\", where a data line with the wall thickness: "
       "pile section 1 of 1 was expected."},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    ReaderRun run;
    EXPECT_EQ(run.read(options() + "SECTIONS\n" + c.sections + "END\n"), c.error);
    if (c.report_line != nullptr) {
      std::vector<std::string> rep = run.report();
      EXPECT_NE(std::find(rep.begin(), rep.end(), c.report_line), rep.end()) << run.report_text();
    }
  }
}

}  // namespace
}  // namespace varko

namespace varko {
namespace {

// n lines produced by line(k), k = 1..n.
template <typename F>
std::string lines(int n, F line) {
  std::string s;
  for (int k = 1; k <= n; ++k) s += line(k) + "\n";
  return s;
}

// Counts exactly at the capacity of their tables fill them to the last row.
TEST(Sections, CountsAtTheTableLimits) {
  ReaderRun run;
  std::string body = "SECTIONS\n20\n";
  for (int n = 1; n <= 20; ++n) {
    body += std::to_string(n) + "\n";
    if (n == 1) {
      body +=
          "0\n10\n0\n36\n36\n4000\n0.75\nUse default concrete tensile strength\n"
          "Input stress-strain curve for concrete\n100\n" +
          lines(100, [](int k) { return std::to_string(k) + " " + std::to_string(k * 3e-5) + " 1000"; }) +
          "Rebar Arrangement Not Same As Section Above\nRebar in noncircular pattern\n60000\n29000000\n300\n" +
          lines(300, [](int k) { return std::to_string(k) + " 1 0.5 0.2 " + std::to_string(k % 20) + " 1"; });
    } else if (n == 2) {
      body +=
          "5\n10\n0\n24\n5000\n0.75\nUse default concrete tensile strength\n"
          "Use internal stress-strain curve for concrete\nManually-positioned strands\n1\n300\n100000\n0.2\n" +
          lines(300, [](int k) { return std::to_string(k) + " 3 0 " + std::to_string(k % 10); });
    } else if (n == 3) {
      body += "13\n10\n0\n24\n100\n";
      for (int t = 1; t <= 100; ++t)
        body += std::to_string(t * 1000) + "\n149\n" +
                lines(149, [](int k) { return std::to_string(k * 1000) + "\n" + std::to_string(1.0e9 - k); });
    } else {
      body +=
          "1\n10\n0\n36\n4000\n0.75\nUse default concrete tensile strength\n"
          "Use internal stress-strain curve for concrete\nNo rebar\n";
    }
  }
  ASSERT_EQ(run.read(testing::options() + body + "END\n"), 0) << run.report_text();
  const ProblemData& p = run.problem();
  EXPECT_EQ(p.n_sections, 20);
  EXPECT_EQ(p.n_property_points, 40);
  EXPECT_DOUBLE_EQ(p.properties(40).depth, 200.0);
  EXPECT_EQ(p.sections(1).concrete.n_curve, 100);
  EXPECT_EQ(p.sections(1).rebar.n_bars, 300);
  EXPECT_DOUBLE_EQ(p.sections(1).rebar.bars(300).x, 0.0);
  EXPECT_EQ(p.sections(2).strands.n_strands, 300);
  EXPECT_EQ(p.sections(3).n_mei_curves, 100);
  EXPECT_EQ(p.sections(3).mei_curves(100).n_points, 149);
  EXPECT_DOUBLE_EQ(p.sections(3).mei_curves(100).points(149).curvature, 149000.0 / (1.0e9 - 149));
}

}  // namespace
}  // namespace varko
