// The carrier's child launch: every interval frames a type-42 enemy below
// it, sent off in a random direction kept apart from the previous one.
#include "game/enemies2/kr_carrier.h"

int Kr_04EED0(q7mem_t *m, tvn_ctx_t *c) {
  using namespace kr;
  using namespace kr::carrier;
  const uint32_t rec = c->a[4];
  const uint8_t countdown = rd8(m, rec + LAUNCH_COUNTDOWN);
  if (countdown != 0) {
    wr8(m, rec + LAUNCH_COUNTDOWN, uint8_t(countdown - 1));
    return rts(c);
  }
  wr8(m, rec + LAUNCH_COUNTDOWN, rd8(m, rec + LAUNCH_INTERVAL));
  w(c->d[2]) = 0;
  w(c->d[1]) = rd16(m, RNG_STATE);
  const uint8_t previous = rd8(m, rec + LAST_DIRECTION);
  // Up to four tries for a direction more than 20 away; the last is taken
  // whatever it is.
  for (uint16_t i = 1; i <= 4; i++) {
    c->d[1] = c->d[1] >> 3 | c->d[1] << 29;
    c->d[4] = (c->d[1] + rd16(m, rec + 2)) & 0x7F;
    uint8_t diff = uint8_t(previous - uint8_t(c->d[4]));
    if (int8_t(diff) < 0) diff = uint8_t(0 - diff);
    b(c->d[0]) = diff;
    if (diff > 20) break;
    w(c->d[2]) = i;
  }
  wr8(m, rec + LAST_DIRECTION, uint8_t(c->d[4]));
  w(c->d[3]) = uint16_t(c->d[4]);
  const uint32_t s = ((c->d[4] * 3) >> 2) + 17;
  c->d[4] = s << 16 | 4;
  c->d[0] = rd32(m, rec + object::POS_X);
  c->d[1] = rd32(m, rec + object::POS_Y) + CHILD_DROP;
  c->d[2] = rd32(m, rec + object::POS_Z);
  w(c->d[3]) = CHILD_TYPE;
  pools::sKr_03A3B8(m, c, 0x04EF4A);
  return rts(c);
}
