// The ranking and the name-entry screen's steps: the locals record the
// name-entry tasks keep, their palette blocks, and the large-font cells,
// written once for every step.
#pragma once

#include <cstdint>

#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::ranking {

inline constexpr uint32_t TABLE = 0x40EFF4;  // ranking_table: eight rows of 8 bytes
inline constexpr uint32_t TABLE_BYTES = 64;
inline constexpr uint32_t DEFAULTS = 0x0A44B2;  // ROM
inline constexpr uint32_t LOWEST_SCORE = 0x40F030;
inline constexpr uint32_t ENTRY_SCORES = 0x4022F2;  // two longs

// The locals record of a name-entry task, at A1.
inline constexpr uint32_t CURSOR = 0, LETTER = 4;                     // longs: text addresses
inline constexpr uint32_t BLINK_FLAG = -9, BLINK_COUNTDOWN = -10;     // bytes
inline constexpr uint32_t BLINK_OFFSET = -12, BLINK_COUNT = -14, BLINK_STEP = -16;  // words
inline constexpr uint32_t OWN_COLOURS = -20;                          // long
inline constexpr uint32_t FLICKER_FRAMES = -22, FLICKER_LOW = -21;    // word and its low byte

inline constexpr uint16_t COLOURS_LESS_ONE = 14;  // every block is 15 colours
inline constexpr uint32_t LARGE_CELL_STEP = 256;  // a large character takes two text rows

struct block {
  uint16_t offset;
  uint32_t colours;
};

// A block of 15 colours into the palette queue.
inline int queue_block(q7mem_t *m, tvn_ctx_t *c, const block &k) {
  w(c->d[0]) = k.offset;
  w(c->d[1]) = COLOURS_LESS_ONE;
  c->a[0] = k.colours;
  return call(m, c, RETURN_UNREAD, Kr_002C50);
}

// The character in D1.b in the large font at text address at; returns the
// address after it in A0.
inline int draw_large(q7mem_t *m, tvn_ctx_t *c, uint32_t at) {
  c->a[0] = at;
  return call(m, c, RETURN_UNREAD, Kr_00252A);
}

}  // namespace kr::ranking
