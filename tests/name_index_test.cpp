// SPDX-License-Identifier: Apache-2.0
// The name index and lookup code of the library, built here over the shipped table with two
// different sets of index parameters and over generated tables of 100 and 256 names.
#include "name_index.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "endpoint_table.h"
#include "generated_tables.h"
#include "near_misses.h"

namespace {

using vesk_mapper::find_entry;
using vesk_mapper::IndexFor;
using vesk_mapper::is_name_of_row;
using vesk_mapper::vesk_mapper_entry;
using vesk_mapper::vesk_mapper_table;

using Generated100 = generated::TableOf<100>;
using Generated256 = generated::TableOf<256>;

// Seeds are searched from here for the second set of parameters of the shipped table.
constexpr std::size_t kOtherFirstSeed = 1000;

struct IndexedTable {
  const char* label;
  const vesk_mapper_entry* rows;
  std::size_t row_count;
  const vesk_mapper_entry* (*find)(const char*);
  bool (*is_name_of_row)(const char*, std::size_t, std::size_t);
};

const IndexedTable kTables[] = {
    {"Shipped", vesk_mapper_table, std::size(vesk_mapper_table), find_entry<vesk_mapper_table>,
     is_name_of_row<vesk_mapper_table>},
    {"ShippedWithOtherParameters", vesk_mapper_table, std::size(vesk_mapper_table),
     find_entry<vesk_mapper_table, kOtherFirstSeed>, is_name_of_row<vesk_mapper_table>},
    {"Generated100", Generated100::rows, std::size(Generated100::rows),
     find_entry<Generated100::rows>, is_name_of_row<Generated100::rows>},
    {"Generated256", Generated256::rows, std::size(Generated256::rows),
     find_entry<Generated256::rows>, is_name_of_row<Generated256::rows>},
};

void PrintTo(const IndexedTable& table, std::ostream* out) { *out << table.label; }

class Indexed : public ::testing::TestWithParam<IndexedTable> {};

TEST_P(Indexed, FindsEveryRowByItsName) {
  const IndexedTable& table = GetParam();
  for (std::size_t row = 0; row < table.row_count; ++row) {
    EXPECT_EQ(table.find(table.rows[row].dev_name), &table.rows[row]) << table.rows[row].dev_name;
  }
}

TEST_P(Indexed, RejectsEveryNearMissOfEveryRow) {
  const IndexedTable& table = GetParam();
  for (std::size_t row = 0; row < table.row_count; ++row) {
    for (const std::string& miss : near_misses_of(table.rows[row].dev_name)) {
      EXPECT_EQ(table.find(miss.c_str()), nullptr) << readable(miss);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Tables, Indexed, ::testing::ValuesIn(kTables),
                         [](const ::testing::TestParamInfo<IndexedTable>& info) {
                           return std::string(info.param.label);
                         });

// Whichever slot a near miss lands in, the comparison with its own row must turn it away.
TEST_P(Indexed, TheComparisonRejectsEveryNearMissOfARowAgainstThatRow) {
  const IndexedTable& table = GetParam();
  for (std::size_t row = 0; row < table.row_count; ++row) {
    const std::string name = table.rows[row].dev_name;
    EXPECT_TRUE(table.is_name_of_row(name.c_str(), name.size(), row)) << name;
    for (const std::string& miss : near_misses_of(name)) {
      if (miss.size() + 1 < vesk_mapper::kWord) continue;  // turned away by its length
      EXPECT_FALSE(table.is_name_of_row(miss.c_str(), miss.size(), row)) << readable(miss);
    }
  }
}

TEST(NameIndex, TheShippedTablesTwoParameterSetsDiffer) {
  using Shipped = IndexFor<vesk_mapper_table>;
  using Other = IndexFor<vesk_mapper_table, kOtherFirstSeed>;
  EXPECT_NE(Shipped::kShape.seed, Other::kShape.seed);
}

TEST(NameIndex, GrowsWithTheTableAndStaysSmall) {
  using Shipped = IndexFor<vesk_mapper_table>;
  using Wide = IndexFor<Generated256::rows>;
  EXPECT_LE(sizeof Shipped::kIndex, 4 * 32 + 1) << "at most four slots a row";
  EXPECT_GE(std::size(Wide::kIndex.row_of_slot), std::size(Generated256::rows));
  EXPECT_LE(sizeof Wide::kIndex, 4 * 256 * 2 + 512) << "a few bytes a row";
}

}  // namespace
