#pragma once
// Named codes of the input file: the section type of a pile section and the
// load type of a pile-head load case. The enumerators keep the numbers that the
// input file gives and the reports print.

namespace varko {

/// Section type: the integer on a section's type line, by the construction of
/// the pile. A type line of -3 is read as kCasedShaftWithCore with the core void,
/// and -13 as kUserNonlinearEI with points of moment and curvature.
enum class SectionType : int {
  kRectangularConcrete = 0,        ///< rectangular concrete pile
  kDrilledShaft = 1,               ///< drilled shaft (bored pile)
  kCasedShaft = 2,                 ///< drilled shaft with permanent steel casing
  kCasedShaftWithCore = 3,         ///< drilled shaft with casing and a steel core, filled or hollow
  kSteelPipe = 4,                  ///< steel pipe pile
  kCircularPrestressed = 5,        ///< circular prestressed concrete pile
  kCircularPrestressedVoid = 6,    ///< circular prestressed pile with a hollow core
  kSquarePrestressed = 7,          ///< square prestressed pile, corners plain or chamfered
  kSquarePrestressedVoid = 8,      ///< square prestressed pile with a hollow core
  kOctagonalPrestressed = 9,       ///< octagonal prestressed pile
  kOctagonalPrestressedVoid = 10,  ///< octagonal prestressed pile with a hollow core
  kElastic = 11,                   ///< elastic pile of given E, A and I
  kElasticWithCapacity = 12,       ///< elastic pile with a specified plastic moment capacity
  kUserNonlinearEI = 13,           ///< pile with a user-defined moment versus bending stiffness table
  kMicropile = 14,                 ///< micropile
};

/// The number written in the input file and the reports for a section type.
constexpr int code(SectionType t) { return static_cast<int>(t); }

/// Prestressed concrete piles (circular, square and octagonal, solid or hollow).
constexpr bool is_prestressed(SectionType t) {
  return t >= SectionType::kCircularPrestressed && t <= SectionType::kOctagonalPrestressedVoid;
}

/// Concrete piles and drilled shafts reinforced with bars (rectangular pile,
/// drilled shaft, with casing, with casing and core).
constexpr bool is_reinforced_concrete(SectionType t) {
  return t >= SectionType::kRectangularConcrete && t <= SectionType::kCasedShaftWithCore;
}

/// Drilled shafts, plain, cased, or cased with a core.
constexpr bool is_drilled_shaft(SectionType t) {
  return t >= SectionType::kDrilledShaft && t <= SectionType::kCasedShaftWithCore;
}

/// Prestressed piles with a hollow core (circular, square or octagonal).
constexpr bool has_void(SectionType t) {
  return t == SectionType::kCircularPrestressedVoid || t == SectionType::kSquarePrestressedVoid ||
         t == SectionType::kOctagonalPrestressedVoid;
}

/// Elastic piles, with or without a moment capacity: bending stiffness given, not computed.
constexpr bool is_elastic(SectionType t) {
  return t == SectionType::kElastic || t == SectionType::kElasticWithCapacity;
}

/// Sections whose moment-curvature relation is computed from their geometry and
/// materials (concrete piles and shafts, the steel pipe, prestressed piles).
constexpr bool is_computed_section(SectionType t) {
  return t >= SectionType::kRectangularConcrete && t <= SectionType::kOctagonalPrestressedVoid;
}

/// Pile-head load type: which two conditions a load case gives at the pile head
/// (the integer of the load-case line).
enum class HeadLoadType : int {
  kShearMoment = 1,               ///< shear force V and bending moment M
  kShearSlope = 2,                ///< shear force V and pile-head slope S
  kShearRotationalStiffness = 3,  ///< shear force V and rotational restraint R (moment per radian)
  kDeflectionMoment = 4,          ///< lateral deflection y and bending moment M
  kDeflectionSlope = 5,           ///< lateral deflection y and pile-head slope S
};

/// The number written in the input file and the reports for a pile-head load type.
constexpr int code(HeadLoadType t) { return static_cast<int>(t); }

/// Load types that give the pile-head shear (the others give the deflection).
constexpr bool gives_shear(HeadLoadType t) { return t <= HeadLoadType::kShearRotationalStiffness; }

/// Load types that give the pile-head moment.
constexpr bool gives_moment(HeadLoadType t) {
  return t == HeadLoadType::kShearMoment || t == HeadLoadType::kDeflectionMoment;
}

}  // namespace varko
