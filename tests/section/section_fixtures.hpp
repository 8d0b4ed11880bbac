#pragma once
// Section records filled directly, in computation units (USCS: in, lb, psi),
// for the section model tests and the benchmark.

#include <cmath>
#include <numbers>

#include "engine/run_state.hpp"

namespace varko::testing {

constexpr double kPi = std::numbers::pi;

/// Area of the circle of diameter d.
inline double circle(double d) { return kPi * d * d / 4.0; }

/// Section 1 of the run, cleared, of the given type; USCS units.
inline PileSection& first_section(RunState& rs, SectionType type) {
  rs.problem.options.units = UnitSystem::kUscs;
  rs.problem.n_sections = 1;
  PileSection& ps = rs.problem.sections(1);
  ps = PileSection{};
  ps.type = type;
  ps.concrete.fc = 4000.0;
  return ps;
}

/// A drilled shaft of diameter d with n bars of the given size on a circle (60 ksi bars).
inline PileSection& drilled_shaft(RunState& rs, double d, int n_bars, double bar_diameter, double bar_area,
                                  double cover) {
  PileSection& ps = first_section(rs, SectionType::kDrilledShaft);
  ps.diameter = d;
  RebarInput& r = ps.rebar;
  r.circular_cage = true;
  r.fy = 60000.0;
  r.modulus = 29.0e6;
  r.n_positions = n_bars;
  r.bars_per_position = 1;
  r.n_bars = n_bars;
  r.bar_diameter = bar_diameter;
  r.bar_area = bar_area;
  r.cover = cover;
  return ps;
}

/// A rectangular pile of width b and depth h with bars given by position (60 ksi bars).
inline PileSection& rectangular_pile(RunState& rs, double b, double h) {
  PileSection& ps = first_section(rs, SectionType::kRectangularConcrete);
  ps.section_width = b;
  ps.section_depth = h;
  ps.rebar.fy = 60000.0;
  ps.rebar.modulus = 29.0e6;
  return ps;
}

/// Adds a bar to a section with input bar positions.
inline void add_bar(PileSection& ps, double diameter, double area, double x, double y) {
  RebarInput& r = ps.rebar;
  ++r.n_bars;
  r.bars(r.n_bars) = RebarBar{r.n_bars, diameter, area, x, y};
}

}  // namespace varko::testing
