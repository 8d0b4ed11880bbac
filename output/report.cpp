#include "output/report.hpp"

#include <cmath>
#include <string>

namespace varko {
namespace {

// Powers of ten of the real-number field's magnitude tests are single
// precision, as the report writer has always computed them: 10.0**k.
float single_pow10(int k) {
  float r = 1.0f;
  for (int j = 0; j < (k < 0 ? -k : k); ++j) r *= 10.0f;
  return k < 0 ? 1.0f / r : r;
}

// The fixed form F(w).(d), or the exponent form E(w).(e) when the fixed form
// would not fit: a number of the field's range is never written as asterisks
// (with n = 12 the fixed form holds only six integer digits, yet values up to
// 1e9 reach it).
Line& fixed_or_exponent(Line& line, double x, int w, int d, int e) {
  std::string fixed = fortran::format_f(x, w, d, line.point());
  if (fixed.find('*') == std::string::npos) return line.a(fixed);
  return line.e(x, w, e);
}

}  // namespace

void page_heading(Channel& report, std::string_view title) {
  const std::string rule(80, '-');
  write_blank_lines(report, 1);
  write_line(report, rule);
  Line l = report.line();
  l.t(41 - static_cast<int>(title.size()) / 2).a(title);
  write_line(report, l);
  write_line(report, rule);
  write_blank_lines(report, 1);
}

Line& centred_cell(Line& line, std::string_view text, int w) {
  std::string cell(text.substr(0, 10));
  cell.resize(10, ' ');
  int extra = w > 10 ? w - 10 : 0;
  blanks(line, (extra + 1) / 2).a(cell);
  return blanks(line, extra / 2);
}

Line& integer_field(Line& line, long long value, int w) {
  if (w < 1 || w > 16) w = 10;
  return line.i(value, w);
}

Line& blanks(Line& line, int n) {
  if (n > 0) line.a(std::string(static_cast<std::size_t>(n), ' '));
  return line;
}

Line& real_field(Line& line, double x, int n) {
  if (std::isnan(x)) return line.a("  Not-a-Number", n);
  line.a(" ");
  const int w = n - 1;
  double ax = std::fabs(x);
  if (ax < 1.0e-12) {
    x = 0.0;
    ax = 0.0;
  }
  if (x == 0.0 || ax < 1.0e-25) return line.f(x, w, n - 8);
  if (ax > static_cast<double>(single_pow10(n - 3) - 1.0f)) return line.e(x, w, n - 8);
  if (ax > 1000.0) return fixed_or_exponent(line, x, w, n - 8, n - 8);
  if (ax > static_cast<double>(single_pow10(9 - n))) return fixed_or_exponent(line, x, w, n - 8, n - 8);
  if (ax >= static_cast<double>(single_pow10(7 - n))) return line.f(x, w, n - 5);
  return line.e(x, w, n - 8);
}

}  // namespace varko
