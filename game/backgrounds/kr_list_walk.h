// The list walk that both walkers share: each record of a flat or layer
// list, in list order, handed to its draw or group routine. A6 walks the
// records; a copy of the count word on the 68k stack counts them down.
#pragma once

#include "game/backgrounds/kr_sprite_request.h"
#include "native/kr_helpers.h"

namespace kr {

// Runs the routine at `routine` for a sprite request or a group entry, its
// return address pushed. Returns its result, -1 for a routine the walker
// does not carry.
using walk_step = int (*)(q7mem_t *, tvn_ctx_t *, uint32_t routine, bool sprite);

// The walk of the list whose count word is at A6: ret is the return
// address pushed per record.
inline int walk_list(q7mem_t *m, tvn_ctx_t *c, uint32_t ret, walk_step step) {
  w(c->d[0]) = rd16(m, c->a[6]);
  c->a[6] += 2;
  if (c->d[0] & 0x8000) return rts(c);
  push16(m, c, uint16_t(c->d[0]));
  for (;;) {
    bool sprite = !(rd16(m, c->a[6]) & 0x8000);
    c->a[6] += 2;
    uint32_t routine;
    if (sprite) {
      w(c->d[4]) = rd16(m, c->a[6]);
      w(c->d[5]) = rd16(m, c->a[6] + 2);
      w(c->d[2]) = rd16(m, c->a[6] + 4);
      w(c->d[3]) = rd16(m, c->a[6] + 6);
      w(c->d[6]) = rd16(m, c->a[6] + 8);
      c->a[1] = rd32(m, c->a[6] + 10);
      c->a[2] = rd32(m, c->a[6] + 14);
      routine = c->a[2];
    } else {
      c->a[4] = rd32(m, c->a[6] + 4);
      routine = rd32(m, c->a[6] + 10);
    }
    c->a[6] += REQUEST_SIZE - 2;
    push32(m, c, ret);
    KR_TRY(step(m, c, routine, sprite));
    uint16_t left = uint16_t(rd16(m, c->a[7]) - 1);
    wr16(m, c->a[7], left);
    if (left & 0x8000) break;
  }
  c->a[7] += 2;
  return rts(c);
}

}  // namespace kr
