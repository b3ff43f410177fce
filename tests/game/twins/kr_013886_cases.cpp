// First stage set-up: called from a running task with the palette queue
// empty, part full or too full for some blocks; the wait then hands the CPU
// to a later task or the main loop (a hand-back to this task at once is
// left to the interpreter).
#include "tests/game/twins/fade_tasks.h"
#include "tests/game/twins/palette.h"
#include "tests/game/twins/stage.h"

TWIN_CASES(013886, 300) {
  int a = fade::caller(c, rng, 0);
  palette::tables(c, rng);
  palette::queue_for_blocks(c, rng);
  for (uint32_t colours : {STAGE_1_COLOURS_A, STAGE_1_COLOURS_B, STAGE_1_COLOURS_C})
    for (uint32_t i = 0; i < STAGE_1_COLOURS; i++) c.rom16(colours + 2 * i, palette::word(rng));
  for (uint32_t i = 0; i < CONTROL_WORDS; i++) c.ram16(CONTROL_D4 + 2 * i, uint16_t(rng.next()));
  c.sr = task::sr(rng);
  fade::pass_on(c, rng, a + 1);
}
