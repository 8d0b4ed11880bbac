#include "output/fortran_format.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace varko {
namespace fortran {
namespace {

std::string stars(int w) { return std::string(static_cast<std::size_t>(w > 0 ? w : 0), '*'); }

std::string right_justify(const std::string& body, int w) {
  if (w <= 0) return body;
  if (static_cast<int>(body.size()) > w) return stars(w);
  return std::string(static_cast<std::size_t>(w) - body.size(), ' ') + body;
}

}  // namespace

std::string format_i(long long v, int w, int m) {
  char digits[32];
  unsigned long long mag = v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
  std::snprintf(digits, sizeof digits, "%llu", mag);
  std::string body = digits;
  if (m >= 0) {
    // Iw.m: at least m digits; I0.0 or Iw.0 of zero writes no digit at all.
    if (m == 0 && v == 0) body.clear();
    while (static_cast<int>(body.size()) < m) body.insert(body.begin(), '0');
  }
  if (v < 0) body.insert(body.begin(), '-');
  return right_justify(body, w);
}

std::string format_f(double x, int w, int d, char point) {
  if (std::isnan(x)) return right_justify("NaN", w);
  if (std::isinf(x)) return right_justify(x < 0 ? "-Infinity" : "Infinity", w);
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.*f", d, x);
  std::string body = buf;
  // A value that rounds to zero keeps its minus sign, as gfortran writes it.
  bool negative = body[0] == '-';
  if (negative) body.erase(body.begin());
  if (d == 0) body += '.';
  // The leading zero before the point is optional: dropped when the field is full.
  int need = static_cast<int>(body.size()) + (negative ? 1 : 0);
  if (need > w && body.size() > 1 && body[0] == '0' && body[1] == '.') body.erase(body.begin());
  if (point != '.') {
    auto pos = body.find('.');
    if (pos != std::string::npos) body[pos] = point;
  }
  if (negative) body.insert(body.begin(), '-');
  return right_justify(body, w);
}

std::string format_e(double x, int w, int d, char point) {
  if (std::isnan(x)) return right_justify("NaN", w);
  if (std::isinf(x)) return right_justify(x < 0 ? "-Infinity" : "Infinity", w);
  bool negative = std::signbit(x);
  double mag = std::fabs(x);
  std::string digits;
  int exponent = 0;
  if (mag == 0.0) {
    digits.assign(static_cast<std::size_t>(d), '0');
  } else {
    // %e rounds the exact binary value to d significant digits: d.ddd e+xx,
    // which is 0.dddd with the exponent one higher.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", d > 0 ? d - 1 : 0, mag);
    const char* e = std::strchr(buf, 'e');
    exponent = std::atoi(e + 1) + 1;
    for (const char* p = buf; p < e; ++p)
      if (*p >= '0' && *p <= '9') digits += *p;
    if (d == 0) digits.clear();
  }
  std::string exp_text;
  int ae = std::abs(exponent);
  char ebuf[16];
  if (ae <= 99) {
    std::snprintf(ebuf, sizeof ebuf, "E%c%02d", exponent < 0 ? '-' : '+', ae);
  } else if (ae <= 999) {
    std::snprintf(ebuf, sizeof ebuf, "%c%03d", exponent < 0 ? '-' : '+', ae);
  } else {
    return stars(w);
  }
  exp_text = ebuf;
  std::string body = std::string(1, point) + digits + exp_text;
  int need = static_cast<int>(body.size()) + (negative ? 1 : 0);
  if (need < w) body.insert(body.begin(), '0');
  if (negative) body.insert(body.begin(), '-');
  return right_justify(body, w);
}

}  // namespace fortran

void Line::put(std::string_view piece) {
  if (cursor_ > text_.size()) text_.append(cursor_ - text_.size(), ' ');
  std::size_t overlap = std::min(piece.size(), text_.size() - cursor_);
  text_.replace(cursor_, overlap, piece.substr(0, overlap));
  text_.append(piece.substr(overlap));
  cursor_ += piece.size();
}

Line& Line::i(long long v, int w) {
  put(fortran::format_i(v, w));
  return *this;
}
Line& Line::i(long long v, int w, int m) {
  put(fortran::format_i(v, w, m));
  return *this;
}
Line& Line::i0(long long v) {
  put(fortran::format_i(v, 0));
  return *this;
}
Line& Line::f(double v, int w, int d) {
  put(fortran::format_f(v, w, d, point_));
  return *this;
}
Line& Line::e(double v, int w, int d) {
  put(fortran::format_e(v, w, d, point_));
  return *this;
}
Line& Line::a(std::string_view text) {
  put(text);
  return *this;
}
Line& Line::a(std::string_view text, int w) {
  if (w <= 0) return *this;
  std::size_t uw = static_cast<std::size_t>(w);
  if (text.size() >= uw) {
    put(text.substr(0, uw));
  } else {
    put(std::string(uw - text.size(), ' '));
    put(text);
  }
  return *this;
}
Line& Line::x(int n) {
  if (n > 0) cursor_ += static_cast<std::size_t>(n);
  return *this;
}
Line& Line::t(int column) {
  cursor_ = column > 1 ? static_cast<std::size_t>(column - 1) : 0;
  return *this;
}

}  // namespace varko
