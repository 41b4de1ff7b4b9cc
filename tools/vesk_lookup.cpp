// vesk-lookup: prints the vesk ID of each endpoint name or device id given on the command line,
// through the installed libveskmapper.so, so that a build can be checked on a device or host.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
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
    "usage: vesk-lookup NAME...\n"
    "       vesk-lookup --dev-id ID...\n"
    "       vesk-lookup --help\n"
    "\n"
    "Prints \"KEY VESK_ID\" for each endpoint NAME (e.g. bt_sco_rx) or, with --dev-id, for each\n"
    "device id of the audio device library (a 32-bit decimal integer). Exits 1 if any key is\n"
    "unknown, 2 on a usage error, 3 if the output could not be written.\n";

int usage_error(const char* message, const char* argument) {
  std::fprintf(stderr, "vesk-lookup: %s%s\n%s", message, argument, kUsage);
  return kExitUsage;
}

// Accepts exactly an optional '-' and decimal digits that fit in 32 bits: no sign '+', no
// blanks, no trailing characters.
bool parse_dev_id(std::string_view text, int32_t& dev_id) {
  const char* const end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, dev_id);
  return !text.empty() && ec == std::errc{} && ptr == end;
}

int look_up_names(int count, char** names) {
  int status = kExitOk;
  for (int i = 0; i < count; ++i) {
    int32_t vesk_id = 0;
    if (vesk_mapper_get_vesk_id_from_dev_name(names[i], &vesk_id) == 0) {
      std::printf("%s %d\n", names[i], static_cast<int>(vesk_id));
    } else {
      std::fprintf(stderr, "vesk-lookup: unknown endpoint name: %s\n", names[i]);
      status = kExitUnknown;
    }
  }
  return status;
}

int look_up_dev_ids(int count, char** texts) {
  // Every argument is checked before any is answered, so a usage error prints no answers.
  std::vector<int32_t> dev_ids(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    if (!parse_dev_id(texts[i], dev_ids[i])) return usage_error("invalid device id: ", texts[i]);
  }
  int status = kExitOk;
  for (const int32_t dev_id : dev_ids) {
    int32_t vesk_id = 0;
    if (vesk_mapper_get_vesk_id_from_dev_id(dev_id, &vesk_id) == 0) {
      std::printf("%d %d\n", static_cast<int>(dev_id), static_cast<int>(vesk_id));
    } else {
      std::fprintf(stderr, "vesk-lookup: unknown device id: %d\n", static_cast<int>(dev_id));
      status = kExitUnknown;
    }
  }
  return status;
}

int run(int argc, char** argv) {
  if (argc < 2) return usage_error("no endpoint name or device id given", "");
  const std::string_view first = argv[1];
  if (first == "--help" || first == "-h") {
    std::fputs(kUsage, stdout);
    return kExitOk;
  }
  if (first == "--dev-id") {
    if (argc < 3) return usage_error("--dev-id needs at least one device id", "");
    return look_up_dev_ids(argc - 2, argv + 2);
  }
  if (first == "--") {
    if (argc < 3) return usage_error("no endpoint name given", "");
    return look_up_names(argc - 2, argv + 2);
  }
  if (first.size() > 1 && first[0] == '-') return usage_error("unknown option: ", argv[1]);
  return look_up_names(argc - 1, argv + 1);
}

}  // namespace

int main(int argc, char** argv) {
  const int status = run(argc, argv);
  // Answers that never reached their reader must not pass for success.
  if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
    std::fprintf(stderr, "vesk-lookup: cannot write the answers\n");
    return kExitOutputError;
  }
  return status;
}
