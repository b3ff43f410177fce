// The 16:9 cabinet bezel and its HUD, drawn around the game picture when the
// output is wider than the picture (or the picture is turned on its side).
//
// Wide layout (picture upright, output aspect at least 1.48): a 4:3 game
// rectangle between two side panels of BMP or procedural art, the score plate
// and controls panel on the left, the status strip on the right. Rotated
// layout: a full-output cabinet backdrop with the score plate left of the
// picture. Both lay scanlines over the picture and a CRT frame around it.
//
// Bezel pixel words are ARGB8888 (alpha 31..24, red 23..16, green 15..8,
// blue 7..0), unlike frame pixels; the bezel never touches frame pixels.
// One instance lives on the thread that owns the SDL renderer.
#pragma once

#include <SDL3/SDL.h>

#include <cstdint>
#include <vector>

#include "frontend/telemetry.h"

// A game in progress, so that every plate of the HUD has something to show:
// what the bezel preview draws.
GameTelemetry bezel_demo_telemetry();

// Filled by the shell from the settings each frame.
struct BezelConfig {
  bool enabled = false;   // `bezel`
  bool controls = false;  // `bezel_controls`: controls panel on the left side
  bool status = false;    // `bezel_status`: status strip on the right side
  int scanlines = 0;      // 0 off, 1 subtle, 2 strong; other positive values draw as 1
};

class BezelRenderer {
 public:
  BezelRenderer() = default;
  ~BezelRenderer();
  BezelRenderer(const BezelRenderer &) = delete;
  BezelRenderer &operator=(const BezelRenderer &) = delete;

  // True when the bezel dresses an output of w x h: enabled, not empty, and
  // rotated or at least 1.48 wide per unit of height.
  static bool is_active(int w, int h, const BezelConfig &cfg, bool rotated);
  // Where the game picture goes; the whole output when the bezel cannot apply.
  static SDL_FRect compute_game_rect(int w, int h, const BezelConfig &cfg, bool rotated);

  // Draws one frame of bezel. t is seconds since the shell's start and drives
  // the pulsing lamps. With the bezel on and rotated, call it before the
  // picture (the backdrop lies behind it); otherwise after.
  void render(SDL_Renderer *renderer, int w, int h, const SDL_FRect &game_rect,
              const GameTelemetry &telemetry, const BezelConfig &cfg, float t, bool rotated);

  // Destroys the textures and forgets the art lookups, so the next render
  // looks the files up again; call before the SDL renderer goes.
  void release();

  static void draw_scanlines(SDL_Renderer *renderer, const SDL_FRect &rect, int level);
  static void draw_crt_frame(SDL_Renderer *renderer, const SDL_FRect &rect);

  // Plate heights inside a side panel of w x h: controls panel and status
  // strip, and the score plate.
  static float hud_plate_height(float w, float h);
  static float hiscore_plate_height(float w, float h);

  // Procedural side art of w x h: chassis, glow, bubbles, bevels.
  void bake_side_art(std::vector<uint32_t> &pixels, int w, int h, bool left) const;

  // The plates of the HUD without what changes from frame to frame, in the
  // panel rectangle p: drawn once into the backdrop.
  void draw_hiscore_plate(SDL_Renderer *renderer, const SDL_FRect &p) const;
  void draw_stats_plate(SDL_Renderer *renderer, const SDL_FRect &p) const;
  void draw_controls_plate(SDL_Renderer *renderer, const SDL_FRect &p) const;
  // What changes: drawn every frame over the plates.
  void draw_hiscore(SDL_Renderer *renderer, const SDL_FRect &p, const GameTelemetry &tm) const;
  void draw_stats(SDL_Renderer *renderer, const SDL_FRect &p, const GameTelemetry &tm,
                  float t) const;
  void draw_controls(SDL_Renderer *renderer, const SDL_FRect &p, const GameTelemetry &tm,
                     float t) const;

 private:
  friend struct BezelRendererProbe;  // tests look at the panel cache

  // What does not change from frame to frame: the backdrop, the side panels
  // or the cabinet, and the plates without their live parts.
  void draw_static(SDL_Renderer *renderer, int w, int h, const SDL_FRect &g,
                   const BezelConfig &cfg, bool rotated) const;
  // The same from the backdrop texture, drawn into it first when what it
  // shows changed.
  void copy_static(SDL_Renderer *renderer, int w, int h, const SDL_FRect &g,
                   const BezelConfig &cfg, bool rotated);
  // The scanlines as copies of one cached row.
  void copy_scanlines(SDL_Renderer *renderer, const SDL_FRect &rect, int level);

  void ensure_panels(SDL_Renderer *renderer, int pw, int ph, bool controls, bool status);
  SDL_Texture *make_panel(SDL_Renderer *renderer, const std::vector<uint32_t> &art, int aw, int ah,
                          int pw, int ph, bool left, bool reserve) const;
  void ensure_cabinet(SDL_Renderer *renderer);

  SDL_Texture *left_panel = nullptr;
  SDL_Texture *right_panel = nullptr;
  std::vector<uint32_t> left_art;
  std::vector<uint32_t> right_art;
  int art_w = 0, art_h = 0;  // left file's size, else the right file's
  int panel_w = 0, panel_h = 0;
  bool panel_controls = false, panel_status = false;
  bool side_art_tried = false;
  SDL_Texture *cabinet = nullptr;
  std::vector<uint32_t> cabinet_art;
  int cabinet_w = 0, cabinet_h = 0;
  bool cabinet_tried = false;
  // The right file's own size: the two side files may differ, and each side
  // is read only within its own image.
  int right_w = 0, right_h = 0;

  // Off when the renderer cannot draw into textures: every layer is then
  // drawn straight onto the output each frame.
  bool cache = true;
  int panels_built = 0;  // counts panel rebuilds, so the backdrop follows them
  struct StaticKey {
    int w, h;
    float gx, gy, gw, gh;
    bool controls, status, rotated;
    int panels_built;
    bool operator==(const StaticKey &) const = default;
  };
  SDL_Texture *backdrop = nullptr;  // output-sized
  StaticKey backdrop_key{};
  struct RowKey {
    float x, w;  // the row's place within its texture, which starts on a whole pixel
    int alpha;
    bool operator==(const RowKey &) const = default;
  };
  SDL_Texture *scanline_row = nullptr;
  RowKey row_key{};
};
