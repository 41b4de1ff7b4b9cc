// SPDX-License-Identifier: Apache-2.0
// Measures the library's two lookups, called through libveskmapper.so's exports, against
// baselines built into shared objects of their own and called the same way. After Google
// Benchmark's table it prints each candidate's median as a ratio to the floor.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "baselines.h"
#include "dral.h"
#include "endpoint_table.h"
#include "vesk_mapper.h"

namespace {

constexpr std::size_t kRowCount = std::size(vesk_mapper::vesk_mapper_table);
using vesk_mapper::vesk_mapper_table;

// --- Names ---------------------------------------------------------------------------------

struct NameCase {
  std::string name;
  std::size_t floor_row;  // the one row that could match: the one sharing the longest prefix
};

std::size_t common_prefix(const std::string& a, const char* b) {
  std::size_t n = 0;
  while (n < a.size() && a[n] == b[n]) ++n;
  return n;
}

NameCase name_case(std::string name) {
  std::size_t best = 0;
  for (std::size_t row = 1; row < kRowCount; ++row) {
    if (common_prefix(name, vesk_mapper_table[row].dev_name) >
        common_prefix(name, vesk_mapper_table[best].dev_name)) {
      best = row;
    }
  }
  return {std::move(name), best};
}

// The longest name with its direction swapped: the plain scan compares it with every row, long
// prefixes included.
const char kWorstMiss[] = "headset_stereo_speaker_stereo_tx";

std::vector<NameCase> mixed_names() {
  std::vector<NameCase> cases;
  for (const auto& entry : vesk_mapper_table) cases.push_back(name_case(entry.dev_name));
  for (const char* miss :
       {"HANDSET_RX", "Bt_sco_rx", "hdmi_stereo_RX", "handset_rx_", "bt_sco_rxx", "speaker_mono_t",
        "headset_stereo_r", "stereo_rx", "set_rx", "mono_tx", "sco_rx", "", kWorstMiss}) {
    cases.push_back(name_case(miss));
  }
  cases.push_back(name_case(std::string(200, 'h')));
  return cases;
}

// One name is looked up this many times in an iteration, so that the benchmark's own loop
// weighs as little as in the mixed workload.
constexpr std::size_t kBatch = 32;

std::vector<NameCase> repeated(const char* name) {
  return std::vector<NameCase>(kBatch, name_case(name));
}

const std::map<std::string, std::vector<NameCase>>& name_workloads() {
  static const auto* const workloads = new std::map<std::string, std::vector<NameCase>>{
      {"hit_row_0", repeated(vesk_mapper_table[0].dev_name)},
      {"hit_row_20", repeated(vesk_mapper_table[20].dev_name)},
      {"worst_miss", repeated(kWorstMiss)},
      {"mixed", mixed_names()},
  };
  return *workloads;
}

using NameLookup = int32_t (*)(const char*, int32_t*) noexcept;

void by_name(benchmark::State& state, NameLookup lookup, const std::vector<NameCase>* cases) {
  for (auto _ : state) {
    for (const NameCase& c : *cases) {
      int32_t vesk_id = 0;
      benchmark::DoNotOptimize(lookup(c.name.c_str(), &vesk_id));
      benchmark::DoNotOptimize(vesk_id);
    }
  }
}

void by_name_at_floor(benchmark::State& state, const std::vector<NameCase>* cases) {
  for (auto _ : state) {
    for (const NameCase& c : *cases) {
      int32_t vesk_id = 0;
      benchmark::DoNotOptimize(floor_get_vesk_id(c.name.c_str(), c.floor_row, &vesk_id));
      benchmark::DoNotOptimize(vesk_id);
    }
  }
}

// --- Device ids ----------------------------------------------------------------------------

// A device library that costs nothing: a name's device id is its address. Recording, it also
// notes the names it is asked for, so that the benchmark learns each row's id.
std::vector<const char*>* recording = nullptr;

using DevIdLookup = int32_t (*)(int32_t, int32_t*) noexcept;

int32_t id_of(const char* name) {
  // The address is the id on purpose: distinct for every row and free to compute.
  return static_cast<int32_t>(reinterpret_cast<uintptr_t>(name));  // NOLINT(*-reinterpret-cast)
}

// The device ids of the rows as the lookup passes their names, learnt from a lookup that
// misses.
std::vector<int32_t> learn_row_ids(DevIdLookup lookup) {
  std::vector<const char*> names;
  recording = &names;
  lookup(0, nullptr);
  recording = nullptr;
  std::vector<int32_t> ids;
  ids.reserve(names.size());
  // names was filled through recording, which cppcheck does not follow.
  // cppcheck-suppress knownEmptyContainer
  for (const char* name : names) ids.push_back(id_of(name));
  return ids;
}

void by_dev_id(benchmark::State& state, DevIdLookup lookup, const std::string& workload) {
  const std::vector<int32_t> ids = learn_row_ids(lookup);
  if (ids.size() != kRowCount) {
    state.SkipWithError("the lookup did not ask about every row");
    return;
  }
  int32_t dev_id = 0;
  if (workload == "row_0") dev_id = ids.front();
  if (workload == "row_20") dev_id = ids.back();
  if (workload == "miss") {
    dev_id = 1;
    for (const int32_t id : ids) dev_id += id == dev_id ? 1 : 0;  // an id no row has
  }
  for (auto _ : state) {
    for (std::size_t i = 0; i < kBatch; ++i) {
      int32_t vesk_id = 0;
      benchmark::DoNotOptimize(lookup(dev_id, &vesk_id));
      benchmark::DoNotOptimize(vesk_id);
    }
  }
}

// --- Ratios --------------------------------------------------------------------------------

// Google Benchmark's console table, then each candidate's median CPU time as a ratio to its
// workload's floor.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit RatioReporter(bool color) : ConsoleReporter(color ? OO_Defaults : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        medians_[run.run_name.function_name] = run.GetAdjustedCPUTime();
      }
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\nmedian CPU time as a ratio to the floor\n");
    std::printf("%-32s %-12s %s\n", "workload", "candidate", "ratio");
    for (const auto& [name, median] : medians_) {
      const std::size_t slash = name.rfind('/');
      const std::string workload = name.substr(0, slash);
      const std::string floor =
          workload + (name.rfind("dev_id/", 0) == 0 ? "/plain_loop" : "/floor");
      const auto found = medians_.find(floor);
      if (found == medians_.end() || found->second <= 0) continue;
      std::printf("%-32s %-12s %.2f\n", workload.c_str(), name.substr(slash + 1).c_str(),
                  median / found->second);
    }
  }

 private:
  std::map<std::string, double> medians_;
};

void register_benchmarks() {
  for (const auto& [workload, cases] : name_workloads()) {
    const std::string prefix = "name/" + workload + "/";
    benchmark::RegisterBenchmark((prefix + "library").c_str(), by_name,
                                 &vesk_mapper_get_vesk_id_from_dev_name, &cases);
    benchmark::RegisterBenchmark((prefix + "plain_scan").c_str(), by_name, &plain_scan_get_vesk_id,
                                 &cases);
    benchmark::RegisterBenchmark((prefix + "hash_map").c_str(), by_name, &hash_map_get_vesk_id,
                                 &cases);
    benchmark::RegisterBenchmark((prefix + "floor").c_str(), by_name_at_floor, &cases);
  }
  for (const std::string workload : {"row_0", "row_20", "miss"}) {
    const std::string prefix = "dev_id/" + workload + "/";
    benchmark::RegisterBenchmark((prefix + "library").c_str(), by_dev_id,
                                 &vesk_mapper_get_vesk_id_from_dev_id, workload);
    benchmark::RegisterBenchmark((prefix + "plain_loop").c_str(), by_dev_id,
                                 &plain_loop_get_vesk_id_from_dev_id, workload);
  }
}

}  // namespace

extern "C" int32_t dral_get_device(const char* name) {
  if (recording != nullptr) recording->push_back(name);
  return id_of(name);
}

int main(int argc, char** argv) {
  // By default, medians of many short repetitions run in random order, so that a slow spell of
  // the machine does not fall on one candidate alone. Flags given on the command line come later
  // and win.
  std::string defaults[] = {"--benchmark_repetitions=30", "--benchmark_min_time=0.05",
                            "--benchmark_enable_random_interleaving=true",
                            "--benchmark_report_aggregates_only=true"};
  std::vector<char*> args = {argv[0]};
  for (std::string& flag : defaults) args.push_back(flag.data());
  for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  register_benchmarks();
  RatioReporter reporter(isatty(STDOUT_FILENO) != 0);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
