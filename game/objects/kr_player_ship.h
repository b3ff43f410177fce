// What the player state routines share: the extend check that every state
// runs first, the fly-in move, and the globals the ship reads.
#pragma once

#include <cstdint>

#include "game/objects/kr_player_record.h"
#include "game/system/kr_game_globals.h"
#include "native/kr_helpers.h"

namespace kr::ship {

inline constexpr uint32_t SCORE[2] = {0x4022EA, 0x4022EE};
inline constexpr uint32_t CURRENT_INPUT[2] = {0x400099, 0x40009B}, NEW_PRESSES[2] = {0x40009C, 0x40009D};
inline constexpr uint32_t INPUT_HOLD = 0x402306;  // word, bit 15: the players' controls are held
inline constexpr uint32_t CAMERA_X = 0x405698, CAMERA_DY = 0x4056AC;

inline unsigned player_of(q7mem_t *m, uint32_t rec) { return rd16(m, rec + player::NUMBER) != 0; }
inline bool input_held(q7mem_t *m) { return rd16(m, INPUT_HOLD) & 0x8000; }
inline int32_t field(q7mem_t *m, uint32_t rec, uint32_t off) { return int32_t(rd32(m, rec + off)); }
inline void set_field(q7mem_t *m, uint32_t rec, uint32_t off, int32_t v) { wr32(m, rec + off, uint32_t(v)); }

// The extend check: D0 := the player's score; true when an extend is due,
// which the interpreted routine awards.
inline bool extend_due(q7mem_t *m, tvn_ctx_t *c, uint32_t rec) {
  c->d[0] = rd32(m, SCORE[player_of(m, rec)]);
  return c->d[0] >= rd32(m, rec + player::EXTEND_SCORE) && (rd8(m, GAME_FLAGS) & 0x80);
}

// The fly-in move: player 2 flies in from the other side, so its x moves
// against vx. The velocities are left in D0-D2.
inline void fly_in_move(q7mem_t *m, tvn_ctx_t *c, uint32_t rec) {
  using namespace player;
  c->d[0] = rd32(m, rec + VEL_X);
  c->d[1] = rd32(m, rec + VEL_Y);
  c->d[2] = rd32(m, rec + VEL_Z);
  const uint32_t x = rd32(m, rec + POS_X);
  wr32(m, rec + POS_X, player_of(m, rec) ? x - c->d[0] : x + c->d[0]);
  wr32(m, rec + POS_Y, rd32(m, rec + POS_Y) + c->d[1]);
  wr32(m, rec + POS_Z, rd32(m, rec + POS_Z) + c->d[2]);
}

// Fly-in state 1's acceleration; returns the new vz.
inline int32_t fly_in_accelerate(q7mem_t *m, uint32_t rec) {
  using namespace player;
  set_field(m, rec, VEL_X, field(m, rec, VEL_X) + 10);
  set_field(m, rec, VEL_Y, field(m, rec, VEL_Y) - 20);
  set_field(m, rec, VEL_Z, field(m, rec, VEL_Z) - 28);
  return field(m, rec, VEL_Z);
}

// ship_bank eased a sixteenth of the way toward target.
inline void bank_toward(q7mem_t *m, uint32_t rec, int32_t target) {
  const int32_t bank = field(m, rec, player::SHIP_BANK);
  set_field(m, rec, player::SHIP_BANK, bank + ((target - bank) >> 4));
}

}  // namespace kr::ship
