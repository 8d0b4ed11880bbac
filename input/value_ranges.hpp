#pragma once
// The ranges of the input values that the soil and section models use, in one
// table: outside its physical limits a value is an input error (no soil, rock
// or pile material has it, or the model cannot work with it); inside them but
// outside the range usual in practice it is a warning that names the value, its
// line, the usual range in the run's units and the unit slip that most often
// gives such a value. The checks are made as the values are read, so that the
// message names the line the reader is on.

#include "core/type_codes.hpp"
#include "input/free_format.hpp"
#include "input/problem_data.hpp"

namespace varko::detail {

/// Checks the values of one parameter line (the top or the bottom line) of
/// soil layer `layer_number`, just read. False after an input error.
bool check_soil_line(InputReader& in, int layer_number, const SoilLayer& layer, bool bottom);

/// The section values that have a range.
enum class SectionValue {
  kLength,            ///< length of the section along the pile (ft or m)
  kWidth,             ///< diameter or width used for the p-y curves
  kSectionDepth,      ///< depth of a rectangular section
  kVoidDiameter,      ///< hollow core of a prestressed pile
  kCasingDiameter,    ///< outer diameter of the casing of a drilled shaft
  kTubeDiameter,      ///< outer diameter of a steel pipe pile or core
  kWallThickness,     ///< wall of a steel pipe, casing or core
  kConcreteStrength,  ///< f'c
  kConcreteTensile,   ///< tensile strength given in place of the default
  kSteelYield,        ///< yield stress of bars, pipe, casing or core
  kSteelModulus,      ///< elastic modulus of bars, pipe, casing or core
  kElasticModulus,    ///< modulus of an elastic section (any material)
};

/// Checks one value of section `section` of type `type`, just read and stored
/// (SI lengths already in metres). `related` is the diameter or width that a
/// wall thickness or a void belongs to (stored units), else 0. False after an
/// input error.
bool check_section_value(InputReader& in, int section, SectionType type, SectionValue what, double stored,
                         double related = 0.0);

}  // namespace varko::detail
