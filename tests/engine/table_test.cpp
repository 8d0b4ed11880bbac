// The table that builds its entries on first use: what it reads before and
// after a write, what it builds, copies and destroys.

#include "core/table.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace varko {
namespace {

// An entry with values other than zero before it is written, and a count of
// the live entries so that building and destroying can be seen.
struct Entry {
  Entry() { ++*live; }
  Entry(const Entry& o) : load_type(o.load_type), value(o.value), live(o.live) { ++*live; }
  Entry& operator=(const Entry&) = default;
  ~Entry() { --*live; }
  int load_type = 1;
  double value = 0.75;
  int* live = &counter();
  static int& counter() {
    static int n = 0;
    return n;
  }
};

TEST(LazyTable, ReadsInitialValuesBuildsOnlyWhatIsReachedAndDestroysThat) {
  int& live = Entry::counter();
  live = 0;
  {
    auto t = std::make_unique<LazyTable<Entry, 1000>>();
    EXPECT_EQ(t->built(), 0);
    EXPECT_EQ(live, 0);
    const LazyTable<Entry, 1000>& ct = *t;
    EXPECT_EQ(ct(2).load_type, 1);  // a read gives the initial value ...
    EXPECT_EQ(ct(2).value, 0.75);
    EXPECT_EQ(t->built(), 2);  // ... and builds the entries up to it
    t->operator()(5).value = 3.5;
    EXPECT_EQ(t->built(), 5);
    EXPECT_EQ(live, 5);
    EXPECT_EQ((*t)(4).value, 0.75);
    EXPECT_EQ((*t)(5).value, 3.5);
    EXPECT_TRUE(t->holds(1000));
    EXPECT_FALSE(t->holds(0));
    EXPECT_FALSE(t->holds(1001));

    // A copy has the same entries, built as far as the original.
    auto copy = std::make_unique<LazyTable<Entry, 1000>>(*t);
    EXPECT_EQ(copy->built(), 5);
    EXPECT_EQ((*copy)(5).value, 3.5);
    EXPECT_EQ(live, 10);
    (*copy)(5).value = 1.0;
    EXPECT_EQ((*t)(5).value, 3.5);
    // Assignment replaces what was built by the other table's entries.
    (*copy)(8).value = 2.0;
    *copy = *t;
    EXPECT_EQ(copy->built(), 5);
    EXPECT_EQ((*copy)(5).value, 3.5);
    EXPECT_EQ((*copy)(8).value, 0.75);
    copy.reset();
    EXPECT_EQ(live, 5);
  }
  EXPECT_EQ(live, 0);  // destroying the table destroyed every entry it built
}

TEST(LazyTable, RebuiltTableReadsInitialValuesAgain) {
  // How the run state resets: destroy and construct in place.
  auto t = std::make_unique<LazyTable<double, 100>>();
  (*t)(7) = 42.0;
  std::destroy_at(t.get());
  std::construct_at(t.get());
  EXPECT_EQ(t->built(), 0);
  EXPECT_EQ((*t)(7), 0.0);
}

}  // namespace
}  // namespace varko
