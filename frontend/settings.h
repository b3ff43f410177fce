// The user's settings and settings.ini, the key=value file that keeps them.
#pragma once

#include <string>

struct Settings {
  std::string rom;  // ROM set path used when the command line names none
  int window_scale = 3;
  int render_scale = 1;
  int aspect = 0;  // 0 "4:3 original", 1 "Integer", 2 "Stretch"
  int rotation = 90;
  bool linear = false;
  bool show_fps = false;
  bool fullscreen = false;
  int volume = 100;
  int boost_db = 18;
  bool audio_remaster = true;
  bool hd_textures = false;
  bool bezel = true;
  bool bezel_controls = true;
  bool bezel_status = true;
  int scanlines = 0;
  std::string renderer = "auto";  // comma-separated render driver list

  // Every field back to its default except `rom`.
  void reset_defaults();
  // Reads key=value lines over the current values and brings the numbers
  // into range. A missing file changes nothing.
  void load(const char *path);
};

// The whole text of settings.ini for these values.
std::string settings_text(const Settings &s);

// Replaces the file at `path` whole or not at all (board/replace_file.h).
// false when nothing was replaced.
bool settings_write(const Settings &s, const char *path);
