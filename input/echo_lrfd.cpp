/*
 * Writes the LRFD chapter of the report and, while doing so, turns the unfactored loading groups
 * into the factored load cases of the run. Group loads are summed by load type, the factors of
 * each combination multiply those sums, and the results are stored in the combination records,
 * rotated into the axes of the pile when it is battered. The distinct factored axial thrusts are
 * then sorted and stored as the thrusts of the problem, and each combination is given the index of
 * its thrust. The group and combination counts, the group loads and the combination factors are
 * read from the problem before anything is written.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/errors.hpp"
#include "input/echo.hpp"
#include "input/units.hpp"
#include "output/fortran_format.hpp"
#include "output/report.hpp"

namespace varko {
namespace {

// Labels of the LRFD load types in the order of the load factors.
constexpr std::string_view kGroupLabels[kLrfdLoadTypes] = {
    "Dead Load   (DL)", "Live Load   (LL)", "Earthquake  (EQ)", "Impact Load (IM)", "Wind Load    (W)",
    "Water Load  (HW)", "Ice Load   (Ice)", "Horiz. Soil (Hs)", "Live Roof   (Lr)", "Rain Load   (Rn)",
    "Snow Load   (Sn)", "Temperature (Tm)", "Special     (Sp)"};
// Row labels of the totals-by-type table, in the same load-type order as kGroupLabels.
constexpr std::string_view kTypeNames[kLrfdLoadTypes] = {
    "Dead Loads   (DL)", "Live Loads   (LL)", "Earthquake   (EQ)", "Impact Load  (IM)", "Wind Loads    (W)",
    "Water Loads  (HW)", "Ice Loads   (Ice)", "Horiz. Soil  (Hs)", "Live Roof    (Lr)", "Rain Loads   (Rn)",
    "Snow Loads   (Sn)", "Temperature  (Tm)", "Special      (Sp)"};
// Symbols written after each factor in the "Factored Load =" equation line, one per load type.
constexpr std::string_view kTerms[kLrfdLoadTypes] = {"*DL", "*LL", "*EQ", "*IM", "*W ", "*HW", "*Ice",
                                                     "*Hs", "*Lr", "*Rn", "*Sn", "*Tm", "*Sp"};

}  // namespace

void write_lrfd_loads(RunState& rs) {
  Channel& rep = report_channel(rs);
  ProblemData& p = rs.problem;
  const bool si = p.options.units == UnitSystem::kSi;
  const bool narrow = p.options.narrow_report;
  // A negative count gives no rows, and a count above the table capacity is cut to that capacity,
  // so every 1-based index below stays inside its table.
  const int n_groups = std::clamp(p.n_lrfd_loads, 0, kMaxLrfdLoads);
  const int n_comb = std::clamp(p.n_lrfd_combinations, 0, kMaxLrfdCombinations);

  // Clear the factored loads and the sums by load type.
  for (int c = 1; c <= kMaxLrfdCombinations; ++c) {
    // Every slot up to kMaxLrfdCombinations is zeroed, not only the n_comb in use, so slots beyond
    // the count read as zero loads.
    LrfdCombination& comb = p.lrfd_combinations(c);
    comb.factored_shear = comb.factored_moment = comb.factored_axial = 0.0;
  }
  // These arrays are indexed by load type minus one; count holds how many groups have each type.
  double sum_h[kLrfdLoadTypes] = {}, sum_m[kLrfdLoadTypes] = {}, sum_q[kLrfdLoadTypes] = {};
  int count[kLrfdLoadTypes] = {};

  // The unfactored loading groups.
  page_heading(rep, "Unfactored Loading Groups for LRFD Analysis");
  write_line(rep, Line().a("Number of Loading Groups = ").i0(n_groups));
  write_blank_lines(rep, 1);
  write_line(rep, "Load           Load        Horiz. Force    Moment      Axial Force   Number of  ");
  write_line(rep, si ? "Group          Type            kN           kN-m           kN        Dist. Lds. "
                     : "Group          Type            lbs         in-lbs          lbs       Dist. Lds. ");
  write_line(rep, "-----  -----------------  ------------  ------------  ------------  ------------");
  for (int g = 1; g <= n_groups; ++g) {
    const LrfdLoad& load = p.lrfd_loads(g);
    // An out-of-range type code is labelled as the nearest end type (0 as Dead Load, a code above
    // the last type as Special); the same clamp at the summing loop keeps this table and the sums
    // in agreement.
    int t = std::clamp(load.load_type, 1, kLrfdLoadTypes);
    write_line(rep, rep.line().i(g, 4).x(4).a(kGroupLabels[t - 1]).f(load.shear, 14, 2).f(load.moment, 14, 2)
                        .f(load.axial, 14, 2).i(load.dist_load.n_points, 9));
  }
  // Distributed loads of the groups.
  for (int g = 1; g <= n_groups; ++g) {
    const DistLoadProfile& d = p.lrfd_loads(g).dist_load;
    // Groups without distributed points get no sub-table.
    if (d.n_points < 1) continue;
    write_blank_lines(rep, 2);
    write_line(rep, Line().a("Number of Distributed Loading Points Input for Load Group ").i0(g).a(" = ").i0(d.n_points));
    write_blank_lines(rep, 1);
    write_line(rep, "Point           Depth          Distributed Load");
    write_line(rep, si ? "                  m                kN/m      " : "                  ft               lb/inch   ");
    write_line(rep, "-----     ----------------     ----------------");
    // The loop ends at n_points or at the first k the point table does not hold, whichever comes
    // first, so an overstated n_points cannot index past the table.
    for (int k = 1; k <= d.n_points && Table<DistLoadPoint, kMaxDistLoadPoints>::holds(k); ++k)
      write_line(rep, rep.line().i(k, 4).f(d.points(k).depth, 21, 2).f(d.points(k).intensity, 21, 2));
  }
  // Unfactored loads summed by load type.
  for (int g = 1; g <= n_groups; ++g) {
    const LrfdLoad& load = p.lrfd_loads(g);
    int t = std::clamp(load.load_type, 1, kLrfdLoadTypes) - 1;
    // Example: two DL groups with shears 600 and 400 and one LL group with shear 500 give sum_h[0]
    // = 1000, sum_h[1] = 500, count[0] = 2 and count[1] = 1.
    sum_h[t] += load.shear;
    sum_m[t] += load.moment;
    sum_q[t] += load.axial;
    ++count[t];
  }
  // The table of those sums.
  write_blank_lines(rep, 2);
  write_line(rep, "Totals of Unfactored Loads by Load Type for LRFD Analyses:");
  write_line(rep, std::string(58, '-'));
  write_blank_lines(rep, 1);
  write_line(rep, Line().a("Number of Defined Unfactored Load Cases = ").i0(n_groups));
  write_blank_lines(rep, 1);
  write_line(rep, "This table presents the sum of unfactored pile-head loads for each load type.");
  write_blank_lines(rep, 1);
  write_line(rep, "      Load         Horiz. Force     Moment      Axial Force    Number of ");
  write_line(rep, si ? "      Type              kN           kN-M           kN           Loads   "
                     : "      Type              lbs         in-lbs         lbs           Loads   ");
  write_line(rep, "-----------------  ------------  ------------  ------------  ------------");
  // Every load type gets a row, including types with no groups, which show zero sums and a count
  // of 0.
  for (int t = 0; t < kLrfdLoadTypes; ++t)
    write_line(rep, rep.line().a(kTypeNames[t]).f(sum_h[t], 14, 2).f(sum_m[t], 14, 2).f(sum_q[t], 14, 2).i(count[t], 10));
  write_blank_lines(rep, 3);

  // Load and resistance factors of the combinations.
  write_line(rep, std::string(77, '-'));
  write_line(rep, "     Load and Resistance Factors by Load Combinations for LRFD Analyses      ");
  write_line(rep, std::string(77, '-'));
  write_blank_lines(rep, 1);
  write_line(rep, Line().a("Number of Factored Load Combinations = ").i0(n_comb));
  write_blank_lines(rep, 1);
  // The narrow report leaves out the factor summary, whose rows are too wide for it.
  if (!narrow) {
    write_line(rep, "Summary of Load and Resistance Factors:");
    write_line(rep, std::string(39, '-'));
    write_blank_lines(rep, 1);
    write_line(rep, " No.    DL     LL     EQ     IM    Wind   Watr    Ice   Soil   Roof   Rain   Snow   Temp   Spec   M Rf   V Rf   Name");
    write_line(rep, "----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ---------------------");
    for (int c = 1; c <= n_comb; ++c) {
      const LrfdCombination& comb = p.lrfd_combinations(c);
      Line l = rep.line();
      l.i(c, 3).a(" ");
      for (int t = 1; t <= kLrfdLoadTypes; ++t) {
        // A factor of zero or less is shown as "--" in a seven-character cell, the same width as
        // f(factor, 7, 2), so the columns stay aligned.
        if (comb.factors(t) > 0.0) {
          l.f(comb.factors(t), 7, 2);
        } else {
          l.a("    -- ");
        }
      }
      l.f(comb.phi_moment, 7, 2).f(comb.phi_shear, 7, 2).x(3).a(comb.name.trimmed());
      write_line(rep, l);
    }
  }

  // The factored loads of every combination: the sum over the load types of
  // factor times the unfactored load.
  write_blank_lines(rep, 3);
  write_line(rep, std::string(78, '-'));
  write_line(rep, Line().x(18).a("Computed Factored Loads for LRFD Analyses"));
  write_line(rep, std::string(78, '-'));
  write_blank_lines(rep, 1);
  const std::string_view force = si ? " kN" : " lbs";
  const std::string_view moment = si ? " kN-m" : " in-lbs";
  for (int c = 1; c <= n_comb; ++c) {
    LrfdCombination& comb = p.lrfd_combinations(c);
    double h = 0.0, m = 0.0, q = 0.0;
    for (int t = 1; t <= kLrfdLoadTypes; ++t) {
      // Example: factors DL 1.25 and LL 1.75 with the sums above give h = 1.25 * 1000 + 1.75 * 500
      // = 2125; negative factors are added here as well.
      h += comb.factors(t) * sum_h[t - 1];
      m += comb.factors(t) * sum_m[t - 1];
      q += comb.factors(t) * sum_q[t - 1];
    }
    // The results are kept in the combination so that the totals table, the batter transform and
    // the thrust list read them.
    comb.factored_shear = h;
    comb.factored_moment = m;
    comb.factored_axial = q;
    write_line(rep, Line().a("Factored Load Combination No. ").i0(c));
    write_line(rep, std::string(33, '-'));
    write_blank_lines(rep, 1);
    write_line(rep, Line().a("Load Combination Name = ").a(comb.name.view()));
    write_blank_lines(rep, 1);
    write_line(rep, rep.line().a("Structural Resistance Factor for Flexure =").f(comb.phi_moment, 6, 3));
    write_line(rep, rep.line().a("Structural Resistance Factor for Shear   =").f(comb.phi_shear, 6, 3));
    write_blank_lines(rep, 1);
    Line f = rep.line();
    f.a("Factored Load = ");
    for (int t = 1; t <= kLrfdLoadTypes; ++t) {
      // Only factors above zero are written in the equation, while the sums above use every
      // factor.
      if (comb.factors(t) <= 0.0) continue;
      if (t > 1) f.a(" +");
      f.f(comb.factors(t), 5, 2).a(kTerms[t - 1]);
    }
    f.a(" ");
    write_line(rep, f);
    write_blank_lines(rep, 1);
    write_line(rep, rep.line().a("Factored Horizontal Force = ").f(h, 24, 2).a(force));
    write_line(rep, rep.line().a("Factored Vertical Force   = ").f(q, 24, 2).a(force));
    write_line(rep, rep.line().a("Factored Moment           = ").f(m, 24, 2).a(moment));
    write_blank_lines(rep, 1);
  }

  // The table of factored loads by combination.
  const std::string dash_wide = std::string(16, '-') + "   " + std::string(16, '-') + "   " + std::string(16, '-') + "   " +
                                std::string(16, '-') + "   " + std::string(62, '-');
  write_blank_lines(rep, 1);
  write_line(rep, "Totals of Factored Loads by Load Combination:");
  write_line(rep, std::string(45, '-'));
  write_blank_lines(rep, 2);
  // The wide layout adds the combination name column under dash_wide; the narrow one has four
  // columns and no names.
  if (!narrow) {
    write_line(rep, "      Load             Factored           Factored           Factored      ");
    write_line(rep, "   Combination       Horiz. Force          Moment           Vert. Force     Load Combination Name  ");
    write_line(rep, si ? "     Number               kN                kN-m                kN         "
                       : "     Number               lbs              in-lbs               lbs        ");
    write_line(rep, dash_wide);
  } else {
    write_line(rep, "      Load             Factored           Factored           Factored    ");
    write_line(rep, "   Combination       Horiz. Force          Moment           Vert. Force  ");
    write_line(rep, si ? "     Number               kN                kN-m                kN       "
                       : "     Number               lbs              in-lbs               lbs      ");
    write_line(rep, "----------------   ----------------   ----------------   ----------------");
  }
  for (int c = 1; c <= n_comb; ++c) {
    const LrfdCombination& comb = p.lrfd_combinations(c);
    Line l = rep.line();
    l.i(c, 9).x(7).f(comb.factored_shear, 19, 2).f(comb.factored_moment, 19, 2).f(comb.factored_axial, 19, 2);
    if (!narrow) l.x(3).a(comb.name.view());
    write_line(rep, l);
  }

  // Loads transformed into the axes of a battered pile.
  const double b = p.batter;
  // The batter is an angle in radians, printed in degrees below; a magnitude of at most 1e-6
  // counts as a vertical pile, and the stored loads are left as they are.
  if (std::fabs(b) > 1.0e-6) {
    const double cb = std::cos(b), sb = std::sin(b);
    write_blank_lines(rep, 2);
    write_line(rep, "Factored Loads Transformed for Pile Batter by Load Combination:");
    write_line(rep, std::string(63, '-'));
    write_blank_lines(rep, 1);
    write_line(rep, "Horizontal and vertical loads are transformed into transverse shear and axial loads");
    write_line(rep, "using the following:");
    write_blank_lines(rep, 1);
    write_line(rep, rep.line().a("Pile PileBatter = ").f(b * 180.0 / kPi, 7, 3).a(" degrees"));
    write_blank_lines(rep, 1);
    write_line(rep, "Transformation Matrix and Equations:");
    write_blank_lines(rep, 1);
    write_line(rep, rep.line().a("   T(1,1) =  Cos(PileBatter) = ").f(cb, 8, 4).a("   T(1,2) = Sin(PileBatter) = ").f(sb, 8, 4));
    write_blank_lines(rep, 1);
    write_line(rep, rep.line().a("   T(2,1) = -Sin(PileBatter) = ").f(-sb, 8, 4).a("   T(2,2) = Cos(PileBatter) = ").f(cb, 8, 4));
    write_blank_lines(rep, 2);
    write_line(rep, "   Shear Force = T(1,1) * Horiz. Force + T(1,2) * Vertical Force");
    write_line(rep, "   Axial Force = T(2,1) * Horiz. Force + T(2,2) * Vertical Force");
    write_blank_lines(rep, 2);
    write_line(rep, "      Load             Factored           Factored          Factored");
    write_line(rep, "  Combination         Shear Force          Moment          Axial Force      Load Combination Name  ");
    write_line(rep, dash_wide);
    for (int c = 1; c <= n_comb; ++c) {
      LrfdCombination& comb = p.lrfd_combinations(c);
      // Example: batter 0.1 rad (cos 0.9950, sin 0.0998), horizontal 1000 and vertical 5000 give
      // shear 995.0 + 499.2 = 1494.2 and axial -99.8 + 4975.0 = 4875.2.
      double shear = cb * comb.factored_shear + sb * comb.factored_axial;
      double axial = -sb * comb.factored_shear + cb * comb.factored_axial;
      // The stored shear and axial loads are overwritten, so the thrust list below uses the
      // transformed axial force; the moment is not changed.
      comb.factored_shear = shear;
      comb.factored_axial = axial;
      write_line(rep, rep.line().i(c, 9).x(7).f(shear, 19, 2).f(comb.factored_moment, 19, 2).f(axial, 19, 2).a(comb.name.view()));
    }
  }

  // The LRFD combinations are the load cases of the run.
  p.n_load_cases = n_comb;

  // The distinct factored axial thrusts, increasing: the thrusts of the
  // moment-curvature tables.
  double list[kMaxLrfdCombinations];
  // list has room for kMaxLrfdCombinations values, and n_comb is clamped to that, so every
  // combination fits.
  for (int c = 1; c <= n_comb; ++c) list[c - 1] = p.lrfd_combinations(c).factored_axial;
  std::sort(list, list + n_comb);
  int n = 0;
  for (int k = 0; k < n_comb; ++k) {
    // Sorting first brings equal thrusts together, so each value needs to be compared only with
    // the last one kept. Example: axial loads 300, 100, 300, 200 sort to 100, 200, 300, 300 and
    // leave 100, 200, 300 with n = 3.
    if (n > 0 && std::fabs(list[k] - list[n - 1]) < 1.0e-15) continue;
    list[n++] = list[k];
  }
  write_blank_lines(rep, 2);
  write_line(rep, "Sorted Values of Axial Thrust Forces Sorted for LRFD Computations:");
  write_line(rep, std::string(66, '-'));
  write_blank_lines(rep, 1);
  write_line(rep, Line().a("Number of Unique Axial Thrust Values = ").i0(n));
  write_blank_lines(rep, 1);
  write_line(rep, "Number   Factored Axial Thrust");
  write_line(rep, "------   ---------------------");
  for (int k = 0; k < n; ++k) write_line(rep, rep.line().i(k + 1, 4).f(list[k], 16, 3));
  for (int c = 1; c <= n_comb; ++c) {
    LrfdCombination& comb = p.lrfd_combinations(c);
    // thrust_index is the 1-based position of the combination's axial load in the sorted list, or
    // 0 when none matches; in the example, both combinations with 300 get index 3.
    comb.thrust_index = 0;
    for (int k = 0; k < n; ++k)
      if (std::fabs(list[k] - comb.factored_axial) < 1.0e-15) {
        comb.thrust_index = k + 1;
        break;
      }
  }
  // In SI the thrusts are stored unchanged; otherwise they are divided by kPoundsPerKip. Only the
  // first kMaxThrusts distinct values are stored.
  const double to_list = si ? 1.0 : 1.0 / kPoundsPerKip;
  p.n_thrusts = std::min(n, kMaxThrusts);
  for (int k = 1; k <= p.n_thrusts; ++k) p.thrusts(k) = list[k - 1] * to_list;
}

}  // namespace varko
