/*
 * Compares output paths with the ROM set by file identity instead of by spelling, and refuses at
 * the first match.
 */
#include "frontend/rom_guard.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

bool same_file(const char *a, const char *b) {
  std::error_code ec;  // a file that does not exist is no other file
  // On an error equivalent() returns false instead of throwing, so it counts as no match.
  return std::filesystem::equivalent(a, b, ec);
}

bool outputs_spare_rom_set(const std::string &rom, std::initializer_list<const char *> outputs) {
  for (const char *out : outputs)
    if (out && same_file(out, rom.c_str())) {
      std::fprintf(stderr, "Tessivane: %s is the ROM set; it is not written over\n", out);
      return false;
    }
  return true;
}
