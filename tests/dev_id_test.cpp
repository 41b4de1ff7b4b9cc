// SPDX-License-Identifier: Apache-2.0
// The lookup by device id, through the shared library, against a fake device library.
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "documented_endpoints.h"
#include "fake_dral.h"
#include "param_test.h"
#include "vesk_mapper.h"

namespace {

using documented::kEndpoints;
using documented::kRowCount;
using documented::kUntouched;
using documented::names_of_rows_up_to;

constexpr int32_t kFirstDevId = 1000;
constexpr int32_t kUnusedDevId = 999;

class DevIdLookup : public ::testing::Test {
 protected:
  void SetUp() override { dral_.number_rows_from(kFirstDevId); }
  FakeDral dral_;
};

class DevIdOfRow : public DevIdLookup, public ::testing::WithParamInterface<std::size_t> {};

// A null out-pointer does not shorten the scan: the same calls, in the same order.
TEST_P(DevIdOfRow, StoresThatRowsIdAfterAskingRowsUpToItInOrder) {
  const std::size_t row = GetParam();
  const int32_t dev_id = kFirstDevId + static_cast<int32_t>(row);
  int32_t vesk_id = kUntouched;
  ASSERT_EQ(vesk_mapper_get_vesk_id_from_dev_id(dev_id, &vesk_id), 0);
  EXPECT_EQ(vesk_id, kEndpoints[row].vesk_id);
  EXPECT_EQ(dral_.calls(), names_of_rows_up_to(row));

  dral_.clear_calls();
  ASSERT_EQ(vesk_mapper_get_vesk_id_from_dev_id(dev_id, nullptr), 0);
  EXPECT_EQ(dral_.calls(), names_of_rows_up_to(row));
}

VESKMAPPER_INSTANTIATE_TEST_SUITE_P(EveryRow, DevIdOfRow,
                                    ::testing::Range<std::size_t>(0, kRowCount),
                                    [](const ::testing::TestParamInfo<std::size_t>& info) {
                                      return std::string(kEndpoints[info.param].name);
                                    });

TEST_F(DevIdLookup, MissAsksAboutEveryRowOnceAndStoresNothing) {
  int32_t vesk_id = kUntouched;
  EXPECT_EQ(vesk_mapper_get_vesk_id_from_dev_id(kUnusedDevId, &vesk_id), -1);
  EXPECT_EQ(vesk_id, kUntouched);
  EXPECT_EQ(dral_.calls(), names_of_rows_up_to(kRowCount - 1));

  dral_.clear_calls();
  EXPECT_EQ(vesk_mapper_get_vesk_id_from_dev_id(kUnusedDevId, nullptr), -1);
  EXPECT_EQ(dral_.calls(), names_of_rows_up_to(kRowCount - 1));
}

TEST_F(DevIdLookup, EarlierRowWinsWhenTwoRowsShareADeviceId) {
  dral_.set("speaker_mono_tx", 7);                // row 3, vesk ID 11
  dral_.set("speaker_dual_mic_broadside_tx", 7);  // row 12, vesk ID 12
  int32_t vesk_id = kUntouched;
  ASSERT_EQ(vesk_mapper_get_vesk_id_from_dev_id(7, &vesk_id), 0);
  EXPECT_EQ(vesk_id, 11);
  EXPECT_EQ(dral_.calls(), names_of_rows_up_to(3));
}

TEST_F(DevIdLookup, ValueForUnknownNamesIsAnsweredByTheFirstUnknownRow) {
  dral_.forget("headset_mono_tx");  // row 5, vesk ID 8
  dral_.forget("hdmi_stereo_rx");   // row 19
  int32_t vesk_id = kUntouched;
  ASSERT_EQ(vesk_mapper_get_vesk_id_from_dev_id(FakeDral::kDefaultUnknownId, &vesk_id), 0);
  EXPECT_EQ(vesk_id, 8);
  EXPECT_EQ(dral_.calls(), names_of_rows_up_to(5));
}

TEST_F(DevIdLookup, AsksAfreshOnEveryCall) {
  int32_t vesk_id = kUntouched;
  ASSERT_EQ(vesk_mapper_get_vesk_id_from_dev_id(kFirstDevId + 3, &vesk_id), 0);
  EXPECT_EQ(vesk_id, 11);

  dral_.set("speaker_mono_tx", 2003);                         // row 3 moves away...
  dral_.set("handset_dual_mic_endfire_tx", kFirstDevId + 3);  // ...and row 9 takes its id
  dral_.clear_calls();
  ASSERT_EQ(vesk_mapper_get_vesk_id_from_dev_id(kFirstDevId + 3, &vesk_id), 0);
  EXPECT_EQ(vesk_id, 6);
  EXPECT_EQ(dral_.calls(), names_of_rows_up_to(9));

  dral_.set("handset_dual_mic_endfire_tx", kFirstDevId + 9);
  dral_.clear_calls();
  vesk_id = kUntouched;
  EXPECT_EQ(vesk_mapper_get_vesk_id_from_dev_id(kFirstDevId + 3, &vesk_id), -1);
  EXPECT_EQ(vesk_id, kUntouched);
  EXPECT_EQ(dral_.calls().size(), kRowCount);
}

// Device ids are compared as whole 32-bit values: every value can match, and a value that
// differs from a row's in any one bit does not.
class DevIdValue : public ::testing::TestWithParam<int32_t> {};

TEST_P(DevIdValue, MatchesOnlyInAllThirtyTwoBits) {
  const int32_t dev_id = GetParam();
  // Every other row gets a value two bits away, so that no single-bit neighbour matches either.
  FakeDral dral;
  for (const auto& endpoint : kEndpoints) dral.set(endpoint.name, dev_id ^ 0x3);
  dral.set("anc_headset_stereo_rx", dev_id);  // row 20, vesk ID 26

  int32_t vesk_id = kUntouched;
  ASSERT_EQ(vesk_mapper_get_vesk_id_from_dev_id(dev_id, &vesk_id), 0);
  EXPECT_EQ(vesk_id, 26);

  for (int bit = 0; bit < 32; ++bit) {
    const auto neighbour = static_cast<int32_t>(static_cast<uint32_t>(dev_id) ^ (1U << bit));
    vesk_id = kUntouched;
    EXPECT_EQ(vesk_mapper_get_vesk_id_from_dev_id(neighbour, &vesk_id), -1) << "bit " << bit;
    EXPECT_EQ(vesk_id, kUntouched);
  }
}

VESKMAPPER_INSTANTIATE_TEST_SUITE_P(
    Values, DevIdValue,
    ::testing::Values(std::numeric_limits<int32_t>::min(), -65536, -256, -2, -1, 0, 1, 255, 256,
                      65535, 65536, 0x12345678, std::numeric_limits<int32_t>::max()),
    [](const ::testing::TestParamInfo<int32_t>& info) {
      const int32_t value = info.param;
      return (value < 0 ? "minus_" : "") +
             std::to_string(value < 0 ? -static_cast<int64_t>(value) : value);
    });

}  // namespace
