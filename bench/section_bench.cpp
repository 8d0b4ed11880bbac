// Moment-curvature of a 36 in drilled shaft with twelve #9 bars (f'c 4 ksi,
// fy 60 ksi, 3 in cover) for ten axial thrusts: the work of one section of a
// conventional run.

#include <benchmark/benchmark.h>

#include <memory>

#include "output/diagnostics.hpp"
#include "section/moment_curvature.hpp"
#include "section/section_workspace.hpp"

namespace {

varko::PileSection shaft() {
  varko::PileSection ps;
  ps.type = varko::SectionType::kDrilledShaft;
  ps.diameter = 36.0;
  ps.concrete.fc = 4000.0;
  varko::RebarInput& r = ps.rebar;
  r.circular_cage = true;
  r.fy = 60000.0;
  r.modulus = 29.0e6;
  r.n_positions = 12;
  r.bars_per_position = 1;
  r.n_bars = 12;
  r.bar_diameter = 1.128;
  r.bar_area = 1.0;
  r.cover = 3.0;
  return ps;
}

void BM_DrilledShaftTenThrusts(benchmark::State& state) {
  const varko::PileSection ps = shaft();
  auto ws = std::make_unique<varko::SectionWorkspace>();
  auto diag = std::make_unique<varko::Diagnostics>();
  constexpr int kThrusts = 10;
  double thrusts[kThrusts];
  for (int k = 0; k < kThrusts; ++k) thrusts[k] = -100.0 + 200.0 * k;  // kips
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop variable
    varko::compute_section_moment_curvature(ps, 1, varko::UnitSystem::kUscs, thrusts, *ws, *diag);
    benchmark::DoNotOptimize(ws->curves(kThrusts).nominal_moment);
  }
  if (diag->failed()) state.SkipWithError("section computation failed");
  state.counters["per_thrust"] =
      benchmark::Counter(kThrusts, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  int points = 0;
  for (int k = 1; k <= kThrusts; ++k) points += ws->curves(k).n_points;
  state.counters["points"] = points;
}
BENCHMARK(BM_DrilledShaftTenThrusts)->Unit(benchmark::kMillisecond);

}  // namespace
