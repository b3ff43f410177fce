/*
 * Answers start-up's questions about the command line, each with its own pass over argv from index
 * 1, so no parsed state is shared between them.
 */
#include "frontend/cmdline.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

bool is(const char *arg, const char *option) { return std::strcmp(arg, option) == 0; }

// A folder of that name is no ROM set, and must not hide the next place.
bool readable_file(const char *path) {
  // With an error_code, a failed lookup yields false instead of throwing.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  FILE *f = std::fopen(path, "rb");
  if (!f) return false;
  std::fclose(f);
  return true;
}

}  // namespace

bool has_option(int argc, char **argv, const char *option) {
  for (int i = 1; i < argc; i++)
    if (is(argv[i], option)) return true;
  return false;
}

const char *bezel_preview_path(int argc, char **argv) {
  for (int i = 1; i + 1 < argc; i++)
    if (is(argv[i], "--bezel-preview")) return argv[i + 1];
  return nullptr;
}

std::string choose_rom_path(int argc, char **argv, const std::string &rom_setting) {
  for (int i = 1; i < argc; i++)
    if (argv[i][0] != '-' && std::strstr(argv[i], ".zip")) return argv[i];
  // Neither an argument nor the setting is checked for existence; only the two default names are
  // probed.
  if (!rom_setting.empty()) return rom_setting;
  for (const char *path : {"morrowick.zip", "roms/morrowick.zip"})
    if (readable_file(path)) return path;
  return "";
}

int headless_index(int argc, char **argv) {
  // With argc 4 only index 1 qualifies, leaving arguments 2 and 3 to follow it.
  for (int i = 1; i < argc - 2; i++)
    if (is(argv[i], "--headless")) return i;
  return 0;
}

DisplayRequest display_request(int argc, char **argv, std::string renderers) {
  DisplayRequest r{std::move(renderers)};
  for (int i = 1; i < argc; i++) {
    if (is(argv[i], "--handheld")) {
      r.handheld = true;
    } else if (is(argv[i], "--renderer")) {
      if (i + 1 >= argc) break;
      // Stepping over the value keeps it from being read as an option; a later "--renderer"
      // overrides an earlier one.
      r.renderers = argv[++i];
    }
  }
  // Decided after the loop, so the order of the two options does not matter and a named driver
  // list survives "--handheld".
  if (r.handheld && r.renderers == "auto") r.renderers = "opengles2,vulkan,software";
  return r;
}
