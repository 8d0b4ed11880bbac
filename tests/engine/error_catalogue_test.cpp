#include "core/error_catalogue.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "core/capacities.hpp"
#include "core/warning_texts.hpp"

namespace varko {
namespace {

using Kind = CatalogueEntry::Kind;

TEST(ErrorCatalogue, NumbersAreUniqueInRangeAndInIncreasingOrder) {
  int last[3] = {0, 0, 0};
  std::set<std::string_view> names[3];
  for (const CatalogueEntry& e : error_catalogue()) {
    const int k = static_cast<int>(e.kind);
    SCOPED_TRACE(std::string(e.name));
    EXPECT_GT(e.number, last[k]);
    last[k] = e.number;
    EXPECT_TRUE(names[k].insert(e.name).second);
    EXPECT_FALSE(e.meaning.empty());
    if (e.kind == Kind::kWarning) {
      EXPECT_LE(e.number, kWarningCounters);
    } else {
      EXPECT_LE(e.number, 99);  // stored as 100 + n or 200 + n
    }
  }
}

TEST(ErrorCatalogue, EveryWarningAndOnlyACatalogueWarningHasAText) {
  std::set<int> catalogued;
  for (const CatalogueEntry& e : error_catalogue())
    if (e.kind == Kind::kWarning) catalogued.insert(e.number);
  for (int k = 1; k <= kWarningCounters; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(!warning_text(k).empty(), catalogued.count(k) == 1);
  }
}

TEST(ErrorCatalogue, HeadingsOfTheReportStyles) {
  EXPECT_EQ(error_heading(InputError::kReeseSandFrictionZero), "**** Input Data Error No. 8 ****");
  EXPECT_EQ(error_heading(InputError::kLrfdCombinationCount, 5), "***** Input Data Error No. 94 *****");
  EXPECT_EQ(error_heading(InputError::kPrintDepthAboveGround, 4, " (This error is non-fatal)"),
            "**** Input Data Error No. 23 (This error is non-fatal) ****");
  EXPECT_EQ(error_heading(RuntimeError::kNotANumber, 4, " has occured during pushover analysis"),
            "**** Runtime Error No. 28 has occured during pushover analysis ****");
  EXPECT_EQ(error_heading(RuntimeError::kNamesFileCorrupt), "**** Runtime Error No. 2 ****");
}

// The README's table of errors and warnings is the catalogue's.
TEST(ErrorCatalogue, ReadmeListsTheCatalogue) {
  const std::string path = std::string(VARKO_SOURCE_DIR) + "/README.md";
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << path;
  std::stringstream buffer;
  buffer << in.rdbuf();
  const std::string readme = buffer.str();
  const std::string open = "<!-- error catalogue: generated from core/error_catalogue.hpp -->\n";
  const std::string close = "<!-- end of error catalogue -->";
  const std::size_t a = readme.find(open);
  const std::size_t b = readme.find(close);
  ASSERT_NE(a, std::string::npos);
  ASSERT_NE(b, std::string::npos);
  ASSERT_LT(a, b);
  const std::string listed = readme.substr(a + open.size(), b - a - open.size());
  const std::string expected = error_catalogue_markdown();
  if (listed != expected && std::getenv("VARKO_UPDATE_GOLDEN") != nullptr) {
    std::ofstream out(path, std::ios::binary);
    out << readme.substr(0, a + open.size()) << expected << readme.substr(b);
    GTEST_SKIP() << "README.md rewritten from the catalogue";
  }
  EXPECT_EQ(listed, expected) << "run the tests with VARKO_UPDATE_GOLDEN=1 to rewrite the README's table";
}

}  // namespace
}  // namespace varko
