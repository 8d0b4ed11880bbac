// The finite-difference pile against closed-form answers: Hetenyi's
// semi-infinite beam on an elastic (Winkler) foundation, the same beam with
// axial compression, a rigid pile by statics, and the unloaded pile.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/solver/solver_fixture.hpp"

namespace varko::testing {
namespace {

// Pile: 24 in round, EI = 2.9e11 lb-in^2, in a subgrade of 100 pci:
// k = Esg b = 2400 lb/in^2, beta = (k / 4EI)^(1/4) = 6.744e-3 /in.
constexpr double kWidth = 24.0, kE = 29.0e6, kI = 10000.0, kEsg = 100.0;
constexpr double kEI = kE * kI;
constexpr double kK = kEsg * kWidth;
const double kBeta = std::pow(kK / (4.0 * kEI), 0.25);

struct HeadResult {
  double y, slope, max_moment, head_moment;
};

HeadResult run_long_pile(HeadLoadType type, double c1, double c2, int increments, double beta_l = 12.0,
                         double axial = 0.0) {
  const double length = beta_l / kBeta;
  PileFixture f(length, kWidth, kE, kI, increments);
  f.add_subgrade(0.0, length + 100.0, kEsg);
  f.add_case(type, c1, c2, axial);
  f.solve(1);
  EXPECT_FALSE(failed(*f.rs));
  write_load_case_results(*f.rs, 1);
  const SolverState& s = f.rs->solver;
  return {s.y(1), s.head_slope, s.cases(1).max_moment, s.head_moment};
}

double rel(double a, double b) { return std::fabs(a - b) / std::fabs(b); }

TEST(ClosedForm, FreeHeadShearAndMomentMatchHetenyi) {
  // Free head, shear V and moment M (EI y'' = M, EI y''' = V at the head):
  //   y0 = 2 V beta / k + 2 M beta^2 / k
  //   S0 = -(2 V beta^2 / k + 4 M beta^3 / k)
  // and with M = 0 the moment M(x) = (V / beta) e^(-beta x) sin(beta x),
  // largest at beta x = pi/4: Mmax = (V / beta) e^(-pi/4) sin(pi/4).
  const double V = 10000.0, M = 2.0e6;
  struct Case {
    double v, m;
  } cases[] = {{V, 0.0}, {0.0, M}, {V, M}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "V=" << c.v << " M=" << c.m);
    HeadResult r = run_long_pile(HeadLoadType::kShearMoment, c.v, c.m, 500);
    const double b = kBeta;
    const double y0 = 2.0 * c.v * b / kK + 2.0 * c.m * b * b / kK;
    const double s0 = -(2.0 * c.v * b * b / kK + 4.0 * c.m * b * b * b / kK);
    EXPECT_LT(rel(r.y, y0), 0.005);
    EXPECT_LT(rel(r.slope, s0), 0.005);
    if (c.m == 0.0) {
      const double mmax = c.v / b * std::exp(-kPi / 4.0) * std::sin(kPi / 4.0);
      EXPECT_LT(rel(r.max_moment, mmax), 0.005);
    } else if (c.v == 0.0) {
      EXPECT_LT(rel(r.max_moment, c.m), 0.005);  // the applied moment is the largest
    }
  }
}

TEST(ClosedForm, FixedHeadMatchesHetenyi) {
  // Fixed head (slope 0) with shear V: y0 = V beta / k, M0 = -V / (2 beta).
  const double V = 10000.0;
  HeadResult r = run_long_pile(HeadLoadType::kShearSlope, V, 0.0, 500);
  EXPECT_LT(rel(r.y, V * kBeta / kK), 0.005);
  EXPECT_LT(rel(r.max_moment, -V / (2.0 * kBeta)), 0.005);
  EXPECT_LT(rel(r.head_moment, -V / (2.0 * kBeta)), 0.005);
  EXPECT_NEAR(r.slope, 0.0, 1e-12);
}

TEST(ClosedForm, RotationalRestraintLiesBetweenFreeAndFixedHead) {
  // Shear V with rotational stiffness R: M0 = R S0 and, from the beam
  // solution, S0 = -(2 V beta^2 / k + 4 M0 beta^3 / k), so
  //   S0 = -2 V beta^2 / (k + 4 R beta^3), y0 = 2 V beta / k + 2 M0 beta^2 / k.
  const double V = 10000.0, R = 1.0e9;
  HeadResult r = run_long_pile(HeadLoadType::kShearRotationalStiffness, V, R, 500);
  const double b = kBeta;
  const double s0 = -2.0 * V * b * b / (kK + 4.0 * R * b * b * b);
  const double m0 = R * s0;
  EXPECT_LT(rel(r.slope, s0), 0.005);
  EXPECT_LT(rel(r.head_moment, m0), 0.005);
  EXPECT_LT(rel(r.y, 2.0 * V * b / kK + 2.0 * m0 * b * b / kK), 0.005);
}

TEST(ClosedForm, ErrorFallsWithTheSquareOfTheIncrement) {
  // Central differences of second order: halving the increment quarters the error.
  const double V = 10000.0;
  const double exact = 2.0 * V * kBeta / kK;
  const double e1 = std::fabs(run_long_pile(HeadLoadType::kShearMoment, V, 0.0, 100, 16.0).y - exact);
  const double e2 = std::fabs(run_long_pile(HeadLoadType::kShearMoment, V, 0.0, 200, 16.0).y - exact);
  const double e3 = std::fabs(run_long_pile(HeadLoadType::kShearMoment, V, 0.0, 400, 16.0).y - exact);
  EXPECT_GT(e1 / e2, 3.5);
  EXPECT_LT(e1 / e2, 4.5);
  EXPECT_GT(e2 / e3, 3.5);
  EXPECT_LT(e2 / e3, 4.5);
}

TEST(ClosedForm, AxialCompressionFollowsBeamColumnTheory) {
  // EI y'''' + P y'' + k y = 0 on a semi-infinite beam: y = e^(-lx)(A cos mx + B sin mx)
  // with l^2 = beta^2 - P/(4EI), m^2 = beta^2 + P/(4EI) (Hetenyi 1946). Free head:
  // EI y'' = 0 gives B = (l^2 - m^2) A / (2 l m), and V = EI y''' + P y' fixes A.
  const double V = 10000.0;
  double previous = 0.0;
  for (double P : {-4.0e5, 0.0, 4.0e5, 8.0e5}) {
    SCOPED_TRACE(P);
    const double b2 = kBeta * kBeta;
    const double l = std::sqrt(b2 - P / (4.0 * kEI)), m = std::sqrt(b2 + P / (4.0 * kEI));
    const double Bp = (l * l - m * m) / (2.0 * l * m);  // B per unit A
    const double d1 = -l + m * Bp;
    const double d3 = (-l * l * l + 3.0 * l * m * m) + (3.0 * l * l * m - m * m * m) * Bp;
    const double A = V / (kEI * d3 + P * d1);
    HeadResult r = run_long_pile(HeadLoadType::kShearMoment, V, 0.0, 500, 12.0, P);
    EXPECT_LT(rel(r.y, A), 0.005);
    EXPECT_GT(r.y, previous);  // more compression, larger deflection
    previous = r.y;
  }
}

TEST(ClosedForm, ShortRigidPileMatchesStatics) {
  // A rigid pile of length L in soil of constant modulus k under head shear V:
  // force and moment equilibrium of p = -k (y0 + S x) give
  //   S = -6 V / (k L^2), y0 = 4 V / (k L).
  const double L = 120.0, V = 5000.0;
  PileFixture f(L, kWidth, kE, 1.0e6, 200);  // beta L = 0.34: rigid
  f.add_subgrade(0.0, L + 10.0, kEsg);
  f.add_case(HeadLoadType::kShearMoment, V, 0.0);
  f.solve(1);
  ASSERT_FALSE(failed(*f.rs));
  write_load_case_results(*f.rs, 1);
  const SolverState& s = f.rs->solver;
  // The flexibility of the pile adds (beta L)^4 / 100 or so.
  EXPECT_LT(rel(s.y(1), 4.0 * V / (kK * L)), 0.005);
  EXPECT_LT(rel(s.head_slope, -6.0 * V / (kK * L * L)), 0.005);
  // The soil reaction balances the head shear (trapezoidal rule over the nodes).
  double sum = 0.0;
  for (int j = 1; j <= s.n_nodes; ++j) sum += s.reaction(j) * s.h * ((j == 1 || j == s.n_nodes) ? 0.5 : 1.0);
  EXPECT_LT(std::fabs(sum + V) / V, 1e-4);
}

TEST(ClosedForm, PileTranslatesWithUniformLoadOrSoilMovement) {
  // A free pile in a uniform subgrade under a uniform load w moves as a body:
  // y = w / k at every node. Under a uniform soil movement ys and no load it
  // follows the soil: y = ys and no reaction. With both, y = ys + w / k and the
  // springs carry p = -k (y - ys) = -w: the reaction balances the load alone.
  struct Case {
    bool load, movement;
  };
  for (const Case c : {Case{true, false}, Case{false, true}, Case{true, true}}) {
    SCOPED_TRACE(::testing::Message() << c.load << c.movement);
    PileFixture f(600.0, kWidth, kE, kI, 100);
    f.add_subgrade(0.0, 700.0, kEsg);
    ProblemData& p = f.rs->problem;
    if (c.movement) {
      p.options.soil_movement_one = true;
      p.soil_movement.n_points = 2;
      p.soil_movement.points(1) = {0.0, 0.3};
      p.soil_movement.points(2) = {600.0, 0.3};
    }
    if (c.load) {
      p.options.dist_load_one = true;
      p.dist_load.n_points = 2;
      p.dist_load.points(1) = {0.0, 120.0};
      p.dist_load.points(2) = {600.0, 120.0};
    }
    f.add_case(HeadLoadType::kShearMoment, 0.0, 0.0);
    f.solve(1);
    ASSERT_FALSE(failed(*f.rs));
    write_load_case_results(*f.rs, 1);
    const SolverState& s = f.rs->solver;
    const double expected = (c.movement ? 0.3 : 0.0) + (c.load ? 120.0 / kK : 0.0);
    for (int j = 1; j <= s.n_nodes; j += 10) {
      EXPECT_NEAR(s.y(j), expected, 1e-9 * expected);
      EXPECT_NEAR(s.reaction(j), c.load ? -120.0 : 0.0, 1e-6);
    }
  }
}

TEST(ClosedForm, SoilReactionWithMovementBalancesAPartialLoad) {
  // V = M = 0, w = 20 lb/in over the top 480 in of a 600 in pile, with a soil
  // movement in force (0.1 in at the head to 0 at 600 in). The pile carries no
  // other load, so the springs carry the whole of it: sum p h = -20 x 480 =
  // -9600 lb, and M'' = p + w at every inner node.
  PileFixture f(600.0, kWidth, kE, kI, 100);
  f.add_subgrade(0.0, 700.0, kEsg);
  ProblemData& p = f.rs->problem;
  p.options.soil_movement_one = true;
  p.soil_movement.n_points = 2;
  p.soil_movement.points(1) = {0.0, 0.1};
  p.soil_movement.points(2) = {600.0, 0.0};
  p.options.dist_load_one = true;
  p.dist_load.n_points = 2;
  p.dist_load.points(1) = {0.0, 20.0};
  p.dist_load.points(2) = {480.0, 20.0};
  f.add_case(HeadLoadType::kShearMoment, 0.0, 0.0);
  f.solve(1);
  ASSERT_FALSE(failed(*f.rs));
  write_load_case_results(*f.rs, 1);
  const SolverState& s = f.rs->solver;
  double sum_p = 0.0, sum_w = 0.0;
  for (int j = 1; j <= s.n_nodes; ++j) {
    const double weight = s.h * ((j == 1 || j == s.n_nodes) ? 0.5 : 1.0);
    sum_p += s.reaction(j) * weight;
    sum_w += s.q_dist(j) * weight;
  }
  // The trapezoid rule smears the load's end over one increment (6 in).
  EXPECT_NEAR(sum_w, 9600.0, 20.0 * 6.0);
  EXPECT_NEAR(sum_p, -sum_w, 1e-6 * 9600.0);
  for (int j = 3; j <= s.n_nodes - 2; ++j) {
    const double m2 = (s.moment(j + 1) - 2.0 * s.moment(j) + s.moment(j - 1)) / (s.h * s.h);
    EXPECT_NEAR(m2, s.reaction(j) + s.q_dist(j), 1e-6 * 20.0) << j;
  }
}

TEST(ClosedForm, UnloadedPileStaysStraight) {
  PileFixture f(600.0, kWidth, kE, kI, 100);
  f.add_subgrade(0.0, 700.0, kEsg);
  f.add_case(HeadLoadType::kShearMoment, 0.0, 0.0);
  f.solve(1);
  ASSERT_FALSE(failed(*f.rs));
  write_load_case_results(*f.rs, 1);
  const SolverState& s = f.rs->solver;
  for (int j = 1; j <= s.n_nodes; ++j) {
    EXPECT_EQ(s.y(j), 0.0);
    EXPECT_EQ(s.moment(j), 0.0);
    EXPECT_EQ(s.shear(j), 0.0);
  }
  EXPECT_EQ(s.dymax, 0.0);
  EXPECT_EQ(s.dymax_node, 2);
  EXPECT_EQ(s.iteration, 6);  // converged from the first solve, iterated on past five
}

TEST(ClosedForm, DisplacementHeadConditionsReproduceTheirValues) {
  const double length = 12.0 / kBeta;
  struct Case {
    HeadLoadType type;
    double y, second;
  } cases[] = {{HeadLoadType::kDeflectionMoment, 0.5, 1.0e6},
               {HeadLoadType::kDeflectionMoment, 0.25, 0.0},
               {HeadLoadType::kDeflectionSlope, 0.5, -0.002},
               {HeadLoadType::kDeflectionSlope, 0.1, 0.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(code(c.type));
    PileFixture f(length, kWidth, kE, kI, 400);
    f.add_subgrade(0.0, length + 10.0, kEsg);
    f.add_case(c.type, c.y, c.second);
    f.solve(1);
    ASSERT_FALSE(failed(*f.rs));
    write_load_case_results(*f.rs, 1);
    const SolverState& s = f.rs->solver;
    EXPECT_DOUBLE_EQ(s.y(1), c.y);
    if (c.type == HeadLoadType::kDeflectionMoment) {
      EXPECT_NEAR(s.moment(1), c.second, 1e-6 * std::max(1.0, std::fabs(c.second)));
    } else {
      EXPECT_NEAR((s.y(2) - s.y0) / (2.0 * s.h), c.second, 1e-12);  // central slope at the head
      EXPECT_NEAR(s.head_slope, c.second, 1e-15);
      // Hetenyi's free-end beam: beta y0 + S0 = -2 M beta^3 / k, so the head moment is
      const double mm = -kK * (c.second + kBeta * c.y) / (2.0 * kBeta * kBeta * kBeta);
      EXPECT_LT(std::fabs(s.head_moment - mm) / std::max(1.0, std::fabs(mm)), 0.01);
    }
  }
}

}  // namespace
}  // namespace varko::testing
