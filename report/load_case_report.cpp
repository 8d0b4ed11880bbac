// The chapter of a converged load case in the report: the pile-head loading,
// the table of nodal results with its notes, the output verification, the
// output summary and the warnings of moments beyond the nominal capacity; and
// the plot records of the nodal results.

#include "report/load_case_report.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/units.hpp"
#include "output/fortran_format.hpp"
#include "output/plot.hpp"
#include "output/report.hpp"

namespace varko {
namespace {

double tiny_to_zero(double v) { return std::fabs(v) < 1e-20 ? 0.0 : v; }

// One column of the results table.
struct Column {
  const char* line1;
  const char* line2;
  const char* uscs_unit;
  const char* si_unit;
};

constexpr Column kColumns[11] = {
    {"", "", "", ""},
    {"Depth", "X", "feet", "meters"},
    {"Deflect.", "y", "inches", "meters"},
    {"Bending", "Moment", "in-lbs", "kN-m"},
    {"Shear", "Force", "lbs", "kN"},
    {"Slope", "S", "radians", "radians"},
    {"Total", "Stress", "psi*", "kPa*"},
    {"Bending", "Stiffness", "in-lb^2", "kN-m^2"},
    {"Soil Res.", "p", "lb/inch", "kN/m"},
    {"Soil Spr.", "Es*h", "lb/inch", "kN/m"},
    {"Distrib.", "Lat. Load", "lb/inch", "kN/m"},
};

constexpr int kWideCodes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr int kNarrowCodes[] = {1, 2, 3, 4, 8, 7};

double column_value(const SolverState& s, bool us, int code, int j) {
  switch (code) {
    case 1:
      return us ? s.depth(j) / kInchesPerFoot : s.depth(j);
    case 2:
      return tiny_to_zero(s.y(j));
    case 3:
      return tiny_to_zero(s.moment(j));
    case 4:
      return tiny_to_zero(s.shear(j));
    case 5:
      return s.slope(j);
    case 6:
      return s.stress(j);
    case 7:
      return s.ei(j);
    case 8:
      return tiny_to_zero(s.reaction(j));
    case 9:
      return (j == 1 || j == s.n_nodes) ? 0.5 * s.es(j) * s.h : s.es(j) * s.h;
    default:
      return s.q(j);
  }
}

void write_heading(Channel& rep, const ProblemData& p, int n) {
  write_blank_lines(rep, 2);
  const std::string dashes(80, '-');
  write_line(rep, dashes);
  write_line(rep, Line().t(18).a("Computed Values of Pile Loading and Deflection"));
  if (p.options.use_lrfd && p.lrfd_combinations.holds(n)) {
    // A factored load combination: its number and title.
    write_line(rep, Line().t(18).a("for Lateral Loading for LRFD Load Case Number ").i0(n));
    write_line(rep, Line().a("Load Case No. ").i0(n).a(":  ").a(p.lrfd_combinations(n).name.view()));
  } else {
    write_line(rep, Line().t(20).a("for Lateral Loading for Load Case Number ").i0(n));
  }
  write_line(rep, dashes);
  write_blank_lines(rep, 1);
}

void write_loading(Channel& rep, const ReportStyle& st, const SolverState& s) {
  const bool us = st.uscs;
  auto value = [&](std::string_view label, double v, bool e, int d, std::string_view unit) {
    Line l = rep.line();
    l.a(label).t(56).a("= ");
    if (e) {
      l.e(v, 12, d);
    } else {
      l.f(v, 12, d);
    }
    write_line(rep, l.a(unit));
  };
  const int fd = us ? 1 : 3;
  const char* force = us ? " lbs" : " kN";
  const char* moment = us ? " in-lbs" : " kN-m";
  switch (s.load_type) {
    case HeadLoadType::kShearMoment:
      write_line(rep, "Pile-head conditions are Shear and Moment (Loading Type 1)");
      write_blank_lines(rep, 1);
      value("Shear force at pile head", s.load1, false, fd, force);
      value("Applied moment at pile head        ", s.load2, false, fd, moment);
      value("Axial thrust load on pile head     ", s.axial, false, fd, force);
      break;
    case HeadLoadType::kShearSlope:
      write_line(rep, "Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)");
      write_blank_lines(rep, 1);
      value("Shear force at pile head", s.load1, false, fd, force);
      value("Rotation of pile head   ", s.load2, true, 3, " radians");
      value("Axial load at pile head ", s.axial, false, fd, force);
      write_blank_lines(rep, 1);
      write_line(rep, std::fabs(s.load2) < 1e-10
                          ? "(Zero slope for this load indicates fixed-head conditions)"
                          : "(Non-zero slope for this load does indicates rotated pile-head condition)");
      break;
    case HeadLoadType::kShearRotationalStiffness:
      write_line(rep, "Pile-head conditions are Shear and Rotational Stiffness (Loading Type 3)");
      write_blank_lines(rep, 1);
      value("Shear force at pile head", s.load1, false, fd, us ? " lb" : " kN");
      value("Rotational stiffness    ", s.load2, false, fd, us ? " in-lb/rad" : " kN-m/rad");
      value("Axial load at pile head ", s.axial, false, fd, force);
      break;
    case HeadLoadType::kDeflectionMoment:
      write_line(rep, "Pile-head conditions are Displacement and Moment (Loading Type 4)");
      write_blank_lines(rep, 1);
      value("Displacement of pile head", s.load1, false, 6, us ? " inches" : " meters");
      value("Moment at pile head      ", s.load2, false, fd, moment);
      value("Axial load at pile head  ", s.axial, false, fd, force);
      break;
    default:
      write_line(rep, "Pile-head conditions are Displacement and Pile-head Rotation (Loading Type 5)");
      write_blank_lines(rep, 1);
      value("Displacement of pile head", s.load1, false, 6, us ? " inches" : " meters");
      value("Rotation of pile head    ", s.load2, true, 3, " radians");
      value("Axial load on pile head  ", s.axial, false, fd, force);
      break;
  }
  write_blank_lines(rep, 1);
}

void write_table(Channel& rep, const ReportStyle& st, const ProblemData& p, const SolverState& s) {
  const bool narrow = st.narrow;
  const int* codes = narrow ? kNarrowCodes : kWideCodes;
  const int n_cols = narrow ? 6 : 10;
  const int w = narrow ? 11 : 10;
  const int gap = narrow ? 2 : 1;
  for (int row = 0; row < 4; ++row) {
    Line l = rep.line();
    for (int c = 0; c < n_cols; ++c) {
      if (c > 0) blanks(l, gap);
      const Column& col = kColumns[codes[c]];
      if (row == 3) {
        l.a(std::string(static_cast<std::size_t>(w), '-'));
        continue;
      }
      const char* text = row == 0 ? col.line1 : row == 1 ? col.line2 : (st.uscs ? col.uscs_unit : col.si_unit);
      centred_cell(l, text, w);
    }
    write_line(rep, l);
  }
  const int step = std::max(1, p.options.print_increment);
  for (int j = 1; j <= s.n_nodes; j += step) {
    Line l = rep.line();
    for (int c = 0; c < n_cols; ++c) {
      if (c > 0) blanks(l, gap);
      real_field(l, column_value(s, st.uscs, codes[c], j), w);
    }
    write_line(rep, l);
  }
}

void write_notes(Channel& rep, const ReportStyle& st, const ProblemData& p) {
  if (st.narrow) return;
  bool all_elastic = true;
  for (int k = 1; k <= std::clamp(p.n_sections, 1, kMaxSections); ++k)
    if (p.sections(k).type != SectionType::kElastic) all_elastic = false;
  write_blank_lines(rep, 1);
  if (p.options.shear_deformation) {
    write_line(rep, "* Shear deformation of the pile is included (Timoshenko beam): the slope S is ");
    write_line(rep, "  the rotation of the pile section, not dy/dx.");
  }
  if (all_elastic) {
    write_line(rep, "* The above values of total stress are combined axial and bending stresses. ");
    return;
  }
  write_line(rep, "* This analysis computed pile response using nonlinear moment-curvature rela-  ");
  write_line(rep, "  tionships. Values of total stress due to combined axial and bending stresses ");
  write_line(rep, "  are computed only for elastic sections only and do not equal the actual      ");
  write_line(rep, "  stresses in concrete and steel. Stresses in concrete and steel may be inter- ");
  write_line(rep, "  polated from the output for nonlinear bending properties relative to the     ");
  write_line(rep, "  magnitude of bending moment developed in the pile.");
}

constexpr Column kPisaColumns[5] = {
    {"Depth", "X", "feet", "meters"},
    {"Rotation", "psi", "radians", "radians"},
    {"Distrib.", "Moment m", "in-lb/in", "kN-m/m"},
    {"Moment", "Spr. k_m", "lb/rad", "kN/rad"},
    {"Soil Res.", "p", "lb/inch", "kN/m"},
};

void write_pisa_table(Channel& rep, const ReportStyle& st, const PisaCaseReactions& r) {
  const int w = st.narrow ? 11 : 10;
  const int gap = st.narrow ? 2 : 1;
  for (int row = 0; row < 4; ++row) {
    Line l = rep.line();
    for (int c = 0; c < 5; ++c) {
      if (c > 0) blanks(l, gap);
      const Column& col = kPisaColumns[c];
      if (row == 3) {
        l.a(std::string(static_cast<std::size_t>(w), '-'));
        continue;
      }
      centred_cell(l, row == 0 ? col.line1 : row == 1 ? col.line2 : (st.uscs ? col.uscs_unit : col.si_unit), w);
    }
    write_line(rep, l);
  }
  for (int i = 1; i <= r.n_rows; ++i) {
    const PisaNodeReaction& n = r.rows(i);
    const double values[5] = {st.uscs ? n.depth / kInchesPerFoot : n.depth, n.rotation, tiny_to_zero(n.m),
                              tiny_to_zero(n.km), tiny_to_zero(n.p)};
    Line l = rep.line();
    for (int c = 0; c < 5; ++c) {
      if (c > 0) blanks(l, gap);
      real_field(l, values[c], w);
    }
    write_line(rep, l);
  }
}

void write_pisa_base(Channel& rep, const ReportStyle& st, const PisaCaseReactions& r) {
  const bool us = st.uscs;
  auto value = [&](const char* label, double v, const char* unit) {
    Line l = rep.line();
    l.a(label);
    real_field(l, v, 14).a(unit);
    write_line(rep, l);
  };
  write_blank_lines(rep, 1);
  write_line(rep, "Base Reactions of the PISA Layer at the Pile Tip:");
  write_blank_lines(rep, 1);
  value("Depth of pile tip                  = ", us ? r.tip_depth / kInchesPerFoot : r.tip_depth,
        us ? " feet below pile head" : " meters below pile head");
  value("Base shear H_B                     = ", tiny_to_zero(r.h_b), us ? " lbs" : " kN");
  value("Base shear spring k_HB = H_B/y     = ", r.k_hb, us ? " lb/inch" : " kN/m");
  value("Base moment M_B                    = ", tiny_to_zero(r.m_b), us ? " in-lbs" : " kN-m");
  value("Base moment spring k_MB = M_B/psi  = ", r.k_mb, us ? " in-lbs/rad" : " kN-m/rad");
  write_blank_lines(rep, 1);
  auto on = [](bool b) { return b ? "included" : "switched off"; };
  write_line(rep, Line()
                      .a("PISA components: p ")
                      .a(on(r.on.lateral))
                      .a(", m ")
                      .a(on(r.on.moment))
                      .a(", H_B ")
                      .a(on(r.on.base_shear))
                      .a(", M_B ")
                      .a(on(r.on.base_moment)));
}

// One row of the resistance table: the shear share (none for the moment
// components) and the moment share, each with its percentage of the load at
// the pile head.
void write_share_row(Channel& rep, const char* label, bool has_shear, double shear, double shear_head, double moment,
                     double moment_head) {
  auto cell = [](Line& l, bool has, double v, double head) {
    if (!has) {
      l.a("--", 14).a("", 9);
      return;
    }
    real_field(l, tiny_to_zero(v), 14);
    if (head != 0.0) {
      l.f(100.0 * v / head, 9, 2);
    } else {
      l.a("--", 9);
    }
  };
  Line l = rep.line();
  l.a(label).t(33);
  cell(l, has_shear, shear, shear_head);
  cell(l, true, moment, moment_head);
  write_line(rep, l);
}

void write_pisa_shares(Channel& rep, const ReportStyle& st, const PisaCaseReactions& r) {
  const PisaResistance& v = r.shear;
  const PisaResistance& m = r.moment;
  write_blank_lines(rep, 1);
  write_line(rep, "Resistance to the Shear and Moment at the Pile Head:");
  write_blank_lines(rep, 1);
  write_line(rep, Line().t(33).a("Shear", 14).a("Percent", 9).a("Moment", 14).a("Percent", 9));
  write_line(rep, Line().t(33).a(st.uscs ? "lbs" : "kN", 14).a("", 9).a(st.uscs ? "in-lbs" : "kN-m", 14));
  write_line(rep, Line().t(33).a(std::string(46, '-')));
  write_share_row(rep, "Distributed lateral load p", true, v.lateral, v.head, m.lateral, m.head);
  write_share_row(rep, "Distributed moment m", false, 0.0, v.head, m.moment, m.head);
  write_share_row(rep, "Base shear H_B", true, v.base_shear, v.head, m.base_shear, m.head);
  write_share_row(rep, "Base moment M_B", false, 0.0, v.head, m.base_moment, m.head);
  if (v.other != 0.0 || m.other != 0.0)
    write_share_row(rep, "Tip shear, dist. load, thrust", true, v.other, v.head, m.other, m.head);
  write_share_row(rep, "Sum of the components", true, v.sum(), v.head, m.sum(), m.head);
  write_share_row(rep, "Shear and moment at pile head", true, v.head, v.head, m.head, m.head);
  write_blank_lines(rep, 1);
  write_line(rep, "The shear of the nodal results is the transverse shear V = EI y''' + (Q - k_m) y'.");
  write_line(rep, "Shares of the shear: -(integral of p dx) and H_B. Shares of the moment about");
  write_line(rep, "the pile head: integral of x p dx, -(integral of m dx), -H_B L and -M_B");
  write_line(rep, "(x depth below the pile head, L that of the tip, p the soil reaction per");
  write_line(rep, "length, m = k_m psi the distributed moment).");
}

}  // namespace

void write_pisa_reactions(Channel& rep, const ReportStyle& st, const PisaCaseReactions& r) {
  if (!r.pisa) return;
  write_blank_lines(rep, 1);
  write_line(rep, "Soil Reactions of the PISA Design Model at the Printed Nodes:");
  write_blank_lines(rep, 1);
  write_pisa_table(rep, st, r);
  write_pisa_base(rep, st, r);
  write_pisa_shares(rep, st, r);
}

void write_load_case_chapter(Channel& rep, const ReportStyle& st, const ProblemData& p, const SolverState& s, int n) {
  write_heading(rep, p, n);
  write_loading(rep, st, s);
  if (p.options.analysis_type == kAnalysisConventional) {
    write_table(rep, st, p, s);
    write_notes(rep, st, p);
  }
}

void write_output_verification(Channel& rep) {
  write_blank_lines(rep, 1);
  write_line(rep, "Output Verification: Computed forces and moments are within specified convergence limits.");
  write_blank_lines(rep, 1);
}

void write_load_case_summary(Channel& rep, const ReportStyle& st, const LoadCaseSummary& c, int n) {
  const bool us = st.uscs;
  const double dscale = us ? 1.0 / kInchesPerFoot : 1.0;
  write_blank_lines(rep, 1);
  write_line(rep, Line().a("Output Summary for Load Case No. ").i0(n).a(":"));
  write_blank_lines(rep, 1);
  auto real_line = [&](const char* label, double v, const char* unit) {
    Line l = rep.line();
    l.a(label);
    real_field(l, v, 14).a(unit);
    write_line(rep, l);
  };
  real_line("Pile-head deflection             = ", c.head_deflection, us ? " inches" : " meters");
  real_line("Computed slope at pile head      = ", c.head_slope, " radians");
  real_line("Maximum bending moment           = ", c.max_moment, us ? " inch-lbs" : " kN-m");
  real_line("Maximum shear force              = ", c.max_shear, us ? " lbs" : " kN");
  real_line("Depth of maximum bending moment  = ", c.max_moment_depth * dscale,
            us ? " feet below pile head" : " meters below pile head");
  real_line("Depth of maximum shear force     = ", c.max_shear_depth * dscale,
            us ? " feet below pile head" : " meters below pile head");
  write_line(rep, Line().a("Number of iterations             = ").i(c.iterations, 14));
  write_line(rep, Line().a("Number of zero deflection points = ").i(c.zero_deflection_points, 14));
  write_blank_lines(rep, 1);
}

void write_imbalance_warning(Channel& rep, Channel& msg, const ReportStyle& st, const SolverState& s) {
  const bool us = st.uscs;
  const UnitLabels& u = st.labels;
  write_blank_lines(rep, 1);
  write_line(rep, us ? "**** Warning - POSSIBLE SOLUTION ERROR 5501 ****"
                     : "**** Warning - Possible Solution Error 5501 ****");
  const char* text[] = {"PROBLEM: The force and moment imbalances may be too large for a good solution.",
                        "The cause of the imbalance may be due to extreme changes in magnitude",
                        us ? "of nonlinear bending stiffness within three nodal points of the top of the pile"
                           : "of nonlinear bending stiffness within the top three nodal points of the pile",
                        "which may affect the finite difference computation of shear force.",
                        "SOLUTION: Please examine curves and printed output for deflection, moment, ",
                        "shear force, and number of iterations to determine if computed values are ",
                        "reasonable. If the shear force shows large changes, increase the number of ",
                        "pile increments and repeat the analysis."};
  for (const char* t : text) write_line(rep, t);
  {
    Line l = rep.line();
    l.a("Maximum internal moment imbalance for pile        = ");
    real_field(l, s.max_moment_imbalance, 12).a(" ").a(u.moment);
    write_line(rep, l);
    Line f = rep.line();
    f.a("Maximum internal lateral force imbalance for pile = ");
    real_field(f, s.max_force_imbalance, 12).a(" ").a(u.force);
    write_line(rep, f);
  }
  write_line(
      msg, us ? "**** Warning - POSSIBLE SOLUTION ERROR 550 ****" : "**** Warning - Possible Solution Error 550 ****");
  for (const char* t : text) write_line(msg, t);
  write_line(msg, msg.line()
                      .a("Maximum internal moment imbalance for pile solution         = ")
                      .e(s.max_moment_imbalance, 12, 5)
                      .a(" ")
                      .a(u.moment)
                      .a(" at node ")
                      .i0(s.moment_imbalance_node));
  write_line(msg, msg.line()
                      .a("Maximum internal lateral force imbalance for pile  solution = ")
                      .e(s.max_force_imbalance, 12, 5)
                      .a(" ")
                      .a(u.force)
                      .a(" at node ")
                      .i0(s.force_imbalance_node));
}

void write_moment_capacity_warnings(Channel& rep, const ReportStyle& st, const SolverState& s,
                                    const LoadCaseChecks& checks) {
  const bool us = st.uscs;
  for (int i = 1; i <= checks.n_over; ++i) {
    const MomentOverCapacity& o = checks.over(i);
    const int sec = o.section, worst = o.node;
    const double worst_mn = o.capacity;
    write_blank_lines(rep, 1);
    write_line(rep, "**** Warning - Bending Moment Exceeds the Nominal Moment Capacity ****");
    write_line(rep,
               rep.line().a("The bending moment in pile section ").i0(sec).a(" exceeds its nominal moment capacity:"));
    auto value = [&](const char* label, double v, const char* unit) {
      Line l = rep.line();
      l.a(label);
      real_field(l, v, 14).a(unit);
      write_line(rep, l);
    };
    value("   Depth below pile head        = ", us ? s.depth(worst) / kInchesPerFoot : s.depth(worst),
          us ? " feet" : " meters");
    value("   Bending moment               = ", s.moment(worst), us ? " inch-lbs" : " kN-m");
    value("   Nominal moment capacity      = ", worst_mn, us ? " inch-lbs" : " kN-m");
    write_line(rep, "The section cannot develop this moment: the results of this load case at and");
    write_line(rep, "near this depth are past the capacity of the pile.");
  }
}

void write_load_case_records(Channel& plot, const ReportStyle& st, const ProblemData& p, const SolverState& s, int n) {
  const int N = s.n_nodes;
  if (n == 1) {
    Line rec = plot_record();
    const int n_cases = p.options.use_lrfd ? p.n_lrfd_combinations : p.n_load_cases;
    rec.i(n_cases, 5).i(N, 5).i(st.uscs ? 1 : 2, 5);
    write_plot_record(plot, rec, "Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI");
  }
  for (int j = 1; j <= N; ++j) {
    Line rec = plot_record();
    rec.e(s.depth(j), 15, 7)
        .e(tiny_to_zero(s.y(j)), 15, 7)
        .e(tiny_to_zero(s.moment(j)), 15, 7)
        .e(tiny_to_zero(s.shear(j)), 15, 7)
        .e(tiny_to_zero(s.reaction(j)), 15, 7)
        .e(s.ei(j), 15, 7);
    Line tag;
    tag.a("Line 10(")
        .i(j, 3)
        .a(st.uscs ? ") : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)"
                   : ") : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)");
    write_plot_record(plot, rec, tag.str());
  }
}

}  // namespace varko
