// Along-scroll frame on playfield 3: s of both signs (3 and -3 move the
// along value by 512), bands of every command and even kinds, the layout
// reaching its end or its branch marker, spawn_hold's bit 15 set or not.
#include "tests/game/twins/programs_cases.h"

TWIN_CASES(0196AC, 300) {
  program_cases::Space s;
  program_cases::single(c, rng, s, {band_cases::EVEN_KINDS, 0, nullptr, true, 0x0198A8, 0xD49A8});
  program_cases::task_room(c, rng);
  c.ram16(0x40231E, uint16_t(rng.next()));
}
