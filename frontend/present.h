// The main thread's half of the picture: takes the render worker's newest
// frame, draws it rotated into the game rectangle with the bezel, the
// overlays and the menu, and presents.
#pragma once

#include <SDL3/SDL.h>

#include <array>
#include <cstdint>
#include <vector>

#include "frontend/bezel.h"
#include "frontend/diagnostics.h"
#include "frontend/frame_order.h"
#include "frontend/menu.h"

class AsyncRender;
struct EmuShared;
struct EmuStats;
struct Settings;
struct SharedTelemetry;

// The picture's rectangle in a w x h output without the bezel, by the
// `aspect` setting (0 4:3, 1 integer multiples, 2 stretch), centred.
SDL_FRect fit_game_rect(int w, int h, int aspect, bool rotated);

// Where the texture's corners (0,0), (1,0), (1,1), (0,1) go in `r` for a
// clockwise rotation of 0, 90, 180 or 270 degrees (any multiple of 90).
std::array<SDL_FPoint, 4> rotated_corners(const SDL_FRect &r, int rotation);

// The game texture's pixel format and the byte order the render worker hands
// its frames over in to fill it.
struct GameTextureFormat {
  SDL_PixelFormat format;
  FrameOrder order;
};
// The first 32-bit colour format the renderer lists, so that neither the
// upload nor the draw converts the picture.
GameTextureFormat game_texture_format(SDL_Renderer *renderer);

// The menu as the main loop keeps it.
struct MenuState {
  bool open = false;
  MenuUI ui;
  void open_at_top() {
    open = true;
    ui.row = 0;
  }
};

// Timing sums of one statistics period.
struct PresentStats {
  uint64_t taken = 0, presented = 0;
  double render_sum = 0, render_max = 0;
  double upload_sum = 0, upload_max = 0;
  double present_sum = 0, present_max = 0;
};

// What one pass of the presentation reads.
struct PresentPass {
  const Settings &settings;
  MenuState &menu;
  bool paused;    // the user's pause
  bool may_idle;  // no event and not the first pass: no redraw without a new frame
  double fps;
  float t;  // seconds since start, for the bezel's animations
};

class Presenter {
 public:
  // `format`: the one the render worker's frames come in.
  Presenter(SDL_Window *window, SDL_Renderer *renderer, GameTextureFormat format,
            AsyncRender &render, EmuShared &shared, SharedTelemetry &telemetry, EmuStats &stats,
            const Diagnostics &diagnostics);
  ~Presenter();
  Presenter(const Presenter &) = delete;
  Presenter &operator=(const Presenter &) = delete;

  // false when the pass drew nothing (it waited 1 ms instead). Sets `quit`
  // when the scripted menu screenshot is done.
  bool pass(const PresentPass &p, bool &quit);

  uint64_t presented_frames() const { return presented_; }
  PresentStats &period() { return period_; }
  void release_bezel() { bezel_.release(); }

 private:
  void update_texture(const Settings &s);
  void take_frame();
  GameTelemetry hud_telemetry(const PresentPass &p);
  void draw_game(const SDL_FRect &rect, int rotation);
  // fps_at: the output pixel the frame-rate overlay is drawn from (plus its margin).
  void draw_overlays(const PresentPass &p, int h, SDL_FPoint fps_at);
  void present(const PresentPass &p);

  SDL_Window *window_;
  SDL_Renderer *renderer_;
  const GameTextureFormat format_;
  AsyncRender &render_;
  EmuShared &shared_;
  SharedTelemetry &telemetry_;
  EmuStats &stats_;
  Diagnostics diagnostics_;
  BezelRenderer bezel_;
  SDL_Texture *texture_ = nullptr;
  int texture_scale_ = 0;  // 0: no texture yet
  bool texture_hd_ = false;
  std::vector<uint32_t> frame_;
  uint64_t presented_ = 0;
  int notice_ = 480;
  PresentStats period_;
};
