// A dust particle: its script of level steps until the script ends, a
// speed that dies away, a drift that follows the ground's scroll, and the
// sprite on odd duration values only.
#include "game/enemies2/kr_large_parts.h"

int Kr_05359C(q7mem_t *m, tvn_ctx_t *c) {
  using namespace kr;
  using namespace kr::large_parts;
  const uint32_t p = c->a[3];
  const int16_t duration = int16_t(rd16(m, p + DURATION) - 1);
  wr16(m, p + DURATION, uint16_t(duration));
  if (duration < 0) {
    c->a[0] = rd32(m, p + SCRIPT);
    const uint16_t next = rd16(m, c->a[0]);
    wr16(m, p + DURATION, next);
    c->a[0] += 2;
    if (int16_t(next) < 0) {
      wr16(m, p + SCRIPT, 0);
      return rts(c);
    }
    wr16(m, p + STEP_A, rd16(m, c->a[0]));
    c->a[0] += 2;
    wr32(m, p + SCRIPT, c->a[0]);
  }
  const uint8_t old_a = rd8(m, p + LEVEL_A);
  c->d[2] = old_a;
  wr8(m, p + LEVEL_A, uint8_t(clamped_level(old_a, int16_t(sx8(rd8(m, p + STEP_A))))));

  int32_t speed = int32_t(rd32(m, p + SPEED));
  speed -= speed >> 5;
  wr32(m, p + SPEED, uint32_t(speed));
  wr32(m, p + FIRST, rd32(m, p + FIRST) + uint32_t(speed));
  int32_t drift = int32_t(rd32(m, p + DRIFT));
  drift += (int32_t(rd32(m, GROUND_SCROLL_DY)) - drift) >> 3;
  wr32(m, p + DRIFT, uint32_t(drift));
  wr32(m, p + SECOND, rd32(m, p + SECOND) + uint32_t(drift));

  if (!(rd8(m, p + DURATION + 1) & 1)) {
    c->d[0] = uint32_t(drift);
    return rts(c);
  }
  c->d[0] = rd32(m, p + FIRST);
  c->d[1] = rd32(m, p + SECOND);
  w(c->d[3]) = rd16(m, c->a[4] + object::SPRITE_ATTR);
  b(c->d[4]) = rd8(m, p + LEVEL_A);
  c->d[5] = rd8(m, p + STEP_B);
  c->a[0] = rd16(m, c->a[4] + 66) == 3 ? 0xC63CC : 0xC63AA;
  return Kr_02D1C4(m, c);
}
