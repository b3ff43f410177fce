/* The object pools and their allocators as the twins and their case
   generators see them: plain defines for both (the twins take them through
   pools.inc), then the cases' helpers. A record is free while its first
   word, the object type, is 0. */
#ifndef TVN_TWIN_POOLS_H
#define TVN_TWIN_POOLS_H

#define POOLS_START 0x00413008 /* the first pool's first record */
#define POOLS_END 0x0041DE08   /* the byte after the last pool */

/* Each pool: its first record, number of records, record size, search
   toggle byte and ROM table of first state routines by object type. */
#define HUGE_FIRST 0x00413008
#define HUGE_RECORDS 4
#define HUGE_SIZE 768
#define HUGE_TOGGLE 0x0040E208
#define HUGE_HANDLERS 0x000393D4

#define ENEMY_FIRST 0x00413C08
#define ENEMY_TAIL_FIRST 0x00414208 /* the last 48 records */
#define ENEMY_RECORDS 52
#define ENEMY_TAIL_RECORDS 48
#define ENEMY_SIZE 384
#define ENEMY_TOGGLE 0x0040E209
#define ENEMY_HANDLERS 0x0003904C

#define LARGE_FIRST 0x00419A08
#define LARGE_RECORDS 16
#define LARGE_SIZE 512
#define LARGE_TOGGLE 0x0040E20B
#define LARGE_HANDLERS 0x00039214

#define AUX_FIRST 0x0041BA08
#define AUX_RECORDS 24
#define AUX_SIZE 128
#define AUX_TOGGLE 0x0040E20C
#define AUX_HANDLERS 0x00039474

#define EFFECT_FIRST 0x0041C608
#define EFFECT_RECORDS 48
#define EFFECT_SIZE 128
#define EFFECT_TOGGLE 0x0040E20D
#define EFFECT_HANDLERS 0x000394B4

#define PROJECTILE_FIRST 0x00418A08
#define PROJECTILE_RECORDS 32
#define PROJECTILE_SIZE 128
#define PROJECTILE_TOGGLE 0x0040E20A
#define PROJECTILE_HANDLERS 0x00039434

/* The allocators at their game addresses. */
#define ALLOC_ENEMY 0x0003A342      /* the whole enemy pool */
#define ALLOC_ENEMY_TAIL 0x0003A3B8 /* its last 48 records */
#define ALLOC_AUX 0x0003A590
#define ALLOC_EFFECT 0x0003A606

#define SPAWN_CLASS_TABLE 0x0003A32A /* ROM: allocator address by class */
#define SPAWN_CLASSES 6

/* object_record fields. */
#define OBJ_TYPE 0
#define OBJ_WORD_2 2
#define OBJ_STATE 4
#define OBJ_POS_X 8
#define OBJ_POS_Y 12
#define OBJ_POS_Z 16
#define OBJ_VEL_X 24
#define OBJ_VEL_Y 28
#define OBJ_VEL_Z 32
#define OBJ_SCREEN_X 36
#define OBJ_SCREEN_Y 38
#define OBJ_LONG_40 40
#define OBJ_ANCHOR 48
#define OBJ_SPAWN_WORD 52
#define OBJ_HEADING 56
#define OBJ_HIT_FLASH 58
#define OBJ_LOCKS 60
#define OBJ_SPAWN_PARAM 64
#define OBJ_CLASS_WORD 68
#define OBJ_SPRITE_ATTR 70
#define OBJ_ATTR_LOW 71
#define NOT_ON_SCREEN 2047

#ifndef __ASSEMBLER__

#include <cstdint>

#include "tests/game/twins/twin.h"

namespace pools {

struct Pool {
  uint32_t first, records, size, toggle, handlers;
};

constexpr Pool HUGE_POOL{HUGE_FIRST, HUGE_RECORDS, HUGE_SIZE, HUGE_TOGGLE, HUGE_HANDLERS};
constexpr Pool ENEMY_POOL{ENEMY_FIRST, ENEMY_RECORDS, ENEMY_SIZE, ENEMY_TOGGLE, ENEMY_HANDLERS};
constexpr Pool ENEMY_TAIL{ENEMY_TAIL_FIRST, ENEMY_TAIL_RECORDS, ENEMY_SIZE, ENEMY_TOGGLE, ENEMY_HANDLERS};
constexpr Pool LARGE_POOL{LARGE_FIRST, LARGE_RECORDS, LARGE_SIZE, LARGE_TOGGLE, LARGE_HANDLERS};
constexpr Pool AUX_POOL{AUX_FIRST, AUX_RECORDS, AUX_SIZE, AUX_TOGGLE, AUX_HANDLERS};
constexpr Pool EFFECT_POOL{EFFECT_FIRST, EFFECT_RECORDS, EFFECT_SIZE, EFFECT_TOGGLE, EFFECT_HANDLERS};
constexpr Pool PROJECTILE_POOL{PROJECTILE_FIRST, PROJECTILE_RECORDS, PROJECTILE_SIZE, PROJECTILE_TOGGLE,
                               PROJECTILE_HANDLERS};

// Any record of the pool as the routine's own, in a4.
inline uint32_t record_in_a4(TwinCase &c, TwinRng &rng, const Pool &p) {
  c.a[4] = p.first + p.size * rng.below(p.records);
  return c.a[4];
}

// A toggle byte: both sides of bit 7 and the ends, or any.
inline uint8_t toggle(TwinRng &rng) {
  static constexpr uint8_t EDGES[] = {0x00, 0xFF, 0x7F, 0x80, 0x01, 0xFE};
  return rng.one_in(2) ? rng.pick(EDGES) : uint8_t(rng.next());
}

// The type words of a pool's records: all free, all in use, only the first
// or only the last free, one free anywhere, or free at random. In-use types
// are any non-zero word, 0x0100 and 0x8000 among them (only the whole word
// counts). The records just before and after the range are often free: a
// search must not reach them.
inline void occupy(TwinCase &c, TwinRng &rng, const Pool &p) {
  static constexpr uint16_t BUSY[] = {0x0001, 0x0100, 0x8000, 0xFFFF};
  const uint32_t n = p.records;
  const uint32_t one = rng.below(n);
  const uint32_t kind = rng.below(7);
  const uint32_t density = 1 + rng.below(8);
  for (uint32_t i = 0; i < n; i++) {
    bool free;
    switch (kind) {
      case 0: free = true; break;
      case 1: free = false; break;
      case 2: free = i == 0; break;
      case 3: free = i == n - 1; break;
      case 4: free = i == one; break;
      default: free = rng.one_in(density + 1); break;
    }
    uint16_t type = rng.one_in(4) ? rng.pick(BUSY) : uint16_t(1 + rng.below(0xFFFF));
    c.ram16(p.first + p.size * i, free ? 0 : type);
  }
  if (rng.one_in(2)) c.ram16(p.first - p.size, 0);
  if (rng.one_in(2)) c.ram16(p.first + p.size * n, 0);
  c.ram8(p.toggle, toggle(rng));
}

// An object type whose handler table entry lies in free ROM: small types
// on both sides of 0 now and then, the types the game spawns mostly.
inline uint16_t type(TwinRng &rng) {
  if (rng.one_in(16)) return uint16_t(rng.range(-16, 0));
  return uint16_t(rng.range(1, 100));
}

// The first state routine of a type in the pool's table, as a made-up
// routine address.
inline void handler(TwinCase &c, TwinRng &rng, const Pool &p, uint16_t type) {
  c.rom32(p.handlers + uint32_t(4 * int32_t(int16_t(type))), 0x00030000 | (rng.next() & 0xFFFE));
}

// An allocation into the pool: its records, the type in d3.w (upper word
// random) and its handler.
inline void allocation(TwinCase &c, TwinRng &rng, const Pool &p, uint16_t t) {
  occupy(c, rng, p);
  c.d[3] = (c.d[3] & 0xFFFF0000) | t;
  handler(c, rng, p, t);
}

// A call of the pool's allocator: its records and toggle, a type and its
// handler; position and parameter are any.
inline void allocator_call(TwinCase &c, TwinRng &rng, const Pool &p) {
  allocation(c, rng, p, type(rng));
  c.sr = uint16_t(0x2700 | rng.below(32));
}

}  // namespace pools

#endif
#endif
