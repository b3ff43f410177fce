// The player an enemy aims at, with a lead of eight frames of the player's
// movement: the only one in play, or of two the nearer, player 2 on a tie
// or when player 1 is out of reach.
#pragma once

#include <cstdint>
#include <utility>

#include "game/objects/kr_object_record.h"
#include "game/system/kr_game_globals.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::targeting {

inline constexpr uint32_t PLAYER_1 = 0x404B14, PLAYER_2 = 0x404C14;

// Where a player will be: screen units plus velocity >> 5, or a world
// position plus eight times the velocity.
enum class frame { screen, world };

template <frame F>
inline void aim_point(q7mem_t *m, tvn_ctx_t *c, uint32_t player) {
  using namespace object;
  const uint32_t vx = rd32(m, player + VEL_X), vy = rd32(m, player + VEL_Y);
  if constexpr (F == frame::screen) {
    c->d[2] = uint32_t(int32_t(vx) >> 5);
    w(c->d[2]) = uint16_t(uint16_t(c->d[2]) + rd16(m, player + SCREEN_X));
    c->d[3] = uint32_t(int32_t(vy) >> 5);
    w(c->d[3]) = uint16_t(uint16_t(c->d[3]) + rd16(m, player + SCREEN_Y));
  } else {
    c->d[2] = rd32(m, player + POS_X) + 8 * vx;
    c->d[3] = rd32(m, player + POS_Y) + 8 * vy;
  }
}

// From the caller's point in D0/D1 (screen words or 24.8 longs): A1 = the
// chosen player, D0.b = the direction to its aim point, D1.w = the distance.
// With one player the direction routine's return ends the routine.
template <frame F>
inline int nearer_player(q7mem_t *m, tvn_ctx_t *c) {
  constexpr tvn_native_fn direction = F == frame::screen ? Kr_00A6EA : Kr_00A6C2;
  const uint8_t in_play = rd8(m, PLAYERS_IN_PLAY);
  if (!(in_play & 2) || !(in_play & 1)) {
    c->a[1] = in_play & 2 ? PLAYER_2 : PLAYER_1;
    aim_point<F>(m, c, c->a[1]);
    return direction(m, c);
  }
  if constexpr (F == frame::screen) {
    w(c->d[4]) = uint16_t(c->d[0]);
    w(c->d[5]) = uint16_t(c->d[1]);
  } else {
    c->d[4] = c->d[0];
    c->d[5] = c->d[1];
  }
  aim_point<F>(m, c, PLAYER_1);
  KR_TRY(call(m, c, RETURN_UNREAD, direction));
  std::swap(c->d[0], c->d[4]);
  std::swap(c->d[1], c->d[5]);
  aim_point<F>(m, c, PLAYER_2);
  KR_TRY(call(m, c, RETURN_UNREAD, direction));
  const bool first_nearer = F == frame::screen ? uint16_t(c->d[5]) < uint16_t(c->d[1]) : c->d[5] < c->d[1];
  if (first_nearer) {
    b(c->d[0]) = uint8_t(c->d[4]);
    w(c->d[1]) = uint16_t(c->d[5]);
    c->a[1] = PLAYER_1;
  } else {
    c->a[1] = PLAYER_2;
  }
  return rts(c);
}

}  // namespace kr::targeting
