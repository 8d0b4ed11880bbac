// Finite-difference solution of the beam-column on springs
//   EI y'''' + Q y'' + Es y - q = 0
// by central differences with two imaginary nodes above the head and one below
// the tip. The five-diagonal system is eliminated recursively from the tip to
// the head, where a small dense system applies the pile-head conditions, and
// the deflections follow by back substitution (the recursion of Matlock and
// Reese's beam-column programs).

#include "solver/fd_solver.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <span>

#include "output/fortran_format.hpp"
#include "section/shear_area.hpp"

namespace varko {
namespace {

constexpr double kSmallPivot = 1e-50;
// A pivot that elimination has cancelled down to the rounding error of the
// terms it was formed from marks a singular system: with no lateral support the
// pile is free to translate (or, under a pile-head deflection without thrust,
// to rotate), and the rows of the head system are then dependent up to the
// rounding of the recursion. The bound is a few tens of rounding units of the
// magnitudes summed into the pivot; a supported pile's pivots lie far above it.
constexpr double kRelativePivot = 64.0 * std::numeric_limits<double>::epsilon();

double& A(SolverState& s, int i, int j) { return s.head_a(i + (j - 1) * 5); }

void set_row(SolverState& s, int i, std::initializer_list<double> values, double rhs) {
  int j = 1;
  for (double v : values) A(s, i, j++) = v;
  s.head_b(i) = rhs;
}

bool elastic_section(const ProblemData& p, int sec) {
  if (!p.sections.holds(sec)) return false;
  return is_elastic(p.sections(sec).type);
}

void write_pivot_error(SolverState& s, Channel& ch, bool report, int k, double pivot) {
  write_line(ch, error_heading(RuntimeError::kSmallPivot));
  write_line(ch, report ? "Problem:  Solution failed due to small pivot value in Gauss solver."
                        : "Problem:  Solution failed due to small pivot value.");
  write_line(ch, Line().a("          Node number = ").i0(k));
  write_line(ch, ch.line().a("          Pivot value = ").e(pivot, 12, 5));
  write_line(ch, "Solution: This error usually occurs when a lateral bearing capacity failure occurs.  ");
  write_line(ch, "          Reduce the load on the pile and repeat the analysis.");
  write_line(ch, "          You may also consider increasing pile diameter or pile length.");
  write_line(ch, "[A] matrix ");
  for (int i = 1; i <= 5; ++i) {
    Line l = ch.line();
    for (int j = 1; j <= 5; ++j) l.a("A[").i0(i).a(",").i0(j).a("] = ").e(A(s, i, j), 12, 4).x(5);
    write_line(ch, l);
  }
  write_line(ch, "{b} vector ");
  for (int i = 1; i <= 5; ++i) write_line(ch, ch.line().a("b{").i0(i).a("} = ").e(s.head_b(i), 12, 4));
  write_line(ch, "{x} vector ");
  for (int i = 1; i <= 5; ++i) write_line(ch, ch.line().a("x{").i0(i).a("} = ").e(s.head_x(i), 12, 4));
}

void write_node_dump(const PileModel& pile, const SolverState& s, Diagnostics& d) {
  Channel& rep = d.report_channel();
  write_line(rep, "Error Report After Runtime Error 11");
  write_line(rep, "Boundary condition = 1");
  Line head = rep.line();
  for (const char* t : {"Node", "Depth", "Layer", "y", "EI", "Es"}) head.a(t, 10).x(4);
  write_line(rep, head);
  for (int j = 1; j <= pile.n_nodes; ++j) {
    write_line(rep, rep.line()
                        .i(j, 10)
                        .x(2)
                        .e(pile.depth(j), 12, 3)
                        .x(2)
                        .i(pile.layer(j), 10)
                        .x(4)
                        .e(s.y(j), 12, 3)
                        .x(2)
                        .e(s.ei(j), 12, 3)
                        .x(2)
                        .e(s.es(j), 12, 3)
                        .x(2));
  }
}

void stop_on_small_pivot(SolverState& s, Diagnostics& d, int k, double pivot) {
  if (s.singular_ends_trial) {
    s.singular_trial = true;
    return;
  }
  write_pivot_error(s, d.report_channel(), true, k, pivot);
  write_pivot_error(s, d.message_channel(), false, k, pivot);
  d.stop(RuntimeError::kSmallPivot);
}

// True when no node has soil support and the pile-head condition leaves the
// pile free to move as a rigid body: to translate under a given shear, or to
// rotate about a head held at a deflection and a moment with no thrust to
// resist the rotation. The tip shear acts as a load, not a spring.
bool pile_unsupported(const PileModel& pile, const HeadCondition& head, const SolverState& s) {
  for (int j = 1; j <= pile.n_nodes; ++j)
    if (s.es(j) != 0.0) return false;
  return gives_shear(head.type) || (head.type == HeadLoadType::kDeflectionMoment && head.axial == 0.0);
}

}  // namespace

double tip_shear_from_curve(const ProblemData& p, double tip_deflection) {
  const int n = std::min(p.n_tip_shear, kMaxTipShearPoints);
  if (n < 1) return 0.0;
  const double a = std::fabs(tip_deflection);
  double v = 0.0;
  if (n == 1) {
    v = a > p.tip_shear(1).displacement ? p.tip_shear(1).shear : 0.0;
  } else if (a > p.tip_shear(n).displacement) {
    v = p.tip_shear(n).shear;
  } else {
    int k = 2;
    while (k < n && a > p.tip_shear(k).displacement) ++k;
    const TipShearPoint& lo = p.tip_shear(k - 1);
    const TipShearPoint& hi = p.tip_shear(k);
    const double dy = hi.displacement - lo.displacement;
    v = dy != 0.0 ? lo.shear + (a - lo.displacement) * (hi.shear - lo.shear) / dy : hi.shear;
  }
  return tip_deflection < 0.0 ? -v : v;
}

SmallPivot gauss_solve(SolverState& s, int n) {
  s.singular_step = 0;
  // Magnitude of the terms summed into each entry during the elimination: the
  // scale against which a pivot is judged.
  double magnitude[6][6] = {};
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) magnitude[i][j] = std::fabs(A(s, i, j));
  for (int k = 1; k <= n; ++k) {
    const double pivot = A(s, k, k);
    if (k < n && std::fabs(pivot) < kSmallPivot) return {k, pivot};
    // A pivot at the rounding level is kept: the iteration judges the system
    // when it converges (converged_on_singular_system).
    if (s.singular_step == 0 && std::fabs(pivot) <= kRelativePivot * magnitude[k][k]) {
      s.singular_step = k;
      s.singular_pivot = pivot;
    }
    for (int i = k + 1; i <= n; ++i) {
      if (A(s, i, k) == 0.0) continue;
      const double f = A(s, i, k) / pivot;
      for (int j = k + 1; j <= n; ++j) {
        A(s, i, j) -= f * A(s, k, j);
        magnitude[i][j] += std::fabs(f) * magnitude[k][j];
      }
      s.head_b(i) -= f * s.head_b(k);
    }
  }
  if (A(s, n, n) == 0.0) return {n, 0.0};
  s.head_x(n) = s.head_b(n) / A(s, n, n);
  for (int i = n - 1; i >= 1; --i) {
    double sum = s.head_b(i);
    for (int j = i + 1; j <= n; ++j) sum -= A(s, i, j) * s.head_x(j);
    s.head_x(i) = sum / A(s, i, i);
  }
  return {};
}

bool converged_on_singular_system(const PileModel& pile, const HeadCondition& head, SolverState& s, Diagnostics& d) {
  const bool unsupported = pile_unsupported(pile, head, s);
  if (!unsupported && s.singular_step == 0) return false;
  const int n = head.type == HeadLoadType::kDeflectionMoment ? 4 : 5;
  const int k = s.singular_step > 0 ? s.singular_step : n;
  stop_on_small_pivot(s, d, k, s.singular_step > 0 ? s.singular_pivot : A(s, n, n));
  if (head.type == HeadLoadType::kShearMoment && !s.singular_ends_trial) write_node_dump(pile, s, d);
  return true;
}

void solve_deflections(const PileModel& pile, const HeadCondition& head, SolverState& s, Diagnostics& diag) {
  const int N = pile.n_nodes;
  const double h = pile.h, h2 = h * h, h3 = h2 * h, h4 = h2 * h2;
  const double Q = head.axial;
  const double qh2 = Q * h2;
  auto& EI = s.ei;
  auto& Es = s.es;
  auto& a = s.ra;
  auto& b = s.rb;
  auto& c = s.rc;
  auto& d = s.rd;
  auto& D = s.rdiv;

  // Preparation: the stiffness of node 2 follows the head for nonlinear sections.
  if (!elastic_section(pile.problem, pile.section(2))) EI(2) = EI(1);
  s.v_tip = tip_shear_from_curve(pile.problem, s.y(N));

  // Tip: zero moment and shear equal to the tip shear.
  D(N) = Es(N) * h4 + EI(N) + EI(N - 1) - 2.0 * qh2;
  a(N) = (EI(N) + EI(N - 1)) / D(N);
  b(N) = 2.0 * (EI(N) + EI(N - 1) - qh2) / D(N);
  c(N) = s.q(N) * h4 / D(N);
  d(N) = -2.0 * s.v_tip * h3 / D(N);

  {
    const int m = N - 1;
    const double G = 2.0 * EI(m) - qh2;
    D(m) = 4.0 * EI(m) + EI(m - 1) + Es(m) * h4 - 2.0 * qh2 - b(N) * G;
    a(m) = EI(m - 1) / D(m);
    b(m) = (2.0 * (EI(m) * (1.0 - a(N)) + EI(m - 1)) - (1.0 - a(N)) * qh2) / D(m);
    c(m) = (s.q(m) * h4 + c(N) * G) / D(m);
    d(m) = d(N) * G / D(m);
  }
  for (int m = N - 2; m >= 1; --m) {
    const double ei_above = m > 1 ? EI(m - 1) : EI(1);
    const double t = 2.0 * EI(m) + (2.0 - b(m + 2)) * EI(m + 1);
    const double G = t - qh2;
    D(m) = (2.0 * EI(m) - qh2) * (2.0 - b(m + 1)) + Es(m) * h4 + ei_above +
           ((1.0 - a(m + 2)) - b(m + 1) * (2.0 - b(m + 2))) * EI(m + 1);
    a(m) = ei_above / D(m);
    b(m) = (2.0 * (EI(m) + ei_above) - (1.0 - a(m + 1)) * qh2 - t * a(m + 1)) / D(m);
    c(m) = (s.q(m) * h4 + c(m + 1) * G - c(m + 2) * EI(m + 1)) / D(m);
    d(m) = (d(m + 1) * G - d(m + 2) * EI(m + 1)) / D(m);
  }

  // A divisor of the elimination that is not positive means that the
  // equations are no longer positive definite: the thrust has passed a
  // buckling load of the pile on its springs.
  s.negative_divisors = 0;
  for (int m = 1; m <= N; ++m)
    if (!(D(m) > 0.0)) ++s.negative_divisors;

  // Head conditions.
  const double ei1 = EI(1);
  const double g = 2.0 - qh2 / ei1;
  const double r1 = c(1) + d(1), r2 = c(2) + d(2), r3 = c(3) + d(3);
  const HeadLoadType type = head.type;
  const double L1 = head.load1, L2 = head.load2;
  for (int i = 1; i <= 25; ++i) s.head_a(i) = 0.0;
  for (int i = 1; i <= 5; ++i) s.head_b(i) = s.head_x(i) = 0.0;

  double y1 = 0.0, y2 = 0.0, y0 = 0.0, ym1 = 0.0;
  if (gives_shear(type)) {
    set_row(s, 1, {1.0, -g, 0.0, g, -1.0}, 2.0 * L1 * h3 / ei1);
    set_row(s, 2, {1.0, -b(3), a(3), 0.0, 0.0}, r3);
    set_row(s, 3, {0.0, 1.0, -b(2), a(2), 0.0}, r2);
    if (type == HeadLoadType::kShearMoment) {
      set_row(s, 4, {0.0, 1.0, -2.0, 1.0, 0.0}, L2 * h2 / ei1);
    } else if (type == HeadLoadType::kShearSlope) {
      set_row(s, 4, {0.0, 1.0, 0.0, -1.0, 0.0}, 2.0 * h * L2);
    } else {
      const double r = h * L2 / (2.0 * ei1);
      set_row(s, 4, {0.0, 1.0 - r, -2.0, 1.0 + r, 0.0}, 0.0);
    }
    set_row(s, 5, {0.0, 0.0, 1.0, -b(1), a(1)}, r1);
    const SmallPivot small = gauss_solve(s, 5);
    if (small.step > 0) {
      stop_on_small_pivot(s, diag, small.step, small.pivot);
      if (s.singular_trial) return;
      if (type == HeadLoadType::kShearMoment) write_node_dump(pile, s, diag);
      return;
    }
    y2 = s.head_x(2);
    y1 = s.head_x(3);
    y0 = s.head_x(4);
    ym1 = s.head_x(5);
  } else if (type == HeadLoadType::kDeflectionMoment) {
    set_row(s, 1, {1.0, -2.0, 1.0, 0.0}, L2 * h2 / ei1);
    set_row(s, 2, {0.0, 1.0, 0.0, 0.0}, L1);
    set_row(s, 3, {1.0, -b(2), a(2), 0.0}, r2);
    set_row(s, 4, {0.0, 1.0, -b(1), a(1)}, r1);
    const SmallPivot small = gauss_solve(s, 4);
    if (small.step > 0) {
      stop_on_small_pivot(s, diag, small.step, small.pivot);
      return;
    }
    y2 = s.head_x(1);
    y1 = s.head_x(2);
    y0 = s.head_x(3);
    ym1 = s.head_x(4);
  } else {
    y1 = L1 + pile.soil_move(1);
    y2 = (r2 + b(2) * y1 + a(2) * 2.0 * h * L2) / (1.0 + a(2));
    y0 = y2 - 2.0 * h * L2;
    ym1 = (b(1) * y0 - y1 + r1) / a(1);
  }

  // Back substitution and the convergence measures.
  const double y1_old = s.y(1), y2_old = s.y(2);
  s.y(1) = y1;
  s.y(2) = y2;
  s.y0 = y0;
  s.ym1 = ym1;
  s.dymax = std::max(std::fabs(y1 - y1_old), std::fabs(y2 - y2_old));
  s.dymax_node = 2;
  // A deflection that is not a number makes the largest change not a number,
  // so that no iteration takes it for convergence: comparisons with NaN are
  // false, and with a prescribed head deflection y1 stays finite whatever
  // the nodes below it hold.
  bool not_a_number = std::isnan(y1) || std::isnan(y2);
  for (int m = 3; m <= N; ++m) {
    const double old = s.y(m);
    s.y(m) = c(m) + d(m) + b(m) * s.y(m - 1) - a(m) * s.y(m - 2);
    const double change = std::fabs(s.y(m) - old);
    if (std::isnan(change)) not_a_number = true;
    if (change > s.dymax) {
      s.dymax = change;
      s.dymax_node = m;
    }
  }
  if (not_a_number) s.dymax = std::numeric_limits<double>::quiet_NaN();
  s.delta_dymax = std::fabs(s.dymax - s.prev_dymax);
  s.prev_dymax = s.dymax;
  s.y(N + 1) = 2.0 * s.y(N) - s.y(N - 1);
}

BeamInput banded_node_input(const SolverState& s, int n_nodes, double h, double axial) {
  auto nodes = [n_nodes](const NodeArray& a) {
    return std::span<const double>(a.data(), static_cast<std::size_t>(n_nodes));
  };
  BeamInput in;
  in.n_nodes = n_nodes;
  in.h = h;
  in.axial = axial;
  in.ei = nodes(s.ei);
  in.es = nodes(s.es);
  in.q = nodes(s.q);
  in.moment_spring = nodes(s.pisa.km);
  if (s.shear_deformation) in.shear_stiffness = nodes(s.shear_stiffness);
  return in;
}

void fill_shear_stiffness(const ProblemData& p, SolverState& s) {
  for (int j = 1; j <= s.n_nodes; ++j) {
    const int sec = s.section(j);
    double kga = 0.0;
    if (p.sections.holds(sec)) {
      const PileSection& ps = p.sections(sec);
      // The elastic shapes taper linearly along the section.
      const double span = ps.bottom_depth - ps.top_depth;
      const double t = span > 0.0 ? std::clamp((s.depth(j) - ps.top_depth) / span, 0.0, 1.0) : 0.0;
      kga = section_shear_stiffness(ps, p.options.units, t);
    }
    s.shear_stiffness(j) = kga;
  }
}

void solve_deflections_banded(const PileModel& pile, const HeadCondition& head, SolverState& s, Diagnostics& diag) {
  const int N = pile.n_nodes;
  // The stiffness of node 2 follows the head for nonlinear sections, as in the recursion.
  if (!elastic_section(pile.problem, pile.section(2))) s.ei(2) = s.ei(1);
  s.v_tip = tip_shear_from_curve(pile.problem, s.y(N));
  s.negative_divisors = 0;
  s.singular_step = 0;
  BeamInput in = banded_node_input(s, N, pile.h, head.axial);
  in.base_shear_stiffness = s.pisa.k_hb;
  in.base_moment_stiffness = s.pisa.k_mb;
  in.tip_shear = s.v_tip;
  in.head = head.type;
  in.head1 = head.type == HeadLoadType::kDeflectionSlope ? head.load1 + pile.soil_move(1) : head.load1;
  in.head2 = head.load2;
  in.singular_ends_trial = s.singular_ends_trial;
  const BeamSolveStatus status = solve_beam_system(in, s.beam, diag);
  if (status == BeamSolveStatus::kSingular && s.singular_ends_trial) {
    s.singular_trial = true;
    return;
  }
  if (status != BeamSolveStatus::kSolved) return;  // reported by the banded solve

  // The deflections, the imaginary nodes of the head and the tip, and the
  // convergence measures over the nodes, as the recursion keeps them.
  s.y0 = s.beam.deflection(0);
  s.ym1 = s.beam.deflection(-1);
  s.dymax = 0.0;
  s.dymax_node = 1;
  bool not_a_number = false;
  for (int j = 1; j <= N; ++j) {
    const double y = s.beam.deflection(j);
    const double change = std::fabs(y - s.y(j));
    if (std::isnan(change)) not_a_number = true;
    if (change > s.dymax) {
      s.dymax = change;
      s.dymax_node = j;
    }
    s.y(j) = y;
  }
  s.y(N + 1) = s.beam.deflection(N + 1);
  if (not_a_number) s.dymax = std::numeric_limits<double>::quiet_NaN();
  s.delta_dymax = std::fabs(s.dymax - s.prev_dymax);
  s.prev_dymax = s.dymax;
  // The rotations on which the distributed moment and the base moment springs
  // act: the section rotation theta with shear deformation, else the slope by
  // central differences, the imaginary nodes included at the ends.
  if (s.beam.shear_deformation) {
    for (int j = 1; j <= N; ++j) s.rotation(j) = s.beam.theta[static_cast<std::size_t>(j - 1)];
    return;
  }
  for (int j = 1; j <= N; ++j) {
    const double above = j == 1 ? s.y0 : s.y(j - 1);
    s.rotation(j) = (s.y(j + 1) - above) / (2.0 * pile.h);
  }
}

}  // namespace varko
