// The homing enemy's flight: above and below the hold line (-0x8BFF), the
// hold-off at its end, the turning budget at its end, the screen's middle
// band edges (screen x -128 and 128), the range either side of 127, the
// aim refreshed or not, the shot decision reached with the target too far
// apart or not reached below the firing line (0x3200), the removal edges
// and the effect steps.
#include "tests/game/twins/homing_cases.h"

TWIN_CASES(03FB78, 300) {
  gunflyer_cases::Place at = homing_cases::enemy(c, rng);
  uint32_t a4 = c.a[4];
  static constexpr int32_t ROWS[] = {-0x8BFF, -0x8C00, -0x8BFE, 0x3200, 0x3201, 0x31FF};
  uint32_t y = rng.one_in(4) ? uint32_t(rng.pick(ROWS) + rng.range(-0x300, 0x300)) : at.y;
  c.ram32(a4 + OBJ_POS_Y, y);
  static constexpr uint8_t HOLDS[] = {0, 1, 2, 20, 0x7F, 0x80, 0xFF};
  c.ram8(a4 + HM_HOLD, rng.one_in(2) ? rng.pick(HOLDS) : uint8_t(rng.next()));
  static constexpr uint16_t BUDGETS[] = {0, 1, 2, 100, 0xFFFF, 0x8000};
  c.ram16(a4 + HM_TURN_BUDGET, rng.one_in(2) ? rng.pick(BUDGETS) : uint16_t(rng.next()));
  static constexpr int16_t COLUMNS[] = {-128, -129, 128, 129, 0, 2047};
  c.ram16(a4 + OBJ_SCREEN_X, uint16_t(rng.one_in(2) ? rng.pick(COLUMNS) : int16_t(rng.range(-200, 200))));
  c.ram16(a4 + OBJ_SCREEN_Y, uint16_t(rng.range(-300, 300)));
  static constexpr uint16_t RANGES[] = {127, 128, 0x7FFF, 0xFFFF, 0};
  c.ram16(a4 + HM_RANGE, rng.one_in(2) ? rng.pick(RANGES) : uint16_t(rng.next()));
  c.ram8(a4 + HM_AIM, uint8_t(rng.next()));
  c.ram8(a4 + HM_AIM_PHASE, uint8_t(rng.one_in(2) ? 7 : rng.next()));
  uint32_t target = rng.one_in(2) ? PLAYER_1 : PLAYER_2;
  c.ram32(a4 + HM_TARGET, target);
  static constexpr uint16_t DELAYS[] = {0xFFFF, 0, 1, 2, 20, 0x8000};
  uint16_t delay = rng.one_in(2) ? rng.pick(DELAYS) : uint16_t(rng.next());
  c.ram16(a4 + HM_FIRE_DELAY, delay);
  // A decision that comes finds the target too far apart (distance -1) or
  // the enemy below the firing line: a nearer target is the interpreter's
  // shot.
  uint8_t shoots = uint8_t(rng.one_in(2) ? 0 : rng.range(1, 255));
  c.ram8(a4 + HM_SHOOTS, shoots);
  if (shoots && delay == 1) {
    for (uint32_t v : {OBJ_VEL_X, OBJ_VEL_Y}) c.ram32(a4 + v, uint32_t(rng.range(-0x800, 0x800)));
    if (rng.one_in(2)) {
      c.ram32(target + PLAYER_POS_X, homing_cases::around(rng, at.x, true));
    } else {
      c.ram32(a4 + OBJ_POS_Y, uint32_t(rng.range(-0x20000, 0x2000)));
    }
  }
}
