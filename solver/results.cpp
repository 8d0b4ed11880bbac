// Results of a converged load case: slope, moment, shear, combined stress and
// soil reaction at every node, the equilibrium check of the finite-difference
// solution, the values kept for the summaries and the check of the moments
// against the nominal capacities. The chapter is written by
// report/load_case_report.

#include "solver/results.hpp"

#include <algorithm>
#include <cmath>

#include "core/units.hpp"
#include "solver/discretise.hpp"
#include "solver/fd_solver.hpp"
#include "solver/load_case.hpp"
#include "solver/pile_length.hpp"

namespace varko {
namespace {

// Largest moment imbalance of the segments (in-lb or kN-m) of a solution that
// the equilibrium check accepts.
double imbalance_limit(bool us) { return us ? 1.0 : 0.00011298; }

// Relative difference below which two shear magnitudes count as equal: above
// the round-off of the finite-difference shear (third differences of the
// deflection, about 1e-9 of the shear at 250 increments and growing as 1/h^3),
// below the printed digits.
constexpr double kShearRelativeTolerance = 1.0e-6;
// A moment above the nominal capacity by less than this fraction is the
// capacity itself, reached by an elastic-plastic section and held to within
// the convergence of the load case.
constexpr double kCapacityTolerance = 1.0e-6;

void keep_imbalance(SolverState& s, double F, double G, int node) {
  if (std::fabs(G) > std::fabs(s.max_moment_imbalance)) {
    s.max_moment_imbalance = G;
    s.moment_imbalance_node = node;
  }
  if (std::fabs(F) > std::fabs(s.max_force_imbalance)) {
    s.max_force_imbalance = F;
    s.force_imbalance_node = node;
  }
}

// The same check for the pile with shear deformation, whose node results
// carry the section rotation theta in the slope. The section shear
// T = V - Q y' (the transverse shear less the thrust's share) and the
// distributed moment m = k_m theta make the moment change over a segment,
// M' = T + m; the shear changes by the soil reaction and load, V' = q - p.
// Both are integrated by the trapezoid rule over the segment from node i to
// i + 1, as the two-node elements lump them: T of an inner node is the mean
// of its two increments' (the slope there the mean of theirs, the central
// difference), and at the head and the tip the increment's own, carried over
// the half increment unchanged.
void verify_equilibrium_with_shear_deformation(SolverState& s) {
  const int N = s.n_nodes;
  const double h = s.h, Q = s.axial;
  auto w = [&](int k) { return s.q(k) - s.es(k) * s.y(k); };
  auto m = [&](int k) { return s.banded ? s.pisa.km(k) * s.slope(k) : 0.0; };
  auto T = [&](int k) {
    if (k == 1) return s.shear(1) + 0.5 * h * w(1) - Q * (s.y(2) - s.y(1)) / h;
    if (k == N) return s.shear(N) - 0.5 * h * w(N) - Q * (s.y(N) - s.y(N - 1)) / h;
    return s.shear(k) - Q * (s.y(k + 1) - s.y(k - 1)) / (2.0 * h);
  };
  for (int i = 1; i < N; ++i) {
    const double F = s.shear(i) - s.shear(i + 1) + h * (w(i) + w(i + 1)) / 2.0;
    const double G = s.moment(i) - s.moment(i + 1) + h * (T(i) + T(i + 1) + m(i) + m(i + 1)) / 2.0;
    keep_imbalance(s, F, G, i + 2);  // numbered as below: the segment's lower node plus one
  }
}

// Equilibrium of the segments between nodes: force and moment imbalance of
// each segment from the node results (a check of the finite-difference solution).
void verify_equilibrium(SolverState& s) {
  const int N = s.n_nodes;
  const double h = s.h, Q = s.axial;
  auto w = [&](int k) { return s.q(k) - s.es(k) * s.y(k); };
  if (s.shear_deformation) {
    verify_equilibrium_with_shear_deformation(s);
    return;
  }
  // The distributed moment of PISA layers (m = k_m y') and, at the tip, the
  // base shear and base moment; all zero without them.
  // The distributed moment of the increment from node k to k + 1,
  // integrated over it: k_m at its middle times the change of deflection.
  auto m_increment = [&](int k) {
    return s.banded ? (s.pisa.km(k) + s.pisa.km(k + 1)) / 2.0 * (s.y(k + 1) - s.y(k)) : 0.0;
  };
  const double base_shear = s.banded ? s.pisa.k_hb * s.y(N) : 0.0;
  auto M = [&](int k) { return k == 1 ? s.head_moment : (k > N ? 0.0 : (k == N && !s.banded ? 0.0 : s.moment(k))); };
  auto V = [&](int k) {
    if (s.banded) return k >= N ? 0.0 : s.shear(k);  // the transverse shear, with the moment springs' share
    if (k == 1) {
      return s.ei(1) * (s.y(3) - 2.0 * s.y(2) + 2.0 * s.y0 - s.ym1) / (2.0 * h * h * h) +
             Q * (s.y(2) - s.y0) / (2.0 * h);
    }
    if (k >= N) return 0.0;
    return (M(k + 1) - M(k - 1)) / (2.0 * h) + Q * (s.y(k + 1) - s.y(k - 1)) / (2.0 * h);
  };
  auto keep = [&](double F, double G, int node) { keep_imbalance(s, F, G, node); };
  for (int j = 3; j <= N - 1; ++j) {
    const int i = j - 2;
    const double vi = V(i);
    const double F = vi - V(i + 1) + h * (w(i) + w(i + 1)) / 2.0;
    const double G = (M(i) - M(i + 1)) + h * vi + h * h * w(i) / 2.0 + Q * (s.y(i) - s.y(i + 1)) + m_increment(i);
    keep(F, G, j);
  }
  const int i = N - 1;
  const double vi = V(i);
  const double F = vi + h * (w(i) + w(N)) / 2.0 - s.v_tip - base_shear;
  const double G = M(i) - M(N) + h * vi + h * h * w(i) / 2.0 + Q * (s.y(i) - s.y(N)) + m_increment(i);
  keep(F, G, N + 1);
}

// Nominal moment capacity of the section of node j at the axial thrust of
// the load case (in-lb or kN-m): the capacity of an elastic-plastic section at
// the node, or that of the bending tables, interpolated between their thrusts
// as the stiffness is; 0 for a section without one (an elastic pile).
double nominal_moment_at_node(const ProblemData& p, const SectionTables& mei, const SolverState& s, int j) {
  const int sec = s.section(j);
  if (!p.sections.holds(sec) || sec > kMaxSections) return 0.0;
  const SectionType type = p.sections(sec).type;
  if (type == SectionType::kElastic) return 0.0;
  if (type == SectionType::kElasticWithCapacity) return mei.moment_capacity(j);
  const int n = std::min(mei.n_thrusts, kMaxThrusts);
  if (n < 1) return 0.0;
  const double t = is_uscs(p.options.units) ? s.axial / kPoundsPerKip : s.axial;
  const auto& tables = mei.table(sec);
  if (n == 1 || t <= mei.thrust(1)) return tables(1).nominal_moment;
  if (t >= mei.thrust(n)) return tables(n).nominal_moment;
  int i = 1;
  while (i < n - 1 && t >= mei.thrust(i + 1)) ++i;
  const double t1 = mei.thrust(i), t2 = mei.thrust(i + 1);
  const double m1 = tables(i).nominal_moment, m2 = tables(i + 1).nominal_moment;
  return t2 > t1 ? m1 + (m2 - m1) * (t - t1) / (t2 - t1) : m1;
}

// A load case whose moment exceeds the nominal capacity of a section anywhere
// says so, section by section, at the node where the moment stands highest
// above the capacity: the result there is past what the section can develop.
// The sections are kept in the checks, and the warning counted.
void check_moments_against_capacity(const ProblemData& p, const SectionTables& mei, const SolverState& s,
                                    LoadCaseChecks& checks, Diagnostics& d) {
  const int n_sec = std::clamp(p.n_sections, 1, kMaxSections);
  for (int sec = 1; sec <= n_sec; ++sec) {
    int worst = 0;
    double worst_ratio = 1.0 + kCapacityTolerance, worst_mn = 0.0;
    for (int j = 1; j <= s.n_nodes; ++j) {
      if (s.section(j) != sec) continue;
      const double mn = nominal_moment_at_node(p, mei, s, j);
      if (!(mn > 0.0)) continue;
      const double ratio = std::fabs(s.moment(j)) / mn;
      if (ratio > worst_ratio) {
        worst = j;
        worst_ratio = ratio;
        worst_mn = mn;
      }
    }
    if (worst == 0) continue;
    d.warn(Warning::kMomentOverCapacity);
    checks.over(++checks.n_over) = MomentOverCapacity{sec, worst, worst_mn};
  }
}

}  // namespace

void node_result(const ProblemData& problem, SolverState& s, int j) {
  const int N = s.n_nodes;
  if (j < 1 || j > N || N < 4) return;
  const double h = s.h, h2 = h * h, Q = s.axial;
  auto y = [&](int k) { return k >= 1 ? s.y(k) : (k == 0 ? s.y0 : s.ym1); };
  // With the PISA base moment spring the tip carries the moment -k_MB psi_N
  // (the banded solve keeps the true imaginary node below the tip); the
  // distributed moment m = k_m psi takes its share of the transverse shear,
  // V = dM/dx + (Q - k_m) dy/dx.
  auto tip_rotation = [&]() { return (y(N + 1) - y(N - 1)) / (2.0 * h); };
  auto moment_at = [&](int k) {
    if (k == N && s.banded) return -s.pisa.k_mb * tip_rotation();
    if (k < 1 || k >= N) return 0.0;
    return s.ei(k) * (y(k - 1) - 2.0 * y(k) + y(k + 1)) / h2;
  };
  auto km = [&](int k) { return s.banded ? s.pisa.km(k) : 0.0; };
  // Transverse shear of the increment from node k to k + 1, as the banded
  // solve forms it: the moment spring at the middle of the increment is the
  // mean of its nodal values (extrapolated linearly above the head). Where
  // k_m jumps (a layer boundary) dM/dx jumps with it while V does not, so the
  // shear of a node is the mean of its two increments, not a central
  // difference of the moments across the jump.
  auto increment_shear = [&](int k) {
    const double ei0 = s.ei(1);
    const double m_k = k == 0 ? ei0 * (y(-1) - 2.0 * y(0) + y(1)) / h2 : moment_at(k);
    const double km_k = k == 0 ? 2.0 * km(1) - km(2) : km(k);
    const double k_mid = (km_k + km(k + 1)) / 2.0;
    return (moment_at(k + 1) - m_k) / h + (Q - k_mid) * (y(k + 1) - y(k)) / h;
  };
  if (s.shear_deformation) {
    // The pile with shear deformation: the node values of the two-node
    // elements of the banded solve, the slope being the section rotation.
    const BeamNodeResult r = beam_node_result(banded_node_input(s, N, h, Q), s.beam, j);
    s.slope(j) = r.rotation;
    s.moment(j) = r.moment;
    s.shear(j) = r.shear;
    if (j == 1) {
      s.head_shear = gives_shear(s.load_type) ? s.load1 : s.shear(1);
      s.head_moment = gives_moment(s.load_type) ? s.load2 : s.moment(1);
      s.head_slope = s.load_type == HeadLoadType::kDeflectionSlope ? s.load2 : s.slope(1);
    }
  } else if (j == 1) {
    double slope = (y(2) - y(0)) / (2.0 * h);
    if (s.load_type == HeadLoadType::kDeflectionSlope) slope = (4.0 * y(2) - 3.0 * y(1) - y(3)) / (2.0 * h);
    s.slope(1) = slope;
    s.moment(1) = moment_at(1);
    if (s.load_type == HeadLoadType::kDeflectionSlope) {
      s.shear(1) = (4.0 * moment_at(2) - 3.0 * moment_at(1) - moment_at(3)) / (2.0 * h) + Q * slope;
    } else {
      s.shear(1) = Q * slope + s.ei(1) * (y(3) - 2.0 * y(2) + 2.0 * y(0) - y(-1)) / (2.0 * h * h2);
    }
    if (s.banded && s.load_type != HeadLoadType::kDeflectionSlope)
      s.shear(1) = (increment_shear(0) + increment_shear(1)) / 2.0;
    s.head_shear = gives_shear(s.load_type) ? s.load1 : s.shear(1);
    s.head_moment = gives_moment(s.load_type) ? s.load2 : s.moment(1);
    s.head_slope = s.load_type == HeadLoadType::kDeflectionSlope ? s.load2 : slope;
  } else if (j < N) {
    s.slope(j) = (y(j + 1) - y(j - 1)) / (2.0 * h);
    s.moment(j) = moment_at(j);
    s.shear(j) = s.banded ? (increment_shear(j - 1) + increment_shear(j)) / 2.0
                          : Q * s.slope(j) + (moment_at(j + 1) - moment_at(j - 1)) / (2.0 * h);
  } else if (s.banded) {
    s.slope(j) = tip_rotation();
    s.moment(j) = moment_at(N);
    s.shear(j) = s.v_tip + s.pisa.k_hb * y(N);
  } else {
    s.slope(j) = (y(N) - y(N - 1)) / h;
    s.moment(j) = 0.0;
    s.shear(j) = s.v_tip;
  }
  const SectionProperties sp = section_properties_at(problem, s.depth(j));
  const int sec = s.section(j);
  const bool pole = is_elastic_section(problem, sec) && problem.sections(sec).elastic.shape == 6;
  const double width = pole ? sp.width2 : sp.width;
  s.stress(j) = (sp.area == 0.0 || sp.inertia == 0.0)
                    ? 0.0
                    : std::fabs(Q) / sp.area + std::fabs(s.moment(j)) * (width / 2.0) / sp.inertia;
  s.max_stress = std::max(s.max_stress, s.stress(j));
  const Options& o = problem.options;
  // The force of the soil springs, which act on the deflection relative to the
  // soil; the distributed load is a separate load on the pile.
  double p = -s.es(j) * s.y(j);
  if (o.soil_movement_one || o.soil_movement_all) p = -s.es(j) * (s.y(j) - s.soil_move(j));
  if (std::isnan(p) && s.y(j) == 0.0) p = 0.0;
  s.reaction(j) = p;
}

LoadCaseChecks compute_load_case_results(const ProblemData& p, const SectionTables& tables, int n, SolverState& s,
                                         Diagnostics& d) {
  const int N = s.n_nodes;
  const bool stiffness = s.stiffness_mode;

  s.max_stress = 0.0;
  s.max_moment_imbalance = s.max_force_imbalance = 0.0;
  s.moment_imbalance_node = s.force_imbalance_node = 0;
  if (!is_elastic_section(p, s.section(2))) s.ei(2) = s.ei(1);
  for (int j = 1; j <= N; ++j) node_result(p, s, j);
  verify_equilibrium(s);
  // The banded solve has no divisors of the recursion whose signs tell a
  // thrust past the buckling load; the energy of the converged secant system
  // tells it instead, where it can (a negative energy under given head loads
  // proves the state unstable; it cannot prove every unstable state).
  if (!stiffness && s.banded && s.axial > 0.0 && detail::energy_proves_instability(detail::secant_energy(s)))
    report_thrust_beyond_buckling(n, d);

  LoadCaseChecks checks;
  const double limit = imbalance_limit(is_uscs(p.options.units));
  const double G = std::fabs(s.max_moment_imbalance);
  checks.within_limits = G <= limit;
  checks.imbalance_too_large = G > limit;

  // Values kept for the summaries.
  const int c_index = std::clamp(n, 1, kMaxLoadCases);
  LoadCaseSummary& c = s.cases(c_index);
  c.load_type = s.load_type;
  c.load1 = s.load1;
  c.load2 = s.load2;
  c.axial = s.axial;
  c.head_deflection = s.y(1);
  c.head_slope = s.head_slope;
  c.head_shear = s.shear(1);
  c.head_moment = s.head_moment;
  c.iterations = s.iteration;
  c.beyond_table = s.beyond_table;
  c.max_moment = c.max_shear = 0.0;
  c.max_moment_depth = c.max_shear_depth = 0.0;
  for (int k = 1; k <= kMaxSections; ++k) {
    c.section_moment(k) = c.section_shear(k) = 0.0;
    c.section_moment_node(k) = c.section_shear_node(k) = 0;
  }
  c.zero_deflection_points = 0;
  for (int j = 1; j <= N; ++j) {
    if (std::fabs(s.moment(j)) > std::fabs(c.max_moment)) {
      c.max_moment = s.moment(j);
      c.max_moment_depth = s.depth(j);
    }
    // Where the shear is constant (a free length above the ground) its node
    // values differ by round-off only: the first node reaching the maximum counts.
    if (std::fabs(s.shear(j)) > std::fabs(c.max_shear) * (1.0 + kShearRelativeTolerance)) {
      c.max_shear = s.shear(j);
      c.max_shear_depth = s.depth(j);
    }
    const int sec = std::clamp(s.section(j), 1, kMaxSections);
    if (c.section_moment_node(sec) == 0 || std::fabs(s.moment(j)) > std::fabs(c.section_moment(sec))) {
      c.section_moment(sec) = s.moment(j);
      c.section_moment_node(sec) = j;
    }
    if (c.section_shear_node(sec) == 0 || std::fabs(s.shear(j)) > std::fabs(c.section_shear(sec))) {
      c.section_shear(sec) = s.shear(j);
      c.section_shear_node(sec) = j;
    }
    if (j < N && ((s.y(j) > 0.0 && s.y(j + 1) < 0.0) || (s.y(j) < 0.0 && s.y(j + 1) > 0.0))) {
      ++c.zero_deflection_points;
    }
    s.case_y(c_index)(j) = s.y(j);
    s.case_moment(c_index)(j) = s.moment(j);
    s.case_shear(c_index)(j) = s.shear(j);
    s.case_reaction(c_index)(j) = s.reaction(j);
    s.case_ei(c_index)(j) = s.ei(j);
  }
  s.n_cases_done = std::max(s.n_cases_done, c_index);
  if (!stiffness) check_moments_against_capacity(p, tables, s, checks, d);
  return checks;
}

}  // namespace varko
