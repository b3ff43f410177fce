// Second gun vehicle set-up: parked or scripted, item or none, any heading,
// script numbers, the two emitters' allocations (pool full, nearly full or
// free); a script read through jumps to a hold or a command of any type,
// then the body's first frame (no emission, no shot) and the tail.
#include "tests/game/twins/gun_vehicle_cases.h"

TWIN_CASES(05CA20, 300) {
  using namespace gun_vehicle_cases;
  uint32_t rec;
  ground_enemy_cases::object(c, rng, rec);
  pools::occupy(c, rng, pools::ENEMY_TAIL);
  c.rom32(ENEMY_HANDLERS + 4 * SMOKE_TYPE, 0x05CEE6);
  c.ram16(rec + OBJ_TYPE, uint16_t(1 + rng.below(0xFFFF)));
  uint8_t entry = uint8_t(rng.below(2)), script = uint8_t(rng.below(13));
  c.ram32(rec + OBJ_SPAWN_PARAM, uint32_t(rng.one_in(3) ? 0 : rng.next() & 0xFF) << 24 | uint32_t(entry) << 16 |
                                     uint32_t(rng.next() & 0xFF) << 8 | script);
  bool parked_first = rng.one_in(2);
  c.rom32(SV_ENTRIES, parked_first ? SV_PARKED_ENTRY : SV_SCRIPT_ENTRY);
  c.rom32(SV_ENTRIES + 4, parked_first ? SV_SCRIPT_ENTRY : SV_PARKED_ENTRY);
  c.rom32(SV_SCRIPTS + 4 * script, script_cases::SCRIPTS);
  atan_cases::tables(c, rng);
  trig::table(c, rng);
  c.ram16(rec + MOVE_SPEED, uint16_t(rng.below(0x300)));
  int32_t x = int32_t(rng.range(-0x3000, 0x3000)), y = int32_t(rng.range(-0x3000, 0x3000));
  c.ram32(rec + OBJ_POS_X, uint32_t(x) << 8 | rng.below(256));
  c.ram32(rec + OBJ_POS_Y, uint32_t(y) << 8 | rng.below(256));
  steer_script(c, rng, script_cases::SCRIPTS, x, y);
  c.ram8(rec + SV_PHASE, uint8_t(rng.pick({0, 1, 0xFF})));
  ground_enemy_cases::lasers(c, rng, rec, !rng.one_in(3), true);
  ground_enemy_cases::aim(c, rng, rec, false, -40, 192, -114, 228);
  c.ram16(GV_DIFFICULTY, uint16_t(rng.below(48)));
  exhaust(c, rng, rec, true);
}
