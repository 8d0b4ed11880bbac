// Plot records: numbers from column 1, the tag from column 105, decimal points always.

#include "output/plot.hpp"

#include <gtest/gtest.h>

#include "tests/test_support.hpp"

namespace varko {
namespace {

TEST(PlotRecord, TagColumnsAndForms) {
  testing::ScratchDir dir;
  Channel plot;
  ASSERT_TRUE(open_for_writing(plot, "p.txt", '.'));
  Line l1 = plot_record();
  l1.i(3, 5).i(1, 5).i(0, 5);
  write_plot_record(plot, l1);
  Line l2 = plot_record();
  l2.i(2, 5);
  write_plot_record(plot, l2, "Line 2 : Total number of sections");
  Line l4 = plot_record();
  l4.i(150, 5).x(10).e(12.34567, 15, 7).e(-1.0, 15, 7);
  write_plot_record(plot, l4, "Line 4e : tag");
  Line l15 = plot_record();
  for (int k = 0; k < 8; ++k) l15.e(1.0, 15, 7);
  write_plot_record_inline(plot, l15, "Line 15: V, M, K22, K23, K32, K33, ytop, theta");
  close_channel(plot);
  auto lines = testing::read_lines(dir.path() / "p.txt");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "    3    1    0");
  EXPECT_EQ(lines[1], "    2" + std::string(99, ' ') + "Line 2 : Total number of sections");
  EXPECT_EQ(lines[2].substr(0, 45), "  150            0.1234567E+02 -0.1000000E+01");
  EXPECT_EQ(lines[2].find("Line 4e"), 104u);
  EXPECT_EQ(lines[3].find("Line 15"), 122u);  // column 123, after two blanks
}

}  // namespace
}  // namespace varko
