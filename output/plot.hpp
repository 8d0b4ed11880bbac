#pragma once
// Records of the plot output file: numbers from column 1, a tag from column 105.

#include <string_view>

#include "output/channels.hpp"
#include "output/fortran_format.hpp"

namespace varko {

/// Column in which the tag of a plot record begins.
constexpr int kPlotTagColumn = 105;

/// A plot record: numbers are added with the Line field methods (I5, E15.7 ...).
inline Line plot_record() { return Line('.'); }
/// Ends the record with its tag in column 105 and writes it.
void write_plot_record(Channel& plot, Line& record, std::string_view tag);
/// Writes a record with no tag ("Line 1").
void write_plot_record(Channel& plot, const Line& record);
/// Writes a record whose tag follows its numbers after two blanks ("Line 15").
void write_plot_record_inline(Channel& plot, Line& record, std::string_view tag);

}  // namespace varko
