// What the two tile command formats share: the rectangle of cells cleared to
// 0 that both the picture layouts and the band layouts may hold.
#pragma once

#include <cstdint>

#include "game/backgrounds/kr_tile_blocks.h"

namespace kr::tiles {

// A0 = the first cell, D0.w + 1 cells per row, D1.w + 1 rows. D2 is kept on
// the stack meanwhile. Leaves A0 at the first cell of the row after the last,
// A1 past the last cell cleared and D1 = -1.
inline void clear_cell_rectangle(q7mem_t *m, tvn_ctx_t *c, uint32_t ret) {
  push32(m, c, ret);
  push16(m, c, uint16_t(c->d[2]));
  for (;;) {
    c->a[1] = c->a[0];
    for (uint32_t k = 0; k <= uint16_t(c->d[0]); k++, c->a[1] += CELL) wr32(m, c->a[1], 0);
    c->a[0] += ROW;
    w(c->d[1]) = uint16_t(c->d[1] - 1);
    if (uint16_t(c->d[1]) == 0xFFFF) break;
  }
  c->d[1] = 0xFFFFFFFF;
  w(c->d[2]) = pop16(m, c);
  pop32(m, c);
}

}  // namespace kr::tiles
