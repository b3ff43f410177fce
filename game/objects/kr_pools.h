// The object pools and the one rule every allocator of them follows: a
// search from alternate ends of the pool's range for a free record, which
// gets the fields every object shares and its first state routine.
#pragma once

#include <cstdint>

#include "game/objects/kr_object_record.h"
#include "native/kr_helpers.h"

namespace kr::pools {

// A range of records an allocator searches: the first and last record, the
// record size, the pool's search toggle and its pool_handler_table in ROM.
struct range {
  uint32_t first, last, size;
  uint32_t toggle;
  uint32_t handlers;
};

inline constexpr range HUGE_OBJECTS{0x413008, 0x413908, 768, 0x40E208, 0x393D4};
inline constexpr range ENEMIES{0x413C08, 0x418888, 384, 0x40E209, 0x3904C};
// The enemy allocator leaves the first four enemy records alone.
inline constexpr range LAST_ENEMIES{0x414208, 0x418888, 384, 0x40E209, 0x3904C};
inline constexpr range LARGE_OBJECTS{0x419A08, 0x41B808, 512, 0x40E20B, 0x39214};
inline constexpr range AUX_OBJECTS{0x41BA08, 0x41C588, 128, 0x40E20C, 0x39474};
inline constexpr range EFFECTS{0x41C608, 0x41DD88, 128, 0x40E20D, 0x394B4};
// The shot spawners search it with the rule written out in their own code.
inline constexpr range PROJECTILES{0x418A08, 0x419988, 128, 0x40E20A, 0x39434};

// Everything from the first pool's first byte to the last pool's end.
inline constexpr uint32_t POOLS_START = 0x413008, POOLS_END = 0x41DE08;

// The allocators by their 68k address, as spawn_class_table names them.
inline constexpr uint32_t ENEMY_ALLOCATOR = 0x03A3B8;
inline constexpr uint32_t AUX_ALLOCATOR = 0x03A590;
inline constexpr uint32_t SPAWN_CLASS_TABLE = 0x3A32A;

// The free record the search finds, 0 when every one is in use. The toggle
// flips on every search, so that consecutive ones start at opposite ends.
inline uint32_t find_free(q7mem_t *m, const range &r) {
  const uint8_t toggle = uint8_t(~rd8(m, r.toggle));
  wr8(m, r.toggle, toggle);
  if (!(toggle & 0x80)) {
    for (uint32_t a = r.first; a <= r.last; a += r.size)
      if (rd16(m, a + object::TYPE) == 0) return a;
  } else {
    for (uint32_t a = r.last; a >= r.first; a -= r.size)
      if (rd16(m, a + object::TYPE) == 0) return a;
  }
  return 0;
}

// The shared fields of a claimed record: the type, its first state routine,
// position D0-D2 and spawn_param D4; locks, spawn_word and hit_flash
// cleared, off screen. Every other field keeps what was there.
inline void claim(q7mem_t *m, const tvn_ctx_t *c, const range &r, uint32_t rec, uint16_t type) {
  using namespace object;
  wr16(m, rec + TYPE, type);
  wr32(m, rec + STATE_ROUTINE, rd32(m, r.handlers + 4 * sx16(type)));
  wr32(m, rec + POS_X, c->d[0]);
  wr32(m, rec + POS_Y, c->d[1]);
  wr32(m, rec + POS_Z, c->d[2]);
  wr32(m, rec + SPAWN_PARAM, c->d[4]);
  wr32(m, rec + LOCK_MASKS, 0);
  wr16(m, rec + SPAWN_WORD, 0);
  wr16(m, rec + HIT_FLASH, 0);
  wr16(m, rec + SCREEN_X, OFF_SCREEN);
  wr16(m, rec + SCREEN_Y, OFF_SCREEN);
}

// The type in D3.w, as pool_allocator takes it.
inline void claim(q7mem_t *m, const tvn_ctx_t *c, const range &r, uint32_t rec) {
  claim(m, c, r, rec, uint16_t(c->d[3]));
}

// pool_allocator, entered with its return address at A7 and left with it
// still there: A1 = the claimed record of type, or 0. D7 is kept below the
// return address during the search, as the 68k code keeps it.
inline void allocate(q7mem_t *m, tvn_ctx_t *c, const range &r, uint16_t type) {
  push32(m, c, c->d[7]);
  c->a[1] = find_free(m, r);
  if (c->a[1]) claim(m, c, r, c->a[1], type);
  c->d[7] = pop32(m, c);
}

inline void allocate(q7mem_t *m, tvn_ctx_t *c, const range &r) { allocate(m, c, r, uint16_t(c->d[3])); }

// An allocator called as a subroutine with the return address ret.
inline void allocate_call(q7mem_t *m, tvn_ctx_t *c, uint32_t ret, const range &r) {
  push32(m, c, ret);
  allocate(m, c, r);
  c->a[7] += 4;
}

// The allocators that run natively only inside their callers.
inline void sKr_03A342(q7mem_t *m, tvn_ctx_t *c, uint32_t ret) { allocate_call(m, c, ret, ENEMIES); }
inline void sKr_03A3B8(q7mem_t *m, tvn_ctx_t *c, uint32_t ret) { allocate_call(m, c, ret, LAST_ENEMIES); }
inline void sKr_03A606(q7mem_t *m, tvn_ctx_t *c, uint32_t ret) { allocate_call(m, c, ret, EFFECTS); }

}  // namespace kr::pools
