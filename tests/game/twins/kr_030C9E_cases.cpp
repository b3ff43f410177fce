// A flight frame of a laser of either player: striking (the countdown's
// spark and sound frames, its last frame), homing (near enough to strike
// or not, before and after its thirteenth point), turning away as its
// owner loses the right to lock or its target lets go, adrift (its trail
// all off screen or not); locked or a free shot.
#include "tests/game/twins/flight_cases.h"

TWIN_CASES(030C9E, 300) {
  using namespace flight_cases;
  int p = int(rng.below(2));
  uint32_t at = record(c, rng, p);
  flight_tables(c, rng);
  moving(c, rng, at);
  trail(c, rng, at);
  spark_start(c, rng, at);
  lock_of(c, rng, at);
  uint8_t fired = uint8_t(rng.one_in(4) ? 0x80 | rng.next() : rng.below(0x80));
  uint8_t release = uint8_t(rng.one_in(4) ? 1 + rng.below(255) : 0);
  uint8_t no_lock = uint8_t(rng.one_in(5) ? 1 + rng.below(255) : 0);
  c.ram8(at + LASER_FIRED, fired);
  c.ram8(at + LASER_RELEASE, release);
  c.ram8(player(p) + NO_LOCK, no_lock);
  bool striking = rng.one_in(3);
  uint8_t homing_off = uint8_t(rng.one_in(3) ? 1 + rng.below(255) : 0);
  c.ram8(at + LASER_HOMING_OFF, homing_off);
  c.ram16(at + LASER_HIT_TIMER, striking ? uint16_t(rng.range(1, 14)) : uint16_t(rng.one_in(4) ? 0x8000 | rng.next() : 0xFFFF));
  c.ram16(at + LASER_TRAIL_GONE, uint16_t(rng.one_in(3) ? 11 : rng.below(12)));
  bool head = !striking && fired < 0x80 && !release && !homing_off && !no_lock;
  frame_tail(c, rng, at, head);
  sound_of(c, rng, 48);
}
