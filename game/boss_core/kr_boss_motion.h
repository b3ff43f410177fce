// The boss body's movement modes, the rule the state tail runs through
// movement_mode each frame before the body: each changes the x/y velocity
// its own way (or not at all) and moves the body by it.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "game/boss_core/kr_boss_record.h"
#include "game/objects/kr_object_record.h"
#include "native/kr_helpers.h"

namespace kr::boss {

inline int32_t load(q7mem_t *m, uint32_t at) { return int32_t(rd32(m, at)); }

// x += vx, y += vy; D0/D1 left at the velocity.
inline void move_by_velocity(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  c->d[0] = rd32(m, rec + VEL_X);
  c->d[1] = rd32(m, rec + VEL_Y);
  wr32(m, rec + object::POS_X, rd32(m, rec + object::POS_X) + c->d[0]);
  wr32(m, rec + object::POS_Y, rd32(m, rec + object::POS_Y) + c->d[1]);
}

// The start: from the next frame on the velocity stays as it is.
inline void start_mode(q7mem_t *m, tvn_ctx_t *c) {
  wr32(m, c->a[4] + MOVEMENT_MODE, MODE_CONSTANT);
  move_by_velocity(m, c);
}

// The velocity loses a sixteenth of itself.
inline void glide(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  for (uint32_t v : {VEL_X, VEL_Y}) wr32(m, rec + v, uint32_t(load(m, rec + v) - (load(m, rec + v) >> 4)));
  move_by_velocity(m, c);
}

// The velocity eases toward target_velocity by 1 / 2^Shift of the gap;
// D2/D3 left at the target.
template <unsigned Shift>
inline void approach(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  c->d[2] = rd32(m, rec + TARGET_VELOCITY_X);
  c->d[3] = rd32(m, rec + TARGET_VELOCITY_Y);
  const int32_t vx = load(m, rec + VEL_X), vy = load(m, rec + VEL_Y);
  // 32-bit wrapping, as the 68k's SUB.L, ASR.L and ADD.L.
  wr32(m, rec + VEL_X, uint32_t(vx) + uint32_t(int32_t(c->d[2] - uint32_t(vx)) >> Shift));
  wr32(m, rec + VEL_Y, uint32_t(vy) + uint32_t(int32_t(c->d[3] - uint32_t(vy)) >> Shift));
  move_by_velocity(m, c);
}

// The velocity loses an eighth of itself, and stops once both eighths are
// within -8..8.
inline void brake(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  const int32_t vx = load(m, rec + VEL_X), vy = load(m, rec + VEL_Y);
  const int32_t dx = vx >> 3, dy = vy >> 3;
  const bool stops = dx >= -8 && dx <= 8 && dy >= -8 && dy <= 8;
  wr32(m, rec + VEL_X, stops ? 0 : uint32_t(vx - dx));
  wr32(m, rec + VEL_Y, stops ? 0 : uint32_t(vy - dy));
  move_by_velocity(m, c);
}

}  // namespace kr::boss
