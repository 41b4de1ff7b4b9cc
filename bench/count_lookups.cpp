// SPDX-License-Identifier: Apache-2.0
// Runs N lookups by name of one candidate over one workload of the shipped table, for
// count-instructions.sh, which counts the instructions they execute under qemu: hits, every name
// in fresh random orders one after another, or random misses shaped like its names, of their
// lengths; each name at an alignment of its own. Every run lays out the same batch of 4,096
// lookups, seeded, and makes the first N of them, so that the work before the lookups is the
// same whatever N. First it prints, on stderr, the mappings of the library,
// the candidates and libc, whose instructions are the ones counted (every mapping: qemu-user does
// not show code pages as executable).
//
// usage: count_lookups library|gperf|bound hits|misses N (at most 4096)
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "candidates.h"
#include "workloads.h"

namespace {

using workloads::Batch;
using workloads::Case;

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

// The lookups, the batch laid out before any is made: nothing but the lookup runs in the
// counted ranges.
template <typename Lookup>
int run(const Batch& batch, std::size_t count, const Lookup& lookup) {
  int found = 0;
  for (std::size_t i = 0; i < count; ++i) {
    int32_t vesk_id = 0;
    found += lookup(batch.name(i), batch.row(i), &vesk_id) == 0 ? 1 : 0;
  }
  return found;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string candidate = argc == 4 ? argv[1] : "";
  const std::string load = argc == 4 ? argv[2] : "";
  const std::size_t count = argc == 4 ? std::strtoul(argv[3], nullptr, 10) : 0;
  if ((candidate != "library" && candidate != "gperf" && candidate != "bound") ||
      (load != "hits" && load != "misses") || count < 1 || count > 4096) {
    std::fprintf(stderr, "usage: count_lookups library|gperf|bound hits|misses N (at most 4096)\n");
    return 2;
  }
  std::size_t table_count = 0;
  const BenchTable& shipped = bench_tables(&table_count)[0];
  if (candidate == "gperf" && shipped.gperf == nullptr) {
    std::fprintf(stderr, "count_lookups: built without gperf\n");
    return 2;
  }
  std::set<std::string> names;
  for (std::size_t row = 0; row < shipped.count; ++row) names.insert(shipped.rows[row].dev_name);
  workloads::Random random(20261225);  // NOLINT(cert-msc*): the same lookups every run
  Batch batch(4096);
  std::vector<Case> cases;
  for (std::size_t i = 0; i < (load == "hits" ? shipped.count : batch.size()); ++i) {
    const std::string name = shipped.rows[i % shipped.count].dev_name;
    cases.push_back({load == "hits" ? name : workloads::endpoint_shaped(name.size(), names, random),
                     i % shipped.count});
  }
  batch.fill(cases, load != "hits", random);
  print_code_ranges();
  int found = 0;
  if (candidate == "bound") {
    found = run(batch, count, shipped.bound);
  } else {
    const NameLookup lookup = candidate == "library" ? shipped.library : shipped.gperf;
    found = run(batch, static_cast<std::size_t>(count),
                [lookup](const char* name, std::size_t, int32_t* vesk_id) {
                  return lookup(name, vesk_id);
                });
  }
  std::printf("%d of %zu found\n", found, count);
  return 0;
}
