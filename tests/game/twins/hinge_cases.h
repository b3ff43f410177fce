// Cases of the hinged object: its record in the huge pool, openings and
// speeds along the way and at both ends, rates of both signs, salvo
// counters at every stage, over made-up sine and gun tables.
#pragma once

#include "tests/game/twins/firing_cases.h"
#include "tests/game/twins/hinge.h"
#include "tests/game/twins/pools.h"
#include "tests/game/twins/sine_cases.h"

namespace hinge_cases {

// The record at a4: one of the huge pool's, clear of the shots' flags
// bytes that the hit zones' cases keep in the large pool's place.
inline uint32_t record(TwinCase &c, TwinRng &rng) {
  uint32_t a4 = HUGE_FIRST + HUGE_SIZE * rng.below(HUGE_RECORDS);
  c.a[4] = a4;
  c.sr = uint16_t(0x2700 | rng.below(32));
  return a4;
}

// An opening on its way (as the steps leave it: the speed and the
// deceleration of step n from the reset values), or any.
inline void movement(TwinCase &c, TwinRng &rng, uint32_t a4, bool opening) {
  uint32_t n = rng.below(48);
  int32_t speed = HG_RESET_SPEED, accel = 0, at = 0;
  for (uint32_t i = 0; i < n; i++) {
    speed -= accel;
    at += speed >> 8;
    accel += HG_ACCEL_STEP;
  }
  if (!opening) at = 0x3F00 - at;
  if (rng.one_in(4)) {
    static constexpr int32_t ENDS[] = {0, 0x3E00, 0x3EFF, 0x3F00, 0x3F0A, 0x00FF, 1, -1, -0x100};
    at = rng.pick(ENDS);
  }
  if (rng.one_in(5)) {
    speed = rng.range(-0x40000, 0x40000);
    accel = rng.range(-0x1000, 0x4000);
  }
  c.ram16(a4 + HG_OPENING, uint16_t(at));
  c.ram32(a4 + HG_SPEED, uint32_t(speed));
  c.ram32(a4 + HG_ACCEL, uint32_t(accel));
  c.ram16(a4 + HG_PHASE, uint16_t(rng.range(0, 5)));
  c.ram16(a4 + HG_OPEN, uint16_t(rng.next()));
}

// The opening o for the geometry and frames: both ends, one step from
// them, any; the last done the same now and then.
inline uint16_t open(TwinCase &c, TwinRng &rng, uint32_t a4) {
  static constexpr uint16_t ENDS[] = {0, 1, 62, 63, 64, 255};
  uint16_t o = rng.one_in(3) ? rng.pick(ENDS) : uint16_t(rng.below(64));
  c.ram16(a4 + HG_OPEN, o);
  c.ram16(a4 + HG_OPEN_DONE, rng.one_in(6) ? o : uint16_t(o ^ (1 + rng.below(0xFFFF))));
  return o;
}

}  // namespace hinge_cases
