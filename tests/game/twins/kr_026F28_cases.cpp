// Control frames of a ship that is not destroyed and has no power-down
// pending: the sight in each phase and at its ends, the invulnerable
// countdown at each phase of its blink, hits ignored while invulnerable or
// while enemy shots are cancelled, every direction row with the no-motion
// mark, the y limits and their neighbours.
#include "tests/game/twins/ship.h"

TWIN_CASES(026F28, 300) {
  static constexpr int16_t EXTENTS[] = {0, 84, 85, 86, 683, 684, 685, 768};
  static constexpr int32_t Y[] = {-0x8301, -0x8300, -0x82FF, 0x57FF, 0x5800, 0x5801, -0x20000, 0x20000};
  static constexpr uint8_t STEPS[] = {0, 1, 0x7F, 0x80, 0xFF};
  bool second;
  uint32_t a4 = ship::pick_player(c, rng, second);
  ship::extend_not_due(c, rng, a4, second);
  ship::input_hold(c, rng, 5);
  ship::inputs(c, rng);
  c.ram8(a4 + PL_SIGHT_STEP, rng.pick(STEPS));
  c.ram16(a4 + PL_SIGHT_EXTENT, uint16_t(rng.one_in(2) ? rng.pick(EXTENTS) : rng.range(0, 768)));
  c.ram8(a4 + PL_SIGHT_HOLD, uint8_t(rng.next()));
  c.ram8(PL_FIXED_TARGET, uint8_t(rng.one_in(3) ? rng.next() : rng.below(0x80)));
  uint8_t hit = uint8_t(rng.next());
  int16_t timer = int16_t(rng.one_in(2) ? rng.range(-3, 12) : rng.range(-0x8000, 0x7FFF));
  uint16_t cancel = uint16_t(rng.one_in(2) ? 0 : 1 + rng.below(0xFFFF));
  if (timer < 0 && (hit & 0x80) && !cancel) {
    if (rng.one_in(2)) hit &= 0x7F;
    else cancel = uint16_t(1 + rng.below(0xFFFF));
  }
  c.ram8(a4 + PL_HIT_FLAG, hit);
  c.ram16(a4 + PL_INVULNERABLE, uint16_t(timer));
  c.ram16(PL_SHOT_CANCEL, cancel);
  for (uint32_t row = 0; row < 16; row++) {
    uint32_t vx = uint32_t(rng.range(-0x400, 0x400));
    if (rng.one_in(4)) vx = (rng.next() & 0xFFFF0000) | 0x8000;
    c.rom32(0x027316 + 8 * row, vx);
    c.rom32(0x027316 + 8 * row + 4, uint32_t(rng.range(-0x400, 0x400)));
  }
  c.ram32(a4 + PLAYER_POS_X, rng.next());
  c.ram32(a4 + PLAYER_POS_Y, uint32_t(rng.one_in(2) ? rng.pick(Y) : rng.range(-0x9000, 0x6000)));
  c.ram32(a4 + PL_VEL_X, rng.next());
  c.ram32(a4 + PL_VEL_Y, rng.next());
  c.ram32(a4 + PL_SHIP_BANK, uint32_t(rng.range(-0x40000, 0x40000)));
  c.ram16(a4 + PL_POWER_DOWN, 0);
}
