/* SPDX-License-Identifier: Apache-2.0 */
/* The device library's own declaration, which libveskmapper compiles against in its place. */
#ifndef VESKMAPPER_TESTS_INSTALL_INTEGRATORS_DRAL_INCLUDE_DRAL_H_
#define VESKMAPPER_TESTS_INSTALL_INTEGRATORS_DRAL_INCLUDE_DRAL_H_

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

int32_t dral_get_device(const char* name);

#ifdef __cplusplus
}
#endif

#endif /* VESKMAPPER_TESTS_INSTALL_INTEGRATORS_DRAL_INCLUDE_DRAL_H_ */
