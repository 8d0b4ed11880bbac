#include "input/reader.hpp"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/units.hpp"
#include "input/free_format.hpp"
#include "output/diagnostics.hpp"
#include "output/fortran_format.hpp"

namespace varko {
namespace detail {

void read_title(InputReader& in) {
  write_line(in.diag().message_channel(), "Reading title data");
  for (int k = 1; k <= 5; ++k) {
    if (!in.text_line("a title line", in.problem().title(k))) return;
  }
}

// Checks that need the whole file, made at its "END" line (line `end_line`).
// The PISA design model was calibrated on monopiles of embedded length over
// diameter of about 2 to 6 (Byrne et al. 2020; Burd et al. 2020): outside it
// the curves of PISA layers are extrapolated, which the run goes on with.
void warn_pisa_slenderness(InputReader& in) {
  const ProblemData& p = in.problem();
  if (p.options.analysis_type == kAnalysisEIOnly || p.n_property_points < 1) return;
  bool pisa = false;
  for (int l = 1; l <= p.n_layers && Table<SoilLayer, kMaxLayers>::holds(l); ++l)
    pisa = pisa || is_pisa(p.layers(l).model);
  if (!pisa) return;
  const bool uscs = p.options.units == UnitSystem::kUscs;
  const double d = p.properties(p.n_property_points).width;               // at the pile tip, in or m
  const double embedded = p.pile_length - std::max(p.ground_depth, 0.0);  // ft or m
  const double ratio = embedded * (uscs ? kInchesPerFoot : 1.0) / d;
  if (!(d > 0.0) || !(embedded > 0.0) || (ratio >= 2.0 && ratio <= 6.0)) return;
  const std::string text = Line()
                               .a("  Embedded length L = ")
                               .a(number_text(embedded))
                               .a(uscs ? " ft, diameter D = " : " m, diameter D = ")
                               .a(number_text(d))
                               .a(uscs ? " in, L/D = " : " m, L/D = ")
                               .a(number_text(ratio))
                               .str();
  in.diag().warn(Warning::kPisaSlenderness, text);
  write_line(in.diag().message_channel(), Line().a("Warning:").a(text));
}

// The shear deformation of the pile needs the shear area kappa A of every
// section, which follows from the section's outline: a user-defined
// moment-stiffness section (type 13) gives its bending stiffness only.
void check_shear_areas(InputReader& in) {
  const ProblemData& p = in.problem();
  if (in.shear_deformation_line == 0 || !p.options.shear_deformation || p.options.analysis_type == kAnalysisEIOnly)
    return;
  for (int k = 1; k <= p.n_sections && p.sections.holds(k); ++k) {
    const PileSection& ps = p.sections(k);
    const bool elastic = ps.type == SectionType::kElastic || ps.type == SectionType::kElasticWithCapacity;
    const int shape = elastic ? ps.elastic.shape : 0;
    // An H-pile carries its shear in the web (strong axis) or the flanges
    // (weak axis): a thickness of zero leaves it without a shear area.
    const bool no_web = shape == 4 && !(ps.elastic.web_thickness > 0.0);
    const bool no_flanges = shape == 5 && !(ps.elastic.flange_thickness > 0.0);
    if (ps.type != SectionType::kUserNonlinearEI && !(elastic && (shape < 1 || shape > 6)) && !no_web && !no_flanges)
      continue;
    const std::string what = ps.type == SectionType::kUserNonlinearEI
                                 ? "a user-defined moment-stiffness section (type 13)"
                             : no_web     ? "an H-pile bent about its strong axis with a web thickness of zero"
                             : no_flanges ? "an H-pile bent about its weak axis with a flange thickness of zero"
                                          : "an elastic section of no known shape";
    if (!in.error_and_go_on(InputError::kShearAreaNotAvailable,
                            Line()
                                .a("Problem:  Line ")
                                .i0(in.shear_deformation_line)
                                .a(" of the input data file, \"ShearDeformation YES\", asks for the shear deformation "
                                   "of the pile, but section ")
                                .i0(k)
                                .a(" is ")
                                .a(what)
                                .a(": it has no outline from which a shear area follows.")
                                .str(),
                            Line()
                                .a("Solution: Write \"ShearDeformation NO\" or leave the line out (the pile is then an "
                                   "Euler-Bernoulli beam), or describe section ")
                                .i0(k)
                                .a(" by its geometry and materials.")
                                .str()))
      return;
  }
}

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
      in.error_and_go_on(InputError::kValueRange,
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
  check_shear_areas(in);
  if (in.failed()) return;
  warn_pisa_slenderness(in);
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

namespace {

// The error 99 block of a line that is no section keyword, saying what the
// line may be instead: a misspelt keyword, the data of a section that read
// none (its option is off), or a line beyond what a count promised.
void unrecognised_keyword(InputReader& in, std::string_view line) {
  const int line_no = in.line_number();
  std::string_view shown = line;
  while (!shown.empty() && (shown.back() == ' ' || shown.back() == '\t' || shown.back() == '\r'))
    shown.remove_suffix(1);
  std::string_view first = shown;
  while (!first.empty() && first.front() == ' ') first.remove_prefix(1);
  const bool data = !first.empty() && (std::isdigit(static_cast<unsigned char>(first.front())) ||
                                       first.front() == '-' || first.front() == '+' || first.front() == '.');
  std::string keywords;
  for (std::string_view k : detail::section_keywords()) keywords.append(keywords.empty() ? "" : ", ").append(k);
  Line problem;
  Line solution;
  problem.a("is not a section keyword or \"END\"");
  if (data && !in.skipped_by_.empty()) {
    problem.a(": the ")
        .a(in.section_)
        .a(" section in line ")
        .i0(in.section_line_)
        .a(" reads its data lines only with the option line \"")
        .a(in.skipped_by_)
        .a("\", which the OPTIONS section does not set.");
    solution.a("Solution: Add the line \"")
        .a(in.skipped_by_)
        .a("\" to the OPTIONS section, or remove the ")
        .a(in.section_)
        .a(" section.");
    // An option line that the OPTIONS section ignored may be the one meant.
    const std::string_view option = in.skipped_by_.substr(0, in.skipped_by_.find(' '));
    const ReaderHooks& run = in.run();
    for (int k = 1; k <= run.n_input_notes(); ++k) {
      std::string_view note = run.input_note(k);
      if (note.find(std::string("`").append(option)) != std::string_view::npos) {
        solution.a(" ").a(note);
        break;
      }
    }
  } else if (data && in.last_count_.line > 0) {
    problem.a(": a data line after the end of the ")
        .a(in.section_)
        .a(" section in line ")
        .i0(in.section_line_)
        .a(", whose count of ")
        .a(in.last_count_.items)
        .a(" in line ")
        .i0(in.last_count_.line)
        .a(" is ")
        .i0(in.last_count_.count)
        .a(".");
    solution.a("Solution: Correct the count of ")
        .a(in.last_count_.items)
        .a(" in line ")
        .i0(in.last_count_.line)
        .a(" if it is too small, or remove the line too many.");
  } else {
    problem.a(".");
    std::string suggestion = detail::did_you_mean(shown, detail::section_keywords());
    if (suggestion.empty() && detail::edit_distance(first, "END") <= 1) suggestion = " Did you mean `END`?";
    solution.a("Solution: Start line ")
        .i0(line_no)
        .a(" in column 1 with a section keyword, in capitals as listed: ")
        .a(keywords)
        .a(", or END.")
        .a(suggestion);
  }
  in.unrecognized_line(line, line_no, problem.str(), solution.str());
}

}  // namespace

void read_input(Channel& input, Diagnostics& diag, ReaderHooks& run, ProblemData& out) {
  Channel& msg = diag.message_channel();
  write_line(msg, "Input of data begun");
  write_blank_lines(msg, 1);
  InputReader in(input, diag, run, out);
  Text<kTextLength> line;
  for (;;) {
    if (!in.text_line("a section keyword line or \"END\"", line)) return;
    SectionReader reader = nullptr;
    for (const Keyword& k : kKeywords) {
      if (detail::is_keyword(line, k.text)) {
        reader = k.reader;
        in.start_section(k.text, in.line_number());
        break;
      }
    }
    if (reader == nullptr) break;
    reader(in);
    if (diag.failed()) return;
  }
  if (detail::is_keyword(line, "END")) {
    detail::check_complete_input(in, in.line_number());
    return;
  }
  unrecognised_keyword(in, line.view());
}

}  // namespace varko
