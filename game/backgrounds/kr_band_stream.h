// The band streamer: the next 64 pixels of a layer's band_layout drawn into
// the playfield's 64-cell ring once the layer has scrolled that far. Written
// once for every copy; each copy carries the commands its caller needs and
// gives up on the others.
#pragma once

#include <cstdint>

#include "game/backgrounds/kr_layers.h"
#include "game/backgrounds/kr_tile_layouts.h"
#include "native/kr_routines.h"

namespace kr::layer {

inline constexpr uint32_t playfield_base_table = 0x0131D8;
inline constexpr uint32_t block_writer_table = 0x0130D4;
inline constexpr uint32_t WRITER_RETURN = 0x01317A, CLEAR_RETURN = 0x0131CA;

// Bands start 16 rows into the map; a band is 64 pixels of the scroll.
inline constexpr uint32_t BAND_ROWS_OFFSET = 16 * tiles::ROW;
inline constexpr int16_t BAND_PIXELS = 64;

// Command words: bit 15 clear a block; set, the low byte says clear (0),
// jump (1) or stop (2 and up). Bit 14 starts a band.
inline constexpr uint16_t NOT_BLOCK = 0x8000, BAND_START = 0x4000;
inline constexpr uint8_t CLEAR = 0, JUMP = 1;
inline constexpr uint32_t BLOCK_ADDRESS = 0x0FFFFFFF;

// Which blocks a copy draws.
enum class blocks {
  none,       // any block gives up
  kind_0,     // the writer that draws every cell forward; other kinds give up
  all_kinds,  // the eight writers, in kind order
  by_table,   // the kind's block_writer_table entry, when it draws every cell
  any_writer, // the kind's block_writer_table entry, when it is one of the eight
};

// Which clear commands a copy takes.
enum class clears {
  any,
  single,  // only as the band's one command, a band start after it
};

struct band_cover {
  bool due_test;
  clears clear;
  bool jumps_and_stops;
  blocks block;
};

namespace detail {

// The writers by kind, the odd ones (tile 0 left as it was) included.
inline constexpr tvn_native_fn ALL_WRITERS[8] = {Kr_001F7C, Kr_0021A8, Kr_00208C, Kr_002320,
                                                 Kr_002000, Kr_002260, Kr_002116, Kr_0023DE};

inline constexpr uint32_t WRITER_ADDRESSES[8] = {0x001F7C, 0x0021A8, 0x00208C, 0x002320,
                                                 0x002000, 0x002260, 0x002116, 0x0023DE};

template <blocks B>
inline tvn_native_fn writer(q7mem_t *m, unsigned kind) {
  if constexpr (B == blocks::kind_0) return kind == 0 ? Kr_001F7C : nullptr;
  if constexpr (B == blocks::all_kinds) return ALL_WRITERS[kind];
  if constexpr (B == blocks::by_table || B == blocks::any_writer) {
    const uint32_t entry = rd32(m, block_writer_table + 4 * kind);
    for (unsigned k = 0; k < 8; k++)
      if (entry == WRITER_ADDRESSES[k] && (B == blocks::any_writer || !(k & tiles::TRANSPARENT))) return ALL_WRITERS[k];
  }
  return nullptr;
}

}  // namespace detail

// band_streamer (0x01310A; from 0x01311A when the copy has no due test) on
// the record at A4, its return address pushed. A due band raises
// layer_streamed_pos by 64 and draws from layer_layout up to the next band
// start, a jump to one or a stop. Leaves A2 = the new layer_layout and A3 =
// the band base; D0.w = the scroll lead when no band is due.
template <band_cover Cover>
inline int band_streamer(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t r = c->a[4];
  if constexpr (Cover.due_test) {
    w(c->d[0]) = uint16_t(rd16(m, r + layer_scroll_pos) - rd16(m, r + layer_streamed_pos));
    if (int16_t(c->d[0]) < BAND_PIXELS) return rts(c);
  }
  const uint32_t base = rd32(m, playfield_base_table + 4 * sx16(rd16(m, r + layer_playfield)));
  const uint16_t old = rd16(m, r + layer_streamed_pos);
  wr16(m, r + layer_streamed_pos, uint16_t(old + BAND_PIXELS));
  c->a[3] = base + BAND_ROWS_OFFSET + ((uint32_t(old) + 384) >> 2 & 0xFC);
  c->a[2] = rd32(m, r + layer_layout);

  for (bool first = true;; first = false) {
    const uint32_t command = c->a[2];
    const uint16_t word = rd16(m, command);
    if (!first && (word & BAND_START)) break;
    const uint32_t cell = c->a[3] + sx16(uint16_t(256 * sx8(rd8(m, command + 2)))) + 4 * sx8(rd8(m, command + 3));
    if (!(word & NOT_BLOCK)) {
      const uint32_t block = rd32(m, command + 4);
      const tvn_native_fn write = detail::writer<Cover.block>(m, block >> 29);
      if (!write) return -1;
      c->d[0] = uint32_t(word & tiles::ATTRIBUTE_BITS) << 16 | (c->d[0] & 0xFFFF);
      c->a[0] = cell;
      c->a[1] = block & BLOCK_ADDRESS;
      c->a[2] += 8;
      KR_TRY(call(m, c, WRITER_RETURN, write));
      continue;
    }
    const uint8_t kind = uint8_t(word);
    if (kind == CLEAR) {
      if constexpr (Cover.clear == clears::single)
        if (!first || !(rd16(m, command + 6) & BAND_START)) return -1;
      w(c->d[1]) = rd8(m, command + 4);
      w(c->d[0]) = rd8(m, command + 5);
      c->a[0] = cell;
      c->a[2] += 6;
      tiles::clear_cell_rectangle(m, c, CLEAR_RETURN);
      continue;
    }
    if (!Cover.jumps_and_stops) return -1;
    if (kind == JUMP) {
      c->a[2] = rd32(m, command + 2);
      if (!(rd16(m, c->a[2]) & BAND_START)) continue;
    }
    w(c->d[0]) = kind;
    break;
  }
  wr32(m, r + layer_layout, c->a[2]);
  return rts(c);
}

// The copies by caller.
inline constexpr band_cover KIND_0_BANDS{true, clears::any, false, blocks::kind_0};
inline constexpr band_cover CLEARED_BANDS{true, clears::any, false, blocks::none};
inline constexpr band_cover SINGLE_CLEAR_BANDS{true, clears::single, false, blocks::none};
inline constexpr band_cover EVERY_KIND_BANDS{true, clears::any, true, blocks::all_kinds};
inline constexpr band_cover TABLE_BANDS{true, clears::any, true, blocks::by_table};

// The programs whose copy draws no band: a due band gives up.
inline bool band_due(q7mem_t *m, uint32_t r) {
  return int16_t(rd16(m, r + layer_scroll_pos) - rd16(m, r + layer_streamed_pos)) >= BAND_PIXELS;
}

}  // namespace kr::layer
