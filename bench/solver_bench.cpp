// Speed of the pile solver: one linear finite-difference solve (against the
// node count, with the allocations it makes) and a whole converged nonlinear
// load case in a layer of user-input p-y curves.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <new>

#include "engine/analysis.hpp"
#include "engine/errors.hpp"
#include "engine/soil_run.hpp"
#include "soil/py_framework.hpp"
#include "solver/analysis.hpp"

namespace {

// Heap allocations made by the process, to show that a solve makes none.
std::size_t g_allocations = 0;

}  // namespace

// The replacement pair below allocates with malloc and frees with free; the
// compiler cannot see that they match.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t n) {
  ++g_allocations;
  if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace varko {
namespace {

std::unique_ptr<RunState> make_pile(int increments, bool user_curves) {
  auto rs = std::make_unique<RunState>();
  ProblemData& p = rs->problem;
  p.options.units = UnitSystem::kUscs;
  p.options.analysis_type = kAnalysisConventional;
  p.options.increments = increments;
  p.options.iteration_limit = 100;
  p.options.tolerance = 1e-5;
  p.options.max_deflection = 100.0;
  p.pile_length = 1200.0;
  p.n_sections = 1;
  p.sections(1).type = SectionType::kElastic;
  p.sections(1).elastic.shape = 2;
  p.n_property_points = 2;
  for (int i = 1; i <= 2; ++i) {
    PilePropertyPoint& pt = p.properties(i);
    pt.depth = i == 1 ? 0.0 : 1200.0;
    pt.width = 24.0;
    pt.inertia = 10000.0;
    pt.area = 452.0;
    pt.modulus = 29.0e6;
  }
  p.n_layers = 1;
  SoilLayer& l = p.layers(1);
  l.top_depth = 0.0;
  l.bottom_depth = 1300.0;
  if (user_curves) {
    // A stiffening-then-softening curve: 500 lb/in at 0.1 in, 1500 lb/in from 2 in.
    l.model = PyModelCode::kUserPy;
    for (SoilProperties* e : {&l.top, &l.bottom}) {
      e->n_user_py = 4;
      e->user_py(1) = {0.0, 0.0};
      e->user_py(2) = {0.1, 500.0};
      e->user_py(3) = {0.5, 1000.0};
      e->user_py(4) = {2.0, 1500.0};
    }
  } else {
    l.model = PyModelCode::kElastSG;
    l.top.subgrade_modulus = l.bottom.subgrade_modulus = 100.0;
  }
  p.n_load_cases = 1;
  p.load_cases(1).load_type = HeadLoadType::kShearMoment;
  p.load_cases(1).condition1 = 150000.0;
  p.load_cases(1).condition2 = 1.0e6;
  rs->run.labels = unit_labels_for(UnitSystem::kUscs);
  open_for_writing(rs->run.diag.messages, "/dev/null", '.');
  open_for_writing(rs->run.diag.report, "/dev/null", '.');
  open_for_writing(rs->run.plot, "/dev/null", '.');
  reset_soil_state(rs->problem, rs->soil);
  build_layer_table(rs->problem, rs->soil);
  discretise_pile(*rs, rs->problem.pile_length, 1);
  set_load_case_values(*rs, 1);
  return rs;
}

void BM_Solve(benchmark::State& state) {
  auto rs = make_pile(static_cast<int>(state.range(0)), false);
  update_soil_springs(*rs, false, false);
  const PileModel pile = pile_model(rs->problem, rs->section_tables, rs->solver);
  const HeadCondition head = stored_head_condition(rs->solver);
  const std::size_t before = g_allocations;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop variable
    solve_deflections(pile, head, rs->solver, rs->run.diag);
    benchmark::DoNotOptimize(rs->solver.y(1));
  }
  state.counters["allocs/solve"] =
      static_cast<double>(g_allocations - before) / static_cast<double>(state.iterations());
  state.counters["nodes"] = rs->solver.n_nodes;
  state.SetComplexityN(state.range(0));
  if (failed(*rs)) state.SkipWithError("solve failed");
}
BENCHMARK(BM_Solve)->RangeMultiplier(2)->Range(50, 400)->Arg(500)->Complexity(benchmark::oN);

void BM_ConvergedLoadCase(benchmark::State& state) {
  auto rs = make_pile(500, true);
  int iterations = 0;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop variable
    solve_load_case(*rs, 1);
    iterations = rs->solver.iteration;
    if (failed(*rs)) state.SkipWithError("load case failed");
  }
  state.counters["iterations"] = iterations;
  state.counters["y_top"] = rs->solver.y(1);
  close_channel(rs->run.diag.messages);
  close_channel(rs->run.diag.report);
  close_channel(rs->run.plot);
}
BENCHMARK(BM_ConvergedLoadCase)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varko
