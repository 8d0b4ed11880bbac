// Report conventions: real-number field, page heading, centred cell, integer field, labels.

#include "output/report.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "output/unit_labels.hpp"
#include "tests/test_support.hpp"

namespace varko {
namespace {

TEST(RealField, ChoosesFormByMagnitude) {
  struct Case {
    double x;
    int n;
    const char* text;
  };
  const Case cases[] = {
      {1.0e-13, 12, "      0.0000"},                                      // below 1e-12: zero, fixed with n-8 decimals
      {0.0, 12, "      0.0000"},         {123456.7, 12, " 123456.7000"},  // above 1000: F11.4
      {1.5e10, 12, "  0.1500E+11"},                                       // above 10^(n-3)-1: E11.4
      {999999999.0, 12, "  0.1000E+10"},  // fixed form would overflow: exponent form instead
      {29.0e6, 12, "  0.2900E+08"},      {-123456.0, 12, " -0.1235E+06"},
      {2.5, 12, "      2.5000"},                                       // 10^(9-n) < |x| <= 1000: F11.4
      {-0.0005, 12, "  -0.0005000"},                                   // 10^(7-n) <= |x| <= 10^(9-n): F11.7
      {1.0e-6, 12, "  0.1000E-05"},                                    // smaller: E11.4
      {1000.0, 14, "   1000.000000"},    {0.001, 12, "   0.0010000"},  // 10^-3 in single precision lies above 0.001
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    Line l;
    real_field(l, c.x, c.n);
    if (std::string(c.text).size() == static_cast<std::size_t>(c.n)) {
      EXPECT_EQ(l.str(), c.text);
    } else {
      std::string stars(static_cast<std::size_t>(c.n), '*');
      stars[0] = ' ';
      EXPECT_EQ(l.str(), stars);
    }
  }
}

TEST(RealField, NotANumberIsSpelledOut) {
  Line l;
  real_field(l, std::numeric_limits<double>::quiet_NaN(), 16);
  EXPECT_EQ(l.str(), "    Not-a-Number");
}

TEST(RealField, DecimalComma) {
  Line l(',');
  real_field(l, 2.5, 12);
  EXPECT_EQ(l.str(), "      2,5000");
}

TEST(PageHeading, TitleStartsAtColumn41MinusHalfItsLength) {
  testing::ScratchDir dir;
  Channel ch;
  ASSERT_TRUE(open_for_writing(ch, "r.txt", '.'));
  page_heading(ch, "Summary of Warning Messages");
  page_heading(ch, std::string(70, 'T'));
  close_channel(ch);
  auto lines = testing::read_lines(dir.path() / "r.txt");
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], std::string(80, '-'));
  EXPECT_EQ(lines[2].find('S'), 27u);  // column 28
  EXPECT_EQ(lines[3], std::string(80, '-'));
  EXPECT_EQ(lines[4], "");
  EXPECT_EQ(lines[7].find('T'), 5u);  // column 6
}

TEST(ReportFields, CentredCellAndIntegerField) {
  Line l;
  centred_cell(l, "  Depth   ", 13).a("|");
  EXPECT_EQ(l.str(), "    Depth    |");
  Line m;
  centred_cell(m, "0123456789", 13).a("|");
  EXPECT_EQ(m.str(), "  0123456789 |");
  Line n;
  integer_field(n, 42, 5).a("|");
  integer_field(n, 42, 0).a("|");
  integer_field(n, 42, 17);
  EXPECT_EQ(n.str(), "   42|        42|        42");
}

TEST(UnitLabels, ThreeColumns) {
  UnitLabels us = unit_labels_for(UnitSystem::kUscs);
  UnitLabels si = unit_labels_for(UnitSystem::kSi);
  UnitLabels gen = unit_labels_for(UnitSystem::kGeneral);
  EXPECT_EQ(us.moment_long, "in-lb   ");
  EXPECT_EQ(si.short_length, "mm");
  EXPECT_EQ(si.unit_weight_input, "kN/m3");
  EXPECT_EQ(gen.stress, "F/L2");
  EXPECT_EQ(gen.moment_long, "F-L     ");
  for (const UnitLabels& u : {us, si, gen}) {
    EXPECT_EQ(u.long_length.size(), 2u);
    EXPECT_EQ(u.length.size(), 3u);
    EXPECT_EQ(u.force.size(), 3u);
    EXPECT_EQ(u.soil_stress.size(), 4u);
    EXPECT_EQ(u.force_per_length.size(), 5u);
    EXPECT_EQ(u.unit_weight.size(), 5u);
    EXPECT_EQ(u.moment.size(), 5u);
    EXPECT_EQ(u.moment_long.size(), 8u);
  }
}

}  // namespace
}  // namespace varko
