// The type-73 generators: a spawn at a stored point once the camera has
// come within range of it, or at a random place ahead, through the enemy
// spawner run as the generator's own tail.
#pragma once

#include <cstdint>

#include "game/backgrounds/kr_camera.h"
#include "game/objects/kr_pools.h"
#include "game/system/kr_game_globals.h"
#include "native/kr_helpers.h"

namespace kr::type73 {

inline constexpr uint32_t MODE = 66, POINT_X = 160, POINT_Y = 164, POINT_Z = 168;
inline constexpr uint32_t SPAWN_HOLD = 0x40231E;
inline constexpr uint16_t TYPE = 73;

// Mode 1: false while the point is not yet more than 4096 beyond camera_y.
inline bool at_point(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  c->d[0] = rd32(m, rec + POINT_X);
  c->d[2] = rd32(m, rec + POINT_Z);
  c->d[1] = rd32(m, rec + POINT_Y) - rd32(m, kr::camera::Y);
  if (int32_t(c->d[1]) <= 4096) return false;
  c->d[4] = 0x10000;
  return true;
}

// Mode 2: a random place, odd first random bytes to the right.
inline void at_random(q7mem_t *m, tvn_ctx_t *c) {
  const int32_t r = int8_t(rd8(m, kr::RNG_STATE)), q = int8_t(rd8(m, kr::RNG_STATE + 1));
  c->d[2] = 0x20000;
  c->d[0] = uint32_t(r & 1 ? 64 * r + 8192 : -(64 * r) - 8192);
  c->d[1] = uint32_t(64 * q + 0x5800 - 512 * int32_t(int16_t(rd16(m, kr::DIFFICULTY_LEVEL))));
  c->d[4] = 0x40200;
}

// Steps 4 and 5: the type, the hold, then the spawner as the tail.
inline int spawn(q7mem_t *m, tvn_ctx_t *c) {
  c->d[3] = TYPE;
  if (rd16(m, SPAWN_HOLD) != 0) return kr::rts(c);
  kr::pools::allocate(m, c, kr::pools::LAST_ENEMIES);
  return kr::rts(c);
}

}  // namespace kr::type73
