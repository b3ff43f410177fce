// The tile probes: whether a screen point lies over drawn tiles of one
// playfield. The point is taken through the playfield's zoom and tile
// scroll into its map of 32 rows x 64 cells, and the 2 x 2 block of cells
// from there is walked until an empty cell (tile word 0) is met.
#pragma once

#include "native/kr_helpers.h"

namespace kr::tiles {

inline constexpr uint32_t PLAYFIELD_0 = 0x610000, PLAYFIELD_STEP = 0x2000;
inline constexpr uint32_t ZOOM_0 = 0x4000CC;         // one zoom byte per word
inline constexpr uint32_t TILE_SCROLL_0 = 0x40390E;  // layer_tile_scroll x, then y
inline constexpr uint32_t LAYER_STEP = 0x200;

inline constexpr uint32_t playfield(unsigned n) { return PLAYFIELD_0 + PLAYFIELD_STEP * n; }

// Probe of playfield n on D0.w x, D1.w y: A0 = the playfield, D2.w = the
// cell where the walk stopped, D0.w/D1.w its row and column offsets, or,
// when the first three cells are drawn, D0.w = the fourth cell.
inline void probe_tilemap_2x2(q7mem_t *m, tvn_ctx_t *c, unsigned n) {
  int32_t x = int16_t(c->d[0]), y = int16_t(c->d[1]);
  const uint8_t z = rd8(m, ZOOM_0 + 2 * n);
  if (z) {
    x = x * (256 - z) >> 8;
    y = y * (256 - z) >> 8;
  }
  // The probes of playfields 2 and 3 scale in the registers themselves.
  if (n >= 2) {
    if (z) {
      c->d[0] = uint32_t(x);
      c->d[1] = uint32_t(y);
      w(c->d[2]) = uint16_t(256 - z);
    } else {
      b(c->d[2]) = 0;
    }
  }
  const uint32_t scroll = TILE_SCROLL_0 + LAYER_STEP * n;
  const uint16_t row = uint16_t(((x + int16_t(rd16(m, scroll)) + 104) >> 4 & 31) * 256);
  const uint16_t col = uint16_t(((y + int16_t(rd16(m, scroll + 2)) + 152) >> 4 & 63) * 4);
  const uint16_t next_row = uint16_t((row + 256) & 0x1F00), next_col = uint16_t((col + 4) & 0xFC);
  c->a[0] = playfield(n);
  // The walk: this cell, the next column, then the next row there.
  const struct {
    uint16_t row, col;
  } walk[3] = {{row, col}, {row, next_col}, {next_row, next_col}};
  for (const auto &cell : walk) {
    w(c->d[2]) = uint16_t(cell.row + cell.col);
    w(c->d[0]) = cell.row;
    w(c->d[1]) = cell.col;
    if (rd16(m, c->a[0] + uint16_t(c->d[2]) + 2) == 0) return;
  }
  // All three drawn: the fourth cell is the caller's to test.
  w(c->d[0]) = uint16_t(next_row + col);
  w(c->d[1]) = col;
}

// The caller's test of a probe's result: all four cells drawn.
inline bool covered(q7mem_t *m, const tvn_ctx_t *c) {
  return rd16(m, c->a[0] + uint16_t(c->d[2]) + 2) != 0 && rd16(m, c->a[0] + uint16_t(c->d[0]) + 2) != 0;
}

// The probe as a subroutine, its return address pushed by the caller.
template <unsigned N>
inline int probe(q7mem_t *m, tvn_ctx_t *c) {
  probe_tilemap_2x2(m, c, N);
  return rts(c);
}

}  // namespace kr::tiles
