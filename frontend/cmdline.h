// The walks over the command line that start-up makes. Arguments are compared
// exactly and in full; unknown ones are ignored.
#pragma once

#include <string>

// Whether any argument from index 1 on equals `option`.
bool has_option(int argc, char **argv, const char *option);

// The argument after the first "--bezel-preview" that has one, else null.
const char *bezel_preview_path(int argc, char **argv);

// The ROM set path: the first argument not starting with '-' that contains
// ".zip", else the `rom` setting, else "morrowick.zip" or
// "roms/morrowick.zip", the first that is a regular file and opens. Empty
// when none applies.
std::string choose_rom_path(int argc, char **argv, const std::string &rom_setting);

// Index of the "--headless" that hands over to the headless runner: the first
// one followed by at least two arguments; 0 when there is none.
int headless_index(int argc, char **argv);

// What the command line asks of the display.
struct DisplayRequest {
  std::string renderers;  // comma-separated driver list, "auto" for SDL's choice
  bool handheld = false;  // fullscreen, vertical sync, a handheld driver list
};

// "--handheld" and "--renderer" applied over `renderers` (the setting, or
// TVN_RENDERER when set).
DisplayRequest display_request(int argc, char **argv, std::string renderers);
