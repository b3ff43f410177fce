// Stage set-up: the default layer control words, the three presets on the
// words as they stand, and the first stage's set-up up to its frame wait.
#include <gtest/gtest.h>

#include "native/kr_routines.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"
#include "tests/game/task_pass.h"

namespace {

// Checks the native stage set-up on eleven layer control words in RAM. The default routine is
// tested over two opposite fills, the presets on chosen words to show which bits they keep, and
// the first stage's routine from its entry to the wait it parks its task in. That last routine
// combines the pieces: defaults, then its own layer words, then three palette copies in the queue,
// then a saved stack from which the task resumes.
constexpr uint32_t SHADOW = 0x4000D4;
constexpr uint32_t word(unsigned n) { return SHADOW + 2 * n; }

TEST(LayerControl, DefaultsOverWhateverStood) {
  const uint16_t want[11] = {0x0055, 0x0000, 0x7000, 0x0000, 0x700F, 0x0300, 0x3579, 0x7002, 0x7004, 0x7006, 0x7008};
  // A word left unwritten could match by luck over one fill, but not over both zeros and ones.
  for (uint8_t before : {0x00, 0xFF}) {
    RoutineBoard b;
    b.fill(SHADOW, 22, before);
    Want w;
    for (unsigned n = 0; n < 11; n++) put16(w.writes, word(n), want[n]);
    expect_call(b, Kr_01349A, b.context(0x01349A), w);
  }
}

TEST(LayerControl, PresetsChangeTheirBitsOnly) {
  // Words 0 (0x4000D4), 1 (0x4000D6), 4 (0x4000DC) and 5 (0x4000DE).
  struct Case {
    const char *name;
    tvn_native_fn fn;
    uint32_t entry;
    uint16_t before;  // all four words
    // 0x013434 sets 0x02FF in the first word, so 0x8100 becomes 0x83FF and bit 8 keeps its value;
    // the other two replace those bits with 0x0255 or 0x0055. The second word is overwritten
    // whole. The fifth loses bits 14 and 15, and 0x013474 then sets bit 14. The sixth has its top
    // four bits set by 0x013434 and cleared by the others.
    uint16_t d4, d6, dc, de;
  } cases[] = {
      {"0x013434 on ones", Kr_013434, 0x013434, 0xFFFF, 0xFFFF, 240, 0x3FFF, 0xFFFF},
      {"0x013434 sets bits 0-9 of the first word whatever they were", Kr_013434, 0x013434, 0x0000, 0x02FF, 240, 0x0000,
       0xF000},
      {"0x013434 on a mixed word", Kr_013434, 0x013434, 0x8100, 0x83FF, 240, 0x0100, 0xF100},
      {"0x013454 on ones: bits 0-7 and 9 cleared, then 0x0255", Kr_013454, 0x013454, 0xFFFF, 0xFF55, 240, 0x3FFF, 0x0FFF},
      {"0x013454 on zeros", Kr_013454, 0x013454, 0x0000, 0x0255, 240, 0x0000, 0x0000},
      {"0x013474 on ones", Kr_013474, 0x013474, 0xFFFF, 0xFD55, 0, 0x7FFF, 0x0FFF},
      {"0x013474 on zeros", Kr_013474, 0x013474, 0x0000, 0x0055, 0, 0x4000, 0x0000},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    RoutineBoard b;
    for (unsigned n = 0; n < 11; n++) b.poke16(word(n), k.before);
    Want w;
    put16(w.writes, word(0), k.d4);
    put16(w.writes, word(1), k.d6);
    put16(w.writes, word(4), k.dc);
    put16(w.writes, word(5), k.de);
    expect_call(b, k.fn, b.context(k.entry), w);
  }
}

constexpr uint32_t QUEUE = 0x40159C, QUEUE_PTR = 0x40225C;
// An 8-byte header and 31 longs, 132 bytes.
constexpr uint32_t PALETTE_ENTRY = 8 + 31 * 4;

TEST(StageSetUp, FirstStageUpToItsWait) {
  Pass p;
  p.b.poke32(QUEUE_PTR, QUEUE);
  // A nonzero pattern makes the clearing visible; the bytes just outside the 32 are checked for
  // change as well.
  p.b.fill(0x40E8E6, 32, 0x5A);
  tvn_ctx_t c = p.running(0x013886), in = c;
  CallResult r = p.b.call(Kr_013886, c);
  ASSERT_EQ(r.rc, 0);
  EXPECT_EQ(c.pc, MAIN_LOOP_RETURN) << "the pass goes on; the task resumes interpreted";
  EXPECT_EQ(p.b.peek16(0x402312), 1);
  EXPECT_EQ(p.b.peek16(0x40231C), 0);
  EXPECT_EQ(p.b.peek8(0x4038C2), 0);
  for (uint32_t n = 0; n < 32; n++) EXPECT_EQ(p.b.peek8(0x40E8E6 + n), 0) << n;
  EXPECT_FALSE(r.changed.count(0x40E906) || r.changed.count(0x40E8E5)) << "nothing beside the scratch";
  // The defaults with the stage's own words over them.
  const uint16_t want[11] = {0x0055, 0x0000, 0x7000, 0x0000, 0x700F, 0x0300, 0x34AE, 0x5002, 0x9008, 0x5005, 0x500B};
  for (unsigned n = 0; n < 11; n++) EXPECT_EQ(p.b.peek16(word(n)), want[n]) << n;
  EXPECT_EQ(p.b.peek8(0x402334), 15);
  EXPECT_EQ(p.b.peek8(0x402336), 45);
  EXPECT_EQ(p.b.peek8(0x402338), 45);
  EXPECT_EQ(p.b.peek8(0x402330), 0);
  // Three copy entries of 31 colours at the palette offsets, in order.
  const uint16_t offsets[3] = {0x2184, 0x2204, 0x2284};
  for (uint32_t k = 0; k < 3; k++) {
    const uint32_t e = QUEUE + k * PALETTE_ENTRY;
    EXPECT_EQ(p.b.peek16(e), 0);
    // The count is stored as one less than the 31 colours.
    EXPECT_EQ(p.b.peek16(e + 2), 30);
    EXPECT_EQ(p.b.peek16(e + 4), offsets[k]);
  }
  EXPECT_EQ(p.b.peek32(QUEUE_PTR), QUEUE + 3 * PALETTE_ENTRY);
  // The wait of one frame, to resume at 0x013904 with the last palette
  // call's registers.
  const uint32_t sp = in.a[7] - 6 - 60;
  EXPECT_EQ(saved_sp(p.b, 0), sp);
  EXPECT_EQ(p.b.peek32(sp + 60), 0x013904u);
  EXPECT_EQ(p.b.peek16(sp + 64), 1);
  EXPECT_EQ(saved_reg(p.b, 0, 0) & 0xFFFF, 0x2284u);
  EXPECT_EQ(saved_reg(p.b, 0, 1), 30u);
  // Saved registers run D0 to D7 and then A0, so number 8 is A0.
  EXPECT_EQ(saved_reg(p.b, 0, 8), 0x0135D6u);
}

TEST(StageSetUp, GivesUpWhenResumedInItsOwnWait) {
  Pass p;
  p.b.poke32(QUEUE_PTR, QUEUE);
  uint32_t regs[15] = {};
  // Task 1 is parked at 0x013904, the address where this routine's own wait resumes. With a task
  // waiting there the call returns -1 instead of finishing the pass.
  p.park(1, slot(1) + 460, regs, 0x013904);
  tvn_ctx_t c = p.running(0x013886);
  EXPECT_EQ(p.b.call(Kr_013886, c).rc, -1);
}

}  // namespace
