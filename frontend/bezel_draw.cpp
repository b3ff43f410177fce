// Drawing primitives of the HUD plates and the geometry that places a plate
// inside a side panel. Everything goes through the SDL 2D renderer.
#include <algorithm>
#include <cmath>
#include <vector>

#include "frontend/bezel.h"
#include "frontend/bezel_parts.h"

namespace tvn_bezel {

// Derives all plate measures from the panel's width and the given height. A plate 200 wide gets
// pad 9, inner width 182 and s2 = floor(174 / 60) = 2. Text scales are floored to whole numbers,
// which keeps the bitmap font's pixels even.
PlateGeom plate_geom(const SDL_FRect &p, bool left, float height, float y) {
  PlateGeom g;
  const float bw = float(bevel_width(int(std::lroundf(p.w))));
  // The floor of 40 keeps the plate at least 32 wide, so the inner width stays positive on very
  // narrow panels.
  const float avail = std::max(40.0f, p.w - bw);
  g.w = avail - 8;
  g.x = left ? p.x + 4 : p.x + bw + 4;  // the right panel's bevel is on its left
  g.y = y;
  g.h = height;
  g.pad = std::max(4.0f, 0.045f * g.w);
  g.iw = g.w - 2 * g.pad;
  g.tx = g.x + g.pad;
  g.rx = g.x + g.w - g.pad;
  // draw_hud_plate computes the header height with the same formula; change both together, or
  // titles and lamp leave the tinted band. The range of 14 to 22 also limits s1 to 1 or 2.
  g.hb = std::clamp(0.115f * g.h, 14.0f, 22.0f);
  // Labels grow with the width but never past the header band: on very wide
  // bands the width alone would make them taller than the rows they label.
  g.s1 = std::max(1.0f, std::min(std::floor(g.iw / 92), std::floor(g.hb / 8)));
  g.s2 = std::max(1.0f, std::floor((g.iw - 8) / 60));
  return g;
}

// The casts wrap values outside 0 to 255 instead of clamping them, so callers keep their sums in
// range. The alpha takes effect only while the renderer's draw blend mode blends.
void set_color(SDL_Renderer *r, Rgb c, int a) {
  SDL_SetRenderDrawColor(r, Uint8(c.r), Uint8(c.g), Uint8(c.b), Uint8(a));
}

void fill_rect(SDL_Renderer *r, float x, float y, float w, float h) {
  const SDL_FRect rect{x, y, w, h};
  SDL_RenderFillRect(r, &rect);
}

// The side strips leave out the top and bottom rows, because a translucent colour painted twice
// would show darker or brighter corners.
void draw_rect_outline(SDL_Renderer *r, float x, float y, float w, float h, Rgb c, int a) {
  set_color(r, c, a);
  if (w > 0) {
    fill_rect(r, x, y, w, 1);
    fill_rect(r, x, y + h - 1, w, 1);
  }
  if (h - 2 > 0) {
    fill_rect(r, x, y + 1, 1, h - 2);
    fill_rect(r, x + w - 1, y + 1, 1, h - 2);
  }
}

// SDL's render scale multiplies positions too, hence the division: x = 30 at scale 2 is passed as
// 15. The scale is put back to 1, not to its earlier value, so callers must be working at 1.
void draw_text_plain(SDL_Renderer *r, float x, float y, float scale, Rgb c, const char *text) {
  if (!text || !*text || scale <= 0.01f) return;
  set_color(r, c, 255);
  SDL_SetRenderScale(r, scale, scale);
  SDL_RenderDebugText(r, x / scale, y / scale, text);
  SDL_SetRenderScale(r, 1, 1);
}

void draw_text_shadow(SDL_Renderer *r, float x, float y, float scale, Rgb c, const char *text) {
  if (!text || !*text || scale <= 0.01f) return;
  // The shadow is offset by at least one pixel: 1 at scale 1, 1.3 at scale 2.
  const float off = std::max(1.0f, 0.65f * scale);
  SDL_SetRenderScale(r, scale, scale);
  SDL_SetRenderDrawColor(r, 2, 5, 9, 210);
  SDL_RenderDebugText(r, (x + off) / scale, (y + off) / scale, text);
  SDL_SetRenderScale(r, 1, 1);
  draw_text_plain(r, x, y, scale, c, text);
}

// Tries the whole text, then as many whole words as fit, then single characters. At scale 1, "P1
// CONTROLS" in 60 pixels becomes "P1", and "START" in 30 becomes "STA". Negative room gives an
// empty string.
std::string fit_text(const std::string &text, float room, float scale) {
  const auto fits = [&](size_t n) { return 8 * scale * float(n) <= room; };
  if (fits(text.size())) return text;
  std::string words;
  for (size_t end = text.find(' '); end != std::string::npos && fits(end);
       end = text.find(' ', end + 1))
    words = text.substr(0, end);
  if (!words.empty()) return words;
  size_t n = 0;
  while (n < text.size() && fits(n + 1)) n++;
  return text.substr(0, n);
}

// Uses whatever draw colour is set. Radius 2.5 yields five rows, the middle one 5 wide and the
// outermost 3. The rows do not overlap, so a translucent disc stays even.
void fill_disc(SDL_Renderer *r, float cx, float cy, float radius) {
  // The rows in one batch: the pixels of filling them one by one.
  const int k = int(std::ceil(radius));
  std::vector<SDL_FRect> rows;
  rows.reserve(size_t(2 * std::max(k, 0) + 1));
  for (int j = -k; j <= k; ++j) {
    // The outermost row can lie beyond the radius (6.25 - 9 for radius 2.5), so the value is held
    // at 0 before the root.
    const float half = std::sqrt(std::max(0.0f, radius * radius - float(j * j)));
    if (half > 0.1f) rows.push_back({cx - half, cy + float(j), 2 * half, 1});
  }
  if (!rows.empty()) SDL_RenderFillRects(r, rows.data(), int(rows.size()));
}

void fill_disc(SDL_Renderer *r, float cx, float cy, float radius, Rgb c, int a) {
  set_color(r, c, a);
  fill_disc(r, cx, cy, radius);
}

// A polygon of straight lines; the last step, k = sides, returns to vertex 0 and closes it.
void draw_ring(SDL_Renderer *r, float cx, float cy, float radius, int sides, Rgb c, int a) {
  set_color(r, c, a);
  const float step = 2 * 3.14159265358979f / sides;
  float px = cx + radius, py = cy;  // vertex 0
  for (int k = 1; k <= sides; ++k) {
    const float x = cx + radius * std::cos(step * k), y = cy + radius * std::sin(step * k);
    SDL_RenderLine(r, px, py, x, y);
    px = x;
    py = y;
  }
}

// Layers go from back to front: shadow, body, header tint, outline, accent strips, corner studs.
// The accent comes after the outline so that it covers the grey top edge.
void draw_hud_plate(SDL_Renderer *r, float x, float y, float w, float h, Rgb accent) {
  const float hb = std::clamp(0.115f * h, 14.0f, 22.0f);
  if (w + 2 > 0 && h + 2 > 0) {
    set_color(r, {0, 0, 0}, 115);
    fill_rect(r, x - 1, y + 2, w + 2, h + 2);  // drop shadow
  }
  // Body gradient in eight overlapping bands, dark toward the foot.
  const float band = std::ceil(h / 8);
  if (w > 0 && band > 0) {
    for (int i = 0; i < 8; ++i) {
      const float f = i / 7.0f;
      set_color(r, {int(13 - 6 * f), int(20 - 9 * f), int(29 - 12 * f)}, 234);
      fill_rect(r, x, y + i * h / 8, w, band);
    }
  }
  if (w - 2 > 0) {
    set_color(r, accent, 24);
    fill_rect(r, x + 1, y + 2, w - 2, hb);
    set_color(r, accent, 75);
    fill_rect(r, x + 1, y + 2 + hb, w - 2, 1);
  }
  draw_rect_outline(r, x, y, w, h, {80, 105, 125}, 115);
  if (w > 0) {
    set_color(r, accent, 235);
    fill_rect(r, x, y, w, 2);
    set_color(r, accent, 55);
    fill_rect(r, x, y + 2, w, 2);
    if (w - 2 > 0) {
      set_color(r, accent, 95);
      fill_rect(r, x + 1, y + h - 2, w - 2, 2);
    }
  }
  set_color(r, {130, 155, 175}, 130);
  fill_rect(r, x + 4, y + h - 6, 2, 2);
  fill_rect(r, x + w - 6, y + h - 6, 2, 2);
}

// The numbers repeat the lamp's centre offset and halo radius from draw_status_lamp. Titles end
// here, 10.5 pixels left of g.rx, so a change to the lamp must be made here too.
float lamp_left(const PlateGeom &g) { return g.rx - 3.5f - 5 - 2; }  // halo, then a gap

void draw_status_lamp(SDL_Renderer *r, const PlateGeom &g, bool lit, const LampColors &c) {
  // Centred on the header band, which starts 2 pixels below the plate's top, level with the title
  // text.
  const float cx = g.rx - 3.5f, cy = g.y + 2 + 0.5f * g.hb;
  if (lit) {
    fill_disc(r, cx, cy, 5, c.halo, c.halo_alpha);
    fill_disc(r, cx, cy, 2.5f, c.lit, 255);
  } else {
    fill_disc(r, cx, cy, 2.5f, c.dark, 255);
  }
}

}  // namespace tvn_bezel
