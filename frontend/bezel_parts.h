// The bezel's own pieces, shared by its source files and declared here for
// its tests and benchmark: pixel builders, art lookup, plate geometry, the
// drawing primitives of the HUD and the texts it shows.
#pragma once

#include <SDL3/SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "frontend/telemetry.h"

namespace tvn_bezel {

struct Rgb {
  int r, g, b;
};

// ARGB8888 words, always opaque when the bezel makes them.
inline uint32_t argb(int r, int g, int b) {
  return 0xFF000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
}
inline Rgb rgb_of(uint32_t p) { return {int(p >> 16 & 255), int(p >> 8 & 255), int(p & 255)}; }

// Each channel of p moved the fraction a of the way toward k.
uint32_t blend_toward(uint32_t p, Rgb k, float a);

// ---- Side panels (pure pixel builders, no SDL) ----

// Width of the bevel strip on the inner edge of a panel w wide.
int bevel_width(int w);
Rgb accent_color(bool left);
Rgb side_tint(bool left);

// pixels becomes w x h of the brushed cabinet ground for the given side.
void fill_cabinet_chassis(std::vector<uint32_t> &pixels, int w, int h, bool left);
// Outer shadow, inner glow and the bevel strip, over w x h pixels in place.
void bake_cabinet_bevels(std::vector<uint32_t> &pixels, int w, int h, bool left);
// out becomes a w x h panel with art (art_w x art_h words, art_w * art_h of
// them) scaled to the width inside the bevel and placed below the plates that
// reserve (controls on the left, status on the right) switches on.
void build_panel_texture(const std::vector<uint32_t> &art, int art_w, int art_h, int w, int h,
                         bool left, bool reserve, float plate_h, std::vector<uint32_t> &out);

// ---- Art files ----

// Looks name up under the art folders in order; the first BMP that loads and
// converts fills pixels (w x h ARGB words) and prints its "bezel art:" line.
// Art larger than 16384 on a side or 64 megapixels is refused. On false the
// outputs are untouched.
bool load_panel_pixels(const char *name, std::vector<uint32_t> &pixels, int &w, int &h);

// ---- HUD plates ----

// Where a plate sits inside a side panel p, and its inner measures.
struct PlateGeom {
  float x, y, w, h;  // the plate
  float pad, iw;     // padding, inner width
  float tx, rx;      // text left, inner right
  float hb;          // header band
  float s1, s2;      // label and digit text scales
};
// height and y are the plate's own (score plate, status strip, controls).
PlateGeom plate_geom(const SDL_FRect &p, bool left, float height, float y);

// Primitives; every one sets its own draw colour.
void set_color(SDL_Renderer *r, Rgb c, int a);
void fill_rect(SDL_Renderer *r, float x, float y, float w, float h);
void draw_rect_outline(SDL_Renderer *r, float x, float y, float w, float h, Rgb c, int a);
void draw_text_shadow(SDL_Renderer *r, float x, float y, float scale, Rgb c, const char *text);
// What of `text` fits `room` pixels at `scale` (its shadow may reach a pixel
// beyond): all of it, else the whole words that fit, else the characters
// that fit, maybe none.
std::string fit_text(const std::string &text, float room, float scale);
void draw_text_plain(SDL_Renderer *r, float x, float y, float scale, Rgb c, const char *text);
// A disc of one-pixel rows in the current draw colour.
void fill_disc(SDL_Renderer *r, float cx, float cy, float radius);
void fill_disc(SDL_Renderer *r, float cx, float cy, float radius, Rgb c, int a);
// A closed polygon of the given sides through the circle of radius.
void draw_ring(SDL_Renderer *r, float cx, float cy, float radius, int sides, Rgb c, int a);
void draw_hud_plate(SDL_Renderer *r, float x, float y, float w, float h, Rgb accent);

struct LampColors {
  Rgb halo;
  int halo_alpha;
  Rgb lit, dark;
};
void draw_status_lamp(SDL_Renderer *r, const PlateGeom &g, bool lit, const LampColors &c);
// Where a header beside the status lamp has to end.
float lamp_left(const PlateGeom &g);

// direction: 0 up, 1 down, 2 left, anything else right.
void fill_arrow(SDL_Renderer *r, float cx, float cy, float size, int direction, Rgb c, int a);

// ---- Texts of the HUD ----

std::string score_text(uint64_t score);  // the low seven digits
std::string frame_text(uint64_t frame);  // "F" and the low six digits
std::string area_text(const GameTelemetry &tm);
std::string fps_text(float fps);
std::string scale_text(int render_scale, bool hd);
const char *mode_text(bool native);
// Life icons drawn (at most five) and the "+n" beyond them ("" when none).
int life_icons(int lives);
std::string extra_lives_text(int lives);

}  // namespace tvn_bezel
