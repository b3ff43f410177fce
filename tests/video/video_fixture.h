// Hand-built video memory for renderer tests and the benchmark: every view
// slot at its full size, zeroed, with writers for the few things a test sets.
#pragma once

#include "board/q7v_internal.h"

#include <cstdint>
#include <vector>

// Palette entry i is red = i & 0xFF, green = i >> 8, blue = 0x11, so an
// exactly shown pixel tells its palette index; any other pixel (a blend, a
// doubled colour) gives VIDEO_NOT_EXACT.
constexpr uint32_t VIDEO_NOT_EXACT = 0xFFFFFFFF;
uint32_t video_index_of(uint32_t pixel);

// The background index the fixture sets; no test colour reaches it.
constexpr uint32_t VIDEO_BG = 0x1F00;

struct VideoFixture {
  std::vector<uint8_t> tile_lo, tile_hi, sprite_lo, sprite_hi;
  std::vector<uint8_t> pal, spr, pf, text, chr, line, pivot;
  uint32_t ctrl[Q7V_CTRL_WORDS] = {};

  VideoFixture();

  q7v_view_t view() const;
  std::vector<uint32_t> render(int s = 1) const;
  std::vector<uint32_t> render(int s, q7v_plan_t plan) const;

  // The index palette, background VIDEO_BG and blend levels 0, 0, 8, 8 on
  // every line, so an opaque layer with blend select 0 or 1 shows exactly.
  void exact_scene();

  void ctrl_word(uint32_t off, uint32_t v);
  // Loads d into the line RAM sub-block at addr (such as 0x8200) on line
  // indices [from, to), enabling it there; alt uses the alternative copy.
  void line_word(uint32_t addr, uint32_t d, int from = 0, int to = 256, bool alt = false);

  // Playfield p at 1:1 with position (x + 46, y + 31) on output pixel (x, y).
  void playfield_ruler(int p);
  // One pixel at playfield position (sx, sy), in a tile of its own.
  void pf_pixel(int p, int sx, int sy, uint32_t pixel, uint32_t attr = 0);
  void pf_entry(int p, int col, int row, uint32_t attr, uint32_t tile);
  void tile_pixel(uint32_t tile, int px, int py, uint32_t pixel);

  void sprite_entry(int bank, int index, const uint16_t (&w)[8]);
  void sprite_pixel(uint32_t tile, int px, int py, uint32_t pixel);

  void text_entry(int col, int row, uint32_t a);
  void chr_pixel(int code, int px, int py, uint32_t pixel);
  void pivot_pixel(int tile, int px, int py, uint32_t pixel);
};

void video_w16(std::vector<uint8_t> &mem, uint32_t off, uint32_t v);

// A busy frame for the determinism test and the benchmark: four zoomed and
// row-scrolled playfields, text, pivot, several hundred sprites and per-line
// clip, blend and mosaic changes; flip turns the screen over.
void video_busy_scene(VideoFixture &f, uint32_t seed, bool flip = false);
