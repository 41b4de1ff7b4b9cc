// SPDX-License-Identifier: Apache-2.0
// vesk-lookup: prints the vesk ID of each endpoint name or device id given on the command line,
// through the installed libveskmapper.so, or lists every endpoint of its table with the vesk ID
// and the device id they have now, so that a build can be checked on a device or host.
//
// It uses the C library alone, so that on Android it builds with stl "none", as the library
// does, and needs nothing that the platform's C++ library may lack.
#include <errno.h>
#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "dral.h"
#include "endpoint_table.h"
#include "vesk_mapper.h"

namespace {

constexpr int kExitOk = 0;
constexpr int kExitUnknown = 1;
constexpr int kExitUsage = 2;
constexpr int kExitOutputError = 3;

constexpr const char kHelpText[] =
    "Usage: vesk-lookup [--] NAME...\n"
    "  or:  vesk-lookup --dev-id [--] ID...\n"
    "  or:  vesk-lookup --list\n"
    "Print \"KEY VESK_ID\" for each audio endpoint NAME (e.g. bt_sco_rx) or, with\n"
    "--dev-id, for each device id ID of the audio device library, through\n"
    "libveskmapper.\n"
    "\n"
    "      --dev-id   look up device ids: 32-bit decimal integers (put -- before a\n"
    "                 negative one)\n"
    "      --list     print \"NAME VESK_ID DEVICE_ID\" for every endpoint of the\n"
    "                 table, in table order, with its device id now\n"
    "  -h, --help     display this help and exit\n"
    "      --version  output version information and exit\n"
    "\n"
    "Exit status: 0 if every key is known, 1 if any is unknown (with --list, if the\n"
    "library does not know an endpoint of the table), 2 on a usage error, 3 if the\n"
    "output could not be written.\n";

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
  // Every shown byte escaped, the two quotes, "... (N bytes)" with the 20 digits of the largest
  // size_t, and the terminating NUL.
  char text[4 * kShownKeyLength + 2 + 32 + 1];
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

// Walks the command line as getopt_long would read it, without it: options anywhere among the
// keys until "--", or until the first key where POSIXLY_CORRECT is set. The tool reads its few
// options itself, so that each message names an argument as the user gave it, whatever state
// the C library's getopt_long (glibc's on a host, bionic's on a device) leaves after an error.
class Arguments {
 public:
  Arguments(int argc, char** argv) : argc_(argc), argv_(argv) {}

  // The next argument but the "--" that ends the options, or nullptr after the last.
  const char* next() {
    while (next_ < argc_) {
      const char* argument = argv_[next_++];
      option_ = !ended_ && argument[0] == '-' && argument[1] != '\0';
      if (option_ && strcmp(argument, "--") == 0) {
        ended_ = true;
        continue;
      }
      if (!option_ && posixly_correct_) ended_ = true;
      return argument;
    }
    return nullptr;
  }

  // The next key, the options passed over, or nullptr after the last.
  const char* next_key() {
    const char* argument = next();
    while (argument != nullptr && option_) argument = next();
    return argument;
  }

  // Whether the argument that next() gave last is an option rather than a key.
  bool is_option() const { return option_; }

 private:
  int argc_;
  char** argv_;
  int next_ = 1;
  bool ended_ = false;
  bool option_ = false;
  const bool posixly_correct_ = getenv("POSIXLY_CORRECT") != nullptr;
};

// Prints "KEY VESK_ID" for each key whose lookup(key, &vesk_id) succeeds, the key as given;
// reports the others.
template <typename Lookup>
int answer(int argc, char** argv, const char* kind, Lookup lookup) {
  int status = kExitOk;
  Arguments arguments(argc, argv);
  for (const char* key = arguments.next_key(); key != nullptr; key = arguments.next_key()) {
    int32_t vesk_id = 0;
    if (lookup(key, &vesk_id) == 0) {
      printf("%s %d\n", key, static_cast<int>(vesk_id));
    } else {
      flush_answers();
      fprintf(stderr, "vesk-lookup: unknown %s: %s\n", kind, quoted(key).text);
      status = kExitUnknown;
    }
  }
  return status;
}

// Every device id is read before any is answered, so that a usage error prints no answers.
int look_up_dev_ids(int argc, char** argv) {
  Arguments arguments(argc, argv);
  for (const char* text = arguments.next_key(); text != nullptr; text = arguments.next_key()) {
    int32_t dev_id = 0;
    const Parsed parsed = parse_dev_id(text, &dev_id);
    if (parsed == Parsed::kOutOfRange) {
      return usage_error("device id out of range (32 bits): %s", quoted(text).text);
    }
    if (parsed == Parsed::kInvalid) return usage_error("invalid device id: %s", quoted(text).text);
  }
  return answer(argc, argv, "device id", [](const char* text, int32_t* vesk_id) {
    int32_t dev_id = 0;
    parse_dev_id(text, &dev_id);
    return vesk_mapper_get_vesk_id_from_dev_id(dev_id, vesk_id);
  });
}

// Prints "NAME VESK_ID DEVICE_ID" for each endpoint of the table that this tool was built from,
// in table order: the library's answer for the name, and the device id that the audio device
// library gives the name now. A name that the library does not know means that the tool and
// the library come from different builds.
int list_endpoints() {
  int status = kExitOk;
  for (const auto& row : vesk_mapper::vesk_mapper_table) {
    int32_t vesk_id = 0;
    if (vesk_mapper_get_vesk_id_from_dev_name(row.dev_name, &vesk_id) == 0) {
      printf("%s %d %d\n", row.dev_name, static_cast<int>(vesk_id),
             static_cast<int>(dral_get_device(row.dev_name)));
    } else {
      flush_answers();
      fprintf(stderr,
              "vesk-lookup: libveskmapper does not know %s, an endpoint of the tool's table: "
              "are the library and the tool of one build?\n",
              quoted(row.dev_name).text);
      status = kExitUnknown;
    }
  }
  return status;
}

enum class Option { kUnknown, kDevId, kList, kHelp, kVersion };

// The long option that the name after "--" (up to any '=') names, whole or by a prefix that
// only it has, as getopt_long reads long options.
Option long_option(const char* name, size_t length) {
  struct Named {
    const char* name;
    Option option;
  };
  static const Named kLongOptions[] = {{"dev-id", Option::kDevId},
                                       {"list", Option::kList},
                                       {"help", Option::kHelp},
                                       {"version", Option::kVersion}};
  Option found = Option::kUnknown;
  int matches = 0;
  for (const Named& named : kLongOptions) {
    if (length > 0 && strncmp(named.name, name, length) == 0) {
      if (named.name[length] == '\0') return named.option;
      found = named.option;
      ++matches;
    }
  }
  return matches == 1 ? found : Option::kUnknown;
}

// The usage error for a short option other than -h, the first letter of argument. A digit
// there is most likely a negative device id.
int refused_short(const char* argument) {
  const char letter = argument[1];
  if (letter >= '0' && letter <= '9') {
    return usage_error("unknown option %s (put -- before a negative device id)",
                       quoted(argument).text);
  }
  const char shown[] = {'-', letter, '\0'};
  if (argument[2] == '\0') return usage_error("unknown option %s", quoted(shown).text);
  return usage_error("unknown option %s in %s", quoted(shown).text, quoted(argument).text);
}

// Which option argument is, or the usage error, its message printed, where it is none.
int read_option(const char* argument, Option& option) {
  if (argument[1] != '-') {
    if (argument[1] != 'h') return refused_short(argument);
    option = Option::kHelp;  // the one short option
    return kExitOk;
  }
  const char* name = argument + 2;
  const size_t length = strcspn(name, "=");
  option = long_option(name, length);
  if (option == Option::kUnknown) return usage_error("unknown option %s", quoted(argument).text);
  if (name[length] == '=') return usage_error("option takes no value: %s", quoted(argument).text);
  return kExitOk;
}

// What the command line asks for, once its options are read.
struct Request {
  bool by_dev_id = false;
  bool list = false;
  int keys = 0;
};

// Answers the request: the list, or the keys looked up.
int answer_request(int argc, char** argv, const Request& request) {
  if (request.list && request.by_dev_id) {
    return usage_error("--list and --dev-id exclude each other");
  }
  if (request.list && request.keys > 0) {
    return usage_error("--list takes no endpoint name or device id");
  }
  if (request.list) return list_endpoints();
  if (request.keys == 0) {
    return usage_error("%s", request.by_dev_id ? "--dev-id needs at least one device id"
                                               : "no endpoint name or device id given");
  }
  if (request.by_dev_id) return look_up_dev_ids(argc, argv);
  return answer(argc, argv, "endpoint name", [](const char* name, int32_t* vesk_id) {
    return vesk_mapper_get_vesk_id_from_dev_name(name, vesk_id);
  });
}

// Reads the options, then answers. output names what was written to stdout, for the message if
// it could not be.
int run(int argc, char** argv, const char*& output) {
  Request request;
  Arguments arguments(argc, argv);
  for (const char* argument = arguments.next(); argument != nullptr; argument = arguments.next()) {
    if (!arguments.is_option()) {
      ++request.keys;
      continue;
    }
    Option option = Option::kUnknown;
    const int status = read_option(argument, option);
    if (status != kExitOk) return status;
    if (option == Option::kDevId) {
      request.by_dev_id = true;
    } else if (option == Option::kList) {
      request.list = true;
    } else {
      output = option == Option::kHelp ? "the help text" : "the version";
      fputs(option == Option::kHelp ? kHelpText : kVersionText, stdout);
      return kExitOk;
    }
  }
  return answer_request(argc, argv, request);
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
