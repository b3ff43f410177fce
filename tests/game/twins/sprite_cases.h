// Sprite definitions, frame data, zoom rows and the output pointer for the
// draw routines' cases, all in ROM below the frame table. A frame is a
// block of any kind the routine covers or a grid of runs, plain or
// mirrored; the room above the list limit is plenty, exactly enough, one
// byte short, or a limit word that wraps the 16-bit test.
#pragma once

#include <algorithm>
#include <vector>

#include "tests/game/twins/display_lists.h"
#include "tests/game/twins/twin.h"

namespace sprite_cases {

constexpr uint32_t DATA = 0x033000, DATA_END = 0x034F00;
constexpr uint8_t GRID_KINDS[] = {6, 7, 8, 9, 11, 12, 13, 14, 16, 17, 18, 19, 21, 22, 23, 24};
constexpr uint8_t SINGLE_KINDS[] = {1, 2, 3, 4, 5, 10, 15, 20};

// The frames a routine draws without giving up.
struct Cover {
  bool mirrors;
  std::vector<uint8_t> kinds;  // block kinds
  bool runs;
};
inline const Cover ALL = {true, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}, true};
inline const Cover PLAIN_SQUARES = {false, {0, 6}, true};

// Bump allocation of the case's ROM data.
class Rom {
 public:
  explicit Rom(TwinCase &c) : c_(c) {}
  uint32_t take(uint32_t bytes) {
    uint32_t at = next_;
    next_ += (bytes + 1) & ~1u;
    return next_ <= DATA_END ? at : DATA;  // no case needs that much
  }
  TwinCase &c() { return c_; }

 private:
  TwinCase &c_;
  uint32_t next_ = DATA;
};

// A frame written to ROM: its pointer with the mirror bits, its size byte or
// word as the room test counts it.
struct Frame {
  uint32_t pointer;
  uint16_t size;
};

inline bool has(const std::vector<uint8_t> &v, uint8_t k) { return std::find(v.begin(), v.end(), k) != v.end(); }

// A block or run frame of the shapes in cover.
inline Frame frame(Rom &rom, TwinRng &rng, const Cover &cover) {
  TwinCase &c = rom.c();
  uint32_t mirror = cover.mirrors ? (rng.below(4) << 30) : 0;
  bool run = cover.runs && rng.one_in(3);
  uint8_t byte0, byte1;
  uint16_t size;
  uint32_t tiles_at;
  if (run) {
    int runs = rng.range(1, 5), per_run = rng.range(runs == 1 ? 2 : 1, 5);  // one run of one: see the report
    byte0 = uint8_t(runs - 1), byte1 = uint8_t(per_run - 1);
    size = uint16_t(2 * runs * per_run);
    tiles_at = 4;
  } else {
    uint8_t kind;
    if (rng.one_in(3) && has(cover.kinds, 0)) kind = 0;
    else do kind = rng.one_in(2) ? rng.pick(GRID_KINDS) : rng.pick(SINGLE_KINDS); while (!has(cover.kinds, kind));
    if (kind == 0) size = 2;
    else if (kind % 5 == 0 || kind < 5) size = uint16_t(2 * rng.range(1, 12));
    else size = uint16_t(2 * (kind / 5 + 1) * (kind % 5 + 1));
    byte0 = uint8_t(0x80 | kind), byte1 = uint8_t(size);
    tiles_at = 2;
  }
  uint32_t at = rom.take(tiles_at + size + 4);
  c.rom8(at, byte0);
  c.rom8(at + 1, byte1);
  if (run) c.rom16(at + 2, size);
  for (uint32_t i = tiles_at; i < tiles_at + size + 4; i++) c.rom8(at + i, uint8_t(rng.next()));
  return {mirror | at, size};
}

// The zoom row of z: distances near 8 k (256 - z) / 256 pixels.
inline void zoom_row(TwinCase &c, TwinRng &rng, uint8_t z) {
  for (uint32_t k = 0; k < 32; k++)
    c.rom16(ZOOM_ROWS + ZOOM_ROW_BYTES * z + 2 * k, uint16_t((8 * k * (256 - z)) / 256 + rng.below(3)));
}

// An offset byte: any for the unzoomed routines, within a zoom row's reach
// for the zoomed.
inline uint8_t offset(TwinRng &rng, bool zoomed) {
  if (rng.one_in(10)) return uint8_t(rng.pick((const int8_t[]){-3, 0, 31, -31}));
  return uint8_t(zoomed ? rng.range(-31, 31) : int32_t(rng.next()));
}

// A definition {offsets, frame pointer} at `at`; adds its frame's size to
// *room.
inline void definition_at(Rom &rom, TwinRng &rng, const Cover &cover, bool zoomed, uint32_t at, uint32_t *room) {
  Frame f = frame(rom, rng, cover);
  rom.c().rom8(at, offset(rng, zoomed));
  rom.c().rom8(at + 1, offset(rng, zoomed));
  rom.c().rom32(at + 2, f.pointer);
  *room += f.size;
}

// The same at a fresh ROM place; returns its address.
inline uint32_t definition(Rom &rom, TwinRng &rng, const Cover &cover, bool zoomed, uint32_t *room) {
  uint32_t at = rom.take(6);
  definition_at(rom, rng, cover, zoomed, at, room);
  return at;
}

// Offsets and a list of one to `most` frame pointers at a fresh ROM place,
// and which of the frames is drawn.
struct FrameList {
  uint32_t at, pick, size;
};
inline FrameList frame_list(Rom &rom, TwinRng &rng, const Cover &cover, bool zoomed, int most) {
  int frames = rng.range(1, most);
  FrameList list = {rom.take(2 + 4 * uint32_t(frames)), rng.below(uint32_t(frames)), 0};
  rom.c().rom8(list.at, offset(rng, zoomed));
  rom.c().rom8(list.at + 1, offset(rng, zoomed));
  for (uint32_t i = 0; i < uint32_t(frames); i++) {
    Frame f = frame(rom, rng, cover);
    rom.c().rom32(list.at + 2 + 4 * i, f.pointer);
    if (i == list.pick) list.size = f.size;
  }
  return list;
}

// The output pointer in a sprite bank with room for 32 entries or more, and
// the limit word against the frames' total size: roomy, exact, a byte short,
// short by more, or a random word.
inline void output(TwinCase &c, TwinRng &rng, uint32_t size) {
  uint32_t bank = rng.one_in(4) ? 0x600000 : 0x608000;
  c.a[0] = bank + 16 * rng.range(32 + int32_t(size), 0x7FF);
  uint16_t exact = uint16_t(c.a[0] - 8 * size);
  uint16_t limit;
  switch (rng.below(8)) {
    case 0: limit = exact; break;
    case 1: limit = uint16_t(exact + 1); break;
    case 2: limit = uint16_t(exact + rng.range(2, 0x400)); break;
    case 3: limit = uint16_t(rng.next()); break;
    default: limit = uint16_t(exact - rng.range(0, 0x1000)); break;
  }
  c.ram32(SPRITE_LIST_LIMIT, (bank & 0xFFFF0000) | limit);
}

// The registers every draw routine reads: position, zoom, colour, frame.
inline void registers(TwinCase &c, TwinRng &rng) {
  c.d[2] = rng.next();
  c.d[3] = rng.next();
  if (rng.one_in(6)) c.d[2] = (c.d[2] & 0xFFFF0000) | uint16_t(rng.range(-8, 8));
  c.d[4] = rng.next();
  c.d[5] = rng.next();
  c.sr = uint16_t(0x2700 | rng.below(32));
}

// A group of one to six definitions at one position, each zoomed or not by
// D4's low byte: every frame shape, the later ones finding less room or none.
inline void definition_group(TwinCase &c, TwinRng &rng, bool zoomed) {
  Rom rom(c);
  int count = rng.range(1, 6);
  c.a[1] = rom.take(2 + 6 * uint32_t(count));
  c.rom16(c.a[1], uint16_t(count - 1));
  uint32_t size = 0;
  for (int i = 0; i < count; i++) definition_at(rom, rng, ALL, zoomed, c.a[1] + 2 + 6 * uint32_t(i), &size);
  registers(c, rng);
  if (zoomed) zoom_row(c, rng, uint8_t(c.d[4]));
  output(c, rng, size);
}

// A definition zoomed along each axis: a row for each zoom byte of D4
// (sometimes the same), A2 and A3 at them, every frame shape and mirror.
inline void axis_zoomed_definition(TwinCase &c, TwinRng &rng) {
  Rom rom(c);
  uint32_t size = 0;
  c.a[1] = definition(rom, rng, ALL, true, &size);
  registers(c, rng);
  if (rng.one_in(5)) c.d[4] = (c.d[4] & 0xFFFF00FF) | (c.d[4] & 0xFF) << 8;
  uint8_t first = uint8_t(c.d[4]), second = uint8_t(c.d[4] >> 8);
  zoom_row(c, rng, first);
  zoom_row(c, rng, second);
  c.a[2] = ZOOM_ROWS + ZOOM_ROW_BYTES * first;
  c.a[3] = ZOOM_ROWS + ZOOM_ROW_BYTES * second;
  output(c, rng, size);
}

}  // namespace sprite_cases
