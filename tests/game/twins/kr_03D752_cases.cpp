// Palette cycle: started by a running task with any cycle count, its first
// wait handing the CPU on to the main loop or a task due after it, or to
// another cycle task waiting at either of its waits, which then runs on:
// into its second frame, into its next cycle, or to its end.
#include "tests/game/twins/banner.h"
#include "tests/game/twins/fade_tasks.h"
#include "tests/game/twins/palette.h"

namespace {

constexpr uint32_t SECOND_FRAME = 0x03D77C, CYCLED = 0x03D7A6;
constexpr uint32_t PUSHED = 66;           // the first frame's wait: count, return, yield frame
constexpr uint32_t SIZE = FRAME_SIZE + 4; // a waiting cycle task: its frame and its return

uint16_t cycles(TwinRng &rng) {
  static constexpr uint16_t EDGES[] = {0, 1, 2, 3, 0x7FFF, 0x8000, 0xFFFF};
  return rng.one_in(3) ? rng.pick(EDGES) : uint16_t(rng.below(6));
}

}  // namespace

TWIN_CASES(03D752, 300) {
  palette::tables(c, rng);
  palette::queue_for_blocks(c, rng);
  for (uint32_t at = CYCLE_BLOCK_A1; at < CYCLE_BLOCK_A1 + 4 * CYCLE_BLOCK_BYTES; at += 2)
    c.rom16(at, palette::word(rng));
  int a = fade::caller(c, rng, 2);
  c.d[7] = (c.d[7] & 0xFFFF0000) | cycles(rng);
  c.sr = task::sr(rng);
  if (rng.one_in(3)) return fade::pass_on(c, rng, a + 1);

  // Task b, the next due, waits in another cycle.
  int b = rng.range(a + 1, TASK_COUNT - 2);
  bool second = rng.one_in(2);
  uint16_t left = second ? cycles(rng) : uint16_t(rng.one_in(2) ? 0 : cycles(rng));
  bool to_the_end = !second && int16_t(uint16_t(left - 1)) < 0;  // its last cycle done
  uint32_t regs[15];
  fade::registers(rng, regs);
  regs[1] = CYCLE_COLOURS_LESS_ONE;
  regs[7] = (regs[7] & 0xFFFF0000) | left;
  uint32_t sp = fade::resumed_sp(c, rng, b, to_the_end, SIZE, PUSHED);
  fade::resumed(c, rng, a, b, sp, regs, second ? SECOND_FRAME : CYCLED);
  c.ram32(sp + FRAME_SIZE, TW_RETURN);
  if (!to_the_end) fade::pass_on(c, rng, b + 1);
}
