// SPDX-License-Identifier: Apache-2.0
// vesk-lookup: prints the vesk ID of each endpoint name or device id given on the command line,
// through the installed libveskmapper.so, so that a build can be checked on a device or host.
//
// It uses the C library alone, so that on Android it builds with stl "none", as the library
// does, and needs nothing that the platform's C++ library may lack.
#include <errno.h>
#include <getopt.h>
#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "vesk_mapper.h"

namespace {

constexpr int kExitOk = 0;
constexpr int kExitUnknown = 1;
constexpr int kExitUsage = 2;
constexpr int kExitOutputError = 3;

constexpr const char kHelpText[] =
    "Usage: vesk-lookup [--] NAME...\n"
    "  or:  vesk-lookup --dev-id [--] ID...\n"
    "Print \"KEY VESK_ID\" for each audio endpoint NAME (e.g. bt_sco_rx) or, with\n"
    "--dev-id, for each device id ID of the audio device library, through\n"
    "libveskmapper.\n"
    "\n"
    "      --dev-id   look up device ids: 32-bit decimal integers (put -- before a\n"
    "                 negative one)\n"
    "  -h, --help     display this help and exit\n"
    "      --version  output version information and exit\n"
    "\n"
    "Exit status: 0 if every key is known, 1 if any is unknown, 2 on a usage error,\n"
    "3 if the output could not be written.\n";

constexpr const char kVersionText[] = "vesk-lookup (libveskmapper) " VESK_LOOKUP_VERSION
                                      "\n"
                                      "Copyright (C) 2026 The libveskmapper authors.\n"
                                      "License Apache-2.0: Apache License, Version 2.0 "
                                      "<https://www.apache.org/licenses/LICENSE-2.0>.\n"
                                      "There is NO WARRANTY, to the extent permitted by law.\n";

// Longer keys are cut in messages: no endpoint name is longer than 79 characters.
constexpr size_t kShownKeyLength = 80;

// A key as the user gave it, quoted, with bytes that are not printable ASCII escaped and a very
// long key cut, so that a message is always one readable line.
struct Quoted {
  // Every shown byte escaped, the quotes, and "... (N bytes)" for any size_t.
  char text[4 * kShownKeyLength + 2 + 32];
};

Quoted quoted(const char* key, size_t size) {
  Quoted shown{};
  size_t out = 0;
  shown.text[out++] = '\'';
  for (size_t i = 0; i < size && i < kShownKeyLength; ++i) {
    const auto byte = static_cast<unsigned char>(key[i]);
    if (byte >= 0x20 && byte < 0x7f && byte != '\\' && byte != '\'') {
      shown.text[out++] = static_cast<char>(byte);
    } else {
      out += static_cast<size_t>(snprintf(shown.text + out, 5, "\\x%02x", byte));
    }
  }
  shown.text[out++] = '\'';
  if (size > kShownKeyLength) {
    snprintf(shown.text + out, sizeof shown.text - out, "... (%zu bytes)", size);
  }
  return shown;
}

Quoted quoted(const char* key) { return quoted(key, strlen(key)); }

// printf-style, so that the compiler checks each message's format against its arguments.
// NOLINTNEXTLINE(cert-dcl50-cpp)
__attribute__((format(printf, 1, 2))) int usage_error(const char* format, ...) {
  fputs("vesk-lookup: ", stderr);
  va_list arguments;
  va_start(arguments, format);
  vfprintf(stderr, format, arguments);
  va_end(arguments);
  fputs("\nTry 'vesk-lookup --help'.\n", stderr);
  return kExitUsage;
}

enum class Parsed { kOk, kInvalid, kOutOfRange };

// Accepts exactly an optional '-' and decimal digits that fit in 32 bits: no sign '+', no
// blanks, no trailing characters.
Parsed parse_dev_id(const char* text, int32_t* dev_id) {
  const char* digits = text[0] == '-' ? text + 1 : text;
  if (digits[0] == '\0') return Parsed::kInvalid;
  for (const char* c = digits; *c != '\0'; ++c) {
    if (*c < '0' || *c > '9') return Parsed::kInvalid;
  }
  errno = 0;
  const long long value = strtoll(text, nullptr, 10);
  if (errno == ERANGE || value < INT32_MIN || value > INT32_MAX) return Parsed::kOutOfRange;
  *dev_id = static_cast<int32_t>(value);
  return Parsed::kOk;
}

// The first error in writing stdout, kept for the message at exit: a later flush that finds the
// stream already failed has no errno to give.
int write_error = 0;

// Sends what stdout holds before anything goes to stderr, so that with both on one pipe each
// key's answer or error comes in the order of the keys.
void flush_answers() {
  errno = 0;
  if (fflush(stdout) != 0 && write_error == 0) write_error = errno;
}

// Prints "KEY VESK_ID" for each key whose lookup(i, &vesk_id) succeeds, the key as given;
// reports the others.
template <typename Lookup>
int answer(int count, char** keys, const char* kind, Lookup lookup) {
  int status = kExitOk;
  for (int i = 0; i < count; ++i) {
    int32_t vesk_id = 0;
    if (lookup(i, &vesk_id) == 0) {
      printf("%s %d\n", keys[i], static_cast<int>(vesk_id));
    } else {
      flush_answers();
      fprintf(stderr, "vesk-lookup: unknown %s: %s\n", kind, quoted(keys[i]).text);
      status = kExitUnknown;
    }
  }
  return status;
}

int look_up_dev_ids(int count, char** texts) {
  // Every argument is read before any is answered, so a usage error prints no answers. The C
  // library's allocation, not a container: the tool builds with stl "none".
  // NOLINTNEXTLINE(cppcoreguidelines-no-malloc)
  int32_t* dev_ids = static_cast<int32_t*>(calloc(static_cast<size_t>(count), sizeof *dev_ids));
  if (dev_ids == nullptr) return usage_error("%s", strerror(ENOMEM));
  int status = kExitOk;
  for (int i = 0; i < count && status == kExitOk; ++i) {
    const Parsed parsed = parse_dev_id(texts[i], &dev_ids[i]);
    if (parsed == Parsed::kOutOfRange) {
      status = usage_error("device id out of range (32 bits): %s", quoted(texts[i]).text);
    } else if (parsed == Parsed::kInvalid) {
      status = usage_error("invalid device id: %s", quoted(texts[i]).text);
    }
  }
  if (status == kExitOk) {
    status = answer(count, texts, "device id", [dev_ids](int i, int32_t* vesk_id) {
      return vesk_mapper_get_vesk_id_from_dev_id(dev_ids[i], vesk_id);
    });
  }
  free(dev_ids);  // NOLINT(cppcoreguidelines-no-malloc)
  return status;
}

bool is_short_cluster(const char* argument) {
  return argument[0] == '-' && argument[1] != '-' && argument[1] != '\0';
}

// The usage error for what getopt_long refused, worded from the argument it was in: optind has
// moved past it, unless it is a cluster of short options with letters left. A refused long
// option leaves as letter 0, or its value where it was given one.
int refused(char** argv, int letter) {
  const bool short_option = letter != 0 && letter != 'h' && letter < 256;
  const char* argument = argv[optind - 1];
  if (short_option && !is_short_cluster(argument)) argument = argv[optind];
  if (!short_option && letter != 0) {
    return usage_error("option takes no value: %s", quoted(argument).text);
  }
  if (!short_option) return usage_error("unknown option %s", quoted(argument).text);
  if (letter >= '0' && letter <= '9') {
    return usage_error("unknown option %s (put -- before a negative device id)",
                       quoted(argument).text);
  }
  const char shown[] = {'-', static_cast<char>(letter), '\0'};
  if (argument[2] == '\0') return usage_error("unknown option %s", quoted(shown).text);
  return usage_error("unknown option %s in %s", quoted(shown).text, quoted(argument).text);
}

// Reads the options as getopt_long does (anywhere among the keys until "--", or until the first
// key where POSIXLY_CORRECT is set), and words every message itself. output names what was
// written to stdout, for the message if it could not be.
int run(int argc, char** argv, const char*& output) {
  constexpr int kDevId = 256;
  constexpr int kVersion = 257;
  static const option kOptions[] = {{"dev-id", no_argument, nullptr, kDevId},
                                    {"help", no_argument, nullptr, 'h'},
                                    {"version", no_argument, nullptr, kVersion},
                                    {nullptr, 0, nullptr, 0}};
  opterr = 0;
  bool by_dev_id = false;
  for (int option = 0; (option = getopt_long(argc, argv, "h", kOptions, nullptr)) != -1;) {
    if (option == kDevId) {
      by_dev_id = true;
    } else if (option == '?') {
      return refused(argv, optopt);
    } else {
      output = option == 'h' ? "the help text" : "the version";
      fputs(option == 'h' ? kHelpText : kVersionText, stdout);
      return kExitOk;
    }
  }
  const int count = argc - optind;
  char** keys = argv + optind;
  if (count == 0) {
    return usage_error("%s", by_dev_id ? "--dev-id needs at least one device id"
                                       : "no endpoint name or device id given");
  }
  if (by_dev_id) return look_up_dev_ids(count, keys);
  return answer(count, keys, "endpoint name", [keys](int i, int32_t* vesk_id) {
    return vesk_mapper_get_vesk_id_from_dev_name(keys[i], vesk_id);
  });
}

}  // namespace

// A reader that goes away (vesk-lookup ... | head -n 1) ends the tool through SIGPIPE, as it
// ends other filters; other write errors are reported below, and a message that could not be
// written gives the same status.
int main(int argc, char** argv) {
  const char* output = "the answers";
  const int status = run(argc, argv, output);
  // Output that never reached its reader must not pass for success.
  flush_answers();
  if (ferror(stdout) != 0) {
    fprintf(stderr, "vesk-lookup: cannot write %s: %s\n", output,
            write_error != 0 ? strerror(write_error) : "write error");
    return kExitOutputError;
  }
  return ferror(stderr) != 0 ? kExitOutputError : status;
}
