// Wave frame: any phases, the shadow's pixels putting the first wave line
// anywhere from 208 up to above the screen (300 gives -92), the layout
// reaching its end or not.
#include "tests/game/twins/programs_cases.h"

TWIN_CASES(018F1C, 300) {
  program_cases::Space s;
  program_cases::single(c, rng, s, {band_cases::EVEN_KINDS, 0, nullptr, true, 0x019104});
  program_cases::task_room(c, rng);
  program_cases::wave_lines(c, rng);
  c.ram8(c.a[4] + LAYER_WORK, uint8_t(rng.next()));
  c.ram8(c.a[4] + LAYER_WORK + 1, uint8_t(rng.next()));
}
