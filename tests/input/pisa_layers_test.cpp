// The layers of the PISA design model as read: the five model codes, their
// parameter lines and the sixteen function lines of the user-defined soils,
// the checks of their values, the component and shear-deformation options,
// the warnings and the echo.

#include <gtest/gtest.h>

#include <string>

#include "engine/run_sequence.hpp"
#include "input/prepare.hpp"
#include "tests/input/reader_fixture.hpp"

namespace varko {
namespace {

using testing::options;
using testing::ReaderRun;

// The Cowden set written as sixteen user function lines.
const std::string kCowdenFunctions =
    "0 241.4 0 0\n1 10.6 -1.650 0\n1 0.9390 -0.03345 0\n4 10.7 -7.101 -0.3085\n"
    "5 0 0 0\n1 1.420 -0.09643 0\n0 0 0 0\n1 0.2899 -0.04775 0\n"
    "0 235.7 0 0\n3 2.717 -0.3575 0\n3 0.8793 -0.03150 0\n3 0.4038 0.04812 0\n"
    "0 173.1 0 0\n3 0.2146 -0.002132 0\n3 1.079 -0.1087 0\n3 0.8192 -0.08588 0\n";

// Wraps a layer block in SI options, the SOIL LAYERS header and END, so each test gives only the
// count and the layer lines.
std::string si_layers(const std::string& layers) { return options("SI") + "SOIL LAYERS\n" + layers + "END\n"; }

TEST(PisaLayers, EveryPisaModelReadsItsLines) {
  // Codes 18 to 22 are the five PISA models, in the order checked below. Each layer line is the
  // code and the top and bottom depths. It is followed by a top line and a bottom line of unit
  // weight, strength and G0, where the strength is su for the clays and D_R for the sands. Codes
  // 21 and 22 then read sixteen function lines, each a form and a1 to a3.
  const std::string layers =
      "5\n"
      "18 0 2\n9 50 30000\n9.5 60 40000\n"
      "19 2 4\n7 20 10000\n7.5 25 12000\n"
      "20 4 6\n10 60 60000\n10.5 70 70000\n"
      "21 6 8\n8 80 50000\n8.5 90 55000\n" +
      kCowdenFunctions + "22 8 10\n11 80 90000\n11.5 85 95000\n" + kCowdenFunctions;
  ReaderRun run;
  ASSERT_EQ(run.read(si_layers(layers)), 0) << run.report_text();
  const ProblemData& p = run.problem();
  ASSERT_EQ(p.n_layers, 5);
  const PyModelCode codes[] = {PyModelCode::kPisaCowden, PyModelCode::kPisaBothkennar, PyModelCode::kPisaGdsm,
                               PyModelCode::kPisaUserClay, PyModelCode::kPisaUserSand};
  for (int l = 1; l <= 5; ++l) EXPECT_EQ(p.layers(l).model, codes[l - 1]) << l;
  EXPECT_DOUBLE_EQ(p.layers(1).top.cohesion, 50.0);
  EXPECT_DOUBLE_EQ(p.layers(1).bottom.g0, 40000.0);
  EXPECT_DOUBLE_EQ(p.layers(2).bottom.gamma, 7.5);
  EXPECT_DOUBLE_EQ(p.layers(3).top.relative_density, 60.0);
  EXPECT_DOUBLE_EQ(p.layers(3).bottom.g0, 70000.0);
  // A sand layer leaves the cohesion at 0.
  EXPECT_DOUBLE_EQ(p.layers(3).top.cohesion, 0.0);
  const SoilLayer& user = p.layers(4);
  EXPECT_DOUBLE_EQ(user.bottom.cohesion, 90.0);
  // Function 4 has form 4 and three coefficients, function 5 is the form-5 line with zero
  // coefficients, and function 16 is the last line.
  EXPECT_EQ(user.pisa_functions(4).form, 4);
  EXPECT_DOUBLE_EQ(user.pisa_functions(4).a3, -0.3085);
  EXPECT_EQ(user.pisa_functions(5).form, 5);
  EXPECT_DOUBLE_EQ(user.pisa_functions(16).a2, -0.08588);
  EXPECT_DOUBLE_EQ(p.layers(5).bottom.relative_density, 85.0);
  EXPECT_DOUBLE_EQ(p.layers(5).pisa_functions(10).a1, 2.717);
}

TEST(PisaLayers, UscsStrengthIsConvertedAndTheModulusIsNot) {
  ReaderRun run;
  // In USCS the layer lines give unit weight 60, strength in psf and G0, which is already in psi.
  ASSERT_EQ(run.read(options() + "SOIL LAYERS\n1\n18 0 50\n60 1440 5000\n60 2880 6000\nEND\n"), 0);
  ProblemData& p = run.problem();
  DerivedInput d = derive_input(p);
  to_computation_units(p, d);
  EXPECT_DOUBLE_EQ(p.layers(1).top.cohesion, 10.0);  // 1440 psf = 10 psi
  EXPECT_DOUBLE_EQ(p.layers(1).top.g0, 5000.0);      // psi as read
}

// One rejected layer block with its expected error number and a piece that must appear in the
// report; an empty piece checks only the number.
struct BadCase {
  const char* name;
  std::string layers;
  int error;
  const char* text;  // a piece of the report
};

TEST(PisaLayers, ValuesOutsideTheirLimitsAreInputErrors) {
  // The first fifteen Cowden function lines, cut before the sixteenth, so a case can append its
  // own last line.
  const std::string sixteen_minus_one = kCowdenFunctions.substr(0, kCowdenFunctions.rfind("3 0.8192"));
  // An su of 0 gives 134, a G0 of 0 or below 145, a D_R outside 0 to 100 146, a sand with zero
  // unit weight 133 and an unknown or refused form 144. A function line with two of its four
  // numbers gives 159, and code 23 gives 187. Form 5 is refused for the second function line, k of
  // p-v, although function 5 of kCowdenFunctions uses it.
  const BadCase cases[] = {
      {"su zero", "1\n18 0 10\n9 0 30000\n9 50 30000\n", 134,
       "undrained shear strength su of soil layer 1 (top) in line 8 of the input data file is 0 kPa; it must be "
       "greater than 0"},
      {"G0 zero", "1\n19 0 10\n9 50 30000\n9 50 0\n", 145, "small-strain shear modulus G0 of soil layer 1 (bottom)"},
      {"G0 negative in sand", "1\n20 0 10\n9 50 -1\n9 50 1000\n", 145, "small-strain shear modulus G0"},
      {"D_R above 100", "1\n20 0 10\n9 101 30000\n9 50 30000\n", 146, "relative density D_R of soil layer 1 (top)"},
      {"D_R negative", "1\n22 0 10\n9 60 30000\n9 -5 30000\n" + kCowdenFunctions, 146, "0 to 100 percent"},
      {"sand without weight", "1\n20 0 10\n0 50 30000\n0 50 30000\n", 133, "greater than 0 for a sand"},
      {"unknown form", "1\n21 0 10\n9 50 30000\n9 50 30000\n" + sixteen_minus_one + "6 0.8 0 0\n", 144,
       "has the form 6; the forms are 0 to 5."},
      {"bilinear form for k", "1\n21 0 10\n9 50 30000\n9 50 30000\n0 241.4 0 0\n5 0 0 0\n", 144,
       "The PISA depth function of k of p-v of soil layer 1 in line 11 of the input data file has the form 5"},
      {"function line short", "1\n22 0 10\n9 50 30000\n9 50 30000\n0 241.4\n", 159, ""},
      {"code beyond the table", "1\n23 0 10\n9 50 30000\n9 50 30000\n", 187, "it must be 1 to 22."},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.name);
    ReaderRun run;
    EXPECT_EQ(run.read(si_layers(c.layers)), c.error);
    EXPECT_NE(run.report_text().find(c.text), std::string::npos) << run.report_text();
  }
}

TEST(PisaLayers, RelativeDensityOutsideTheGdsmCalibrationIsAWarning) {
  {
    ReaderRun run;
    // A D_R of 30 in a GDSM layer reads with error 0 but writes a warning that names the line and
    // the layer to the messages.
    ASSERT_EQ(run.read(si_layers("1\n20 0 10\n9 30 30000\n9 60 30000\n")), 0);
    EXPECT_NE(run.messages_text().find("Line 8, soil layer 1 (top): relative density D_R = 30 percent, usually 45 "
                                       "to 90 percent"),
              std::string::npos)
        << run.messages_text();
  }
  {
    // The same density in a user-defined sand, whose functions carry no calibration range.
    ReaderRun run;
    ASSERT_EQ(run.read(si_layers("1\n22 0 10\n9 30 30000\n9 60 30000\n" + kCowdenFunctions)), 0);
    EXPECT_EQ(run.messages_text().find("relative density"), std::string::npos);
  }
}

// A steel pipe of the given diameter (mm) and length (m) in one Cowden layer.
std::string monopile(double diameter_mm, double length_m, const std::string& extra_options = "") {
  // Builds an SI input with a one-section pipe of the given length and diameter, one Cowden layer
  // reaching 5 m below the pile, and one load case; extra_options adds option lines.
  return options("SI", extra_options) + "SECTIONS\n1\n1\n4\n" + std::to_string(length_m) + "\n0.0\n" +
         std::to_string(diameter_mm) + "\n80.0\n355000.0\n2.1E8\nSOIL LAYERS\n1\n18 0 " +
         std::to_string(length_m + 5.0) + "\n10 60 40000\n10 120 80000\nLOADING\n1\n1, 1, 5000.0, 0.0, 0.0, 1\nEND\n";
}

TEST(PisaLayers, SlendernessOutsideTheCalibrationIsAWarning) {
  struct Case {
    double d_mm, l_m;
    bool warned;
  } cases[] = {
      {7500.0, 30.0, false}, {7500.0, 15.0, false}, {7500.0, 45.0, false}, {2000.0, 30.0, true}, {8000.0, 12.0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.l_m / (c.d_mm / 1000.0));
    ReaderRun run;
    ASSERT_EQ(run.read(monopile(c.d_mm, c.l_m)), 0) << run.report_text();
    EXPECT_EQ(run.messages_text().find("L/D = ") != std::string::npos, c.warned) << run.messages_text();
  }
  ReaderRun run;
  ASSERT_EQ(run.read(monopile(2000.0, 30.0)), 0);
  // For D = 2000 mm and L = 30 m the warning gives D in metres and L/D = 30 / 2 = 15.
  EXPECT_NE(run.messages_text().find("Embedded length L = 30 m, diameter D = 2 m, L/D = 15"), std::string::npos)
      << run.messages_text();
}

TEST(PisaLayers, ComponentAndShearDeformationOptions) {
  {
    ReaderRun run;
    // With no option lines every PISA component is on, shear deformation is off and neither given
    // flag is set.
    ASSERT_EQ(run.read(options("SI") + "END\n"), 0);
    const Options& o = run.problem().options;
    EXPECT_TRUE(o.pisa_lateral && o.pisa_moment && o.pisa_base_shear && o.pisa_base_moment);
    EXPECT_FALSE(o.shear_deformation);
    EXPECT_FALSE(o.pisa_options_given || o.shear_deformation_given);
  }
  ReaderRun run;
  ASSERT_EQ(run.read(options("SI",
                             "PISALateral YES\nPISAMoment NO\nPISABaseShear NO\nPISABaseMoment NO\n"
                             "PISABaseMoment YES\nShearDeformation NO\n") +
                     "END\n"),
            0);
  const Options& o = run.problem().options;
  EXPECT_TRUE(o.pisa_lateral);
  EXPECT_FALSE(o.pisa_moment);
  EXPECT_FALSE(o.pisa_base_shear);
  EXPECT_TRUE(o.pisa_base_moment);  // the last line of an option holds
  EXPECT_FALSE(o.shear_deformation);
  // Any PISA or ShearDeformation line sets its given flag, even one that states the default.
  EXPECT_TRUE(o.pisa_options_given && o.shear_deformation_given);
  // The shear deformation of the pile needs a shear area of every section:
  // a section of a given outline has one, a user-defined moment-stiffness
  // section (type 13) none, which is an input error naming the section.
  ReaderRun timoshenko;
  // The monopile's pipe section has an outline, so ShearDeformation YES reads cleanly.
  ASSERT_EQ(timoshenko.read(monopile(7500.0, 30.0, "ShearDeformation YES\n")), 0) << timoshenko.report_text();
  EXPECT_TRUE(timoshenko.problem().options.shear_deformation);
  ReaderRun no_outline;
  EXPECT_EQ(no_outline.read(options("SI", "ShearDeformation YES\n") +
                            "SECTIONS\n2\n1\n4\n10.0\n0.0\n7500.0\n80.0\n355000.0\n2.1E8\n"
                            "2\n13\n10\n0\n2000\n1\n0\n2\n5000\n2.0E7\n10000\n1.0E7\nEND\n"),
            147);
  // An H-pile carries its shear in the web: a web thickness of zero leaves it none.
  ReaderRun no_web;
  EXPECT_EQ(no_web.read(options("SI", "ShearDeformation YES\n") +
                        "SECTIONS\n2\n1\n4\n10.0\n0.0\n7500.0\n80.0\n355000.0\n2.1E8\n"
                        "2\n11\n10\n4\n2.0E8\n300\n300\n15\n0\n13000\n2.0E8\nEND\n"),
            147)
      << no_web.report_text();
  EXPECT_NE(no_web.report_text().find("web thickness of zero"), std::string::npos);
  EXPECT_NE(no_outline.report_text().find("but section 2 is a user-defined moment-stiffness section (type 13)"),
            std::string::npos)
      << no_outline.report_text();
  EXPECT_NE(no_outline.report_text().find("or describe section 2 by its geometry"), std::string::npos);
  // A value the option does not have is the error of every known option.
  ReaderRun bad;
  // An unknown value such as OFF gives 158, and the report quotes both accepted spellings.
  EXPECT_EQ(bad.read(options("SI", "PISAMoment OFF\n") + "END\n"), 158);
  EXPECT_NE(bad.report_text().find("\"PISAMoment YES\" and \"PISAMoment NO\""), std::string::npos);
}

// The echo of a run read from input, on scratch files.
std::string echo_of(ReaderRun& run) {
  // Both channels are opened on scratch files before write_echo and closed before the report is
  // read back, so the file holds the whole echo. The unit labels are set from the problem's unit
  // system before writing.
  RunState& rs = run.rs();
  testing::ScratchDir out;
  open_for_writing(rs.run.diag.report, (out.path() / "report.txt").c_str(), '.');
  open_for_writing(rs.run.diag.messages, (out.path() / "messages.txt").c_str(), '.');
  rs.run.labels = unit_labels_for(rs.problem.options.units);
  // derive_input is called afresh here, and write_echo takes both the problem and the derived
  // data.
  write_echo(rs, derive_input(rs.problem));
  close_channel(rs.run.diag.report);
  close_channel(rs.run.diag.messages);
  // Writing the echo must leave the error number at 0.
  EXPECT_EQ(rs.run.diag.error_number, 0);
  return testing::read_file(out.path() / "report.txt");
}

bool contains(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

TEST(PisaLayers, EchoOfPisaLayersAndOptions) {
  ReaderRun run;
  // The expected lines show a Cowden clay layer and a GDSM sand layer, with the component options
  // and the beam theory echoed.
  ASSERT_EQ(run.read_file_at(std::string(VARKO_SOURCE_DIR) + "/examples/monopile_pisa_si.lp8"), 0) << run.report_text();
  const std::string echo = echo_of(run);
  for (const char* line : {
           "Layer 1 is clay, PISA design model with the Cowden till parameters (Byrne et al., 2020)",
           "Layer 2 is sand, PISA design model, General Dunkirk Sand Model (Burd et al., 2020)",
           " - PISA soil reaction component p (distributed lateral load) included",
           " - PISA soil reaction component M_B (base moment) included",
           " - Shear deformation of pile not included (Euler-Bernoulli beam)",
           "PISA Clay, Cowden",
           "PISA Sand, GDSM",
       })
    EXPECT_TRUE(contains(echo, line)) << line;
  EXPECT_TRUE(contains(echo, "   Undrained shear strength su at top of layer")) << echo;
  EXPECT_TRUE(contains(echo, "   Relative density D_R at bottom of layer")) << echo;
  EXPECT_TRUE(contains(echo, "   Small-strain shear modulus G0 at bottom of layer")) << echo;

  // A user-defined layer echoes its sixteen functions.
  ReaderRun user;
  // PISAMoment NO is echoed as switched off, and the code-21 layer adds a table of its sixteen
  // functions.
  ASSERT_EQ(user.read(options("SI", "PISAMoment NO\n") +
                      "SECTIONS\n1\n1\n4\n30.0\n0.0\n7500.0\n80.0\n355000.0\n2.1E8\nSOIL LAYERS\n1\n21 0 40\n"
                      "10 60 40000\n10 120 80000\n" +
                      kCowdenFunctions + "LOADING\n1\n1, 1, 5000.0, 0.0, 0.0, 1\nEND\n"),
            0);
  const std::string user_echo = echo_of(user);
  EXPECT_TRUE(contains(user_echo, " - PISA soil reaction component m (distributed moment) switched off"));
  EXPECT_TRUE(contains(user_echo, "   PISA parameter functions:"));
  EXPECT_TRUE(contains(user_echo, "   p-v        y_u        a1 + a2 exp(a3 z/D)   ")) << user_echo;
  EXPECT_TRUE(contains(user_echo, "   m-psi      x_u        y_u / k              --")) << user_echo;
}

TEST(PisaLayers, EchoOfOtherInputsNamesNoPisaOption) {
  ReaderRun run;
  ASSERT_EQ(run.read_file_at(std::string(VARKO_SOURCE_DIR) + "/examples/steel_pipe_si.lp8"), 0);
  const std::string echo = echo_of(run);
  EXPECT_FALSE(contains(echo, "PISA"));
  EXPECT_FALSE(contains(echo, "Shear deformation"));
  // Given without a PISA layer, the shear deformation option is echoed alone.
  std::string text = testing::read_file(std::string(VARKO_SOURCE_DIR) + "/examples/steel_pipe_si.lp8");
  // The file's first line is dropped, and ShearDeformation NO is inserted before END OPTIONS; a
  // replace of length 0 inserts without removing any text.
  text = text.substr(text.find('\n') + 1);
  text.replace(text.find("END OPTIONS"), 0, "ShearDeformation NO\n");
  ReaderRun given;
  ASSERT_EQ(given.read(text), 0);
  const std::string given_echo = echo_of(given);
  // With the option given but no PISA layer, only the shear deformation line is echoed.
  EXPECT_TRUE(contains(given_echo, " - Shear deformation of pile not included (Euler-Bernoulli beam)"));
  EXPECT_FALSE(contains(given_echo, "PISA"));
}

}  // namespace
}  // namespace varko
