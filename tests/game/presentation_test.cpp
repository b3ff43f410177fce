// The presentation screen with side panels: set-up, the trailing items, the
// word and the message, the side panels, sprite chains and particles, the
// palette steps and the step of a frame.
#include <gtest/gtest.h>

#include <vector>

#include "native/kr_routines.h"
#include "tests/game/palette_queue.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"
#include "tests/game/task_pass.h"

namespace {

constexpr uint32_t A2 = 0x40A100;  // the screen's locals lie below it
constexpr uint32_t CAMERA_X = 0x405698;
// Byte step from one text cell to the cell below it; neighbours in a row are 2 bytes apart. The
// word on this screen runs downwards, so its letter n sits at the first cell + 128 * n.
constexpr uint32_t TEXT_ROW = 128;
constexpr uint16_t COPY = 0, TOWARD = 1, DARKEN = 2;

// Locals are named by their distance below A2, so a larger offset is a lower address. L(104) is
// the lowest byte that the fixtures clear, and a word at L(4) occupies A2 - 4 and A2 - 3.
constexpr uint32_t L(uint32_t offset) { return A2 - offset; }

// A screen's locals with A2 set, the sprite lists empty.
struct Screen {
  RoutineBoard b;
  Screen() {
    b.fill(L(104), 104, 0);
    b.poke32(CAMERA_X, 0);
    // A flat list starts with a long pointing to its next free request, then a word holding the
    // count minus 1; the 20-byte requests follow at + 6. Empty is therefore pointer = list + 6 and
    // count word 0xFFFF. Some lists lie back to back: 0x4065BE is 0x406338 + 6 + 32 * 20, so the
    // first one is full at 32 requests.
    for (uint32_t list : {0x406338u, 0x4065BEu, 0x406664u, 0x407576u, 0x407F7Cu, 0x408982u}) {
      b.poke32(list, list + 6);
      b.poke16(list + 4, 0xFFFF);
    }
    // The depth-sorted list keeps its parts apart: this count word, again minus 1, then pointers
    // to the 4-byte key entries at 0x405000 and to the 20-byte requests at 0x405800. sorted_list()
    // reads those two areas directly, so it must stay in step with the addresses set here.
    b.poke16(0x4056E6, 0xFFFF);
    b.poke32(0x4056E8, 0x405000);
    b.poke32(0x4056EC, 0x405800);
    clear_queue(b);
  }
  tvn_ctx_t context(uint32_t entry) {
    tvn_ctx_t c = b.context(entry);
    c.a[2] = A2;
    return c;
  }
  // A wrong return code is reported without ending the test, and the context comes back as the
  // routine left it, so callers can check registers as well as memory. Tests that set registers
  // beyond A2 use context() and call the routine themselves.
  tvn_ctx_t run(tvn_native_fn fn, uint32_t entry, int rc = 0) {
    tvn_ctx_t c = context(entry);
    EXPECT_EQ(b.call(fn, c).rc, rc);
    return c;
  }
};

// A flat list's request n: x, y, colour, zoom, frame, definition, draw.
struct Flat {
  uint16_t x, y, colour, zoom, frame;
  uint32_t definition, draw;
};

// Lets EXPECT_EQ compare whole vectors, so one check covers the number of requests, their order
// and their contents.
bool operator==(const Flat &a, const Flat &b) {
  return a.x == b.x && a.y == b.y && a.colour == b.colour && a.zoom == b.zoom && a.frame == b.frame &&
         a.definition == b.definition && a.draw == b.draw;
}

// Walks from the first request to the next free one and puts the memory order (zoom at + 2, colour
// at + 4, then x and y) into the order of Flat. The count word is checked separately against the
// pointer: adding 1 in 16 bits turns the empty 0xFFFF into 0.
std::vector<Flat> flat_list(RoutineBoard &b, uint32_t list) {
  std::vector<Flat> out;
  for (uint32_t r = list + 6; r < b.peek32(list); r += 20)
    out.push_back({b.peek16(r + 6), b.peek16(r + 8), b.peek16(r + 4), b.peek16(r + 2), b.peek16(r + 10),
                   b.peek32(r + 12), b.peek32(r + 16)});
  EXPECT_EQ(uint16_t(b.peek16(list + 4) + 1), out.size()) << "the count word";
  return out;
}

// The depth-sorted list's requests, with their keys.
struct Sorted {
  uint16_t key, x, y, frame;
  uint32_t definition;
};

bool operator==(const Sorted &a, const Sorted &b) {
  return a.key == b.key && a.x == b.x && a.y == b.y && a.frame == b.frame && a.definition == b.definition;
}

// Entries are returned in the order they were added, not by key: key entry n is paired with
// request n. Only the second word of a key entry is read. The 16-bit sum makes the empty count
// 0xFFFF give no turns of the loop.
std::vector<Sorted> sorted_list(RoutineBoard &b) {
  std::vector<Sorted> out;
  for (uint32_t n = 0; n < uint16_t(b.peek16(0x4056E6) + 1); n++) {
    const uint32_t r = 0x405800 + 20 * n;
    out.push_back({b.peek16(0x405000 + 4 * n + 2), b.peek16(r + 6), b.peek16(r + 8), b.peek16(r + 10), b.peek32(r + 12)});
  }
  return out;
}

// ---- Set-up and items ----------------------------------------------------------------

TEST(Presentation, SetUpSpreadsTheItemsAndTakesTheDigitsTables) {
  struct Case {
    const char *what;
    uint16_t left, right;
    int32_t dx, dy;  // item 0's distance from the goal
    int32_t d, g;
    uint16_t digit;
  };
  // One step is the distance divided by 22: 2200 / 22 = 100 and -220 / 22 = -10. The second case
  // tells truncation from rounding down, since -23 / 22 must give -1 and not -2. The digit is the
  // larger of the two counters, whichever side it is on.
  const Case cases[] = {
      {"the larger counter", 3, 5, 2200, -220, 100, -10, 5},
      {"distances truncated toward zero", 9, 2, -23, 45, -1, 2, 9},
      {"counters 0 and 0: digit 0, the longs before the tables", 0, 0, 0, 0, 0, 0, 0},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    Screen s;
    s.b.poke16(L(20), k.left);
    s.b.poke16(L(22), k.right);
    s.b.poke32(L(50), uint32_t(0x3000 + k.dx));
    s.b.poke32(L(54), uint32_t(2048 + k.dy));
    s.b.rom16(0x0A6C2A, 1);  // the items' palette colours
    // The tables are indexed by digit - 1, so filling starts at -1 to give digit 0 the long just
    // before each table. Long n holds its base + n + 1, which makes the value read for a digit
    // simply base + digit.
    for (int32_t n = -1; n < 10; n++) {
      s.b.rom32(uint32_t(0x0A7530 + 4 * n), 0x0A8000u + uint32_t(n + 1));
      s.b.rom32(uint32_t(0x0A6C86 + 4 * n), 0x0A9000u + uint32_t(n + 1));
    }
    const tvn_ctx_t c = s.run(Kr_0A6310, 0x0A6310);
    EXPECT_EQ(int32_t(s.b.peek32(L(88))), k.d);
    EXPECT_EQ(int32_t(s.b.peek32(L(92))), k.g);
    const uint32_t X[] = {50, 60, 70, 80}, Y[] = {54, 64, 74, 84}, AGE[] = {42, 56, 66, 76};
    // Item n starts 4n steps farther out than item 0 and is 40n older. An item loses 10 of its age
    // with each step, so item 0 needs 220 / 10 = 22 steps and item 3 needs 340 / 10 = 34, which is
    // exactly its distance of 22 + 12 steps.
    for (int n = 0; n < 4; n++) {
      EXPECT_EQ(int32_t(s.b.peek32(L(X[n]))), 0x3000 + k.dx + 4 * n * k.d) << "item " << n;
      EXPECT_EQ(int32_t(s.b.peek32(L(Y[n]))), 2048 + k.dy + 4 * n * k.g) << "item " << n;
      EXPECT_EQ(s.b.peek16(L(AGE[n])), 220 + 40 * n);
    }
    // This cell is 0x61C8A8 + 5 * 128, right below the five letters of the word. The digit is
    // stored as its character code with 0x2000 in the upper bits.
    EXPECT_EQ(s.b.peek16(0x61CB28), 0x2000 | ('0' + k.digit));
    EXPECT_EQ(c.d[6] & 0xFFFF, uint16_t(k.digit - 1));
    EXPECT_EQ(s.b.peek32(L(34)), 0x0A8000u + k.digit);
    EXPECT_EQ(s.b.peek32(L(38)), 0x61C10Eu);
    EXPECT_EQ(s.b.peek16(L(40)), 0);
    EXPECT_EQ(s.b.peek32(L(96)), 0x0A9000u + k.digit);
    const std::vector<QueuedEntry> q = queued(s.b);
    ASSERT_EQ(q.size(), 4u);
    const uint16_t OFFSETS[] = {0x4904, 0x4A04, 0x4A84, 0x4B04};
    for (int n = 0; n < 4; n++) {
      EXPECT_EQ(q[n].offset, OFFSETS[n]);
      EXPECT_EQ(q[n].type, COPY);
      EXPECT_EQ(q[n].count, 30);
    }
    // Only the upper half is checked. It is the sign of 8g: g = -10 gives 0xFFFF and g = 2 gives
    // 0.
    EXPECT_EQ(c.d[0] >> 16, uint32_t(8 * k.g) >> 16) << "D0 took 8g";
  }
}

TEST(Presentation, ItemsDrawnWhileYoungEnoughThenAgedAndMoved) {
  struct Item {
    uint16_t age;
    bool drawn;
    uint16_t age_after;
    int32_t x, y, x_after, y_after;
  };
  // The limit is inclusive: age 220 is drawn and 230 is not, except for item 0. An item at age 0
  // is not aged below 0; it is put on the goal (0x3000, 2048) instead of moving on, which absorbs
  // what the truncated division left over.
  const Item items[] = {
      {230, true, 220, 0x4000, 0x1000, 0x4000 - 100, 0x1000 + 10},  // item 0 is always drawn
      {230, false, 220, 0x5000, 0x2000, 0x5000 - 100, 0x2000 + 10},
      {220, true, 210, 0x6000, 0x3000, 0x6000 - 100, 0x3000 + 10},
      {0, false, 0, 0x7000, 0x4000, 0x3000, 2048},
  };
  Screen s;
  s.b.poke32(L(88), 100);
  s.b.poke32(L(92), uint32_t(-10));
  // D6 selects the sprite definition from a table of longs, so the 2 set below must reach this
  // entry.
  s.b.rom32(0x0A7514 + 4 * 2, 0x0C1000);
  const uint32_t X[] = {50, 60, 70, 80}, Y[] = {54, 64, 74, 84}, AGE[] = {42, 56, 66, 76};
  const uint16_t COLOURS[] = {0x124, 0x128, 0x12A, 0x12C};
  std::vector<Flat> want;
  for (int n = 0; n < 4; n++) {
    s.b.poke16(L(AGE[n]), items[n].age);
    s.b.poke32(L(X[n]), uint32_t(items[n].x));
    s.b.poke32(L(Y[n]), uint32_t(items[n].y));
    // The request must hold the values from before the move: drawing comes first, then ageing and
    // moving. Positions are 24.8, so 0x4000 is drawn at 0x40, and the age doubles as the zoom.
    // Frame 0xD0D5 is the low word that context() leaves in D5, showing that the frame is the
    // caller's.
    if (items[n].drawn)
      want.push_back({uint16_t(items[n].x >> 8), uint16_t(items[n].y >> 8), COLOURS[n], items[n].age, 0xD0D5, 0x0C1000, 0x032686});
  }
  tvn_ctx_t c = s.context(0x0A6400);
  c.d[6] = 2;
  ASSERT_EQ(s.b.call(Kr_0A6400, c).rc, 0);
  EXPECT_EQ(flat_list(s.b, 0x407576), want);
  for (int n = 0; n < 4; n++) {
    SCOPED_TRACE(n);
    EXPECT_EQ(s.b.peek16(L(AGE[n])), items[n].age_after);
    EXPECT_EQ(int32_t(s.b.peek32(L(X[n]))), items[n].x_after);
    EXPECT_EQ(int32_t(s.b.peek32(L(Y[n]))), items[n].y_after);
  }
}

// ---- Text ------------------------------------------------------------------------------

TEST(Presentation, WordAndDigitOnlyWhileWaitingForAButton) {
  // State 0 is waiting, 1 is after the press and 0xFFFF is the end of the flashing. Both nonzero
  // states must leave the text alone, so the test for waiting is for exactly 0 and not for a sign.
  for (uint16_t state : {0, 1, 0xFFFF}) {
    SCOPED_TRACE(state);
    Screen s;
    const char WORD[] = "SCORE";
    for (uint32_t n = 0; n < 5; n++) s.b.rom8(0x0A77EC + n, uint8_t(WORD[n]));
    s.b.poke16(L(100), state);
    Want w;
    if (state == 0) {
      for (uint32_t n = 0; n < 5; n++) put16(w.writes, 0x61C8A8 + TEXT_ROW * n, uint16_t(0x2000 | uint8_t(WORD[n])));
      put16(w.writes, 0x61CB28, 0x2000 | '7');
    }
    tvn_ctx_t c = s.context(0x0A6764);
    // The digit comes from the low word; the ones in the upper half must take no part.
    c.d[6] = 0xFFFF0007;
    expect_call(s.b, Kr_0A6764, c, w);
  }
}

TEST(Presentation, TextClearTakesTheWordsColumnAndTheMessagesArea) {
  Screen s;
  s.b.fill(0x61C000, 0x2000, 0x55);
  Want w;
  // Six cells, one more than the word has letters, because the digit below it goes too.
  for (int r = 0; r < 6; r++) put16(w.writes, 0x61C8A8 + TEXT_ROW * uint32_t(r), 0);
  // The second area is 24 rows of 4 cells. Its start is the rightmost cell and k counts to the
  // left, which is why the column term is subtracted.
  for (int r = 0; r < 24; r++)
    for (int k = 0; k < 4; k++) put16(w.writes, 0x61C10E + TEXT_ROW * uint32_t(r) - 2u * uint32_t(k), 0);
  // D0 and D1 end as the row and column counts in their low words, with the upper halves kept, and
  // A0 ends one row past the area.
  w.regs = {{0, low_word(0xD0D0D0D0, 24)}, {1, low_word(0xD0D0D0D1, 4)}, {8, 0x61C10E + 24 * TEXT_ROW}};
  w.scratch_stack = 4;
  tvn_ctx_t c = s.context(0x0A6266);
  expect_call(s.b, Kr_0A6266, c, w);
}

TEST(Presentation, MessageNineLettersInTheLargeFontKeepsD7) {
  Screen s;
  const char MESSAGE[] = "CONTINUE?";
  // Ten bytes are copied, so the terminating zero of the string is in place after the nine
  // letters.
  for (uint32_t n = 0; n < 10; n++) s.b.rom8(0x0A77F1 + n, uint8_t(MESSAGE[n]));
  // The font table has 4 bytes for each of 39 glyphs. Filling byte n with n keeps all 156 values
  // distinct, so the cell shows which glyph and which of its bytes was taken.
  for (uint32_t n = 0; n < 4 * 39; n++) s.b.rom8(0x0025C2 + n, uint8_t(n));
  s.b.fill(0x61C000, 0x2000, 0x55);
  tvn_ctx_t c = s.context(0x0A6288);
  const tvn_ctx_t in = c;
  ASSERT_EQ(s.b.call(Kr_0A6288, c).rc, 0);
  EXPECT_EQ(c.d[7], in.d[7]);
  EXPECT_EQ(c.a[7], in.a[7] + 4);
  for (uint32_t n = 0; n < 9; n++) {
    const uint32_t cell = 0x61C2A4 + 2 * TEXT_ROW * n;
    const uint8_t ch = uint8_t(MESSAGE[n]);
    // Letters follow ten earlier glyphs, so 'C' is glyph 12 and its cell holds 4 * 12 + 1 = 49 in
    // the low byte; '?' is glyph 37. The large letters are two rows apart.
    const uint32_t glyph = ch == '?' ? 37 : ch - 'A' + 10;
    EXPECT_EQ(s.b.peek16(cell), 0x2000 | uint8_t(4 * glyph + 1)) << n;
  }
  EXPECT_EQ(s.b.peek16(0x61C2A4 + 2 * TEXT_ROW * 9), 0x5555) << "nine letters only";
}

// ---- Side panels -------------------------------------------------------------------

TEST(Presentation, SidePanelsIntoTheDepthSortedList) {
  struct Case {
    const char *what;
    uint32_t left, right;  // position longs: y word, x word
    uint16_t left_counter, right_counter;
    uint8_t flags;
    std::vector<Sorted> want;
  };
  // A panel's position is its own x and y plus the base from L(4) and L(8): 0x00200010 gives x =
  // 0x10 + 100 and y = 0x20 + 50. A position of 0 or a counter of 0 leaves the panel out. Bit 3 of
  // the flag byte gives the second sprite, 4 lower and with frame 1, to the left panel when set
  // and to the right one when clear.
  const Case cases[] = {
      {"left with its second sprite", 0x00200010, 0, 1, 1, 0x08,
       {{0x110, 0x10 + 100, 0x20 + 50, 0, 0xC6FB6}, {0x110, 0x10 + 100, 0x20 + 54, 1, 0xC6FB6}}},
      {"right with its second sprite", 0, 0x00300040, 1, 2, 0x00,
       {{0x110, 0x40 + 100, 0x30 + 50, 0, 0xC6FC2}, {0x110, 0x40 + 100, 0x30 + 54, 1, 0xC6FC2}}},
      {"both, the second sprite on the left", 0x00200010, 0x00300040, 1, 1, 0x08,
       {{0x110, 0x10 + 100, 0x20 + 50, 0, 0xC6FB6}, {0x110, 0x10 + 100, 0x20 + 54, 1, 0xC6FB6},
        {0x110, 0x40 + 100, 0x30 + 50, 0, 0xC6FC2}}},
      {"a counter at 0 hides its panel", 0x00200010, 0x00300040, 0, 1, 0x00,
       {{0x110, 0x40 + 100, 0x30 + 50, 0, 0xC6FC2}, {0x110, 0x40 + 100, 0x30 + 54, 1, 0xC6FC2}}},
      {"no positions, nothing", 0, 0, 1, 1, 0x08, {}},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    Screen s;
    s.b.poke16(L(4), 100);
    s.b.poke16(L(8), 50);
    s.b.poke8(L(9), k.flags);
    s.b.poke32(L(26), k.left);
    s.b.poke32(L(30), k.right);
    s.b.poke16(L(20), k.left_counter);
    s.b.poke16(L(22), k.right_counter);
    s.run(Kr_0A615E, 0x0A615E);
    EXPECT_EQ(sorted_list(s.b), k.want);
  }
}

TEST(Presentation, SidePanelsIntoTwoFlatLists) {
  struct Case {
    const char *what;
    uint32_t left, right;
    uint8_t flags;
    bool first_full;
    std::vector<Flat> first, second;
  };
  // camera_x 0x300: every position taken as 24.8 is made relative to it.
  const Case cases[] = {
      {"left with its second sprite, placed from the first's screen position", 0x00200010, 0, 0x08, false,
       {{0x10 - 3, 0x20, 0x120, 0, 0, 0xC6FB6, 0x32542}},
       {{0x10 - 6, 0x24, 0x120, 0, 1, 0xC6FB6, 0x32542}}},
      {"right with its second sprite", 0, 0x00300040, 0x00, false,
       {{0x40 - 3, 0x30, 0x120, 0, 0, 0xC6FC2, 0x32542}},
       {{0x40 - 6, 0x34, 0x120, 0, 1, 0xC6FC2, 0x32542}}},
      {"both, the second on the right", 0x00200010, 0x00300040, 0x00, false,
       {{0x10 - 3, 0x20, 0x120, 0, 0, 0xC6FB6, 0x32542}, {0x40 - 3, 0x30, 0x120, 0, 0, 0xC6FC2, 0x32542}},
       {{0x40 - 6, 0x34, 0x120, 0, 1, 0xC6FC2, 0x32542}}},
      {"a full first list: the second from 0x7FF", 0x00200010, 0, 0x08, true, {},
       {{0x7FF - 3, 0x803, 0x120, 0, 1, 0xC6FB6, 0x32542}}},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    Screen s;
    // 0x300 is 3 in 24.8. The first sprite loses it once, giving 0x10 - 3; the second starts from
    // that screen position and loses it again, giving 0x10 - 6. The counters stay at 0 here and
    // the panels still appear, so this routine does not hide them as the depth-sorted one does.
    s.b.poke32(CAMERA_X, 0x300);
    s.b.poke8(L(9), k.flags);
    s.b.poke32(L(26), k.left);
    s.b.poke32(L(30), k.right);
    // Full is judged by the pointer reaching the end, not by the count word, which stays at its
    // empty value. The refused request hands back 0x7FF for x and y, and the second sprite is
    // built from that: 0x7FF - 3 and 0x7FF + 4 = 0x803.
    if (k.first_full) {
      s.b.poke32(0x406338, 0x4065BE);
      s.b.poke16(0x40633C, 0xFFFF);
    }
    const tvn_ctx_t c = s.run(Kr_0A61E8, 0x0A61E8);
    // With the pointer forced to the end, flat_list() would read 32 requests that were never
    // written, so the first list is compared only when it was really used.
    if (!k.first_full) {
      EXPECT_EQ(flat_list(s.b, 0x406338), k.first);
    }
    EXPECT_EQ(flat_list(s.b, 0x4065BE), k.second);
    EXPECT_EQ(c.d[2], 0xD0D0D0D2u) << "a refusal leaves D2";
  }
}

// With both lists at their ends the routine still returns 0. The second refusal also leaves 0x7FF
// in D0 and D1, and neither pointer moves, so nothing runs over into the list that follows.
TEST(Presentation, SidePanelFullListsRefuseSilently) {
  Screen s;
  s.b.poke32(L(26), 0x00200010);
  s.b.poke8(L(9), 0x08);
  s.b.poke32(0x406338, 0x4065BE);
  s.b.poke32(0x4065BE, 0x406664);
  const tvn_ctx_t c = s.run(Kr_0A61E8, 0x0A61E8);
  EXPECT_EQ(c.d[0] & 0xFFFF, 0x7FFu);
  EXPECT_EQ(c.d[1] & 0xFFFF, 0x7FFu);
  EXPECT_EQ(s.b.peek32(0x406338), 0x4065BEu);
  EXPECT_EQ(s.b.peek32(0x4065BE), 0x406664u);
}

// ---- Offsets and sprites -----------------------------------------------------------

TEST(Presentation, Layer1Offsets) {
  struct Case {
    uint8_t depth, flip;
    int32_t d0, d1;
    bool z;
  };
  // Without flip the offsets are 3 * depth and 225 * (depth - 1); with it they are -355 * depth
  // and depth - 1, all times 256. Depth 0 gives 0 for the second, not -1. The byte 0x80 counts as
  // flipped, so the whole byte is tested. Depth 255 shows that 255 * -355 = -90525 is not cut to
  // 16 bits.
  const Case cases[] = {
      {3, 1, -1065, 2, false}, {3, 0, 9, 2 * 225, false}, {1, 0, 3, 0, true},
      {0, 1, 0, 0, true},      {255, 0, 765, 254 * 225, false}, {255, 0x80, 255 * -355, 254, false},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(int(k.depth) * 2 + k.flip);
    Screen s;
    s.b.poke8(0x4000CE, k.depth);
    s.b.poke8(0x4022AF, k.flip);
    tvn_ctx_t c = s.context(0x0A656E);
    // All five condition flags start set, so the ones the routine must clear show up. Z follows
    // the second offset: depth 1 gives 3 and 0, and Z is set.
    c.sr = 0x271F;
    Want w;
    w.regs = {{0, uint32_t(k.d0 * 256)}, {1, uint32_t(k.d1 * 256)}};
    w.cc_mask = 0x1F;
    w.cc = k.z ? 4 : 0;
    expect_call(s.b, Kr_0A656E, c, w);
  }
}

TEST(Presentation, OneSpriteBesideTheBaseKeepsD0ToD3AndA0) {
  Screen s;
  s.b.poke16(L(4), 200);
  s.b.poke16(L(8), 40);
  tvn_ctx_t c = s.context(0x0A65B2);
  const tvn_ctx_t in = c;
  ASSERT_EQ(s.b.call(Kr_0A65B2, c).rc, 0);
  // The sprite is placed at the base (200, 40) plus (-48, 96). Its frame is again the low word of
  // D5, so a caller must load D5 first. D0 to D3 and A0 have to survive, as the checks below show.
  EXPECT_EQ(sorted_list(s.b), (std::vector<Sorted>{{0x130, 152, 136, 0xD0D5, 0xC6FCE}}));
  EXPECT_EQ(s.b.peek16(0x405800 + 4), 0x120) << "colour";
  for (int r : {0, 1, 2, 3}) EXPECT_EQ(c.d[r], in.d[r]);
  EXPECT_EQ(c.a[0], in.a[0]);
}

struct Triplet {
  int16_t dx, dy;
  uint16_t frame;
};
// Each offset is relative to the sprite before it. The fourth triplet lies beyond the three
// segments used; its large offsets would stand out if the loop ran one turn too long.
constexpr Triplet TRIPLETS[] = {{5, -2, 7}, {3, 4, 8}, {-1, 1, 9}, {100, 100, 10}};

void chain_frames(RoutineBoard &b, uint32_t at) {
  for (const Triplet &t : TRIPLETS) {
    b.rom16(at, uint16_t(t.dx));
    b.rom16(at + 2, uint16_t(t.dy));
    b.rom16(at + 4, t.frame);
    at += 6;
  }
}

TEST(Presentation, SpriteChainsSumTheirTripletsAndGrow) {
  for (bool sorted : {true, false}) {
    SCOPED_TRACE(sorted ? "depth-sorted" : "flat");
    Screen s;
    const uint32_t frames = sorted ? 0x0A6CCC : 0x0A6D68;
    chain_frames(s.b, frames);
    s.b.poke32(CAMERA_X, 0x200);
    s.b.poke16(L(4), 1000);
    s.b.poke16(L(8), 500);
    // The high word is the number of segments minus 1, so 2 means three sprites. After the growth
    // of 0x2001 the long is 0x00030001, and the next call would draw four.
    s.b.poke32(L(12), 0x0002E000);  // three segments; the growth carries into the high word
    tvn_ctx_t c = s.context(sorted ? 0x0A65E4 : 0x0A6642);
    const tvn_ctx_t in = c;
    ASSERT_EQ(s.b.call(sorted ? Kr_0A65E4 : Kr_0A6642, c).rc, 0);
    EXPECT_EQ(s.b.peek32(L(12)), 0x0002E000u + 0x2001);
    EXPECT_EQ(int16_t(s.b.peek16(L(44))), 7);
    EXPECT_EQ(int16_t(s.b.peek16(L(46))), 3);
    EXPECT_EQ(c.a[3], frames + 18) << "past the last triplet used";
    for (int r = 0; r < 7; r++) EXPECT_EQ(c.d[r], in.d[r]) << "D" << r;
    for (int r = 0; r < 3; r++) EXPECT_EQ(c.a[r], in.a[r]) << "A" << r;
    // Running sums of the triplets: x is 5, 5 + 3 = 8, 8 - 1 = 7. The last sums, 7 and 3, are what
    // L(44) and L(46) keep. The depth-sorted chain adds the base of 1000 and 500; the flat one
    // starts from 0 and has only the camera's 2 taken off x.
    const int16_t X[] = {5, 8, 7}, Y[] = {-2, 2, 3};
    if (sorted) {
      std::vector<Sorted> want;
      for (int n = 0; n < 3; n++) want.push_back({0x135, uint16_t(1000 + X[n]), uint16_t(500 + Y[n]), TRIPLETS[n].frame, 0xC6F34});
      EXPECT_EQ(sorted_list(s.b), want);
    } else {
      std::vector<Flat> want;
      for (int n = 0; n < 3; n++) want.push_back({uint16_t(X[n] - 2), uint16_t(Y[n]), 0x120, 0, TRIPLETS[n].frame, 0xC6F34, 0x032446});
      EXPECT_EQ(flat_list(s.b, 0x406664), want);
    }
  }
}

// ---- Particles ---------------------------------------------------------------------

constexpr uint32_t particle(uint32_t n) { return 0x413008 + 32 * n; }

TEST(Presentation, ParticlesDrawnByRangeIntoTwoListsFreeOnesSkipped) {
  Screen s;
  // There are 179 records of 32 bytes, and age 255 marks a free one. All are freed first so that
  // just the four chosen below can be drawn.
  for (uint32_t n = 0; n < 179; n++) s.b.poke16(particle(n) + 16, 255);
  struct P {
    uint32_t n;
    uint16_t age;
  };
  // These sit on both edges of each range: 0 to 127 go into the first list and 128 to 178 into the
  // second. The first list has room for exactly 128 requests, as the second starts 6 + 128 * 20
  // bytes after it.
  const P live[] = {{0, 10}, {127, 20}, {128, 30}, {178, 40}};
  for (const P &p : live) {
    s.b.poke32(particle(p.n), 0x1000 + 0x100 * p.n);
    s.b.poke32(particle(p.n) + 4, 0x800);
    s.b.poke16(particle(p.n) + 16, p.age);
    s.b.poke16(particle(p.n) + 18, uint16_t(p.n));
    s.b.poke32(particle(p.n) + 20, 0x0C0000 + p.n);
  }
  tvn_ctx_t c = s.context(0x0A66A0);
  const tvn_ctx_t in = c;
  ASSERT_EQ(s.b.call(Kr_0A66A0, c).rc, 0);
  auto flat = [](const P &p) {
    return Flat{uint16_t(0x10 + p.n), 8, 0x122, p.age, uint16_t(p.n), 0x0C0000 + p.n, 0x03257E};
  };
  EXPECT_EQ(flat_list(s.b, 0x407F7C), (std::vector<Flat>{flat(live[0]), flat(live[1])}));
  EXPECT_EQ(flat_list(s.b, 0x408982), (std::vector<Flat>{flat(live[2]), flat(live[3])}));
  EXPECT_EQ(c.a[3], 0x413008u);
  for (int r = 0; r < 7; r++) EXPECT_EQ(c.d[r], in.d[r]) << "D" << r;
  for (int r = 0; r < 3; r++) EXPECT_EQ(c.a[r], in.a[r]) << "A" << r;
}

TEST(Presentation, ParticlesMovedUpToTheLiveCountFreeOnesLeft) {
  Screen s;
  s.b.poke16(L(16), 3);
  const uint16_t AGES[] = {9, 255, 30, 40};
  for (uint32_t n = 0; n < 4; n++) {
    const uint32_t r = particle(n);
    s.b.poke32(r, 0x1000);
    s.b.poke32(r + 4, 0x2000);
    s.b.poke32(r + 8, 10);
    s.b.poke32(r + 12, 20);
    s.b.poke16(r + 16, AGES[n]);
    s.b.poke32(r + 24, 2);
    s.b.poke32(r + 28, 1);
  }
  s.run(Kr_0A670A, 0x0A670A);
  for (uint32_t n = 0; n < 4; n++) {
    SCOPED_TRACE(n);
    const uint32_t r = particle(n);
    // The count in L(16) limits the index, not the number moved: free record 1 is skipped but
    // still uses up one of the three, so record 3 stays put although it is live.
    const bool moved = n != 1 && n < 3;
    // The order matters. The x acceleration grows by 1 to 3, then the speed becomes 10 + 3 = 13,
    // then the position takes the new 13. In y the acceleration falls by 3 to -2, the speed
    // becomes 20 - 2 = 18, and the position takes 18.
    EXPECT_EQ(s.b.peek32(r + 24), moved ? 3u : 2u);
    EXPECT_EQ(s.b.peek32(r + 8), moved ? 13u : 10u);
    EXPECT_EQ(s.b.peek32(r), moved ? 0x1000u + 13 : 0x1000u);
    EXPECT_EQ(int32_t(s.b.peek32(r + 28)), moved ? -2 : 1);
    EXPECT_EQ(s.b.peek32(r + 12), moved ? 18u : 20u);
    EXPECT_EQ(s.b.peek32(r + 4), moved ? 0x2000u + 18 : 0x2000u);
    EXPECT_EQ(s.b.peek16(r + 16), moved ? AGES[n] + 3 : AGES[n]);
  }
}

// ---- Palette steps -----------------------------------------------------------------

std::vector<QueuedEntry> darkenings(uint16_t step, std::vector<uint16_t> offsets) {
  std::vector<QueuedEntry> out;
  for (uint16_t o : offsets) out.push_back({DARKEN, 30, o, step, 0});
  return out;
}

TEST(Presentation, PaletteSteps) {
  struct Case {
    const char *what;
    tvn_native_fn fn;
    uint16_t state;
    std::vector<QueuedEntry> want;
  };
  // Colour tables whose first word converts to its own entry.
  const uint32_t TABLES[] = {0x0A6C68, 0x0A6A3E, 0x0A6C2A, 0x0A6BEC, 0x0A6BAE};
  // Gives the queued colour that proves which table was used: the first word of table n is n + 1,
  // and the conversion set up below turns that into 0x11 * (n + 1). An address outside TABLES
  // yields 0.
  auto first = [&](uint32_t t) {
    for (uint32_t n = 0; n < 5; n++)
      if (TABLES[n] == t) return 0x11 * (n + 1);
    return 0u;
  };
  std::vector<QueuedEntry> toward = {{TOWARD, 30, 0x4884, 4, first(0x0A6BAE)}, {TOWARD, 30, 0x2004, 4, first(0x0A6BAE)}};
  toward.push_back({DARKEN, 30, 0x2084, 4, 0});
  // The two flash steps share no block; together they cover eight, so alternating them darkens
  // different halves of the screen's palette. The fade darkens its last block instead of moving it
  // toward a table.
  const Case cases[] = {
      {"flash step A", Kr_0A62B0, 1, darkenings(8, {0x4804, 0x4884, 0x2004, 0x4B04})},
      {"flash step B", Kr_0A62E0, 1, darkenings(8, {0x2084, 0x4904, 0x4A04, 0x4A84})},
      {"the screen's colours", Kr_0A6792, 1,
       {{COPY, 14, 0x0404, 0, first(0x0A6C68)},
        {COPY, 30, 0x4804, 0, first(0x0A6A3E)},
        {COPY, 30, 0x4884, 0, first(0x0A6C2A)},
        {COPY, 30, 0x2004, 0, first(0x0A6C2A)},
        {COPY, 30, 0x2084, 0, first(0x0A6BEC)}}},
      {"one block again", Kr_0A6808, 1, {{COPY, 30, 0x4804, 0, first(0x0A6A3E)}}},
      {"darken by 16 while waiting", Kr_0A67EE, 0, darkenings(16, {0x4804})},
      {"not after the press", Kr_0A67EE, 1, {}},
      {"fade while waiting", Kr_0A681C, 0, toward},
      {"no fade after the press", Kr_0A681C, 0xFFFF, {}},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    Screen s;
    s.b.rom32(0x0029A8, 0);
    s.b.rom32(0x002A28, 0);
    for (uint32_t n = 0; n < 5; n++) {
      s.b.rom16(TABLES[n], uint16_t(n + 1));
      s.b.rom32(0x002AA8 + 4 * (n + 1), 0x11 * (n + 1));
    }
    s.b.poke16(L(100), k.state);
    const tvn_ctx_t c = s.run(k.fn, 0);
    EXPECT_EQ(queued(s.b), k.want);
    // After a press this routine leaves early with the state still in D0; otherwise D0 ends as the
    // offset of the block it queued.
    if (k.fn == Kr_0A67EE) {
      EXPECT_EQ(c.d[0] & 0xFFFF, k.state ? k.state : 0x4804u);
    }
  }
}

TEST(Presentation, ItemBlocksDarkenedByAgeUpToTheFirstTooOld) {
  struct Case {
    const char *what;
    uint16_t state;
    uint16_t ages[4];
    size_t blocks;
  };
  // Age 219 is the last one accepted. The loop ends at the first item that is too old instead of
  // skipping it: in the second case item 3 is only 10 but gets no entry, because item 2 is at 220.
  const Case cases[] = {
      {"all young", 0, {0, 10, 219, 100}, 4},
      {"item 2 too old", 0, {50, 60, 220, 10}, 2},
      {"item 0 not yet", 0, {220, 0, 0, 0}, 0},
      {"not after the press", 1, {0, 0, 0, 0}, 0},
  };
  const uint16_t OFFSETS[] = {0x4904, 0x4A04, 0x4A84, 0x4B04};
  const uint32_t AGE[] = {42, 56, 66, 76};
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    Screen s;
    s.b.rom32(0x0029A8, 0x00F00000);  // red 0xF0 for colour word 0
    s.b.rom32(0x002A28, 0);
    s.b.rom32(0x002AA8, 0);
    s.b.rom16(0x0A8100, 0);
    s.b.poke32(L(96), 0x0A8100);
    s.b.poke16(L(100), k.state);
    for (int n = 0; n < 4; n++) s.b.poke16(L(AGE[n]), k.ages[n]);
    s.run(Kr_0A6866, 0x0A6866);
    std::vector<QueuedEntry> want;
    // The age is taken off the colour: 0xF0 - 219 = 21 still fits. Green and blue start at 0 and
    // must stay there, without borrowing from red.
    for (size_t n = 0; n < k.blocks; n++) want.push_back({COPY, 30, OFFSETS[n], 0, uint32_t(0xF0 - (k.ages[n] & 0xFF)) << 16});
    EXPECT_EQ(queued(s.b), want);
  }
}

// ---- The step of a frame ---------------------------------------------------------

constexpr uint32_t PRESSED_1 = 0x40009C, PRESSED_2 = 0x40009D, ONE_PLAYER_ONLY = 0x4022AE;
constexpr uint32_t SOUND_TABLE_PTR = 0x40F09C, CHANNEL_FLAGS = 0x40F0A2;
constexpr uint32_t RESUME = 0x0A6966;

// A screen run as the task in slot 0 of a scheduler pass.
struct FrameStep {
  Pass p;
  // Must be declared after p, since it refers to the board inside it.
  RoutineBoard &b = p.b;
  FrameStep() {
    b.fill(L(104), 104, 0);
    clear_queue(b);
    // The button bytes are active low: 0xFF means nothing is pressed.
    b.poke8(PRESSED_1, 0xFF);
    b.poke8(PRESSED_2, 0xFF);
    b.poke8(ONE_PLAYER_ONLY, 0);
    b.poke32(SOUND_TABLE_PTR, 0x0B0000);
    b.rom32(0x0B0000 + 4 * 107, 0x0B1000);  // code 107: channel 5, level 0x40
    b.rom8(0x0B1001, 5);
    b.rom8(0x0B1002, 0x40);
    b.fill(CHANNEL_FLAGS, 128, 0);
    b.fill(0x61C000, 0x2000, 0x55);
  }
  CallResult run(tvn_ctx_t *out = nullptr) {
    tvn_ctx_t c = p.running(0x0A68C0);
    c.a[2] = A2;
    CallResult r = b.call(Kr_0A68C0, c);
    if (out) *out = c;
    return r;
  }
};

TEST(Presentation, FrameStepFlashesAlternatelyThenEnds) {
  struct Case {
    uint16_t countdown;
    uint16_t first_block;  // the darken step taken
    uint16_t countdown_after, state_after;
  };
  // An odd countdown takes flash step A and an even one step B. Zero is tested before the
  // decrement, so the countdown stays 0 and the state becomes 0xFFFF. In 0x0101 only the low byte
  // reaches 0, and the flashing must go on, so the whole word counts.
  const Case cases[] = {{5, 0x4804, 4, 1}, {4, 0x2084, 3, 1}, {0x0101, 0x4804, 0x0100, 1}, {0, 0x2084, 0, 0xFFFF}};
  for (const Case &k : cases) {
    SCOPED_TRACE(k.countdown);
    FrameStep f;
    f.b.poke16(L(100), 1);
    f.b.poke16(L(102), k.countdown);
    tvn_ctx_t c;
    ASSERT_EQ(f.run(&c).rc, 0);
    EXPECT_EQ(c.pc, MAIN_LOOP_RETURN);
    // The waiting task's stack holds fifteen saved registers, 60 bytes, with the resume address
    // above them.
    EXPECT_EQ(f.b.peek32(saved_sp(f.b, 0) + 60), RESUME) << "waits a frame";
    const std::vector<QueuedEntry> q = queued(f.b);
    ASSERT_EQ(q.size(), 4u);
    EXPECT_EQ(q[0], (QueuedEntry{DARKEN, 30, k.first_block, 8, 0}));
    EXPECT_EQ(f.b.peek16(L(102)), k.countdown_after);
    EXPECT_EQ(f.b.peek16(L(100)), k.state_after);
  }
}

TEST(Presentation, FrameStepButtonPressShowsTheMessage) {
  struct Case {
    const char *what;
    uint8_t p1, p2, one_player_only;
    bool press;
  };
  // Bits 4 and 5 are the two buttons, and a cleared bit is a press: 0xEF clears bit 4, 0xDF bit 5.
  // 0xF7 clears bit 3 and must be ignored. Player 2's byte is read only while the one-player flag
  // is 0.
  const Case cases[] = {
      {"no button", 0xFF, 0xFF, 0, false},
      {"player 1 button 1", 0xEF, 0xFF, 1, true},
      {"player 1 button 2", 0xDF, 0xFF, 1, true},
      {"player 1, another bit", 0xF7, 0xFF, 0, false},
      {"player 2 counts", 0xFF, 0xEF, 0, true},
      {"player 2 does not count", 0xFF, 0xCF, 1, false},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    FrameStep f;
    for (uint32_t n = 0; n < 10; n++) f.b.rom8(0x0A77F1 + n, uint8_t("CONTINUE?"[n]));
    f.b.poke8(PRESSED_1, k.p1);
    f.b.poke8(PRESSED_2, k.p2);
    f.b.poke8(ONE_PLAYER_ONLY, k.one_player_only);
    tvn_ctx_t c;
    ASSERT_EQ(f.run(&c).rc, 0);
    EXPECT_EQ(c.pc, MAIN_LOOP_RETURN);
    EXPECT_EQ(f.b.peek16(L(100)), k.press ? 1 : 0);
    EXPECT_EQ(f.b.peek16(0x61C10E), k.press ? 0 : 0x5555) << "the text area cleared";
    EXPECT_EQ(f.b.peek16(0x61C2A4) != 0x5555, k.press) << "the message";
    EXPECT_TRUE(queued(f.b).empty());
  }
}

TEST(Presentation, FrameStepGivesUpForAStartedChannelAndWhenResumedItself) {
  {
    SCOPED_TRACE("the music's channel started: the fade would send a packet");
    FrameStep f;
    // The press is what leads to the music fade. The routine has to see the started channel and
    // return -1 before its first write, so that the state is still 0.
    f.b.poke8(PRESSED_1, 0xEF);
    f.b.poke8(CHANNEL_FLAGS + 5, 0x85);
    EXPECT_EQ(f.run().rc, -1);
    EXPECT_EQ(f.b.peek16(L(100)), 0) << "nothing written before";
  }
  {
    SCOPED_TRACE("the next task waits in this routine");
    FrameStep f;
    uint32_t regs[15] = {};
    // Slot 1 is parked at the very address where this routine resumes. Handing over to it would
    // re-enter the routine, so the call must return -1 here too.
    f.p.park(1, slot(1) + 480, regs, RESUME);
    EXPECT_EQ(f.run().rc, -1);
  }
}

}  // namespace
