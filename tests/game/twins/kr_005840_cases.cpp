// Nine-step fade. Natively it goes on after a wait only as a task waiting in
// the fade itself, so every wait of a case hands over to one: from the first
// call to a task at its very end (it returns to its caller), or to one that
// waits once more and hands over to such a task. Fade words and frame counts
// of any value; a task's frames left stand in every register the count may
// live in.
#include "tests/game/twins/fade_tasks.h"

namespace {

constexpr uint32_t RESUME = 0x005888;
constexpr uint32_t PUSHED = 86;  // saved registers, count, return, yield frame
constexpr uint32_t SAVED = 20;   // D1, D4-D7 above a resumed frame

// Task `slot`, the next due after `before`, waiting in the fade: at its end,
// or one wait before it.
void waiting_in_fade(TwinCase &c, TwinRng &rng, int before, int slot, bool to_the_end) {
  uint32_t regs[15];
  fade::registers(rng, regs);
  uint16_t frames = uint16_t(rng.below(4));
  uint16_t level = uint16_t(to_the_end ? 9 : rng.range(1, 9));
  uint16_t left = uint16_t(to_the_end ? 0 : rng.range(0, frames));
  if (!to_the_end && level == 9 && left == 0) level = 8;
  regs[0] = (regs[0] & 0xFFFF0000) | frames;
  uint32_t count = (rng.next() & 0xFFFF0000) | left;
  for (int r : {1, 4, 5, 6}) regs[r] = count;
  regs[7] = level;
  uint32_t sp = fade::resumed_sp(c, rng, slot, to_the_end, FRAME_SIZE + SAVED + 4, PUSHED);
  fade::resumed(c, rng, before, slot, sp, regs, RESUME);
  for (uint32_t i = 0; i < SAVED; i += 4) c.ram32(sp + FRAME_SIZE + i, rng.next());
  c.ram32(sp + FRAME_SIZE + SAVED, TW_RETURN);
}

}  // namespace

TWIN_CASES(005840, 300) {
  bool twice = rng.one_in(2);
  int a = fade::caller(c, rng, twice ? 2 : 1);
  c.ram16(FADE_BASE, uint16_t(rng.next()));
  c.ram16(SCREEN_FADE, uint16_t(rng.next()));
  c.ram8(SCREEN_FADE_FORCE, uint8_t(rng.next()));
  c.d[0] = (c.d[0] & 0xFFFF0000) | (rng.one_in(6) ? rng.next() & 0xFFFF : rng.below(5));
  c.sr = task::sr(rng);
  int b = rng.range(a + 1, TASK_COUNT - (twice ? 2 : 1));
  waiting_in_fade(c, rng, a, b, !twice);
  if (twice) waiting_in_fade(c, rng, b, rng.range(b + 1, TASK_COUNT - 1), true);
}
