#pragma once
// Bending tables of elastic sections (type 11).

#include "core/units.hpp"
#include "input/problem_data.hpp"
#include "section/section_tables.hpp"

namespace varko {

/// Linear moment versus EI tables of elastic section number `section`, whose
/// top has the properties `top`, for the thrusts (their plot records and
/// report line are report/section_report's).
void build_elastic_tables(int section, const PilePropertyPoint& top, const Thrusts& thrusts, UnitSystem units,
                          SectionTables& tables);

}  // namespace varko
