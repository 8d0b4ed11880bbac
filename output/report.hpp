#pragma once
// Shared pieces of the output report file: page heading, centred header cell,
// integer field, blanks and the adaptive real-number field.

#include <string_view>

#include "output/channels.hpp"
#include "output/fortran_format.hpp"

namespace varko {

/// Empty line, 80 hyphens, the title starting at column 41 - len/2, 80 hyphens, empty line.
void page_heading(Channel& report, std::string_view title);
/// A 10-character text centred in w (10 to 20) characters; the odd blank goes left.
Line& centred_cell(Line& line, std::string_view text, int w);
/// The integer right-justified in w characters; w outside 1 to 16 is taken as 10.
Line& integer_field(Line& line, long long value, int w);
/// n blanks.
Line& blanks(Line& line, int n);
/// One blank, then x in n - 1 characters, fixed or exponent form by magnitude.
Line& real_field(Line& line, double x, int n);

}  // namespace varko
