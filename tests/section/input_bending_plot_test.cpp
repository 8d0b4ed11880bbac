// The plot records of a user-entered bending table carry their values in the
// units their labels name.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "output/fortran_format.hpp"
#include "report/section_report.hpp"
#include "section/bending_tables.hpp"
#include "tests/section/section_fixtures.hpp"
#include "tests/test_support.hpp"

namespace varko {
namespace {

TEST(InputBendingTablePlot, HeadRecordInKipsAndInchKips) {
  // One curve at a thrust of 100000 lb with moments up to 2.5e6 in-lb: the head
  // record "Line 4b" labels the thrust in kips and the capacity in in-kips, so it
  // carries 100 kips and 2500 in-kips.
  testing::ScratchDir dir;
  auto p = std::make_unique<ProblemData>();
  auto tables = std::make_unique<SectionTables>();
  Channel rep, plot_file;
  ASSERT_TRUE(open_for_writing(rep, "report.txt", '.'));
  ASSERT_TRUE(open_for_writing(plot_file, "plot.txt", '.'));
  p->options.units = UnitSystem::kUscs;
  p->n_sections = 1;
  PileSection& ps = testing::first_section(p->sections(1), SectionType::kUserNonlinearEI);
  ps.n_mei_curves = 1;
  MeiInputCurve& c = ps.mei_curves(1);
  c.thrust = 100000.0;
  c.n_points = 3;
  c.points(1) = MeiInputPoint{0.0, 4.0e9, 0.0};
  c.points(2) = MeiInputPoint{1.0e6, 4.0e9, 2.5e-4};
  c.points(3) = MeiInputPoint{2.5e6, 1.0e9, 2.5e-3};
  const Thrusts thrusts = build_input_tables(*p, 1, *tables);
  write_input_table_records(plot_file, 1, *tables, p->options.units);
  EXPECT_EQ(thrusts.n, 1);
  close_channel(rep);
  close_channel(plot_file);
  const auto plot = testing::read_lines(dir.path() / "plot.txt");
  const std::string tag =
      "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section 1";
  int found = 0;
  for (const std::string& l : plot) {
    if (l.find(tag) == std::string::npos) continue;
    ++found;
    EXPECT_EQ(l.substr(0, 5), "    3");
    EXPECT_EQ(l.substr(15, 15), "  0.1000000E+03");
    EXPECT_EQ(l.substr(30, 15), "  0.2500000E+04");
  }
  EXPECT_EQ(found, 1);
}

}  // namespace
}  // namespace varko
