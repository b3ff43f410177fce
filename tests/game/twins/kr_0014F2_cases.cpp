// Yield: from the first slot, the last or one between, the pass going on
// from the next slot to a task it starts or resumes or to the main loop;
// the slots below the caller, due or not, are left for the next pass. A
// broken guard reloads the font and prints the message, of any bytes and
// length; those cases resume a task, since the message leaves the main
// loop registers the printing left.
#include "tests/game/twins/tasks.h"

namespace {

constexpr int MESSAGE_MAX = 40;
constexpr int FONT_BYTES = FONT_LONGS * 4;

// The font in ROM marked at random places, over a character RAM of one byte
// value, and the message over random cells of its text column.
void broken_guard(TwinCase &c, TwinRng &rng) {
  c.fill(FONT_RAM, FONT_BYTES, uint8_t(1 + rng.below(255)));
  c.rom32(FONT_ROM, rng.next());
  c.rom32(FONT_ROM + FONT_BYTES - 4, rng.next());
  for (int i = 0; i < 16; i++) c.rom32(FONT_ROM + 4 * rng.below(FONT_LONGS), rng.next());
  int length = rng.one_in(8) ? 0 : rng.range(1, MESSAGE_MAX);
  for (int i = 0; i < length; i++) {
    c.rom8(GUARD_MESSAGE + i, uint8_t(1 + rng.below(255)));
    c.ram16(GUARD_MESSAGE_TEXT + TEXT_ROW * i, uint16_t(rng.next()));
  }
  c.rom8(GUARD_MESSAGE + length, 0);
}

uint32_t guard(TwinRng &rng, bool broken) {
  uint16_t high = uint16_t(rng.next());
  if (broken) return uint32_t(high) << 16 | uint16_t(rng.one_in(2) ? high ^ 1u << rng.below(16) : rng.next() | 1);
  return rng.one_in(4) ? uint32_t(high) << 16 | high : TASK_GUARD_VALUE;
}

}  // namespace

TWIN_CASES(0014F2, 300) {
  bool broken = rng.one_in(5);
  int caller = task::caller_slot(rng, broken ? TASK_COUNT - 2 : TASK_COUNT - 1);
  for (int n = 0; n < caller; n++) {
    if (rng.one_in(2))
      task::due(c, rng, n);
    else
      c.ram16(task::slot(n) + TASK_STATUS, task::any_status(rng));
  }
  task::running(c, caller, uint16_t(rng.next()));
  c.ram32(task::slot(caller) + TASK_GUARD, guard(rng, broken));
  // Called from the task frame, low enough in the slot that its fields lie
  // outside the stack the comparison leaves out.
  c.sp = task::slot(caller) + 280 + 2 * rng.below(112);
  c.ram16(c.sp + 4, uint16_t(rng.one_in(3) ? rng.below(3) : rng.next()));

  int first = caller + 1;
  task::pass(c, rng, first, broken ? rng.range(first, TASK_COUNT - 1) : task::due_slot(rng, first));
  uint32_t main_sp = task::main_sp(rng);
  c.ram32(SCHEDULER_SP, main_sp);
  c.ram32(main_sp, TW_RETURN);
  if (broken) broken_guard(c, rng);
  c.sr = task::sr(rng);
}
