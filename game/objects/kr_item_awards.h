// What collecting an item pays: 1000 points below full power, at full
// power a bonus that rises with each item taken in a row, shown where the
// item was as a floating score figure.
#pragma once

#include <cstdint>

#include "game/objects/kr_item_slots.h"
#include "game/objects/kr_player_record.h"
#include "game/system/kr_game_globals.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::awards {

inline constexpr uint32_t CHAIN_POINTS = 0x28312;  // BCD longs by chain value 1..9
inline constexpr uint32_t PLAIN_POINTS = 0x1000;   // 1000, packed decimal
inline constexpr uint8_t CHAIN_MAX = 9;

struct award {
  unsigned player;     // 0 or 1
  uint32_t level;      // the player_record field that tells full power
  uint16_t full;       // its value at full power
  uint32_t chain;      // the player_record byte of the bonus chain
  bool keep_figure_registers;  // D0-D4 and D7 kept across the score figure
};

inline uint16_t credit(unsigned player) { return player ? 0x8000 : 0x4000; }

inline void raise_tally(q7mem_t *m, uint16_t by) { wr16(m, KILL_TALLY, uint16_t(rd16(m, KILL_TALLY) + by)); }

// The points P of the chain's next step to the player, then the figure of P
// at the item slot A4.
template <award A>
inline int pay(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t record = player::RECORD[A.player];
  if (rd16(m, record + A.level) != A.full) {
    raise_tally(m, 2);
    c->d[0] = PLAIN_POINTS;
    w(c->d[1]) = credit(A.player);
    return Kr_001F24(m, c);
  }
  raise_tally(m, 3);
  uint8_t chain = uint8_t(rd8(m, record + A.chain) + 1);
  if (chain > CHAIN_MAX) chain = CHAIN_MAX;
  wr8(m, record + A.chain, chain);
  const uint32_t points = rd32(m, CHAIN_POINTS + 4u * chain);
  c->d[0] = points;
  w(c->d[1]) = credit(A.player);
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_001F24));
  constexpr uint16_t KEPT = D(0) | D(1) | D(2) | D(3) | D(4) | D(7);
  if constexpr (A.keep_figure_registers) movem_push<4>(m, c, 7, KEPT);
  c->d[0] = rd32(m, c->a[4] + items::POS_X);
  c->d[1] = rd32(m, c->a[4] + items::POS_Y);
  c->d[2] = 0;
  c->d[3] = points;
  c->d[4] = A.player ? 0x8000 : 0;
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_028990));
  if constexpr (A.keep_figure_registers) movem_pop<4>(m, c, 7, KEPT);
  return rts(c);
}

inline constexpr uint16_t FULL_SHOT = 0x500;  // shot level 5, sub-count 0
inline constexpr uint16_t FULL_LASER = 3;

}  // namespace kr::awards
