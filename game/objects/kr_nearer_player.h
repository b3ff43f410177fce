// The player an object aims at: the only targetable one, or of two the
// nearer, player 2 on a tie. Distances come from the distance routines,
// whose far result (0xFFFF) loses against any near one.
#pragma once

#include <cstdint>

#include "game/objects/kr_object_record.h"
#include "game/system/kr_game_globals.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::target {

inline constexpr uint32_t PLAYER_1 = 0x404B14, PLAYER_2 = 0x404C14;

// Both measured: player 1 when its distance (kept in D4.w) is the smaller.
inline void choose(tvn_ctx_t *c) {
  if (uint16_t(c->d[4]) < uint16_t(c->d[1])) {
    w(c->d[1]) = uint16_t(c->d[4]);
    c->a[1] = PLAYER_1;
  } else {
    c->a[1] = PLAYER_2;
  }
}

// By screen position, from D0.w, D1.w.
inline int nearer_on_screen(q7mem_t *m, tvn_ctx_t *c) {
  using namespace object;
  const uint8_t targetable = rd8(m, PLAYERS_TARGETABLE);
  b(c->d[4]) = targetable;
  if (!(targetable & 2)) {
    c->a[1] = PLAYER_1;
    return 0;
  }
  if (!(targetable & 1)) {
    c->a[1] = PLAYER_2;
    return 0;
  }
  c->a[7] -= 4;
  wr16(m, c->a[7], uint16_t(c->d[0]));
  wr16(m, c->a[7] + 2, uint16_t(c->d[1]));
  c->d[2] = sx16(rd16(m, PLAYER_1 + SCREEN_X));
  c->d[3] = sx16(rd16(m, PLAYER_1 + SCREEN_Y));
  KR_TRY(call(m, c, 0x3A95E, Kr_00B7D2));
  w(c->d[4]) = uint16_t(c->d[1]);
  c->d[0] = sx16(pop16(m, c));
  c->d[1] = sx16(pop16(m, c));
  c->d[2] = sx16(rd16(m, PLAYER_2 + SCREEN_X));
  c->d[3] = sx16(rd16(m, PLAYER_2 + SCREEN_Y));
  KR_TRY(call(m, c, 0x3A970, Kr_00B7D2));
  choose(c);
  return 0;
}

// Both players measured in the world from D0, D1 (24.8), the distance calls
// returning to ret1 and ret2: A1 = the nearer, D1.w its distance.
inline int nearer_in_world(q7mem_t *m, tvn_ctx_t *c, uint32_t ret1, uint32_t ret2) {
  using namespace object;
  push32(m, c, c->d[1]);
  push32(m, c, c->d[0]);
  c->d[2] = rd32(m, PLAYER_1 + POS_X);
  c->d[3] = rd32(m, PLAYER_1 + POS_Y);
  KR_TRY(call(m, c, ret1, Kr_00B7B6));
  w(c->d[4]) = uint16_t(c->d[1]);
  c->d[0] = pop32(m, c);
  c->d[1] = pop32(m, c);
  c->d[2] = rd32(m, PLAYER_2 + POS_X);
  c->d[3] = rd32(m, PLAYER_2 + POS_Y);
  KR_TRY(call(m, c, ret2, Kr_00B7B6));
  choose(c);
  return 0;
}

// By world position, from the current object's (A4), as the routine at
// 0x03A8EA does, called with its return address ret.
inline int sKr_03A8EA(q7mem_t *m, tvn_ctx_t *c, uint32_t ret) {
  using namespace object;
  push32(m, c, ret);
  const uint8_t targetable = rd8(m, PLAYERS_TARGETABLE);
  b(c->d[4]) = targetable;
  c->d[0] = rd32(m, c->a[4] + POS_X);
  c->d[1] = rd32(m, c->a[4] + POS_Y);
  if (!(targetable & 2)) {
    c->a[1] = PLAYER_1;
    return rts(c);
  }
  c->a[1] = PLAYER_2;
  if (!(targetable & 1)) return rts(c);
  KR_TRY(nearer_in_world(m, c, 0x3A912, 0x3A924));
  return rts(c);
}

}  // namespace kr::target
