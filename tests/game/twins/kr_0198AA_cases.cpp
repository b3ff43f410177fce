// Along-scroll program on playfield 3's reset: a free task slot, its first
// band of every command and even kinds, due or not.
#include "tests/game/twins/programs_cases.h"

TWIN_CASES(0198AA, 300) {
  program_cases::Space s;
  program_cases::init(c, rng, 0x0203);
  band_cases::layout(c, rng, s, band_cases::EVEN_KINDS, 0x0198E8, 0x0198A8, 0xD49A8);
  program_cases::task_room(c, rng, 2);
  c.ram16(0x40231E, uint16_t(rng.next()));
}
