// The animation sequencer: the frame counter's walk through its table, the
// definition and frame number each mode makes of the frame and the
// caller's direction, the attribute passed on, and the emitters it takes.
#include <gtest/gtest.h>

#include <initializer_list>

#include "native/kr_routines.h"
#include "tests/game/depth_list_fixture.h"
#include "tests/game/routine_board.h"

namespace {

constexpr uint32_t RECORD = 0x413C08 + 224;  // an enemy's animation record
constexpr uint32_t FRAMES = 0x050000;        // the frame table, in ROM
constexpr uint32_t DEFINITIONS = 0x0C2000;
constexpr uint32_t DEPTH_EMITTER = 0x029BD8;

// The counter and mode are the record's first two words and the emitter's address sits at +12. A
// case that names no emitter gets the one that appends to the depth list.
struct Record {
  uint16_t counter, mode;
  uint32_t emitter = DEPTH_EMITTER;
};

// The record, its frame table and an empty depth list.
void place(RoutineBoard &b, const Record &r, std::initializer_list<int16_t> frames) {
  b.poke16(RECORD, r.counter);
  b.poke16(RECORD + 2, r.mode);
  b.poke32(RECORD + 4, FRAMES);
  b.poke32(RECORD + 8, DEFINITIONS);
  b.poke32(RECORD + 12, r.emitter);
  uint32_t a = FRAMES;
  // The end mark -1 is stored as 0xFFFF. Entries lie two bytes apart, so counter n stands for the
  // word at FRAMES + 2n.
  for (int16_t f : frames) b.rom16(a, uint16_t(f)), a += 2;
  depth_list::place(b, -1);
}

tvn_ctx_t sprite(RoutineBoard &b, uint16_t attribute, uint32_t d5) {
  tvn_ctx_t c = b.context(0x047E32);
  c.a[3] = RECORD;
  c.d[0] = 0x00010000;
  c.d[1] = 0x00020000;
  c.d[2] = 0x00010000;
  // The high word holds junk because the routine must replace it: the mode test expects twice the
  // definition's index there, with nothing of 0xABCD left.
  c.d[3] = 0xABCD0000 | attribute;
  c.d[5] = d5;
  return c;
}

// The request the emitter appended: colour, frame number, definition.
struct Request {
  uint16_t colour, frame;
  uint32_t definition;
};
Request appended(RoutineBoard &b) {
  // This is the slot filled when the count was -1 before the call, so the list has to be emptied
  // again before each call whose request is read.
  const uint32_t r = depth_list::request_at(-1);
  return {b.peek16(r + 4), b.peek16(r + 10), b.peek32(r + 12)};
}

TEST(AnimationSequencer, TheCounterSkipsTheEndMarkAndEntryZero) {
  RoutineBoard b;
  place(b, {0, 2}, {5, 6, -1});
  // Mode 2: seven definitions per frame, 42 bytes.
  const struct {
    uint16_t counter;
    uint32_t definition;
  } calls[] = {{1, DEFINITIONS + 6 * 42}, {0, DEFINITIONS}, {1, DEFINITIONS + 6 * 42}};
  // The first call steps the counter to 1 and reads 6, so the definition lies 6 * 42 = 252 bytes
  // in. The second meets -1 at entry 2, resets the counter to 0 and uses frame 0, not the 5 stored
  // in entry 0. The third steps to 1 again.
  for (const auto &k : calls) {
    depth_list::place(b, -1);
    tvn_ctx_t c = sprite(b, 0x0040, 0x1111);
    ASSERT_EQ(b.call(Kr_047E32, c).rc, 0);
    EXPECT_EQ(b.peek16(RECORD), k.counter);
    EXPECT_EQ(c.a[0], k.definition);
    EXPECT_EQ(appended(b).definition, k.definition);
  }
}

TEST(AnimationSequencer, AnEndMarkClearsD6Whole) {
  RoutineBoard b;
  place(b, {0, 4}, {5, -1});
  tvn_ctx_t c = sprite(b, 0, 1);
  // A frame read from the table replaces just the low word of D6, but the end mark clears the
  // long, so this high word must not reach D5.
  c.d[6] = 0x12340000;
  ASSERT_EQ(b.call(Kr_047E32, c).rc, 0);
  EXPECT_EQ(c.d[5], 0u) << "mode 4 passes f with D6's high word";
}

TEST(AnimationSequencer, EachModeMakesItsDefinitionAndFrameNumber) {
  const struct {
    const char *what;
    uint16_t mode;
    int16_t f;
    uint32_t d5, frame_number;
    uint32_t offset;
  } cases[] = {
      {"mode 0, 0xFC rounds up to 0", 0, 1, 0xAAAA00FC, 0xAAAA0000, 6 * 32},
      {"mode 0, 0x04 gives 1", 0, 1, 0xAAAA0004, 0xAAAA0001, 6 * 32},
      {"mode 0, 0x03 stays 0", 0, 2, 0x00000003, 0, 6 * 64},
      {"mode 1, 16 steps", 1, 3, 0x00000038, 4, 6 * 48},
      {"mode 1, the word wraps", 1, 0, 0x0000FFF8, 0, 0},
      {"mode 2, D5 as it is", 2, 2, 0x5555FFFF, 0x5555FFFF, 6 * 14},
      {"mode 3, group by the top four bits", 3, 2, 0x00003005, uint32_t(42) << 16 | 5, 6 * 56},
      {"mode 3, the last group", 3, 0, 0x7777F0FF, uint32_t(210) << 16 | 15, 6 * 210},
      {"mode 4, the caller's pair", 4, 9, 0x00000003, 0x12340009, 36},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    // The counter steps before it reads, so f belongs in entry 1. In mode 3, D5 = 0x3005 selects
    // group 3, which is 3 * 14 = 42 definitions in, and f = 2 adds 14 more, giving 56.
    place(b, {0, k.mode}, {0, k.f});
    tvn_ctx_t c = sprite(b, 0x0080, k.d5);
    c.d[6] = 0x12340000;
    ASSERT_EQ(b.call(Kr_047E32, c).rc, 0);
    EXPECT_EQ(c.d[5], k.frame_number);
    EXPECT_EQ(c.a[0], DEFINITIONS + k.offset);
    // A definition takes 6 bytes, so offset / 3 is twice its index: 6 * 48 gives 96.
    EXPECT_EQ(c.d[3], (k.offset / 3) << 16 | 0x92) << "2l above the attribute";
    const Request r = appended(b);
    // The request has room for the low word alone, while D5 keeps the full long.
    EXPECT_EQ(r.frame, uint16_t(k.frame_number));
    EXPECT_EQ(r.definition, DEFINITIONS + k.offset);
    EXPECT_EQ(c.a[3], DEPTH_EMITTER);
    EXPECT_EQ(c.a[7], TEST_STACK) << "the emitter returned to the caller";
  }
}

// The colour is (attribute AND 0xC0) OR 0x12: 0xFF gives 0xC0 + 0x12 = 0xD2, and 0x3F gives 0x12.
TEST(AnimationSequencer, OnlyThePriorityGroupOfTheAttributeSurvives) {
  const struct {
    uint16_t attribute, colour;
  } cases[] = {{0x00FF, 0x00D2}, {0x003F, 0x0012}, {0xFF40, 0x0052}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.attribute);
    RoutineBoard b;
    place(b, {0, 2}, {0, 0});
    tvn_ctx_t c = sprite(b, k.attribute, 0);
    ASSERT_EQ(b.call(Kr_047E32, c).rc, 0);
    EXPECT_EQ(appended(b).colour, k.colour);
  }
}

TEST(AnimationSequencer, TheDepthGoesOneStepFurther) {
  RoutineBoard b;
  place(b, {0, 2}, {0, 0});
  tvn_ctx_t c = sprite(b, 0, 0);
  c.d[2] = 0x00010000;
  ASSERT_EQ(b.call(Kr_047E32, c).rc, 0);
  // (z + 256) >> 8, and the emitter's own 256.
  EXPECT_EQ(b.peek16(depth_list::key_at(-1) + 2), 0x0201);
}

TEST(AnimationSequencer, AModeBeyond4OrAnotherEmitterGivesUp) {
  const struct {
    const char *what;
    Record r;
  } cases[] = {
      {"mode 5", {0, 5}},
      {"mode 0xFFFF", {0, 0xFFFF}},
      {"another emitter", {0, 0, 0x029CFE}},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    place(b, k.r, {0, 3});
    tvn_ctx_t c = sprite(b, 0, 0);
    const CallResult r = b.call(Kr_047E32, c);
    EXPECT_EQ(r.rc, -1);
    // A count of 0xFFFF is the -1 of an empty list.
    EXPECT_EQ(b.peek16(depth_list::COUNT), 0xFFFF) << "nothing appended";
  }
}

TEST(AnimationSequencer, AFullListIsTheEmittersRefusal) {
  RoutineBoard b;
  place(b, {0, 2}, {0, 0});
  depth_list::place(b, 127);
  tvn_ctx_t c = sprite(b, 0, 0);
  ASSERT_EQ(b.call(Kr_047E32, c).rc, 0);
  EXPECT_EQ(uint16_t(c.d[0]), 0x7FF);
  EXPECT_EQ(uint16_t(c.d[1]), 0x7FF);
  // The step is stored before the emitter runs, so a refused sprite still advances its animation.
  EXPECT_EQ(b.peek16(RECORD), 1) << "the counter still steps";
}

}  // namespace
