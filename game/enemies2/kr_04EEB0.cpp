// Whether the point D0, D1 lies outside the carrier's box extents.
#include "game/enemies2/kr_carrier.h"

int Kr_04EEB0(q7mem_t *m, tvn_ctx_t *c) {
  using namespace kr;
  const uint32_t rec = c->a[4];
  // NEG as the 68k does it: the most negative long stays negative.
  const auto magnitude = [](uint32_t v) { return int32_t(int32_t(v) < 0 ? 0u - v : v); };
  const int32_t ax = magnitude(c->d[0]), ay = magnitude(c->d[1]);
  const bool outside = ax > int32_t(rd32(m, rec + carrier::EXTENT_X)) || ay > int32_t(rd32(m, rec + carrier::EXTENT_Y));
  c->d[0] = outside ? 1 : 0;
  return rts(c);
}
