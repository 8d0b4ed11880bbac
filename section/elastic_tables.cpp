// Bending tables of elastic sections (type 11): a straight moment-curvature
// line with the stiffness E I of the section top, for every axial thrust.

#include "section/elastic_tables.hpp"

#include <algorithm>
#include <cmath>

#include "core/units.hpp"
#include "output/fortran_format.hpp"
#include "output/plot.hpp"

namespace varko {

void build_elastic_tables(int section, const PilePropertyPoint& top, const Thrusts& thrusts, UnitSystem units,
                          Channel& rep, Channel& plot, SectionTables& tables) {
  const bool us = is_uscs(units);
  const double scale = us ? 1.0 / kPoundsPerKip : 1.0;
  const int n_thr = std::min(std::max(thrusts.n, 0), kMaxThrusts);
  tables.n_thrusts = n_thr;
  for (int k = 1; k <= n_thr; ++k) tables.thrust(k) = thrusts.value(k);
  const double ei_top = top.modulus * top.inertia;
  if (section == 1) {
    write_plot_record(plot, plot_record().i(n_thr, 5), "Line 3e : Number of axial thrusts for elastic section");
  }
  for (int k = 1; k <= n_thr; ++k) {
    MeiTable& t = tables.table(section)(k);
    t.n_points = kMaxMeiPoints;
    t.thrust = thrusts.value(k);
    t.nominal_moment = 0.0;
    for (int j = 1; j <= kMaxMeiPoints; ++j) {
      t.curvature(j) = 10.0 * j;
      t.stiffness(j) = ei_top * scale;
      double m = t.stiffness(j) * t.curvature(j);
      if (std::fabs(m) < 9.9999e-99) m = 0.0;
      t.moment(j) = m;
    }
    Line head = plot_record();
    head.i(kMaxMeiPoints, 5).x(10).e(t.thrust, 15, 7).e(0.0, 15, 7);
    write_plot_record(plot, head,
                      us ? "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips) "
                           "for linear EI pile at top of section"
                         : "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , Nom. Moment Cap. (kN-m) for "
                           "linear EI pile at top of section");
    for (int j = 1; j <= kMaxMeiPoints; ++j) {
      Line rec = plot_record();
      rec.e(t.moment(j), 15, 7).e(t.stiffness(j), 15, 7).e(t.curvature(j), 15, 7);
      Line tag;
      tag.a(us ? "Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#="
               : "Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=")
          .i0(section)
          .a(", AxLd#=")
          .i0(k)
          .a(", CurvPnt#=")
          .i0(j);
      write_plot_record(plot, rec, tag.str());
    }
  }
  write_line(rep, "Moment-curvature properties were derived from elastic section properties");
}

}  // namespace varko
