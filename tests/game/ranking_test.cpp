// The ranking and the name-entry steps: the reset from ROM, the
// qualification of the better entry score, the palette blocks of the screen
// and of the letter flicker, the blink's 64-frame swing, the backspace and
// the letter drawn at the letter position.
#include <gtest/gtest.h>

#include <vector>

#include "native/kr_routines.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"

namespace {

// The tests fill ROM and RAM on a bare board, call one routine with a register context, then
// compare memory, registers and the colour blocks it queued. LOWEST is TABLE + 0x3C, the last long
// of the 64-byte table the reset fills. A test that calls a queueing routine more than once must
// set QUEUE_PTR back to QUEUE_AT before each call.
constexpr uint32_t TABLE = 0x40EFF4, DEFAULTS = 0x0A44B2, LOWEST = 0x40F030, ENTRY_SCORES = 0x4022F2;
constexpr uint32_t QUEUE_PTR = 0x40225C, QUEUE_AT = 0x401700;
constexpr uint32_t LOCALS = 0x410380;
constexpr uint32_t GLYPHS = 0x0025C2;
constexpr int D0 = 0, D1 = 1, A0 = 8, A4 = 12;

class Ranking : public ::testing::Test {
 protected:
  // The three 32-long ROM tables place a 5-bit colour component at bit 16, bit 8 and bit 0 of a
  // long. A queued colour therefore keeps its blue component in the low five bits, which blocks()
  // relies on.
  void SetUp() override {
    for (unsigned k = 0; k < 32; k++) {
      b.rom32(0x0029A8 + 4 * k, k << 16);
      b.rom32(0x002A28 + 4 * k, k << 8);
      b.rom32(0x002AA8 + 4 * k, k);
    }
    // Every ROM colour table's first word tells the table: its address's
    // low bits in the blue component.
    for (uint32_t t = 0x0A4D08; t <= 0x0A4E8E; t += 30) b.rom16(t, uint16_t(t >> 1 & 0x1F));
    b.poke32(QUEUE_PTR, QUEUE_AT);
  }
  // Of the n entries queued from QUEUE_AT, 15 colours each: {offset, the
  // table its first colour came from}.
  std::vector<std::pair<uint16_t, uint32_t>> blocks(unsigned n) {
    std::vector<std::pair<uint16_t, uint32_t>> out;
    // An entry is an 8-byte header and 15 longs, 68 bytes in all; the header holds the colour
    // count less one at 2 and the palette offset at 4.
    for (uint32_t e = QUEUE_AT, k = 0; k < n; k++, e += 8 + 4 * 15) {
      EXPECT_EQ(b.peek16(e + 2), 14);
      uint32_t blue = b.peek32(e + 8) & 0x1F;
      uint32_t table = 0;
      // The tables are 30 bytes apart, so the tag grows by 15 modulo 32 and the 14 tables have
      // different tags: 4, 19, 2 and so on. A blue value that matches no tag leaves 0, which no
      // expected list contains.
      for (uint32_t t = 0x0A4D08; t <= 0x0A4E8E; t += 30)
        if ((t >> 1 & 0x1F) == blue) table = t;
      out.push_back({b.peek16(e + 4), table});
    }
    EXPECT_EQ(b.peek32(QUEUE_PTR), QUEUE_AT + n * (8 + 4 * 15));
    return out;
  }
  RoutineBoard b;
};

TEST_F(Ranking, ResetCopiesTheDefaultsAndKeepsEveryRegister) {
  Want w;
  for (uint32_t k = 0; k < 64; k++) {
    b.rom8(DEFAULTS + k, uint8_t(0x40 + k));
    w.writes[TABLE + k] = uint8_t(0x40 + k);
  }
  w.scratch_stack = 256;
  expect_call(b, Kr_0A445C, b.context(0), w);
}

// D0 comes back as 0 when the larger of the two scores reaches the lowest ranked one, and as all
// ones when it falls short: 0x123450 passes against itself and fails against 0x123451.
TEST_F(Ranking, QualificationTakesTheBetterScoreAndLetsAnEqualOneIn) {
  struct Case {
    uint32_t first, second, lowest, d0;
  } cases[] = {
      {0x00123450, 0x00098000, 0x00123450, 0},
      {0x00123450, 0x00098000, 0x00123451, 0xFFFFFFFF},
      {0x00098000, 0x00123450, 0x00123450, 0},
      {0x00000000, 0x00000000, 0x00000000, 0},
      {0x99999999, 0x00000000, 0x10000000, 0},  // a high digit is no sign
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << k.first << " " << k.second << " against " << k.lowest);
    b.poke32(ENTRY_SCORES, k.first);
    b.poke32(ENTRY_SCORES + 4, k.second);
    b.poke32(LOWEST, k.lowest);
    Want w;
    w.regs[D0] = k.d0;
    w.scratch_stack = 256;
    expect_call(b, Kr_0A447C, b.context(0), w);
  }
}

TEST_F(Ranking, ScreenPaletteQueuesNineBlocksInOrder) {
  tvn_ctx_t c = b.context(0);
  ASSERT_EQ(b.call(Kr_0A4600, c).rc, 0);
  const std::vector<std::pair<uint16_t, uint32_t>> want = {
      {0x444, 0x0A4D08}, {0x484, 0x0A4D26}, {0x4C4, 0x0A4D62}, {0x5C4, 0x0A4E16}, {0x604, 0x0A4E34},
      {0x644, 0x0A4E70}, {0x684, 0x0A4E8E}, {0x6C4, 0x0A4DDA}, {0x704, 0x0A4DF8}};
  EXPECT_EQ(blocks(9), want);
  EXPECT_EQ(uint16_t(c.d[0]), 0x704);
  EXPECT_EQ(uint16_t(c.d[1]), 14);
  EXPECT_EQ(c.a[0], 0x0A4DF8u);
}

// The counter's lowest bit picks the set: an even value before the step queues the set that starts
// with 0x0A4D80, an odd one the set that starts with 0x0A4D08. The counter is stepped as a word,
// 0x00FF to 0x0100.
TEST_F(Ranking, FlickerAlternatesTwoSetsAndKeepsItsRegisters) {
  struct Case {
    uint16_t counter;  // before the step
    std::vector<std::pair<uint16_t, uint32_t>> set;
  } cases[] = {
      {0x0000, {{0x444, 0x0A4D80}, {0x484, 0x0A4D9E}, {0x4C4, 0x0A4D62}}},
      {0x0001, {{0x444, 0x0A4D08}, {0x484, 0x0A4D26}, {0x4C4, 0x0A4DBC}}},
      {0x00FF, {{0x444, 0x0A4D08}, {0x484, 0x0A4D26}, {0x4C4, 0x0A4DBC}}},  // the carry into the high byte
      {0x01FE, {{0x444, 0x0A4D80}, {0x484, 0x0A4D9E}, {0x4C4, 0x0A4D62}}},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(testing::Message() << "counter " << k.counter);
    b.poke32(QUEUE_PTR, QUEUE_AT);
    b.poke16(LOCALS - 22, k.counter);
    tvn_ctx_t c = b.context(0);
    c.a[1] = LOCALS;
    const tvn_ctx_t in = c;
    ASSERT_EQ(b.call(Kr_0A46B6, c).rc, 0);
    EXPECT_EQ(blocks(3), k.set);
    EXPECT_EQ(b.peek16(LOCALS - 22), uint16_t(k.counter + 1));
    EXPECT_EQ(c.d[0], in.d[0]);
    EXPECT_EQ(c.d[1], in.d[1]);
    EXPECT_EQ(c.a[0], in.a[0]);
  }
}

// A step queues the table chosen by the toggle byte before it counts down. On step 64 the
// countdown runs out, is reloaded with 64 and sets the toggle, but the highlight table is first
// queued on step 65. Step 128 clears the toggle again and step 129 is back on the first table.
TEST_F(Ranking, BlinkFadesTowardOneSetAndTogglesOnThe64thStep) {
  b.poke16(LOCALS - 12, 0x0484);
  b.poke16(LOCALS - 14, 14);
  b.poke16(LOCALS - 16, 3);
  b.poke32(LOCALS - 20, 0x0A4D26);
  b.poke8(LOCALS - 9, 0);
  b.poke8(LOCALS - 10, 64);
  for (int step = 1; step <= 129; step++) {
    SCOPED_TRACE(testing::Message() << "step " << step);
    const bool highlight = step > 64 && step <= 128;
    b.poke32(QUEUE_PTR, QUEUE_AT);
    tvn_ctx_t c = b.context(0);
    c.a[1] = LOCALS;
    const tvn_ctx_t in = c;
    ASSERT_EQ(b.call(Kr_0A4C70, c).rc, 0);
    ASSERT_EQ(b.peek16(QUEUE_AT), 1);  // toward
    ASSERT_EQ(b.peek16(QUEUE_AT + 4), 0x0484);
    ASSERT_EQ(b.peek16(QUEUE_AT + 6), 3);
    ASSERT_EQ(b.peek32(QUEUE_AT + 8) & 0x1F, (highlight ? 0x0A4E52u : 0x0A4D26u) >> 1 & 0x1F);
    ASSERT_EQ(b.peek8(LOCALS - 9), step >= 64 && step < 128 ? 1 : 0);
    ASSERT_EQ(b.peek8(LOCALS - 10), 64 - step % 64);
    for (int r : {0, 1, 2}) ASSERT_EQ(c.d[r], in.d[r]);
    ASSERT_EQ(c.a[0], in.a[0]);
  }
}

// Both routines work at the letter position, the long at LOCALS + 4, and leave the cursor at
// LOCALS alone. Backspace does not move the position; the letter moves it on by 0x100, here to
// where the cursor stands. The letter part starts from the pointers the backspace part left.
TEST_F(Ranking, BackspaceBlanksTheCellBeforeTheCursorAndLetterMovesOn) {
  // The large glyph of 'K' (index 20): four tiles of its own.
  for (uint32_t k = 0; k < 4; k++) b.rom8(GLYPHS + 4 * 20 + k, uint8_t(0xA0 + k));
  b.rom8(0x0C8000, 'K');
  b.poke32(LOCALS, 0x61C434);
  b.poke32(LOCALS + 4, 0x61C334);
  {
    SCOPED_TRACE("backspace");
    tvn_ctx_t c = b.context(0);
    c.a[1] = LOCALS;
    ASSERT_EQ(b.call(Kr_0A4C4A, c).rc, 0);
    for (int32_t cell : {0, 128, -2, 126}) EXPECT_EQ(b.peek16(uint32_t(0x61C334 + cell)), 0x0000) << cell;
    EXPECT_EQ(b.peek32(LOCALS), 0x61C434u);
    EXPECT_EQ(b.peek32(LOCALS + 4), 0x61C334u);
  }
  {
    SCOPED_TRACE("letter");
    tvn_ctx_t c = b.context(0);
    c.a[1] = LOCALS;
    c.a[4] = 0x0C8000;
    c.d[1] = 0x00004600;
    ASSERT_EQ(b.call(Kr_0A4C5E, c).rc, 0);
    const int32_t cells[] = {-2, 0, 126, 128};
    for (uint32_t k = 0; k < 4; k++) EXPECT_EQ(b.peek16(uint32_t(0x61C334 + cells[k])), 0x46A0 + k) << k;
    EXPECT_EQ(b.peek32(LOCALS + 4), 0x61C434u);
    EXPECT_EQ(c.a[4], 0x0C8001u);
    EXPECT_EQ(b.peek32(LOCALS), 0x61C434u);
  }
}

}  // namespace
