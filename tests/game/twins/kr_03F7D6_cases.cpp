// The timed generator's start over its first run: both variants, no child
// at all (freed at once), one or more, and the interval anywhere.
#include "tests/game/twins/generators_cases.h"

TWIN_CASES(03F7D6, 200) {
  uint32_t at = generators_cases::generator(c, rng, TYPE_GUN_FLYER);
  trig::table(c, rng);
  for (uint32_t i = 0; i < 16; i++) c.rom16(GEN_HEADINGS + 2 * i, uint16_t(rng.next()));
  c.ram8(at + GEN_MODE_BYTE, rng.one_in(2) ? 0 : uint8_t(rng.next()));
  c.ram8(at + GEN_CHILDREN, generators_cases::children(rng));
  c.ram8(at + GEN_WAIT, uint8_t(rng.next()));
  for (uint32_t f : {OBJ_VEL_X, OBJ_VEL_Y, OBJ_VEL_Z}) c.ram32(at + f, rng.next());
}
