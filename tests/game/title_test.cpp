// The title: the logo's offsets and its zoom, the notice text, the title's
// palette blocks, fades and sequence, and the sprite line of an object.
#include <gtest/gtest.h>

#include <vector>

#include "native/kr_routines.h"
#include "tests/game/palette_queue.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"
#include "tests/game/task_pass.h"

namespace {

// Runs the native title routines on a board whose ROM and RAM each test fills itself, then
// compares registers, text cells, queued palette entries and sprite requests with values worked
// out from the inputs. Simple routines get one call from a fresh context. The two that spread over
// frames are parked in a task slot at their resume address and stepped a frame at a time until
// control reaches their caller. Palette checks rest on a small fake colour ROM, which has to be
// written before a routine queues colours, and on a queue emptied before each pass so that its
// contents belong to that pass.
constexpr uint32_t LAYER2_DEPTH = 0x4000D0, LAYER3_DEPTH = 0x4000D2, FLIP = 0x4022AF;
constexpr uint32_t LAYER2_Y = 0x4000BC, LAYER3_Y = 0x4000C4;
constexpr uint32_t TEXT_ROW = 128;
constexpr uint16_t COPY = 0, TOWARD = 1;

// 24.8 units of a product.
constexpr uint32_t units(int32_t v) { return uint32_t(v * 256); }

// ---- Logo offsets ------------------------------------------------------------------

TEST(Title, LogoOffsetsFromTheDepthBytes) {
  // The list d is matched to D0 upwards by position, so a two-value case expects just D0 and D1.
  struct Case {
    const char *what;
    tvn_native_fn fn;
    uint8_t c, e, flip;
    std::vector<uint32_t> d;  // D0, D1, ...
  };
  // Depth c belongs to layer 2 and e to layer 3. In the first two routines the 226 factor takes
  // half the depth, rounded down: 3 gives 1, 255 gives 127. For layer 3 alone an odd depth adds
  // 256 before scaling, so 5 gives 2 * 226 + 256 = 708. Flipping is not always a plain negation:
  // 211 becomes -131 and 215 becomes -135. Flip values 1 and 0x80 both count as flipped.
  const Case cases[] = {
      {"both layers", Kr_0ABAF4, 3, 5, 0, {units(3 * 175), units(1 * 226), units(5 * 171), units(2 * 226)}},
      {"both layers, flipped", Kr_0ABAF4, 3, 5, 1, {units(3 * -175), units(1 * -226), units(5 * -171), units(2 * -226)}},
      {"both layers at the top depth", Kr_0ABAF4, 255, 254, 0,
       {units(255 * 175), units(127 * 226), units(254 * 171), units(127 * 226)}},
      {"layer 3, odd depth", Kr_0ABB78, 9, 5, 0, {units(5 * 211), units(2 * 226 + 256)}},
      {"layer 3, even depth", Kr_0ABB78, 9, 6, 0, {units(6 * 211), units(3 * 226)}},
      {"layer 3, odd depth, flipped", Kr_0ABB78, 9, 5, 0x80, {units(5 * -131), units(-(2 * 226) - 256)}},
      {"the zoom's offsets", Kr_0ABC4E, 3, 5, 0, {units(3 * 215), units(5 * 211)}},
      {"the zoom's offsets, flipped", Kr_0ABC4E, 3, 5, 1, {units(3 * -135), units(5 * -131)}},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    b.poke8(LAYER2_DEPTH, k.c);
    b.poke8(LAYER3_DEPTH, k.e);
    b.poke8(FLIP, k.flip);
    Want w;
    for (size_t n = 0; n < k.d.size(); n++) w.regs[int(n)] = k.d[n];
    expect_call(b, k.fn, b.context(0), w);
  }
}

// ---- Text ----------------------------------------------------------------------------

constexpr uint32_t NOTICE_TEXTS[] = {0x0ABCBC, 0x0ABCE6, 0x0ABD10, 0x0ABD36};

// Stores the text byte by byte in ROM and then its NUL, which the loop stops short of; the
// printing routine needs it to find the end.
void put_text(RoutineBoard &b, uint32_t at, const char *s) {
  for (; *s; s++) b.rom8(at++, uint8_t(*s));
  b.rom8(at, 0);
}

TEST(Title, NoticeTextByRegionWord) {
  struct Case {
    uint16_t region;
    int text;  // of the first three
    uint32_t cell;
  };
  // Words 0, 1 and 5 pick the first text, 2 and 6 the second, 3, 4 and 7 the third. The second
  // text starts one row higher, 0x80 bytes before the others. The fourth text is expected in every
  // case, at a cell of its own.
  const Case cases[] = {{0, 0, 0x61C10A}, {5, 0, 0x61C10A}, {1, 0, 0x61C10A}, {2, 1, 0x61C08A},
                        {6, 1, 0x61C08A}, {3, 2, 0x61C10A}, {4, 2, 0x61C10A}, {7, 2, 0x61C10A}};
  const char *const TEXTS[] = {"AB", "CDE", "FG", "XYZ"};
  for (const Case &k : cases) {
    SCOPED_TRACE(k.region);
    RoutineBoard b;
    b.rom16(0x00FFFE, k.region);
    for (int n = 0; n < 4; n++) put_text(b, NOTICE_TEXTS[n], TEXTS[n]);
    Want w;
    // The text runs down the screen: "AB" at 0x61C10A puts 0x2041 there and 0x2042 at 0x61C18A,
    // one row of 128 bytes further.
    auto print = [&](const char *s, uint32_t cell) {
      for (; *s; s++, cell += TEXT_ROW) put16(w.writes, cell, uint16_t(0x2000 | uint8_t(*s)));
    };
    print(TEXTS[k.text], k.cell);
    print(TEXTS[3], 0x61C286);
    w.scratch_regs = {0, 1, 8, 9};
    w.scratch_stack = 4;
    tvn_ctx_t c = b.context(0x0ABC8C);
    expect_call(b, Kr_0ABC8C, c, w);
    // D1 is listed as scratch above, so a direct call is made to look at its low word.
    b.call(Kr_0ABC8C, c);
    EXPECT_EQ(c.d[1] & 0xFFFF, 0x2000u) << "the attribute, the NUL in the low byte";
  }
}

// Cells of a rectangle of rows x cells from `first`, leftward in each row.
Bytes cleared(uint32_t first, int rows, int cells) {
  // Cells are words, so going left subtracts 2: the first row from 0x61C00A covers 0x61C00A, 08,
  // 06 and 04.
  Bytes out;
  for (int r = 0; r < rows; r++)
    for (int k = 0; k < cells; k++) put16(out, first + TEXT_ROW * uint32_t(r) - 2u * uint32_t(k), 0);
  return out;
}

TEST(Title, TextAreaClearTakes28RowsOf4Cells) {
  RoutineBoard b;
  // A nonzero fill makes the written zeros differ from what was there before.
  b.fill(0x61C000, 0x2000, 0x55);
  Want w;
  w.writes = cleared(0x61C00A, 28, 4);
  // D0 and D1 end with the row and cell counts in their low words. A0 ends one row past the last
  // cleared one, at 0x61CE0A.
  w.regs = {{0, low_word(0xD0D0D0D0, 28)}, {1, low_word(0xD0D0D0D1, 4)}, {8, 0x61C00A + 28 * TEXT_ROW}};
  expect_call(b, Kr_0ABD4C, b.context(0x0ABD4C), w);
}

// ---- Palette blocks ------------------------------------------------------------

// Colour tables whose first words convert to distinct entries.
constexpr uint32_t BASE = 0x0AC068, TABLE_A = 0x0AC0A6, TABLE_B = 0x0AC38E, TABLE_C = 0x0AC3CC, TABLE_D = 0x0AC40A;
// The position in this list fixes a table's test colour, both where the ROM is written and where
// the expected entry is computed, so the two must use the same order.
constexpr uint32_t TABLES[] = {BASE, TABLE_A, TABLE_B, TABLE_C, TABLE_D};

// The entry that colour table t's first word becomes.
uint32_t first_of(uint32_t t) {
  // Positions give 0x11 to 0x55; the 0 returned for an unknown address therefore matches no table.
  for (uint32_t n = 0; n < 5; n++)
    if (TABLES[n] == t) return 0x11 * (n + 1);
  return 0;
}

// Builds just enough colour ROM to tell the tables apart by their first word. With the red and
// green terms zero, the blue term alone decides the entry: TABLE_B holds 3, which looks up
// 0x002AB4 and gives 0x33.
void tables(RoutineBoard &b) {
  b.rom32(0x0029A8, 0);  // red and green terms of index 0
  b.rom32(0x002A28, 0);
  for (uint32_t n = 0; n < 5; n++) {
    b.rom16(TABLES[n], uint16_t(n + 1));  // blue only
    b.rom32(0x002AA8 + 4 * (n + 1), 0x11 * (n + 1));
  }
  clear_queue(b);
}

// The count defaults to 30 because the 0x0404 block, with 14, is the one exception in these tests.
struct Block {
  uint16_t offset;
  uint32_t table;
  uint16_t count = 30;
};

// Gives the blocks of one call a shared type and step and keeps their order, which matters because
// the queue is compared as a sequence.
std::vector<QueuedEntry> entries(uint16_t type, uint16_t step, std::vector<Block> blocks) {
  std::vector<QueuedEntry> out;
  for (const Block &k : blocks) out.push_back({type, k.count, k.offset, step, first_of(k.table)});
  return out;
}

TEST(Title, PaletteBlocksAndFades) {
  struct Case {
    const char *what;
    tvn_native_fn fn;
    uint16_t colour_set;  // the word at 0x40230C
    std::vector<QueuedEntry> want;
  };
  // Copies carry step 0, fades a step of 4 or 8. The colour set matters to the first routine: set
  // 4 uses BASE for the blocks at 0x2384 and 0x2404, set 3 uses TABLE_A and TABLE_B. The remaining
  // rows pass 0.
  const Case cases[] = {
      {"title colours, set 4", Kr_0ABD5E, 4,
       entries(COPY, 0, {{0x2384, BASE}, {0x2404, BASE}, {0x2304, BASE}, {0x2484, BASE}, {0x0404, BASE, 14}})},
      {"title colours, another set", Kr_0ABD5E, 3,
       entries(COPY, 0, {{0x2384, TABLE_A}, {0x2404, TABLE_B}, {0x2304, BASE}, {0x2484, BASE}, {0x0404, BASE, 14}})},
      {"0x0ABE44", Kr_0ABE44, 0, entries(TOWARD, 4, {{0x2484, TABLE_C}, {0x0404, TABLE_D, 14}})},
      {"0x0ABEB0", Kr_0ABEB0, 0, entries(TOWARD, 8, {{0x2484, TABLE_C}, {0x0404, TABLE_D, 14}})},
      {"0x0ABE86", Kr_0ABE86, 0, entries(TOWARD, 8, {{0x2384, TABLE_A}, {0x2404, TABLE_B}})},
      {"0x0ABFBA", Kr_0ABFBA, 0,
       entries(TOWARD, 4, {{0x2384, BASE}, {0x2404, BASE}, {0x2484, BASE}, {0x0404, BASE, 14}})},
      {"0x0ABEDA", Kr_0ABEDA, 0, entries(COPY, 0, {{0x2384, TABLE_A}, {0x2404, TABLE_B}})},
      {"0x0ABF00", Kr_0ABF00, 0, entries(COPY, 0, {{0x2484, TABLE_C}, {0x0404, TABLE_D, 14}})},
      {"0x0AC00C", Kr_0AC00C, 0,
       entries(COPY, 0, {{0x2304, BASE}, {0x2384, BASE}, {0x2404, BASE}, {0x2484, BASE}, {0x0404, BASE, 14}})},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    tables(b);
    b.poke16(0x40230C, k.colour_set);
    tvn_ctx_t c = b.context(0);
    const uint32_t sp = c.a[7];
    ASSERT_EQ(b.call(k.fn, c).rc, 0);
    EXPECT_EQ(queued(b), k.want);
    // The routine has popped its 4-byte return address.
    EXPECT_EQ(c.a[7], sp + 4);
    EXPECT_EQ(c.d[0] & 0xFFFF, k.want.back().offset) << "the last block's registers";
    EXPECT_EQ(c.d[1] & 0xFFFF, k.want.back().count);
  }
}

// ---- Tasks -------------------------------------------------------------------------

constexpr uint32_t CALLER = 0x0C1230;

// A task parked in slot 1 in its routine's wait at `resume`, its routine
// entered with A7 at r (where its caller's return address is) and registers
// regs; each frame() runs one frame of it natively.
struct ParkedTask {
  Pass p;
  tvn_native_fn fn;
  uint32_t entry;

  // The caller's address must lie at r, since the routine's final return takes it from there and
  // frame() then reports it as pc.
  ParkedTask(tvn_native_fn f, uint32_t e, uint32_t resume, const uint32_t (&regs)[15]) : fn(f), entry(e) {
    const uint32_t r = slot(1) + 480;
    p.b.poke32(r, CALLER);
    p.park(1, r, regs, resume);
  }

  // One pass: the task in slot 0 starts the routine and waits, the parked
  // task resumes. Returns pc: the main loop's while the parked task waits
  // again, its caller's once it is done.
  uint32_t frame() {
    // Slot 0 is set up again for each frame, because the previous pass left its task waiting
    // inside the routine.
    p.b.poke16(slot(0), 0xFFFF);
    p.b.poke32(CURRENT_TASK, slot(0) + 2);
    tvn_ctx_t c = p.running(entry);
    EXPECT_EQ(p.b.call(fn, c).rc, 0);
    return c.pc;
  }
};

TEST(Title, LogoZoomRuns63FramesAndClearsTheTextInThe43rd) {
  uint32_t regs[15] = {};
  // D7 counts down to zero inclusive, so 62 gives 63 frames.
  regs[7] = 62;
  ParkedTask t(Kr_0ABBE6, 0x0ABBE6, 0x0ABBF2, regs);
  RoutineBoard &b = t.p.b;
  tables(b);
  b.poke8(LAYER2_DEPTH, 0);
  b.poke8(LAYER3_DEPTH, 0);
  b.poke8(FLIP, 0);
  b.fill(0x61C000, 0x2000, 0x55);
  int frames = 0;
  // The limit of 70 ends the loop if the task never returns to its caller; the frame count below
  // then fails.
  for (uint32_t pc = MAIN_LOOP_RETURN; pc == MAIN_LOOP_RETURN && frames < 70;) {
    clear_queue(b);
    pc = t.frame();
    frames++;
    SCOPED_TRACE(frames);
    // The depth grows by 4 a frame, reaching 252 in the 63rd. That frame then leaves 255 in both
    // bytes, so the byte checks apply just while the task still waits.
    const uint8_t depth = uint8_t(4 * frames);
    if (pc == MAIN_LOOP_RETURN) {
      EXPECT_EQ(b.peek8(LAYER2_DEPTH), depth);
      EXPECT_EQ(b.peek8(LAYER3_DEPTH), depth);
      // The saved frame begins 66 bytes below the routine's entry stack; its 15 registers fill 60
      // bytes and the resume address follows.
      EXPECT_EQ(b.peek32(slot(1) + 480 - 66 + 60), 0x0ABBF2u) << "waits again";
    }
    EXPECT_EQ(b.peek32(LAYER2_Y), units(depth * 215) - 0xA80000);
    EXPECT_EQ(b.peek32(LAYER3_Y), units(depth * 211) - 0xB00000);
    EXPECT_EQ(b.peek16(0x61C00A), frames >= 43 ? 0 : 0x5555);
    EXPECT_EQ(queued(b).front(), (QueuedEntry{TOWARD, 30, 0x2384, 4, first_of(BASE)})) << "the fade step first";
  }
  EXPECT_EQ(frames, 63);
  EXPECT_EQ(b.peek8(LAYER2_DEPTH), 255);
  EXPECT_EQ(b.peek8(LAYER3_DEPTH), 255);
  // The closing 255 is not carried into the offsets: 252 * 215 * 256 - 0xA80000 = 0x2BA400.
  EXPECT_EQ(b.peek32(LAYER2_Y), units(252 * 215) - 0xA80000) << "set from the last step's depth";
  const std::vector<QueuedEntry> q = queued(b);
  ASSERT_EQ(q.size(), 9u) << "four fade steps, then the five base blocks";
  EXPECT_EQ(q[4], (QueuedEntry{COPY, 30, 0x2304, 0, first_of(BASE)}));
  EXPECT_EQ(q[8], (QueuedEntry{COPY, 14, 0x0404, 0, first_of(BASE)}));
}

TEST(Title, LogoZoomStartedLeavesTheFrameToTheNextTask) {
  Pass p;
  p.b.poke8(LAYER2_DEPTH, 7);
  tvn_ctx_t c = p.running(0x0ABBE6);
  ASSERT_EQ(p.b.call(Kr_0ABBE6, c).rc, 0);
  EXPECT_EQ(c.pc, MAIN_LOOP_RETURN) << "the pass goes on; the task resumes interpreted";
  // Again the resume address comes after 60 bytes of saved registers.
  EXPECT_EQ(p.b.peek32(saved_sp(p.b, 0) + 60), 0x0ABBF2u);
  EXPECT_EQ(saved_reg(p.b, 0, 7) & 0xFFFF, 62u);
  EXPECT_EQ(p.b.peek8(LAYER2_DEPTH), 7) << "nothing before the first wait";
}

TEST(Title, PaletteSequenceFadesBlock1EntryByEntry) {
  uint32_t regs[15] = {};
  regs[7] = 11;        // D7: the entries left
  regs[9] = 0x0ABF5A;  // A1: the first entry, whose count word (0) D6 holds
  // Entry k: count (0 for most: one frame), step k + 1, colours of table k % 5.
  const uint16_t COUNTS[12] = {0, 2, 0, 0, 1, 0, 0, 0, 0, 0, 0, 3};
  // The counts add 6 repeats to the 12 entries, so 18 fades are expected. Entry 1, with count 2,
  // queues step 2 toward TABLE_A in three successive frames.
  std::vector<QueuedEntry> want;
  ParkedTask t(Kr_0ABF26, 0x0ABF26, 0x0ABF38, regs);
  RoutineBoard &b = t.p.b;
  tables(b);
  for (uint32_t k = 0; k < 12; k++) {
    b.rom16(0x0ABF5A + 8 * k, COUNTS[k]);
    b.rom16(0x0ABF5A + 8 * k + 2, uint16_t(k + 1));
    b.rom32(0x0ABF5A + 8 * k + 4, TABLES[k % 5]);
    for (int n = 0; n <= COUNTS[k]; n++) want.push_back({TOWARD, 30, 0x2384, uint16_t(k + 1), first_of(TABLES[k % 5])});
  }
  std::vector<QueuedEntry> got;
  uint32_t pc = MAIN_LOOP_RETURN;
  while (pc == MAIN_LOOP_RETURN && got.size() < 40) {
    clear_queue(b);
    pc = t.frame();
    for (const QueuedEntry &e : queued(b)) got.push_back(e);
  }
  EXPECT_EQ(pc, CALLER);
  EXPECT_EQ(got, want) << "count + 1 frames an entry";
}

// ---- Sprite line ---------------------------------------------------------------

constexpr uint32_t COUNT = 0x4056E6, KEY_PTR = 0x4056E8, REQUEST_PTR = 0x4056EC;
// Areas the test picks for the output and hands over through the two pointers: 4 bytes a key, 20 a
// request. The 27 keys end well before the counters at 0x4056E6.
constexpr uint32_t KEYS = 0x405000, REQUESTS = 0x405800;
constexpr uint32_t OBJECT = 0x413C08;

// Sets up an object with a line from x0,y0 to x1,y1 in 16.16 fixed point, empty output lists and
// 28 sprite records in ROM.
struct Line {
  RoutineBoard b;
  Line(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    b.poke32(OBJECT + 96, uint32_t(x0));
    b.poke32(OBJECT + 100, uint32_t(y0));
    b.poke32(OBJECT + 104, uint32_t(x1));
    b.poke32(OBJECT + 108, uint32_t(y1));
    // The count is kept one below the number of sprites, so 0xFFFF stands for none and 26 for 27.
    b.poke16(COUNT, 0xFFFF);
    b.poke32(KEY_PTR, KEYS);
    b.poke32(REQUEST_PTR, REQUESTS);
    // Key and frame differ from record to record, so a request can be traced back to the record it
    // came from.
    for (uint32_t k = 0; k < 28; k++) {  // definition, key, frame, zoom, colour
      const uint32_t r = 0x0AED2A + 12 * k;
      b.rom32(r, 0x0C0000 + k);
      b.rom16(r + 4, uint16_t(k + 1));
      b.rom16(r + 6, uint16_t(k));
      b.rom16(r + 8, 0x100);
      b.rom16(r + 10, 0x120);
    }
  }
  tvn_ctx_t run() {
    tvn_ctx_t c = b.context(0x0AC706);
    c.a[4] = OBJECT;
    EXPECT_EQ(b.call(Kr_0AC706, c).rc, 0);
    return c;
  }
};

TEST(Title, SpriteLineStepsAre24thsTruncatedTowardZero) {
  // The -25 case tells truncation from rounding down: -25 / 24 must give -1, not -2. Likewise
  // -0x180001 / 24 drops its remainder and gives -0x10000.
  const struct {
    int32_t from, to, step;
  } cases[] = {{0x100000, 0x280000, 0x10000}, {0, -25, -1}, {0, 25, 1}, {0x180001, 0, -0x10000}, {5, 5, 0}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.to - k.from);
    Line l(k.from, 0, k.to, 0);
    l.run();
    EXPECT_EQ(int32_t(l.b.peek32(OBJECT + 112)), k.step);
    // The sum is step * 24 modulo 2^32, so a step of -1 leaves 0xFFFFFFE8.
    EXPECT_EQ(l.b.peek32(OBJECT + 120), uint32_t(28 - 4) * uint32_t(k.step)) << "summed for every record after the fourth";
  }
}

TEST(Title, SpriteLineDrawsFourAtTheStartThenOneEach24thUpTo23) {
  Line l(0x00100000, 0x00200000, 0x00280000, 0x00080000);  // 16,32 to 40,8
  const tvn_ctx_t c = l.run();
  ASSERT_EQ(l.b.peek16(COUNT), 26) << "27 sprites";
  for (uint32_t k = 0; k < 27; k++) {
    SCOPED_TRACE(k);
    const uint32_t r = REQUESTS + 20 * k;
    // Records 0 to 3 stay at the start and record 4 is one step along. Record 26 is 23 steps
    // along, at 39,9, just short of the end point.
    const uint16_t along = uint16_t(k < 4 ? 0 : k - 3);
    EXPECT_EQ(l.b.peek16(r + 6), 16 + along);
    EXPECT_EQ(l.b.peek16(r + 8), 32 - along);
    EXPECT_EQ(l.b.peek16(r + 10), k) << "the record's frame";
    EXPECT_EQ(l.b.peek32(r + 12), 0x0C0000 + k);
    EXPECT_EQ(l.b.peek16(KEYS + 4 * k + 2), k + 1) << "the record's key";
  }
  EXPECT_EQ(c.a[2], 0x0AED2Au + 28 * 12) << "the 28th read, not drawn";
  // The position has still advanced for the undrawn record, to the end point 40,8.
  EXPECT_EQ(c.d[0] & 0xFFFF, 16u + 24);
  EXPECT_EQ(c.d[1] & 0xFFFF, 32u - 24);
  EXPECT_EQ(c.d[5] & 0xFFFF, 27u);
}

}  // namespace
