// Steer: every heading byte, speeds of both signs and at the word's edges,
// velocities near the heading vector and far from it.
#include "tests/game/twins/large_enemy.h"
#include "tests/game/twins/trig.h"
#include "tests/game/twins/twin.h"

TWIN_CASES(05A2DA, 256) {
  static constexpr int16_t SPEEDS[] = {0, 1, 256, 1024, -1024, 0x7FFF, -0x8000};
  trig::table(c, rng);
  c.a[4] = 0x413C08 + 384 * rng.below(52);
  int16_t s = rng.one_in(3) ? rng.pick(SPEEDS) : int16_t(rng.range(-4000, 4000));
  c.ram32(c.a[4] + LE_SPEED, (rng.next() & 0xFFFF0000) | uint16_t(s));
  c.ram8(c.a[4] + 56, uint8_t(rng.next()));
  for (uint32_t f : {8u, 12u, 24u, 28u}) c.ram32(c.a[4] + f, uint32_t(rng.range(-0x400000, 0x400000)));
  if (rng.one_in(3))
    for (uint32_t f : {24u, 28u}) c.ram32(c.a[4] + f, uint32_t(rng.range(-2048, 2048)));
}
