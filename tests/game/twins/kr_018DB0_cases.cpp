// Layer program at depth 0x50000: a free task slot, the palette queue with
// room or full, its first band of clears and kind-0 blocks, due or not.
#include "tests/game/twins/programs_cases.h"

TWIN_CASES(018DB0, 300) {
  program_cases::Space s;
  program_cases::init(c, rng, 0x0106);
  band_cases::layout(c, rng, s, band_cases::STREAMER_COPY, 0x018E2A);
  program_cases::task_room(c, rng);
  palette::tables(c, rng);
  palette::queue_for_blocks(c, rng);
  for (uint32_t i = 0; i < 31; i++) c.rom16(0x018046 + 2 * i, palette::word(rng));
}
