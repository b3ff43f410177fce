// Cases of the side fighter's weave and evasions: its depth on the weave's
// curve, the counter in the range its state is entered with, the animated
// part's tables.
#pragma once

#include "tests/game/twins/fighter_cases.h"

namespace fighter_cases {

// The weaving fighter, its counter from \p lo to \p hi.
inline void weaving(TwinCase &c, TwinRng &rng, uint8_t lo, uint8_t hi) {
  uint32_t z = rng.one_in(4) ? 0 : uint32_t(rng.range(0, 0x7F00));
  fighter(c, rng, z, false);
  c.ram8(c.a[4] + SF_WEAVE, uint8_t(rng.one_in(3) ? (rng.one_in(2) ? lo : hi) : rng.range(lo, hi)));
  for (uint32_t i = 0; i < 16; i++) {
    c.rom16(SF_ANIM_FRAMES + 2 * i, uint16_t(rng.next()));
    c.rom16(SF_ANIM_OFFSETS + 2 * i, uint16_t(rng.range(-0x2000, 0x2000)));
  }
}

}  // namespace fighter_cases
