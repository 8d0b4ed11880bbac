#include "report/pisa_records.hpp"

#include <cmath>

#include "output/plot.hpp"

namespace varko {
namespace {

double tiny_to_zero(double v) { return std::fabs(v) < 1e-20 ? 0.0 : v; }

void write_shares(Channel& plot, const PisaResistance& r, const char* tag) {
  Line rec = plot_record();
  for (double v : {r.lateral, r.moment, r.base_shear, r.base_moment, r.other, r.head}) rec.e(tiny_to_zero(v), 15, 7);
  write_plot_record(plot, rec, tag);
}

}  // namespace

void write_pisa_records(Channel& plot, bool uscs, const std::vector<PisaCaseRecord>& cases) {
  if (cases.empty()) return;
  const PisaCaseReactions& first = cases.front().reactions;
  const PisaSwitches& on = first.on;
  Line head = plot_record();
  head.i(static_cast<int>(cases.size()), 5)
      .i(first.n_rows, 5)
      .i(on.lateral ? 1 : 0, 5)
      .i(on.moment ? 1 : 0, 5)
      .i(on.base_shear ? 1 : 0, 5)
      .i(on.base_moment ? 1 : 0, 5);
  write_plot_record(plot, head, "Line 19: No. PISA loads, No. nodes, p-v, m-psi, HB, MB on (1 = on)");
  for (const PisaCaseRecord& c : cases) {
    const PisaCaseReactions& r = c.reactions;
    Line base = plot_record();
    base.i(c.load_case, 5)
        .e(r.tip_depth, 15, 7)
        .e(tiny_to_zero(r.h_b), 15, 7)
        .e(r.k_hb, 15, 7)
        .e(tiny_to_zero(r.m_b), 15, 7)
        .e(r.k_mb, 15, 7);
    write_plot_record(plot, base,
                      uscs ? "Line 20: load#, tip depth(in), HB(lbs), kHB(lb/in), MB(in-lbs), kMB(in-lb/rad)"
                           : "Line 20: load#, tip depth(m), HB(kN), kHB(kN/m), MB(kN-m), kMB(kN-m/rad)");
    for (int j = 1; j <= r.n_rows; ++j) {
      const PisaNodeReaction& row = r.rows(j);
      Line rec = plot_record();
      rec.e(row.depth, 15, 7).e(tiny_to_zero(row.rotation), 15, 7).e(tiny_to_zero(row.m), 15, 7).e(row.km, 15, 7);
      Line tag;
      tag.a("Line 21(")
          .i(j, 3)
          .a(uscs ? ") : nodal depth, psi(rad), m(in-lbs/in), k_m(lbs/rad)"
                  : ") : nodal depth, psi(rad), m(kN-m/m), k_m(kN/rad)");
      write_plot_record(plot, rec, tag.str());
    }
    write_shares(plot, r.shear, "Line 22: head shear shares of p-v, m-psi, HB, MB, other, head shear");
    write_shares(plot, r.moment, "Line 23: head moment shares of p-v, m-psi, HB, MB, other, head moment");
  }
}

}  // namespace varko
