#include "section/section_geometry.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/section/section_fixtures.hpp"
#include "tests/test_support.hpp"

namespace varko {
namespace {

using testing::circle;
using testing::first_section;
using testing::kPi;

double sum(const Table<double, kSlices>& t) {
  double s = 0.0;
  for (int i = 1; i <= kSlices; ++i) s += t(i);
  return s;
}

// Every outline cut into 100 slices keeps its gross area, closed forms below.
TEST(SectionGeometry, SliceAreasSumToTheAreaOfEveryOutline) {
  using enum SectionType;
  struct Case {
    const char* name;
    SectionType type;
    double d;      // diameter, pile width or depth
    double width;  // rectangle width (type 0)
    double chamfer;
    double void_d;
    double wall;  // casing or pipe wall
    double core_d, core_wall;
    bool core_filled;
    int expected_class;
    double concrete, casing, core_steel, core_concrete;
  };
  const double oct_corner = 0.5 * 24.0 - 0.2071 * 24.0;  // leg of a cut corner, w = 24
  const std::vector<Case> cases = {
      {"rectangle 12 x 18", kRectangularConcrete, 18.0, 12.0, 0, 0, 0, 0, 0, false, kClassSquare, 12.0 * 18.0, 0, 0, 0},
      {"circle 36", kDrilledShaft, 36.0, 0, 0, 0, 0, 0, 0, false, kClassRound, circle(36.0), 0, 0, 0},
      {"square 14 without chamfer", kSquarePrestressed, 14.0, 0, 0.0, 0, 0, 0, 0, false, kClassSquare, 196.0, 0, 0, 0},
      {"square 14 chamfer 1", kSquarePrestressed, 14.0, 0, 1.0, 0, 0, 0, 0, false, kClassNoncircular,
       196.0 - 2.0 * 1.0 * 1.0, 0, 0, 0},
      {"octagon 24", kOctagonalPrestressed, 24.0, 0, 0, 0, 0, 0, 0, false, kClassNoncircular,
       24.0 * 24.0 - 2.0 * oct_corner * oct_corner, 0, 0, 0},
      {"square 24 with void 11", kSquarePrestressedVoid, 24.0, 0, 0.0, 11.0, 0, 0, 0, false, kClassSquareWithCore,
       576.0 - circle(11.0), 0, 0, 0},
      {"chamfered square 24 with void 11", kSquarePrestressedVoid, 24.0, 0, 2.0, 11.0, 0, 0, 0, false, kClassComposite,
       576.0 - 8.0 - circle(11.0), 0, 0, 0},
      {"circle 36 with void 18", kCircularPrestressedVoid, 36.0, 0, 0, 18.0, 0, 0, 0, false, kClassPipeInsert,
       circle(36.0) - circle(18.0), 0, 0, 0},
      {"octagon 24 with void 12", kOctagonalPrestressedVoid, 24.0, 0, 0, 12.0, 0, 0, 0, false, kClassComposite,
       576.0 - 2.0 * oct_corner * oct_corner - circle(12.0), 0, 0, 0},
      {"shaft 36 cased 0.5", kCasedShaft, 36.0, 0, 0, 0, 0.5, 0, 0, false, kClassCasing, circle(35.0),
       circle(36.0) - circle(35.0), 0, 0},
      {"cased shaft with filled core", kCasedShaftWithCore, 36.0, 0, 0, 0, 0.5, 12.0, 0.5, true, kClassCasingAndCore,
       circle(35.0) - circle(12.0), circle(36.0) - circle(35.0), circle(12.0) - circle(11.0), circle(11.0)},
      {"cased shaft with hollow core", kCasedShaftWithCore, 36.0, 0, 0, 0, 0.5, 12.0, 0.5, false, kClassCasingAndCore,
       circle(35.0) - circle(12.0), circle(36.0) - circle(35.0), circle(12.0) - circle(11.0), 0.0},
      {"steel pipe 24 x 0.5", kSteelPipe, 24.0, 0, 0, 0, 0.5, 0, 0, false, kClassSteelPipe, 0.0,
       circle(24.0) - circle(23.0), 0, 0},
  };
  auto sc = testing::make_section_case();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PileSection& ps = first_section(sc->ps, c.type);
    ps.diameter = c.d;
    ps.section_depth = c.d;
    ps.section_width = c.width;
    ps.chamfer = c.chamfer;
    ps.void_diameter = c.void_d;
    ps.casing = SteelTube{c.d, c.wall, 36000.0, 29.0e6};
    ps.pipe = SteelTube{c.d, c.wall, 36000.0, 29.0e6};
    ps.core = SteelTube{c.core_d, c.core_wall, 36000.0, 29.0e6};
    ps.core_filled = c.core_filled;
    sc->build_geometry();
    ASSERT_FALSE(sc->diag.failed());
    const SectionWorkspace& s = sc->ws;
    EXPECT_EQ(s.section_class, c.expected_class);
    const double tol = 1.0e-9 * c.d * c.d;
    EXPECT_NEAR(sum(s.concrete_area), c.concrete, tol);
    EXPECT_NEAR(sum(s.casing_area), c.casing, tol);
    EXPECT_NEAR(sum(s.core_steel_area), c.core_steel, tol);
    EXPECT_NEAR(sum(s.core_concrete_area), c.core_concrete, tol);
    EXPECT_NEAR(s.total_concrete_area, c.concrete, tol);
    for (int i = 1; i <= kSlices; ++i) {
      EXPECT_GE(s.concrete_area(i), -tol) << "slice " << i;
      EXPECT_GE(s.casing_area(i), -tol) << "slice " << i;
    }
  }
}

TEST(SectionGeometry, OctagonOutlineIsCloseToTheRegularOctagon) {
  // The outline's corner factor 0.2071 is tan(22.5 deg)/2 rounded to four places.
  auto sc = testing::make_section_case();
  first_section(sc->ps, SectionType::kOctagonalPrestressed).diameter = 24.0;
  sc->build_geometry();
  const double regular = 2.0 * (std::sqrt(2.0) - 1.0) * 24.0 * 24.0;
  EXPECT_NEAR(sc->ws.total_concrete_area / regular, 1.0, 2.0e-5);
}

TEST(SectionGeometry, UnitSquareHasHundredEqualSlicesAndCircleThinEnds) {
  auto sc = testing::make_section_case();
  PileSection& ps = first_section(sc->ps, SectionType::kRectangularConcrete);
  ps.section_depth = 1.0;
  ps.section_width = 1.0;
  sc->build_geometry();
  for (int i = 1; i <= kSlices; ++i) EXPECT_DOUBLE_EQ(sc->ws.concrete_area(i), 0.01);

  first_section(sc->ps, SectionType::kDrilledShaft).diameter = 36.0;
  sc->build_geometry();
  const SectionWorkspace& s = sc->ws;
  for (int i = 2; i <= kSlices - 1; ++i) {
    EXPECT_GT(s.concrete_area(i), s.concrete_area(1));
    EXPECT_GT(s.concrete_area(i), s.concrete_area(kSlices));
  }
  EXPECT_NEAR(s.concrete_area(1), s.concrete_area(kSlices), 1.0e-9);
  EXPECT_NEAR(s.slice_depth(1), 0.18, 1.0e-12);
  EXPECT_NEAR(s.slice_depth(kSlices), 35.82, 1.0e-12);
}

// Area of a circular segment of height t in a circle of radius r (textbook form).
double segment(double r, double t) { return r * r * std::acos((r - t) / r) - (r - t) * std::sqrt(2.0 * r * t - t * t); }

TEST(SectionGeometry, BarAreaIsSpreadOverTheSlicesItCrossesAndKept) {
  auto sc = testing::make_section_case();
  // Depth 100 gives slices of 1 in: slice 50 spans y = 1 to 0, slice 51 y = 0 to -1.
  PileSection& ps = testing::rectangular_pile(sc->ps, 10.0, 100.0);
  testing::add_bar(ps, 0.5, 0.2, 0.0, 0.5);          // wholly inside slice 50
  testing::add_bar(ps, 2.5, circle(2.5), 3.0, 0.0);  // crosses three boundaries
  sc->build_geometry();
  ASSERT_FALSE(sc->diag.failed());
  const SectionWorkspace& s = sc->ws;
  const double r = 1.25;
  const double cap = segment(r, 0.25);  // the part of the large bar above y = 1
  EXPECT_NEAR(s.steel_area(49), cap, 1.0e-12);
  EXPECT_NEAR(s.steel_area(52), cap, 1.0e-12);
  EXPECT_NEAR(s.steel_area(50), 0.2 + circle(2.5) / 2.0 - cap, 1.0e-12);
  EXPECT_NEAR(s.steel_area(51), circle(2.5) / 2.0 - cap, 1.0e-12);
  EXPECT_NEAR(sum(s.steel_area), 0.2 + circle(2.5), 1.0e-12);
  EXPECT_NEAR(s.total_concrete_area, 1000.0 - 0.2 - circle(2.5), 1.0e-9);
  EXPECT_NEAR(s.concrete_area(50), 10.0 - s.steel_area(50), 1.0e-12);
}

TEST(SectionGeometry, BarOutsideTheSectionIsReportedAndKept) {
  testing::ScratchDir dir;
  auto sc = testing::make_section_case();
  ASSERT_TRUE(open_for_writing(sc->diag.report, "report.txt", '.'));
  PileSection& ps = testing::rectangular_pile(sc->ps, 10.0, 20.0);
  testing::add_bar(ps, 1.0, 0.79, 0.0, 12.0);  // above the top face at y = 10
  sc->build_geometry();
  close_channel(sc->diag.report);
  EXPECT_FALSE(sc->diag.failed());
  EXPECT_NEAR(sc->ws.steel_area(1), 0.79, 1.0e-12);
  const auto lines = testing::read_lines(dir.path() / "report.txt");
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Error in fn_FindSliceY - Yreal out of legal range");
  // The top of the circle of the bar's area (equivalent diameter
  // sqrt(4 x 0.79 / pi) = 1.0029 in) centred on the bar: 12 + 0.50146.
  EXPECT_EQ(lines[1], "Yreal =    12.5015");
  EXPECT_EQ(lines[2], "i =  1  SliceY =    10.0000");
}

TEST(SectionGeometry, AutomaticBarPositionsOnACircle) {
  auto sc = testing::make_section_case();
  testing::drilled_shaft(sc->ps, 36.0, 4, 1.128, 1.0, 3.0);
  sc->build_geometry();
  ASSERT_FALSE(sc->diag.failed());
  const double r = (36.0 - 1.128) / 2.0 - 3.0;
  const double expected[4][2] = {{r, 0.0}, {0.0, r}, {-r, 0.0}, {0.0, -r}};
  for (int b = 1; b <= 4; ++b) {
    EXPECT_NEAR(sc->ws.bars(b).x, expected[b - 1][0], 1.0e-12);
    EXPECT_NEAR(sc->ws.bars(b).y, expected[b - 1][1], 1.0e-12);
  }
  EXPECT_NEAR(sum(sc->ws.steel_area), 4.0, 1.0e-12);

  // A cage offset moves every computed bar.
  sc->ps.rebar.cage_offset = 2.0;
  sc->build_geometry();
  EXPECT_NEAR(sc->ws.bars(2).y, r + 2.0, 1.0e-12);
  EXPECT_NEAR(sc->ws.bars(4).y, -r + 2.0, 1.0e-12);

  // Twelve single bars: neighbours a chord 2 R sin(15 deg) apart.
  testing::drilled_shaft(sc->ps, 36.0, 12, 1.128, 1.0, 3.0);
  sc->build_geometry();
  EXPECT_NEAR(sc->ws.edge_spacing, 2.0 * r * std::sin(kPi / 12.0) - 1.128, 1.0e-12);
  EXPECT_NEAR(sc->ws.min_clear_spacing, 2.0 * r * std::sin(kPi / 12.0) - 1.128, 1.0e-12);
}

TEST(SectionGeometry, HugeBarCountsOnACircleAreErrorsNotOverflows) {
  // Counts at the ends of the integer range: the number of bars n * m is not
  // representable in an int, yet the section must only be refused.
  struct Case {
    int n, m;
    int expected;
  };
  const Case cases[] = {{std::numeric_limits<int>::min(), -16, 243},
                        {std::numeric_limits<int>::max(), 16, 243},
                        {std::numeric_limits<int>::min(), 16, 0}};  // no cage: nothing to place
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    testing::ScratchDir dir;
    auto sc = testing::make_section_case();
    ASSERT_TRUE(open_for_writing(sc->diag.report, "report.txt", '.'));
    PileSection& ps = testing::drilled_shaft(sc->ps, 36.0, 4, 1.128, 1.0, 3.0);
    ps.rebar.n_positions = c.n;
    ps.rebar.bars_per_position = c.m;
    sc->build_geometry();
    close_channel(sc->diag.report);
    EXPECT_EQ(sc->diag.error_number, c.expected);
    EXPECT_EQ(sc->ws.n_bars, 0);
  }
}

TEST(SectionGeometry, BundlesOfTwoAndThreeTouch) {
  auto sc = testing::make_section_case();
  const double db = 1.0;
  ASSERT_TRUE(compute_bar_positions_on_circle(36.0, 3.0, db, 0.79, 1, 2, sc->ws, sc->diag));
  EXPECT_EQ(sc->ws.n_bars, 2);
  EXPECT_DOUBLE_EQ(sc->ws.bars(1).x, -0.5);
  EXPECT_DOUBLE_EQ(sc->ws.bars(2).x, 0.5);
  ASSERT_TRUE(compute_bar_positions_on_circle(36.0, 3.0, db, 0.79, 1, 1, sc->ws, sc->diag));
  EXPECT_EQ(sc->ws.n_bars, 1);
  EXPECT_DOUBLE_EQ(sc->ws.bars(1).x, 0.0);

  ASSERT_TRUE(compute_bar_positions_on_circle(36.0, 3.0, db, 0.79, 6, 3, sc->ws, sc->diag));
  const SectionWorkspace& s = sc->ws;
  EXPECT_EQ(s.n_bars, 18);
  const double r = (36.0 - db) / 2.0 - 3.0;
  auto dist = [&](int i, int j) { return std::hypot(s.bars(i).x - s.bars(j).x, s.bars(i).y - s.bars(j).y); };
  for (int k = 0; k < 6; ++k) {
    const int b = 3 * k + 1;
    // The pair sits on the circle an arc of one diameter apart; the third bar
    // completes a near-equilateral triangle of touching bars inside the pair
    // (the curvature of the cage leaves it within a percent of touching).
    EXPECT_NEAR(std::hypot(s.bars(b).x, s.bars(b).y), r, 1.0e-12);
    EXPECT_NEAR(dist(b, b + 1), db, 2.0e-4);
    EXPECT_NEAR(dist(b, b + 2), db, 1.0e-2);
    EXPECT_NEAR(dist(b + 1, b + 2), db, 1.0e-2);
    EXPECT_NEAR(std::hypot(s.bars(b + 2).x, s.bars(b + 2).y), r - 0.8660254 * db, 1.0e-12);
  }
  // Bundles are 60 degrees apart: bar 2 and bar 4 are the facing bars of the first two bundles.
  const double gap = 2.0 * r * std::sin((kPi / 3.0 - db / r) / 2.0) - db;
  EXPECT_NEAR(edge_to_edge_bar_spacing(s), gap, 1.0e-12);
}

TEST(SectionGeometry, BarPlacementErrors) {
  struct Case {
    const char* name;
    double d, cover, db;
    int n, m;
    int expected;
    const char* detail;
  };
  const Case cases[] = {
      {"bar wider than pile", 10.0, 2.0, 11.0, 4, 1, 239, "          Rebar diameter is greater than pile diameter."},
      {"no diameter", 0.0, 2.0, 0.0, 4, 1, 240, "          Pile diameter is less than zero."},
      {"no cover", 36.0, 0.0, 1.0, 4, 1, 241, "          Clear cover over rebar is less than zero."},
      {"no bundles", 36.0, 3.0, 1.0, 0, 1, 242,
       "          Number of bar bundles is less than zero or greater than 300."},
      {"four per bundle", 36.0, 3.0, 1.0, 4, 4, 243,
       "          Number of bars per bundle is less than zero or greater than 3."},
      {"circle closes", 10.0, 5.0, 1.0, 4, 1, 244,
       "          Computed diameter of rebar circle is less than or equal to zero."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::ScratchDir dir;
    auto sc = testing::make_section_case();
    ASSERT_TRUE(open_for_writing(sc->diag.report, "report.txt", '.'));
    const bool placed = compute_bar_positions_on_circle(c.d, c.cover, c.db, 1.0, c.n, c.m, sc->ws, sc->diag);
    close_channel(sc->diag.report);
    EXPECT_EQ(placed, c.expected > 240);
    EXPECT_EQ(sc->diag.error_number, c.expected);
    const auto lines = testing::read_lines(dir.path() / "report.txt");
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], "**** RUNTIME ERROR NO. " + std::to_string(c.expected - 200) + " ****");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[3], c.detail);
    EXPECT_EQ(lines[4], "SOLUTION: Correct pile geometry data.");
  }
  // The errors after 40 let the placement go on: the last one recorded wins.
  testing::ScratchDir dir;
  auto sc = testing::make_section_case();
  ASSERT_TRUE(open_for_writing(sc->diag.report, "report.txt", '.'));
  compute_bar_positions_on_circle(36.0, 0.0, 1.0, 1.0, 4, 5, sc->ws, sc->diag);
  close_channel(sc->diag.report);
  EXPECT_EQ(sc->diag.error_number, 243);
  const std::string text = testing::read_file(dir.path() / "report.txt");
  EXPECT_NE(text.find("**** RUNTIME ERROR NO. 41 ****"), std::string::npos);
  EXPECT_NE(text.find("**** RUNTIME ERROR NO. 43 ****"), std::string::npos);
}

TEST(SectionGeometry, StrandPatternsOnTheSquarePerimeter) {
  struct Case {
    int n, pattern;
    std::vector<std::pair<double, double>> expected;  // in units of a, counter-clockwise
  };
  const Case cases[] = {
      {8, 1, {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}}},
      {8, 2, {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}}},
      {6, 1, {{-1, -1}, {0, -1}, {1, -1}, {1, 1}, {0, 1}, {-1, 1}}},
      {6, 2, {{-1, -1}, {1, -1}, {1, 0}, {1, 1}, {-1, 1}, {-1, 0}}},
      {5, 1, {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {0, 0}}},
      {12,
       1,
       {{-1, -1},
        {-1.0 / 3, -1},
        {1.0 / 3, -1},
        {1, -1},
        {1, -1.0 / 3},
        {1, 1.0 / 3},
        {1, 1},
        {1.0 / 3, 1},
        {-1.0 / 3, 1},
        {-1, 1},
        {-1, 1.0 / 3},
        {-1, -1.0 / 3}}},
  };
  auto sc = testing::make_section_case();
  SectionWorkspace& s = sc->ws;
  const double a = 5.0;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.n << " strands, pattern " << c.pattern);
    place_strands_on_square(s, c.n, c.pattern, a, 0.5, 0.153);
    ASSERT_EQ(s.n_bars, c.n);
    for (int b = 1; b <= c.n; ++b) {
      EXPECT_NEAR(s.bars(b).x, a * c.expected[b - 1].first, 1.0e-12) << "strand " << b;
      EXPECT_NEAR(s.bars(b).y, a * c.expected[b - 1].second, 1.0e-12) << "strand " << b;
      EXPECT_EQ(s.bars(b).area, 0.153);
    }
  }
}

TEST(SectionGeometry, AutomaticStrandsTakeTheirSizeAndSquareHalfWidth) {
  auto sc = testing::make_section_case();
  PileSection& ps = first_section(sc->ps, SectionType::kSquarePrestressed);
  ps.diameter = 14.0;
  ps.strands.auto_position = true;
  ps.strands.strand_type = 1;  // PCI 270
  ps.strands.size_code = 3;    // 0.5 in, 0.153 sq. in
  ps.strands.n_strands = 8;
  ps.strands.cover = 2.0;
  ps.strands.pattern = 1;
  sc->build_geometry();
  ASSERT_FALSE(sc->diag.failed());
  const SectionWorkspace& s = sc->ws;
  const double a = (14.0 - 0.5) / 2.0 - 2.0;
  EXPECT_DOUBLE_EQ(s.bars(1).x, -a);
  EXPECT_DOUBLE_EQ(s.bars(1).y, -a);
  EXPECT_DOUBLE_EQ(s.bars(1).diameter, 0.5);
  EXPECT_NEAR(s.total_steel_area, 8 * 0.153, 1.0e-12);
  EXPECT_DOUBLE_EQ(s.fpu, 270.0);
  EXPECT_EQ(s.steel_model, 5);
}

TEST(SectionGeometry, MinimumClearSpacingSkipsTouchingBars) {
  auto sc = testing::make_section_case();
  SectionWorkspace& s = sc->ws;
  s.n_bars = 4;
  s.bars(1) = SectionBar{0.0, 0.0, 1.0, 0.79};
  s.bars(2) = SectionBar{1.0, 0.0, 1.0, 0.79};  // touches bar 1
  s.bars(3) = SectionBar{4.0, 0.0, 1.0, 0.79};  // 2 clear of bar 2
  s.bars(4) = SectionBar{7.0, 0.0, 1.0, 0.79};  // 2 clear of bar 3: the first pair wins
  minimum_clear_spacing(s);
  EXPECT_DOUBLE_EQ(s.min_clear_spacing, 2.0);
  EXPECT_EQ(s.min_spacing_bar1, 2);
  EXPECT_EQ(s.min_spacing_bar2, 3);
  s.n_bars = 1;
  minimum_clear_spacing(s);
  EXPECT_EQ(s.min_clear_spacing, 0.0);
  EXPECT_EQ(s.min_spacing_bar1, 0);
}

TEST(SectionGeometry, PolygonClipMatchesTrapezoidAreas) {
  // Square of side 2 centred at the origin, rotated 45 degrees (a diamond of
  // half-diagonal sqrt 2): area below y is a triangle or the whole less a triangle.
  const double r = std::sqrt(2.0);
  const double x[4] = {0.0, r, 0.0, -r};
  const double y[4] = {-r, 0.0, r, 0.0};
  for (double line : {-r - 0.1, -1.0, -0.3, 0.0, 0.7, r, r + 1.0}) {
    SCOPED_TRACE(line);
    double expected;
    if (line <= -r)
      expected = 0.0;
    else if (line >= r)
      expected = 4.0;
    else if (line <= 0.0)
      expected = (line + r) * (line + r);
    else
      expected = 4.0 - (r - line) * (r - line);
    EXPECT_NEAR(polygon_area_below(x, y, 4, line), expected, 1.0e-12);
  }
}

}  // namespace
}  // namespace varko
