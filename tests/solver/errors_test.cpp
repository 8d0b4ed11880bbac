// Failure paths of the load-case iteration and the equation solver, each on a
// small problem built to trigger it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "tests/solver/solver_fixture.hpp"

namespace varko::testing {
namespace {

bool has_line(const std::vector<std::string>& lines, const std::string& text) {
  return std::find(lines.begin(), lines.end(), text) != lines.end();
}

int line_index(const std::vector<std::string>& lines, const std::string& text) {
  auto it = std::find(lines.begin(), lines.end(), text);
  return it == lines.end() ? -1 : static_cast<int>(it - lines.begin());
}

// User curve that stops at 100 lb/in beyond 0.1 in: a pile loaded above the
// soil's capacity keeps deflecting from one iteration to the next.
void add_plateau_layer(PileFixture& f, double top, double bottom) {
  SoilLayer& l = f.add_layer(PyModelCode::kUserPy, top, bottom);
  for (SoilProperties* e : {&l.top, &l.bottom}) {
    e->n_user_py = 3;
    e->user_py(1) = {0.0, 0.0};
    e->user_py(2) = {0.1, 100.0};
    e->user_py(3) = {10.0, 100.0};
  }
}

TEST(SolverErrors, ExcessDeflectionStopsFromIterationEleven) {
  PileFixture f(240.0, 24.0, 29.0e6, 10000.0, 40);
  add_plateau_layer(f, 0.0, 300.0);
  f.rs->problem.options.max_deflection = 1.0;
  f.add_case(HeadLoadType::kShearMoment, 60000.0, 0.0);
  f.solve(1);
  EXPECT_EQ(f.rs->run.diag.error_number, 209);
  EXPECT_EQ(f.rs->solver.iteration, 11);  // far beyond 1 in long before, tested only from 11 on
  auto rep = f.lines("report.txt");
  EXPECT_TRUE(has_line(rep, "**** Runtime Error No. 9 ****"));
  EXPECT_TRUE(has_line(rep, "Problem:  The computed deflection is larger than the specified excess deflection limit."));
  EXPECT_TRUE(has_line(rep, "The specified excess deflection limit is      0.1000E+01 in "));
  auto msg = read_lines(f.dir.path() / "messages.txt");
  EXPECT_TRUE(has_line(msg, "**** Runtime Error No. 9 ****"));
}

TEST(SolverErrors, NoConvergenceReportsTheLastFiveIterationsAndAdvice) {
  PileFixture f(240.0, 24.0, 29.0e6, 10000.0, 40);
  add_plateau_layer(f, 0.0, 300.0);
  f.rs->problem.options.max_deflection = 1e30;
  f.rs->problem.options.iteration_limit = 30;
  f.add_case(HeadLoadType::kShearMoment, 30000.0, 0.0);
  f.solve(1);
  EXPECT_EQ(f.rs->run.diag.error_number, 210);
  auto rep = f.lines("report.txt");
  const int head = line_index(rep, "Analysis Case 1 has failed to converge within 30 iterations.");
  ASSERT_GE(head, 0);
  EXPECT_EQ(rep[head + 1], "The following lines are a few of the results from the last five iterations.");
  for (int k = 0; k < 5; ++k)
    EXPECT_EQ(rep[head + 2 + k].substr(0, 25), "Iteration " + std::to_string(26 + k) + ",    Y(top) =");
  EXPECT_EQ(rep[head + 7], std::string(36, '-'));
  EXPECT_EQ(rep[head + 8], "  ****  Runtime Error No. 10  ****  ");
  EXPECT_EQ(rep[head + 10], "The analysis failed to converge within the limit of 30 iterations.");
  EXPECT_EQ(rep[head + 11].substr(0, 59), "Maximum change in nodal deflections                      = ");
  // The change grows every iteration: the estimate lies just above the limit.
  EXPECT_TRUE(has_line(rep, "convergence performancefor the last analysis. "));
  EXPECT_TRUE(has_line(rep, "The analysis of convergence performance found that it is not likely that a "));
  EXPECT_TRUE(has_line(rep, "may be obtained by raising the maximum number of iterations to 1000."));
  // The runtime message file traces every iteration.
  auto msg = read_lines(f.dir.path() / "messages.txt");
  EXPECT_EQ(msg[1].substr(0, 23), "Iteration 1,   Y(top) =");
}

TEST(SolverErrors, ConvergenceAdviceTable) {
  struct Case {
    const char* name;
    UnitSystem units;
    double D, dD, T;
    int limit;
    std::vector<std::string> expected;
    std::vector<std::string> absent;
  } cases[] = {
      {"estimate not a number",
       UnitSystem::kUscs,
       1e-6,
       0.0,
       1e-6,
       100,
       {"The estimated number of iterations needed to obtain a solution cannot be computed.",
        "for the current convergence limit values."},
       {"tolerance value is "}},
      {"small change, small tolerance",
       UnitSystem::kUscs,
       2e-5,
       1e-8,
       1e-5,
       100,
       {"tolerance value is 1100 iterations.",
        "The estimated number of iterations required to obtain a solution is greater than 1000, so a ",
        "greater than   0.2000E-04in .",
        "It is recommended that the convergence tolerance not be raised above 0.0001 inches."},
       {"A solution may be possible by increasing the maximum number of iterations to above this value."}},
      {"overloaded",
       UnitSystem::kUscs,
       10.0,
       0.1,
       1e-5,
       1000,
       {"tolerance value is 1099 iterations.", "the pile is loaded above its structural and/or geotechnical capacity."},
       {}},
      {"SI, estimate not a number",
       UnitSystem::kSi,
       1e-7,
       0.0,
       1e-7,
       100,
       {"It is recommended that the convergence tolerance not be raised above 2.54E-6 meters."},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PileFixture f(240.0, 24.0, 29.0e6, 10000.0, 40);
    f.rs->problem.options.units = c.units;
    f.rs->run.labels = unit_labels_for(c.units);
    f.rs->problem.options.iteration_limit = c.limit;
    f.rs->problem.options.tolerance = c.T;
    write_convergence_performance(f.rs->run.diag.report_channel(), f.rs->problem.options, f.rs->run.labels.length, c.D,
                                  c.dD);
    auto rep = f.lines("report.txt");
    for (const std::string& e : c.expected) EXPECT_TRUE(has_line(rep, e)) << e;
    for (const std::string& a : c.absent) EXPECT_FALSE(has_line(rep, a)) << a;
  }
}

TEST(SolverErrors, UnconvergedDisplacementCaseIsStillReported) {
  PileFixture f(240.0, 24.0, 29.0e6, 10000.0, 40);
  SoilLayer& l = f.add_layer(PyModelCode::kUserPy, 0.0, 300.0);
  for (SoilProperties* e : {&l.top, &l.bottom}) {
    e->n_user_py = 4;
    e->user_py(1) = {0.0, 0.0};
    e->user_py(2) = {0.1, 100.0};
    e->user_py(3) = {1.0, 150.0};
    e->user_py(4) = {10.0, 160.0};
  }
  f.rs->problem.options.iteration_limit = 30;
  f.rs->problem.options.tolerance = -1.0;  // never met
  f.add_case(HeadLoadType::kDeflectionMoment, 0.5, 0.0);
  f.add_case(HeadLoadType::kShearMoment, 1000.0, 0.0);
  run_conventional_analysis(*f.rs);
  EXPECT_EQ(f.rs->run.diag.error_number, 210);
  auto rep = f.lines("report.txt");
  EXPECT_TRUE(has_line(rep, "  ****  Runtime Error No. 10  ****  "));
  EXPECT_TRUE(has_line(rep, "Output Summary for Load Case No. 1:"));
  EXPECT_FALSE(has_line(rep, "Output Summary for Load Case No. 2:"));  // the run ends after the case
  auto plot = read_lines(f.dir.path() / "plot.txt");
  EXPECT_EQ(plot.back().substr(104), "Line 11: Num. points on Ytop vs. Length curve for load case 1");
}

TEST(SolverErrors, NotANumberDeflectionStopsWithError28) {
  PileFixture f(600.0, 24.0, 29.0e6, 10000.0, 40);
  f.add_subgrade(0.0, 700.0, 100.0);
  f.add_case(HeadLoadType::kShearMoment, std::numeric_limits<double>::quiet_NaN(), 0.0);
  f.solve(1);
  EXPECT_EQ(f.rs->run.diag.error_number, 228);
  auto rep = f.lines("report.txt");
  EXPECT_TRUE(has_line(rep, "**** Runtime Error No. 28 has occured when computing top deflection ****"));
  EXPECT_TRUE(has_line(rep, "Top deflection is Not-A-Number after iteration 1"));
  EXPECT_FALSE(has_line(rep, "VARKO ended prematurely due to runtime error number RUN00028"));
  auto msg = read_lines(f.dir.path() / "messages.txt");
  EXPECT_TRUE(has_line(msg, "Computed deflection Y is not-a-number at node 1"));
  EXPECT_FALSE(has_line(msg, "Computed soil modulus Es is not-a-number at node 1"));
}

TEST(SolverErrors, SmallPivotStopsWithError11AndDumps) {
  // A pile with no soil at all and no axial load: a free-free beam has no
  // unique deflection, the head system is singular.
  PileFixture f(600.0, 24.0, 29.0e6, 10000.0, 40);
  f.rs->problem.ground_depth = 1.0e6;
  f.add_case(HeadLoadType::kShearMoment, 1000.0, 0.0);
  f.solve(1);
  EXPECT_EQ(f.rs->run.diag.error_number, 211);
  auto rep = f.lines("report.txt");
  const int i = line_index(rep, "**** Runtime Error No. 11 ****");
  ASSERT_GE(i, 0);
  EXPECT_EQ(rep[i + 1], "Problem:  Solution failed due to small pivot value in Gauss solver.");
  EXPECT_EQ(rep[i + 2].substr(0, 24), "          Node number = ");
  EXPECT_EQ(rep[i + 7], "[A] matrix ");
  EXPECT_EQ(rep[i + 8].substr(0, 28), "A[1,1] =   0.1000E+01     A[");
  EXPECT_EQ(rep[i + 13], "{b} vector ");
  EXPECT_EQ(rep[i + 19], "{x} vector ");
  EXPECT_TRUE(has_line(rep, "VARKO ended prematurely due to runtime error number RUN00011"));
  const int d = line_index(rep, "Error Report After Runtime Error 11");
  ASSERT_GE(d, 0);
  EXPECT_EQ(rep[d + 1], "Boundary condition = 1");
  EXPECT_EQ(rep[d + 2], "      Node         Depth         Layer             y            EI            Es");
  EXPECT_EQ(rep[d + 3], "         1     0.000E+00           0       0.000E+00     0.290E+12     0.000E+00");
  auto msg = read_lines(f.dir.path() / "messages.txt");
  EXPECT_TRUE(has_line(msg, "Problem:  Solution failed due to small pivot value."));
}

// A pile without soil support has a rigid-body mode under every pile-head
// condition that does not hold both its deflection and its rotation: with an
// axial thrust the rounding of the recursion leaves pivots of about 1e-15 of
// their terms (not below the absolute 1e-50), and a solution of 1e9 in came
// out as a result. Each must stop with runtime error 11, as type 1 without
// thrust always has; the supported pile still solves.
TEST(SolverErrors, UnsupportedPileStopsWithError11ForEveryFreeHeadCondition) {
  using enum HeadLoadType;
  struct Case {
    HeadLoadType type;
    double load1, load2, axial;
    double esg;  // subgrade modulus of the layer, lb/in^3
    int error;
  } cases[] = {
      {kShearMoment, 1000.0, 0.0, 50000.0, 0.0, 211},
      {kShearSlope, 1000.0, 0.0, 50000.0, 0.0, 211},
      {kShearRotationalStiffness, 1000.0, 1.0e9, 50000.0, 0.0, 211},
      {kDeflectionMoment, 0.5, 0.0, 0.0, 0.0, 211},
      {kShearSlope, 1000.0, 0.0, 0.0, 0.0, 211},
      {kShearSlope, 1000.0, 0.0, 1.0e6, 0.0, 211},
      // The head held at a deflection and a slope fixes the pile.
      {kDeflectionSlope, 0.5, 0.0, 50000.0, 0.0, 0},
      // With soil the same loads solve.
      {kShearSlope, 1000.0, 0.0, 50000.0, 100.0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "type " << code(c.type) << " axial " << c.axial << " esg " << c.esg);
    PileFixture f(480.0, 24.0, 29.0e6, 2549.0, 100);
    f.add_subgrade(0.0, 540.0, c.esg);
    f.add_case(c.type, c.load1, c.load2, c.axial);
    f.solve(1);
    EXPECT_EQ(f.rs->run.diag.error_number, c.error);
    auto rep = f.lines("report.txt");
    EXPECT_EQ(has_line(rep, "**** Runtime Error No. 11 ****"), c.error == 211);
    if (c.error == 0) {
      EXPECT_LT(std::fabs(f.rs->solver.y(1)), 10.0);
    }
  }
}

// A soil whose stiffness is lost in the rounding of the equations (1e-30 of
// the pile's bending terms) is caught by the pivot test relative to the size
// of the terms, not by the absolute pivot bound. The test is made when the
// iteration converges, so that an overloaded pile whose soil softens on the
// way still ends with the excess-deflection or convergence error.
TEST(SolverErrors, NegligibleSupportIsCaughtByTheRelativePivotTest) {
  PileFixture f(480.0, 24.0, 29.0e6, 2549.0, 100);
  f.add_case(HeadLoadType::kShearSlope, 1000.0, 0.0, 50000.0);
  f.rs->problem.ground_depth = 1.0e6;  // no layer reaches the pile
  reset_soil_state(f.rs->problem, f.rs->soil);
  build_layer_table(f.rs->problem, f.rs->soil);
  discretise_pile(*f.rs, f.rs->problem.pile_length, 1);
  set_load_case_values(*f.rs, 1);
  for (int j = 1; j <= f.rs->solver.n_nodes; ++j) f.rs->solver.es(j) = 1.0e-30;
  const PileModel pile = pile_model(f.rs->problem, f.rs->section_tables, f.rs->solver);
  const HeadCondition head = head_condition(f.rs->problem, 1);
  solve_deflections(pile, head, f.rs->solver, f.rs->run.diag);
  EXPECT_EQ(f.rs->run.diag.error_number, 0);  // judged when the iteration converges
  EXPECT_EQ(f.rs->solver.singular_step, 5);
  EXPECT_TRUE(converged_on_singular_system(pile, head, f.rs->solver, f.rs->run.diag));
  EXPECT_EQ(f.rs->run.diag.error_number, 211);
}

// A long beam on an elastic foundation of modulus k buckles at no more than
// Hetenyi's 2 sqrt(k EI) (the infinite beam; a free head lowers it). Here
// k = 100 pci x 24 in = 2400 psi and EI = 2.9e11 lb-in^2: 2 sqrt(k EI) =
// 5.28e7 lb. A thrust of half of sqrt(k EI) solves as a response; three times
// the bound gives a solution past instability, which warns with -357.
TEST(SolverErrors, ThrustBeyondTheBucklingLoadWarns) {
  const double k = 100.0 * 24.0, ei = 29.0e6 * 10000.0;
  const double bound = 2.0 * std::sqrt(k * ei);
  struct Case {
    double axial;
    bool warns;
  } cases[] = {{0.25 * bound, false}, {3.0 * bound, true}, {-3.0 * bound, false}};
  // The recursion counts its non-positive divisors; the banded solve of a
  // pile with shear deformation judges the energy of the converged state.
  for (const bool shear_deformation : {false, true})
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << c.axial << (shear_deformation ? ", shear deformation" : ""));
      PileFixture f(1200.0, 24.0, 29.0e6, 10000.0, 200);
      f.rs->problem.options.shear_deformation = shear_deformation;
      f.add_subgrade(0.0, 1300.0, 100.0);
      f.add_case(HeadLoadType::kShearMoment, 10000.0, 0.0, c.axial);
      f.solve(1);
      compute_load_case_results(f.rs->problem, f.rs->section_tables, 1, f.rs->solver, f.rs->run.diag);
      EXPECT_EQ(f.rs->run.diag.error_number, 0);
      EXPECT_EQ(f.rs->run.diag.warning_counts(357), c.warns ? 1 : 0);
      auto rep = f.lines("report.txt");
      EXPECT_EQ(has_line(rep, "Warning: The axial thrust of load case 1 exceeds the buckling load of the pile."),
                c.warns);
      if (!c.warns) {
        EXPECT_GT(f.rs->solver.y(1), 0.0);  // the head moves with the shear
      }
    }
}

TEST(SolverErrors, LayerWithoutNodeStopsWithError29) {
  // Increment 15 in: a 1 in layer between 122 and 123 in holds no node.
  struct Case {
    double thin_top;
    bool fails;
  } cases[] = {{122.0, true}, {600.5, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.thin_top);
    PileFixture f(600.0, 24.0, 29.0e6, 10000.0, 40);
    f.add_subgrade(0.0, c.thin_top, 100.0);
    f.add_layer(PyModelCode::kUserPy, c.thin_top, c.thin_top + 1.0);
    f.add_subgrade(c.thin_top + 1.0, 700.0, 100.0);
    f.add_case(HeadLoadType::kShearMoment, 1000.0, 0.0);
    f.solve(1);
    EXPECT_EQ(f.rs->run.diag.error_number, c.fails ? 229 : 0);
    auto rep = f.lines("report.txt");
    EXPECT_EQ(has_line(rep, "**** Runtime Error No. 29 ****"), c.fails);
    if (c.fails) {
      EXPECT_TRUE(has_line(rep, "PROBLEM:  The thickness of layer 2 was too thin to contain a nodal point."));
      EXPECT_TRUE(has_line(
          rep, "          The thickness of layer 2 is     1.000 in  and the pile increment length is    15.000 in "));
      EXPECT_TRUE(has_line(rep, "          The estimated minimum number of increments needed is 600"));
    }
  }
}

}  // namespace
}  // namespace varko::testing
