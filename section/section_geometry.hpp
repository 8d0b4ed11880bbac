#pragma once
// Section geometry: section classes and outlines, the 100 horizontal slices
// and the areas of concrete, bars or strands, casing, core steel and core
// concrete in every slice; automatic bar and strand positions; bar spacing.
// Coordinates: origin at the centre of the gross section, y up toward the
// compression face; slices are numbered from the compression face down.

#include "core/units.hpp"
#include "input/problem_data.hpp"
#include "output/diagnostics.hpp"
#include "section/section_workspace.hpp"

namespace varko {

/// Section class of a section type (0 to 10), or kClassNone for the others.
int section_class_of(const PileSection& ps);

/// Area of the segment of a circle of diameter d between its top and the
/// depth t below its top; t outside the circle is clamped.
double circular_segment_area(double d, double t);

/// Area of the part of a closed polygon (n vertices, counter-clockwise) at or
/// below the horizontal line y_line: half-plane clipping and the shoelace formula.
double polygon_area_below(const double* x, const double* y, int n, double y_line);

/// Slice that holds y (upper boundary at or above y, lower boundary below y).
/// A y outside the section is reported and the nearest end slice is returned.
int fn_FindSliceY(const SectionWorkspace& s, double y, Diagnostics& d);

/// Concrete slice areas of the section's outline (before steel is taken out).
void compute_concrete_slice_areas(SectionWorkspace& s);
/// Spreads every bar or strand over the slices it crosses and takes the bar
/// areas out of the concrete.
void Compute_Rebar_Slice_Areas(SectionWorkspace& s, Diagnostics& d);
/// Casing or pipe-wall areas per slice; the casing classes lose them from the concrete.
void Compute_Casing_Slice_Areas(SectionWorkspace& s);
/// Core steel, core concrete and void areas per slice.
void Compute_Core_Slice_Areas(SectionWorkspace& s, Diagnostics& diag);

/// Places n bundles of m bars of diameter d_b and area a_b on a circle inside
/// a circle of diameter d with clear cover c (into s.bars). Runtime Errors 39
/// and 40 end the placement and return false; 41 to 44 are recorded and the
/// placement goes on where it can.
bool compute_bar_positions_on_circle(double d, double cover, double d_b, double a_b, int n, int m, SectionWorkspace& s,
                                     Diagnostics& diag);
/// Places n strands on the perimeter of a square of half-width a (pattern 1 or 2).
void place_strands_on_square(SectionWorkspace& s, int n, int pattern, double a, double d_s, double area);

/// Clear spacing of the neighbouring bundles of a computed cage.
double edge_to_edge_bar_spacing(const SectionWorkspace& s);
/// Smallest clear spacing over all pairs of bars that do not touch; sets the pair.
void minimum_clear_spacing(SectionWorkspace& s);

/// Builds the class, dimensions, bar or strand list, slices and slice areas of
/// section number `section` from its record ps, in the run's units. Sets the
/// error number on failure.
void build_section_geometry(const PileSection& ps, int section, UnitSystem units, SectionWorkspace& s, Diagnostics& d);

}  // namespace varko
