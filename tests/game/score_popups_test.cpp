// Score pop-ups: the figures of the points earned, spawned into their table,
// queued once per frame and drawn by their group routine in the walker.
#include <gtest/gtest.h>

#include <vector>

#include "native/kr_routines.h"
#include "tests/game/group_walk.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"

namespace {

// Runs the score pop-up routines on a fresh emulated board for each case and compares memory,
// registers and the sprite list with hand-worked results. Spawning turns a position, a depth and a
// BCD score into one 24-byte slot whose first word is a timer, and bit 15 of that word marks the
// slot free. Queueing clamps the shared vertical step and lists the group routine. The drawing
// tests then walk that group, which ages the slots, moves them by the step and writes sprites. The
// drawing tests mostly build slots by hand through place_figures, while one test spawns a figure
// and follows it for 25 frames.
constexpr uint32_t POPUPS = 0x405458, POPUP_DY = 0x405444, GROUND_DY = 0x4056B4, CAMERA_X = 0x405698;
// The row tables touch: eight 4-byte rows from 0x28BB6 end at 0x28BD6, and sixteen more end at
// 0x28C16, where the fade words begin.
constexpr uint32_t DIGIT_BASE = 0xC71CE, FIRST_ROWS = 0x28BB6, LAST_ROWS = 0x28BD6, FADE = 0x28C16;
constexpr uint16_t M = 0x0400;  // the first digit tile
constexpr uint32_t GROUP = 0x028A78;

// The table holds 24 slots of 24 bytes, so slot(24) is 0x405698, the same address as CAMERA_X.
uint32_t slot(unsigned k) { return POPUPS + 24 * k; }

// ---- Spawning ---------------------------------------------------------------------

struct SpawnCase {
  const char *what;
  bool ground;
  // The points are BCD, so 0x1000 means 1000 points. Bit 15 of d4 picks the alternate colour; the
  // test fills the upper half of D4 with other bits.
  uint32_t points, z, d4;
  uint16_t d;  // the depth divisor, 0: dropped
  // Ten-thousands, thousands and hundreds, in that order. A leading zero is stored as 0 for blank,
  // while a zero after the first digit gets its own tile.
  uint16_t digits[3];
};

// The divisor is kept as 16 bits and must lie from 1 to 2303. For z = 0xFF0100, z >> 8 is 0xFF01,
// and adding 256 gives 0x10001, which is stored as 1. The ground digits start at M + 11, so a
// ground 1 is M + 12.
const SpawnCase SPAWNS[] = {
    {"1000 points", false, 0x00001000, 0, 0, 256, {0, M + 1, M + 0}},
    {"500 points", false, 0x00000500, 0, 0, 256, {0, 0, M + 5}},
    {"below 100 points all blank", false, 0x00000099, 0, 0, 256, {0, 0, 0}},
    {"12345: ten-thousands to hundreds", false, 0x00012345, 0, 0, 256, {M + 1, M + 2, M + 3}},
    {"zeros after the first digit are drawn", false, 0x00010000, 0, 0, 256, {M + 1, M + 0, M + 0}},
    {"digits above the ten-thousands are not shown", false, 0x98700500, 0, 0, 256, {0, 0, M + 5}},
    {"the ground set", true, 0x00001000, 0, 0, 256, {0, M + 12, M + 11}},
    {"the alternate colour", false, 0x00000500, 0, 0x8000, 256, {0, 0, M + 5}},
    {"the depth: (z >> 8) + 256", false, 0x00000500, 0x12345, 0, 0x123 + 256, {0, 0, M + 5}},
    {"d = 2303 is taken", false, 0x00000500, 0x7FF00, 0, 2303, {0, 0, M + 5}},
    {"d = 2304 is dropped", false, 0x00000500, 0x80000, 0, 0, {}},
    {"z = -0x10000 gives d = 0: dropped", true, 0x00000500, 0xFFFF0000, 0, 0, {}},
    {"d past 0xFFFF wraps to a small divisor", false, 0x00000500, 0xFF0100, 0, 0x0001 + 0, {0, 0, M + 5}},
};

TEST(ScorePopups, SpawnFillsTheFirstFreeSlotAndKeepsEveryRegister) {
  for (const SpawnCase &k : SPAWNS) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    b.rom16(DIGIT_BASE, M);
    for (unsigned s = 0; s < 24; s++) b.poke16(slot(s), uint16_t(s < 3 ? 40 : 0xFFFF));
    // Slots 4 to 23 are free as well, so a search that takes any slot but the lowest free one
    // fails.
    b.poke16(slot(3), 0x8000);  // any value with bit 15 is free
    tvn_ctx_t c = b.context(k.ground ? 0x028988 : 0x028990);
    c.d[0] = 0x00123400;
    c.d[1] = 0xFFFE0080;
    c.d[2] = k.z;
    c.d[3] = k.points;
    c.d[4] = 0x7FFF0000 | k.d4;
    Want w;
    w.scratch_stack = 24;  // D0-D3, D7 and A0 saved there
    // A dropped case adds no expected writes, so only the stack scratch area may change.
    if (k.d) {
      const uint32_t s = slot(3);
      // A ground figure gets 24 frames more than a normal one, and it stays hidden until they have
      // run out.
      put16(w.writes, s, k.ground ? 102 : 78);
      w.writes[s + 2] = k.ground ? 0xFF : 0;
      w.writes[s + 3] = k.d4 & 0x8000 ? 26 : 0;
      put32(w.writes, s + 4, 0x00123400);
      put32(w.writes, s + 8, 0xFFFE0080);
      put16(w.writes, s + 12, k.d);
      // The high word 0xFFF3 is -13 as a signed word, the same shift that the drawing tests expect
      // in y.
      put32(w.writes, s + 14, 0xFFF30000);
      for (unsigned i = 0; i < 3; i++) put16(w.writes, s + 18 + 2 * i, k.digits[i]);
    }
    expect_call(b, k.ground ? Kr_028988 : Kr_028990, c, w);
  }
}

TEST(ScorePopups, TheTwentyFifthPopupIsDropped) {
  RoutineBoard b;
  for (unsigned s = 0; s < 24; s++) b.poke16(slot(s), 60);
  // A free mark just behind the table would catch a search that runs one slot too far, since no
  // write is expected.
  b.poke16(slot(24), 0xFFFF);  // past the table
  tvn_ctx_t c = b.context(0x028990);
  c.d[2] = 0;
  c.d[3] = 0x1000;
  Want w;
  w.scratch_stack = 24;
  expect_call(b, Kr_028990, c, w);
}

TEST(ScorePopups, ClearingFreesEverySlotAndQueuesTheSixColours) {
  constexpr uint32_t QUEUE = 0x40159C, QUEUE_PTR = 0x40225C;
  RoutineBoard b;
  b.poke32(QUEUE_PTR, QUEUE);
  tvn_ctx_t c = b.context(0x02894C);
  const tvn_ctx_t in = c;
  ASSERT_EQ(b.call(Kr_02894C, c).rc, 0);
  for (unsigned s = 0; s < 24; s++) EXPECT_EQ(b.peek16(slot(s)), 0xFFFF);
  // Six one-colour blocks {type 0, count 0, offset, a step word, one long}.
  EXPECT_EQ(b.peek32(QUEUE_PTR), QUEUE + 6 * 12);
  // Each block takes 12 bytes and the offsets lie 128 apart. The step word and the colour long are
  // not compared.
  for (uint32_t i = 0; i < 6; i++) {
    SCOPED_TRACE(i);
    EXPECT_EQ(b.peek16(QUEUE + 12 * i), 0);
    EXPECT_EQ(b.peek16(QUEUE + 12 * i + 2), 0);
    EXPECT_EQ(b.peek16(QUEUE + 12 * i + 4), 0x4D40 + 128 * i);
  }
  EXPECT_EQ(c.a[7], in.a[7] + 4);
}

// ---- Queueing ---------------------------------------------------------------------

constexpr uint32_t LIST_I = 0x408E88, LIST_I_COUNT = 0x408E8C, LIST_I_END = 0x40938E;

TEST(ScorePopups, QueueingClampsTheGroundStepAndAppendsTheGroupEntry) {
  // The step is held between -0x100 and 0, so 0x50 becomes 0 and -0x101 becomes -0x100. An entry
  // takes 20 bytes: one starting at LIST_I_END - 20 just fits, and one starting at the end is
  // refused.
  const struct {
    int32_t ground_dy, popup_dy;
    uint32_t at;
    bool queued;
  } cases[] = {
      {0x50, 0, 0x408E8E, true},        {-0x80, -0x80, 0x409000, true},   {-0x100, -0x100, LIST_I_END - 20, true},
      {-0x101, -0x100, 0x408E8E, true}, {-0x7FFFFFFF, -0x100, LIST_I_END, false}, {0, 0, LIST_I_END + 4, false},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.ground_dy);
    RoutineBoard b;
    b.poke32(GROUND_DY, uint32_t(k.ground_dy));
    b.poke32(LIST_I, k.at);
    b.poke16(LIST_I_COUNT, 4);
    tvn_ctx_t c = b.context(0x028A4E);
    Want w;
    // The clamped step is stored even when the list is full, and the three result registers are
    // set then too.
    put32(w.writes, POPUP_DY, uint32_t(k.popup_dy));
    if (k.queued) {
      put16(w.writes, LIST_I_COUNT, 5);
      put16(w.writes, k.at, 0xFFFF);
      put32(w.writes, k.at + 6, POPUPS);
      put32(w.writes, k.at + 12, GROUP);
      put32(w.writes, LIST_I, k.at + 20);
    }
    w.regs[0] = uint32_t(k.popup_dy);
    w.regs[8] = GROUP;
    w.regs[12] = POPUPS;
    expect_call(b, Kr_028A4E, c, w);
  }
}

// ---- Drawing ----------------------------------------------------------------------

constexpr uint32_t OUT = 0x608400, CAMERA = 0x30000;
constexpr uint16_t DIVISOR = 0x200;
// With the camera taken off, x is 100 * 0x200 = 51200, and dividing by the divisor gives back 100.
constexpr int16_t SCREEN_X = 100, SCREEN_Y = 50;  // the slot's position over the divisor

struct Figure {
  uint16_t timer;
  uint8_t variant, offset;
  uint16_t digits[3];
};

// A table of free slots but for the figures given, from slot 0.
void place_figures(RoutineBoard &b, const std::vector<Figure> &figures, int32_t dy = -0x200) {
  b.rom16(DIGIT_BASE, M);
  b.poke32(SPRITE_LIMIT, 0x608000);
  b.poke32(CAMERA_X, CAMERA);
  // This sets the step directly, without the queueing routine, so a test that needs another step
  // must write it after this call.
  b.poke32(POPUP_DY, uint32_t(dy));
  for (unsigned s = 0; s < 24; s++) b.poke16(slot(s), 0xFFFF);
  for (size_t i = 0; i < figures.size(); i++) {
    const Figure &f = figures[i];
    const uint32_t s = slot(unsigned(i));
    b.poke16(s, f.timer);
    b.poke8(s + 2, f.variant);
    b.poke8(s + 3, f.offset);
    b.poke32(s + 4, CAMERA + uint32_t(SCREEN_X * DIVISOR));
    b.poke32(s + 8, uint32_t(SCREEN_Y * DIVISOR) + 0x200);  // one step before the move
    b.poke16(s + 12, DIVISOR);
    b.poke32(s + 14, 0xFFF30000);
    for (unsigned k = 0; k < 3; k++) b.poke16(s + 18 + 2 * k, f.digits[k]);
  }
}

struct Sprite {
  uint16_t tile, zoom, y, x, colour;
};

std::vector<Sprite> drawn(RoutineBoard &b, uint32_t from, uint32_t to) {
  std::vector<Sprite> v;
  // Sprites are written downwards, 16 bytes each, so the first one drawn lies at from - 16 and the
  // last at to. When both addresses are equal the list is empty.
  for (uint32_t a = from - 16; a >= to; a -= 16)
    v.push_back({b.peek16(a), b.peek16(a + 2), b.peek16(a + 4), b.peek16(a + 6), b.peek16(a + 8)});
  return v;
}

void expect_sprites(const std::vector<Sprite> &got, const std::vector<Sprite> &want) {
  // The sizes must match before the loop indexes both lists.
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); i++) {
    SCOPED_TRACE(i);
    EXPECT_EQ(got[i].tile, want[i].tile);
    EXPECT_EQ(got[i].zoom, want[i].zoom);
    EXPECT_EQ(got[i].y, want[i].y);
    EXPECT_EQ(got[i].x, want[i].x);
    EXPECT_EQ(got[i].colour, want[i].colour);
  }
}

// x' = 100 - 17 = 83; y' = v + 50 - 13.
TEST(ScorePopups, TheDigitsStandSixPixelsApartWithTheClosingTileLast) {
  // A blank first digit still takes its six pixels but a blank second one does not. The 5 of 500
  // therefore stands at 89, just where the 1 of 1000 does, and the closing tile follows at 95.
  const struct {
    const char *what;
    uint16_t digits[3];
    std::vector<uint16_t> tiles, xs;
  } cases[] = {
      {"1000 points", {0, M + 1, M + 0}, {M + 1, M + 0, M + 10}, {89, 95, 101}},
      {"500 points", {0, 0, M + 5}, {M + 5, M + 10}, {89, 95}},
      {"12300 points", {M + 1, M + 2, M + 3}, {M + 1, M + 2, M + 3, M + 10}, {83, 89, 95, 101}},
      {"the +22 digit is drawn even when blank", {0, 0, 0}, {0, M + 10}, {89, 95}},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    place_figures(b, {{40, 0, 0, {k.digits[0], k.digits[1], k.digits[2]}}});
    tvn_ctx_t c = group_walk(b, POPUPS, GROUP, OUT);
    ASSERT_EQ(walk(b, c), 0);
    std::vector<Sprite> want;
    // Timer 40: between the rows, so no zoom and no rise; f = 39 is odd.
    for (size_t i = 0; i < k.tiles.size(); i++) want.push_back({k.tiles[i], 0, 50 - 13, k.xs[i], 54});
    expect_sprites(drawn(b, OUT, c.a[0]), want);
    EXPECT_EQ(c.a[0], OUT - 16 * uint32_t(k.tiles.size()));
    EXPECT_EQ(b.peek16(slot(0)), 39);
    EXPECT_EQ(b.peek32(slot(0) + 8), uint32_t(SCREEN_Y * DIVISOR));
    // A1 ends at the sprite limit plus 80, the bound that the test with too little room starts
    // from.
    EXPECT_EQ(c.a[1], 0x608000u + 80);
    EXPECT_EQ(c.a[4], POPUPS);
  }
}

// Here f is the timer after its decrement. Values 70 to 77 use first row f - 70, 16 to 69 use no
// row, and 0 to 15 use last row f. Timer 74 gives f = 73 and so row 3, with zoom 0x23 and rise -4.
// For the ground case its colour is 0xF3 + 26 = 0x10D, cut to 0x0D.
struct LookCase {
  const char *what;
  uint16_t timer;
  uint8_t variant, offset;
  uint16_t zoom, colour;
  int16_t rise;
};

// Rows: zoom 0x20 + r, rise -(r + 1), colour byte 0xF0 + r for row r.
const LookCase LOOKS[] = {
    {"normal, first frame: row 7 of the first rows, f = 77 odd", 78, 0, 0, 0x27, 54, -8},
    {"normal, timer 71: row 0, f = 70 even", 71, 0, 26, 0x20, 52, -1},
    {"normal, timer 70: between the rows", 70, 0, 26, 0, 54, 0},
    {"normal, f = 16: still between", 17, 0, 0, 0, 52, 0},
    {"normal, f = 15: last row 15, the fade colour word", 16, 0, 0, 0x2F, 0x1234 + 15, -16},
    {"normal, f = 0: last row 0", 1, 0, 0, 0x20, 0x1234, -1},
    {"ground, between: 16 on an odd timer plus the offset", 41, 0xFF, 26, 0, 42, 0},
    {"ground, between: 4 on an even timer", 40, 0xFF, 0, 0, 4, 0},
    {"ground, a row: the offset plus the colour byte, in a byte", 74, 0xFF, 26, 0x23, (0xF3 + 26) & 0xFF, -4},
    {"ground, f = 3: last row 3", 4, 0xFF, 1, 0x23, 0xF4, -4},
};

TEST(ScorePopups, TheLookFollowsTheTimer) {
  for (const LookCase &k : LOOKS) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    for (uint32_t r = 0; r < 16; r++) {
      for (uint32_t base : {FIRST_ROWS, LAST_ROWS}) {
        // The first table has eight rows. Without this skip, row 8 would be written to the address
        // of last row 0.
        if (base == FIRST_ROWS && r >= 8) continue;
        b.rom8(base + 4 * r, uint8_t(0x20 + r));
        // The rise is a signed byte: row 7 stores 0xF8, which is -8.
        b.rom8(base + 4 * r + 1, uint8_t(-int(r + 1)));
        b.rom8(base + 4 * r + 2, uint8_t(0xF0 + r));
        b.rom8(base + 4 * r + 3, 0x77);  // not read
      }
      b.rom16(FADE + 2 * r, uint16_t(0x1234 + r));
    }
    place_figures(b, {{k.timer, k.variant, k.offset, {0, 0, M + 5}}});
    tvn_ctx_t c = group_walk(b, POPUPS, GROUP, OUT);
    ASSERT_EQ(walk(b, c), 0);
    const uint16_t y = uint16_t((k.rise + 50 - 13) & 0xFFF);
    // Each digit set is followed by its closing tile: M + 10 after the normal digits and M + 21
    // after the ground ones.
    const uint16_t closing = k.variant ? M + 21 : M + 10;
    expect_sprites(drawn(b, OUT, c.a[0]), {{M + 5, k.zoom, y, 89, k.colour}, {closing, k.zoom, y, 95, k.colour}});
  }
}

TEST(ScorePopups, TimersAgeFreeAndHide) {
  // A slot at timer 0 becomes free without moving; a ground figure with
  // more than 78 frames left moves unseen; free slots are left alone.
  RoutineBoard b;
  // The walk must handle all four slots in one pass: expired, hidden ground, free with a mark
  // other than 0xFFFF, and a normal figure one frame too old.
  place_figures(b, {{0, 0, 0, {0, 0, M + 5}}, {102, 0xFF, 0, {0, 0, M + 5}}, {0x8000, 0, 0, {0, 0, M + 5}},
                    {79, 0, 0, {0, 0, M + 5}}});
  tvn_ctx_t c = group_walk(b, POPUPS, GROUP, OUT);
  ASSERT_EQ(walk(b, c), 0);
  EXPECT_EQ(c.a[0], OUT);
  EXPECT_EQ(b.peek16(slot(0)), 0xFFFF);
  EXPECT_EQ(b.peek32(slot(0) + 8), uint32_t(SCREEN_Y * DIVISOR) + 0x200);
  EXPECT_EQ(b.peek16(slot(1)), 101);
  EXPECT_EQ(b.peek32(slot(1) + 8), uint32_t(SCREEN_Y * DIVISOR));
  EXPECT_EQ(b.peek16(slot(2)), 0x8000);
  // A normal figure past its 78 frames (never spawned so) neither moves nor shows.
  EXPECT_EQ(b.peek16(slot(3)), 78);
  EXPECT_EQ(b.peek32(slot(3) + 8), uint32_t(SCREEN_Y * DIVISOR) + 0x200);
}

TEST(ScorePopups, AGroundPopupIsFirstDrawnOnItsTwentyFifthFrame) {
  RoutineBoard b;
  place_figures(b, {});
  // This replaces the default step that place_figures has just stored.
  b.poke32(POPUP_DY, uint32_t(-0x30));
  tvn_ctx_t s = b.context(0x028988);
  s.d[0] = CAMERA;
  s.d[1] = 0x10000;
  s.d[2] = 0;
  s.d[3] = 0x500;
  ASSERT_EQ(b.call(Kr_028988, s).rc, 0);
  for (int frame = 1; frame <= 25; frame++) {
    SCOPED_TRACE(frame);
    tvn_ctx_t c = group_walk(b, POPUPS, GROUP, OUT);
    ASSERT_EQ(walk(b, c), 0);
    // The timer starts at 102 and is 78 after frame 24, still hidden. Frame 25 brings it to 77 and
    // draws two sprites, the 5 and the closing tile, which take 32 bytes.
    EXPECT_EQ(c.a[0], frame < 25 ? OUT : OUT - 32);
  }
  EXPECT_EQ(b.peek16(slot(0)), 77);
  // The figure moves during the hidden frames too, so all 25 steps count: 0x10000 - 0x4B0 =
  // 0xFB50.
  EXPECT_EQ(b.peek32(slot(0) + 8), 0x10000u - 25 * 0x30);
}

TEST(ScorePopups, WithTooLittleRoomTheFiguresAgeButAreNotDrawn) {
  RoutineBoard b;
  place_figures(b, {{40, 0, 0, {0, 0, M + 5}}});
  // Exactly 80 bytes are left, which counts as too little although this figure needs only 32.
  tvn_ctx_t c = group_walk(b, POPUPS, GROUP, 0x608000 + 80);
  ASSERT_EQ(walk(b, c), 0);
  EXPECT_EQ(c.a[0], 0x608000u + 80);
  EXPECT_EQ(b.peek16(slot(0)), 39);
  EXPECT_EQ(b.peek32(slot(0) + 8), uint32_t(SCREEN_Y * DIVISOR));
}

}  // namespace
