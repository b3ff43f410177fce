// Definition groups: at A1 a word n - 1, then n definitions that one draw
// routine draws in turn. The count is kept on the 68k stack.
#pragma once

#include "game/backgrounds/kr_composer.h"

namespace kr {

inline int draw_definition_group(q7mem_t *m, tvn_ctx_t *c, uint32_t ret, tvn_native_fn draw) {
  push16(m, c, rd16(m, c->a[1]));
  c->a[1] += 2;
  for (;;) {
    KR_TRY(call(m, c, ret, draw));
    uint16_t left = uint16_t(rd16(m, c->a[7]) - 1);
    wr16(m, c->a[7], left);
    if (left & 0x8000) break;
  }
  c->a[7] += 6;  // the count and the return address
  return 0;
}

}  // namespace kr
