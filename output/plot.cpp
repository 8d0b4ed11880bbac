#include "output/plot.hpp"

namespace varko {

void write_plot_record(Channel& plot, Line& record, std::string_view tag) {
  record.t(kPlotTagColumn).a(tag);
  write_line(plot, record);
}

void write_plot_record(Channel& plot, const Line& record) { write_line(plot, record); }

void write_plot_record_inline(Channel& plot, Line& record, std::string_view tag) {
  record.x(2).a(tag);
  write_line(plot, record);
}

}  // namespace varko
