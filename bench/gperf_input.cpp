// SPDX-License-Identifier: Apache-2.0
// Prints gperf's input for one of the benchmark's tables (by its name in candidates.h), each name
// with its vesk ID, and after it the lookup the benchmark calls: gperf's own, in the same file,
// with the name's length found within the read bound (no more than the longest name and one byte),
// as the library's is.
#include <algorithm>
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
// NOLINTNEXTLINE(cppcoreguidelines-macro-usage): VESK_BENCH_TABLES's names
#define VESK_BENCH_PRINT_IF_NAMED(name, ...) \
  if (table == #name) {                      \
    print_rows<__VA_ARGS__>(#name);          \
    return std::ferror(stdout) != 0 ? 1 : 0; \
  }
  VESK_BENCH_TABLES(VESK_BENCH_PRINT_IF_NAMED)
  std::fprintf(stderr, "usage: gperf_input TABLE (a name of candidates.h's VESK_BENCH_TABLES)\n");
  return 2;
}
