// The clay and sand model routines driven over the nodes of one layer, as the
// p-y framework drives them: layer integral, secant modulus, warnings, error
// reports, and the printed curve with its plot records.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/units.hpp"
#include "engine/errors.hpp"
#include "soil/clay_routines.hpp"
#include "soil/sand_routines.hpp"
#include "tests/test_support.hpp"

namespace varko {
namespace {

using testing::make_run_state;
using testing::read_lines;
using testing::ScratchDir;

struct RoutineFixture : ::testing::Test {
  ScratchDir dir;
  std::unique_ptr<RunState> rs = make_run_state();
  /// What the routines read and write: the run's problem, soil workspace, diagnostics and plot channel.
  PyModelIo io{rs->problem, rs->soil, rs->run.diag, rs->run.plot, rs->run.labels, nullptr};
  void SetUp() override {
    ASSERT_TRUE(open_for_writing(rs->run.diag.report, "report.txt", '.'));
    ASSERT_TRUE(open_for_writing(rs->run.plot, "plot.txt", '.'));
    ASSERT_TRUE(open_for_writing(rs->run.diag.messages, "messages.txt", '.'));
    rs->problem.options.units = UnitSystem::kUscs;
  }
  std::vector<std::string> lines(const char* name) {
    close_channel(rs->run.diag.report);
    close_channel(rs->run.plot);
    close_channel(rs->run.diag.messages);
    return read_lines(dir.path() / name);
  }
};

// Layer 1, 0-120 in, nodes every 24 in: USCS soft clay b = 24 in, γ' = 0.02 lb/in³.
PyNodeContext soft_clay_node_at(int i, double c) {
  PyNodeContext ctx;
  ctx.layer = 1;
  ctx.node = i;
  ctx.first_node = i == 1;
  ctx.last_node = i == 6;
  ctx.h = 24.0;
  ctx.depth_below_head = ctx.vertical_depth = ctx.z = ctx.x = (i - 1) * 24.0;
  ctx.layer_bottom = 120.0;
  ctx.b = 24.0;
  ctx.c = c;
  ctx.gamma = 0.02;
  ctx.eps50 = 0.01;
  ctx.deflection = 0.5;
  return ctx;
}

using ClayRoutines = RoutineFixture;

TEST_F(ClayRoutines, SoftClayLayerIntegralAndModulus) {
  PyLayerRunning run;
  PyNodeResult out;
  double f0 = 0.0, pu_prev = 0.0;
  for (int i = 1; i <= 6; ++i) {
    const PyNodeContext ctx = soft_clay_node_at(i, 5.0);
    soft_clay_node(PyModelCode::kSoftClay, ctx, run, out, io.diag);
    ASSERT_FALSE(failed(*rs));
    // Matlock pu = min((3 + γ'x/c + 0.5·x/b)·c·b, 9·c·b); trapezoids between nodes.
    const double x = ctx.x;
    const double pu = std::min((3.0 + 0.02 * x / 5.0 + 0.5 * x / 24.0) * 120.0, 1080.0);
    if (i > 1) f0 += (pu_prev + pu) * 24.0 / 2.0;
    pu_prev = pu;
    EXPECT_NEAR(run.f0, f0, 1e-9 * (1.0 + f0));
    // y = 0.5 in <= 8·y50 = 4.8 in: p = 0.5·pu·(0.5/0.6)^(1/3).
    EXPECT_NEAR(out.es, 0.5 * pu * std::cbrt(0.5 / 0.6) / 0.5, 1e-9 * pu);
  }
  EXPECT_FALSE(out.store_load_term);
}

TEST_F(ClayRoutines, SoftClayStrengthWarningAndMissingStrength) {
  PyLayerRunning run;
  PyNodeResult out;
  PyNodeContext ctx = soft_clay_node_at(2, 1251.0 / 144.0);
  ctx.at_profile_node = true;  // interface depth: no warning
  soft_clay_node(PyModelCode::kSoftClay, ctx, run, out, io.diag);
  EXPECT_EQ(rs->run.diag.warning_counts(3041), 0);
  ctx.at_profile_node = false;
  soft_clay_node(PyModelCode::kSoftClay, ctx, run, out, io.diag);
  EXPECT_EQ(rs->run.diag.warning_counts(3041), 1);

  ctx = soft_clay_node_at(3, 0.0);
  soft_clay_node(PyModelCode::kSoftClyJ, ctx, run, out, io.diag);
  EXPECT_EQ(rs->run.diag.error_number, 171);
  const auto rep = lines("report.txt");
  ASSERT_GE(rep.size(), 5u);
  EXPECT_EQ(rep[0], "**** Input Data Error No. 71 ****");
  EXPECT_EQ(rep[4], "Problem:  A negative or zero value of cohesion was input for a soft clay soil with J.");
}

TEST_F(ClayRoutines, MissingStrengthStopsEveryClayModel) {
  struct Case {
    PyModelCode model;
    int error_number;
  };
  const Case cases[] = {{PyModelCode::kSoftClay, 112},
                        {PyModelCode::kSoftClyJ, 171},
                        {PyModelCode::kStfClyBW, 114},
                        {PyModelCode::kStfClyAW, 113},
                        {PyModelCode::kStfClyAK, 113}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error_number);
    rs->run.diag.error_number = 0;
    PyLayerRunning run;
    PyNodeResult out;
    // The first node of a layer may have zero strength (the interface); the next may not.
    const PyNodeContext ctx = soft_clay_node_at(2, 0.0);
    switch (c.model) {
      case PyModelCode::kStfClyBW:
        stiff_clay_water_node(ctx, run, out, io.diag);
        break;
      case PyModelCode::kStfClyAW:
      case PyModelCode::kStfClyAK:
        stiff_clay_dry_node(io.soil, c.model, ctx, run, out, io.diag);
        break;
      default:
        soft_clay_node(c.model, ctx, run, out, io.diag);
        break;
    }
    EXPECT_EQ(rs->run.diag.error_number, c.error_number);
  }
}

TEST_F(ClayRoutines, StiffClayCyclesRaisedAndAverageStrength) {
  rs->soil.load_cycles = 0.0;
  PyLayerRunning run;
  PyNodeResult out;
  PyNodeContext ctx = soft_clay_node_at(1, 15.0);
  ctx.layer = 2;
  ctx.cyclic = true;
  ctx.cycles = 0.0;
  ctx.x = 36.0;
  stiff_clay_dry_node(io.soil, PyModelCode::kStfClyAW, ctx, run, out, io.diag);
  EXPECT_EQ(rs->soil.load_cycles, 1.0);
  // Second node of layer 2 with c = 25 psi: ca = (15 + 25)/2 = 20 psi enters only
  // the layer-1 integral; pu = min(3·c·b + γ'·b·x + 0.5·c·x, 9·c·b) uses c itself.
  ctx = soft_clay_node_at(2, 25.0);
  ctx.layer = 2;
  ctx.x = 60.0;
  stiff_clay_dry_node(io.soil, PyModelCode::kStfClyAW, ctx, run, out, io.diag);
  const double pc1 = 3.0 * 15 * 24 + 0.02 * 24 * 36 + 0.5 * 15 * 36;
  const double pc2 = 3.0 * 25 * 24 + 0.02 * 24 * 60 + 0.5 * 25 * 60;
  EXPECT_NEAR(run.f0, (pc1 + pc2) * 24.0 / 2.0, 1e-9);
  EXPECT_EQ(run.c_previous, 25.0);
}

TEST_F(ClayRoutines, SoftClayPrintedCurve) {
  PyLayerRunning run;
  PyNodeContext ctx = soft_clay_node_at(2, 5.0);
  ctx.node = 3;  // print-depth number
  ctx.depth_below_head = ctx.vertical_depth = ctx.z = ctx.x = 60.0;
  soft_clay_print(io, PyModelCode::kSoftClay, ctx, run);
  ASSERT_FALSE(failed(*rs));
  const auto plot = lines("plot.txt");
  const auto rep = read_lines(dir.path() / "report.txt");
  ASSERT_GE(rep.size(), 3u);
  EXPECT_EQ(rep[2], "p-y Curve Computed Using the Soft Clay Criteria for Static Loading Conditions");
  // Depth below the pile head in feet, "= " at column 56.
  const std::string depth_line = "Depth below pile head";
  bool found = false;
  for (const auto& l : rep) {
    if (l.rfind(depth_line, 0) == 0) {
      found = true;
      EXPECT_EQ(l.substr(55, 2), "= ");
      EXPECT_EQ(l.substr(57, 12), "       5.000");
    }
  }
  EXPECT_TRUE(found);
  // Line 7 and 17 Line 8 records, tags from column 105.
  ASSERT_EQ(plot.size(), 18u);
  EXPECT_EQ(plot[0].substr(0, 20), "  0.6000000E+02   17");
  EXPECT_EQ(plot[0].substr(104), "Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve no. 3");
  EXPECT_EQ(plot[17].substr(104), "Line 8(17): y(in), p(lb/in), for soft clay");
  // Last point 8.5·y50 = 5.1 in, p = pu = 4.49·5·24 = 538.8 lb/in.
  EXPECT_EQ(plot[17].substr(0, 30), "  0.5100000E+01  0.5388000E+03");
  // The table rows: two 12-character fields separated by 9 blanks.
  EXPECT_EQ(rep.back(), std::string("      5.1000") + std::string(9, ' ') + "    538.8000");
}

TEST_F(ClayRoutines, StiffClayWaterPrintedCurveDependsOnItsDepthAlone) {
  // Stiff clay with free water in layer 2, printed at 72 in (c = 30 psi) after a
  // print depth at 24 in (c = 10 psi), and alone. Reese, Cox and Koop (1975) with
  // the strength at the curve's depth, b = 24 in, γ' = 0.02 lb/in³, x = 72 in:
  //   pct = 2·c·b + γ'·b·x + 2.83·c·x = 1440 + 34.56 + 6112.8 = 7587.36 lb/in,
  //   pcd = 11·c·b = 7920 lb/in.
  const auto print_at = [](PyModelIo& r, PyLayerRunning& run, int node, double depth, double c) {
    PyNodeContext ctx = soft_clay_node_at(1, c);
    ctx.layer = 2;
    ctx.node = node;
    ctx.first_node = node == 1;
    ctx.depth_below_head = ctx.vertical_depth = ctx.z = ctx.x = depth;
    stiff_clay_water_print(r, ctx, run);
  };
  const auto tail = [](const std::vector<std::string>& v, std::size_t n) {
    return std::vector<std::string>(v.end() - static_cast<std::ptrdiff_t>(n), v.end());
  };
  PyLayerRunning run;
  print_at(io, run, 1, 24.0, 10.0);
  print_at(io, run, 2, 72.0, 30.0);
  ASSERT_FALSE(failed(*rs));
  const auto plot_both = lines("plot.txt");
  const auto rep_both = read_lines(dir.path() / "report.txt");

  ScratchDir other;
  auto alone = testing::make_run_state();
  ASSERT_TRUE(open_for_writing(alone->run.diag.report, "report.txt", '.'));
  ASSERT_TRUE(open_for_writing(alone->run.plot, "plot.txt", '.'));
  ASSERT_TRUE(open_for_writing(alone->run.diag.messages, "messages.txt", '.'));
  alone->problem.options.units = UnitSystem::kUscs;
  PyLayerRunning run_alone;
  PyModelIo io_alone{alone->problem, alone->soil, alone->run.diag, alone->run.plot, alone->run.labels, nullptr};
  print_at(io_alone, run_alone, 2, 72.0, 30.0);
  ASSERT_FALSE(failed(*alone));
  close_channel(alone->run.diag.report);
  close_channel(alone->run.plot);
  close_channel(alone->run.diag.messages);
  const auto plot_alone = read_lines(other.path() / "plot.txt");
  const auto rep_alone = read_lines(other.path() / "report.txt");

  ASSERT_EQ(plot_alone.size(), 18u);
  EXPECT_EQ(tail(plot_both, 18), plot_alone);
  ASSERT_LT(rep_alone.size(), rep_both.size());
  EXPECT_EQ(tail(rep_both, rep_alone.size()), rep_alone);
  const auto value_of = [&](const std::string& label) {
    for (const auto& l : rep_alone) {
      if (l.rfind(label, 0) == 0) return std::stod(l.substr(57, 12));
    }
    return -1.0;
  };
  EXPECT_NEAR(value_of("Average cohesion, c"), 30.0, 5e-4);
  EXPECT_NEAR(value_of("pct"), 7587.36, 5e-4);
  EXPECT_NEAR(value_of("pcd"), 7920.0, 5e-4);
}

using SandRoutines = RoutineFixture;

PyNodeContext sand_node_at(int i, double phi_deg) {
  PyNodeContext ctx;
  ctx.layer = 1;
  ctx.node = i;
  ctx.first_node = i == 1;
  ctx.last_node = i == 3;
  ctx.h = 24.0;
  ctx.depth_below_head = ctx.vertical_depth = ctx.z = ctx.x = (i - 1) * 24.0 + 12.0;
  ctx.layer_bottom = 80.0;
  ctx.b = 24.0;
  ctx.phi = phi_deg * kDegreesToRadians;
  ctx.gamma = 0.035;
  ctx.k = 90.0;
  ctx.deflection = 0.3;
  return ctx;
}

TEST_F(SandRoutines, ApiSandIntegralWithTailBelowLastNode) {
  PyLayerRunning run;
  PyNodeResult out;
  double pf[4] = {};
  for (int i = 1; i <= 3; ++i) {
    const PyNodeContext ctx = sand_node_at(i, 35.0);
    api_sand_node(io.problem, io.soil, ctx, run, out, io.diag);
    ASSERT_FALSE(failed(*rs));
    pf[i] = api_sand_integral_resistance(api_sand_curve(
        SandNodeInput{UnitSystem::kUscs, 24.0, ctx.x, ctx.z, ctx.phi, 0.035, 90.0, false, 0.0, 0.3, false}));
  }
  // Trapezoids between nodes 12, 36, 60 in and (80 − 60)·p at the last node.
  EXPECT_NEAR(run.f0, (pf[1] + pf[2]) * 12.0 + (pf[2] + pf[3]) * 12.0 + 20.0 * pf[3], 1e-9 * run.f0);
}

TEST_F(SandRoutines, FrictionWarningsAndErrors) {
  PyLayerRunning run;
  PyNodeResult out;
  api_sand_node(io.problem, io.soil, sand_node_at(1, 50.0), run, out, io.diag);
  EXPECT_EQ(rs->run.diag.warning_counts(303), 1);
  reese_sand_node(sand_node_at(1, 50.0), run, out, io.diag);
  EXPECT_EQ(rs->run.diag.warning_counts(302), 1);
  // API sand: a zero friction angle is an error only after the layer's first node.
  api_sand_node(io.problem, io.soil, sand_node_at(1, 0.0), run, out, io.diag);
  EXPECT_FALSE(failed(*rs));
  api_sand_node(io.problem, io.soil, sand_node_at(2, 0.0), run, out, io.diag);
  EXPECT_EQ(rs->run.diag.error_number, 101);
  rs->run.diag.error_number = 0;
  // Slope steeper than φ in layer 1: input error 9 (Reese) and 2 (API).
  PyNodeContext steep = sand_node_at(1, 30.0);
  steep.theta = 31.0 * kDegreesToRadians;
  reese_sand_node(steep, run, out, io.diag);
  EXPECT_EQ(rs->run.diag.error_number, 109);
  rs->run.diag.error_number = 0;
  api_sand_node(io.problem, io.soil, steep, run, out, io.diag);
  EXPECT_EQ(rs->run.diag.error_number, 102);
  rs->run.diag.error_number = 0;
  reese_sand_node(sand_node_at(1, 0.0), run, out, io.diag);
  EXPECT_EQ(rs->run.diag.error_number, 108);
  const auto msg = lines("messages.txt");
  ASSERT_FALSE(msg.empty());
  EXPECT_EQ(msg[0], "An unreasonable value for friction angle was input for a Reese sand layer. ");
}

TEST_F(SandRoutines, ReeseSandWithoutUnitWeightIsRuntimeError31) {
  // γ' = 0 leaves pu = pm = 0 and the parabola undefined: the modulus is not a number.
  PyLayerRunning run;
  PyNodeResult out;
  PyNodeContext ctx = sand_node_at(2, 35.0);
  ctx.gamma = 0.0;
  reese_sand_node(ctx, run, out, io.diag);
  EXPECT_EQ(rs->run.diag.error_number, 231);
  const auto rep = lines("report.txt");
  ASSERT_GE(rep.size(), 2u);
  EXPECT_EQ(rep[0], "**** Runtime Error No. 31 ****");
}

TEST_F(SandRoutines, LiquefiedSandSubstituteIntegralFollowsF0) {
  PyLayerRunning run;
  PyNodeResult out;
  rs->soil.load_cycles = 0.0;
  for (int i = 1; i <= 3; ++i) {
    PyNodeContext ctx = sand_node_at(i, 0.0);
    ctx.layer = 2;
    liquefied_sand_node(io.soil, ctx, run, out);
    EXPECT_EQ(run.substitute, run.f0);
  }
  EXPECT_GT(run.f0, 0.0);
  EXPECT_EQ(rs->soil.load_cycles, 1.0);
}

TEST_F(SandRoutines, ReesePrintedCurveMarksStraightLine) {
  // k = 1 lb/in³: the straight line governs up to pu; points 16 and 17 carry pu.
  PyLayerRunning run;
  PyNodeContext ctx = sand_node_at(3, 35.0);
  ctx.k = 1.0;
  ctx.x = ctx.z = ctx.depth_below_head = ctx.vertical_depth = 48.0;
  reese_sand_print(io, ctx, run);
  const auto rep = lines("report.txt");
  const ReeseSandCurve cv =
      reese_sand_curve(SandNodeInput{UnitSystem::kUscs, 24.0, 48.0, 48.0, ctx.phi, 0.035, 1.0, false, 0.0, 0.3, false});
  int marked = 0;
  for (const auto& l : rep) marked += l.size() > 4 && l.substr(l.size() - 4) == "   *" ? 1 : 0;
  EXPECT_EQ(marked, 13);  // points 2 to 14; point 15 lies where the line meets pu
  EXPECT_EQ(rep.back(), "* p value(s) computed using p = k * Eff x * y ");
  EXPECT_GT(cv.pu, 0.0);
}

}  // namespace
}  // namespace varko
