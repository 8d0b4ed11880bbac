#include "output/plot_reader.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "core/type_codes.hpp"
#include "output/plot.hpp"

namespace varko::plotfile {

namespace {

constexpr std::size_t kTagOffset = kPlotTagColumn - 1;  // 0-based column of the tag
constexpr int kI5 = 5;
constexpr int kE15 = 15;

std::string_view trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

/// The record name of a tag: "Line 10(  3) : ..." gives "10", "Line 4acd : ..." gives "4acd".
std::string_view record_name(std::string_view tag) {
  if (tag.substr(0, 5) != "Line ") return {};
  std::size_t end = 5;
  while (end < tag.size() && std::isalnum(static_cast<unsigned char>(tag[end]))) ++end;
  return tag.substr(5, end - 5);
}

/// The integer that follows `marker` in a tag, or -1.
long tag_int_after(std::string_view tag, std::string_view marker) {
  std::size_t at = tag.find(marker);
  if (at == std::string_view::npos) return -1;
  std::string_view rest = tag.substr(at + marker.size());
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  long v = -1;
  auto [p, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), v);
  if (ec != std::errc() || p == rest.data()) return -1;
  return v;
}

/// The integer that ends a tag ("... curve no. 3"), or -1.
long tag_trailing_int(std::string_view tag) {
  tag = trim(tag);
  std::size_t start = tag.size();
  while (start > 0 && std::isdigit(static_cast<unsigned char>(tag[start - 1]))) --start;
  if (start == tag.size()) return -1;
  long v = -1;
  std::from_chars(tag.data() + start, tag.data() + tag.size(), v);
  return v;
}

/// Reads the records in file order; the first fault stops the read.
class Reader {
 public:
  explicit Reader(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
      std::size_t nl = text.find('\n', pos);
      std::string_view line = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      lines_.push_back(line);
      if (nl == std::string_view::npos) break;
      pos = nl + 1;
    }
  }

  ReadResult result() const { return result_; }
  bool failed() const { return !result_.ok; }
  bool at_end() const { return index_ >= lines_.size(); }
  int line_number() const { return static_cast<int>(index_) + 1; }

  bool fail(const std::string& what) {
    if (failed()) return false;
    result_.ok = false;
    result_.line = at_end() ? static_cast<int>(lines_.size()) + 1 : line_number();
    if (at_end())
      result_.message = "line " + std::to_string(result_.line) + ": the file ends where " + what + " was expected";
    else
      result_.message = "line " + std::to_string(result_.line) + ": " + what;
    return false;
  }

  /// A fault in the record read last (its numbers are in range but wrong together).
  bool fail_back(const std::string& what) {
    if (failed()) return false;
    result_.ok = false;
    result_.line = static_cast<int>(index_);
    result_.message = "line " + std::to_string(result_.line) + ": " + what;
    return false;
  }

  /// The tag of the current record (text from column 105), empty when the line is shorter.
  std::string_view tag() const {
    std::string_view line = lines_[index_];
    return line.size() > kTagOffset ? line.substr(kTagOffset) : std::string_view{};
  }
  std::string_view peek_name() const { return at_end() ? std::string_view{} : record_name(tag()); }

  /// Makes the current line the record `name`, checking its tag; its numbers are then
  /// read with the field methods. `expected` describes the record for a message.
  bool begin(std::string_view name, const std::string& expected) {
    if (failed()) return false;
    if (at_end()) return fail(expected);
    numbers_ = lines_[index_].substr(0, std::min(lines_[index_].size(), kTagOffset));
    if (record_name(tag()) != name) return fail("expected " + expected + ", found " + describe_current());
    cursor_ = 0;
    return true;
  }

  /// The record "Line 15", whose tag follows its eight numbers after two blanks.
  bool begin_inline15() {
    if (failed()) return false;
    const std::string expected = "a stiffness step (\"Line 15\")";
    if (at_end()) return fail(expected);
    std::string_view line = lines_[index_];
    constexpr std::size_t numbers_end = std::size_t{8} * kE15;
    if (line.size() < numbers_end + 9 || line.substr(numbers_end, 9) != "  Line 15")
      return fail("expected " + expected + ", found " + describe_current());
    numbers_ = line.substr(0, numbers_end);
    cursor_ = 0;
    return true;
  }

  /// The record "Line 1": three integers and nothing after them.
  bool begin_line1() {
    if (at_end()) return fail("the run header (\"Line 1\")");
    std::string_view line = lines_[index_];
    if (!trim(line.substr(std::min(line.size(), std::size_t{3} * kI5))).empty())
      return fail("expected the run header (\"Line 1\": three integers and no tag), found " + describe_current());
    numbers_ = line;
    cursor_ = 0;
    return true;
  }

  bool skip(int columns) {
    if (failed()) return false;
    std::size_t end = cursor_ + static_cast<std::size_t>(columns);
    std::string_view gap = numbers_.substr(std::min(cursor_, numbers_.size()), end - cursor_);
    if (!trim(gap).empty())
      return fail("expected blanks in columns " + std::to_string(cursor_ + 1) + " to " + std::to_string(end));
    cursor_ = end;
    return true;
  }

  bool integer(int& v, const char* what) {
    if (failed()) return false;
    std::string_view field = next_field(kI5);
    std::string_view t = trim(field);
    int value = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (t.empty() || ec != std::errc() || p != t.data() + t.size())
      return fail(field_message(what, "an integer (I5)", field, kI5));
    v = value;
    return true;
  }

  bool real(double& v, const char* what) {
    if (failed()) return false;
    std::string_view field = next_field(kE15);
    std::string t(trim(field));
    // A three-digit exponent is written without its letter: 0.1234567-100.
    if (!t.empty() && t.find_first_of("Ee") == std::string::npos) {
      std::size_t sign = t.find_last_of("+-");
      if (sign != std::string::npos && sign > 0 && std::isdigit(static_cast<unsigned char>(t[sign - 1])))
        t.insert(sign, 1, 'E');
    }
    bool plain = !t.empty();
    for (char c : t)
      if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == 'E' || c == 'e' || c == '+' || c == '-'))
        plain = false;
    char* end = nullptr;
    double value = plain ? std::strtod(t.c_str(), &end) : 0.0;
    if (!plain || end != t.c_str() + t.size() || !std::isfinite(value))
      return fail(field_message(what, "a real number (E15.7)", field, kE15));
    v = value;
    return true;
  }

  /// Ends the record: the rest of the number columns must be blank.
  bool end_record() {
    if (failed()) return false;
    if (cursor_ < numbers_.size() && !trim(numbers_.substr(cursor_)).empty())
      return fail("unexpected text \"" + std::string(trim(numbers_.substr(cursor_))) +
                  "\" after the numbers in column " + std::to_string(cursor_ + 1) + " and beyond");
    ++index_;
    return true;
  }

  /// The tag of the record begun last (valid until end_record()).
  std::string_view current_tag() const { return tag(); }

  std::string describe_current() const {
    if (at_end()) return "the end of the file";
    std::string_view t = trim(tag());
    if (t.empty()) {
      std::string_view line = trim(lines_[index_]);
      if (line.empty()) return "an empty line";
      return "a line without a tag in column " + std::to_string(kPlotTagColumn);
    }
    if (t.size() > 60) t = t.substr(0, 60);
    return "\"" + std::string(t) + "\"";
  }

 private:
  std::string_view next_field(int width) {
    std::size_t start = std::min(cursor_, numbers_.size());
    std::string_view field = numbers_.substr(start, static_cast<std::size_t>(width));
    cursor_ += static_cast<std::size_t>(width);
    return field;
  }
  std::string field_message(const char* what, const char* kind, std::string_view field, int width) const {
    std::size_t first = cursor_ - static_cast<std::size_t>(width) + 1;
    return std::string("expected ") + what + " as " + kind + " in columns " + std::to_string(first) + " to " +
           std::to_string(cursor_) + ", found \"" + std::string(field) + "\"";
  }

  std::vector<std::string_view> lines_;
  std::size_t index_ = 0;
  std::string_view numbers_;
  std::size_t cursor_ = 0;
  ReadResult result_;
};

bool read_section_curves(Reader& r, PlotFile& out) {
  // Every table is a header record and its point records; tables run until the
  // first record that is not a table header.
  struct Kind {
    std::string_view header, point;
    TableKind kind;
    std::string_view point_marker;
  };
  static constexpr Kind kinds[] = {
      {"4acd", "5acd", TableKind::Computed, "CurvPnt#="},
      {"4b", "5b", TableKind::InputMEI, "CurvPnt#="},
      {"4e", "5e", TableKind::Elastic, "CurvPnt#="},
      {"4f", "5f", TableKind::ElasticPlastic, "Pnt#="},
  };
  int previous_section = 0, thrusts_in_section = 0;
  for (;;) {
    std::string_view name = r.peek_name();
    const Kind* kind = nullptr;
    for (const Kind& k : kinds)
      if (name == k.header) kind = &k;
    if (kind == nullptr) return true;
    const std::string header = "a section table header (\"Line " + std::string(kind->header) + "\")";
    SectionCurve curve;
    curve.kind = kind->kind;
    int n = 0;
    if (!r.begin(kind->header, header)) return false;
    long section_tag = tag_trailing_int(r.current_tag());
    if (!r.integer(n, "the number of points") || !r.skip(10) || !r.real(curve.thrust, "the axial thrust") ||
        !r.real(curve.capacity, "the moment capacity") || !r.end_record())
      return false;
    if (n < 0) return r.fail_back("the number of points of the table is negative");
    curve.points.resize(static_cast<std::size_t>(n));
    const std::string point =
        "point 1 to " + std::to_string(n) + " of the table (\"Line " + std::string(kind->point) + "\")";
    for (int k = 1; k <= n; ++k) {
      CurvePoint& pt = curve.points[static_cast<std::size_t>(k - 1)];
      if (!r.begin(kind->point, point)) return false;
      long section = tag_int_after(r.current_tag(), "Sect#=");
      long thrust = tag_int_after(r.current_tag(), "AxLd#=");
      long number = tag_int_after(r.current_tag(), kind->point_marker);
      if (number != k)
        return r.fail("expected point " + std::to_string(k) + " of the table, the tag gives point " +
                      std::to_string(number));
      if (k == 1) {
        curve.section = static_cast<int>(section);
        curve.thrust_index = static_cast<int>(thrust);
      } else if (section != curve.section || thrust != curve.thrust_index) {
        return r.fail("expected section " + std::to_string(curve.section) + ", thrust " +
                      std::to_string(curve.thrust_index) + " in the tag, as in the table's first point");
      }
      if (!r.real(pt.moment, "the moment") || !r.real(pt.ei, "the bending stiffness") ||
          !r.real(pt.curvature, "the curvature") || !r.end_record())
        return false;
    }
    if (section_tag > 0) {
      if (n > 0 && curve.section != section_tag)
        return r.fail_back("the points of the table name section " + std::to_string(curve.section) +
                           ", its header section " + std::to_string(section_tag));
      curve.section = static_cast<int>(section_tag);
    }
    if (curve.section <= 0) curve.section = previous_section > 0 ? previous_section : 1;
    if (curve.section != previous_section) thrusts_in_section = 0;
    ++thrusts_in_section;
    if (curve.thrust_index <= 0) curve.thrust_index = thrusts_in_section;
    previous_section = curve.section;
    out.section_curves.push_back(std::move(curve));
  }
}

bool read_py_curves(Reader& r, PlotFile& out) {
  int count = 0;
  if (!r.begin("6", "the number of printed p-y curves (\"Line 6\")") || !r.integer(count, "the number of p-y curves") ||
      !r.end_record())
    return false;
  if (count < 0) return r.fail_back("the number of printed p-y curves is negative");
  for (int c = 1; c <= count; ++c) {
    PyCurve curve;
    int n = 0;
    if (!r.begin("7", "the header of printed p-y curve " + std::to_string(c) + " of " + std::to_string(count) +
                          " (\"Line 7\")"))
      return false;
    std::string_view tag = r.current_tag();
    constexpr std::string_view lead = "Line 7:  ";
    std::string_view body = tag.substr(std::min(tag.size(), lead.size()));
    if (body.substr(0, 15) == "p-y curve depth") {
      if (body.find("liquefied sand") != std::string_view::npos) {
        curve.model = "Liquefied sand";
      } else {
        curve.above_ground = true;
      }
    } else {
      std::size_t at = body.find(" p-y curve depth");
      if (at == std::string_view::npos)
        return r.fail("expected a p-y model name before \"p-y curve depth\" in the tag");
      curve.model = std::string(body.substr(0, at));
    }
    curve.number = curve.above_ground ? 0 : static_cast<int>(tag_trailing_int(tag));
    if (!r.real(curve.depth, "the depth of the curve") || !r.integer(n, "the number of points") || !r.end_record())
      return false;
    if (n < 0) return r.fail_back("the number of points of the p-y curve is negative");
    if (curve.above_ground && n != 0) return r.fail_back("a curve above the ground surface has no points");
    curve.points.resize(static_cast<std::size_t>(n));
    for (int k = 1; k <= n; ++k) {
      if (!r.begin("8", "point " + std::to_string(k) + " of " + std::to_string(n) + " of p-y curve " +
                            std::to_string(c) + " (\"Line 8\")"))
        return false;
      if (tag_int_after(r.current_tag(), "Line 8(") != k)
        return r.fail("expected point " + std::to_string(k) + " of the p-y curve in the tag");
      PyPoint& pt = curve.points[static_cast<std::size_t>(k - 1)];
      if (!r.real(pt.y, "the deflection y") || !r.real(pt.p, "the soil reaction p") || !r.end_record()) return false;
    }
    out.py_curves.push_back(std::move(curve));
  }
  return true;
}

// The trial lengths of a pile-length study that had no solution: "Line 12f"
// records after the study's "Line 12" records, none when every trial had one.
bool read_failed_length_trials(Reader& r, LoadCase& lc, const std::string& of_case) {
  while (r.peek_name() == "12f") {
    FailedLengthTrial t;
    if (!r.begin("12f", "a pile-length trial without solution" + of_case + " (\"Line 12f\")") ||
        !r.integer(t.reason, "the reason code") || !r.real(t.length, "the pile length") || !r.end_record())
      return false;
    if (t.reason < 1 || t.reason > 4) return r.fail_back("the reason code of \"Line 12f\" is not 1 to 4");
    lc.failed_length_trials.push_back(t);
  }
  return true;
}

bool read_load_case(Reader& r, PlotFile& out, int c) {
  LoadCase lc;
  lc.number = c;
  const std::string of_case = " of load case " + std::to_string(c);
  lc.nodes.resize(static_cast<std::size_t>(out.node_count));
  for (int j = 1; j <= out.node_count; ++j) {
    if (!r.begin("10",
                 "node " + std::to_string(j) + " of " + std::to_string(out.node_count) + of_case + " (\"Line 10\")"))
      return false;
    if (tag_int_after(r.current_tag(), "Line 10(") != j)
      return r.fail("expected node " + std::to_string(j) + of_case + " in the tag");
    NodeResult& n = lc.nodes[static_cast<std::size_t>(j - 1)];
    if (!r.real(n.depth, "the depth") || !r.real(n.y, "the deflection") || !r.real(n.moment, "the moment") ||
        !r.real(n.shear, "the shear") || !r.real(n.p, "the soil reaction") || !r.real(n.ei, "the bending stiffness") ||
        !r.end_record())
      return false;
  }
  std::string_view name = r.peek_name();
  const std::string closing = "the pile-length record" + of_case + " (\"Line 11\", \"Line 11a\" or \"Line 11b\")";
  if (name == "11") {
    int zero = 0;
    if (!r.begin("11", closing)) return false;
    bool lrfd = r.current_tag().find("LRFD") != std::string_view::npos;
    if (c > 1 && lrfd != out.lrfd) return r.fail("expected the same kind of load case (LRFD or not) as load case 1");
    out.lrfd = lrfd;
    if (tag_trailing_int(r.current_tag()) != c)
      return r.fail("expected load case " + std::to_string(c) + " in the tag");
    if (!r.integer(zero, "zero") || !r.end_record()) return false;
    if (zero != 0) return r.fail_back("expected 0 in \"Line 11\"");
  } else if (name == "11a" || name == "11b") {
    int k = 0;
    if (!r.begin(name, closing)) return false;
    if (tag_trailing_int(r.current_tag()) != c)
      return r.fail("expected load case " + std::to_string(c) + " in the tag");
    if (!r.integer(k, "the number of pile-length trials") || !r.end_record()) return false;
    if (k < 0 || (name == "11b" && k != 0)) return r.fail_back("the number of pile-length trials is out of range");
    lc.length_study = true;
    for (int t = 1; t <= k; ++t) {
      LengthTrial tr;
      if (!r.begin("12", "pile-length trial " + std::to_string(t) + " of " + std::to_string(k) + of_case +
                             " (\"Line 12\")") ||
          !r.real(tr.length, "the pile length") || !r.real(tr.y_top, "the pile-head deflection") ||
          !r.real(tr.max_moment, "the largest moment") || !r.real(tr.max_shear, "the largest shear") || !r.end_record())
        return false;
      lc.length_trials.push_back(tr);
    }
    if (!read_failed_length_trials(r, lc, of_case)) return false;
  } else {
    return r.fail("expected " + closing + ", found " + r.describe_current());
  }
  out.cases.push_back(std::move(lc));
  return true;
}

bool read_closing_analyses(Reader& r, PlotFile& out) {
  if (out.stiffness_requested) {
    int n = 0;
    if (!r.begin("14", "the number of stiffness steps (\"Line 14\")") ||
        !r.integer(n, "the number of stiffness steps") || !r.end_record())
      return false;
    if (n < 0) return r.fail_back("the number of stiffness steps is negative");
    for (int i = 0; i < n; ++i) {
      StiffnessStep s;
      if (!r.begin_inline15() || !r.real(s.shear, "the head shear") || !r.real(s.moment, "the head moment") ||
          !r.real(s.k22, "K22") || !r.real(s.k23, "K23") || !r.real(s.k32, "K32") || !r.real(s.k33, "K33") ||
          !r.real(s.y_top, "the head deflection") || !r.real(s.theta, "the head rotation") || !r.end_record())
        return false;
      out.stiffness.push_back(s);
    }
  }

  const std::string line16 = "the pushover record (\"Line 16\")";
  if (!r.begin("16", out.stiffness_requested ? line16 : line16 + " (no stiffness matrix was requested)")) return false;
  out.pushover = r.current_tag().substr(0, 23) != "Line 16: Number pushove";
  if (!r.integer(out.pushover_free, "the number of free-head points") ||
      !r.integer(out.pushover_fixed, "the number of fixed-head points") ||
      !r.integer(out.pushover_condition, "the pile-head condition") || !r.end_record())
    return false;
  if (out.pushover_free < 0 || out.pushover_fixed < 0 || out.pushover_condition < 0 || out.pushover_condition > 2)
    return r.fail_back("the counts or the pile-head condition of \"Line 16\" are out of range");
  if (!out.pushover && (out.pushover_free != 0 || out.pushover_fixed != 0))
    return r.fail_back("\"Line 16\" says no pushover was computed but counts points");
  int points = out.pushover_free + out.pushover_fixed;
  for (int i = 1; i <= points; ++i) {
    PushoverPoint p;
    if (!r.begin("17", "pushover point " + std::to_string(i) + " of " + std::to_string(points) + " (\"Line 17\")") ||
        !r.integer(p.number, "the point number") || !r.integer(p.load_type, "the load type") ||
        !r.real(p.y_top, "the head deflection") || !r.real(p.head_shear, "the head shear") ||
        !r.real(p.max_moment, "the largest moment") || !r.real(p.max_shear, "the largest shear") ||
        !r.real(p.depth_max_moment, "the depth of the largest moment") ||
        !r.real(p.depth_max_shear, "the depth of the largest shear") || !r.end_record())
      return false;
    // One row per reported point, free-head points first.
    int expected_type = code(i <= out.pushover_free ? HeadLoadType::kDeflectionMoment : HeadLoadType::kDeflectionSlope);
    if (p.load_type != expected_type)
      return r.fail_back("expected load type " + std::to_string(expected_type) + " for pushover point " +
                         std::to_string(i) + "");
    out.pushover_points.push_back(p);
  }

  std::string_view name = r.peek_name();
  const std::string buckling = "the buckling record (\"Line 17a\", \"Line 17b\" or \"Line 18\")";
  if (name == "17a") {
    int m = 0;
    out.buckling = true;
    if (!r.begin("17a", buckling) || !r.integer(m, "the number of buckling points") ||
        !r.real(out.buckling_capacity, "the buckling capacity") || !r.real(out.buckling_slope, "the slope a") ||
        !r.real(out.buckling_intercept, "the intercept b") || !r.end_record())
      return false;
    if (m < 0) return r.fail_back("the number of buckling points is negative");
    for (int i = 1; i <= m; ++i) {
      BucklingPoint b;
      if (!r.begin("18", "buckling point " + std::to_string(i) + " of " + std::to_string(m) + " (\"Line 18\")") ||
          !r.real(b.thrust, "the axial thrust") || !r.real(b.y_top, "the head deflection") ||
          !r.real(b.max_moment, "the largest moment") || !r.real(b.max_shear, "the largest shear") || !r.end_record())
        return false;
      out.buckling_points.push_back(b);
    }
  } else if (name == "17b") {
    int zero = 0;
    out.buckling = true;
    if (!r.begin("17b", buckling) || !r.integer(zero, "zero") || !r.end_record()) return false;
    if (zero != 0) return r.fail_back("expected 0 in \"Line 17b\"");
  } else {
    int zero = 0;
    double v = 0, m = 0;
    if (!r.begin("18", buckling) || !r.integer(zero, "zero") || !r.real(v, "zero") || !r.real(m, "zero") ||
        !r.end_record())
      return false;
    if (zero != 0 || v != 0 || m != 0) return r.fail_back("expected 0, 0.0, 0.0 in \"Line 18\" (no buckling analysis)");
  }
  return true;
}

bool read_pisa_shares(Reader& r, std::string_view name, PisaShares& s, const std::string& expected) {
  return r.begin(name, expected) && r.real(s.lateral, "the share of p-v") && r.real(s.moment, "the share of m-psi") &&
         r.real(s.base_shear, "the share of the base shear") && r.real(s.base_moment, "the share of the base moment") &&
         r.real(s.other, "the other share") && r.real(s.head, "the head value") && r.end_record();
}

// The PISA reactions that close the file of a run with PISA layers: "Line 19",
// then per load case "Line 20", a "Line 21" per node, "Line 22" and "Line 23".
bool read_pisa(Reader& r, PlotFile& out) {
  int cases = 0, nodes = 0;
  int on[4] = {};
  if (!r.begin("19", "the PISA record (\"Line 19\")") || !r.integer(cases, "the number of PISA load cases") ||
      !r.integer(nodes, "the number of nodes") || !r.integer(on[0], "the p-v switch") ||
      !r.integer(on[1], "the m-psi switch") || !r.integer(on[2], "the base shear switch") ||
      !r.integer(on[3], "the base moment switch") || !r.end_record())
    return false;
  if (cases < 1 || cases > static_cast<int>(out.cases.size()) || nodes != out.node_count)
    return r.fail_back("\"Line 19\" gives " + std::to_string(cases) + " load cases and " + std::to_string(nodes) +
                       " nodes; expected 1 to " + std::to_string(out.cases.size()) + " cases and the " +
                       std::to_string(out.node_count) + " nodes of \"Line 9\"");
  for (int v : on)
    if (v != 0 && v != 1) return r.fail_back("the component switches of \"Line 19\" are not 0 or 1");
  out.pisa = true;
  out.pisa_lateral = on[0] == 1;
  out.pisa_moment = on[1] == 1;
  out.pisa_base_shear = on[2] == 1;
  out.pisa_base_moment = on[3] == 1;
  for (int c = 1; c <= cases; ++c) {
    PisaCase pc;
    const std::string of = " of PISA load case " + std::to_string(c) + " of " + std::to_string(cases);
    if (!r.begin("20", "the base reactions" + of + " (\"Line 20\")") || !r.integer(pc.number, "the load case") ||
        !r.real(pc.tip_depth, "the tip depth") || !r.real(pc.h_b, "the base shear") ||
        !r.real(pc.k_hb, "the base shear stiffness") || !r.real(pc.m_b, "the base moment") ||
        !r.real(pc.k_mb, "the base moment stiffness") || !r.end_record())
      return false;
    if (pc.number < 1 || pc.number > static_cast<int>(out.cases.size()))
      return r.fail_back("the load case of \"Line 20\" is not one of the file's load cases");
    pc.nodes.resize(static_cast<std::size_t>(nodes));
    for (int j = 1; j <= nodes; ++j) {
      if (!r.begin("21", "node " + std::to_string(j) + " of " + std::to_string(nodes) + of + " (\"Line 21\")"))
        return false;
      if (tag_int_after(r.current_tag(), "Line 21(") != j)
        return r.fail("expected node " + std::to_string(j) + of + " in the tag");
      PisaNode& n = pc.nodes[static_cast<std::size_t>(j - 1)];
      if (!r.real(n.depth, "the depth") || !r.real(n.rotation, "the rotation") ||
          !r.real(n.m, "the distributed moment") || !r.real(n.km, "the moment spring") || !r.end_record())
        return false;
    }
    if (!read_pisa_shares(r, "22", pc.shear, "the shares of the head shear" + of + " (\"Line 22\")") ||
        !read_pisa_shares(r, "23", pc.moment, "the shares of the head moment" + of + " (\"Line 23\")"))
      return false;
    out.pisa_cases.push_back(std::move(pc));
  }
  return true;
}

}  // namespace

ReadResult read_plot_text(std::string_view text, PlotFile& out) {
  out = PlotFile{};
  Reader r(text);
  int stiffness_flag = 0;
  if (!r.begin_line1() || !r.integer(out.analysis_type, "the analysis type") ||
      !r.integer(out.unit_system, "the unit system") || !r.integer(stiffness_flag, "the stiffness-matrix flag") ||
      !r.end_record())
    return r.result();
  if (out.analysis_type != 0 && out.analysis_type != 2 && out.analysis_type != 3) {
    r.fail_back("the analysis type is " + std::to_string(out.analysis_type) + ", expected 0, 2 or 3");
    return r.result();
  }
  if (out.unit_system != 1 && out.unit_system != 2) {
    r.fail_back("the unit system is " + std::to_string(out.unit_system) + ", expected 1 (USCS) or 2 (SI)");
    return r.result();
  }
  if (stiffness_flag != 0 && stiffness_flag != 1) {
    r.fail_back("the stiffness-matrix flag is " + std::to_string(stiffness_flag) + ", expected 0 or 1");
    return r.result();
  }
  out.stiffness_requested = stiffness_flag == 1;

  if (!r.begin("2", "the number of sections (\"Line 2\")") || !r.integer(out.section_count, "the number of sections") ||
      !r.end_record())
    return r.result();
  std::string_view name = r.peek_name();
  if (name.size() == 2 && name[0] == '3' && name[1] >= 'a' && name[1] <= 'f') {
    out.thrust_record = std::string(name);
    if (!r.begin(name, "") || !r.integer(out.thrust_count, "the number of axial thrusts") || !r.end_record())
      return r.result();
  } else if (out.section_count > 0) {
    r.fail("expected the number of axial thrusts (\"Line 3a\" to \"Line 3f\"), found " + r.describe_current());
    return r.result();
  }
  if (!read_section_curves(r, out)) return r.result();

  // An EI-only run ends after its section tables.
  if (out.analysis_type == 2) {
    if (!r.at_end())
      r.fail("expected the end of the file after the section tables of an EI-only run, found " + r.describe_current());
    return r.result();
  }
  out.has_load_cases = true;
  if (!read_py_curves(r, out)) return r.result();

  int case_count = 0, units = 0;
  if (!r.begin("9", "the number of load cases and nodes (\"Line 9\")") ||
      !r.integer(case_count, "the number of load cases") || !r.integer(out.node_count, "the number of nodes") ||
      !r.integer(units, "the unit system") || !r.end_record())
    return r.result();
  if (case_count < 1 || out.node_count < 2 || units != out.unit_system) {
    r.fail_back("\"Line 9\" gives " + std::to_string(case_count) + " load cases, " + std::to_string(out.node_count) +
                " nodes and unit system " + std::to_string(units) +
                "; expected at least one case, two nodes and the unit system of line 1");
    return r.result();
  }
  for (int c = 1; c <= case_count; ++c)
    if (!read_load_case(r, out, c)) return r.result();
  for (int c = 1; c <= case_count; ++c) {
    CaseSummary s;
    if (!r.begin("13", "the pile-head summary of load case " + std::to_string(c) + " of " + std::to_string(case_count) +
                           " (\"Line 13\")") ||
        !r.real(s.head_shear, "the head shear") || !r.real(s.y_top, "the head deflection") ||
        !r.real(s.max_moment, "the largest moment") || !r.real(s.max_shear, "the largest shear") ||
        !r.real(s.rotation, "the head rotation") || !r.end_record())
      return r.result();
    out.summaries.push_back(s);
  }
  if (!read_closing_analyses(r, out)) return r.result();
  if (r.peek_name() == "19" && !read_pisa(r, out)) return r.result();
  if (!r.at_end())
    r.fail("expected the end of the file after the buckling record or the PISA records, found " + r.describe_current());
  return r.result();
}

ReadResult read_plot_file(const std::string& path, PlotFile& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    ReadResult r;
    r.ok = false;
    r.message = "cannot open the plot file " + path;
    return r;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return read_plot_text(text.str(), out);
}

}  // namespace varko::plotfile
