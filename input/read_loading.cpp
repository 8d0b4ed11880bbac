// Pile-head loads: LOADING, AXIAL THRUST LOADS, LRFD LOADS, LRFD FACTORS AND
// CASES and SOIL MOVEMENTS.

#include <algorithm>

#include "core/units.hpp"
#include "input/free_format.hpp"
#include "output/diagnostics.hpp"
#include "output/fortran_format.hpp"

namespace varko::detail {
namespace {

// Points of a distributed-load profile: point number, depth, intensity.
// US customary depths are read in feet and kept in inches from here on.
bool read_dist_points(InputReader& in, DistLoadProfile& prof, int m) {
  if (!in.count_fits("points of a distributed-load profile", m, kMaxDistLoadPoints)) return false;
  const double scale = in.problem().options.units == UnitSystem::kUscs ? kInchesPerFoot : 1.0;
  prof.n_points = 0;
  InputReader::CountScope counted(in, "distributed-load points", m);
  for (int k = 1; k <= m; ++k) {
    counted.at(k);
    int number = 0;
    DistLoadPoint& pt = prof.points(k);
    if (!in.values("a distributed-load point (number, depth, intensity)", number, pt.depth, pt.intensity)) return false;
    pt.depth *= scale;
  }
  prof.n_points = m > 0 ? m : 0;
  return true;
}

void report_lines(Diagnostics& d, std::initializer_list<std::string_view> lines) {
  Channel& rep = d.report_channel();
  for (std::string_view l : lines) write_line(rep, l);
}

void lrfd_error(Diagnostics& d, InputError n, std::initializer_list<std::string_view> body) {
  Channel& rep = d.report_channel();
  write_blank_lines(rep, 2);
  write_line(rep, error_heading(n, 5));
  write_blank_lines(rep, 2);
  report_lines(d, body);
  write_blank_lines(rep, 2);
  d.stop(n);
}

bool read_movement_profile(InputReader& in, SoilMovementProfile& prof) {
  Diagnostics& d = in.diag();
  int n = 0;
  if (!in.values("the number of soil movement points", n)) return false;
  if (n < 2 || n > kMaxSoilMovementPoints) {
    for (Channel* ch : {&d.message_channel(), &d.report_channel()}) {
      write_line(*ch, error_heading(InputError::kSoilMovementLines));
      write_blank_lines(*ch, 1);
      write_line(*ch, Line().a("Number of lines specified for soil movement data = ").i0(n));
      write_line(*ch, "The number of lines of soil movement data cannot be less than 2 or exceed 100.");
      write_blank_lines(*ch, 1);
    }
    d.stop(InputError::kSoilMovementLines);
    return false;
  }
  // SI movements are given in millimetres.
  const double scale = in.problem().options.units == UnitSystem::kSi ? 1.0 / kMillimetresPerMetre : 1.0;
  prof.n_points = 0;
  InputReader::CountScope counted(in, "soil movement points", n);
  for (int k = 1; k <= n; ++k) {
    counted.at(k);
    int number = 0;
    SoilMovementPoint& pt = prof.points(k);
    if (!in.values("a soil movement point (number, depth, movement)", number, pt.depth, pt.movement)) return false;
    pt.movement *= scale;
  }
  prof.n_points = n;
  return true;
}

}  // namespace

void read_loading(InputReader& in) {
  Diagnostics& d = in.diag();
  ProblemData& p = in.problem();
  write_line(d.message_channel(), "Reading pile head loading data");
  int n = 0;
  if (!in.values("the number of load cases", n)) return;
  if (!in.count_fits("pile-head load cases", n, kMaxLoadCases)) return;
  p.n_load_cases = 0;
  InputReader::CountScope counted(in, "load cases", n);
  for (int k = 1; k <= n; ++k) {
    counted.at(k);
    LoadCase& lc = p.load_cases(k);
    int number = 0, type = 0;
    if (!in.values("a load case line (number, load type, condition 1, condition 2, axial thrust, flag)", number, type,
                   lc.condition1, lc.condition2, lc.axial, lc.length_flag))
      return;
    if (type < code(HeadLoadType::kShearMoment) || type > code(HeadLoadType::kDeflectionSlope)) {
      in.reject_last_line("INPUT ERROR - The load type of a pile-head load case must be 1 to 5");
      return;
    }
    lc.load_type = static_cast<HeadLoadType>(type);
    // Flag 1 turns the study of top deflection against pile length off.
    lc.run_length_study = lc.length_flag != 1;
    p.n_load_cases = k;
  }
  const Options& o = p.options;
  if (o.dist_load_one) {
    int m = 0;
    if (!in.values("the number of distributed-load points", m)) return;
    if (m <= 0) {
      p.dist_load.n_points = 0;
      for (int k = 1; k <= kMaxLoadCases; ++k) p.load_cases(k).dist_load.n_points = 0;
    } else if (!read_dist_points(in, p.dist_load, m)) {
      return;
    }
  }
  if (o.dist_load_all) {
    for (int k = 1; k <= p.n_load_cases; ++k) {
      int m = 0;
      if (!in.values("the number of distributed-load points of a load case", m)) return;
      if (!read_dist_points(in, p.load_cases(k).dist_load, m)) return;
    }
  }
}

void read_axial_thrust_loads(InputReader& in) {
  Diagnostics& d = in.diag();
  ProblemData& p = in.problem();
  write_line(d.message_channel(), "Reading axial thrust force data for EI-only computations");
  int n = 0;
  if (!in.values("the number of axial thrust values", n)) return;
  if (n <= 0) {
    p.n_load_cases = 1;
    p.load_cases(1).axial = 0.0;
    return;
  }
  if (!in.count_fits("axial thrust values", n, kMaxLoadCases)) return;
  InputReader::CountScope counted(in, "axial thrust values", n);
  for (int k = 1; k <= n; ++k) {
    counted.at(k);
    int index = 0;
    if (!in.values("an axial thrust line (index, thrust)", index, p.load_cases(k).axial)) return;
  }
  p.n_load_cases = n;
  // The thrusts are put in increasing order.
  double sorted[kMaxLoadCases] = {};
  for (int k = 1; k <= n; ++k) sorted[k - 1] = p.load_cases(k).axial;
  std::sort(sorted, sorted + n);
  for (int k = 1; k <= n; ++k) p.load_cases(k).axial = sorted[k - 1];
}

void read_lrfd_loads(InputReader& in) {
  Diagnostics& d = in.diag();
  ProblemData& p = in.problem();
  write_line(d.message_channel(), "Reading LRFD unfactored load data");
  int n = 0;
  if (!in.values("the number of LRFD load groups", n)) return;
  if (n < 1 || n > kMaxLrfdLoads) {
    lrfd_error(
        d, InputError::kLrfdLoadCount,
        {Line().a("Number of LRFD loads specified is ").i0(n).str(), "This is outside of the valid range to 1 to 100"});
    return;
  }
  p.n_lrfd_loads = 0;
  InputReader::CountScope counted(in, "LRFD load groups", n);
  for (int j = 1; j <= n; ++j) {
    counted.at(j);
    LrfdLoad& g = p.lrfd_loads(j);
    int number = 0, points = 0;
    if (!in.values("an LRFD load line (number, type, horizontal force, moment, axial force, points)", number,
                   g.load_type, g.shear, g.moment, g.axial, points))
      return;
    if (number != j) {
      lrfd_error(d, InputError::kLrfdLoadOrder,
                 {"Input appears to be out-of-order for LRFD loading",
                  Line().a("Input load number is ").i0(number).a(" and the expected load number is ").i0(j).str()});
      return;
    }
    if (g.load_type < 1 || g.load_type > kLrfdLoadTypes) {
      in.reject_last_line("INPUT ERROR - The LRFD load type must be 1 to 13");
      return;
    }
    g.dist_load.n_points = 0;
    if (points != 0 && (points < 2 || points > kMaxDistLoadPoints)) {
      Channel& rep = d.report_channel();
      write_blank_lines(rep, 2);
      write_line(rep, error_heading(InputError::kSectionLine, 5));
      write_line(rep, Line()
                          .a("Number of distributed load points for LRFD load number ")
                          .i0(j)
                          .a(" is outside of the valid range of 0 or 2 to 100."));
      write_line(rep, Line().a("The input number of distributed load points is ").i0(points));
      write_blank_lines(rep, 2);
      d.stop(InputError::kSectionLine);
      return;
    }
    for (int k = 1; k <= points; ++k) {
      int pn = 0;
      DistLoadPoint& pt = g.dist_load.points(k);
      if (!in.values("an LRFD distributed-load point (number, depth, intensity)", pn, pt.depth, pt.intensity)) return;
      if (pn != k) {
        lrfd_error(d, InputError::kLrfdLoadPoint,
                   {Line().a("Input appears to be out-of-order for LRFD distributed load ").i0(j).str(),
                    Line().a("Input distributed load point is ").i0(pn).str(),
                    Line().a(" and the expected point number is ").i0(k).str()});
        return;
      }
    }
    g.dist_load.n_points = points;
    p.n_lrfd_loads = j;
  }
}

void read_lrfd_factors(InputReader& in) {
  Diagnostics& d = in.diag();
  ProblemData& p = in.problem();
  write_line(d.message_channel(), "Reading LRFD load and resistance factor data ");
  int n = 0;
  if (!in.values("the number of LRFD load combinations", n)) return;
  if (n < 1 || n > kMaxLrfdCombinations) {
    Channel& rep = d.report_channel();
    write_blank_lines(rep, 2);
    write_line(rep, error_heading(InputError::kLrfdCombinationCount, 5));
    write_blank_lines(rep, 2);
    write_line(rep, "Number of LRFD load combinations outside of the valid range of 1 to 100.");
    write_blank_lines(rep, 2);
    write_line(rep, Line().a("Number of LRFD load combinations input is ").i0(n));
    write_blank_lines(rep, 2);
    d.stop(InputError::kLrfdCombinationCount);
    return;
  }
  // Error 72 is recorded when it is found, and the remaining combinations are
  // still read; it is put back when the section is complete.
  int pending = 0;
  p.n_lrfd_combinations = 0;
  InputReader::CountScope counted(in, "LRFD load combinations", n);
  for (int c = 1; c <= n; ++c) {
    counted.at(c);
    LrfdCombination& comb = p.lrfd_combinations(c);
    Table<double, kLrfdLoadTypes>& f = comb.factors;
    int number = 0;
    if (!in.values("an LRFD combination line (number, 13 load factors, two resistance factors)", number, f(1), f(2),
                   f(3), f(4), f(5), f(6), f(7), f(8), f(9), f(10), f(11), f(12), f(13), comb.phi_moment,
                   comb.phi_shear))
      return;
    if (!in.text_line("the name of an LRFD load combination", comb.name)) return;
    if (comb.phi_moment <= 0.0) comb.phi_moment = 0.75;
    if (comb.phi_shear <= 0.0) comb.phi_shear = 0.75;
    p.n_lrfd_combinations = c;
    double sum = 0.0;
    for (int k = 1; k <= kLrfdLoadTypes; ++k) sum += f(k);
    if (sum <= 0.0) {
      Channel& rep = d.report_channel();
      write_blank_lines(rep, 2);
      write_line(rep, error_heading(InputError::kLrfdFactorsZero, 5));
      write_blank_lines(rep, 2);
      write_line(rep, "All input load factors for LRFD analysis are zero.");
      write_blank_lines(rep, 2);
      write_line(rep, Line().a("The number of the LRFD load combination in error is ").i0(c));
      write_blank_lines(rep, 2);
      d.stop(InputError::kLrfdFactorsZero);
      pending = d.error_number;
      d.error_number = 0;
    }
  }
  if (pending != 0) d.error_number = pending;
}

void read_soil_movements(InputReader& in) {
  Diagnostics& d = in.diag();
  ProblemData& p = in.problem();
  if (!p.options.soil_movement_one && !p.options.soil_movement_all) in.section_skipped("UseSoilMovement ONE");
  if (p.options.soil_movement_one) {
    write_line(d.message_channel(), "Reading soil movement data");
    read_movement_profile(in, p.soil_movement);
  } else if (p.options.soil_movement_all) {
    write_line(d.message_channel(), "Reading multiple soil movement profile data");
    for (int k = 1; k <= p.n_load_cases; ++k) {
      if (!read_movement_profile(in, p.load_cases(k).soil_movement)) return;
    }
  }
}

}  // namespace varko::detail
