// A smoke particle: its script of level steps, a speed that builds up to
// the right, a drift that follows the ground's scroll, and the zoomed
// sprite while it stays in bounds.
#include "game/enemies2/kr_large_parts.h"

int Kr_0534A4(q7mem_t *m, tvn_ctx_t *c) {
  using namespace kr;
  using namespace kr::large_parts;
  const uint32_t p = c->a[3];
  const int16_t duration = int16_t(rd16(m, p + DURATION));
  // A loaded duration of n lasts n + 1 calls: 3 is used on loading, then at 3, 2 and 1, and the
  // call that finds 0 loads the next entry. A negative duration stops the script, and its last
  // steps keep applying.
  if (duration >= 0) {
    wr16(m, p + DURATION, uint16_t(duration - 1));
    if (duration == 0) {
      c->a[0] = rd32(m, p + SCRIPT);
      wr16(m, p + DURATION, rd16(m, c->a[0]));
      wr16(m, p + STEP_A, rd16(m, c->a[0] + 2));
      c->a[0] += 4;
      wr32(m, p + SCRIPT, c->a[0]);
    }
  }
  w(c->d[0]) = uint16_t(sx8(rd8(m, p + STEP_A)));
  w(c->d[1]) = uint16_t(sx8(rd8(m, p + STEP_B)));
  wr8(m, p + LEVEL_A, uint8_t(clamped_level(rd8(m, p + LEVEL_A), int16_t(c->d[0]))));
  const uint8_t old_b = rd8(m, p + LEVEL_B);
  c->d[2] = old_b;
  const int16_t s = int16_t(old_b + int16_t(c->d[1]));
  if (s < 0) c->d[1] = 0;
  else if (s > LEVEL_TOP) w(c->d[1]) = uint16_t(LEVEL_TOP);
  else w(c->d[1]) = uint16_t(s);
  wr8(m, p + LEVEL_B, uint8_t(c->d[1]));

  int32_t speed = int32_t(rd32(m, p + SPEED));
  // Eases toward 511 by 1/32 of the gap: from 0 the first gain is 15, and the shift yields 0 once
  // 480 is reached.
  speed += (511 - speed) >> 5;
  wr32(m, p + SPEED, uint32_t(speed));
  c->d[0] = uint32_t(speed);
  if (speed >= 0) wr32(m, p + FIRST, rd32(m, p + FIRST) + uint32_t(speed));
  if (int32_t(rd32(m, p + FIRST)) >= 0xBC00) {
    wr16(m, p + SCRIPT, 0);
    return rts(c);
  }
  int32_t drift = int32_t(rd32(m, p + DRIFT));
  drift += (int32_t(rd32(m, GROUND_SCROLL_DY)) - drift) >> 5;
  wr32(m, p + DRIFT, uint32_t(drift));
  c->d[0] = uint32_t(drift);
  // Only a negative drift moves the particle; a positive one is kept but not applied.
  if (drift < 0) wr32(m, p + SECOND, rd32(m, p + SECOND) + uint32_t(drift));
  const int32_t second = int32_t(rd32(m, p + SECOND));
  if (second < -55295) {
    wr16(m, p + SCRIPT, 0);
    return rts(c);
  }
  // Beyond this bound only the drawing is skipped: the script stays set, since a negative drift
  // can still bring the particle back.
  if (second > 55295) return rts(c);
  c->d[0] = rd32(m, p + FIRST);
  c->d[1] = uint32_t(second);
  w(c->d[3]) = rd16(m, c->a[4] + object::SPRITE_ATTR);
  // The top bit of LEVEL_A picks the table below, so it is masked out of the level word.
  w(c->d[4]) = rd16(m, p + LEVEL_A) & 0x7FFF;
  c->a[0] = rd8(m, p + LEVEL_A) & 0x80 ? 0xC639C : 0xC638E;
  return Kr_02DA44(m, c);
}
