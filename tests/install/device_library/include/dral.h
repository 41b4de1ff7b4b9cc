/* SPDX-License-Identifier: Apache-2.0 */
/* The device library's own declaration, which libveskmapper compiles against in its place. */
#ifndef DEVICE_LIBRARY_DRAL_H
#define DEVICE_LIBRARY_DRAL_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

int32_t dral_get_device(const char* name);

#ifdef __cplusplus
}
#endif

#endif /* DEVICE_LIBRARY_DRAL_H */
