// The gun flyer's motion steps: its velocity eases toward a speed along a
// direction, or glides to rest, and the position moves by it. The
// direction's components come from the ROM's sine and cosine words,
// fetched through a lookup call that leaves the word in D0 and the table
// in A0.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "game/enemies1/kr_gun_flyer.h"
#include "game/objects/kr_angles.h"
#include "native/kr_helpers.h"

namespace kr::flyer_motion {

using namespace kr::gun_flyer;

// The lookup call of the component table at `table` for the direction in
// D0's low byte, its return address ret.
inline int16_t lookup(q7mem_t *m, tvn_ctx_t *c, uint32_t table, uint32_t ret) {
  push32(m, c, ret);
  c->a[0] = table;
  w(c->d[0]) = rd16(m, table + 2 * (c->d[0] & 0xFF));
  rts(c);
  return int16_t(c->d[0]);
}

inline int16_t cosine(q7mem_t *m, tvn_ctx_t *c, uint8_t dir, uint32_t ret) {
  b(c->d[0]) = dir;
  return lookup(m, c, angles::COSINE, ret);
}
inline int16_t sine(q7mem_t *m, tvn_ctx_t *c, uint8_t dir, uint32_t ret) {
  b(c->d[0]) = dir;
  return lookup(m, c, angles::SINE, ret);
}

// The position moves by the velocity.
inline void move(q7mem_t *m, uint32_t rec) {
  wr32(m, rec + POS_X, rd32(m, rec + POS_X) + rd32(m, rec + VEL_X));
  wr32(m, rec + POS_Y, rd32(m, rec + POS_Y) + rd32(m, rec + VEL_Y));
}

// One way of turning a speed and a table word into a target velocity:
// (speed x (word >> pre)) >> post, eased in by 1 / 2^ease.
struct easing {
  unsigned pre, post, ease;
  uint32_t cosine_ret, sine_ret;
};

inline void ease(q7mem_t *m, uint32_t vel, int32_t target, unsigned shift) {
  const uint32_t v = rd32(m, vel);
  wr32(m, vel, v + uint32_t(int32_t(uint32_t(target) - v) >> shift));
}

inline int32_t target(int16_t speed, int16_t word, const easing &e) {
  return int32_t(speed) * int16_t(word >> e.pre) >> e.post;
}

// The flyer at A4 eases toward `speed` along `dir` and moves.
inline void steer(q7mem_t *m, tvn_ctx_t *c, uint8_t dir, int16_t speed, const easing &e) {
  const uint32_t rec = c->a[4];
  ease(m, rec + VEL_X, target(speed, cosine(m, c, dir, e.cosine_ret), e), e.ease);
  ease(m, rec + VEL_Y, target(speed, sine(m, c, dir, e.sine_ret), e), e.ease);
  move(m, rec);
}

// Steering by D6.b and the speed D2.w.
inline constexpr easing STEER{10, 4, 6, 0x3F2BA, 0x3F2D4};
// Along the heading at gf_speed: accelerating, and cruising.
inline constexpr easing ACCELERATE{10, 5, 5, 0x3F274, 0x3F28E};
inline constexpr easing CRUISE{6, 8, 6, 0x3EECC, 0x3EEEC};

inline void along_heading(q7mem_t *m, tvn_ctx_t *c, const easing &e) {
  const uint32_t rec = c->a[4];
  steer(m, c, rd8(m, rec + HEADING), int16_t(rd16(m, rec + SPEED_WORD)), e);
}

// The glide: the velocity loses a 64th of itself.
inline void glide(q7mem_t *m, uint32_t rec) {
  for (uint32_t vel : {rec + VEL_X, rec + VEL_Y}) {
    const uint32_t v = rd32(m, vel);
    wr32(m, vel, v - uint32_t(int32_t(v) >> 6));
  }
  move(m, rec);
}

// The coast of the aiming states: as the glide, the 64th taken of the
// negated velocity, so that it rounds the other way.
inline void coast(q7mem_t *m, uint32_t rec) {
  for (uint32_t vel : {rec + VEL_X, rec + VEL_Y}) {
    const uint32_t v = rd32(m, vel);
    wr32(m, vel, v + uint32_t(int32_t(0u - v) >> 6));
  }
  move(m, rec);
}

}  // namespace kr::flyer_motion
