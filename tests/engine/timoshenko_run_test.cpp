// The shear deformation of the pile (Timoshenko beam) through the whole run:
// an input file with `ShearDeformation YES`, a long elastic pile in a uniform
// elastic subgrade, against the closed form of a Timoshenko beam on a Winkler
// foundation.

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <iomanip>
#include <numbers>
#include <sstream>
#include <string>

#include "engine/run_sequence.hpp"
#include "tests/test_support.hpp"

namespace varko {
namespace {

using testing::ScratchDir;

// Pile: solid round elastic section (type 11, shape 2), D = 2 m, E = 3.0E7 kPa,
// 40 m long; the section's material is taken as concrete (nu = 0.2), so
//   G = E / (2 (1 + nu)) = 1.25E7 kPa, kappa = 6 (1 + nu) / (7 + 6 nu) = 0.878
//   (Cowper 1966, solid circle), A = pi D^2 / 4, kGA = 3.45E7 kN,
//   EI = E pi D^4 / 64 = 2.36E7 kN-m^2.
// Soil: elastic subgrade Esg = 5.0E5 kN/m^3, k = Esg D = 1.0E6 kN/m^2, so that
// beta = (k / 4EI)^(1/4) = 0.32 /m and beta L = 12.8: a long pile. The shear
// term sqrt(k EI) / (2 kGA) is 0.07: shear deformation adds 3.5 % to the
// head deflection under the shear alone and 10 % at a fixed head.
constexpr double kPi = std::numbers::pi;
constexpr double kD = 2.0, kE = 3.0e7, kNu = 0.2, kEsg = 5.0e5;
const double kEI = kE * kPi * std::pow(kD, 4) / 64.0;
const double kGA = 6.0 * (1.0 + kNu) / (7.0 + 6.0 * kNu) * kPi * kD * kD / 4.0 * kE / (2.0 * (1.0 + kNu));
constexpr double kK = kEsg * kD;

struct HeadValues {
  double y = 0.0, rotation = 0.0, moment = 0.0;
};

// Closed form, semi-infinite Timoshenko beam on a Winkler foundation (no
// thrust). With the section rotation theta, M = EI theta', the section shear
// T = -S (y' - theta) (S = kGA) and the soil reaction k y:
//   M' = T:   EI theta'' + S (y' - theta) = 0
//   T' = k y: S (y' - theta)' - k y = 0.
// The second gives theta' = y'' - (k/S) y; the derivative of the first with it,
//   EI y'''' - (EI k / S) y'' + k y = 0,
// has the characteristic equation EI S r^4 - EI k r^2 + k S = 0, that is
//   r^4 - 2 c r^2 + 4 beta^4 = 0, c = k / (2 S), beta^4 = k / (4 EI),
// r^2 = c -+ i sqrt(4 beta^4 - c^2) (complex for S > sqrt(k EI) / 2). The
// decaying roots r = -a -+ i b have a^2 - b^2 = c and a^2 + b^2 = |r^2| = 2 beta^2:
//   a = sqrt(beta^2 + c/2), b = sqrt(beta^2 - c/2)
// (S -> infinity: a = b = beta, Hetenyi's beam). So y = Re(A e^(r x)) with
// r = -a + i b and a complex A, and y^(n)(0) = Re(A r^n). At the head:
//   V = T + 0 = EI (y''' - (k/S) y')(0) = H     (shear)
//   M = EI (y'' - (k/S) y)(0) = M0               (free head), or
//   theta(0) = y'(0) + T(0)/S = y'(0) + H/S = 0  (fixed head),
// two real equations Re(A z1) = c1, Re(A z2) = c2 for A = p + i q, with
// Re(A z) = p Re z - q Im z.
HeadValues closed_form(double S, double H, double M0, bool fixed_head) {
  const double beta2 = std::sqrt(kK / (4.0 * kEI)), c = kK / (2.0 * S);
  const std::complex<double> r(-std::sqrt(beta2 + c / 2.0), std::sqrt(beta2 - c / 2.0));
  const double e = kK / S;
  const std::complex<double> z_shear = kEI * (r * r * r - e * r);
  const std::complex<double> z_moment = kEI * (r * r - e);
  const std::complex<double> z2 = fixed_head ? r : z_moment;
  const double c2 = fixed_head ? -H / S : M0;
  // p Re z1 - q Im z1 = H, p Re z2 - q Im z2 = c2.
  const double det = -z_shear.real() * z2.imag() + z_shear.imag() * z2.real();
  const double p = (-H * z2.imag() + z_shear.imag() * c2) / det;
  const double q = (z_shear.real() * c2 - z2.real() * H) / det;
  const std::complex<double> A(p, q);
  return {A.real(), (A * r).real() + H / S, (A * z_moment).real()};
}

// Whole run of the input file; the head values of load cases 1 (free head,
// H and M) and 2 (fixed head, H and zero rotation), the head shears of cases
// 3 and 4, which give the head deflections of the closed form (with M, and
// with zero rotation), and the largest moment imbalance of the equilibrium
// check of the last case.
struct RunValues {
  int code = -1;
  HeadValues free_head, fixed_head;
  double shear_deflection_moment = 0.0, shear_deflection_slope = 0.0;
  double imbalance = 0.0;
};

constexpr double kH = 1000.0, kM = 5000.0;

std::string number(double v) {
  std::ostringstream o;
  o << std::setprecision(17) << v;
  return o.str();
}

RunValues run(int increments, bool shear_deformation, double y_free, double y_fixed) {
  const std::string input = std::string("VARKOV8\nTITLE\nTimoshenko pile in an elastic subgrade\n.\n.\n.\n.\n") +
                            "OPTIONS\nUnits SI\nComputeEIOnly NO\nLoading STATIC\nNumberPileIncrements\n" +
                            std::to_string(increments) +
                            "\nIterationsLimit\n100\nMaxDeflectionLimit\n10.0\nConvergenceTolerance\n1.0E-10\n"
                            "PrintSummaryOnly YES\nShearDeformation " +
                            (shear_deformation ? "YES" : "NO") +
                            "\nEND OPTIONS\n"
                            "SECTIONS\n1\n1\n11\n40.0\n2\n3.0E7\n2000\n2000\n3141592.6536\n3141592.6536\n"
                            "7.8539816340E11\n7.8539816340E11\n"
                            "SOIL LAYERS\n1\n13  0.0  45.0\n18.0  5.0E5\n18.0  5.0E5\n"
                            "LOADING\n4\n1  1  1000.0  5000.0  0.0  1\n2  2  1000.0  0.0  0.0  1\n3  4  " +
                            number(y_free) + "  5000.0  0.0  1\n4  5  " + number(y_fixed) + "  0.0  0.0  1\nEND\n";
  ScratchDir dir;
  dir.write("input.lp8", input);
  dir.write("NAMES.DAT", "input.lp8\nresult.out\nresult.plt\nresult.msg\n\n\n");
  dir.write("M_vs_EI_report_names.txt", "");
  auto rs = testing::make_run_state();
  RunValues v;
  v.code = run_analysis(*rs, 8001, 1);
  const SolverState& s = rs->solver;
  auto head = [&](int n) {
    const LoadCaseSummary& c = s.cases(n);
    return HeadValues{c.head_deflection, c.head_slope, c.head_moment};
  };
  v.free_head = head(1);
  v.fixed_head = head(2);
  v.shear_deflection_moment = s.cases(3).head_shear;
  v.shear_deflection_slope = s.cases(4).head_shear;
  v.imbalance = s.max_moment_imbalance;
  return v;
}

double rel(double a, double b) { return std::fabs(a - b) / std::fabs(b); }

TEST(TimoshenkoRun, LongPileInElasticSubgradeMatchesTheClosedForm) {
  // The closed form tends to Hetenyi's beam as kGA grows: y0 = 2 H beta / k +
  // 2 M beta^2 / k, theta0 = -(2 H beta^2 / k + 4 M beta^3 / k).
  const double beta = std::pow(kK / (4.0 * kEI), 0.25);
  const HeadValues stiff = closed_form(1.0e20, kH, kM, false);
  EXPECT_NEAR(stiff.y, 2.0 * kH * beta / kK + 2.0 * kM * beta * beta / kK, 1e-12);
  EXPECT_NEAR(stiff.rotation, -(2.0 * kH * beta * beta / kK + 4.0 * kM * std::pow(beta, 3) / kK), 1e-12);
  EXPECT_NEAR(stiff.moment, kM, 1e-6);

  const HeadValues free_head = closed_form(kGA, kH, kM, false);
  const HeadValues fixed_head = closed_form(kGA, kH, 0.0, true);
  const HeadValues fixed_stiff = closed_form(1.0e20, kH, 0.0, true);
  // Shear deformation makes the pile softer under the shear (by reciprocity
  // the deflection under the moment alone, the rotation under the shear
  // alone, is unchanged): +1.3 % at the free head here, +10 % at the fixed head.
  EXPECT_GT(free_head.y, 1.01 * stiff.y);
  EXPECT_GT(fixed_head.y, 1.10 * fixed_stiff.y);

  // The run at h = 0.2 m and 0.1 m: second order, the error a quarter at
  // half the increment, so that Richardson's extrapolation (4 f(h/2) - f(h)) / 3
  // meets the closed form to the printed digits (0.0016942 m printed).
  const RunValues coarse = run(200, true, free_head.y, fixed_head.y);
  const RunValues fine = run(400, true, free_head.y, fixed_head.y);
  ASSERT_EQ(fine.code, 0);
  ASSERT_EQ(coarse.code, 0);
  auto extrapolated = [](double c, double f) { return (4.0 * f - c) / 3.0; };
  struct Check {
    const char* what;
    double coarse, fine, exact;
  } checks[] = {
      {"free-head deflection", coarse.free_head.y, fine.free_head.y, free_head.y},
      {"free-head rotation", coarse.free_head.rotation, fine.free_head.rotation, free_head.rotation},
      {"fixed-head deflection", coarse.fixed_head.y, fine.fixed_head.y, fixed_head.y},
      {"fixed-head moment", coarse.fixed_head.moment, fine.fixed_head.moment, fixed_head.moment},
      {"shear under deflection and moment", coarse.shear_deflection_moment, fine.shear_deflection_moment, kH},
      {"shear under deflection and rotation", coarse.shear_deflection_slope, fine.shear_deflection_slope, kH},
  };
  for (const Check& c : checks) {
    SCOPED_TRACE(c.what);
    EXPECT_LT(rel(c.fine, c.exact), 2e-3);
    EXPECT_NEAR((c.coarse - c.exact) / (c.fine - c.exact), 4.0, 0.1);
    EXPECT_LT(rel(extrapolated(c.coarse, c.fine), c.exact), 2e-6);
  }
  EXPECT_NEAR(fine.free_head.moment, kM, 1e-9);
  EXPECT_NEAR(fine.fixed_head.rotation, 0.0, 1e-15);
  // The equilibrium check of the node results closes.
  EXPECT_LT(std::fabs(fine.imbalance), 1e-6);
  // The Euler-Bernoulli run of the same input stays Hetenyi's.
  const RunValues bending = run(400, false, stiff.y, fixed_stiff.y);
  EXPECT_LT(rel(bending.free_head.y, stiff.y), 1e-3);
}

}  // namespace
}  // namespace varko
