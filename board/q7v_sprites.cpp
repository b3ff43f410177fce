// Sprite pass: walks the linked sprite list and draws the visible sprites into
// the sprite layer at output resolution.
#include "board/q7v_internal.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace {

struct walk_state_t {
  uint8_t flip = 0;
  uint32_t pixel_mask = 0x0F;
  int32_t colour = 0;
  int32_t global_x = 0, global_y = 0;
  int32_t sub_x = 0, sub_y = 0;
  bool lock = false;
  int32_t origin_x = 0, origin_y = 0;
  int32_t cur_x = 0, cur_y = 0;
  int32_t size_x = 256, size_y = 256;
};

int32_t sext12(uint32_t v) { return int32_t(v << 20) >> 20; }

// One axis of block positioning; mode 3 steps to the next tile of a block.
void block_axis(uint32_t mode, int32_t pos, uint32_t zoom, int32_t &cur, int32_t &origin,
                int32_t &size) {
  switch (mode) {
    case 0:
      cur = pos * 256;
      origin = cur;
      size = 256 - int32_t(zoom);
      break;
    case 2:
      cur = origin;
      break;
    case 3:
      cur += size * 16;
      break;
    default:
      break;
  }
}

void process_entry(walk_state_t &ws, const uint32_t *w, int s, q7v_sprite_t *list, int32_t &count) {
  if (!(w[4] & 0x400)) ws.colour = int32_t(w[4] & 0xFF);

  const int32_t x12 = sext12(w[2]), y12 = sext12(w[3]);
  if (w[2] & 0x1000) {
    ws.global_x = x12;
    ws.global_y = y12;
  }
  if (w[2] & 0x2000) {
    ws.sub_x = x12;
    ws.sub_y = y12;
  }
  int32_t pos_x = x12, pos_y = y12;
  if (!(w[2] & 0x8000)) {
    pos_x += ws.sub_x;
    pos_y += ws.sub_y;
    if (!(w[2] & 0x4000)) {
      pos_x += ws.global_x;
      pos_y += ws.global_y;
    }
  }

  uint32_t mode_x = w[4] >> 14, mode_y = (w[4] >> 12) & 3;
  if (ws.lock) {
    if (mode_x == 0) mode_x = 2;
    if (mode_y == 0) mode_y = 2;
  }
  block_axis(mode_x, pos_x, w[1] & 0xFF, ws.cur_x, ws.origin_x, ws.size_x);
  block_axis(mode_y, pos_y, w[1] >> 8, ws.cur_y, ws.origin_y, ws.size_y);
  ws.lock = (w[4] & 0x800) != 0;

  if (w[0] == 0 && !(w[5] & 1)) return;

  int32_t x = ws.cur_x, y = ws.cur_y;
  if (ws.flip) {
    x = 0x20000 - ws.size_x * 16 - ws.cur_x;
    y = 0x10000 - ws.size_y * 16 - ws.cur_y;
  }
  // At scale 1 the last partial position cannot show; at larger scales it can.
  const int32_t x_max = s > 1 ? 0x16DFF : 0x16D00;
  const int32_t y_max = s > 1 ? 0xFEFF : 0xFE00;
  if (x + 16 * ws.size_x <= 0x2E00 || x > x_max || y + 16 * ws.size_y <= 0x1F00 || y > y_max)
    return;

  q7v_sprite_t &sp = list[count++];
  sp.x = x;
  sp.y = y;
  sp.x_size = ws.size_x;
  sp.y_size = ws.size_y;
  sp.tile = int32_t(w[0] & 0x7FFF);
  sp.colour = ws.colour;
  sp.x_mirror = bool(w[4] & 0x100) != bool(ws.flip) ? 15 : 0;
  sp.y_mirror = bool(w[4] & 0x200) != bool(ws.flip) ? 15 : 0;
}

// Byte i of PAIRS[b] is bits 2i and 2i + 1 of b as pixel bits 4 and 5: the
// sprites' upper planes hold four pixels a byte.
constexpr auto PAIRS = [] {
  std::array<uint32_t, 256> t{};
  for (uint32_t b = 0; b < 256; ++b)
    for (uint32_t i = 0; i < 4; ++i) t[b] |= ((b >> (2 * i)) & 3) << (8 * i + 4);
  return t;
}();

// Decodes tile row r of the sprite into 16 pixels, mirrors applied.
void decode_row(const q7v_view_t *view, const q7v_sprite_t &sp, uint32_t mask, int r,
                uint8_t pix[16]) {
  const uint32_t t = uint32_t(sp.tile);
  const int row = r ^ sp.y_mirror;
  const uint8_t *lo = view->sprite_gfx_lo + t * 128 + row * 8;
  const uint8_t *hi = view->sprite_gfx_hi + t * 64 + row * 4;
  uint64_t half[2];
  q7v_low_plane(lo, half[0], half[1]);
  const uint64_t masks = 0x0101010101010101ull * mask;
  for (int h = 0; h < 2; ++h)
    half[h] = (half[h] | PAIRS[hi[2 * h]] | uint64_t(PAIRS[hi[2 * h + 1]]) << 32) & masks;
  if (sp.x_mirror) q7v_mirror_row(half);
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(pix, half, 16);
  } else {
    for (int i = 0; i < 16; ++i) pix[i] = uint8_t(half[i >> 3] >> (8 * (i & 7)));
  }
}

// Draws the part of one sprite that falls on output rows [row0, row1).
void draw_sprite(const q7v_view_t *view, const q7v_sprite_t &sp, const q7v_sprite_walk_t &walk,
                 int s, uint16_t *layer, int64_t row0, int64_t row1) {
  // Tiles beyond the graphics regions draw nothing.
  if (uint32_t(sp.tile) >= Q7V_GFX_TILES) return;
  const int64_t W = int64_t(Q7V_W) * s;
  const int64_t row_step = int64_t(sp.y_size) * s, col_step = int64_t(sp.x_size) * s;
  const int64_t v0 = int64_t(sp.y - 0x1F00) * s + (walk.flip ? 0 : 255);
  // At scale 1 every tile row gets one output row, even when zoomed.
  const int64_t top = v0 >> 8;
  const int64_t bottom = s == 1 ? ((v0 + 15 * row_step) >> 8) + 1 : (v0 + 16 * row_step) >> 8;
  if (bottom <= row0 || top >= row1) return;

  int64_t c0[16], c1[16];
  const int64_t first = int64_t(sp.x - 0x2E00) * s + 128;
  int64_t u = first;
  for (int c = 0; c < 16; ++c) {
    c0[c] = std::clamp<int64_t>(u >> 8, 0, W);
    c1[c] = std::clamp<int64_t>((u + col_step) >> 8, 0, W);
    u += col_step;
  }
  // The common unzoomed sprite at scale 1, wholly inside the row: each
  // pixel covers exactly the cell after the one before.
  const bool one_cell_each = col_step == 256 && c0[0] == first >> 8 && c1[15] == c0[0] + 16;
  // Otherwise, unzoomed or shrunk at scale 1 (or shrunk enough at larger
  // scales), a pixel covers one cell or none: the pixels that cover one, and
  // their cells.
  const bool one_cell_at_most = col_step <= 256;
  int covering = 0;
  uint8_t covering_pixel[16];
  int64_t cell[16];
  for (int c = 0; c < 16 && one_cell_at_most; ++c) {
    covering_pixel[covering] = uint8_t(c);
    cell[covering] = c0[c];
    covering += c1[c] > c0[c];
  }
  int64_t v = v0;
  for (int r = 0; r < 16; ++r) {
    int64_t r0 = v >> 8;
    v += row_step;
    int64_t r1 = s == 1 ? r0 + 1 : v >> 8;
    r0 = std::clamp(r0, row0, row1);
    r1 = std::clamp(r1, row0, row1);
    if (r0 >= r1) continue;
    uint8_t pix[16];
    decode_row(view, sp, walk.pixel_mask, r, pix);
    const uint32_t colour = (uint32_t(sp.colour) << 4) + 0x1000;
    // Each pixel into the still-empty cells of its rectangle.
    for (int64_t y = r0; y < r1; ++y) {
      uint16_t *out = layer + y * W;
      if (one_cell_each) {  // sixteen adjacent cells: no branch on the data
        uint16_t *cells = out + c0[0];
        for (int c = 0; c < 16; ++c) {
          const uint16_t value = pix[c] ? uint16_t(colour | pix[c]) : 0;
          cells[c] = cells[c] ? cells[c] : value;
        }
        continue;
      }
      if (one_cell_at_most) {  // no branch on the data either
        // Masks rather than selects: written as selects, the compiler
        // branches on the cells gathered here.
        for (int i = 0; i < covering; ++i) {
          const uint32_t p = pix[covering_pixel[i]];
          const uint32_t value = (colour | p) & -uint32_t(p != 0);
          uint16_t &cell_px = out[cell[i]];
          cell_px = uint16_t(cell_px | (value & -uint32_t(cell_px == 0)));
        }
        continue;
      }
      for (int c = 0; c < 16; ++c) {
        if (pix[c] == 0) continue;
        const uint16_t value = uint16_t(colour | pix[c]);
        const int64_t x0 = c0[c], x1 = c1[c];
        if (x1 - x0 == 1) {  // the common case at scale 1, kept free of loop set-up
          if (out[x0] == 0) out[x0] = value;
          continue;
        }
        for (int64_t x = x0; x < x1; ++x)
          if (out[x] == 0) out[x] = value;
      }
    }
  }
}

}  // namespace

q7v_sprite_walk_t q7v_sprite_walk(const uint8_t *spr, int s, q7v_sprite_t *list) {
  walk_state_t ws;
  q7v_sprite_walk_t result{};
  uint32_t index = 0, bank = 0;
  for (int visit = 0; visit < Q7V_MAX_SPRITES; ++visit) {
    uint32_t w[8];
    for (uint32_t j = 0; j < 8; ++j) w[j] = q7v_rd16(spr, bank * 0x8000 + index * 16 + j * 2);
    if (w[3] & 0x8000) {
      ws.flip = uint8_t((w[5] >> 13) & 1);
      ws.pixel_mask = 0x0F | ((w[5] >> 4) & 0x30);
      bank = w[5] & 1;
    }
    uint32_t next = index + 1;
    if (w[6] & 0x8000) {
      next = w[6] & 0x3FF;
      if (next == index) break;  // a self-jump ends the list before its entry draws
    }
    process_entry(ws, w, s, list, result.count);
    if (next == Q7V_MAX_SPRITES) break;
    index = next;
  }
  result.flip = ws.flip;
  result.pixel_mask = ws.pixel_mask;
  return result;
}

void q7v_sprite_draw(const q7v_view_t *view, const q7v_sprite_t *list,
                     const q7v_sprite_walk_t &walk, int s, uint16_t *layer, int64_t row0,
                     int64_t row1) {
  // Drawn from the last to the first into empty cells only, so an entry
  // later in the walk covers an earlier one.
  for (int i = walk.count - 1; i >= 0; --i) draw_sprite(view, list[i], walk, s, layer, row0, row1);
}

uint8_t q7v_sprite_pass(const q7v_view_t *view, int s, uint16_t *layer) {
  q7v_sprite_t list[Q7V_MAX_SPRITES];
  const q7v_sprite_walk_t walk = q7v_sprite_walk(view->spr, s, list);
  q7v_sprite_draw(view, list, walk, s, layer, 0, int64_t(Q7V_H) * s);
  return walk.flip;
}
