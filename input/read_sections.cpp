// The SECTIONS section: the pile as a stack of sections from the head down,
// with the concrete, rebar, strand, elastic and user bending-table sub-readers,
// and the table of pile properties along the length built as the sections are read.

#include "core/units.hpp"
#include "input/free_format.hpp"
#include "input/value_ranges.hpp"
#include "output/diagnostics.hpp"
#include "output/fortran_format.hpp"

namespace varko::detail {
namespace {

using enum SectionType;

/// Context of one section being read.
struct SectionRead {
  // The reader that all sub-readers of this section take their lines and diagnostics from.
  InputReader& in;
  // The record in ProblemData that is filled in place; reset_section clears it before the body is
  // read.
  PileSection& sec;
  int n;    // section number
  bool si;  // dimensions read in millimetres
  /// A dimension in mm (SI) to m; US customary inches are kept.
  double length(double x) const { return si ? x / kMillimetresPerMetre : x; }
  // Divides an SI input in mm² by the mm²-per-m² factor; USCS values pass unchanged, just as in
  // length() and inertia().
  double area(double x) const { return si ? x / kSquareMillimetresPerSquareMetre : x; }
  double inertia(double x) const { return si ? x / kMm4PerM4 : x; }
};

void progress(InputReader& in, std::string_view text, int n) {
  // Writes the text and the number on one message line, for example "Reading section properties
  // for Section 3".
  write_line(in.diag().message_channel(), Line().a(text).i0(n));
}

// Clears what a section read before may have left, without building a
// temporary of the whole record (its bending tables are large).
void reset_section(PileSection& s) {
  // Fields not named here, such as the contents of the bending tables, keep what an earlier
  // section left; the counts that say how much of them is in use are what get cleared.
  s.type = kRectangularConcrete;
  s.core_filled = true;
  s.mei_as_stiffness = false;
  s.mei_as_curvature = false;
  s.length = 0.0;
  s.shear_capacity = 0.0;
  s.shear_capacity_bottom = 0.0;
  s.has_shear_capacity = false;
  s.diameter = 0.0;
  s.section_depth = 0.0;
  s.section_width = 0.0;
  s.casing = SteelTube{};
  s.core = SteelTube{};
  s.pipe = SteelTube{};
  s.void_diameter = 0.0;
  s.chamfer = 0.0;
  s.concrete = ConcreteInput{};
  s.rebar = RebarInput{};
  s.strands = StrandInput{};
  s.elastic = ElasticInput{};
  // With the count at zero, the rows left in mei_curves by an earlier section are not counted as
  // in use.
  s.n_mei_curves = 0;
  s.top_depth = 0.0;
  s.bottom_depth = 0.0;
}

bool read_dimension(SectionRead& r, std::string_view what, double& v) {
  if (!r.in.values(what, v)) return false;
  // The unit conversion happens only after a successful read; on failure v keeps whatever the
  // reader left in it.
  v = r.length(v);
  return true;
}

// The range check of a value of the section being read.
bool in_range(SectionRead& r, SectionValue what, double v, double related = 0.0) {
  // The section number and type go along with the value, so one SectionValue can have limits that
  // depend on the section type. related carries a second value, such as the outer diameter that a
  // wall thickness is judged against.
  return check_section_value(r.in, r.n, r.sec.type, what, v, related);
}

bool read_tube(SectionRead& r, SteelTube& t, std::string_view diameter_what, SectionValue diameter) {
  // The chain reads four lines in this order: diameter, wall thickness, yield stress, modulus. It
  // stops at the first failed read or check. The wall is checked against the converted outer
  // diameter, and the modulus must pass both the positivity check and the range check.
  return read_dimension(r, diameter_what, t.outer_diameter) && in_range(r, diameter, t.outer_diameter) &&
         read_dimension(r, "the wall thickness", t.wall) &&
         in_range(r, SectionValue::kWallThickness, t.wall, t.outer_diameter) && r.in.values("the yield stress", t.fy) &&
         in_range(r, SectionValue::kSteelYield, t.fy) && r.in.values("the elastic modulus", t.modulus) &&
         r.in.positive("the elastic modulus of the steel", t.modulus) &&
         in_range(r, SectionValue::kSteelModulus, t.modulus);
}

// A sub-keyword line of a section that is none of the lines expected there.
void bad_option_line(InputReader& in, InputError n, std::span<const std::string_view> expected, std::string_view what) {
  Line problem;
  problem.a("Problem:  Line ")
      .i0(in.line_number())
      .a(" of the input data file, ")
      .a(in.quoted_last_line())
      .a(", is not ")
      .a(what)
      .a(": expected ");
  // The separators give, for three entries, "a", "b" or "c".
  for (std::size_t k = 0; k < expected.size(); ++k)
    problem.a(k == 0 ? "" : k + 1 == expected.size() ? " or " : ", ").a("\"").a(expected[k]).a("\"");
  problem.a(".");
  in.error_block(n, problem.str(),
                 Line()
                     .a("Solution: Write line ")
                     .i0(in.line_number())
                     .a(" as one of them.")
                     .a(did_you_mean(in.last_line().view(), expected))
                     .str());
}

// These lists are used both to name the accepted lines in an error message and as the candidates
// for the nearest-spelling hint.
constexpr std::string_view kTensileOptions[] = {"Use default concrete tensile strength",
                                                "Override concrete tensile strength"};
constexpr std::string_view kCurveOptions[] = {"Input stress-strain curve for concrete",
                                              "Use internal stress-strain curve for concrete"};
constexpr std::string_view kRebarOptions[] = {"No rebar", "Rebar Arrangement Same As Section Above",
                                              "Rebar Arrangement Not Same As Section Above"};
constexpr std::string_view kPatternOptions[] = {"Rebar in circle", "Rebar in noncircular pattern"};
constexpr std::string_view kStrandOptions[] = {"Autoposition strands", "Manually-positioned strands"};

void concrete_curve_out_of_order(InputReader& in, int expected, int found) {
  Channel& rep = in.diag().report_channel();
  write_blank_lines(rep, 1);
  write_line(rep, "INPUT ERROR - Sequence error encountered when reading concrete stress-strain curve");
  write_blank_lines(rep, 1);
  // Example: points numbered 1, 2, 4 stop at the third line with "Expecting line no. 3 but line
  // no. 4 was read".
  write_line(rep, Line().a("Expecting line no. ").i0(expected).a(" but line no. ").i0(found).a(" was read"));
  write_blank_lines(rep, 2);
  in.unrecognized_line(in.last_line().view(), in.line_number(),
                       Line()
                           .a("holds point number ")
                           .i0(found)
                           .a(" of the concrete stress-strain curve, where point ")
                           .i0(expected)
                           .a(" was expected.")
                           .str(),
                       "Solution: Number the points of the curve 1, 2, 3 ... in order, one point to a line.");
}

void read_concrete(SectionRead& r) {
  InputReader& in = r.in;
  ConcreteInput& c = r.sec.concrete;
  progress(in, "Reading concrete property data for Section ", r.n);
  // The line order is: f'c, aggregate size, tensile option (plus f't when overridden), curve
  // option (plus a point count and point lines for a user curve).
  if (!in.values("the concrete compressive strength", c.fc)) return;
  // The concrete modulus and the stress-strain curve grow from the square root of f'c.
  if (!in.positive("the concrete compressive strength", c.fc)) return;
  if (!in_range(r, SectionValue::kConcreteStrength, c.fc)) return;
  if (!read_dimension(r, "the maximum concrete aggregate size", c.aggregate)) return;
  Text<kTextLength> line;
  if (!in.text_line("the concrete tensile strength option", line)) return;
  if (is_keyword(line, "Use default concrete tensile strength")) {
    c.default_tensile = true;
  } else if (is_keyword(line, "Override concrete tensile strength")) {
    c.default_tensile = false;
    if (!in.values("the concrete tensile strength", c.ft)) return;
    if (!in_range(r, SectionValue::kConcreteTensile, c.ft)) return;
  } else {
    Channel& rep = in.diag().report_channel();
    write_blank_lines(rep, 1);
    write_line(rep, "INPUT ERROR - Unrecognized command for concrete tensile strength option");
    in.unrecognized_line(line.view(), kTensileOptions, "a concrete tensile strength option");
    return;
  }
  if (!in.text_line("the concrete stress-strain curve option", line)) return;
  if (is_keyword(line, "Input stress-strain curve for concrete")) {
    c.user_curve = true;
    int m = 0;
    if (!in.values("the number of points of the concrete stress-strain curve", m)) return;
    // count_fits limits the point count to kMaxConcreteCurvePoints before any point is stored.
    if (!in.count_fits("points of the concrete stress-strain curve", m, kMaxConcreteCurvePoints)) return;
    // A negative count stores 0, and the loop below then reads no points.
    c.n_curve = m > 0 ? m : 0;
    for (int j = 1; j <= m; ++j) {
      int number = 0;
      StressStrainPoint& p = c.curve(j);
      // Each point line holds the point number, the strain and the stress, read straight into the
      // j-th point of the curve.
      if (!in.values("a point of the concrete stress-strain curve", number, p.strain, p.stress)) return;
      if (number != j) {
        concrete_curve_out_of_order(in, j, number);
        return;
      }
    }
  } else if (is_keyword(line, "Use internal stress-strain curve for concrete")) {
    c.user_curve = false;
  } else {
    Channel& rep = in.diag().report_channel();
    write_blank_lines(rep, 1);
    write_line(rep, "INPUT ERROR - Unrecognized input for concrete stress-strain option");
    in.unrecognized_line(line.view(), kCurveOptions, "a concrete stress-strain curve option");
  }
}

void read_rebar(SectionRead& r) {
  InputReader& in = r.in;
  RebarInput& b = r.sec.rebar;
  progress(in, "Reading rebar property data for Section ", r.n);
  // The bar count is cleared first, so "No rebar", an unknown option line or a failed read leaves
  // the section with zero bars.
  b.n_bars = 0;
  Text<kTextLength> line;
  if (!in.text_line("the rebar arrangement option", line)) return;
  if (is_keyword(line, "No rebar")) return;
  // "Same As Section Above" only sets a flag; the pattern lines below are still read for this
  // section.
  if (is_keyword(line, "Rebar Arrangement Same As Section Above")) {
    b.same_as_above = true;
  } else if (is_keyword(line, "Rebar Arrangement Not Same As Section Above")) {
    b.same_as_above = false;
  } else {
    Channel& rep = in.diag().report_channel();
    write_blank_lines(rep, 1);
    write_line(rep, "INPUT ERROR - Unrecognized command for rebar continuation from section above option");
    bad_option_line(in, InputError::kSectionLine, kRebarOptions, "a rebar arrangement option");
    return;
  }
  if (!in.text_line("the rebar pattern option", line)) return;
  if (is_keyword(line, "Rebar in circle")) {
    b.circular_cage = true;
    if (!in.values("the yield stress of the bars", b.fy)) return;
    if (!in_range(r, SectionValue::kSteelYield, b.fy)) return;
    if (!in.values("the modulus of elasticity of the bars", b.modulus)) return;
    if (!in.positive("the modulus of elasticity of the bars", b.modulus)) return;
    if (!in_range(r, SectionValue::kSteelModulus, b.modulus)) return;
    if (!in.values("the number of bar positions around the circle", b.n_positions)) return;
    if (!in.values("the number of bars per position", b.bars_per_position)) return;
    // The product is formed in long long so that a very large position count times bars per
    // position cannot overflow int before count_fits judges it.
    long long bars = static_cast<long long>(b.n_positions) * b.bars_per_position;
    if (!in.count_fits("reinforcing bars of a section", bars, kMaxBars)) return;
    if (!read_dimension(r, "the bar diameter", b.bar_diameter)) return;
    if (!in.values("the bar area", b.bar_area)) return;
    b.bar_area = r.area(b.bar_area);
    if (!read_dimension(r, "the concrete cover thickness", b.cover)) return;
    if (!read_dimension(r, "the offset of the rebar cage", b.cage_offset)) return;
    // Every bar of a circular cage has the same size; the section model places them.
    b.n_bars = bars > 0 ? static_cast<int>(bars) : 0;
    for (int k = 1; k <= b.n_bars; ++k) b.bars(k) = RebarBar{k, b.bar_diameter, b.bar_area, 0.0, 0.0};
  } else if (!is_keyword(line, "Rebar in noncircular pattern")) {
    // A section whose bars were meant but not read would be analysed as
    // plain concrete.
    write_line(in.diag().report_channel(), "INPUT ERROR - Unrecognized command for rebar pattern option");
    bad_option_line(in, InputError::kSectionLine, kPatternOptions, "a rebar pattern option");
  } else {
    b.circular_cage = false;
    if (!in.values("the yield stress of the bars", b.fy)) return;
    if (!in_range(r, SectionValue::kSteelYield, b.fy)) return;
    if (!in.values("the modulus of elasticity of the bars", b.modulus)) return;
    if (!in.positive("the modulus of elasticity of the bars", b.modulus)) return;
    if (!in_range(r, SectionValue::kSteelModulus, b.modulus)) return;
    int n = 0;
    if (!in.values("the number of bars", n)) return;
    if (!in.count_fits("reinforcing bars of a section", n, kMaxBars)) return;
    // Each bar line gives number, index, diameter, area, x and y. Only the dimensions are
    // converted from millimetres; the index is kept as read.
    for (int k = 1; k <= n; ++k) {
      int number = 0;
      RebarBar& bar = b.bars(k);
      if (!in.values("a bar line (number, index, diameter, area, x, y)", number, bar.index, bar.diameter, bar.area,
                     bar.x, bar.y))
        return;
      bar.diameter = r.length(bar.diameter);
      bar.area = r.area(bar.area);
      bar.x = r.length(bar.x);
      bar.y = r.length(bar.y);
    }
    // The count is set only after every bar line has been read, so a failed line leaves the
    // section with zero bars.
    b.n_bars = n > 0 ? n : 0;
  }
}

void read_strands(SectionRead& r) {
  InputReader& in = r.in;
  StrandInput& s = r.sec.strands;
  progress(in, "Reading prestressing strand data for Section ", r.n);
  // Cleared first, so any early return leaves the section with no strands.
  s.n_strands = 0;
  Text<kTextLength> line;
  if (!in.text_line("the strand placement option", line)) return;
  bool automatic = is_keyword(line, "Autoposition strands");
  if (!automatic && !is_keyword(line, "Manually-positioned strands")) {
    write_line(in.diag().report_channel(), "INPUT ERROR - Unrecognized input for strand no. ");
    bad_option_line(in, InputError::kSectionLine, kStrandOptions, "a strand placement option");
    return;
  }
  s.auto_position = automatic;
  if (!in.values("the strand type", s.strand_type)) return;
  // Only strand types 0 to 5 are accepted; other values reject the line and end the strand data.
  if (s.strand_type < 0 || s.strand_type > 5) {
    in.reject_last_line("INPUT ERROR - The strand type must be 0 to 5");
    return;
  }
  // The size code line exists only for autopositioned strands; manual strands give a size code on
  // each strand line.
  if (automatic && !in.values("the strand size code", s.size_code)) return;
  int n = 0;
  if (!in.values("the number of strands", n)) return;
  if (!in.count_fits("prestressing strands of a section", n, kMaxStrands)) return;
  if (!in.values("the initial prestressing force", s.prestress_force)) return;
  if (!in.values("the fraction of loss of prestress", s.loss_fraction)) return;
  if (automatic) {
    if (!read_dimension(r, "the concrete cover over the strands", s.cover)) return;
    if (!in.values("the strand placement pattern", s.pattern)) return;
    s.n_strands = n > 0 ? n : 0;
    // Autopositioned strands all take the section's size code, with zero coordinates and other
    // values left at 0.0.
    for (int j = 1; j <= s.n_strands; ++j) s.strands(j) = Strand{s.size_code, 0.0, 0.0, 0.0, 0.0};
    return;
  }
  for (int j = 1; j <= n; ++j) {
    int number = 0;
    Strand& st = s.strands(j);
    st = Strand{};
    if (!in.values("a strand line (number, size code, x, y)", number, st.size_code, st.x, st.y)) return;
    // A strand line whose number is not j stops reading with kSectionLine; n_strands stays 0,
    // because it is set only after the loop.
    if (number != j) {
      write_line(in.diag().report_channel(), Line().a("INPUT ERROR - Input lines out-of-order for strand no. ").i0(j));
      in.diag().stop(InputError::kSectionLine);
      return;
    }
    st.x = r.length(st.x);
    st.y = r.length(st.y);
  }
  s.n_strands = n > 0 ? n : 0;
}

void read_elastic(SectionRead& r, bool plastic) {
  InputReader& in = r.in;
  ElasticInput& e = r.sec.elastic;
  progress(in,
           plastic ? "Reading elastic-plastic section properties for Section "
                   : "Reading elastic section properties for Section ",
           r.n);
  if (!in.values("the cross-sectional shape", e.shape)) return;
  // Shapes 1 to 6 are the only ones accepted; the shape decides which dimension lines follow.
  if (e.shape < 1 || e.shape > 6) {
    in.reject_last_line("INPUT ERROR - The cross-sectional shape of an elastic section must be 1 to 6");
    return;
  }
  if (!in.values("the elastic modulus", e.modulus)) return;
  if (!in.positive("the elastic modulus", e.modulus)) return;
  if (!in_range(r, SectionValue::kElasticModulus, e.modulus)) return;
  if (plastic) {
    // Shapes 4 and 5 take one plastic moment for the whole section; the other shapes give separate
    // top and bottom values.
    if (e.shape == 4 || e.shape == 5) {
      if (!in.values("the plastic moment capacity", e.mp_top)) return;
      e.mp_bottom = e.mp_top;
    } else {
      if (!in.values("the plastic moment capacity at the top", e.mp_top)) return;
      if (!in.values("the plastic moment capacity at the bottom", e.mp_bottom)) return;
    }
  }
  // width() adds the kWidth range check to a plain dimension; area() and inertia() apply the SI
  // conversion of their own power.
  auto dim = [&](std::string_view what, double& v) { return read_dimension(r, what, v); };
  auto width = [&](std::string_view what, double& v) {
    return read_dimension(r, what, v) && in_range(r, SectionValue::kWidth, v);
  };
  auto area = [&](std::string_view what, double& v) {
    if (!in.values(what, v)) return false;
    v = r.area(v);
    return true;
  };
  auto inertia = [&](std::string_view what, double& v) {
    if (!in.values(what, v)) return false;
    v = r.inertia(v);
    return true;
  };
  if (e.shape == 4 || e.shape == 5) {
    // The flange and web thicknesses are kept as read.
    // The p-y width: the flange width of a strong-axis H-pile, the section
    // depth of a weak-axis one.
    if (!(e.shape == 4 ? width("the flange width", e.width_top) : dim("the flange width", e.width_top))) return;
    if (!(e.shape == 5 ? width("the section depth", e.depth_top) : dim("the section depth", e.depth_top))) return;
    if (!in.values("the flange thickness", e.flange_thickness)) return;
    if (!in.values("the web thickness", e.web_thickness)) return;
    if (!area("the section area", e.area_top)) return;
    if (!inertia("the moment of inertia", e.inertia_top)) return;
    // An H-pile is prismatic, so each bottom value copies its top value.
    e.width_bottom = e.width_top;
    e.depth_bottom = e.depth_top;
    e.area_bottom = e.area_top;
    e.inertia_bottom = e.inertia_top;
    return;
  }
  // The embedded pole takes its p-y width from the drilled hole.
  if (e.shape == 6 && (!dim("the top width", e.width_top) || !dim("the bottom width", e.width_bottom))) return;
  // Only shapes other than 6 have their top and bottom widths range-checked as p-y widths.
  if (e.shape != 6 && (!width("the top width", e.width_top) || !width("the bottom width", e.width_bottom))) return;
  if (e.shape == 1 && (!dim("the top section depth", e.depth_top) || !dim("the bottom section depth", e.depth_bottom)))
    return;
  // A pipe's walls: at least the thinnest wall that is rolled, at most half its width.
  auto wall = [&](std::string_view what, double& v, double outside) {
    return read_dimension(r, what, v) && in_range(r, SectionValue::kWallThickness, v, outside);
  };
  // A shape 3 section keeps its wall thicknesses in the depth fields, each checked against the
  // width at the same end.
  if (e.shape == 3 && (!wall("the wall thickness at the top", e.depth_top, e.width_top) ||
                       !wall("the wall thickness at the bottom", e.depth_bottom, e.width_bottom)))
    return;
  if (!area("the top area", e.area_top) || !area("the bottom area", e.area_bottom)) return;
  if (!inertia("the moment of inertia at the top", e.inertia_top) ||
      !inertia("the moment of inertia at the bottom", e.inertia_bottom))
    return;
  // The hole diameter comes last and is the only range-checked width of shape 6. The result is not
  // tested because nothing follows it.
  if (e.shape == 6) width("the drilled hole diameter", e.hole_diameter);
}

// The user's bending table: per axial thrust, points of moment and either
// bending stiffness (type 13) or curvature (type -13); the other is derived.
void read_user_bending(SectionRead& r) {
  InputReader& in = r.in;
  PileSection& sec = r.sec;
  int t = 0;
  if (!in.values("the number of axial thrusts of the bending table", t)) return;
  // count_fits limits the thrust count to kMaxThrusts before any curve is touched.
  if (!in.count_fits("axial thrusts of a user-defined bending table", t, kMaxThrusts)) return;
  for (int k = 1; k <= t; ++k) {
    MeiInputCurve& curve = sec.mei_curves(k);
    // The point count is zeroed first, so a curve whose lines fail to read is left with no points
    // in use.
    curve.n_points = 0;
    if (!in.values("the axial thrust of the bending table", curve.thrust)) return;
    int p = 0;
    if (!in.values("the number of points of the bending table", p)) return;
    // One row of the bending table stays free for the zero-moment point that
    // the section model puts in front of a curve that does not start at 0.
    if (!in.count_fits("points of a user-defined bending table", p, kMaxMeiPoints - 1)) return;
    for (int j = 1; j <= p; ++j) {
      MeiInputPoint& pt = curve.points(j);
      pt = MeiInputPoint{};
      if (!in.values("the bending moment", pt.moment)) return;
      // mei_as_curvature is set by read_sections for the negated user-table type; otherwise the
      // second value of each point is a stiffness.
      if (sec.mei_as_curvature) {
        if (!in.values("the curvature", pt.curvature)) return;
      } else {
        if (!in.values("the bending stiffness", pt.stiffness)) return;
      }
    }
    curve.n_points = p > 0 ? p : 0;
    // Derive the missing quantity. A zero divisor (the origin of a
    // moment-curvature curve) would give no number: the curvature is then 0,
    // and the stiffness is that of the first segment from the origin.
    for (int j = curve.n_points; j >= 1; --j) {
      MeiInputPoint& pt = curve.points(j);
      if (sec.mei_as_curvature) {
        if (pt.curvature != 0.0)
          pt.stiffness = pt.moment / pt.curvature;
        else
          pt.stiffness = j < curve.n_points ? curve.points(j + 1).stiffness : 0.0;
      } else {
        // In the stiffness branch, a zero stiffness gives curvature 0 instead of a division by
        // zero.
        pt.curvature = pt.stiffness != 0.0 ? pt.moment / pt.stiffness : 0.0;
      }
    }
    // The curve count grows only after a curve is complete, so a failure in curve k leaves k-1
    // curves counted.
    sec.n_mei_curves = k;
  }
}

// Pile width for p-y curves, and area, inertia and modulus where the section
// gives them directly (elastic sections and the steel pipe).
void add_property_points(ProblemData& p, const PileSection& s) {
  double w_top = 0.0, w_bot = 0.0;
  double a_top = 0.0, a_bot = 0.0, i_top = 0.0, i_bot = 0.0, e = 0.0;
  // Concrete, drilled, prestressed and user-table sections give only a width; their area, inertia
  // and modulus stay 0.0 in the property points.
  switch (s.type) {
    case kRectangularConcrete:
      w_top = w_bot = s.section_width;
      break;
    case kCasedShaft:
    case kCasedShaftWithCore:
      w_top = w_bot = s.casing.outer_diameter;
      break;
    case kSteelPipe: {
      const double d = s.pipe.outer_diameter;
      const double di = d - 2.0 * s.pipe.wall;
      w_top = w_bot = d;
      // Example: d = 24 and wall 0.5 give di = 23, an area of 47π/4 ≈ 36.91 and an inertia of π/64
      // × (331776 − 279841) ≈ 2549.35.
      a_top = a_bot = kPi / 4.0 * (d * d - di * di);
      i_top = i_bot = kPi / 64.0 * (d * d * d * d - di * di * di * di);
      e = s.pipe.modulus;
      break;
    }
    case kElastic:
    case kElasticWithCapacity: {
      const ElasticInput& el = s.elastic;
      // Shape 4 takes the flange width and shape 5 the depth, matching the widths range-checked in
      // read_elastic. Shape 6 takes the hole diameter. The other shapes may taper from top to
      // bottom.
      if (el.shape == 4) {
        w_top = w_bot = el.width_top;
      } else if (el.shape == 5) {
        w_top = w_bot = el.depth_top;
      } else if (el.shape == 6) {
        w_top = w_bot = el.hole_diameter;
      } else {
        w_top = el.width_top;
        w_bot = el.width_bottom;
      }
      a_top = el.area_top;
      a_bot = el.area_bottom;
      i_top = el.inertia_top;
      i_bot = el.inertia_bottom;
      e = el.modulus;
      break;
    }
    default:  // drilled shafts, prestressed piles, user bending table
      // This branch covers every type not listed above; the square and octagonal pile widths are
      // stored in diameter, so they arrive here too.
      w_top = w_bot = s.diameter;
      break;
  }
  // Each section appends two 1-based points, at its top and its bottom depth, so sections that
  // meet at one depth give two points at that depth.
  const int k = p.n_property_points;
  p.properties(k + 1) = PilePropertyPoint{s.top_depth, w_top, a_top, i_top, e};
  p.properties(k + 2) = PilePropertyPoint{s.bottom_depth, w_bot, a_bot, i_bot, e};
  p.n_property_points = k + 2;
}

void section_out_of_order(InputReader& in, int expected, int found) {
  Diagnostics& d = in.diag();
  Channel& rep = d.report_channel();
  write_line(rep, "SECTION DATA OUT-OF-ORDER");
  write_blank_lines(rep, 2);
  write_line(rep,
             Line().a("Expecting section number ").i0(expected).a(", but section number ").i0(found).a(" was found"));
  write_blank_lines(rep, 2);
  for (Channel* ch : {&rep, &d.message_channel()}) {
    write_line(*ch, "***** Input Error No. 99 *****");
    write_blank_lines(*ch, 2);
    write_line(*ch, "The input line was unrecognized or is out-of-order");
    write_blank_lines(*ch, 2);
    write_line(*ch, Line()
                        .a("Problem:  Line ")
                        .i0(in.line_number())
                        .a(" of the input data file, ")
                        .a(in.quoted_last_line())
                        .a(", gives section number ")
                        .i0(found)
                        .a(" where section ")
                        .i0(expected)
                        .a(" was expected.")
                        .str());
    write_line(*ch, Line()
                        .a("Solution: Number the sections 1, 2, 3 ... in order, or correct the count of pile "
                           "sections if a section is missing.")
                        .str());
  }
  // The report gets the sequence lines once, and both channels get the numbered error block; only
  // then is the error handed to d.stop.
  d.stop(InputError::kUnrecognisedLine);
}

bool read_length_and_shear(SectionRead& r) {
  if (!r.in.values("the section length", r.sec.length)) return false;
  if (!in_range(r, SectionValue::kLength, r.sec.length)) return false;
  // A plain elastic section has no shear capacity line.
  if (r.sec.type == kElastic) return true;
  if (!r.in.values("the shear capacity", r.sec.shear_capacity)) return false;
  // Only the elastic section with capacity gives a bottom value; for the other types,
  // shear_capacity_bottom keeps the 0.0 that reset_section set.
  if (r.sec.type == kElasticWithCapacity &&
      !r.in.values("the shear capacity at the bottom", r.sec.shear_capacity_bottom))
    return false;
  // Example: top 0 and bottom 0 give no shear capacity, while top 0 and bottom 50 give one.
  r.sec.has_shear_capacity = r.sec.shear_capacity > 0.0 || r.sec.shear_capacity_bottom > 0.0;
  return true;
}

void read_section_body(SectionRead& r) {
  PileSection& s = r.sec;
  if (!read_length_and_shear(r)) return;
  // The first switch reads the geometry lines of each type; the second reads the material data
  // that follows them.
  switch (s.type) {
    case kRectangularConcrete:
      if (!read_dimension(r, "the section depth", s.section_depth)) return;
      if (!in_range(r, SectionValue::kSectionDepth, s.section_depth)) return;
      if (!read_dimension(r, "the section width", s.section_width)) return;
      if (!in_range(r, SectionValue::kWidth, s.section_width)) return;
      break;
    case kDrilledShaft:
    case kCircularPrestressed:
    case kUserNonlinearEI:
      if (!read_dimension(r, "the diameter", s.diameter)) return;
      if (!in_range(r, SectionValue::kWidth, s.diameter)) return;
      break;
    case kCasedShaft:
    case kCasedShaftWithCore:
      if (!read_tube(r, s.casing, "the outer diameter of the casing", SectionValue::kCasingDiameter)) return;
      // The casing's outer diameter becomes the section diameter; the core tube, when present,
      // follows the casing's four lines.
      s.diameter = s.casing.outer_diameter;
      if (s.type == kCasedShaftWithCore &&
          !read_tube(r, s.core, "the outside diameter of the core", SectionValue::kTubeDiameter))
        return;
      break;
    case kSteelPipe:
      if (!read_tube(r, s.pipe, "the diameter", SectionValue::kTubeDiameter)) return;
      s.diameter = s.pipe.outer_diameter;
      break;
    case kCircularPrestressedVoid:
      if (!read_dimension(r, "the diameter", s.diameter)) return;
      if (!in_range(r, SectionValue::kWidth, s.diameter)) return;
      if (!read_dimension(r, "the void diameter", s.void_diameter)) return;
      if (!in_range(r, SectionValue::kVoidDiameter, s.void_diameter, s.diameter)) return;
      break;
    case kSquarePrestressed:
      // The pile width is kept in diameter, the field that add_property_points takes as the p-y
      // width for these types.
      if (!read_dimension(r, "the pile width", s.diameter)) return;
      if (!in_range(r, SectionValue::kWidth, s.diameter)) return;
      if (!read_dimension(r, "the corner chamfer", s.chamfer)) return;
      break;
    case kSquarePrestressedVoid:
      if (!read_dimension(r, "the pile width", s.diameter)) return;
      if (!in_range(r, SectionValue::kWidth, s.diameter)) return;
      if (!read_dimension(r, "the void diameter", s.void_diameter)) return;
      if (!in_range(r, SectionValue::kVoidDiameter, s.void_diameter, s.diameter)) return;
      if (!read_dimension(r, "the corner chamfer", s.chamfer)) return;
      break;
    case kOctagonalPrestressed:
      if (!read_dimension(r, "the pile width", s.diameter)) return;
      if (!in_range(r, SectionValue::kWidth, s.diameter)) return;
      break;
    case kOctagonalPrestressedVoid:
      if (!read_dimension(r, "the pile width", s.diameter)) return;
      if (!in_range(r, SectionValue::kWidth, s.diameter)) return;
      if (!read_dimension(r, "the void diameter", s.void_diameter)) return;
      if (!in_range(r, SectionValue::kVoidDiameter, s.void_diameter, s.diameter)) return;
      break;
    // Elastic sections read their geometry in read_elastic, and the other types listed nowhere
    // above read no geometry lines here.
    default:
      break;
  }
  switch (s.type) {
    case kRectangularConcrete:
    case kDrilledShaft:
    case kCasedShaft:
    case kCasedShaftWithCore:
      read_concrete(r);
      // Rebar or strand data is read only if the concrete data did not fail, since their lines
      // follow the concrete lines.
      if (!r.in.failed()) read_rebar(r);
      break;
    case kCircularPrestressed:
    case kCircularPrestressedVoid:
    case kSquarePrestressed:
    case kSquarePrestressedVoid:
    case kOctagonalPrestressed:
    case kOctagonalPrestressedVoid:
      read_concrete(r);
      if (!r.in.failed()) read_strands(r);
      break;
    case kElastic:
    case kElasticWithCapacity:
      read_elastic(r, s.type == kElasticWithCapacity);
      break;
    case kUserNonlinearEI:
      read_user_bending(r);
      break;
    default:
      break;
  }
}

}  // namespace

void read_sections(InputReader& in) {
  ProblemData& p = in.problem();
  int n_sections = 0;
  if (!in.values("the number of pile sections", n_sections)) return;
  if (!in.count_fits("pile sections", n_sections, kMaxSections)) return;
  // The pile length, section count and property points are rebuilt from zero on each call.
  p.pile_length = 0.0;
  p.n_sections = 0;
  p.n_property_points = 0;
  const bool si = p.options.units == UnitSystem::kSi;
  InputReader::CountScope counted(in, "pile sections", n_sections);
  for (int n = 1; n <= n_sections; ++n) {
    counted.at(n);
    // The label names the section being read, for example "pile section 2 of 5"; it is cleared
    // after the last section.
    in.set_context(Line().a("pile section ").i0(n).a(" of ").i0(n_sections).str());
    progress(in, "Reading section properties for Section ", n);
    int number = 0;
    if (!in.values("the section number", number)) return;
    // Sections must be numbered 1, 2, 3 ... in file order; the first mismatch ends reading.
    if (number != n) {
      section_out_of_order(in, n, number);
      return;
    }
    PileSection& s = p.sections(n);
    // The record is cleared before the type is read, so the flags set below for negative types are
    // not overwritten.
    reset_section(s);
    int type = 0;
    if (!in.values("the section type", type)) return;
    // The two negative codes are folded back to their positive types: the cased shaft gets an
    // unfilled core, and the user bending table is read as curvatures.
    if (type == -code(kCasedShaftWithCore) || type == -code(kUserNonlinearEI)) {
      type = -type;
      if (type == code(kCasedShaftWithCore))
        s.core_filled = false;
      else
        s.mei_as_curvature = true;
    } else if (type == code(kUserNonlinearEI)) {
      s.mei_as_stiffness = true;
    } else if (type < code(kRectangularConcrete) || type > code(kMicropile)) {
      in.reject_last_line("INPUT ERROR - The section type must be 0 to 14, -3 or -13");
      return;
    }
    s.type = static_cast<SectionType>(type);
    // The count is raised before the body is read, so after a failure it includes the section that
    // failed.
    p.n_sections = n;
    SectionRead r{in, s, n, si};
    read_section_body(r);
    if (in.failed()) return;
    // A micropile takes no part in the pile length or the properties along it.
    s.top_depth = p.pile_length;
    // Depths add up in file order: lengths 10 and 20 give section 1 from 0 to 10 and section 2
    // from 10 to 30, and a micropile after them sits at 30 to 30.
    if (s.type != kMicropile) p.pile_length += s.length;
    s.bottom_depth = p.pile_length;
    if (s.type != kMicropile) add_property_points(p, s);
  }
  // The label is cleared only after the last section is read; an early return leaves it set.
  in.set_context({});
}

}  // namespace varko::detail
