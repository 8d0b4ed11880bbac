#pragma once
// Nominal axial structural capacities of a pile section (squash load in
// compression, yield of the steel in tension), ACI 318 (22.4.2.2:
// Po = 0.85 f'c (Ag - Ast) + fy Ast) and the PCI Design Handbook for
// prestressed piles (Pn = (0.85 f'c - 0.60 f_pc) Ag, Nt = As fpu).

#include "section/section_workspace.hpp"

namespace varko {

/// Nominal axial capacities in kips (USCS) or kN (SI); compression positive, tension negative.
struct AxialCapacities {
  double compression = 0.0;
  double tension = 0.0;
};

/// Capacities of the section set up in s (geometry, slices and material
/// constants in ksi or kPa, areas in in^2 or m^2).
AxialCapacities nominal_axial_capacities(const SectionWorkspace& s);

}  // namespace varko
