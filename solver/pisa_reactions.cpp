// The soil reactions of a load case of a pile in PISA layers and the share of
// each soil reaction component in resisting the loads at the pile head.

#include "solver/pisa_reactions.hpp"

#include <algorithm>

namespace varko {

bool has_pisa_layers(const ProblemData& p) {
  for (int l = 1; l <= p.n_layers && Table<SoilLayer, kMaxLayers>::holds(l); ++l)
    if (is_pisa(p.layers(l).model)) return true;
  return false;
}

PisaCaseReactions pisa_case_reactions(const SolverState& s, bool pisa_layers, const PisaSwitches& on,
                                      int print_increment) {
  PisaCaseReactions r;
  const int N = s.n_nodes;
  if (!pisa_layers || N < 4) return r;
  r.pisa = true;
  r.on = on;
  // The moment springs and base springs act only when the banded solve carried them.
  auto km = [&](int j) { return s.banded ? s.pisa.km(j) : 0.0; };
  auto rotation = [&](int j) { return s.banded ? s.rotation(j) : s.slope(j); };
  const int step = std::max(1, print_increment);
  for (int j = 1; j <= N; j += step) {
    PisaNodeReaction& row = r.rows(++r.n_rows);
    row.depth = s.depth(j);
    row.rotation = rotation(j);
    row.km = km(j);
    row.m = row.km * row.rotation;
    row.p = s.reaction(j);
  }

  // The base reactions: the tip shear of the results less that of the input
  // curve, and the tip moment with its sign turned (the tip carries -M_B).
  r.tip_depth = s.depth(N);
  if (s.banded) {
    r.k_hb = s.pisa.k_hb;
    r.k_mb = s.pisa.k_mb;
    r.h_b = r.k_hb * s.y(N);
    r.m_b = -s.moment(N);
  }

  // Integrals along the pile by the trapezoid rule over the nodes, as the
  // finite-difference rows lump the soil reaction; the distributed moment
  // over each increment by its spring at the middle of the increment times
  // the change of deflection, as the rows carry it. q is the distributed
  // load of the node apart from the soil springs.
  auto q = [&](int j) { return s.q(j) - s.es(j) * s.y(j) - s.reaction(j); };
  double int_p = 0.0, int_xp = 0.0, int_q = 0.0, int_xq = 0.0, int_m = 0.0;
  for (int j = 1; j < N; ++j) {
    const double x0 = s.depth(j), x1 = s.depth(j + 1), dx = x1 - x0;
    int_p += dx * (s.reaction(j) + s.reaction(j + 1)) / 2.0;
    int_xp += dx * (x0 * s.reaction(j) + x1 * s.reaction(j + 1)) / 2.0;
    int_q += dx * (q(j) + q(j + 1)) / 2.0;
    int_xq += dx * (x0 * q(j) + x1 * q(j + 1)) / 2.0;
    // With shear deformation the moment springs act on the section rotation
    // theta, lumped at the nodes: the trapezoid rule of k_m theta.
    int_m += s.shear_deformation ? dx * (km(j) * rotation(j) + km(j + 1) * rotation(j + 1)) / 2.0
                                 : (km(j) + km(j + 1)) / 2.0 * (s.y(j + 1) - s.y(j));
  }
  const double L = r.tip_depth;
  r.shear.head = s.head_shear;
  r.shear.lateral = -int_p;
  r.shear.base_shear = r.h_b;
  r.shear.other = s.v_tip - int_q;
  r.moment.head = s.head_moment;
  r.moment.lateral = int_xp;
  r.moment.moment = -int_m;
  r.moment.base_shear = -r.h_b * L;
  r.moment.base_moment = -r.m_b;
  r.moment.other = s.axial * (s.y(N) - s.y(1)) - s.v_tip * L + int_xq;
  return r;
}

}  // namespace varko
