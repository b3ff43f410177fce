// The fades that wait, as their case generators set them up: a running task
// calls the routine, whose wait hands the CPU on from the next slot, to a
// task due there, to the main loop, or to a task waiting at the routine's
// own continuation, which the routine then carries on.
#pragma once

#include <cstdint>

#include "tests/game/twins/lines.h"
#include "tests/game/twins/tasks.h"

namespace fade {

// Bytes a first call may push below its entry stack pointer and a resumed
// task's frame may take: stacks of other tasks below that, inside the
// stack window the comparison leaves out, stay clear of the caller's.
constexpr uint32_t WINDOW = 256;

// The running task that calls the routine, with room for `after` tasks in
// the slots after it; its stack deep enough in its slot.
inline int caller(TwinCase &c, TwinRng &rng, int after) {
  int a = task::caller_slot(rng, TASK_COUNT - 1 - after);
  task::running(c, a, uint16_t(rng.next()));
  c.ram32(task::slot(a) + TASK_GUARD, TASK_GUARD_VALUE);
  c.sp = task::slot(a) + 280 + 2 * rng.below(112);
  return a;
}

// The main loop a pass may end in.
inline void main_loop(TwinCase &c, TwinRng &rng) {
  uint32_t main_sp = task::main_sp(rng);
  c.ram32(SCHEDULER_SP, main_sp);
  c.ram32(main_sp, TW_RETURN);
}

// A pass from `first` on that ends at a task due there or in the main loop.
inline void pass_on(TwinCase &c, TwinRng &rng, int first) {
  task::pass(c, rng, first, task::due_slot(rng, first));
  main_loop(c, rng);
}

// A stack for a task resumed in the routine, `size` bytes from its saved
// stack pointer up: in its own slot when it runs to its end (all of it
// compared), else in the caller's stack window below what the first call
// pushes (`pushed` bytes), where what it saves again is left out.
inline uint32_t resumed_sp(TwinCase &c, TwinRng &rng, int slot, bool to_the_end, uint32_t size, uint32_t pushed) {
  if (to_the_end) {
    constexpr uint32_t LOW = TASK_GUARD + 4;
    return task::slot(slot) + LOW + 2 * rng.below((TASK_SLOT_SIZE - LOW - size) / 2 + 1);
  }
  uint32_t low = c.sp - WINDOW, high = c.sp - pushed - size;
  return low + 2 * rng.below((high - low) / 2 + 1);
}

// Task `slot`, the first the pass after the caller finds due, waits at
// `resume` on the stack at sp with the registers `regs` (D0-D7, A0-A6).
inline void resumed(TwinCase &c, TwinRng &rng, int caller, int slot, uint32_t sp, const uint32_t (&regs)[15],
                    uint32_t resume) {
  task::Skipped how = task::skipped(rng);
  for (int n = caller + 1; n < slot; n++) task::passed(c, rng, n, how);
  c.ram16(task::slot(slot) + TASK_STATUS, TASK_RUNNABLE);
  c.ram32(task::slot(slot) + TASK_SP, sp);
  c.ram32(task::slot(slot) + TASK_GUARD, TASK_GUARD_VALUE);
  for (uint32_t r = 0; r < 15; r++) c.ram32(sp + 4 * r, regs[r]);
  c.ram32(sp + FRAME_PC, resume);
  c.ram16(sp + FRAME_WAIT, 1);
}

// Random registers for a task frame, A5 as every task has it.
inline void registers(TwinRng &rng, uint32_t (&regs)[15]) {
  for (uint32_t &r : regs) r = rng.next();
  regs[13] = GAME_GLOBALS;
}

}  // namespace fade
