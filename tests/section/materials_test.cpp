/*
 * Checks the section's material laws: concrete properties derived from f'c, the concrete
 * stress-strain curve with cracking, the core concrete curve, the strand and steel stress laws,
 * the strand size table, and the strains of an effective prestress with its two error reports. The
 * concrete and steel laws read constants that derive_concrete_properties writes into the shared
 * SectionWorkspace, so it must run before them. concrete_stress and the steel laws also set the
 * workspace flags cracked and yielded, so tests reset these between checks. The prestress checks
 * must call build_geometry, then derive_concrete_properties, then
 * Calc_Bending_Strains_Due_To_Prestressing, which reports failure through sc->diag.
 */
#include "section/materials.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "section/section_geometry.hpp"
#include "tests/section/section_fixtures.hpp"
#include "tests/test_support.hpp"

namespace varko {
namespace {

// Concrete of f'c = 4 ksi in a bar-reinforced section (USCS, ksi).
SectionWorkspace& concrete_4ksi(testing::SectionCase& sc, int steel_model) {
  // This is the case's single workspace, so each call reconfigures the same object rather than
  // making a new one.
  SectionWorkspace& s = sc.ws;
  s.si = false;
  s.concrete_model = kConcreteParabola;
  s.steel_model = steel_model;
  s.fc = 4.0;
  derive_concrete_properties(s);
  // Clearing both cracking flags makes every test start on the uncracked tension branch.
  s.cracked = s.net_tension_cracked = false;
  return s;
}

TEST(SectionMaterials, DerivedConcretePropertiesFor4Ksi) {
  auto sc = testing::make_section_case();
  SectionWorkspace& s = concrete_4ksi(*sc, kSteelRebar);
  // ACI 318: Ec = 57000 sqrt(4000 psi) = 3605 ksi; fr = 7.5 sqrt(4000 psi) = 474 psi.
  EXPECT_NEAR(s.ec, 3604.997, 1.0e-3);
  // 1.7 * 4 / 3604.997 = 0.0018863, the strain at the peak of the parabola.
  EXPECT_NEAR(s.e0, 1.7 * 4.0 / 3604.997, 1.0e-6);
  EXPECT_NEAR(s.e0, 0.001886, 1.0e-6);
  EXPECT_NEAR(s.fr, -0.474342, 1.0e-6);
  // The drop is 0.15 f'c: the straight line falls from f'c at e0 to 0.85 * 4 = 3.4 at 0.0038, as
  // the midway case below shows (4.0 - 0.3).
  EXPECT_NEAR(s.fc_drop, 0.6, 1.0e-7);
  // The tension branch of the parabola reaches fr at ecr.
  const double x = -s.ecr / s.e0;
  EXPECT_NEAR(-4.0 * (2.0 * x - x * x), s.fr, 1.0e-9);
  EXPECT_NEAR(s.ecr, -1.1537e-4, 1.0e-8);

  // p aliases s; re-deriving with strand model 5 lowers the rupture modulus to 4 sqrt(4000) =
  // 252.98 psi.
  SectionWorkspace& p = concrete_4ksi(*sc, 5);  // strands: 4 sqrt(f'c psi)
  EXPECT_NEAR(p.fr, -0.252982, 1.0e-6);

  // SI: the same concrete in kPa gives the same strains and the moduli in kPa.
  SectionWorkspace& si = sc->ws;
  si.si = true;
  si.steel_model = kSteelRebar;
  si.fc = 4.0 * kKpaPerKsi;
  derive_concrete_properties(si);
  EXPECT_NEAR(si.ec / kKpaPerKsi, 3604.997, 1.0e-3);
  EXPECT_NEAR(si.fr / kKpaPerKsi, -0.474342, 1.0e-6);
  EXPECT_NEAR(si.e0, 0.001886, 1.0e-6);
  // The conversion constant is pinned to its exact double value, so the SI checks above divide by
  // exactly the factor the code uses.
  EXPECT_DOUBLE_EQ(kKpaPerKsi, 6894.75732421875);
}

TEST(SectionMaterials, ReportPropertiesUseTheRebarRuptureModulusInBothSystems) {
  // Takes f'c and an SI flag instead of a workspace and returns the rebar rupture modulus whatever
  // the steel model.
  const ReportConcreteProperties us = report_concrete_properties(4.0, false);
  EXPECT_NEAR(us.ec, 3604.997, 1.0e-3);
  EXPECT_NEAR(us.fr, -0.474342, 1.0e-6);
  EXPECT_NEAR(us.e0, 0.001886, 1.0e-6);
  const ReportConcreteProperties si = report_concrete_properties(4.0 * 6894.757, true);
  EXPECT_NEAR(si.ec / 6894.757, 3604.997, 1.0e-2);
  EXPECT_NEAR(si.fr / 6894.757, -0.474342, 1.0e-5);
  // ecr is a strain, so it must match across unit systems.
  EXPECT_NEAR(si.ecr, us.ecr, 1.0e-9);
}

TEST(SectionMaterials, ConcreteStressAlongTheCurve) {
  auto sc = testing::make_section_case();
  SectionWorkspace& s = concrete_4ksi(*sc, kSteelRebar);
  struct Case {
    const char* name;
    double strain;
    double stress;
    double tol;
  };
  const double e0 = s.e0;
  // At e0/2, x = 0.5 and 2x - x^2 = 0.75, so the stress is 3.0. Any strain beyond the widened
  // 0.0038 counts as crushed and keeps a residual 0.001 ksi.
  const Case cases[] = {
      {"zero", 0.0, 0.0, 0.0},
      {"half e0 on the parabola", e0 / 2.0, 4.0 * 0.75, 1.0e-12},
      {"at e0 the straight line gives f'c", e0, 4.0, 1.0e-12},
      {"0.0038 gives 0.85 f'c", 0.0038, 0.85 * 4.0, 1.0e-6},
      {"widened 0.0038 gives 0.85 f'c", 0.003800000064074993, 0.85 * 4.0, 1.0e-6},
      {"just above 0.0038 is crushed", 0.0038000001, 0.001, 1.0e-9},
      {"midway on the line", (e0 + 0.0038) / 2.0, 4.0 - 0.3, 1.0e-6},
      {"small tension on the parabola", -e0 / 100.0, -4.0 * (0.02 - 0.0001), 1.0e-12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Reset before each case: the small tension case, -0.0796 ksi, is well short of fr = -0.474,
    // so no case may set the flag.
    s.cracked = false;
    EXPECT_NEAR(concrete_stress(s, c.strain), c.stress, c.tol);
    EXPECT_FALSE(s.cracked);
  }
}

TEST(SectionMaterials, CrackingCutsTensionBelowTheFirstCrackedSlice) {
  auto sc = testing::make_section_case();
  SectionWorkspace& s = concrete_4ksi(*sc, kSteelRebar);
  // Half of ecr gives x = 0.0306 and about -0.241 ksi, between zero and fr.
  const double above = concrete_stress(s, 0.5 * s.ecr);  // uncracked tension
  EXPECT_LT(above, 0.0);
  EXPECT_GT(above, s.fr);
  EXPECT_EQ(concrete_stress(s, 1.01 * s.ecr), 0.0);  // beyond fr: cracks
  EXPECT_TRUE(s.cracked);
  // The cracked flag set just above persists, so even this small tension now carries nothing.
  EXPECT_EQ(concrete_stress(s, 0.1 * s.ecr), 0.0);  // smaller tension below it: none
  EXPECT_GT(concrete_stress(s, 0.001), 0.0);        // compression unaffected

  // A net-tension cracked section carries no concrete tension at all.
  s.cracked = false;
  // With net tension any tensile strain gives zero and also marks the section cracked.
  s.net_tension_cracked = true;
  EXPECT_EQ(concrete_stress(s, 0.1 * s.ecr), 0.0);
  EXPECT_TRUE(s.cracked);
}

TEST(SectionMaterials, CoreConcreteFollowsTheParabolaPastThePeak) {
  auto sc = testing::make_section_case();
  SectionWorkspace& s = concrete_4ksi(*sc, kSteelRebar);
  EXPECT_NEAR(core_concrete_stress(s, s.e0), 4.0, 1.0e-12);
  // Past 2 e0 the parabola turns negative: x = 2.0093 gives x (2 - x) = -0.0187, about -0.075 ksi,
  // and the core does not clip it.
  const double strain = 0.00379;  // beyond 2 e0 = 0.003772, below 0.0038
  const double x = strain / s.e0;
  EXPECT_NEAR(core_concrete_stress(s, strain), 4.0 * (2.0 * x - x * x), 1.0e-12);
  EXPECT_LT(core_concrete_stress(s, strain), 0.0);
  EXPECT_NEAR(core_concrete_stress(s, 0.0039), 0.001, 1.0e-9);
  s.net_tension_cracked = true;  // the core ignores the net-tension state
  // The core keeps its tension even with both cracking states set.
  EXPECT_LT(core_concrete_stress(s, 0.1 * s.ecr), 0.0);
}

TEST(SectionMaterials, StrandLaws) {
  struct Case {
    const char* name;
    int model;
    double strain;
    double fpy;
    double stress;
    double tol;
  };
  // Strands are elastic at 28500 ksi up to a limit (0.0086 * 28500 = 245.1), then follow fpu minus
  // a hyperbola, with the same law mirrored in compression. Bars 7 to 9 use 29000 ksi (0.004 gives
  // 116) and are capped at their yield: 0.0056 * 29000 = 162.4 becomes 160, and model 9 takes its
  // cap from fpy.
  const Case cases[] = {
      {"PCI 270 at its elastic limit", 5, 0.0086, 0, 28500.0 * 0.0086, 1.0e-9},
      {"PCI 270 just beyond it", 5, 0.0086001, 0, 270.0 - 0.04 / (0.0086001 - 0.007), 1.0e-4},
      {"PCI 270 at 1 percent", 5, 0.01, 0, 270.0 - 0.04 / 0.003, 1.0e-4},
      {"PCI 270 in compression", 5, -0.01, 0, -(270.0 - 0.04 / 0.003), 1.0e-4},
      {"PCI 250 elastic limit", 4, 0.0076, 0, 28500.0 * 0.0076, 1.0e-9},
      {"PCI 250 beyond", 4, 0.02, 0, 250.0 - 0.04 / (0.02 - 0.0064), 1.0e-4},
      {"PCI 300 elastic limit", 6, 0.0088846, 0, 28500.0 * 0.0088846, 1.0e-9},
      {"PCI 300 beyond", 6, 0.01, 0, 300.0 - 0.0835 / (0.01 - 0.0071), 1.0e-3},
      {"smooth 145 elastic", 7, 0.004, 0, 116.0, 1.0e-9},
      {"smooth 145 plateau", 7, 0.006, 0, 145.0, 0.0},
      {"smooth 160 elastic", 8, 0.0055, 0, 159.5, 1.0e-9},
      {"smooth 160 plateau", 8, 0.0056, 0, 160.0, 0.0},
      {"deformed 150 elastic", 9, 0.005, 150.0, 145.0, 1.0e-9},
      {"deformed 150 plateau", 9, -0.01, 150.0, -150.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(strand_stress_ksi(c.model, c.strain, c.fpy), c.stress, c.tol);
  }
  // The elastic value at the limit is 245.1 ksi; the curve just past the
  // widened limit 0.00860000029 gives about 245.0.
  EXPECT_NEAR(strand_stress_ksi(5, 0.0086, 0.0), 245.1, 1.0e-9);
  EXPECT_NEAR(strand_stress_ksi(5, 0.0086000004, 0.0), 245.0, 1.0e-3);
}

TEST(SectionMaterials, StrandSizesAndModuli) {
  // Arguments are strand type and size code; fpu is in psi. A pair outside the table returns valid
  // false.
  const StrandProperties p = strand_properties(1, 3);
  EXPECT_TRUE(p.valid);
  EXPECT_DOUBLE_EQ(p.diameter, 0.5);
  EXPECT_DOUBLE_EQ(p.area, 0.153);
  EXPECT_DOUBLE_EQ(p.fpu, 270000.0);
  EXPECT_DOUBLE_EQ(strand_properties(5, 0).fpu, 157000.0);
  EXPECT_DOUBLE_EQ(strand_properties(5, 5).area, 1.58);
  EXPECT_DOUBLE_EQ(strand_properties(4, 2).diameter, 1.0);
  EXPECT_FALSE(strand_properties(2, 5).valid);
  EXPECT_FALSE(strand_properties(6, 0).valid);
  // The modulus is 28000 ksi in USCS; the second argument selects the SI value.
  EXPECT_DOUBLE_EQ(strand_section_modulus(0, false), 28000.0);
  EXPECT_DOUBLE_EQ(strand_section_modulus(3, true), 199947760.0);
}

TEST(SectionMaterials, BarsAndStructuralSteelYield) {
  auto sc = testing::make_section_case();
  SectionWorkspace& s = sc->ws;
  s.steel_model = kSteelRebar;
  s.fy = 60.0;
  s.es = 29000.0;
  s.n_bars = 1;
  s.yielded = false;
  // 0.001 * 29000 = 29 stays elastic; -0.003 * 29000 = -87 is capped at -60 and sets yielded.
  EXPECT_DOUBLE_EQ(reinforcement_stress(s, 0.001), 29.0);
  EXPECT_FALSE(s.yielded);
  EXPECT_DOUBLE_EQ(reinforcement_stress(s, -0.003), -60.0);
  EXPECT_TRUE(s.yielded);
  s.yielded = false;
  // This law takes its modulus and yield directly: 0.002 * 29000 = 58 exceeds 36.
  EXPECT_DOUBLE_EQ(steel_stress(s, 0.002, 29000.0, 36.0), 36.0);
  EXPECT_TRUE(s.yielded);
}

// Square 14 in pile with 8 PCI 270 strands of 0.5 in, 0.153 sq. in.
PileSection& prestressed_square(testing::SectionCase& sc, double force) {
  PileSection& ps = testing::first_section(sc.ps, SectionType::kSquarePrestressed);
  ps.diameter = 14.0;
  ps.concrete.fc = 6000.0;
  StrandInput& st = ps.strands;
  st.auto_position = true;
  st.strand_type = 1;
  st.size_code = 3;
  st.n_strands = 8;
  st.cover = 2.0;
  st.pattern = 1;
  st.prestress_force = force;
  // A loss fraction of 0.2 leaves 0.8 of the 200000 lb jacking force.
  st.loss_fraction = 0.2;
  return ps;
}

TEST(SectionMaterials, EffectivePrestressStrains) {
  auto sc = testing::make_section_case();
  prestressed_square(*sc, 200000.0);  // lb
  sc->build_geometry();
  derive_concrete_properties(sc->ws);
  Calc_Bending_Strains_Due_To_Prestressing(sc->ps, sc->ws, sc->diag);
  ASSERT_FALSE(sc->diag.failed());
  const SectionWorkspace& s = sc->ws;
  // Gross square area is 14 * 14 = 196; the strands take 1.224 of it, leaving 194.776 of concrete.
  const double as = 8 * 0.153, ac = 196.0 - as;
  const double ec = 57.0 * std::sqrt(6000.0);
  const double pe = 0.8 * 200.0;  // kips after losses
  EXPECT_NEAR(s.effective_prestress, 160000.0, 1.0e-9);
  // The concrete shortens by 160 / (194.776 * 4415.3) = 1.86e-4, while the strands carry the
  // negative strain 160 / (1.224 * 28000) = 0.00467.
  EXPECT_NEAR(s.prestrain_concrete, pe / (ac * ec), 1.0e-12);
  EXPECT_NEAR(s.prestrain_strands, -pe / (as * 28000.0), 1.0e-12);
  EXPECT_NEAR(s.prestress_concrete_stress, pe / ac, 1.0e-9);
}

TEST(SectionMaterials, PrestressErrors14And15) {
  struct Case {
    const char* name;
    int strands;
    double void_d;
    int expected;
    const char* line;
  };
  const Case cases[] = {
      {"no concrete", 8, 14.0, 214, "The computed area of concrete in the section is less than 0.0 = "},
      {"no strands", 0, 0.0, 215, "The computed area of steel in the section is less than 0.0 = "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::ScratchDir dir;
    auto sc = testing::make_section_case();
    ASSERT_TRUE(open_for_writing(sc->diag.report, "report.txt", '.'));
    PileSection& ps = prestressed_square(*sc, 200000.0);
    ps.type = SectionType::kSquarePrestressedVoid;  // with a void as wide as the pile
    ps.void_diameter = c.void_d;
    ps.strands.n_strands = c.strands;
    sc->build_geometry();
    derive_concrete_properties(sc->ws);
    // The void takes a circle out of the square; empty the concrete for the first case.
    if (c.void_d > 0.0) sc->ws.concrete_area.fill(0.0);
    Calc_Bending_Strains_Due_To_Prestressing(sc->ps, sc->ws, sc->diag);
    close_channel(sc->diag.report);
    // The stored number is 200 plus the runtime error number printed in the report (214 gives 14).
    EXPECT_EQ(sc->diag.error_number, c.expected);
    const auto lines = testing::read_lines(dir.path() / "report.txt");
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "**** Runtime Error No. " + std::to_string(c.expected - 200) + " ****");
    EXPECT_EQ(lines[2], "An error occurred in prestressing computations");
    EXPECT_EQ(lines[3].substr(0, std::string(c.line).size()), c.line);
    // The label is followed by the offending area in a 15-character field.
    EXPECT_EQ(lines[3].size(), std::string(c.line).size() + 15);
  }
}

}  // namespace
}  // namespace varko
