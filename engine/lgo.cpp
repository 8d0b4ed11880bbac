// The exported entry point of the shared library.

#include "engine/lgo.h"

#include <memory>
#include <new>

#include "engine/run_sequence.hpp"
#include "engine/run_state.hpp"

namespace {
// The one run state of the process: LGO is not reentrant, as its callers know.
// It is created on first use and kept for the life of the process; every call
// resets it (reset_run_state), so that no call depends on what an earlier call
// read and options a file does not state take their defaults. Its large tables
// build their entries only as a run reaches them, so the reset costs little.
varko::RunState* the_run_state() {
  static std::unique_ptr<varko::RunState> state(new (std::nothrow) varko::RunState());
  return state.get();
}
}  // namespace

extern "C" __attribute__((visibility("default"))) int LGO(int call_code, int decimal_mode) {
  try {
    varko::RunState* rs = the_run_state();
    if (rs == nullptr) return 999;
    return varko::run_analysis(*rs, call_code, decimal_mode);
  } catch (...) {
    return 999;
  }
}
