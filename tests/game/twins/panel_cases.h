// The side panels' inputs: each panel set or not (a position long of 0, or
// one of its words 0 only), its counter 0 or not, the flag bit either way,
// the base position anywhere.
#pragma once

#include "tests/game/twins/presentation.h"

namespace presentation {

inline uint32_t panels(TwinCase &c, TwinRng &rng) {
  uint32_t a2 = locals(c, rng);
  for (int32_t at : {LEFT_PANEL, RIGHT_PANEL}) {
    uint32_t v = rng.next();
    if (rng.one_in(4)) v = 0;
    else if (rng.one_in(4)) v &= rng.one_in(2) ? 0xFFFF0000 : 0x0000FFFF;
    c.ram32(a2 + at, v);
  }
  for (int32_t at : {COUNTER_LEFT, COUNTER_RIGHT}) c.ram16(a2 + at, rng.one_in(3) ? 0 : uint16_t(rng.next()));
  c.ram32(CAMERA_X, rng.one_in(4) ? 0 : rng.next());
  return a2;
}

}  // namespace presentation
