#pragma once
// Bending tables of elastic sections (type 11).

#include "core/units.hpp"
#include "input/problem_data.hpp"
#include "output/channels.hpp"
#include "section/section_tables.hpp"

namespace varko {

/// Linear moment versus EI tables of elastic section number `section`, whose
/// top has the properties `top`, for the thrusts; their plot records and the
/// report line.
void build_elastic_tables(int section, const PilePropertyPoint& top, const Thrusts& thrusts, UnitSystem units,
                          Channel& rep, Channel& plot, SectionTables& tables);

}  // namespace varko
