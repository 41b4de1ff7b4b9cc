// SPDX-License-Identifier: Apache-2.0
// Built with an edited copy of the library's sources: the exported lookup answers every row of
// the edited table and turns away near misses of each.
#include <cstdio>
#include <string>

#include "endpoint_table.h"
#include "vesk_mapper.h"

int main() {
  int failures = 0;
  const auto expect = [&failures](const std::string& name, int32_t status, int32_t id) {
    int32_t vesk_id = -12345;
    const int32_t got = vesk_mapper_get_vesk_id_from_dev_name(name.c_str(), &vesk_id);
    if (got != status || (status == 0 && vesk_id != id)) {
      std::printf("FAIL: '%s' gave %d, vesk ID %d\n", name.c_str(), got, vesk_id);
      ++failures;
    }
  };
  int rows = 0;
  for (const auto& entry : vesk_mapper::vesk_mapper_table) {
    const std::string name = entry.dev_name;
    expect(name, 0, entry.vesk_id);
    expect(name + "x", -1, 0);
    expect(name.substr(0, name.size() - 1), -1, 0);
    expect(name.substr(0, name.size() - 1) + "y", -1, 0);
    std::string upper = name;
    upper[0] = static_cast<char>(upper[0] - 'a' + 'A');
    expect(upper, -1, 0);
    ++rows;
  }
  std::printf("%d rows answered\n", rows);
  return failures == 0 ? 0 : 1;
}
