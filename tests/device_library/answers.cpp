// SPDX-License-Identifier: Apache-2.0
// Asks the device library that this build links, as a caller of libveskmapper would meet it, for
// each documented endpoint's device id, and requires that the library answer each id with the
// vesk ID of the first endpoint, in table order, that has it, and each name with its own. Prints
// "ID VESK_ID" for each id, in table order, for the same check of vesk-lookup.
#include <cstdio>
#include <cstring>

#include "documented_endpoints.h"
#include "dral.h"
#include "vesk_mapper.h"

int main() {
  const auto& rows = documented::kEndpoints;
  int32_t ids[std::size(documented::kEndpoints)] = {};
  for (std::size_t row = 0; row < std::size(rows); ++row)
    ids[row] = dral_get_device(rows[row].name);
  int failures = 0;
  for (std::size_t row = 0; row < std::size(rows); ++row) {
    std::size_t first = 0;
    while (ids[first] != ids[row]) ++first;
    int32_t by_id = documented::kUntouched;
    int32_t by_name = documented::kUntouched;
    const int32_t status = vesk_mapper_get_vesk_id_from_dev_id(ids[row], &by_id);
    if (status != 0 || by_id != rows[first].vesk_id) {
      std::fprintf(stderr, "FAIL: device id %d of %s: status %d, vesk ID %d, not %d (%s)\n",
                   ids[row], rows[row].name, status, by_id, rows[first].vesk_id, rows[first].name);
      ++failures;
    }
    if (vesk_mapper_get_vesk_id_from_dev_name(rows[row].name, &by_name) != 0 ||
        by_name != rows[row].vesk_id) {
      std::fprintf(stderr, "FAIL: %s answered %d by name, not %d\n", rows[row].name, by_name,
                   rows[row].vesk_id);
      ++failures;
    }
    if (first == row) std::printf("%d %d\n", ids[row], rows[row].vesk_id);
  }
  return failures == 0 && std::fflush(stdout) == 0 ? 0 : 1;
}
