/*
 * Cuts a pile section into kSlices horizontal slices, numbered from the top face (y = depth/2)
 * downward, and records each slice's areas of concrete, bars or strands, casing or pipe wall, core
 * steel and core concrete. build_section_geometry drives it: it clears the workspace, copies
 * dimensions and material values from the record, and places bars or strands. It then fills gross
 * concrete areas and lets the casing, core and bar passes subtract what they displace, so that
 * order must hold. Circles are sliced with circular_segment_area and polygons with
 * polygon_area_below, while fn_FindSliceY maps a height y to its slice.
 */
#include "section/section_geometry.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "core/units.hpp"
#include "output/fortran_format.hpp"
#include "section/materials.hpp"

namespace varko {

namespace {

using enum SectionType;

constexpr double kPiValue = std::numbers::pi;
constexpr double kOctagonCorner = 0.2071;     // half-side of a regular octagon per unit width
constexpr double kHalfRootThree = 0.8660254;  // third bar of a bundle sits this many diameters inward

double circle_area(double d) { return kPiValue * d * d / 4.0; }

// Upper boundary of slice i (1-based); the lower boundary is that of slice i + 1.
double slice_top(const SectionWorkspace& s, int i) { return s.depth / 2.0 - (i - 1) * s.slice_thickness; }

// Writes the numbered error banner, the problem and detail lines and a fixed solution line to the
// report, then calls d.stop with n.
void write_placement_error(Diagnostics& d, RuntimeError n, const char* problem, const char* detail) {
  Channel& rep = d.report_channel();
  write_line(rep, rep.line().a("**** RUNTIME ERROR NO. ").i0(number_of(n)).a(" ****"));
  write_blank_lines(rep, 1);
  write_line(rep, problem);
  write_line(rep, detail);
  write_line(rep, "SOLUTION: Correct pile geometry data.");
  d.stop(n);
}

constexpr const char* kInputProblem = "PROBLEM:  Input error for calculation of rebar positions.";

// Spreads a circle of area a (equivalent diameter from the area) whose top is
// at y_top over the slices from y_top down to y_bot: cumulative segment areas
// at the slice boundaries, the lowest slice taking the remainder so the whole
// area is kept. Adds to out.
void spread_circle(const SectionWorkspace& s, double y_top, double y_bot, double diameter, double area,
                   Table<double, kSlices>& out, Diagnostics& d) {
  const int first = fn_FindSliceY(s, y_top, d);
  const int last = fn_FindSliceY(s, y_bot, d);
  // The circle's top and bottom fall in one slice, or a lookup fell back to an end slice, so that
  // slice takes the whole area.
  if (last <= first) {
    out(first) += area;
    return;
  }
  double above = 0.0;
  for (int i = first; i < last; ++i) {
    // The segment depth from the circle's top to the lower boundary of slice i gives the circle's
    // area above that boundary, and the slice takes the growth since the previous boundary. For a
    // diameter of 2 with the boundary 1 below the top, c = 0, theta = pi/2 and the cumulative area
    // is pi/2, half the circle.
    const double cumulative = circular_segment_area(diameter, y_top - slice_top(s, i + 1));
    out(i) += cumulative - above;
    above = cumulative;
  }
  // Closing on the remainder makes the slices of one circle sum to exactly area, whatever
  // round-off the segment formula leaves.
  out(last) += area - above;
}

// Lists the eight corners counterclockwise from the lower right, which polygon_area_below needs
// for a positive area; a is half of each flat, b half the depth, and vertices are stored from
// index 1.
void octagon_outline(SectionWorkspace& s, double a, double b) {
  const double xs[8] = {a, b, b, a, -a, -b, -b, -a};
  const double ys[8] = {-b, -a, a, b, b, a, -a, -b};
  s.n_vertices = 8;
  for (int k = 0; k < 8; ++k) {
    s.vertex_x(k + 1) = xs[k];
    s.vertex_y(k + 1) = ys[k];
  }
}

// steel_area and the core tables are filled with +=, so each new section must start from zero or
// the previous section's areas would be added in.
void reset_geometry(SectionWorkspace& s) {
  s.n_vertices = 0;
  s.casing_diameter = s.casing_wall = 0.0;
  s.core_diameter = s.core_wall = s.core_y = 0.0;
  s.core_filled = false;
  s.first_core_slice = s.last_core_slice = 0;
  for (Table<double, kSlices>* t :
       {&s.concrete_area, &s.steel_area, &s.casing_area, &s.core_steel_area, &s.core_concrete_area, &s.strain,
        &s.concrete_stress, &s.steel_stress, &s.casing_stress, &s.core_stress, &s.core_concrete_stress}) {
    t->fill(0.0);
  }
  s.n_bars = 0;
  s.bars.fill(SectionBar{});
  s.has_strands = false;
  s.positions_computed = false;
  // One bar per bundle unless a circular cage sets otherwise; edge_to_edge_bar_spacing picks its
  // bar pair from this value.
  s.bars_per_bundle = 1;
  s.edge_spacing = s.min_clear_spacing = 0.0;
  s.min_spacing_bar1 = s.min_spacing_bar2 = 0;
  s.fy = s.es = s.fpu = s.strand_modulus = 0.0;
  s.casing_fy = s.casing_e = s.core_fy = s.core_e = 0.0;
  s.initial_prestress = s.effective_prestress = 0.0;
  s.prestrain_concrete = s.prestrain_strands = s.prestress_concrete_stress = 0.0;
}

// Bars of a reinforced section (types 0 to 3): computed on a circle or as input.
void build_bars(const PileSection& ps, SectionWorkspace& s, Diagnostics& d) {
  const RebarInput& r = ps.rebar;
  // The product is taken in 64 bits: the counts come straight from the input.
  if (r.circular_cage && std::int64_t{r.n_positions} * r.bars_per_position > 0) {
    // For cased shafts the cage circle is measured on the casing diameter, otherwise on the
    // section depth.
    const double d_cage = (ps.type == kCasedShaft || ps.type == kCasedShaftWithCore) ? s.casing_diameter : s.depth;
    // False means placement was abandoned before any bar was set; other input errors go through d
    // and are checked on the next line.
    if (!compute_bar_positions_on_circle(d_cage, r.cover, r.bar_diameter, r.bar_area, r.n_positions,
                                         r.bars_per_position, s, d))
      return;
    if (d.failed()) return;
    // The cage of a drilled shaft may be off the centre of the shaft.
    if (is_drilled_shaft(ps.type)) {
      // n_bars can exceed the table when bundles times bars per bundle overflow it, so only placed
      // bars are shifted.
      const int placed = std::min(s.n_bars, kMaxBars);
      // Only y moves, so the offset shifts the cage along the depth in which the slices are cut.
      for (int b = 1; b <= placed; ++b) s.bars(b).y += r.cage_offset;
    }
    return;
  }
  // A circular cage with no positions or no bars per position leaves the section without bars,
  // since n_bars is zero from the reset.
  if (r.circular_cage) return;
  // The input count is kept even when the table cannot hold it, so Compute_Rebar_Slice_Areas
  // reports it; only the bars that fit are copied, and a negative count copies none.
  s.n_bars = r.n_bars;
  const int stored = std::clamp(r.n_bars, 0, kMaxBars);
  for (int b = 1; b <= stored; ++b) {
    const RebarBar& in = r.bars(b);
    s.bars(b) = SectionBar{in.x, in.y, in.diameter, in.area};
  }
}

// Strands of a prestressed section (types 5 to 10).
void build_strands(const PileSection& ps, SectionWorkspace& s, Diagnostics& d) {
  const StrandInput& st = ps.strands;
  s.has_strands = true;
  const double length = s.si ? kMetresPerInch : 1.0;
  const double stress = s.si ? kKpaPerKsi / 1000.0 : 1.0 / 1000.0;  // psi to ksi or kPa
  s.strand_modulus = strand_section_modulus(st.strand_type, s.si);
  // Replaces diameter and area with the table values for a size code and sets fpu; with an unknown
  // code the given values stay.
  auto size_of = [&](int code, double& diameter, double& area) {
    const StrandProperties p = strand_properties(st.strand_type, code);
    if (!p.valid) return;  // an unknown size keeps the values of the record
    diameter = p.diameter * length;
    area = p.area * length * length;
    s.fpu = p.fpu * stress;  // the strand set last decides the section's strength
  };
  if (st.auto_position) {
    double d_s = 0.0, a_s = 0.0;
    // The first input strand supplies default sizes when the pattern's size code is not in the
    // table.
    if (st.n_strands > 0 && st.strands.holds(1)) {
      d_s = st.strands(1).diameter;
      a_s = st.strands(1).area;
    }
    size_of(st.size_code, d_s, a_s);
    // Patterns 1 and 2 lay the strands around a square; any other pattern puts them on a circle.
    if (st.pattern == 1 || st.pattern == 2) {
      // Half the distance between strand centres across the square: a depth of 12, strand diameter
      // 0.5 and cover 2 give a = 5.75 - 2 = 3.75.
      const double a = (s.depth - d_s) / 2.0 - st.cover;
      place_strands_on_square(s, st.n_strands, st.pattern, a, d_s, a_s);
      s.positions_computed = true;
      return;
    }
    // The return value is not used here; every failure path calls d.stop, and
    // build_section_geometry checks d.failed() afterward.
    compute_bar_positions_on_circle(s.depth, st.cover, d_s, a_s, st.n_strands, 1, s, d);
    return;
  }
  // As with input bars, the count is kept as given and only strands that fit the table are copied;
  // each strand's own size code may replace its diameter and area.
  s.n_bars = st.n_strands;
  const int stored = std::clamp(st.n_strands, 0, kMaxStrands);
  for (int b = 1; b <= stored; ++b) {
    const Strand& in = st.strands(b);
    SectionBar bar{in.x, in.y, in.diameter, in.area};
    size_of(in.size_code, bar.diameter, bar.area);
    s.bars(b) = bar;
  }
}

}  // namespace

// Maps the pile type to a slicing class: square prestressed piles with a chamfer are sliced as
// polygons, or as polygon plus core with a void, and without a chamfer as equal rectangular
// strips. Unknown types give kClassNone, which slices no concrete.
int section_class_of(const PileSection& ps) {
  switch (ps.type) {
    case kRectangularConcrete:
      return kClassSquare;
    case kDrilledShaft:
      return kClassRound;
    case kCasedShaft:
      return kClassCasing;
    case kCasedShaftWithCore:
      return kClassCasingAndCore;
    case kSteelPipe:
      return kClassSteelPipe;
    case kCircularPrestressed:
      return kClassRound;
    case kCircularPrestressedVoid:
      return kClassPipeInsert;
    case kSquarePrestressed:
      return ps.chamfer == 0.0 ? kClassSquare : kClassNoncircular;
    case kSquarePrestressedVoid:
      return ps.chamfer == 0.0 ? kClassSquareWithCore : kClassComposite;
    case kOctagonalPrestressed:
      return kClassNoncircular;
    case kOctagonalPrestressedVoid:
      return kClassComposite;
    default:
      return kClassNone;
  }
}

// Area of a circle of diameter d above a chord at depth t below its top: c is the cosine of half
// the chord's central angle, and the area is r^2/2 (2 theta - sin 2 theta) written with d. The
// clamp makes t <= 0 give 0 and t >= d give the whole circle: at t = d, c = -1, the atan is zero,
// adding pi gives theta = pi and the area is pi d^2/4.
double circular_segment_area(double d, double t) {
  if (d <= 0.0) return 0.0;
  const double c = std::clamp(1.0 - t / (d / 2.0), -1.0, 1.0);
  double theta;
  // On the centre line c is zero and the atan quotient would divide by zero; theta = pi/2 gives
  // half the circle.
  if (std::fabs(c) < 1.0e-12) {
    theta = kPiValue / 2.0;
  } else {
    theta = std::atan(std::sqrt(1.0 - c * c) / c);
    // Past the centre c is negative and atan returns an angle in (-pi/2, 0), so adding pi puts
    // theta in the second quadrant.
    if (c < 0.0) theta += kPiValue;
  }
  return d * d / 8.0 * (2.0 * theta - std::sin(2.0 * theta));
}

// Area of a closed polygon below the line y = y_line; vertices must run counterclockwise for a
// positive result, and any beyond kMaxOutlineVertices are ignored.
double polygon_area_below(const double* x, const double* y, int n, double y_line) {
  // One pass of Sutherland-Hodgman clipping against the half-plane y <= y_line.
  double cx[2 * kMaxOutlineVertices + 2];
  // Each edge adds at most two points, so twice the vertex limit suffices.
  double cy[2 * kMaxOutlineVertices + 2];
  int m = 0;
  n = std::min(n, kMaxOutlineVertices);
  auto crossing = [&](int i, int j) {
    const double x1 = x[i], y1 = y[i], x2 = x[j], y2 = y[j];
    // x where the edge meets y_line; a vertical edge keeps its x, avoiding a zero divisor. It runs
    // only when the ends lie on opposite sides, so y1 never equals y2.
    cx[m] = x1 == x2 ? x1 : x1 + (y_line - y1) / ((y2 - y1) / (x2 - x1));
    cy[m] = y_line;
    ++m;
  };
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    const bool in1 = y[i] <= y_line;
    const bool in2 = y[j] <= y_line;
    // Both ends inside keeps the end vertex, leaving keeps only the crossing, and entering keeps
    // the crossing then the end vertex.
    if (in1 && in2) {
      cx[m] = x[j];
      cy[m] = y[j];
      ++m;
    } else if (in1) {
      crossing(i, j);
    } else if (in2) {
      crossing(i, j);
      cx[m] = x[j];
      cy[m] = y[j];
      ++m;
    }
  }
  // Fewer than three points means the polygon lies above the line or only touches it, so it has no
  // area below.
  if (m < 3) return 0.0;
  double twice = 0.0;
  // Shoelace sum of the clipped polygon: for the square from -1 to 1 with y_line = 0 the clipped
  // rectangle gives 2.
  for (int k = 0; k < m; ++k) {
    const int l = (k + 1) % m;
    twice += cx[k] * cy[l] - cx[l] * cy[k];
  }
  return twice / 2.0;
}

// Slice i holds y when its top is at or above y and its lower boundary is strictly below it, so a
// y on a boundary goes to the slice above and a y on the top face gives slice 1.
int fn_FindSliceY(const SectionWorkspace& s, double y, Diagnostics& d) {
  for (int i = 1; i <= kSlices; ++i) {
    if (slice_top(s, i) >= y && slice_top(s, i + 1) < y) return i;
  }
  // A bar or core outside the section: inconsistent geometry. Report it and
  // keep the area in the nearest end slice so that nothing is lost.
  Channel& rep = d.report_channel();
  write_line(rep, "Error in fn_FindSliceY - Yreal out of legal range");
  write_line(rep, rep.line().a("Yreal = ").f(y, 10, 4));
  for (int i = 1; i <= kSlices; ++i) {
    write_line(rep, rep.line().a("i = ").i(i, 2).a("  SliceY = ").f(slice_top(s, i), 10, 4));
  }
  // A y above the top face maps to slice 1; any other y not found, including one exactly on the
  // bottom face, maps to the last slice.
  return y > s.depth / 2.0 ? 1 : kSlices;
}

// Gross concrete area of each slice, before the later passes take out casing, core and bars.
void compute_concrete_slice_areas(SectionWorkspace& s) {
  const double h = s.slice_thickness;
  switch (s.section_class) {
    case kClassSquare:
    case kClassSquareWithCore:
      // Equal rectangular strips; a square core is removed later by the core pass.
      for (int i = 1; i <= kSlices; ++i) s.concrete_area(i) = s.depth * s.width / kSlices;
      break;
    case kClassNoncircular:
    case kClassComposite: {
      // Slices start at the polygon's highest vertex, and each area is the area below the slice's
      // top minus the area below its lower boundary.
      double y_max = s.vertex_y(1);
      for (int k = 2; k <= s.n_vertices; ++k) y_max = std::max(y_max, s.vertex_y(k));
      const double* vx = s.vertex_x.data();
      const double* vy = s.vertex_y.data();
      for (int i = 1; i <= kSlices; ++i) {
        const double top = y_max - (i - 1) * h;
        s.concrete_area(i) =
            polygon_area_below(vx, vy, s.n_vertices, top) - polygon_area_below(vx, vy, s.n_vertices, top - h);
      }
      break;
    }
    case kClassRound:
    case kClassPipeInsert:
    case kClassCasing:
    case kClassCasingAndCore: {
      double above = 0.0;
      for (int i = 1; i <= kSlices; ++i) {
        // Cumulative segment areas from the top, the last slice closing on the full circle so the
        // slices sum to it exactly.
        const double cumulative = i == kSlices ? circle_area(s.depth) : circular_segment_area(s.depth, i * h);
        s.concrete_area(i) = cumulative - above;
        above = cumulative;
      }
      break;
    }
    default:
      break;  // steel pipe: no concrete
  }
}

// An out-of-range count is reported and n_bars set to zero, leaving the section without steel.
void Compute_Rebar_Slice_Areas(SectionWorkspace& s, Diagnostics& d) {
  if (s.n_bars < 0 || s.n_bars > kMaxBars) {
    Channel& rep = d.report_channel();
    write_line(rep, rep.line()
                        .a("Error in Compute_Rebar_Slice_Areas - NumBars out of valid range = ")
                        .i0(s.n_bars)
                        .a(" (more than ")
                        .i0(kMaxBars)
                        .a(" bars)"));
    s.n_bars = 0;
    return;
  }
  for (int b = 1; b <= s.n_bars; ++b) {
    const SectionBar& bar = s.bars(b);
    if (bar.area <= 0.0) continue;
    // Cut as a circle of the bar's area centred on the bar. A strand's area
    // (seven wires) is well below that of a circle of its nominal diameter, and
    // even a bar's listed diameter differs a little from the diameter of its
    // nominal area: cut from the top of the listed diameter, the area would sit
    // (d - d_eq) / 2 above the centre, and a symmetric section would carry a
    // moment at zero curvature under any thrust.
    const double equivalent = std::sqrt(4.0 * bar.area / kPiValue);
    // Example: a bar of area 0.79 has an equivalent diameter of sqrt(4 x 0.79 / pi), about 1.003,
    // so its circle spans about 0.50 above and below its centre.
    const double y_top = bar.y + equivalent / 2.0;
    spread_circle(s, y_top, y_top - equivalent, equivalent, bar.area, s.steel_area, d);
  }
  // Concrete displaced by steel is not counted twice.
  for (int i = 1; i <= kSlices; ++i) s.concrete_area(i) -= s.steel_area(i);
}

// Ring area of the casing or pipe wall per slice, as outer circle segments minus inner ones; the
// outer circle is measured from the top face, which matches because depth equals the casing
// diameter for these classes.
void Compute_Casing_Slice_Areas(SectionWorkspace& s) {
  const double d = s.casing_diameter;
  const double t = s.casing_wall;
  const double inner = d - 2.0 * t;
  const double h = s.slice_thickness;
  for (int i = 1; i <= kSlices; ++i) {
    double area = 0.0;
    // A zero wall gives no casing area and leaves the concrete untouched.
    if (t > 0.0) {
      const double outer_area = circular_segment_area(d, i * h) - circular_segment_area(d, (i - 1) * h);
      // The inner circle's top lies one wall thickness below the top.
      const double inner_area = circular_segment_area(inner, i * h - t) - circular_segment_area(inner, (i - 1) * h - t);
      area = outer_area - inner_area;
    }
    s.casing_area(i) = area;
    // Net area of concrete = area of concrete - area of casing.
    if (s.section_class == kClassCasing || s.section_class == kClassCasingAndCore) s.concrete_area(i) -= area;
  }
}

// The core circle of diameter d is centred at core_y; its outer area leaves the concrete, the ring
// between outer and inner circles is core steel, and the inner area is core concrete only when
// filled. A void has a zero wall, so inner equals outer and the core carries neither steel nor
// concrete.
void Compute_Core_Slice_Areas(SectionWorkspace& s, Diagnostics& diag) {
  const double d = s.core_diameter;
  if (d <= 0.0) return;
  const double top = s.core_y + d / 2.0;
  s.first_core_slice = fn_FindSliceY(s, top, diag);
  s.last_core_slice = fn_FindSliceY(s, top - d, diag);
  Table<double, kSlices> outer;
  Table<double, kSlices> inner;
  spread_circle(s, top, top - d, d, circle_area(d), outer, diag);
  // A wall of half the diameter or more leaves no inner circle, so the whole core is steel.
  const double d_in = std::max(0.0, d - 2.0 * s.core_wall);
  if (d_in > 0.0) {
    // Spread over the core's slices; the inner top lies one wall below.
    double above = 0.0;
    const int first = s.first_core_slice, last = s.last_core_slice;
    for (int i = first; i < last; ++i) {
      // The cumulative scheme of spread_circle, measured from the inner top one wall below the
      // outer top and kept within the outer circle's slices.
      const double cumulative = circular_segment_area(d_in, top - s.core_wall - slice_top(s, i + 1));
      inner(i) += cumulative - above;
      above = cumulative;
    }
    inner(last) += circle_area(d_in) - above;
  }
  for (int i = 1; i <= kSlices; ++i) {
    // Area of concrete after subtracting the outer area of the core.
    s.concrete_area(i) -= outer(i);
    s.core_steel_area(i) = outer(i) - inner(i);
    s.core_concrete_area(i) = s.core_filled ? inner(i) : 0.0;
  }
}

// Places n bundles of m bars on a circle of centre radius (d - d_b)/2 - cover, bundle k at angle 2
// pi k / n from the +x axis, its bars numbered k m + 1 to k m + m. A bar wider than the pile or a
// non-positive diameter returns false with no bars; other input errors are written and stopped but
// still return true.
bool compute_bar_positions_on_circle(double d, double cover, double d_b, double a_b, int n, int m, SectionWorkspace& s,
                                     Diagnostics& diag) {
  s.bars.fill(SectionBar{});
  s.n_bars = 0;
  if (d_b > d) {
    write_placement_error(diag, RuntimeError::kBarWiderThanPile, kInputProblem,
                          "          Rebar diameter is greater than pile diameter.");
    return false;
  }
  if (d <= 0.0) {
    write_placement_error(diag, RuntimeError::kPileDiameterZero, kInputProblem,
                          "          Pile diameter is less than zero.");
    return false;
  }
  if (cover <= 0.0)
    write_placement_error(diag, RuntimeError::kCoverZero, kInputProblem,
                          "          Clear cover over rebar is less than zero.");
  if (n < 1 || n > kMaxBars)
    write_placement_error(diag, RuntimeError::kBundleCount, kInputProblem,
                          "          Number of bar bundles is less than zero or greater than 300.");
  if (m < 1 || m > 3)
    write_placement_error(diag, RuntimeError::kBarsPerBundle, kInputProblem,
                          "          Number of bars per bundle is less than zero or greater than 3.");
  const double listed = d_b;
  // A diameter of magnitude above 100 is left out of the radius, while the bars still carry the
  // listed value.
  if (std::fabs(d_b) > 100.0) d_b = 0.0;
  // Example: d = 36, d_b = 1 and cover = 3 give r = 17.5 - 3 = 14.5.
  const double r = (d - d_b) / 2.0 - cover;
  if (r <= 0.0)
    write_placement_error(diag, RuntimeError::kBarCircle, "PROBLEM:  Calculation error for rebar positions.",
                          "          Computed diameter of rebar circle is less than or equal to zero.");
  // Counts that failed the checks above leave no bars placed.
  if (n < 1 || n > kMaxBars || m < 1 || m > 3) return true;
  s.n_bars = n * m;
  s.bars_per_bundle = m;
  s.positions_computed = true;
  // More bars than the table holds are reported by the slicing; none is placed.
  if (s.n_bars > kMaxBars) return true;
  auto put = [&](int b, double x, double y) { s.bars(b) = SectionBar{x, y, listed, a_b}; };
  const double step = 2.0 * kPiValue / n;
  // An arc of d_b at radius r, so the two bars of a bundle sit about one diameter apart, touching,
  // astride the bundle's angle.
  const double spread = r != 0.0 ? d_b / r : 0.0;  // angle between the bars of a bundle
  for (int k = 0; k < n; ++k) {
    const double theta = k * step;
    const int first = k * m + 1;
    if (m == 1) {
      // A single bar goes to the centre of the section.
      if (n == 1) {
        put(first, 0.0, 0.0);
      } else {
        put(first, r * std::cos(theta), r * std::sin(theta));
      }
      continue;
    }
    // A single bundle puts its pair side by side across the centre.
    if (n == 1) {
      put(first, -d_b / 2.0, 0.0);
      put(first + 1, d_b / 2.0, 0.0);
    } else {
      put(first, r * std::cos(theta - spread / 2.0), r * std::sin(theta - spread / 2.0));
      put(first + 1, r * std::cos(theta + spread / 2.0), r * std::sin(theta + spread / 2.0));
    }
    if (m == 3) {
      // The third bar sits sqrt(3)/2 diameters inward of the pair and touches both, as in an
      // equilateral triangle.
      const double inward = r - kHalfRootThree * d_b;
      put(first + 2, inward * std::cos(theta), inward * std::sin(theta));
    }
  }
  return true;
}

// Lays n strands around a square of half-side a: bottom row left to right, right side upward, top
// row right to left, left side downward, numbered in that order. When n % 4 is 1 or 3 the last
// strand goes to the centre. k strands fill each row, and pattern 1 adds one per row when n % 4 is
// 2 or 3. Example: n = 8 gives k = 3, strands 1 to 3 along the bottom, 4 at (a, 0), 5 to 7 along
// the top and 8 at (-a, 0).
void place_strands_on_square(SectionWorkspace& s, int n, int pattern, double a, double d_s, double area) {
  s.bars.fill(SectionBar{});
  s.n_bars = n;
  if (n < 1) return;
  const int q = n / 4, r = n % 4;
  const int m = (r == 0 || r == 2) ? n : n - 1;
  const int h = m / 2;
  const int stored = std::min(n, kMaxStrands);
  auto put = [&](int b, double x, double y) {
    // Strands beyond the table are dropped while n_bars keeps the full count.
    if (b >= 1 && b <= stored) s.bars(b) = SectionBar{x, y, d_s, area};
  };
  if (m != n) put(n, 0.0, 0.0);  // an odd strand goes to the centre
  const int k = (pattern == 1 && (r == 2 || r == 3)) ? q + 2 : q + 1;
  // A k of 1 skips the rows, avoiding a zero divisor.
  if (k - 1 > 0) {
    const double spacing = 2.0 * a / (k - 1);
    for (int j = 1; j <= k; ++j) {
      put(j, -a + (j - 1) * spacing, -a);    // bottom row, left to right
      put(h + j, a - (j - 1) * spacing, a);  // top row, right to left
    }
  }
  // Right-side strands sit evenly between the corner strands of the two rows.
  const int right = h - k;
  if (right >= 1) {
    const double spacing = 2.0 * a / (right + 1);
    for (int j = 1; j <= right; ++j) put(k + j, a, -a + j * spacing);
  }
  const int left = m - h - k;
  if (left >= 1) {
    const double spacing = 2.0 * a / (left + 1);
    for (int j = 1; j <= left; ++j) put(h + k + j, -a, a - j * spacing);
  }
}

// Clear distance between two neighbouring bars, using the first bar's diameter: bars 1 and 2 for
// single bars, otherwise the second bar of bundle 1 and the first of bundle 2, which is bar 3 for
// pairs and bar 4 for triples, skipping the inner third bar. It returns 0 unless positions were
// computed and both bars exist.
double edge_to_edge_bar_spacing(const SectionWorkspace& s) {
  int b1 = 1, b2 = 2;
  if (s.bars_per_bundle == 2) b1 = 2, b2 = 3;
  if (s.bars_per_bundle == 3) b1 = 2, b2 = 4;
  if (!s.positions_computed || s.n_bars < b2 || s.n_bars > kMaxBars) return 0.0;
  const SectionBar& p = s.bars(b1);
  const SectionBar& q = s.bars(b2);
  return std::hypot(p.x - q.x, p.y - q.y) - p.diameter;
}

// Finds the smallest clear gap over all bar pairs and records the pair. Gaps of 1e-4 or less count
// as touching bundle bars and are skipped, and on ties the first pair found is kept. With no
// qualifying pair, the gap and both bar numbers stay 0.
void minimum_clear_spacing(SectionWorkspace& s) {
  s.min_clear_spacing = 0.0;
  s.min_spacing_bar1 = s.min_spacing_bar2 = 0;
  const int n = std::min(s.n_bars, kMaxBars);
  bool found = false;
  for (int i = 1; i <= n; ++i) {
    for (int j = i + 1; j <= n; ++j) {
      const SectionBar& p = s.bars(i);
      const SectionBar& q = s.bars(j);
      const double clear = std::hypot(p.x - q.x, p.y - q.y) - (p.diameter + q.diameter) / 2.0;
      if (clear <= 1.0e-4) continue;  // bars of one bundle touch
      if (!found || clear < s.min_clear_spacing) {
        found = true;
        s.min_clear_spacing = clear;
        s.min_spacing_bar1 = i;
        s.min_spacing_bar2 = j;
      }
    }
  }
}

// Dimensions must be set before bars and strands, which read depth, and placement must come before
// the slice passes.
void build_section_geometry(const PileSection& ps, int section, UnitSystem units, SectionWorkspace& s, Diagnostics& d) {
  reset_geometry(s);
  s.section = section;
  s.type = ps.type;
  s.section_class = section_class_of(ps);
  s.si = units == UnitSystem::kSi;
  // Stresses are held in psi (USCS) and used in ksi; SI stays in kPa.
  const double stress = s.si ? 1.0 : 1.0 / 1000.0;

  s.width = 0.0;
  switch (ps.type) {
    case kRectangularConcrete:
      s.depth = ps.section_depth;
      s.width = ps.section_width;
      break;
    case kCasedShaft:
    case kCasedShaftWithCore:
      // The casing's outer diameter when given as positive, otherwise the pile diameter.
      s.depth = ps.casing.outer_diameter > 0.0 ? ps.casing.outer_diameter : ps.diameter;
      s.casing_diameter = s.depth;
      s.casing_wall = ps.casing.wall;
      s.casing_fy = ps.casing.fy * stress;
      s.casing_e = ps.casing.modulus * stress;
      if (ps.type == kCasedShaftWithCore) {
        s.core_diameter = ps.core.outer_diameter;
        s.core_wall = ps.core.wall;
        s.core_filled = ps.core_filled;
        s.core_fy = ps.core.fy * stress;
        s.core_e = ps.core.modulus * stress;
      }
      break;
    case kSteelPipe:
      s.depth = ps.pipe.outer_diameter > 0.0 ? ps.pipe.outer_diameter : ps.diameter;
      s.casing_diameter = s.depth;
      s.casing_wall = ps.pipe.wall;
      s.casing_fy = ps.pipe.fy * stress;
      s.casing_e = ps.pipe.modulus * stress;
      break;
    default:
      s.depth = ps.diameter;
      s.width = ps.diameter;
      break;
  }
  if (has_void(ps.type)) {
    // A void is a core of no wall that is not filled.
    s.core_diameter = ps.void_diameter;
    s.core_filled = false;
  }
  // b is half the depth and a half of each flat: a square with chamfer c gets a = b - c, and an
  // octagon takes its flats from kOctagonCorner.
  if (s.section_class == kClassNoncircular || s.section_class == kClassComposite) {
    const double b = 0.5 * s.depth;
    const bool octagon = ps.type == kOctagonalPrestressed || ps.type == kOctagonalPrestressedVoid;
    const double a = octagon ? kOctagonCorner * s.depth : b - ps.chamfer;
    octagon_outline(s, a, b);
  }

  s.concrete_model = s.section_class == kClassSteelPipe ? kConcreteNone : kConcreteParabola;
  s.core_concrete_model = s.section_class == kClassCasingAndCore ? kCoreConcreteParabola : kCoreConcreteNone;
  s.fc = ps.concrete.fc * stress;
  if (ps.type == kSteelPipe) {
    s.steel_model = kSteelPipeModel;
  } else if (is_prestressed(ps.type)) {
    // The strand type, clamped to 0 to 5, selects one of six strand models counted from
    // kSteelStrandFirst.
    s.steel_model = kSteelStrandFirst + std::clamp(ps.strands.strand_type, 0, 5);
  } else {
    s.steel_model = kSteelRebar;
    s.fy = ps.rebar.fy * stress;
    s.es = ps.rebar.modulus * stress;
  }

  // slice_depth is each slice's mid-depth from the top face, so slice 1 sits at h/2.
  s.slice_thickness = s.depth / kSlices;
  for (int i = 1; i <= kSlices; ++i) s.slice_depth(i) = (i - 0.5) * s.slice_thickness;

  if (is_reinforced_concrete(ps.type)) build_bars(ps, s, d);
  if (is_prestressed(ps.type)) build_strands(ps, s, d);
  // A failed placement stops here, leaving the slice tables zero.
  if (d.failed()) return;

  // Concrete is filled first as gross area; casing, core and bars then subtract from it, so this
  // order must hold.
  compute_concrete_slice_areas(s);
  if (s.section_class == kClassCasing || s.section_class == kClassCasingAndCore || s.section_class == kClassSteelPipe)
    Compute_Casing_Slice_Areas(s);
  if (s.core_diameter > 0.0) Compute_Core_Slice_Areas(s, d);
  Compute_Rebar_Slice_Areas(s, d);

  // Totals are slice sums, so they carry the same net areas as the slices.
  s.total_concrete_area = s.total_steel_area = s.total_casing_area = 0.0;
  s.total_core_steel_area = s.total_core_concrete_area = 0.0;
  for (int i = 1; i <= kSlices; ++i) {
    s.total_concrete_area += s.concrete_area(i);
    s.total_steel_area += s.steel_area(i);
    s.total_casing_area += s.casing_area(i);
    s.total_core_steel_area += s.core_steel_area(i);
    s.total_core_concrete_area += s.core_concrete_area(i);
  }
  // Both spacings read bar positions only; edge spacing is zero for input bars, since
  // positions_computed stays false for them.
  s.edge_spacing = edge_to_edge_bar_spacing(s);
  minimum_clear_spacing(s);
}

}  // namespace varko
