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

// The first row with no endpoint name, or a missing (kNoVeskId) or negative ID, or count.
constexpr size_t first_row_with_a_bad_field(const vesk_mapper_entry* rows, size_t count) {
  for (size_t row = 0; row < count; ++row) {
    if (!is_endpoint_name(rows[row].dev_name) || rows[row].vesk_id < 0) return row;
  }
  return count;
}

struct ByName {
  const vesk_mapper_entry* rows;
  constexpr bool operator()(size_t a, size_t b) const {
    return compare_bytes(rows[a].dev_name, rows[b].dev_name, kDevNameSize) < 0;
  }
};

// A row whose name is a prefix of (or equals) the next in name order, which a length-bounded
// comparison could confuse with it, and that row; or {count, count}.
struct RowPair {
  size_t row;
  size_t other_row;
};
template <size_t kRows>
constexpr RowPair first_prefix_of_another(const vesk_mapper_entry* rows) {
  const Order<kRows> order = sorted<kRows>(ByName{rows});
  for (size_t i = 0; i + 1 < kRows; ++i) {
    const char* name = rows[order.of[i]].dev_name;
    if (compare_bytes(name, rows[order.of[i + 1]].dev_name, length_of(name)) == 0) {
      return {order.of[i], order.of[i + 1]};
    }
  }
  return {kRows, kRows};
}

// Named only for a table that breaks a rule: the messages name the rows as template arguments.
template <size_t... kRows>
inline constexpr bool kRowsBreakingTheRule = false;

template <typename Table, size_t kRow>
constexpr void row_breaks_the_rules() {
  static_assert(kRowsBreakingTheRule<kRow>,
                "this row's name is not lower-case words of letters and digits joined by single "
                "'_', ending in _rx or _tx, with its terminator inside the 80-byte field and NUL "
                "after it; or the row has no vesk ID, or a negative one");
}
template <typename Table, size_t kRow, size_t kOtherRow>
constexpr void row_name_is_a_prefix_of_another() {
  static_assert(kRowsBreakingTheRule<kRow, kOtherRow>,
                "the first row's name equals the second row's name, or is a prefix of it: names "
                "are unique and none is a prefix of another");
}
template <typename Table, size_t kRows>
constexpr void table_has_no_row_or_too_many() {
  static_assert(kRowsBreakingTheRule<kRows>, "a table holds from 1 to 512 rows (kMostRows)");
}

// Whether Table keeps every rule; where not, the first broken rule's message, naming its rows.
template <typename Table>
constexpr bool keeps_the_rules() {
  constexpr size_t kRows = rows_of<Table>;
  if constexpr (kRows == 0 || kRows > kMostRows) {
    // Named, not called: the message comes with the instantiation, the answer stays a constant.
    (void)&table_has_no_row_or_too_many<Table, kRows>;
    return false;
  } else {
    constexpr size_t kBadRow = first_row_with_a_bad_field(Table::rows, kRows);
    if constexpr (kBadRow != kRows) {
      (void)&row_breaks_the_rules<Table, kBadRow>;
      return false;
    } else {
      constexpr RowPair kPrefix = first_prefix_of_another<kRows>(Table::rows);
      if constexpr (kPrefix.row != kRows) {
        (void)&row_name_is_a_prefix_of_another<Table, kPrefix.row, kPrefix.other_row>;
        return false;
      } else {
        return true;
      }
    }
  }
}

}  // namespace table_rules
}  // namespace vesk_mapper

#endif  // VESKMAPPER_SRC_TABLE_RULES_H_
