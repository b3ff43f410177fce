// The timed generator's runs: the count at its ends (the last child and
// the run after it, the word's sign edge), both halves of the heading
// table, scroll steps of both signs (0x800 among them) and a full pool.
#include "tests/game/twins/generators_cases.h"

TWIN_CASES(03F832, 300) {
  uint32_t at = generators_cases::generator(c, rng, TYPE_GUN_FLYER);
  trig::table(c, rng);
  for (uint32_t i = 0; i < 16; i++) c.rom16(GEN_HEADINGS + 2 * i, uint16_t(rng.next()));
  static constexpr uint16_t COUNTS[] = {0, 1, 2, 3, 0x8000, 0x8001, 0x7FFF, 0xFFFF};
  c.ram16(at + GEN_COUNT, rng.one_in(2) ? rng.pick(COUNTS) : uint16_t(rng.next()));
  c.ram16(at + GEN_INTERVAL, uint16_t(rng.next()));
  c.ram16(at + GEN_VARIANT, uint16_t(rng.next()));
  c.ram16(at + GEN_CHILD_PHASE, uint16_t(rng.next()));
  c.ram8(at + GEN_CHILD_SIDE, uint8_t(rng.next()));
  c.ram16(at + OBJ_HEADING, uint16_t(rng.next()));
  for (uint32_t f : {OBJ_VEL_X, OBJ_VEL_Y, OBJ_VEL_Z, GEN_CHILD_X, GEN_CHILD_VY}) c.ram32(at + f, rng.next());
  static constexpr int32_t STEPS[] = {0, 0x800, -0x800, 1, -1, 7, -8};
  int32_t step = rng.one_in(2) ? rng.pick(STEPS) : rng.one_in(2) ? rng.range(-0x4000, 0x4000) : int32_t(rng.next());
  uint32_t camera_y = generators_cases::any_long(rng);
  c.ram32(CAMERA_Y, camera_y);
  c.ram32(at + GEN_ANCHOR_Y, camera_y - uint32_t(step));
}
