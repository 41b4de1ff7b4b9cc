// SPDX-License-Identifier: Apache-2.0
// The rules that make the table safe to edit, each shown rejecting a field or table that breaks
// it and accepting what keeps it. They run in the compiler: a weakened rule fails this build.
#include "table_rules.h"

#include <cstddef>
#include <iterator>
#include <vector>

#include "endpoint_table.h"
#include "gtest/gtest.h"

namespace {

using vesk_mapper::kDevNameSize;
using vesk_mapper::vesk_mapper_entry;
using vesk_mapper::table_rules::first_broken_rule;
using vesk_mapper::table_rules::first_prefix_of_another;
using vesk_mapper::table_rules::first_row_with_a_bad_field;
using vesk_mapper::table_rules::keeps_the_rules;
using vesk_mapper::table_rules::Rule;

template <std::size_t kRows>
constexpr bool all_fields_good(const vesk_mapper_entry (&rows)[kRows]) {
  return first_row_with_a_bad_field(rows, kRows) == kRows;
}
template <std::size_t kRows>
constexpr bool no_name_is_prefix_of_another(const vesk_mapper_entry (&rows)[kRows]) {
  return first_prefix_of_another<kRows>(rows).row == kRows;
}

struct Field {
  char bytes[kDevNameSize];
};

// name in a field, NUL-padded; then, if given, after (no terminator in between if it is long
// enough) written from the position at.
constexpr Field field(const char* name, const char* after = "", std::size_t at = kDevNameSize) {
  Field made{};
  std::size_t i = 0;
  for (; i < kDevNameSize && name[i] != '\0'; ++i) made.bytes[i] = name[i];
  for (std::size_t j = 0; after[j] != '\0' && at + j < kDevNameSize; ++j) {
    made.bytes[at + j] = after[j];
  }
  return made;
}

constexpr bool is_endpoint_name(const Field& made) {
  return vesk_mapper::table_rules::is_endpoint_name(made.bytes);
}

// 79 characters and the terminator fill the field; 80 leave no room for it.
constexpr const char* k79 =
    "a_23456789_123456789_123456789_123456789_123456789_123456789_123456789_12345_rx";
constexpr const char* k80 =
    "a_23456789_123456789_123456789_123456789_123456789_123456789_123456789_123456_rx";

// Names that keep every rule, at its edges.
static_assert(is_endpoint_name(field("handset_rx")));
static_assert(is_endpoint_name(field("b_tx")), "four characters, the fewest");
static_assert(is_endpoint_name(field("usb2_hdmi1_rx")), "digits in words");
static_assert(is_endpoint_name(field(k79)), "79 characters, the most");

// The field: terminated inside it, and NUL after the terminator.
static_assert(!is_endpoint_name(field(k80)), "no room for the terminator");
static_assert(!is_endpoint_name(field("handset_rx", "x", 11)), "a byte after the terminator");
static_assert(!is_endpoint_name(field("handset_rx", "x", kDevNameSize - 1)), "a byte at the end");

// The ending: _rx or _tx.
static_assert(!is_endpoint_name(field("handset_rz")));
static_assert(!is_endpoint_name(field("handset_ax")));
static_assert(!is_endpoint_name(field("handset_tr")));
static_assert(!is_endpoint_name(field("handsetrx")), "no underscore before the direction");
static_assert(!is_endpoint_name(field("handset_rx_")), "a trailing underscore");

// The words: lower-case letters and digits, joined by single underscores.
static_assert(!is_endpoint_name(field("Handset_rx")), "an upper-case letter");
static_assert(!is_endpoint_name(field("handset_RX")), "an upper-case direction");
static_assert(!is_endpoint_name(field("_handset_rx")), "a leading underscore");
static_assert(!is_endpoint_name(field("handset__rx")), "a doubled underscore");
static_assert(!is_endpoint_name(field("hand set_rx")), "a blank");
static_assert(!is_endpoint_name(field("hand-set_rx")), "a hyphen");

// The ends of each range of word characters are accepted, and their neighbours refused.
static_assert(is_endpoint_name(field("az_rx")), "'a' and 'z'");
static_assert(is_endpoint_name(field("a09_rx")), "'0' and '9'");
static_assert(is_endpoint_name(field("z9_tx")));
static_assert(!is_endpoint_name(field("a`_rx")), "'`' comes before 'a'");
static_assert(!is_endpoint_name(field("a{_rx")), "'{' comes after 'z'");
static_assert(!is_endpoint_name(field("a/_rx")), "'/' comes before '0'");
static_assert(!is_endpoint_name(field("a:_rx")), "':' comes after '9'");

// Length: three characters or fewer are no name.
static_assert(!is_endpoint_name(field("_rx")));
static_assert(!is_endpoint_name(field("rx")));
static_assert(!is_endpoint_name(field("")));

// The table: every name an endpoint name, names unique, none a prefix of another.
constexpr vesk_mapper_entry kGood[] = {{"handset_rx", 1}, {"fmradio_handset_rx", 2}, {"b_tx", 3}};
constexpr vesk_mapper_entry kOneBadName[] = {{"handset_rx", 1}, {"Handset_tx", 2}};
constexpr vesk_mapper_entry kDuplicate[] = {{"handset_rx", 1}, {"bt_sco_rx", 2}, {"handset_rx", 3}};
constexpr vesk_mapper_entry kPrefix[] = {
    {"bt_sco_rx", 1}, {"headset_tx", 2}, {"bt_sco_rx_2_tx", 3}};
constexpr vesk_mapper_entry kPrefixFirst[] = {{"bt_sco_rx_2_tx", 1}, {"bt_sco_rx", 2}};
// A prefix far, in the table, from the names that start with it.
constexpr vesk_mapper_entry kPrefixApart[] = {
    {"a_rx", 1}, {"a_rx_b_rx", 2}, {"a_rx_a_rx", 3}, {"a_rx_c_rx", 4}, {"z_tx", 5}};

// Names that agree in all but the last character of the shorter one.
constexpr vesk_mapper_entry kAlmostPrefix[] = {{"bt_sco_rx", 1}, {"bt_sco_ry_tx", 2}};

// Every row has a vesk ID of 0 or more: one written with its name alone has none.
constexpr vesk_mapper_entry kNoId[] = {{"handset_rx", 1}, {"new_rx"}};
constexpr vesk_mapper_entry kNegativeId[] = {{"handset_rx", 1}, {"new_rx", -2}};
constexpr vesk_mapper_entry kEdgeIds[] = {{"handset_rx", 0}, {"new_rx", 2147483647}};

static_assert(all_fields_good(kGood) && no_name_is_prefix_of_another(kGood),
              "an ending of another name is fine");
static_assert(no_name_is_prefix_of_another(kAlmostPrefix));
static_assert(!all_fields_good(kOneBadName));
static_assert(first_row_with_a_bad_field(kNoId, 2) == 1);
static_assert(first_row_with_a_bad_field(kNegativeId, 2) == 1);
static_assert(all_fields_good(kEdgeIds));
static_assert(!no_name_is_prefix_of_another(kDuplicate));
static_assert(!no_name_is_prefix_of_another(kPrefix));
static_assert(!no_name_is_prefix_of_another(kPrefixFirst));
static_assert(!no_name_is_prefix_of_another(kPrefixApart));

// The broken rule names its rows: a bad row its own, a duplicate or prefix both, the prefix
// first.
constexpr bool names_rows(vesk_mapper::table_rules::RowPair broken, std::size_t row,
                          std::size_t other_row) {
  return broken.row == row && broken.other_row == other_row;
}
static_assert(first_row_with_a_bad_field(kGood, 3) == 3, "none broken: the row count");
static_assert(first_row_with_a_bad_field(kOneBadName, 2) == 1);
static_assert(names_rows(first_prefix_of_another<3>(kGood), 3, 3), "none: the row count");
static_assert(names_rows(first_prefix_of_another<3>(kDuplicate), 0, 2));
static_assert(names_rows(first_prefix_of_another<3>(kPrefix), 0, 2));
static_assert(names_rows(first_prefix_of_another<2>(kPrefixFirst), 1, 0));
static_assert(names_rows(first_prefix_of_another<5>(kPrefixApart), 0, 2));
// Fewer rows than the most: only the first count are read.
static_assert(names_rows(first_prefix_of_another<8>(kPrefixApart, 5), 0, 2));
static_assert(names_rows(first_prefix_of_another<8>(kDuplicate, 2), 2, 2));

// Each fault is told apart, for a message of its own, with its rows; the rows' fields first.
constexpr bool breaks(const vesk_mapper_entry* rows, std::size_t count, Rule rule, std::size_t row,
                      std::size_t other_row) {
  const vesk_mapper::table_rules::Broken broken = first_broken_rule(rows, count);
  return broken.rule == rule && names_rows(broken.pair, row, other_row);
}
constexpr vesk_mapper_entry kMinusOne[] = {{"handset_rx", 1}, {"new_rx", -1}};
constexpr vesk_mapper_entry kBadNameAfterDuplicate[] = {
    {"handset_rx", 1}, {"handset_rx", 2}, {"Handset_tx", 3}};
static_assert(breaks(kGood, 3, Rule::kKept, 3, 3));
static_assert(breaks(kGood, 0, Rule::kRowCount, 0, 0));
static_assert(breaks(kGood, vesk_mapper::table_rules::kMostRows + 1, Rule::kRowCount, 513, 513));
static_assert(breaks(kOneBadName, 2, Rule::kName, 1, 1));
static_assert(breaks(kNoId, 2, Rule::kVeskIdGiven, 1, 1));
static_assert(breaks(kMinusOne, 2, Rule::kVeskIdGiven, 1, 1), "-1 is kNoVeskId");
static_assert(breaks(kNegativeId, 2, Rule::kVeskIdPositive, 1, 1));
static_assert(breaks(kDuplicate, 3, Rule::kNamesUnique, 0, 2));
static_assert(breaks(kPrefix, 3, Rule::kNoPrefixOfAName, 0, 2));
static_assert(breaks(kPrefixFirst, 2, Rule::kNoPrefixOfAName, 1, 0));
static_assert(breaks(kBadNameAfterDuplicate, 3, Rule::kName, 2, 2));
static_assert(breaks(kDuplicate, 2, Rule::kKept, 2, 2), "the rows after count are not read");

// The rules over rows counted at run time, as a test builds a table row by row: the rows keep
// them until the row that breaks one is added.
TEST(TableRules, HoldForRowsCountedAtRunTime) {
  const struct {
    std::vector<vesk_mapper_entry> rows;
    std::size_t count_that_breaks;  // past the rows: none does
  } cases[] = {{{std::begin(kDuplicate), std::end(kDuplicate)}, 3},
               {{std::begin(kNoId), std::end(kNoId)}, 2},
               {{std::begin(kGood), std::end(kGood)}, 4}};
  for (const auto& each : cases) {
    for (std::size_t count = 1; count <= each.rows.size(); ++count) {
      EXPECT_EQ(keeps_the_rules(each.rows.data(), count), count < each.count_that_breaks)
          << each.rows[0].dev_name << ", " << count << " rows";
    }
  }
}

}  // namespace
