// A sprite chain's inputs: its length from one segment to the whole frame
// list, the chain long's low word anywhere (the growth carries into the
// high word), the triplets of any values, the base position anywhere.
#pragma once

#include "tests/game/twins/presentation.h"

namespace presentation {

inline void chain(TwinCase &c, TwinRng &rng, uint32_t frames, uint32_t triplets) {
  uint32_t a2 = locals(c, rng);
  uint16_t n = uint16_t(rng.one_in(4) ? rng.pick({0u, triplets - 1}) : rng.below(triplets));
  c.ram32(a2 + CHAIN_LENGTH, uint32_t(n) << 16 | (rng.one_in(4) ? 0xE000 + rng.below(0x2000) : rng.below(0x10000)));
  for (uint32_t i = 0; i < 3 * triplets; i++) c.rom16(frames + 2 * i, uint16_t(rng.next()));
  c.ram32(CAMERA_X, rng.next());
}

}  // namespace presentation
