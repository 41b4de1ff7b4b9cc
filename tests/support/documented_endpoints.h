// SPDX-License-Identifier: Apache-2.0
// The documented endpoints, written out independently of the library's own table so that
// the tests compare the library against the documentation, not against itself.
#ifndef VESKMAPPER_TESTS_SUPPORT_DOCUMENTED_ENDPOINTS_H_
#define VESKMAPPER_TESTS_SUPPORT_DOCUMENTED_ENDPOINTS_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace documented {

struct Endpoint {
  const char* name;
  int32_t vesk_id;
};

inline constexpr Endpoint kEndpoints[] = {
    {"handset_rx", 7},                         //  0
    {"handset_tx", 4},                         //  1
    {"speaker_stereo_rx", 15},                 //  2
    {"speaker_mono_tx", 11},                   //  3
    {"headset_stereo_rx", 10},                 //  4
    {"headset_mono_tx", 8},                    //  5
    {"fmradio_handset_rx", 255},               //  6
    {"fmradio_headset_rx", 255},               //  7
    {"fmradio_speaker_rx", 255},               //  8
    {"handset_dual_mic_endfire_tx", 6},        //  9
    {"speaker_dual_mic_endfire_tx", 13},       // 10
    {"handset_dual_mic_broadside_tx", 5},      // 11
    {"speaker_dual_mic_broadside_tx", 12},     // 12
    {"tty_headset_mono_rx", 17},               // 13
    {"tty_headset_mono_tx", 16},               // 14
    {"bt_sco_rx", 22},                         // 15
    {"bt_sco_tx", 21},                         // 16
    {"headset_stereo_speaker_stereo_rx", 10},  // 17
    {"fmradio_stereo_tx", 255},                // 18
    {"hdmi_stereo_rx", 18},                    // 19
    {"anc_headset_stereo_rx", 26},             // 20
};

inline constexpr std::size_t kRowCount = sizeof kEndpoints / sizeof kEndpoints[0];

// Where the caller's integer starts, to show that a failed lookup leaves it alone.
inline constexpr int32_t kUntouched = -12345;

// The documented names of rows 0 to last, in table order: the calls a lookup answered by row
// last must have made.
inline std::vector<std::string> names_of_rows_up_to(std::size_t last) {
  std::vector<std::string> names;
  for (std::size_t row = 0; row <= last; ++row) names.emplace_back(kEndpoints[row].name);
  return names;
}

}  // namespace documented

#endif  // VESKMAPPER_TESTS_SUPPORT_DOCUMENTED_ENDPOINTS_H_
