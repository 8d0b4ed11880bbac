#include "report/section_report.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "core/units.hpp"
#include "output/fortran_format.hpp"
#include "output/plot.hpp"
#include "output/report.hpp"
#include "section/materials.hpp"

namespace varko {

namespace {

using enum SectionType;

constexpr int kLabelColumn = 56;  // "= " of the property lines
constexpr double kPi = std::numbers::pi;
constexpr double kResistanceFactors[] = {0.65, 0.70, 0.75};  // ACI 318 tied, spiral, tension-controlled

// Report forces, stresses and moments from section units (kips, ksi, kip-in):
// the report's labels are lbs, psi and in-lb in USCS.
double to_report(const SectionStyle& st, double v) { return is_uscs(st.units) ? v * kPoundsPerKip : v; }

std::string trimmed(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return std::string(s);
}
std::string length_unit(const SectionStyle& st) { return trimmed(st.labels.length); }
std::string area_unit(const SectionStyle& st) { return "sq. " + length_unit(st); }
std::string stress_unit(const SectionStyle& st) { return trimmed(st.labels.stress); }
std::string force_unit(const SectionStyle& st) { return trimmed(st.labels.force); }
std::string moment_unit(const SectionStyle& st) { return trimmed(st.labels.moment); }

void underlined(Channel& rep, std::string_view heading) {
  write_line(rep, heading);
  write_line(rep, std::string(heading.size(), '-'));
}

// label, "= " at column 56, the value in the real-number field of width w, a blank and the unit.
void property(Channel& rep, std::string_view label, double value, std::string_view unit, int w = 12) {
  Line l = rep.line();
  l.a(label).t(kLabelColumn).a("= ");
  real_field(l, value, w).a(" ").a(unit);
  write_line(rep, l);
}

void fixed_property(Channel& rep, std::string_view label, double value, int w, int d, std::string_view unit) {
  write_line(rep, rep.line().a(label).t(kLabelColumn).a("= ").f_fit(value, w, d).a(" ").a(unit));
}

void count_property(Channel& rep, std::string_view label, int n, std::string_view one, std::string_view many) {
  write_line(rep, rep.line().a(label).t(kLabelColumn).a("= ").i(n, 12).a(" ").a(n == 1 ? one : many));
}

double circle_area(double d) { return kPi * d * d / 4.0; }
double tube_area(double d, double t) { return circle_area(d) - circle_area(d - 2.0 * t); }
double tube_inertia(double d, double t) { return kPi / 64.0 * (std::pow(d, 4) - std::pow(d - 2.0 * t, 4)); }

double bar_area_sum(const SectionWorkspace& s) {
  double a = 0.0;
  for (int b = 1; b <= std::min(s.n_bars, kMaxBars); ++b) a += s.bars(b).area;
  return a;
}

void heading_block(Channel& rep, std::string_view heading) {
  write_blank_lines(rep, 1);
  underlined(rep, heading);
}

void section_length(const SectionStyle& st, Channel& rep, const PileSection& ps, bool prestressed_wide) {
  const double len = is_uscs(st.units) ? ps.length / kInchesPerFoot : ps.length;
  const std::string unit = trimmed(st.labels.long_length);
  if (prestressed_wide)
    fixed_property(rep, "Length of Section", len, 10, 3, unit);
  else
    property(rep, "Length of Section", len, unit);
}

void bar_lines(const SectionWorkspace& s, Channel& rep) {
  count_property(rep, "Number of Reinforcing Bars", s.n_bars, "bar", "bars");
}

void spacing_lines(const SectionStyle& st, const SectionWorkspace& s, Channel& rep, const PileSection& ps) {
  const std::string len = length_unit(st);
  if (s.positions_computed) property(rep, "Edge-to-Edge Bar Spacing", s.edge_spacing, len);
  property(rep, "Maximum Concrete Aggregate Size", ps.concrete.aggregate, len);
  if (s.positions_computed && ps.concrete.aggregate > 0.0)
    fixed_property(rep, "Ratio of Bar Spacing to Aggregate Size", s.edge_spacing / ps.concrete.aggregate, 12, 2, "");
}

void write_dimensions(Channel& rep, const SectionStyle& st, const PileSection& ps, const SectionWorkspace& s) {
  const std::string len = length_unit(st), area = area_unit(st), stress = stress_unit(st);
  const double as = bar_area_sum(s);
  switch (ps.type) {
    case kRectangularConcrete: {
      heading_block(rep, "Dimensions and Properties of Rectangular Concrete Pile:");
      section_length(st, rep, ps, false);
      property(rep, "Depth of Section", ps.section_depth, len);
      property(rep, "Width of Section", ps.section_width, len);
      bar_lines(s, rep);
      property(rep, "Yield Stress of Reinforcing Bars", ps.rebar.fy, stress);
      property(rep, "Modulus of Elasticity of Reinforcing Bars", ps.rebar.modulus, stress);
      property(rep, "Compressive Strength of Concrete", ps.concrete.fc, stress);
      property(rep, "Modulus of Rupture of Concrete", to_report(st, s.fr), stress);
      const double ag = ps.section_depth * ps.section_width;
      property(rep, "Gross Area of Pile", ag, area);
      property(rep, "Total Area of Reinforcing Steel", as, area);
      property(rep, "Area Ratio of Steel Reinforcement", ag > 0.0 ? 100.0 * as / ag : 0.0, "percent");
      write_blank_lines(rep, 1);
      write_line(rep, "Reinforcing Bar Details:");
      write_line(rep, "   Bar              Bar           Bar Diam.        Bar Area          Bar X            Bar Y");
      write_line(rep, rep.line().a("  Number           Index").t(38).a(len).t(53).a(area).t(73).a(len).t(89).a(len));
      write_line(rep, std::string(92, '-'));
      for (int b = 1; b <= std::min(ps.rebar.n_bars, kMaxBars); ++b) {
        const RebarBar& bar = ps.rebar.bars(b);
        write_line(rep, rep.line()
                            .i(b, 5)
                            .i(bar.index, 17)
                            .x(5)
                            .x(5)
                            .f(bar.diameter, 12, 6)
                            .x(5)
                            .f(bar.area, 12, 6)
                            .x(5)
                            .f(bar.x, 12, 6)
                            .x(5)
                            .f(bar.y, 12, 6));
      }
      break;
    }
    case kDrilledShaft: {
      heading_block(rep, "Dimensions and Properties of Drilled Shaft (Bored Pile):");
      section_length(st, rep, ps, false);
      property(rep, "Shaft Diameter ", ps.diameter, len);
      property(rep, "Concrete Cover Thickness", ps.rebar.cover, len);
      bar_lines(s, rep);
      property(rep, "Yield Stress of Reinforcing Bars", ps.rebar.fy, stress);
      property(rep, "Modulus of Elasticity of Reinforcing Bars", ps.rebar.modulus, stress);
      const double ag = circle_area(ps.diameter);
      property(rep, "Gross Area of Shaft", ag, area);
      property(rep, "Total Area of Reinforcing Steel", as, area);
      fixed_property(rep, "Area Ratio of Steel Reinforcement ", ag > 0.0 ? 100.0 * as / ag : 0.0, 12, 2, "percent");
      spacing_lines(st, s, rep, ps);
      property(rep, "Offset of Center of Rebar Cage from Center of Pile", ps.rebar.cage_offset, len);
      break;
    }
    case kCasedShaft:
    case kCasedShaftWithCore: {
      const bool core = ps.type == kCasedShaftWithCore;
      heading_block(rep, !core ? "Dimensions and Properties of Drilled Shaft (Bored Pile) with Permanent Casing:"
                         : ps.core_filled
                             ? "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Filled Core:"
                             : "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Hollow Core:");
      section_length(st, rep, ps, false);
      const SteelTube& c = ps.casing;
      property(rep, "Outer Diameter of Casing", c.outer_diameter, len);
      property(rep, "Concrete Cover Thickness Inside Casing", ps.rebar.cover, len);
      property(rep, "Casing Wall Thickness", c.wall, len);
      property(rep, "Moment of Inertia of Steel Casing", tube_inertia(c.outer_diameter, c.wall), len + "^4");
      if (core) {
        property(rep, "Outside Diameter of Core", ps.core.outer_diameter, len);
        property(rep, "Core Wall Thickness", ps.core.wall, len);
        property(rep, "Moment of Inertia of Steel Core", tube_inertia(ps.core.outer_diameter, ps.core.wall),
                 len + "^4");
      }
      property(rep, "Yield Stress of Casing", c.fy, stress);
      property(rep, "Elastic Modulus of Casing", c.modulus, stress);
      if (core) {
        property(rep, "Yield Stress of Core", ps.core.fy, stress);
        property(rep, "Elastic Modulus of Core", ps.core.modulus, stress);
      }
      bar_lines(s, rep);
      property(rep, "Area of Single Reinforcing Bar", ps.rebar.bar_area, area);
      if (core) property(rep, "Area of All Reinforcing Bars", as, area);
      spacing_lines(st, s, rep, ps);
      property(rep, "Offset of Center of Rebar Cage from Center of Pile", ps.rebar.cage_offset, len);
      property(rep, "Yield Stress of Reinforcing Bars", ps.rebar.fy, stress);
      property(rep, "Modulus of Elasticity of Reinforcing Bars", ps.rebar.modulus, stress);
      const double ag = circle_area(c.outer_diameter);
      const double a_casing = tube_area(c.outer_diameter, c.wall);
      const double a_core = core ? tube_area(ps.core.outer_diameter, ps.core.wall) : 0.0;
      double a_concrete = ag - a_casing - a_core - as;
      if (core && !ps.core_filled) a_concrete -= circle_area(ps.core.outer_diameter - 2.0 * ps.core.wall);
      property(rep, "Gross Area of Pile", ag, area);
      property(rep, "Area of Concrete", a_concrete, area);
      property(rep, "Cross-sectional Area of Steel Casing", a_casing, area);
      if (core) property(rep, "Cross-sectional Area of Steel Core", a_core, area);
      const double steel = a_casing + a_core + as;
      property(rep, core ? "Area of All Steel (Casing, Core, and Bars)" : "Area of All Steel (Casing and Bars)", steel,
               area);
      fixed_property(rep,
                     core ? "Area Ratio of All Steel to Gross Area" : "Area Ratio of All Steel to Gross Area of Pile",
                     ag > 0.0 ? 100.0 * steel / ag : 0.0, 12, 2, "percent");
      if (core) {
        write_line(rep, ps.core_filled ? "Note that the core is assumed to be filled with concrete."
                                       : "Note that the core is assumed to be void of concrete.");
      }
      break;
    }
    case kSteelPipe: {
      heading_block(rep, "Dimensions and Properties of Steel Pipe Pile:");
      section_length(st, rep, ps, false);
      const SteelTube& p = ps.pipe;
      const double d = p.outer_diameter, t = p.wall, inner = d - 2.0 * t;
      const double z = (d * d * d - inner * inner * inner) / 6.0;  // plastic modulus of a tube
      property(rep, "Outer Diameter of Pipe", d, len);
      property(rep, "Pipe Wall Thickness", t, len);
      property(rep, "Yield Stress of Pipe", p.fy, stress);
      property(rep, "Elastic Modulus", p.modulus, stress);
      property(rep, "Cross-sectional Area", tube_area(d, t), area);
      property(rep, "Moment of Inertia", tube_inertia(d, t), len + "^4");
      property(rep, "Elastic Bending Stiffness", p.modulus * tube_inertia(d, t), force_unit(st) + "-" + len + "^2");
      property(rep, "Plastic Modulus, Z", z, len + "^3");
      property(rep, "Plastic Moment Capacity = Fy Z", p.fy * z, moment_unit(st));
      break;
    }
    default: {
      static constexpr const char* kHeadings[] = {
          "Dimensions and Properties of Circular Prestressed Pile:",
          "Dimensions and Properties of Hollow Core Circular Prestressed Pile:",
          "Dimensions of Square Prestressed Pile Section:",
          "Dimensions and Properties of Square Prestressed Pile Section with Hollow Core:",
          "Dimensions and Properties of Octagonal Prestressed Pile:",
          "Dimensions and Properties of Octagonal Prestressed Pile Section with Hollow Core:"};
      if (!is_prestressed(ps.type)) return;
      heading_block(rep, kHeadings[code(ps.type) - code(kCircularPrestressed)]);
      section_length(st, rep, ps, ps.type >= kSquarePrestressed);
      const auto line = [&](std::string_view label, double v) { fixed_property(rep, label, v, 10, 3, len); };
      switch (ps.type) {
        case kCircularPrestressed:
          line("Diameter", ps.diameter);
          break;
        case kCircularPrestressedVoid:
          line("Outside Diameter", ps.diameter);
          line("Inside Diameter ", ps.void_diameter);
          break;
        case kSquarePrestressed:
          line("Pile Width    ", ps.diameter);
          line("Corner Chamfer", ps.chamfer);
          break;
        case kSquarePrestressedVoid:
          line("Pile Width", ps.diameter);
          line("Corner Chamfer", ps.chamfer);
          line("Inside Void Diameter", ps.void_diameter);
          break;
        case kOctagonalPrestressed:
          line("Pile Width", ps.diameter);
          break;
        default:
          line("Pile Width", ps.diameter);
          line("Inside Void Diameter", ps.void_diameter);
          break;
      }
      break;
    }
  }
}

void write_strand_details(Channel& rep, const SectionStyle& st, const PileSection& ps, const SectionWorkspace& s) {
  const bool si = !is_uscs(st.units);
  static constexpr const char* kTypes[] = {"=    PCI 250",          "=    PCI 270",
                                           "=    PCI 300",          "= Smooth 145 ksi bars",
                                           "= Smooth 160 ksi bars", "= Deformed bars (150-160 ksi)"};
  const int type = std::clamp(ps.strands.strand_type, 0, 5);
  write_blank_lines(rep, 1);
  underlined(rep, "Prestressing Strand Details:");
  write_line(rep, rep.line().a("Strand Type").t(kLabelColumn).a(kTypes[type]));
  write_line(rep, rep.line()
                      .a("Yield Stress, fpu")
                      .t(kLabelColumn)
                      .a("= ")
                      .f(to_report(st, s.fpu), 10, 0)
                      .a(" ")
                      .a(stress_unit(st)));
  if (type == 0) {
    write_line(rep, "Stress-strain curve defined using PCI 250 7-wire Lo-lax equation");
    write_line(rep, "If eps > 0.0076, fps (ksi) = 250 - 0.04/(eps-0.0064)");
  } else if (type == 1) {
    write_line(rep, "Stress-strain curve defined using PCI 270 7-wire Lo-lax equation");
    write_line(rep, "If eps > 0.0086 fpu (ksi) = 270 - 0.04/(eps-0.007)");
  } else if (type == 2) {
    write_line(rep, "Stress-strain curve defined using grade 300 equation");
    write_line(rep, "If eps > 0.0088846 fpu (ksi) = 300 - (0.0835/(eps-0.0071)))");
  }
  const std::string len = length_unit(st);
  write_line(rep, rep.line().a("Number of Reinforcing Strands").t(kLabelColumn).a("= ").i(s.n_bars, 10));
  const double single_area = s.n_bars > 0 ? s.bars(1).area : 0.0;
  write_line(rep, rep.line()
                      .a("Cross-sectional Area of Single Strand")
                      .t(kLabelColumn)
                      .a("= ")
                      .f(single_area, 10, si ? 7 : 3)
                      .a(" ")
                      .a(area_unit(st)));
  write_line(rep, rep.line()
                      .a("Concrete Cover Thickness Over Strands")
                      .t(kLabelColumn)
                      .a("= ")
                      .f(ps.strands.cover, 10, si ? 5 : 3)
                      .a(" ")
                      .a(len));
  write_blank_lines(rep, 1);
  underlined(rep, "Prestressing Strand Geometry:");
  write_line(rep, "Strand     Diameter       Area            X             Y");
  write_line(rep, rep.line().t(12).a(len).t(26).a(area_unit(st)).t(41).a(len).t(55).a(len));
  write_line(rep, std::string(60, '-'));
  for (int b = 1; b <= std::min(s.n_bars, kMaxBars); ++b) {
    const SectionBar& bar = s.bars(b);
    const int d = si ? 6 : 3;
    write_line(rep, rep.line().i(b, 4).f(bar.diameter, 14, d).f(bar.area, 14, d).f(bar.x, 14, d).f(bar.y, 14, d));
  }
}

void write_capacity_block(Channel& rep, const SectionStyle& st, const SectionWorkspace& s, SectionType type,
                          const AxialCapacities& cap) {
  const std::string force = force_unit(st);
  write_blank_lines(rep, 1);
  underlined(rep, "Axial Structural Capacities:");
  const char* label = type == kSteelPipe ? "Nom. Axial Structural Capacity = Fy As"
                                         : "Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As";
  fixed_property(rep, label, to_report(st, cap.compression), 12, 3, force);
  if (type != kSteelPipe)
    fixed_property(rep, "Tensile Load for Cracking of Concrete", to_report(st, s.cracking_tension_load), 12, 3, force);
  fixed_property(rep, "Nominal Axial Tensile Capacity", to_report(st, cap.tension), 12, 3, force);
  write_blank_lines(rep, 2);
}

void write_bar_positions(Channel& rep, const SectionStyle& st, const PileSection& ps, const SectionWorkspace& s) {
  const bool us = is_uscs(st.units);
  write_line(rep, "Reinforcing Bar Dimensions and Positions Used in Computations:");
  write_blank_lines(rep, 1);
  write_line(rep, "     Bar          Bar Diam.      Bar Area          X              Y     ");
  write_line(rep, us ? "    Number         inches         sq. in.        inches         inches  "
                     : "    Number         meters         sq. m.         meters         meters  ");
  write_line(rep, std::string(72, '-'));
  const auto coordinate = [](Line& l, double v) -> Line& {
    // A coordinate on an axis is written as a clean 0, not as rounding noise.
    if (std::fabs(v) <= 9.9999e-6) return l.f(0.0, 12, 5);
    return real_field(l, v, 12);
  };
  for (int b = 1; b <= std::min(s.n_bars, kMaxBars); ++b) {
    const SectionBar& bar = s.bars(b);
    Line l = rep.line();
    l.i(b, 7).x(8);
    real_field(l, bar.diameter, 12).x(3);
    real_field(l, bar.area, 12).x(3);
    coordinate(l, bar.x).x(3);
    coordinate(l, bar.y);
    write_line(rep, l);
  }
  write_line(rep, s.positions_computed ? "NOTE: The positions of the above rebars were computed by Varko"
                                       : "NOTE: The positions of the above rebars were input by the user");
  write_blank_lines(rep, 1);
  if (s.n_bars >= 2) {
    Line l = rep.line();
    l.a("Minimum spacing between any two bars not equal to zero = ");
    real_field(l, s.min_clear_spacing, 12).a(us ? " inches" : " meters");
    write_line(rep, l);
    write_line(rep, rep.line().a("between bars ").i0(s.min_spacing_bar1).a(" and ").i0(s.min_spacing_bar2));
    if (ps.concrete.aggregate != 0.0) {
      Line r = rep.line();
      r.a("Spacing to aggregate size ratio = ");
      real_field(r, s.min_clear_spacing / ps.concrete.aggregate, 12);
      write_line(rep, r);
    }
  }
}

void write_prestress_block(Channel& rep, const SectionStyle& st, const PileSection& ps, const SectionWorkspace& s) {
  const bool si = !is_uscs(st.units);
  const std::string force = force_unit(st), stress = stress_unit(st), area = area_unit(st);
  const double ac = s.total_concrete_area, as = s.total_steel_area;
  write_blank_lines(rep, 1);
  underlined(rep, "Computation of Loss of Prestress:");
  fixed_property(rep, "Initial Prestressing Force", s.initial_prestress, 12, 3, force);
  fixed_property(rep, "Fraction of Loss of Prestress", ps.strands.loss_fraction, 12, 3, "");
  fixed_property(rep, "Effective Prestressing Force After Losses", s.effective_prestress, 12, 3, force);
  fixed_property(rep, "Area of Concrete, Ac      ", ac, 12, si ? 6 : 3, area);
  fixed_property(rep, "Area of Steel, As         ", as, 12, si ? 6 : 3, area);
  fixed_property(rep, "Stress in Concrete After Losses, f_pc", to_report(st, s.prestress_concrete_stress), 12, 3,
                 stress);
  fixed_property(rep, "Stress in Steel After Losses", to_report(st, -s.prestrain_strands * s.strand_modulus), 12, 3,
                 stress);
  fixed_property(rep, "Compressive Strain in Concrete After Losses", s.prestrain_concrete, 12, 7, "");
  fixed_property(rep, "Tensile Strain in Steel After Losses", s.prestrain_strands, 12, 7, "");
  fixed_property(rep, "Axial Tension Load for Cracking of Concrete", to_report(st, s.cracking_tension_load), 12, 3,
                 force);
  write_blank_lines(rep, 1);
  underlined(rep, "Estimated Structural Capacities Computed Using PCI Equations:");
  const double ag = ac + as;
  const double fpc = s.prestress_concrete_stress;
  fixed_property(rep, "Nom. Axial Cap., Pn = (0.85 f'c - 0.60 f_pc) Ag", to_report(st, (0.85 * s.fc - 0.60 * fpc) * ag),
                 12, 3, force);
  fixed_property(rep, "Unfac. Axial Load Cap. N  = (0.33 f'c - 0.27 f_pc) Ag",
                 to_report(st, (0.33 * s.fc - 0.27 * fpc) * ag), 12, 3, force);
  fixed_property(rep, "Axial Capacity in Tension, Nt = As fpu", to_report(st, as * s.fpu), 12, 3, force);
  // PCI Design Handbook estimates of the nominal moment capacity by pile shape.
  static constexpr const char* kFormula[] = {"Mn = 0.32 D As fpu ", "Mn = 0.34 D As fpu", "Mn = 0.37 D As fpu",
                                             "Mn = 0.38 D As fpu",  "Mn = 0.32 D As fpu", "Mn = 0.34 D As fpu"};
  static constexpr double kFactor[] = {0.32, 0.34, 0.37, 0.38, 0.32, 0.34};
  const int i = std::clamp(code(ps.type) - code(kCircularPrestressed), 0, 5);
  fixed_property(rep, std::string("Nom. Moment Capacity, ") + kFormula[i],
                 to_report(st, kFactor[i] * s.depth * as * s.fpu), 12, 3, moment_unit(st));
  write_line(rep, "Note:  The estimate of nominal moment capacity is based on equations that    ");
  write_line(rep, "assume compressive strength of concrete is 6,000 psi (41.4 MPa), the value   ");
  write_line(rep, "of prestress after losses is 700 psi (4.83 MPa), and axial thrust force is   ");
  write_line(rep, "zero. When input values for these factors are different, the estimated value ");
  write_line(rep, "of nominal moment capacity will differ from the capacity computed by Varko   ");
  write_line(rep, "and should be considered only as an approximate check.");
  write_blank_lines(rep, 1);
}

void write_concrete_properties(Channel& rep, const SectionStyle& st, const PileSection& ps, const SectionWorkspace& s) {
  const std::string stress = stress_unit(st);
  write_blank_lines(rep, 1);
  underlined(rep, "Concrete Properties:");
  property(rep, "Compressive Strength of Concrete", to_report(st, s.fc), stress);
  property(rep, "Modulus of Elasticity of Concrete", to_report(st, s.ec), stress);
  property(rep, s.has_strands ? "Modulus of Rupture of Prestressed Concrete" : "Modulus of Rupture of Concrete",
           to_report(st, s.fr), stress);
  property(rep, "Compression Strain at Peak Stress", s.e0, "");
  property(rep, "Tensile Strain at Fracture of Concrete", s.ecr, "");
  property(rep, "Maximum Coarse Aggregate Size", ps.concrete.aggregate, length_unit(st));
}

// Column identifiers of the moment-curvature tables.
enum Column { kCurv = 1, kMom, kEI, kAxis, kComp, kTens, kConc, kSteel, kMsg, kCasing, kCore, kTotal };

struct ColumnHeader {
  const char* title1;
  const char* title2;
  const char* uscs;
  const char* si;
};

constexpr ColumnHeader kHeaders[] = {
    {"", "", "", ""},
    {"Bending", "Curvature", "rad/in.", "rad/m"},
    {"Bending", "Moment", "in-kip", "kN-m"},
    {"Bending", "Stiffness", "kip-in2", "kN-m2"},
    {"Depth to", "N Axis", "in", "m"},
    {"Max Comp", "Strain", "in/in", "m/m"},
    {"Max Tens", "Strain", "in/in", "m/m"},
    {"Max Conc", "Stress", "ksi", "kPa"},
    {"Max Steel", "Stress", "ksi", "kPa"},
    {"Run", "Msg", "", ""},
    {"Max Casing", "Stress", "ksi", "kPa"},
    {"Max Core", "Stress", "ksi", "kPa"},
    {"Max Total", "Stress", "ksi", "kPa"},
};

int table_columns(const SectionStyle& st, const SectionWorkspace& s, int* cols) {
  static constexpr int kNarrow[] = {kCurv, kMom, kEI, kAxis, kMsg};
  static constexpr int kBasic[] = {kCurv, kMom, kEI, kAxis, kComp, kTens, kConc, kSteel, kMsg};
  static constexpr int kCased[] = {kCurv, kMom, kEI, kAxis, kComp, kTens, kConc, kSteel, kCasing, kMsg};
  static constexpr int kCored[] = {kCurv, kMom, kEI, kAxis, kComp, kTens, kConc, kSteel, kCasing, kCore, kMsg};
  static constexpr int kPipe[] = {kCurv, kMom, kEI, kAxis, kTotal, kMsg};
  const int* set = kBasic;
  int n = 9;
  if (st.narrow) {
    set = kNarrow;
    n = 5;
  } else if (s.section_class == kClassCasing) {
    set = kCased;
    n = 10;
  } else if (s.section_class == kClassCasingAndCore) {
    set = kCored;
    n = 11;
  } else if (s.section_class == kClassSteelPipe) {
    set = kPipe;
    n = 6;
  }
  std::copy_n(set, n, cols);
  return n;
}

double column_value(const MomentCurvaturePoint& p, int id) {
  switch (id) {
    case kCurv:
      return p.curvature;
    case kMom:
      return p.moment;
    case kEI:
      return p.stiffness;
    case kAxis:
      return p.neutral_axis;
    case kComp:
      return p.max_compressive_strain;
    case kTens:
      return p.max_tensile_strain;
    case kConc:
      return p.max_concrete_stress;
    case kSteel:
      return p.max_steel_stress;
    case kCasing:
      return p.max_casing_stress;
    case kCore:
      return p.max_core_stress;
    default:
      return p.max_steel_stress;  // pipe wall: the largest total stress
  }
}

bool is_pipe(const SectionWorkspace& s) { return s.section_class == kClassSteelPipe; }

void write_count_record(Channel& plot, int count, std::string_view tag) {
  Line rec = plot_record();
  rec.i(count, 5);
  write_plot_record(plot, rec, tag);
}

Line point_tag(std::string_view head, int section, int k, int j, std::string_view point_label = ", CurvPnt#=") {
  Line tag;
  tag.a(head).i0(section).a(", AxLd#=").i0(k).a(point_label).i0(j);
  return tag;
}

void write_point_record(Channel& plot, double m, double ei, double phi, const Line& tag) {
  Line rec = plot_record();
  rec.e(m, 15, 7).e(ei, 15, 7).e(phi, 15, 7);
  write_plot_record(plot, rec, tag.str());
}

void write_head_record(Channel& plot, int n, double thrust, double mn, const Line& tag) {
  Line rec = plot_record();
  rec.i(n, 5).x(10).e(thrust, 15, 7).e(mn, 15, 7);
  write_plot_record(plot, rec, tag.str());
}

}  // namespace

void write_section_properties(Channel& rep, const SectionStyle& st, const PileSection& ps, const AxialCapacities& cap,
                              bool prestress_block, const SectionWorkspace& s) {
  write_dimensions(rep, st, ps, s);
  if (is_prestressed(ps.type)) write_strand_details(rep, st, ps, s);
  if (is_reinforced_concrete(ps.type) || ps.type == kSteelPipe) {
    write_capacity_block(rep, st, s, ps.type, cap);
    if (is_reinforced_concrete(ps.type) && s.n_bars > 0) write_bar_positions(rep, st, ps, s);
  }
  if (s.has_strands && prestress_block) write_prestress_block(rep, st, ps, s);
  if (!is_pipe(s)) write_concrete_properties(rep, st, ps, s);
  write_blank_lines(rep, 1);
}

void write_thrust_list(Channel& rep, const SectionStyle& st, const Thrusts& thrusts) {
  write_blank_lines(rep, 1);
  write_line(rep, "   Number     Axial Thrust Force");
  write_line(rep, rep.line().t(26).a(st.labels.force));
  write_line(rep, "   ------     ------------------");
  for (int k = 1; k <= std::clamp(thrusts.n, 0, kMaxThrusts); ++k)
    write_line(rep, rep.line().i(k, 7).x(9).f_fit(to_report(st, thrusts.value(k)), 12, 3));
  write_blank_lines(rep, 1);
}

void write_run_message_legend(Channel& rep, const SectionWorkspace& s) {
  write_blank_lines(rep, 1);
  if (is_pipe(s)) {
    underlined(rep, "Definition of Run Messages:");
    write_blank_lines(rep, 1);
    write_line(rep, "   Y = part of pipe section has yielded.");
    write_blank_lines(rep, 1);
    return;
  }
  underlined(rep, "Definitions of Run Messages and Notes:");
  write_blank_lines(rep, 1);
  write_line(rep, "  C = concrete in section has cracked in tension.");
  write_line(rep, "  Y = stress in reinforcing steel has reached yield stress.");
  write_line(rep, "  T = ACI 318 criteria for tension-controlled section met, tensile strain in ");
  write_line(rep, "      reinforcement exceeds 0.005 while simultaneously compressive strain in ");
  write_line(rep, "      concrete more than 0.003. See ACI 318, Section 10.3.4.");
  write_line(rep, "  Z = depth of tensile zone in concrete section is less than 10 percent of ");
  write_line(rep, "      section depth.");
  write_blank_lines(rep, 1);
  write_line(rep, "Bending Stiffness (EI) = Computed Bending Moment / Curvature.");
  write_line(rep, "Position of neutral axis is measured from edge of compression side of pile.");
  write_line(rep, "Compressive stresses and strains are positive in sign.");
  write_line(rep, "Tensile stresses and strains are negative in sign.");
  write_blank_lines(rep, 1);
}

void write_moment_curvature_table(Channel& rep, const SectionStyle& st, const SectionWorkspace& s, int k) {
  const ThrustCurve& c = s.curves(k);
  const bool us = is_uscs(st.units);
  write_blank_lines(rep, 1);
  write_line(rep,
             rep.line().a("Axial Thrust Force = ").f_fit(to_report(st, c.thrust), 10, 3).a(" ").a(st.labels.force));
  write_blank_lines(rep, 1);
  int cols[11];
  const int n = table_columns(st, s, cols);
  const int w = st.narrow ? 16 : 13;
  Line h1 = rep.line(), h2 = rep.line(), h3 = rep.line();
  for (int i = 0; i < n; ++i) {
    const ColumnHeader& h = kHeaders[cols[i]];
    centred_cell(h1, h.title1, w);
    centred_cell(h2, h.title2, w);
    centred_cell(h3, us ? h.uscs : h.si, w);
  }
  write_line(rep, h1);
  write_line(rep, h2);
  write_line(rep, h3);
  write_line(rep, std::string(static_cast<std::size_t>(n * w), '-'));
  const int msg_pad = (w - 3) / 2;
  for (int j = 1; j <= std::clamp(c.n_points, 0, kMaxMeiPoints); ++j) {
    const MomentCurvaturePoint& p = c.points(j);
    Line row = rep.line();
    for (int i = 0; i < n; ++i) {
      if (cols[i] == kMsg) {
        blanks(row, msg_pad).a(std::string_view(p.message, 3));
        blanks(row, w - 3 - msg_pad);
      } else {
        real_field(row, column_value(p, cols[i]), w);
      }
    }
    write_line(rep, row);
  }
}

void write_eccentric_section_note(Channel& rep, const SectionStyle& st, const ThrustCurve& c) {
  const bool us = is_uscs(st.units);
  const double e = c.thrust != 0.0 ? c.zero_curvature_moment / c.thrust : 0.0;
  write_blank_lines(rep, 1);
  write_line(rep, "Note: The reinforcement of this section is not centred on the pile axis.");
  Line l = rep.line();
  l.a("At zero curvature the axial thrust acts with the moment P x e =");
  real_field(l, c.zero_curvature_moment, 13).a(us ? " in-kip" : " kN-m");
  write_line(rep, l);
  if (c.thrust != 0.0) {
    Line le = rep.line();
    le.a("about the pile axis (e =");
    real_field(le, e, 12).a(us ? " in" : " m").a(").");
    write_line(rep, le);
  } else {
    write_line(rep, "about the pile axis.");
  }
  write_line(rep, "Moments and the nominal moment capacity are about the pile axis.  The bending");
  Line lo = rep.line();
  lo.a("stiffness used for the load cases measures curvature from");
  real_field(lo, c.curvature_origin, 13).a(us ? " rad/in," : " rad/m,");
  write_line(rep, lo);
  write_line(rep, "the curvature at which the moment about the pile axis is zero.");
}

void write_thrust_error(Channel& rep, const SectionStyle& st, const ThrustCheck& check) {
  struct Texts {
    const char* problem_head;
    const char* problem_tail;
    const char* load;
    const char* capacity;
  };
  static constexpr Texts kTexts[] = {
      {"PROBLEM:  The axial thrust load for load case no. ", " exceeds the axial structural capacity in compression.",
       "          Axial thrust load                  = ", "          Nominal axial compressive capacity = "},
      {"PROBLEM:  The axial thrust load for load case no. ", " exceeds the axial structural capacity in tension.",
       "          Axial thrust load              = ", "          Nominal axial tensile capacity = "},
      {"PROBLEM:  The axial thrust loading for LRFD load case no. ", " exceeds the nominal axial compression capacity.",
       "          Factored axial thrust loading      = ", "          Nominal axial compression capacity = "},
      {"PROBLEM:  The axial thrust load for LRFD load case no. ", " exceeds the nominal axial tension capacity.",
       "          Factored axial thrust load     = ", "          Nominal axial tensile capacity = "},
  };
  const RuntimeError number = check.error;
  const Texts& t = kTexts[number_of(number) - number_of(RuntimeError::kThrustOverCompression)];
  const std::string_view unit = st.labels.force;
  const double scale = is_uscs(st.units) ? kPoundsPerKip : 1.0;
  write_blank_lines(rep, 2);
  write_line(rep, error_heading(number));
  write_blank_lines(rep, 1);
  write_line(rep, rep.line().a(t.problem_head).i0(check.thrust_number).a(t.problem_tail));
  write_line(rep, rep.line().a(t.load).f(check.thrust * scale, 15, 3).a(" ").a(unit));
  write_line(rep, rep.line().a(t.capacity).f(check.capacity * scale, 15, 3).a(" ").a(unit));
  write_blank_lines(rep, 1);
  write_line(rep, "SOLUTION: Change the properties of the section to increase the axial structural capacity.");
}

void write_thrust_count(Channel& rep, Channel& plot, ThrustSource source, int section, const ThrustCheck& check) {
  const int n = check.n_given;
  if (source == ThrustSource::kEiOnly) {
    const Thrusts& kept = check.kept;
    if (kept.n < n) {
      write_line(rep, "The following computations were performed only for the axial thrust values in the valid range.");
    }
    write_line(rep, "Input Axial Thrust Forces:");
    write_line(rep, "--------------------------");
    write_line(rep, rep.line().a("Number of Axial Thrust Force Values Determined from Input Data = ").i0(kept.n));
    if (section == 1) write_count_record(plot, kept.n, "Line 3d : Number of axial thrusts for EI-only computations");
    return;
  }
  if (source == ThrustSource::kLrfd) {
    write_line(rep,
               rep.line().a("Number of Axial Thrust Force Values Determined from LRFD Pile-head Loadings = ").i0(n));
    if (section == 1) write_count_record(plot, n, "Line 3c : Number of axial thrusts for LRFD analyses");
  } else {
    write_line(rep, rep.line().a("Number of Axial Thrust Force Values Determined from Pile-head Loadings = ").i0(n));
    if (section == 1) write_count_record(plot, n, "Line 3a : Number of axial thrusts for conventional analysis");
  }
}

void write_table_records(Channel& plot, int section, const SectionWorkspace& s, const SectionTables& tables,
                         UnitSystem units) {
  const bool us = is_uscs(units);
  const int n_thr = std::clamp(s.n_thrusts, 0, kMaxThrusts);
  Line head_tag;
  head_tag
      .a(us ? "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section "
            : "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), Section ")
      .i0(section);
  const char* point_head = us ? "Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#="
                              : "Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=";
  for (int k = 1; k <= n_thr; ++k) {
    const MeiTable& t = tables.table(section)(k);
    write_head_record(plot, t.n_points, t.thrust, s.curves(k).nominal_moment, head_tag);
    for (int j = 1; j <= t.n_points; ++j)
      write_point_record(plot, t.moment(j), t.stiffness(j), t.curvature(j), point_tag(point_head, section, k, j));
  }
}

void write_input_tables_note(Channel& rep, int section) {
  write_line(
      rep,
      rep.line().a("Moment-Curvature properties for Section ").i0(section).a(" were determined from input nonlinear "));
  write_line(rep, "M-EI properties. Bending stiffness values for computations will be determined by ");
  write_line(rep, "interpolation along and in between curves using curvature and axial thrust values. ");
}

void write_elastic_plastic_note(Channel& rep) {
  write_line(rep, "Moment-curvature properties were derived from elastic-plastic section properties");
}

void write_elastic_tables(Channel& rep, Channel& plot, int section, UnitSystem units, const SectionTables& tables) {
  const bool us = is_uscs(units);
  const int n_thr = std::min(std::max(tables.n_thrusts, 0), kMaxThrusts);
  if (section == 1) {
    write_plot_record(plot, plot_record().i(n_thr, 5), "Line 3e : Number of axial thrusts for elastic section");
  }
  for (int k = 1; k <= n_thr; ++k) {
    const MeiTable& t = tables.table(section)(k);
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

void write_point_limit_warning(Channel& rep, int k) {
  write_line(rep, rep.line()
                      .a("Warning: ")
                      .i0(kMaxMeiPoints)
                      .a(" values were calculated for moment-curvature for axial thrust ")
                      .i0(k)
                      .a("."));
  write_line(rep, "This usually indicates that the pile is too weak or is under-reinforced,");
  write_line(rep, "where all reinforcing steel has yielded.");
  write_line(rep, "The input data should be examined and the amount of steel reinforcement ");
  write_line(rep, "should be increased if necessary.");
}

void write_elastic_plastic_records(Channel& plot, int section, const SectionTables& tables, UnitSystem units) {
  const bool us = is_uscs(units);
  if (section == 1)
    write_count_record(plot, tables.n_thrusts, "Line 3f : Number of axial thrusts for elastic-plastic section");
  Line head_tag;
  head_tag.a(
      us ? "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kip) at top of section"
         : "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m) at top of section");
  const char* point_head = us ? "Line 5f : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#="
                              : "Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=";
  for (int k = 1; k <= tables.n_thrusts; ++k) {
    const MeiTable& t = tables.table(section)(k);
    write_head_record(plot, t.n_points, t.thrust, us ? t.nominal_moment / kPoundsPerKip : t.nominal_moment, head_tag);
    for (int j = 1; j <= t.n_points; ++j)
      write_point_record(plot, t.moment(j), t.stiffness(j), t.curvature(j),
                         point_tag(point_head, section, k, j, ", Pnt#="));
  }
}

void write_input_table_records(Channel& plot, int section, const SectionTables& tables, UnitSystem units) {
  const bool us = is_uscs(units);
  const int n_curves = std::clamp(tables.n_thrusts, 0, kMaxThrusts);
  if (section == 1) write_count_record(plot, n_curves, "Line 3b : Number of axial thrusts for input M-EI section");
  Line head_tag;
  head_tag
      .a(us ? "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), "
              "Section "
            : "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), Section ")
      .i0(section);
  const char* point_head = us ? "Line 5b : Input M-EI Moment(in-lbs), EI (lb-in2), Curvature (rad/in) for Sect#="
                              : "Line 5b : Input M-EI Moment (kN-m),  EI A(kN-m2), Curvature (rad/m)  for Sect#=";
  for (int k = 1; k <= n_curves; ++k) {
    const MeiTable& t = tables.table(section)(k);
    const double mn = t.nominal_moment;
    // The record names in-kips (kN-m) for the capacity, as for the thrust.
    write_head_record(plot, t.n_points, t.thrust, us ? mn / kPoundsPerKip : mn, head_tag);
    for (int i = 1; i <= t.n_points; ++i)
      write_point_record(plot, t.moment(i), t.stiffness(i), t.curvature(i), point_tag(point_head, section, k, i));
  }
}

void write_table_files(int section, const SectionTables& tables, UnitSystem units,
                       const LazyTable<Text<kTextLength>, kMaxReportNames>& names, int n_names, Channel& scratch) {
  const double scale = is_uscs(units) ? kPoundsPerKip : 1.0;
  const int n = std::clamp(n_names, 0, kMaxReportNames);
  for (int k = 1; k <= tables.n_thrusts; ++k) {
    const int entry = (section - 1) * tables.n_thrusts + k;
    if (entry > n || names(entry).blank()) return;
    const std::string_view name = names(entry).trimmed();
    char path[kTextLength + 1] = {};
    std::copy_n(name.data(), std::min<std::size_t>(name.size(), kTextLength), path);
    // Files of this kind take no decimal comma: they are read by programs.
    if (!open_for_writing(scratch, path, '.')) continue;
    const MeiTable& t = tables.table(section)(k);
    for (int j = 1; j <= t.n_points; ++j) {
      Line line('.');
      line.e(t.moment(j) * scale, 15, 8).e(t.curvature(j), 15, 8);
      write_line(scratch, line);
    }
    close_channel(scratch);
  }
}

double stiffness_at_moment(const MeiTable& t, double moment) {
  const int n = std::clamp(t.n_points, 0, kMaxMeiPoints);
  if (n == 0) return 0.0;
  if (n == 1) return t.stiffness(1);
  if (moment > t.moment(n)) return t.stiffness(n);
  int j = 1;
  while (j < n - 1 && moment > t.moment(j + 1)) ++j;
  if (t.moment(j + 1) == t.moment(j)) return t.stiffness(j);
  return t.stiffness(j) +
         (t.stiffness(j + 1) - t.stiffness(j)) * (moment - t.moment(j)) / (t.moment(j + 1) - t.moment(j));
}

void write_capacity_summary(Channel& rep, const SectionStyle& st, const SectionWorkspace& s,
                            const SectionTables& tables, int section) {
  const bool us = is_uscs(st.units);
  // The stiffness the load cases use: the bending-stiffness tables of the section.
  const auto& section_tables = tables.table(std::clamp(s.section, 1, kMaxSections));
  const int n = std::clamp(s.n_thrusts, 0, kMaxThrusts);
  const std::string rule(80, '-');
  write_blank_lines(rep, 1);
  write_line(rep, rule);
  write_line(rep,
             rep.line().a("   Summary of Results for Nominal (Unfactored) Moment Capacity for Section ").i0(section));
  write_line(rep, rule);
  write_blank_lines(rep, 1);
  if (is_pipe(s)) {
    write_line(rep, "                                            Nominal    ");
    write_line(rep, "Load               Axial                    Moment     ");
    write_line(rep, " No.              Thrust                   Capacity    ");
    write_line(rep, us ? "                   kips                     in-kips    "
                       : "                    kN                       kN-m      ");
    write_line(rep, "----         ----------------          ----------------");
    for (int k = 1; k <= n; ++k) {
      Line l = rep.line();
      l.i(k, 3).x(10);
      real_field(l, s.curves(k).thrust, 16).x(10);
      real_field(l, s.curves(k).nominal_moment, 16);
      write_line(rep, l);
    }
    write_blank_lines(rep, 1);
    write_line(rep, "Note that the values in the above table are not factored by a strength");
    write_line(rep, "reduction factor for LRFD.");
    write_line(rep, "The value of the strength reduction factor depends on the provisions of the ");
    write_line(rep, "LRFD code being followed.");
    write_line(rep, "The above values should be multiplied by the appropriate strength reduction ");
    write_line(rep, "factor to compute ultimate moment capacity according to the LRFD structural ");
    write_line(rep, "design standard being followed.");
    write_blank_lines(rep, 1);
    return;
  }
  write_line(rep, "Moment values interpolated at maximum compressive strain = 0.003");
  write_line(rep, "or maximum developed moment if pile fails at smaller strains.");
  write_blank_lines(rep, 1);
  write_line(rep, " Load           Axial Thrust        Nominal Mom. Cap.      Max. Comp.");
  write_line(rep, rep.line().a("  No.").t(20).a(st.labels.force).t(41).a(st.labels.moment).t(62).a("Strain"));
  write_line(rep, " ----         ----------------     ------------------     ------------");
  for (int k = 1; k <= n; ++k) {
    const ThrustCurve& c = s.curves(k);
    write_line(rep, rep.line()
                        .i(k, 4)
                        .f_fit(to_report(st, c.thrust), 22, 3)
                        .f_fit(to_report(st, c.nominal_moment), 22, 3)
                        .f(c.nominal_strain, 21, 8));
  }
  write_blank_lines(rep, 1);
  write_line(rep, "Note that the values of moment capacity in the table above are not ");
  write_line(rep, "factored by a strength reduction factor (phi-factor).");
  write_blank_lines(rep, 1);
  write_line(rep, "In ACI 318, the value of the strength reduction factor depends on whether ");
  write_line(rep, "the transverse reinforcing steel bars are tied hoops (0.65) or spirals (0.70).");
  write_blank_lines(rep, 1);
  write_line(rep, "The above values should be multiplied by the appropriate strength reduction ");
  write_line(rep, "factor to compute ultimate moment capacity according to ACI 318, Section ");
  write_line(rep, "9.3.2.2 or the value required by the design standard being followed.");
  write_blank_lines(rep, 1);
  write_line(rep, "The following table presents factored moment capacities and corresponding ");
  write_line(rep, "bending stiffnesses computed for common resistance factor values used for ");
  write_line(rep, "reinforced concrete sections.");
  write_blank_lines(rep, 1);
  write_line(rep, "Axial     Resist.       Nominal     Ult. (Fac)    Ult. (Fac)   Bend. Stiff.");
  write_line(rep, "Load      Factor      Moment Cap    Ax. Thrust    Moment Cap    at Ult Mom ");
  write_line(rep, us ? " No.    for Moment      in-kips        kips         in-kips      kip-in^2  "
                     : " No.    for Moment       kN-m           kN            kN-m        kN-m^2   ");
  write_line(rep, "-----  ------------  ------------  ------------  ------------  ------------");
  for (double phi : kResistanceFactors) {
    write_blank_lines(rep, 1);
    for (int k = 1; k <= n; ++k) {
      const ThrustCurve& c = s.curves(k);
      const double mu = phi * c.nominal_moment;
      Line l = rep.line();
      l.i(k, 4).t(11).f(phi, 5, 2).x(6);
      real_field(l, c.nominal_moment, 12).x(2);
      real_field(l, phi * c.thrust, 12).x(2);
      real_field(l, mu, 12).x(2);
      real_field(l, stiffness_at_moment(section_tables(k), mu), 12);
      write_line(rep, l);
    }
  }
  write_blank_lines(rep, 1);
}

}  // namespace varko
