#pragma once
// List-directed (free-format) reading of the input data file, shared by all
// section readers, and the input errors that a reader raises for a line it
// cannot use. A read request starts on a new line, takes values separated by
// blanks or commas and continues on the next line while the line holds fewer
// values than requested; the rest of the last line is skipped.

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "core/capacities.hpp"
#include "core/error_catalogue.hpp"
#include "core/table.hpp"
#include "input/input_errors.hpp"
#include "input/problem_data.hpp"
#include "input/reader.hpp"
#include "output/channels.hpp"
#include "output/diagnostics.hpp"

namespace varko::detail {

/// Longest data line read in free format; a longer line is an input error.
constexpr std::size_t kMaxDataLine = 4096;

/// The cursor over the input data file (channel 5) used by the section readers.
class InputReader {
 public:
  InputReader(Channel& input, Diagnostics& diag, ReaderHooks& run, ProblemData& problem)
      : input_(input), diag_(diag), run_(run), problem_(problem) {}
  InputReader(const InputReader&) = delete;
  InputReader& operator=(const InputReader&) = delete;

  /// The run's error handler, with the report and message channels.
  Diagnostics& diag() { return diag_; }
  ReaderHooks& run() { return run_; }
  ProblemData& problem() { return problem_; }
  bool failed() const { return diag_.failed(); }

  /// One read request: the values of args (int, double or Text<N>) from the
  /// next line(s). `what` names the values for the error message. False, with
  /// input error 85 or 86 recorded, when a value cannot be read.
  /// A data line holds all the values of its request: a line that ends
  /// before them is an input error naming that line (entirely blank lines
  /// before the first value are skipped).
  template <typename... Args>
  bool values(std::string_view what, Args&... args) {
    if (failed()) return false;
    begin_request(static_cast<int>(sizeof...(Args)));
    bool ok = (item(what, args) && ...);
    end_request();
    return ok && !failed();
  }

  /// What the lines being read describe ("the top values of soil layer 2
  /// (SoftClay: effective unit weight, undrained cohesion, Epsilon-50)"),
  /// added to the messages of the errors of a line; empty for none.
  void set_context(std::string context) { context_ = std::move(context); }

  /// A count read from the last line that promises `count` items, each read
  /// in turn: a section keyword met before the last of them is reported
  /// against the count's line. Scopes nest (sections, their bars).
  class CountScope {
   public:
    CountScope(InputReader& in, std::string_view items, int count);
    ~CountScope();
    CountScope(const CountScope&) = delete;
    CountScope& operator=(const CountScope&) = delete;
    /// Item k (from 1) is read next.
    void at(int k);

   private:
    InputReader& in_;
  };

  /// The section being read: its keyword and the line of that keyword.
  void start_section(std::string_view keyword, int line) {
    section_ = keyword;
    section_line_ = line;
    context_.clear();
    skipped_by_ = {};
    last_count_ = {};
  }
  /// The section's data lines are read only with `option` (an option line
  /// such as "PrintPYCurves YES"), which the OPTIONS section did not set.
  void section_skipped(std::string_view option) { skipped_by_ = option; }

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
  /// Line of "ShearDeformation YES", 0 while none holds (the sections, read
  /// later, are checked at "END" for a shear area).
  int shear_deformation_line = 0;

  /// The last line read (first 256 characters), for error messages.
  const Text<kTextLength>& last_line() const { return last_line_; }
  /// Line number of the last line read.
  int line_number() const { return input_.line_number; }

  /// Writes an engine input error block ("**** Input Data Error No. n ****",
  /// empty line, "Problem:  ...", "Solution: ...") to the report and message
  /// files and stops with input error n.
  void error_block(InputError n, std::string_view problem, std::string_view solution);
  /// error_block for an error after which the reader can go on (the line was
  /// consumed and the rest of the file is read as before): a check of the
  /// input then lists it and reads on; false when the run must stop.
  bool error_and_go_on(InputError n, std::string_view problem, std::string_view solution);

  /// Writes the unrecognised-line block of input error 99 for the last line
  /// read (line `line_no` of the file, shown trimmed), with a Problem line
  /// (`problem`, after "Line n of the input data file, "...", ") and a
  /// Solution line, to the report and message files; stops with input error 99.
  void unrecognized_line(std::string_view line, int line_no, std::string_view problem, std::string_view solution);
  /// The same for a text line that is none of `expected` (sub-keywords of a
  /// section), suggesting the nearest of them.
  void unrecognized_line(std::string_view line, std::span<const std::string_view> expected, std::string_view what);
  /// An explanation line to the report file, then the error 99 block showing
  /// the last line read: for a code that no reader knows.
  void reject_last_line(std::string_view explanation);

  /// The words of the last line read, quoted and trimmed for a message
  /// ("\"110 500\""), cut with "..." beyond 80 characters.
  std::string quoted_last_line() const;

 private:
  /// A value, a null value (left unchanged), the end of the request by a
  /// slash (the remaining values left unchanged), or a failed read.
  enum class Token { kValue, kNull, kEnd, kFail };

  struct Count {
    std::string_view items;
    int count = 0;
    int line = 0;
    int index = 0;
    int item_line = 0;  ///< the line before the first line of item `index`
  };

  void begin_request(int n_values);
  void end_request();
  /// The line last read is a section keyword, "END" or "END OPTIONS": writes
  /// the error of a data line that is missing there and returns true.
  bool keyword_instead_of_data(std::string_view what);
  /// The line last read ended after `taken_` of the request's values.
  void too_few_values(std::string_view what);
  std::string what_with_context(std::string_view what) const;
  bool next_line(std::string_view what);
  Token next_token(std::string_view what, std::string_view& tok);
  bool item(std::string_view what, int& v);
  bool item(std::string_view what, double& v);
  template <std::size_t N>
  bool item(std::string_view what, Text<N>& v) {
    std::string_view tok;
    Token t = next_token(what, tok);
    if (t == Token::kNull) ++taken_;
    if (t != Token::kValue) return t != Token::kFail;
    unquote(tok, text_scratch_, text_len_);
    v.assign(std::string_view(text_scratch_, text_len_));
    ++taken_;
    return true;
  }
  static void unquote(std::string_view tok, char* out, std::size_t& len);
  void not_a_number(std::string_view what, std::string_view tok, const char* kind);

  Channel& input_;
  Diagnostics& diag_;
  ReaderHooks& run_;
  ProblemData& problem_;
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
  int request_size_ = 0;  ///< values of the current request
  int taken_ = 0;         ///< values (or null values) taken so far
  std::string context_;
  std::array<Count, 4> counts_{};
  int n_counts_ = 0;

 public:
  /// The last count whose items were all read, for the message of a line
  /// that follows its section unrecognised (a count too small).
  Count last_count_{};
  std::string_view section_;  ///< keyword of the section being read
  int section_line_ = 0;
  std::string_view skipped_by_;  ///< option without which the section read no data
};

/// A value as the shortest text that reads back as the same number, for messages.
std::string number_text(double v);

/// True when the text line equals the keyword, trailing blanks ignored.
inline bool is_keyword(const Text<kTextLength>& line, std::string_view keyword) { return line.trimmed() == keyword; }

/// The section keywords of the input data file, in the order compared.
std::span<const std::string_view> section_keywords();
/// True when the text (trailing blanks ignored) is a section keyword or "END".
bool is_section_keyword(std::string_view text);

/// Edit distance (insertions, deletions, substitutions) between a and b,
/// letters compared without regard to case.
int edit_distance(std::string_view a, std::string_view b);
/// The candidate nearest to `text` (leading and trailing blanks ignored),
/// when it is near enough to be the spelling meant: at most a third of its
/// length away, and at least 2 letters; empty when none is.
std::string_view nearest_spelling(std::string_view text, std::span<const std::string_view> candidates);
/// " Did you mean `X`?" for the nearest candidate, or empty.
std::string did_you_mean(std::string_view text, std::span<const std::string_view> candidates);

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

}  // namespace varko::detail
