// The rising hatch enemy: its states' easing and hand-overs, the hatch
// animation, the three hit boxes, the tail's damage, sprites and window,
// and the twin shot.
#include <gtest/gtest.h>

#include "native/kr_routines.h"
#include "tests/game/gun_flyer_fixture.h"
#include "tests/game/routine_board.h"

namespace {

// Field addresses are offsets into one record at HATCH, which run() passes in a[4]. Positions and
// velocities count 256 to a screen pixel, so an x of CAMERA + 216 * 256 reads back as SCREEN_X
// 216.
constexpr uint32_t HATCH = 0x414808;
constexpr uint32_t TYPE = HATCH, STATE = HATCH + 4, POS_X = HATCH + 8, POS_Y = HATCH + 12, POS_Z = HATCH + 16;
constexpr uint32_t VEL_Y = HATCH + 28, SCREEN_X = HATCH + 36, SCREEN_Y = HATCH + 38;
constexpr uint32_t HIT_POINTS = HATCH + 54, HIT_FLASH = HATCH + 58, VARIANT = HATCH + 65, ATTR = HATCH + 70;
constexpr uint32_t COUNT = HATCH + 96, FRAME = HATCH + 98, RUNNING = HATCH + 100, SHUT = HATCH + 102;
constexpr uint32_t SHOT_DONE = HATCH + 104, CLOSING = HATCH + 108, PHASE_TIMER = HATCH + 110;
constexpr uint32_t DAMAGE_SUM = HATCH + 112, DAMAGE_CREDIT = HATCH + 114;

// A state is stored as the address of its own routine, so these values serve both as what STATE
// holds and as the address run() builds its context with.
constexpr uint32_t RISE = 0x4D218, OPENING = 0x4D262, OPEN = 0x4D2A4, CLOSING_STATE = 0x4D2E6, LEAVING = 0x4D314;
constexpr uint32_t BOXES = 0x4D6D0, HATCH_SPRITES = 0x4D50C, SPEEDS = 0x4D808;
// FLAT points at the next free sprite entry and FLAT_FIRST is the first one. Entries are 20 bytes:
// attribute word at +4, y at +8, sprite address at +12.
constexpr uint32_t FLAT = 0x407F7C, FLAT_FIRST = 0x407F84;
constexpr uint32_t CAMERA = gun_flyer::CAMERA;

// A hatch enemy at screen (0, 0) in state `state`, its boxes far from
// everything unless a case places them.
class Hatch {
 public:
  Hatch() {
    gun_flyer::quiet_world(b);
    // Clearing has to come before the pokes below, or it would wipe them. Velocity, timers and
    // animation fields therefore start at zero in each case.
    b.fill(HATCH, 128, 0);
    b.poke16(TYPE, 9);
    b.poke32(POS_X, CAMERA);
    b.poke16(HIT_POINTS, 155);
    b.poke16(HIT_FLASH, 0xFFFF);
    b.poke16(ATTR, 40);
    for (uint32_t box = 0; box < 9; box++) place_box(box, 0x70000000, 0x70000000, 0x70000100, 0x70000100);
    // Each frame gets a different sprite address, so a drawn sprite tells which frame chose it.
    for (uint32_t f = 0; f < 4; f++) b.rom32(HATCH_SPRITES + 4 * f, 0xC3000 + 0x100 * f);
  }
  // Box n: 0 the fixed one, 1 + 2f and 2 + 2f those of hatch frame f.
  void place_box(uint32_t n, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    // Boxes are 16 bytes each and hold edges relative to the enemy's position, not world
    // coordinates.
    const uint32_t at = BOXES + 16 * n;
    b.rom32(at, uint32_t(left));
    b.rom32(at + 4, uint32_t(top));
    b.rom32(at + 8, uint32_t(right));
    b.rom32(at + 12, uint32_t(bottom));
  }
  // Returns 0 when the native routine did the whole job and -1 when it leaves the call to the
  // interpreter. STATE is overwritten here, so a case picks its state through the argument. `out`
  // receives the registers as the call left them.
  int run(tvn_native_fn fn, uint32_t state, tvn_ctx_t *out = nullptr) {
    b.poke32(STATE, state);
    tvn_ctx_t c = b.context(state);
    c.a[4] = HATCH;
    const int rc = b.call(fn, c).rc;
    if (out) *out = c;
    return rc;
  }
  int32_t vel() { return int32_t(b.peek32(VEL_Y)); }

  RoutineBoard b;
};

// ---- States -------------------------------------------------------------------------

TEST(HatchEnemyStates, TheStartSetsTheEnemyUpAndRisesAtOnce) {
  Hatch t;
  // A stale height, to show that the start replaces it: the expected result counts from 0xC000,
  // with the first rise step already added.
  t.b.poke32(POS_Y, 0x1234);
  ASSERT_EQ(t.run(Kr_04D1B8, 0x4D1B8), 0);
  EXPECT_EQ(t.b.peek32(STATE), RISE);
  EXPECT_EQ(t.vel(), -1249) << "-1280 + (704 + 1280) >> 6";
  EXPECT_EQ(t.b.peek32(POS_Y), 0xC000u - 1249);
  EXPECT_EQ(t.b.peek16(HIT_POINTS), 155);
  EXPECT_EQ(t.b.peek16(HATCH + 56), 0xC000);
  EXPECT_EQ(t.b.peek32(HATCH + 40), 2048u);
  EXPECT_EQ(t.b.peek32(HATCH + 44), 2048u);
  EXPECT_EQ(t.b.peek16(SHUT), 1);
  EXPECT_EQ(t.b.peek16(SHOT_DONE), 1);
  EXPECT_EQ(t.b.peek16(RUNNING), 0);

  Hatch u;
  u.b.poke8(VARIANT, 1);
  EXPECT_EQ(u.run(Kr_04D1B8, 0x4D1B8), -1) << "other variants are the interpreter's";
}

// The velocity closes 1/64 of the gap to its target per frame, with the shift rounding down. From
// 255 the gap to 1216 is 961, 961 >> 6 is 15, giving 270. The state stays RISE because the
// threshold is tested on the old value; 256 passes it and eases as OPENING instead: -1088 >> 9 is
// -3, giving 253.
TEST(HatchEnemyStates, TheRiseEasesToTheDriftAndOpensOnceFasterThan255) {
  const struct {
    int32_t v, after;
    uint32_t state;
  } cases[] = {
      {-1280, -1249, RISE},
      {-10, 1, RISE},      // toward 704: (714 >> 6) = 11
      {0, 19, RISE},       // toward 1216 once not negative
      {255, 270, RISE},    // not above 255 before the easing
      {256, 253, OPENING},  // opening's first frame: toward -832 by 1/512
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.v);
    Hatch t;
    t.b.poke32(VEL_Y, uint32_t(k.v));
    ASSERT_EQ(t.run(Kr_04D218, RISE), 0);
    EXPECT_EQ(t.vel(), k.after);
    // The position began at zero, so equality with the new velocity proves the easing runs before
    // the move.
    EXPECT_EQ(t.b.peek32(POS_Y), uint32_t(k.after));
    EXPECT_EQ(t.b.peek32(STATE), k.state);
    if (k.state == OPENING) {
      EXPECT_EQ(t.b.peek16(PHASE_TIMER), 36);
      EXPECT_EQ(t.b.peek16(RUNNING), 1);
      EXPECT_EQ(t.b.peek16(COUNT), 1) << "the animation's first step";
    }
  }
}

TEST(HatchEnemyStates, TheOpenPhaseIsTheInterpretersAndItsEndStartsTheClosing) {
  Hatch t;
  t.b.poke16(PHASE_TIMER, 0);
  EXPECT_EQ(t.run(Kr_04D262, OPENING), -1) << "the opening hands over to 24 frames open";

  Hatch u;
  u.b.poke16(PHASE_TIMER, 3);
  EXPECT_EQ(u.run(Kr_04D2A4, OPEN), -1);

  Hatch v;
  v.b.poke16(PHASE_TIMER, 0);
  v.b.poke16(COUNT, 23);
  v.b.poke32(VEL_Y, 256);
  ASSERT_EQ(v.run(Kr_04D2A4, OPEN), 0);
  EXPECT_EQ(v.b.peek32(STATE), CLOSING_STATE);
  EXPECT_EQ(v.b.peek16(CLOSING), 1);
  // RUNNING was zero beforehand, and a stopped animation leaves COUNT alone. A count of 22
  // therefore shows that the hand-over restarted the animation, backwards, and took its first step
  // in the same call.
  EXPECT_EQ(v.b.peek16(COUNT), 22);
  EXPECT_EQ(v.b.peek16(FRAME), 3);
  // -1088 >> 8 rounds down to -5, so the velocity becomes 251.
  EXPECT_EQ(v.vel(), 256 + ((-832 - 256) >> 8));
}

// A cleared RUNNING is how the closing state learns that the hatch is shut. The result is exactly
// -28, so only the leaving state's easing was applied: a closing step first would have given -4,
// then -32.
TEST(HatchEnemyStates, ClosedTheEnemyLeavesInTheSameFrame) {
  Hatch t;
  t.b.poke16(RUNNING, 0);
  t.b.poke32(VEL_Y, 0);
  ASSERT_EQ(t.run(Kr_04D2E6, CLOSING_STATE), 0);
  EXPECT_EQ(t.b.peek32(STATE), LEAVING);
  EXPECT_EQ(t.vel(), -28) << "-896 >> 5";
}

// ---- Hatch animation ------------------------------------------------------------

TEST(HatchEnemyAnimation, FramesFromTheCounterBeforeTheStep) {
  // The frame is the old count divided by 6, so 11 shows frame 1 and 12 shows frame 2. At either
  // end, 23 when opening or 0 when closing, the count stays put and RUNNING clears.
  const struct {
    uint16_t count, closing, running;
    uint16_t frame, count_after, running_after;
  } cases[] = {
      {5, 0, 1, 0, 6, 1},   {6, 0, 1, 1, 7, 1},   {11, 0, 1, 1, 12, 1}, {12, 0, 1, 2, 13, 1},
      {17, 0, 1, 2, 18, 1}, {18, 0, 1, 3, 19, 1}, {23, 0, 1, 3, 23, 0}, {0, 1, 1, 0, 0, 0},
      {10, 1, 1, 1, 9, 1},  {10, 0, 0, 7, 10, 0},  // not running: untouched
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << k.count << " " << k.closing << " " << k.running);
    Hatch t;
    t.b.poke16(COUNT, k.count);
    t.b.poke16(CLOSING, k.closing);
    t.b.poke16(RUNNING, k.running);
    // 7 is no real frame, so it survives only if the routine leaves FRAME alone.
    t.b.poke16(FRAME, 7);
    ASSERT_EQ(t.run(Kr_04D760, 0x4D760), 0);
    EXPECT_EQ(t.b.peek16(FRAME), k.frame);
    EXPECT_EQ(t.b.peek16(COUNT), k.count_after);
    EXPECT_EQ(t.b.peek16(RUNNING), k.running_after);
  }
}

// ---- Hit boxes and tail ---------------------------------------------------------

// Shot n of the table over the box [x0, x1) x [y0, y1) with a damage word.
void shot_over(RoutineBoard &b, unsigned n, int32_t x0, int32_t x1, uint16_t damage) {
  const uint32_t e = gun_flyer::SHOT_TABLE + 32 * n;
  // The first pair spans the full signed range, so only the x range decides whether the shot hits.
  b.poke32(e + 0, 0x80000000);
  b.poke32(e + 4, 0x7FFFFFFF);
  b.poke32(e + 8, uint32_t(x0));
  b.poke32(e + 12, uint32_t(x1));
  b.poke16(e + 16, 0);
  b.poke16(e + 18, damage);
  b.poke32(e + 28, 0x40F800 + n);
  b.poke8(0x40F800 + n, 3);
}

TEST(HatchEnemyHits, TheFrameBoxesSumTheDamageAndCreditTheLastBoxHit) {
  Hatch t;
  t.b.poke16(FRAME, 2);
  // Frame 2's boxes: left of the enemy and right of it.
  t.place_box(5, -0x3000, -0x100, -0x2000, 0x100);
  t.place_box(6, 0x2000, -0x100, 0x3000, 0x100);
  // The count is one less than the number of shots: 1 covers both entries below.
  t.b.poke16(gun_flyer::SHOT_COUNT, 1);
  shot_over(t.b, 0, int32_t(CAMERA) - 0x2800, int32_t(CAMERA) - 0x2700, 0x4003);
  shot_over(t.b, 1, int32_t(CAMERA) + 0x2700, int32_t(CAMERA) + 0x2800, 0x8005);
  t.b.poke8(gun_flyer::TARGETABLE, 3);
  t.b.poke32(0x404B14 + 64, 0x70000000);
  t.b.poke32(0x404B14 + 68, 0x70000001);
  t.b.poke32(0x404C14 + 64, 0x70000000);
  t.b.poke32(0x404C14 + 68, 0x70000001);
  ASSERT_EQ(t.run(Kr_04D612, 0x4D612), 0);
  // Only the low bits of a damage word add up, 3 + 5 = 8, while the credit keeps the whole word of
  // the later hit, high bits included.
  EXPECT_EQ(t.b.peek16(DAMAGE_SUM), 8);
  EXPECT_EQ(t.b.peek16(DAMAGE_CREDIT), 0x8005);
}

TEST(HatchEnemyHits, ExactlyZeroHitPointsLiveOnWithAFlashBelowZeroGivesUp) {
  // The shot's damage is 0x10, or 16, so 16 hit points end at exactly 0 and 15 end at -1.
  for (uint16_t hp : {uint16_t(16), uint16_t(15)}) {
    SCOPED_TRACE(hp);
    Hatch t;
    t.b.poke16(HIT_POINTS, hp);
    t.place_box(0, -0x100, -0x100, 0x100, 0x100);
    gun_flyer::shot_everywhere(t.b, 0x4010);
    t.b.poke16(RUNNING, 0);
    t.b.poke16(PHASE_TIMER, 0);
    const int rc = t.run(Kr_04D314, LEAVING);
    if (hp == 15) {
      EXPECT_EQ(rc, -1);
      continue;
    }
    ASSERT_EQ(rc, 0);
    EXPECT_EQ(t.b.peek16(HIT_POINTS), 0);
    EXPECT_EQ(t.b.peek16(HIT_FLASH), 0) << "set to 1, counted down once";
    EXPECT_EQ(t.b.peek16(FLAT_FIRST + 4), 2) << "the flash colour";
  }
}

// The window includes its edges: 216 across and 288 up or down are kept, 217 and -289 are not.
// Leaving it clears TYPE, yet both sprites are still drawn in that frame.
TEST(HatchEnemyTail, HatchAndBodySpritesAndTheScreenWindow) {
  const struct {
    int16_t sx, sy;
    uint16_t frame;
    bool kept;
  } cases[] = {
      {216, 0, 0, true}, {217, 0, 1, false}, {-216, 288, 3, true}, {0, -289, 2, false},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << k.sx << "," << k.sy);
    Hatch t;
    t.b.poke32(POS_X, CAMERA + uint32_t(k.sx * 256));
    t.b.poke32(POS_Y, uint32_t(k.sy * 256 + 28));  // the leaving step adds -28
    t.b.poke16(FRAME, k.frame);
    ASSERT_EQ(t.run(Kr_04D314, LEAVING), 0);
    EXPECT_EQ(t.b.peek16(SCREEN_X), uint16_t(k.sx));
    EXPECT_EQ(t.b.peek16(SCREEN_Y), uint16_t(k.sy));
    EXPECT_EQ(t.b.peek16(TYPE), k.kept ? 9 : 0);
    // The hatch sprite (a closed hatch 4 units lower), then the body.
    EXPECT_EQ(t.b.peek32(FLAT), FLAT_FIRST + 40);
    EXPECT_EQ(t.b.peek32(FLAT_FIRST + 12), 0xC3000u + 0x100 * k.frame);
    EXPECT_EQ(int16_t(t.b.peek16(FLAT_FIRST + 8)), k.sy - (k.frame == 0 ? 4 : 0));
    EXPECT_EQ(t.b.peek32(FLAT_FIRST + 32), 0xC2358u);
    EXPECT_EQ(t.b.peek16(FLAT_FIRST + 24), 40);
  }
}

// ---- Twin shot ------------------------------------------------------------------------

TEST(HatchEnemyShot, OncePerOpenPhaseAndOnlyWithNobodyInPlay) {
  Hatch t;
  t.b.poke32(POS_Y, 0x5000);
  t.b.poke16(gun_flyer::DIFFICULTY, 3);
  // Speeds are 16-bit words indexed by difficulty, so difficulty 3 reads at +6. The value returns
  // in the low word of d[4].
  t.b.rom16(SPEEDS + 6, 0x0123);
  tvn_ctx_t c;
  ASSERT_EQ(t.run(Kr_04D7C0, 0x4D7C0, &c), 0);
  // The shot counts as done even though nobody was in play to be fired at.
  EXPECT_EQ(t.b.peek16(SHOT_DONE), 1);
  EXPECT_EQ(c.d[0], CAMERA - 2304) << "the second muzzle's x";
  EXPECT_EQ(c.d[1], 0x5000u - 3072);
  EXPECT_EQ(uint16_t(c.d[2]), 3);
  EXPECT_EQ(c.d[4], 0x20123u);

  Hatch u;
  u.b.poke16(SHOT_DONE, 1);
  tvn_ctx_t d;
  ASSERT_EQ(u.run(Kr_04D7C0, 0x4D7C0, &d), 0);
  // The context's fill value is still in d[0], so the routine returned before computing a muzzle
  // position.
  EXPECT_EQ(d.d[0], 0xD0D0D0D0u) << "fired already: nothing";

  Hatch v;
  v.b.poke8(gun_flyer::PLAYERS_IN_PLAY, 2);
  EXPECT_EQ(v.run(Kr_04D7C0, 0x4D7C0), -1) << "the shot itself is the interpreter's";
}

}  // namespace
