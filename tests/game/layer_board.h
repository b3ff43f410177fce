// The layer records and the ROM tables their routines read, laid out on a
// test board the way the game lays them out: a descriptor row per playfield
// naming its shadows, the zoom offsets, the playfield bases and the eight
// block writers; and a command writer for layouts in ROM.
#pragma once

#include <cstdint>

#include "tests/game/routine_board.h"

namespace layers {

constexpr uint32_t record(unsigned n) { return 0x4038DC + 0x200 * n; }
enum : uint32_t {
  ROUTINE = 0, PLAYFIELD = 4, ORIGIN_X = 8, TRAVEL = 12, DEPTH = 16, ZOOM = 20, PARALLAX = 22,
  SCROLL_POS = 24, STREAMED = 26, LAYER_LAYOUT = 28, SPRITE_X = 32, SPRITE_Y = 34, ORIGIN_Y = 36,
  SCALE = 40, ACTIVE = 48, TILE_X = 50, TILE_Y = 52, ZOOM_BYTE = 54, COMPANION = 55,
  SCROLL_Y = 56, SCROLL_X = 60, WORK = 64,
};

constexpr uint32_t CAMERA_X = 0x405698, CAMERA_Y = 0x40569C, CAMERA_Z = 0x4056A0, CAMERA_DY = 0x4056AC;
constexpr uint32_t FLIP = 0x4022AF;
constexpr uint32_t x_shadow(unsigned n) { return 0x4000AC + 8 * n; }
constexpr uint32_t y_shadow(unsigned n) { return 0x4000A8 + 8 * n; }
constexpr uint32_t ZOOM_BYTES[4][2] = {{0x4000CC, 0x4000CD}, {0x4000CE, 0x4000D3}, {0x4000D0, 0x4000D1}, {0x4000D2, 0x4000CF}};
constexpr int16_t ZOOM_OFFSET[4] = {3, -2, 5, 1};
constexpr uint32_t map(unsigned n) { return 0x610000 + 0x2000 * n; }
// The band base of the first band of a set-up record (column 20).
constexpr uint32_t first_band(unsigned n) { return map(n) + 4096 + 4 * 20; }

inline void place_layer_tables(RoutineBoard &b) {
  for (unsigned n = 0; n < 4; n++) {
    const uint32_t row = 0x012F78 + 16 * n;
    b.rom32(row, x_shadow(n));
    b.rom32(row + 4, y_shadow(n));
    b.rom32(row + 8, ZOOM_BYTES[n][0]);
    b.rom32(row + 12, ZOOM_BYTES[n][1]);
    b.rom16(0x012FF6 + 2 * n, uint16_t(ZOOM_OFFSET[n]));
    b.rom32(0x0131D8 + 4 * n, map(n));
  }
  const uint32_t writers[8] = {0x001F7C, 0x0021A8, 0x00208C, 0x002320, 0x002000, 0x002260, 0x002116, 0x0023DE};
  for (unsigned k = 0; k < 8; k++) b.rom32(0x0130D4 + 4 * k, writers[k]);
}

// Record n on playfield pf at rest: camera still, parallax 1/1, no depth and
// zoom 0 (so zoom byte 0 and no zoom offsets), the scroll at 0 and the
// stream one band behind, its layout at the given address.
inline void quiet_layer(RoutineBoard &b, unsigned n, unsigned pf, uint32_t layout = 0) {
  place_layer_tables(b);
  for (uint32_t at : {CAMERA_X, CAMERA_Y, CAMERA_Z, CAMERA_DY}) b.poke32(at, 0);
  b.poke8(FLIP, 0);
  const uint32_t r = record(n);
  b.poke16(r + PLAYFIELD, uint16_t(pf));
  for (uint32_t f : {ORIGIN_X, TRAVEL, DEPTH, SCROLL_Y, SCROLL_X}) b.poke32(r + f, 0);
  b.poke16(r + ZOOM, 0);
  b.poke16(r + PARALLAX, 0x0101);
  b.poke16(r + SCROLL_POS, 0);
  b.poke16(r + STREAMED, 0xFFC0);
  b.poke32(r + LAYER_LAYOUT, layout);
  b.poke16(r + ZOOM_BYTE, 0x0080);
}

// With parallax 1/1 and no camera step, layer_travel << 8 is the along term:
// the scroll position after an update is layer_travel >> 8.
inline void scroll_to(RoutineBoard &b, unsigned n, int16_t pos) { b.poke32(record(n) + TRAVEL, uint32_t(int32_t(pos) * 256)); }

// Layout and block data written into ROM from an address on.
class RomWriter {
 public:
  RomWriter(RoutineBoard &b, uint32_t at) : b_(b), at_(at) {}
  uint32_t at() const { return at_; }
  RomWriter &word(uint16_t v) {
    b_.rom16(at_, v);
    at_ += 2;
    return *this;
  }
  RomWriter &lng(uint32_t v) { return word(uint16_t(v >> 16)).word(uint16_t(v)); }
  // Band layout commands; start marks the first command of a band.
  RomWriter &block(bool start, uint16_t attribute, int8_t row, int8_t column, unsigned kind, uint32_t addr) {
    return word(uint16_t((start ? 0x4000 : 0) | attribute)).word(uint16_t(uint8_t(row) << 8 | uint8_t(column))).lng(uint32_t(kind) << 29 | addr);
  }
  RomWriter &clear(bool start, int8_t row, int8_t column, uint8_t rows_less_one, uint8_t columns_less_one) {
    return word(start ? 0xC000 : 0x8000).word(uint16_t(uint8_t(row) << 8 | uint8_t(column))).word(uint16_t(rows_less_one << 8 | columns_less_one));
  }
  RomWriter &jump(bool start, uint32_t target) { return word(start ? 0xC001 : 0x8001).lng(target); }
  RomWriter &stop(uint8_t n) { return word(uint16_t(0x8000 | n)); }

 private:
  RoutineBoard &b_;
  uint32_t at_;
};

// A 1 x 1 tile block of the tile t at addr.
inline void one_cell_block(RoutineBoard &b, uint32_t addr, uint16_t t) { RomWriter(b, addr).word(0).word(t); }

}  // namespace layers
