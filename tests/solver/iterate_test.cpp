// The one nonlinear iteration under its three failure policies: a load case
// reports a failure and stops the run, a head step and a study's trial return
// it to their caller without a message.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/soil_run.hpp"
#include "tests/solver/solver_fixture.hpp"

namespace varko::testing {
namespace {

int count_starting(const std::vector<std::string>& lines, const std::string& start) {
  return static_cast<int>(
      std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; }));
}

// A pile loaded far above the soil's capacity: the user curve stops at
// 100 lb/in, so 240 in of soil resist at most 24,000 lb against a shear of
// 60,000 lb, and the head deflection grows past the 1 in limit.
TEST(Iterate, FailurePolicyDecidesHowAnExcessDeflectionEnds) {
  struct Case {
    FailurePolicy policy;
    int error_number;   // 209: runtime error 9 stops the run
    int trace_lines;    // one per iteration in the message file
    bool report_block;  // the error block in the report
  } cases[] = {
      {FailurePolicy::kStopRun, 209, 11, true},
      {FailurePolicy::kReturnStep, 0, 0, false},
      {FailurePolicy::kEndTrial, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.policy));
    PileFixture f(240.0, 24.0, 29.0e6, 10000.0, 40);
    SoilLayer& l = f.add_layer(PyModelCode::kUserPy, 0.0, 300.0);
    for (SoilProperties* e : {&l.top, &l.bottom}) {
      e->n_user_py = 3;
      e->user_py(1) = {0.0, 0.0};
      e->user_py(2) = {0.1, 100.0};
      e->user_py(3) = {10.0, 100.0};
    }
    ProblemData& p = f.rs->problem;
    p.options.max_deflection = 1.0;
    f.add_case(HeadLoadType::kShearMoment, 60000.0, 0.0);
    reset_soil_state(p, f.rs->soil);
    build_layer_table(p, f.rs->soil);
    discretise_pile(*f.rs, p.pile_length, 1);
    set_load_case_values(*f.rs, 1);
    SoilSpringPass soil(model_io(*f.rs), f.rs->solver);
    const SolveSummary r =
        iterate(pile_model(p, f.rs->section_tables, f.rs->solver), head_condition(p, 1),
                solve_options(p, c.policy, 1, f.rs->run.labels.length), soil, f.rs->solver, f.rs->run.diag);
    EXPECT_EQ(r.termination, Termination::kExcessDeflection);
    EXPECT_EQ(r.iterations, 11);  // the limit is tested from iteration 11 on
    EXPECT_GE(f.rs->solver.y(1), 1.0);
    EXPECT_EQ(f.rs->run.diag.error_number, c.error_number);
    EXPECT_FALSE(f.rs->solver.singular_ends_trial);  // left as a load case expects it
    const auto rep = f.lines("report.txt");
    EXPECT_EQ(std::find(rep.begin(), rep.end(), "**** Runtime Error No. 9 ****") != rep.end(), c.report_block);
    EXPECT_EQ(count_starting(read_lines(f.dir.path() / "messages.txt"), "Iteration "), c.trace_lines);
  }
}

// With no soil along the pile a shear at the head finds no resistance: the
// run stops with runtime error 11 unless the solve is a study's trial, which
// ends as singular without a message.
TEST(Iterate, SingularSystemEndsATrialQuietly) {
  for (const FailurePolicy policy : {FailurePolicy::kStopRun, FailurePolicy::kEndTrial}) {
    const bool trial = policy == FailurePolicy::kEndTrial;
    SCOPED_TRACE(trial);
    PileFixture f(480.0, 24.0, 29.0e6, 2549.0, 100);
    ProblemData& p = f.rs->problem;
    f.add_case(HeadLoadType::kShearMoment, 1000.0, 0.0);
    p.ground_depth = 1.0e6;  // no layer reaches the pile
    reset_soil_state(p, f.rs->soil);
    build_layer_table(p, f.rs->soil);
    discretise_pile(*f.rs, p.pile_length, 1);
    set_load_case_values(*f.rs, 1);
    SoilSpringPass soil(model_io(*f.rs), f.rs->solver);
    const SolveSummary r =
        iterate(pile_model(p, f.rs->section_tables, f.rs->solver), head_condition(p, 1),
                solve_options(p, policy, 1, f.rs->run.labels.length), soil, f.rs->solver, f.rs->run.diag);
    // A load case stops in the elimination or when it converges, as the pivot falls.
    if (trial) {
      EXPECT_EQ(r.termination, Termination::kSingular);
    }
    EXPECT_EQ(f.rs->run.diag.error_number, trial ? 0 : 211);
    EXPECT_FALSE(f.rs->solver.singular_trial);
    const auto msg = f.lines("messages.txt");
    EXPECT_EQ(std::find(msg.begin(), msg.end(), "**** Runtime Error No. 11 ****") != msg.end(), !trial);
  }
}

}  // namespace
}  // namespace varko::testing
