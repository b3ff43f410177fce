// A scheduler pass under way, for the task routines that wait a frame at a
// time: the running task in slot 0 and tasks parked in their waits.
#pragma once

#include <cstdint>

#include "native/tvn_native.h"
#include "tests/game/routine_board.h"

constexpr uint32_t slot(int n) { return 0x410000 + 512 * uint32_t(n); }
constexpr uint32_t CURRENT_TASK = 0x413000, SCHEDULER_SP = 0x413004;
constexpr uint32_t MAIN_LOOP_SP = 0x41F800, MAIN_LOOP_RETURN = 0x001234;

// A board with a scheduler pass under way: the running task in slot 0, the
// main loop's stack saved, every other slot free until a test parks a task.
struct Pass {
  RoutineBoard b;
  Pass() {
    b.fill(slot(0), 24 * 512, 0);
    b.poke16(slot(0), 0xFFFF);
    b.poke32(CURRENT_TASK, slot(0) + 2);
    b.poke32(SCHEDULER_SP, MAIN_LOOP_SP);
    b.poke32(MAIN_LOOP_SP, MAIN_LOOP_RETURN);
  }

  // A task in slot n waiting one pass at `resume`, its routine's A7 at r
  // before the wait: regs (D0-D7, A0-A6) saved below the wait's return
  // address and count word.
  void park(int n, uint32_t r, const uint32_t (&regs)[15], uint32_t resume) {
    uint32_t sp = r - 66;
    b.poke16(slot(n), 0xFFFF);
    b.poke32(slot(n) + 2, sp);
    b.poke32(slot(n) + 18, 0xABCDABCD);
    for (int i = 0; i < 15; i++) b.poke32(sp + 4 * uint32_t(i), regs[i]);
    b.poke32(sp + 60, resume);
    b.poke16(sp + 64, 1);
  }

  // A7 of the task that called a routine of the running task in slot 0.
  tvn_ctx_t running(uint32_t entry) { return b.context(entry, slot(0) + 500); }
};

// The saved frame of a task that waited, from its task_sp.
inline uint32_t saved_sp(RoutineBoard &b, int n) { return b.peek32(slot(n) + 2); }
inline uint32_t saved_reg(RoutineBoard &b, int n, int r) { return b.peek32(saved_sp(b, n) + 4 * uint32_t(r)); }
