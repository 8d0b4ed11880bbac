/*
 * Turns the results of one analysis run into JSON text and a compact status record. Every mode
 * keeps per-case summaries, listed input problems and the final error block. A full-mode recorder
 * also owns a Document, which the solver's calls fill as the run goes: sections, p-y curves, load
 * cases, pile-length studies, stiffness-matrix, pushover and buckling series. finish must come
 * last: it builds the status (outcome, errors, warnings) and, in full mode, assembles the root
 * object that text() writes through write_json. status_to_text and status_from_text write and read
 * back the status record on its own.
 */
#include "report/json_results.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <nlohmann/json.hpp>
#include <regex>

#include "core/units.hpp"
#include "core/warning_texts.hpp"

namespace varko {

// Keys keep the order in which the recorder sets them.
using json = nlohmann::ordered_json;

// Writes one real as JSON text, or null if it is not finite. Examples: 0.001 gives "1e-03" with
// exponent -3, so it is rewritten in fixed form as "0.001". 5.0 gives exponent 0 and fixed "5",
// which becomes "5.0". 1e23 has exponent 23 and stays "1e+23".
std::string json_number(double v) {
  // NaN and infinities have no JSON literal.
  if (!std::isfinite(v)) return "null";
  // The shortest digits that read back to v, in scientific form; values from
  // 1e-5 to below 1e16 are written in fixed form with the same digits.
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
  std::string s(buf, r.ptr);
  // atoi reads the signed digits after the 'e', so "1.5e-07" gives -7 and "3e+16" gives 16.
  const int exponent = std::atoi(s.c_str() + s.find('e') + 1);
  // At exponent 16 and above, or below -5, the scientific text stands. For example, 1e-6 stays
  // "1e-06".
  if (exponent >= -5 && exponent < 16) {
    const auto f = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    s.assign(buf, f.ptr);
    // An integral value keeps a point, so that readers take it as a real.
    if (s.find('.') == std::string::npos) s += ".0";
  }
  return s;
}

namespace {

// Writes the document compactly. Reals are written by json_number: the JSON
// library's own writer is round-trip exact but not always shortest (it writes
// 1e23 as 9.999999999999999e+22).
void write_json(const json& j, std::string& out) {
  // Walks the tree recursively. Because ordered_json iterates objects in insertion order, keys
  // come out in the order the recorder set them.
  switch (j.type()) {
    case json::value_t::object: {
      out += '{';
      bool first = true;
      for (auto it = j.begin(); it != j.end(); ++it) {
        if (!first) out += ',';
        first = false;
        // The key is wrapped in a json string and dumped, so it gets quotes and escapes, and
        // invalid bytes are replaced as for values.
        out += json(it.key()).dump(-1, ' ', false, json::error_handler_t::replace);
        out += ':';
        write_json(it.value(), out);
      }
      out += '}';
      break;
    }
    case json::value_t::array: {
      out += '[';
      bool first = true;
      for (const json& e : j) {
        if (!first) out += ',';
        first = false;
        write_json(e, out);
      }
      out += ']';
      break;
    }
    // Only floating values take json_number. Integers, booleans, strings and null fall through to
    // the library's own dump.
    case json::value_t::number_float:
      out += json_number(j.get<double>());
      break;
    default:
      // Texts of the input are not always UTF-8: invalid bytes become U+FFFD.
      out += j.dump(-1, ' ', false, json::error_handler_t::replace);
      break;
  }
}

}  // namespace

// Maps a run's result code to words. 105 gives input error No. 5 and 203 gives runtime error No.
// 3. -300 is tested before the general negative case. 100, 200, 1 to 98 and values above 299 all
// count as internal errors.
std::string describe_result(int result) {
  if (result == 0) return "the analysis ended normally";
  if (result == 99) return "the engine refused the call code";
  if (result >= 101 && result <= 199) return "the analysis stopped on input error No. " + std::to_string(result - 100);
  if (result >= 201 && result <= 299)
    return "the analysis stopped on runtime error No. " + std::to_string(result - 200);
  if (result == -300) return "the analysis ended normally with warnings of more than one kind";
  if (result < 0) return "the analysis ended normally with warning " + std::to_string(result);
  return "the analysis stopped on internal error " + std::to_string(result);
}

// Holds the pieces of the full results while the run reports them. root stays an empty object
// until finish assembles it. non_finite counts every value written as null through number.
struct ResultsRecorder::Document {
  json root = json::object();
  json sections = json::array();
  json py_curves = json::array();
  json load_cases = json::array();
  json pile_length = json::array();
  json stiffness_matrix;  ///< null until a point is recorded
  // pushover and buckling also stay null until their first point, so finish can leave them out.
  json pushover;
  json buckling;
  int non_finite = 0;

  // A value that is not finite is written as null (and counted), never as a number.
  json number(double v) {
    // Finite values become JSON floats. Anything else is counted and stored as null, which
    // write_json prints as null.
    if (std::isfinite(v)) return v;
    ++non_finite;
    return nullptr;
  }
  // Appends one value to the array under key. Callers create the arrays first, so keys appear in a
  // fixed order even when no value follows.
  void push(json& object, const char* key, double v) { object[key].push_back(number(v)); }
};

// Only kFull allocates the document. In any other mode doc_ stays null: each recording method then
// returns after its status bookkeeping, and text() returns an empty string.
ResultsRecorder::ResultsRecorder(Mode mode) : mode_(mode) {
  if (mode_ == Mode::kFull) doc_ = std::make_unique<Document>();
}

ResultsRecorder::~ResultsRecorder() = default;

namespace {

// Depths and pile lengths in the unit the report prints them in: feet in a US
// customary run (computed in inches), metres in SI.
double report_depth(const ProblemData& p, double v) { return is_uscs(p.options.units) ? v / kInchesPerFoot : v; }

// Every quantity in the unit the output report prints it in. In US customary
// units the report gives depths and pile lengths in feet and everything else
// in inches and pounds, except the moment-curvature tables of the sections,
// which are in kips (in-kip, kip-in^2).
json unit_table(UnitSystem units) {
  // Any unit system other than kSi, including an unset one, gets the US customary labels.
  const bool si = units == UnitSystem::kSi;
  auto u = [si](const char* uscs, const char* metric) { return si ? metric : uscs; };
  return json{{"depth", u("ft", "m")},
              {"deflection", u("in", "m")},
              {"slope", "rad"},
              {"moment", u("in-lb", "kN-m")},
              {"shear", u("lb", "kN")},
              {"force", u("lb", "kN")},
              {"axial_thrust", u("lb", "kN")},
              {"soil_reaction", u("lb/in", "kN/m")},
              {"soil_modulus", u("lb/in^2", "kN/m^2")},
              {"bending_stiffness", u("lb-in^2", "kN-m^2")},
              {"distributed_load", u("lb/in", "kN/m")},
              {"total_stress", u("psi", "kPa")},
              {"rotational_stiffness", u("in-lb/rad", "kN-m/rad")},
              {"pile_length", u("ft", "m")},
              {"py_y", u("in", "m")},
              {"py_p", u("lb/in", "kN/m")},
              {"section_thrust", u("kip", "kN")},
              {"section_moment", u("in-kip", "kN-m")},
              {"section_bending_stiffness", u("kip-in^2", "kN-m^2")},
              {"curvature", u("rad/in", "rad/m")},
              {"neutral_axis", u("in", "m")},
              {"section_stress", u("ksi", "kPa")},
              {"stiffness_force_per_length", u("lb/in", "kN/m")},
              {"stiffness_force", u("lb/rad", "kN/rad")},
              {"stiffness_moment_per_length", u("in-lb/in", "kN-m/m")},
              {"stiffness_moment", u("in-lb/rad", "kN-m/rad")}};
}

std::string units_note(UnitSystem units) {
  // The note follows the same rule as unit_table: only kSi gets the metric wording.
  if (units == UnitSystem::kSi)
    return "every quantity in the unit the output report prints it in: lengths and depths in m, forces in kN, "
           "moments in kN-m (pile and section alike)";
  return "every quantity in the unit the output report prints it in: depths and pile lengths in ft; deflections, "
         "p-y curve y and section dimensions in in; forces in lb and moments in in-lb along the pile; the "
         "moment-curvature tables of the sections in kips (section_thrust in kip, section_moment and "
         "nominal_moment in in-kip, section_bending_stiffness in kip-in^2)";
}

// Indexed by load-type code minus one. load_case clamps the code to 1..5 before indexing.
const char* kConditions[] = {"shear and moment", "shear and slope", "shear and rotational stiffness",
                             "deflection and moment", "deflection and slope"};

// The error's message block: from its heading line ("... Error No. n ...") to
// the line before the premature-end line, trailing blank lines left out.
std::vector<std::string> error_block(const std::deque<std::string>& lines, int number) {
  // Searches backwards, so the last heading that carries the number is used when the same error
  // appears more than once.
  const std::regex heading("Error No\\. *([0-9]+)");
  std::size_t start = lines.size();
  for (std::size_t i = lines.size(); i-- > 0;) {
    std::smatch m;
    if (std::regex_search(lines[i], m, heading) && std::stoi(m[1].str()) == number) {
      start = i;
      break;
    }
  }
  std::vector<std::string> block;
  // With no matching heading the block is empty, and callers then try the other line source.
  if (start == lines.size()) return block;
  for (std::size_t i = start; i < lines.size(); ++i) {
    // Copying stops at the premature-end line, or at the last line if there is none.
    if (lines[i].find("ended prematurely due to") != std::string::npos) break;
    block.push_back(lines[i]);
  }
  while (!block.empty() && block.back().find_first_not_of(' ') == std::string::npos) block.pop_back();
  return block;
}

}  // namespace

namespace {

// The PISA reactions of a load case: the rotation, distributed moment and its
// secant spring at every node (beside the "nodes" arrays), the base reactions
// with their secant springs, the components switched on, and the share of
// each component in resisting the head shear and the head moment.
json pisa_block(const ProblemData& p, const PisaCaseReactions& r, const std::function<json(double)>& number) {
  // Node rows are 1-based, 1..n_rows. The number callback is the recorder's, so null values here
  // also add to its non-finite count.
  json nodes{{"rotation", json::array()}, {"distributed_moment", json::array()}, {"k_m", json::array()}};
  for (int j = 1; j <= r.n_rows; ++j) {
    const PisaNodeReaction& row = r.rows(j);
    nodes["rotation"].push_back(number(row.rotation));
    nodes["distributed_moment"].push_back(number(row.m));
    nodes["k_m"].push_back(number(row.km));
  }
  auto shares = [&](const PisaResistance& s) {
    return json{{"lateral", number(s.lateral)},       {"moment", number(s.moment)},
                {"base_shear", number(s.base_shear)}, {"base_moment", number(s.base_moment)},
                {"other", number(s.other)},           {"head", number(s.head)}};
  };
  // The components map holds the on/off flags of r.on as JSON booleans.
  return json{{"components",
               {{"lateral", r.on.lateral},
                {"moment", r.on.moment},
                {"base_shear", r.on.base_shear},
                {"base_moment", r.on.base_moment}}},
              {"nodes", std::move(nodes)},
              {"tip_depth", number(report_depth(p, r.tip_depth))},
              {"base_shear", number(r.h_b)},
              {"k_hb", number(r.k_hb)},
              {"base_moment", number(r.m_b)},
              {"k_mb", number(r.k_mb)},
              {"head_shear_shares", shares(r.shear)},
              {"head_moment_shares", shares(r.moment)}};
}

}  // namespace

// Records one load case. The clamp applies only to the lookup in s.cases; the recorded number
// keeps the caller's n. cases_ grows before the doc_ check, so the status lists every case in
// every mode.
void ResultsRecorder::load_case(const ProblemData& p, const SolverState& s, int n, const PisaCaseReactions& pisa) {
  const LoadCaseSummary& c = s.cases(std::clamp(n, 1, kMaxLoadCases));
  cases_.push_back({n, c.head_deflection, c.max_moment});
  if (!doc_) return;
  const int type = code(c.load_type);
  // load_type keeps the raw code, while the clamp keeps the kConditions index between 0 and 4.
  json head{{"load_type", type}, {"condition", kConditions[std::clamp(type, 1, 5) - 1]}};
  const HeadLoadType t = c.load_type;
  // Picks the key of the second head value: moment for types that give a moment,
  // rotational_stiffness for that one type, slope otherwise. The first value is keyed shear or
  // deflection in the same way.
  const char* second = gives_moment(t)                                ? "moment"
                       : t == HeadLoadType::kShearRotationalStiffness ? "rotational_stiffness"
                                                                      : "slope";
  head[gives_shear(t) ? "shear" : "deflection"] = doc_->number(c.load1);
  head[second] = doc_->number(c.load2);
  head["axial_thrust"] = doc_->number(c.axial);
  json nodes = json::object();
  // All ten arrays exist even when there are no nodes. Each node then appends one value to each
  // array, so the arrays stay the same length.
  for (const char* key : {"depth", "deflection", "slope", "moment", "shear", "soil_reaction", "soil_modulus",
                          "bending_stiffness", "distributed_load", "total_stress"})
    nodes[key] = json::array();
  for (int j = 1; j <= s.n_nodes; ++j) {
    // Only depth is converted to the report unit. The other node values are stored as the solver
    // holds them.
    doc_->push(nodes, "depth", report_depth(p, s.depth(j)));
    doc_->push(nodes, "deflection", s.y(j));
    doc_->push(nodes, "slope", s.slope(j));
    doc_->push(nodes, "moment", s.moment(j));
    doc_->push(nodes, "shear", s.shear(j));
    doc_->push(nodes, "soil_reaction", s.reaction(j));
    doc_->push(nodes, "soil_modulus", s.es(j));
    doc_->push(nodes, "bending_stiffness", s.ei(j));
    doc_->push(nodes, "distributed_load", s.q(j));
    doc_->push(nodes, "total_stress", s.stress(j));
  }
  json lc{{"kind", p.options.use_lrfd ? "lrfd" : "conventional"},
          {"number", n},
          {"head", std::move(head)},
          {"head_deflection", doc_->number(c.head_deflection)},
          {"head_slope", doc_->number(c.head_slope)},
          {"head_shear", doc_->number(c.head_shear)},
          {"head_moment", doc_->number(c.head_moment)},
          {"max_moment", doc_->number(c.max_moment)},
          {"max_moment_depth", doc_->number(report_depth(p, c.max_moment_depth))},
          {"max_shear", doc_->number(c.max_shear)},
          {"max_shear_depth", doc_->number(report_depth(p, c.max_shear_depth))},
          {"iterations", c.iterations},
          {"zero_deflection_points", c.zero_deflection_points},
          {"nodes", std::move(nodes)}};
  // The PISA block is added only when the case carries PISA reactions.
  if (pisa.pisa) lc["pisa"] = pisa_block(p, pisa, [this](double v) { return doc_->number(v); });
  doc_->load_cases.push_back(std::move(lc));
}

// Records the moment-curvature tables of one section. Out-of-range section numbers are ignored.
void ResultsRecorder::section(const ProblemData& p, const SectionTables& mei, const SectionWorkspace& ws, int section) {
  if (!doc_ || section < 1 || section > kMaxSections) return;
  const SectionType type = p.sections(section).type;
  // The tables hold kip-in and kip-in^2 in USCS; their nominal capacity is in lb-in.
  const double nominal_scale = is_uscs(p.options.units) ? 1.0 / kPoundsPerKip : 1.0;
  // Detail arrays are written only for computed section types, and only while the workspace still
  // holds this section's curves.
  const bool computed = is_computed_section(type) && ws.section == section;
  json thrusts = json::array();
  // Counts are clamped to the table sizes, so a negative or oversized count cannot index past
  // them.
  for (int k = 1; k <= std::clamp(mei.n_thrusts, 0, kMaxThrusts); ++k) {
    const MeiTable& t = mei.table(section)(k);
    json entry{{"section_thrust", doc_->number(t.thrust)},
               {"nominal_moment", doc_->number(t.nominal_moment * nominal_scale)},
               {"curvature", json::array()},
               {"section_moment", json::array()},
               {"section_bending_stiffness", json::array()}};
    for (int j = 1; j <= std::clamp(t.n_points, 0, kMaxMeiPoints); ++j) {
      doc_->push(entry, "curvature", t.curvature(j));
      doc_->push(entry, "section_moment", t.moment(j));
      doc_->push(entry, "section_bending_stiffness", t.stiffness(j));
    }
    // Thrust rows beyond those the workspace computed get no details.
    if (computed && k <= ws.n_thrusts) {
      const ThrustCurve& c = ws.curves(k);
      entry["nominal_strain"] = doc_->number(c.nominal_strain);
      json d = json::object();
      for (const char* key : {"neutral_axis", "max_compressive_strain", "max_tensile_strain", "max_concrete_stress",
                              "max_steel_stress", "max_casing_stress", "max_core_stress", "run_messages"})
        d[key] = json::array();
      for (int j = 1; j <= std::clamp(c.n_points, 0, kMaxMeiPoints); ++j) {
        // This p is a moment-curvature point and hides the ProblemData p inside the loop.
        const MomentCurvaturePoint& p = c.points(j);
        doc_->push(d, "neutral_axis", p.neutral_axis);
        doc_->push(d, "max_compressive_strain", p.max_compressive_strain);
        doc_->push(d, "max_tensile_strain", p.max_tensile_strain);
        doc_->push(d, "max_concrete_stress", p.max_concrete_stress);
        doc_->push(d, "max_steel_stress", p.max_steel_stress);
        doc_->push(d, "max_casing_stress", p.max_casing_stress);
        doc_->push(d, "max_core_stress", p.max_core_stress);
        // The message is a fixed three-character field. Spaces are stripped from it, so "  A"
        // becomes "A" and an all-blank field becomes "".
        std::string m(p.message, 3);
        m.erase(std::remove(m.begin(), m.end(), ' '), m.end());
        d["run_messages"].push_back(m);
      }
      entry["details"] = std::move(d);
    }
    thrusts.push_back(std::move(entry));
  }
  doc_->sections.push_back(json{{"section", section}, {"type", code(type)}, {"thrusts", std::move(thrusts)}});
}

// Starts a new curve with empty arrays. py_point then fills the most recent curve. The depth is
// stored as given, without report_depth.
void ResultsRecorder::py_curve(std::string_view model, double depth, int curve) {
  if (!doc_) return;
  doc_->py_curves.push_back(json{{"model", std::string(model)},
                                 {"depth", doc_->number(depth)},
                                 {"curve", curve},
                                 {"py_y", json::array()},
                                 {"py_p", json::array()}});
}

void ResultsRecorder::py_point(double y, double p) {
  // A point that arrives before any curve has been started is dropped.
  if (!doc_ || doc_->py_curves.empty()) return;
  json& c = doc_->py_curves.back();
  doc_->push(c, "py_y", y);
  doc_->push(c, "py_p", p);
}

namespace {
// The study entry of a load case: the last one when it is that case's, else a new one.
json& length_study(json& studies, int load_case) {
  // Only the last study is compared. Points for cases 1, 1, 2, 1 therefore make three studies, and
  // the second study of case 1 starts its own arrays.
  if (studies.empty() || studies.back()["load_case"] != load_case) {
    studies.push_back(json{{"load_case", load_case},
                           {"pile_length", json::array()},
                           {"head_deflection", json::array()},
                           {"max_moment", json::array()},
                           {"max_shear", json::array()}});
  }
  return studies.back();
}
}  // namespace

void ResultsRecorder::pile_length_point(int load_case, double length, double y_top, double max_moment,
                                        double max_shear) {
  if (!doc_) return;
  // Each trial appends one value to each of the four arrays, keeping them parallel.
  json& s = length_study(doc_->pile_length, load_case);
  doc_->push(s, "pile_length", length);
  doc_->push(s, "head_deflection", y_top);
  doc_->push(s, "max_moment", max_moment);
  doc_->push(s, "max_shear", max_shear);
}

void ResultsRecorder::pile_length_failure(int load_case, double length, std::string_view reason,
                                          std::string_view text) {
  if (!doc_) return;
  json& s = length_study(doc_->pile_length, load_case);
  // failed_trials appears only in studies that had at least one failure.
  if (!s.contains("failed_trials")) s["failed_trials"] = json::array();
  s["failed_trials"].push_back(
      json{{"pile_length", doc_->number(length)}, {"reason", std::string(reason)}, {"text", std::string(text)}});
}

void ResultsRecorder::stiffness_point(const double (&v)[8]) {
  if (!doc_) return;
  static constexpr const char* kKeys[8] = {"shear", "moment",          "k22",       "k23", "k32",
                                           "k33",   "head_deflection", "head_slope"};
  json& m = doc_->stiffness_matrix;
  // The eight arrays are created on the first point. Each call then appends one value to every
  // array, so index i across them describes one point.
  if (m.is_null())
    for (const char* key : kKeys) m[key] = json::array();
  for (int i = 0; i < 8; ++i) doc_->push(m, kKeys[i], v[i]);
}

void ResultsRecorder::pushover_point(int load_type, const double (&v)[6]) {
  if (!doc_) return;
  static constexpr const char* kKeys[6] = {"head_deflection", "head_shear",       "max_moment",
                                           "max_shear",       "max_moment_depth", "max_shear_depth"};
  json& m = doc_->pushover;
  // load_type is created with the other arrays so that it stays parallel to them, one entry per
  // point.
  if (m.is_null()) {
    m["load_type"] = json::array();
    for (const char* key : kKeys) m[key] = json::array();
  }
  m["load_type"].push_back(load_type);
  for (int i = 0; i < 6; ++i) doc_->push(m, kKeys[i], v[i]);
}

void ResultsRecorder::buckling_point(double thrust, double y_top, double max_moment, double max_shear) {
  if (!doc_) return;
  json& b = doc_->buckling;
  // The series is created on the first point and extended on each later one.
  if (b.is_null())
    for (const char* key : {"axial_thrust", "head_deflection", "max_moment", "max_shear"}) b[key] = json::array();
  doc_->push(b, "axial_thrust", thrust);
  doc_->push(b, "head_deflection", y_top);
  doc_->push(b, "max_moment", max_moment);
  doc_->push(b, "max_shear", max_shear);
}

void ResultsRecorder::buckling_fit(double capacity, double a, double b) {
  if (!doc_) return;
  json& d = doc_->buckling;
  // If no point has been recorded yet, the series arrays are created empty, so the fit can appear
  // without points. Calling again overwrites the three fit values.
  if (d.is_null())
    for (const char* key : {"axial_thrust", "head_deflection", "max_moment", "max_shear"}) d[key] = json::array();
  d["capacity"] = doc_->number(capacity);
  d["fit_slope"] = doc_->number(a);
  d["fit_intercept"] = doc_->number(b);
}

void ResultsRecorder::input_problem(int error_number) {
  // Removes the base to get the error number as the report prints it. The report lines are
  // searched first, then the message lines.
  const int n = error_number - kInputErrorBase;
  std::vector<std::string> block = error_block(report_tap_.lines(), n);
  if (block.empty()) block = error_block(message_tap_.lines(), n);
  // The problem is listed even when neither source holds its text, with an empty block.
  problems_.push_back({"input", n, std::move(block)});
}

void ResultsRecorder::run_end(int error_number) {
  const int err = error_number;
  final_error_ = err;
  // Zero and negative codes (normal ends, warnings) have no error block to capture.
  if (err <= 0) return;
  // Codes in a base's hundred are reduced to their printed number; for example kRuntimeErrorBase+7
  // gives 7. Other positive codes are searched for as they stand.
  const int n = err >= kRuntimeErrorBase && err < kRuntimeErrorBase + 100 ? err - kRuntimeErrorBase
                : err >= kInputErrorBase && err < kInputErrorBase + 100   ? err - kInputErrorBase
                                                                          : err;
  error_block_ = error_block(report_tap_.lines(), n);
  if (error_block_.empty()) error_block_ = error_block(message_tap_.lines(), n);
}

// Builds the status in every mode and then, in full mode only, the JSON root. The status is
// rebuilt from scratch, so calling finish again replaces the earlier status.
void ResultsRecorder::finish(const RunFacts& facts, int result) {
  const ProblemData& problem = facts.problem;
  const Diagnostics& diag = facts.diag;
  RecordedStatus& st = status_;
  st = RecordedStatus{};
  st.result_code = result;
  st.words = describe_result(result);
  st.cases = cases_;
  const UnitSystem units = problem.options.units;
  // Any unit system other than SI and USCS is reported as "unset".
  st.unit_system = units == UnitSystem::kSi ? "SI" : units == UnitSystem::kUscs ? "USCS" : "unset";
  int err = diag.error_number;
  // A check that read on after its problems ends on the first of them, which is listed already.
  if (!problems_.empty() && final_error_ == 0 && err == facts.first_input_problem) err = 0;
  // The problems that a check of the input listed come first, in file order.
  st.errors = problems_;
  // The branches are exclusive and tested in order, so a refused call code wins over any error
  // number.
  if (result == 99) {
    st.outcome = "bad_call";
  } else if (err == 0 && !problems_.empty()) {
    st.outcome = "input_error";
  } else if (err > kInputErrorBase && err < kRuntimeErrorBase) {
    st.outcome = "input_error";
    st.errors.push_back({"input", err - kInputErrorBase, error_block_});
  } else if (err > kRuntimeErrorBase && err < kRuntimeErrorBase + 100) {
    st.outcome = "runtime_error";
    st.errors.push_back({"runtime", err - kRuntimeErrorBase, error_block_});
  } else if (err > 0) {
    st.outcome = "internal_error";
    st.errors.push_back({"internal", err, error_block_});
  } else {
    // A negative result code means the run ended normally with warnings, as in describe_result.
    st.outcome = result < 0 ? "normal_with_warnings" : "normal";
  }
  for (int k = 1; k <= kWarningCounters; ++k) {
    // As in the warnings summary: the count of the last load case, else the
    // count from the parts of the run before it (the input, the sections).
    const int count = diag.warning_counts(k) != 0 ? diag.warning_counts(k) : diag.warning_counts_earlier(k);
    if (count == 0) continue;
    // A warning's code is its counter index negated; counter 3, for example, is reported as code
    // -3.
    RecordedWarning w{-k, count, {}};
    // The fixed text of the warning comes first, then the details recorded for it during the run.
    for (std::string_view line : warning_text(k)) w.text.emplace_back(line);
    diag.for_each_detail(k, [&](std::string_view line) { w.text.emplace_back(line); });
    // The option lines that were ignored, each with its line and the nearest option.
    if (k == number_of(Warning::kUnknownOptionLine))
      for (const std::string& note : facts.input_notes) w.text.push_back(note);
    st.warnings.push_back(std::move(w));
  }
  // Everything below builds the full JSON and needs the document.
  if (!doc_) return;

  json& r = doc_->root;
  // The root is reset so that a repeated finish does not keep keys from an earlier call.
  r = json::object();
  r["schema"] = "varko-results";
  r["schema_version"] = kResultsSchemaVersion;
  r["engine_version"] = std::string(facts.version);
  std::string input(facts.input_name);
  // Keeps only the part after the last '/', so "runs/pile.inp" becomes "pile.inp", and a name
  // without '/' is kept whole.
  r["input_file"] = input.substr(input.find_last_of('/') == std::string::npos ? 0 : input.find_last_of('/') + 1);
  json title = json::array();
  // Up to five title lines, with blank ones skipped and the others trimmed.
  for (int i = 1; i <= 5; ++i)
    if (!problem.title(i).blank()) title.push_back(std::string(problem.title(i).trimmed()));
  r["title"] = std::move(title);

  json status{{"result_code", st.result_code}, {"outcome", st.outcome}, {"words", st.words}};
  status["errors"] = json::array();
  for (const RecordedError& e : st.errors)
    status["errors"].push_back(json{{"kind", e.kind}, {"number", e.number}, {"text", e.text}});
  status["warnings"] = json::array();
  for (const RecordedWarning& w : st.warnings)
    status["warnings"].push_back(json{{"code", w.code}, {"count", w.count}, {"text", w.text}});
  r["status"] = std::move(status);

  r["units"] = json{{"system", st.unit_system}, {"note", units_note(units)}, {"quantities", unit_table(units)}};
  const Options& o = problem.options;
  r["analysis"] = json{{"type", o.analysis_type == kAnalysisEIOnly         ? "ei_only"
                                : o.analysis_type == kAnalysisConventional ? "conventional"
                                                                           : "unknown"},
                       {"lrfd", o.use_lrfd},
                       {"stiffness_matrix", o.compute_kmatrix},
                       {"pushover", o.compute_pushover},
                       {"buckling", o.compute_buckling}};
  // The four optional blocks below appear only when something was recorded for them.
  r["sections"] = doc_->sections;
  r["py_curves"] = doc_->py_curves;
  r["load_cases"] = doc_->load_cases;
  if (!doc_->pile_length.empty()) r["pile_length"] = doc_->pile_length;
  if (!doc_->stiffness_matrix.is_null()) r["stiffness_matrix"] = doc_->stiffness_matrix;
  if (!doc_->pushover.is_null()) r["pushover"] = doc_->pushover;
  if (!doc_->buckling.is_null()) r["buckling"] = doc_->buckling;
}

// In any mode but full this is always zero, because no document counts values.
int ResultsRecorder::non_finite_values() const { return doc_ ? doc_->non_finite : 0; }

// Before finish the root is still an empty object, so the text is "{}" and a newline.
std::string ResultsRecorder::text() const {
  if (!doc_) return {};
  std::string out;
  write_json(doc_->root, out);
  out += '\n';
  return out;
}

// Case values are written as reals through write_json, so a non-finite one becomes null. Unlike
// the document, these nulls are not counted.
std::string status_to_text(const RecordedStatus& st) {
  json out{
      {"result_code", st.result_code}, {"outcome", st.outcome}, {"words", st.words}, {"unit_system", st.unit_system}};
  out["errors"] = json::array();
  for (const RecordedError& e : st.errors)
    out["errors"].push_back(json{{"kind", e.kind}, {"number", e.number}, {"text", e.text}});
  out["warnings"] = json::array();
  for (const RecordedWarning& w : st.warnings)
    out["warnings"].push_back(json{{"code", w.code}, {"count", w.count}, {"text", w.text}});
  out["cases"] = json::array();
  for (const RecordedCase& c : st.cases)
    out["cases"].push_back(
        json{{"number", c.number}, {"head_deflection", c.head_deflection}, {"max_moment", c.max_moment}});
  std::string text;
  write_json(out, text);
  return text + "\n";
}

bool status_from_text(const std::string& text, RecordedStatus& st) {
  // Parsing without exceptions marks malformed text as discarded instead of throwing.
  const json in = json::parse(text, nullptr, false);
  if (in.is_discarded() || !in.is_object()) return false;
  try {
    // st is reset first. A missing key or a wrong type throws from at or get, which returns false
    // and leaves st partly filled.
    st = RecordedStatus{};
    st.result_code = in.at("result_code").get<int>();
    st.outcome = in.at("outcome").get<std::string>();
    st.words = in.at("words").get<std::string>();
    st.unit_system = in.at("unit_system").get<std::string>();
    for (const json& e : in.at("errors"))
      st.errors.push_back(
          {e.at("kind").get<std::string>(), e.at("number").get<int>(), e.at("text").get<std::vector<std::string>>()});
    for (const json& w : in.at("warnings"))
      st.warnings.push_back(
          {w.at("code").get<int>(), w.at("count").get<int>(), w.at("text").get<std::vector<std::string>>()});
    for (const json& c : in.at("cases")) {
      // A value that was not finite was written as null.
      auto number = [](const json& v) { return v.is_number() ? v.get<double>() : std::nan(""); };
      st.cases.push_back({c.at("number").get<int>(), number(c.at("head_deflection")), number(c.at("max_moment"))});
    }
  } catch (const json::exception&) {
    return false;
  }
  return true;
}

}  // namespace varko
