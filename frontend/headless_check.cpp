/*
 * Goes through the headless arguments in order and returns text for the first one that cannot be
 * used. has_option and headless_index find the request, then the loop scans the whole command
 * line. It stops at the first problem, so a second mistake shows only after the first is put
 * right.
 */
#include "frontend/headless_check.h"

#include <cstring>

#include "frontend/cmdline.h"
#include "frontend/press.h"

const char kHeadlessUsage[] =
    "usage: tessivane [set.zip] --headless <frames> <picture.ppm> [scale 1-4] "
    "[--wav <sound.wav>] [--press <key>:<from>-<to>] ...\n";

namespace {

bool all_digits(const char *s) {
  if (!*s) return false;
  for (; *s; s++)
    if (*s < '0' || *s > '9') return false;
  return true;
}

// A path that is empty or starts like an option is a value that went missing.
bool missing_path(const char *s) { return s[0] == '\0' || s[0] == '-'; }

std::string quoted(const char *s) { return std::string("'") + s + "'"; }

}  // namespace

std::string headless_problem(int argc, char **argv) {
  if (!has_option(argc, argv, "--headless")) return "";
  const int i = headless_index(argc, argv);
  // Index 0 is the program's own name, so it can stand for a request with too few values; past
  // this check argv[i + 1] and argv[i + 2] exist.
  if (i == 0) return "--headless needs a frame count and an output path";
  if (!all_digits(argv[i + 1]))
    return "--headless frame count " + quoted(argv[i + 1]) + " is not a whole number";
  if (missing_path(argv[i + 2]))
    return "--headless needs an output path, not " + quoted(argv[i + 2]);
  // The options are checked wherever they stand, also before --headless; one in last place has a
  // null value.
  for (int k = 1; k < argc; k++) {
    const char *value = k + 1 < argc ? argv[k + 1] : nullptr;
    if (std::strcmp(argv[k], "--wav") == 0) {
      if (!value) return "--wav needs a file name";
      if (missing_path(value)) return "--wav needs a file name, not " + quoted(value);
    } else if (std::strcmp(argv[k], "--press") == 0) {
      if (!value) return "--press needs a press such as 5:10-12";
      if (!parse_press(value))
        return "--press value " + quoted(value) + " is not <key>:<from>-<to>";
    }
  }
  return "";
}
