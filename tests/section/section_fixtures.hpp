#pragma once
// Section records filled directly, in computation units (USCS: in, lb, psi),
// with the workspace they are set up in and the diagnostics of their
// computations, for the section model tests and the benchmark.

#include <cmath>
#include <memory>
#include <numbers>
#include <span>

#include "input/problem_data.hpp"
#include "output/diagnostics.hpp"
#include "section/moment_curvature.hpp"
#include "section/section_geometry.hpp"
#include "section/section_workspace.hpp"

namespace varko::testing {

constexpr double kPi = std::numbers::pi;

/// Area of the circle of diameter d.
inline double circle(double d) { return kPi * d * d / 4.0; }

/// What a section computation reads and writes: section 1's record, the unit
/// system, the section workspace and the diagnostics (report channel, error
/// number, warnings).
struct SectionCase {
  PileSection ps;
  UnitSystem units = UnitSystem::kUscs;
  SectionWorkspace ws;
  Diagnostics diag;

  /// Geometry and slices of section 1.
  void build_geometry() { build_section_geometry(ps, 1, units, ws, diag); }
  /// The whole set-up of section 1 (geometry, materials, prestress).
  void initialize() { Initialize_EI_Vars(ps, 1, units, ws, diag); }
  /// The curves of section 1 for the thrusts (kips or kN).
  void moment_curvature(std::span<const double> thrusts) {
    compute_section_moment_curvature(ps, 1, units, thrusts, ws, diag);
  }
};

/// A fresh section case (too large for the stack).
inline std::unique_ptr<SectionCase> make_section_case() { return std::make_unique<SectionCase>(); }

/// The section record ps, cleared, of the given type, in USCS units.
inline PileSection& first_section(PileSection& ps, SectionType type) {
  ps = PileSection{};
  ps.type = type;
  ps.concrete.fc = 4000.0;
  return ps;
}

/// A drilled shaft of diameter d with n bars of the given size on a circle (60 ksi bars).
inline PileSection& drilled_shaft(PileSection& section, double d, int n_bars, double bar_diameter, double bar_area,
                                  double cover) {
  PileSection& ps = first_section(section, SectionType::kDrilledShaft);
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
inline PileSection& rectangular_pile(PileSection& section, double b, double h) {
  PileSection& ps = first_section(section, SectionType::kRectangularConcrete);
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
