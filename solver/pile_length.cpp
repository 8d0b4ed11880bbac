// Pile-head deflection against embedded length: the load case is solved again
// for piles shortened in steps of 5 % of the input length, showing the length
// beyond which a longer pile no longer reduces the head deflection (about
// 4/beta for an elastic pile in a uniform subgrade, Hetenyi 1946).

#include "solver/pile_length.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "output/fortran_format.hpp"
#include "solver/load_case.hpp"

namespace varko {

double trial_length(double L0, int k) {
  // The step factor is a single-precision value.
  const double factor = static_cast<double>(1.0f - 0.05f * static_cast<float>(k - 1));
  return factor * L0;
}

bool trial_length_reaches_ground(const ProblemData& p, double L0, double Lk) {
  // The 5 % margin above the ground is a single-precision value.
  const double margin = static_cast<double>(0.05f) * L0;
  return !(Lk < p.ground_depth + margin);
}

void warn_failed_lengths(UnitSystem units, int load_case, const LengthTrials& trials, Diagnostics& d) {
  if (trials.failed == 0) return;
  Channel& rep = d.report_channel();
  const double length_scale = is_uscs(units) ? 1.0 / kInchesPerFoot : 1.0;
  Line note = rep.line();
  note.a("Load case ").i0(load_case).a(":");
  for (int i = 1, listed = 0; i <= trials.n; ++i) {
    const LengthPoint& pt = trials.points(i);
    if (pt.failure == LengthFailure::kNone) continue;
    const std::string v = rep.line().f(pt.length * length_scale, 12, 3).str();
    note.a(listed++ == 0 ? " " : ", ").a(std::string_view(v).substr(std::min(v.find_first_not_of(' '), v.size())));
  }
  note.a(is_uscs(units) ? " ft" : " m");  // the report's depths: feet in USCS
  d.warn(Warning::kLengthTrialWithoutSolution, note.str());
}

namespace detail {

// Stability of a converged trial (energy criterion, Timoshenko and Gere 1961,
// Theory of Elastic Stability, sec. 2.9; Trefftz's condition): an
// equilibrium is stable only if the second variation of the total potential
// energy is positive for every admissible deflection v. For the beam-column
// on springs that second variation is, with the tangent stiffnesses,
//   U[v] = int EI_t v''^2 dx - Q int v'^2 dx + int Es_t v^2 dx
//          + V_t v(L)^2 + R v'(0)^2,
// the tip-shear spring V_t and the head's rotational restraint R (load type
// 3) where present. The p-y curves and the moment-curvature curves soften, so
// each tangent (dp/dy, dM/dphi, dV/dy) is at most the secant (p/y, M/phi,
// V/y) that the iteration converged on, and U_tangent[v] <= U_secant[v] for
// every v. A single v with U_secant[v] <= 0 therefore proves the state
// unstable, whatever the accuracy of the iteration: v need only be
// admissible. The trial's own deflections are that v. They are admissible
// when the head carries a given shear with a given moment, a rotational
// restraint or a zero slope; a given nonzero head slope or a given head
// deflection is not a homogeneous condition, and the criterion is not
// applied there. On the solution itself, U_secant equals the work of the
// applied loads (H y1 - M S1 and the distributed loads), which is why a
// head deflection against the applied shear and moment is a sign of it.
//
// The discrete form follows the finite-difference equations (central
// differences, the head and tip rows standing for half an increment): the
// bending term sum w_j M_j^2 / EI_j (EI y''^2 with the node moments), the
// soil sum w_j Es_j y_j^2, with w_j = h and h/2 at the head and tip nodes,
// and the thrust's term Q sum (y_j+1 - y_j)^2 / h over the increments, plus
// V_tip y_N (the secant tip-shear spring) and R S_1^2. On a converged
// solution under a head shear and moment this U equals the work of the
// loads, H y1 - M S1, to a part in a thousand or better, and on a stiff pile
// the rigid pile's hand value (tests/solver/trial_stability_test.cpp).
//
// The criterion proves instability only: it does not prove stability (past
// buckling the loads can still do positive work on the solution, as for a
// rigid pile on springs under more than four times its buckling thrust), and
// it relies on curves that do not stiffen with deflection.
SecantEnergy secant_energy(const SolverState& s) {
  SecantEnergy e;
  const HeadLoadType type = s.load_type;
  e.applies = gives_shear(type) && !(type == HeadLoadType::kShearSlope && s.load2 != 0.0);
  auto add = [&e](double term) { (term >= 0.0 ? e.positive : e.negative) += std::fabs(term); };
  const double h = s.h;
  const int N = s.n_nodes;
  for (int j = 1; j <= N; ++j) {
    const double w = (j == 1 || j == N) ? 0.5 * h : h;
    if (s.ei(j) > 0.0) add(w * s.moment(j) * s.moment(j) / s.ei(j));
    add(w * s.es(j) * s.y(j) * s.y(j));
    if (j < N) {
      const double dy = s.y(j + 1) - s.y(j);
      add(-s.axial * dy * dy / h);
    }
  }
  if (s.banded) {
    // The springs the banded system carries store energy too: the PISA
    // distributed moment on the rotation of every node, the base shear and
    // base moment at the tip, and the shear strain gamma = y' - theta of a
    // pile with shear deformation, taken at the middle of each increment as
    // its two-node elements take it.
    for (int j = 1; j <= N; ++j) {
      const double w = (j == 1 || j == N) ? 0.5 * h : h;
      add(w * s.pisa.km(j) * s.rotation(j) * s.rotation(j));
    }
    add(s.pisa.k_hb * s.y(N) * s.y(N));
    add(s.pisa.k_mb * s.rotation(N) * s.rotation(N));
    if (s.shear_deformation) {
      for (int j = 1; j < N; ++j) {
        const double gamma = (s.y(j + 1) - s.y(j)) / h - (s.rotation(j) + s.rotation(j + 1)) / 2.0;
        add(h * (s.shear_stiffness(j) + s.shear_stiffness(j + 1)) / 2.0 * gamma * gamma);
      }
    }
  }
  add(s.v_tip * s.y(s.n_nodes));
  if (type == HeadLoadType::kShearRotationalStiffness) add(s.load2 * s.slope(1) * s.slope(1));
  return e;
}

// The sums carry rounding of a few units of 1e-16 of the positive terms per
// node; a margin of 1e-9 of them keeps a stable state whose energy is small
// against its terms from being judged by rounding alone, and the zero
// solution of a zero load (U = 0, nothing to judge) from counting as unstable.
bool energy_proves_instability(const SecantEnergy& e) {
  constexpr double kRelativeMargin = 1e-9;
  return e.applies && e.negative > 0.0 && e.value() < -kRelativeMargin * e.positive;
}

SolveSummary solve_trial(const ProblemData& p, const SectionTables& tables, SoilPass& soil,
                         std::string_view length_label, SolverState& s, Diagnostics& d) {
  s.excess_trial = false;
  return iterate(pile_model(p, tables, s), stored_head_condition(s),
                 solve_options(p, FailurePolicy::kEndTrial, s.load_case, length_label), soil, s, d);
}

TrialOutcome trial_outcome(const SolveSummary& r, const Options& o, SolverState& s) {
  switch (r.termination) {
    case Termination::kConverged: {
      if (energy_proves_instability(secant_energy(s))) return TrialOutcome::kUnstable;
      const bool recorded = std::fabs(s.y(1)) <= o.max_deflection && r.dymax < o.tolerance;
      return recorded ? TrialOutcome::kRecorded : TrialOutcome::kNotRecorded;
    }
    case Termination::kIterationLimit:
      return TrialOutcome::kNoConvergence;
    case Termination::kExcessDeflection:
      s.excess_trial = true;
      return TrialOutcome::kNoSolution;
    default:
      return TrialOutcome::kNoSolution;
  }
}

PeakValues peak_values(const SolverState& s) {
  PeakValues peak;
  for (int j = 1; j <= s.n_nodes; ++j) {
    if (std::fabs(s.moment(j)) > std::fabs(peak.moment)) peak.moment = s.moment(j);
    if (std::fabs(s.shear(j)) > std::fabs(peak.shear)) peak.shear = s.shear(j);
  }
  return peak;
}

}  // namespace detail
}  // namespace varko
