// Ground gun vehicle set-up: every entry kind 0-5, item or none, hull
// reversed or not, every turret start, script numbers, random tread
// starts; then the first frame of the entry (gun, script, waiting test or
// approach test).
#include "tests/game/twins/gun_vehicle_cases.h"

TWIN_CASES(05C296, 300) {
  uint32_t rec = gun_vehicle_cases::vehicle(c, rng, 0);
  ground_enemy_cases::lasers(c, rng, rec, !rng.one_in(3), true);
  c.ram16(rec + GV_HIT_POINTS, uint16_t(rng.next()));
  uint8_t kind = uint8_t(rng.below(6));
  uint8_t script = uint8_t(rng.below(20));
  c.ram32(rec + OBJ_SPAWN_PARAM, uint32_t(rng.next() & 0xFF) << 24 | uint32_t(kind) << 16 |
                                     uint32_t(rng.next() & 0xFF) << 8 | script);
  if (rng.one_in(3)) c.ram8(rec + GV_ITEM, 0);
  c.ram32(rec + OBJ_POS_Y, uint32_t(rng.range(-0x200000, 0x200000)));
  for (uint32_t k = 0; k < 8; k++) c.rom16(GV_TREAD_START + 2 * k, uint16_t(rng.below(6)));
  for (uint32_t k = 0; k < 6; k++) c.rom32(GV_ENTRIES + 4 * k, 0x05C380 + 2 * rng.below(0x100));
  c.rom32(GV_SCRIPTS + 4 * script, script_cases::SCRIPTS);
  c.ram32(GV_RNG, rng.next());
  gun_vehicle_cases::moving(c, rng, rec, script_cases::SCRIPTS, true);
  c.ram32(rec + OBJ_POS_Y, uint32_t(rng.range(-0x200000, 0x200000)));
}
