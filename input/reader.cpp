#include "input/reader.hpp"

#include <algorithm>

#include "engine/errors.hpp"
#include "input/free_format.hpp"
#include "input/units.hpp"
#include "output/fortran_format.hpp"

namespace varko {
namespace detail {

void read_title(InputReader& in) {
  write_line(message_channel(in.rs()), "Reading title data");
  for (int k = 1; k <= 5; ++k) {
    if (!in.text_line("a title line", in.problem().title(k))) return;
  }
}

void build_thrust_list(RunState& rs) {
  ProblemData& p = rs.problem;
  if (p.n_sections <= 0) return;
  // An EI-only run takes its thrusts from the AXIAL THRUST LOADS (held as the
  // load cases' thrusts), with or without LRFD; the interaction option does
  // not change where the thrusts come from.
  const bool lrfd = p.options.use_lrfd && p.options.analysis_type != kAnalysisEIOnly;
  const int n = lrfd ? p.n_lrfd_loads : p.n_load_cases;
  const double scale = p.options.units == UnitSystem::kUscs ? 1.0 / kPoundsPerKip : 1.0;
  int count = 0;
  for (int k = 1; k <= n && count < kMaxThrusts; ++k) {
    double axial = lrfd ? p.lrfd_loads(k).axial : p.load_cases(k).axial;
    p.thrusts(++count) = axial * scale;
  }
  double* first = p.thrusts.data();
  std::sort(first, first + count);
  p.n_thrusts = static_cast<int>(std::unique(first, first + count) - first);
}

// Checks that need the whole file, made at its "END" line (line `end_line`).
void check_complete_input(InputReader& in, int end_line) {
  const Options& o = in.problem().options;
  if (o.units != UnitSystem::kUscs && o.units != UnitSystem::kSi) {
    // Without a unit system the values could be neither labelled nor converted.
    in.error_block(InputError::kUnitSystem,
                   Line()
                       .a("Problem:  The input data file (ending in line ")
                       .i0(end_line)
                       .a(") states no unit system: its OPTIONS section has no line \"Units USCS\" or \"Units SI\".")
                       .str(),
                   "Solution: Add the line \"Units USCS\" (US customary units) or \"Units SI\" (SI units) to the "
                   "OPTIONS section.");
    return;
  }
  // The printing increment is a spacing of nodes: beyond the last node no
  // node after the pile head would be printed.
  if (o.analysis_type != kAnalysisEIOnly && o.full_length && in.print_increment_line > 0) {
    const int nodes = o.increments + 1;
    if (o.print_increment < 1 || o.print_increment > nodes) {
      in.error_block(InputError::kValueRange,
                     Line()
                         .a("Problem:  The printing increment in line ")
                         .i0(in.print_increment_line)
                         .a(" of the input data file is ")
                         .i0(o.print_increment)
                         .a("; it must be 1 to the number of nodes, ")
                         .i0(nodes)
                         .a(" for ")
                         .i0(o.increments)
                         .a(" pile increments.")
                         .str(),
                     Line()
                         .a("Solution: Correct the printing increment in line ")
                         .i0(in.print_increment_line)
                         .a(" of the input data file.")
                         .str());
    }
  }
}

}  // namespace detail

namespace {

using detail::InputReader;
using SectionReader = void (*)(InputReader&);

struct Keyword {
  std::string_view text;
  SectionReader reader;
};

// The section keywords in the order they are compared; the first match wins.
constexpr Keyword kKeywords[] = {
    {"TITLE", detail::read_title},
    {"OPTIONS", detail::read_options},
    {"SECTIONS", detail::read_sections},
    {"AXIAL THRUST LOADS", detail::read_axial_thrust_loads},
    {"SOIL LAYERS", detail::read_soil_layers},
    {"TIP SHEAR", detail::read_tip_shear},
    {"PILE BATTER AND SLOPE", detail::read_batter_and_slope},
    {"GROUPEFF", detail::read_py_modifiers},
    {"LRFD LOADS", detail::read_lrfd_loads},
    {"LRFD FACTORS AND CASES", detail::read_lrfd_factors},
    {"LOADING", detail::read_loading},
    {"SOIL MOVEMENTS", detail::read_soil_movements},
    {"GROUP EFFECT FACTORS", detail::read_py_modifiers},
    {"DEPTHS OF PRINTED P-Y CURVES", detail::read_print_depths},
    {"FOUNDATION STIFFNESS", detail::read_foundation_stiffness},
    {"PILE PUSHOVER ANALYSIS DATA", detail::read_pushover},
    {"PILE BUCKLING ANALYSIS DATA", detail::read_buckling},
};

}  // namespace

void read_input(RunState& rs) {
  Channel& msg = message_channel(rs);
  write_line(msg, "Input of data begun");
  write_blank_lines(msg, 1);
  InputReader in(rs);
  Text<kTextLength> line;
  for (;;) {
    if (!in.text_line("a section keyword line or \"END\"", line)) return;
    SectionReader reader = nullptr;
    for (const Keyword& k : kKeywords) {
      if (detail::is_keyword(line, k.text)) {
        reader = k.reader;
        break;
      }
    }
    if (reader == nullptr) break;
    reader(in);
    if (failed(rs)) return;
  }
  if (detail::is_keyword(line, "END")) {
    detail::check_complete_input(in, in.line_number());
    if (failed(rs)) return;
    detail::build_thrust_list(rs);
    return;
  }
  in.unrecognized_line(line.view());
}

}  // namespace varko
