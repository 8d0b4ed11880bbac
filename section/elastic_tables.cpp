// Bending tables of elastic sections (type 11): a straight moment-curvature
// line with the stiffness E I of the section top, for every axial thrust.

#include "section/elastic_tables.hpp"

#include <algorithm>
#include <cmath>

#include "core/units.hpp"

namespace varko {

void build_elastic_tables(int section, const PilePropertyPoint& top, const Thrusts& thrusts, UnitSystem units,
                          SectionTables& tables) {
  const bool us = is_uscs(units);
  const double scale = us ? 1.0 / kPoundsPerKip : 1.0;
  const int n_thr = std::min(std::max(thrusts.n, 0), kMaxThrusts);
  tables.n_thrusts = n_thr;
  for (int k = 1; k <= n_thr; ++k) tables.thrust(k) = thrusts.value(k);
  const double ei_top = top.modulus * top.inertia;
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
  }
}

}  // namespace varko
