// A label down the player's column: the cells cleared before it (player 2's
// label starts further along), its text, the end tile, and the cells
// cleared after it (player 1's).
#pragma once

#include <cstdint>

#include "game/objects/kr_hud.h"

namespace kr::hud {

inline constexpr uint32_t LABEL_START = 0x61C204;
inline constexpr uint32_t PLAYER_2_LABEL_CLEAR = 0x61C804;

// cells: how many cells the player 2 label moves along and player 1 clears.
inline int draw_label(q7mem_t *m, tvn_ctx_t *c, uint32_t text, unsigned cells) {
  const unsigned p = player_of(m, c->a[4]);
  const tiles &t = TILES[p];
  uint32_t at = LABEL_START;
  if (p) {
    at = PLAYER_2_LABEL_CLEAR;
    for (unsigned k = 0; k < cells; k++, at += ROW) wr16(m, at, 0);
  }
  at = draw_string(m, text, at, t.label);
  wr16(m, at, t.label_end);
  if (!p)
    for (unsigned k = 1; k <= cells; k++) wr16(m, at + k * ROW, 0);
  return rts(c);
}

}  // namespace kr::hud
