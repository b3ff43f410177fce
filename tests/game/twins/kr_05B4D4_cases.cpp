// Diving enemy dive: deep (this state), past 0x14000 (the next), past
// 0xA000 (the pull-out, its pitch at 0x70 or not), above the plane.
#include "tests/game/twins/dive_cases.h"

TWIN_CASES(05B4D4, 300) {
  using namespace dive_cases;
  static constexpr uint8_t VARIANTS[] = {0, 0, 1, 2};
  Dive d = enemy(c, rng, depth(rng, 0x100, 0x60000), uint16_t(rng.below(2)), rng.pick(VARIANTS));
  static constexpr uint32_t EDGES[] = {0x14001, 0x14000, 0xA001, 0xA000};
  if (rng.one_in(3)) c.ram32(d.at + OBJ_POS_Z, rng.pick(EDGES));
  if (rng.one_in(3)) c.ram8(d.at + DV_PITCH, 0x70);
}
