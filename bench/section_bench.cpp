// Moment-curvature of a 36 in drilled shaft with twelve #9 bars (f'c 4 ksi,
// fy 60 ksi, 3 in cover) for ten axial thrusts: the work of one section of a
// conventional run.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/run_state.hpp"
#include "section/moment_curvature.hpp"

namespace {

void fill_shaft(varko::RunState& rs) {
  rs.problem.options.units = varko::UnitSystem::kUscs;
  rs.problem.n_sections = 1;
  varko::PileSection& ps = rs.problem.sections(1);
  ps = varko::PileSection{};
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
}

void BM_DrilledShaftTenThrusts(benchmark::State& state) {
  auto rs = std::make_unique<varko::RunState>();
  fill_shaft(*rs);
  constexpr int kThrusts = 10;
  double thrusts[kThrusts];
  for (int k = 0; k < kThrusts; ++k) thrusts[k] = -100.0 + 200.0 * k;  // kips
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop variable
    varko::compute_section_moment_curvature(*rs, 1, kThrusts, thrusts);
    benchmark::DoNotOptimize(rs->section.curves(kThrusts).nominal_moment);
  }
  if (rs->run.diag.error_number != 0) state.SkipWithError("section computation failed");
  state.counters["per_thrust"] =
      benchmark::Counter(kThrusts, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  int points = 0;
  for (int k = 1; k <= kThrusts; ++k) points += rs->section.curves(k).n_points;
  state.counters["points"] = points;
}
BENCHMARK(BM_DrilledShaftTenThrusts)->Unit(benchmark::kMillisecond);

}  // namespace
