// SPDX-License-Identifier: Apache-2.0
// The lookup by name, through the shared library, against the documented table.
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "documented_endpoints.h"
#include "near_misses.h"
#include "param_test.h"
#include "vesk_mapper.h"

namespace {

using documented::Endpoint;
using documented::kEndpoints;
using documented::kUntouched;

// The miss rule: -1, with and without an out-pointer, and the caller's integer left alone.
void expect_miss(const std::string& name) {
  int32_t vesk_id = kUntouched;
  EXPECT_EQ(vesk_mapper_get_vesk_id_from_dev_name(name.c_str(), &vesk_id), -1) << readable(name);
  EXPECT_EQ(vesk_id, kUntouched) << readable(name);
  EXPECT_EQ(vesk_mapper_get_vesk_id_from_dev_name(name.c_str(), nullptr), -1) << readable(name);
}

std::string endpoint_name(const ::testing::TestParamInfo<Endpoint>& info) {
  return info.param.name;
}

class EveryEndpoint : public ::testing::TestWithParam<Endpoint> {};

TEST_P(EveryEndpoint, IsFoundWithItsDocumentedIdWithAndWithoutAnOutPointer) {
  int32_t vesk_id = kUntouched;
  ASSERT_EQ(vesk_mapper_get_vesk_id_from_dev_name(GetParam().name, &vesk_id), 0);
  EXPECT_EQ(vesk_id, GetParam().vesk_id);
  EXPECT_EQ(vesk_mapper_get_vesk_id_from_dev_name(GetParam().name, nullptr), 0);
}

// Whatever the lookup reads to pick a row, it must still compare every byte: some of these land
// in the name's own slot.
TEST_P(EveryEndpoint, EveryNearMissOfItsNameMisses) {
  const std::string name = GetParam().name;
  std::string upper = name;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  std::vector<std::string> near = near_misses_of(name);
  near.insert(near.end(), {upper, name.substr(1), " " + name, name + std::string(80, 'x')});
  for (const std::string& miss : near) expect_miss(miss);
}

VESKMAPPER_INSTANTIATE_TEST_SUITE_P(DocumentedTable, EveryEndpoint, ::testing::ValuesIn(kEndpoints),
                                    endpoint_name);

struct Miss {
  const char* why;
  std::string name;
};

// GoogleTest would otherwise print a case as its bytes, the string's unused buffer among them.
void PrintTo(const Miss& miss, std::ostream* out) { *out << miss.why; }

// Names that are not in the table: endings of other names, parts of names, and strings no row
// could ever hold.
std::vector<Miss> misses() {
  return {
      {"empty", ""},
      {"blank", " "},
      {"row_0_s_first_seven_characters", "handset"},
      {"row_0_and_a_newline", "handset_rx\n"},
      {"only_a_direction_rx", "_rx"},
      {"only_a_direction_tx", "_tx"},
      {"rx", "rx"},
      {"ending_of_rows_0_4_and_7", "set_rx"},
      {"ending_of_six_rows", "stereo_rx"},
      {"ending_of_row_15", "sco_rx"},
      {"ending_of_rows_3_5_and_14", "mono_tx"},
      {"ending_of_rows_9_and_10", "dual_mic_endfire_tx"},
      {"start_of_row_4", "headset_stereo"},
      {"start_of_row_17", "headset_stereo_speaker"},
      {"bt_sco", "bt_sco"},
      {"two_names_run_together", "bt_sco_rxbt_sco_rx"},
      {"rows_0_and_1_run_together", "handset_rxhandset_tx"},
      {"hyphen_for_underscore", "handset-rx"},
      {"a_byte_above_ascii_appended", "handset_rx\xff"},
      {"utf_8_before_a_name", "\xc3\xa9handset_rx"},
      {"longest_name_with_its_direction_swapped", "headset_stereo_speaker_stereo_tx"},
      {"seventy_nine_characters", std::string(79, 'a')},
      {"eighty_characters", std::string(80, 'a')},
      {"longest_name_padded_to_80", "headset_stereo_speaker_stereo_rx" + std::string(48, '_')},
      {"a_page", std::string(4096, 'h')},
  };
}

class NotInTable : public ::testing::TestWithParam<Miss> {};

TEST_P(NotInTable, Misses) { expect_miss(GetParam().name); }

VESKMAPPER_INSTANTIATE_TEST_SUITE_P(Misses, NotInTable, ::testing::ValuesIn(misses()),
                                    [](const ::testing::TestParamInfo<Miss>& info) {
                                      return info.param.why;
                                    });

TEST(NameLookup, NullNameFailsAndStoresNothing) {
  int32_t vesk_id = kUntouched;
  EXPECT_EQ(vesk_mapper_get_vesk_id_from_dev_name(nullptr, &vesk_id), -1);
  EXPECT_EQ(vesk_id, kUntouched);
  EXPECT_EQ(vesk_mapper_get_vesk_id_from_dev_name(nullptr, nullptr), -1);
}

TEST(NameLookup, IgnoresWhatFollowsTheTerminator) {
  const char buffer[] = "bt_sco_rx\0garbage";
  int32_t vesk_id = kUntouched;
  ASSERT_EQ(vesk_mapper_get_vesk_id_from_dev_name(buffer, &vesk_id), 0);
  EXPECT_EQ(vesk_id, 22);
}

TEST(NameLookup, ASuccessOverwritesAnEarlierAnswerAndAMissDoesNot) {
  int32_t vesk_id = kUntouched;
  ASSERT_EQ(vesk_mapper_get_vesk_id_from_dev_name("handset_rx", &vesk_id), 0);
  ASSERT_EQ(vesk_mapper_get_vesk_id_from_dev_name("no_such_rx", &vesk_id), -1);
  EXPECT_EQ(vesk_id, 7);
  ASSERT_EQ(vesk_mapper_get_vesk_id_from_dev_name("anc_headset_stereo_rx", &vesk_id), 0);
  EXPECT_EQ(vesk_id, 26);
}

}  // namespace
