// The plot-file reader: every bundled example and every golden plot file read
// and written back number by number gives the same text; grouping into series
// is checked against the record counts of the file; damaged files are refused
// with the line and what was expected.

#include "output/plot_reader.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "output/fortran_format.hpp"
#include "tests/test_support.hpp"

namespace varko {
namespace {

namespace fs = std::filesystem;
using plotfile::PlotFile;

std::string e15(double v) { return fortran::format_e(v, 15, 7); }
std::string i5(long long v) { return fortran::format_i(v, 5); }

/// The number columns of every record, rebuilt from what the reader gathered,
/// in the order in which the engine writes them.
std::vector<std::string> numbers_written_back(const PlotFile& f) {
  std::vector<std::string> out;
  out.push_back(i5(f.analysis_type) + i5(f.unit_system) + i5(f.stiffness_requested ? 1 : 0));
  out.push_back(i5(f.section_count));
  if (!f.thrust_record.empty()) out.push_back(i5(f.thrust_count));
  for (const auto& c : f.section_curves) {
    out.push_back(i5(static_cast<long long>(c.points.size())) + std::string(10, ' ') + e15(c.thrust) + e15(c.capacity));
    for (const auto& p : c.points) out.push_back(e15(p.moment) + e15(p.ei) + e15(p.curvature));
  }
  if (!f.has_load_cases) return out;
  out.push_back(i5(static_cast<long long>(f.py_curves.size())));
  for (const auto& c : f.py_curves) {
    out.push_back(e15(c.depth) + i5(static_cast<long long>(c.points.size())));
    for (const auto& p : c.points) out.push_back(e15(p.y) + e15(p.p));
  }
  out.push_back(i5(static_cast<long long>(f.cases.size())) + i5(f.node_count) + i5(f.unit_system));
  for (const auto& lc : f.cases) {
    for (const auto& n : lc.nodes)
      out.push_back(e15(n.depth) + e15(n.y) + e15(n.moment) + e15(n.shear) + e15(n.p) + e15(n.ei));
    out.push_back(i5(static_cast<long long>(lc.length_trials.size())));
    for (const auto& t : lc.length_trials)
      out.push_back(e15(t.length) + e15(t.y_top) + e15(t.max_moment) + e15(t.max_shear));
    for (const auto& t : lc.failed_length_trials) out.push_back(i5(t.reason) + e15(t.length));
  }
  for (const auto& s : f.summaries)
    out.push_back(e15(s.head_shear) + e15(s.y_top) + e15(s.max_moment) + e15(s.max_shear) + e15(s.rotation));
  if (f.stiffness_requested) {
    out.push_back(i5(static_cast<long long>(f.stiffness.size())));
    for (const auto& s : f.stiffness)
      out.push_back(e15(s.shear) + e15(s.moment) + e15(s.k22) + e15(s.k23) + e15(s.k32) + e15(s.k33) + e15(s.y_top) +
                    e15(s.theta));
  }
  out.push_back(i5(f.pushover_free) + i5(f.pushover_fixed) + i5(f.pushover_condition));
  for (const auto& p : f.pushover_points)
    out.push_back(i5(p.number) + i5(p.load_type) + e15(p.y_top) + e15(p.head_shear) + e15(p.max_moment) +
                  e15(p.max_shear) + e15(p.depth_max_moment) + e15(p.depth_max_shear));
  if (!f.buckling) {
    out.push_back(i5(0) + e15(0) + e15(0));
  } else if (f.buckling_points.empty() && f.buckling_capacity == 0 && f.buckling_slope == 0) {
    out.push_back(i5(0));  // "Line 17b"
  } else {
    out.push_back(i5(static_cast<long long>(f.buckling_points.size())) + e15(f.buckling_capacity) +
                  e15(f.buckling_slope) + e15(f.buckling_intercept));
    for (const auto& b : f.buckling_points)
      out.push_back(e15(b.thrust) + e15(b.y_top) + e15(b.max_moment) + e15(b.max_shear));
  }
  if (f.pisa) {
    out.push_back(i5(static_cast<long long>(f.pisa_cases.size())) + i5(f.node_count) + i5(f.pisa_lateral) +
                  i5(f.pisa_moment) + i5(f.pisa_base_shear) + i5(f.pisa_base_moment));
    for (const auto& c : f.pisa_cases) {
      out.push_back(i5(c.number) + e15(c.tip_depth) + e15(c.h_b) + e15(c.k_hb) + e15(c.m_b) + e15(c.k_mb));
      for (const auto& n : c.nodes) out.push_back(e15(n.depth) + e15(n.rotation) + e15(n.m) + e15(n.km));
      for (const auto* s : {&c.shear, &c.moment})
        out.push_back(e15(s->lateral) + e15(s->moment) + e15(s->base_shear) + e15(s->base_moment) + e15(s->other) +
                      e15(s->head));
    }
  }
  return out;
}

/// The number columns of a written line: all of "Line 1", the first 120 columns of
/// "Line 15", else the columns before the tag; trailing blanks dropped.
std::string number_columns(const std::string& line, bool first) {
  std::string s = first ? line : line.find("  Line 15:") == 120 ? line.substr(0, 120) : line.substr(0, 104);
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

void expect_round_trip(const fs::path& plt) {
  SCOPED_TRACE(plt.string());
  std::string text = testing::read_file(plt);
  PlotFile f;
  plotfile::ReadResult r = plotfile::read_plot_text(text, f);
  ASSERT_TRUE(r.ok) << r.message;
  auto lines = testing::read_lines(plt);
  auto back = numbers_written_back(f);
  ASSERT_EQ(back.size(), lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i)
    ASSERT_EQ(back[i], number_columns(lines[i], i == 0)) << "line " << i + 1;
}

std::vector<fs::path> bundled_plot_files(const fs::path& dir) {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(fs::path(VARKO_SOURCE_DIR) / "examples")) {
    if (e.path().extension() != ".lp8") continue;
    std::string cmd =
        std::string("'") + VARKO_CLI + "' '" + e.path().string() + "' --out-dir '" + dir.string() + "' >/dev/null 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    out.push_back(dir / (e.path().stem().string() + ".plt"));
  }
  for (const auto& e : fs::directory_iterator(fs::path(VARKO_SOURCE_DIR) / "tests" / "golden"))
    if (fs::exists(e.path() / "expected.plt")) out.push_back(e.path() / "expected.plt");
  return out;
}

TEST(PlotReader, EveryBundledRunReadsBackToTheNumbersWritten) {
  testing::ScratchDir dir;
  auto files = bundled_plot_files(dir.path());
  ASSERT_GE(files.size(), 5u);
  for (const auto& f : files) expect_round_trip(f);
}

TEST(PlotReader, GroupsRecordsIntoSeries) {
  testing::ScratchDir dir;
  std::string cmd = std::string("'") + VARKO_CLI + "' '" + VARKO_SOURCE_DIR +
                    "/examples/all_keywords_uscs.lp8' --out-dir '" + dir.path().string() + "' >/dev/null 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  PlotFile f;
  auto r = plotfile::read_plot_file((dir.path() / "all_keywords_uscs.plt").string(), f);
  ASSERT_TRUE(r.ok) << r.message;
  // The input asks for two LRFD combinations, three print depths (sand, sand,
  // stiff clay with free water), the stiffness matrix, pushover of both head
  // conditions and buckling; the pile is one section.
  EXPECT_EQ(f.unit_system, 1);
  EXPECT_TRUE(f.lrfd);
  ASSERT_EQ(f.cases.size(), 2u);
  EXPECT_EQ(f.summaries.size(), 2u);
  for (const auto& lc : f.cases) {
    EXPECT_EQ(lc.nodes.size(), static_cast<std::size_t>(f.node_count));
    EXPECT_EQ(lc.nodes.front().depth, 0.0);
  }
  ASSERT_EQ(f.py_curves.size(), 3u);
  EXPECT_EQ(f.py_curves[0].model, "Reese sand");
  EXPECT_EQ(f.py_curves[2].model, "Stiff clay with free water");
  EXPECT_EQ(f.py_curves[2].number, 3);
  for (const auto& c : f.section_curves) EXPECT_EQ(c.section, 1);
  ASSERT_EQ(f.section_curves.size(), 2u);
  EXPECT_EQ(f.section_curves[0].thrust_index, 1);
  EXPECT_EQ(f.section_curves[1].thrust_index, 2);
  EXPECT_TRUE(f.stiffness_requested);
  EXPECT_FALSE(f.stiffness.empty());
  EXPECT_TRUE(f.pushover);
  EXPECT_EQ(f.pushover_condition, 2);
  EXPECT_EQ(f.pushover_points.size(), static_cast<std::size_t>(f.pushover_free + f.pushover_fixed));
  EXPECT_TRUE(f.buckling);
  EXPECT_FALSE(f.buckling_points.empty());
}

// The PISA records close the file of the monopile: its base reactions are the
// tip node's shear and moment of "Line 10" (the tip carries H_B and -M_B, no
// tip shear curve here), and each list of shares sums to its head value.
TEST(PlotReader, ReadsThePisaRecordsThatCloseTheFile) {
  testing::ScratchDir dir;
  std::string cmd = std::string("'") + VARKO_CLI + "' '" + VARKO_SOURCE_DIR +
                    "/examples/monopile_pisa_si.lp8' --out-dir '" + dir.path().string() + "' >/dev/null 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  const std::string text = testing::read_file(dir.path() / "monopile_pisa_si.plt");
  PlotFile f;
  auto r = plotfile::read_plot_text(text, f);
  ASSERT_TRUE(r.ok) << r.message;
  ASSERT_TRUE(f.pisa);
  EXPECT_TRUE(f.pisa_lateral && f.pisa_moment && f.pisa_base_shear && f.pisa_base_moment);
  ASSERT_EQ(f.pisa_cases.size(), f.cases.size());
  const plotfile::PisaCase& c = f.pisa_cases[0];
  const plotfile::NodeResult& tip = f.cases[0].nodes.back();
  ASSERT_EQ(c.nodes.size(), f.cases[0].nodes.size());
  EXPECT_EQ(c.nodes.back().depth, tip.depth);
  EXPECT_EQ(c.tip_depth, tip.depth);
  EXPECT_NEAR(c.h_b, tip.shear, 1e-6 * std::fabs(tip.shear));
  EXPECT_NEAR(c.m_b, -tip.moment, 1e-6 * std::fabs(tip.moment));
  EXPECT_EQ(c.shear.head, f.summaries[0].head_shear);
  for (const plotfile::PisaShares* s : {&c.shear, &c.moment})
    EXPECT_NEAR(s->lateral + s->moment + s->base_shear + s->base_moment + s->other, s->head, 1e-5 * std::fabs(s->head));
  // Without its last record the block is refused where the record was expected.
  const std::vector<std::string> lines = testing::read_lines(dir.path() / "monopile_pisa_si.plt");
  std::string cut;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) cut += lines[i] + "\n";
  r = plotfile::read_plot_text(cut, f);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("the shares of the head moment of PISA load case 1"), std::string::npos) << r.message;
}

// An EI-only run of one section with two thrusts, written by hand.
std::string tagged(const std::string& numbers, const std::string& tag) {
  return numbers + std::string(104 - numbers.size(), ' ') + tag + "\n";
}

std::string ei_only_file() {
  std::string s = i5(2) + i5(2) + i5(0) + "\n";
  s += tagged(i5(1), "Line 2 : Total number of sections");
  s += tagged(i5(2), "Line 3d : Number of axial thrusts for EI-only computations");
  for (int k = 1; k <= 2; ++k) {
    s += tagged(i5(2) + std::string(10, ' ') + e15(100.0 * k) + e15(5000.0),
                "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section 1");
    for (int p = 1; p <= 2; ++p)
      s += tagged(e15(1000.0 * p) + e15(2.0e9) + e15(1.0e-5 * p),
                  "Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=" +
                      std::to_string(k) + ", CurvPnt#=" + std::to_string(p));
  }
  return s;
}

TEST(PlotReader, EiOnlyRunEndsAfterItsSectionTables) {
  PlotFile f;
  auto r = plotfile::read_plot_text(ei_only_file(), f);
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_FALSE(f.has_load_cases);
  ASSERT_EQ(f.section_curves.size(), 2u);
  EXPECT_EQ(f.section_curves[1].thrust, 200.0);
  EXPECT_EQ(f.section_curves[1].points[1].curvature, 2.0e-5);
}

// Damaged files: each is refused at the line named, with what was expected there.
TEST(PlotReader, RefusesDamagedFilesWithLineAndExpectation) {
  testing::ScratchDir dir;
  std::string cmd = std::string("'") + VARKO_CLI + "' '" + VARKO_SOURCE_DIR +
                    "/examples/steel_pipe_si.lp8' --out-dir '" + dir.path().string() + "' >/dev/null 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  const std::vector<std::string> good = testing::read_lines(dir.path() / "steel_pipe_si.plt");
  auto join = [](const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\n";
    return s;
  };
  auto find = [&](const std::string& tag_start) {
    for (std::size_t i = 0; i < good.size(); ++i)
      if (good[i].size() > 104 && good[i].compare(104, tag_start.size(), tag_start) == 0) return i;
    ADD_FAILURE() << "no " << tag_start;
    return std::size_t{0};
  };
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    int line;
    const char* message_part;
  };
  std::vector<Case> cases;
  {
    auto l = good;
    l.resize(l.size() / 2);  // cut in the middle of a load case
    cases.push_back({"truncated in a load case", l, static_cast<int>(l.size()) + 1, "the file ends where node"});
  }
  {
    auto l = good;
    l.pop_back();  // the closing buckling record is missing
    cases.push_back({"last record missing", l, static_cast<int>(l.size()) + 1, "the buckling record"});
  }
  {
    auto l = good;
    std::size_t i = find("Line 13:");
    l[i].replace(104, 8, "Line 12:");
    cases.push_back({"tag changed", l, static_cast<int>(i) + 1, "expected the pile-head summary of load case 1"});
  }
  {
    auto l = good;
    std::size_t i = find("Line 10(");
    l[i + 5].replace(15, 15, "       fourteen");
    cases.push_back({"number replaced by text", l, static_cast<int>(i) + 6,
                     "the deflection as a real number (E15.7) in columns 16 to 30"});
  }
  {
    auto l = good;
    std::size_t i = find("Line 10(");
    l.erase(l.begin() + static_cast<long>(i) + 3);  // a node left out
    cases.push_back({"node missing", l, static_cast<int>(i) + 4, "expected node 4 of load case 1"});
  }
  {
    auto l = good;
    l[0] = i5(3) + i5(7) + i5(0);
    cases.push_back({"unit system out of range", l, 1, "unit system"});
  }
  {
    auto l = good;
    l.push_back(l.back());
    cases.push_back({"record after the end", l, static_cast<int>(l.size()), "expected the end of the file"});
  }
  {
    auto l = good;
    std::size_t i = find("Line 5acd");
    l[i].replace(0, 15, "        NaN    ");
    cases.push_back({"not a finite number", l, static_cast<int>(i) + 1, "the moment as a real number"});
  }
  cases.push_back({"empty file", {}, 1, "the run header"});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PlotFile f;
    auto r = plotfile::read_plot_text(join(c.lines), f);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.line, c.line) << r.message;
    EXPECT_NE(r.message.find(c.message_part), std::string::npos) << r.message;
    EXPECT_EQ(r.message.rfind("line " + std::to_string(c.line) + ": ", 0), 0u) << r.message;
  }
}

}  // namespace
}  // namespace varko
