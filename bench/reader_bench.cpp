// Reading a whole input data file: the drilled-shaft example, from the tag
// line to "END", into a run state that is reused between iterations.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/errors.hpp"
#include "engine/run_store.hpp"
#include "input/prepare.hpp"
#include "input/reader.hpp"
#include "output/channels.hpp"

namespace {

// The source tree, from this file's own path (CMake compiles with absolute paths).
std::string source_dir() {
  std::string here = __FILE__;
  return here.substr(0, here.rfind("/bench/"));
}

void BM_ReadDrilledShaftExample(benchmark::State& state) {
  const std::string path = source_dir() + "/examples/drilled_shaft_uscs.lp8";
  auto rs = std::make_unique<varko::RunState>();
  varko::RunControl& run = rs->run;
  varko::open_for_writing(run.diag.report, "/dev/null", '.');
  varko::open_for_writing(run.diag.messages, "/dev/null", '.');
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop variable
    run.diag.error_number = 0;
    varko::open_for_reading(run.input, path.c_str());
    varko::Text<varko::kTextLength> tag;
    varko::read_text_line(run.input, tag);
    varko::RunReaderHooks hooks(*rs);
    varko::read_input(run.input, run.diag, hooks, rs->problem);
    varko::DerivedInput derived = varko::derive_input(rs->problem);
    varko::to_computation_units(rs->problem, derived);
    varko::close_channel(run.input);
    benchmark::DoNotOptimize(rs->problem.n_thrusts);
  }
  if (run.diag.error_number != 0) state.SkipWithError("the example did not read");
  varko::close_channel(run.diag.report);
  varko::close_channel(run.diag.messages);
}
BENCHMARK(BM_ReadDrilledShaftExample)->Unit(benchmark::kMicrosecond);

}  // namespace
