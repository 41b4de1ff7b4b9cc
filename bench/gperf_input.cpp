// SPDX-License-Identifier: Apache-2.0
// Prints gperf's input for the shipped table ("shipped") or the benchmark's 256-name table
// ("wide"), each name with its row, so that gperf's lookup is generated from the library's own
// table at build time.
#include <cstdio>
#include <cstring>

#include "candidates.h"
#include "endpoint_table.h"

namespace {

template <typename Table>
void print_rows() {
  std::printf(
      "%%{\n#include <string.h>\n%%}\nstruct gperf_row { const char* name; int row; };\n%%%%\n");
  for (std::size_t row = 0; row < std::size(Table::rows); ++row) {
    std::printf("%s, %zu\n", Table::rows[row].dev_name, row);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "shipped") == 0) {
    print_rows<vesk_mapper::ShippedTable>();
  } else if (argc == 2 && std::strcmp(argv[1], "wide") == 0) {
    print_rows<Wide>();
  } else {
    std::fprintf(stderr, "usage: gperf_input shipped|wide\n");
    return 2;
  }
  return std::ferror(stdout) != 0 ? 1 : 0;
}
