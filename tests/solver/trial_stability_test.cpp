// Stability of a converged study trial by the energy criterion: a stiff
// (nearly rigid) elastic pile on a uniform linear subgrade k (force per
// length per deflection) under a head shear H and an axial thrust P.
//
// Hand solution of the rigid pile of length L, with u the deflection of its
// middle and theta its rotation, v(x) = u + theta (x - L/2):
//   U = k int v^2 dx - P int v'^2 dx = k L u^2 + (k L^3 / 12 - P L) theta^2,
// so the translation is always stiff and the rotation about the middle loses
// its stiffness at the rigid-body buckling thrust Pcr = k L^2 / 12. Under H
// and a head moment M that bends the pile the same way (it does the work
// -M theta), stationarity of U/2 - H v(0) + M theta gives u = H / (k L) and
// theta = -(H L / 2 + M) / (L (Pcr - P)), and on that solution U equals the
// work of the loads:
//   U = H v(0) - M theta = H^2 / (k L) + (H L / 2 + M)^2 / (L (Pcr - P)).
// Below Pcr, U > 0. Past Pcr, U < 0 (and the head deflects against the
// loads) up to P = Pcr + k L (L/2 + M/H)^2, four times Pcr under a shear
// alone: there the energy criterion proves the state unstable. Further on,
// U > 0 again although the state is unstable: the criterion proves
// instability, not stability, and stays silent there.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "solver/buckling.hpp"
#include "solver/discretise.hpp"
#include "solver/load_case.hpp"
#include "solver/pile_length.hpp"
#include "tests/solver/solver_fixture.hpp"

namespace varko::testing {
namespace {

// A stiff pile: beta L = L (k / 4 EI)^(1/4) = 0.54, close to rigid.
constexpr double kLength = 120.0, kWidth = 24.0, kE = 29.0e6, kI = 5.0e4, kEsg = 100.0;
constexpr double kK = kEsg * kWidth;                      // lb/in^2
constexpr double kShear = 1000.0;                         // lb
double rigid_pcr(double L) { return kK * L * L / 12.0; }  // lb
// U on the solution, from the hand solution above.
double rigid_energy(double P, double M) {
  const double L = kLength, H = kShear;
  return H * H / (kK * L) + (H * L / 2.0 + M) * (H * L / 2.0 + M) / (L * (rigid_pcr(L) - P));
}

// Solves the stiff pile under the head shear, moment M and thrust P as a
// study trial and returns its outcome.
detail::TrialOutcome solve_stiff_pile_trial(PileFixture& f, double P, double M) {
  f.add_subgrade(0.0, kLength + 100.0, kEsg);
  const int n = f.add_case(HeadLoadType::kShearMoment, kShear, M, P);
  reset_soil_state(f.rs->problem, f.rs->soil);
  build_layer_table(f.rs->problem, f.rs->soil);
  discretise_pile(*f.rs, kLength, n);
  set_load_case_values(*f.rs, n);
  return detail::iterate_trial(*f.rs);
}

TEST(TrialStability, SecantEnergyOfARigidPileUnderThrust) {
  struct Case {
    double ratio;   // P / Pcr
    double moment;  // M / (H L)
    bool unstable;  // what the criterion must say
    double hand;    // relative agreement with the rigid pile: the pile's bending counts more as P grows
  };
  const Case cases[] = {{0.0, 0.0, false, 0.01}, {0.5, 0.0, false, 0.01}, {0.9, 0.0, false, 0.01},
                        {1.5, 0.0, true, 0.01},  {2.5, 0.0, true, 0.01},  {3.5, 0.0, true, 0.02},
                        {5.0, 0.0, false, 0.02}, {0.5, 0.5, false, 0.01}, {1.5, 0.5, true, 0.01},
                        {5.0, 0.5, true, 0.03}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "P/Pcr " << c.ratio << ", M/HL " << c.moment);
    PileFixture f(kLength, kWidth, kE, kI, 100);
    const double P = c.ratio * rigid_pcr(kLength), M = c.moment * kShear * kLength;
    const detail::TrialOutcome outcome = solve_stiff_pile_trial(f, P, M);
    ASSERT_FALSE(failed(*f.rs));
    const SolverState& s = f.rs->solver;
    const detail::SecantEnergy e = detail::secant_energy(s);
    EXPECT_TRUE(e.applies);
    // The energy against the hand value of the rigid pile (this one bends a
    // little: beta L = 0.54), and against the work of the loads on the
    // solution, H y1 - M S1: the discrete form is that of the equations solved.
    const double hand = rigid_energy(P, M);
    EXPECT_NEAR(e.value(), hand, c.hand * std::fabs(hand));
    const double work = kShear * s.y(1) - M * s.slope(1);
    EXPECT_NEAR(e.value(), work, 1e-3 * std::fabs(work));
    EXPECT_EQ(detail::energy_proves_instability(e), c.unstable);
    EXPECT_EQ(outcome == detail::TrialOutcome::kUnstable, c.unstable);
    if (c.unstable) {
      EXPECT_LT(s.y(1), 0.0);  // the head deflects against the loads
    }
  }
}

TEST(TrialStability, SecantEnergyWithShearDeformationIsTheWorkOfTheLoads) {
  // The pile with shear deformation is solved by the banded system, whose
  // quadratic form adds the shear strain energy kGA (y' - theta)^2: the
  // energy must still equal the work of the loads on the solution, H y1 - M
  // theta1, or a stable trial could be judged by a form that lacks a
  // positive term. The section's outline, which gives its shear area, is
  // made 2 in wide (kGA about 3e7 lb against EI / L^2 = 1e8 lb) so that the
  // shear strain carries some 15 % of U; the soil still sees the 24 in width.
  struct Case {
    double ratio, moment;
    bool unstable;
  };
  const Case cases[] = {{0.5, 0.0, false}, {1.5, 0.0, true}, {0.5, 0.5, false}, {1.5, 0.5, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "P/Pcr " << c.ratio << ", M/HL " << c.moment);
    PileFixture f(kLength, kWidth, kE, kI, 100);
    f.rs->problem.options.shear_deformation = true;
    f.rs->problem.sections(1).elastic.width_top = f.rs->problem.sections(1).elastic.width_bottom = 2.0;
    const double P = c.ratio * rigid_pcr(kLength), M = c.moment * kShear * kLength;
    const detail::TrialOutcome outcome = solve_stiff_pile_trial(f, P, M);
    ASSERT_FALSE(failed(*f.rs));
    const SolverState& s = f.rs->solver;
    ASSERT_TRUE(s.shear_deformation && s.banded);
    const detail::SecantEnergy e = detail::secant_energy(s);
    const double work = kShear * s.y(1) - M * s.slope(1);
    EXPECT_NEAR(e.value(), work, 1e-3 * std::fabs(work));
    EXPECT_EQ(outcome == detail::TrialOutcome::kUnstable, c.unstable);
  }
}

TEST(TrialStability, GivenHeadDeflectionIsNotJudged) {
  // A given head deflection is no homogeneous condition: the deflections are
  // no admissible variation, and a negative form proves nothing.
  PileFixture f(kLength, kWidth, kE, kI, 100);
  f.add_subgrade(0.0, kLength + 100.0, kEsg);
  const int n = f.add_case(HeadLoadType::kDeflectionMoment, 0.1, 0.0, 2.5 * rigid_pcr(kLength));
  reset_soil_state(f.rs->problem, f.rs->soil);
  build_layer_table(f.rs->problem, f.rs->soil);
  discretise_pile(*f.rs, kLength, n);
  set_load_case_values(*f.rs, n);
  const detail::TrialOutcome outcome = detail::iterate_trial(*f.rs);
  ASSERT_FALSE(failed(*f.rs));
  EXPECT_NE(outcome, detail::TrialOutcome::kUnstable);
  EXPECT_FALSE(detail::secant_energy(f.rs->solver).applies);
}

std::vector<std::string> records(const std::vector<std::string>& lines, const std::string& tag) {
  std::vector<std::string> out;
  for (const std::string& l : lines)
    if (l.size() > 104 && l.compare(104, tag.size(), tag) == 0) out.push_back(l);
  return out;
}

TEST(TrialStability, PileLengthStudyMarksTrialsPastBuckling) {
  // P = 0.5 Pcr of the input length: a trial of length f L has
  // P / Pcr = 0.5 / f^2, past buckling below f = 0.707 and past four times it
  // below f = 0.354.
  PileFixture f(kLength, kWidth, kE, kI, 100);
  f.add_subgrade(0.0, kLength + 100.0, kEsg);
  const int n = f.add_case(HeadLoadType::kShearMoment, kShear, 0.0, 0.5 * rigid_pcr(kLength));
  f.solve(n);
  ASSERT_FALSE(failed(*f.rs));
  run_pile_length_study(*f.rs, n);
  ASSERT_FALSE(failed(*f.rs));

  const auto plot = f.lines("plot.txt");
  std::vector<double> recorded, unstable;
  for (const std::string& r : records(plot, "Line 12:")) {
    recorded.push_back(std::stod(r.substr(0, 15)) / kLength);
    EXPECT_GT(std::stod(r.substr(15, 15)), 0.0) << r;  // a recorded head deflection follows the shear
  }
  for (const std::string& r : records(plot, "Line 12f:"))
    if (r.substr(0, 5) == "    4") unstable.push_back(std::stod(r.substr(5, 15)) / kLength);
  auto has = [](const std::vector<double>& v, double x) {
    for (double a : v)
      if (std::fabs(a - x) < 1e-4) return true;
    return false;
  };
  // Well below the rigid-body buckling thrust: recorded. Between 1.18 and 3.1
  // times it: marked unstable. (f = 0.70, at 1.02 Pcr, lies where the pile's
  // bending and the mesh decide, and f <= 0.35 where the criterion is silent.)
  for (double x : {1.0, 0.95, 0.9, 0.85, 0.8, 0.75}) EXPECT_TRUE(has(recorded, x)) << x;
  for (double x : {0.65, 0.6, 0.55, 0.5, 0.45, 0.4}) EXPECT_TRUE(has(unstable, x)) << x;

  int rows = 0;
  for (const std::string& l : f.lines("report.txt"))
    rows += l.find("    no stable solution: the axial thrust buckles the pile") != std::string::npos;
  EXPECT_EQ(rows, static_cast<int>(unstable.size()));
  // The warning's note names them in feet: 0.65 L = 6.5 ft down to 0.40 L = 4 ft.
  EXPECT_EQ(f.rs->run.diag.warning_counts(401), 1);
  std::string note;
  f.rs->run.diag.for_each_detail(401, [&note](std::string_view d) { note = std::string(d); });
  EXPECT_EQ(note.rfind("Load case 1:", 0), 0u) << note;
  EXPECT_NE(note.find("6.500, 6.000, 5.500, 5.000, 4.500, 4.000"), std::string::npos) << note;
}

TEST(TrialStability, BucklingTrialsEndAtTheFirstStatePastBuckling) {
  // Thrust steps of 0.6 Pcr under a head shear: the trials at 0 and 0.6 Pcr
  // are stable; at 1.2 Pcr the head deflects against the shear (U < 0), and
  // neither that state nor the ones after it (1.8 and 2.4 Pcr, also with U < 0)
  // are points of the curve of thrust against deflection.
  PileFixture f(kLength, kWidth, kE, kI, 100);
  f.add_subgrade(0.0, kLength + 100.0, kEsg);
  f.add_case(HeadLoadType::kShearMoment, kShear, 0.0);
  ProblemData& p = f.rs->problem;
  p.options.compute_buckling = true;
  p.buckling.fixity = 0;
  p.buckling.shear = kShear;
  p.buckling.n_loads = 5;
  reset_soil_state(p, f.rs->soil);
  build_layer_table(p, f.rs->soil);
  BucklingPoints pts;
  run_buckling_trials(*f.rs, 2.4 * rigid_pcr(kLength), pts);
  ASSERT_FALSE(failed(*f.rs));
  ASSERT_EQ(pts.n, 2);
  EXPECT_NEAR(pts.point(2).thrust, 0.6 * rigid_pcr(kLength), 1e-9 * rigid_pcr(kLength));
  for (int i = 1; i <= pts.n; ++i) EXPECT_GT(pts.point(i).y_top, 0.0);
}

}  // namespace
}  // namespace varko::testing
