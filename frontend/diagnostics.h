// The windowed diagnostics: the presentation benchmark, BMP captures of
// presented frames and the scripted menu screenshot.
#pragma once

#include <SDL3/SDL.h>

#include <optional>
#include <string>

struct Diagnostics {
  std::optional<std::string> capture_dir;  // TVN_CAPTURE_DIR
  int skip = 0;                            // TVN_CAPTURE_SKIP
  int every = 1;                           // TVN_CAPTURE_EVERY, at least 1
  int menu_at = -1;                        // TVN_MENU_AT
  int shot_frames = 0;                     // drawn passes while TVN_MENU_SHOT is set

  static Diagnostics from_environment();

  // Before presenting frame `n` (0 for the first): whether the menu opens
  // now, and the capture of the picture drawn so far.
  bool capture(SDL_Renderer *renderer, long n) const;

  enum class Shot { none, present_and_open_menu, saved };
  // The scripted menu screenshot's step for this drawn pass.
  Shot menu_shot(SDL_Renderer *renderer);
};

// Whether frame `n` is captured with these parameters.
bool capture_due(long n, int skip, int every);

// Saves the picture drawn so far as a BMP, replacing the file whole; false
// when it could not be read back or saved (captures skip such a frame).
bool save_render_bmp(SDL_Renderer *renderer, const char *path);

// TVN_PRESENT_BENCH: ten passes of 240 presents at several pacing modes;
// the exit code.
int present_bench(SDL_Renderer *renderer);
