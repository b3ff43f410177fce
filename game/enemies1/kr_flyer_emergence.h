// What the hidden gun flyer's emergence states share: the note that a lock
// was seen, the arcs that carry it up out of the ground tiles (depth on a
// cosine around 0x8000, y by the speed along the same curve), and the
// escape of a flyer locked on while it popped out.
#pragma once

#include <cstdint>

#include "game/enemies1/kr_flyer_motion.h"
#include "game/enemies1/kr_gun_flyer.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::flyer_emergence {

using namespace kr::gun_flyer;

inline constexpr int32_t ARC_DEPTH = 0x8000;
inline constexpr uint32_t EMERGED_DEPTH = 0x7F00;  // at or below it the arc is over

inline int32_t at(q7mem_t *m, uint32_t a) { return int32_t(rd32(m, a)); }
inline void add32(q7mem_t *m, uint32_t a, uint32_t v) { wr32(m, a, rd32(m, a) + v); }

inline constexpr uint32_t CAMERA_Y = 0x40569C;
inline constexpr uint32_t ROW_OFFSET = 0xE000;

// A long difference as the 68k's SUB.L leaves it, taken as signed.
inline int32_t minus(uint32_t a, uint32_t b) { return int32_t(a - b); }

inline bool emerged(q7mem_t *m, uint32_t rec) { return rd32(m, rec + POS_Z) <= EMERGED_DEPTH; }

// The ground scroll has brought the flyer's row to it.
inline bool row_reached(q7mem_t *m, uint32_t rec) {
  const uint32_t limit = rd32(m, rec + START_ROW) + ROW_OFFSET - rd32(m, CAMERA_Y);
  return minus(limit, rd32(m, rec + POS_Y)) >= 0;
}

// The fall eases by a 64th toward half its speed.
inline void slow_fall(q7mem_t *m, uint32_t rec) {
  const int32_t v = at(m, rec + VEL_Y);
  wr32(m, rec + VEL_Y, uint32_t(v) + uint32_t(minus(uint32_t(v >> 1), uint32_t(v)) >> 6));
}

// A lock seen once is remembered.
inline void note_lock(q7mem_t *m, uint32_t rec) {
  if (rd8(m, rec + LOCKED)) wr8(m, rec + WAS_LOCKED, SET);
}

// The depth moves to z, vel_z by the change.
inline void depth_to(q7mem_t *m, uint32_t rec, int32_t z) {
  wr32(m, rec + VEL_Z, uint32_t(z) - rd32(m, rec + POS_Z));
  wr32(m, rec + POS_Z, uint32_t(z));
}

// (speed x (cos8[phase] >> 8)) >> 6, the speed gf_speed's low word.
inline int32_t arc_step(q7mem_t *m, tvn_ctx_t *c, uint8_t phase, uint32_t ret) {
  const int16_t co = flyer_motion::cosine(m, c, phase, ret);
  return int32_t(int16_t(rd16(m, c->a[4] + SPEED_WORD))) * (co >> 8) >> 6;
}

// The depth of the rise: 2 x cos8[phase] + 0x8000.
inline void rise_depth(q7mem_t *m, tvn_ctx_t *c, uint8_t phase, uint32_t ret) {
  depth_to(m, c->a[4], 2 * flyer_motion::cosine(m, c, phase, ret) + ARC_DEPTH);
}

inline void set_state(q7mem_t *m, uint32_t rec, uint32_t state) { wr32(m, rec + STATE_ROUTINE, state); }

// ---- The escape -----------------------------------------------------------------

inline constexpr uint32_t ESCAPE_LEFT = 0x03E9B8, ESCAPE_RIGHT = 0x03EA42, ESCAPED = 0x03EA6A;
inline constexpr int32_t ESCAPE_DEPTH = 8191;

// The escape's count over: the flight off the screen, freed once outside
// the lock box.
inline int escaped(q7mem_t *m, tvn_ctx_t *c, uint16_t course, bool turret_too) {
  const uint32_t rec = c->a[4];
  wr8(m, rec + EFFECT_ON, 0);
  set_state(m, rec, ESCAPED);
  wr16(m, rec + HEADING, course);
  wr16(m, rec + COURSE, course);
  if (turret_too) wr16(m, rec + GUN_ANGLE, course);
  wr32(m, rec + VEL_Z, 0);
  wr8(m, rec + FREE_OUTSIDE, SET);
  return Kr_03EA6A(m, c);
}

// Each counted frame: out of the depth while deep, y along the phase's
// cosine, x easing to rest.
inline int escape_frame(q7mem_t *m, tvn_ctx_t *c, uint8_t phase, uint32_t sine_ret) {
  const uint32_t rec = c->a[4];
  wr8(m, rec + PHASE, phase);
  if (at(m, rec + POS_Z) > ESCAPE_DEPTH) {
    const int32_t dz = -(flyer_motion::sine(m, c, phase, sine_ret) >> 7);
    wr32(m, rec + VEL_Z, uint32_t(dz));
    add32(m, rec + POS_Z, uint32_t(dz));
  }
  const int32_t dy = arc_step(m, c, phase, 0x3EAE6);
  wr32(m, rec + VEL_Y, uint32_t(dy));
  add32(m, rec + POS_Y, uint32_t(dy));
  const uint32_t vx = rd32(m, rec + VEL_X);
  const uint32_t new_vx = vx + uint32_t(minus(0, vx) >> 4);
  wr32(m, rec + VEL_X, new_vx);
  add32(m, rec + POS_X, new_vx);
  return Kr_03F436(m, c);
}

// 0x03E9B8: the phase counts up to 0xFF, then off along 0xC000.
inline int sKr_03E9B8(q7mem_t *m, tvn_ctx_t *c) {
  const uint8_t p = rd8(m, c->a[4] + PHASE);
  if (int8_t(p) < -1) return escape_frame(m, c, uint8_t(p + 1), 0x3EA04);
  return escaped(m, c, 0xC000, true);
}

// 0x03EA42: the phase counts down to 1, then off along 0x4000.
inline int sKr_03EA42(q7mem_t *m, tvn_ctx_t *c) {
  const uint8_t p = rd8(m, c->a[4] + PHASE);
  if (p != 0 && p != 1) return escape_frame(m, c, uint8_t(p - 1), 0x3EACC);
  return escaped(m, c, 0x4000, false);
}

// 0x03E982: by the side the flyer started on.
inline int sKr_03E982(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  const bool left = rd8(m, rec + SIDE) != 0;
  set_state(m, rec, left ? ESCAPE_RIGHT : ESCAPE_LEFT);
  return left ? sKr_03EA42(m, c) : sKr_03E9B8(m, c);
}

}  // namespace kr::flyer_emergence
