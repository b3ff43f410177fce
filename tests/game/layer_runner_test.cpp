// The layer records and the runner: the set-up of a record, the routines the
// runner carries, and that any other routine gives up the whole pass.
#include <gtest/gtest.h>

#include "native/kr_routines.h"
#include "tests/game/layer_board.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"

namespace {

using namespace layers;

// Runs the pass over the five layer records and checks what it shares between them. The pass takes
// the records in order, runs the routine whose address each one holds and skips those holding 0;
// one routine it cannot carry makes the whole call return -1. The fixture starts with the records
// idle, so a test arms just the ones it needs. The set-up routine is tested on a board of its own,
// followed by a first update to show that the two fit together.
constexpr int A4 = 12, A6 = 14;
constexpr uint32_t LAYOUT = 0x0A1000, BLOCK = 0x0A0000;
constexpr uint32_t BYTE_LINES = 0x41D000, WORD_LINES = 0x41D400;

class Runner : public ::testing::Test {
 protected:
  void SetUp() override {
    place_layer_tables(b);
    for (unsigned n = 0; n < 5; n++) b.poke32(record(n) + ROUTINE, 0);
    // Record 3's stream stands somewhere else than the fade block.
    b.poke32(record(3) + LAYER_LAYOUT, LAYOUT);
    b.poke32(0x402358, BYTE_LINES);
    b.poke32(0x402348, WORD_LINES);
    one_cell_block(b, BLOCK, 5);
  }
  CallResult run() {
    tvn_ctx_t c = b.context(0x01320E);
    CallResult r = b.call(Kr_01320E, c);
    // Keeps the registers as the call left them, so a test can look at them after run() returns.
    last = c;
    return r;
  }
  RoutineBoard b;
  tvn_ctx_t last{};
};

TEST_F(Runner, IdleRecordsLeaveEverythingButTheStack) {
  tvn_ctx_t c = b.context(0x01320E);
  Want w;
  // A4 walks the records even when none has a routine, so it ends on the last one.
  w.regs[A4] = record(4);
  w.scratch_stack = 8;
  expect_call(b, Kr_01320E, c, w);
}

TEST_F(Runner, TheLastRecordRunsThroughItsOwnPlayfieldsRow) {
  quiet_layer(b, 4, 2);
  b.poke32(record(4) + ROUTINE, 0x014630);
  b.poke32(record(4) + SCROLL_Y, 0x00050000);
  b.poke32(CAMERA_DY, 0x0100);
  ASSERT_EQ(run().rc, 0);
  EXPECT_EQ(b.peek32(x_shadow(2)), 0x00050000u);  // last frame's along value
  EXPECT_EQ(b.peek32(record(4) + SCROLL_Y), 0x00050000u + 6553);
  EXPECT_EQ(last.a[4], record(4));
}

TEST_F(Runner, KeepsA6ThroughTheLineTables) {
  quiet_layer(b, 1, 1);
  b.poke32(record(1) + ROUTINE, 0x014868);
  tvn_ctx_t c = b.context(0x01320E);
  // The line table code leaves its own table address in A6 when called alone, so the runner has to
  // save and restore the caller's value.
  c.a[6] = 0x00ABCDEF;
  ASSERT_EQ(b.call(Kr_01320E, c).rc, 0);
  EXPECT_EQ(c.a[6], 0x00ABCDEFu);
  EXPECT_EQ(b.peek16(y_shadow(1) + 2), 0);
}

TEST_F(Runner, TheFarLayerStepsBackAndDrawsKindZeroBlocks) {
  quiet_layer(b, 3, 3, LAYOUT);
  b.poke32(record(3) + ROUTINE, 0x013E46);
  RomWriter(b, LAYOUT).block(true, 0x0123, 0, 0, 0, BLOCK).clear(true, 0, 0, 0, 0);
  ASSERT_EQ(run().rc, 0);
  EXPECT_EQ(b.peek16(x_shadow(3)), uint16_t(-32));  // last frame's 0, then back
  EXPECT_EQ(int16_t(b.peek16(record(3) + TILE_Y)), -32);
  // The high word is the band's 0x0123 with 0x0400 set, and the low word is the block's single
  // cell, 5.
  EXPECT_EQ(b.peek32(first_band(3)), 0x05230005u);
}

TEST_F(Runner, GivesUpTheWholePass) {
  const struct {
    const char *name;
    uint32_t routine;
    void (*arrange)(RoutineBoard &);
  } cases[] = {
      {"a routine it does not carry", 0x019210, [](RoutineBoard &) {}},
      {"the stage layout's end word", 0x014056, [](RoutineBoard &board) { RomWriter(board, LAYOUT).stop(2); }},
      {"record 3 at the fade block", 0x014868, [](RoutineBoard &board) { board.rom32(LAYOUT + 4, 0xD2B86); }},
      {"a zero divisor, across only", 0x014630, [](RoutineBoard &board) { board.poke16(record(2) + PARALLAX, 0x0100); }},
      {"a zero divisor where the update alone would not divide", 0x014056,
       [](RoutineBoard &board) {
         board.poke16(record(2) + PARALLAX, 0x0100);
         RomWriter(board, LAYOUT).clear(true, 0, 0, 0, 0).clear(true, 0, 0, 0, 0);
       }},
      {"a jump in a due band", 0x013E46, [](RoutineBoard &board) { RomWriter(board, LAYOUT).jump(true, LAYOUT); }},
      {"a block of kind 2 in a due band", 0x014056,
       [](RoutineBoard &board) { RomWriter(board, LAYOUT).block(true, 0x0123, 0, 0, 2, BLOCK).stop(3); }},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.name);
    // Earlier cases changed parallax and ran records 0 and 1, so all three go back to rest.
    for (unsigned n = 0; n < 3; n++) quiet_layer(b, n, n, LAYOUT);
    b.poke32(record(3) + LAYER_LAYOUT, LAYOUT);
    RomWriter(b, LAYOUT).clear(true, 0, 0, 0, 0).clear(true, 0, 0, 0, 0);
    // Must follow the default bands, since a case overwrites part of them. Record 3 points at the
    // same layout, which is how the fade block case reaches it.
    k.arrange(b);
    // Records 0 and 1 run before record 2 gives up.
    b.poke32(record(0) + ROUTINE, 0x014630);
    b.poke32(record(1) + ROUTINE, 0x014630);
    b.poke32(record(2) + ROUTINE, k.routine);
    // One record that cannot be carried fails the pass, even though the two before it could run.
    EXPECT_EQ(run().rc, -1);
  }
}

// The same routine on its own: its update does not divide by 0.
TEST_F(Runner, TheFrameRoutineAloneUsesTheUndividedProduct) {
  quiet_layer(b, 2, 2, LAYOUT);
  // Multiplier 2, divisor 0: the across term stays 2 x 256 x 0x100 = 0x20000, and the fixed
  // 0x900000 is added to it. In the runner the same routine gives up on a zero divisor.
  b.poke16(record(2) + PARALLAX, 0x0200);
  b.poke32(CAMERA_X, 0x100);
  RomWriter(b, LAYOUT).clear(true, 0, 0, 0, 0).clear(true, 0, 0, 0, 0);
  tvn_ctx_t c = b.context(0x014056);
  c.a[4] = record(2);
  ASSERT_EQ(b.call(Kr_014056, c).rc, 0);
  EXPECT_EQ(b.peek32(record(2) + SCROLL_X), 0x20000u + 0x900000);
}

TEST(LayerSetUp, StartsTheScrollAndStreamOneBandBehind) {
  RoutineBoard b;
  const uint32_t r = record(1);
  b.poke32(CAMERA_Y, 0x00123456);
  tvn_ctx_t c = b.context(0x013250);
  c.a[4] = r;
  c.d[0] = 0x00098765;
  // Only the low word of D1 is the zoom; the 0xFFFF above it must not reach the record.
  c.d[1] = 0xFFFF1234;
  c.a[0] = LAYOUT;
  Want w;
  put32(w.writes, r + ORIGIN_X, 0);
  put32(w.writes, r + TRAVEL, 0);
  put32(w.writes, r + DEPTH, 0x00098765);
  put16(w.writes, r + ZOOM, 0x1234);
  put16(w.writes, r + SCROLL_POS, 0);
  // This is -64, one band before the start, which makes band 0 due at once.
  put16(w.writes, r + STREAMED, 0xFFC0);
  put32(w.writes, r + LAYER_LAYOUT, LAYOUT);
  put32(w.writes, r + ORIGIN_Y, 0x00123456);
  w.writes[r + ACTIVE] = 0;
  expect_call(b, Kr_013250, c, w);

  // The first update finds the first band due, at column 20.
  quiet_layer(b, 1, 0, LAYOUT);
  c = b.context(0x013250);
  c.a[4] = r;
  c.d[0] = 0;
  c.d[1] = 0;
  c.a[0] = LAYOUT;
  one_cell_block(b, BLOCK, 5);
  RomWriter(b, LAYOUT).block(true, 0x0123, 0, 0, 0, BLOCK).clear(true, 0, 0, 0, 0);
  ASSERT_EQ(b.call(Kr_013250, c).rc, 0);
  c = b.context(0x014056);
  c.a[4] = r;
  ASSERT_EQ(b.call(Kr_014056, c).rc, 0);
  EXPECT_EQ(b.peek32(first_band(0)), 0x05230005u);
  // Drawing one band moved the stream from -64 to 0.
  EXPECT_EQ(b.peek16(r + STREAMED), 0u);
}

}  // namespace
