// SPDX-License-Identifier: Apache-2.0
// The documented table, which the other tests check the library against, row for row as the
// library's own: where an edit of one has not reached the other, this names the file and the row
// to edit, where the lookups' tests only show answers that differ.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

#include "documented_endpoints.h"
#include "endpoint_table.h"
#include "gtest/gtest.h"

namespace {

std::string row_text(const char* name, int32_t vesk_id) {
  return "{\"" + std::string(name) + "\", " + std::to_string(vesk_id) + "}";
}

TEST(DocumentedTable, HoldsTheLibrarysRowsInItsOrder) {
  const auto& library = vesk_mapper::vesk_mapper_table;
  const std::size_t library_rows = sizeof library / sizeof library[0];
  const std::size_t rows = std::max(library_rows, documented::kRowCount);
  for (std::size_t row = 0; row < rows; ++row) {
    const std::string where =
        "tests/support/documented_endpoints.h, kEndpoints row " + std::to_string(row) + ": ";
    if (row >= documented::kRowCount) {
      ADD_FAILURE() << where << "add " << row_text(library[row].dev_name, library[row].vesk_id)
                    << ", as src/endpoint_table.h has it";
      return;
    }
    const documented::Endpoint& endpoint = documented::kEndpoints[row];
    if (row >= library_rows) {
      ADD_FAILURE() << where << row_text(endpoint.name, endpoint.vesk_id)
                    << " is not in src/endpoint_table.h: remove it, or add it there";
      return;
    }
    if (std::strcmp(endpoint.name, library[row].dev_name) != 0 ||
        endpoint.vesk_id != library[row].vesk_id) {
      ADD_FAILURE() << where << row_text(endpoint.name, endpoint.vesk_id)
                    << ", where src/endpoint_table.h has "
                    << row_text(library[row].dev_name, library[row].vesk_id)
                    << ": make the two the same";
      return;
    }
  }
}

}  // namespace
