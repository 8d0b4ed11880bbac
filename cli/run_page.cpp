#include "cli/run_page.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string_view>

#include "cli/page_assets.hpp"
#include "output/plot_reader.hpp"

namespace fs = std::filesystem;

namespace varko::page {

namespace {

using plotfile::PlotFile;

const char* kPlotHelp =
    "Usage: varko plot RUN.plt [-o RUN.html]\n"
    "\n"
    "Writes the results page of a run: one HTML file that opens from disk in a\n"
    "browser, with no network and no server. It shows the title, the unit system,\n"
    "the status and the warnings of the run (from RUN.out and RUN.msg beside the\n"
    "plot file), the load-case summary and the charts of every result the plot\n"
    "file holds. Without -o the page is RUN.html beside the plot file.\n"
    "\n"
    "Exit status:\n"
    "  0  the page was written\n"
    "  1  the plot file is malformed (the message names the line) or the page cannot be written\n"
    "  2  usage error, or the plot file cannot be read\n";

// ---- Text helpers -------------------------------------------------------------

std::string rtrim(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\r' || s.back() == '\t')) s.pop_back();
  return s;
}
std::string trim(const std::string& s) {
  std::size_t a = s.find_first_not_of(" \t");
  return a == std::string::npos ? std::string() : rtrim(s.substr(a));
}
bool starts_with(const std::string& s, std::string_view p) { return s.compare(0, p.size(), p) == 0; }
bool is_dash_line(const std::string& s) { return s.size() >= 10 && s.find_first_not_of('-') == std::string::npos; }

std::vector<std::string> read_lines(const fs::path& p) {
  std::vector<std::string> out;
  std::ifstream in(p, std::ios::binary);
  for (std::string line; std::getline(in, line);) out.push_back(rtrim(line));
  return out;
}

std::string html_escape(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

/// A JSON string that is also safe inside a script element.
std::string json_string(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    unsigned char u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '<') {
      out += "\\u003c";
    } else if (u < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", u);
      out += buf;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

/// A CSS string (for the generated content of the page margins): quotes and
/// backslashes escaped, control characters as blanks, and "<" escaped so the
/// text cannot close the style element.
std::string css_string(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    unsigned char u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '<') {
      out += "\\3c ";
    } else if (u < 0x20 || u == 0x7f) {
      out += ' ';
    } else {
      out += c;
    }
  }
  return out + "\"";
}

/// The shortest text that reads back as the same double.
void json_number(std::string& out, double v) {
  char buf[32];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, ec == std::errc() ? p : buf);
}

/// Numbers for people in the summary table: six significant digits, written
/// without an exponent between 1e-4 and 1e9.
std::string table_number(double v) {
  char buf[48];
  double a = std::fabs(v);
  if (v == 0) return "0";
  if (a >= 1e9 || a < 1e-4) {
    std::snprintf(buf, sizeof buf, "%.5e", v);
  } else {
    int decimals = std::max(0, 5 - static_cast<int>(std::floor(std::log10(a))));
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    std::string t = buf;
    if (t.find('.') != std::string::npos) {
      while (t.back() == '0') t.pop_back();
      if (t.back() == '.') t.pop_back();
    }
    return t;
  }
  return buf;
}

/// A relative link to a file, its path segments percent-encoded.
std::string href_for(const fs::path& target, const fs::path& page_dir) {
  std::error_code ec;
  fs::path rel = fs::relative(target, page_dir, ec);
  if (ec || rel.empty()) rel = target;
  std::string s = rel.generic_string(), out;
  for (unsigned char c : s) {
    if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", c);
      out += buf;
    }
  }
  return out;
}

// ---- What the report and the message file tell --------------------------------

struct LrfdCheck {
  int combination = 0, section = 0;
  bool has_moment = false, has_shear = false;
  double moment = 0, shear = 0;  // developed over factored capacity
};

/// A soil or rock layer as the report's layering chapter states it; depths
/// from the pile head in the report's long length unit (ft or m).
struct Layer {
  int number = 0;
  double top = 0, bottom = 0;
  std::string model;  // "soft clay (Matlock, 1970)"
};

/// A pile section's span along the pile, from its length in the report.
struct SectionSpan {
  int section = 0;
  double top = 0, bottom = 0;  // ft or m
};

/// The pile-head loading of a load case or LRFD combination as the report
/// gives it: the two head conditions (symbol V, M, S, R or y, with the value in
/// the report's units: lb, in-lb, rad, in-lb/rad, in or kN, kN-m, rad,
/// kN-m/rad, m) and the axial thrust.
struct CaseLoads {
  int number = 0;
  int load_type = 0;  // 1 to 5; 0 when the report does not say
  std::string name;   // LRFD: the combination's name
  char sym1 = 0, sym2 = 0;
  double value1 = 0, value2 = 0;
  bool has_thrust = false;
  double thrust = 0;
};

struct RunHead {
  std::vector<std::string> titles;
  std::string status = "unknown: no runtime message file beside the plot file";
  std::string status_class = "status-warn";
  std::vector<std::string> warnings;
  bool report_found = false;
  std::vector<LrfdCheck> lrfd;
  std::string input_name, date;
  std::vector<Layer> layers;
  std::vector<SectionSpan> sections;
  std::vector<CaseLoads> loads;
};

std::vector<std::string> title_lines(const std::vector<std::string>& report) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < report.size(); ++i) {
    if (trim(report[i]) != "Problem Title") continue;
    for (std::size_t j = i + 2; j < report.size() && !is_dash_line(report[j]) && out.size() < 10; ++j) {
      std::string t = trim(report[j]);
      if (!t.empty() && t != ".") out.push_back(t);
    }
    break;
  }
  return out;
}

std::vector<std::string> warning_texts(const std::vector<std::string>& report) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < report.size() && trim(report[i]) != "Summary of Warning Messages") ++i;
  std::string block;
  auto flush = [&] {
    std::string t = rtrim(block);
    while (!t.empty() && t.front() == '\n') t.erase(0, 1);
    if (!t.empty()) out.push_back(t);
    block.clear();
  };
  for (++i; i < report.size(); ++i) {
    const std::string& l = report[i];
    if (starts_with(trim(l), "The analysis ended")) break;  // the closing status, shown on its own
    if (is_dash_line(l)) {
      if (!out.empty() || !block.empty()) break;
      continue;
    }
    if (starts_with(l, "The following warning was reported")) {
      flush();
      block = trim(l) + "\n";
      continue;
    }
    if (!block.empty()) block += l + "\n";
  }
  flush();
  return out;
}

/// Reads the moment and shear fractions of the LRFD performance table(s): the
/// columns are found from the dash line under the headers and named by them.
std::vector<LrfdCheck> lrfd_checks(const std::vector<std::string>& report) {
  std::vector<LrfdCheck> out;
  std::size_t i = 0;
  while (i < report.size() && trim(report[i]) != "LRFD Performance by Load Case Combination") ++i;
  if (i == report.size()) return out;
  auto find = [&](int c, int s) -> LrfdCheck& {
    for (auto& r : out)
      if (r.combination == c && r.section == s) return r;
    out.push_back({});
    out.back().combination = c;
    out.back().section = s;
    return out.back();
  };
  for (i += 2; i < report.size(); ++i) {
    const std::string& dash = report[i];
    if (starts_with(dash, "All LRFD") || dash.find("LRFD load combinations have failed") != std::string::npos ||
        dash.find("LRFD moment checks could not be made") != std::string::npos)
      break;
    if (dash.empty() || dash.find_first_not_of("- ") != std::string::npos || dash.find("----") == std::string::npos ||
        i < 5)
      continue;
    // Column spans from the dash groups; names from the five header lines above.
    struct Col {
      std::size_t from, to;
      std::string name;
    };
    std::vector<Col> cols;
    for (std::size_t p = 0; p < dash.size();) {
      if (dash[p] != '-') {
        ++p;
        continue;
      }
      std::size_t q = p;
      while (q < dash.size() && dash[q] == '-') ++q;
      cols.push_back({p, q, ""});
      p = q;
    }
    for (auto& c : cols)
      for (std::size_t h = i - 5; h < i; ++h)
        if (report[h].size() > c.from) c.name += trim(report[h].substr(c.from, c.to - c.from)) + " ";
    auto col = [&](std::string_view part) -> int {
      for (std::size_t k = 0; k < cols.size(); ++k)
        if (cols[k].name.find(part) != std::string::npos) return static_cast<int>(k);
      return -1;
    };
    int c_case = col("Case"), c_sec = col("Section No."), c_mcap = col("Moment Capacity"),
        c_mdev = col("Moment Developed"), c_mfrac = col("Fact. Mom."), c_vcap = col("Shear Capacity"),
        c_vdev = col("Shear Developed"), c_vfrac = col("Fac. Shear");
    if (c_case < 0 || c_sec < 0) continue;
    auto cell = [&](const std::string& row, int k) {
      if (k < 0 || row.size() <= cols[static_cast<std::size_t>(k)].from) return std::string();
      return trim(row.substr(cols[static_cast<std::size_t>(k)].from,
                             cols[static_cast<std::size_t>(k)].to - cols[static_cast<std::size_t>(k)].from));
    };
    auto number = [](const std::string& t, double& v) {
      if (t.empty()) return false;
      char* end = nullptr;
      v = std::strtod(t.c_str(), &end);
      return end == t.c_str() + t.size() && std::isfinite(v);
    };
    int combination = 0;
    for (std::size_t r = i + 1; r < report.size() && !trim(report[r]).empty(); ++r) {
      const std::string& row = report[r];
      double c = 0, s = 0;
      if (number(cell(row, c_case), c)) combination = static_cast<int>(c);
      if (!number(cell(row, c_sec), s) || combination <= 0) continue;
      LrfdCheck& check = find(combination, static_cast<int>(s));
      double frac = 0, dev = 0, cap = 0;
      if (number(cell(row, c_mfrac), frac)) {
        check.has_moment = true, check.moment = frac;
      } else if (c_mfrac < 0 && number(cell(row, c_mdev), dev) && number(cell(row, c_mcap), cap) && cap != 0) {
        check.has_moment = true, check.moment = std::fabs(dev / cap);
      }
      if (number(cell(row, c_vfrac), frac)) {
        check.has_shear = true, check.shear = frac;
      } else if (c_vfrac < 0 && number(cell(row, c_vdev), dev) && number(cell(row, c_vcap), cap) && cap != 0) {
        check.has_shear = true, check.shear = std::fabs(dev / cap);
      }
    }
  }
  return out;
}

/// A number as the report writes it (fixed or exponent form); false for text.
bool report_number(const std::string& t, double& v) {
  std::string u = trim(t);
  if (u.empty()) return false;
  char* end = nullptr;
  v = std::strtod(u.c_str(), &end);
  return end == u.c_str() + u.size() && std::isfinite(v);
}

/// The value after the "=" of a report line "label = value unit".
bool value_after_equals(const std::string& line, double& v) {
  std::size_t eq = line.find('=');
  if (eq == std::string::npos) return false;
  std::istringstream in(line.substr(eq + 1));
  std::string word;
  return static_cast<bool>(in >> word) && report_number(word, v);
}

/// The input file's name and the date and time of the analysis, from the
/// report's opening chapters.
void run_facts(const std::vector<std::string>& report, RunHead& head) {
  for (std::size_t i = 0; i < report.size(); ++i) {
    const std::string t = trim(report[i]);
    if (head.input_name.empty() && t == "Name of input data file:" && i + 1 < report.size()) {
      head.input_name = trim(report[i + 1]);
    } else if (head.date.empty() && starts_with(t, "Date:")) {
      // "Date:  December 14, 2026     Time: 19:58:12"
      std::size_t at = t.find("Time:");
      std::string date = trim(t.substr(5, at == std::string::npos ? std::string::npos : at - 5));
      std::string time = at == std::string::npos ? std::string() : trim(t.substr(at + 5));
      head.date = date;
      if (!time.empty()) head.date.append(", ").append(time);
    }
    if (!head.input_name.empty() && !head.date.empty()) break;
  }
}

/// The layers of the report's layering chapter: "Layer n is <model>, p-y
/// criteria by <source>" followed by the distances from the pile head to the
/// layer's top and bottom.
std::vector<Layer> soil_layers(const std::vector<std::string>& report) {
  std::vector<Layer> out;
  std::size_t i = 0;
  while (i < report.size() && trim(report[i]) != "Soil and Rock Layering Information") ++i;
  for (++i; i < report.size(); ++i) {
    const std::string t = trim(report[i]);
    if (t == "Summary of Input Soil Properties") break;
    if (starts_with(t, "Layer ") && t.find(" is ") != std::string::npos) {
      Layer layer;
      layer.number = std::atoi(t.c_str() + 6);
      std::string model = t.substr(t.find(" is ") + 4);
      for (std::string_view by : {", p-y criteria by ", ", by "}) {
        std::size_t at = model.find(by);
        if (at != std::string::npos) {
          model = model.substr(0, at) + " (" + model.substr(at + by.size()) + ")";
          break;
        }
      }
      layer.model = model;
      out.push_back(layer);
    } else if (!out.empty() && starts_with(t, "Distance from top of pile to top of layer")) {
      value_after_equals(t, out.back().top);
    } else if (!out.empty() && starts_with(t, "Distance from top of pile to bottom of layer")) {
      value_after_equals(t, out.back().bottom);
    }
  }
  return out;
}

/// The sections' spans along the pile, from the head down, by their lengths.
std::vector<SectionSpan> section_spans(const std::vector<std::string>& report) {
  std::vector<SectionSpan> out;
  std::size_t i = 0;
  while (i < report.size() && trim(report[i]) != "Pile Structural Properties and Geometry") ++i;
  double top = 0;
  int section = 0;
  for (++i; i < report.size(); ++i) {
    const std::string t = trim(report[i]);
    if (t == "Soil and Rock Layering Information" || t == "Ground Slope and Pile Batter Angles") break;
    if (starts_with(t, "Pile Section No. ")) {
      section = std::atoi(t.c_str() + 17);
    } else if (section > 0 && starts_with(t, "Section Length")) {
      double length = 0;
      if (value_after_equals(t, length)) {
        out.push_back({section, top, top + length});
        top += length;
      }
      section = 0;
    }
  }
  return out;
}

CaseLoads& loads_of(std::vector<CaseLoads>& all, int number) {
  for (auto& c : all)
    if (c.number == number) return c;
  all.push_back({});
  all.back().number = number;
  return all.back();
}

/// The pile-head loads of every case. The loading chapter of each case gives
/// them in full ("Shear force at pile head = ..."); a report of summaries only
/// has the loading table of the input echo (conventional cases) or the LRFD
/// summary table instead.
std::vector<CaseLoads> case_loads(const std::vector<std::string>& report) {
  std::vector<CaseLoads> out;
  std::vector<std::string> names;
  std::vector<int> seen;
  for (std::size_t i = 0; i < report.size(); ++i) {
    const std::string t = trim(report[i]);
    if (starts_with(t, "Load Combination Name =")) {
      names.push_back(trim(t.substr(t.find('=') + 1)));
      continue;
    }
    // A case's own loading lines.
    std::size_t at = t.find("Load Case Number ");
    if (starts_with(t, "for Lateral Loading for") && at != std::string::npos) {
      int number = std::atoi(t.c_str() + at + 17);
      if (number <= 0 || std::find(seen.begin(), seen.end(), number) != seen.end()) continue;
      seen.push_back(number);
      CaseLoads& c = loads_of(out, number);
      c.sym1 = c.sym2 = 0;
      for (std::size_t j = i + 1; j < report.size() && j < i + 20; ++j) {
        const std::string l = trim(report[j]);
        if (starts_with(l, "Depth") || starts_with(l, "Output Summary")) break;
        std::size_t lt = l.find("(Loading Type ");
        if (lt != std::string::npos) c.load_type = std::atoi(l.c_str() + lt + 14);
        double v = 0;
        if (l.find('=') == std::string::npos || !value_after_equals(l, v)) continue;
        char sym = starts_with(l, "Shear force at pile head")      ? 'V'
                   : starts_with(l, "Applied moment at pile head") ? 'M'
                   : starts_with(l, "Moment at pile head")         ? 'M'
                   : starts_with(l, "Rotation of pile head")       ? 'S'
                   : starts_with(l, "Rotational stiffness")        ? 'R'
                   : starts_with(l, "Displacement of pile head")   ? 'y'
                   : starts_with(l, "Axial")                       ? 'P'
                                                                   : 0;
        if (sym == 'P') {
          c.has_thrust = true, c.thrust = v;
        } else if (sym && !c.sym1) {
          c.sym1 = sym, c.value1 = v;
        } else if (sym && !c.sym2) {
          c.sym2 = sym, c.value2 = v;
        }
      }
    }
  }
  // Reports of summaries only: the input echo's loading table and the LRFD summary.
  for (std::size_t i = 0; i < report.size(); ++i) {
    const std::string t = trim(report[i]);
    if (t == "Pile-head Loading and Pile-head Fixity Conditions") {
      for (std::size_t j = i + 1; j < report.size() && !starts_with(trim(report[j]), "V = perpendicular"); ++j) {
        // "   2      1    V =   40000.0000 lbs   M =  500000.0000 in-lb     100000.00000000        No"
        std::istringstream in(report[j]);
        int number = 0, type = 0;
        std::string s1, eq1, v1, u1, s2, eq2, v2, u2, p;
        if (!(in >> number >> type >> s1 >> eq1 >> v1 >> u1 >> s2 >> eq2 >> v2 >> u2 >> p) || eq1 != "=" || eq2 != "=")
          continue;
        CaseLoads& c = loads_of(out, number);
        double a = 0, b = 0, q = 0;
        if (c.sym1 || !report_number(v1, a) || !report_number(v2, b) || !report_number(p, q)) continue;
        c.load_type = type;
        c.sym1 = s1[0], c.value1 = a, c.sym2 = s2[0], c.value2 = b;
        c.has_thrust = true, c.thrust = q;
      }
    } else if (t == "Summary of Pile Responses for LRFD Analyses") {
      for (std::size_t j = i + 1; j < report.size(); ++j) {
        if (starts_with(trim(report[j]), "Maximum pile-head deflection")) break;
        std::istringstream in(report[j]);
        std::string n, v, m, p;
        double a = 0, b = 0, q = 0, num = 0;
        if (!(in >> n >> v >> m >> p) || !report_number(n, num) || !report_number(v, a) || !report_number(m, b) ||
            !report_number(p, q))
          continue;
        CaseLoads& c = loads_of(out, static_cast<int>(num));
        if (c.sym1) continue;
        c.load_type = 1;
        c.sym1 = 'V', c.value1 = a, c.sym2 = 'M', c.value2 = b;
        c.has_thrust = true, c.thrust = q;
      }
    }
  }
  for (auto& c : out)
    if (c.number >= 1 && static_cast<std::size_t>(c.number) <= names.size())
      c.name = names[static_cast<std::size_t>(c.number) - 1];
  std::sort(out.begin(), out.end(), [](const CaseLoads& a, const CaseLoads& b) { return a.number < b.number; });
  return out;
}

RunHead gather_head(const fs::path& report, const fs::path& messages) {
  RunHead head;
  std::error_code ec;
  if (fs::is_regular_file(report, ec)) {
    auto lines = read_lines(report);
    head.report_found = true;
    head.titles = title_lines(lines);
    head.warnings = warning_texts(lines);
    head.lrfd = lrfd_checks(lines);
    run_facts(lines, head);
    head.layers = soil_layers(lines);
    head.sections = section_spans(lines);
    head.loads = case_loads(lines);
  }
  if (fs::is_regular_file(messages, ec)) {
    std::string last;
    bool warned = false;
    for (const auto& l : read_lines(messages)) {
      std::string t = trim(l);
      if (starts_with(t, "The analysis ended")) last = t;
      if (starts_with(t, "The analysis ended with one or more warning messages")) warned = true;
    }
    if (last.empty()) {
      head.status = "unknown: the runtime message file has no closing status line";
    } else if (last.find("normally") != std::string::npos) {
      head.status = warned ? "The analysis ended normally, with warnings (see below and the report)." : last;
      head.status_class = warned ? "status-warn" : "status-ok";
    } else if (warned) {
      head.status = "The analysis ended normally, with warnings (see below and the report).";
      head.status_class = "status-warn";
    } else {
      head.status = last;
      head.status_class = "status-bad";
    }
  }
  return head;
}

// ---- The page ----------------------------------------------------------------------

std::string page_data(const PlotFile& f, const RunHead& head, const std::string& stem) {
  std::string s;
  s.reserve(64 + f.cases.size() * static_cast<std::size_t>(f.node_count) * 80);
  auto arr = [&](auto begin, auto end, auto get) {
    s += '[';
    for (auto it = begin; it != end; ++it) {
      if (it != begin) s += ',';
      json_number(s, get(*it));
    }
    s += ']';
  };
  auto row = [&](std::initializer_list<double> v) { arr(v.begin(), v.end(), [](double x) { return x; }); };
  s += "{\"units\":" + std::to_string(f.unit_system) + ",\"stem\":" + json_string(stem) +
       ",\"lrfd\":" + (f.lrfd ? "true" : "false") + ",\"sections\":[";
  for (std::size_t k = 0; k < f.section_curves.size(); ++k) {
    const auto& c = f.section_curves[k];
    const char* kind = c.kind == plotfile::TableKind::Computed   ? "computed"
                       : c.kind == plotfile::TableKind::InputMEI ? "input"
                       : c.kind == plotfile::TableKind::Elastic  ? "elastic"
                                                                 : "elastic-plastic";
    if (k) s += ',';
    s += "{\"section\":" + std::to_string(c.section) + ",\"thrustIndex\":" + std::to_string(c.thrust_index) +
         ",\"kind\":\"" + kind + "\",\"thrust\":";
    json_number(s, c.thrust);
    s += ",\"capacity\":";
    json_number(s, c.capacity);
    s += ",\"m\":";
    arr(c.points.begin(), c.points.end(), [](const auto& p) { return p.moment; });
    s += ",\"ei\":";
    arr(c.points.begin(), c.points.end(), [](const auto& p) { return p.ei; });
    s += ",\"phi\":";
    arr(c.points.begin(), c.points.end(), [](const auto& p) { return p.curvature; });
    s += '}';
  }
  s += "],\"py\":[";
  for (std::size_t k = 0; k < f.py_curves.size(); ++k) {
    const auto& c = f.py_curves[k];
    if (k) s += ',';
    s += "{\"number\":" + std::to_string(c.number) + ",\"model\":" + json_string(c.model) +
         ",\"aboveGround\":" + (c.above_ground ? "true" : "false") + ",\"depth\":";
    json_number(s, c.depth);
    s += ",\"y\":";
    arr(c.points.begin(), c.points.end(), [](const auto& p) { return p.y; });
    s += ",\"p\":";
    arr(c.points.begin(), c.points.end(), [](const auto& p) { return p.p; });
    s += '}';
  }
  s += ']';
  // The nodes lie at the same depths in every case; the depths are written once
  // unless a case differs.
  const std::vector<plotfile::NodeResult>* first = f.cases.empty() ? nullptr : &f.cases.front().nodes;
  if (first) {
    s += ",\"depth\":";
    arr(first->begin(), first->end(), [](const auto& n) { return n.depth; });
  }
  s += ",\"cases\":[";
  for (std::size_t k = 0; k < f.cases.size(); ++k) {
    const auto& c = f.cases[k];
    if (k) s += ',';
    s += "{\"number\":" + std::to_string(c.number);
    bool same =
        c.nodes.size() == first->size() && std::equal(c.nodes.begin(), c.nodes.end(), first->begin(),
                                                      [](const auto& a, const auto& b) { return a.depth == b.depth; });
    if (!same) {
      s += ",\"depth\":";
      arr(c.nodes.begin(), c.nodes.end(), [](const auto& n) { return n.depth; });
    }
    s += ",\"y\":";
    arr(c.nodes.begin(), c.nodes.end(), [](const auto& n) { return n.y; });
    s += ",\"m\":";
    arr(c.nodes.begin(), c.nodes.end(), [](const auto& n) { return n.moment; });
    s += ",\"v\":";
    arr(c.nodes.begin(), c.nodes.end(), [](const auto& n) { return n.shear; });
    s += ",\"p\":";
    arr(c.nodes.begin(), c.nodes.end(), [](const auto& n) { return n.p; });
    s += ",\"ei\":";
    arr(c.nodes.begin(), c.nodes.end(), [](const auto& n) { return n.ei; });
    if (c.length_study) {
      s += ",\"length\":[";
      for (std::size_t t = 0; t < c.length_trials.size(); ++t) {
        const auto& tr = c.length_trials[t];
        if (t) s += ',';
        row({tr.length, tr.y_top, tr.max_moment, tr.max_shear});
      }
      s += ']';
      // Trial lengths without a solution: [length, reason] (1 pile too short, 2 iteration limit, 3 excess deflection).
      s += ",\"lengthFailed\":[";
      for (std::size_t t = 0; t < c.failed_length_trials.size(); ++t) {
        if (t) s += ',';
        row({c.failed_length_trials[t].length, static_cast<double>(c.failed_length_trials[t].reason)});
      }
      s += ']';
    }
    s += '}';
  }
  s += "],\"summary\":[";
  for (std::size_t k = 0; k < f.summaries.size(); ++k) {
    const auto& r = f.summaries[k];
    if (k) s += ',';
    row({r.head_shear, r.y_top, r.max_moment, r.max_shear, r.rotation});
  }
  s += "],\"stiffness\":[";
  for (std::size_t k = 0; k < f.stiffness.size(); ++k) {
    const auto& r = f.stiffness[k];
    if (k) s += ',';
    row({r.shear, r.moment, r.k22, r.k23, r.k32, r.k33, r.y_top, r.theta});
  }
  s += ']';
  if (f.pushover) {
    s += ",\"pushover\":{\"condition\":" + std::to_string(f.pushover_condition) + ",\"points\":[";
    for (std::size_t k = 0; k < f.pushover_points.size(); ++k) {
      const auto& p = f.pushover_points[k];
      if (k) s += ',';
      row({static_cast<double>(p.number), static_cast<double>(p.load_type), p.y_top, p.head_shear, p.max_moment,
           p.max_shear, p.depth_max_moment, p.depth_max_shear});
    }
    s += "]}";
  }
  if (f.buckling) {
    s += ",\"buckling\":{\"capacity\":";
    json_number(s, f.buckling_capacity);
    s += ",\"a\":";
    json_number(s, f.buckling_slope);
    s += ",\"b\":";
    json_number(s, f.buckling_intercept);
    s += ",\"points\":[";
    for (std::size_t k = 0; k < f.buckling_points.size(); ++k) {
      const auto& p = f.buckling_points[k];
      if (k) s += ',';
      row({p.thrust, p.y_top, p.max_moment, p.max_shear});
    }
    s += "]}";
  }
  // The PISA reactions of a run with PISA layers: the switches, then per case
  // the base reactions [H_B, k_HB, M_B, k_MB], the rotation and distributed
  // moment at the nodes and the shares [p, m, H_B, M_B, other, head] of the
  // head shear and head moment.
  if (f.pisa) {
    s += std::string(",\"pisa\":{\"on\":[") + (f.pisa_lateral ? "1" : "0") + ',' + (f.pisa_moment ? "1" : "0") + ',' +
         (f.pisa_base_shear ? "1" : "0") + ',' + (f.pisa_base_moment ? "1" : "0") + "],\"cases\":[";
    for (std::size_t k = 0; k < f.pisa_cases.size(); ++k) {
      const auto& c = f.pisa_cases[k];
      if (k) s += ',';
      s += "{\"number\":" + std::to_string(c.number) + ",\"base\":";
      row({c.h_b, c.k_hb, c.m_b, c.k_mb});
      s += ",\"depth\":";
      arr(c.nodes.begin(), c.nodes.end(), [](const auto& n) { return n.depth; });
      s += ",\"psi\":";
      arr(c.nodes.begin(), c.nodes.end(), [](const auto& n) { return n.rotation; });
      s += ",\"m\":";
      arr(c.nodes.begin(), c.nodes.end(), [](const auto& n) { return n.m; });
      s += ",\"shear\":";
      row({c.shear.lateral, c.shear.moment, c.shear.base_shear, c.shear.base_moment, c.shear.other, c.shear.head});
      s += ",\"moment\":";
      row({c.moment.lateral, c.moment.moment, c.moment.base_shear, c.moment.base_moment, c.moment.other,
           c.moment.head});
      s += '}';
    }
    s += "]}";
  }
  s += ",\"lrfdChecks\":[";
  for (std::size_t k = 0; k < head.lrfd.size(); ++k) {
    const auto& r = head.lrfd[k];
    if (k) s += ',';
    s += "{\"c\":" + std::to_string(r.combination) + ",\"s\":" + std::to_string(r.section) + ",\"m\":";
    if (r.has_moment)
      json_number(s, r.moment);
    else
      s += "null";
    s += ",\"v\":";
    if (r.has_shear)
      json_number(s, r.shear);
    else
      s += "null";
    s += '}';
  }
  s += "],\"layers\":[";
  for (std::size_t k = 0; k < head.layers.size(); ++k) {
    const auto& l = head.layers[k];
    if (k) s += ',';
    s += "{\"n\":" + std::to_string(l.number) + ",\"top\":";
    json_number(s, l.top);
    s += ",\"bottom\":";
    json_number(s, l.bottom);
    s += ",\"model\":" + json_string(l.model) + '}';
  }
  s += "],\"sectionSpans\":[";
  for (std::size_t k = 0; k < head.sections.size(); ++k) {
    const auto& r = head.sections[k];
    if (k) s += ',';
    s += "{\"section\":" + std::to_string(r.section) + ",\"top\":";
    json_number(s, r.top);
    s += ",\"bottom\":";
    json_number(s, r.bottom);
    s += '}';
  }
  s += "],\"loads\":[";
  for (std::size_t k = 0; k < head.loads.size(); ++k) {
    const auto& c = head.loads[k];
    if (k) s += ',';
    s += "{\"n\":" + std::to_string(c.number) + ",\"type\":" + std::to_string(c.load_type) +
         ",\"name\":" + json_string(c.name) + ",\"conditions\":[";
    if (c.sym1) {
      s += "[\"" + std::string(1, c.sym1) + "\",";
      json_number(s, c.value1);
      s += ']';
    }
    if (c.sym2) {
      s += ",[\"" + std::string(1, c.sym2) + "\",";
      json_number(s, c.value2);
      s += ']';
    }
    s += "],\"thrust\":";
    if (c.has_thrust)
      json_number(s, c.thrust);
    else
      s += "null";
    s += '}';
  }
  s += "]}";
  return s;
}

std::string head_html(const PlotFile& f, const RunHead& head, const fs::path& plot, const fs::path& report,
                      const fs::path& page_dir) {
  std::string h;
  std::string first = head.titles.empty() ? plot.stem().string() : head.titles.front();
  h += "<h1>" + html_escape(first) + "</h1>\n";
  if (head.titles.size() > 1) {
    h += "<div class=\"titles\">";
    for (std::size_t i = 1; i < head.titles.size(); ++i) h += "<div>" + html_escape(head.titles[i]) + "</div>";
    h += "</div>\n";
  }
  const char* analysis = f.analysis_type == 2 ? "bending stiffness of the sections only (EI-only)"
                         : f.lrfd             ? "LRFD load combinations"
                                              : "conventional load cases";
  h += "<dl class=\"facts\">\n";
  h += "<dt>Status</dt><dd id=\"run-status\" class=\"" + head.status_class + "\">" + html_escape(head.status) +
       "</dd>\n";
  h += std::string("<dt>Unit system</dt><dd id=\"unit-system\">") +
       (f.unit_system == 2 ? "SI (kN, m)" : "US customary (lb, in; depths in ft)") + "</dd>\n";
  h += "<dt>Analysis</dt><dd>" + std::string(analysis) + "</dd>\n";
  if (!head.input_name.empty())
    h += "<dt>Input file</dt><dd id=\"input-file\">" + html_escape(head.input_name) + "</dd>\n";
  if (!head.date.empty()) h += "<dt>Analysed</dt><dd id=\"run-date\">" + html_escape(head.date) + "</dd>\n";
  h += "<dt>Plot file</dt><dd>" + html_escape(plot.filename().string()) + "</dd>\n";
  if (head.report_found)
    h += "<dt>Report</dt><dd><a id=\"report-link\" href=\"" + html_escape(href_for(report, page_dir)) + "\">" +
         html_escape(report.filename().string()) + "</a></dd>\n";
  else
    h += "<dt>Report</dt><dd>no output report beside the plot file</dd>\n";
  h += "</dl>\n";
  if (!head.warnings.empty()) {
    h += "<div class=\"warnings\" id=\"warnings\"><h2>Warnings (" + std::to_string(head.warnings.size()) + ")</h2>\n";
    for (const auto& w : head.warnings) h += "<pre>" + html_escape(w) + "</pre>\n";
    h += "</div>\n";
  } else if (head.report_found) {
    h += "<p class=\"note\" id=\"warnings\">No warnings.</p>\n";
  }
  return h;
}

std::string summary_html(const PlotFile& f, const RunHead& head) {
  if (f.summaries.empty()) {
    return "<section id=\"summary\"><h2>Load-case summary</h2><p class=\"note\">" +
           std::string(f.analysis_type == 2 ? "An EI-only run analyses no load cases."
                                            : "The plot file holds no load-case summary.") +
           "</p></section>\n";
  }
  bool si = f.unit_system == 2;
  std::string y = si ? "m" : "in", v = si ? "kN" : "lb", m = si ? "kN-m" : "in-lb";
  bool named = std::any_of(head.loads.begin(), head.loads.end(), [](const CaseLoads& c) { return !c.name.empty(); });
  std::string h =
      "<section id=\"summary\"><h2>" + std::string(f.lrfd ? "LRFD combinations: summary" : "Load-case summary") +
      "</h2>\n<div class=\"table-wrap\"><table class=\"summary\" id=\"summary-table\"><thead><tr>"
      "<th>" +
      std::string(f.lrfd ? "Combination" : "Load case") + "</th>" + (named ? "<th>Name</th>" : "") +
      "<th>Pile-head shear<br>" + v + "</th><th>Pile-head moment<br>" + m + "</th><th>Axial thrust<br>" + v +
      "</th><th>Pile-head deflection<br>" + y + "</th><th>Pile-head rotation<br>rad</th><th>Largest moment<br>" + m +
      "</th><th>Largest shear<br>" + v + "</th></tr></thead><tbody>\n";
  for (std::size_t k = 0; k < f.summaries.size(); ++k) {
    const auto& r = f.summaries[k];
    const int number = static_cast<int>(k) + 1;
    const CaseLoads* loads = nullptr;
    for (const auto& c : head.loads)
      if (c.number == number) loads = &c;
    // The head moment is the applied one where the case gives it (load types 1
    // and 4), else the moment the analysis found at the head (node 1).
    std::string moment, thrust;
    if (loads && loads->sym2 == 'M')
      moment = table_number(loads->value2);
    else if (k < f.cases.size() && !f.cases[k].nodes.empty())
      moment = table_number(f.cases[k].nodes.front().moment);
    if (loads && loads->has_thrust) thrust = table_number(loads->thrust);
    h += "<tr><td>" + std::to_string(number) + "</td>";
    if (named) h += "<td class=\"name\">" + html_escape(loads ? loads->name : std::string()) + "</td>";
    h += "<td>" + table_number(r.head_shear) + "</td><td>";
    h += moment;
    h += "</td><td>";
    h += thrust;
    h += "</td><td>" + table_number(r.y_top) + "</td><td>" + table_number(r.rotation) + "</td><td>" +
         table_number(r.max_moment) + "</td><td>" + table_number(r.max_shear) + "</td></tr>\n";
  }
  return h + "</tbody></table></div></section>\n";
}

/// The running head and foot of every printed page: the run's title, its input
/// file, date and status, and the page number.
std::string print_head_css(const RunHead& head, const std::string& title, const fs::path& plot) {
  std::string file = head.input_name.empty() ? plot.filename().string() : head.input_name;
  std::string facts = "Input: " + file + (head.date.empty() ? std::string() : "   Analysed: " + head.date);
  std::string status = "Status: " + head.status;
  return "@page {\n"
         "  @top-left { content: " +
         css_string(title) +
         "; font: 600 8.5pt system-ui, \"DejaVu Sans\", sans-serif; color: #222; vertical-align: bottom; }\n"
         "  @top-right { content: " +
         css_string(facts) +
         "; font: 8pt system-ui, \"DejaVu Sans\", sans-serif; color: #444; vertical-align: bottom; }\n"
         "  @bottom-left { content: " +
         css_string(status) +
         "; font: 8pt system-ui, \"DejaVu Sans\", sans-serif; color: #444; vertical-align: top; }\n"
         "  @bottom-right { content: \"Page \" counter(page) \" of \" counter(pages); font: 8pt system-ui, "
         "\"DejaVu Sans\", sans-serif; color: #444; vertical-align: top; }\n"
         "}\n";
}

/// Fills the template's markers, each found after the one before, so text put
/// into the page is never taken for a marker.
bool fill_template(std::string_view tmpl, const std::vector<std::pair<std::string_view, std::string_view>>& fills,
                   std::string& page) {
  std::size_t pos = 0;
  for (const auto& [marker, value] : fills) {
    std::size_t at = tmpl.find(marker, pos);
    if (at == std::string_view::npos) return false;
    page.append(tmpl.substr(pos, at - pos));
    page.append(value);
    pos = at + marker.size();
  }
  page.append(tmpl.substr(pos));
  return true;
}

/// Writes the page beside its final name and moves it into place, so a failed
/// write never leaves half a page or destroys an older one.
bool write_whole(const fs::path& html, const std::string& page, std::ostream& err) {
  fs::path tmp = html;
  tmp += ".tmp" + std::to_string(::getpid());
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out << page;
    out.flush();
    if (!out) {
      err << "varko: cannot write the page " << html.string() << "\n";
      std::error_code ec;
      fs::remove(tmp, ec);
      return false;
    }
  }
  std::error_code ec;
  fs::rename(tmp, html, ec);
  if (ec) {
    err << "varko: cannot write the page " << html.string() << ": " << ec.message() << "\n";
    fs::remove(tmp, ec);
    return false;
  }
  return true;
}

}  // namespace

int write_run_page(const fs::path& plot, const fs::path& report, const fs::path& messages, const fs::path& html,
                   std::ostream& err) {
  PlotFile f;
  plotfile::ReadResult r = plotfile::read_plot_file(plot.string(), f);
  if (!r.ok) {
    err << "varko: " << plot.string() << ", " << r.message << "\n"
        << "varko: the plot file is malformed; no page was written\n";
    return 1;
  }
  RunHead head = gather_head(report, messages);
  std::error_code ec;
  fs::path page_dir = fs::absolute(html, ec).parent_path();

  std::string run_title = head.titles.empty() ? plot.stem().string() : head.titles.front();
  std::string title = "Varko: " + run_title;
  std::string footer = "Drawn by varko from " + html_escape(plot.filename().string()) + " with Chart.js " +
                       std::string(kChartJsVersion) +
                       " (MIT licence), built into this page: it opens from disk with no network and no server.";
  std::string data = page_data(f, head, plot.stem().string());
  std::string page;
  page.reserve(kPageTemplate.size() + kChartJs.size() + kPageScript.size() + data.size() + 8192);
  if (!fill_template(kPageTemplate,
                     {{"<!--VARKO:TITLE-->", html_escape(title)},
                      {"/*VARKO:PRINTHEAD*/", print_head_css(head, run_title, plot)},
                      {"<!--VARKO:HEAD-->", head_html(f, head, plot, report, page_dir)},
                      {"<!--VARKO:SUMMARY-->", summary_html(f, head)},
                      {"<!--VARKO:FOOTER-->", footer},
                      {"/*VARKO:DATA*/", data},
                      {"/*VARKO:CHARTJS*/", kChartJs},
                      {"/*VARKO:SCRIPT*/", kPageScript}},
                     page)) {
    err << "varko: the page template built into this program is damaged\n";
    return 1;
  }
  return write_whole(html, page, err) ? 0 : 1;
}

int plot_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string plot, html;
  for (std::size_t a = 0; a < args.size(); ++a) {
    const std::string& arg = args[a];
    if (arg == "-h" || arg == "--help") {
      out << kPlotHelp;
      return 0;
    }
    if (arg == "-o") {
      if (a + 1 >= args.size()) {
        err << "varko plot: -o needs a file name\n" << kPlotHelp;
        return 2;
      }
      html = args[++a];
    } else if (!arg.empty() && arg[0] == '-') {
      err << "varko plot: unknown option " << arg << "\n" << kPlotHelp;
      return 2;
    } else if (plot.empty()) {
      plot = arg;
    } else {
      err << "varko plot: only one plot file may be given\n" << kPlotHelp;
      return 2;
    }
  }
  if (plot.empty()) {
    err << kPlotHelp;
    return 2;
  }
  std::error_code ec;
  fs::path plot_path = fs::absolute(plot, ec);
  struct stat st {};
  if (ec || ::stat(plot_path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || !std::ifstream(plot_path)) {
    err << "varko plot: cannot read plot file " << plot << "\n";
    return 2;
  }
  fs::path stem = plot_path;
  stem.replace_extension();
  fs::path html_path = html.empty() ? fs::path(stem.string() + ".html") : fs::absolute(html, ec);
  if (html_path == plot_path) {
    err << "varko plot: the page would replace the plot file; name another with -o\n";
    return 2;
  }
  int status = write_run_page(plot_path, stem.string() + ".out", stem.string() + ".msg", html_path, err);
  if (status == 0) out << html_path.string() << "\n";
  return status;
}

}  // namespace varko::page
