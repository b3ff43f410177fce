// Band streaming: which band is due, where it is drawn in the playfield
// ring, how a band ends, and the commands each streaming copy carries.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "native/kr_routines.h"
#include "tests/game/layer_board.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"

namespace {

using namespace layers;

// Builds a small layout of block, clear, jump and stop commands, runs one streaming routine on a
// layer record and checks what reached the playfield map. A band is due when the scroll position
// leads STREAMED by at least 64. Drawing it moves STREAMED on by 64 and leaves LAYER_LAYOUT at the
// command where the next band begins. The tests take the drawing, the due test, jumps and stops,
// and finally which commands each routine handles and which make it return -1.
constexpr int D0 = 0, D1 = 1, D2 = 2, A0 = 8, A1 = 9, A2 = 10, A3 = 11, A4 = 12;
constexpr uint32_t LAYOUT = 0x0A1000, BLOCK = 0x0A0000, BLOCK2 = 0x0A0010;
constexpr uint16_t ATTRIBUTE = 0x0123;

// A map cell is a long with the attribute above the tile. The writer adds 0x0400 to the attribute,
// so tile 5 becomes 0x05230005.
uint32_t entry(uint16_t tile) { return uint32_t(ATTRIBUTE | 0x0400) << 16 | tile; }

struct Drawn {
  int32_t offset;  // from the band base
  uint32_t value;
};

TEST(BandStream, ABandIsDrawnUpToTheNextBandStart) {
  // The leading flag of a command marks a band start. Offsets are row first, at 256 bytes a row
  // and 4 a column, so a block at 2, 2 lands at 520. A clear's last two numbers are its rows and
  // columns less one: 1, 2 clears two rows of three cells. A block takes 8 bytes of layout and a
  // clear 6.
  struct Case {
    const char *name;
    uint16_t streamed;
    std::function<void(RomWriter &)> layout;
    std::vector<Drawn> drawn;
    uint32_t next;     // layer_layout after the band, from LAYOUT
    uint32_t column;  // of the band base
  } cases[] = {
      {"a block, a clear, then the next band",
       0xFFC0,
       [](RomWriter &l) { l.block(true, ATTRIBUTE, 2, 2, 0, BLOCK).clear(false, 0, 0, 1, 2).block(true, ATTRIBUTE, 0, 0, 0, BLOCK2); },
       {{512 + 8, entry(5)}, {0, 0}, {4, 0}, {8, 0}, {256, 0}, {256 + 4, 0}, {256 + 8, 0}},
       14, 20},
      {"two band starts: the first command alone",
       0xFFC0,
       [](RomWriter &l) { l.block(true, ATTRIBUTE, 0, 0, 0, BLOCK).block(true, ATTRIBUTE, 0, 1, 0, BLOCK2); },
       {{0, entry(5)}},
       8, 20},
      {"the first command drawn without its band start",
       0xFFC0,
       [](RomWriter &l) { l.block(false, ATTRIBUTE, 0, 0, 0, BLOCK).block(false, ATTRIBUTE, 0, 1, 0, BLOCK2).clear(true, 9, 9, 0, 0); },
       {{0, entry(5)}, {4, entry(6)}},
       16, 20},
      {"a row offset of -1 is the row above the band",
       0xFFC0,
       [](RomWriter &l) { l.block(true, ATTRIBUTE, -1, -1, 0, BLOCK).clear(true, 9, 9, 0, 0); },
       {{-256 - 4, entry(5)}},
       8, 20},
      {"position 960 wraps the ring to column 20", 0x03C0,
       [](RomWriter &l) { l.block(true, ATTRIBUTE, 0, 0, 0, BLOCK).clear(true, 9, 9, 0, 0); }, {{0, entry(5)}}, 8, 20},
      {"position 0 is four columns on", 0x0000,
       [](RomWriter &l) { l.block(true, ATTRIBUTE, 0, 0, 0, BLOCK).clear(true, 9, 9, 0, 0); }, {{0, entry(5)}}, 8, 24},
      {"position 656 ends the ring at column 1", 656,
       [](RomWriter &l) { l.block(true, ATTRIBUTE, 0, 0, 0, BLOCK).clear(true, 9, 9, 0, 0); }, {{0, entry(5)}}, 8, 1},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    RoutineBoard b;
    quiet_layer(b, 1, 2, LAYOUT);
    b.poke16(record(1) + STREAMED, k.streamed);
    one_cell_block(b, BLOCK, 5);
    one_cell_block(b, BLOCK2, 6);
    RomWriter l(b, LAYOUT);
    k.layout(l);
    // The column is the streamed position divided by 16, plus 24, modulo 64. Position -64 gives
    // 20, 960 gives 60 + 24 = 84 and so also 20, and 656 gives 41 + 24 = 65, hence 1.
    const uint32_t base = map(2) + 4096 + 4 * k.column;
    tvn_ctx_t c = b.context(0x01311A);
    c.a[4] = record(1);
    Want w;
    for (const Drawn &d : k.drawn) put32(w.writes, base + uint32_t(d.offset), d.value);
    // One band covers four columns of 16 pixels, and the 16-bit sum wraps, so 0xFFC0 becomes 0.
    put16(w.writes, record(1) + STREAMED, uint16_t(k.streamed + 64));
    put32(w.writes, record(1) + LAYER_LAYOUT, LAYOUT + k.next);
    w.regs[A2] = LAYOUT + k.next;
    w.regs[A3] = base;
    // These registers and the 64 bytes of stack are declared as scratch, so their final contents
    // are not part of the expectation.
    w.scratch_regs = {D0, D1, D2, A0, A1};
    w.scratch_stack = 64;
    expect_call(b, Kr_01311A, c, w);
  }
}

// The due test, through a frame routine whose update puts the scroll
// position where the case wants it.
TEST(BandStream, OneBandPerCallOnceSixtyFourPixelsAhead) {
  // The lead is signed, so -1 draws nothing. At 200 one band is drawn and the lead is still 136,
  // enough for another, which has to wait for the next call.
  const struct {
    int16_t lead;
    bool drawn;
  } cases[] = {{63, false}, {64, true}, {200, true}, {-1, false}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.lead);
    RoutineBoard b;
    quiet_layer(b, 0, 1, LAYOUT);
    b.poke16(record(0) + STREAMED, 0x0100);
    scroll_to(b, 0, int16_t(0x0100 + k.lead));
    one_cell_block(b, BLOCK, 5);
    RomWriter(b, LAYOUT).block(true, ATTRIBUTE, 0, 0, 0, BLOCK).clear(true, 9, 9, 0, 0);
    const uint32_t base = map(1) + 4096 + 4 * ((0x100 / 16 + 24) & 63);
    // The cell is cleared first so that a band drawn too early would show up as a tile.
    b.poke32(base, 0);
    tvn_ctx_t c = b.context(0x014056);
    c.a[4] = record(0);
    ASSERT_EQ(b.call(Kr_014056, c).rc, 0);
    EXPECT_EQ(b.peek16(record(0) + SCROLL_POS), uint16_t(0x0100 + k.lead));
    EXPECT_EQ(int16_t(b.peek16(record(0) + SCROLL_POS) - b.peek16(record(0) + STREAMED)), k.drawn ? k.lead - 64 : k.lead);
    EXPECT_EQ(b.peek32(base), k.drawn ? entry(5) : 0u);
    EXPECT_EQ(b.peek32(record(0) + LAYER_LAYOUT), k.drawn ? LAYOUT + 8 : LAYOUT);
  }
}

// Jumps and stops, through a copy that carries them.
TEST(BandStream, JumpsContinueOrEndTheBandAndStopsFreezeTheStream) {
  constexpr uint32_t TARGET = 0x0A2000;
  // The pointer left behind tells the cases apart. A jump to a band start leaves it on the target
  // without drawing there; after any other target it rests on the stop that follows the 8-byte
  // block. D0 ends as 1 for the band start and as the stop's own number otherwise.
  struct Case {
    const char *name;
    std::function<void(RomWriter &)> layout, target;
    bool target_drawn;
    uint32_t next;
    uint16_t d0;
  } cases[] = {
      {"a jump to a band start ends the band there",
       [](RomWriter &l) { l.block(true, ATTRIBUTE, 0, 0, 0, BLOCK).jump(false, TARGET); },
       [](RomWriter &t) { t.block(true, ATTRIBUTE, 0, 1, 0, BLOCK2); }, false, TARGET, 1},
      {"a jump elsewhere draws on from its target",
       [](RomWriter &l) { l.block(true, ATTRIBUTE, 0, 0, 0, BLOCK).jump(false, TARGET); },
       [](RomWriter &t) { t.block(false, ATTRIBUTE, 0, 1, 0, BLOCK2).stop(7); }, true, TARGET + 8, 7},
      {"a stop stays where it is", [](RomWriter &l) { l.block(true, ATTRIBUTE, 0, 0, 0, BLOCK).stop(2); },
       [](RomWriter &) {}, false, LAYOUT + 8, 2},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    RoutineBoard b;
    quiet_layer(b, 3, 3, LAYOUT);
    one_cell_block(b, BLOCK, 5);
    one_cell_block(b, BLOCK2, 6);
    RomWriter l(b, LAYOUT), t(b, TARGET);
    k.layout(l);
    k.target(t);
    const uint32_t base = first_band(3);
    // Only the second block writes this cell, so it shows whether drawing went on past the jump.
    b.poke32(base + 4, 0);
    tvn_ctx_t c = b.context(0x01912E);
    c.a[4] = record(3);
    ASSERT_EQ(b.call(Kr_01912E, c).rc, 0);
    EXPECT_EQ(b.peek32(base), entry(5));
    EXPECT_EQ(b.peek32(base + 4), k.target_drawn ? entry(6) : 0u);
    EXPECT_EQ(b.peek32(record(3) + LAYER_LAYOUT), k.next);
    EXPECT_EQ(uint16_t(c.d[0]), k.d0);
    EXPECT_EQ(b.peek16(record(3) + STREAMED), 0x0000);
  }

  // A stop met again draws nothing and the stream still moves on.
  RoutineBoard b;
  quiet_layer(b, 3, 3, LAYOUT + 8);
  RomWriter(b, LAYOUT + 8).stop(2);
  // Each position is another 64 ahead, so a band is due on every call. STREAMED catches up each
  // time while the layout pointer stays on the stop.
  for (int16_t pos : {0, 64, 128}) {
    scroll_to(b, 3, pos);
    tvn_ctx_t c = b.context(0x01912E);
    c.a[4] = record(3);
    ASSERT_EQ(b.call(Kr_01912E, c).rc, 0);
    EXPECT_EQ(b.peek16(record(3) + STREAMED), uint16_t(pos));
    EXPECT_EQ(b.peek32(record(3) + LAYER_LAYOUT), LAYOUT + 8);
  }
}

// Each copy of the streamer carries some commands and gives up on the rest.
// The inits stream from their own layout address, the frame routines from
// the record's.
TEST(BandStream, EachCopyGivesUpOnTheCommandsItDoesNotCarry) {
  enum Shape { KIND_0, KIND_2, KIND_5, CLEAR_ALONE, CLEAR_THEN_BLOCK, TWO_CLEARS, JUMP, STOP };
  constexpr uint32_t TARGET = 0x0A2000;
  // The closing command carries the band start flag, so the band ends after the commands under
  // test and that last command is not run. The middle commands have the flag off to stay in the
  // same band. A jump or stop stands alone as the first command.
  const auto write = [](RomWriter &l, Shape s) {
    switch (s) {
      case KIND_0: l.block(true, ATTRIBUTE, 0, 0, 0, BLOCK).clear(true, 0, 0, 0, 0); break;
      case KIND_2: l.block(true, ATTRIBUTE, 0, 0, 2, BLOCK).clear(true, 0, 0, 0, 0); break;
      case KIND_5: l.block(true, ATTRIBUTE, 0, 0, 5, BLOCK).clear(true, 0, 0, 0, 0); break;
      case CLEAR_ALONE: l.clear(true, 0, 0, 0, 0).clear(true, 0, 0, 0, 0); break;
      case CLEAR_THEN_BLOCK: l.clear(true, 0, 0, 0, 0).block(false, ATTRIBUTE, 0, 0, 0, BLOCK).clear(true, 0, 0, 0, 0); break;
      case TWO_CLEARS: l.clear(true, 0, 0, 0, 0).clear(false, 0, 1, 0, 0).clear(true, 0, 0, 0, 0); break;
      case JUMP: l.jump(true, TARGET); break;
      case STOP: l.stop(3); break;
    }
  };
  // Each shape is paired with its expected return code. A shape missing from a row is not tried,
  // so the row says nothing about it; kind 5 with Kr_014056 is one such pair.
  struct Case {
    const char *name;
    tvn_native_fn fn;
    uint32_t layout;  // 0: the record's, at LAYOUT
    std::vector<std::pair<Shape, int>> shapes;
  } cases[] = {
      {"everything, through the writer table", Kr_01311A, 0,
       {{KIND_0, 0}, {KIND_2, 0}, {KIND_5, 0}, {CLEAR_ALONE, 0}, {TWO_CLEARS, 0}, {JUMP, 0}, {STOP, 0}}},
      {"kind 0 and clears when due", Kr_014056, 0,
       {{KIND_0, 0}, {KIND_2, -1}, {CLEAR_THEN_BLOCK, 0}, {JUMP, -1}, {STOP, -1}}},
      {"a lone clear", Kr_013E24, 0x013E5C,
       {{CLEAR_ALONE, 0}, {KIND_0, -1}, {CLEAR_THEN_BLOCK, -1}, {TWO_CLEARS, -1}, {JUMP, -1}, {STOP, -1}}},
      {"clears", Kr_0191F0, 0x019224, {{CLEAR_ALONE, 0}, {TWO_CLEARS, 0}, {KIND_0, -1}, {CLEAR_THEN_BLOCK, -1}, {JUMP, -1}}},
      {"everything, every kind", Kr_014A04, 0x014A50, {{KIND_0, 0}, {KIND_5, 0}, {JUMP, 0}, {STOP, 0}, {TWO_CLEARS, 0}}},
      {"the writer table's carried writers", Kr_01912E, 0,
       {{KIND_0, 0}, {KIND_2, 0}, {KIND_5, -1}, {JUMP, 0}, {STOP, 0}, {CLEAR_THEN_BLOCK, 0}}},
      {"no band at all", Kr_014A2A, 0, {{KIND_0, -1}, {CLEAR_ALONE, -1}}},
      {"no band at all, eased", Kr_018DF4, 0, {{KIND_0, -1}, {CLEAR_ALONE, -1}}},
  };
  for (const Case &k : cases) {
    for (const auto &[shape, rc] : k.shapes) {
      SCOPED_TRACE(testing::Message() << k.name << ", shape " << shape);
      RoutineBoard b;
      quiet_layer(b, 1, 1, LAYOUT);
      b.poke16(0x4000B4, 0);  // the drifting layer keeps drifting
      one_cell_block(b, BLOCK, 5);
      // The target holds a band start of its own, so the jump shape has something valid to arrive
      // at.
      RomWriter(b, TARGET).block(true, ATTRIBUTE, 0, 0, 0, BLOCK);
      // An init reads its layout from a fixed address, so the commands must be written there;
      // writing them at LAYOUT would leave it reading other data.
      RomWriter l(b, k.layout ? k.layout : LAYOUT);
      write(l, shape);
      tvn_ctx_t c = b.context(0x0);
      c.a[4] = record(1);
      EXPECT_EQ(b.call(k.fn, c).rc, rc);
    }
  }
}

// A writer table entry that names no writer gives up where the table is read.
TEST(BandStream, AnEntryOfTheWriterTableThatIsNoWriterGivesUp) {
  for (tvn_native_fn fn : {Kr_01311A, Kr_01912E}) {
    RoutineBoard b;
    quiet_layer(b, 1, 1, LAYOUT);
    // The table has one long per block kind, so this replaces the entry for kind 2. Both routines
    // handle kind 2 with the table intact, as the test above shows, so the -1 comes from the
    // changed entry alone.
    b.rom32(0x0130D4 + 4 * 2, 0x012345);
    one_cell_block(b, BLOCK, 5);
    RomWriter(b, LAYOUT).block(true, ATTRIBUTE, 0, 0, 2, BLOCK).clear(true, 0, 0, 0, 0);
    tvn_ctx_t c = b.context(0);
    c.a[4] = record(1);
    EXPECT_EQ(b.call(fn, c).rc, -1);
  }
}

}  // namespace
