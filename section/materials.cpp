/*
 * Evaluates the section materials: strand and bar sizes by type and size code, moduli and report
 * names, the concrete properties derived from f'c, the slice stress of bars or strands at a
 * strain, the prestrains from the effective prestress and the tensile cracking load. The functions
 * share the SectionWorkspace. Concrete properties must be derived before the prestrains, because
 * the prestrain step reads s.ec, and both before tensile_cracking_load, which reads s.ecr and
 * s.prestrain_strands. reinforcement_stress also adds s.prestrain_strands to every strand strain.
 */
#include "section/materials.hpp"

#include <algorithm>
#include <cmath>

#include "output/fortran_format.hpp"

namespace varko {

namespace {

// One row of a size table; the size code is its index in the table.
struct StrandSize {
  double diameter;  // in
  double area;      // in^2
};

// Strand and bar sizes of the PCI Design Handbook tables by strand type.
constexpr StrandSize kPci250[] = {{0.34, 0.058},   {0.25, 0.036}, {0.3125, 0.058}, {0.375, 0.08},
                                  {0.4375, 0.108}, {0.5, 0.144},  {0.6, 0.216}};
constexpr StrandSize kPci270[] = {{0.34, 0.058}, {0.375, 0.085},  {0.4375, 0.115}, {0.5, 0.153},
                                  {0.5, 0.167},  {0.5625, 0.192}, {0.6, 0.217},    {0.7, 0.294}};
constexpr StrandSize kPci300[] = {{0.375, 0.085}, {0.438, 0.115}, {0.5, 0.153}, {0.5, 0.167}, {0.6, 0.217}};
constexpr StrandSize kSmoothBars[] = {{0.75, 0.442},  {0.875, 0.601}, {1.0, 0.785},
                                      {1.125, 0.994}, {1.25, 1.227},  {1.375, 1.485}};
constexpr StrandSize kDeformedBars[] = {{0.625, 0.28}, {1.0, 0.85},  {1.0, 0.85},
                                        {1.25, 1.25},  {1.25, 1.25}, {1.375, 1.58}};
constexpr double kDeformedFpu[] = {157000.0, 150000.0, 160000.0, 150000.0, 160000.0, 150000.0};

template <std::size_t N>
StrandProperties lookup(const StrandSize (&sizes)[N], int code, double fpu) {
  StrandProperties p;
  // A code outside the table returns valid false. For example, code 7 on the seven-row kPci250
  // table.
  if (code < 0 || code >= static_cast<int>(N)) return p;
  p.valid = true;
  p.diameter = sizes[code].diameter;
  p.area = sizes[code].area;
  p.fpu = fpu;
  return p;
}

// Zero counts as positive, but a zero strain never reaches the callers' plastic branches.
double sign_of(double v) { return v < 0.0 ? -1.0 : 1.0; }

// Seven-wire strand beyond its elastic part (PCI Design Handbook power formula
// in the form fps = fpu - k / (eps - e1)), capped at fpu.
double strand_curve(double strain, double elastic_modulus, double elastic_limit, double fpu, double k, double e1) {
  double a = std::fabs(strain);
  // Example for PCI 270: 0.0086 gives about 245 ksi elastically, and the power branch at the same
  // strain gives about 270 - 0.04/0.0016 = 245, so the two branches meet. At 0.01 the branch gives
  // about 256.7 ksi.
  if (a <= elastic_limit) return elastic_modulus * strain;
  return sign_of(strain) * std::min(fpu - k / (a - e1), fpu);
}

double bilinear(double strain, double modulus, double limit, double plateau) {
  // Example for 145 ksi bars: the limit 0.005 times 29000 is 145, so the plateau continues the
  // elastic line.
  if (std::fabs(strain) <= limit) return modulus * strain;
  return sign_of(strain) * plateau;
}

}  // namespace

StrandProperties strand_properties(int strand_type, int size_code) {
  switch (strand_type) {
    case 0:
      return lookup(kPci250, size_code, 250000.0);
    case 1:
      return lookup(kPci270, size_code, 270000.0);
    case 2:
      return lookup(kPci300, size_code, 300000.0);
    case 3:
      return lookup(kSmoothBars, size_code, 145000.0);
    case 4:
      return lookup(kSmoothBars, size_code, 160000.0);
    case 5:
      // The bound is checked here because kDeformedFpu is indexed before lookup makes its own
      // check.
      if (size_code < 0 || size_code > 5) return {};
      return lookup(kDeformedBars, size_code, kDeformedFpu[size_code]);
    default:
      return {};
  }
}

double strand_section_modulus(int strand_type, bool si) {
  // Types 0 to 2, the PCI strands, take 28000 ksi; bars take 29000 ksi. The SI figures are the
  // same moduli in kPa.
  if (strand_type <= 2) return si ? 193053200.0 : 28000.0;
  return si ? 199947760.0 : 29000.0;
}

const char* strand_type_name(int strand_type) {
  switch (strand_type) {
    case 0:
      return "PCI 250";
    case 1:
      return "PCI 270";
    case 2:
      return "PCI 300";
    case 3:
      return "Smooth 145 ksi bars";
    case 4:
      return "Smooth 160 ksi bars";
    case 5:
      return "Deformed bars (150-160 ksi)";
    default:
      return "";
  }
}

void derive_concrete_properties(SectionWorkspace& s) {
  s.ec = s.fr = s.e0 = s.ecr = s.fc_drop = 0.0;
  // All five are zeroed first, so a section without concrete keeps e0 at 0, and concrete_stress
  // then returns zero stress.
  if (s.concrete_model == kConcreteNone || s.fc <= 0.0) return;
  // The empirical formulas are written for f'c in ksi (psi under the root).
  const double scale = s.si ? kKpaPerKsi : 1.0;
  const double fc = s.fc / scale;
  // Example with f'c = 4 ksi: root = sqrt(4000) = 63.25, Ec = 3605 ksi, fr = -0.474 ksi for bars
  // and e0 = 1.7 x 4 / 3605 = 0.00189.
  const double root = std::sqrt(1000.0 * fc);
  const double ec = 57.0 * root;  // ACI 318: 57000 sqrt(f'c) psi
  const double fr = -(s.steel_model == kSteelRebar ? kRuptureRebar : kRupturePrestressed) * root;
  s.e0 = kPeakStrainFactor * fc / ec;
  // Strain at which the tension branch of the parabola reaches fr.
  s.ecr = -(1.0 - std::sqrt(std::max(0.0, 1.0 + fr / fc))) * s.e0;
  s.ec = ec * scale;
  s.fr = fr * scale;
  s.fc_drop = kDescendingDrop * fc * scale;
}

ReportConcreteProperties report_concrete_properties(double fc, bool si) {
  ReportConcreteProperties p;
  if (fc <= 0.0) return p;
  if (si) {
    // The same ACI 318 forms with f'c in kPa (0.1450377 psi per kPa).
    const double root = std::sqrt(0.1450377 * fc);
    p.fr = -51.71068 * root;
    p.ec = 393001.16 * root;
  } else {
    const double root = std::sqrt(1000.0 * fc);
    p.fr = -kRuptureRebar * root;
    p.ec = 57.0 * root;
  }
  p.e0 = kPeakStrainFactor * fc / p.ec;
  p.ecr = -(1.0 - std::sqrt(std::max(0.0, 1.0 + p.fr / fc))) * p.e0;
  return p;
}

// Steel models 4 to 9 follow strand types 0 to 5 in order. Any other model has zero stress.
double strand_stress_ksi(int steel_model, double strain, double fpy_ksi) {
  switch (steel_model) {
    case 4:  // PCI 250 seven-wire low-relaxation strand
      return strand_curve(strain, 28500.0, single(0.0076f), 250.0, single(0.04f), single(0.0064f));
    case 5:  // PCI 270 seven-wire low-relaxation strand
      return strand_curve(strain, 28500.0, single(0.0086f), 270.0, single(0.04f), single(0.007f));
    case 6:  // grade 300 strand
      return strand_curve(strain, 28500.0, single(0.0088846f), 300.0, single(0.0835f), single(0.0071f));
    case 7:  // smooth 145 ksi bars
      return bilinear(strain, 29000.0, kStrainTension, 145.0);
    case 8:  // smooth 160 ksi bars
      // The elastic limit is about 0.005517, where 29000 times the strain reaches 160 ksi.
      return bilinear(strain, 29000.0, single(160.0f / 29000.0f), 160.0);
    case 9:  // deformed bars, 150 to 160 ksi by size
      return bilinear(strain, 29000.0, fpy_ksi / 29000.0, fpy_ksi);
    default:
      return 0.0;
  }
}

double reinforcement_stress(SectionWorkspace& s, double slice_strain) {
  if (s.steel_model == kSteelRebar) {
    const double stress = s.es * slice_strain;
    if (std::fabs(stress) <= s.fy) return stress;
    // The yield flag is raised only when the section has bars.
    if (s.n_bars > 0) s.yielded = true;
    return stress > 0.0 ? s.fy : -s.fy;
  }
  if (s.steel_model >= kSteelStrandFirst && s.steel_model <= kSteelStrandLast) {
    const double scale = s.si ? kKpaPerKsi : 1.0;
    // The prestrain is negative, so a strand is in tension at zero slice strain. The law is
    // evaluated in ksi and scaled back to kPa in SI.
    const double strain = slice_strain + s.prestrain_strands;
    return strand_stress_ksi(s.steel_model, strain, s.fpu / scale) * scale;
  }
  return 0.0;
}

void Calc_Bending_Strains_Due_To_Prestressing(const PileSection& ps, SectionWorkspace& s, Diagnostics& d) {
  double ac = 0.0, as = 0.0;
  // Slices are indexed from 1 to kSlices.
  for (int i = 1; i <= kSlices; ++i) {
    ac += s.concrete_area(i);
    as += s.steel_area(i);
  }
  if (ac <= 0.0 || as <= 0.0) {
    // A zero area stops the run too. When both areas fail, the concrete error is the one reported.
    const RuntimeError n = ac <= 0.0 ? RuntimeError::kPrestressConcreteArea : RuntimeError::kPrestressStrandArea;
    Channel& rep = d.report_channel();
    write_line(rep, error_heading(n));
    write_blank_lines(rep, 1);
    write_line(rep, "An error occurred in prestressing computations");
    if (n == RuntimeError::kPrestressConcreteArea) {
      write_line(rep, rep.line().a("The computed area of concrete in the section is less than 0.0 = ").f(ac, 15, 5));
    } else {
      write_line(rep, rep.line().a("The computed area of steel in the section is less than 0.0 = ").f(as, 15, 5));
    }
    d.stop(n);
    return;
  }
  s.initial_prestress = ps.strands.prestress_force;
  // For example, 200000 lb with a loss fraction of 0.2 leaves 160000 lb effective.
  s.effective_prestress = (1.0 - ps.strands.loss_fraction) * ps.strands.prestress_force;
  // The force is held in pounds in USCS while stresses are in ksi.
  const double k = s.si ? 1.0 : 1000.0;
  // Example: 160000 lb over 144 in^2 with Ec = 3605 ksi gives a concrete prestrain of about
  // +0.000308 (compression). The strand prestrain below takes the opposite sign.
  s.prestrain_concrete = s.ec > 0.0 ? s.effective_prestress / (ac * k * s.ec) : 0.0;
  s.prestrain_strands = s.strand_modulus > 0.0 ? -s.effective_prestress / (as * k * s.strand_modulus) : 0.0;
  s.prestress_concrete_stress = s.prestrain_concrete * s.ec;
}

double tensile_cracking_load(const SectionWorkspace& s) {
  // A steel pipe has no concrete to crack.
  if (s.section_class == kClassSteelPipe) return 0.0;
  if (s.has_strands) {
    // The concrete is taken at its cracking strain and the strands at that strain plus their
    // prestrain.
    return s.total_concrete_area * s.ec * s.ecr + (s.ecr + s.prestrain_strands) * s.total_steel_area * s.strand_modulus;
  }
  // Core concrete joins the shell concrete. Every material is taken at ecr, so the load is
  // negative, a tension.
  const double ac = s.total_concrete_area + s.total_core_concrete_area;
  return s.ecr * (s.es * s.total_steel_area + s.ec * ac + s.casing_e * s.total_casing_area +
                  s.core_e * s.total_core_steel_area);
}

}  // namespace varko
