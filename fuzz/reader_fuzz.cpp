// libFuzzer target: an arbitrary input data file through the tag check, the
// input reader, the derived values and the unit conversion, on a fresh run
// state each time. Any crash, sanitizer report or leak is a fault of the reader.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <new>
#include <string>

#include "engine/errors.hpp"
#include "engine/run_files.hpp"
#include "engine/run_store.hpp"
#include "input/prepare.hpp"
#include "input/reader.hpp"
#include "output/channels.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = "/tmp/varko_reader_fuzz_" + std::to_string(::getpid()) + ".lp8";
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return 0;
  if (size > 0) std::fwrite(data, 1, size, f);
  std::fclose(f);

  // One block of memory for the run state, built afresh for every input: a
  // new allocation of this size each time would spend the run on page faults.
  static const std::unique_ptr<varko::RunState> storage = std::make_unique<varko::RunState>();
  varko::RunState* rs = storage.get();
  std::destroy_at(rs);
  std::construct_at(rs);
  varko::RunControl& run = rs->run;
  // Half the inputs are read as a check of the input, which reads on after
  // the errors it lists, and some of those with strict option checking.
  run.diag.check_only = size % 2 == 1;
  run.strict_input = size % 4 == 3;
  if (varko::open_for_reading(run.input, path.c_str()) && varko::open_for_writing(run.diag.report, "/dev/null", '.') &&
      varko::open_for_writing(run.diag.messages, "/dev/null", '.')) {
    if (varko::tag_line_is_valid(*rs)) {
      varko::RunReaderHooks hooks(*rs);
      varko::read_input(run.input, run.diag, hooks, rs->problem);
      if (!varko::failed(*rs)) {
        varko::DerivedInput derived = varko::derive_input(rs->problem);
        varko::to_computation_units(rs->problem, derived);
      }
    }
  }
  varko::close_channel(run.input);
  varko::close_channel(run.diag.report);
  varko::close_channel(run.diag.messages);
  std::remove(path.c_str());
  return 0;
}
