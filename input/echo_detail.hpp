#pragma once
// Line builders shared by the echo chapters.

#include <string_view>

#include "output/channels.hpp"
#include "output/fortran_format.hpp"
#include "output/report.hpp"

namespace varko::detail {

/// Column at which the "= " of an echo value line starts.
constexpr int kEchoValueColumn = 56;

/// "label ... = value unit" with the real-number field of width 12.
inline void echo_value(Channel& ch, std::string_view label, double value, std::string_view unit) {
  Line l = ch.line();
  l.a(label).t(kEchoValueColumn).a("= ");
  real_field(l, value, 12);
  if (!unit.empty()) l.a(" ").a(unit);
  write_line(ch, l);
}

/// "label ... = integer" in I12.
inline void echo_integer(Channel& ch, std::string_view label, long long value, std::string_view unit = {}) {
  Line l = ch.line();
  l.a(label).t(kEchoValueColumn).a("= ").i(value, 12);
  if (!unit.empty()) l.a(unit);
  write_line(ch, l);
}

/// "label ... = text".
inline void echo_text(Channel& ch, std::string_view label, std::string_view text) {
  Line l = ch.line();
  l.a(label).t(kEchoValueColumn).a("= ").a(text);
  write_line(ch, l);
}

}  // namespace varko::detail
