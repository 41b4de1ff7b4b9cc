// SPDX-License-Identifier: Apache-2.0
// The rules every table of endpoints keeps, checked by the compiler: a table that breaks one
// does not build, and the message names its rows.
#ifndef VESKMAPPER_SRC_TABLE_RULES_H_
#define VESKMAPPER_SRC_TABLE_RULES_H_

#include <stddef.h>

#include "constexpr_helpers.h"
#include "endpoint_table.h"

namespace vesk_mapper {
namespace table_rules {

constexpr bool is_lower_word_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// Words of lower-case ASCII letters and digits joined by single underscores, ending in "_rx" or
// "_tx", NUL-terminated inside the field and NUL-padded after.
constexpr bool is_endpoint_name(const char (&field)[kDevNameSize]) {
  if (field[kDevNameSize - 1] != '\0') return false;
  const size_t length = length_of(field);
  for (size_t i = length; i < kDevNameSize; ++i) {
    if (field[i] != '\0') return false;
  }
  if (length < 4 || field[length - 3] != '_' || field[length - 1] != 'x') return false;
  if (field[length - 2] != 'r' && field[length - 2] != 't') return false;
  for (size_t i = 0; i < length; ++i) {
    const bool joins = field[i] == '_' && i > 0 && field[i - 1] != '_';
    if (!joins && !is_lower_word_char(field[i])) return false;
  }
  return true;
}

// A name equal to or a prefix of another would make whole-name matching ambiguous to read and
// would let a length-bounded comparison confuse the two.
constexpr bool is_prefix(const char* prefix, const char* name) {
  const size_t length = length_of(prefix);
  return length <= length_of(name) && compare_bytes(prefix, name, length) == 0;
}

// Two rows of a table where a rule is broken, or {rows, rows} for none.
struct RowPair {
  size_t row;
  size_t other_row;
};

// The first row whose name is no endpoint name, or kRows.
template <size_t kRows>
constexpr size_t first_row_with_no_endpoint_name(const vesk_mapper_entry (&table)[kRows]) {
  for (size_t row = 0; row < kRows; ++row) {
    if (!is_endpoint_name(table[row].dev_name)) return row;
  }
  return kRows;
}

template <size_t kRows>
constexpr bool all_endpoint_names(const vesk_mapper_entry (&table)[kRows]) {
  return first_row_with_no_endpoint_name(table) == kRows;
}

// The row numbers in the order of their names, merge-sorted: n log n comparisons, few enough for
// the compiler to check a table of hundreds of names within its default limits.
template <size_t kRows>
struct RowOrder {
  size_t rows[kRows];
};
template <size_t kRows>
constexpr RowOrder<kRows> rows_by_name(const vesk_mapper_entry (&table)[kRows]) {
  RowOrder<kRows> order{};
  for (size_t i = 0; i < kRows; ++i) order.rows[i] = i;
  for (size_t width = 1; width < kRows; width *= 2) {
    RowOrder<kRows> merged{};
    for (size_t low = 0; low < kRows; low += 2 * width) {
      const size_t middle = low + width < kRows ? low + width : kRows;
      const size_t high = low + 2 * width < kRows ? low + 2 * width : kRows;
      size_t left = low;
      size_t right = middle;
      for (size_t out = low; out < high; ++out) {
        const bool take_left =
            right == high ||
            (left < middle && compare_bytes(table[order.rows[left]].dev_name,
                                            table[order.rows[right]].dev_name, kDevNameSize) <= 0);
        merged.rows[out] = take_left ? order.rows[left++] : order.rows[right++];
      }
    }
    order = merged;
  }
  return order;
}

// A row whose name is a prefix of another row's name (or equal to it), and that row, or
// {rows, rows}. In name order, such a name comes right before a name that starts with it, so
// comparing neighbours finds it.
template <size_t kRows>
constexpr RowPair first_prefix_of_another(const vesk_mapper_entry (&table)[kRows]) {
  const RowOrder<kRows> order = rows_by_name(table);
  for (size_t i = 0; i + 1 < kRows; ++i) {
    if (is_prefix(table[order.rows[i]].dev_name, table[order.rows[i + 1]].dev_name)) {
      return {order.rows[i], order.rows[i + 1]};
    }
  }
  return {kRows, kRows};
}

template <size_t kRows>
constexpr bool no_name_is_prefix_of_another(const vesk_mapper_entry (&table)[kRows]) {
  return first_prefix_of_another(table).row == kRows;
}

// The first row that breaks a rule: a name that is no endpoint name (other_row == row), or one
// equal to or a prefix of the name of other_row. {rows, rows} when every row keeps the rules.
template <size_t kRows>
constexpr RowPair first_broken_rule(const vesk_mapper_entry (&table)[kRows]) {
  const size_t bad_name = first_row_with_no_endpoint_name(table);
  if (bad_name != kRows) return {bad_name, bad_name};
  return first_prefix_of_another(table);
}

// Named only for a table that breaks a rule: the compilers' messages name the rows, through the
// template arguments of these.
template <size_t... kRows>
inline constexpr bool kRowsBreakingTheRule = false;

template <typename Table, size_t kRow>
constexpr void row_name_breaks_the_rules() {
  static_assert(kRowsBreakingTheRule<kRow>,
                "this row's name is not lower-case words of letters and digits joined by single "
                "'_', ending in _rx or _tx, with its terminator inside the 80-byte field and NUL "
                "after it");
}
template <typename Table, size_t kRow, size_t kOtherRow>
constexpr void row_name_is_a_prefix_of_another() {
  static_assert(kRowsBreakingTheRule<kRow, kOtherRow>,
                "the first row's name equals the second row's name, or is a prefix of it: names "
                "are unique and none is a prefix of another");
}

// Whether the rows of Table keep every rule; where they do not, the first broken rule's message,
// naming its rows, and nothing else. The names and the order are checked in two constant
// evaluations, each well within the compilers' step limit for hundreds of long names.
template <typename Table>
constexpr bool keeps_the_rules() {
  constexpr size_t kRows = count_of(Table::rows);
  constexpr size_t kBadName = first_row_with_no_endpoint_name(Table::rows);
  if constexpr (kBadName != kRows) {
    // Named, not called: the message comes with the instantiation, and the answer stays a
    // constant.
    (void)&row_name_breaks_the_rules<Table, kBadName>;
    return false;
  } else {
    constexpr RowPair kPrefix = first_prefix_of_another(Table::rows);
    if constexpr (kPrefix.row != kRows) {
      (void)&row_name_is_a_prefix_of_another<Table, kPrefix.row, kPrefix.other_row>;
      return false;
    } else {
      return true;
    }
  }
}

}  // namespace table_rules
}  // namespace vesk_mapper

#endif  // VESKMAPPER_SRC_TABLE_RULES_H_
