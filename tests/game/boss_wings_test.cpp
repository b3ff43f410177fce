// The boss's wing pieces: the start, the spawn of each piece's object, the
// hold on the boss, the release with its random delay, the drift with its
// slow-down and break-off frames, the end once the object has left; and
// the two animated sprites on the body.
#include <gtest/gtest.h>

#include <vector>

#include "native/kr_routines.h"
#include "tests/game/depth_list_fixture.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"

namespace {

// The boss record's base address; the constants below are either offsets from it or absolute
// addresses. The routines under test reach it through A4, which each call has to set first.
constexpr uint32_t BOSS = 0x413008;
// Test position of the boss. The values are large enough that every offset used here leaves x and
// y positive, so the expected divisions truncate downward.
constexpr int32_t X = 0x40000, Y = 0x50000, Z = 0x1000;
// Release byte in the boss record, shared by all four pieces: 0 keeps them held, and the tests
// write 255 to let them go.
constexpr uint32_t WING_RELEASE = BOSS + 112;
// Byte offsets inside one piece's 32-byte slot. STATUS and TIMER are words, the rest longs. TIMER
// serves twice: it counts the delay down, then becomes the index of the break-off frame during the
// drift.
constexpr uint32_t STATUS = 0, TIMER = 2, CHILD = 4, ROUTINE = 8, POS_X = 12, POS_Y = 16, VEL_X = 24, VEL_Y = 28;

// Enemy records are 384 bytes apart, and both ends are valid records, so the range holds 48. A
// record whose first word is 0 is free.
constexpr uint32_t LAST_ENEMIES = 0x414208, LAST_ENEMY = 0x418888, TOGGLE = 0x40E209, HANDLERS = 0x3904C;
constexpr uint32_t RNG = 0x4000F6, GROUND_DY = 0x4056B4;
constexpr uint32_t GAME_FLAGS = 0x4022E4, ATTRACT_SOUND = 0x4022B0, ATTRACT_GATE = 0x402309;
constexpr uint32_t SOUND_RESTART = 0x4000A4;

// One wing piece: its slot offset, its five routines in the order they run, and the data that
// differs between pieces. Each routine hands over by storing the next one's address in the slot's
// ROUTINE field, which is why the addresses are kept beside the functions.
struct Piece {
  uint32_t slot;
  tvn_native_fn start, spawn, attached, delay, drift;
  uint32_t spawn_at, attached_at, delay_at, drift_at;  // routine addresses
  // The ROM address of the piece's break-off frame bytes, and the sprite address expected in its
  // draw request.
  uint32_t frames, sprite;
  // The lowest y its object may have. At exactly this value the piece lives on; one less frees
  // both.
  int32_t limit;
};

// The order matters to the tests: 0 and 1 are the upper pieces, 2 and 3 the lower, with even
// numbers on the left and odd ones on the right. HELD and the per-piece case tables use the same
// index.
const Piece PIECES[4] = {
    {576, Kr_045326, Kr_045336, Kr_04536E, Kr_0453C2, Kr_0453E0, 0x045336, 0x04536E, 0x0453C2, 0x0453E0,
     0x04546A, 0xC50E0, -0x1EC00},
    {608, Kr_045488, Kr_045498, Kr_0454D0, Kr_045524, Kr_045542, 0x045498, 0x0454D0, 0x045524, 0x045542,
     0x0455CC, 0xC5200, -0x1EC00},
    {640, Kr_0455EA, Kr_0455FA, Kr_045632, Kr_04567C, Kr_04569A, 0x0455FA, 0x045632, 0x04567C, 0x04569A,
     0x045724, 0xC5080, -0x1AD00},
    {672, Kr_045742, Kr_045752, Kr_04578A, Kr_0457D4, Kr_0457F2, 0x045752, 0x04578A, 0x0457D4, 0x0457F2,
     0x04587C, 0xC4F60, -0x1AD00},
};

// Where each piece hangs on the boss.
constexpr int32_t HELD[4][2] = {{-6144, -12800}, {6144, -12800}, {-10240, 3584}, {10240, 3584}};

// The boss at (X, Y, Z) with its wings not released, every enemy record in
// use, the depth list empty and the camera at x 0, no sound allowed.
struct Wings {
  Wings() {
    b.poke32(BOSS + 8, uint32_t(X));
    b.poke32(BOSS + 12, uint32_t(Y));
    b.poke32(BOSS + 16, uint32_t(Z));
    b.poke8(WING_RELEASE, 0);
    // With every record taken a spawn can't find room, so a test that wants one to succeed must
    // free a record itself.
    for (uint32_t a = LAST_ENEMIES; a <= LAST_ENEMY; a += 384) b.poke16(a, 1);
    // The list's count is the index of its last entry, so -1 means empty and the first request is
    // later read at index -1.
    depth_list::place(b, -1);
    b.poke32(depth_list::CAMERA_X, 0);
    b.poke32(GROUND_DY, 0);
    b.poke8(GAME_FLAGS, 0);
    b.poke8(ATTRACT_SOUND, 0);
    b.poke8(ATTRACT_GATE, 0);
    b.poke8(SOUND_RESTART, 0);
  }
  uint32_t slot(unsigned n) const { return BOSS + PIECES[n].slot; }
  // Calls one routine with the boss in A4 and returns its result: 0 when the native code completed
  // the call, -1 when it gave up. D5 matters only to the drift tests, where its high word can
  // reach the frame index.
  int run(tvn_native_fn fn, uint32_t d5 = 0) {
    tvn_ctx_t c = b.context(0x045326);
    c.a[4] = BOSS;
    c.d[5] = d5;
    const uint32_t sp = c.a[7];
    const int rc = b.call(fn, c).rc;
    if (rc == 0) {
      // A completed call must have popped its 4-byte return address. After -1 the stack is not
      // checked.
      EXPECT_EQ(c.a[7], sp + 4);
    }
    return rc;
  }
  // Turns the list's count into a number of requests. The empty list's 0xFFFF plus 1 is 0x10000,
  // which the cast cuts to 0.
  int16_t requests() { return int16_t(b.peek16(depth_list::COUNT) + 1); }
  RoutineBoard b;
};

// Expected x of a held piece, unsigned to match what peek32 returns. Piece 0: 262144 - 6144 =
// 256000.
uint32_t held_x(unsigned n) { return uint32_t(X + HELD[n][0]); }
uint32_t held_y(unsigned n) { return uint32_t(Y + HELD[n][1]); }

// ---- Start and spawn --------------------------------------------------------------------------

TEST(BossWingStart, MakesThePiecePresentToSpawnItsObject) {
  for (unsigned n = 0; n < 4; n++) {
    SCOPED_TRACE(n);
    Wings t;
    // Cleared first, so that the 0xFFFF expected below must come from the routine.
    t.b.poke16(t.slot(n) + STATUS, 0);
    tvn_ctx_t c = t.b.context(0x045326);
    c.a[4] = BOSS;
    Want w;
    put16(w.writes, t.slot(n) + STATUS, 0xFFFF);
    put32(w.writes, t.slot(n) + ROUTINE, PIECES[n].spawn_at);
    expect_call(t.b, PIECES[n].start, c, w);
  }
}

TEST(BossWingSpawn, EachPiecesObjectFollowsTheSlotsPointFromTheSameFrame) {
  // Offsets from the boss at which the object appears, far outside the held point: piece 0 starts
  // at x 0x40000 - 0xC200 = 0x33E00, y 0x50000 - 0xD000 = 0x43000. The parameter's low word is 1
  // on the left and 0 on the right; its high word differs between upper and lower pieces.
  const struct {
    int32_t dx, dy;
    uint32_t parameter;
  } cases[4] = {{-0xC200, -0xD000, 0x000C0001},
                {0xC200, -0xD000, 0x000C0000},
                {-0xE600, 0x3A00, 0x00090001},
                {0xE600, 0x3A00, 0x00090000}};
  for (unsigned n = 0; n < 4; n++) {
    SCOPED_TRACE(n);
    Wings t;
    // The topmost record stays in use, so the downward search has to step over one before it finds
    // this.
    const uint32_t child = LAST_ENEMY - 384;  // the first free one from above
    t.b.poke16(child, 0);
    t.b.poke8(TOGGLE, 0x00);  // its new bit 7 set: the search runs downward
    // The handler table holds one long per object type. The entry for type 30 must end up in the
    // new record's routine field.
    t.b.rom32(HANDLERS + 4 * 30, 0x047F5E);
    t.b.poke16(t.slot(n) + STATUS, 0xFFFF);
    t.b.poke32(t.slot(n) + ROUTINE, PIECES[n].spawn_at);
    ASSERT_EQ(t.run(PIECES[n].spawn), 0);
    EXPECT_EQ(t.b.peek8(TOGGLE), 0xFF);
    // The type number is also the status word, so writing it marks the record as taken.
    EXPECT_EQ(t.b.peek16(child), 30);
    EXPECT_EQ(t.b.peek32(child + 4), 0x047F5Eu);
    EXPECT_EQ(t.b.peek32(child + 8), uint32_t(X + cases[n].dx));
    EXPECT_EQ(t.b.peek32(child + 12), uint32_t(Y + cases[n].dy));
    EXPECT_EQ(t.b.peek32(child + 16), uint32_t(Z));
    EXPECT_EQ(t.b.peek32(child + 64), cases[n].parameter);
    // The object gets the address of the slot's x, not a copy of its value, so it can follow the
    // point as the piece moves.
    EXPECT_EQ(t.b.peek32(child + 60), t.slot(n) + POS_X) << "the point it bends toward";
    EXPECT_EQ(t.b.peek16(child + 36), 2047);
    EXPECT_EQ(t.b.peek16(child + 52), 0);
    EXPECT_EQ(t.b.peek32(t.slot(n) + CHILD), child);
    EXPECT_EQ(t.b.peek32(t.slot(n) + ROUTINE), PIECES[n].attached_at);
    EXPECT_EQ(t.b.peek32(t.slot(n) + POS_X), held_x(n)) << "attached in the same frame";
    EXPECT_EQ(t.b.peek32(t.slot(n) + POS_Y), held_y(n));
  }
}

TEST(BossWingSpawn, WithEveryRecordInUseTheUpperPiecesVanishAndTheLowerGiveUp) {
  for (unsigned n = 0; n < 4; n++) {
    SCOPED_TRACE(n);
    Wings t;
    t.b.poke16(t.slot(n) + STATUS, 0xFFFF);
    t.b.poke32(t.slot(n) + ROUTINE, PIECES[n].spawn_at);
    const int rc = t.run(PIECES[n].spawn);
    // Upper pieces finish the call by clearing their own status and leave ROUTINE alone. For the
    // lower pieces the native code returns -1 instead.
    if (n < 2) {
      ASSERT_EQ(rc, 0);
      EXPECT_EQ(t.b.peek16(t.slot(n) + STATUS), 0);
      EXPECT_EQ(t.b.peek32(t.slot(n) + ROUTINE), PIECES[n].spawn_at);
    } else {
      EXPECT_EQ(rc, -1);
    }
  }
}

// ---- Attached and the release -------------------------------------------------------------------

TEST(BossWingAttached, HoldsThePointOnTheBossUntilTheRelease) {
  for (unsigned n = 0; n < 4; n++) {
    SCOPED_TRACE(n);
    Wings t;
    t.b.poke32(t.slot(n) + ROUTINE, PIECES[n].attached_at);
    tvn_ctx_t c = t.b.context(0x04536E);
    c.a[4] = BOSS;
    // The two position writes are what a held frame is expected to do; ROUTINE is not among them,
    // so the piece stays attached.
    Want w;
    put32(w.writes, t.slot(n) + POS_X, held_x(n));
    put32(w.writes, t.slot(n) + POS_Y, held_y(n));
    expect_call(t.b, PIECES[n].attached, c, w);
  }
}

// The release frame already takes the delay's first step.
TEST(BossWingAttached, TheReleaseFrameStartsTheDelay) {
  // Only upper pieces appear, as the lower ones' release returns -1. The stored delay is 32 minus
  // the random bits, and the same frame then counts one off: 0x2B has low four bits 11, so 32 - 11
  // = 21 becomes 20.
  const struct {
    const char *what;
    unsigned piece;
    uint32_t random;
    int16_t timer;  // after the frame
    int32_t vx, vy;
    uint16_t mirrored;
  } cases[] = {
      {"piece 0 takes the low four bits of the first random byte", 0, 0x2BFFFFFF, 32 - 11 - 1, -1024, 368, 0},
      {"piece 0, the longest delay", 0, 0xF0FFFFFF, 32 - 1, -1024, 368, 0},
      {"piece 1 takes the low three bits of the second", 1, 0x00FF0000, 32 - 7 - 1, 1024, 376, 1},
      {"piece 1, the longest delay", 1, 0xFFF8FFFF, 32 - 1, 1024, 376, 1},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Wings t;
    const uint32_t s = t.slot(k.piece), child = LAST_ENEMIES;
    t.b.poke8(WING_RELEASE, 255);
    t.b.poke32(RNG, k.random);
    t.b.poke32(s + CHILD, child);
    // A filler value, so that a written 0 can be told from no write. This is the low word of the
    // spawn parameter, and the release flips it: the left object was spawned with 1 and now gets
    // 0.
    t.b.poke16(child + 66, 0x5555);
    t.b.poke32(s + ROUTINE, PIECES[k.piece].attached_at);
    ASSERT_EQ(t.run(PIECES[k.piece].attached), 0);
    EXPECT_EQ(t.b.peek32(s + ROUTINE), PIECES[k.piece].delay_at);
    EXPECT_EQ(int16_t(t.b.peek16(s + TIMER)), k.timer);
    EXPECT_EQ(int32_t(t.b.peek32(s + VEL_X)), k.vx);
    EXPECT_EQ(int32_t(t.b.peek32(s + VEL_Y)), k.vy);
    EXPECT_EQ(t.b.peek16(child + 66), k.mirrored);
    // The velocity is set but not yet applied; the piece still hangs on the boss in this frame.
    EXPECT_EQ(t.b.peek32(s + POS_X), held_x(k.piece));
  }
}

TEST(BossWingAttached, TheLowerPiecesReleaseIsTheInterpreters) {
  // Same release byte as for the upper pieces, but here the native routine must return -1.
  for (unsigned n : {2u, 3u}) {
    Wings t;
    t.b.poke8(WING_RELEASE, 255);
    EXPECT_EQ(t.run(PIECES[n].attached), -1) << n;
  }
}

// ---- The delay ------------------------------------------------------------------------------------

TEST(BossWingDelay, HoldsThePointUntilItRunsOut) {
  for (unsigned n = 0; n < 4; n++) {
    SCOPED_TRACE(n);
    Wings t;
    // A timer of 1 counts to 0 and the piece is still held. The break comes one frame later, when
    // the routine starts with 0.
    t.b.poke16(t.slot(n) + TIMER, 1);
    t.b.poke32(t.slot(n) + ROUTINE, PIECES[n].delay_at);
    ASSERT_EQ(t.run(PIECES[n].delay), 0);
    EXPECT_EQ(t.b.peek16(t.slot(n) + TIMER), 0);
    EXPECT_EQ(t.b.peek32(t.slot(n) + POS_X), held_x(n));
    EXPECT_EQ(t.b.peek32(t.slot(n) + POS_Y), held_y(n));
    EXPECT_EQ(t.b.peek32(t.slot(n) + ROUTINE), PIECES[n].delay_at);
  }
}

TEST(BossWingDelay, ItsEndBreaksThePieceOffInTheSameFrame) {
  // An upper piece completes natively only if no sound would be requested. In play, that takes a
  // restarting sound board; with the attract flag, a closed gate. The lower pieces return -1 even
  // in silence.
  const struct {
    const char *what;
    unsigned piece;
    uint8_t game_flags, attract, gate, restart;
    int rc;
  } cases[] = {
      {"upper piece, no sound allowed", 0, 0, 0, 0, 0, 0},
      {"upper piece, attract sound without its gate", 1, 0, 1, 0, 0, 0},
      {"upper piece, in play while the sound board restarts", 1, 0x80, 0, 0, 0x80, 0},
      {"upper piece, in play: the sound would be requested", 0, 0x80, 0, 0, 0, -1},
      {"upper piece, attract sound with its gate", 1, 0, 1, 1, 0, -1},
      {"lower piece, whatever the sound", 2, 0, 0, 0, 0, -1},
      {"lower piece", 3, 0, 0, 0, 0, -1},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Wings t;
    const Piece &p = PIECES[k.piece];
    const uint32_t s = t.slot(k.piece), child = LAST_ENEMIES;
    t.b.poke8(GAME_FLAGS, k.game_flags);
    t.b.poke8(ATTRACT_SOUND, k.attract);
    t.b.poke8(ATTRACT_GATE, k.gate);
    t.b.poke8(SOUND_RESTART, k.restart);
    t.b.poke16(s + TIMER, 0);
    t.b.poke32(s + ROUTINE, p.delay_at);
    t.b.poke32(s + CHILD, child);
    // A y of 0 is above all the negative limits, so the drift step that follows in the same call
    // keeps the piece.
    t.b.poke32(child + 12, 0);
    t.b.poke32(s + POS_X, held_x(k.piece));
    t.b.poke32(s + POS_Y, held_y(k.piece));
    t.b.poke32(s + VEL_X, 0);
    t.b.poke32(s + VEL_Y, 0);
    t.b.rom8(p.frames, 4);
    ASSERT_EQ(t.run(p.delay), k.rc);
    // After -1 the remaining checks do not apply.
    if (k.rc < 0) continue;
    EXPECT_EQ(t.b.peek32(s + ROUTINE), p.drift_at);
    // The timer has changed roles: frame 0 was drawn and the index moved on to 1.
    EXPECT_EQ(t.b.peek16(s + TIMER), 1) << "the first break-off frame drawn";
    EXPECT_EQ(t.requests(), 1);
    EXPECT_EQ(t.b.peek16(depth_list::request_at(-1) + 10), 4);
  }
}

// ---- The drift ------------------------------------------------------------------------------------

// One drift step from (PX, PY) with the ground scroll SCROLL: the velocity
// brakes by a 32nd while it counts as large, else only the scroll moves the
// point. The left pieces count a 32nd of -1 across as small, the right
// ones any bit above the lowest in either 32nd as large.
TEST(BossWingDrift, BrakesWhileLargeAndFollowsTheGroundScroll) {
  constexpr int32_t PX = 0x30000, PY = 0x20000, SCROLL = 0x123;
  // The 32nds are shifts that round down, so -63 gives -2 and -1 gives -1. That is why a y of -1
  // is already large, while on the left an x of -32 is still small.
  const struct {
    const char *what;
    unsigned piece;
    int32_t vx, vy;
    bool large;
  } cases[] = {
      {"left: the release velocity", 0, -1024, 368, true},
      {"left: x a 32nd of -2", 0, -63, 0, true},
      {"left: 32nds of -1 and 1 are small", 0, -32, 63, false},
      {"left: a positive x alone is small", 0, 0x100, 0, false},
      {"left: a negative y counts as large", 0, 0, -1, true},
      {"left: y a 32nd of 2", 2, 0, 64, true},
      {"left, lower piece: small", 2, -1, 32, false},
      {"right: the release velocity", 1, 1024, 376, true},
      {"right: 32nds of 1 and 1 are small", 1, 63, 63, false},
      {"right: 32nds of 1 and 2 are large", 1, 32, 64, true},
      {"right: a negative x counts as large", 1, -1, 0, true},
      {"right, lower piece: x a 32nd of 2", 3, 64, 0, true},
      {"right, lower piece: small", 3, 0, 31, false},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Wings t;
    const Piece &p = PIECES[k.piece];
    const uint32_t s = t.slot(k.piece), child = LAST_ENEMIES;
    t.b.poke32(s + CHILD, child);
    // Exactly at the limit, the last value at which the object is kept.
    t.b.poke32(child + 12, uint32_t(p.limit));
    t.b.poke32(s + POS_X, uint32_t(PX));
    t.b.poke32(s + POS_Y, uint32_t(PY));
    t.b.poke32(s + VEL_X, uint32_t(k.vx));
    t.b.poke32(s + VEL_Y, uint32_t(k.vy));
    t.b.poke32(GROUND_DY, uint32_t(SCROLL));
    t.b.poke16(s + TIMER, 0);
    // A negative frame byte, so no sprite is drawn and only the motion is tested.
    t.b.rom8(p.frames, 0x80);
    ASSERT_EQ(t.run(p.drift), 0);
    // Piece 0 at release: -1024 >> 5 is -32, giving -992, and 368 >> 5 is 11, giving 357. The
    // braked velocity, not the old one, moves the point. A small velocity is kept as it is but no
    // longer applied.
    const int32_t vx = k.large ? k.vx - (k.vx >> 5) : k.vx, vy = k.large ? k.vy - (k.vy >> 5) : k.vy;
    EXPECT_EQ(int32_t(t.b.peek32(s + VEL_X)), vx);
    EXPECT_EQ(int32_t(t.b.peek32(s + VEL_Y)), vy);
    EXPECT_EQ(int32_t(t.b.peek32(s + POS_X)), k.large ? PX + vx : PX);
    EXPECT_EQ(int32_t(t.b.peek32(s + POS_Y)), k.large ? PY + vy + SCROLL : PY + SCROLL);
    EXPECT_EQ(t.b.peek16(child), 1) << "the object stays";
  }
}

TEST(BossWingDrift, ThePieceIsGoneOnceItsObjectIsBelowTheLimit) {
  for (unsigned n = 0; n < 4; n++) {
    // One unit below the limit, then exactly on it, to pin the comparison as strict.
    for (int32_t below : {1, 0}) {
      SCOPED_TRACE(testing::Message() << "piece " << n << (below ? " below" : " at") << " the limit");
      Wings t;
      const Piece &p = PIECES[n];
      // Not the first record, so the routine has to follow the slot's CHILD pointer to free the
      // right one.
      const uint32_t s = t.slot(n), child = LAST_ENEMIES + 384;
      t.b.poke32(s + CHILD, child);
      t.b.poke16(child, 30);
      t.b.poke16(s + STATUS, 0xFFFF);
      t.b.poke32(child + 12, uint32_t(p.limit - below));
      t.b.poke32(s + POS_Y, 0x1000);
      t.b.poke32(s + VEL_X, 0);
      t.b.poke32(s + VEL_Y, 0);
      t.b.poke32(GROUND_DY, 0x10);
      t.b.poke16(s + TIMER, 0);
      t.b.rom8(p.frames, 0x80);
      ASSERT_EQ(t.run(p.drift), 0);
      EXPECT_EQ(t.b.peek16(child), below ? 0 : 30);
      EXPECT_EQ(t.b.peek16(s + STATUS), below ? 0 : 0xFFFF);
      EXPECT_EQ(t.b.peek32(s + POS_Y), below ? 0x1000u : 0x1010u) << "a freed piece does not move";
    }
  }
}

// Break-off frames: a frame byte's place in the table, the frame word the
// sprite gets and where it is drawn.
TEST(BossWingDrift, DrawsItsBreakOffFramesAtTheBossUntilANegativeByte) {
  // Upper pieces index the table with the timer word alone. Lower ones also let D5's high word in,
  // so timer 1 with D5 0x00010000 reads byte 0x10001. The frame byte replaces only the low byte of
  // the frame word: timer 0x0100 reads 6 and gives 0x0106.
  const struct {
    const char *what;
    unsigned piece;
    uint16_t timer;
    uint32_t d5;  // at entry
    bool drawn;
    uint16_t frame;  // the sprite's frame word
  } cases[] = {
      {"upper piece, first frame", 0, 0, 0, true, 3},
      {"upper piece, second frame", 1, 1, 0, true, 5},
      {"upper piece, the end mark", 0, 2, 0, false, 0},
      {"upper piece, past the end mark", 1, 3, 0, true, 9},
      {"the frame number's high byte stays in the frame word", 0, 0x0100, 0, true, 0x0106},
      {"upper piece: D5's high word does not count", 0, 1, 0x00010000, true, 5},
      {"lower piece, first frame", 2, 0, 0, true, 3},
      {"lower piece: the whole of D5 indexes the table", 3, 1, 0x00010000, true, 7},
      {"lower piece: an end mark there", 2, 0, 0x00010000, false, 0},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Wings t;
    const Piece &p = PIECES[k.piece];
    const uint32_t s = t.slot(k.piece), child = LAST_ENEMIES;
    t.b.poke32(s + CHILD, child);
    t.b.poke32(child + 12, 0);
    t.b.poke32(s + VEL_X, 0);
    t.b.poke32(s + VEL_Y, 0);
    // The 0x80 is the end mark; the 9 behind it is reached only when a case starts the timer past
    // the mark.
    const uint8_t bytes[] = {3, 5, 0x80, 9};
    for (uint32_t i = 0; i < 4; i++) t.b.rom8(p.frames + i, bytes[i]);
    t.b.rom8(p.frames + 0x100, 6);
    // What a lower piece reads when D5's high word is 1. The values differ from those at the
    // table's start, so a wrong index shows up.
    t.b.rom8(p.frames + 0x10000, 0x80);
    t.b.rom8(p.frames + 0x10001, 7);
    t.b.poke16(s + TIMER, k.timer);
    ASSERT_EQ(t.run(p.drift, k.d5), 0);
    // The index does not advance on the end mark, so later frames meet the same mark and draw
    // nothing.
    EXPECT_EQ(t.b.peek16(s + TIMER), k.drawn ? k.timer + 1 : k.timer);
    ASSERT_EQ(t.requests(), k.drawn ? 1 : 0);
    if (!k.drawn) continue;
    const uint32_t r = depth_list::request_at(-1);
    EXPECT_EQ(t.b.peek16(r + 10), k.frame);
    EXPECT_EQ(t.b.peek32(r + 12), p.sprite);
    EXPECT_EQ(t.b.peek16(r + 4), 10) << "colour";
  }
}

// The break-off sprite's place: x and y projected by the depth divisor of
// the boss's depth below it.
TEST(BossWingDrift, TheBreakOffSpriteHangsWhereThePieceWas) {
  // Offsets from the boss, not from the drifting point, which this test leaves unset. They also
  // differ from the HELD offsets.
  const struct {
    int32_t dx, dy, dz;
  } places[4] = {{-10240, -0x3800, 256}, {10240, -0x3800, 256}, {-0x3400, 7168, 2304}, {0x3400, 7168, 2304}};
  for (unsigned n = 0; n < 4; n++) {
    SCOPED_TRACE(n);
    Wings t;
    const Piece &p = PIECES[n];
    const uint32_t s = t.slot(n), child = LAST_ENEMIES;
    t.b.poke32(s + CHILD, child);
    t.b.poke32(child + 12, 0);
    t.b.poke32(s + VEL_X, 0);
    t.b.poke32(s + VEL_Y, 0);
    t.b.poke16(s + TIMER, 0);
    t.b.rom8(p.frames, 1);
    ASSERT_EQ(t.run(p.drift), 0);
    ASSERT_EQ(t.requests(), 1);
    // Upper pieces: (4096 + 256) >> 8 is 17, so the divisor is 273 and piece 0's x is 251904 / 273
    // = 922. Lower pieces: 25 + 256 = 281. The same number must appear in the sort key.
    const int32_t d = ((Z + places[n].dz) >> 8) + 256;
    const uint32_t r = depth_list::request_at(-1);
    EXPECT_EQ(int16_t(t.b.peek16(r + 6)), int16_t((X + places[n].dx) / d));
    EXPECT_EQ(int16_t(t.b.peek16(r + 8)), int16_t((Y + places[n].dy) / d));
    EXPECT_EQ(t.b.peek16(depth_list::key_at(-1) + 2), d);
  }
}

// ---- The body's animated sprites ----------------------------------------------------------------

constexpr uint32_t ANIM = BOSS + 736, FRAME_LIST = 0x0C9000, DEFINITIONS = 0x0CA000;

// An animation record of mode 2 (seven definitions per frame, the caller's
// frame word) at its first entry.
void animation(RoutineBoard &b, uint32_t rec, uint16_t first_frame, uint32_t emitter) {
  // The step counter starts at -1, so the first step brings it to 0.
  b.poke16(rec, 0xFFFF);
  b.poke16(rec + 2, 2);
  // Each first frame has its own list entry 16 bytes apart, so two records set up with different
  // frames do not overwrite each other's ROM data.
  b.poke32(rec + 4, FRAME_LIST + 0x10 * first_frame);
  b.poke32(rec + 8, DEFINITIONS);
  b.poke32(rec + 12, emitter);
  b.rom16(FRAME_LIST + 0x10 * first_frame, first_frame);
}

TEST(BossBodySprites, DrawsBothAnimationsLeftThenRight) {
  Wings t;
  animation(t.b, ANIM, 1, 0x029BD8);
  animation(t.b, ANIM + 16, 2, 0x029BD8);
  ASSERT_EQ(t.run(Kr_04589A), 0);
  ASSERT_EQ(t.requests(), 2);
  // (4096 + 2304 + 256) >> 8 is 26, so the divisor is 282. The left sprite's x is then 256000 /
  // 282 = 907 and both have y 332800 / 282 = 1180.
  const int32_t d = ((Z + 2304 + 256) >> 8) + 256;
  const struct {
    int32_t dx;
    uint16_t frame;
  } sides[2] = {{-6144, 1}, {6144, 2}};
  for (int16_t i = 0; i < 2; i++) {
    SCOPED_TRACE(i);
    // The first request sits at index -1 and the second at 0, so this also checks the drawing
    // order.
    const uint32_t r = depth_list::request_at(int16_t(i - 1));
    EXPECT_EQ(int16_t(t.b.peek16(r + 6)), int16_t((X + sides[i].dx) / d));
    EXPECT_EQ(int16_t(t.b.peek16(r + 8)), int16_t((Y + 5120) / d));
    EXPECT_EQ(t.b.peek16(r + 10), 64);
    // Seven definitions of 6 bytes make 42 bytes per frame: frame 1 starts at 42 and frame 2 at
    // 84.
    EXPECT_EQ(t.b.peek32(r + 12), DEFINITIONS + 6 * 7 * sides[i].frame);
    EXPECT_EQ(t.b.peek16(r + 4), 0x12) << "the colour of an attribute 0";
    EXPECT_EQ(t.b.peek16(ANIM + 16 * uint32_t(i)), 0) << "the step counter";
  }
}

TEST(BossBodySprites, GivesUpWhereTheSequencerDoes) {
  Wings t;
  animation(t.b, ANIM, 1, 0x029BD8);
  // Only the second record has a different emitter. One such record is enough to make the whole
  // routine return -1, even though the first is the same as in the test above.
  animation(t.b, ANIM + 16, 2, 0x02D184);
  EXPECT_EQ(t.run(Kr_04589A), -1);
}

}  // namespace
