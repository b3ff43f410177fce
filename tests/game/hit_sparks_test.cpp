// The hit sparks: allocation from alternate ends, the queueing with the
// ground step, and the clear.
#include <gtest/gtest.h>

#include "native/kr_routines.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"

namespace {

// The sixteen spark slots start at SLOTS and are 16 bytes apart. A first word of 0xFFFF means
// free, and allocation writes 10 there. TOGGLE picks the end the search starts from, and DRIFT is
// the long the queueing routine sets.
constexpr uint32_t TOGGLE = 0x404F3E, DRIFT = 0x404F40, SLOTS = 0x404F44;
constexpr uint32_t HIT_FRAMES = 0x27B84, BLOCKED_FRAMES = 0x27BA4;

void spark_board(RoutineBoard &b) {
  for (uint32_t k = 0; k < 16; k++) b.poke16(SLOTS + 16 * k, 0xFFFF);
  // Distinct values per table and index, so the pointer stored in a slot shows which table and
  // which entry were read.
  for (uint32_t k = 0; k < 8; k++) b.rom32(HIT_FRAMES + 4 * k, 0xC1000 + k), b.rom32(BLOCKED_FRAMES + 4 * k, 0xC2000 + k);
  b.poke8(0x4022E4, 0);
  b.poke8(0x4022B0, 0);
}

// Bit 15 of D2 goes with the blocked table and the low three bits index it: 0xC003 gives 0xC2003,
// while 0x4F0F masks to 7 and gives 0xC1007.
TEST(HitSparks, AllocationFillsASlotFromAlternateEnds) {
  struct Case {
    const char *what;
    uint8_t toggle;
    uint16_t d2;
    unsigned busy_front, busy_back;
    int slot;  // -1: none free
    uint16_t offset;
    uint32_t frames;
  } cases[] = {
      {"a set toggle is cleared: from the front", 0xFF, 0x0002, 0, 0, 0, 0, 0xC1002},
      {"a clear toggle is set: from the back", 0x00, 0x0002, 0, 0, 15, 0, 0xC1002},
      {"D2 = 0xC003: blocked, right beam", 0xFF, 0xC003, 2, 0, 2, 5, 0xC2003},
      {"only bits 0-2 pick the frames", 0x00, 0x4F0F, 0, 3, 12, 5, 0xC1007},
      {"all sixteen busy: no spark", 0x00, 0x8001, 16, 0, -1, 0, 0},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    spark_board(b);
    for (unsigned i = 0; i < k.busy_front; i++) b.poke16(SLOTS + 16 * i, 3);
    // With three busy at the back, slots 15, 14 and 13 are passed over and 12 is taken.
    for (unsigned i = 0; i < k.busy_back; i++) b.poke16(SLOTS + 16 * (15 - i), 3);
    b.poke8(TOGGLE, k.toggle);
    tvn_ctx_t c = b.context(0x027AF0);
    c.d[0] = 0x11112222;
    c.d[1] = 0x33334444;
    c.d[2] = 0xABCD0000 | k.d2;
    Want w;
    // The toggle is expected to flip even in the row where no slot is free.
    w.writes[TOGGLE] = uint8_t(~k.toggle);
    if (k.slot >= 0) {
      const uint32_t s = SLOTS + 16 * uint32_t(k.slot);
      put16(w.writes, s, 10);
      put16(w.writes, s + 2, k.offset);
      put32(w.writes, s + 4, 0x11112222);
      put32(w.writes, s + 8, 0x33334444);
      put32(w.writes, s + 12, k.frames);
    }
    expect_call(b, Kr_027AF0, c, w);
  }
}

// The board is kept between calls, so the toggle and the slots taken carry over: 15 and 0 are busy
// by the third call, which moves in to 14, and the fourth to 1.
TEST(HitSparks, ConsecutiveAllocationsAlternateEnds) {
  RoutineBoard b;
  spark_board(b);
  b.poke8(TOGGLE, 0);
  const int want[] = {15, 0, 14, 1};
  for (int slot : want) {
    tvn_ctx_t c = b.context(0x027AF0);
    c.d[2] = 0;
    ASSERT_EQ(b.call(Kr_027AF0, c).rc, 0);
    EXPECT_EQ(b.peek16(SLOTS + 16 * uint32_t(slot)), 10) << slot;
  }
}

// A result of -1 hands the call to the interpreter; with all slots busy there is no sound to make
// and it returns 0.
TEST(HitSparks, TheSoundIsLeftToTheInterpreterOnlyWhenASparkIsMade) {
  for (bool free_slot : {true, false}) {
    SCOPED_TRACE(free_slot ? "a free slot" : "none free");
    RoutineBoard b;
    spark_board(b);
    if (!free_slot)
      for (uint32_t k = 0; k < 16; k++) b.poke16(SLOTS + 16 * k, 1);
    b.poke8(0x4022E4, 0x80);
    b.poke8(0x4000A4, 0);
    tvn_ctx_t c = b.context(0x027AF0);
    EXPECT_EQ(b.call(Kr_027AF0, c).rc, free_slot ? -1 : 0);
  }
}

// The ground step is limited from below: -1000 becomes -512, while 40 passes unchanged. DRIFT and
// D0 get the result even when the list has no room.
TEST(HitSparks, QueueingSetsTheDriftAndAppendsTheGroupEntry) {
  struct Case {
    const char *what;
    int32_t ground_dy, drift;
    uint32_t at;
    bool room;
  } cases[] = {
      {"a slow scroll", -300, -300, 0x409000, true},
      {"capped at -512", -1000, -512, 0x409000, true},
      {"a positive step is kept", 40, 40, 0x409000, true},
      {"a full list queues nothing", -512, -512, 0x40938E, false},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    b.poke32(0x4056B4, uint32_t(k.ground_dy));
    b.poke32(0x408E88, k.at);
    b.poke16(0x408E8C, 1);
    tvn_ctx_t c = b.context(0x027BC4);
    ASSERT_EQ(b.call(Kr_027BC4, c).rc, 0);
    EXPECT_EQ(int32_t(b.peek32(DRIFT)), k.drift);
    EXPECT_EQ(int32_t(c.d[0]), k.drift);
    EXPECT_EQ(b.peek16(0x408E8C), k.room ? 2 : 1);
    // An entry takes 20 bytes; a full list leaves both the pointer and the count as they were.
    EXPECT_EQ(b.peek32(0x408E88), k.room ? k.at + 20 : k.at);
    if (k.room) {
      EXPECT_EQ(b.peek16(k.at), 0xFFFF);
      EXPECT_EQ(b.peek32(k.at + 6), SLOTS);
      EXPECT_EQ(b.peek32(k.at + 12), 0x27BE8u);
    }
  }
}

// Clearing writes just the first word of a slot. The toggle ends at 0, so the next allocation
// searches from the back.
TEST(HitSparks, ClearFreesEverySlot) {
  RoutineBoard b;
  tvn_ctx_t c = b.context(0x027AD8);
  Want w;
  for (uint32_t k = 0; k < 16; k++) put16(w.writes, SLOTS + 16 * k, 0xFFFF);
  w.writes[TOGGLE] = 0;
  expect_call(b, Kr_027AD8, c, w);
}

}  // namespace
