// Cases of the type-73 generators: a generator in the large pool in each
// mode (and modes it ignores), the stored point around the camera's 4096
// edge, the random bytes at the worked figures, the game's difficulty,
// spawns held or not and the enemy pool's tail with room or full.
#pragma once

#include "tests/game/twins/pools.h"
#include "tests/game/twins/type73.h"

namespace type73_cases {

inline void generator(TwinCase &c, TwinRng &rng, bool mode1) {
  uint32_t rec = pools::record_in_a4(c, rng, pools::LARGE_POOL);
  static constexpr uint8_t OTHER[] = {0, 3, 0x81, 0xFF, 0x41};
  uint8_t mode = rng.one_in(6) ? rng.pick(OTHER) : mode1 && rng.one_in(2) ? 1 : 2;
  c.ram8(rec + T73_MODE, mode);
  uint32_t camera_y = rng.next();
  c.ram32(T73_CAMERA_Y, camera_y);
  static constexpr int32_t BEYOND[] = {4096, 4097, 4095, 0, -1, int32_t(0x80000000), 0x7FFFFFFF};
  int32_t beyond = rng.one_in(2) ? rng.pick(BEYOND) : rng.range(-0x10000, 0x40000);
  c.ram32(rec + T73_POINT, rng.next());
  c.ram32(rec + T73_POINT + 4, camera_y + uint32_t(beyond));
  c.ram32(rec + T73_POINT + 8, rng.next());
  static constexpr uint8_t BYTES[] = {0x80, 0x00, 0x01, 0x7F, 0xFF, 0x81};
  c.ram8(T73_RNG, rng.one_in(2) ? rng.pick(BYTES) : uint8_t(rng.next()));
  c.ram8(T73_RNG + 1, rng.one_in(2) ? rng.pick(BYTES) : uint8_t(rng.next()));
  c.ram16(T73_DIFFICULTY, uint16_t(rng.one_in(2) ? rng.pick((const uint16_t[]){0, 4, 7, 15}) : rng.below(16)));
  static constexpr uint16_t HOLDS[] = {1, 0x8000, 0x0100};
  c.ram16(T73_HOLD, rng.one_in(5) ? rng.pick(HOLDS) : 0);
  pools::allocation(c, rng, pools::ENEMY_TAIL, T73_TYPE);
  c.sr = uint16_t(0x2700 | rng.below(32));
}

}  // namespace type73_cases
