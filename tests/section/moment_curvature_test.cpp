#include "section/moment_curvature.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "section/materials.hpp"
#include "tests/section/section_fixtures.hpp"
#include "tests/test_support.hpp"

namespace varko {
namespace {

using testing::circle;
using testing::kPi;

constexpr double kBar9Diameter = 1.128;  // #9 bar, in
constexpr double kBar9Area = 1.0;        // sq. in

// Concrete of 4 ksi: Ec = 57 sqrt(4000) ksi, e0 = 1.7 f'c / Ec. The Hognestad
// parabola starts with the tangent 2 f'c / e0 = Ec / 0.85, the modulus that
// the uncracked section shows at small strains.
const double kFc = 4.0;
const double kEc = 57.0 * std::sqrt(4000.0);
const double kE0 = 1.7 * kFc / kEc;
const double kEc0 = 2.0 * kFc / kE0;
const double kFr = 7.5 * std::sqrt(4000.0) / 1000.0;  // modulus of rupture, ksi
const double kEs = 29000.0, kFy = 60.0;

const ThrustCurve& run_one(testing::SectionCase& sc, double thrust) {
  sc.moment_curvature(std::span<const double>(&thrust, 1));
  return sc.ws.curves(1);
}

// Index of the first point flagged cracked (0 if none).
int first_cracked(const ThrustCurve& c) {
  for (int j = 1; j <= c.n_points; ++j)
    if (c.points(j).message[0] == 'C') return j;
  return 0;
}

TEST(SectionMomentCurvature, CurvatureIncrementAndSchedule) {
  auto sc = testing::make_section_case();
  struct Case {
    double diameter;
    double delta;
  };
  for (const Case c : {Case{24.0, 1.25e-6}, Case{36.0, 6.25e-7}, Case{12.0, 1.25e-6}, Case{60.0, 1.25e-6 / 3.0}}) {
    SCOPED_TRACE(c.diameter);
    testing::first_section(sc->ps, SectionType::kDrilledShaft).diameter = c.diameter;
    sc->initialize();
    EXPECT_DOUBLE_EQ(base_curvature_increment(sc->ws, 0.0), c.delta);
  }
  sc->units = UnitSystem::kSi;
  sc->ps.diameter = 0.9144;  // 36 in
  sc->initialize();
  EXPECT_DOUBLE_EQ(base_curvature_increment(sc->ws, 0.0), 4.921259901994065e-5 / 2.0);

  const double d = 1.0;
  EXPECT_DOUBLE_EQ(scheduled_curvature(d, 1), 1.0);
  EXPECT_DOUBLE_EQ(scheduled_curvature(d, 39), 39.0);
  EXPECT_DOUBLE_EQ(scheduled_curvature(d, 40), 41.0);
  EXPECT_DOUBLE_EQ(scheduled_curvature(d, 80), scheduled_curvature(d, 79) + 8.0);
  EXPECT_DOUBLE_EQ(scheduled_curvature(d, 120), scheduled_curvature(d, 119) + 48.0);
  EXPECT_DOUBLE_EQ(scheduled_curvature(d, 150), 1927.0);
}

// A steel pipe: elastic stiffness E I, then the fully plastic moment fy Z.
TEST(SectionMomentCurvature, SteelPipeReachesThePlasticMoment) {
  auto sc = testing::make_section_case();
  PileSection& ps = testing::first_section(sc->ps, SectionType::kSteelPipe);
  const double d = 24.0, t = 0.5, fy = 36.0, e = 29000.0;
  ps.diameter = d;
  ps.pipe = SteelTube{d, t, fy * 1000.0, e * 1000.0};
  const ThrustCurve& c = run_one(*sc, 0.0);
  ASSERT_FALSE(sc->diag.failed());
  const double inertia = kPi / 64.0 * (std::pow(d, 4) - std::pow(d - 2 * t, 4));
  const double z = (std::pow(d, 3) - std::pow(d - 2 * t, 3)) / 6.0;
  EXPECT_NEAR(c.points(1).stiffness / (e * inertia), 1.0, 1.0e-3);
  // The curve ends at an extreme strain of 5 fy / E: the elastic core is then
  // a fifth of the half-depth and the moment within a percent of fy Z.
  const MomentCurvaturePoint& last = c.points(c.n_points);
  EXPECT_GE(std::max(last.max_compressive_strain, -last.max_tensile_strain), 5.0 * fy / e * 0.999);
  EXPECT_NEAR(last.moment / (fy * z), 1.0, 0.015);
  EXPECT_LE(last.moment, fy * z);
  EXPECT_DOUBLE_EQ(c.nominal_moment, last.moment);
  EXPECT_LT(c.n_points, kMaxMeiPoints);
  // First yield at the extreme fibre: M_y = fy I / (D/2).
  for (int j = 1; j <= c.n_points; ++j) {
    const MomentCurvaturePoint& p = c.points(j);
    if (p.message[1] == 'Y') {
      EXPECT_GT(p.curvature * (d / 2.0), fy / e * 0.99);
      break;
    }
    EXPECT_LT(p.moment, fy * inertia / (d / 2.0) * 1.001);
  }
  // Base increment: 1.7 fy / E over the half-depth in 80 steps.
  EXPECT_NEAR(c.points(1).curvature, 1.7 * fy / e / 12.0 / 80.0, 1.0e-12);
}

// Rectangular beam section 12 x 24 in with three #9 bars at d = 21.5 in.
PileSection& rectangle_12x24(testing::SectionCase& sc) {
  PileSection& ps = testing::rectangular_pile(sc.ps, 12.0, 24.0);
  for (double x : {-4.0, 0.0, 4.0}) testing::add_bar(ps, kBar9Diameter, kBar9Area, x, -9.5);
  return ps;
}

TEST(SectionMomentCurvature, RectangleAgainstTransformedSectionAndWhitneyBlock) {
  auto sc = testing::make_section_case();
  rectangle_12x24(*sc);
  const ThrustCurve& c = run_one(*sc, 0.0);
  ASSERT_FALSE(sc->diag.failed());
  const double b = 12.0, h = 24.0, d = 21.5, as = 3.0;

  // Uncracked transformed section, modular ratio Es / Ec0 (bars replace concrete).
  const double n = kEs / kEc0;
  const double area = b * h + (n - 1.0) * as;
  const double ybar = (b * h * h / 2.0 + (n - 1.0) * as * d) / area;  // from the top
  const double i_tr =
      b * h * h * h / 12.0 + b * h * std::pow(ybar - h / 2.0, 2) + (n - 1.0) * as * std::pow(d - ybar, 2);
  EXPECT_NEAR(c.points(1).stiffness / (kEc0 * i_tr), 1.0, 0.01);
  EXPECT_NEAR(c.points(1).neutral_axis / ybar, 1.0, 0.01);

  // Cracking moment fr I / y_t: the uncracked branch extended to the first
  // cracked curvature must pass it, the last uncracked point must not.
  const double m_cr = kFr * i_tr / (h - ybar);
  const int j = first_cracked(c);
  ASSERT_GT(j, 1);
  EXPECT_LE(c.points(j - 1).moment, m_cr * 1.02);
  EXPECT_GE(c.points(j - 1).stiffness * c.points(j).curvature, m_cr * 0.98);

  // ACI 318 strain compatibility with the Whitney block (beta1 = 0.85 at 4 ksi):
  // a = As fy / (0.85 f'c b) = 180 / 40.8 = 4.412 in; c = a / 0.85 = 5.19 in;
  // steel strain 0.003 (21.5 - 5.19) / 5.19 = 0.0094, yielded;
  // Mn = As fy (d - a/2) = 180 (21.5 - 2.206) = 3472.9 kip-in.
  const double a = as * kFy / (0.85 * kFc * b);
  const double mn_aci = as * kFy * (d - a / 2.0);
  EXPECT_NEAR(mn_aci, 3472.9, 0.1);

  // The same with the Hognestad curve integrated to 0.003 (parabola to e0,
  // straight line to 0.85 f'c at 0.0038). With k = 0.15 f'c / (0.0038 - e0):
  //   area  = 2/3 f'c e0 + (f'c + f3)/2 (0.003 - e0),  f3 = f'c - k (0.003 - e0)
  //   first moment about the neutral axis (in strain units)
  //         = 5/12 f'c e0^2 + f'c (0.003^2 - e0^2)/2
  //           - k [(0.003^3 - e0^3)/3 - e0 (0.003^2 - e0^2)/2]
  // alpha = area / (f'c 0.003) = 0.774, centroid 0.415 c below the top;
  // c = As fy / (alpha f'c b) = 4.84 in, Mn = As fy (d - 0.415 c) = 3508 kip-in.
  const double em = 0.003, k = 0.15 * kFc / (0.0038 - kE0);
  const double f3 = kFc - k * (em - kE0);
  const double block = 2.0 / 3.0 * kFc * kE0 + (kFc + f3) / 2.0 * (em - kE0);
  const double first = 5.0 / 12.0 * kFc * kE0 * kE0 + kFc * (em * em - kE0 * kE0) / 2.0 -
                       k * ((em * em * em - kE0 * kE0 * kE0) / 3.0 - kE0 * (em * em - kE0 * kE0) / 2.0);
  const double alpha = block / (kFc * em);
  const double depth_ratio = 1.0 - first / block / em;  // centroid below the top, per c
  const double c_h = as * kFy / (alpha * kFc * b);
  const double mn_hognestad = as * kFy * (d - depth_ratio * c_h);
  EXPECT_NEAR(alpha, 0.774, 1.0e-3);
  EXPECT_NEAR(depth_ratio, 0.415, 1.0e-3);
  EXPECT_NEAR(c.nominal_moment / mn_hognestad, 1.0, 0.002);
  // Against the Whitney block the capacity is 1.0 percent higher: the
  // Hognestad resultant sits 2.01 in below the top, Whitney's a/2 = 2.21 in,
  // and with the steel yielded only the lever arm differs.
  EXPECT_NEAR(c.nominal_moment / mn_aci, 1.0103, 0.002);
  EXPECT_EQ(c.nominal_strain, kStrainNominal);
  // Moments of a concrete section never fall; the curve stops by crushing.
  for (int k = 2; k <= c.n_points; ++k) EXPECT_GE(c.points(k).moment, c.points(k - 1).moment);
  EXPECT_GE(c.points(c.n_points).max_compressive_strain, kStrainCrushing);
  EXPECT_LT(c.n_points, kMaxMeiPoints);
  // An under-reinforced beam is tension-controlled at 0.003 (ACI 318 "T").
  bool tension_controlled = false;
  for (int k = 1; k <= c.n_points; ++k) tension_controlled |= c.points(k).message[2] == 'T';
  EXPECT_TRUE(tension_controlled);
  EXPECT_EQ(c.points(c.n_points).message[1], 'Y');
}

// ACI 318 strain compatibility for a circular section with bars on a circle:
// Whitney block of depth beta1 c over a circular segment, bars elastic-plastic,
// concrete displaced by bars inside the block removed. Returns Mn about the centre.
double circular_whitney_capacity(double diameter, int n_bars, double cover, double thrust) {
  const double r = diameter / 2.0;
  const double rb = (diameter - kBar9Diameter) / 2.0 - cover;
  const double beta1 = 0.85;
  auto forces = [&](double c, double& moment) {
    const double a = std::min(beta1 * c, diameter);
    const double cos_t = (r - a) / r;
    const double theta = std::acos(std::clamp(cos_t, -1.0, 1.0));
    const double seg = r * r * (theta - std::sin(theta) * std::cos(theta));
    const double arm =
        seg > 0.0 ? 2.0 * r * std::pow(std::sin(theta), 3) / 3.0 / (theta - std::sin(theta) * std::cos(theta)) : 0.0;
    double force = 0.85 * kFc * seg;
    moment = force * arm;
    for (int k = 0; k < n_bars; ++k) {
      const double y = rb * std::sin(2.0 * kPi * k / n_bars);
      const double depth = r - y;
      const double strain = 0.003 * (c - depth) / c;
      double stress = std::clamp(kEs * strain, -kFy, kFy);
      if (depth < a) stress -= 0.85 * kFc;
      force += stress * kBar9Area;
      moment += stress * kBar9Area * y;
    }
    return force;
  };
  double lo = 0.01, hi = 3.0 * diameter, moment = 0.0;
  for (int it = 0; it < 200; ++it) {
    const double mid = 0.5 * (lo + hi);
    if (forces(mid, moment) > thrust)
      hi = mid;
    else
      lo = mid;
  }
  forces(0.5 * (lo + hi), moment);
  return moment;
}

TEST(SectionMomentCurvature, DrilledShaftAgainstTransformedSectionAndWhitneyBlock) {
  auto sc = testing::make_section_case();
  testing::drilled_shaft(sc->ps, 36.0, 12, kBar9Diameter, kBar9Area, 3.0);
  const double thrusts[] = {0.0, 500.0};
  sc->moment_curvature(std::span<const double>(&thrusts[0], 2));
  ASSERT_FALSE(sc->diag.failed());
  const double rb = (36.0 - kBar9Diameter) / 2.0 - 3.0;

  // Uncracked transformed section about the centre: sum of y^2 over 12 bars is 6 rb^2.
  const double n = kEs / kEc0;
  const double i_tr = kPi * std::pow(36.0, 4) / 64.0 + (n - 1.0) * kBar9Area * 6.0 * rb * rb;
  const ThrustCurve& c0 = sc->ws.curves(1);
  EXPECT_NEAR(c0.points(1).stiffness / (kEc0 * i_tr), 1.0, 0.01);
  const double m_cr = kFr * i_tr / 18.0;
  const int j = first_cracked(c0);
  ASSERT_GT(j, 1);
  EXPECT_LE(c0.points(j - 1).moment, m_cr * 1.02);
  EXPECT_GE(c0.points(j - 1).stiffness * c0.points(j).curvature, m_cr * 0.98);

  for (int k = 1; k <= 2; ++k) {
    SCOPED_TRACE(thrusts[k - 1]);
    const ThrustCurve& c = sc->ws.curves(k);
    const double mn_aci = circular_whitney_capacity(36.0, 12, 3.0, thrusts[k - 1]);
    // The Hognestad resultant lies higher than the Whitney block's (as for the
    // rectangle), and over the narrowing top of a circle the uniform block is
    // coarser still: the curve gives 1.2 percent more at P = 0 and 2.0 percent
    // more at P = 500 kips, where the compression zone carries more.
    EXPECT_NEAR(c.nominal_moment / mn_aci, k == 1 ? 1.012 : 1.020, 0.005);
    EXPECT_EQ(c.nominal_strain, kStrainNominal);
  }
  // Compression raises the capacity of this tension-governed shaft.
  EXPECT_GT(sc->ws.curves(2).nominal_moment, c0.nominal_moment);
}

// Square 14 in pile with 8 PCI 270 strands of 0.5 in.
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
  st.loss_fraction = 0.2;
  return ps;
}

TEST(SectionMomentCurvature, PrestressRaisesTheCrackingMoment) {
  auto sc = testing::make_section_case();
  prestressed_square(*sc, 0.0);
  const ThrustCurve& plain = run_one(*sc, 0.0);
  ASSERT_FALSE(sc->diag.failed());
  const int j_plain = first_cracked(plain);
  const double m_plain = plain.points(j_plain).moment;

  const double force = 8 * 0.153 * 0.7 * 270.0 * 1000.0;  // 0.7 fpu, lb
  prestressed_square(*sc, force);
  const ThrustCurve& pre = run_one(*sc, 0.0);
  ASSERT_FALSE(sc->diag.failed());
  const int j_pre = first_cracked(pre);
  ASSERT_GT(j_pre, 1);
  // Precompression f_pc adds to the rupture stress: M_cr = (fr + f_pc) S.
  const double f_pc = 0.8 * force / 1000.0 / (196.0 - 8 * 0.153);
  const double fr = 4.0 * std::sqrt(6000.0) / 1000.0;
  EXPECT_GT(pre.points(j_pre).moment, m_plain * (fr + f_pc) / fr * 0.9);
  EXPECT_GT(sc->ws.prestrain_concrete, 0.0);
  // The curve of a strand section ends by crushing or by the shallow tensile
  // zone "Z", measured by the face strain phi c from which Mn is read at 0.003:
  // the point before the last is short of both (with phi c + e_ce as the
  // crushing measure the curve ended one to five points early).
  ASSERT_GE(pre.n_points, 2);
  const MomentCurvaturePoint& last = pre.points(pre.n_points);
  const MomentCurvaturePoint& before = pre.points(pre.n_points - 1);
  EXPECT_TRUE(last.max_compressive_strain >= kStrainCrushing || last.neutral_axis < 0.1 * 14.0);
  EXPECT_LT(before.max_compressive_strain, kStrainCrushing);
  EXPECT_GE(before.neutral_axis, 0.1 * 14.0);
  EXPECT_DOUBLE_EQ(last.max_compressive_strain, last.curvature * last.neutral_axis);
  EXPECT_EQ(pre.nominal_strain, kStrainNominal);
}

TEST(SectionMomentCurvature, TensileThrustBeyondCrackingLeavesTheBarsAlone) {
  auto sc = testing::make_section_case();
  rectangle_12x24(*sc);
  sc->initialize();
  // ecr (Es As + Ec Ac): about -129 kips for this beam.
  const double expected = sc->ws.ecr * (kEs * 3.0 + kEc * (288.0 - 3.0));
  EXPECT_NEAR(sc->ws.cracking_tension_load, expected, 1.0e-6 * std::fabs(expected));
  const ThrustCurve& c = run_one(*sc, -150.0);
  ASSERT_FALSE(sc->diag.failed());
  EXPECT_TRUE(sc->ws.net_tension_cracked);
  EXPECT_EQ(c.points(1).message[0], 'C');
  for (int i = 1; i <= kSlices; ++i) EXPECT_GE(sc->ws.concrete_stress(i), 0.0);
  EXPECT_FALSE(c.too_many_points);
}

// Bars are cut as circles centred on the bars: a shaft with bars placed
// symmetrically has no first moment of steel about mid-depth, so under a
// tensile thrust that cracks it through the curve starts from zero moment at
// zero curvature, about the pile axis, with no change of reference. (Cut from
// the top of the listed diameter, #9 bars of 1.128 in listed and 1.1284 in
// equivalent diameter sat 0.0002 in off their centres.)
TEST(SectionMomentCurvature, SymmetricShaftHasNoFirstMomentOfSteel) {
  auto sc = testing::make_section_case();
  testing::drilled_shaft(sc->ps, 36.0, 12, kBar9Diameter, kBar9Area, 3.0);
  sc->initialize();
  ASSERT_FALSE(sc->diag.failed());
  const SectionWorkspace& s = sc->ws;
  double area = 0.0, first = 0.0;
  for (int i = 1; i <= kSlices; ++i) {
    area += s.steel_area(i);
    first += s.steel_area(i) * (18.0 - s.slice_depth(i));
  }
  EXPECT_NEAR(area, 12.0, 1.0e-12);
  EXPECT_LT(std::fabs(first), 1.0e-10 * area * 36.0);
  const double thrust = s.cracking_tension_load - 50.0;
  const ThrustCurve& c = run_one(*sc, thrust);
  ASSERT_FALSE(sc->diag.failed());
  ASSERT_TRUE(sc->ws.net_tension_cracked);
  EXPECT_FALSE(c.eccentric);
  EXPECT_EQ(c.zero_curvature_moment, 0.0);
  // Bars alone, elastic at this thrust: EI = Es sum(A y^2) = Es As R^2 / 2 for
  // bars evenly spaced on a circle of radius R.
  const double r = (36.0 - kBar9Diameter) / 2.0 - 3.0;
  const double ei = kEs * 12.0 * r * r / 2.0;
  EXPECT_GT(c.points(1).moment, 0.0);
  EXPECT_NEAR(c.points(1).stiffness / ei, 1.0, 0.01);
}

// Independent fiber model of a circular shaft at the nominal strain: the
// compression zone cut into 4000 strips with the concrete law (Hognestad
// parabola to e0, straight line to 0.85 f'c at 0.0038, no tension), bars as
// points, elastic-perfectly plastic, displacing the concrete they sit in. The
// neutral axis is found by bisection on the axial force; the moment is taken
// about the centre of the shaft, the pile axis.
double fiber_nominal_moment_about_axis(double d, const std::vector<std::pair<double, double>>& bars_y_area,
                                       double thrust) {
  const double e_cu = 0.003, r = d / 2.0;
  auto concrete = [](double e) {
    if (e <= 0.0) return 0.0;
    if (e < kE0) return kFc * (2.0 * e / kE0 - (e / kE0) * (e / kE0));
    return kFc - 0.15 * kFc * (e - kE0) / (0.0038 - kE0);
  };
  auto forces = [&](double c, double* moment) {
    const double phi = e_cu / c;
    const int n = 4000;
    const double h = std::min(c, d) / n;
    double n_force = 0.0, m = 0.0;
    for (int i = 0; i < n; ++i) {
      const double depth = (i + 0.5) * h, y = r - depth;
      const double width = 2.0 * std::sqrt(std::max(0.0, r * r - y * y));
      const double f = concrete(e_cu - phi * depth) * width * h;
      n_force += f;
      m += f * y;
    }
    for (const auto& [y, a] : bars_y_area) {
      const double e = e_cu - phi * (r - y);
      const double f = (std::clamp(kEs * e, -kFy, kFy) - concrete(e)) * a;
      n_force += f;
      m += f * y;
    }
    *moment = m;
    return n_force;
  };
  double lo = 0.5, hi = d, m = 0.0;
  for (int it = 0; it < 100; ++it) {
    const double c = 0.5 * (lo + hi);
    (forces(c, &m) > thrust ? hi : lo) = c;
  }
  forces(0.5 * (lo + hi), &m);
  return m;
}

// A cage set 2 in off the centre of a 36 in shaft (toward the compression
// face), at tensile thrusts 1 kip either side of the cracking load: the
// thrust acts on the pile axis, so moments and Mn are about the axis, and Mn
// is continuous across the cracking load. Measured about the steel centroid,
// Mn would jump by P x 2 in (about 940 in-kip) there.
TEST(SectionMomentCurvature, EccentricCageMomentsAboutThePileAxis) {
  auto sc = testing::make_section_case();
  const double bar_d = 1.27, bar_a = 1.27, cover = 3.0, d = 36.0, offset = 2.0;
  PileSection& ps = testing::drilled_shaft(sc->ps, d, 12, bar_d, bar_a, cover);
  ps.rebar.cage_offset = offset;
  sc->initialize();
  ASSERT_FALSE(sc->diag.failed());
  const double p_cr = sc->ws.cracking_tension_load;
  ASSERT_LT(p_cr, -400.0);
  std::vector<std::pair<double, double>> bars;
  bars.reserve(12);
  const double radius = (d - bar_d) / 2.0 - cover;
  for (int k = 0; k < 12; ++k) bars.emplace_back(radius * std::sin(k * kPi / 6.0) + offset, bar_a);
  double mn[2] = {0.0, 0.0};
  int i = 0;
  for (const double thrust : {p_cr + 1.0, p_cr - 1.0}) {
    SCOPED_TRACE(thrust);
    const ThrustCurve& c = run_one(*sc, thrust);
    ASSERT_FALSE(sc->diag.failed());
    EXPECT_EQ(sc->ws.net_tension_cracked, thrust < p_cr);
    EXPECT_TRUE(c.eccentric);
    const double expected = fiber_nominal_moment_about_axis(d, bars, thrust);
    EXPECT_NEAR(c.nominal_moment / expected, 1.0, 0.015) << c.nominal_moment << " " << expected;
    mn[i++] = c.nominal_moment;
    if (thrust < p_cr) {
      // Cracked through: the bars alone carry the thrust at zero curvature,
      // with their resultant at the cage centre, 2 in above the axis (to
      // within the slicing, which puts each bar's area at slice centres).
      EXPECT_NEAR(c.zero_curvature_moment / (thrust * offset), 1.0, 1.0e-3);
      EXPECT_LT(c.points(1).moment, 0.0);  // the curve starts at P e, not at zero
    }
    EXPECT_GT(c.first_table_point, 0);
    EXPECT_GT(c.curvature_origin, 0.0);
    EXPECT_LT(c.curvature_origin, c.points(c.first_table_point).curvature);
  }
  EXPECT_NEAR(mn[0] / mn[1], 1.0, 0.02);
}

TEST(SectionMomentCurvature, WeakSectionWarnings305And355) {
  // A 48 in shaft with four #4 bars never reaches 0.0038 within 150 points.
  auto sc = testing::make_section_case();
  testing::drilled_shaft(sc->ps, 48.0, 4, 0.5, 0.2, 3.0);
  const double thrusts[] = {-1.0, 0.0, 10.0};
  sc->moment_curvature(std::span<const double>(&thrusts[0], 3));
  ASSERT_FALSE(sc->diag.failed());
  const SectionWorkspace& s = sc->ws;
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(s.curves(k).n_points, kMaxMeiPoints) << k;
  EXPECT_FALSE(s.curves(1).too_many_points);  // tension never warns
  EXPECT_TRUE(s.curves(2).too_many_points);
  EXPECT_TRUE(s.curves(3).too_many_points);
  EXPECT_EQ(sc->diag.warning_counts(305), 2);
  // Below 0.003 the capacity is the moment reached; a compressive thrust warns.
  EXPECT_LT(s.curves(3).nominal_strain, kStrainNominal);
  EXPECT_EQ(s.curves(3).nominal_moment, s.curves(3).points(kMaxMeiPoints - 1).section_moment);
  EXPECT_EQ(sc->diag.warning_counts(355), 1);
}

// The same lightly reinforced shaft: its cracking moment fr Ig / (D/2) =
// 0.4743 ksi x (pi 48^4 / 64) / 24 = 5150 kip-in exceeds anything the cracked
// section carries; with all four bars (0.8 sq in) yielding at a lever arm of
// at most D - cover = 45 in, Mn <= 0.8 x 60 x 45 = 2160 kip-in. The curve holds
// its moment level after cracking, and that level used to be reported as Mn.
TEST(SectionMomentCurvature, LightlyReinforcedCapacityIsTheCrackedSections) {
  auto sc = testing::make_section_case();
  testing::drilled_shaft(sc->ps, 48.0, 4, 0.5, 0.2, 3.0);
  const ThrustCurve& c = run_one(*sc, 0.0);
  ASSERT_FALSE(sc->diag.failed());
  const double m_cr = kFr * kPi * std::pow(48.0, 4) / 64.0 / 24.0;
  EXPECT_NEAR(c.points(c.n_points).moment / m_cr, 1.0, 0.1);  // the held level (the last uncracked point)
  EXPECT_GT(c.nominal_moment, 0.0);
  EXPECT_LE(c.nominal_moment, 0.8 * kFy * 45.0);
  EXPECT_TRUE(c.cracking_above_capacity);
  EXPECT_EQ(sc->diag.warning_counts(358), 1);

  // A well reinforced shaft keeps its capacity and raises no warning.
  auto sc2 = testing::make_section_case();
  testing::drilled_shaft(sc2->ps, 36.0, 12, kBar9Diameter, kBar9Area, 3.0);
  const ThrustCurve& d = run_one(*sc2, 0.0);
  EXPECT_FALSE(d.cracking_above_capacity);
  EXPECT_EQ(sc2->diag.warning_counts(358), 0);
}

TEST(SectionMomentCurvature, NeutralAxisNotFoundIsRuntimeError16) {
  testing::ScratchDir dir;
  auto sc = testing::make_section_case();
  ASSERT_TRUE(open_for_writing(sc->diag.report, "report.txt", '.'));
  rectangle_12x24(*sc);
  // A thrust that is not a number balances at no depth; the search must end
  // with the error rather than hand a depth on.
  run_one(*sc, std::nan(""));
  close_channel(sc->diag.report);
  EXPECT_EQ(sc->diag.error_number, 216);
  const auto lines = testing::read_lines(dir.path() / "report.txt");
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], "**** Runtime Error No. 16 ****");
  EXPECT_EQ(lines[2], "Location of neutral axis was not found within 1,000 iterations.");
  EXPECT_EQ(lines[3], "Convergence for location of neutral axis is not possible.");
}

// Cased shafts: every component adds its own E I to the uncracked stiffness.
TEST(SectionMomentCurvature, CasingAndCoreAddTheirStiffness) {
  auto i_ring = [](double outer, double inner) { return kPi / 64.0 * (std::pow(outer, 4) - std::pow(inner, 4)); };
  const double e = 29000.0;
  struct Case {
    const char* name;
    SectionType type;
    bool filled;
    double expected;
  };
  const Case cases[] = {
      {"casing", SectionType::kCasedShaft, true, kEc0 * i_ring(35.0, 0.0) + e * i_ring(36.0, 35.0)},
      {"casing and filled core", SectionType::kCasedShaftWithCore, true,
       kEc0 * (i_ring(35.0, 12.0) + i_ring(11.0, 0.0)) + e * (i_ring(36.0, 35.0) + i_ring(12.0, 11.0))},
      {"casing and hollow core", SectionType::kCasedShaftWithCore, false,
       kEc0 * i_ring(35.0, 12.0) + e * (i_ring(36.0, 35.0) + i_ring(12.0, 11.0))},
  };
  auto sc = testing::make_section_case();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PileSection& ps = testing::first_section(sc->ps, c.type);
    ps.casing = SteelTube{36.0, 0.5, 36000.0, e * 1000.0};
    ps.core = SteelTube{12.0, 0.5, 36000.0, e * 1000.0};
    ps.core_filled = c.filled;
    const ThrustCurve& curve = run_one(*sc, 0.0);
    ASSERT_FALSE(sc->diag.failed());
    EXPECT_NEAR(curve.points(1).stiffness / c.expected, 1.0, 0.01);
    EXPECT_NEAR(curve.points(1).neutral_axis, 18.0, 1.0e-3);
    EXPECT_GT(curve.points(1).max_casing_stress, 0.0);
    if (c.type == SectionType::kCasedShaftWithCore) {
      EXPECT_NE(curve.points(1).max_core_stress, 0.0);
    }
    EXPECT_GT(curve.nominal_moment, 0.0);
  }
}

TEST(SectionMomentCurvature, SiUnitsGiveTheSameShaft) {
  auto sc = testing::make_section_case();
  testing::drilled_shaft(sc->ps, 36.0, 12, kBar9Diameter, kBar9Area, 3.0);
  const ThrustCurve& us = run_one(*sc, 200.0);
  const double mn_us = us.nominal_moment, phi_us = us.points(50).curvature;
  const int n_us = us.n_points;

  // The same shaft in m, kN and kPa (1 kip = 4.448222 kN, 1 ksi = 6894.757 kPa).
  const double m = 0.0254, kn = 4.4482216, kpa = 6.894757;
  PileSection& ps = testing::drilled_shaft(sc->ps, 36.0 * m, 12, kBar9Diameter * m, kBar9Area * m * m, 3.0 * m);
  sc->units = UnitSystem::kSi;
  ps.concrete.fc = 4000.0 * kpa;
  ps.rebar.fy = 60000.0 * kpa;
  ps.rebar.modulus = 29.0e6 * kpa;
  const ThrustCurve& si = run_one(*sc, 200.0 * kn);
  ASSERT_FALSE(sc->diag.failed());
  EXPECT_EQ(si.n_points, n_us);
  // The SI base increment 4.921259901994065e-5 is 1.25e-6 / 0.0254 to 1.2e-8.
  EXPECT_NEAR(si.points(50).curvature, phi_us / m, 1.0e-7 * phi_us / m);
  EXPECT_NEAR(si.nominal_moment / (mn_us * kn * m), 1.0, 1.0e-4);
}

TEST(SectionMomentCurvature, RepeatedRunsGiveIdenticalCurves) {
  auto sc = testing::make_section_case();
  testing::drilled_shaft(sc->ps, 36.0, 12, kBar9Diameter, kBar9Area, 3.0);
  const double first = run_one(*sc, 100.0).nominal_moment;
  const double again = run_one(*sc, 100.0).nominal_moment;
  EXPECT_EQ(first, again);
}

}  // namespace
}  // namespace varko
