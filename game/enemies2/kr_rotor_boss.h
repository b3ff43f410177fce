// The rotating-part boss: its record (a body, four orbiting parts and four
// shards), the easing of its part geometry toward targets and the walk over
// its parts that the body and the part drawing share.
#pragma once

#include <cstdint>

#include "game/objects/kr_object_record.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::rotor_boss {

// Body fields.
inline constexpr uint32_t PARTS_SHOWN = 100;      // word: 0, the parts are not drawn
inline constexpr uint32_t BODY_ALT_SPRITE = 102;  // word
inline constexpr uint32_t PART_COLOUR = 106;      // word
inline constexpr uint32_t PART_BASE_X = 108, PART_BASE_Y = 112;
inline constexpr uint32_t TURN_RATES = 124;  // four words: radius, orbit, arm, head
inline constexpr uint32_t BODY_INERT = 148;  // word

// Parts: four of 80 bytes, then four shards of 64.
inline constexpr uint32_t PARTS = 192, PART_SIZE = 80;
inline constexpr uint32_t SHARDS = 512, SHARD_SIZE = 64, RECORD_END = 768;
inline constexpr unsigned COUNT = 4;

inline constexpr uint32_t PART_STATUS = 0;  // word: 0 intact, 1 forming, else absent
inline constexpr uint32_t PIVOT_FLASH = 8, HEAD_FLASH = 10;
inline constexpr uint32_t TARGET_RADIUS = 12, TARGET_ORBIT = 14, TARGET_ARM = 16, TARGET_HEAD = 18;
inline constexpr uint32_t RADIUS = 20, ORBIT = 22, ARM = 24, HEAD = 26;
inline constexpr uint32_t FORM_TIMER = 28, DIRECTION = 30;
inline constexpr uint32_t LINK_STEP = 32, PIVOT = 40, TIP = 48, HEAD_OFFSET = 56;  // x, y longs
inline constexpr uint32_t HEADLESS = 69, RECOIL_COUNT = 70, HEAD_HOLD = 75;

inline constexpr uint32_t SHARD_STATE = 0, SHARD_TIMER = 1, SHARD_SPIN = 2, SPIN_WORDS = 6;
inline constexpr uint32_t SHARD_PARAM = 10, SHARD_VEL = 16, SHARD_POS = 24, SHARD_DEPTH = 32, SHARD_FALL = 48;
inline constexpr uint8_t THROWN = 1, FALLING = 2, SPENT = 3;

// ROM tables.
inline constexpr uint32_t RATE_TABLE = 0x09912A, BASE_TABLE = 0x099520, RECOIL_TABLE = 0x09900C;

inline uint32_t part_at(uint32_t rec, unsigned k) { return rec + PARTS + PART_SIZE * k; }
inline uint32_t shard_at(uint32_t rec, unsigned k) { return rec + SHARDS + SHARD_SIZE * k; }

inline uint32_t base_x(q7mem_t *m, unsigned k) { return rd32(m, BASE_TABLE + 8 * k); }
inline uint32_t base_y(q7mem_t *m, unsigned k) { return rd32(m, BASE_TABLE + 8 * k + 4); }

// part_base: the body's position moved by pair k of the base table.
inline void set_part_base(q7mem_t *m, uint32_t rec, unsigned k) {
  using namespace object;
  wr32(m, rec + PART_BASE_X, rd32(m, rec + POS_X) + base_x(m, k));
  wr32(m, rec + PART_BASE_Y, rd32(m, rec + POS_Y) + base_y(m, k));
}

// Whether a part is at its radius, orbit and arm targets.
inline bool at_targets(q7mem_t *m, uint32_t part) {
  return uint16_t(int16_t(rd16(m, part + RADIUS)) >> 8) == rd16(m, part + TARGET_RADIUS) &&
         uint16_t(int16_t(rd16(m, part + ORBIT)) >> 4) == rd16(m, part + TARGET_ORBIT) &&
         uint16_t(int16_t(rd16(m, part + ARM)) >> 4) == rd16(m, part + TARGET_ARM);
}

// The walk at the head of the part drawing: each part's and shard's base
// point set, D7 and A3 at the one in hand. Parts that are drawn and shards
// in flight are the interpreter's: false at the first of them.
inline bool walk_parts_idle(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  for (unsigned k = 0; k < COUNT; k++) {
    c->d[7] = k;
    c->a[3] = part_at(rec, k);
    set_part_base(m, rec, k);
    if (rd16(m, c->a[3] + PART_STATUS) <= 1) return false;
  }
  for (unsigned k = 0; k < COUNT; k++) {
    c->d[7] = k;
    c->a[3] = shard_at(rec, k);
    set_part_base(m, rec, k);
    const uint8_t state = rd8(m, c->a[3] + SHARD_STATE);
    if (state >= THROWN && state <= SPENT) return false;
  }
  return true;
}

}  // namespace kr::rotor_boss
