#pragma once
// Working state of the section model: the section being computed, its slices,
// bars or strands, material constants, the moment-curvature working values and
// the per-thrust results that the bending tables and the section reports read.
// Everything is fixed-capacity and refilled for every section.

#include "core/capacities.hpp"
#include "core/table.hpp"
#include "core/type_codes.hpp"

namespace varko {

constexpr int kSlices = 100;              ///< horizontal slices of every section
constexpr int kMaxOutlineVertices = 300;  ///< vertices of a polygonal outline

/// Section classes: they decide the outline and the components carrying force.
constexpr int kClassNone = 0;
constexpr int kClassSquare = 1;          ///< "Square Pile"
constexpr int kClassSquareWithCore = 2;  ///< "Square Pile with Core"
constexpr int kClassRound = 3;           ///< "Drilled Shaft or Round Pile"
constexpr int kClassPipeInsert = 5;      ///< "Drilled Shaft with Pipe Insert"
constexpr int kClassCasing = 6;          ///< "Drilled Shaft with Permanent Casing"
constexpr int kClassCasingAndCore = 7;   ///< "Drilled Shaft with Casing and Core"
constexpr int kClassSteelPipe = 9;       ///< "Steel Pipe Pile"
constexpr int kClassNoncircular = 10;    ///< "Noncircular_Pile Shaft"
constexpr int kClassComposite = 11;      ///< "Composite Shaft"

/// Material model codes.
constexpr int kConcreteNone = 1;      ///< no concrete (steel pipe pile)
constexpr int kConcreteParabola = 2;  ///< Hognestad parabola with a straight descending line
constexpr int kCoreConcreteNone = 1;
constexpr int kCoreConcreteParabola = 2;
constexpr int kSteelPipeModel = 1;    ///< structural steel of a pipe pile
constexpr int kSteelRebar = 2;        ///< elastic-perfectly plastic reinforcing bars
constexpr int kSteelStrandFirst = 4;  ///< strand type code 0 gives model 4 ...
constexpr int kSteelStrandLast = 9;   ///< ... and code 5 gives model 9

/// A bar or strand as used in the computations (in or m from the section centre).
struct SectionBar {
  double x = 0.0;
  double y = 0.0;
  double diameter = 0.0;  ///< listed diameter, in or m
  double area = 0.0;      ///< in^2 or m^2
};

/// One converged point of a moment-curvature curve (kip, in, ksi or kN, m, kPa).
struct MomentCurvaturePoint {
  double curvature = 0.0;       ///< rad/in or rad/m
  double moment = 0.0;          ///< kip-in or kN-m
  double section_moment = 0.0;  ///< moment the section's forces carry, before the level is held
  double stiffness = 0.0;       ///< EI = M / phi, kip-in^2 or kN-m^2
  double neutral_axis = 0.0;    ///< depth below the compression face, in or m
  double max_compressive_strain = 0.0;
  double max_tensile_strain = 0.0;
  double max_concrete_stress = 0.0;  ///< ksi or kPa
  double max_steel_stress = 0.0;     ///< bars, strands or pipe wall, with sign
  double max_casing_stress = 0.0;
  double max_core_stress = 0.0;
  double rebar_tensile_strain = 0.0;  ///< strain of the most tensile bar (0 if none in tension)
  char message[3] = {' ', ' ', ' '};  ///< run messages C, Y/Z, T
};

/// The moment-curvature curve of one axial thrust and its nominal capacity.
struct ThrustCurve {
  double thrust = 0.0;  ///< kips or kN, compression positive
  int n_points = 0;
  double nominal_moment = 0.0;           ///< kip-in or kN-m
  double nominal_strain = 0.0;           ///< compressive strain at which the capacity was taken
  bool too_many_points = false;          ///< the 150-point warning applies
  bool small_strain_capacity = false;    ///< capacity reached below a strain of 0.003 (P > 0)
  bool cracking_above_capacity = false;  ///< the held cracking moment exceeds what the cracked section carries
  /// Moment about the pile axis at zero curvature (kip-in or kN-m): P e of a
  /// section whose steel is not centred on the axis; 0 when it is.
  double zero_curvature_moment = 0.0;
  bool eccentric = false;  ///< the curve does not start from zero moment at zero curvature
  /// Curvature at which the moment about the pile axis is zero (rad/in or
  /// rad/m): the origin of curvature of the bending-stiffness table of an
  /// eccentric section, 0 otherwise.
  double curvature_origin = 0.0;
  int first_table_point = 1;  ///< first point with a positive moment (0: none)
  Table<MomentCurvaturePoint, kMaxMeiPoints> points;
};

/// Working tables of the section model for one run.
struct SectionWorkspace {
  SectionWorkspace() {}  // NOLINT(modernize-use-equals-default): value-initialising it writes no room of the curves
  // Section being computed.
  int section = 0;                                       ///< section number (1-based), 0 before any
  SectionType type = SectionType::kRectangularConcrete;  ///< a section computed from its materials
  int section_class = kClassNone;
  bool si = false;     ///< SI computation units (kN, m, kPa)
  double depth = 0.0;  ///< D, extent of the outline in y, in or m
  double width = 0.0;  ///< rectangle width, in or m

  // Polygonal outline (classes 10 and 11), counter-clockwise.
  int n_vertices = 0;
  Table<double, kMaxOutlineVertices> vertex_x;
  Table<double, kMaxOutlineVertices> vertex_y;

  // Casing (classes 6, 7) or pipe wall (class 9).
  double casing_diameter = 0.0;
  double casing_wall = 0.0;
  // Core or void (classes 2, 5, 7, 11), centred on the section.
  double core_diameter = 0.0;
  double core_wall = 0.0;
  double core_y = 0.0;
  bool core_filled = false;
  int first_core_slice = 0;
  int last_core_slice = 0;

  // Slices, numbered from the compression face down.
  double slice_thickness = 0.0;
  Table<double, kSlices> slice_depth;  ///< depth of the slice centre below the top
  Table<double, kSlices> concrete_area;
  Table<double, kSlices> steel_area;  ///< bars or strands
  Table<double, kSlices> casing_area;
  Table<double, kSlices> core_steel_area;
  Table<double, kSlices> core_concrete_area;
  double total_concrete_area = 0.0;
  double total_steel_area = 0.0;
  double total_casing_area = 0.0;
  double total_core_steel_area = 0.0;
  double total_core_concrete_area = 0.0;

  // Per-slice working values of the last force evaluation.
  Table<double, kSlices> strain;
  Table<double, kSlices> concrete_stress;
  Table<double, kSlices> steel_stress;
  Table<double, kSlices> casing_stress;
  Table<double, kSlices> core_stress;
  Table<double, kSlices> core_concrete_stress;

  // Bars or strands used in the computations.
  int n_bars = 0;
  Table<SectionBar, kMaxBars> bars;
  bool has_strands = false;
  bool positions_computed = false;  ///< positions placed by the program (circle or square)
  int bars_per_bundle = 1;
  double edge_spacing = 0.0;  ///< clear spacing of neighbouring bundles, computed cages
  double min_clear_spacing = 0.0;
  int min_spacing_bar1 = 0;
  int min_spacing_bar2 = 0;

  // Material models and constants (ksi or kPa).
  int concrete_model = kConcreteParabola;
  int core_concrete_model = kCoreConcreteNone;
  int steel_model = kSteelRebar;
  double fc = 0.0;       ///< concrete compressive strength
  double ec = 0.0;       ///< concrete modulus
  double fr = 0.0;       ///< modulus of rupture, negative
  double e0 = 0.0;       ///< strain at peak stress
  double ecr = 0.0;      ///< tensile strain at fracture, negative
  double fc_drop = 0.0;  ///< 0.15 f'c, drop of the descending line
  double fy = 0.0;       ///< bar yield stress
  double es = 0.0;       ///< bar modulus
  double fpu = 0.0;      ///< strand strength
  double strand_modulus = 0.0;
  double casing_fy = 0.0, casing_e = 0.0;
  double core_fy = 0.0, core_e = 0.0;

  // Prestress.
  double initial_prestress = 0.0;          ///< lb or kN
  double effective_prestress = 0.0;        ///< lb or kN
  double prestrain_concrete = 0.0;         ///< e_ce, positive
  double prestrain_strands = 0.0;          ///< e_se, negative
  double prestress_concrete_stress = 0.0;  ///< f_pc = e_ce Ec
  int prestress_reported_section = 0;      ///< section whose prestress block was written

  double cracking_tension_load = 0.0;  ///< tensile load for cracking of concrete, kips or kN (negative)

  // State flags during one thrust.
  bool cracked = false;
  bool net_tension_cracked = false;
  double zero_curvature_moment = 0.0;  ///< moment about the pile axis at zero curvature of an eccentric section
  bool yielded = false;
  bool stop = false;

  // Moment-curvature working values.
  double curvature_increment = 0.0;  ///< base increment Delta, rad/in or rad/m
  double neutral_axis_estimate = 0.0;
  int n_thrusts = 0;
  LazyTable<ThrustCurve, kMaxThrusts> curves;
};

}  // namespace varko
