// The scene timeline and the scene tasks: events starting tasks frame by
// frame, the layer moves, and the tasks' waits and give-ups.
#include <gtest/gtest.h>

#include <vector>

#include "native/kr_routines.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"

namespace {

// The index counts in bytes of the frame table, two for each event.
constexpr uint32_t SCENE_FRAME = 0x40F04C, EVENT_INDEX = 0x40F04E;
constexpr uint32_t EVENT_FRAMES = 0x0AA208, EVENT_PARAMETERS = 0x0AA1CC;
constexpr uint32_t SLOTS = 0x410000, SLOT_SIZE = 512, ENTRY_TABLE = 0x001746;
constexpr uint32_t TYPE_1_ENTRY = 0x0B1234;

// A board with 24 free task slots and recognisable event parameters; each test sets the event
// frames it needs.
class Timeline : public ::testing::Test {
 protected:
  void SetUp() override {
    // A zero first word marks a slot as free.
    for (uint32_t s = SLOTS; s < SLOTS + 24 * SLOT_SIZE; s += SLOT_SIZE) b.poke16(s, 0);
    b.rom32(ENTRY_TABLE + 4, TYPE_1_ENTRY);
    // Parameters are longwords, so they lie at twice the index: index 4 reads 0x0AA1D4 and gets
    // 0x00C0FFF2.
    for (uint32_t i = 0; i < 32; i += 2) b.rom32(EVENT_PARAMETERS + 2 * i, 0x00C0FFEE + i);
  }
  // The slot's fields as a create of type 1 with parameter p leaves them.
  static void created(Want &w, uint32_t slot, uint32_t p) {
    put16(w.writes, slot, 0xFF01);
    put32(w.writes, slot + 2, slot + 444);
    put16(w.writes, slot + 6, 1);
    put32(w.writes, slot + 18, 0xABCDABCD);
    put32(w.writes, slot + 496, 0x408000);
    put32(w.writes, slot + 504, TYPE_1_ENTRY);
    put32(w.writes, slot + 508, p);
  }
  RoutineBoard b;
};

// The frame is counted first and then compared: 99 becomes 100 and starts an event due at 100,
// while 98 becomes 99 and does not. The last event has index 28, so at 30 nothing starts, but the
// frame still counts.
TEST_F(Timeline, StartsAnEventOnceItsFrameHasCome) {
  struct Case {
    const char *name;
    uint16_t frame, index, event_frame;
    bool starts;
  } cases[] = {
      {"frame reached", 99, 4, 100, true},
      {"frame passed", 150, 4, 100, true},
      {"frame not yet", 98, 4, 100, false},
      {"frames compared unsigned", 0x7FFF, 4, 0x8001, false},
      {"late frames", 0x8000, 4, 0x8001, true},
      {"last event", 99, 28, 100, true},
      {"no events left", 99, 30, 100, false},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    b.poke16(SCENE_FRAME, k.frame);
    b.poke16(EVENT_INDEX, k.index);
    b.rom16(EVENT_FRAMES + k.index, k.event_frame);
    Want w;
    put16(w.writes, SCENE_FRAME, uint16_t(k.frame + 1));
    if (k.starts) {
      put16(w.writes, EVENT_INDEX, uint16_t(k.index + 2));
      created(w, SLOTS, 0x00C0FFEE + k.index);
    }
    w.scratch_stack = 32;
    expect_call(b, Kr_0A7BBE, b.context(0x0A7BBE), w);
    // Frees the slot again, so the next case's task is expected in the first slot too.
    for (uint32_t a = SLOTS; a < SLOTS + 512; a += 2) b.poke16(a, 0);
  }
}

// A call starts one event at most. The two due at 200 start at 200 and 201, the second in the next
// slot because the first is taken, and 202 is still short of 300. All three calls run on the same
// RAM.
TEST_F(Timeline, EventsDueTogetherStartOnConsecutiveFrames) {
  b.poke16(SCENE_FRAME, 199);
  b.poke16(EVENT_INDEX, 0);
  b.rom16(EVENT_FRAMES + 0, 200);
  b.rom16(EVENT_FRAMES + 2, 200);
  b.rom16(EVENT_FRAMES + 4, 300);
  Want first;
  put16(first.writes, SCENE_FRAME, 200);
  put16(first.writes, EVENT_INDEX, 2);
  created(first, SLOTS, 0x00C0FFEE);
  first.scratch_stack = 32;
  expect_call(b, Kr_0A7BBE, b.context(0x0A7BBE), first);
  Want second;
  put16(second.writes, SCENE_FRAME, 201);
  put16(second.writes, EVENT_INDEX, 4);
  created(second, SLOTS + SLOT_SIZE, 0x00C0FFEE + 2);
  second.scratch_stack = 32;
  expect_call(b, Kr_0A7BBE, b.context(0x0A7BBE), second);
  Want third;
  put16(third.writes, SCENE_FRAME, 202);
  third.scratch_stack = 32;
  expect_call(b, Kr_0A7BBE, b.context(0x0A7BBE), third);
}

// Every slot is taken, so a due event makes the call return -1.
TEST_F(Timeline, GivesUpWithoutAFreeTaskSlot) {
  for (uint32_t s = SLOTS; s < SLOTS + 24 * SLOT_SIZE; s += SLOT_SIZE) b.poke16(s, 0xFFFF);
  b.poke16(SCENE_FRAME, 99);
  b.poke16(EVENT_INDEX, 0);
  b.rom16(EVENT_FRAMES, 100);
  tvn_ctx_t c = b.context(0x0A7BBE);
  EXPECT_EQ(b.call(Kr_0A7BBE, c).rc, -1);
  // Without an event due there is nothing to create, and the frame counts.
  b.rom16(EVENT_FRAMES, 101);
  c = b.context(0x0A7BBE);
  EXPECT_EQ(b.call(Kr_0A7BBE, c).rc, 0);
  // 100 and not 101: the call that gave up must have left the frame at 99.
  EXPECT_EQ(b.peek16(SCENE_FRAME), 100);
}

constexpr uint32_t LAYER3_X = 0x4000C0, LAYER3_Y = 0x4000C4;
constexpr uint32_t LAYER_LAYOUT = 0x0AA192;
constexpr int D0 = 0, A2 = 10, A3 = 11;

// Rest is x 0x700000, y 0x1200000. Each call takes off 1/32 of the x distance and 1/16 of the y
// distance: 0x20 and 0x10 from rest both give a step of 1. Frame 820 first places the layer at x
// -176, y 320, whatever was there; x is then 288 short of rest, steps by -9 and ends at -167,
// 0xFF59, and y ends at 318.
TEST(LayerMove, EasesLayer3FromFrame820) {
  struct Case {
    const char *name;
    uint16_t frame;
    uint32_t x, y;  // before the call
    bool moves;
    uint32_t x_after, y_after, x_step;
  } cases[] = {
      {"before its frames", 819, 0x11111111, 0x22222222, false, 0, 0, 0},
      {"placed and eased at once", 820, 0x11111111, 0x22222222, true, 0xFF590000, 0x13E0000, 0xFFF70000},
      {"eased toward rest", 825, 0x700020, 0x1200010, true, 0x70001F, 0x120000F, 1},
      {"from below rest", 900, 0x6FFFC0, 0x11FFF00, true, 0x6FFFC2, 0x11FFF10, 0xFFFFFFFE},
      {"at rest", 1000, 0x700000, 0x1200000, true, 0x700000, 0x1200000, 0},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    RoutineBoard b;
    b.poke16(SCENE_FRAME, k.frame);
    b.poke32(LAYER3_X, k.x);
    b.poke32(LAYER3_Y, k.y);
    Want w;
    if (k.moves) {
      put32(w.writes, LAYER3_X, k.x_after);
      put32(w.writes, LAYER3_Y, k.y_after);
      // D0 is left with the x step, which is subtracted: -2 moves x up by 2. Before frame 820 D0
      // must stay untouched.
      w.regs[D0] = k.x_step;
    }
    expect_call(b, Kr_0A8B9C, b.context(0x0A8B9C), w);
  }
}

// The layer is already at rest, so the easing leaves both positions and a zero step, and the
// picture is the one thing that changes.
TEST(LayerMove, DrawsItsPictureAtFrame830) {
  RoutineBoard b;
  b.poke16(SCENE_FRAME, 830);
  b.poke32(LAYER3_X, 0x700000);
  b.poke32(LAYER3_Y, 0x1200000);
  // A picture of one repeated cell at the playfield's start.
  b.rom16(LAYER_LAYOUT, 0x0005);
  b.rom16(LAYER_LAYOUT + 2, 0);
  b.rom32(LAYER_LAYOUT + 4, 0x0A0000);
  // This word ends the layout, and A2 is expected just past it, ten bytes from the start.
  b.rom16(LAYER_LAYOUT + 8, 0xFFFF);
  b.rom16(0x0A0000, 0x0000);
  b.rom16(0x0A0002, 0x0042);
  tvn_ctx_t c = b.context(0x0A8B9C);
  Want w;
  put32(w.writes, 0x616000, 0x04050042);
  put32(w.writes, LAYER3_X, 0x700000);
  put32(w.writes, LAYER3_Y, 0x1200000);
  w.regs[D0] = 0;
  w.regs[A2] = LAYER_LAYOUT + 10;
  w.regs[A3] = 0x616000;
  w.scratch_regs = {1, 2, 8, 9};
  w.scratch_stack = 32;
  expect_call(b, Kr_0A8B9C, c, w);
  // A picture the interpreter has to draw makes the move give up.
  b.rom16(LAYER_LAYOUT, 0x8000);
  c = b.context(0x0A8B9C);
  EXPECT_EQ(b.call(Kr_0A8B9C, c).rc, -1);
}

}  // namespace
