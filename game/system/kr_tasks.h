// The cooperative task scheduler's records and the pass over them, written
// once for the dispatcher, the yield and the routines that pick tasks by type.
#pragma once

#include <cstddef>
#include <cstdint>

#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::task {

// task_slot: 24 records of 512 bytes, each holding its own stack.
inline constexpr uint32_t SLOTS = 0x410000;
inline constexpr uint32_t SLOT_SIZE = 512;
inline constexpr uint32_t SLOT_COUNT = 24;
inline constexpr uint32_t SLOTS_END = SLOTS + SLOT_SIZE * SLOT_COUNT;  // 0x413000
inline constexpr uint32_t LAST_SLOT = SLOTS_END - SLOT_SIZE;

// Fields, as offsets into a slot.
inline constexpr uint32_t STATUS = 0;  // word
inline constexpr uint32_t SAVED_SP = 2;
inline constexpr uint32_t TYPE = 6;  // word
inline constexpr uint32_t WORD8 = 8;
inline constexpr uint32_t GUARD = 18;  // long: two equal words
inline constexpr uint32_t FRAME = 444;
inline constexpr uint32_t FRAME_A5 = 496;
inline constexpr uint32_t FRAME_ENTRY = 504;
inline constexpr uint32_t FRAME_PARAMETER = 508;

inline constexpr uint16_t FREE = 0;
inline constexpr uint16_t CREATED = 0xFF01;
inline constexpr uint16_t RUNNABLE = 0xFFFF;
inline constexpr uint16_t LIVE_BIT = 0x8000;  // clear: free or suspended
inline constexpr uint32_t GUARD_VALUE = 0xABCDABCD;
inline constexpr uint32_t GLOBALS = 0x408000;  // A5 of every task

// current_task: the running slot's SAVED_SP field. scheduler_sp: the main
// loop's stack pointer during a pass.
inline constexpr uint32_t CURRENT_TASK = 0x413000;
inline constexpr uint32_t SCHEDULER_SP = 0x413004;
inline constexpr uint32_t ENTRY_TABLE = 0x001746;  // ROM: entry long per type

// D0-D7 and A0-A6: the frame a yield saves and a resume loads.
inline constexpr uint16_t SAVED_REGS = 0x7FFF;
// From a yielding task's saved SP: its return address and its wait count.
inline constexpr uint32_t YIELD_RETURN = 60;
inline constexpr uint32_t YIELD_COUNT = 64;

// Interrupt mask bits of the status register.
inline constexpr uint16_t IRQ_MASK = 0x0700;

// Loads the task's registers from its stack and goes on at its saved pc with
// interrupts unmasked. The flags are read by no one: the code resumed is
// another context.
inline int resume(q7mem_t *m, tvn_ctx_t *c) {
  movem_pop<4>(m, c, 7, SAVED_REGS);
  c->sr &= uint16_t(~IRQ_MASK);
  c->pc = pop32(m, c) & 0xFFFFFF;
  return 0;
}

// The dispatcher's scan from the slot at `slot` on: starts the first task
// not yet started or resumes the first whose wait ends; after the last slot
// the pass is over and the main loop goes on. A6 walks the slots, D1.w holds
// the last status read (plus one for a live slot).
inline int continue_pass(q7mem_t *m, tvn_ctx_t *c, uint32_t slot) {
  for (c->a[6] = slot; c->a[6] < SLOTS_END; c->a[6] += SLOT_SIZE) {
    uint32_t s = c->a[6];
    uint16_t status = rd16(m, s + STATUS);
    w(c->d[1]) = status;
    if (!(status & LIVE_BIT)) continue;
    c->a[7] = rd32(m, s + SAVED_SP);
    w(c->d[1]) = uint16_t(status + 1);
    if (status != RUNNABLE) {
      wr32(m, CURRENT_TASK, s + SAVED_SP);
      wr16(m, s + WORD8, 0);
      wr16(m, s + STATUS, RUNNABLE);
      return resume(m, c);
    }
    uint16_t wait = rd16(m, c->a[7] + YIELD_COUNT);
    wr16(m, c->a[7] + YIELD_COUNT, uint16_t(wait - 1));  // 0 sleeps 65,536 passes
    if (wait == 1) {
      wr32(m, CURRENT_TASK, s + SAVED_SP);
      return resume(m, c);
    }
  }
  c->a[7] = rd32(m, SCHEDULER_SP);
  c->sr &= uint16_t(~IRQ_MASK);
  c->pc = pop32(m, c) & 0xFFFFFF;
  return 0;
}

// ---- Selection by type -------------------------------------------------------

// Kill, suspend and resume: save D0 and A6 (A6 on top), change the status of
// every live slot of the type given at entry A7 + 4, and return unless the
// change has taken the caller off the live list, which the 68k code hands
// over to the yield: that case gives up.
enum class change { kill, suspend, resume };

template <change How>
int by_type(q7mem_t *m, tvn_ctx_t *c) {
  uint32_t entry_sp = c->a[7];
  push32(m, c, c->d[0]);
  push32(m, c, c->a[6]);
  uint16_t type = rd16(m, entry_sp + 4);
  for (uint32_t s = SLOTS; s < SLOTS_END; s += SLOT_SIZE) {
    if (rd16(m, s + STATUS) == FREE || rd16(m, s + TYPE) != type) continue;
    if constexpr (How == change::kill) wr16(m, s + STATUS, FREE);
    if constexpr (How == change::suspend) wr8(m, s + STATUS, 0x00);
    if constexpr (How == change::resume) wr8(m, s + STATUS, 0xFF);
  }
  if constexpr (How != change::resume) {
    uint32_t caller = rd32(m, CURRENT_TASK) - SAVED_SP;
    if (!(rd16(m, caller + STATUS) & LIVE_BIT)) return -1;
  }
  c->a[6] = pop32(m, c);
  c->d[0] = pop32(m, c);
  return rts(c);
}

// ---- Creation ----------------------------------------------------------------

enum class from { bottom, top };

// Claims the lowest (or highest) free slot for the type at entry A7 + 4 with
// the parameter long at entry A7 + 6; registers are left as found. No free
// slot: the 68k code goes on into its failure path, which is not carried.
template <from Where>
int create(q7mem_t *m, tvn_ctx_t *c) {
  uint32_t entry_sp = c->a[7];
  push32(m, c, c->a[6]);
  uint32_t slot = 0;
  bool found = false;
  for (int n = 0; n < int(SLOT_COUNT) && !found; n++) {
    slot = Where == from::bottom ? SLOTS + SLOT_SIZE * n : LAST_SLOT - SLOT_SIZE * n;
    found = rd16(m, slot + STATUS) == FREE;
  }
  if (!found) return -1;
  push16(m, c, uint16_t(c->d[0]));
  push32(m, c, c->a[0]);
  uint16_t type = rd16(m, entry_sp + 4);
  wr16(m, slot + STATUS, CREATED);
  wr32(m, slot + SAVED_SP, slot + FRAME);
  wr16(m, slot + TYPE, type);
  wr32(m, slot + GUARD, GUARD_VALUE);
  wr32(m, slot + FRAME_A5, GLOBALS);
  wr32(m, slot + FRAME_ENTRY, rd32(m, ENTRY_TABLE + sx16(uint16_t(type * 4))));
  wr32(m, slot + FRAME_PARAMETER, rd32(m, entry_sp + 6));
  c->a[0] = pop32(m, c);
  w(c->d[0]) = pop16(m, c);
  c->a[6] = pop32(m, c);
  return rts(c);
}

// A task of the type with the parameter, created from native code as the
// 68k code does it: the long and the word pushed, the top-first create
// called with the return address ret, the six bytes dropped. No free slot
// gives up.
inline int start_from_top(q7mem_t *m, tvn_ctx_t *c, uint16_t type, uint32_t parameter, uint32_t ret) {
  push32(m, c, parameter);
  push16(m, c, type);
  KR_TRY(call(m, c, ret, Kr_0016AA));
  c->a[7] += 6;
  return 0;
}

// ---- Groups ------------------------------------------------------------------

// Calls member for each type, pushing the type word and the return address
// first + 12k (k counting from k0) as the 68k code does, then drops the type
// word. A member's give-up passes straight up.
template <size_t N>
int each_type(q7mem_t *m, tvn_ctx_t *c, const uint16_t (&types)[N], uint32_t first, uint32_t k0,
              tvn_native_fn member) {
  for (uint32_t k = 0; k < N; k++) {
    push16(m, c, types[k]);
    KR_TRY(call(m, c, first + 12 * (k0 + k), member));
    c->a[7] += 2;
  }
  return 0;
}

// The task group that the game suspends and resumes as one, in this order.
inline constexpr uint16_t GROUP[] = {6, 9, 10, 19, 8, 4, 7, 1, 11, 17, 12};

// ---- Waiting in a task ----------------------------------------------------------

// A task routine's wait: pushes the pass count word and calls the yield with
// the return address `resume`. The context is then whatever the pass goes on
// with. `here` tells whether that is a task waiting at `resume`, this one or
// another in the same routine: its count word is then dropped and the
// routine goes on as that task. Otherwise the interpreter goes on at pc.
inline int wait(q7mem_t *m, tvn_ctx_t *c, uint16_t passes, uint32_t resume, bool &here) {
  push16(m, c, passes);
  KR_TRY(call(m, c, resume, Kr_0014F2));
  here = c->pc == resume;
  if (here) c->a[7] += 2;
  return 0;
}

}  // namespace kr::task
