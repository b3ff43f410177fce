#include "frontend/sdl_setup.h"

#include <SDL3/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "frontend/settings.h"
#include "frontend/version.h"

namespace {

const char *or_unknown(const char *name) { return name ? name : "?"; }

constexpr char kAutoInList[] = "auto works only as the whole list";

}  // namespace

int list_renderers() {
  if (!SDL_Init(SDL_INIT_VIDEO)) {
    std::fprintf(stderr, "SDL_Init failed: %s\n", SDL_GetError());
    return 1;
  }
  std::printf("video driver: %s\nrender drivers:", or_unknown(SDL_GetCurrentVideoDriver()));
  for (int i = 0; i < SDL_GetNumRenderDrivers(); i++) std::printf(" %s", SDL_GetRenderDriver(i));
  std::printf("\n");
  return 0;
}

WindowSize window_size(const Settings &s) {
  const int ws = s.window_scale;
  const bool tate = s.rotation == 90 || s.rotation == 270;
  if (tate && s.bezel) {
    // The picture's height fills 88 % of a 16:9 window.
    int height = int(std::lround(ws * 320 / 0.88));
    return {int(std::lround(height * 16 / 9.0)), height};
  }
  if (tate) return {224 * ws, 320 * ws};
  return {s.bezel ? ws * 3584 / 9 : ws * 1280 / 3, 224 * ws};
}

WindowSize fit_window(WindowSize wanted, WindowSize usable) {
  if (usable.width < 1 || usable.height < 1) return wanted;
  if (wanted.width <= usable.width && wanted.height <= usable.height) return wanted;
  // Whole numbers, so that the bound side comes out exactly at the limit.
  const int64_t ww = wanted.width, wh = wanted.height, uw = usable.width, uh = usable.height;
  if (uw * wh <= uh * ww) return {usable.width, int(std::max<int64_t>(1, wh * uw / ww))};
  return {int(std::max<int64_t>(1, ww * uh / wh)), usable.height};
}

SDL_Window *open_window(const Settings &s) {
  // The window opens on the primary display, named here so that its size is
  // fitted to the display it is really on; the settings keep their values.
  const SDL_DisplayID display = SDL_GetPrimaryDisplay();
  WindowSize size = window_size(s);
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(display, &usable)) size = fit_window(size, {usable.w, usable.h});

  SDL_WindowFlags flags = SDL_WINDOW_RESIZABLE;
  if (s.fullscreen) flags |= SDL_WINDOW_FULLSCREEN;
  const std::string title = std::string("Tessivane ") + kTessivaneVersion;
  const SDL_PropertiesID props = SDL_CreateProperties();
  SDL_SetStringProperty(props, SDL_PROP_WINDOW_CREATE_TITLE_STRING, title.c_str());
  const Sint64 anywhere_on_display = SDL_WINDOWPOS_UNDEFINED_DISPLAY(display);
  SDL_SetNumberProperty(props, SDL_PROP_WINDOW_CREATE_X_NUMBER, anywhere_on_display);
  SDL_SetNumberProperty(props, SDL_PROP_WINDOW_CREATE_Y_NUMBER, anywhere_on_display);
  SDL_SetNumberProperty(props, SDL_PROP_WINDOW_CREATE_WIDTH_NUMBER, size.width);
  SDL_SetNumberProperty(props, SDL_PROP_WINDOW_CREATE_HEIGHT_NUMBER, size.height);
  SDL_SetNumberProperty(props, SDL_PROP_WINDOW_CREATE_FLAGS_NUMBER, Sint64(flags));
  SDL_Window *window = SDL_CreateWindowWithProperties(props);
  SDL_DestroyProperties(props);
  return window;
}

bool create_first_renderer(const std::string &list, const std::function<bool(const char *)> &create,
                           const std::function<const char *()> &error) {
  if (list != "auto") {
    for (size_t start = 0; start < list.size();) {
      size_t comma = list.find(',', start);
      if (comma == std::string::npos) comma = list.size();
      const std::string token = list.substr(start, comma - start);
      start = comma + 1;
      if (token.empty()) continue;
      // "auto" was never tried, so no driver's error belongs to it.
      const bool is_auto = token == "auto";
      if (!is_auto && create(token.c_str())) return true;
      std::fprintf(stderr, "renderer '%s' unavailable: %s\n", token.c_str(),
                   is_auto ? kAutoInList : error());
    }
  }
  return create(nullptr) || create("software");
}

SDL_Renderer *open_renderer(SDL_Window *window, const std::string &list) {
  SDL_Renderer *renderer = nullptr;
  create_first_renderer(
      list,
      [&](const char *driver) {
        SDL_ClearError();  // a failure reports its own error, not an older one
        // The software renderer draws into the window's framebuffer, which SDL
        // would otherwise carry to the screen through a second, GPU renderer:
        // an upload and a draw of the whole window every frame, slow where
        // that GPU is itself emulated in software.
        if (driver && SDL_strcasecmp(driver, SDL_SOFTWARE_RENDERER) == 0)
          SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        return (renderer = SDL_CreateRenderer(window, driver)) != nullptr;
      },
      [] { return SDL_GetError(); });
  return renderer;
}

void report_display(SDL_Window *window, SDL_Renderer *renderer) {
  int ww = 0, wh = 0, ow = 0, oh = 0;
  SDL_GetWindowSize(window, &ww, &wh);
  SDL_GetCurrentRenderOutputSize(renderer, &ow, &oh);
  std::fprintf(stderr, "video driver %s, renderer %s, window %dx%d, output %dx%d\n",
               or_unknown(SDL_GetCurrentVideoDriver()), or_unknown(SDL_GetRendererName(renderer)),
               ww, wh, ow, oh);
}

SDL_AudioStream *open_audio() {
  const SDL_AudioSpec spec = {SDL_AUDIO_S16LE, 2, 48000};
  SDL_AudioStream *stream =
      SDL_OpenAudioDeviceStream(SDL_AUDIO_DEVICE_DEFAULT_PLAYBACK, &spec, nullptr, nullptr);
  if (!stream) {
    std::fprintf(stderr, "audio unavailable: %s\n", SDL_GetError());
    return nullptr;
  }
  SDL_ResumeAudioStreamDevice(stream);
  return stream;
}
