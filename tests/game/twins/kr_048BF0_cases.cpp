// Aimed shot spawner: refused by the gate, a full pool or none, every
// speed row and difficulty, depths at 0 (scaled = speed, no z velocity),
// behind the plane and far in front, z quotients that do not fit. Kept out:
// depths whose divisor is 0 or whose speeds' sum is 0 or above 0x6000,
// which divide by 0.
#include "tests/game/twins/enemy_shots_cases.h"

namespace {

// The spawner's divisions stay clear of a zero divisor and of speed
// differences beyond a word.
bool divisions_fit(uint16_t speed, uint32_t z) {
  uint16_t d = uint16_t((int32_t(z) >> 8) + 256);
  if (d == 0) return false;
  uint32_t dividend = uint32_t(speed) << 8;
  uint16_t scaled = dividend / d > 0xFFFF ? uint16_t(dividend) : uint16_t(dividend / d);
  uint16_t sum = uint16_t(scaled + speed);
  int32_t diff = int32_t(speed) - int32_t(scaled);
  return sum != 0 && sum <= 0x6000 && diff >= -0x8000 && diff <= 0x7FFF;
}

uint32_t depth(TwinRng &rng) {
  switch (rng.below(6)) {
    case 0: return 0;
    case 1: return uint32_t(rng.range(-0xFF00, -1));
    case 2: return rng.next();
    case 3: return uint32_t(rng.range(0, 0x7FFFFF));
    default: return uint32_t(rng.range(0, 0x40000));
  }
}

}  // namespace

TWIN_CASES(048BF0, 300) {
  enemy_shots::spawn(c, rng, AIMED_TYPE);
  uint32_t camera = rng.next();
  c.ram32(CAMERA_X, camera);
  uint32_t row = rng.below(enemy_shots::SPEED_ROWS), difficulty = rng.below(16);
  c.ram16(DIFFICULTY, uint16_t(difficulty));
  uint16_t speed = uint16_t(rng.one_in(8) ? rng.range(1, 0x2FFF) : rng.range(0x100, 0x1000));
  c.rom16(AIMED_SPEEDS + 2 * (16 * row + difficulty), speed);
  uint32_t z = depth(rng);
  for (int tries = 0; !divisions_fit(speed, z); tries++) z = tries < 50 ? depth(rng) : 0;
  c.d[0] = (rng.next() & 0xFFFF0000) | uint16_t(rng.range(-200, 200));
  c.d[1] = (rng.next() & 0xFFFF0000) | uint16_t(rng.range(-200, 200));
  c.d[2] = z;
  c.d[4] = (rng.next() & 0xFFFFFFF0) | row;
  c.a[0] = enemy_shots::origin(c, rng, false, rng.range(-200, 200), rng.range(-200, 200));
}
