// Ground gun vehicle approach: the nearer player anywhere, or inside the
// window 56 across and 40 to 144 above and on its edges; the script then
// read and moved on, else the gun body fires.
#include "tests/game/twins/gun_vehicle_cases.h"

TWIN_CASES(05C43E, 300) {
  uint32_t rec = gun_vehicle_cases::vehicle(c, rng, 2);
  if (rng.one_in(2)) {
    int16_t x = int16_t(rng.range(-100, 100)), y = int16_t(rng.range(-100, 250));
    c.ram16(rec + OBJ_SCREEN_X, uint16_t(x));
    c.ram16(rec + OBJ_SCREEN_Y, uint16_t(y));
    for (uint32_t p : {PLAYER_1, PLAYER_2}) {
      int dx = rng.one_in(3) ? rng.pick({-56, 56, -57, 57}) : rng.range(-60, 60);
      int dy = rng.one_in(3) ? rng.pick({40, 144, 39, 145}) : rng.range(36, 148);
      c.ram16(p + PLAYER_SCREEN_X, uint16_t(x - dx));
      c.ram16(p + PLAYER_SCREEN_X + 2, uint16_t(y - dy));
    }
  }
  gun_vehicle_cases::moving(c, rng, rec, script_cases::SCRIPTS, true);
}
