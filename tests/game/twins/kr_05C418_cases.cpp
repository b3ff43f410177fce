// Ground gun vehicle waiting: no lock, a lock of lasers 0-3 or only of
// lasers 4-7 (which do not wake it), at screen y 88 and 89 and around;
// woken, the script read and moved on in the same frame.
#include "tests/game/twins/gun_vehicle_cases.h"

TWIN_CASES(05C418, 300) {
  uint32_t rec = gun_vehicle_cases::vehicle(c, rng, 1);
  static constexpr uint32_t LOCKS[] = {0, 0, 0x01000000, 0x00000800, 0xF0FFF0FF, 0x0F000F00, 0x00000100};
  uint32_t locks = rng.one_in(4) ? rng.next() : rng.pick(LOCKS);
  c.ram32(rec + OBJ_LOCKS, locks);
  int16_t y = int16_t(rng.one_in(2) ? rng.pick({88, 89, 87, 90}) : rng.range(-200, 300));
  c.ram16(rec + OBJ_SCREEN_Y, uint16_t(y));
  gun_vehicle_cases::moving(c, rng, rec, script_cases::SCRIPTS, true);
}
