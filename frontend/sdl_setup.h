// The SDL side of start-up: the renderer listing, the window, the renderer
// from a driver list with its fallbacks, and the audio stream.
#pragma once

#include <functional>
#include <string>

struct SDL_AudioStream;
struct SDL_Renderer;
struct SDL_Window;
struct Settings;

// "--list-renderers": the video driver and the render drivers on standard
// output; the exit code.
int list_renderers();

struct WindowSize {
  int width, height;
};

// The window for the picture at `window_scale`: rotated or not by
// `rotation`, 16:9 around the bezel or the picture's own shape without it.
WindowSize window_size(const Settings &s);

// The window for `wanted` on a display whose usable area is `usable`:
// unchanged when it fits (or the area is unknown), else the largest size of
// the same shape that fits.
WindowSize fit_window(WindowSize wanted, WindowSize usable);

// The window of `window_size`, fitted to the usable area of the display it
// opens on. Null on failure, with SDL's error set.
SDL_Window *open_window(const Settings &s);

// The driver walk: every non-empty item of the comma-separated list in
// order ("auto" inside a list is reported, not tried), then SDL's default
// (null name), then "software". `create` tries one and says whether it
// worked; `error` is the text of the last failure. false when all failed.
bool create_first_renderer(const std::string &list, const std::function<bool(const char *)> &create,
                           const std::function<const char *()> &error);

// The walk above with SDL's renderers; null when every one failed. The
// software renderer presents straight from the window's own framebuffer.
SDL_Renderer *open_renderer(SDL_Window *window, const std::string &list);

// Prints the drivers and sizes that start-up ended with.
void report_display(SDL_Window *window, SDL_Renderer *renderer);

// 16-bit stereo at 48 kHz on the default playback device, already playing;
// null (reported) when there is no sound.
SDL_AudioStream *open_audio();
