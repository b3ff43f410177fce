// The scripted ground enemy's start: each of the four entry states at any
// index of the table, gun thresholds below, at and above the difficulty,
// both colours, every hull and gun direction, then the state's first frame:
// standing, or reading a script that the state's reader carries.
#include "tests/game/twins/ground_enemy_cases.h"

TWIN_CASES(04AC66, 300) {
  using namespace ground_enemy_cases;
  static constexpr uint32_t STATES[] = {STATE_GUN_BY_LEVEL, STATE_GUN_FIRES, STATE_MOVE_BY_LEVEL, STATE_MOVE_FIRING};
  uint32_t rec;
  object(c, rng, rec);
  uint16_t d = uint16_t(rng.below(40));
  c.ram16(GE_DIFFICULTY, d);
  uint32_t index = rng.below(4), script = rng.below(14), state = rng.pick(STATES);
  uint32_t threshold = rng.one_in(3) ? d : rng.below(16);
  c.ram8(rec + GE_SPAWN_LOOK, uint8_t(rng.one_in(2) ? 0 : rng.next()));
  c.ram8(rec + GE_SPAWN_STATE, uint8_t(threshold << 4 | index));
  c.ram8(rec + GE_SPAWN_ANGLES, uint8_t(rng.next()));
  c.ram8(rec + GE_SPAWN_SCRIPT, uint8_t(script));
  c.rom32(ENTRY_STATES + 4 * index, state);
  c.rom32(SCRIPT_TABLE + 4 * script, script_cases::SCRIPTS);
  lasers(c, rng, rec, !rng.one_in(4), true);
  aim(c, rng, rec, false, -20, 140, -110, 220);
  gun_and_hull(c, rng, rec);
  // The moving states read from the start: commands only where the reader
  // of 0x4ADA2 decodes them (the gun aiming only).
  bool aims_only = state == STATE_MOVE_BY_LEVEL && d < threshold;
  c.ram16(rec + MOVE_ACTIVE, 0);
  atan_cases::tables(c, rng);
  trig::table(c, rng);
  c.ram16(rec + MOVE_SPEED, uint16_t(rng.range(-0x400, 0x400)));
  c.ram16(rec + TARGET_SPEED, uint16_t(rng.range(-0x400, 0x400)));
  int32_t x = int32_t(rng.next()) >> 8, y = int32_t(rng.next()) >> 8;
  script_cases::script(c, rng, script_cases::SCRIPTS, aims_only, x, y);
}
