// The players' status areas on the text layer: frame, lives, laser gauges,
// the blinking message, the colour cycle and the labels.
#include <gtest/gtest.h>

#include <string>

#include "native/kr_routines.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"

namespace {

// P1 and P2 are the base addresses of the two player records, 0x100 bytes apart. The offsets on
// the next line are added to one of them, while the IN_GAME addresses below stand alone.
constexpr uint32_t P1 = 0x404B14, P2 = 0x404C14;
// Byte offsets into a player record. The four bytes at SCRATCH change meaning with the test: the
// gauge tests treat them as a count word followed by a used word, and the message test keeps its
// call counter in the third byte, at 202.
constexpr uint32_t LIVES = 128, NO_LOCK = 41, LASER_COUNT = 142, HUD_ROUTINE = 192, IN_USE = 196, SCRATCH = 200;
constexpr uint32_t IN_GAME_1 = 0x4022E6, IN_GAME_2 = 0x4022E8;

// Prepares a call for one player: the first word of the record becomes 0 for player 1 or 1 for
// player 2, and a4 points at the record. A test that sets only one of the two would describe an
// inconsistent player.
tvn_ctx_t on_player(RoutineBoard &b, uint32_t entry, uint32_t rec) {
  b.poke16(rec, rec == P2);
  tvn_ctx_t c = b.context(entry);
  c.a[4] = rec;
  return c;
}

// One call draws both frames and resets both records, so no player is selected here and the
// expected writes cover the two sides together.
TEST(Hud, FrameTilesOfBothPlayers) {
  RoutineBoard b;
  tvn_ctx_t c = b.context(0x026170);
  Want w;
  const struct {
    uint32_t at;
    uint16_t p1, p2;
  } cells[] = {
      {0x000, 0x6208, 0x6408}, {0x002, 0x6206, 0x6406}, {0x080, 0x6209, 0x6409}, {0x082, 0x6207, 0x6407},
      {0x084, 0x6205, 0x6405}, {0x086, 0, 0},           {0x100, 0xE209, 0xE409}, {0x102, 0xE207, 0xE407},
      {0x104, 0xE205, 0xE405}, {0x106, 0, 0},           {0x180, 0xE208, 0xE408}, {0x182, 0xE206, 0xE406},
  };
  for (const auto &k : cells) {
    // Player 2's block has the same layout 0xC00 bytes further on, and its nonzero tiles are
    // player 1's plus 0x200. The lower two rows repeat the upper two in reverse order with bit 15
    // set, so 0x6209 at 0x080 returns as 0xE209 at 0x100.
    put16(w.writes, 0x61C000 + k.at, k.p1);
    put16(w.writes, 0x61CC00 + k.at, k.p2);
  }
  for (uint32_t rec : {P1, P2}) {
    // Besides drawing, the call installs 0x26220, the idle routine in the per-frame test below,
    // and clears the count of lasers in use.
    put32(w.writes, rec + HUD_ROUTINE, 0x26220);
    put16(w.writes, rec + IN_USE, 0);
  }
  // Index 8 of the register list is a0, which is left at the start of player 2's block.
  w.regs[8] = 0x61CC00;
  expect_call(b, Kr_026170, c, w);
}

// A lives cell as four words: top row at the cell and the cell + 2, second
// row at the cell + 128 and + 130.
struct LivesCell {
  uint16_t top, top2, second, second2;
};
constexpr LivesCell BLANK{0, 0, 0, 0};
// The second row of an icon repeats the top row with bit 15 set: 0x60FF becomes 0xE0FF. Player 2's
// icon follows the same pattern.
constexpr LivesCell ICON_1{0x60FF, 0x60FE, 0xE0FF, 0xE0FE};
constexpr LivesCell ICON_2{0x6AFF, 0x6AFE, 0xEAFF, 0xEAFE};
constexpr uint32_t DIGITS = 0x1E90;

// The number shown is lives minus one. Up to four reserve ships appear as icons; beyond that there
// is one icon and a two-digit hexadecimal number. With 0x1C lives the reserve is 0x1B, so the
// digits are looked up for 1 and 11.
TEST(Hud, LivesShowTheReserveShips) {
  struct Case {
    const char *what;
    uint32_t rec;
    uint16_t lives;
    LivesCell cells[4];
  } cases[] = {
      {"one life: no reserve", P1, 1, {BLANK, BLANK, BLANK, BLANK}},
      {"two lives", P1, 2, {ICON_1, BLANK, BLANK, BLANK}},
      {"five lives: four icons", P1, 5, {ICON_1, ICON_1, ICON_1, ICON_1}},
      {"six lives: an icon and the digits 0 and 5", P1, 6, {ICON_1, {0x4230, 0, 0x4235, 0}, BLANK, BLANK}},
      {"player 2 runs the other way", P2, 3, {ICON_2, ICON_2, BLANK, BLANK}},
      {"0x1B reserve ships in two digits", P2, 0x1C, {ICON_2, {0x4231, 0, 0x423B, 0}, BLANK, BLANK}},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    // The digit table is filled with 0x30 + d, so digit 11 gives 0x3B and the cell word 0x423B. A
    // routine that printed in decimal would show different words.
    for (uint32_t d = 0; d < 16; d++) b.rom8(DIGITS + d, uint8_t(0x30 + d));
    tvn_ctx_t c = on_player(b, 0x0260E4, k.rec);
    b.poke16(k.rec + LIVES, k.lives);
    Want w;
    // Player 1's cells start at 0x61C048 and step forward by 256; player 2's start at 0x61CD48 and
    // step back. The blank cells are listed as expected writes too, because icons left from a
    // higher count must be erased.
    uint32_t cell = k.rec == P1 ? 0x61C048 : 0x61CD48;
    for (const LivesCell &l : k.cells) {
      put16(w.writes, cell, l.top);
      put16(w.writes, cell + 2, l.top2);
      put16(w.writes, cell + 128, l.second);
      put16(w.writes, cell + 130, l.second2);
      // The unsigned form of -256 wraps on addition, which subtracts 256 from the address.
      cell += k.rec == P1 ? 256 : uint32_t(-256);
    }
    expect_call(b, Kr_0260E4, c, w);
  }
}

// A gauge drawn as cells of one character each: A available, U in use,
// E empty, '.' not written, '0' cleared.
std::string gauge_text(RoutineBoard &b, bool player2) {
  std::string s;
  for (int k = 0; k < 8; k++) {
    // Cells are 128 bytes apart. Player 1's run up from 0x61C202 and player 2's run down from
    // 0x61CB82 to 0x61C802, so the string reads in gauge order for both.
    uint32_t at = player2 ? 0x61CB82 - 128 * k : 0x61C202 + 128 * k;
    uint16_t v = b.peek16(at), before = b.peek16(at - 2);
    uint16_t base = player2 ? 0xE2E0 : 0x62E0;
    // Both words of a cell have to match the same state. A half-drawn cell or one with the other
    // player's tiles becomes '?' and fails the comparison.
    if (v == base && before == base + 1) s += 'A';
    else if (v == base + 2 && before == base + 3) s += 'U';
    else if (v == base + 4 && before == base + 5) s += 'E';
    else if (v == 0x1111 && before == 0x1111) s += '.';
    else if (v == 0 && before == 0) s += '0';
    else s += '?';
  }
  return s;
}

// Available cells come first, count minus used but not below zero, then cells in use, then empty
// ones. Cells in use never exceed the count: 3 lasers with 5 in use give UUUEEEEE. With both
// players in the game the gauge stops at four cells, so 6 lasers with 1 in use show AAAA.
TEST(Hud, LaserGaugeShowsAvailableInUseAndEmptyCells) {
  struct Case {
    const char *what;
    bool player2;
    uint16_t count, used;
    uint8_t in1, in2, no_lock;
    const char *cells;
    bool cleared;
  } cases[] = {
      {"five lasers, two in use", false, 5, 2, 1, 0, 0, "AAAUUEEE", false},
      {"more in use than available", false, 3, 5, 1, 0, 0, "UUUEEEEE", false},
      {"eight lasers: no empty cell", true, 8, 0, 0, 1, 0, "AAAAAAAA", false},
      {"both in the game: four cells", false, 2, 1, 1, 1, 0, "AUEE0000", true},
      {"player 2 with both in the game", true, 6, 1, 1, 1, 0, "AAAA0000", true},
      {"not in the game: empty cells", false, 5, 2, 0, 1, 0, "EEEEEEEE", false},
      {"no_lock 1: empty cells", true, 5, 2, 0, 1, 1, "EEEEEEEE", false},
      {"no_lock 255 draws the counts", true, 1, 0, 0, 1, 255, "AEEEEEEE", false},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    // The 0x11 fill lets gauge_text tell a cell that was not written from one that was cleared to
    // zero.
    b.fill(0x61C000, 0x1000, 0x11);
    uint32_t rec = k.player2 ? P2 : P1;
    tvn_ctx_t c = on_player(b, k.player2 ? 0x02632A : 0x026240, rec);
    b.poke8(IN_GAME_1, k.in1);
    b.poke8(IN_GAME_2, k.in2);
    b.poke8(rec + NO_LOCK, k.no_lock);
    b.poke16(rec + LASER_COUNT, k.count);
    b.poke16(rec + IN_USE, k.used);
    // The remembered counts must differ from the case's counts, or the routine would skip the
    // drawing, as the next test shows.
    b.poke32(rec + SCRATCH, 0x00FF00FF);
    CallResult r = b.call(k.player2 ? Kr_02632A : Kr_026240, c);
    ASSERT_EQ(r.rc, 0);
    EXPECT_EQ(gauge_text(b, k.player2), k.cells);
    // The count is remembered in the high word and the used number in the low word, so 5 and 2 are
    // stored as 0x00050002. This also holds when the gauge is drawn empty.
    EXPECT_EQ(b.peek32(rec + SCRATCH), uint32_t(k.count) << 16 | k.used);
    // This is the fifth cell of either gauge, the first one given up when both players are in the
    // game: 0x61C202 + 4 * 128 - 2 is 0x61C400.
    const uint32_t first_cleared = k.player2 ? 0x61C980 : 0x61C400;
    EXPECT_EQ(b.peek32(first_cleared) == 0, k.cleared);
  }
}

TEST(Hud, GaugeWithUnchangedCountsWritesNothing) {
  for (bool player2 : {false, true}) {
    SCOPED_TRACE(player2 ? "player 2" : "player 1");
    RoutineBoard b;
    uint32_t rec = player2 ? P2 : P1;
    b.poke8(IN_GAME_1, 1);
    b.poke8(IN_GAME_2, 1);
    b.poke16(rec + LASER_COUNT, 4);
    b.poke16(rec + IN_USE, 1);
    // The remembered pair already equals count 4 and used 1, so the empty Want expects no writes
    // at all.
    b.poke32(rec + SCRATCH, 0x00040001);
    tvn_ctx_t c = on_player(b, 0x026240, rec);
    expect_call(b, player2 ? Kr_02632A : Kr_026240, c, Want{});
  }
}

TEST(Hud, PerFrameRoutineRunsOnlyTheGauges) {
  struct Case {
    const char *what;
    uint32_t rec, routine;
    int rc;
  } cases[] = {
      {"player 1's gauge", P1, 0x26240, 0},
      {"player 2's gauge", P2, 0x2632A, 0},
      {"the idle routine is interpreted", P1, 0x26220, -1},
      {"the new-laser routine is interpreted", P2, 0x263FE, -1},
      {"the message routine is interpreted", P1, 0x267DC, -1},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    tvn_ctx_t c = on_player(b, 0x02621A, k.rec);
    b.poke32(k.rec + HUD_ROUTINE, k.routine);
    // With zero remembered and a laser count of 1, a gauge that runs has to store 1 in the first
    // word. That makes the check below proof that the dispatcher reached it.
    b.poke32(k.rec + SCRATCH, 0);
    b.poke16(k.rec + LASER_COUNT, 1);
    CallResult r = b.call(Kr_02621A, c);
    EXPECT_EQ(r.rc, k.rc);
    if (k.rc == 0) {
      EXPECT_EQ(b.peek16(k.rec + SCRATCH), 1) << "the gauge ran";
    }
  }
}

constexpr uint32_t MESSAGE = 0x267C4;

// The counter goes up first and is then kept to three bits, so 0xFB becomes 0xFC and then 4. Of
// the counts tried, 4 draws with attribute 0x6800 and 0 draws with 0x4000; the others leave the
// text layer alone.
TEST(Hud, BlinkingMessageDrawsOnEveryFourthCall) {
  struct Case {
    const char *what;
    uint32_t rec;
    uint8_t count_before;
    uint8_t count_after;
    uint16_t attribute;  // 0: not drawn
    uint32_t start;
  } cases[] = {
      {"count 1: not drawn", P1, 0, 1, 0, 0},
      {"count 4: drawn lit", P1, 3, 4, 0x6800, 0x61C200},
      {"count 0 after 7: drawn dim", P2, 7, 0, 0x4000, 0x61C880},
      {"the counter wraps at 8", P1, 0xFB, 4, 0x6800, 0x61C200},
      {"count 6: not drawn", P2, 5, 6, 0, 0},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    const char text[] = "SHOT";
    // The loop runs to 4 inclusive so that the terminating zero reaches ROM as well.
    for (uint32_t i = 0; i <= 4; i++) b.rom8(MESSAGE + i, uint8_t(text[i]));
    tvn_ctx_t c = on_player(b, 0x026788, k.rec);
    b.poke8(k.rec + SCRATCH + 2, k.count_before);
    b.poke8(k.rec + 130, 2);
    CallResult r = b.call(Kr_026788, c);
    if (r.rc < 0) {
      ADD_FAILURE() << "gave up";
      continue;
    }
    EXPECT_EQ(b.peek8(k.rec + SCRATCH + 2), k.count_after);
    if (!k.attribute) {
      // A call that does not draw changes a single byte, the counter.
      EXPECT_EQ(r.changed.size(), 1u);
      continue;
    }
    // Letters go down the column, one row of 128 bytes each, with the attribute merged in: 'S'
    // drawn lit is 0x6853.
    for (uint32_t i = 0; i < 4; i++) EXPECT_EQ(b.peek16(k.start + 128 * i), k.attribute | uint8_t(text[i])) << i;
  }
}

// For these cases the index is the raised count divided by 4, modulo 8: 0x1F becomes 0x20, then 8,
// then 0. The colour offset is d0 plus 0x0C40 for player 1 or 0x0C80 for player 2.
TEST(Hud, ColourCycleQueuesTheCountsColour) {
  struct Case {
    const char *what;
    uint32_t rec;
    uint16_t d0;
    uint8_t count;
    uint16_t offset, index;
  } cases[] = {
      {"player 1", P1, 0x0010, 0x03, 0x0C50, 1},
      {"player 2", P2, 0x0004, 0x1F, 0x0C84, 0},
      {"the index wraps at 8", P1, 0, 0x1B, 0x0C40, 7},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    tvn_ctx_t c = on_player(b, 0x02683A, k.rec);
    // The marker in the upper half of d0 must survive, since the routine replaces only the low
    // word.
    c.d[0] = 0xABCD0000 | k.d0;
    b.poke8(k.rec + 207, k.count);
    // The long at 0x40225C points to the place for the next queue entry, which is why the entry is
    // looked for at 0x40159C, with the offset four bytes in.
    b.poke32(0x40225C, 0x40159C);
    CallResult r = b.call(Kr_02683A, c);
    ASSERT_EQ(r.rc, 0);
    EXPECT_EQ(b.peek8(k.rec + 207), uint8_t(k.count + 1));
    EXPECT_EQ(c.d[0], 0xABCD0000u | k.offset);
    EXPECT_EQ(c.d[1], 0u);
    EXPECT_EQ(uint16_t(c.d[2]), k.index);
    EXPECT_EQ(c.a[0], 0x26862u + 2 * k.index);
    EXPECT_EQ(b.peek32(0x40159C), 0u) << "a copy entry of one colour";
    EXPECT_EQ(b.peek16(0x4015A0), k.offset);
  }
}

// The text runs down 128 bytes per letter and a closing tile follows the last one, so "LV" takes
// three cells. Player 1's cleared cells come after the closing tile, player 2's before the first
// letter.
TEST(Hud, LabelsRunDownTheColumn) {
  struct Case {
    const char *what;
    tvn_native_fn fn;
    uint32_t text, rec;
    std::vector<uint32_t> cleared;
    uint32_t start;
    uint16_t attribute, end;
  } cases[] = {
      {"first label, player 1", Kr_026872, 0x268B6, P1, {0x61C204 + 3 * 128}, 0x61C204, 0x6200, 0xE2E6},
      {"first label, player 2", Kr_026872, 0x268B6, P2, {0x61C804}, 0x61C884, 0x6400, 0xE4E6},
      {"second label, player 1", Kr_0268BE, 0x2690A, P1, {0x61C204 + 3 * 128, 0x61C204 + 4 * 128}, 0x61C204,
       0x6200, 0xE2E6},
      {"second label, player 2", Kr_0268BE, 0x2690A, P2, {0x61C804, 0x61C884}, 0x61C904, 0x6400, 0xE4E6},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    b.rom8(k.text, 'L');
    b.rom8(k.text + 1, 'V');
    b.rom8(k.text + 2, 0);
    tvn_ctx_t c = on_player(b, 0x026872, k.rec);
    Want w;
    for (uint32_t at : k.cleared) put16(w.writes, at, 0);
    put16(w.writes, k.start, uint16_t(k.attribute | 'L'));
    put16(w.writes, k.start + 128, uint16_t(k.attribute | 'V'));
    put16(w.writes, k.start + 256, k.end);
    expect_call(b, k.fn, c, w);
  }
}

}  // namespace
