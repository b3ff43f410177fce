// The aiming turret: gated off each way, or in every sub-state with its
// timer and volley at the edges where a sub-state ends; the waiting turret
// failing each firing condition in turn at its boundary (a clear shot is
// the game's own code), volleys whose due shots a lock skips, the realign
// ending on the heading.
#include "tests/game/twins/display_lists.h"
#include "tests/game/twins/launcher_cases.h"
#include "tests/game/twins/targeting_cases.h"

namespace {

constexpr uint32_t STATES[] = {0x06DD3E, 0x06DD46, 0x06DD56, 0x06DDDE, 0x06DE92,
                               0x06DEA0, 0x06DEAE, 0x06DEE2, 0x06DEEA};

int16_t timer(TwinRng &rng) {
  return int16_t(rng.one_in(2) ? rng.range(-1, 2) : rng.pick((const int16_t[]){5, 16, 0x7FFF, -2, int16_t(0x8000)}));
}

}  // namespace

TWIN_CASES(06DD0C, 300) {
  uint32_t rec = pools::record_in_a4(c, rng, pools::ENEMY_POOL);
  int16_t sx = int16_t(rng.one_in(4) ? rng.pick((const int16_t[]){-120, 120, -121, 121}) : rng.range(-140, 140));
  int16_t sy = int16_t(rng.one_in(4) ? rng.pick((const int16_t[]){-20, 160, -21, 161}) : rng.range(-40, 180));
  c.ram16(rec + OBJ_SCREEN_X, uint16_t(sx));
  c.ram16(rec + OBJ_SCREEN_Y, uint16_t(sy));
  targeting_cases::players_around(c, rng, sx, sy, false);

  bool gated = rng.one_in(8);
  uint32_t gate_way = rng.below(3);
  c.ram16(rec + TU_GATE, gated && gate_way == 0 ? uint16_t(rng.range(0x8000, 0xFFFF)) : uint16_t(rng.range(0, 0x7FFF)));
  c.ram16(rec + TU_ENABLE, gated && gate_way == 1 ? 0 : uint16_t(rng.range(1, 0xFFFF)));
  c.ram16(rec + OBJ_SPAWN_WORD, gated && gate_way == 2 ? uint16_t(rng.range(1, 0xFFFF)) : 0);

  uint32_t state = rng.pick(STATES);
  c.ram32(rec + TU_STATE, state);
  int16_t t = timer(rng);
  int16_t v = int16_t(rng.one_in(3) ? rng.range(-1, 1) : rng.range(0, 6));
  c.ram16(rec + TU_TIMER, uint16_t(t));
  c.ram16(rec + TU_VOLLEY, uint16_t(v));
  uint16_t difficulty = uint16_t(rng.one_in(4) ? rng.range(8, 31) : rng.below(8));
  c.ram16(DIFFICULTY, difficulty);
  c.ram16(rec + TU_ANGLE, uint16_t(rng.next()));
  uint8_t display = uint8_t(rng.one_in(2) ? 16 * rng.below(16) : rng.next());
  c.ram8(rec + TU_DISPLAY, display);
  c.ram8(rec + TU_PREV_DISPLAY, uint8_t(rng.one_in(2) ? 16 * rng.below(16) : rng.next()));
  uint8_t heading = uint8_t(rng.one_in(2) ? rng.range(52, 76) : rng.next());
  if ((state == 0x06DEAE || state == 0x06DEA0) && rng.one_in(2)) heading = display;
  c.ram8(rec + OBJ_HEADING, heading);
  uint8_t locks[4];
  bool unlocked = rng.one_in(2);
  for (uint32_t i = 0; i < 4; i++) {
    locks[i] = unlocked || !rng.one_in(3) ? 0 : uint8_t(rng.next());
    if (i & 1 && rng.one_in(3)) locks[i] = uint8_t(rng.range(1, 255));  // the delay bytes alone
    c.ram8(rec + OBJ_LOCKS + i, locks[i]);
  }
  uint32_t camera_z = rng.next();
  c.ram32(CAMERA_Z, camera_z);
  static constexpr uint32_t DEPTHS[] = {0, 0x12000, 0x12001, 0xFFFFFFFF};
  c.ram32(rec + OBJ_POS_Z, camera_z + (rng.one_in(2) ? rng.pick(DEPTHS) : rng.below(0x14000)));
  c.sr = uint16_t(0x2700 | rng.below(32));

  if (gated) return;
  // A turret that reaches the firing test this frame must fail one of the
  // tests the case controls, else its first shot falls due unlocked.
  bool waits = state == 0x06DD56 || ((state == 0x06DD3E || state == 0x06DD46) && t <= 0);
  bool locked = locks[0] || locks[2];
  if (waits && !locked) {
    switch (rng.below(5)) {
      case 0: c.ram8(rec + OBJ_LOCKS + 2 * rng.below(2), uint8_t(rng.range(1, 255))); break;
      case 1: c.ram16(rec + OBJ_SCREEN_Y, uint16_t(rng.pick((const int16_t[]){161, -21, 300}))); break;
      case 2: c.ram16(rec + OBJ_SCREEN_X, uint16_t(rng.pick((const int16_t[]){121, -121, 200}))); break;
      case 3: c.ram8(rec + OBJ_HEADING, uint8_t(rng.pick((const int16_t[]){55, 73, 200}))); break;
      default: c.ram32(rec + OBJ_POS_Z, camera_z + rng.pick((const uint32_t[]){0x12001, 0xFFFFFFFF})); break;
    }
  }
  // A volley whose shot falls due now is kept locked.
  if (state == 0x06DDDE && t <= 0 && v >= 1 && !locked) c.ram8(rec + OBJ_LOCKS + 2 * rng.below(2), uint8_t(rng.range(1, 255)));
}
