/* Case helpers of the exhaust trail and the smoke emitter: their records in
   the enemy pool, their puffs, and the ROM tables and the sprite entry area
   that their drawing reads. */
#ifndef TVN_TWIN_PUFFS_CASES_H
#define TVN_TWIN_PUFFS_CASES_H

#include <cstdint>

#include "tests/game/twins/depth_list.h"
#include "tests/game/twins/pools.h"
#include "tests/game/twins/puffs.h"
#include "tests/game/twins/twin.h"

namespace puffs {

// A puff state byte: free, live as made, or any other non-zero byte.
inline uint8_t state(TwinRng &rng, uint32_t free_in) {
  if (rng.one_in(free_in)) return 0;
  return rng.one_in(3) ? uint8_t(1 + rng.below(255)) : 0xFF;
}

// An age byte: the wrap points now and then, else any.
inline uint8_t age(TwinRng &rng) {
  static constexpr uint8_t EDGES[] = {0xFF, 0xFE, 0xFD, 0xFC, 0x00, 0x01};
  return rng.one_in(3) ? rng.pick(EDGES) : uint8_t(rng.next());
}

// A depth word whose divisor (word + 256) indexes the zoom bytes the test
// ROM can hold: the divisor 0 now and then.
inline uint16_t depth(TwinRng &rng) {
  if (rng.one_in(12)) return 0xFF00;
  return uint16_t(rng.range(-255, DEPTH_ZOOM_BYTES - 257));
}

// The zoom byte of divisor r: 0, the cap's edges (248 gives 252, 251 and up
// 255) or any.
inline void zoom_byte(TwinCase &c, TwinRng &rng, uint16_t r) {
  static constexpr uint8_t EDGES[] = {0, 248, 249, 250, 251, 252, 255};
  c.rom8(PUFF_ZOOM_BYTES + r, rng.one_in(2) ? rng.pick(EDGES) : uint8_t(rng.next()));
}

// The frame table of 256 words by age (a negative word ends the puff, one
// in \p ends), the tile word and the size word 2 of every zoom row the
// drawing can reach.
inline void drawing_tables(TwinCase &c, TwinRng &rng, uint32_t frames, uint32_t tile, uint32_t ends) {
  for (uint32_t a = 0; a < 256; a++)
    c.rom16(frames + 2 * a, uint16_t(rng.one_in(ends) ? 0x8000 | rng.next() : rng.below(0x8000)));
  c.rom16(tile, uint16_t(rng.next()));
  for (uint32_t w = 66; w < 256; w++)
    c.rom16(ZOOM_ROWS + ZOOM_ROW_BYTES * w + 4, uint16_t(rng.one_in(8) ? rng.next() : rng.below(64)));
}

// The sprite entry write pointer in a0 and the list's limit: room for every
// puff, for none, or a boundary within a few entries, exact or a byte off.
// \p room is the margin the drawing keeps above the limit, \p block the
// bytes of one puff's entries.
inline void entry_area(TwinCase &c, TwinRng &rng, uint32_t room, uint32_t block, uint32_t puffs) {
  c.a[0] = 0x40A000 + 2 * rng.below(0x400) + room + block * puffs;
  uint32_t limit;
  switch (rng.below(4)) {
    case 0: limit = c.a[0] - room - block * puffs - rng.below(0x100); break;  // all fit
    case 1: limit = c.a[0] - room + rng.below(0x40); break;                    // none
    default: limit = c.a[0] - room - block * rng.below(6) + uint32_t(rng.range(-1, 1)); break;
  }
  c.ram32(SPRITE_LIST_LIMIT, limit);
}

// The parent record a trail or emitter keeps: the record in a4's pool
// field \p type_at holds the parent's type; the parent record at \p owner
// still holds it, another type, or a type that differs only in one byte.
inline void parent(TwinCase &c, TwinRng &rng, uint32_t rec, uint32_t type_at, uint32_t owner_at) {
  uint32_t owner = pools::ENEMY_POOL.first + pools::ENEMY_POOL.size * rng.below(pools::ENEMY_POOL.records);
  if (owner == rec) owner = owner == 0x418888 ? ENEMY_FIRST : owner + ENEMY_SIZE;
  uint16_t type = uint16_t(rng.one_in(4) ? rng.next() : rng.range(1, 100));
  c.ram16(rec + type_at, type);
  c.ram32(rec + owner_at, owner);
  switch (rng.below(4)) {
    case 0: c.ram16(owner, 0); break;
    case 1: c.ram16(owner, uint16_t(type ^ (rng.one_in(2) ? 0x0100 : 0x0001))); break;
    default: c.ram16(owner, type); break;
  }
}

}  // namespace puffs

#endif
