/* SPDX-License-Identifier: Apache-2.0 */
/*
 * The one call libveskmapper makes into the platform's audio device library.
 *
 * This declaration is what libveskmapper compiles against. A real device library that ships its
 * own dral.h can take its place (VESKMAPPER_DRAL_INCLUDE_DIR).
 */
#ifndef VESKMAPPER_DRAL_INCLUDE_DRAL_H_
#define VESKMAPPER_DRAL_INCLUDE_DRAL_H_

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Returns the device id that the audio device library gives the endpoint called name. */
int32_t dral_get_device(const char* name);

#ifdef __cplusplus
}
#endif

#endif /* VESKMAPPER_DRAL_INCLUDE_DRAL_H_ */
