// SPDX-License-Identifier: Apache-2.0
// Makes the rows of crafted_tables.h: endpoint names chosen, through the name index's own hash
// (src/index_search.h), against seeds that do not depend on the names: the search's seeds under
// FixedSeeds' digest, {0, 0}, in place of the digest of the table's own rows. Such seeds can be
// beaten by names chosen against them; the library's search draws its seeds from the table's
// digest, which every name chosen changes, and builds every table here. From the repository's
// root:
//
//   g++ -std=c++17 -O2 -Isrc -Itests/support tests/support/craft_against_seeds.cpp -o craft
//   ./craft
//
// It prints, in about 12 s, the four tables' arrays, a row a line, each after comments that say
// what it beats, and last the token of FallbackAt128; crafted_tables.h holds them as clang-format
// packs them. It reads nothing, and prints the same rows at every run while the hash and FixedSeeds
// stay as they are. The first three tables' names have one form,
// "speaker_protected_feedback_<token>_rx" (or "_tx"), whose tokens, four letters or digits, are
// tried in order from "aaaa": every name has a last word of its own, so that the names pair with no
// other row, and the chosen words stay those of the rows that they join.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <string>
#include <vector>

#include "crafted_tables.h"
#include "generated_tables.h"
#include "index_search.h"

namespace {

using vesk_mapper::IndexFor;
using vesk_mapper::NameIndex;
using vesk_mapper::index_search::ChosenWords;
using vesk_mapper::index_search::ConstantLoad;
using vesk_mapper::index_search::seeded;

// The digest whose seeds the names are chosen against, in place of a table's own.
constexpr const vesk_mapper::index_search::Digest& kFixedSeeds = generated::FixedSeeds::kDigest;

constexpr char kSymbols[] = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kSymbolCount = 36;
constexpr std::size_t kTokens = kSymbolCount * kSymbolCount * kSymbolCount * kSymbolCount;

// Name number n of the form above: token n / 2, direction n % 2.
std::string crafted_name(std::size_t n) {
  std::string token;
  for (std::size_t rest = n / 2, i = 0; i < 4; ++i, rest /= kSymbolCount) {
    token.insert(token.begin(), kSymbols[rest % kSymbolCount]);
  }
  return "speaker_protected_feedback_" + token + (n % 2 == 0 ? "_rx" : "_tx");
}

// The NH sum of name's key under index's coefficients, as the search computes it.
template <typename Index>
std::uint64_t sum_of(const Index& index, const std::string& name) {
  return index.template key_sum<ConstantLoad, false>(name.c_str(), name.size(), index.coefficients);
}

// The bucket that index puts name in.
template <typename Index>
std::size_t bucket_of(const Index& index, const std::string& name) {
  return Index::template top_bits<Index::kBucketBits>(sum_of(index, name),
                                                      index.coefficients[Index::kMultiplierAt]);
}

void print_rows(const char* array, const std::vector<std::string>& names, int first_id) {
  std::printf("inline constexpr vesk_mapper::vesk_mapper_entry %s[] = {\n", array);
  for (std::size_t i = 0; i < names.size(); ++i) {
    std::printf("    {\"%s\", %d},\n", names[i].c_str(), first_id + static_cast<int>(i));
  }
  std::printf("};\n\n");
}

// The shipped rows, then a name for each of the seeds without buckets that places them in 2^kBits
// slots: the first name, in order, whose home under that seed is some row's. A name only adds
// homes, so a seed that it defeats stays defeated. The names are kept only where the table that
// they make has 2^kBits slots without buckets, as IndexFor gives it.
template <unsigned kBits>
bool against_flat_seeds_in() {
  using Shipped = IndexFor<generated::ShippedRows>;
  using Flat = NameIndex<Shipped::kChosenWords.count, kBits, 0>;
  std::vector<std::string> rows;
  for (const auto& row : generated::kShippedRows) rows.emplace_back(row.dev_name);
  std::vector<std::string> added;
  std::string said;
  std::size_t next = 0;
  for (std::size_t seed = 0; seed < vesk_mapper::index_search::kSeedsWithoutBuckets; ++seed) {
    const Flat index = seeded<Flat>(Shipped::kChosenWords, kFixedSeeds, seed);
    const std::uint64_t multiplier = index.coefficients[Flat::kMultiplierAt];
    std::vector<bool> taken(Flat::kSlotCount);
    bool placed = true;
    for (const std::string& row : rows) {
      const std::size_t slot = Flat::template top_bits<kBits>(sum_of(index, row), multiplier);
      placed = placed && !taken[slot];
      taken[slot] = true;
    }
    if (!placed) continue;
    for (;; ++next) {
      const std::string name = crafted_name(next);
      if (taken[Flat::template top_bits<kBits>(sum_of(index, name), multiplier)]) break;
    }
    said += "// seed " + std::to_string(seed) + " without buckets: defeated by " +
            crafted_name(next) + "\n";
    rows.push_back(crafted_name(next));
    added.push_back(crafted_name(next++));
  }
  const std::size_t count = rows.size();
  const unsigned fewest = 2 + vesk_mapper::bits_for(count);
  if (vesk_mapper::index_search::slot_bits_without_buckets(count, fewest) != kBits) return false;
  std::printf("// %zu rows, %zu slots without buckets\n%s", count, Flat::kSlotCount, said.c_str());
  print_rows("kAgainstFlatSeeds", added, 101);
  return true;
}
void against_flat_seeds() {
  if (!against_flat_seeds_in<7>() && !against_flat_seeds_in<8>() && !against_flat_seeds_in<9>() &&
      !against_flat_seeds_in<10>()) {
    std::fprintf(stderr, "no slot count agrees with the rows added\n");
    std::exit(1);
  }
}

// kRows names, each in bucket 0 under at least two of seeds 0 to kSeeds - 1, so that each of
// those seeds' bucket 0 holds about 2 kRows / kSeeds rows: more than its 256 candidate
// multipliers can place, even in the empty table where the largest bucket goes first. Each
// seed so defeated is said, with its rows in bucket 0.
template <std::size_t kRows, std::size_t kSeeds>
void against_bucketed_seeds(const char* array) {
  constexpr unsigned kSlotBits = 2 + vesk_mapper::bits_for(kRows);
  using Index = NameIndex<0, kSlotBits, kSlotBits - 4>;
  std::vector<Index> indexes;
  for (std::size_t seed = 0; seed < kSeeds; ++seed) {
    indexes.push_back(seeded<Index>({}, kFixedSeeds, seed));
  }
  std::vector<std::string> names;
  for (std::size_t n = 0; names.size() < kRows && n < 2 * kTokens; ++n) {
    const std::string name = crafted_name(n);
    std::size_t hits = 0;
    for (const Index& index : indexes) hits += bucket_of(index, name) == 0;
    if (hits >= 2) names.push_back(name);
  }
  for (std::size_t seed = 0; seed < kSeeds; ++seed) {
    std::vector<std::uint64_t> sum;
    std::vector<std::size_t> members;
    for (const std::string& name : names) {
      if (bucket_of(indexes[seed], name) == 0) members.push_back(sum.size());
      sum.push_back(sum_of(indexes[seed], name));
    }
    std::size_t candidate = 0;
    for (; candidate < vesk_mapper::index_search::kCandidateMultipliers; ++candidate) {
      Index index{};
      bool taken[Index::kSlotCount] = {};
      if (vesk_mapper::index_search::put_bucket(
              index, taken, sum.data(), members.data(), members.size(),
              vesk_mapper::index_search::candidate_multiplier(kFixedSeeds, seed, candidate))) {
        break;
      }
    }
    std::printf("// seed %zu: %zu rows in bucket 0, %s\n", seed, members.size(),
                candidate == vesk_mapper::index_search::kCandidateMultipliers
                    ? "which no candidate multiplier places"
                    : "PLACED: the seed is not defeated");
  }
  print_rows(array, names, 0);
}

// 128 names that no fixed seed places: for each seed with buckets (seed s's coefficients are the
// same without them), two names whose NH sums are equal, so that every multiplier gives them one
// home. They share their last word and differ in the word at offset 8, the one word chosen
// for them. NH multiplies a = lo + x by b = hi + y, 32-bit sums, for the word's halves lo and hi
// and the word's coefficient's halves x and y. For a ratio w / v, the words whose sums are
// (a, b w / v) and (a w / v, b) have the same product: found, over the halves of letters and
// digits in order, for the first of the ratios 2/1, 1/2, 3/1, 1/3, 4/1, 3/2, ... for which
// both exist. A half whose sum w / v divides has a partner of letters and digits with a
// probability of about 1/2560, except where the bytes' carries rule it out, as they often do
// for 2/1, which moves each byte on its own; so a seed takes at most some tens of millions of
// tries, and the 64 seeds about 12 s.
bool letters_and_digits(std::uint32_t half) {
  for (int byte = 0; byte < 4; ++byte, half >>= 8) {
    const char c = static_cast<char>(half & 0xff);
    if (c == '\0' || std::strchr(kSymbols, c) == nullptr) return false;
  }
  return true;
}
std::uint32_t half_of(std::size_t n) {
  std::uint32_t half = 0;
  for (int byte = 0; byte < 4; ++byte, n /= kSymbolCount) {
    half |= std::uint32_t{static_cast<unsigned char>(kSymbols[n % kSymbolCount])} << 8 * byte;
  }
  return half;
}
// The first half, in order, whose sum with coefficient times w / v is another half's sum, and
// that half; or nothing.
struct HalfPair {
  bool found;
  std::uint32_t half;
  std::uint32_t scaled;
};
HalfPair scaled_half(std::uint32_t coefficient, std::uint64_t v, std::uint64_t w) {
  for (std::size_t n = 0; n < kTokens; ++n) {
    const std::uint32_t half = half_of(n);
    const std::uint32_t sum = half + coefficient;
    if (sum % v != 0 || sum / v * w > UINT32_MAX) continue;
    const std::uint32_t scaled = static_cast<std::uint32_t>(sum / v * w) - coefficient;
    if (letters_and_digits(scaled)) return {true, half, scaled};
  }
  return {false, 0, 0};
}
std::string word_name(std::uint32_t lo, std::uint32_t hi) {
  char word[9] = {};
  for (int byte = 0; byte < 4; ++byte) {
    word[byte] = static_cast<char>(lo >> 8 * byte);
    word[4 + byte] = static_cast<char>(hi >> 8 * byte);
  }
  return std::string("speaker_") + word + "_feedback_rx";
}
void unbuildable() {
  // The index of 128 rows, as IndexFor makes it, and the word that the search chooses for
  // these names: their neighbours differ first in bytes 8 to 15, some at byte 8.
  using Index = NameIndex<1, 9, 5>;
  const ChosenWords chosen{1, {8}};
  std::vector<std::string> names;
  for (std::size_t seed = 0; seed < vesk_mapper::index_search::kSeedsWithBuckets; ++seed) {
    const Index index = seeded<Index>(chosen, kFixedSeeds, seed);
    const std::uint64_t coefficient = index.coefficients[1];
    bool found = false;
    for (std::uint64_t sum = 3; !found; ++sum) {
      for (std::uint64_t w = sum - 1; w >= 1 && !found; --w) {
        const std::uint64_t v = sum - w;
        if (std::gcd(v, w) != 1) continue;
        const HalfPair lo = scaled_half(static_cast<std::uint32_t>(coefficient), v, w);
        if (!lo.found) continue;
        const HalfPair hi = scaled_half(static_cast<std::uint32_t>(coefficient >> 32), v, w);
        if (!hi.found) continue;
        const std::string a = word_name(lo.half, hi.scaled);
        const std::string b = word_name(lo.scaled, hi.half);
        if (sum_of(index, a) != sum_of(index, b)) {
          std::fprintf(stderr, "seed %zu: the sums differ\n", seed);
          std::exit(1);
        }
        std::printf("// seed %zu: %s and %s, one sum (ratio %llu/%llu)\n", seed, a.c_str(),
                    b.c_str(), static_cast<unsigned long long>(w),
                    static_cast<unsigned long long>(v));
        names.push_back(a);
        names.push_back(b);
        found = true;
      }
    }
  }
  print_rows("kUnbuildable", names, 0);
}

}  // namespace

// generated::kFallbackToken: the first token for which no seed without buckets, drawn from the
// table's own digest as the library draws it, gives every row of generated::FallbackAt128 a home
// of its own. The token's row has a last word of its own, so the table's chosen words are the
// same at every token.
void fallback_token() {
  using Facts = IndexFor<generated::FallbackAt128>;
  using Flat = Facts::WithoutBuckets;
  for (std::size_t token = 0; token < kTokens; ++token) {
    std::vector<vesk_mapper::vesk_mapper_entry> rows;
    vesk_mapper::index_search::Digest digest = vesk_mapper::index_search::kFirstDigest;
    for (std::size_t n = 0; n < generated::kFallbackRows; ++n) {
      rows.push_back(generated::fallback_row(n, token));
      digest = vesk_mapper::index_search::digest_with(digest, rows.back().dev_name,
                                                      std::strlen(rows.back().dev_name));
    }
    bool placed = false;
    for (std::size_t seed = 0; seed < vesk_mapper::index_search::kSeedsWithoutBuckets && !placed;
         ++seed) {
      const Flat index = seeded<Flat>(Facts::kChosenWords, digest, seed);
      std::vector<bool> taken(Flat::kSlotCount);
      placed = true;
      for (const auto& row : rows) {
        const std::size_t home = index.template home_of<ConstantLoad, Facts::kMayBeShort>(
            row.dev_name, std::strlen(row.dev_name), index);
        placed = placed && !taken[home];
        taken[home] = true;
      }
    }
    if (!placed) {
      std::printf("inline constexpr std::size_t kFallbackToken = %zu;\n", token);
      return;
    }
  }
  std::fprintf(stderr, "no token leaves the table to buckets\n");
  std::exit(1);
}

int main() {
  against_flat_seeds();
  against_bucketed_seeds<256, 3>("kAgainstSeeds256");
  against_bucketed_seeds<512, 4>("kAgainstSeeds512");
  unbuildable();
  fallback_token();
}
