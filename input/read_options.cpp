// The OPTIONS section: one option per line, some followed by a value line,
// closed by "END OPTIONS". Unknown option lines are skipped.

#include "input/free_format.hpp"
#include "output/diagnostics.hpp"
#include "output/fortran_format.hpp"

namespace varko::detail {
namespace {

// The upper tolerance limit for US customary units is the single-precision
// value of 0.1 inch that the limit has always been compared against.
const double kMaxToleranceUscs = static_cast<double>(0.1f);
// 2.54e-3 m is 0.1 inch, so the SI upper limit matches the USCS one, while the SI limits are
// doubles and are compared exactly as written.
constexpr double kMinToleranceUscs = 1.0e-10;  // inch
constexpr double kMinToleranceSi = 2.5e-12;    // meter
constexpr double kMaxToleranceSi = 2.54e-3;    // meter

// Writes the same text to the message channel and then to the report channel, so each check below
// reaches both with one call.
void both(Diagnostics& d, std::string_view text) {
  write_line(d.message_channel(), text);
  write_line(d.report_channel(), text);
}

// A count below kMinIncrements or above kMaxIncrements writes a heading, a problem and a solution
// to both channels and hands the matching error to d.stop; a count inside the limits writes
// nothing.
void check_increments(InputReader& in, int n) {
  Diagnostics& d = in.diag();
  if (n < kMinIncrements) {
    for (Channel* ch : {&d.message_channel(), &d.report_channel()}) {
      write_line(*ch, error_heading(InputError::kTooFewIncrements));
      write_blank_lines(*ch, 1);
      write_line(*ch, "Problem:  The number of pile increments is less than 40.");
      write_blank_lines(*ch, 1);
      write_line(
          *ch,
          "Solution: Increase the number of pile increments to more than 40, preferably more than 100 increments.");
    }
    d.stop(InputError::kTooFewIncrements);
  } else if (n > kMaxIncrements) {
    for (Channel* ch : {&d.message_channel(), &d.report_channel()}) {
      write_line(*ch, error_heading(InputError::kTooManyIncrements));
      write_blank_lines(*ch, 1);
      write_line(*ch, "Problem:  The number of pile increments is more than 500.");
      write_blank_lines(*ch, 1);
      write_line(*ch, "Solution: Limit the number of pile increments to 500 or less.");
    }
    d.stop(InputError::kTooManyIncrements);
  }
}

void check_iterations(InputReader& in, int n) {
  // Both ends are inclusive: 30 and 1000 pass, while 29 is reported as less than 30 and 1001 as
  // more than 1,000. Unlike the other checks, this one writes only to the report channel.
  if (n >= 30 && n <= 1000) return;
  Diagnostics& d = in.diag();
  Channel& rep = d.report_channel();
  write_line(rep, error_heading(InputError::kIterationLimit, 5));
  write_blank_lines(rep, 1);
  write_line(rep, Line()
                      .a("Problem: Input value for iterations limit = ")
                      .i0(n)
                      .a(n < 30 ? " and is less than 30 iteractions" : " and is more than 1,000 iteractions"));
  write_line(rep, "Solution:  Correct input value to be between 30 and 1000 iterations.");
  d.stop(InputError::kIterationLimit);
}

void check_max_deflection(InputReader& in, double x) {
  // Only a strictly positive value passes; zero, negative values and NaN (which fails every
  // comparison) all reach the error.
  if (x > 0.0) return;
  Diagnostics& d = in.diag();
  for (Channel* ch : {&d.message_channel(), &d.report_channel()}) {
    write_blank_lines(*ch, 1);
    write_line(*ch, error_heading(InputError::kDeflectionLimit));
    write_blank_lines(*ch, 1);
    write_line(*ch, "Problem:  Input value for limiting pile deflection cannot be less than or equal to zero.");
    write_line(*ch, "Solution: Enter a value greater than zero. The recommended value is 100 inches or 2.54 meters.");
  }
  d.stop(InputError::kDeflectionLimit);
}

// Each of the three texts goes to both channels in turn, heading first, and then the error number
// given by the caller goes to d.stop.
void tolerance_error(Diagnostics& d, InputError n, std::string_view problem, std::string_view solution) {
  both(d, error_heading(n));
  both(d, problem);
  both(d, solution);
  d.stop(n);
}

// The limits depend on the unit system stated earlier in the section; with
// none stated there is nothing to compare against.
void check_tolerance(InputReader& in, double tol) {
  // The unit system is whatever the Options record holds when this line is read, so a
  // ConvergenceTolerance placed before the Units line is judged by the system held at that point.
  Diagnostics& d = in.diag();
  UnitSystem units = in.problem().options.units;
  if (units == UnitSystem::kUscs) {
    // Example: 1e-11 under USCS is below 1e-10 and takes the too-small branch. 0.00001, the
    // recommended value, passes both bounds.
    if (tol < kMinToleranceUscs) {
      tolerance_error(d, InputError::kToleranceTooSmallUscs,
                      "Input value for convergence tolerance is too small (less than 1E-10 inches).",
                      "The recommended value for convergence tolerance is 0.00001 inches.");
    } else if (tol > kMaxToleranceUscs) {
      tolerance_error(d, InputError::kToleranceTooLargeUscs,
                      "Input value for convergence tolerance is too large (more than 0.1 inches). ",
                      "The recommended value for convergence tolerance is 0.00001 inches.");
    }
  } else if (units == UnitSystem::kSi) {
    if (tol < kMinToleranceSi) {
      tolerance_error(d, InputError::kToleranceTooSmallSi,
                      "Input value for convergence tolerance is too small (less than 2.5E-12 meters). ",
                      "The recommended value for convergence tolerance is 2.54E-7 meters.");
    } else if (tol > kMaxToleranceSi) {
      tolerance_error(d, InputError::kToleranceTooLargeSi,
                      "Input value of convergence tolerance too large (more than 2.54E-3 meters). ",
                      "The recommended value for convergence tolerance is 2.54E-7 meters.");
    }
  }
}

void read_design_code(InputReader& in) {
  Text<11> code;
  // If the value line cannot be read, the function returns and design_code keeps whatever it held
  // before.
  if (!in.values("the interaction design code", code)) return;
  Options& o = in.problem().options;
  // Matching is exact and case-sensitive after trimming, so "aci318" is not accepted.
  std::string_view c = code.trimmed();
  if (c == "AASHTO") {
    o.design_code = kDesignAashto;
  } else if (c == "ACI318") {
    o.design_code = kDesignAci318;
  } else if (c == "Eurocode2") {
    o.design_code = kDesignEurocode2;
  } else {
    // On an unknown code, design_code is left unchanged, and unrecognized_line gets the three
    // accepted spellings so it can list or suggest them.
    Channel& rep = in.diag().report_channel();
    write_blank_lines(rep, 1);
    write_line(rep, "INPUT ERROR - Unrecognized command for interaction code option");
    static constexpr std::string_view kCodes[] = {"AASHTO", "ACI318", "Eurocode2"};
    in.unrecognized_line(in.last_line().view(), kCodes, "an interaction design code");
  }
}

// Every option line this program knows, for the nearest spelling of one it
// does not; the options whose value comes on the next line stand alone.
constexpr std::string_view kOptionLines[] = {
    "Units USCS",
    "Units SI",
    "UseLRFD YES",
    "UseLRFD NO",
    "ComputeEIOnly YES",
    "ComputeEIOnly NO",
    "Loading STATIC",
    "Loading CYCLIC",
    "UsePYModifiers YES",
    "UsePYModifiers NO",
    "UseTipShear YES",
    "UseTipShear NO",
    "UseDistributedLoading ONE",
    "UseDistributedLoading ALL",
    "UseDistributedLoading NO",
    "UseSoilMovement ONE",
    "UseSoilMovement ALL",
    "UseSoilMovement NO",
    "ComputeKmatrix YES",
    "ComputeKmatrix NO",
    "ComputePushover YES",
    "ComputePushover NO",
    "ComputePileBuckling YES",
    "ComputePileBuckling NO",
    "NumberPileIncrements",
    "IterationsLimit",
    "MaxDeflectionLimit",
    "ConvergenceTolerance",
    "PrintPYCurves YES",
    "PrintPYCurves NO",
    "PrintSummaryOnly YES",
    "PrintSummaryOnly NO",
    "PrintNarrowReport YES",
    "PrintNarrowReport NO",
    "ComputeShearCapacity YES",
    "ComputeShearCapacity NO",
    "ComputeInteraction YES",
    "ComputeInteraction NO",
    "PISALateral YES",
    "PISALateral NO",
    "PISAMoment YES",
    "PISAMoment NO",
    "PISABaseShear YES",
    "PISABaseShear NO",
    "PISABaseMoment YES",
    "PISABaseMoment NO",
    "ShearDeformation YES",
    "ShearDeformation NO",
    "END OPTIONS",
};

// When there is no space, find returns npos and substr keeps the whole string: "UseLRFD YES" gives
// "UseLRFD", and "IterationsLimit" gives itself.
std::string_view first_word(std::string_view s) { return s.substr(0, s.find(' ')); }

// The known option lines that begin with the option name `name`.
int lines_of_option(std::string_view name, std::string_view (&out)[4]) {
  // Collects the table entries in table order, up to four. The widest group in kOptionLines is
  // three (UseDistributedLoading and UseSoilMovement), so the cap never cuts a group short.
  int n = 0;
  for (std::string_view l : kOptionLines)
    if (first_word(l) == name && n < 4) out[n++] = l;
  return n;
}

// A line that holds nothing but a number: the value line of an option.
bool is_value_line(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  // A line of only spaces is not a value line, so it never counts as the value of a skipped
  // option.
  if (s.empty()) return false;
  // Any mix of digits, signs, points, exponent letters E/e/D/d, spaces and commas passes, so
  // "1.0D-5" and "100, 200" count, and so does a line such as "-" that holds no digit.
  for (char c : s)
    if (!((c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == 'E' || c == 'e' || c == 'D' || c == 'd' ||
          c == ' ' || c == ','))
      return false;
  return true;
}

// A line that names a known option with a value the option does not have.
// No value can be assumed for it: every such option decides what is analysed
// or what is read after it.
bool unknown_value(InputReader& in, std::string_view s, std::string_view name) {
  std::string_view lines[4];
  // n is at least 1 here, because read_options calls this only after is_known_option_name has
  // found the name in the table.
  const int n = lines_of_option(name, lines);
  Line problem;
  problem.a("Problem:  Line ").i0(in.line_number()).a(" of the input data file, ").a(in.quoted_last_line());
  Line solution;
  solution.a("Solution: Write line ").i0(in.line_number());
  // n == 1 means the option is one of the bare names, such as "IterationsLimit 100" written on one
  // line, whose value belongs on the next line.
  if (n == 1) {
    problem.a(", names the option ").a(name).a(", whose value comes alone on the next line.");
    solution.a(" as \"").a(name).a("\" and its value on the line after it.");
  } else {
    problem.a(", gives the option ").a(name).a(" a value it does not have: its lines are ");
    // The separators give, for n = 3, "a", "b" and "c": nothing before the first entry, " and "
    // before the last, and ", " before the others.
    for (int k = 0; k < n; ++k) problem.a(k == 0 ? "" : k + 1 == n ? " and " : ", ").a("\"").a(lines[k]).a("\"");
    problem.a(".");
    solution.a(" as one of them.").a(did_you_mean(s, std::span<const std::string_view>(lines, n)));
  }
  // The result of error_and_go_on is passed back to read_options, which stops reading the section
  // when it is false.
  return in.error_and_go_on(InputError::kOptionValue, problem.str(), solution.str());
}

// A line that names no option of this program: ignored with a warning (files
// of other versions may hold options this one does not know), or an input
// error with strict checking.
bool unknown_option(InputReader& in, std::string_view s) {
  Line note;
  note.a("Line ").i0(in.line_number()).a(" of the input data file, ").a(in.quoted_last_line());
  // This wording is chosen when, for example, "100" stands alone with no value-taking option or
  // skipped option line before it.
  if (is_value_line(s))
    note.a(", is a value line that follows no option taking a value");
  else
    note.a(", names no option of this program");
  // In strict mode the line becomes an input error, and error_and_go_on decides whether reading
  // goes on. Otherwise only a warning is recorded and the function always returns true.
  if (in.run().strict_input()) {
    return in.error_and_go_on(InputError::kUnknownOption, Line().a("Problem:  ").a(note.str()).a(".").str(),
                              Line()
                                  .a("Solution: Correct or remove line ")
                                  .i0(in.line_number())
                                  .a(" (strict input checking).")
                                  .a(did_you_mean(s, kOptionLines))
                                  .str());
  }
  // The nearest-spelling hint is taken from the whole table, so a misspelt "IterationLimit" can be
  // pointed to "IterationsLimit".
  note.a(", and was ignored.").a(did_you_mean(s, kOptionLines));
  in.run().record_input_warning(Warning::kUnknownOptionLine, note.str());
  return true;
}

bool is_known_option_name(std::string_view name) {
  // "END" is excluded so that a line such as "END OPTION" is handled as an unknown line, with "END
  // OPTIONS" offered as its nearest spelling, rather than as an END option with a wrong value.
  if (name == "END") return false;
  for (std::string_view l : kOptionLines)
    if (first_word(l) == name) return true;
  return false;
}

}  // namespace

void read_options(InputReader& in) {
  // Options are applied in file order, so a later line for the same option overwrites an earlier
  // one.
  write_line(in.diag().message_channel(), "Reading analysis options");
  Options& o = in.problem().options;
  Text<kTextLength> line;
  // The line before was an option line that was not applied: a value line
  // after it belongs to it and is passed over with it.
  bool after_skipped = false;
  for (;;) {
    // A false result from text_line ends the section without an "END OPTIONS" line; the reader's
    // own state tells the caller what happened.
    if (!in.text_line("an option line or \"END OPTIONS\"", line)) return;
    std::string_view s = line.trimmed();
    if (s == "END OPTIONS") return;
    // The flag is copied and then cleared, so only the line directly after a skipped option can be
    // taken as its value line.
    const bool skipped_before = after_skipped;
    after_skipped = false;
    // A blank line still clears the flag, so a blank line between a skipped option and its value
    // makes the value line count as an unknown line.
    if (s.empty()) continue;
    // Returning here leaves the keyword line consumed, and the error block explains it as a
    // missing "END OPTIONS".
    if (is_section_keyword(s)) {
      // The section keyword would otherwise be ignored as an option line,
      // and every section after it with it.
      in.error_block(InputError::kMissingEndOptions,
                     Line()
                         .a("Problem:  Line ")
                         .i0(in.line_number())
                         .a(" of the input data file, ")
                         .a(in.quoted_last_line())
                         .a(", is a section keyword inside the OPTIONS section that starts in line ")
                         .i0(in.section_line_)
                         .a(": the line \"END OPTIONS\" is missing before it.")
                         .str(),
                     Line()
                         .a("Solution: Close the OPTIONS section with the line \"END OPTIONS\" before line ")
                         .i0(in.line_number())
                         .a(".")
                         .str());
      return;
    }
    if (s == "Units USCS") {
      o.units = UnitSystem::kUscs;
    } else if (s == "Units SI") {
      o.units = UnitSystem::kSi;
    } else if (s.substr(0, 6) == "Units " || s == "Units") {
      // A unit system this program does not know would leave every value
      // unconverted under the labels of neither system.
      in.error_block(InputError::kUnitSystem,
                     Line()
                         .a("Problem:  \"")
                         .a(s.substr(0, 60))
                         .a("\" in line ")
                         .i0(in.line_number())
                         .a(" of the input data file names no unit system of this program.")
                         .str(),
                     Line()
                         .a("Solution: Write line ")
                         .i0(in.line_number())
                         .a(" as \"Units USCS\" (US customary units) or \"Units SI\" (SI units).")
                         .str());
    } else if (s == "UseLRFD YES") {
      // Every simple option from here on sets only its flag and reads no further line.
      o.use_lrfd = true;
    } else if (s == "UseLRFD NO") {
      o.use_lrfd = false;
    } else if (s == "ComputeEIOnly YES") {
      o.analysis_type = kAnalysisEIOnly;
    } else if (s == "ComputeEIOnly NO") {
      o.analysis_type = kAnalysisConventional;
    } else if (s == "Loading STATIC") {
      o.cyclic = false;
    } else if (s == "Loading CYCLIC") {
      o.cyclic = true;
      // Only CYCLIC loading reads a following line; STATIC keeps whatever load_cycles already
      // held.
      if (!in.values("the number of load cycles", o.load_cycles)) return;
      // The count is printed and compared as an integer; a value that no
      // integer holds is no count of cycles (2 to 5000 are checked later).
      if (!in.value_in_range("the number of load cycles", o.load_cycles, -2147483648.0, 2147483647.0,
                             "a count of cycles from 2 to 5000"))
        return;
    } else if (s == "UsePYModifiers YES") {
      o.use_py_modifiers = true;
      // py_modifiers_copy is set in step with use_py_modifiers, as 1 or 0.
      o.py_modifiers_copy = 1;
    } else if (s == "UsePYModifiers NO") {
      o.use_py_modifiers = false;
      o.py_modifiers_copy = 0;
    } else if (s == "UseTipShear YES") {
      o.use_tip_shear = true;
    } else if (s == "UseTipShear NO") {
      o.use_tip_shear = false;
    } else if (s == "UseDistributedLoading ONE") {
      // ONE and ALL clear each other, and NO clears both, so these lines never leave both flags
      // set. The soil-movement pair below follows the same rule.
      o.dist_load_one = true;
      o.dist_load_all = false;
    } else if (s == "UseDistributedLoading ALL") {
      o.dist_load_one = false;
      o.dist_load_all = true;
    } else if (s == "UseDistributedLoading NO") {
      o.dist_load_one = false;
      o.dist_load_all = false;
    } else if (s == "UseSoilMovement ONE") {
      o.soil_movement_one = true;
      o.soil_movement_all = false;
    } else if (s == "UseSoilMovement ALL") {
      o.soil_movement_one = false;
      o.soil_movement_all = true;
    } else if (s == "UseSoilMovement NO") {
      o.soil_movement_one = false;
      o.soil_movement_all = false;
    } else if (s == "ComputeKmatrix YES") {
      o.compute_kmatrix = true;
    } else if (s == "ComputeKmatrix NO") {
      o.compute_kmatrix = false;
    } else if (s == "ComputePushover YES") {
      o.compute_pushover = true;
    } else if (s == "ComputePushover NO") {
      o.compute_pushover = false;
    } else if (s == "ComputePileBuckling YES") {
      o.compute_buckling = true;
    } else if (s == "ComputePileBuckling NO") {
      o.compute_buckling = false;
    } else if (s == "NumberPileIncrements") {
      // The value is stored in Options before it is checked, so a rejected count is still held
      // there when the check reports it. The three options below do the same.
      if (!in.values("the number of pile increments", o.increments)) return;
      check_increments(in, o.increments);
    } else if (s == "IterationsLimit") {
      if (!in.values("the iterations limit", o.iteration_limit)) return;
      check_iterations(in, o.iteration_limit);
    } else if (s == "MaxDeflectionLimit") {
      if (!in.values("the maximum deflection limit", o.max_deflection)) return;
      check_max_deflection(in, o.max_deflection);
    } else if (s == "ConvergenceTolerance") {
      if (!in.values("the convergence tolerance", o.tolerance)) return;
      check_tolerance(in, o.tolerance);
    } else if (s == "PrintPYCurves YES") {
      o.print_py_curves = 1;
    } else if (s == "PrintPYCurves NO") {
      o.print_py_curves = 0;
    } else if (s == "PrintSummaryOnly YES") {
      // summary_only and full_length are always set as opposites. Only the NO form reads a further
      // line, the printing increment.
      o.summary_only = true;
      o.full_length = false;
    } else if (s == "PrintSummaryOnly NO") {
      o.summary_only = false;
      o.full_length = true;
      if (!in.values("the printing increment", o.print_increment)) return;
      // The line number of the printing increment is kept on the reader, next to the value stored
      // in Options.
      in.print_increment_line = in.line_number();
    } else if (s == "PrintNarrowReport YES") {
      o.narrow_report = true;
    } else if (s == "PrintNarrowReport NO") {
      o.narrow_report = false;
    } else if (s == "ComputeShearCapacity YES") {
      o.compute_shear_capacity = true;
    } else if (s == "ComputeShearCapacity NO") {
      o.compute_shear_capacity = false;
    } else if (s == "ComputeInteraction YES") {
      o.compute_interaction = true;
      // YES reads the design code from the next line; NO reads nothing more.
      read_design_code(in);
    } else if (s == "ComputeInteraction NO") {
      o.compute_interaction = false;
    } else if (s == "PISALateral YES" || s == "PISALateral NO") {
      // The condition already narrowed s to the two exact forms, so ends_with("YES") is true only
      // for the YES line. The same holds for the PISA and ShearDeformation lines below.
      o.pisa_lateral = s.ends_with("YES");
      o.pisa_options_given = true;
    } else if (s == "PISAMoment YES" || s == "PISAMoment NO") {
      o.pisa_moment = s.ends_with("YES");
      o.pisa_options_given = true;
    } else if (s == "PISABaseShear YES" || s == "PISABaseShear NO") {
      o.pisa_base_shear = s.ends_with("YES");
      o.pisa_options_given = true;
    } else if (s == "PISABaseMoment YES" || s == "PISABaseMoment NO") {
      o.pisa_base_moment = s.ends_with("YES");
      o.pisa_options_given = true;
    } else if (s == "ShearDeformation YES" || s == "ShearDeformation NO") {
      o.shear_deformation = s.ends_with("YES");
      o.shear_deformation_given = true;
      // NO stores 0, so a later "ShearDeformation NO" clears the line number that an earlier YES
      // left.
      in.shear_deformation_line = o.shear_deformation ? in.line_number() : 0;
    } else if (skipped_before && is_value_line(s)) {
      // The value line of the option line before, which was not applied.
      after_skipped = true;
    } else if (is_known_option_name(first_word(s))) {
      // Example: "Loading DYNAMIC" has the known name "Loading" with an unknown value, so the
      // message lists "Loading STATIC" and "Loading CYCLIC".
      if (!unknown_value(in, s, first_word(s))) return;
      // Setting the flag lets a value line directly after the unapplied option be passed over
      // quietly, instead of being reported a second time as an unknown line.
      after_skipped = true;
    } else {
      // Example: a misspelt "IterationLimit" followed by "100" reports the first line only; the
      // "100" is then passed over as its value line.
      if (!unknown_option(in, s)) return;
      after_skipped = true;
    }
    // Checked after each line, so an error raised by any branch or check above ends the section at
    // that line.
    if (in.failed()) return;
  }
}

}  // namespace varko::detail
