#include "section/moment_curvature.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/units.hpp"
#include "output/fortran_format.hpp"
#include "section/materials.hpp"
#include "section/section_geometry.hpp"

namespace varko {

namespace {

constexpr double kIncrementUscs = 1.25e-6;                // rad/in per 24 in of section
constexpr double kIncrementSi = 4.921259901994065e-5;     // the same per metre
constexpr double kPipeYieldFactor = single(1.7f);         // pipe increment: 1.7 fy / E over 80 steps
constexpr double kPipeStopFactor = 5.0;                   // pipe curve ends at 5 fy / E
constexpr double kZoneFraction = single(0.1f);            // "Z": tensile zone above 90 percent of D
constexpr double kNewtonStepUscs = single(1.0e-7f);       // in, central-difference step
constexpr double kNewtonStepSi = single(2.54e-9f);        // m
constexpr double kNewtonToleranceUscs = single(1.0e-6f);  // in
constexpr double kNewtonToleranceSi = single(2.54e-8f);   // m
constexpr double kFlatSlopeStep = single(1.0e-8f);
constexpr int kIterationLimit = 999;
// Zero-curvature state: the tensile end of the strain bracket of a section
// cracked through by net tension (every steel has yielded there), the
// fraction of the cracking strain that keeps an uncracked section uncracked,
// the bisection steps (the bracket shrinks below 1e-18 of a strain), and the
// offset of the force resultant, as a fraction of the section depth, below
// which a section counts as centred.
constexpr double kZeroCurvatureTensionStrain = 0.05;
constexpr double kInsideCracking = 1.0 - 1.0e-9;
constexpr int kBisections = 64;
constexpr double kEccentricityTolerance = 1.0e-6;

bool has_concrete(const SectionWorkspace& s) { return s.section_class != kClassSteelPipe; }
bool has_casing(const SectionWorkspace& s) {
  return s.section_class == kClassCasing || s.section_class == kClassCasingAndCore ||
         s.section_class == kClassSteelPipe;
}
bool has_core_steel(const SectionWorkspace& s) {
  return (s.section_class == kClassSquareWithCore && s.core_diameter > 0.0) || s.section_class == kClassPipeInsert ||
         s.section_class == kClassCasingAndCore;
}

double pipe_area(const SectionWorkspace& s) {
  const double d = s.casing_diameter, inner = d - 2.0 * s.casing_wall;
  return std::numbers::pi / 4.0 * (d * d - inner * inner);
}

// Largest magnitude of a slice stress table, with its sign.
double signed_extreme(const Table<double, kSlices>& t) {
  double best = 0.0;
  for (int i = 1; i <= kSlices; ++i)
    if (std::fabs(t(i)) > std::fabs(best)) best = t(i);
  return best;
}

void write_neutral_axis_error(Diagnostics& d) {
  Channel& rep = d.report_channel();
  write_line(rep, error_heading(RuntimeError::kNeutralAxis));
  write_blank_lines(rep, 1);
  write_line(rep, "Location of neutral axis was not found within 1,000 iterations.");
  write_line(rep, "Convergence for location of neutral axis is not possible.");
  d.stop(RuntimeError::kNeutralAxis);
}

// Start of a thrust: a tensile thrust beyond the cracking load cracks the
// whole section, and the strands then carry the tension alone.
void start_thrust(SectionWorkspace& s, double thrust) {
  s.yielded = false;
  s.stop = false;
  if (s.section_class != kClassSteelPipe && thrust < 0.0 && thrust < s.cracking_tension_load) {
    s.net_tension_cracked = true;
    s.cracked = true;
    if (s.has_strands && s.total_steel_area > 0.0 && s.strand_modulus > 0.0)
      s.prestrain_strands = thrust / (s.total_steel_area * s.strand_modulus);
  } else {
    s.net_tension_cracked = false;
    s.cracked = false;
  }
  s.zero_curvature_moment = 0.0;
  s.neutral_axis_estimate = s.depth / 2.0;
}

void record_point(SectionWorkspace& s, ThrustCurve& curve, int j, double phi, double c) {
  MomentCurvaturePoint& p = curve.points(j);
  p = MomentCurvaturePoint{};
  // The moment about the pile axis, the axis on which the thrust acts and
  // about which the solver takes its moments.
  double moment = section_moment(s);
  p.section_moment = moment;
  if (s.section_class != kClassSteelPipe && j >= 2)
    moment = std::max(curve.points(j - 1).moment, moment);  // the moment never falls
  p.curvature = phi;
  p.moment = moment;
  p.stiffness = moment / phi;
  p.neutral_axis = c;
  const bool pipe = s.section_class == kClassSteelPipe;
  // The slice strains are measured from the unstressed state of each material:
  // the strands carry their prestrain on top of them, while the concrete's
  // precompression is already part of the slice strains that balance the strand
  // force. The strain of the concrete at the compression face is phi c.
  p.max_compressive_strain = phi * c;
  p.max_tensile_strain = phi * (c - s.depth);
  if (has_concrete(s)) {
    // Only slices that hold concrete: the outer slices of a cased shaft hold
    // casing steel alone, and the strain there is no stress in any concrete.
    bool any = false;
    double top = 0.0;
    for (int i = 1; i <= kSlices; ++i) {
      if (!(s.concrete_area(i) > 0.0)) continue;
      top = any ? std::max(top, s.concrete_stress(i)) : s.concrete_stress(i);
      any = true;
    }
    p.max_concrete_stress = top;
  }
  p.max_steel_stress = pipe ? signed_extreme(s.casing_stress) : signed_extreme(s.steel_stress);
  if (has_casing(s)) p.max_casing_stress = signed_extreme(s.casing_stress);
  if (has_core_steel(s)) p.max_core_stress = signed_extreme(s.core_stress);
  if (s.steel_model == kSteelRebar &&
      (s.section_class == kClassSquare || s.section_class == kClassRound || s.section_class == kClassCasing)) {
    double most = 0.0;
    const int n = std::min(s.n_bars, kMaxBars);
    for (int b = 1; b <= n; ++b) {
      const double depth = s.depth / 2.0 - s.bars(b).y;
      most = std::min(most, (c - depth) * phi);
    }
    p.rebar_tensile_strain = most;
  }
  if (s.cracked) p.message[0] = 'C';
  if (s.yielded) p.message[1] = 'Y';
  if (!pipe && p.rebar_tensile_strain < -kStrainTension && p.max_compressive_strain >= kStrainNominal)
    p.message[2] = 'T';
  const bool shallow = s.has_strands && c < kZoneFraction * s.depth;
  if (shallow) p.message[1] = 'Z';

  if (!pipe) {
    // The curve ends where the concrete at the compression face crushes: the
    // same strain phi c from which the nominal capacity is read at 0.003 (the
    // slice strains already hold the precompression of a prestressed pile).
    s.stop = p.max_compressive_strain >= kStrainCrushing || shallow;
  } else {
    const double limit = kPipeStopFactor * s.casing_fy / s.casing_e - curve.thrust / (pipe_area(s) * s.casing_e);
    s.stop = std::max(std::fabs(p.max_compressive_strain), std::fabs(p.max_tensile_strain)) >= limit;
  }
  // A section whose moment has fallen to zero (or, in an eccentric section, to
  // the moment it carries at zero curvature) has failed.
  if (moment <= std::min(0.0, s.zero_curvature_moment)) s.stop = true;
}

// Origin of the bending-stiffness table of an eccentric section. The solver
// reads a secant stiffness EI = M / phi, a relation through zero moment at
// zero curvature, while an eccentric section carries the moment P e about the
// pile axis at zero curvature. The table keeps the moments about the axis (its
// top is the section's Mn about the axis) and measures curvature from phi0,
// where the moment about the axis is zero: between the last point at or below
// zero moment and the next one, or, when the first point is already positive,
// on the line from (0, P e) to it (the section is elastic at that curvature).
// Each increment of moment then takes the section's own stiffness; the bow of
// the pile under its thrust alone (phi0) is not part of the lateral response.
void bending_table_origin(ThrustCurve& curve) {
  curve.curvature_origin = 0.0;
  curve.first_table_point = curve.n_points >= 1 ? 1 : 0;
  if (!curve.eccentric) return;
  int first = 0;
  for (int j = 1; j <= std::min(curve.n_points, kMaxMeiPoints); ++j) {
    if (curve.points(j).moment > 0.0) {
      first = j;
      break;
    }
  }
  curve.first_table_point = first;
  if (first == 0) return;
  const MomentCurvaturePoint& b = curve.points(first);
  if (first == 1) {
    const double m0 = curve.zero_curvature_moment;
    if (b.moment > m0) curve.curvature_origin = -m0 * b.curvature / (b.moment - m0);
    return;
  }
  const MomentCurvaturePoint& a = curve.points(first - 1);
  curve.curvature_origin = a.curvature - a.moment * (b.curvature - a.curvature) / (b.moment - a.moment);
}

void nominal_capacity(const SectionWorkspace& s, ThrustCurve& curve, Diagnostics& d) {
  const int n = curve.n_points;
  if (s.section_class == kClassSteelPipe || n < 2) {
    // A curve of one point (a section too weak to develop a rising moment)
    // has no second point to interpolate with.
    curve.nominal_moment = curve.points(n).moment;
    curve.nominal_strain = curve.points(n).max_compressive_strain;
    if (s.section_class != kClassSteelPipe && curve.thrust > 0.0) {
      curve.small_strain_capacity = true;
      d.warn(Warning::kSmallCapacityStrain);
    }
    return;
  }
  int i = n - 1;
  for (int k = 1; k < n; ++k) {
    if (curve.points(k + 1).max_compressive_strain >= kStrainNominal) {
      i = k;
      break;
    }
  }
  i = std::min(i, kMaxMeiPoints - 1);
  const MomentCurvaturePoint& a = curve.points(i);
  const MomentCurvaturePoint& b = curve.points(i + 1);
  // The curve holds the moment level after cracking, so that the stiffness
  // the solver reads never falls below the cracking moment's; the capacity is
  // the largest moment the cracked section's forces carry up to the nominal
  // strain. Only in a lightly reinforced section does that stay below the held
  // cracking moment (warning -358); a moment that peaks just before the
  // nominal strain and falls a little after it is no such case.
  auto limit_to_section = [&](double held, double carried) {
    for (int k = 1; k <= i; ++k) {
      const MomentCurvaturePoint& q = curve.points(k);
      if (q.message[0] == 'C') carried = std::max(carried, q.section_moment);
    }
    curve.nominal_moment = held;
    if (carried < held) {
      curve.nominal_moment = carried;
      curve.cracking_above_capacity = true;
      d.warn(Warning::kCrackingOverCapacity);
    }
  };
  if (b.max_compressive_strain > kStrainNominal && b.moment > 0.0) {
    const double f =
        (kStrainNominal - a.max_compressive_strain) / (b.max_compressive_strain - a.max_compressive_strain);
    limit_to_section(a.moment + (b.moment - a.moment) * f,
                     a.section_moment + (b.section_moment - a.section_moment) * f);
    curve.nominal_strain = kStrainNominal;
    return;
  }
  limit_to_section(a.moment, a.section_moment);
  curve.nominal_strain = a.max_compressive_strain;
  if (curve.thrust > 0.0) {
    curve.small_strain_capacity = true;
    d.warn(Warning::kSmallCapacityStrain);
  }
}

}  // namespace

void Initialize_EI_Vars(const PileSection& ps, int section, UnitSystem units, SectionWorkspace& s, Diagnostics& d) {
  build_section_geometry(ps, section, units, s, d);
  if (d.failed()) return;
  derive_concrete_properties(s);
  if (s.has_strands) {
    Calc_Bending_Strains_Due_To_Prestressing(ps, s, d);
    if (d.failed()) return;
  }
  s.cracking_tension_load = tensile_cracking_load(s);
}

double base_curvature_increment(const SectionWorkspace& s, double thrust) {
  if (s.section_class == kClassSteelPipe) {
    const double e = s.casing_e, a = pipe_area(s);
    if (e <= 0.0 || a <= 0.0 || s.depth <= 0.0) return 0.0;
    return (kPipeYieldFactor * s.casing_fy / e - thrust / (a * e)) / (s.depth / 2.0) / 80.0;
  }
  // One increment per 24 in of section depth keeps the extreme strain step alike.
  const double inches = s.si ? s.depth / kMetresPerInch : s.depth;
  const double n = std::max(1.0, std::round(inches / 24.0));
  return (s.si ? kIncrementSi : kIncrementUscs) / n;
}

double scheduled_curvature(double delta, int j) {
  double phi = delta, inc = delta;
  for (int k = 2; k <= j; ++k) {
    if (k == 40) inc *= 2.0;
    if (k == 80) inc *= 4.0;
    if (k == 120) inc *= 6.0;
    phi += inc;
  }
  return phi;
}

namespace {

// Axial force of the section at neutral-axis depth y and curvature phi, with
// the uniform strain eps0 added to every slice (0 in the neutral-axis search;
// at zero curvature it is the whole strain). With kKeep the slice strains and
// stresses are kept in the state for the moment and the recorded point;
// without, only the force is wanted (the trial depths of the slope in the
// neutral-axis search), and the sum is formed in the same order from the same
// values, so it is the same number.
template <bool kKeep>
double axial_force(SectionWorkspace& s, double y, double phi, double eps0 = 0.0) {
  double force = 0.0;
  auto strain = [&](int i) { return kKeep ? s.strain(i) : (y - s.slice_depth(i)) * phi + eps0; };
  if constexpr (kKeep)
    for (int i = 1; i <= kSlices; ++i) s.strain(i) = (y - s.slice_depth(i)) * phi + eps0;
  if (has_concrete(s)) {
    // The extreme tension fibre decides whether the concrete has cracked.
    s.cracked = (y - s.depth) * phi + eps0 + s.prestrain_concrete < s.ecr;
    for (int i = 1; i <= kSlices; ++i) {
      const double stress = concrete_stress(s, strain(i));
      if constexpr (kKeep) s.concrete_stress(i) = stress;
      force += stress * s.concrete_area(i);
    }
    if (s.core_concrete_model == kCoreConcreteParabola) {
      if ((y - s.depth) * phi + eps0 + s.prestrain_concrete < s.ecr) s.cracked = true;
      for (int i = 1; i <= kSlices; ++i) {
        const double stress = core_concrete_stress(s, strain(i));
        if constexpr (kKeep) s.core_concrete_stress(i) = stress;
        force += stress * s.core_concrete_area(i);
      }
    }
    for (int i = 1; i <= kSlices; ++i) {
      const double area = s.steel_area(i);
      const double stress = area > 0.0 ? reinforcement_stress(s, strain(i)) : 0.0;
      if constexpr (kKeep) s.steel_stress(i) = stress;
      force += stress * area;
    }
  }
  if (has_casing(s)) {
    for (int i = 1; i <= kSlices; ++i) {
      const double area = s.casing_area(i);
      const double stress = area > 0.0 ? steel_stress(s, strain(i), s.casing_e, s.casing_fy) : 0.0;
      if constexpr (kKeep) s.casing_stress(i) = stress;
      force += stress * area;
    }
  }
  if (has_core_steel(s) && s.first_core_slice >= 1) {
    for (int i = s.first_core_slice; i <= s.last_core_slice; ++i) {
      const double area = s.core_steel_area(i);
      const double stress = area > 0.0 ? steel_stress(s, strain(i), s.core_e, s.core_fy) : 0.0;
      if constexpr (kKeep) s.core_stress(i) = stress;
      force += stress * area;
    }
  }
  return force;
}

}  // namespace

double section_axial_force(SectionWorkspace& s, double y, double phi) { return axial_force<true>(s, y, phi); }

namespace {

// Moment about the pile axis at zero curvature under the thrust P: the uniform
// strain that carries P is found by bisection and the slice forces are taken
// about mid-depth. It is P times the offset from the axis of the centroid of
// the section's stiffness: zero for a section whose steel is placed
// symmetrically, P e for a cage set off centre. An uncracked section is kept
// on its uncracked branch (its force is not monotonic across the cracking
// strain); a thrust outside the range of the bracket takes its nearer end.
void zero_curvature_state(SectionWorkspace& s, ThrustCurve& curve) {
  curve.zero_curvature_moment = 0.0;
  curve.eccentric = false;
  if (s.section_class == kClassSteelPipe || !(s.depth > 0.0)) return;
  const bool cracked = s.cracked, yielded = s.yielded;
  const double thrust = curve.thrust;
  auto excess = [&](double eps) { return axial_force<true>(s, 0.0, 0.0, eps) - thrust; };
  double lo = s.net_tension_cracked ? -kZeroCurvatureTensionStrain : (s.ecr - s.prestrain_concrete) * kInsideCracking;
  double hi = s.e0;
  double eps = lo;
  if (!(lo < hi) || excess(lo) >= 0.0) {
    eps = lo;
  } else if (excess(hi) <= 0.0) {
    eps = hi;
  } else {
    for (int it = 0; it < kBisections; ++it) {
      eps = 0.5 * (lo + hi);
      (excess(eps) < 0.0 ? lo : hi) = eps;
    }
  }
  axial_force<true>(s, 0.0, 0.0, eps);
  const double moment = section_moment(s);
  double forces = 0.0;  // sum of the magnitudes of the slice forces
  for (int i = 1; i <= kSlices; ++i) {
    forces += std::fabs(s.concrete_stress(i) * s.concrete_area(i)) + std::fabs(s.steel_stress(i) * s.steel_area(i)) +
              std::fabs(s.casing_stress(i) * s.casing_area(i)) + std::fabs(s.core_stress(i) * s.core_steel_area(i)) +
              std::fabs(s.core_concrete_stress(i) * s.core_concrete_area(i));
  }
  s.cracked = cracked;
  s.yielded = yielded;
  // Rounding leaves a symmetric section a moment of the order of 1e-16 of its
  // forces times its depth; an offset of a millionth of the depth is real.
  if (std::fabs(moment) > kEccentricityTolerance * forces * s.depth) {
    curve.zero_curvature_moment = moment;
    curve.eccentric = true;
  }
}

}  // namespace

double section_moment(const SectionWorkspace& s) {
  double moment = 0.0;
  const double mid = s.depth / 2.0;
  for (int i = 1; i <= kSlices; ++i) {
    double force = 0.0;
    if (has_concrete(s)) {
      force += s.concrete_stress(i) * s.concrete_area(i) + s.steel_stress(i) * s.steel_area(i);
      if (s.core_concrete_model == kCoreConcreteParabola) force += s.core_concrete_stress(i) * s.core_concrete_area(i);
    }
    if (has_casing(s)) force += s.casing_stress(i) * s.casing_area(i);
    if (has_core_steel(s)) force += s.core_stress(i) * s.core_steel_area(i);
    moment += force * (mid - s.slice_depth(i));
  }
  return moment;
}

double Find_Neutral_Axis(double phi, double thrust, SectionWorkspace& s, Diagnostics& d) {
  const double h = s.si ? kNewtonStepSi : kNewtonStepUscs;
  const double tolerance = s.si ? kNewtonToleranceSi : kNewtonToleranceUscs;
  double y = s.neutral_axis_estimate;
  if (std::fabs(y) > s.depth) y = s.depth / 2.0;
  double best_y = y, best_f = 0.0;
  // Newton's method with a central-difference slope; when the step has become
  // small at a point that is not the best seen, it restarts from the best one.
  for (int iteration = 1;; ++iteration) {
    if (iteration > kIterationLimit) {
      write_neutral_axis_error(d);
      return y;
    }
    // The state keeps the slices of the last trial depth, y + h.
    const double f = axial_force<false>(s, y, phi) - thrust;
    const double f_minus = axial_force<false>(s, y - h, phi) - thrust;
    const double f_plus = section_axial_force(s, y + h, phi) - thrust;
    if (iteration == 1 || std::fabs(f) < best_f) {
      best_f = std::fabs(f);
      best_y = y;
    }
    const double slope = (f_plus - f_minus) / (2.0 * h);
    const double dy = slope == 0.0 ? kFlatSlopeStep : -f / slope;
    y += dy;
    if (std::fabs(dy) > tolerance) continue;
    if (std::fabs(f) <= best_f) return y;
    y = best_y;
  }
}

void start_section_moment_curvature(int section, std::span<const double> thrusts, SectionWorkspace& s) {
  s.section = section;
  s.n_thrusts = std::clamp(static_cast<int>(thrusts.size()), 0, kMaxThrusts);
  for (int k = 1; k <= s.n_thrusts; ++k) {
    ThrustCurve& curve = s.curves(k);
    curve.thrust = thrusts[static_cast<std::size_t>(k - 1)];
    curve.n_points = 0;
    curve.nominal_moment = curve.nominal_strain = 0.0;
    curve.too_many_points = curve.small_strain_capacity = curve.cracking_above_capacity = false;
    curve.zero_curvature_moment = 0.0;
    curve.eccentric = false;
    curve.curvature_origin = 0.0;
    curve.first_table_point = 1;
  }
}

void compute_thrust_moment_curvature(const PileSection& ps, UnitSystem units, int k, SectionWorkspace& s,
                                     Diagnostics& d) {
  if (k < 1 || k > s.n_thrusts) return;
  ThrustCurve& curve = s.curves(k);
  const double thrust = curve.thrust;
  // The set-up is repeated for a new thrust value so that a prestrain
  // replaced for a tensile thrust is restored.
  if (k == 1 || thrust != s.curves(k - 1).thrust) {
    Initialize_EI_Vars(ps, s.section, units, s, d);
    if (d.failed()) return;
  }
  // Elastic, elastic-plastic and input bending tables have no section to cut.
  if (s.section_class == kClassNone) return;
  if (k == 1 || s.section_class == kClassSteelPipe) s.curvature_increment = base_curvature_increment(s, thrust);
  start_thrust(s, thrust);
  zero_curvature_state(s, curve);
  s.zero_curvature_moment = curve.zero_curvature_moment;

  const double delta = s.curvature_increment;
  double phi = delta, increment = delta;
  int j = 1;
  for (;; ++j) {
    if (j >= 2) {
      if (j == 40) increment *= 2.0;
      if (j == 80) increment *= 4.0;
      if (j == 120) increment *= 6.0;
      phi += increment;
    }
    const double c = Find_Neutral_Axis(phi, thrust, s, d);
    if (d.failed()) {
      curve.n_points = j - 1;
      return;
    }
    s.neutral_axis_estimate = c;
    record_point(s, curve, j, phi, c);
    curve.n_points = j;
    if (s.stop || j >= kMaxMeiPoints) break;
  }
  nominal_capacity(s, curve, d);
  bending_table_origin(curve);
  if (j >= kMaxMeiPoints && s.section_class != kClassSteelPipe && thrust >= 0.0) {
    curve.too_many_points = true;
    d.warn(Warning::kTooManyCurvaturePoints);
  }
}

void compute_section_moment_curvature(const PileSection& ps, int section, UnitSystem units,
                                      std::span<const double> thrusts, SectionWorkspace& s, Diagnostics& d) {
  start_section_moment_curvature(section, thrusts, s);
  for (int k = 1; k <= s.n_thrusts; ++k) {
    compute_thrust_moment_curvature(ps, units, k, s, d);
    if (d.failed()) return;
  }
}

}  // namespace varko
