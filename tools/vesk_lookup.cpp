// SPDX-License-Identifier: Apache-2.0
// vesk-lookup: prints the vesk ID of each endpoint name or device id given on the command line,
// through the installed libveskmapper.so, so that a build can be checked on a device or host.
#include <getopt.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "vesk_mapper.h"

namespace {

constexpr int kExitOk = 0;
constexpr int kExitUnknown = 1;
constexpr int kExitUsage = 2;
constexpr int kExitOutputError = 3;

constexpr const char kUsage[] =
    "usage: vesk-lookup [--] NAME...\n"
    "       vesk-lookup --dev-id [--] ID...\n"
    "       vesk-lookup --help | --version\n"
    "\n"
    "Prints \"KEY VESK_ID\" for each endpoint NAME (e.g. bt_sco_rx) or, with --dev-id, for each\n"
    "device id of the audio device library (a 32-bit decimal integer; put -- before a negative\n"
    "one). Exits 1 if any key is unknown, 2 on a usage error, 3 if the output could not be\n"
    "written.\n";

// Longer keys are cut in messages: no endpoint name is longer than 79 characters.
constexpr std::size_t kShownKeyLength = 80;

// The key as the user gave it, quoted, with bytes that are not printable ASCII escaped and a
// very long key cut, so that a message is always one readable line.
std::string quoted(std::string_view key) {
  std::string shown = "'";
  for (std::size_t i = 0; i < key.size() && i < kShownKeyLength; ++i) {
    const auto byte = static_cast<unsigned char>(key[i]);
    if (byte >= 0x20 && byte < 0x7f && byte != '\\' && byte != '\'') {
      shown += static_cast<char>(byte);
    } else {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
      shown += escaped;
    }
  }
  shown += '\'';
  if (key.size() > kShownKeyLength) shown += "... (" + std::to_string(key.size()) + " bytes)";
  return shown;
}

int usage_error(const std::string& message) {
  std::fprintf(stderr, "vesk-lookup: %s\nTry 'vesk-lookup --help'.\n", message.c_str());
  return kExitUsage;
}

// Accepts exactly an optional '-' and decimal digits that fit in 32 bits: no sign '+', no
// blanks, no trailing characters.
std::errc parse_dev_id(std::string_view text, int32_t& dev_id) {
  const char* const end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, dev_id);
  if (text.empty() || ptr != end) return std::errc::invalid_argument;
  return ec;
}

// Prints "KEY VESK_ID" for each key that lookup(i) finds, the key as given; reports the others.
template <typename Lookup>
int answer(int count, char** keys, const char* kind, Lookup lookup) {
  int status = kExitOk;
  for (int i = 0; i < count; ++i) {
    int32_t vesk_id = 0;
    if (lookup(i, &vesk_id) == 0) {
      std::printf("%s %d\n", keys[i], static_cast<int>(vesk_id));
    } else {
      std::fprintf(stderr, "vesk-lookup: unknown %s: %s\n", kind, quoted(keys[i]).c_str());
      status = kExitUnknown;
    }
  }
  return status;
}

int look_up_names(int count, char** names) {
  return answer(count, names, "endpoint name", [names](int i, int32_t* vesk_id) {
    return vesk_mapper_get_vesk_id_from_dev_name(names[i], vesk_id);
  });
}

int look_up_dev_ids(int count, char** texts) {
  // Every argument is checked before any is answered, so a usage error prints no answers.
  std::vector<int32_t> dev_ids(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const std::errc error = parse_dev_id(texts[i], dev_ids[static_cast<std::size_t>(i)]);
    if (error == std::errc::result_out_of_range) {
      return usage_error("device id out of range (32 bits): " + quoted(texts[i]));
    }
    if (error != std::errc{}) return usage_error("invalid device id: " + quoted(texts[i]));
  }
  return answer(count, texts, "device id", [&dev_ids](int i, int32_t* vesk_id) {
    return vesk_mapper_get_vesk_id_from_dev_id(dev_ids[static_cast<std::size_t>(i)], vesk_id);
  });
}

enum Option : int { kHelp = 'h', kDevId = 0x100, kVersion };
constexpr option kOptions[] = {
    {"help", no_argument, nullptr, kHelp},
    {"dev-id", no_argument, nullptr, kDevId},
    {"version", no_argument, nullptr, kVersion},
    {nullptr, 0, nullptr, 0},
};

// The usage error for the option that getopt_long just refused. optopt tells the cases apart:
// 0 for an unknown long option, a long option's own value for one given a value it does not
// take, and the letter for an unknown short option. A long option has passed optind; a letter
// leaves optind on its cluster unless it was the cluster's last.
int refused_option(char** argv) {
  bool long_option = optopt == 0;
  for (const option& known : kOptions) long_option = long_option || optopt == known.val;
  if (long_option) {
    const std::string_view given = argv[optind - 1];
    if (optopt != 0) return usage_error("option takes no value: " + quoted(given));
    return usage_error("unknown option " + quoted(given.substr(0, given.find('='))));
  }
  const std::string_view before = argv[optind - 1];
  const bool ended_its_cluster = before.size() >= 2 && before[0] == '-' && before[1] != '-' &&
                                 before.back() == static_cast<char>(optopt);
  const std::string_view cluster = ended_its_cluster ? before : argv[optind];
  // A negative device id reads as a cluster of digits: say how to pass one.
  if (cluster[1] >= '0' && cluster[1] <= '9') {
    return usage_error("unknown option " + quoted(cluster) +
                       " (put -- before a negative device id)");
  }
  const std::string letter = std::string("-") + static_cast<char>(optopt);
  if (cluster == letter) return usage_error("unknown option " + quoted(letter));
  return usage_error("unknown option " + quoted(letter) + " in " + quoted(cluster));
}

// output names what was written to stdout, for the message if it could not be.
int run(int argc, char** argv, const char*& output) {
  bool by_dev_id = false;
  opterr = 0;  // the messages below say more
  for (;;) {
    const int found = getopt_long(argc, argv, "h", kOptions, nullptr);
    if (found == -1) break;
    switch (found) {
      case kHelp:
        output = "the help text";
        std::fputs(kUsage, stdout);
        return kExitOk;
      case kVersion:
        output = "the version";
        std::printf("vesk-lookup %s\n", VESK_LOOKUP_VERSION);
        return kExitOk;
      case kDevId:
        by_dev_id = true;
        break;
      default:
        return refused_option(argv);
    }
  }
  const int count = argc - optind;
  if (count == 0) {
    return usage_error(by_dev_id ? "--dev-id needs at least one device id"
                                 : "no endpoint name or device id given");
  }
  return by_dev_id ? look_up_dev_ids(count, argv + optind) : look_up_names(count, argv + optind);
}

}  // namespace

// A reader that goes away (vesk-lookup ... | head -n 1) ends the tool through SIGPIPE, as it
// ends other filters; other write errors are reported below.
int main(int argc, char** argv) {
  const char* output = "the answers";
  const int status = run(argc, argv, output);
  // Output that never reached its reader must not pass for success.
  errno = 0;
  if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
    const int error = errno;
    std::fprintf(stderr, "vesk-lookup: cannot write %s: %s\n", output,
                 error != 0 ? std::strerror(error) : "write error");
    return kExitOutputError;
  }
  return status;
}
