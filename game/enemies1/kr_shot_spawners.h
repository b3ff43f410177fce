// The spawners of the enemies' larger shots: a projectile record claimed by
// the pools' search rule, only while a player plays and shots are not
// cancelled, then set up for its kind.
#pragma once

#include <cstdint>

#include "game/enemies1/kr_enemy_shots.h"
#include "game/objects/kr_pools.h"
#include "game/system/kr_sound.h"
#include "native/kr_helpers.h"

namespace kr::shots {

// Shots are made only while a player plays and they are not cancelled.
inline bool may_spawn(q7mem_t *m) { return rd8(m, PLAYERS_IN_PLAY) != 0 && !cancelled(m); }

// A1 = a new record of type at the position D0-D2 with spawn_param D4, or 0
// when the pool is full. alloc_ret: the return address of the search, which
// runs as a subroutine.
inline bool claim_shot(q7mem_t *m, tvn_ctx_t *c, uint32_t alloc_ret, uint16_t type) {
  push32(m, c, alloc_ret);
  pools::allocate(m, c, pools::PROJECTILES, type);
  c->a[7] += 4;
  return c->a[1] != 0;
}

// No shot made: D0 = 0.
inline int no_shot(tvn_ctx_t *c) {
  c->d[0] = 0;
  return rts(c);
}

// The shot's offset from its shooter's world position (the longs at A0),
// which its flash follows.
inline void keep_origin(q7mem_t *m, const tvn_ctx_t *c, uint32_t origin_field, uint32_t offset_field) {
  const uint32_t rec = c->a[1], origin = c->a[0];
  wr32(m, rec + origin_field, origin);
  wr32(m, rec + offset_field, c->d[0] - rd32(m, origin));
  wr32(m, rec + offset_field + 4, c->d[1] - rd32(m, origin + 4));
}

inline void set_velocity(q7mem_t *m, const tvn_ctx_t *c) {
  wr32(m, c->a[1] + object::VEL_X, c->d[0]);
  wr32(m, c->a[1] + object::VEL_Y, c->d[1]);
}

// The spawn sound. The request is carried up to its gate: a sound that
// would really be sent gives up, and the interpreter makes the spawn.
inline int spawn_sound(q7mem_t *m, tvn_ctx_t *c, uint16_t code) {
  if (!sound::request_covered<>(m, code)) return -1;
  push16(m, c, code);
  KR_TRY(call(m, c, RETURN_UNREAD, sound::sKr_0B562A<>));
  c->a[7] += 2;
  return 0;
}

}  // namespace kr::shots
