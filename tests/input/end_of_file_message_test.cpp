// Input error 86: an input file that ends early is told what is missing.

#include <gtest/gtest.h>

#include <string>

#include "tests/input/reader_fixture.hpp"

namespace varko::testing {
namespace {

TEST(EndOfFileMessage, UnclosedOptionsSectionNamesEndOptions) {
  // OPTIONS is never closed: the reader takes every later line as an option
  // line and reaches the end of the file (line 6 after the tag line) without
  // "END OPTIONS".
  ReaderRun run;
  EXPECT_EQ(run.read("OPTIONS\nUnits USCS\nLOADING\n0\nEND\n"), 186);
  const std::string rep = run.report_text();
  EXPECT_NE(rep.find("**** Input Data Error No. 86 ****\n\n"
                     "Problem:  The input data file ends after line 6, where an option line or \"END OPTIONS\" was "
                     "expected.\n"
                     "Solution: Complete the input data: an option line or \"END OPTIONS\" is missing after line 6; "
                     "the file must end with the line \"END\".\n"),
            std::string::npos)
      << rep;
}

}  // namespace
}  // namespace varko::testing
