/*
 * Reads the capture and menu settings from the environment, saves the renderer's current picture
 * as BMP files and times presentation under several pacing modes. Numbered captures and the
 * scripted screenshot share one save routine, which reads pixels back from the renderer, so both
 * belong after drawing and before the present. Captures are decided from the frame number alone,
 * while the scripted screenshot advances a pass counter kept in the object.
 */
#include "frontend/diagnostics.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "board/replace_file.h"
#include "frontend/environment.h"

Diagnostics Diagnostics::from_environment() {
  Diagnostics d;
  if (const char *dir = std::getenv("TVN_CAPTURE_DIR")) {
    d.capture_dir = dir;
    // These three are read only when a capture directory is given; otherwise the defaults stay.
    d.skip = env_int("TVN_CAPTURE_SKIP", 0);
    // Clamped because capture_due takes a remainder by this value, and zero would divide by zero.
    d.every = std::max(1, env_int("TVN_CAPTURE_EVERY", 1));
    d.menu_at = env_int("TVN_MENU_AT", -1);
  }
  return d;
}

// With skip 100 and every 30, frames 100, 130 and 160 are due. The first test keeps out frame 70,
// whose remainder is also zero.
bool capture_due(long n, int skip, int every) { return n >= skip && (n - skip) % every == 0; }

bool save_render_bmp(SDL_Renderer *renderer, const char *path) {
  SDL_Surface *shot = SDL_RenderReadPixels(renderer, nullptr);
  if (!shot) return false;
  bool saved = false;
  // Encoded in memory first, so that the file is replaced whole.
  if (SDL_IOStream *bmp = SDL_IOFromDynamicMem()) {
    // Passing false keeps the stream open, as its buffer and position are still needed below. The
    // buffer belongs to the stream, so closing must wait until the file is written.
    if (SDL_SaveBMP_IO(shot, bmp, false)) {
      const void *bytes = SDL_GetPointerProperty(SDL_GetIOProperties(bmp),
                                                 SDL_PROP_IOSTREAM_DYNAMIC_MEMORY_POINTER, nullptr);
      const Sint64 size = SDL_TellIO(bmp);
      saved = bytes && size > 0 && tvn_replace_file(path, bytes, size_t(size));
    }
    SDL_CloseIO(bmp);
  }
  SDL_DestroySurface(shot);
  return saved;
}

bool Diagnostics::capture(SDL_Renderer *renderer, long n) const {
  if (!capture_dir) return false;
  if (capture_due(n, skip, every)) {
    char name[64];
    std::snprintf(name, sizeof name, "/f%05ld.bmp", n);
    save_render_bmp(renderer, (*capture_dir + name).c_str());
  }
  // Frames count from 0, so the default of -1 never matches.
  return n == menu_at;
}

Diagnostics::Shot Diagnostics::menu_shot(SDL_Renderer *renderer) {
  const char *path = std::getenv("TVN_MENU_SHOT");
  if (!path) return Shot::none;
  shot_frames++;
  // Pass 90 opens the menu and pass 100 saves it, leaving ten passes for it to be drawn. The
  // counter runs on past 100, so the shot is taken once.
  if (shot_frames == 90) return Shot::present_and_open_menu;
  if (shot_frames != 100) return Shot::none;
  save_render_bmp(renderer, path);
  return Shot::saved;
}

int present_bench(SDL_Renderer *renderer) {
  constexpr int kPresents = 240;
  SDL_Texture *texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STREAMING, 320, 224);
  std::vector<uint32_t> frame(320 * 224, 0xFF8040FF);
  const SDL_FRect dst = {0, 0, 720, 480};
  for (int p = 0; p < 10; p++) {
    // Passes 0 to 7 use vsync with delays of 0, 2, up to 14 ms; passes 8 and 9 run without it, at
    // 0 and 8 ms.
    const bool vsync = p < 8;
    const double delay_ms = p < 8 ? 2.0 * p : p == 8 ? 0 : 8;
    SDL_SetRenderVSync(renderer, vsync ? 1 : 0);
    double sum = 0, max = 0;
    int slow = 0;
    const uint64_t start = SDL_GetTicksNS();
    for (int k = 0; k < kPresents; k++) {
      SDL_Event e;
      while (SDL_PollEvent(&e)) {
      }
      // Flips the colour bits of one pixel and keeps its alpha, so each upload differs. The
      // highest index is 7 * 239 = 1673, well inside the frame.
      frame[size_t(7 * k)] ^= 0xFFFFFF00;
      SDL_UpdateTexture(texture, nullptr, frame.data(), 1280);
      SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
      SDL_RenderClear(renderer);
      SDL_RenderTexture(renderer, texture, nullptr, &dst);
      const uint64_t t0 = SDL_GetTicksNS();
      SDL_RenderPresent(renderer);
      const double ms = double(SDL_GetTicksNS() - t0) / 1e6;
      if (ms > 25) slow++;
      sum += ms;
      max = std::max(max, ms);
      if (delay_ms > 0) SDL_DelayNS(uint64_t(delay_ms * 1e6));
    }
    const double pass_ms = double(SDL_GetTicksNS() - start) / 1e6;
    std::fprintf(stderr,
                 "present bench: vsync %d delay-after-present %.0f ms -> %.1f fps, present avg "
                 "%.1f ms max %.1f, >25ms: %d/%d\n",
                 vsync ? 1 : 0, delay_ms, kPresents * 1000.0 / pass_ms, sum / kPresents, max, slow,
                 kPresents);
  }
  SDL_DestroyTexture(texture);
  return 0;
}
