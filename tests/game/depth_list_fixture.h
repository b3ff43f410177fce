// The depth sprite list on a test board, and the writes that appending an
// entry to it makes, for the tests of the routines that append to it.
#pragma once

#include <cstdint>

#include "tests/game/routine_board.h"

namespace depth_list {

inline constexpr uint32_t COUNT = 0x4056E6, KEY_PTR = 0x4056E8, REQUEST_PTR = 0x4056EC;
inline constexpr uint32_t KEYS = 0x40A000, REQUESTS = 0x40A400;
inline constexpr uint32_t CAMERA_X = 0x405698;
inline constexpr uint32_t ZOOM_TABLE = 0x2EE74, ZOOM_TABLE_2 = 0x2F774;

inline uint32_t key_at(int16_t count) { return KEYS + 4 * uint32_t(count + 1); }
inline uint32_t request_at(int16_t count) { return REQUESTS + 20 * uint32_t(count + 1); }

// The list with the count word `count`, its pointers past the entries.
inline void place(RoutineBoard &b, int16_t count) {
  b.poke16(COUNT, uint16_t(count));
  b.poke32(KEY_PTR, key_at(count));
  b.poke32(REQUEST_PTR, request_at(count));
}

// The count word raised and the key {count + 1, depth} behind it.
inline void key_writes(Bytes &w, int16_t count, uint16_t depth) {
  put16(w, COUNT, uint16_t(count + 1));
  put16(w, key_at(count), uint16_t(count + 1));
  put16(w, key_at(count) + 2, depth);
  put32(w, KEY_PTR, key_at(count) + 4);
  put32(w, REQUEST_PTR, request_at(count) + 20);
}

struct Sprite {
  uint16_t zoom, colour, x, y, frame;
  uint32_t definition, draw;
};

// The writes of a sprite appended to the list holding `count`.
inline void sprite_writes(Bytes &w, int16_t count, uint16_t depth, const Sprite &s) {
  key_writes(w, count, depth);
  const uint32_t r = request_at(count);
  put16(w, r, 0);
  put16(w, r + 2, s.zoom);
  put16(w, r + 4, s.colour);
  put16(w, r + 6, s.x);
  put16(w, r + 8, s.y);
  put16(w, r + 10, s.frame);
  put32(w, r + 12, s.definition);
  put32(w, r + 16, s.draw);
}

}  // namespace depth_list
