// The smoke emitter: a body and a second part drifting apart with drag,
// drawn like the plane flyers, leaving puffs in the effect pool, a body
// puff every 2 or 3 frames and after every second one a puff at the second
// part.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "game/enemies1/kr_plane_flyer.h"
#include "game/objects/kr_object_record.h"
#include "game/objects/kr_pools.h"
#include "game/system/kr_game_globals.h"
#include "game/system/kr_sound.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::smoke {

using namespace object;
using plane_flyer::TRAIL_X, plane_flyer::TRAIL_Y, plane_flyer::TRAIL_Z;

inline constexpr uint32_t PUFF_TIMER = 96;   // signed word
inline constexpr uint32_t PUFF_COUNT = 112;  // word: body puffs left
inline constexpr uint32_t TRAIL_VX = 140, TRAIL_VY = 144, TRAIL_VZ = 148;

inline constexpr uint32_t BODY_PUFFS = 0x04AAF4, TRAIL_PUFF = 0x04AB70;
inline constexpr uint16_t BODY_PUFF_TYPE = 14, TRAIL_PUFF_TYPE = 30;
inline constexpr unsigned DRAG = 5;  // 1/32 of the velocity per frame

inline int16_t random_word(q7mem_t *m, unsigned n) { return int16_t(rd16(m, RNG_STATE + 2 * n)); }

// A puff of `type` at D0/D1/D2 with spawn_param D4, flying off at a quarter
// of the emitting part's velocity backwards; a full pool makes none.
inline void puff(q7mem_t *m, tvn_ctx_t *c, uint16_t type, uint32_t vel_x, uint32_t vel_y, bool still_in_z) {
  const uint32_t rec = c->a[4];
  c->d[3] = type;
  pools::sKr_03A606(m, c, RETURN_UNREAD);
  if (!c->a[1]) return;
  wr32(m, c->a[1] + VEL_X, uint32_t(int32_t(0u - rd32(m, rec + vel_x)) >> 2));
  wr32(m, c->a[1] + VEL_Y, uint32_t(int32_t(0u - rd32(m, rec + vel_y)) >> 2));
  if (still_in_z) wr32(m, c->a[1] + VEL_Z, 0);
}

// 0x04ABBC: both parts drift with drag, then the plane flyers' drawing.
inline int body(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  for (uint32_t v : {VEL_X, VEL_Y, TRAIL_VX, TRAIL_VY}) plane_flyer::slow(m, rec + v, DRAG);
  const struct {
    uint32_t pos, vel;
  } moves[] = {{POS_X, VEL_X}, {POS_Y, VEL_Y}, {TRAIL_X, TRAIL_VX}, {TRAIL_Y, TRAIL_VY}, {TRAIL_Z, TRAIL_VZ}};
  for (const auto &k : moves) wr32(m, rec + k.pos, rd32(m, rec + k.pos) + rd32(m, rec + k.vel));
  return plane_flyer::plane_draw(m, c);
}

// 0x04AAF4: a body puff when puff_timer runs out, after every second one
// the second part's puff next frame. The last puff's end and a sound that
// would play are the interpreter's.
inline int body_puffs(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  const int16_t timer = int16_t(rd16(m, rec + PUFF_TIMER) - 1);
  wr16(m, rec + PUFF_TIMER, uint16_t(timer));
  if (timer >= 0) return body(m, c);
  const int16_t left = int16_t(rd16(m, rec + PUFF_COUNT) - 1);
  wr16(m, rec + PUFF_COUNT, uint16_t(left));
  if (left < 0) return -1;
  wr16(m, rec + PUFF_TIMER, uint16_t(2 + (rd8(m, RNG_STATE) & 1)));
  if (sound::gate_passes(m)) return -1;  // sound 49 would be requested
  const int16_t r = random_word(m, 0), r2 = random_word(m, 1);
  c->d[0] = rd32(m, rec + POS_X) + uint32_t((r >> 3) + (r >> 4));
  c->d[1] = rd32(m, rec + POS_Y) + uint32_t(r2 >> 3);
  c->d[2] = uint32_t(r >> 4);
  puff(m, c, BODY_PUFF_TYPE, VEL_X, VEL_Y, false);
  if (!(rd8(m, rec + PUFF_COUNT + 1) & 1)) wr32(m, rec + STATE_ROUTINE, TRAIL_PUFF);
  return body(m, c);
}

// 0x04AB70: the second part's puff, then back to the body puffs.
inline int trail_puff(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  const int16_t r = random_word(m, 0), r2 = random_word(m, 1);
  c->d[0] = rd32(m, rec + TRAIL_X) + uint32_t(r >> 3);
  c->d[1] = rd32(m, rec + TRAIL_Y) + uint32_t(r2 >> 4);
  c->d[2] = rd32(m, rec + TRAIL_Z) - 256;
  c->d[4] = 0;
  puff(m, c, TRAIL_PUFF_TYPE, TRAIL_VX, TRAIL_VY, true);
  wr32(m, rec + STATE_ROUTINE, BODY_PUFFS);
  return body(m, c);
}

}  // namespace kr::smoke
