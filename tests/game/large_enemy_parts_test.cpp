// The large enemies' service routines: the turret's sub-states, aim and
// fire test, the sub-part sprite, the smoke and dust particles, and the
// animated part drawn behind the owner.
#include <gtest/gtest.h>

#include "native/kr_routines.h"
#include "tests/game/gun_flyer_fixture.h"
#include "tests/game/routine_board.h"

namespace {

// Addresses in the emulated memory. SUB is the turret's own record and OWNER the enemy that
// carries it; the constants below are offsets into SUB, so they hold only while run() passes SUB
// in a[3].
constexpr uint32_t OWNER = 0x413C08, SUB = 0x41E000;
// The sub-state is stored as a 32-bit code address in the first long of SUB, and the dispatcher at
// 0x051FBE chooses its branch by that value.
constexpr uint32_t WAITING = 0x051FC2, ACTIVE = 0x051FEA, RELOADING = 0x0520E2;
// These are words. BARREL keeps the direction in its high byte and a fraction in its low byte, so
// peek8(BARREL) reads whole direction steps.
constexpr uint32_t T_X = SUB + 8, T_Y = SUB + 10, TIMER = SUB + 12, DISTANCE = SUB + 14, BARREL = SUB + 16;
constexpr uint32_t TARGET = SUB + 18, SHOWN = SUB + 19, PREVIOUS = SUB + 20, HOLD = SUB + 21;
constexpr uint32_t DIFFICULTY = 0x402310, CAMERA_X = 0x405698;
constexpr uint32_t PLAYER_1 = 0x404B14;
// The direction table's entry for a point 100 units to the right: its
// direction byte and its distance byte (times 4).
constexpr uint32_t ENTRY_100 = 0xB9E0 + 50;

// A cleared turret that starts in the active sub-state with its timer at 0. Tests of the other
// sub-states overwrite the first long of SUB after construction.
class Turret {
 public:
  explicit Turret(uint16_t level = 0) {
    gun_flyer::quiet_world(b);
    b.fill(OWNER, 384, 0);
    b.fill(SUB, 28, 0);
    b.poke16(DIFFICULTY, level);
    b.poke32(SUB, ACTIVE);
  }
  // Player 1 alone, 100 units right of the turret, seen at direction t and
  // distance d (a multiple of 4); the barrel `off` steps short of t once
  // turned (negative: beyond it).
  void aim(uint8_t t, uint16_t d, int off, int16_t y = 100) {
    // Turret and player get the same y, so the offset is 100 across and 0 down and the lookup
    // lands on ENTRY_100. The direction and distance seen are thus whatever is put in that entry,
    // not a result of geometry.
    b.poke8(0x404B11, 1);
    b.poke16(T_X, 0);
    b.poke16(T_Y, uint16_t(y));
    b.poke16(PLAYER_1 + 36, 100);
    b.poke16(PLAYER_1 + 38, uint16_t(y));
    b.poke32(PLAYER_1 + 24, 0);
    b.poke32(PLAYER_1 + 28, 0);
    b.rom8(ENTRY_100, t);
    b.rom8(ENTRY_100 + 1, uint8_t(d / 4));
    // The turn moves 704 toward the target: start that far before.
    const int step = off > 0 ? 704 : off < 0 ? -704 : 0;
    // The 128 puts the barrel in the middle of a direction step. With t = 100 and off = 16 the
    // start is 84 * 256 + 128 - 704 = 20928; the turn brings it to 21632, whose high byte is 84.
    // With off = 0 the barrel already stands on the target.
    b.poke16(BARREL, uint16_t((t - off) * 256 + 128 - step));
  }
  // Result 0 means the native routine did the whole step; -1 means it leaves the step to the
  // interpreter. Pass out to look at the registers after the call.
  int run(tvn_native_fn fn, uint32_t entry, tvn_ctx_t *out = nullptr) {
    tvn_ctx_t c = b.context(entry);
    c.a[4] = OWNER;
    c.a[3] = SUB;
    const int rc = b.call(fn, c).rc;
    if (out) *out = c;
    return rc;
  }
  RoutineBoard b;
};

// ---- Turret -------------------------------------------------------------------------

TEST(LargeEnemyTurret, StartsWhenItsYComesWithinReachWithTheReloadOfTheLevel) {
  // Both times shrink by 15 between level 0 and level 31, which is half the level rounded down: 56
  // - 15 = 41 for the reload and 28 - 15 = 13 for the later check.
  const struct {
    uint16_t level, reload, check;
  } levels[] = {{0, 56, 28}, {31, 41, 13}};
  for (const auto &k : levels) {
    SCOPED_TRACE(k.level);
    const int16_t reach = int16_t(k.level + 128);
    {
      Turret t(k.level);
      t.b.poke32(SUB, WAITING);
      // One line past the reach, 129 at level 0 and 160 at level 31, keeps the turret waiting. The
      // next block puts it exactly on the reach, which already counts as within.
      t.b.poke16(T_Y, uint16_t(reach + 1));
      tvn_ctx_t c;
      ASSERT_EQ(t.run(Kr_051FBE, 0x051FBE, &c), 0);
      EXPECT_EQ(t.b.peek32(SUB), WAITING);
      EXPECT_EQ(c.d[0], uint32_t(reach));
      ASSERT_EQ(t.run(Kr_051FC2, 0x051FC2, &c), 0) << "the waiting state alone";
      EXPECT_EQ(c.d[0], uint32_t(reach));
    }
    {
      Turret t(k.level);
      t.b.poke32(SUB, WAITING);
      t.b.poke16(T_Y, uint16_t(reach));
      // The pause ends the step before the active state can count the timer down, so the reload
      // value can be read back unchanged.
      t.b.poke8(OWNER + 99, 1);  // paused right after the switch
      ASSERT_EQ(t.run(Kr_051FBE, 0x051FBE), 0);
      EXPECT_EQ(t.b.peek32(SUB), ACTIVE);
      EXPECT_EQ(t.b.peek16(TIMER), k.reload);
      // T_Y is still within reach, so the waiting routine called directly meets the start and
      // declines it. Only the dispatcher makes the switch natively.
      EXPECT_EQ(t.run(Kr_051FC2, 0x051FC2), -1) << "the start is the interpreter's";
    }
    {
      Turret t(k.level);
      // The constructor left the timer at 0, so it runs out in this step and the hold is what
      // stops the shot. The timer then gets the shorter check time instead of the reload.
      t.b.poke8(HOLD, 1);
      ASSERT_EQ(t.run(Kr_051FBE, 0x051FBE), 0);
      EXPECT_EQ(t.b.peek16(TIMER), k.check) << "held: checks again later";
    }
  }
}

TEST(LargeEnemyTurret, ReloadingCountsDownThenActivates) {
  // The result of the countdown decides, not the value before it: 0 becomes negative and
  // activates, while 0x8000 wraps to the positive 0x7FFF and goes on reloading. Testing the sign
  // before the decrement would break the last row.
  const struct {
    uint16_t timer;
    uint32_t sub_after;
    uint16_t timer_after;
  } cases[] = {{1, RELOADING, 0}, {0, ACTIVE, 56}, {0x8000, RELOADING, 0x7FFF}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.timer);
    Turret t;
    t.b.poke32(SUB, RELOADING);
    t.b.poke16(TIMER, k.timer);
    t.b.poke8(OWNER + 99, 1);
    ASSERT_EQ(t.run(Kr_051FBE, 0x051FBE), 0);
    EXPECT_EQ(t.b.peek32(SUB), k.sub_after);
    EXPECT_EQ(t.b.peek16(TIMER), k.timer_after);
  }
  Turret t;
  t.b.poke32(SUB, 0x052000);
  EXPECT_EQ(t.run(Kr_051FBE, 0x051FBE), -1) << "a sub-state it does not know";
}

TEST(LargeEnemyTurret, FiresOnlyWhenAimedCloseEnoughAndFarEnoughAway) {
  // The limits, row by row: the barrel may be up to 16 steps off on either side, and y may be at
  // most 160. The distance must exceed 72, or 128 for target directions 168 to 216 inclusive.
  // Distances come in fours, so 76 and 132 are the first values above those ranges.
  const struct {
    const char *what;
    uint8_t target;
    uint16_t distance;
    int off;
    int16_t y;
    bool fires;
  } cases[] = {
      {"16 steps short still fires", 100, 100, 16, 100, true},
      {"17 steps short does not", 100, 100, 17, 100, false},
      {"16 steps beyond still fires", 100, 100, -16, 100, true},
      {"17 steps beyond does not", 100, 100, -17, 100, false},
      {"on target, 72 away is too near", 100, 72, 0, 100, false},
      {"on target, 76 away", 100, 76, 0, 100, true},
      {"at 168 the range is 128", 168, 128, 0, 100, false},
      {"at 168, 132 away", 168, 132, 0, 100, true},
      {"at 216 the range is 128", 216, 100, 0, 100, false},
      {"at 217 the range is 72", 217, 100, 0, 100, true},
      {"at 167 the range is 72", 167, 100, 0, 100, true},
      {"a turret 160 lines down fires", 100, 100, 0, 160, true},
      {"161 lines down does not", 100, 100, 0, 161, false},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Turret t;
    t.aim(k.target, k.distance, k.off, k.y);
    t.b.poke16(TIMER, 0);
    const int rc = t.run(Kr_051FBE, 0x051FBE);
    // A shot is left to the interpreter, so firing shows up as -1. The fields are compared only
    // for steps that the native code finished.
    EXPECT_EQ(rc, k.fires ? -1 : 0);
    if (rc == 0) {
      EXPECT_EQ(t.b.peek8(TARGET), k.target);
      EXPECT_EQ(t.b.peek16(DISTANCE), k.distance);
      EXPECT_EQ(t.b.peek8(BARREL), uint8_t(k.target - k.off)) << "turned by 704";
      // Aimed but not fired: checked again later; badly aimed: at once.
      const bool aimed = k.off >= -16 && k.off <= 16;
      // The timer started at 0 and was counted down to 0xFFFF. A badly aimed turret keeps that
      // expired value and tests again on the next step; an aimed one that may not fire waits 28
      // steps.
      EXPECT_EQ(t.b.peek16(TIMER), aimed ? 28 : 0xFFFF);
    }
  }
}

TEST(LargeEnemyTurret, ARunningTimerEndsTheStepBeforeTheFireTest) {
  Turret t;
  // This aim would fire if the timer had run out, so the result 0 proves that the timer is tested
  // first.
  t.aim(100, 100, 0);
  t.b.poke16(TIMER, 5);
  ASSERT_EQ(t.run(Kr_051FBE, 0x051FBE), 0);
  EXPECT_EQ(t.b.peek16(TIMER), 4);
}

TEST(LargeEnemyTurret, TheShownDirectionHoldsWithinHalfAStep) {
  // Directions are shown in steps of 16. A barrel at 0x14 rounds to 0x10, but a previous picture
  // one step away, 0x20 or 0x00, stays; one two steps away, 0x30, is replaced. At exactly 0x10 the
  // previous picture is dropped even when it is one step away.
  const struct {
    const char *what;
    uint8_t barrel, previous, shown;
  } cases[] = {
    {"half way, 16 from the previous: kept", 0x14, 0x20, 0x20},
    {"half way, 32 from the previous: the new one", 0x14, 0x30, 0x10},
    {"half way, 16 below: kept", 0x14, 0x00, 0x00},
    {"not half way: the rounded one", 0x10, 0x20, 0x10},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Turret t;
    t.aim(k.barrel, 100, 0);
    t.b.poke8(PREVIOUS, k.previous);
    // The running timer ends the step before the fire test. These aims are all good enough to
    // fire, and the call would otherwise return -1.
    t.b.poke16(TIMER, 5);
    ASSERT_EQ(t.run(Kr_051FBE, 0x051FBE), 0);
    EXPECT_EQ(t.b.peek8(SHOWN), k.shown);
    EXPECT_EQ(t.b.peek8(PREVIOUS), k.shown);
  }
}

// ---- Sub-part -----------------------------------------------------------------------

TEST(LargeEnemySubPart, DrawsInTheLayerOneListUnlessItsSlotIsHidden) {
  // The list starts with a pointer to the next free entry and a word at +4, and its entries follow
  // from +6. Pointing it at P makes the list empty.
  constexpr uint32_t LIST = 0x40A2A0, P = LIST + 6;
  // The two masks are complements: one has only bit 2 set, the other everything but bit 2. Only
  // the slot's own bit may therefore decide whether it is drawn.
  for (uint8_t mask : {uint8_t(0x04), uint8_t(0xFB)}) {
    SCOPED_TRACE(int(mask));
    Turret t;
    t.b.poke32(LIST, P);
    t.b.poke16(LIST + 4, 0);
    t.b.poke32(0x403AFC, 0);
    t.b.poke16(T_X, 0x55);
    t.b.poke8(HOLD, mask);
    t.b.rom16(0x052470 + 2 * 10, 0x33);
    tvn_ctx_t c = t.b.context(0x052400);
    c.a[3] = SUB;
    // The bit number is taken modulo 8, so 10 selects bit 2. The same 10 also indexes the word
    // table at 0x052470, which is why the value 0x33 was put 20 bytes into it.
    c.d[1] = 10;  // bit 2 of the mask
    ASSERT_EQ(t.b.call(Kr_052400, c).rc, 0);
    if (mask & 4) {
      EXPECT_EQ(t.b.peek32(LIST), P) << "hidden";
      continue;
    }
    EXPECT_EQ(t.b.peek32(LIST), P + 20);
    EXPECT_EQ(t.b.peek16(P + 2), 120) << "zoom";
    EXPECT_EQ(t.b.peek16(P + 4), 20) << "colour";
    EXPECT_EQ(t.b.peek16(P + 6), 0x55);
    EXPECT_EQ(t.b.peek16(P + 8), 0x33);
    EXPECT_EQ(t.b.peek16(P + 10), 3) << "frame";
    EXPECT_EQ(t.b.peek32(P + 12), 0xC1A58u);
  }
}

// ---- Particles ----------------------------------------------------------------------

constexpr uint32_t PART = 0x41E100;
// SCRIPT also marks the slot as used: a zero high word means free. A script address must therefore
// lie at 0x10000 or above.
constexpr uint32_t SCRIPT = PART, DURATION = PART + 4, LEVEL_A = PART + 6, LEVEL_B = PART + 7;
constexpr uint32_t STEP_A = PART + 8, STEP_B = PART + 9, SPEED = PART + 12, DRIFT = PART + 16;
// Both positions are 32-bit values with 8 fraction bits; the drawn coordinate is the value shifted
// right by 8.
constexpr uint32_t FIRST = PART + 20, SECOND = PART + 24;
constexpr uint32_t FLAT_G = 0x407F7C, FLAT_G_FIRST = 0x407F84;
constexpr uint32_t FLAT_A = 0x406B6A, FLAT_A_FIRST = 0x406B72;

// A live particle on still ground. The duration of 10 keeps a single step from reading the script,
// so tests of the script set the duration to 0 themselves.
class Particle {
 public:
  Particle() {
    gun_flyer::quiet_world(b);
    b.poke32(CAMERA_X, 0);
    b.poke32(0x4056B4, 0);  // the ground stands still
    b.poke32(FLAT_A, FLAT_A_FIRST);
    b.poke16(FLAT_A + 4, 0);
    b.fill(OWNER, 384, 0);
    b.poke16(OWNER + 70, 0x40);
    b.fill(PART, 28, 0);
    b.poke32(SCRIPT, 0x0F1000);
    b.poke16(DURATION, 10);
    b.poke32(FIRST, 0x1000);
  }
  int run(tvn_native_fn fn, uint32_t entry, tvn_ctx_t *out = nullptr) {
    tvn_ctx_t c = b.context(entry);
    c.a[4] = OWNER;
    c.a[3] = PART;
    c.d[4] = 0;
    const int rc = b.call(fn, c).rc;
    if (out) *out = c;
    return rc;
  }
  RoutineBoard b;
};

TEST(SmokeParticle, LevelsStepAndClampTo0And160) {
  // The steps are signed and the sum must be clamped before it goes back into a byte: 5 - 10 is -5
  // and becomes 0, whereas a wrapped byte would be 251. At the top, 150 + 20 = 170 becomes 160.
  const struct {
    uint8_t a, b;
    int8_t step_a, step_b;
    uint8_t a_after, b_after;
  } cases[] = {
      {150, 155, 20, 10, 160, 160},
      {5, 3, -10, -5, 0, 0},
      {160, 0, 0, 0, 160, 0},
      {100, 100, -100, 60, 0, 160},
      {100, 50, 3, -3, 103, 47},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << int(k.a) << " " << int(k.b));
    Particle t;
    t.b.poke8(LEVEL_A, k.a);
    t.b.poke8(LEVEL_B, k.b);
    t.b.poke8(STEP_A, uint8_t(k.step_a));
    t.b.poke8(STEP_B, uint8_t(k.step_b));
    ASSERT_EQ(t.run(Kr_0534A4, 0x0534A4), 0);
    EXPECT_EQ(t.b.peek8(LEVEL_A), k.a_after);
    EXPECT_EQ(t.b.peek8(LEVEL_B), k.b_after);
  }
}

TEST(SmokeParticle, TheScriptGivesTheNextStepsOnceTheDurationRunsOut) {
  Particle t;
  t.b.poke16(DURATION, 0);
  // A script record is two words: the duration, then the two steps packed as bytes, here 2 for
  // level A and 3 for level B. The new duration is stored as 7 and not counted down in the same
  // step.
  t.b.rom16(0x0F1000, 7);
  t.b.rom16(0x0F1002, 0x0203);
  t.b.poke8(LEVEL_A, 10);
  t.b.poke8(LEVEL_B, 10);
  ASSERT_EQ(t.run(Kr_0534A4, 0x0534A4), 0);
  EXPECT_EQ(t.b.peek16(DURATION), 7);
  EXPECT_EQ(t.b.peek32(SCRIPT), 0x0F1004u);
  EXPECT_EQ(t.b.peek8(LEVEL_A), 12) << "the new steps apply at once";
  EXPECT_EQ(t.b.peek8(LEVEL_B), 13);

  Particle u;
  u.b.poke16(DURATION, 0xFFFF);  // ended: the last steps go on
  u.b.poke8(STEP_A, 1);
  u.b.poke8(LEVEL_A, 10);
  ASSERT_EQ(u.run(Kr_0534A4, 0x0534A4), 0);
  EXPECT_EQ(u.b.peek16(DURATION), 0xFFFF);
  EXPECT_EQ(u.b.peek8(LEVEL_A), 11);
}

TEST(SmokeParticle, MovesAndIsFreedOrHiddenByItsBounds) {
  // The first position is tested after the move of 15, so 0xBC00 - 16 ends at 0xBBFF and survives.
  // The second has unlike ends: from 55296 up the particle is kept but not drawn, while at -55296
  // it is freed.
  const struct {
    const char *what;
    int32_t first, second;
    bool freed, drawn;
  } cases[] = {
      {"in bounds", 0x1000, 0, false, true},
      {"second at 55295 is drawn", 0x1000, 55295, false, true},
      {"second at 55296 stays undrawn", 0x1000, 55296, false, false},
      {"second below -55295 is freed", 0x1000, -55296, true, false},
      {"second at -55295 is drawn", 0x1000, -55295, false, true},
      {"first reaching 0xBC00 is freed", 0xBC00 - 15, 0, true, false},
      {"first just short of 0xBC00", 0xBC00 - 16, 0, false, true},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Particle t;
    t.b.poke32(FIRST, uint32_t(k.first));
    t.b.poke32(SECOND, uint32_t(k.second));
    t.b.poke8(LEVEL_A, 0x90);
    t.b.poke8(LEVEL_B, 0x12);
    tvn_ctx_t c;
    ASSERT_EQ(t.run(Kr_0534A4, 0x0534A4, &c), 0);
    EXPECT_EQ(t.b.peek32(SPEED), 15u) << "(511 - 0) >> 5";
    EXPECT_EQ(int32_t(t.b.peek32(FIRST)), k.first + 15);
    EXPECT_EQ(t.b.peek16(SCRIPT) == 0, k.freed);
    EXPECT_EQ(t.b.peek32(FLAT_G) == FLAT_G_FIRST + 20, k.drawn);
    if (k.drawn) {
      // The two level bytes are read as one word, 0x9012, and masking bit 15 gives 0x1012. Level A
      // at 0x90 is also what selects the sprite set for 128 and more.
      EXPECT_EQ(t.b.peek16(FLAT_G_FIRST + 2), 0x1012) << "zoom: the levels, bit 15 cleared";
      EXPECT_EQ(t.b.peek16(FLAT_G_FIRST + 4), 0x40);
      EXPECT_EQ(t.b.peek16(FLAT_G_FIRST + 6), uint16_t((k.first + 15) >> 8));
      EXPECT_EQ(t.b.peek16(FLAT_G_FIRST + 8), uint16_t(k.second >> 8));
      EXPECT_EQ(t.b.peek32(FLAT_G_FIRST + 12), 0xC639Cu) << "level 128 and more";
    } else {
      EXPECT_EQ(c.d[4], 0u) << "kept";
      EXPECT_EQ(c.d[3], 0xD0D0D0D3u);
    }
  }
}

TEST(SmokeParticle, TheDriftFollowsTheGroundAndOnlyAPullUpwardMovesIt) {
  // The drift closes 1/32 of its gap to the ground speed each step: (-0x1000 - 0) >> 5 is -128,
  // and (0 - 64) >> 5 is -2, which turns 64 into 62. It is added to the second position only when
  // negative.
  const struct {
    int32_t ground, drift, drift_after, second_after;
  } cases[] = {
      {-0x1000, 0, -128, -128},
      {0x1000, 0, 128, 0},
      {0, 64, 62, 0},
  };
  for (const auto &k : cases) {
    Particle t;
    t.b.poke32(0x4056B4, uint32_t(k.ground));
    t.b.poke32(DRIFT, uint32_t(k.drift));
    ASSERT_EQ(t.run(Kr_0534A4, 0x0534A4), 0);
    EXPECT_EQ(int32_t(t.b.peek32(DRIFT)), k.drift_after);
    EXPECT_EQ(int32_t(t.b.peek32(SECOND)), k.second_after);
  }
}

// Parity is tested after the countdown: a duration of 4 becomes 3 and draws, while 5 becomes 4 and
// does not. Unlike smoke, dust adds a positive drift to its second position, and its speed decays
// by 1/32, from 64 to 62.
TEST(DustParticle, DrawsOnOddDurationsOnly) {
  for (uint16_t duration : {4, 5}) {
    SCOPED_TRACE(duration);
    Particle t;
    t.b.poke16(DURATION, duration);
    t.b.poke8(LEVEL_A, 40);
    t.b.poke8(STEP_A, 5);
    t.b.poke8(STEP_B, 9);
    t.b.poke32(SPEED, 64);
    t.b.poke32(DRIFT, 0x100);
    tvn_ctx_t c;
    ASSERT_EQ(t.run(Kr_05359C, 0x05359C, &c), 0);
    EXPECT_EQ(t.b.peek16(DURATION), duration - 1);
    EXPECT_EQ(t.b.peek8(LEVEL_A), 45);
    EXPECT_EQ(t.b.peek32(SPEED), 62u);
    EXPECT_EQ(t.b.peek32(FIRST), 0x1000u + 62);
    EXPECT_EQ(t.b.peek32(DRIFT), 0x100u - 0x20);
    EXPECT_EQ(t.b.peek32(SECOND), 0x100u - 0x20);
    EXPECT_EQ(uint8_t(c.d[2]), 40) << "the old level";
    const bool drawn = duration == 4;
    EXPECT_EQ(t.b.peek32(FLAT_A) == FLAT_A_FIRST + 20, drawn);
    if (drawn) {
      EXPECT_EQ(t.b.peek16(FLAT_A_FIRST + 2), 45) << "zoom";
      // For dust, STEP_B is no step at all: its 9 goes into the sprite entry as the frame number.
      EXPECT_EQ(t.b.peek16(FLAT_A_FIRST + 10), 9) << "frame";
      EXPECT_EQ(t.b.peek32(FLAT_A_FIRST + 12), 0xC63AAu);
    } else {
      EXPECT_EQ(c.d[0], 0x100u - 0x20) << "the drift";
    }
  }
}

TEST(DustParticle, TheSpriteSetFollowsTheOwnersKind) {
  Particle t;
  // The countdown leaves 1, an odd duration, so the sprite is drawn and its set can be read from
  // the list.
  t.b.poke16(DURATION, 2);
  t.b.poke16(OWNER + 66, 3);
  ASSERT_EQ(t.run(Kr_05359C, 0x05359C), 0);
  EXPECT_EQ(t.b.peek32(FLAT_A_FIRST + 12), 0xC63CCu);
}

TEST(DustParticle, TheScriptsEndFreesTheSlot) {
  Particle t;
  t.b.poke16(DURATION, 0);
  // A negative duration word ends the script. Only that word is read, hence a[0] two bytes on, and
  // the slot is freed before the levels or positions change.
  t.b.rom16(0x0F1000, 0x8000);
  t.b.poke8(LEVEL_A, 40);
  tvn_ctx_t c;
  ASSERT_EQ(t.run(Kr_05359C, 0x05359C, &c), 0);
  EXPECT_EQ(t.b.peek16(SCRIPT), 0);
  EXPECT_EQ(c.a[0], 0x0F1002u);
  EXPECT_EQ(c.d[0], 0xD0D0D0D0u) << "registers kept";
  EXPECT_EQ(c.d[2], 0xD0D0D0D2u);
  EXPECT_EQ(t.b.peek8(LEVEL_A), 40) << "nothing else moves";
  EXPECT_EQ(t.b.peek32(FIRST), 0x1000u);

  Particle u;
  u.b.poke16(DURATION, 0);
  u.b.rom16(0x0F1000, 6);
  // The high byte 0xFD is the signed step -3, so level A goes from 2 to -1 and is clamped to 0.
  // The low byte is the frame.
  u.b.rom16(0x0F1002, 0xFD00);
  u.b.poke8(LEVEL_A, 2);
  ASSERT_EQ(u.run(Kr_05359C, 0x05359C), 0);
  EXPECT_EQ(u.b.peek16(DURATION), 6);
  EXPECT_EQ(u.b.peek32(SCRIPT), 0x0F1004u);
  EXPECT_EQ(u.b.peek8(LEVEL_A), 0) << "the new step -3, clamped";
}

// ---- Part behind the owner ----------------------------------------------------------

class BehindPart {
 public:
  BehindPart() {
    gun_flyer::quiet_world(b);
    b.poke32(CAMERA_X, 0);
    b.fill(OWNER, 384, 0);
    b.poke32(OWNER + 8, 0x10000);
    b.poke32(OWNER + 12, 0x8000);
    b.poke16(OWNER + 70, 0xC5);
    const int16_t sine[5] = {0, 0x4000, 0, -0x4000, 0};
    // Only the quarter turns of the sine table are filled, so test headings must round to one of
    // them. The fifth entry, a full turn on, serves a cosine read 64 entries past heading 0xC0.
    for (int q = 0; q < 5; q++) b.rom16(0x9EF6 + 2 * 64 * q, uint16_t(sine[q]));
    record(2, 0x02DB44);
  }
  // Sets up an animation that is about to take its first step. The position goes from 0 to 1, so
  // the frame comes from the second word of the frame list, at 0x0F2002.
  void record(uint16_t mode, uint32_t emitter) {
    b.poke16(ANIM, 0);
    b.poke16(ANIM + 2, mode);
    b.poke32(ANIM + 4, 0x0F2000);
    b.rom16(0x0F2002, 1);
    b.poke32(ANIM + 8, 0xC7000);
    b.poke32(ANIM + 12, emitter);
  }
  int run() {
    tvn_ctx_t c = b.context(0x0551DE);
    c.a[4] = OWNER;
    c.d[5] = 0;
    return b.call(Kr_0551DE, c).rc;
  }
  static constexpr uint32_t ANIM = OWNER + 176;
  RoutineBoard b;
};

TEST(PartBehindOwner, DrawnTwelveUnitsOppositeTheHeading) {
  // The heading is rounded to the nearest multiple of 16 before the lookup: 0x38 becomes 0x40 and
  // 0xC7 becomes 0xC0. The offset is then minus 12 times the cosine and sine.
  const struct {
    uint8_t heading;
    int16_t dx, dy;
  } cases[] = {
      {0x00, -12, 0},   // heading right: the part to the left
      {0x40, 0, -12},   // heading down: above
      {0x38, 0, -12},   // rounded to 16 steps
      {0xC7, 0, 12},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(int(k.heading));
    BehindPart t;
    t.b.poke8(OWNER + 56, k.heading);
    ASSERT_EQ(t.run(), 0);
    EXPECT_EQ(t.b.peek16(BehindPart::ANIM), 1) << "stepped";
    EXPECT_EQ(t.b.peek32(FLAT_G), FLAT_G_FIRST + 20);
    EXPECT_EQ(int16_t(t.b.peek16(FLAT_G_FIRST + 6)), 0x100 + k.dx);
    EXPECT_EQ(int16_t(t.b.peek16(FLAT_G_FIRST + 8)), 0x80 + k.dy);
    // The owner's 0xC5 keeps its 0xC0 part, and 0x12 takes the place of the owner's own colour 5.
    EXPECT_EQ(t.b.peek16(FLAT_G_FIRST + 4), 0xD2) << "the priority group and the animated colour";
    EXPECT_EQ(t.b.peek32(FLAT_G_FIRST + 12), 0xC7000u + 6 * 7) << "mode 2, frame 1";
  }
}

TEST(PartBehindOwner, GivesUpOnAModeOrEmitterItDoesNotKnow) {
  BehindPart t;
  t.record(5, 0x02DB44);
  EXPECT_EQ(t.run(), -1);
  BehindPart u;
  u.record(2, 0x02D184);
  EXPECT_EQ(u.run(), -1);
  // Together with 0x02DB44 these are the emitters accepted here. They run in mode 4, so the loop
  // also shows that mode 2 is not the only one handled.
  for (uint32_t emitter : {0x029BD8u, 0x02A04Eu, 0x02D244u, 0x02D284u, 0x02DE44u, 0x02DE84u}) {
    BehindPart v;
    v.record(4, emitter);
    EXPECT_EQ(v.run(), 0) << std::hex << emitter;
  }
}

}  // namespace
