// The part steps that the later body states carry in their tails, each
// narrowed to the stretch of the part's life that those states meet: where
// the part would go on to a step the copy does not hold (a timer running out
// into the next routine, a wreck, a loss), the copy gives up.
#pragma once

#include <cstdint>

#include "game/boss_core/kr_boss_arms.h"
#include "game/boss_core/kr_boss_guns.h"
#include "game/boss_core/kr_boss_record.h"
#include "game/boss_core/kr_boss_shoulders.h"
#include "game/boss_core/kr_boss_sides.h"
#include "game/objects/kr_object_record.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::boss::states::late {

// A signed timer word that its next count would take below 0.
inline bool runs_out(q7mem_t *m, uint32_t timer) { return int16_t(rd16(m, timer) - 1) < 0; }

// ---- The right gun ------------------------------------------------------------------------

inline uint32_t right_gun(const tvn_ctx_t *c) { return c->a[4] + RIGHT_GUN; }

// One glide step (0x046876) that stays a glide: its turn to the fly-off, a
// gun on the players' plane with hit points, and its loss are not carried.
inline int right_gun_glide(q7mem_t *m, tvn_ctx_t *c) {
  using namespace guns;
  const uint32_t s = right_gun(c);
  const uint16_t t = uint16_t(rd16(m, s + TIMER) - 1);
  wr16(m, s + TIMER, t);
  if (int16_t(t) < 0) return -1;
  drift(m, s);
  if (rd32(m, s + POSITION + 8) == 0 && int16_t(rd16(m, s + PART_HP)) >= 0) return -1;
  return guns::body<RIGHT, ALL_PATHS, entry::hits>(m, c);
}

// The release (0x046852) and its first glide step.
inline int right_gun_release(q7mem_t *m, tvn_ctx_t *c) {
  using namespace guns;
  const uint32_t rec = c->a[4], s = right_gun(c);
  wr8(m, s + RELEASED, 0xFF);
  wr32(m, s + VELOCITY, rd32(m, rec + VEL_X) + uint32_t(RELEASE_PUSH_X));
  wr32(m, s + VELOCITY + 4, rd32(m, rec + VEL_Y));
  wr32(m, s + VELOCITY + 8, rd32(m, rec + VEL_Z));
  wr32(m, s + PART_ROUTINE, GLIDE);
  wr16(m, s + TIMER, uint16_t(GLIDE_FRAMES));
  return right_gun_glide(m, c);
}

// The attached right gun's body (0x0464F4) below the players' plane only.
inline int right_gun_below(q7mem_t *m, tvn_ctx_t *c) {
  return guns::sKr_0464F4<guns::DAMAGE | guns::WRECK_AWARD>(m, c);
}

// The attached right gun's body at any depth, without the wreck award: a
// hit that would wreck the gun, or take it below 0, gives up.
inline int right_gun_attached(q7mem_t *m, tvn_ctx_t *c) {
  return guns::sKr_0464F4<guns::PLANE_PATH | guns::DAMAGE>(m, c);
}

// As right_gun_attached, on the players' plane only for a lost gun.
inline int right_gun_attached_lost_on_plane(q7mem_t *m, tvn_ctx_t *c) {
  using namespace guns;
  const uint32_t rec = c->a[4], s = right_gun(c);
  if (rd8(m, s + RELEASED)) return -1;
  const uint32_t z = rd32(m, rec + object::POS_Z) + rd32(m, s + OFFSET + 8);
  if (z == 0 && int16_t(rd16(m, s + PART_HP)) >= 0) return -1;
  return right_gun_attached(m, c);
}

// ---- The right shoulder and arm -------------------------------------------------------------

// One glide step of the released right shoulder (0x047446) that stays a
// glide; a wreck or a loss gives up.
inline int right_shoulder_glide(q7mem_t *m, tvn_ctx_t *c) {
  if (runs_out(m, c->a[4] + RIGHT_SHOULDER + shoulders::TIMER)) return -1;
  return shoulders::glide<shoulders::NO_AWARD>(m, c);
}

// One drift step of the let-go right arm (0x047966) before its explosion.
inline int right_arm_drift(q7mem_t *m, tvn_ctx_t *c) {
  if (runs_out(m, c->a[4] + RIGHT_ARM + arms::TIMER)) return -1;
  return Kr_047966(m, c);
}

// The shoulders' heavy-shot routines, carried for a shoulder whose routine
// names its plain body only while no heavy shot is requested of it.
inline int left_shoulder_unrequested(q7mem_t *m, tvn_ctx_t *c) {
  if (rd8(m, c->a[4] + ATTACK_REQUESTS) & 0x40) return -1;
  return Kr_046AE4(m, c);
}
inline int right_shoulder_unrequested(q7mem_t *m, tvn_ctx_t *c) {
  if (rd8(m, c->a[4] + ATTACK_REQUESTS) & 0x80) return -1;
  return Kr_0470CE(m, c);
}

// ---- The side parts -------------------------------------------------------------------------

// A side body that is only drawn: a part on the players' plane next to a
// body with hit points would be hit-tested, which the copy does not carry.
template <sides::Side S>
inline int side_drawn(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4], slot = rec + sides::SIDE[S].slot;
  const uint32_t z = rd32(m, rec + object::POS_Z) + rd32(m, slot + sides::OFFSET + 8);
  if (z == 0 && int16_t(rd16(m, rec + object::HIT_POINTS)) >= 0) return -1;
  return sides::side_body<S>(m, c);
}

// A side body below the players' plane only.
template <sides::Side S>
inline int side_below(q7mem_t *m, tvn_ctx_t *c) {
  return sides::side_body<S, false>(m, c);
}

// ---- The beam -------------------------------------------------------------------------------

// The full beam (0x04508C) only once beam_flag is clear: its switch to the fade.
inline int beam_fading(q7mem_t *m, tvn_ctx_t *c) {
  if (rd8(m, c->a[4] + BEAM_FLAG)) return -1;
  return Kr_04508C(m, c);
}

}  // namespace kr::boss::states::late
