#pragma once
// Stress-strain laws of the section materials: concrete (Hognestad parabola
// with a straight descending line), core concrete, reinforcing bars,
// prestressing strands (PCI design handbook laws) and structural steel; the
// derived concrete properties (ACI 318: Ec = 57000 sqrt(f'c), modulus of
// rupture 7.5 sqrt(f'c)) and the effective prestress. Compression positive.

#include <cmath>

#include "input/problem_data.hpp"
#include "output/diagnostics.hpp"
#include "section/section_workspace.hpp"

namespace varko {

/// The material constants of the section model were fixed as single-precision
/// values and are used in double-precision arithmetic: a limit such as 0.0038
/// is 0.003800000064074993. Every such constant is written through this.
constexpr double single(float v) { return static_cast<double>(v); }

constexpr double kStrainNominal = single(0.003f);       ///< strain at the nominal capacity (ACI 318)
constexpr double kStrainCrushing = single(0.0038f);     ///< end of the descending line, crushing
constexpr double kStrainTension = single(0.005f);       ///< tension-controlled limit (ACI 318)
constexpr double kKpaPerKsi = single(6894.7573f);       ///< 6894.75732421875 kPa per ksi
constexpr double kPeakStrainFactor = single(1.7f);      ///< e0 = 1.7 f'c / Ec
constexpr double kDescendingDrop = single(0.15f);       ///< drop to 0.85 f'c at 0.0038 (Hognestad)
constexpr double kRuptureRebar = single(0.0075f);       ///< 7.5 sqrt(f'c psi), ksi per sqrt(psi)
constexpr double kRupturePrestressed = single(0.004f);  ///< 4 sqrt(f'c psi) for strands and pipes
constexpr double kCrushedStress = single(0.001f);       ///< token stress of a crushed slice

/// Properties of a strand by type and size (in, in^2, psi); valid false for an unknown size.
struct StrandProperties {
  bool valid = false;
  double diameter = 0.0;
  double area = 0.0;
  double fpu = 0.0;
};

/// Strand diameter, area and strength for strand type 0 to 5 and the size code.
StrandProperties strand_properties(int strand_type, int size_code);
/// Strand modulus of the section record for a strand type: ksi (USCS) or kPa (SI).
double strand_section_modulus(int strand_type, bool si);
/// Report text of a strand type ("PCI 270" ...), empty outside 0 to 5.
const char* strand_type_name(int strand_type);

/// Concrete properties for the steel model: Ec, fr, e0, ecr and the 0.15 f'c
/// drop from f'c (ksi in USCS, kPa in SI). fr uses 7.5 sqrt(f'c) for bar
/// sections and 4 sqrt(f'c) otherwise.
void derive_concrete_properties(SectionWorkspace& s);

/// Concrete properties printed in the section report and used by the axial
/// capacity checks: the 7.5 sqrt(f'c) rupture modulus for every section.
/// f'c in ksi (USCS) or kPa (SI); results in the same unit.
struct ReportConcreteProperties {
  double ec = 0.0, fr = 0.0, e0 = 0.0, ecr = 0.0;
};
ReportConcreteProperties report_concrete_properties(double fc, bool si);

// The stresses of a slice are evaluated for every slice of every trial of the
// neutral-axis search, so they are defined here, where the search can inline them.

/// Concrete stress of a slice; may set s.cracked (slices run from the top down).
inline double concrete_stress(SectionWorkspace& s, double strain) {
  if (strain > kStrainCrushing) return kCrushedStress;
  if (s.e0 <= 0.0) return 0.0;
  const double x = std::fabs(strain) / s.e0;
  if (strain > 0.0) {
    if (x < 1.0) return s.fc * (2.0 * x - x * x);
    if (s.e0 >= kStrainCrushing) return s.fc;
    // Straight line from f'c at e0 to 0.85 f'c at 0.0038 (Hognestad 1951).
    return s.fc - s.fc_drop * (strain - s.e0) / (kStrainCrushing - s.e0);
  }
  if (s.cracked) return 0.0;
  const double trial = -s.fc * (2.0 * x - x * x);
  if (trial < s.fr || s.net_tension_cracked) {
    // Once a slice cracks, every slice below it in this evaluation carries no tension.
    s.cracked = true;
    return 0.0;
  }
  return trial;
}

/// Core-concrete stress (parabola without a descending line); may set s.cracked.
inline double core_concrete_stress(SectionWorkspace& s, double strain) {
  if (strain > kStrainCrushing) return kCrushedStress;
  if (s.e0 <= 0.0) return 0.0;
  const double x = std::fabs(strain) / s.e0;
  // Confined core: the parabola is followed for every compressive strain.
  if (strain > 0.0) return s.fc * (2.0 * x - x * x);
  if (s.cracked) return 0.0;
  const double trial = -s.fc * (2.0 * x - x * x);
  if (trial < s.fr) {
    s.cracked = true;
    return 0.0;
  }
  return trial;
}

/// Elastic-perfectly plastic steel with modulus e and yield stress fy; sets s.yielded when limited.
inline double steel_stress(SectionWorkspace& s, double strain, double e, double fy) {
  const double stress = e * strain;
  if (stress > fy) {
    s.yielded = true;
    return fy;
  }
  if (stress < -fy) {
    s.yielded = true;
    return -fy;
  }
  return stress;
}
/// Stress of a strand in ksi for steel model 4 to 9 and the total strand strain.
double strand_stress_ksi(int steel_model, double strain, double fpy_ksi);
/// Stress of the bars or strands of a slice at the slice strain, in working units.
double reinforcement_stress(SectionWorkspace& s, double slice_strain);

/// Effective prestrains of concrete and strands from the prestress after
/// losses; Runtime Errors 14 and 15 for a section without concrete or strands.
void Calc_Bending_Strains_Due_To_Prestressing(const PileSection& ps, SectionWorkspace& s, Diagnostics& d);

/// Tensile load for cracking of concrete (negative, kips or kN) from the
/// sliced areas; 0 for a steel pipe pile.
double tensile_cracking_load(const SectionWorkspace& s);

}  // namespace varko
