#pragma once
// Moment-curvature analysis of a pile section: the curvature is stepped up
// and at each curvature the neutral axis is found that balances the internal
// axial force against the thrust (plane sections remain plane); each point
// gives the moment, EI = M / phi, extreme strains, largest stresses and run
// messages. The nominal moment capacity is taken at a compressive strain of
// 0.003 (ACI 318). Results are kept per thrust in SectionWorkspace::curves.

#include <span>

#include "core/units.hpp"
#include "input/problem_data.hpp"
#include "output/channels.hpp"
#include "output/diagnostics.hpp"
#include "section/section_workspace.hpp"

namespace varko {

/// Set-up of section number `section` from its record ps: geometry and
/// slices, concrete properties, effective prestress and the tensile cracking
/// load. Sets the error number on failure.
void Initialize_EI_Vars(const PileSection& ps, int section, UnitSystem units, SectionWorkspace& s, Diagnostics& d);

/// Base curvature increment (rad/in or rad/m) of the set-up section under the
/// thrust P (kips or kN; used by the steel pipe pile only).
double base_curvature_increment(const SectionWorkspace& s, double thrust);

/// Curvature of point j (1 to 150) of the schedule built on the base increment.
double scheduled_curvature(double delta, int j);

/// Internal axial force (kips or kN) with the neutral axis at depth y and the
/// curvature phi. Fills the slice strains and stresses and the cracked and
/// yielded flags.
double section_axial_force(SectionWorkspace& s, double y, double phi);

/// Moment about mid-depth (kip-in or kN-m) of the stresses of the last force evaluation.
double section_moment(const SectionWorkspace& s);

/// Depth of the neutral axis for the curvature phi under the thrust P.
/// Runtime Error 16 when it is not found in 1000 iterations.
double Find_Neutral_Axis(double phi, double thrust, SectionWorkspace& s, Diagnostics& d);

/// Prepares the curves of section number `section` for the thrusts (kips or
/// kN, at most 100).
void start_section_moment_curvature(int section, std::span<const double> thrusts, SectionWorkspace& s);
/// Computes the curve and nominal capacity of thrust k of the prepared section,
/// whose record is ps.
void compute_thrust_moment_curvature(const PileSection& ps, UnitSystem units, int k, SectionWorkspace& s,
                                     Diagnostics& d);
/// Computes the curves of section number `section` (record ps) for a list of thrusts.
void compute_section_moment_curvature(const PileSection& ps, int section, UnitSystem units,
                                      std::span<const double> thrusts, SectionWorkspace& s, Diagnostics& d);

}  // namespace varko
