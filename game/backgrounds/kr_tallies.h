// The kill tally and the frame tally: each climbs a level whenever it
// reaches the threshold of its level, paying the threshold out. The
// thresholds come from ROM, indexed by the stage's rank byte, the tally's
// step and whether both players are in the game.
#pragma once

#include <cstdint>

#include "game/system/kr_game_globals.h"
#include "native/kr_helpers.h"

namespace kr::tally {

inline constexpr uint32_t PAYOUT_HOLD = 0x402326;  // non-zero: the interpreter pays out
inline constexpr uint32_t TALLY_FLAGS = 0x4038C2;  // bit 7: the frame tally stands still
inline constexpr uint32_t TALLY_BASE = 0x4038CC;
inline constexpr uint32_t RANK_BYTES = 0x012A26;  // a byte's address per stage & 7

inline constexpr uint16_t TOP_LEVEL = 15;

// One tally: its counter, level and step words, the step's ceiling, the
// threshold table and the index terms.
struct tally {
  uint32_t counter, level, step;
  uint16_t top_step;
  uint32_t thresholds;
  uint16_t rank_scale, both_players;
};
inline constexpr tally KILLS = {0x4038CE, 0x4038D0, 0x4038D2, 1, 0x0128A4, 2, 22};
inline constexpr tally FRAMES = {0x4038D4, 0x4038D6, 0x4038D8, 3, 0x012966, 4, 44};

// The rank byte of the stage into D0.w, read by a subroutine whose return
// address is ret.
inline uint16_t rank_byte(q7mem_t *m, tvn_ctx_t *c, uint32_t ret) {
  push32(m, c, ret);
  w(c->d[0]) = rd8(m, rd32(m, RANK_BYTES + 4 * (rd16(m, STAGE_INDEX) & 7)));
  rts(c);
  return uint16_t(c->d[0]);
}

inline bool both_players(q7mem_t *m) { return rd8(m, PLAYER_IN_GAME[0]) && rd8(m, PLAYER_IN_GAME[1]); }

// Compares the counter with the threshold of its level (D0.w = the index,
// D1.w = counter - threshold) and, when it is reached, pays it out and moves
// up a level. The payout gives up while the hold word is set.
inline int check(q7mem_t *m, tvn_ctx_t *c, const tally &t, uint32_t rank_ret) {
  const uint16_t r = rank_byte(m, c, rank_ret);
  uint16_t i = uint16_t(rd16(m, t.step) + t.rank_scale * uint16_t(rd16(m, TALLY_BASE) + r));
  if (both_players(m)) i = uint16_t(i + t.both_players);
  w(c->d[0]) = i;
  const uint16_t threshold = rd16(m, t.thresholds + sx16(uint16_t(2 * i)));
  const uint16_t diff = uint16_t(rd16(m, t.counter) - threshold);
  w(c->d[1]) = diff;
  if (int16_t(diff) < 0) return rts(c);
  if (rd16(m, PAYOUT_HOLD) != 0) return -1;
  wr16(m, t.counter, diff);
  wr16(m, t.level, uint16_t(rd16(m, t.level) + 1));
  const uint16_t step = rd16(m, t.step);
  if (step < t.top_step) wr16(m, t.step, uint16_t(step + 1));
  return rts(c);
}

}  // namespace kr::tally
