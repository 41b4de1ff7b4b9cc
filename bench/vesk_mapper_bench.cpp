// SPDX-License-Identifier: Apache-2.0
// The library's lookups against the candidates of candidates.h, all called through shared
// objects, over the shipped table and a generated table of 256 names. After Google Benchmark's
// table it prints each candidate's median as a ratio to its workload's floor.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "candidates.h"
#include "vesk_mapper.h"

namespace {

struct NameCase {
  std::string name;
  std::size_t floor_row;  // the one row that could match: the one sharing the longest prefix
};
using Workload = std::vector<NameCase>;

// A table's workloads: a hit in its first and its last row, its worst miss (the longest name
// with its direction swapped, or its last letter changed where both directions exist), and a
// mixed cycle of every name and typical misses. A single name is looked up 32 times in an
// iteration, so that the benchmark's own loop weighs as little as in the mixed cycle.
std::map<std::string, Workload> workloads(const vesk_mapper::vesk_mapper_entry* rows,
                                          std::size_t count) {
  const auto name_case = [&](const std::string& name) {
    NameCase c{name, 0};
    std::size_t best = 0;
    for (std::size_t row = 0; row < count; ++row) {
      std::size_t shared = 0;
      while (shared < name.size() && name[shared] == rows[row].dev_name[shared]) ++shared;
      if (shared > best) best = shared, c.floor_row = row;
    }
    return c;
  };
  std::string worst = rows[0].dev_name;
  for (std::size_t row = 1; row < count; ++row) {
    if (std::string(rows[row].dev_name).size() > worst.size()) worst = rows[row].dev_name;
  }
  char& direction = worst.at(worst.size() - 2);  // every name ends in _rx or _tx
  direction = direction == 'r' ? 't' : 'r';
  if (name_case(worst).name == rows[name_case(worst).floor_row].dev_name) worst.back() = 'y';

  Workload mixed;
  for (std::size_t row = 0; row < count; ++row) mixed.push_back(name_case(rows[row].dev_name));
  for (const std::string miss :
       {"HANDSET_RX", "Bt_sco_rx", "hdmi_stereo_RX", "handset_rx_", "bt_sco_rxx", "speaker_mono_t",
        "headset_stereo_r", "stereo_rx", "set_rx", "mono_tx", "sco_rx", ""}) {
    mixed.push_back(name_case(miss));
  }
  mixed.push_back(name_case(worst));
  mixed.push_back(name_case(std::string(200, 'h')));
  return {
      {"hit_row_0", Workload(32, name_case(rows[0].dev_name))},
      {"hit_row_" + std::to_string(count - 1), Workload(32, name_case(rows[count - 1].dev_name))},
      {"worst_miss", Workload(32, name_case(worst))},
      {"mixed", mixed}};
}

void by_name(benchmark::State& state, NameLookup lookup, const Workload& cases) {
  for (auto _ : state) {
    for (const NameCase& c : cases) {
      int32_t vesk_id = 0;
      benchmark::DoNotOptimize(lookup(c.name.c_str(), &vesk_id));
      benchmark::DoNotOptimize(vesk_id);
    }
  }
}

void at_floor(benchmark::State& state, FloorLookup lookup, const Workload& cases) {
  for (auto _ : state) {
    for (const NameCase& c : cases) {
      int32_t vesk_id = 0;
      benchmark::DoNotOptimize(lookup(c.name.c_str(), c.floor_row, &vesk_id));
      benchmark::DoNotOptimize(vesk_id);
    }
  }
}

// A device library that costs nothing: a row's device id is the address of its name. While
// recording, it also notes the names it is asked for.
std::vector<const char*>* recording = nullptr;
int32_t id_of(const char* name) {
  return static_cast<int32_t>(reinterpret_cast<uintptr_t>(name));  // NOLINT(*-reinterpret-cast)
}

// The device ids of a workload, as the lookup's own names give them: learnt from a miss.
int32_t dev_id_for(int32_t (*lookup)(int32_t, int32_t*) noexcept, const std::string& workload) {
  std::vector<const char*> names;
  recording = &names;
  lookup(0, nullptr);
  recording = nullptr;
  // names was filled through recording, which cppcheck does not follow.
  // cppcheck-suppress containerOutOfBounds
  if (workload == "row_0") return id_of(names.front());
  // cppcheck-suppress containerOutOfBounds
  if (workload == "row_20") return id_of(names.back());
  int32_t unused = 1;
  for (const char* name : names) unused += id_of(name) == unused ? 1 : 0;
  return unused;
}

void by_dev_id(benchmark::State& state, int32_t (*lookup)(int32_t, int32_t*) noexcept,
               const std::string& workload) {
  const int32_t dev_id = dev_id_for(lookup, workload);
  for (auto _ : state) {
    for (int i = 0; i < 32; ++i) {
      int32_t vesk_id = 0;
      benchmark::DoNotOptimize(lookup(dev_id, &vesk_id));
      benchmark::DoNotOptimize(vesk_id);
    }
  }
}

// Google Benchmark's console table, then each median as a ratio to its workload's floor.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) != 0 ? OO_Defaults : OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.aggregate_name == "median")
        medians_[run.run_name.function_name] = run.GetAdjustedCPUTime();
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\nmedian CPU time as a ratio to the floor\n%-26s %-12s %s\n", "workload",
                "candidate", "ratio");
    for (const auto& [name, median] : medians_) {
      const std::string workload = name.substr(0, name.rfind('/'));
      const auto floor = medians_.find(workload + (name[0] == 'd' ? "/plain_loop" : "/floor"));
      if (floor == medians_.end() || floor->second <= 0) continue;
      std::printf("%-26s %-12s %.2f\n", workload.c_str(), name.substr(workload.size() + 1).c_str(),
                  median / floor->second);
    }
  }

 private:
  std::map<std::string, double> medians_;
};

}  // namespace

extern "C" int32_t dral_get_device(const char* name) {
  if (recording != nullptr) recording->push_back(name);
  return id_of(name);
}

int main(int argc, char** argv) {
  // By default, medians of many short repetitions run in random order, so that a slow spell of
  // the machine does not fall on one candidate alone; flags given on the command line win.
  std::vector<char*> args = {argv[0]};
  std::string defaults[] = {"--benchmark_repetitions=30", "--benchmark_min_time=0.05",
                            "--benchmark_enable_random_interleaving=true",
                            "--benchmark_report_aggregates_only=true"};
  for (std::string& flag : defaults) args.push_back(flag.data());
  args.insert(args.end(), argv + 1, argv + argc);
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;

  static const auto shipped =
      workloads(vesk_mapper::vesk_mapper_table, std::size(vesk_mapper::vesk_mapper_table));
  static const auto wide = workloads(Wide::rows, std::size(Wide::rows));
  for (const auto& [workload, cases] : shipped) {
    const std::string prefix = "name/" + workload + "/";
    benchmark::RegisterBenchmark((prefix + "library").c_str(), by_name,
                                 vesk_mapper_get_vesk_id_from_dev_name, cases);
    benchmark::RegisterBenchmark((prefix + "plain_scan").c_str(), by_name, plain_scan, cases);
    benchmark::RegisterBenchmark((prefix + "hash_map").c_str(), by_name, hash_map, cases);
    benchmark::RegisterBenchmark((prefix + "floor").c_str(), at_floor, floor_of_table, cases);
  }
  for (const auto& [workload, cases] : wide) {
    const std::string prefix = "wide_name/" + workload + "/";
    benchmark::RegisterBenchmark((prefix + "library").c_str(), by_name, wide_library, cases);
    benchmark::RegisterBenchmark((prefix + "plain_scan").c_str(), by_name, wide_plain_scan, cases);
    benchmark::RegisterBenchmark((prefix + "floor").c_str(), at_floor, wide_floor, cases);
  }
  for (const std::string workload : {"row_0", "row_20", "miss"}) {
    const std::string prefix = "dev_id/" + workload + "/";
    benchmark::RegisterBenchmark((prefix + "library").c_str(), by_dev_id,
                                 vesk_mapper_get_vesk_id_from_dev_id, workload);
    benchmark::RegisterBenchmark((prefix + "plain_loop").c_str(), by_dev_id, plain_loop, workload);
  }
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
