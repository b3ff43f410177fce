// The frame table's cases: a definition reached from a1 through the signed
// offset of frame d6.
#pragma once

#include "tests/game/twins/sprite_cases.h"

namespace sprite_cases {

inline uint32_t through_table(Rom &rom, TwinRng &rng, const Cover &cover, uint32_t *size) {
  TwinCase &c = rom.c();
  uint32_t def = definition(rom, rng, cover, true, size);
  uint32_t frame_number = rng.below(128);
  int32_t shift = rng.one_in(8) ? 0 : rng.range(-0x4000, 0x4000) & ~1;
  c.d[6] = (rng.next() & 0xFFFF0000) | frame_number;
  c.rom16(FRAME_TABLE + 2 * frame_number, uint16_t(shift));
  c.a[1] = def - uint32_t(shift);
  return def;
}

}  // namespace sprite_cases
