#include "input/free_format.hpp"

#include <gtest/gtest.h>

#include "tests/input/reader_fixture.hpp"

namespace varko {
namespace {

using testing::ScratchDir;

// Opens text as the input data file and the report and message files on
// scratch files, so that a reader can be driven request by request.
struct Harness {
  ScratchDir dir;
  std::unique_ptr<RunState> rs = testing::make_run_state();
  RunReaderHooks hooks{*rs};
  explicit Harness(const std::string& text) {
    dir.write("in.txt", text);
    open_for_reading(rs->run.input, (dir.path() / "in.txt").c_str());
    open_for_writing(rs->run.diag.report, (dir.path() / "report.txt").c_str(), '.');
    open_for_writing(rs->run.diag.messages, (dir.path() / "messages.txt").c_str(), '.');
  }
  std::string report() {
    std::fflush(rs->run.diag.report.fp);
    return testing::read_file(dir.path() / "report.txt");
  }
  ~Harness() {
    close_channel(rs->run.input);
    close_channel(rs->run.diag.report);
    close_channel(rs->run.diag.messages);
  }
};

struct ValueCase {
  const char* name;
  const char* text;
  int i;
  double a;
  double b;
  int error;  // stored error number, 0 when the request succeeds
};

// One request for (integer, real, real), preset to -5, -1, -1 so that null
// values and a slash show as "left unchanged". The accepted cases give what a
// gfortran list-directed READ of the same text gives; gfortran also rejects
// the malformed ones, except that it takes 1e999 as infinity and "nan" as a
// number, which no pile property can be.
const ValueCase kValueCases[] = {
    {"blanks_and_D_exponent", "3 1.5D3 -2.5e-1\n", 3, 1500.0, -0.25, 0},
    {"commas_and_bare_point", "3,1.5d3,.5\n", 3, 1500.0, 0.5, 0},
    {"sign_exponent_and_tabs", "  +7\t1.0+3  2.E-2 9 ignored\n", 7, 1000.0, 0.02, 0},
    {"blank_lines_before_the_values", "\n\n4 5.0 6\n", 4, 5.0, 6.0, 0},
    // A line that holds some of the values but not all lacks one: the rest
    // is not taken from the lines after it.
    {"too_few_values_on_the_line", "4\n\n5.0\n6\n", 0, 0, 0, 159},
    {"null_value_keeps_value", "1,,3\n", 1, -1.0, 3.0, 0},
    {"leading_comma_is_a_null_value", ",2,3\n", -5, 2.0, 3.0, 0},
    {"two_values_and_a_comma", "1,2,\n,3\n", 0, 0, 0, 159},
    {"null_value_at_the_end", "1,2,,\n", 1, 2.0, -1.0, 0},
    {"slash_ends_request", "2 / 8 9\n", 2, -1.0, -1.0, 0},
    {"repeat_count", "1 2*4.5\n", 1, 4.5, 4.5, 0},
    {"crlf_line_end", "5 6 7\r\n", 5, 6.0, 7.0, 0},
    {"no_final_newline", "5 6 7", 5, 6.0, 7.0, 0},
    {"real_for_integer", "1.5 2 3\n", 0, 0, 0, 185},
    {"word_for_real", "1 abc 3\n", 0, 0, 0, 185},
    {"real_out_of_range", "1 1e999 3\n", 0, 0, 0, 185},
    {"not_a_number_text", "1 nan 3\n", 0, 0, 0, 185},
    {"integer_out_of_range", "99999999999 1 2\n", 0, 0, 0, 185},
    {"exponent_without_digits", "1 2.0E 3\n", 0, 0, 0, 185},
    {"line_ends_inside_request", "1 2\n", 0, 0, 0, 159},
    {"end_of_file_before_request", "\n", 0, 0, 0, 186},
    {"empty_file", "", 0, 0, 0, 186},
};

TEST(FreeFormat, ReadsListDirectedValues) {
  for (const ValueCase& c : kValueCases) {
    SCOPED_TRACE(c.name);
    Harness h(c.text);
    detail::InputReader in(h.rs->run.input, h.rs->run.diag, h.hooks, h.rs->problem);
    int i = -5;
    double a = -1.0, b = -1.0;
    bool ok = in.values("test values", i, a, b);
    EXPECT_EQ(h.rs->run.diag.error_number, c.error);
    EXPECT_EQ(ok, c.error == 0);
    if (c.error == 0) {
      EXPECT_EQ(i, c.i);
      EXPECT_DOUBLE_EQ(a, c.a);
      EXPECT_DOUBLE_EQ(b, c.b);
    }
  }
}

TEST(FreeFormat, EachRequestStartsOnANewLine) {
  Harness h("1 2 3 4\n5 6 7\n");
  detail::InputReader in(h.rs->run.input, h.rs->run.diag, h.hooks, h.rs->problem);
  int a = 0, b = 0, c = 0;
  ASSERT_TRUE(in.values("first", a, b, c));
  ASSERT_TRUE(in.values("second", a, b, c));
  EXPECT_EQ(a, 5);
  EXPECT_EQ(c, 7);
  EXPECT_EQ(in.line_number(), 2);
}

TEST(FreeFormat, TextValuesQuotedOrOneWord) {
  Harness h("'ACI 318' word, \"it''s\" 'don''t'\n");
  detail::InputReader in(h.rs->run.input, h.rs->run.diag, h.hooks, h.rs->problem);
  Text<11> a, b, c, d;
  ASSERT_TRUE(in.values("texts", a, b, c, d));
  EXPECT_EQ(a.view(), "ACI 318");
  EXPECT_EQ(b.view(), "word");
  EXPECT_EQ(c.view(), "it''s");
  EXPECT_EQ(d.view(), "don't");
}

TEST(FreeFormat, BadNumberMessageNamesTheLine) {
  Harness h("1\n2\n3 x4\n");
  detail::InputReader in(h.rs->run.input, h.rs->run.diag, h.hooks, h.rs->problem);
  int a = 0;
  double b = 0.0;
  ASSERT_TRUE(in.values("one", a));
  ASSERT_TRUE(in.values("two", a));
  EXPECT_FALSE(in.values("the depth", a, b));
  std::string rep = h.report();
  EXPECT_NE(rep.find("**** Input Data Error No. 85 ****\n\n"
                     "Problem:  The value \"x4\" in line 3 of the input data file, \"3 x4\", cannot be read as a "
                     "number (the depth).\n"
                     "Solution: Write the depth in line 3 as a number.\n"),
            std::string::npos)
      << rep;
  EXPECT_NE(rep.find("VARKO ended prematurely due to input error number INP00085"), std::string::npos);
  // Once an error is recorded, nothing more is read.
  EXPECT_FALSE(in.values("more", a));
  EXPECT_EQ(h.rs->run.diag.error_number, 185);
}

TEST(FreeFormat, EndOfFileMessageNamesTheLastLine) {
  Harness h("1\n2\n");
  detail::InputReader in(h.rs->run.input, h.rs->run.diag, h.hooks, h.rs->problem);
  int a = 0;
  ASSERT_TRUE(in.values("one", a));
  ASSERT_TRUE(in.values("two", a));
  EXPECT_FALSE(in.values("the number of soil layers", a));
  EXPECT_NE(h.report().find("Problem:  The input data file ends after line 2, where the number of soil layers was "
                            "expected.\nSolution: Complete the input data: the number of soil layers is missing "
                            "after line 2; the file must end with the line \"END\".\n"),
            std::string::npos);
  EXPECT_EQ(h.rs->run.diag.error_number, 186);
}

TEST(FreeFormat, OverlongLineIsRejected) {
  Harness h("1 " + std::string(5000, '2') + "\n");
  detail::InputReader in(h.rs->run.input, h.rs->run.diag, h.hooks, h.rs->problem);
  int a = 0;
  double b = 0.0;
  EXPECT_FALSE(in.values("values", a, b));
  EXPECT_EQ(h.rs->run.diag.error_number, 185);
}

}  // namespace
}  // namespace varko
