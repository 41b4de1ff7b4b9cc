// SPDX-License-Identifier: Apache-2.0
// Runs N lookups by name of one candidate over one workload of the shipped table, for
// count-instructions.sh, which counts the instructions they execute under qemu. First it
// prints, on stderr, the mappings of the library, the candidates and libc, whose instructions are
// the ones counted (every mapping: qemu-user does not show code pages as executable).
//
// usage: count_lookups library|gperf|bound hits|misses N
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "candidates.h"
#include "vesk_mapper.h"

namespace {

struct Case {
  std::string name;
  std::size_t row;  // the row the bound is told: the name's own, or row 0 for a miss
};

// Every name in a fixed shuffled order, or random misses of the names' lengths.
std::vector<Case> workload(bool hits) {
  const auto& rows = vesk_mapper::vesk_mapper_table;
  std::vector<Case> cases;
  std::mt19937 random(20261225);  // NOLINT(cert-msc*): the same workload every run
  for (std::size_t row = 0; row < std::size(rows); ++row) {
    std::string name = rows[row].dev_name;
    if (!hits) {
      for (char& c : name) c = static_cast<char>('a' + random() % 26);
    }
    cases.push_back({name, hits ? row : 0});
  }
  std::shuffle(cases.begin(), cases.end(), random);
  return cases;
}

void print_code_ranges() {
  FILE* maps = std::fopen("/proc/self/maps", "r");
  if (maps == nullptr) return;
  char line[512];
  while (std::fgets(line, sizeof line, maps) != nullptr) {
    if (std::strstr(line, "/libveskmapper.so") != nullptr ||
        std::strstr(line, "vesk_bench_candidates") != nullptr ||
        std::strstr(line, "/libc.so") != nullptr) {
      std::fputs(line, stderr);
    }
  }
  std::fclose(maps);
}

// The lookups, the candidate picked before any is made: nothing but the lookup runs in the
// counted ranges.
template <typename Lookup>
int run(const std::vector<Case>& cases, long count, const Lookup& lookup) {
  int found = 0;
  for (long i = 0; i < count; ++i) {
    int32_t vesk_id = 0;
    found += lookup(cases[static_cast<std::size_t>(i) % cases.size()], &vesk_id) == 0 ? 1 : 0;
  }
  return found;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: count_lookups library|gperf|bound hits|misses N\n");
    return 2;
  }
  const std::string candidate = argv[1];
  const std::vector<Case> cases = workload(std::strcmp(argv[2], "hits") == 0);
  const long count = std::strtol(argv[3], nullptr, 10);
  print_code_ranges();
  int found = 0;
  if (candidate == "library") {
    found = run(cases, count, [](const Case& c, int32_t* vesk_id) {
      return vesk_mapper_get_vesk_id_from_dev_name(c.name.c_str(), vesk_id);
    });
  } else if (candidate == "gperf") {
    found = run(cases, count, [](const Case& c, int32_t* vesk_id) {
      return shipped_gperf_lookup(c.name.c_str(), vesk_id);
    });
  } else {
    found = run(cases, count, [](const Case& c, int32_t* vesk_id) {
      return bound(c.name.c_str(), c.row, vesk_id);
    });
  }
  std::printf("%d of %ld found\n", found, count);
  return 0;
}
