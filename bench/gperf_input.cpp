// SPDX-License-Identifier: Apache-2.0
// Prints gperf's input for one of the benchmark's tables ("shipped", "wide" or "variants"), each
// name with its vesk ID, and after it the lookup the benchmark calls: gperf's own, in the same
// file, with the name's length found within the read bound (no more than the longest name and
// one byte), as the library's is.
#include <cstdio>
#include <cstring>
#include <string>

#include "candidates.h"
#include "endpoint_table.h"

namespace {

template <typename Table>
void print_rows(const char* table) {
  std::size_t longest = 0;
  for (const auto& row : Table::rows) longest = std::max(longest, std::strlen(row.dev_name));
  std::printf(
      "%%{\n#define _POSIX_C_SOURCE 200809L\n#include <stdint.h>\n#include <string.h>\n%%}\n"
      "struct gperf_row { const char* name; int32_t vesk_id; };\n%%%%\n");
  for (const auto& row : Table::rows) std::printf("%s, %d\n", row.dev_name, row.vesk_id);
  std::printf(
      "%%%%\n__attribute__((visibility(\"default\")))\n"
      "int32_t %s_gperf_lookup(const char* dev_name, int32_t* vesk_id) {\n"
      "  const size_t length = strnlen(dev_name, %zu);\n"
      "  if (length > %zu) return -1;\n"
      "  const struct gperf_row* row = %s_gperf_row(dev_name, length);\n"
      "  if (row == NULL) return -1;\n"
      "  if (vesk_id != NULL) *vesk_id = row->vesk_id;\n"
      "  return 0;\n}\n",
      table, longest + 1, longest, table);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string table = argc == 2 ? argv[1] : "";
  if (table == "shipped") {
    print_rows<vesk_mapper::ShippedTable>("shipped");
  } else if (table == "wide") {
    print_rows<Wide>("wide");
  } else if (table == "variants") {
    print_rows<Variants>("variants");
  } else {
    std::fprintf(stderr, "usage: gperf_input shipped|wide|variants\n");
    return 2;
  }
  return std::ferror(stdout) != 0 ? 1 : 0;
}
