#pragma once
// The reader of the input data file.

#include <string_view>

#include "core/error_catalogue.hpp"
#include "input/problem_data.hpp"
#include "output/channels.hpp"
#include "output/diagnostics.hpp"

namespace varko {

/// What the reader needs of the run that reads the file, besides its input
/// channel, its error handler and the problem: whether a check of the input
/// lists an error and reads on, and the keeping of the input warnings.
class ReaderHooks {
 public:
  /// In a check of the input (no analysis), an input error after which the
  /// reader can go on is listed and the check goes on: the error number is
  /// cleared and true returned. In an analysis, false: the run stops.
  virtual bool go_on_after_input_error() = 0;
  /// An input warning with its line of text (the input line and what was done
  /// with it): counted as warning w, kept for the report and written to the
  /// runtime message file now.
  virtual void record_input_warning(Warning w, std::string_view note) = 0;
  /// The input warnings' lines kept so far (k from 1).
  virtual int n_input_notes() const = 0;
  virtual std::string_view input_note(int k) const = 0;
  /// An input warning (an option line this program does not know) is an input error.
  virtual bool strict_input() const = 0;

 protected:
  ~ReaderHooks() = default;
};

/// Reads the sections of the input data file after the tag line from `input`
/// into `out`; sets the error number of `diag` on failure.
void read_input(Channel& input, Diagnostics& diag, ReaderHooks& run, ProblemData& out);

}  // namespace varko
