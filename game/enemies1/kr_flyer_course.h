// The gun flyer turning toward its course and steering along it, and the
// two state tails built on them that end several flight states: the chase
// (aim, turn by 512) and the turn (by 1280), each followed by the update
// over the player plane, whose result is theirs.
#pragma once

#include <cstdint>

#include "game/enemies1/kr_gun_flyer.h"
#include "game/objects/kr_turn.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::flyer_course {

using namespace kr::gun_flyer;

// The 16-bit angle at `field` turned toward the direction byte `toward` by
// at most `step`.
inline int turn(q7mem_t *m, tvn_ctx_t *c, uint32_t field, uint8_t toward, uint16_t step, uint32_t ret) {
  return kr::turn::field_toward(m, c, field, toward, step, ret);
}

// The heading turned toward gf_course.
inline int turn_heading(q7mem_t *m, tvn_ctx_t *c, uint16_t step, uint32_t ret) {
  return turn(m, c, HEADING, rd8(m, c->a[4] + COURSE), step, ret);
}

// The steer along `dir` at gf_speed.
inline int steer(q7mem_t *m, tvn_ctx_t *c, uint8_t dir, uint32_t ret) {
  c->d[2] = rd32(m, c->a[4] + SPEED);
  b(c->d[6]) = dir;
  return call(m, c, ret, Kr_03F2B2);
}

inline int steer_course(q7mem_t *m, tvn_ctx_t *c, uint32_t ret) { return steer(m, c, rd8(m, c->a[4] + COURSE), ret); }

// 0x03ED1C: the chase tail.
inline int sKr_03ED1C(q7mem_t *m, tvn_ctx_t *c) {
  KR_TRY(call(m, c, 0x3ED20, Kr_03F2E8));
  KR_TRY(turn_heading(m, c, 512, 0x3ED32));
  KR_TRY(steer_course(m, c, 0x3ED44));
  return Kr_03F4EA(m, c);
}

// 0x03ED90: the turn tail.
inline int sKr_03ED90(q7mem_t *m, tvn_ctx_t *c) {
  KR_TRY(turn_heading(m, c, 1280, 0x3EDA2));
  KR_TRY(steer_course(m, c, 0x3EDB4));
  return Kr_03F4EA(m, c);
}

}  // namespace kr::flyer_course
