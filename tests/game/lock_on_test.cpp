// The targets' side of the lock-on lasers: the lock and its budget, the
// lock test under the sight, the position copy, the strike damage, the
// release and the lock-on kill score.
#include <gtest/gtest.h>

#include <bit>

#include "native/kr_routines.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"
#include "tests/game/sound_board.h"

namespace {

// Checks how a target is locked, followed, damaged and released by the players' lasers. A target
// keeps a longword with a lock mask and a delay byte for each player, and a bit in a mask ties it
// to one of that player's eight lasers, which stores the mask's address. The lock test sets these
// bits, the position copy and the damage sum read them, and the release and the kill score clear
// them while flagging the lasers. The tests start from a board on which locking is allowed and
// then change what their case is about.
constexpr uint32_t P1 = 0x404B14, P2 = 0x404C14;
// Eight lasers of 448 bytes fill 0xE00 bytes, so player 2's block begins where player 1's ends.
constexpr uint32_t LASERS[2] = {0x40C600, 0x40D400};
constexpr uint32_t NIBBLES = 0x3041A, ZOOM_ROWS = 0x35050;
// From the high byte down, the longword at AREA is player 1's mask, player 1's delay, player 2's
// mask and player 2's delay: 0x01060000 means laser 0 of player 1 with a delay of 6.
constexpr uint32_t OBJ = 0x406000, AREA = OBJ + 60;
constexpr uint32_t TALLY = 0x4038C4;

uint32_t laser(unsigned p, unsigned k) { return LASERS[p] + 448 * k; }

// Both players in the game and free to lock, every laser free, the sight
// of each player at x -20..20, y -30..30, zoom row 5 giving box sizes of
// 2 x column, and no sound outside play.
void lock_board(RoutineBoard &b) {
  // Locks are counted through this table a nibble at a time; entry 7, for instance, holds 3 for
  // its three set bits.
  for (uint16_t v = 0; v < 16; v++) b.rom16(NIBBLES + 2 * v, uint16_t(std::popcount(v)));
  for (uint32_t col = 0; col < 32; col++) b.rom16(ZOOM_ROWS + 64 * 5 + 2 * col, uint16_t(2 * col));
  b.poke16(0x40009E, 0);
  // The high byte says whether a player is in the game: a later test uses 0xFF00 for in and 0x00FF
  // for out.
  b.poke16(0x4022E6, 0xFFFF);
  b.poke16(0x4022E8, 0xFFFF);
  b.poke8(0x4022E4, 0);
  b.poke8(0x4022B0, 0);
  b.poke8(0x404B12, 3);
  for (uint32_t rec : {P1, P2}) {
    b.poke8(rec + 41, 0);
    b.poke16(rec + 96, uint16_t(-20));
    b.poke16(rec + 98, 20);
    b.poke16(rec + 100, uint16_t(-30));
    b.poke16(rec + 102, 30);
    b.poke16(rec + 140, 0);
    b.poke16(rec + 142, 8);
  }
  for (unsigned p = 0; p < 2; p++)
    for (unsigned k = 0; k < 8; k++) {
      b.poke16(laser(p, k) + 48, 0);
      b.poke16(laser(p, k) + 72, 0);
    }
}

// The writes of a lock of laser k of player p through the mask byte at
// `mask`, which held `before`, with the player's lock count n.
void lock_writes(Bytes &w, unsigned p, unsigned k, uint32_t mask, uint8_t before, uint16_t n) {
  // Taking a laser marks it busy with 240, stores the lock's place and the address of the mask
  // byte, and restarts that player's delay at 6. The place is the count before the lock: with
  // three already made, the new one is number 3 and the count becomes 4.
  w[mask] = uint8_t(before | 1u << k);
  w[mask + 1] = 6;
  put16(w, laser(p, k) + 48, 240);
  put16(w, laser(p, k) + 50, n);
  put32(w, laser(p, k) + 52, mask);
  put16(w, (p ? P2 : P1) + 140, uint16_t(n + 1));
}

// With nothing locked, a budget of 0 is enough for one laser; a second needs 224. The locks are
// counted from D1, which is why the 0x21 left in memory does not use up the budget. That byte just
// gains the new bit: laser 1 turns it into 0x23.
TEST(LockOn, TheLockTakesTheFirstFreeLaserWhileTheBudgetAllows) {
  struct Case {
    const char *what;
    uint32_t lock_long;  // D1: both masks and delays
    int16_t budget;
    uint16_t laser_count;
    uint8_t busy;  // state words non-zero
    int laser;     // -1: no lock
  } cases[] = {
      {"budget 223, nothing locked: one lock", 0, 223, 8, 0, 0},
      {"budget 223, one locked: refused", 0x01000000, 223, 8, 0x01, -1},
      {"budget 224, one locked: a second", 0x01000000, 224, 8, 0x01, 1},
      {"player 2's locks count too", 0x00000100, 223, 8, 0, -1},
      {"every nibble counts", 0x00008000, 223, 8, 0, -1},
      {"budget 0: one laser", 0, 0, 8, 0, 0},
      {"budget -1: indestructible", 0, -1, 8, 0, -1},
      {"laser count 3, lasers 0 and 1 busy", 0, 2000, 3, 0x03, 2},
      {"laser count 3, all three busy", 0, 2000, 3, 0x07, -1},
      {"laser count 0", 0, 2000, 0, 0, -1},
      {"laser count 12 is taken as 8", 0, 2000, 12, 0x7F, 7},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    lock_board(b);
    b.poke16(P1 + 142, k.laser_count);
    b.poke16(P1 + 140, 3);
    for (unsigned n = 0; n < 8; n++)
      if (k.busy >> n & 1) b.poke16(laser(0, n) + 48, 5);
    b.poke8(AREA, 0x21);
    tvn_ctx_t c = b.context(0x03037C);
    c.a[0] = AREA;
    c.a[1] = LASERS[0] + 48;
    c.a[2] = P1;
    c.d[1] = k.lock_long;
    c.d[2] = 0x55550000 | uint16_t(k.budget);
    Want w;
    if (k.laser >= 0) lock_writes(w.writes, 0, unsigned(k.laser), AREA, 0x21, 3);
    w.scratch_regs = {0, 1, 2, 3, 4, 8, 9, 10};
    w.scratch_stack = 16;
    expect_call(b, Kr_03037C, c, w);
  }
}

TEST(LockOn, TheLockSoundIsMadeOnlyForAVoiceEntry) {
  struct Case {
    const char *what;
    Kind kind;
    bool lock;
    int rc;
  } cases[] = {
      {"a voice entry plays", VOICE, true, 0},
      {"a channel entry is left to the interpreter", CHANNEL, true, -1},
      {"no lock, no request", CHANNEL, false, 0},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    SoundBoard s;
    RoutineBoard &b = s.b;
    lock_board(b);
    b.poke8(0x4022E4, 0x80);
    b.poke8(0x4000A4, 0);
    s.entry(27, k.kind, {1, 0x11, 2, 0x33, 0x44, 0x55});
    // A laser count of 0 prevents the lock, so the routine does not reach the sound request that
    // would make it give up.
    if (!k.lock) b.poke16(P1 + 142, 0);
    tvn_ctx_t c = b.context(0x03037C);
    c.a[0] = AREA;
    c.a[1] = LASERS[0] + 48;
    c.a[2] = P1;
    c.d[1] = 0;
    c.d[2] = 100;
    CallResult r = b.call(Kr_03037C, c);
    EXPECT_EQ(r.rc, k.rc);
    if (k.kind == VOICE) {
      unsigned at = 0;
      EXPECT_EQ(r.mmio, ring(at, {{6, 0x8D, 1, 2, 0x33, 0x44}, {6, 0x8E, 1, 2, 0x55, 0x11}}));
    }
  }
}

// The object form of the lock test at A4 = OBJ, screen position (x, y),
// column col (box 2 x col, so half a box is col), hit points hp.
tvn_ctx_t object_test(RoutineBoard &b, int16_t x, int16_t y, uint16_t col, int16_t hp) {
  b.poke16(OBJ + 36, uint16_t(x));
  b.poke16(OBJ + 38, uint16_t(y));
  b.poke16(OBJ + 54, uint16_t(hp));
  // The three longwords at offsets 8, 12 and 16 pass through D5, D6 and D7 into the laser at
  // offsets 60, 64 and 68.
  b.poke32(OBJ + 8, 0x1000);
  b.poke32(OBJ + 12, 0x2000);
  b.poke32(OBJ + 16, 0x3000);
  tvn_ctx_t c = b.context(0x03058A);
  c.a[4] = OBJ;
  c.d[2] = col;
  c.d[4] = 5;
  return c;
}

// Edges are inclusive. Column 5 gives a box 10 wide, 5 to either side, so at x -25 its right edge
// is exactly -20 and locks, while at -26 it ends at -21 and does not.
TEST(LockOn, ABoxTouchingTheSightLocks) {
  struct Case {
    const char *what;
    int16_t x, y;
    bool lock;
  } cases[] = {
      {"right edge on the sight's left", -25, 0, true},
      {"one short on the left", -26, 0, false},
      {"left edge on the sight's right", 25, 0, true},
      {"one short on the right", 26, 0, false},
      {"bottom edge on the sight's top", 0, -35, true},
      {"one short above", 0, -36, false},
      {"top edge on the sight's bottom", 0, 35, true},
      {"one short below", 0, 36, false},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    lock_board(b);
    b.poke32(AREA, 0);
    tvn_ctx_t c = object_test(b, k.x, k.y, 5, 100);
    ASSERT_EQ(b.call(Kr_03058A, c).rc, 0);
    EXPECT_EQ(b.peek8(AREA), k.lock ? 1 : 0);
    EXPECT_EQ(c.a[7], TEST_STACK) << "balanced, returned";
    if (k.lock) {
      // The new lock gets the object's place at once.
      EXPECT_EQ(b.peek32(laser(0, 0) + 56), uint32_t(uint16_t(k.x)) << 16 | uint16_t(k.y));
      EXPECT_EQ(b.peek32(laser(0, 0) + 64), 0x2000u);
      EXPECT_EQ(c.d[6], 0x2000u);
    }
  }
}

// Bit 0 of the frame word picks the player, and a turn is not passed on: when player 2 is out or
// may not lock, player 1 gains nothing although free to lock.
TEST(LockOn, TheFrameServesOnePlayerOnly) {
  struct Case {
    const char *what;
    uint16_t parity;
    bool p1_in, p2_in;
    uint8_t p2_no_lock;
    uint32_t area;  // after the test
  } cases[] = {
      {"parity 0: player 1", 0, true, true, 0, 0x01060000},
      {"parity 1: player 2", 1, true, true, 0, 0x00000106},
      {"player 2 not in the game", 1, true, false, 0, 0},
      {"player 2 may not lock", 1, true, true, 1, 0},
      {"player 1 out does not stop player 2", 1, false, true, 0, 0x00000106},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    lock_board(b);
    b.poke16(0x40009E, k.parity);
    b.poke16(0x4022E6, k.p1_in ? 0xFF00 : 0x00FF);
    b.poke16(0x4022E8, k.p2_in ? 0xFF00 : 0x00FF);
    b.poke8(P2 + 41, k.p2_no_lock);
    b.poke32(AREA, 0);
    tvn_ctx_t c = object_test(b, 0, 0, 5, 100);
    ASSERT_EQ(b.call(Kr_03058A, c).rc, 0);
    EXPECT_EQ(b.peek32(AREA), k.area);
  }
}

TEST(LockOn, TheNextLockComesOnTheSeventhServedFrameUnderTheSight) {
  RoutineBoard b;
  lock_board(b);
  b.poke32(AREA, 0);
  // Frames alternate between the players; only player 1's frames with the
  // object under the sight count the delay down.
  int locks[2] = {-1, -1};
  unsigned found = 0;
  for (unsigned frame = 0; frame < 40 && found < 2; frame++) {
    b.poke16(0x40009E, uint16_t(frame & 1));
    const bool under = !(frame >= 4 && frame < 8);
    tvn_ctx_t c = object_test(b, under ? 0 : 100, 0, 5, 1000);
    const uint8_t before = b.peek8(AREA);
    ASSERT_EQ(b.call(Kr_03058A, c).rc, 0);
    // Clearing player 2's pair keeps its locks from using up the budget, which both players share.
    b.poke8(AREA + 2, 0);  // player 2 locks nothing here
    b.poke8(AREA + 3, 0);
    if (b.peek8(AREA) != before) locks[found++] = int(frame);
  }
  EXPECT_EQ(locks[0], 0);
  // Player 1's frames 2, 8, 10, 12, 14 and 16 count the delay from 6 to 0
  // (4 and 6 are off the sight); the seventh counted frame locks.
  EXPECT_EQ(locks[1], 18);
}

// Width and height come from separate columns of the same zoom row. At y 39, column 10 puts the
// top edge at 29, inside the sight's bottom of 30, while column 1 puts it at 38.
TEST(LockOn, TheRegisterFormTakesTheBudgetFromD2sHighWordAndTwoColumns) {
  struct Case {
    const char *what;
    uint16_t width_col, height_col;
    int16_t y;
    int16_t budget;
    bool lock;
  } cases[] = {
      {"tall box reaches the sight", 1, 10, 39, 0, true},
      {"short box does not", 10, 1, 39, 0, false},
      {"a negative budget locks nothing", 1, 10, 0, -1, false},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    lock_board(b);
    b.poke32(AREA, 0);
    tvn_ctx_t c = b.context(0x030446);
    c.a[0] = AREA;
    c.d[0] = 0;
    c.d[1] = uint16_t(k.y);
    c.d[2] = uint32_t(uint16_t(k.budget)) << 16 | k.width_col;
    c.d[3] = k.height_col;
    c.d[4] = 5;
    c.d[5] = 0x11;
    c.d[6] = 0x22;
    c.d[7] = 0x33;
    ASSERT_EQ(b.call(Kr_030446, c).rc, 0);
    EXPECT_EQ(b.peek8(AREA), k.lock ? 1 : 0);
    EXPECT_EQ(c.d[7], 0x33u);
    if (k.lock) {
      EXPECT_EQ(b.peek32(laser(0, 0) + 68), 0x33u);
    }
  }
}

TEST(LockOn, ThePositionCopyReachesEveryLockedLaserOfBothPlayers) {
  RoutineBoard b;
  lock_board(b);
  b.poke8(0x405000, 0x81);
  // The delay bytes hold 0x09 so that reading one as a mask would show up as writes to lasers 0
  // and 3.
  b.poke8(0x405001, 0x09);
  b.poke8(0x405002, 0x02);
  b.poke8(0x405003, 0x09);
  tvn_ctx_t c = b.context(0x0306E6);
  c.a[0] = 0x405000;
  c.d[0] = 0xAAAA0010;
  c.d[1] = 0xBBBBFFF0;
  c.d[5] = 0x100, c.d[6] = 0x200, c.d[7] = 0x300;
  Want w;
  for (auto [p, k] : {std::pair{0u, 0u}, {0u, 7u}, {1u, 1u}}) {
    put32(w.writes, laser(p, k) + 56, 0x0010FFF0);
    put32(w.writes, laser(p, k) + 60, 0x100);
    put32(w.writes, laser(p, k) + 64, 0x200);
    put32(w.writes, laser(p, k) + 68, 0x300);
  }
  // The copy uses D1's low byte for the masks, so the y position is lost and player 2's mask,
  // 0x02, is left behind.
  w.regs[1] = 0xBBBBFF02;
  expect_call(b, Kr_0306E6, c, w);
}

TEST(LockOn, TheObjectFormCopiesItsRecord) {
  RoutineBoard b;
  lock_board(b);
  b.poke32(AREA, 0x00000400);
  b.poke32(OBJ + 36, 0x00050006);
  b.poke32(OBJ + 8, 0x7000);
  b.poke32(OBJ + 12, 0x8000);
  b.poke32(OBJ + 16, 0x9000);
  tvn_ctx_t c = b.context(0x030738);
  c.a[4] = OBJ;
  Want w;
  put32(w.writes, laser(1, 2) + 56, 0x00050006);
  put32(w.writes, laser(1, 2) + 60, 0x7000);
  put32(w.writes, laser(1, 2) + 64, 0x8000);
  put32(w.writes, laser(1, 2) + 68, 0x9000);
  w.regs[1] = low_byte(c.d[1], 4);
  w.regs[5] = 0x7000, w.regs[6] = 0x8000, w.regs[7] = 0x9000;
  expect_call(b, Kr_030738, c, w);
}

// Damage is 16 for a laser that is both locked here and striking. The word form adds the credit
// bits, 0x4000 for player 1 and 0x8000 for player 2: three strikes shared by both make 0xC000 + 48
// = 0xC030.
TEST(LockOn, StrikingLasersDealSixteenEach) {
  struct Case {
    const char *what;
    uint32_t area;
    uint16_t strikes[2][8];
    uint8_t targetable;
    uint16_t plain, word;
  } cases[] = {
      {"nothing locked", 0, {{0x4000}, {0x8000}}, 3, 0, 0},
      {"both players strike", 0x03000100, {{0x4000, 0x4000}, {0x8000}}, 3, 48, 0xC030},
      {"a locked laser not yet striking", 0x03000000, {{0x4000, 0}}, 3, 16, 0x4010},
      {"a striking laser not locked here", 0x01000000, {{0, 0x4000}}, 3, 0, 0},
      {"players not targetable", 0x03000100, {{0x4000, 0x4000}, {0x8000}}, 0, 0, 0},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    lock_board(b);
    b.poke8(0x404B12, k.targetable);
    b.poke32(AREA, k.area);
    for (unsigned p = 0; p < 2; p++)
      for (unsigned n = 0; n < 8; n++) b.poke16(laser(p, n) + 72, k.strikes[p][n]);
    tvn_ctx_t c = b.context(0x03079C);
    c.a[0] = AREA;
    c.a[4] = OBJ;
    c.d[1] = 0x12345678;
    // All five condition flags are set going in, so the check can tell the kept X from the cleared
    // N, V and C; Z follows the damage.
    c.sr = 0x2700 | 0x1F;
    CallResult r = b.call(Kr_03079C, c);
    ASSERT_EQ(r.rc, 0);
    EXPECT_EQ(c.d[1] & 0xFFFF, k.plain);
    EXPECT_EQ(c.sr & 0x1F, 0x10u | (k.plain ? 0 : 4u)) << "X kept, N V C cleared";
    tvn_ctx_t a4 = b.context(0x030798);
    a4.a[4] = OBJ;
    ASSERT_EQ(b.call(Kr_030798, a4).rc, 0);
    EXPECT_EQ(a4.d[1] & 0xFFFF, k.plain);
    EXPECT_EQ(a4.a[0], AREA);
    tvn_ctx_t word = b.context(0x0307F8);
    word.a[0] = AREA;
    ASSERT_EQ(b.call(Kr_0307F8, word).rc, 0);
    EXPECT_EQ(word.d[1], k.word);
  }
}

TEST(LockOn, TheDamageWordTakesOnlyTheCreditBitsOfTheStrikeWords) {
  // Sixteen striking lasers; low bits in player 1's strike words.
  RoutineBoard b;
  lock_board(b);
  // All eight bits are set in both masks. Sixteen strikes of 16 make 256, so the word is 0xC100
  // unless low bits of 0x7FF8 leak into it.
  b.poke32(AREA, 0xFF00FF00);
  for (unsigned p = 0; p < 2; p++)
    for (unsigned n = 0; n < 8; n++) b.poke16(laser(p, n) + 72, p ? 0x8000 : 0x7FF8);
  tvn_ctx_t c = b.context(0x0307F8);
  c.a[0] = AREA;
  ASSERT_EQ(b.call(Kr_0307F8, c).rc, 0);
  EXPECT_EQ(c.d[1], 0xC000u + 16 * 16);
}

// The release clears both masks and both delays and sets the byte at offset 74 of the lasers that
// were locked. Their state word at offset 48 is not among the expected writes.
TEST(LockOn, TheReleaseLetsEveryLockedLaserGo) {
  RoutineBoard b;
  lock_board(b);
  b.poke32(AREA, 0x81060206);
  tvn_ctx_t c = b.context(0x030884);
  c.a[0] = AREA;
  Want w;
  put32(w.writes, AREA, 0);
  for (auto [p, k] : {std::pair{0u, 0u}, {0u, 7u}, {1u, 1u}}) w.writes[laser(p, k) + 74] = 0xFF;
  w.regs[2] = 8;
  expect_call(b, Kr_030884, c, w);
}

// The kill score: player 1's score from 0, in play.
void score_board(RoutineBoard &b) {
  lock_board(b);
  b.poke8(0x4022E4, 0x80);
  b.poke32(0x4022EA, 0);
  b.poke32(0x4022EE, 0);
  b.poke16(TALLY, 10);
  // 0x8000 marks the 24 figure slots as unused; a figure that appears puts 102 in the first of
  // them.
  for (uint32_t s = 0; s < 24; s++) b.poke16(0x405458 + 24 * s, 0x8000);
}

// Points are packed decimal digits and double once per place: 0x300 at number 3 goes through 600
// and 1200 to 2400. A volley of 0 or 1 skips the doubling, the figure and the tally; otherwise the
// tally grows by the place. The award stops at 0x99900, which 1000 at number 7 would pass with
// 128000. Number 8 pays nothing, but the lasers are still released.
TEST(LockOn, TheKillScoreDoublesByThePlaceInThePress) {
  struct Case {
    const char *what;
    uint16_t volley, place;
    uint32_t points, score;
    uint16_t tally;
    bool figure;
  } cases[] = {
      {"volley of one: the points as they are", 1, 3, 0x300, 0x300, 10, false},
      {"volley of one: capped", 0, 0, 0x120000, 0x99900, 10, false},
      {"lock number 3: x8", 2, 3, 0x300, 0x2400, 13, true},
      {"lock number 0: x1", 5, 0, 0x300, 0x300, 10, true},
      {"lock number 7 capped after doubling", 2, 7, 0x1000, 0x99900, 17, true},
      {"lock number 8: nothing", 2, 8, 0x300, 0, 10, false},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    score_board(b);
    b.poke32(AREA, 0x06000000);  // lasers 1 and 2 of player 1
    // Both lasers are set up to pay the same, so a second payment would show in the score.
    for (unsigned n : {1u, 2u}) {
      b.poke16(laser(0, n) + 72, 0x4000);
      b.poke16(laser(0, n) + 76, k.volley);
      b.poke16(laser(0, n) + 50, k.place);
      b.poke32(laser(0, n) + 60, 0x1100);
      b.poke32(laser(0, n) + 64, 0x2200);
      b.poke32(laser(0, n) + 68, 0);
    }
    tvn_ctx_t c = b.context(0x0308B8);
    c.a[4] = OBJ;
    c.d[0] = k.points;
    ASSERT_EQ(b.call(Kr_0308B8, c).rc, 0);
    EXPECT_EQ(b.peek32(0x4022EA), k.score);
    EXPECT_EQ(b.peek16(TALLY), k.tally);
    EXPECT_EQ(b.peek32(AREA), 0u);
    EXPECT_EQ(b.peek8(laser(0, 1) + 74), 0xFF);
    EXPECT_EQ(b.peek8(laser(0, 2) + 74), 0xFF);
    EXPECT_EQ(c.a[0], AREA + 2);
    EXPECT_EQ(c.d[0], k.points);
    EXPECT_EQ(b.peek16(0x405458), k.figure ? 102 : 0x8000);
    if (k.figure) {
      EXPECT_EQ(b.peek32(0x405458 + 4), 0x1100u);
      EXPECT_EQ(b.peek8(0x405458 + 3), 0) << "player 1's colour";
    }
  }
}

// Being locked is enough for the release; payment also needs the player's own credit bit in the
// strike word.
TEST(LockOn, OnlyALaserThatStruckForThePlayerScores) {
  struct Case {
    const char *what;
    uint16_t strike;
    uint32_t score;
  } cases[] = {
      {"not struck yet: released, nothing scored", 0, 0},
      {"struck for the other player", 0x8000, 0},
      {"struck", 0x4000, 0x500},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    score_board(b);
    b.poke32(AREA, 0x10060000);
    b.poke16(laser(0, 4) + 72, k.strike);
    b.poke16(laser(0, 4) + 76, 0);
    tvn_ctx_t c = b.context(0x0308BC);
    c.a[0] = AREA;
    c.d[0] = 0x500;
    ASSERT_EQ(b.call(Kr_0308BC, c).rc, 0);
    EXPECT_EQ(b.peek32(0x4022EA), k.score);
    EXPECT_EQ(b.peek8(laser(0, 4) + 74), 0xFF);
    EXPECT_EQ(b.peek16(AREA), 0) << "mask and delay cleared";
  }
}

// One player's lasers: every locked laser is released, and only the first
// that struck for the credited player pays.
TEST(LockOn, OnePlayersMaskPaysItsFirstStrikeAndReleasesTheRest) {
  RoutineBoard b;
  score_board(b);
  // Mask 0x16 leaves out lasers 0 and 3 although they struck. Laser 1 is locked but has not
  // struck, laser 2 pays, and laser 4 struck too but comes after the one that paid.
  b.poke8(AREA, 0x16);  // lasers 1, 2 and 4
  const uint16_t strikes[] = {0x4000, 0, 0x4000, 0x4000, 0x4000};
  for (unsigned k = 0; k < 5; k++) {
    b.poke16(laser(0, k) + 72, strikes[k]);
    b.poke16(laser(0, k) + 76, 0);
    b.poke8(laser(0, k) + 74, 0);
  }
  tvn_ctx_t c = b.context(0x0308E4);
  c.a[0] = AREA;
  c.a[1] = laser(0, 0);
  c.d[0] = 0x500;
  c.d[1] = 0x4000;
  ASSERT_EQ(b.call(Kr_0308E4, c).rc, 0);
  EXPECT_EQ(b.peek32(0x4022EA), 0x500u) << "laser 2 alone pays";
  for (unsigned k = 0; k < 5; k++) EXPECT_EQ(b.peek8(laser(0, k) + 74), (0x16 >> k & 1) ? 0xFF : 0) << k;
  // The pointer steps over all eight lasers even after one has paid, since the locked ones behind
  // it still have to be released.
  EXPECT_EQ(c.a[1], laser(0, 8)) << "past the last laser";
}

TEST(LockOn, EachPlayerIsScoredWithItsOwnCredit) {
  RoutineBoard b;
  score_board(b);
  b.poke32(AREA, 0x00000300);  // player 2's lasers 0 and 1
  for (unsigned n : {0u, 1u}) {
    b.poke16(laser(1, n) + 72, 0x8000);
    b.poke16(laser(1, n) + 76, 3);
    // Places 1 and 2 tell the lasers apart: laser 0 doubles 250 once to 500, while laser 1 would
    // have paid 1000.
    b.poke16(laser(1, n) + 50, uint16_t(n + 1));
    b.poke32(laser(1, n) + 68, 0);
  }
  tvn_ctx_t c = b.context(0x0308BC);
  c.a[0] = AREA;
  c.d[0] = 0x250;
  ASSERT_EQ(b.call(Kr_0308BC, c).rc, 0);
  EXPECT_EQ(b.peek32(0x4022EE), 0x500u) << "the first struck laser only, x2";
  EXPECT_EQ(b.peek32(0x4022EA), 0u);
  EXPECT_EQ(b.peek16(TALLY), 11);
  EXPECT_EQ(b.peek8(0x405458 + 3), 26) << "player 2's colour";
  EXPECT_EQ(b.peek8(laser(1, 1) + 74), 0xFF);
  EXPECT_EQ(b.peek16(AREA + 2), 0);
  EXPECT_EQ(c.a[0], AREA + 2);
}

}  // namespace
