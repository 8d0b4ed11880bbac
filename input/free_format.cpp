/*
 * Reads the input data file in list-directed form: a request for a set number of values takes
 * blank- or comma-separated tokens from one line, and accepts null values, repeat counts r*c,
 * quoted text and a slash that ends the request early. begin_request and end_request bracket each
 * request, next_line fills the line buffer, next_token splits it, and the item overloads parse
 * each token into an int or a double while counting the values taken. Every error goes through
 * error_block, which writes a Problem and a Solution line to the report and message channels and
 * then stops the diagnostics. CountScope keeps a stack of the counts being read, so a keyword met
 * where data was expected can be traced to an overstated count, and misspelt lines get a
 * suggestion based on a case-insensitive edit distance.
 */
#include "input/free_format.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "output/fortran_format.hpp"

namespace varko::detail {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
// A blank, a comma or a slash ends an unquoted token; the comma and the slash are left in place
// for next_token to act on.
bool ends_value(char c) { return is_blank(c) || c == ',' || c == '/'; }

// An integer as list-directed input takes it: an optional sign and digits.
bool parse_integer(std::string_view tok, int& v) {
  std::size_t i = 0;
  bool negative = false;
  if (i < tok.size() && (tok[i] == '+' || tok[i] == '-')) negative = tok[i++] == '-';
  // A lone sign or an empty token is not an integer; decimals such as "3." fail in the digit loop.
  if (i == tok.size()) return false;
  long long mag = 0;
  for (; i < tok.size(); ++i) {
    if (!is_digit(tok[i])) return false;
    mag = mag * 10 + (tok[i] - '0');
    // The magnitude may reach INT_MAX + 1 so that INT_MIN can be read; the check also stops a long
    // digit string from overflowing mag. A positive INT_MAX + 1 is rejected by the range test
    // below.
    if (mag > static_cast<long long>(std::numeric_limits<int>::max()) + 1) return false;
  }
  long long value = negative ? -mag : mag;
  if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min()) return false;
  v = static_cast<int>(value);
  return true;
}

// A real in any Fortran notation: [sign] digits [. digits] with an optional
// exponent written E, D or Q (either case) and a signed or unsigned integer,
// or a bare signed integer after the mantissa (1.5+3). The text is rewritten
// in C notation for from_chars, which does not depend on the locale.
bool parse_real(std::string_view tok, double& v) {
  char buf[96];
  std::size_t n = 0;
  std::size_t i = 0;
  // The rewritten text is at most one character longer than the token (the inserted 'e'), so a
  // token under sizeof buf - 4 always fits.
  if (tok.size() >= sizeof buf - 4) return false;
  if (i < tok.size() && (tok[i] == '+' || tok[i] == '-')) {
    // A leading '+' is dropped and a '-' is copied, because the sign written in front of the
    // number is all from_chars needs.
    if (tok[i] == '-') buf[n++] = '-';
    ++i;
  }
  int digits = 0;
  bool point = false;
  for (; i < tok.size(); ++i) {
    char c = tok[i];
    if (is_digit(c)) {
      ++digits;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
    buf[n++] = c;
  }
  if (digits == 0) return false;
  if (i < tok.size()) {
    char c = tok[i];
    // Examples: "1.5D-2" becomes "1.5e-2", and "1.5+3" becomes "1.5e+3", that is 1500.
    if (c == 'E' || c == 'e' || c == 'D' || c == 'd' || c == 'Q' || c == 'q')
      ++i;
    else if (c != '+' && c != '-')
      return false;
    buf[n++] = 'e';
    if (i < tok.size() && (tok[i] == '+' || tok[i] == '-')) buf[n++] = tok[i++];
    std::size_t exp_start = i;
    for (; i < tok.size() && is_digit(tok[i]); ++i) buf[n++] = tok[i];
    // The exponent needs at least one digit and must end the token, so "1.5E", "1.5e+" and "2e3x"
    // are rejected.
    if (i == exp_start || i != tok.size()) return false;
  }
  double x = 0.0;
  auto [end, ec] = std::from_chars(buf, buf + n, x, std::chars_format::general);
  // from_chars must consume the whole buffer; an out-of-range value such as "1e999" fails with an
  // error code, and a non-finite result is rejected as well.
  if (ec != std::errc() || end != buf + n || !std::isfinite(x)) return false;
  v = x;
  return true;
}

void write_both(Diagnostics& d, std::string_view text) {
  write_line(d.report_channel(), text);
  write_line(d.message_channel(), text);
}

void blank_both(Diagnostics& d, int n) {
  write_blank_lines(d.report_channel(), n);
  write_blank_lines(d.message_channel(), n);
}

// The solution line of an input file that ends early names the line that is
// missing (an unclosed OPTIONS section misses "END OPTIONS", not only "END").
std::string end_of_file_solution(std::string_view what, long long last_line) {
  return Line()
      .a("Solution: Complete the input data: ")
      .a(what)
      .a(" is missing after line ")
      .i0(last_line)
      .a("; the file must end with the line \"END\".")
      .str();
}

}  // namespace

std::string number_text(double v) {
  char buf[32];
  // to_chars without a format gives the shortest text that reads back to the same double, so 0.1
  // is written "0.1".
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, static_cast<std::size_t>(res.ptr - buf));
}

void InputReader::begin_request(int n_values) {
  have_line_ = false;
  // have_line_ is cleared so each request starts on a fresh line, and values left on the previous
  // line are never used. separator_seen_ starts true so a comma at the start of the line gives a
  // null first value.
  separator_seen_ = true;
  ended_ = false;
  repeat_left_ = 0;
  request_size_ = n_values;
  taken_ = 0;
}

void InputReader::end_request() {
  // Dropping the line and any pending repeat copies means the next request cannot take leftovers
  // of this one; clearing ended_ lets a slash end only its own request.
  have_line_ = false;
  ended_ = false;
  repeat_left_ = 0;
}

std::span<const std::string_view> section_keywords() {
  // These are the candidates for the "did you mean" suggestion; "END" and "END OPTIONS" are
  // accepted by is_section_keyword but are not in the list.
  static constexpr std::string_view kKeywords[] = {"TITLE",
                                                   "OPTIONS",
                                                   "SECTIONS",
                                                   "AXIAL THRUST LOADS",
                                                   "SOIL LAYERS",
                                                   "TIP SHEAR",
                                                   "PILE BATTER AND SLOPE",
                                                   "GROUPEFF",
                                                   "LRFD LOADS",
                                                   "LRFD FACTORS AND CASES",
                                                   "LOADING",
                                                   "SOIL MOVEMENTS",
                                                   "GROUP EFFECT FACTORS",
                                                   "DEPTHS OF PRINTED P-Y CURVES",
                                                   "FOUNDATION STIFFNESS",
                                                   "PILE PUSHOVER ANALYSIS DATA",
                                                   "PILE BUCKLING ANALYSIS DATA"};
  return kKeywords;
}

bool is_section_keyword(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  // Only trailing blanks are removed, and the match is exact and case-sensitive, so a line with
  // leading blanks or in lower case is not a keyword.
  if (text == "END" || text == "END OPTIONS") return true;
  for (std::string_view k : section_keywords())
    if (text == k) return true;
  return false;
}

int edit_distance(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  // One row of the Levenshtein table at a time; option and keyword lines are short.
  if (a.size() > 256) a = a.substr(0, 256);
  if (b.size() > 256) b = b.substr(0, 256);
  std::array<int, 257> row{};
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = static_cast<int>(j);
  for (std::size_t i = 1; i <= a.size(); ++i) {
    // diagonal holds the previous row's value at j - 1 before row[j - 1] is overwritten. Example:
    // "Options" against "OPTONS" gives 1, a deleted 'i', with case ignored.
    int diagonal = row[0];
    row[0] = static_cast<int>(i);
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const int above = row[j];
      const int cost = lower(a[i - 1]) == lower(b[j - 1]) ? 0 : 1;
      row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + cost});
      diagonal = above;
    }
  }
  return row[b.size()];
}

std::string_view nearest_spelling(std::string_view text, std::span<const std::string_view> candidates) {
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
  if (text.empty()) return {};
  std::string_view best;
  int best_distance = std::numeric_limits<int>::max();
  for (std::string_view c : candidates) {
    const int d = edit_distance(text, c);
    // The strict comparison keeps the earliest candidate when two are equally close.
    if (d < best_distance) {
      best_distance = d;
      best = c;
    }
  }
  // Example: "SOIL LAYRS" has 10 characters, so the limit is max(2, 3) = 3, and its distance of 1
  // to "SOIL LAYERS" is accepted; a distance above the limit gives no suggestion.
  const int limit = std::max(2, static_cast<int>(text.size()) / 3);
  return best_distance <= limit ? best : std::string_view{};
}

std::string did_you_mean(std::string_view text, std::span<const std::string_view> candidates) {
  std::string_view best = nearest_spelling(text, candidates);
  if (best.empty()) return {};
  // The text starts with a space so that callers can append it straight after a sentence; no
  // suggestion gives an empty string.
  return " Did you mean `" + std::string(best) + "`?";
}

std::string InputReader::quoted_last_line() const {
  std::string_view t = last_line_.trimmed();
  while (!t.empty() && is_blank(t.front())) t.remove_prefix(1);
  std::string q = "\"";
  if (t.size() > 80) {
    q.append(t.substr(0, 77));
    q.append("...");
  } else {
    q.append(t);
  }
  q.append("\"");
  return q;
}

std::string InputReader::what_with_context(std::string_view what) const {
  std::string s(what);
  if (!context_.empty()) s.append(": ").append(context_);
  return s;
}

InputReader::CountScope::CountScope(InputReader& in, std::string_view items, int count) : in_(in) {
  // Beyond the capacity of counts_, nothing is stored, but the depth is still counted, so the
  // destructor's decrement stays balanced; index 0 means no item has been reached yet.
  if (in_.n_counts_ < static_cast<int>(in_.counts_.size()))
    in_.counts_[static_cast<std::size_t>(in_.n_counts_)] = Count{items, count, in_.line_number(), 0};
  ++in_.n_counts_;
}

InputReader::CountScope::~CountScope() {
  // The count being closed is copied into last_count_ when it was stored.
  --in_.n_counts_;
  if (in_.n_counts_ < static_cast<int>(in_.counts_.size()))
    in_.last_count_ = in_.counts_[static_cast<std::size_t>(in_.n_counts_)];
}

// at(k) is called before item k is read and records the last line read. A keyword on the next line
// then means that only items 1 to k - 1 were given.
void InputReader::CountScope::at(int k) {
  const int top = in_.n_counts_ - 1;
  if (top >= 0 && top < static_cast<int>(in_.counts_.size())) {
    in_.counts_[static_cast<std::size_t>(top)].index = k;
    in_.counts_[static_cast<std::size_t>(top)].item_line = in_.line_number();
  }
}

bool InputReader::keyword_instead_of_data(std::string_view what) {
  if (!is_section_keyword(last_line_.trimmed())) return false;
  const int line = line_number();
  Line problem;
  problem.a("Problem:  Line ")
      .i0(line)
      .a(" of the input data file is the keyword ")
      .a(quoted_last_line())
      .a(", where a data line with ")
      .a(what_with_context(what))
      .a(" was expected.");
  Line solution;
  const int top = std::min(n_counts_, static_cast<int>(counts_.size())) - 1;
  // The keyword stands where the first line of the next item belongs: the
  // count promises more items than the section holds.
  if (top >= 0 && counts_[static_cast<std::size_t>(top)].index >= 1 &&
      counts_[static_cast<std::size_t>(top)].item_line + 1 == line) {
    const Count& c = counts_[static_cast<std::size_t>(top)];
    problem.a(" The count of ")
        .a(c.items)
        .a(" in line ")
        .i0(c.line)
        .a(" is ")
        .i0(c.count)
        .a(", but only ")
        .i0(c.index - 1)
        .a(c.index - 1 == 1 ? " is" : " are")
        .a(" given before line ")
        .i0(line)
        .a(".");
    solution.a("Solution: Correct the count of ")
        .a(c.items)
        .a(" in line ")
        .i0(c.line)
        .a(" to ")
        .i0(c.index - 1)
        .a(", or add the missing ")
        .a(c.items)
        .a(" before line ")
        .i0(line)
        .a(".");
  } else {
    solution.a("Solution: Add the missing data line before line ")
        .i0(line)
        .a(", or correct the count or option that asks for it.");
  }
  // error_block has already stopped the diagnostics; returning true tells the caller that the
  // error has been reported.
  error_block(InputError::kKeywordForData, problem.str(), solution.str());
  return true;
}

void InputReader::too_few_values(std::string_view what) {
  const int line = line_number();
  error_block(InputError::kTooFewValues,
              Line()
                  .a("Problem:  Line ")
                  .i0(line)
                  .a(" of the input data file, ")
                  .a(quoted_last_line())
                  .a(", holds ")
                  .i0(taken_)
                  .a(taken_ == 1 ? " value" : " values")
                  .a(" where ")
                  .i0(request_size_)
                  .a(" are expected (")
                  .a(what_with_context(what))
                  .a(").")
                  .str(),
              Line()
                  .a("Solution: Write all ")
                  .i0(request_size_)
                  .a(" values on line ")
                  .i0(line)
                  .a(": a missing value is not taken from the next line.")
                  .str());
}

bool InputReader::next_line(std::string_view what) {
  Channel& ch = input_;
  // Without a file, or once end of file has been met, every later call reports end of file without
  // reading.
  if (ch.fp == nullptr || ch.at_eof) {
    ch.at_eof = true;
  } else {
    std::size_t n = 0;
    bool any = false;
    bool too_long = false;
    int c = EOF;
    while ((c = std::getc(ch.fp)) != EOF) {
      // A lone newline also sets any, so an empty line counts as a line; a last line without a
      // newline is still returned.
      any = true;
      if (c == '\n') break;
      // Characters past kMaxDataLine are read and dropped up to the newline, so the next call
      // starts at the following line.
      if (n < kMaxDataLine)
        line_[n++] = static_cast<char>(c);
      else
        too_long = true;
    }
    if (any) {
      ++ch.line_number;
      // A carriage return before the newline, as in CRLF files, is not part of the data.
      if (n > 0 && line_[n - 1] == '\r') --n;
      len_ = n;
      pos_ = 0;
      last_line_.assign(std::string_view(line_, n));
      if (too_long) {
        // A line that is too long is reported under the kNotANumber code, and no token is taken
        // from it.
        error_block(InputError::kNotANumber,
                    Line()
                        .a("Problem:  Line ")
                        .i0(ch.line_number)
                        .a(" of the input data file is longer than ")
                        .i0(static_cast<long long>(kMaxDataLine))
                        .a(" characters and cannot be read.")
                        .str(),
                    Line()
                        .a("Solution: Write ")
                        .a(what)
                        .a(" on lines of at most ")
                        .i0(static_cast<long long>(kMaxDataLine))
                        .a(" characters.")
                        .str());
        return false;
      }
      return true;
    }
    ch.at_eof = true;
  }
  error_block(InputError::kEndOfFile,
              Line()
                  .a("Problem:  The input data file ends after line ")
                  .i0(ch.line_number)
                  .a(", where ")
                  .a(what)
                  .a(" was expected.")
                  .str(),
              end_of_file_solution(what, ch.line_number));
  return false;
}

InputReader::Token InputReader::next_token(std::string_view what, std::string_view& tok) {
  // Pending copies of a repeat count are served first, without looking at the line, so "3*2"
  // yields 2 three times across three calls.
  if (repeat_left_ > 0) {
    --repeat_left_;
    tok = repeat_tok_;
    return tok.empty() ? Token::kNull : Token::kValue;
  }
  // After a slash, every further token of the request is kEnd until begin_request or end_request
  // clears ended_.
  if (ended_) return Token::kEnd;
  for (;;) {
    if (!have_line_) {
      if (!next_line(what)) return Token::kFail;
      have_line_ = true;
    }
    while (pos_ < len_ && is_blank(line_[pos_])) ++pos_;
    if (pos_ == len_) {
      // A line that gave some of the values of its request but not all of
      // them lacks a value: taking it from the next line would read that
      // line's values in the wrong places. An empty line gives none and is
      // passed over.
      if (taken_ > 0) {
        too_few_values(what);
        return Token::kFail;
      }
      have_line_ = false;
      continue;
    }
    char c = line_[pos_];
    if (c == ',') {
      ++pos_;
      // Only a comma that follows another comma, or the start of the request, is a null value:
      // "1,,2" gives 1, null and 2, and the single comma in "1,2" only separates.
      if (separator_seen_) return Token::kNull;
      separator_seen_ = true;
      continue;
    }
    if (c == '/') {
      // The slash is not consumed; ended_ alone makes the later calls return kEnd.
      ended_ = true;
      return Token::kEnd;
    }
    std::size_t start = pos_;
    if (c == '\'' || c == '"') {
      ++pos_;
      while (pos_ < len_) {
        if (line_[pos_] == c) {
          // A doubled quote inside quoted text stays in the token and is collapsed by unquote; an
          // unclosed quote runs to the end of the line. The token keeps its quotes.
          if (pos_ + 1 < len_ && line_[pos_ + 1] == c) {
            pos_ += 2;
            continue;
          }
          ++pos_;
          break;
        }
        ++pos_;
      }
      tok = std::string_view(line_ + start, pos_ - start);
      separator_seen_ = false;
      return Token::kValue;
    }
    while (pos_ < len_ && !ends_value(line_[pos_])) ++pos_;
    tok = std::string_view(line_ + start, pos_ - start);
    separator_seen_ = false;
    // A repeat count r*c stands for r copies of c; r* for r null values.
    std::size_t star = tok.find('*');
    // With the star at positions 1 to 9, r has at most nine digits and cannot overflow an int.
    // "0*5" and "a*5" are not repeats and go on as plain tokens.
    if (star != std::string_view::npos && star > 0 && star <= 9) {
      int r = 0;
      bool digits = true;
      for (std::size_t k = 0; k < star; ++k) {
        if (!is_digit(tok[k]))
          digits = false;
        else
          r = r * 10 + (tok[k] - '0');
      }
      if (digits && r > 0) {
        // repeat_tok_ views into line_; this holds because pending copies are served before any
        // new line is read. Example: "2*" leaves an empty repeat_tok_, so both copies are null
        // values.
        repeat_tok_ = tok.substr(star + 1);
        repeat_left_ = r - 1;
        tok = repeat_tok_;
        return tok.empty() ? Token::kNull : Token::kValue;
      }
    }
    return Token::kValue;
  }
}

void InputReader::not_a_number(std::string_view what, std::string_view tok, const char* kind) {
  // Only when nothing has been taken in this request is a keyword line blamed instead of the
  // token.
  if (taken_ == 0 && keyword_instead_of_data(what)) return;
  if (tok.size() > 40) tok = tok.substr(0, 40);
  int line = input_.line_number;
  error_block(InputError::kNotANumber,
              Line()
                  .a("Problem:  The value \"")
                  .a(tok)
                  .a("\" in line ")
                  .i0(line)
                  .a(" of the input data file, ")
                  .a(quoted_last_line())
                  .a(", cannot be read as ")
                  .a(kind)
                  .a(" (")
                  .a(what_with_context(what))
                  .a(").")
                  .str(),
              Line().a("Solution: Write ").a(what).a(" in line ").i0(line).a(" as ").a(kind).a(".").str());
}

bool InputReader::item(std::string_view what, int& v) {
  std::string_view tok;
  Token t = next_token(what, tok);
  if (t != Token::kValue) {
    // A null value counts as taken but leaves v unchanged, so the caller's default stands; kEnd
    // leaves both v and taken_ unchanged and still returns true.
    if (t == Token::kNull) ++taken_;
    return t != Token::kFail;
  }
  if (!parse_integer(tok, v)) {
    not_a_number(what, tok, "an integer");
    return false;
  }
  ++taken_;
  return true;
}

bool InputReader::item(std::string_view what, double& v) {
  std::string_view tok;
  Token t = next_token(what, tok);
  if (t != Token::kValue) {
    if (t == Token::kNull) ++taken_;
    return t != Token::kFail;
  }
  if (!parse_real(tok, v)) {
    not_a_number(what, tok, "a number");
    return false;
  }
  ++taken_;
  // The value has been parsed and counted before the magnitude test, which stops the reading and
  // does not allow it to go on.
  if (std::fabs(v) > kMaxInputMagnitude) {
    if (tok.size() > 40) tok = tok.substr(0, 40);
    int line = input_.line_number;
    error_block(InputError::kValueRange,
                Line()
                    .a("Problem:  The value ")
                    .a(tok)
                    .a(" in line ")
                    .i0(line)
                    .a(" of the input data file (")
                    .a(what)
                    .a(") is larger in magnitude than any pile problem can need (1E+30).")
                    .str(),
                Line().a("Solution: Correct the value in line ").i0(line).a(" of the input data file.").str());
    return false;
  }
  return true;
}

// out must hold at least tok.size() characters. An unquoted token is copied as it stands;
// "'it''s'" gives it's, and text after the closing quote is dropped.
void InputReader::unquote(std::string_view tok, char* out, std::size_t& len) {
  len = 0;
  if (tok.empty() || (tok.front() != '\'' && tok.front() != '"')) {
    for (char c : tok) out[len++] = c;
    return;
  }
  char q = tok.front();
  for (std::size_t k = 1; k < tok.size(); ++k) {
    if (tok[k] == q) {
      if (k + 1 < tok.size() && tok[k + 1] == q) {
        out[len++] = q;
        ++k;
        continue;
      }
      break;
    }
    out[len++] = tok[k];
  }
}

bool InputReader::text_line(std::string_view what, Text<kTextLength>& out) {
  // Once the reader has failed, no more lines are read.
  if (failed()) return false;
  Channel& ch = input_;
  if (read_text_line(ch, out)) {
    // The text line becomes last_line_, so later messages quote it.
    last_line_ = out;
    return true;
  }
  error_block(InputError::kEndOfFile,
              Line()
                  .a("Problem:  The input data file ends after line ")
                  .i0(ch.line_number)
                  .a(", where ")
                  .a(what)
                  .a(" was expected.")
                  .str(),
              end_of_file_solution(what, ch.line_number));
  return false;
}

bool InputReader::count_fits(std::string_view item, long long count, int capacity) {
  // A count above the capacity always stops the reading, unlike value_in_range, which may let it
  // go on.
  if (count <= capacity) return true;
  int line = input_.line_number;
  error_block(InputError::kCountTooLarge,
              Line()
                  .a("Problem:  The number of ")
                  .a(item)
                  .a(" in line ")
                  .i0(line)
                  .a(" of the input data file is ")
                  .i0(count)
                  .a(", more than the limit of ")
                  .i0(capacity)
                  .a(".")
                  .str(),
              Line().a("Solution: Reduce the number of ").a(item).a(" to ").i0(capacity).a(" or less.").str());
  return false;
}

bool InputReader::value_in_range(std::string_view what, double v, double lo, double hi, std::string_view range) {
  // A NaN fails both comparisons and is reported as out of range.
  if (v >= lo && v <= hi) return true;
  int line = input_.line_number;
  error_block(InputError::kValueRange,
              Line()
                  .a("Problem:  The value of ")
                  .a(what)
                  .a(" in line ")
                  .i0(line)
                  .a(" of the input data file is ")
                  .a(number_text(v))
                  .a("; it must be ")
                  .a(range)
                  .a(".")
                  .str(),
              Line().a("Solution: Correct ").a(what).a(" in line ").i0(line).a(" of the input data file.").str());
  // The value was read: a check of the input lists it and reads on.
  return run_.go_on_after_input_error();
}

bool InputReader::positive(std::string_view what, double v) {
  // numeric_limits<double>::min() is the smallest positive normal double, so zero, negative values
  // and subnormal values all fail.
  return value_in_range(what, v, std::numeric_limits<double>::min(), std::numeric_limits<double>::max(),
                        "greater than zero");
}

bool InputReader::code_in_range(std::string_view what, int code, int lo, int hi) {
  if (code >= lo && code <= hi) return true;
  int line = input_.line_number;
  error_block(InputError::kCodeRange,
              Line()
                  .a("Problem:  The code of ")
                  .a(what)
                  .a(" in line ")
                  .i0(line)
                  .a(" of the input data file is ")
                  .i0(code)
                  .a("; the codes are ")
                  .i0(lo)
                  .a(" to ")
                  .i0(hi)
                  .a(".")
                  .str(),
              Line()
                  .a("Solution: Give ")
                  .a(what)
                  .a(" in line ")
                  .i0(line)
                  .a(" as one of the codes ")
                  .i0(lo)
                  .a(" to ")
                  .i0(hi)
                  .a(".")
                  .str());
  return false;
}

void InputReader::error_block(InputError n, std::string_view problem, std::string_view solution) {
  // The heading, a blank line, the Problem and the Solution go first to the report and then to the
  // message channel, before the diagnostics are stopped with code n.
  for (Channel* ch : {&diag_.report_channel(), &diag_.message_channel()}) {
    write_line(*ch, error_heading(n));
    write_blank_lines(*ch, 1);
    write_line(*ch, problem);
    write_line(*ch, solution);
  }
  diag_.stop(n);
}

bool InputReader::error_and_go_on(InputError n, std::string_view problem, std::string_view solution) {
  error_block(n, problem, solution);
  // The error is written and the diagnostics stopped in the same way; the return value says
  // whether the run lets the reading go on.
  return run_.go_on_after_input_error();
}

void InputReader::unrecognized_line(std::string_view line, int line_no, std::string_view problem,
                                    std::string_view solution) {
  // The line is shown as it stands, without the blanks that pad it to its
  // 256-character field, and the Problem line says where it is.
  while (!line.empty() && is_blank(line.back())) line.remove_suffix(1);
  std::string_view shown = line;
  while (!shown.empty() && is_blank(shown.front())) shown.remove_prefix(1);
  std::string quoted = "\"" + std::string(shown.substr(0, 80)) + (shown.size() > 80 ? "...\"" : "\"");
  blank_both(diag_, 2);
  write_both(diag_, "***** Input Error No. 99 *****");
  blank_both(diag_, 2);
  write_both(diag_, "The following line is unrecognized or is out-of-order");
  blank_both(diag_, 2);
  write_both(diag_, line);
  blank_both(diag_, 1);
  write_both(diag_,
             Line().a("Problem:  Line ").i0(line_no).a(" of the input data file, ").a(quoted).a(", ").a(problem).str());
  write_both(diag_, solution);
  blank_both(diag_, 2);
  diag_.stop(InputError::kUnrecognisedLine);
}

void InputReader::unrecognized_line(std::string_view line, std::span<const std::string_view> expected,
                                    std::string_view what) {
  Line problem;
  problem.a("is not ").a(what).a(": expected ");
  for (std::size_t k = 0; k < expected.size(); ++k) {
    // Example: three expected keywords give: expected "A", "B" or "C".
    if (k > 0) problem.a(k + 1 == expected.size() ? " or " : ", ");
    problem.a("\"").a(expected[k]).a("\"");
  }
  problem.a(".");
  Line solution;
  // The suggestion compares the whole line with the expected keywords and is left out when none is
  // close enough.
  solution.a("Solution: Write line ").i0(line_number()).a(" as one of them.").a(did_you_mean(line, expected));
  unrecognized_line(line, line_number(), problem.str(), solution.str());
}

void InputReader::reject_last_line(std::string_view explanation) {
  Channel& rep = diag_.report_channel();
  write_blank_lines(rep, 1);
  write_line(rep, explanation);
  std::string_view e = explanation;
  constexpr std::string_view kLead = "INPUT ERROR - ";
  // The report gets the explanation as given, while the Problem line uses it without the leading
  // "INPUT ERROR - ".
  if (e.substr(0, kLead.size()) == kLead) e.remove_prefix(kLead.size());
  unrecognized_line(last_line_.view(), line_number(), Line().a("holds a code that no reader knows: ").a(e).a(".").str(),
                    Line().a("Solution: Correct the code in line ").i0(line_number()).a(".").str());
}

}  // namespace varko::detail
