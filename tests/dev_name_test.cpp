// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "documented_endpoints.h"
#include "vesk_mapper.h"

namespace {

using documented::Endpoint;
using documented::kEndpoints;
using documented::kUntouched;

class EveryEndpointByName : public ::testing::TestWithParam<Endpoint> {};

TEST_P(EveryEndpointByName, StoresItsDocumentedId) {
  int32_t vesk_id = kUntouched;
  ASSERT_EQ(vesk_mapper_get_vesk_id_from_dev_name(GetParam().name, &vesk_id), 0);
  EXPECT_EQ(vesk_id, GetParam().vesk_id);
}

TEST_P(EveryEndpointByName, IsFoundWithANullOutPointer) {
  EXPECT_EQ(vesk_mapper_get_vesk_id_from_dev_name(GetParam().name, nullptr), 0);
}

INSTANTIATE_TEST_SUITE_P(DocumentedTable, EveryEndpointByName, ::testing::ValuesIn(kEndpoints));

// Names that are not in the table: near misses of every row, endings of other names, and
// strings no row could ever hold.
std::vector<std::string> misses() {
  std::vector<std::string> names = {
      "",
      " ",
      "handset",  // row 0's first seven characters
      "handset_rx ",
      " handset_rx",
      "handset_rx\n",
      "Handset_rx",
      "handset_Rx",
      "_rx",
      "_tx",
      "rx",
      "set_rx",     // an ending of rows 0, 4 and 7
      "stereo_rx",  // an ending of six rows
      "sco_rx",     // an ending of row 15
      "mono_tx",    // an ending of rows 3, 5 and 14
      "dual_mic_endfire_tx",
      "headset_stereo",
      "headset_stereo_speaker",
      "bt_sco",
      "bt_sco_r",
      "bt_sco_rxbt_sco_rx",
      "handset_rxhandset_tx",
      "handset-rx",
      "handset_rx\xff",
      "\xc3\xa9handset_rx",
      std::string(79, 'a'),
      std::string(80, 'a'),
      std::string("headset_stereo_speaker_stereo_rx") + std::string(48, '_'),  // 80 characters
      std::string(4096, 'h'),
  };
  for (const Endpoint& endpoint : kEndpoints) {
    const std::string name = endpoint.name;
    std::string upper = name;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    names.push_back(upper);
    names.push_back(name + "x");
    names.push_back(name + "_");
    names.push_back(name.substr(0, name.size() - 1));
    names.push_back(name.substr(1));
    names.push_back(name + std::string(80, 'x'));
  }
  return names;
}

class NameNotInTable : public ::testing::TestWithParam<std::string> {};

TEST_P(NameNotInTable, FailsAndLeavesTheCallersIntegerAlone) {
  int32_t vesk_id = kUntouched;
  EXPECT_EQ(vesk_mapper_get_vesk_id_from_dev_name(GetParam().c_str(), &vesk_id), -1);
  EXPECT_EQ(vesk_id, kUntouched);
}

TEST_P(NameNotInTable, FailsWithANullOutPointer) {
  EXPECT_EQ(vesk_mapper_get_vesk_id_from_dev_name(GetParam().c_str(), nullptr), -1);
}

INSTANTIATE_TEST_SUITE_P(Misses, NameNotInTable, ::testing::ValuesIn(misses()));

// The names that differ from a table name in one byte only, or stop short of it.
std::vector<std::string> one_byte_changes_and_prefixes(const std::string& name) {
  std::vector<std::string> near;
  for (std::size_t i = 0; i < name.size(); ++i) {
    near.push_back(name.substr(0, i));
    for (const char other : {'_', 'a', 'x', '\x80'}) {
      if (other == name[i]) continue;
      std::string changed = name;
      changed[i] = other;
      near.push_back(changed);
    }
  }
  return near;
}

// Whatever the lookup reads to pick a row, it must still compare every byte.
TEST(NameLookup, EveryOneByteChangeAndEveryPrefixOfANameMisses) {
  for (const Endpoint& endpoint : kEndpoints) {
    for (const std::string& near : one_byte_changes_and_prefixes(endpoint.name)) {
      int32_t vesk_id = kUntouched;
      EXPECT_EQ(vesk_mapper_get_vesk_id_from_dev_name(near.c_str(), &vesk_id), -1) << near;
      EXPECT_EQ(vesk_id, kUntouched);
    }
  }
}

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

TEST(NameLookup, ASuccessOverwritesAnEarlierAnswer) {
  int32_t vesk_id = kUntouched;
  ASSERT_EQ(vesk_mapper_get_vesk_id_from_dev_name("handset_rx", &vesk_id), 0);
  ASSERT_EQ(vesk_mapper_get_vesk_id_from_dev_name("no_such_rx", &vesk_id), -1);
  EXPECT_EQ(vesk_id, 7);
  ASSERT_EQ(vesk_mapper_get_vesk_id_from_dev_name("anc_headset_stereo_rx", &vesk_id), 0);
  EXPECT_EQ(vesk_id, 26);
}

}  // namespace
