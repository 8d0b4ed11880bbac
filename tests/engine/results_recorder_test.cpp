// The results recorder: numbers in shortest round-trip form, values that are
// not finite, the error's message block and the warnings with their texts.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "core/warning_texts.hpp"
#include "engine/errors.hpp"
#include "engine/recording.hpp"
#include "tests/test_support.hpp"

namespace varko {
namespace {

using testing::make_run_state;
using testing::ScratchDir;

// Significant digits of a number as written, without sign, point, exponent
// and leading or trailing zeros.
std::string significand(std::string_view s) {
  std::string d;
  for (char c : s) {
    if (c == 'e' || c == 'E') break;
    if (c >= '0' && c <= '9') d += c;
  }
  d.erase(0, d.find_first_not_of('0'));
  d.erase(d.find_last_not_of('0') + 1);
  return d;
}

// Every finite double is written so that it reads back to the same bits,
// with no more significant digits than the shortest form that does; the
// table holds hand-checked shortest forms, among them 1e23, which a
// Grisu-style writer gets wrong.
TEST(JsonNumbers, DoublesAreWrittenInShortestRoundTripForm) {
  const std::pair<double, const char*> known[] = {{0.1, "0.1"},
                                                  {1.0 / 3.0, "0.3333333333333333"},
                                                  {1e23, "1e+23"},
                                                  {5e-324, "5e-324"},
                                                  {100.0, "100.0"},
                                                  {-2.5e-7, "-2.5e-07"},
                                                  {0.30000000000000004, "0.30000000000000004"},
                                                  {1.7976931348623157e308, "1.7976931348623157e+308"},
                                                  {-0.0, "-0.0"},
                                                  {std::numeric_limits<double>::quiet_NaN(), "null"}};
  for (const auto& [v, text] : known) EXPECT_EQ(json_number(v), text);

  std::vector<double> values = {0.1,
                                1.0 / 3.0,
                                2.0 / 3.0,
                                1e-300,
                                5e-324,
                                std::numeric_limits<double>::max(),
                                1e22,
                                1e23,
                                -2.5e-7,
                                0.0,
                                -0.0,
                                123456789.123456789,
                                9007199254740993.0,
                                0.30000000000000004,
                                2.2250738585072014e-308,
                                100.0};
  std::mt19937_64 gen(20261214);
  while (values.size() < 20000) {
    std::uint64_t bits = gen();
    double v;
    std::memcpy(&v, &bits, sizeof v);
    if (std::isfinite(v)) values.push_back(v);
  }
  for (double v : values) {
    const std::string written = json_number(v);
    const double back = std::strtod(written.c_str(), nullptr);
    // Bit for bit: the same value, and the same sign of a zero.
    ASSERT_TRUE(back == v && std::signbit(back) == std::signbit(v)) << written;
    // One significant digit fewer, correctly rounded by printf, must not read back.
    const int digits = static_cast<int>(significand(written).size());
    if (digits <= 1) continue;
    char shorter[64];
    std::snprintf(shorter, sizeof shorter, "%.*e", digits - 2, v);
    ASSERT_NE(std::strtod(shorter, nullptr), v) << written << " is longer than " << shorter;
  }
}

TEST(ResultsRecorder, ValueThatIsNotFiniteIsWrittenAsNullAndCounted) {
  auto rs = make_run_state();
  rs->problem.options.units = UnitSystem::kSi;
  SolverState& s = rs->solver;
  s.n_nodes = 3;
  for (int j = 1; j <= 3; ++j) s.depth(j) = 12.0 * (j - 1);
  s.y(2) = std::numeric_limits<double>::quiet_NaN();
  s.cases(1).load_type = HeadLoadType::kShearMoment;
  ResultsRecorder rec(ResultsRecorder::Mode::kFull);
  attach_recorder(rec, *rs);
  record_load_case(*rs, 1, {});
  detach_recorder(rec, *rs);
  finish_recording(rec, *rs, 0);
  EXPECT_EQ(rec.non_finite_values(), 1);
  const auto doc = nlohmann::json::parse(rec.text());
  const auto& nodes = doc["load_cases"][0]["nodes"];
  EXPECT_TRUE(nodes["deflection"][1].is_null());
  EXPECT_EQ(nodes["depth"][2], 24.0);
  EXPECT_EQ(doc["schema_version"], kResultsSchemaVersion);
}

// Depths and pile lengths come in the unit the report prints them in: feet in
// a US customary run, whose computation is in inches; metres in SI.
TEST(ResultsRecorder, DepthsAndPileLengthsInTheReportsUnit) {
  struct Case {
    UnitSystem units;
    double depth;  // of node 3 at 24 (in or m), and of the largest moment at 18
    double max_moment_depth;
    const char* unit;
  };
  for (const Case& c : {Case{UnitSystem::kUscs, 2.0, 1.5, "ft"}, Case{UnitSystem::kSi, 24.0, 18.0, "m"}}) {
    auto rs = make_run_state();
    rs->problem.options.units = c.units;
    SolverState& s = rs->solver;
    s.n_nodes = 3;
    for (int j = 1; j <= 3; ++j) s.depth(j) = 12.0 * (j - 1);
    s.cases(1).load_type = HeadLoadType::kShearMoment;
    s.cases(1).max_moment_depth = 18.0;
    ResultsRecorder rec(ResultsRecorder::Mode::kFull);
    attach_recorder(rec, *rs);
    record_load_case(*rs, 1, {});
    // The printed curves hand their depth over in the report's unit already.
    ASSERT_NE(rs->py_curve_sink, nullptr);
    rs->py_curve_sink->py_curve("Soft clay", c.depth, 1);
    record_pile_length_point(*rs, 1, 24.0, 0.5, 1.0, 2.0);
    record_pushover_point(*rs, 4, {0.5, 1.0, 2.0, 3.0, 18.0, 24.0});
    detach_recorder(rec, *rs);
    finish_recording(rec, *rs, 0);
    const auto doc = nlohmann::json::parse(rec.text());
    const auto& lc = doc["load_cases"][0];
    EXPECT_EQ(lc["nodes"]["depth"][2], c.depth);
    EXPECT_EQ(lc["max_moment_depth"], c.max_moment_depth);
    EXPECT_EQ(doc["py_curves"][0]["depth"], c.depth);
    EXPECT_EQ(doc["pile_length"][0]["pile_length"][0], c.depth);
    EXPECT_EQ(doc["pile_length"][0]["head_deflection"][0], 0.5);
    EXPECT_EQ(doc["pushover"]["max_moment_depth"][0], c.max_moment_depth);
    EXPECT_EQ(doc["pushover"]["max_shear_depth"][0], c.depth);
    EXPECT_EQ(doc["pushover"]["head_deflection"][0], 0.5);
    EXPECT_EQ(doc["units"]["quantities"]["depth"], c.unit);
    EXPECT_EQ(doc["units"]["quantities"]["pile_length"], c.unit);
  }
}

// A load case of a pile in PISA layers carries the PISA block, its tip depth
// in the report's unit (a 30 ft pile computed in inches); a case without
// PISA layers carries none.
TEST(ResultsRecorder, PisaBlockOnlyForACaseInPisaLayers) {
  auto rs = make_run_state();
  rs->problem.options.units = UnitSystem::kUscs;
  SolverState& s = rs->solver;
  s.n_nodes = 2;
  s.depth(2) = 360.0;
  s.cases(1).load_type = HeadLoadType::kShearMoment;
  auto pisa = std::make_unique<PisaCaseReactions>();
  pisa->pisa = true;
  pisa->on.base_moment = false;
  pisa->n_rows = 2;
  pisa->rows(1) = {0.0, -2e-3, -50.0, 25000.0, -10.0};
  pisa->rows(2) = {360.0, -1e-3, -30.0, 30000.0, 12.0};
  pisa->tip_depth = 360.0;
  pisa->h_b = -400.0;
  pisa->k_hb = 2e5;
  pisa->shear = {600.0, 0.0, -400.0, 0.0, 0.0, 200.0};
  pisa->moment = {1000.0, 500.0, 144000.0, 0.0, 0.0, 145500.0};
  ResultsRecorder rec(ResultsRecorder::Mode::kFull);
  attach_recorder(rec, *rs);
  record_load_case(*rs, 1, *pisa);
  record_load_case(*rs, 2, {});
  detach_recorder(rec, *rs);
  finish_recording(rec, *rs, 0);
  const auto doc = nlohmann::json::parse(rec.text());
  const auto& p = doc["load_cases"][0]["pisa"];
  EXPECT_EQ(p["tip_depth"], 30.0);
  EXPECT_EQ(p["nodes"]["distributed_moment"], nlohmann::json({-50.0, -30.0}));
  EXPECT_EQ(p["nodes"]["k_m"][1], 30000.0);
  EXPECT_EQ(p["components"]["base_moment"], false);
  EXPECT_EQ(p["components"]["moment"], true);
  EXPECT_EQ(p["base_shear"], -400.0);
  EXPECT_EQ(p["head_moment_shares"]["base_shear"], 144000.0);
  EXPECT_EQ(p["head_shear_shares"]["head"], 200.0);
  EXPECT_FALSE(doc["load_cases"][1].contains("pisa"));
}

TEST(ResultsRecorder, KeepsTheStoppingErrorsBlockAndEachWarningOnce) {
  ScratchDir dir;
  auto rs = make_run_state();
  ResultsRecorder rec(ResultsRecorder::Mode::kStatus);
  attach_recorder(rec, *rs);
  ASSERT_TRUE(open_for_writing(rs->run.diag.report, "report.txt", '.'));
  Channel& rep = rs->run.diag.report;
  // An earlier block of another error number is not the one that stopped the run.
  write_line(rep, "**** Runtime Error No. 9 ****");
  write_line(rep, "an earlier block");
  write_line(rep, "**** Input Data Error No. 85 ****");
  write_line(rep, "");
  write_line(rep, "Problem:  The value \"2x0\" in line 22 cannot be read.");
  record_warning(*rs, Warning::kSandFrictionAngle);
  record_warning(*rs, Warning::kSandFrictionAngle);
  input_error_stop(*rs, InputError::kNotANumber);
  rs->solver.cases(1).head_deflection = 0.25;
  record_load_case(*rs, 1, {});  // status mode: the case's summary only
  record_run_end(*rs);
  write_line(rep, "The analysis ended due to input error No. 85.");
  detach_recorder(rec, *rs);
  close_channel(rs->run.diag.report);
  finish_recording(rec, *rs, run_result(*rs));

  const RecordedStatus& st = rec.status();
  EXPECT_EQ(st.result_code, 185);
  EXPECT_EQ(st.outcome, "input_error");
  ASSERT_EQ(st.errors.size(), 1u);
  EXPECT_EQ(st.errors[0].kind, "input");
  EXPECT_EQ(st.errors[0].number, 85);
  EXPECT_EQ(st.errors[0].text, (std::vector<std::string>{"**** Input Data Error No. 85 ****", "",
                                                         "Problem:  The value \"2x0\" in line 22 cannot be read."}));
  ASSERT_EQ(st.warnings.size(), 1u);
  EXPECT_EQ(st.warnings[0].code, -302);
  EXPECT_EQ(st.warnings[0].count, 2);
  const auto text = warning_text(302);
  EXPECT_EQ(st.warnings[0].text, std::vector<std::string>(text.begin(), text.end()));
  ASSERT_EQ(st.cases.size(), 1u);
  EXPECT_EQ(st.cases[0].head_deflection, 0.25);
  EXPECT_EQ(rec.text(), "");
}

}  // namespace
}  // namespace varko
