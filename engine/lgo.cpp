// The exported entry points of the shared library.

#include "engine/lgo.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "engine/recording.hpp"
#include "engine/run_sequence.hpp"
#include "engine/run_store.hpp"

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

constexpr int kInternalError = 999;

// A copy of `text` in a buffer of malloc, which LGO_Free_JSON releases; null
// when memory is short.
char* c_copy(const std::string& text) {
  char* out = static_cast<char*>(std::malloc(text.size() + 1));
  if (out != nullptr) std::memcpy(out, text.c_str(), text.size() + 1);
  return out;
}
}  // namespace

extern "C" __attribute__((visibility("default"))) int LGO(int call_code, int decimal_mode) {
  try {
    varko::RunState* rs = the_run_state();
    if (rs == nullptr) return kInternalError;
    return varko::run_analysis(*rs, call_code, decimal_mode);
  } catch (...) {
    return kInternalError;
  }
}

extern "C" __attribute__((visibility("default"))) int LGO_JSON(int call_code, int decimal_mode, char** document) {
  if (document == nullptr) return LGO(call_code, decimal_mode);
  *document = nullptr;
  varko::RunState* rs = the_run_state();
  if (rs == nullptr) return kInternalError;
  // The recorder outlives the try block and is detached on every path, so
  // that the run state never keeps a pointer to it beyond this call.
  std::unique_ptr<varko::ResultsRecorder> recorder;
  try {
    recorder = std::make_unique<varko::ResultsRecorder>(varko::ResultsRecorder::Mode::kFull);
    attach_recorder(*recorder, *rs);
    const int result = varko::run_analysis(*rs, call_code, decimal_mode);
    detach_recorder(*recorder, *rs);
    finish_recording(*recorder, *rs, result);
    *document = c_copy(recorder->text());
    return result;
  } catch (...) {
    if (recorder) detach_recorder(*recorder, *rs);
    std::free(*document);
    *document = nullptr;
    return kInternalError;
  }
}

extern "C" __attribute__((visibility("default"))) void LGO_Free_JSON(char* document) { std::free(document); }
