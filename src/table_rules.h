// SPDX-License-Identifier: Apache-2.0
// The rules every table keeps: a table that breaks one does not build, its rows named.
#ifndef VESKMAPPER_SRC_TABLE_RULES_H_
#define VESKMAPPER_SRC_TABLE_RULES_H_

#include <stddef.h>

#include "constexpr_helpers.h"
#include "endpoint_table.h"

namespace vesk_mapper {
namespace table_rules {

// Offsets fit in 16 bits, and both compilers index this many within their default limits.
inline constexpr size_t kMostRows = 512;

// Words of lower-case ASCII letters and digits joined by single underscores, ending in "_rx" or
// "_tx", NUL-terminated inside the field and NUL-padded after.
constexpr bool is_endpoint_name(const char (&field)[kDevNameSize]) {
  if (field[kDevNameSize - 1] != '\0') return false;
  const size_t length = length_of(field);
  for (size_t i = 0; i < kDevNameSize; ++i) {
    const char c = field[i];
    const bool joins = c == '_' && i > 0 && field[i - 1] != '_';
    const bool in_word = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (i < length ? !joins && !in_word : c != '\0') return false;
  }
  return length >= 4 && field[length - 3] == '_' &&
         (field[length - 2] == 'r' || field[length - 2] == 't') && field[length - 1] == 'x';
}

// The rules a table keeps, each with its own message (below), in the order they are checked;
// kKept where a table breaks none.
enum class Rule {
  kKept,
  kRowCount,         // from 1 to kMostRows rows
  kName,             // is_endpoint_name
  kVeskIdGiven,      // not kNoVeskId, which a row written with its name alone gets
  kVeskIdPositive,   // 0 or more
  kNamesUnique,      // no name twice
  kNoPrefixOfAName,  // no name the start of another
};

// The rule that one row's fields break, or kKept. A row given -1 cannot be told from one given no
// ID: both are said to have none.
constexpr Rule rule_broken_by_fields(const vesk_mapper_entry& row) {
  if (!is_endpoint_name(row.dev_name)) return Rule::kName;
  if (row.vesk_id == kNoVeskId) return Rule::kVeskIdGiven;
  if (row.vesk_id < 0) return Rule::kVeskIdPositive;
  return Rule::kKept;
}

// The first of count rows whose fields break a rule, or count.
constexpr size_t first_row_with_a_bad_field(const vesk_mapper_entry* rows, size_t count) {
  for (size_t row = 0; row < count; ++row) {
    if (rule_broken_by_fields(rows[row]) != Rule::kKept) return row;
  }
  return count;
}

struct ByName {
  const vesk_mapper_entry* rows;
  constexpr bool operator()(size_t a, size_t b) const {
    return compare_bytes(rows[a].dev_name, rows[b].dev_name, kDevNameSize) < 0;
  }
};

// Of count rows (at most kMost), a row whose name is a prefix of (or equals) the next in name
// order, which a length-bounded comparison could confuse with it, and that row; or {count,
// count}. The count may be known at run time only, as for tables that tests build.
struct RowPair {
  size_t row;
  size_t other_row;
};
template <size_t kMost>
constexpr RowPair first_prefix_of_another(const vesk_mapper_entry* rows, size_t count = kMost) {
  const Order<kMost> order = sorted<kMost>(ByName{rows}, count);
  for (size_t i = 0; i + 1 < count; ++i) {
    const char* name = rows[order.of[i]].dev_name;
    if (compare_bytes(name, rows[order.of[i + 1]].dev_name, length_of(name)) == 0) {
      return {order.of[i], order.of[i + 1]};
    }
  }
  return {count, count};
}

// The first rule that count rows break, and the row that breaks it (for a rule between two rows,
// both; for the row count, the count twice).
struct Broken {
  Rule rule;
  RowPair pair;
};
constexpr Broken first_broken_rule(const vesk_mapper_entry* rows, size_t count) {
  if (count == 0 || count > kMostRows) return {Rule::kRowCount, {count, count}};
  const size_t bad = first_row_with_a_bad_field(rows, count);
  if (bad != count) return {rule_broken_by_fields(rows[bad]), {bad, bad}};
  const RowPair pair = first_prefix_of_another<kMostRows>(rows, count);
  if (pair.row == count) return {Rule::kKept, pair};
  const bool same =
      compare_bytes(rows[pair.row].dev_name, rows[pair.other_row].dev_name, kDevNameSize) == 0;
  return {same ? Rule::kNamesUnique : Rule::kNoPrefixOfAName, pair};
}

// Whether count rows keep every rule: for rows that are not a table type, such as those a test
// builds at run time.
constexpr bool keeps_the_rules(const vesk_mapper_entry* rows, size_t count) {
  return first_broken_rule(rows, count).rule == Rule::kKept;
}

// Named only for a table that breaks a rule: the messages name the rows as template arguments.
template <size_t... kRowNumbers>
inline constexpr bool kRowsBreakingTheRule = false;

template <typename Table, size_t kRowCount>
constexpr void table_has_no_row_or_too_many() {
  static_assert(kRowsBreakingTheRule<kRowCount>, "a table holds from 1 to 512 rows (kMostRows)");
}
template <typename Table, size_t kRow>
constexpr void row_name_breaks_the_name_rule() {
  static_assert(kRowsBreakingTheRule<kRow>,
                "this row's name is not lower-case words of letters and digits joined by single "
                "'_', ending in _rx or _tx, with its terminator inside the 80-byte field and NUL "
                "after it");
}
template <typename Table, size_t kRow>
constexpr void row_has_no_vesk_id() {
  static_assert(kRowsBreakingTheRule<kRow>,
                "this row has no vesk ID: it is written with its name alone, or with -1 "
                "(kNoVeskId); give it an ID of 0 or more");
}
template <typename Table, size_t kRow>
constexpr void row_has_a_negative_vesk_id() {
  static_assert(kRowsBreakingTheRule<kRow>, "this row's vesk ID is negative: an ID is 0 or more");
}
template <typename Table, size_t kRow, size_t kOtherRow>
constexpr void rows_have_the_same_name() {
  static_assert(kRowsBreakingTheRule<kRow, kOtherRow>,
                "the two rows have the same name: names are unique");
}
template <typename Table, size_t kRow, size_t kOtherRow>
constexpr void row_name_is_a_prefix_of_another() {
  static_assert(kRowsBreakingTheRule<kRow, kOtherRow>,
                "the first row's name is a prefix of the second row's name: no name is a prefix "
                "of another (an ending of another is fine)");
}

// Whether Table keeps every rule; where not, the first broken rule's message, naming its rows.
template <typename Table>
constexpr bool keeps_the_rules() {
  constexpr Broken kBroken = first_broken_rule(Table::rows, row_count<Table>);
  constexpr size_t kRow = kBroken.pair.row;
  constexpr size_t kOtherRow = kBroken.pair.other_row;
  // Named, not called: the message comes with the instantiation, the answer stays a constant.
  if constexpr (kBroken.rule == Rule::kRowCount) {
    (void)&table_has_no_row_or_too_many<Table, kRow>;
  } else if constexpr (kBroken.rule == Rule::kName) {
    (void)&row_name_breaks_the_name_rule<Table, kRow>;
  } else if constexpr (kBroken.rule == Rule::kVeskIdGiven) {
    (void)&row_has_no_vesk_id<Table, kRow>;
  } else if constexpr (kBroken.rule == Rule::kVeskIdPositive) {
    (void)&row_has_a_negative_vesk_id<Table, kRow>;
  } else if constexpr (kBroken.rule == Rule::kNamesUnique) {
    (void)&rows_have_the_same_name<Table, kRow, kOtherRow>;
  } else if constexpr (kBroken.rule == Rule::kNoPrefixOfAName) {
    (void)&row_name_is_a_prefix_of_another<Table, kRow, kOtherRow>;
  }
  return kBroken.rule == Rule::kKept;
}

}  // namespace table_rules
}  // namespace vesk_mapper

#endif  // VESKMAPPER_SRC_TABLE_RULES_H_
