// One sub-part of a large enemy in the layer-1 list, unless its slot is
// hidden.
#include "game/enemies2/kr_large_parts.h"

int Kr_052400(q7mem_t *m, tvn_ctx_t *c) {
  using namespace kr;
  const uint32_t t = c->a[3];
  if (rd8(m, t + large_parts::HOLD) >> (c->d[1] & 7) & 1) return rts(c);
  w(c->d[0]) = rd16(m, t + large_parts::TURRET_X);
  w(c->d[1]) = rd16(m, 0x052470 + sx16(uint16_t(2 * uint16_t(c->d[1]))));
  c->a[0] = 0xC1A58;
  w(c->d[3]) = 20;
  c->d[4] = 120;
  c->d[5] = 3;
  return Kr_02A814(m, c);
}
