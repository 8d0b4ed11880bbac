#pragma once
// List-directed (free-format) reading of the input data file, shared by all
// section readers, and the input errors that a reader raises for a line it
// cannot use. A read request starts on a new line, takes values separated by
// blanks or commas and continues on the next line while the line holds fewer
// values than requested; the rest of the last line is skipped.

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/capacities.hpp"
#include "engine/error_catalogue.hpp"
#include "engine/run_state.hpp"
#include "engine/table.hpp"
#include "input/input_errors.hpp"

namespace varko::detail {

/// Longest data line read in free format; a longer line is an input error.
constexpr std::size_t kMaxDataLine = 4096;

/// The cursor over the input data file (channel 5) used by the section readers.
class InputReader {
 public:
  explicit InputReader(RunState& rs) : rs_(rs) {}
  InputReader(const InputReader&) = delete;
  InputReader& operator=(const InputReader&) = delete;

  RunState& rs() { return rs_; }
  ProblemData& problem() { return rs_.problem; }
  bool failed() const { return rs_.run.error_number > 0; }

  /// One read request: the values of args (int, double or Text<N>) from the
  /// next line(s). `what` names the values for the error message. False, with
  /// input error 85 or 86 recorded, when a value cannot be read.
  template <typename... Args>
  bool values(std::string_view what, Args&... args) {
    if (failed()) return false;
    begin_request();
    bool ok = (item(what, args) && ...);
    end_request();
    return ok && !failed();
  }

  /// Reads the next line as text of 256 characters (keyword, option and
  /// sub-keyword lines, names). False with input error 86 at the end of the file.
  bool text_line(std::string_view what, Text<kTextLength>& out);

  /// Checks a count read from the last line against a table capacity; writes
  /// input error 84 naming the item and returns false when it exceeds it.
  bool count_fits(std::string_view item, long long count, int capacity);

  /// Checks a value read from the last line; writes input error 92 naming
  /// the item, the line and the value and returns false when it is outside
  /// lo to hi (bounds included unless open). `range` says the valid range in words.
  bool value_in_range(std::string_view what, double v, double lo, double hi, std::string_view range);
  /// The same for a value that must be greater than zero.
  bool positive(std::string_view what, double v);
  /// Checks a code read from the last line; writes input error 93 naming the
  /// item, the line and the code and returns false when it is outside lo to hi.
  bool code_in_range(std::string_view what, int code, int lo, int hi);

  /// Line of the printing increment, 0 while none was read (checked at "END"
  /// against the number of pile increments, which may come later).
  int print_increment_line = 0;

  /// The last line read (first 256 characters), for error messages.
  const Text<kTextLength>& last_line() const { return last_line_; }
  /// Line number of the last line read.
  int line_number() const { return rs_.run.input.line_number; }

  /// Writes an engine input error block ("**** Input Data Error No. n ****",
  /// empty line, "Problem:  ...", "Solution: ...") to the report and message
  /// files and stops with input error n.
  void error_block(InputError n, std::string_view problem, std::string_view solution);

  /// Writes the unrecognised-line block of input error 99 for `line` to the
  /// report and message files and stops with input error 99.
  void unrecognized_line(std::string_view line);
  /// An explanation line to the report file, then the error 99 block showing
  /// the last line read: for a code that no reader knows.
  void reject_last_line(std::string_view explanation);

 private:
  /// A value, a null value (left unchanged), the end of the request by a
  /// slash (the remaining values left unchanged), or a failed read.
  enum class Token { kValue, kNull, kEnd, kFail };

  void begin_request();
  void end_request();
  bool next_line(std::string_view what);
  Token next_token(std::string_view what, std::string_view& tok);
  bool item(std::string_view what, int& v);
  bool item(std::string_view what, double& v);
  template <std::size_t N>
  bool item(std::string_view what, Text<N>& v) {
    std::string_view tok;
    Token t = next_token(what, tok);
    if (t != Token::kValue) return t != Token::kFail;
    unquote(tok, text_scratch_, text_len_);
    v.assign(std::string_view(text_scratch_, text_len_));
    return true;
  }
  static void unquote(std::string_view tok, char* out, std::size_t& len);
  void not_a_number(std::string_view what, std::string_view tok, const char* kind);

  RunState& rs_;
  char line_[kMaxDataLine];
  std::size_t len_ = 0;
  std::size_t pos_ = 0;
  bool have_line_ = false;
  bool separator_seen_ = true;  ///< a comma or the start of the request precedes the next item
  bool ended_ = false;          ///< a slash ended the request
  int repeat_left_ = 0;         ///< values still to be taken from an r*c item
  std::string_view repeat_tok_;
  char text_scratch_[kMaxDataLine];
  std::size_t text_len_ = 0;
  Text<kTextLength> last_line_;
};

/// A value as the shortest text that reads back as the same number, for messages.
std::string number_text(double v);

/// True when the text line equals the keyword, trailing blanks ignored.
inline bool is_keyword(const Text<kTextLength>& line, std::string_view keyword) { return line.trimmed() == keyword; }

// Section readers, each called after its keyword line.
void read_title(InputReader& in);
void read_options(InputReader& in);
void read_sections(InputReader& in);
void read_soil_layers(InputReader& in);
void read_loading(InputReader& in);
void read_axial_thrust_loads(InputReader& in);
void read_lrfd_loads(InputReader& in);
void read_lrfd_factors(InputReader& in);
void read_soil_movements(InputReader& in);
void read_py_modifiers(InputReader& in);
void read_tip_shear(InputReader& in);
void read_batter_and_slope(InputReader& in);
void read_print_depths(InputReader& in);
void read_foundation_stiffness(InputReader& in);
void read_pushover(InputReader& in);
void read_buckling(InputReader& in);
/// After "END": the distinct axial thrusts of the bending stiffness tables.
void build_thrust_list(RunState& rs);

}  // namespace varko::detail
