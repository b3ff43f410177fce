// The sprite composer: expands one frame of a sprite definition into 16-byte
// hardware sprite entries, written downward from A0 into the sprite bank
// being filled. Each draw routine differs only in how it zooms the
// definition's two offsets, where it finds the frame pointer and which
// frames it carries (the others give up).
#pragma once

#include <cstdlib>

#include "native/kr_helpers.h"

namespace kr {

inline constexpr uint32_t ZOOM_ROWS = 0x35050;     // 256 rows of 32 words
inline constexpr uint32_t FRAME_TABLE = 0x34F50;   // signed word offsets by frame
inline constexpr uint32_t LIMIT_WORD = 0x40E206;  // low word of sprite_list_limit
inline constexpr uint32_t ENTRY_SIZE = 16;

inline constexpr uint32_t MIRROR_FIRST = 1u << 31, MIRROR_SECOND = 1u << 30;
inline constexpr uint8_t BLOCK_FORMAT = 0x80;
inline constexpr unsigned LAST_BLOCK_KIND = 24;

// The control words of the entries after the anchor.
inline constexpr uint16_t NEXT_IN_RUN = 0x7C00, LAST_IN_RUN = 0x7400;
inline constexpr uint16_t NEXT_RUN = 0xCC00, LAST_RUN = 0xC400;
inline constexpr uint16_t BLOCK_ANCHOR = 0x800;

// The frames a draw routine carries natively.
struct frame_coverage {
  bool mirrors;
  uint32_t block_kinds;  // bit k: block kind k
  bool runs;
};
inline constexpr frame_coverage ALL_FRAMES = {true, (2u << LAST_BLOCK_KIND) - 1, true};
// The frame-data routine at 0x032758 and the draw routines built like it.
inline constexpr frame_coverage PLAIN_FRAMES = {false, 1u << 0 | 1u << 6, true};

inline uint32_t zoom_row(uint8_t z) { return ZOOM_ROWS + 64 * uint32_t(z); }

// A signed offset byte in pixels: 8 per unit unzoomed (row 0), else the
// row's word for its size, negated for a negative offset.
inline uint16_t zoomed_offset(q7mem_t *m, uint32_t row, uint8_t offset) {
  int v = int8_t(offset);
  if (!row) return uint16_t(8 * v);
  uint16_t d = rd16(m, row + 2 * uint32_t(std::abs(v)));
  return v < 0 ? uint16_t(-d) : d;
}

// The position long D1 of a definition's offsets at A1 (first offset to y,
// second to x), each zoomed through its row.
inline void place_definition(q7mem_t *m, tvn_ctx_t *c, uint32_t row_first, uint32_t row_second) {
  uint16_t y = uint16_t(c->d[3] + zoomed_offset(m, row_first, rd8(m, c->a[1])));
  uint16_t x = uint16_t(c->d[2] + zoomed_offset(m, row_second, rd8(m, c->a[1] + 1)));
  c->d[1] = uint32_t(y & 0xFFF) << 16 | (x & 0xFFF);
}

namespace detail {
// Stored tile (r', p') of the grid place (r, p) under the mirror bits.
inline unsigned mirrored_tile(uint32_t fp, unsigned r, unsigned p, unsigned R, unsigned T) {
  if (fp & MIRROR_FIRST) r = R - 1 - r;
  if (fp & MIRROR_SECOND) p = T - 1 - p;
  return r * T + p;
}
}  // namespace detail

// Draws the frame of frame pointer fp at the position D1 with the zoom word
// D4 and the colour D5: 0 when drawn or skipped for want of room, -1 when
// the coverage does not carry the frame. D0.w is left at the room test's
// result (0xFFFF after the loops of a run frame with both counts non-zero).
inline int draw_frame(q7mem_t *m, tvn_ctx_t *c, uint32_t fp, const frame_coverage &cov) {
  if (!cov.mirrors && (fp & (MIRROR_FIRST | MIRROR_SECOND))) return -1;
  uint16_t flip = uint16_t((fp & MIRROR_FIRST ? 0x100 : 0) | (fp & MIRROR_SECOND ? 0x200 : 0));
  uint32_t frame = fp & 0xFFFFFF;
  uint8_t head = rd8(m, frame);
  bool block = head & BLOCK_FORMAT;
  uint16_t size = block ? rd8(m, frame + 1) : rd16(m, frame + 2);
  w(c->d[0]) = uint16_t(c->a[0] - 8u * size - rd16(m, LIMIT_WORD));
  if (c->d[0] & 0x8000) return 0;

  unsigned kind = head & 0x7F, runs, tiles;
  uint32_t words;
  if (block) {
    if (kind > LAST_BLOCK_KIND || !(cov.block_kinds >> kind & 1)) return -1;
    runs = kind % 5 + 1, tiles = kind / 5 + 1, words = frame + 2;
  } else {
    if (!cov.runs) return -1;
    runs = head + 1u, tiles = rd8(m, frame + 1) + 1u, words = frame + 4;
  }
  w(c->d[5]) = uint8_t(c->d[5]);
  uint16_t colour = uint16_t(c->d[5] | flip);

  auto anchor = [&](uint16_t tile, uint16_t control) {
    wr16(m, c->a[0] + 8, control);
    wr32(m, c->a[0] + 4, c->d[1]);
    wr16(m, c->a[0] + 2, uint16_t(c->d[4]));
    wr16(m, c->a[0], tile);
  };
  if (block && (kind % 5 == 0 || kind < 5)) {
    // One tile: kind 0, or a shape that is no grid, whose tile lies past the
    // tile words unless the frame is mirrored along the first axis.
    uint32_t at = kind == 0 || (fp & MIRROR_FIRST) ? frame + 2 : frame + 3 + size;
    c->a[0] -= ENTRY_SIZE;
    anchor(rd16(m, at), colour);
    return 0;
  }
  if (!block && runs == 1 && tiles == 1) {
    // Two entries from a single tile's counts.
    c->a[0] -= 2 * ENTRY_SIZE;
    wr16(m, c->a[0] + ENTRY_SIZE + 8, uint16_t(LAST_IN_RUN | flip));
    wr16(m, c->a[0] + ENTRY_SIZE, rd16(m, words + 2));
    anchor(rd16(m, words), uint16_t(colour | BLOCK_ANCHOR));
    return 0;
  }
  unsigned n = runs * tiles;
  c->a[0] -= ENTRY_SIZE * n;
  for (unsigned i = n; i-- > 1;) {
    unsigned r = i / tiles, p = i % tiles;
    bool last = i == n - 1;
    uint16_t control = p ? (last ? LAST_IN_RUN : NEXT_IN_RUN) : (last ? LAST_RUN : NEXT_RUN);
    uint32_t entry = c->a[0] + ENTRY_SIZE * i;
    wr16(m, entry + 8, uint16_t(control | flip));
    wr16(m, entry, rd16(m, words + 2 * detail::mirrored_tile(fp, r, p, runs, tiles)));
  }
  anchor(rd16(m, words + 2 * detail::mirrored_tile(fp, 0, 0, runs, tiles)), uint16_t(colour | BLOCK_ANCHOR));
  if (!block && runs > 1 && tiles > 1) w(c->d[0]) = 0xFFFF;
  return 0;
}

// A 6-byte definition at A1 (two offsets, one frame pointer), A1 left past it.
inline int draw_definition(q7mem_t *m, tvn_ctx_t *c, uint32_t row_first, uint32_t row_second,
                           const frame_coverage &cov) {
  place_definition(m, c, row_first, row_second);
  uint32_t fp = rd32(m, c->a[1] + 2);
  c->a[1] += 6;
  return draw_frame(m, c, fp, cov);
}

// Frame D6 of the frame-pointer list after the offsets at A1; A1 is left at
// the list.
inline int draw_listed_frame(q7mem_t *m, tvn_ctx_t *c, uint32_t row_first, uint32_t row_second,
                             const frame_coverage &cov) {
  place_definition(m, c, row_first, row_second);
  c->a[1] += 2;
  return draw_frame(m, c, rd32(m, c->a[1] + 4 * uint32_t(uint16_t(c->d[6]))), cov);
}

// The definition that the frame table gives frame D6, from A1.
inline void select_table_definition(q7mem_t *m, tvn_ctx_t *c) {
  c->a[1] += sx16(rd16(m, FRAME_TABLE + 2 * uint32_t(uint16_t(c->d[6]))));
}

// The zoom word of a routine that zooms both offsets through one row.
inline void square_zoom(tvn_ctx_t *c, uint8_t z) { w(c->d[4]) = uint16_t(z * 257u); }

}  // namespace kr
