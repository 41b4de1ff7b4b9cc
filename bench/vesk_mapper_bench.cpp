// SPDX-License-Identifier: Apache-2.0
// The library's lookups against the candidates of candidates.h, all called through shared
// objects, over the shipped table, a generated table of 256 names and the shipped rows with
// variant pairs appended. After Google Benchmark's
// table it prints each candidate's time as a ratio to its workload's floor (the bound, for a
// name): the median where the run has repetitions.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "candidates.h"
#include "vesk_mapper.h"

namespace {

struct NameCase {
  std::string name;
  std::size_t told_row;  // the one row that could match: the one sharing the longest prefix
};
using Workload = std::vector<NameCase>;

// name with its middle byte changed, to the first letter that makes it no name of the table.
template <typename IsRow>
std::string middle_byte_changed(const std::string& name, const IsRow& is_row) {
  std::string middle = name;
  for (char c = 'a'; middle == name || is_row(middle); ++c) middle[name.size() / 2] = c;
  return middle;
}

// A table's workloads, all from its own names: a hit in its first and its last row, its worst
// miss (the longest name with its direction swapped, or its last letter changed where both
// directions exist), a cycle of every name and near misses of each, and the same shuffled, as
// callers' traffic comes; every name in turn and shuffled, random misses of the names' lengths,
// and each name with its last or its middle byte changed, shuffled: a repeated miss teaches the
// branch predictor where the comparison stops, and these do not. A lookup that repeats one name
// runs 32 times an iteration, so that the benchmark's own loop weighs as little as in the others.
std::map<std::string, Workload> workloads(const vesk_mapper::vesk_mapper_entry* rows,
                                          std::size_t count) {
  const auto name_case = [&](const std::string& name) {
    NameCase c{name, 0};
    std::size_t best = 0;
    for (std::size_t row = 0; row < count; ++row) {
      std::size_t shared = 0;
      while (shared < name.size() && name[shared] == rows[row].dev_name[shared]) ++shared;
      if (shared > best) best = shared, c.told_row = row;
    }
    return c;
  };
  const auto is_row = [&](const std::string& name) {
    for (std::size_t row = 0; row < count; ++row) {
      if (name == rows[row].dev_name) return true;
    }
    return false;
  };
  std::string worst = rows[0].dev_name;
  for (std::size_t row = 1; row < count; ++row) {
    if (std::string(rows[row].dev_name).size() > worst.size()) worst = rows[row].dev_name;
  }
  char& direction = worst.at(worst.size() - 2);  // every name ends in _rx or _tx
  direction = direction == 'r' ? 't' : 'r';
  if (is_row(worst)) worst.back() = 'y';

  // Fixed orders and draws, so that runs compare.
  std::mt19937 random(20261223);  // NOLINT(cert-msc*)
  Workload cycle;
  Workload hits;
  Workload random_misses;
  Workload middle_byte_misses;
  Workload last_byte_misses;
  for (std::size_t row = 0; row < count; ++row) {
    const std::string name = rows[row].dev_name;
    std::string upper = name;
    upper[0] = static_cast<char>(upper[0] - 'a' + 'A');
    for (const std::string& miss_or_hit :
         {name, upper, name + "_", name.substr(0, name.size() - 1), name.substr(name.find('_'))}) {
      cycle.push_back(name_case(miss_or_hit));
    }
    hits.push_back(NameCase{name, row});
    std::string miss = name;
    for (char& c : miss) c = static_cast<char>('a' + random() % 26);
    random_misses.push_back(name_case(miss));
    middle_byte_misses.push_back(NameCase{middle_byte_changed(name, is_row), row});
    std::string last = name;
    last.back() = 'y';
    last_byte_misses.push_back(NameCase{last, row});
  }
  cycle.push_back(name_case(""));
  cycle.push_back(name_case(worst));
  cycle.push_back(name_case(std::string(200, 'h')));
  const Workload hits_in_turn = hits;
  Workload shuffled = cycle;
  std::shuffle(shuffled.begin(), shuffled.end(), random);
  std::shuffle(hits.begin(), hits.end(), random);
  std::shuffle(middle_byte_misses.begin(), middle_byte_misses.end(), random);
  std::shuffle(last_byte_misses.begin(), last_byte_misses.end(), random);
  return {{"hit_first_row", Workload(32, name_case(rows[0].dev_name))},
          {"hit_last_row", Workload(32, name_case(rows[count - 1].dev_name))},
          {"worst_miss", Workload(32, name_case(worst))},
          {"cycle", cycle},
          {"shuffled", shuffled},
          {"hits_in_turn", hits_in_turn},
          {"hits_shuffled", hits},
          {"random_misses", random_misses},
          {"middle_byte_misses_shuffled", middle_byte_misses},
          {"last_byte_misses_shuffled", last_byte_misses}};
}

// One lookup of each case, its answer kept; a told lookup is told the case's row.
void look_up_each(const Workload& cases, NameLookup lookup) {
  for (const NameCase& c : cases) {
    int32_t vesk_id = 0;
    benchmark::DoNotOptimize(lookup(c.name.c_str(), &vesk_id));
    benchmark::DoNotOptimize(vesk_id);
  }
}
void look_up_each(const Workload& cases, ToldLookup lookup) {
  for (const NameCase& c : cases) {
    int32_t vesk_id = 0;
    benchmark::DoNotOptimize(lookup(c.name.c_str(), c.told_row, &vesk_id));
    benchmark::DoNotOptimize(vesk_id);
  }
}

template <typename Lookup>
void each_case(benchmark::State& state, Lookup lookup, const Workload& cases) {
  for (auto _ : state) look_up_each(cases, lookup);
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

// One workload's candidates, for the interleaved rounds.
struct Contest {
  std::string name;
  const Workload* cases;
  std::vector<std::pair<std::string, NameLookup>> lookups;
  ToldLookup bound;
};
std::vector<Contest> contests;

// Seconds per lookup of cases, passes times over.
template <typename Lookup>
double seconds_per_lookup(const Workload& cases, int passes, Lookup lookup) {
  const auto start = std::chrono::steady_clock::now();
  for (int pass = 0; pass < passes; ++pass) look_up_each(cases, lookup);
  const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
  return taken.count() / passes / static_cast<double>(cases.size());
}

// Rounds in which each candidate, in an order shuffled each round, runs the workload about
// 20,000 lookups long; each time is taken as a ratio to the bound's in the same round, so that
// what the machine does between rounds cancels out. Prints the median ratio and the 10th and
// 90th percentiles.
void run_rounds(int rounds, const char* only) {
  std::mt19937 random(20261225);  // NOLINT(cert-msc*)
  std::printf("%-44s %-10s %s\n", "workload", "candidate", "ratio to the bound: median [p10-p90]");
  for (const Contest& contest : contests) {
    if (std::strstr(contest.name.c_str(), only) == nullptr) continue;
    const Workload& cases = *contest.cases;
    const int passes = std::max(1, 20000 / static_cast<int>(cases.size()));
    const std::size_t count = contest.lookups.size();
    std::vector<std::vector<double>> ratios(count);
    std::vector<std::size_t> order(count + 1);  // count stands for the bound
    for (std::size_t i = 0; i <= count; ++i) order[i] = i;
    std::vector<double> seconds(count + 1);
    for (int round = 0; round < rounds; ++round) {
      std::shuffle(order.begin(), order.end(), random);
      for (const std::size_t i : order) {
        seconds[i] = i == count ? seconds_per_lookup(cases, passes, contest.bound)
                                : seconds_per_lookup(cases, passes, contest.lookups[i].second);
      }
      for (std::size_t i = 0; i < count; ++i) ratios[i].push_back(seconds[i] / seconds[count]);
    }
    for (std::size_t i = 0; i < count; ++i) {
      std::vector<double>& r = ratios[i];
      std::sort(r.begin(), r.end());
      std::printf("%-44s %-10s %.2f [%.2f-%.2f]\n", contest.name.c_str(),
                  contest.lookups[i].first.c_str(), r[r.size() / 2], r[r.size() / 10],
                  r[r.size() * 9 / 10]);
    }
  }
}

void register_names(const std::string& table, const std::map<std::string, Workload>& loads,
                    NameLookup library, NameLookup scan, NameLookup gperf, ToldLookup bound) {
  for (const auto& [workload, cases] : loads) {
    std::string prefix = table;
    prefix.append("/").append(workload);
    floor_of[prefix] = "bound";
    contests.push_back(Contest{prefix, &cases, {{"library", library}}, bound});
#if VESK_BENCH_GPERF
    contests.back().lookups.emplace_back("gperf", gperf);
#endif
    benchmark::RegisterBenchmark((prefix + "/library").c_str(), each_case<NameLookup>, library,
                                 cases);
    benchmark::RegisterBenchmark((prefix + "/plain_scan").c_str(), each_case<NameLookup>, scan,
                                 cases);
#if VESK_BENCH_GPERF
    benchmark::RegisterBenchmark((prefix + "/gperf").c_str(), each_case<NameLookup>, gperf, cases);
#else
    static_cast<void>(gperf);
#endif
    benchmark::RegisterBenchmark((prefix + "/bound").c_str(), each_case<ToldLookup>, bound, cases);
  }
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

  static const auto shipped =
      workloads(vesk_mapper::vesk_mapper_table, std::size(vesk_mapper::vesk_mapper_table));
  static const auto wide = workloads(Wide::rows, std::size(Wide::rows));
  static const auto variants = workloads(Variants::rows, std::size(Variants::rows));
  register_names("name", shipped, vesk_mapper_get_vesk_id_from_dev_name, plain_scan,
                 shipped_gperf_lookup, bound);
  register_names("wide_name", wide, wide_library, wide_plain_scan, wide_gperf_lookup, wide_bound);
  register_names("variants_name", variants, variants_library, variants_plain_scan,
                 variants_gperf_lookup, variants_bound);
  if (rounds > 0) {
    run_rounds(rounds, only);
    return 0;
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
