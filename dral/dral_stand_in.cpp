// SPDX-License-Identifier: Apache-2.0
// A stand-in for the platform's audio device library, for hosts and tests where the real one is
// absent. It numbers the endpoints libveskmapper knows from 100 upwards, in the order below,
// and answers -1 for any other name.
#include <string.h>

#include "dral.h"

namespace {

constexpr int32_t kFirstDeviceId = 100;
constexpr int32_t kUnknownDeviceId = -1;

constexpr const char* kDeviceNames[] = {
    "handset_rx",                        // 100
    "handset_tx",                        // 101
    "speaker_stereo_rx",                 // 102
    "speaker_mono_tx",                   // 103
    "headset_stereo_rx",                 // 104
    "headset_mono_tx",                   // 105
    "fmradio_handset_rx",                // 106
    "fmradio_headset_rx",                // 107
    "fmradio_speaker_rx",                // 108
    "handset_dual_mic_endfire_tx",       // 109
    "speaker_dual_mic_endfire_tx",       // 110
    "handset_dual_mic_broadside_tx",     // 111
    "speaker_dual_mic_broadside_tx",     // 112
    "tty_headset_mono_rx",               // 113
    "tty_headset_mono_tx",               // 114
    "bt_sco_rx",                         // 115
    "bt_sco_tx",                         // 116
    "headset_stereo_speaker_stereo_rx",  // 117
    "fmradio_stereo_tx",                 // 118
    "hdmi_stereo_rx",                    // 119
    "anc_headset_stereo_rx",             // 120
};

}  // namespace

extern "C" __attribute__((visibility("default"))) int32_t dral_get_device(const char* name) {
  if (name == nullptr) return kUnknownDeviceId;
  int32_t id = kFirstDeviceId;
  for (const char* known : kDeviceNames) {
    if (strcmp(name, known) == 0) return id;
    ++id;
  }
  return kUnknownDeviceId;
}
