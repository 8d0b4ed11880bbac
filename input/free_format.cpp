#include "input/free_format.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/errors.hpp"
#include "output/fortran_format.hpp"

namespace varko::detail {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool ends_value(char c) { return is_blank(c) || c == ',' || c == '/'; }

// An integer as list-directed input takes it: an optional sign and digits.
bool parse_integer(std::string_view tok, int& v) {
  std::size_t i = 0;
  bool negative = false;
  if (i < tok.size() && (tok[i] == '+' || tok[i] == '-')) negative = tok[i++] == '-';
  if (i == tok.size()) return false;
  long long mag = 0;
  for (; i < tok.size(); ++i) {
    if (!is_digit(tok[i])) return false;
    mag = mag * 10 + (tok[i] - '0');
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
  if (tok.size() >= sizeof buf - 4) return false;
  if (i < tok.size() && (tok[i] == '+' || tok[i] == '-')) {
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
    if (c == 'E' || c == 'e' || c == 'D' || c == 'd' || c == 'Q' || c == 'q')
      ++i;
    else if (c != '+' && c != '-')
      return false;
    buf[n++] = 'e';
    if (i < tok.size() && (tok[i] == '+' || tok[i] == '-')) buf[n++] = tok[i++];
    std::size_t exp_start = i;
    for (; i < tok.size() && is_digit(tok[i]); ++i) buf[n++] = tok[i];
    if (i == exp_start || i != tok.size()) return false;
  }
  double x = 0.0;
  auto [end, ec] = std::from_chars(buf, buf + n, x, std::chars_format::general);
  if (ec != std::errc() || end != buf + n || !std::isfinite(x)) return false;
  v = x;
  return true;
}

void write_both(RunState& rs, std::string_view text) {
  write_line(report_channel(rs), text);
  write_line(message_channel(rs), text);
}

void blank_both(RunState& rs, int n) {
  write_blank_lines(report_channel(rs), n);
  write_blank_lines(message_channel(rs), n);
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
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, static_cast<std::size_t>(res.ptr - buf));
}

void InputReader::begin_request() {
  have_line_ = false;
  separator_seen_ = true;
  ended_ = false;
  repeat_left_ = 0;
}

void InputReader::end_request() {
  have_line_ = false;
  ended_ = false;
  repeat_left_ = 0;
}

bool InputReader::next_line(std::string_view what) {
  Channel& ch = rs_.run.input;
  if (ch.fp == nullptr || ch.at_eof) {
    ch.at_eof = true;
  } else {
    std::size_t n = 0;
    bool any = false;
    bool too_long = false;
    int c = EOF;
    while ((c = std::getc(ch.fp)) != EOF) {
      any = true;
      if (c == '\n') break;
      if (n < kMaxDataLine)
        line_[n++] = static_cast<char>(c);
      else
        too_long = true;
    }
    if (any) {
      ++ch.line_number;
      if (n > 0 && line_[n - 1] == '\r') --n;
      len_ = n;
      pos_ = 0;
      last_line_.assign(std::string_view(line_, n));
      if (too_long) {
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
  if (repeat_left_ > 0) {
    --repeat_left_;
    tok = repeat_tok_;
    return tok.empty() ? Token::kNull : Token::kValue;
  }
  if (ended_) return Token::kEnd;
  for (;;) {
    if (!have_line_) {
      if (!next_line(what)) return Token::kFail;
      have_line_ = true;
    }
    while (pos_ < len_ && is_blank(line_[pos_])) ++pos_;
    if (pos_ == len_) {
      // The end of a line separates values like a blank (so a comma that
      // opens the next line still belongs to the value before it); the
      // request goes on with the next line.
      have_line_ = false;
      continue;
    }
    char c = line_[pos_];
    if (c == ',') {
      ++pos_;
      if (separator_seen_) return Token::kNull;
      separator_seen_ = true;
      continue;
    }
    if (c == '/') {
      ended_ = true;
      return Token::kEnd;
    }
    std::size_t start = pos_;
    if (c == '\'' || c == '"') {
      ++pos_;
      while (pos_ < len_) {
        if (line_[pos_] == c) {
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
  if (tok.size() > 40) tok = tok.substr(0, 40);
  int line = rs_.run.input.line_number;
  error_block(InputError::kNotANumber,
              Line()
                  .a("Problem:  The value \"")
                  .a(tok)
                  .a("\" in line ")
                  .i0(line)
                  .a(" of the input data file cannot be read as ")
                  .a(kind)
                  .a(" (")
                  .a(what)
                  .a(").")
                  .str(),
              Line().a("Solution: Write ").a(what).a(" in line ").i0(line).a(" as ").a(kind).a(".").str());
}

bool InputReader::item(std::string_view what, int& v) {
  std::string_view tok;
  Token t = next_token(what, tok);
  if (t != Token::kValue) return t != Token::kFail;
  if (!parse_integer(tok, v)) {
    not_a_number(what, tok, "an integer");
    return false;
  }
  return true;
}

bool InputReader::item(std::string_view what, double& v) {
  std::string_view tok;
  Token t = next_token(what, tok);
  if (t != Token::kValue) return t != Token::kFail;
  if (!parse_real(tok, v)) {
    not_a_number(what, tok, "a number");
    return false;
  }
  if (std::fabs(v) > kMaxInputMagnitude) {
    if (tok.size() > 40) tok = tok.substr(0, 40);
    int line = rs_.run.input.line_number;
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
  if (failed()) return false;
  Channel& ch = rs_.run.input;
  if (read_text_line(ch, out)) {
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
  if (count <= capacity) return true;
  int line = rs_.run.input.line_number;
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
  if (v >= lo && v <= hi) return true;
  int line = rs_.run.input.line_number;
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
  return false;
}

bool InputReader::positive(std::string_view what, double v) {
  return value_in_range(what, v, std::numeric_limits<double>::min(), std::numeric_limits<double>::max(),
                        "greater than zero");
}

bool InputReader::code_in_range(std::string_view what, int code, int lo, int hi) {
  if (code >= lo && code <= hi) return true;
  int line = rs_.run.input.line_number;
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
  for (Channel* ch : {&report_channel(rs_), &message_channel(rs_)}) {
    write_line(*ch, error_heading(n));
    write_blank_lines(*ch, 1);
    write_line(*ch, problem);
    write_line(*ch, solution);
  }
  input_error_stop(rs_, n);
}

void InputReader::unrecognized_line(std::string_view line) {
  // The line is shown as the 256-character text it was read into.
  char padded[kTextLength];
  std::size_t n = line.size() < kTextLength ? line.size() : kTextLength;
  for (std::size_t k = 0; k < kTextLength; ++k) padded[k] = k < n ? line[k] : ' ';
  blank_both(rs_, 2);
  write_both(rs_, "***** Input Error No. 99 *****");
  blank_both(rs_, 2);
  write_both(rs_, "The following line is unrecognized or is out-of-order");
  blank_both(rs_, 2);
  write_both(rs_, std::string_view(padded, kTextLength));
  blank_both(rs_, 2);
  input_error_stop(rs_, InputError::kUnrecognisedLine);
}

void InputReader::reject_last_line(std::string_view explanation) {
  Channel& rep = report_channel(rs_);
  write_blank_lines(rep, 1);
  write_line(rep, explanation);
  unrecognized_line(last_line_.view());
}

}  // namespace varko::detail
