#pragma once
// The input echo: the problem written back to the output report file in input
// units, with the checks that need the whole input.

#include "engine/run_state.hpp"
#include "input/prepare.hpp"

namespace varko {

/// Writes every echo chapter and makes the whole-input checks; sets the error
/// number on failure (some errors let the echo go on, the last one stands).
/// The values derived from the problem (derive_input) are printed as given.
void write_input_echo(RunState& rs, const DerivedInput& derived);
/// The chapter "Pile Structural Properties and Geometry" with the pile width check.
void write_pile_chapter(RunState& rs);
/// The soil and rock layering chapter with its notes, warnings and summary table.
void write_soil_chapter(RunState& rs);
/// The LRFD chapters: the unfactored groups, the factors, the factored loads
/// and their thrust list.
void write_lrfd_loads(RunState& rs, const LrfdFactoredLoads& f);

}  // namespace varko
