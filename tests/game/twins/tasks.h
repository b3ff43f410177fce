/* The cooperative task slots, as the twins of the scheduler routines and
   their case generators see them: plain defines for both (the twins take
   them through tasks.inc), then the cases' helpers. */
#ifndef TVN_TWIN_TASKS_H
#define TVN_TWIN_TASKS_H

#define TASK_SLOTS 0x00410000
#define TASK_SLOT_SIZE 512
#define TASK_COUNT 24
#define TASK_SLOTS_END (TASK_SLOTS + TASK_COUNT * TASK_SLOT_SIZE)

/* A slot: status word (0 free), saved stack pointer, type, a word cleared at
   the start, a guard long whose two words must stay equal, and the initial
   frame: D0-D7/A0-A6, the entry address and the parameter long. */
#define TASK_STATUS 0
#define TASK_SP 2
#define TASK_TYPE 6
#define TASK_WORD8 8
#define TASK_GUARD 18
#define TASK_FRAME 444
#define TASK_CREATED 0xFF01
#define TASK_RUNNABLE 0xFFFF
#define TASK_GUARD_VALUE 0xABCDABCD

/* What a waiting task leaves above its saved stack pointer: the 15 saved
   registers (A5 the 14th), its return address and its wait count word. */
#define FRAME_A5 52
#define FRAME_PC 60
#define FRAME_WAIT 64
#define FRAME_SIZE 66

#define CURRENT_TASK 0x00413000 /* long: TASK_SP of the running task */
#define SCHEDULER_SP 0x00413004 /* long: the main loop stack during a pass */
#define TASK_ENTRY_TABLE 0x00001746 /* ROM: entry address long per type */
#define GAME_GLOBALS 0x00408000 /* A5 of every task */
#define TASK_YIELD 0x000014F2

/* The task set the restart kills and creates again, from the bottom and
   from the top, and the task group suspended and resumed together. */
#define TASK_SET_BOTTOM 5, 6, 9, 10, 19
#define TASK_SET_TOP 4, 8, 7
#define TASK_GROUP_TYPES 6, 9, 10, 19, 8, 4, 7, 1, 11, 17, 12

/* The message the yield prints when a guard is broken, and where. */
#define GUARD_MESSAGE 0x00001A20
#define GUARD_MESSAGE_TEXT 0x0061C4B2
#define TEXT_ROW 128
#define TEXT_ATTR 0x0200
#define FONT_ROM 0x000D857C
#define FONT_RAM 0x0061E000
#define FONT_LONGS 2048

#ifndef __ASSEMBLER__

#include <cstddef>
#include <cstdint>

#include "tests/game/twins/twin.h"

namespace task {

inline uint32_t slot(int n) { return TASK_SLOTS + TASK_SLOT_SIZE * uint32_t(n); }

inline uint16_t sr(TwinRng &rng) { return uint16_t(0x2000 | rng.below(8) << 8 | rng.below(32)); }

// The rarer statuses: bit 15 set but not 0xFFFF (not started yet), or clear
// but not 0 (skipped as suspended).
inline uint16_t odd_started(TwinRng &rng) { return uint16_t(0x8000 | rng.below(0x7FFF)); }
inline uint16_t odd_suspended(TwinRng &rng) { return uint16_t(1 + rng.below(0x7FFF)); }

inline uint16_t suspended(TwinRng &rng) {
  switch (rng.below(4)) {
    case 0: return 0x0001;  // suspended before it started
    case 1: return 0x00FF;  // suspended while runnable
    case 2: return uint16_t(rng.below(256) | 1);
    default: return odd_suspended(rng);
  }
}

// Any status but the running task's.
inline uint16_t any_status(TwinRng &rng) {
  switch (rng.below(7)) {
    case 0:
    case 1: return 0;
    case 2: return TASK_CREATED;
    case 3:
    case 4: return TASK_RUNNABLE;
    case 5: return suspended(rng);
    default: return odd_started(rng);
  }
}

// A stack pointer a waiting task may have saved: its whole frame inside its
// own slot, clear of the fields.
inline uint32_t saved_sp(TwinRng &rng, int n) {
  constexpr uint32_t LOW = TASK_GUARD + 4, HIGH = TASK_SLOT_SIZE - FRAME_SIZE;
  return slot(n) + LOW + 2 * rng.below((HIGH - LOW) / 2 + 1);
}

// The 15 registers at sp, A5 as every task has it, and the continuation.
inline void frame(TwinCase &c, TwinRng &rng, uint32_t sp) {
  for (uint32_t r = 0; r < 15; r++) c.ram32(sp + 4 * r, rng.next());
  c.ram32(sp + FRAME_A5, GAME_GLOBALS);
  c.ram32(sp + FRAME_PC, TW_RETURN);
}

// A runnable task waiting for `wait` more passes.
inline void waiting(TwinCase &c, TwinRng &rng, int n, uint16_t wait) {
  uint32_t sp = saved_sp(rng, n);
  c.ram16(slot(n) + TASK_STATUS, TASK_RUNNABLE);
  c.ram32(slot(n) + TASK_SP, sp);
  frame(c, rng, sp);
  c.ram16(sp + FRAME_WAIT, wait);
}

// A task a pass meets and hands the CPU to: its wait runs out, or it has not
// started, mostly from its creation frame.
inline void due(TwinCase &c, TwinRng &rng, int n) {
  if (rng.one_in(2)) return waiting(c, rng, n, 1);
  uint32_t sp = rng.one_in(4) ? saved_sp(rng, n) : slot(n) + TASK_FRAME;
  c.ram16(slot(n) + TASK_STATUS, rng.one_in(4) ? odd_started(rng) : TASK_CREATED);
  c.ram32(slot(n) + TASK_SP, sp);
  frame(c, rng, sp);
}

// How the slots a pass skips are filled: mixed, all free, or all asleep.
enum class Skipped { MIXED, FREE, ASLEEP };

inline Skipped skipped(TwinRng &rng) {
  return rng.one_in(8) ? Skipped::FREE : rng.one_in(7) ? Skipped::ASLEEP : Skipped::MIXED;
}

// A slot the pass goes by: free, suspended, or asleep (0 sleeps 65,536).
inline void passed(TwinCase &c, TwinRng &rng, int n, Skipped how) {
  static constexpr uint16_t WAITS[] = {0, 2, 3, 0x8000, 0xFFFF};
  uint32_t kind = how == Skipped::FREE ? 0 : how == Skipped::ASLEEP ? 2 : rng.below(3);
  if (kind == 0) return c.ram16(slot(n) + TASK_STATUS, 0);
  if (kind == 1) return c.ram16(slot(n) + TASK_STATUS, suspended(rng));
  uint16_t wait = rng.one_in(2) ? rng.pick(WAITS) : uint16_t(rng.range(2, 0xFFFF));
  waiting(c, rng, n, wait);
}

// The slot a pass from `first` on hands the CPU to, TASK_COUNT for none:
// often the first or the last slot.
inline int due_slot(TwinRng &rng, int first) {
  if (first >= TASK_COUNT || rng.one_in(4)) return TASK_COUNT;
  if (rng.one_in(6)) return first;
  if (rng.one_in(5)) return TASK_COUNT - 1;
  return rng.range(first, TASK_COUNT - 1);
}

// The slots a pass reads from `first` on, the one at `to` due.
inline void pass(TwinCase &c, TwinRng &rng, int first, int to) {
  Skipped how = skipped(rng);
  for (int n = first; n < to; n++) passed(c, rng, n, how);
  if (to < TASK_COUNT) due(c, rng, to);
}

// A slot for the running task, often the first or the last.
inline int caller_slot(TwinRng &rng, int last = TASK_COUNT - 1) {
  if (rng.one_in(6)) return 0;
  if (rng.one_in(5)) return last;
  return rng.range(0, last);
}

inline void running(TwinCase &c, int n, uint16_t type) {
  c.ram16(slot(n) + TASK_STATUS, TASK_RUNNABLE);
  c.ram16(slot(n) + TASK_TYPE, type);
  c.ram32(CURRENT_TASK, slot(n) + TASK_SP);
}

// A main loop stack pointer below the request record, with room for the
// return address.
inline uint32_t main_sp(TwinRng &rng) { return 0x41F000 + 2 * rng.below((TW_REQUEST - 4 - 0x41F000) / 2 + 1); }

template <size_t N>
bool listed(uint16_t type, const uint16_t (&types)[N]) {
  for (uint16_t t : types)
    if (t == type) return true;
  return false;
}

// The type argument of a kill, suspend or resume: a small type, an edge of
// the word, or any word.
inline uint16_t type_argument(TwinRng &rng) {
  static constexpr uint16_t EDGES[] = {0, 1, 0x00FF, 0x0100, 0x7FFF, 0x8000, 0xFFFF};
  if (rng.one_in(4)) return rng.pick(EDGES);
  return uint16_t(rng.one_in(3) ? rng.next() : rng.below(22));
}

// Kill, suspend and resume of the type at sp + 4 from a running task: slots
// of every status, many of the type or one bit away from it, sometimes none
// of it. The caller is of the type only where `caller_of_type` allows it (a
// kill or suspend of the caller hands over to the yield).
inline void selection(TwinCase &c, TwinRng &rng, bool caller_of_type) {
  uint16_t type = type_argument(rng);
  uint16_t near[] = {type, type, type, uint16_t(type ^ 1), uint16_t(type ^ 0x0100), uint16_t(type ^ 0x8000),
                     uint16_t(rng.next())};
  bool none = rng.one_in(8);
  for (int n = 0; n < TASK_COUNT; n++) {
    uint16_t t = rng.pick(near);
    c.ram16(slot(n) + TASK_STATUS, any_status(rng));
    c.ram16(slot(n) + TASK_TYPE, none && t == type ? uint16_t(~type) : t);
  }
  uint16_t caller_type = caller_of_type && rng.one_in(2) ? type : uint16_t(type ^ (1 + rng.below(0xFFFF)));
  running(c, caller_slot(rng), caller_type);
  c.ram16(c.sp + 4, type);
  c.sr = sr(rng);
}

// A type the creates read the entry of: mostly one of the table, now and
// then with the bits above it that the index drops, or -1, whose entry lies
// before the table.
inline uint16_t created_type(TwinRng &rng) {
  int base = rng.one_in(10) ? -1 : rng.range(0, 21);
  return uint16_t(base + (rng.one_in(4) ? 0x4000 * rng.range(1, 3) : 0));
}

// Slots of every status with at least one free, often only the first or
// only the last, or all of them free.
inline void free_slots(TwinCase &c, TwinRng &rng) {
  int only = rng.one_in(3) ? rng.pick({0, TASK_COUNT - 1, rng.range(0, TASK_COUNT - 1)}) : -1;
  bool all_free = only < 0 && rng.one_in(6);
  uint32_t free_in = 1 + rng.below(4);
  bool any_free = false;
  for (int n = 0; n < TASK_COUNT; n++) {
    bool free = n == only || all_free || (only < 0 && rng.one_in(free_in));
    uint16_t status = 0;
    while (!free && status == 0) status = any_status(rng);
    c.ram16(slot(n) + TASK_STATUS, status);
    any_free |= free;
  }
  if (!any_free) c.ram16(slot(rng.range(0, TASK_COUNT - 1)) + TASK_STATUS, 0);
}

// A create of the type at sp + 4 with the parameter long above it.
inline void creation(TwinCase &c, TwinRng &rng) {
  free_slots(c, rng);
  uint16_t type = created_type(rng);
  c.ram16(c.sp + 4, type);
  c.ram32(c.sp + 6, rng.next());
  c.rom32(uint32_t(TASK_ENTRY_TABLE + int16_t(type * 4)), rng.next());
  c.sr = sr(rng);
}

// The statuses and types of all slots and the running one, for the group
// routines.
struct Slots {
  uint16_t status[TASK_COUNT], type[TASK_COUNT];
  int caller;
};

// Types mostly of `types`, statuses of every kind, sometimes no slot free;
// the caller of a type outside `types` where `caller_outside` asks for it.
template <size_t N>
Slots group_slots(TwinRng &rng, const uint16_t (&types)[N], bool caller_outside) {
  Slots s;
  bool full = rng.one_in(6);
  for (int n = 0; n < TASK_COUNT; n++) {
    s.type[n] = rng.one_in(3) ? uint16_t(rng.one_in(4) ? rng.next() : rng.below(22)) : rng.pick(types);
    do s.status[n] = any_status(rng);
    while (full && s.status[n] == 0);
  }
  s.caller = caller_slot(rng);
  s.status[s.caller] = TASK_RUNNABLE;
  do s.type[s.caller] = uint16_t(rng.one_in(2) ? rng.below(22) : rng.next());
  while (caller_outside && listed(s.type[s.caller], types));
  return s;
}

inline void put(TwinCase &c, const Slots &s) {
  for (int n = 0; n < TASK_COUNT; n++) {
    c.ram16(slot(n) + TASK_STATUS, s.status[n]);
    c.ram16(slot(n) + TASK_TYPE, s.type[n]);
  }
  c.ram32(CURRENT_TASK, slot(s.caller) + TASK_SP);
}

}  // namespace task

#endif
#endif
