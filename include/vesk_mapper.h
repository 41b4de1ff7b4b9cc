/* SPDX-License-Identifier: Apache-2.0 */
/*
 * libveskmapper: translates an audio endpoint into its vesk ID.
 *
 * The library knows a fixed table of endpoints, built into it. Both calls return 0 when the
 * endpoint is found and -1 when it is not; they store the ID only on success and only through a
 * non-NULL vesk_id. They may be called from any thread at any time after the library is loaded, and
 * keep nothing between calls.
 */
#ifndef VESKMAPPER_INCLUDE_VESK_MAPPER_H_
#define VESKMAPPER_INCLUDE_VESK_MAPPER_H_

#include <stdint.h>

#if defined(__GNUC__)
#define VESK_MAPPER_API __attribute__((visibility("default")))
#else
#define VESK_MAPPER_API
#endif

/* Lets C++ callers and the library itself see that nothing is thrown. */
#if defined(__cplusplus) && __cplusplus >= 201103L
#define VESK_MAPPER_NOEXCEPT noexcept
#elif defined(__cplusplus)
#define VESK_MAPPER_NOEXCEPT throw()
#else
#define VESK_MAPPER_NOEXCEPT
#endif

#ifdef __cplusplus
extern "C" {
#endif

/*
 * Looks up an endpoint by its name, e.g. "bt_sco_rx". The name must match a table name whole,
 * byte for byte and case-sensitively.
 *
 * dev_name must be a NUL-terminated string, or point to at least 80 readable bytes: no byte
 * before dev_name or past its terminator or its 80th byte is read, and a name with no NUL among
 * its first 80 bytes is unknown. It is read only during the call. A NULL dev_name is answered -1.
 *
 * Returns 0 when the name is known and stores its vesk ID through vesk_id, unless vesk_id is
 * NULL. Returns -1 when it is not, and stores nothing. Reads nothing but its arguments and the
 * table: it allocates nothing, logs nothing and leaves errno alone. Reentrant.
 */
VESK_MAPPER_API int32_t
vesk_mapper_get_vesk_id_from_dev_name(const char* dev_name, int32_t* vesk_id) VESK_MAPPER_NOEXCEPT;

/*
 * Looks up an endpoint by its device id in the audio device library's numbering.
 *
 * Asks dral_get_device() for the device id of each known endpoint name in table order, afresh on
 * every call, and stops at the first that equals dev_id: a match in row k makes k + 1 calls, a
 * miss one for every endpoint. Returns 0 on a match and stores that endpoint's vesk ID through
 * vesk_id, unless vesk_id is NULL. Returns -1 when no endpoint has dev_id, and stores nothing.
 *
 * Whatever dral_get_device() answers is taken as a device id, including its value for a name it
 * does not know: passed that value, this call answers with the first such endpoint. So never
 * pass on the result of a failed device lookup. Each endpoint is asked about once, in order, so
 * a renumbering during the call can make it miss a device id that exists before and after it.
 *
 * Adds nothing of its own to what dral_get_device() does: no allocation, no log, no lock and no
 * errno of its own. It is as safe to call from several threads as dral_get_device() is.
 */
VESK_MAPPER_API int32_t vesk_mapper_get_vesk_id_from_dev_id(int32_t dev_id,
                                                            int32_t* vesk_id) VESK_MAPPER_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif /* VESKMAPPER_INCLUDE_VESK_MAPPER_H_ */
