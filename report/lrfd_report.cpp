// The LRFD summaries of a run: pile responses by load combination, the
// performance table of the factored moment and shear checks, their verdicts
// and the greatest developed fractions.

#include "report/lrfd_report.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/units.hpp"
#include "output/fortran_format.hpp"
#include "output/report.hpp"
#include "report/summaries.hpp"

namespace varko {
namespace {

constexpr const char* kLoadTypeNames[kLrfdLoadTypes] = {
    "Dead Loads",      "Live Loads",  "Earthquake Loads", "Impact Loads",
    "Wind Loads",      "Water Loads", "Ice Loads",        "Horizontal Soil Pressures",
    "Live Roof Loads", "Rain Loads",  "Snow Loads",       "Temperature Loads",
    "Special Loads"};

struct PerformanceColumn {
  int width;
  const char* lines[4];   ///< header lines 1 to 4 (nullptr: blank cell)
  const char* unit_uscs;  ///< header line 5
  const char* unit_si;
};

// Header cells of the performance table by column code (1 to 15).
constexpr PerformanceColumn kPerformance[16] = {
    {0, {nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr},
    {4, {nullptr, "Load", "Case", " No."}, nullptr, nullptr},
    {7, {nullptr, nullptr, "Section", "  No.  "}, nullptr, nullptr},
    {12, {nullptr, "Resistance", "  Factor  ", "for Moment"}, nullptr, nullptr},
    {12, {" Factored ", "  Moment  ", " Capacity ", "of Section"}, "  in-lbs  ", "   kN-m   "},
    {12, {"  Maximum ", "  Moment  ", " Developed", "in Section"}, "  in-lbs  ", "   kN-m   "},
    {12, {"Fact. Mom.", " Fraction ", " Developed", "in Section"}, nullptr, nullptr},
    {12, {" Pass/Fail", " for LRFD ", "  Moment  ", "of Section"}, nullptr, nullptr},
    {12, {"  Maximum ", "   Shear  ", " Developed", "in Section"}, "    lbs   ", "    kN    "},
    {12, {nullptr, " Pile-top ", "Deflection", " Developed"}, "  inches  ", "  meters  "},
    {12, {nullptr, " Pile-top ", " Rotation ", " Developed"}, "  Radians ", "  Radians "},
    {45, {nullptr, nullptr, nullptr, "        Name of Load Case Combination        "}, nullptr, nullptr},
    {12, {nullptr, "Resistance", "  Factor  ", " for Shear"}, nullptr, nullptr},
    {12, {" Factored ", "   Shear  ", " Capacity ", "of Section"}, "    lbs   ", "    kN    "},
    {12, {"Fac. Shear", " Fraction ", " Developed", "in Section"}, nullptr, nullptr},
    {12, {" Pass/Fail", " for LRFD ", "   Shear  ", "in Section"}, nullptr, nullptr},
};

constexpr int kWideMoment[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
constexpr int kWideShear[] = {1, 2, 3, 4, 5, 6, 7, 12, 13, 8, 14, 15, 9, 10, 11};
constexpr int kNarrowMoment[] = {1, 2, 3, 4, 5, 7};
constexpr int kNarrowShear[] = {1, 2, 12, 13, 8, 15};

struct Layout {
  const int* codes;
  int n;
  int gap;
};

void header_cell(Line& l, const PerformanceColumn& col, const char* text) {
  if (col.width == 12) {
    if (text == nullptr) {
      blanks(l, 12);
    } else {
      centred_cell(l, text, 12);
    }
    return;
  }
  // Fixed cells of their own width; the blank cell of the name column is 44 wide.
  if (text == nullptr) {
    blanks(l, col.width == 45 ? 44 : col.width);
  } else {
    l.a(text, col.width);
  }
}

std::string_view verdict(const LrfdCheck& c) {
  if (c.unknown) return "No Check";
  if (!c.applicable) return "N/A";
  return c.fails() ? "FAIL" : "Pass";
}

void write_performance_table(Channel& rep, const ReportStyle& style, const ProblemData& p, const SolverState& st,
                             const LrfdSummary& sum, const Layout& layout) {
  const bool us = style.uscs;
  for (int row = 0; row < 5; ++row) {
    Line l = rep.line();
    for (int i = 0; i < layout.n; ++i) {
      if (i > 0) blanks(l, layout.gap);
      const PerformanceColumn& col = kPerformance[layout.codes[i]];
      header_cell(l, col, row < 4 ? col.lines[row] : (us ? col.unit_uscs : col.unit_si));
    }
    write_line(rep, l);
  }
  {
    Line l = rep.line();
    for (int i = 0; i < layout.n; ++i) {
      if (i > 0) blanks(l, layout.gap);
      l.a(std::string(static_cast<std::size_t>(kPerformance[layout.codes[i]].width), '-'));
    }
    write_line(rep, l);
  }
  for (int c = 1; c <= sum.n_combinations; ++c) {
    const LrfdCombination& comb = p.lrfd_combinations(c);
    const LoadCaseSummary& cs = st.cases(c);
    for (int s = 1; s <= sum.n_sections; ++s) {
      const LrfdCheck& m = sum.moment(c)(s);
      const LrfdCheck& v = sum.shear(c)(s);
      Line l = rep.line();
      for (int i = 0; i < layout.n; ++i) {
        if (i > 0) blanks(l, layout.gap);
        switch (layout.codes[i]) {
          case 1:
            if (s == 1) {
              l.i(c, 4);
            } else {
              blanks(l, 4);
            }
            break;
          case 2:
            l.i(s, 4).x(3);
            break;
          case 3:
            l.x(2).f(comb.phi_moment, 7, 2).x(3);
            break;
          case 4:
            if (m.applicable) {
              real_field(l, m.capacity, 12);
            } else {
              centred_cell(l, m.unknown ? " Unknown  " : " Infinite ", 12);
            }
            break;
          case 5:
            real_field(l, m.developed, 12);
            break;
          case 6:
            if (m.applicable) {
              real_field(l, m.fraction, 12);
            } else {
              centred_cell(l, "    N/A   ", 12);
            }
            break;
          case 7:
            centred_cell(l, verdict(m), 12);
            break;
          case 8:
            real_field(l, v.developed, 12);
            break;
          case 9:
            real_field(l, cs.head_deflection, 12);
            break;
          case 10:
            real_field(l, cs.head_slope, 12);
            break;
          case 11:
            l.a(comb.name.view(), 45);
            break;
          case 12:
            l.x(2).f(comb.phi_shear, 7, 2).x(3);
            break;
          case 13:
            if (v.applicable) {
              real_field(l, v.capacity, 12);
            } else {
              centred_cell(l, v.not_given ? "not given" : "Infinite", 12);
            }
            break;
          case 14:
            if (v.applicable) {
              real_field(l, v.fraction, 12);
            } else {
              centred_cell(l, "N/A", 12);
            }
            break;
          default:
            centred_cell(l, verdict(v), 12);
            break;
        }
      }
      write_line(rep, l);
    }
  }
}

void write_greatest(Channel& rep, const ReportStyle& style, const SolverState& st, const LrfdSummary& sum,
                    const LrfdGreatest& g, bool moment) {
  const bool us = style.uscs;
  write_blank_lines(rep, 1);
  write_line(rep, moment ? "The load case and pile section with the greatest level of developed moment "
                         : "The load case and pile section with the greatest level of developed shear ");
  write_line(rep, "capacity:");
  write_blank_lines(rep, 1);
  write_line(rep, Line().a("LRFD Load Case No.                    = ").i0(g.combination));
  Line sec = Line().a("Pile Section No.                      = ").i0(g.section);
  if (sum.tapered.holds(g.section) && sum.tapered(g.section)) sec.a("  (Note this section is tapered)");
  write_line(rep, sec);
  write_line(rep,
             Line()
                 .a(moment ? "Node Number of Max. Developed Moment  = " : "Node Number of Max. Developed Shear   = ")
                 .i0(g.check.node));
  const double depth = st.depth.holds(g.check.node) ? st.depth(g.check.node) : 0.0;
  Line field = rep.line();
  field.f(us ? depth / kInchesPerFoot : depth, 15, 2);
  std::string d = field.str();
  d.erase(0, d.find_first_not_of(' '));
  write_line(rep,
             rep.line()
                 .a(moment ? "Depth of Maximum Developed Moment     = " : "Depth of Maximum Developed Shear      = ")
                 .a(d)
                 .a(us ? " ft" : " m"));
  const char* unit = moment ? (us ? " in-lbs" : " kN-m") : (us ? " lbs" : " kN ");
  write_line(rep,
             rep.line()
                 .a(moment ? "Maximum Developed Bending Moment      = " : "Maximum Developed Shear Force         = ")
                 .f(g.check.developed, 15, 0)
                 .a(unit));
  Line cap = rep.line();
  cap.a(moment ? "Factored Moment Capacity at Node      = " : "Factored Shear Capacity at Node       = ");
  if (g.check.not_given) {
    cap.a("not given");
  } else {
    cap.f(g.check.capacity, 15, 0).a(unit);
  }
  write_line(rep, cap);
  Line frac = rep.line();
  frac.a(moment ? "Fraction of Allowable Moment Capacity = " : "Fraction of Allowable Shear Capacity  = ");
  if (g.check.applicable) {
    frac.f(g.check.fraction, 10, 4);
  } else {
    frac.a("N/A");
  }
  write_line(rep, frac);
}

void write_response_summary(Channel& rep, Channel& plot, const ReportStyle& style, const ProblemData& p,
                            const SolverState& st, const LrfdSummary& sum) {
  const bool us = style.uscs;
  const bool narrow = style.narrow;
  page_heading(rep, "Summary of Pile Responses for LRFD Analyses");
  if (narrow) {
    write_line(rep, "                         Maximum        Maximum                 ");
    write_line(rep, "Load     Pile-head       Moment          Shear        Pile-Head ");
    write_line(rep, "Case    Deflection       in Pile        in Pile       Rotation  ");
    write_line(rep, us ? " No.      inches         in-lbs           lbs          radians  "
                       : " No.      meters          kN-m            kN           radians  ");
  } else {
    const std::string h1 =
        "Load     Pile-head       Pile-head        Axial        Pile-head          Moment          Shear          "
        "Pile-Head  ";
    std::string top(h1.size(), ' ');
    // "Maximum" stands over the moment and the shear headings.
    top.replace(h1.find("Moment") - 1, 7, "Maximum");
    top.replace(h1.find("Shear") - 1, 7, "Maximum");
    top.erase(top.find_last_not_of(' ') + 1);
    write_line(rep, top);
    write_line(rep, h1);
    write_line(rep,
               "Case       Shear           Moment        Loading       Deflection         in Pile        in Pile    "
               "     Rotation   ");
    write_line(rep, us ? " No.        lbs            in-lbs          lbs           inches            in-lbs          "
                         "lbs            radians   "
                       : " No.        kN              kN-m           kN             meters           kN-m            "
                         "kN             radians   ");
    Line dash;
    dash.a("----");
    for (int i = 0; i < 7; ++i) dash.x(2).a(std::string(14, '-'));
    write_line(rep, dash);
  }
  double max_y = 0.0, max_rot = 0.0;
  for (int c = 1; c <= sum.n_combinations; ++c) {
    const LrfdCombination& comb = p.lrfd_combinations(c);
    const LoadCaseSummary& cs = st.cases(c);
    Line l = rep.line();
    l.i(c, 3).x(1);
    if (narrow) {
      for (double v : {cs.head_deflection, cs.max_moment, cs.max_shear, cs.head_slope}) real_field(l.x(2), v, 13);
    } else {
      for (double v : {comb.factored_shear, comb.factored_moment, comb.factored_axial, cs.head_deflection,
                       cs.max_moment, cs.max_shear, cs.head_slope}) {
        real_field(l.x(2), v, 14);
      }
    }
    write_line(rep, l);
    if (std::fabs(cs.head_deflection) > std::fabs(max_y)) max_y = cs.head_deflection;
    if (std::fabs(cs.head_slope) > std::fabs(max_rot)) max_rot = cs.head_slope;
  }
  write_blank_lines(rep, 1);
  write_summary_maxima_and_line13(rep, plot, style, st, sum.n_combinations, max_y, max_rot);
}

}  // namespace

void write_lrfd_summaries(Channel& rep, Channel& plot, const ReportStyle& style, const ProblemData& p,
                          const SolverState& st, const LrfdSummary& sum) {
  const bool shear = p.options.compute_shear_capacity;
  const bool narrow = style.narrow;
  write_response_summary(rep, plot, style, p, st, sum);

  page_heading(rep, "LRFD Performance by Load Case Combination");
  if (narrow) {
    write_performance_table(rep, style, p, st, sum, Layout{kNarrowMoment, 6, 4});
    if (shear) {
      write_blank_lines(rep, 1);
      write_performance_table(rep, style, p, st, sum, Layout{kNarrowShear, 6, 4});
    }
  } else if (shear) {
    write_performance_table(rep, style, p, st, sum, Layout{kWideShear, 15, 1});
  } else {
    write_performance_table(rep, style, p, st, sum, Layout{kWideMoment, 11, 1});
  }

  const int n_failed = sum.n_failed, n_unknown = sum.n_unknown, n_shear_unknown = sum.n_shear_unknown;
  const LrfdGreatest& gm = sum.greatest_moment;
  const LrfdGreatest& gv = sum.greatest_shear;
  write_blank_lines(rep, 1);
  if (n_failed == 0 && n_unknown == 0 && n_shear_unknown == 0) {
    write_line(rep, "All LRFD load combinations have passed for all pile sections.");
  } else if (n_failed > 0) {
    write_line(rep, Line().i0(n_failed).a(" LRFD load combinations have failed."));
  }
  if (n_unknown > 0) {
    write_line(rep,
               Line().i0(n_unknown).a(" LRFD moment checks could not be made: the moment capacity of the section"));
    write_line(rep, "is not known at the axial thrust of the load combination (No Check).");
  }
  if (n_shear_unknown > 0) {
    write_line(rep, Line().i0(n_shear_unknown).a(" LRFD shear checks could not be made: no shear capacity was given"));
    write_line(rep, "for the section (No Check).");
  }
  if (gm.combination > 0) write_greatest(rep, style, st, sum, gm, true);
  if (shear && gv.combination > 0) write_greatest(rep, style, st, sum, gv, false);
}

void write_lrfd_type_loads(Channel& rep, const ReportStyle& style, const SolverState& s, const LrfdTypeLoads& loads) {
  const int N = s.n_nodes;
  for (int k = 1; k <= kLrfdLoadTypes; ++k) {
    if (!loads.any(k)) continue;
    const NodeArray& qk = loads.q(k);
    write_line(rep, "Distributed Lateral Loads for LRFD:");
    write_line(rep, std::string(35, '-'));
    write_line(rep, Line().a("Sums of Distributed Lateral Load Per Unit Length due to ").a(kLoadTypeNames[k - 1]));
    write_blank_lines(rep, 1);
    write_line(rep, "   Depth     Distributed Load");
    write_line(rep, Line().x(5).a(style.labels.length).x(7).a(style.labels.force_per_length));
    write_line(rep, "----------   ----------");
    for (int j = 1; j <= N; ++j) {
      if (qk(j) != 0.0) write_line(rep, rep.line().f(s.depth(j), 10, 2).x(3).f(qk(j), 10, 2));
    }
    write_blank_lines(rep, 1);
  }
}

}  // namespace varko
