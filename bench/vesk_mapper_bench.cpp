// SPDX-License-Identifier: Apache-2.0
// The library's lookups against the candidates of candidates.h, all called through shared
// objects, over each table of candidates.h. Each name workload is a batch of 4,096 lookups,
// drawn afresh for every pass (workloads.h). After Google Benchmark's table it prints each
// candidate's time as a ratio to its workload's floor (the bound, for a name): the median where
// the run has repetitions. --rounds=N times the candidates in interleaved rounds instead.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "candidates.h"
#include "vesk_mapper.h"
#include "workloads.h"

namespace {

using workloads::Batch;
using workloads::Case;
using workloads::Random;

constexpr std::size_t kBatch = 4096;

struct Workload {
  std::string name;  // "table/workload"
  const BenchTable* table;
  std::vector<Case> cases;
  bool in_turn;
};

// name with its middle byte changed, to the first letter that makes it no name of the table.
std::string middle_byte_changed(const std::string& name, const std::set<std::string>& names) {
  std::string middle = name;
  for (char c = 'a'; middle == name || names.count(middle) != 0; ++c) middle[name.size() / 2] = c;
  return middle;
}

// A table's workloads, all from its own names: every name in turn, a fixed order that a branch
// predictor learns; every name in fresh random orders, as a caller's lookups come; random misses
// shaped like its names, of their lengths (as many as a batch holds, so none repeats); and, in
// fresh random orders, near misses of each name (letter case, a character added or removed, the
// name without its first word), and each name with its last or its middle byte changed.
std::vector<Workload> workloads_of(const BenchTable& table) {
  std::set<std::string> names;
  for (std::size_t row = 0; row < table.count; ++row) names.insert(table.rows[row].dev_name);
  std::vector<Case> hits;
  std::vector<Case> random_misses;
  std::vector<Case> near_misses;
  std::vector<Case> last_byte_misses;
  std::vector<Case> middle_byte_misses;
  Random random(20261223);  // NOLINT(cert-msc*): the same misses every run
  for (std::size_t row = 0; row < table.count; ++row) {
    const std::string name = table.rows[row].dev_name;
    hits.push_back({name, row});
    std::string upper = name;
    upper[0] = static_cast<char>(upper[0] & ~0x20);  // a letter in upper case
    for (const std::string& miss :
         {upper, name + "_", name.substr(0, name.size() - 1), name.substr(name.find('_'))}) {
      near_misses.push_back({miss, row});
    }
    std::string last = name;
    last.back() = 'y';
    last_byte_misses.push_back({last, row});
    middle_byte_misses.push_back({middle_byte_changed(name, names), row});
  }
  for (std::size_t i = 0; i < std::max(kBatch, table.count); ++i) {
    const std::size_t row = i % table.count;
    const std::size_t length = std::strlen(table.rows[row].dev_name);
    random_misses.push_back({workloads::endpoint_shaped(length, names, random), row});
  }
  const std::string prefix = std::string(table.name) + "/";
  return {{prefix + "hits_in_turn", &table, hits, true},
          {prefix + "hits_shuffled", &table, hits, false},
          {prefix + "random_misses", &table, random_misses, false},
          {prefix + "near_misses_shuffled", &table, near_misses, false},
          {prefix + "last_byte_misses_shuffled", &table, last_byte_misses, false},
          {prefix + "middle_byte_misses_shuffled", &table, middle_byte_misses, false}};
}

// Whether every candidate answers every case of the workload as the plain scan does.
bool agrees_with_the_scan(const Workload& workload) {
  const BenchTable& table = *workload.table;
  for (const Case& c : workload.cases) {
    int32_t expected = -2;
    const int32_t found = table.plain_scan(c.name.c_str(), &expected);
    for (const NameLookup lookup : {table.library, table.gperf}) {
      int32_t vesk_id = -2;
      if (lookup != nullptr && (lookup(c.name.c_str(), &vesk_id) != found || vesk_id != expected)) {
        return false;
      }
    }
    int32_t vesk_id = -2;
    if (table.bound(c.name.c_str(), c.row, &vesk_id) != found || vesk_id != expected) return false;
  }
  return true;
}

// One lookup of each name of the batch, its answer kept; a told lookup is told the case's row.
void look_up_each(const Batch& batch, NameLookup lookup) {
  for (std::size_t i = 0; i < batch.size(); ++i) {
    int32_t vesk_id = 0;
    benchmark::DoNotOptimize(lookup(batch.name(i), &vesk_id));
    benchmark::DoNotOptimize(vesk_id);
  }
}
void look_up_each(const Batch& batch, ToldLookup lookup) {
  for (std::size_t i = 0; i < batch.size(); ++i) {
    int32_t vesk_id = 0;
    benchmark::DoNotOptimize(lookup(batch.name(i), batch.row(i), &vesk_id));
    benchmark::DoNotOptimize(vesk_id);
  }
}

// A pass of Google Benchmark is one batch, filled afresh, untimed, before it.
template <typename Lookup>
void each_case(benchmark::State& state, Lookup lookup, const Workload* workload) {
  Batch batch(kBatch);
  Random random(20261224);  // NOLINT(cert-msc*): the same batches every run
  for (auto _ : state) {
    state.PauseTiming();
    batch.fill(workload->cases, workload->in_turn, random);
    state.ResumeTiming();
    look_up_each(batch, lookup);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kBatch));
}

// A device library that costs nothing: a row's device id is the address of its name. While
// recording, it notes the names it is asked for.
std::vector<const char*>* recording = nullptr;
int32_t id_of(const char* name) {
  return static_cast<int32_t>(reinterpret_cast<uintptr_t>(name));  // NOLINT(*-reinterpret-cast)
}

void by_dev_id(benchmark::State& state, int32_t dev_id) {
  for (auto _ : state) {
    for (int i = 0; i < 32; ++i) {
      int32_t vesk_id = 0;
      benchmark::DoNotOptimize(vesk_mapper_get_vesk_id_from_dev_id(dev_id, &vesk_id));
      benchmark::DoNotOptimize(vesk_id);
    }
  }
}

void in_plain_loop(benchmark::State& state, int32_t dev_id, const std::vector<const char*>* names) {
  for (auto _ : state) {
    for (int i = 0; i < 32; ++i) {
      int32_t vesk_id = 0;
      benchmark::DoNotOptimize(plain_loop(dev_id, names->data(), names->size(), &vesk_id));
      benchmark::DoNotOptimize(vesk_id);
    }
  }
}

// Benchmark names are "table/workload/candidate"; each workload's floor is named here.
std::map<std::string, std::string> floor_of;

// Google Benchmark's console table, then each candidate's time as a ratio to its floor's.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.aggregate_name.empty() ? runs.size() == 1 : run.aggregate_name == "median") {
        times_[run.run_name.function_name] = run.GetAdjustedCPUTime();
      }
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\ntime as a ratio to the floor\n%-40s %-18s %s\n", "workload", "candidate",
                "ratio");
    for (const auto& [name, time] : times_) {
      const std::string workload = name.substr(0, name.rfind('/'));
      std::string floor_name = workload;
      const auto floor = times_.find(floor_name.append("/").append(floor_of[workload]));
      if (floor == times_.end() || floor->second <= 0) continue;
      std::printf("%-40s %-18s %.2f\n", workload.c_str(), name.substr(workload.size() + 1).c_str(),
                  time / floor->second);
    }
  }

 private:
  std::map<std::string, double> times_;
};

// Seconds per lookup of passes batches of the workload, each filled afresh, untimed.
template <typename Lookup>
double seconds_per_lookup(const Workload& workload, int passes, Lookup lookup, Batch& batch,
                          Random& random) {
  std::chrono::duration<double> taken{0};
  for (int pass = 0; pass < passes; ++pass) {
    batch.fill(workload.cases, workload.in_turn, random);
    const auto start = std::chrono::steady_clock::now();
    look_up_each(batch, lookup);
    taken += std::chrono::steady_clock::now() - start;
  }
  return taken.count() / passes / static_cast<double>(batch.size());
}

// The median and the 10th and 90th percentiles of ratios.
void print_ratios(const std::string& workload, const char* candidate, std::vector<double> ratios) {
  std::sort(ratios.begin(), ratios.end());
  const std::size_t n = ratios.size();
  std::printf("%-44s %-12s %.2f [%.2f-%.2f]\n", workload.c_str(), candidate, ratios[n / 2],
              ratios[n / 10], ratios[n * 9 / 10]);
}

// Rounds in which the library, gperf and the bound, in an order shuffled each round, each run
// five batches of the workload; each time is taken as a ratio to the bound's in the same round,
// and the library's to gperf's, so that what the machine does between rounds cancels out.
void run_rounds(int rounds, const char* only, const std::vector<Workload>& loads) {
  Random random(20261225);  // NOLINT(cert-msc*): the same rounds every run
  Batch batch(kBatch);
  std::printf("%-44s %-12s %s\n", "workload", "candidate", "ratio: median [p10-p90]");
  for (const Workload& workload : loads) {
    if (std::strstr(workload.name.c_str(), only) == nullptr) continue;
    const BenchTable& table = *workload.table;
    std::vector<NameLookup> lookups = {table.library};
    if (table.gperf != nullptr) lookups.push_back(table.gperf);
    std::vector<std::size_t> order(lookups.size() + 1);  // the last stands for the bound
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::vector<double> seconds(order.size());
    std::vector<std::vector<double>> ratios(lookups.size() + 1);  // the last: library / gperf
    for (int round = 0; round < rounds; ++round) {
      std::shuffle(order.begin(), order.end(), random);
      for (const std::size_t i : order) {
        seconds[i] = i == lookups.size()
                         ? seconds_per_lookup(workload, 5, table.bound, batch, random)
                         : seconds_per_lookup(workload, 5, lookups[i], batch, random);
      }
      for (std::size_t i = 0; i < lookups.size(); ++i) {
        ratios[i].push_back(seconds[i] / seconds.back());
      }
      if (lookups.size() == 2) ratios.back().push_back(seconds[0] / seconds[1]);
    }
    print_ratios(workload.name, "library", ratios[0]);
    if (lookups.size() == 2) {
      print_ratios(workload.name, "gperf", ratios[1]);
      print_ratios(workload.name, "lib/gperf", ratios[2]);
    }
  }
}

template <typename Lookup>
void register_one(const Workload& workload, const char* candidate, Lookup lookup) {
  if (lookup == nullptr) return;
  benchmark::RegisterBenchmark((workload.name + "/" + candidate).c_str(), each_case<Lookup>, lookup,
                               &workload);
}

}  // namespace

extern "C" int32_t dral_get_device(const char* name) {
  if (recording != nullptr) recording->push_back(name);
  return id_of(name);
}

int main(int argc, char** argv) {
  // --rounds=N [--rounds_filter=TEXT]: instead of Google Benchmark's runs, N interleaved rounds
  // of the name workloads whose name holds TEXT.
  int rounds = 0;
  const char* only = "";
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--rounds=", 9) == 0) {
      char* end = nullptr;
      const long asked = std::strtol(argv[i] + 9, &end, 10);
      if (*end != '\0' || asked < 1 || asked > 100000) {
        std::fprintf(stderr, "--rounds takes a number from 1 to 100000\n");
        return 2;
      }
      rounds = static_cast<int>(asked);
    } else if (std::strncmp(argv[i], "--rounds_filter=", 16) == 0) {
      only = argv[i] + 16;
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  // Each table's index, then its workloads.
  std::size_t table_count = 0;
  const BenchTable* tables = bench_tables(&table_count);
  static std::vector<Workload> loads;
  for (std::size_t t = 0; t < table_count; ++t) {
    tables[t].print_index_facts(tables[t].name);
    for (Workload& workload : workloads_of(tables[t])) loads.push_back(std::move(workload));
  }
  for (const Workload& workload : loads) {
    if (!agrees_with_the_scan(workload)) {
      std::fprintf(stderr, "%s: a candidate answers otherwise than the scan\n",
                   workload.name.c_str());
      return 1;
    }
  }
  std::printf("\n");
  if (rounds > 0) {
    run_rounds(rounds, only, loads);
    return 0;
  }
  for (const Workload& workload : loads) {
    floor_of[workload.name] = "bound";
    register_one(workload, "library", workload.table->library);
    register_one(workload, "plain_scan", workload.table->plain_scan);
    register_one(workload, "gperf", workload.table->gperf);
    register_one(workload, "bound", workload.table->bound);
  }

  // The library's own names, in table order, as a miss asks about them.
  static std::vector<const char*> names;
  recording = &names;
  vesk_mapper_get_vesk_id_from_dev_id(0, nullptr);
  recording = nullptr;
  // An id that no name has: one past the largest.
  int32_t unused = 0;
  for (const char* name : names) unused = std::max(unused, id_of(name));
  ++unused;
  const std::map<std::string, int32_t> dev_ids = {
      {"first_row", id_of(names.front())}, {"last_row", id_of(names.back())}, {"miss", unused}};
  for (const auto& [workload, dev_id] : dev_ids) {
    const std::string prefix = "dev_id/" + workload;
    floor_of[prefix] = "plain_loop";
    benchmark::RegisterBenchmark((prefix + "/library").c_str(), by_dev_id, dev_id);
    benchmark::RegisterBenchmark((prefix + "/plain_loop").c_str(), in_plain_loop, dev_id, &names);
  }
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
