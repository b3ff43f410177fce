// The gun flyer's start and the hidden flyer's emergence: the start's
// record, the ride under the tiles and the row test, the climb and rise
// arcs, the pop-out with its target and course, the aim and firing run,
// and the escape of a flyer locked on while it popped out.
#include <gtest/gtest.h>

#include "native/kr_routines.h"
#include "tests/game/gun_flyer_fixture.h"
#include "tests/game/routine_board.h"

namespace {

using namespace gun_flyer;

// ---- Start ------------------------------------------------------------------------

constexpr uint32_t SCRIPT = 0x051000, SCRIPT_DEFINITIONS = 0x0C4000;

// Fills entry 6 of the pointer table at 0x47ECC with the sprite emitter and entry 4 of the one at
// 0x47EEC with the script. The script opens with a long, its definitions pointer, and then a word.
// That is why the start is later expected to leave its script pointer at SCRIPT + 6, just past
// both.
void start_tables(RoutineBoard &b) {
  b.rom32(0x47ECC + 4 * 6, DEPTH_EMITTER);
  b.rom32(0x47EEC + 4 * 4, SCRIPT);
  b.rom32(SCRIPT, SCRIPT_DEFINITIONS);
  b.rom16(SCRIPT + 4, 1);
}

// quiet_flyer() has to run first. It zeroes the difficulty, UNDER_TILES and EFFECT_ON, so calling
// it later would undo the values poked here. SPAWN + 3 picks the rising start when it is not zero,
// and the byte at SPAWN picks the colours.
tvn_ctx_t starting(RoutineBoard &b, bool rising, uint8_t colours, uint16_t difficulty) {
  quiet_flyer(b);
  start_tables(b);
  b.poke8(SPAWN + 3, rising ? 1 : 0);
  b.poke8(SPAWN, colours);
  b.poke16(DIFFICULTY, difficulty);
  b.poke8(UNDER_TILES, 0xFF);  // cleared by the start
  // Non-zero for the same reason as the flag above: a 0 found afterwards must have been written by
  // the start.
  b.poke8(EFFECT_ON, 0xFF);
  return flyer_context(b, 0x03E392);
}

TEST(GunFlyerStart, TheHiddenStartIsTheInterpreters) {
  RoutineBoard b;
  tvn_ctx_t c = starting(b, false, 0, 0);
  // An rc of -1 means the native routine declines the frame and leaves it to the interpreter; 0
  // means it ran the frame itself. Every test here reads rc that way.
  EXPECT_EQ(b.call(Kr_03E392, c).rc, -1);
}

// Hit points are 8 plus half the difficulty, rounded down: 31 gives 8 + 15 = 23. The halving is
// signed, so 0xFFFE counts as -2 and gives 8 - 1 = 7.
TEST(GunFlyerStart, HitPointsGrowWithHalfTheDifficulty) {
  const struct {
    uint16_t difficulty, hit_points;
  } cases[] = {{0, 8}, {1, 8}, {2, 9}, {31, 23}, {0xFFFE, 7}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.difficulty);
    RoutineBoard b;
    tvn_ctx_t c = starting(b, true, 0, k.difficulty);
    ASSERT_EQ(b.call(Kr_03E392, c).rc, 0);
    EXPECT_EQ(b.peek16(HIT_POINTS), k.hit_points);
    // Here the same difficulty word counts as unsigned: 0xFFFE adds 131068 to the 512, although it
    // took a hit point away above. The speed is kept twice, in SPEED and at FLYER + 128.
    EXPECT_EQ(b.peek32(SPEED), 512 + 2u * k.difficulty);
    EXPECT_EQ(b.peek32(FLYER + 128), 512 + 2u * k.difficulty);
  }
}

TEST(GunFlyerStart, TheRisingStartSetsUpItsRecordAndCruisesAtOnce) {
  RoutineBoard b;
  tvn_ctx_t c = starting(b, true, 1, 4);
  // Both tables hold words indexed by the high byte of an angle, so a course of 0x4000 reads entry
  // 0x40. A cosine of 0 and a sine of 0x4000 put the whole speed into y, which leaves vel_x at 0.
  b.rom16(COSINE + 2 * 0x40, 0);
  b.rom16(SINE + 2 * 0x40, 0x4000);
  ASSERT_EQ(b.call(Kr_03E392, c).rc, 0);
  // The effect sprite's animation record.
  EXPECT_EQ(b.peek16(ANIM), 0xFFFF);
  EXPECT_EQ(b.peek16(ANIM + 2), 1);
  EXPECT_EQ(b.peek32(ANIM + 4), SCRIPT + 6);
  EXPECT_EQ(b.peek32(ANIM + 8), SCRIPT_DEFINITIONS);
  EXPECT_EQ(b.peek32(ANIM + 12), DEPTH_EMITTER);
  EXPECT_EQ(b.peek8(UNDER_TILES), 0);
  EXPECT_EQ(b.peek8(EFFECT_ON), 0);
  EXPECT_EQ(b.peek16(ATTR), 58);
  EXPECT_EQ(b.peek32(FLYER + 40), 6144u);
  EXPECT_EQ(b.peek32(FLYER + 44), 4096u);
  EXPECT_EQ(b.peek16(HIT_FLASH), 0xFFFF);
  // One word covers two byte fields: FIRE_CLOCK becomes 0xFF, the value it also has when a firing
  // run has stopped, and FIRE_COUNT becomes 0.
  EXPECT_EQ(b.peek16(FIRE_CLOCK), 0xFF00);
  EXPECT_EQ(b.peek32(POS_Z), 0x30000u);
  EXPECT_EQ(b.peek16(TIMER), 9) << "ten frames of cruise, the first one run";
  EXPECT_EQ(b.peek32(STATE), 0x03EB0Cu);
  EXPECT_EQ(b.peek16(HEADING), 0x4000);
  EXPECT_EQ(b.peek16(GUN_ANGLE), 0x4000);
  EXPECT_EQ(b.peek16(COURSE), 0x4000);
  EXPECT_EQ(b.peek16(PHASE), 0);
  EXPECT_EQ(b.peek8(SIDE), 0) << "at camera_x";
  // The cruise along 0x40 at 520: y eases from 1024 by (520 - 1024) >> 6.
  EXPECT_EQ(b.peek32(VEL_X), 0u);
  // The shift rounds down: -504 / 64 is -7.875, which becomes -8, and 1024 - 8 = 1016. The 520 is
  // 512 plus twice the difficulty of 4.
  EXPECT_EQ(b.peek32(VEL_Y), 1016u);
}

// SIDE holds the sign of pos_x less the camera: 0 at the camera or right of it, 0xFF from a single
// unit left of it. Colours of 0 give attribute 46, while both non-zero values tried, 1 and 7, give
// 58.
TEST(GunFlyerStart, TheSideAndColoursFollowThePlacing) {
  const struct {
    int32_t dx;
    uint8_t colours, side;
    uint16_t attr;
  } cases[] = {{0, 0, 0, 46}, {-1, 0, 0xFF, 46}, {0x100, 7, 0, 58}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.dx);
    RoutineBoard b;
    tvn_ctx_t c = starting(b, true, k.colours, 0);
    // Poked after starting(), which places the flyer exactly at the camera. The unsigned sum
    // wraps, so a dx of -1 gives CAMERA - 1.
    b.poke32(POS_X, CAMERA + uint32_t(k.dx));
    ASSERT_EQ(b.call(Kr_03E392, c).rc, 0);
    EXPECT_EQ(b.peek8(SIDE), k.side);
    // The start records the side in SIDE alone. POP_SIDE stays 0 even left of the camera, because
    // the pop-out works it out from where the flyer is by then.
    EXPECT_EQ(b.peek8(POP_SIDE), 0);
    EXPECT_EQ(b.peek16(ATTR), k.attr);
  }
}

// ---- Under the tiles ------------------------------------------------------------------

// A hidden flyer at depth 0x9000 whose row the scroll has (or has not)
// reached; its effect record drawable.
void hidden(RoutineBoard &b, bool row_reached) {
  quiet_flyer(b);
  effect_record(b);
  b.poke32(POS_Z, 0x9000);
  b.poke32(VEL_X, 0x40);
  b.poke32(VEL_Y, 0x400);
  b.poke32(CAMERA_DY, 0x100);
  b.poke32(CAMERA_Y, 0);
  b.poke32(START_ROW, 0);
  // With the start row and the camera both at 0 the limit is 0xE000. A pos_y equal to it has
  // reached the row, and one unit more has not.
  b.poke32(POS_Y, row_reached ? 0xE000 : 0xE001);
  b.poke16(PHASE, 0x8000);
}

TEST(GunFlyerHidden, ATimerOfZeroHasRunOutAndTheReachedRowStartsTheClimb) {
  RoutineBoard b;
  hidden(b, true);
  b.poke32(POS_Y, 0xE100);  // less the scroll: on the row
  // The timer is counted down before it is tested, and a negative result counts as run out too.
  // From 0 it goes to 0xFFFF and expires at once instead of running for another 65535 frames.
  b.poke16(TIMER, 0);
  tvn_ctx_t c = flyer_context(b, 0x03E4D4);
  ASSERT_EQ(b.call(Kr_03E4D4, c).rc, 0);
  EXPECT_EQ(b.peek16(TIMER), 0xFFFF);
  EXPECT_EQ(b.peek8(EFFECT_ON), 0xFF);
  EXPECT_EQ(b.peek32(STATE), 0x03E60Au);
  // The climb's speed is minus the fall speed of 0x400 set by hidden(). Timer, row test and the
  // climb's first step all run within this one call, so the phase has already gone from 0x8000 to
  // 0x7F80.
  EXPECT_EQ(b.peek32(SPEED), uint32_t(-0x400));
  EXPECT_EQ(b.peek16(PHASE), 0x7F80) << "the climb's first step";
}

TEST(GunFlyerHidden, WhileTheTimerRunsTheFlyerRidesTheScroll) {
  RoutineBoard b;
  hidden(b, false);
  b.poke16(TIMER, 2);
  // The fixture does not set STATE, so it needs a known value here for the check that it has not
  // changed.
  b.poke32(STATE, 0x03E4D4);
  b.poke8(LOCKED, 0xFF);
  b.poke8(WAS_LOCKED, 0);
  tvn_ctx_t c = flyer_context(b, 0x03E4D4);
  ASSERT_EQ(b.call(Kr_03E4D4, c).rc, 0);
  EXPECT_EQ(b.peek16(TIMER), 1);
  // The scroll of 0x100 is taken off pos_y and the flyer's own 0x400 added, so a hidden flyer
  // keeps its place on the moving ground.
  EXPECT_EQ(b.peek32(POS_Y), 0xE001u - 0x100 + 0x400);
  EXPECT_EQ(b.peek32(POS_X), CAMERA + 0x40);
  EXPECT_EQ(b.peek8(WAS_LOCKED), 0xFF);
  EXPECT_EQ(b.peek32(STATE), 0x03E4D4u) << "no state change";
}

TEST(GunFlyerHidden, ExpiredShortOfTheRowItGivesUpOnItsEffectSprite) {
  RoutineBoard b;
  hidden(b, false);
  b.poke32(POS_Y, 0x20000);
  // Counting 1 down gives 0, which has run out, while the 2 of the test before leaves 1 and keeps
  // running. Expiry turns the effect sprite on whether or not the row is reached, and a flyer
  // still waiting must then draw it, hence the -1.
  b.poke16(TIMER, 1);
  tvn_ctx_t c = flyer_context(b, 0x03E4D4);
  EXPECT_EQ(b.call(Kr_03E4D4, c).rc, -1);
}

TEST(GunFlyerHidden, TheRowTestLooksOnlyAtTheSignOfTheDifference) {
  // Take the difference as the limit less pos_y, in 32 bits. With the limit at 0xE000, a pos_y of
  // 0x90000000 gives 0x7000E000, positive, so the flyer climbs; 0x80000000 gives 0x8000E000,
  // negative, so it waits. An ordinary signed comparison would let both climb.
  const struct {
    const char *what;
    uint32_t start_row, camera_y, pos_y;
    bool climbs;
  } cases[] = {
      {"on the row", 0x1000, 0x1000, 0xE000, true},
      {"one short", 0x1000, 0x1000, 0xE001, false},
      {"a negative pos_y", 0, 0, 0x90000000, true},
      {"the difference wraps", 0, 0, 0x80000000, false},
      {"a wrapped limit", 0x7FFFFFFF, 0, 0xFFFF0000, false},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    hidden(b, true);
    b.poke32(START_ROW, k.start_row);
    b.poke32(CAMERA_Y, k.camera_y);
    b.poke32(POS_Y, k.pos_y);
    b.poke32(STATE, 0x03E4F2);
    // Entered here, pos_y is tested as poked, with no scroll taken off first. From 0x03E4D4 the
    // 0xE001 would already have become 0xDF01 and passed the row. EFFECT_ON is still 0, so a
    // waiting flyer can finish natively.
    tvn_ctx_t c = flyer_context(b, 0x03E4F2);
    ASSERT_EQ(b.call(Kr_03E4F2, c).rc, 0);
    EXPECT_EQ(b.peek32(STATE), k.climbs ? 0x03E60Au : 0x03E4F2u);
    // Waiting, the fall eases toward half its speed: 0x400 + (0x200 - 0x400) / 64.
    if (!k.climbs) {
      EXPECT_EQ(b.peek32(VEL_Y), 0x3F8u);
    }
  }
}

TEST(GunFlyerHidden, TheClimbFollowsTheCosineOfItsPhaseUntilOutOfTheTiles) {
  // The climb goes on while pos_z is above 0x7F00. At 0x7F00 exactly, or below it, the frame
  // belongs to the interpreter.
  const struct {
    uint32_t pos_z;
    bool climbs;
  } cases[] = {{0x7F00, false}, {0x0100, false}, {0x7F01, true}, {0x20000, true}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.pos_z);
    RoutineBoard b;
    hidden(b, true);
    b.poke32(POS_Z, k.pos_z);
    // The climb takes just the low word of the speed, 0x200. As a full long this would be -0xFE00,
    // and pos_y would move the other way.
    b.poke32(SPEED, 0xFFFF0200);
    b.rom16(COSINE + 2 * 0x7F, 0x4000);  // the phase's high byte after the step
    // The expected depth comes from running the cosine routine itself on the stepped phase, 0x7F80
    // >> 6 = 0x1FE. The test thus pins down how the climb uses the result, 0x8000 less twice the
    // cosine, and not the cosine's own values.
    tvn_ctx_t cos10 = b.context(0x00A454);
    cos10.d[0] = 0x7F80 >> 6;
    ASSERT_EQ(b.call(Kr_00A454, cos10).rc, 0);
    const uint32_t z = 0x8000 - 2 * cos10.d[0];

    tvn_ctx_t c = flyer_context(b, 0x03E60A);
    const int rc = b.call(Kr_03E60A, c).rc;
    if (!k.climbs) {
      EXPECT_EQ(rc, -1);
      continue;
    }
    ASSERT_EQ(rc, 0);
    EXPECT_EQ(b.peek32(POS_Z), z);
    // The depth is placed on the arc and the velocity is then derived from it, as new depth less
    // old. An earlier vel_z therefore has no say in the climb.
    EXPECT_EQ(b.peek32(VEL_Z), z - k.pos_z);
    // (0x200 x (0x4000 >> 8)) >> 6 = 0x200.
    EXPECT_EQ(b.peek32(POS_Y), 0xE000u + 0x200);
    EXPECT_EQ(b.peek32(VEL_Y), 0x400u) << "unchanged";
    EXPECT_EQ(b.peek32(POS_X), CAMERA + 0x40);
  }
}

// ---- Rising to the player plane -------------------------------------------------------

TEST(GunFlyerRise, OnTheScreenTheEffectSpriteComesOnAndRow32StartsTheRise) {
  const struct {
    int16_t screen_y;
    int rc;
    uint32_t state;
    uint8_t effect;
  } cases[] = {
      {-1, 0, 0x03E536, 0},     // moves on in the air
      {0, -1, 0x03E548, 0xFF},  // the effect sprite in the air: the interpreter's
      {31, -1, 0x03E548, 0xFF},
      {32, 0, 0x03E590, 0xFF},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.screen_y);
    RoutineBoard b;
    hidden(b, false);
    b.poke32(STATE, 0x03E536);
    b.poke16(SCREEN_Y, uint16_t(k.screen_y));
    b.rom16(COSINE + 2 * 1, 0x2000);
    tvn_ctx_t c = flyer_context(b, 0x03E536);
    ASSERT_EQ(b.call(Kr_03E536, c).rc, k.rc);
    // State and effect flag are compared only for frames the native code finished. In the rows
    // with -1 those columns show what the frame leads to, but are not checked.
    if (k.rc == 0) {
      EXPECT_EQ(b.peek32(STATE), k.state);
      EXPECT_EQ(b.peek8(EFFECT_ON), k.effect);
    }
  }
}

// The phase is a byte here and steps before the lookup, so 9 reads entry 10. The new depth is
// 0x8000 plus twice the cosine, 0x8000 - 0x8000 = 0. The old depth of 0x9000 matters just for
// vel_z, which is the difference.
TEST(GunFlyerRise, TheRiseArcsOnTheCosineOfItsPhase) {
  RoutineBoard b;
  hidden(b, false);
  b.poke8(PHASE, 9);
  b.poke32(SPEED, 0x300);
  b.rom16(COSINE + 2 * 10, 0xC000);  // -0x4000
  tvn_ctx_t c = flyer_context(b, 0x03E590);
  ASSERT_EQ(b.call(Kr_03E590, c).rc, 0);
  EXPECT_EQ(b.peek8(PHASE), 10);
  EXPECT_EQ(b.peek32(POS_Z), 0x8000u - 0x8000);
  EXPECT_EQ(b.peek32(VEL_Z), 0u - 0x9000);
  // (0x300 x -0x40) >> 6 = -0x300.
  EXPECT_EQ(b.peek32(VEL_Y), uint32_t(-0x300));
  EXPECT_EQ(b.peek32(POS_Y), 0xE001u - 0x300);
}

TEST(GunFlyerRise, OutOfTheArcItLeavesTheTilesAndPopsOnUp) {
  RoutineBoard b;
  hidden(b, false);
  // The highest depth that counts as out of the tiles, the same limit as in the climb. Unlike the
  // climb, the rise handles leaving them natively.
  b.poke32(POS_Z, 0x7F00);
  b.poke8(UNDER_TILES, 0xFF);
  b.poke16(ATTR, 110);
  b.poke8(PHASE, 3);
  tvn_ctx_t c = flyer_context(b, 0x03E590);
  ASSERT_EQ(b.call(Kr_03E590, c).rc, 0);
  EXPECT_EQ(b.peek8(UNDER_TILES), 0);
  EXPECT_EQ(b.peek16(ATTR), 46);
  EXPECT_EQ(b.peek32(STATE), 0x03E68Au);
  // The pop-up begins in the same frame and carries the phase on from 3 instead of starting again
  // at 0.
  EXPECT_EQ(b.peek8(PHASE), 4) << "the pop-up's first step";
}

// ---- Pop-out ------------------------------------------------------------------------

// A flyer whose pop-up reaches its end this frame.
void popping(RoutineBoard &b, uint8_t targetable) {
  hidden(b, false);
  // Replaces the high byte of the phase that hidden() set. The next step makes 128, which ends the
  // pop-up.
  b.poke8(PHASE, 127);
  b.poke32(SPEED, 0x180);
  b.poke8(TARGETABLE, targetable);
  // The bodies are one unit wide and nowhere near the flyer, so making players targetable for the
  // choice of target does not also bring on a collision.
  b.poke32(PLAYER_1 + 64, 0x70000000);  // the players' bodies far away
  b.poke32(PLAYER_1 + 68, 0x70000001);
  b.poke32(PLAYER_2 + 64, 0x70000000);
  b.poke32(PLAYER_2 + 68, 0x70000001);
  b.poke16(FIRE_CLOCK, 0xFF00);
}

TEST(GunFlyerPopOut, TheNearerPlayerIsTheTargetATieGoingToPlayer2) {
  // Bit 0 of TARGETABLE stands for player 1 and bit 1 for player 2. The fixture starts the flyer
  // with player 2 as its target, so the last row shows that player 1 is stored when nobody can be
  // targeted.
  const struct {
    const char *what;
    uint8_t targetable;
    uint32_t target;
  } cases[] = {{"both, the same distance", 3, PLAYER_2}, {"only player 2", 2, PLAYER_2}, {"nobody", 0, PLAYER_1}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    popping(b, k.targetable);
    for (uint32_t p : {PLAYER_1, PLAYER_2}) {
      b.poke32(p + 8, CAMERA + 0x4000);
      b.poke32(p + 12, 0x8000);
    }
    tvn_ctx_t c = flyer_context(b, 0x03E68A);
    ASSERT_EQ(b.call(Kr_03E68A, c).rc, 0);
    EXPECT_EQ(b.peek32(TARGET), k.target);
  }
}

TEST(GunFlyerPopOut, ItFacesDownTheScreenAtTwiceItsSpeedAndHeadsAway) {
  // The course lies 0x1000 to one side of 0x4000: 0x3000 at the camera or right of it, 0x5000 left
  // of it, so the flyer moves away from the middle. Colours of 0 give attribute 28 and colours of
  // 1 give 56, not the 46 and 58 of the rising start.
  const struct {
    int32_t dx;
    uint8_t colours;
    uint16_t course, attr;
    uint8_t pop_side;
  } cases[] = {{0, 0, 0x3000, 28, 0}, {-0x100, 1, 0x5000, 56, 0xFF}, {0x100, 0, 0x3000, 28, 0}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.dx);
    RoutineBoard b;
    popping(b, 0);
    b.poke32(POS_X, CAMERA + uint32_t(k.dx));
    b.poke8(SPAWN, k.colours);
    tvn_ctx_t c = flyer_context(b, 0x03E68A);
    ASSERT_EQ(b.call(Kr_03E68A, c).rc, 0);
    EXPECT_EQ(b.peek8(PHASE), 127) << "128 is not stored";
    EXPECT_EQ(b.peek32(STATE), 0x03E834u);
    EXPECT_EQ(b.peek32(SPEED), 0x300u);
    EXPECT_EQ(b.peek16(HEADING), 0xC000);
    EXPECT_EQ(b.peek16(GUN_ANGLE), 0xC000);
    EXPECT_EQ(b.peek16(COURSE), k.course);
    EXPECT_EQ(b.peek8(POP_SIDE), k.pop_side);
    EXPECT_EQ(b.peek16(ATTR), k.attr);
    EXPECT_EQ(b.peek32(POS_Z), 0u);
    EXPECT_EQ(b.peek32(VEL_Z), 0u);
    EXPECT_EQ(b.peek16(TIMER), 23) << "set to 24, then the first steer";
  }
}

TEST(GunFlyerPopOut, ALockedFlyerGivesUpItsSteer) {
  RoutineBoard b;
  popping(b, 0);
  // A lock alone makes the steer return -1; nothing else differs from the flyers above that steer
  // natively.
  b.poke8(LOCKED, 0xFF);
  tvn_ctx_t c = flyer_context(b, 0x03E834);
  EXPECT_EQ(b.call(Kr_03E834, c).rc, -1);
}

// ---- Aim and firing run ----------------------------------------------------------------

// Over the player plane, its turret on the aim direction 0x40, a shot
// there due whenever the fire clock allows (80 away, random bit clear).
void aimed(RoutineBoard &b) {
  quiet_flyer(b);
  b.poke32(VEL_X, 0);
  b.poke32(VEL_Y, 0);
  b.poke32(SPEED, 0);
  b.poke16(AIM_CLOCK, 0);
  b.poke8(AIM_DIR, 0x40);
  // The high byte, 0x40, matches AIM_DIR, which is what being on aim means; the low byte does not
  // matter.
  b.poke16(GUN_ANGLE, 0x4080);
  b.rom16(SINE + 2 * 0x40, 0);
  b.rom16(COSINE + 2 * 0x40, 0);
  b.poke32(PLAYER_2 + 8, b.peek32(POS_X));
  b.poke32(PLAYER_2 + 12, b.peek32(POS_Y));
  // Both flyer and target stand on the same spot, so the distance lookup reads this one byte. It
  // holds half the distance: 40 stands for 80.
  b.rom8(DISTANCE_BYTE, 40);
  b.poke8(RANDOM_BYTE, 0);
  b.poke8(PLAYERS_IN_PLAY, 1);
}

// The fixture leaves FIRE_CLOCK at 0xFF, which allows no shot. A shot in this frame can therefore
// only follow from the clock being cleared on reaching the aim; with AIM_DIR at 0x50 the turret is
// off it and the frame stays native.
TEST(GunFlyerAiming, TheAimMomentClearsTheClockSoThatFrameCanFire) {
  for (bool on_aim : {true, false}) {
    SCOPED_TRACE(on_aim);
    RoutineBoard b;
    aimed(b);
    if (!on_aim) b.poke8(AIM_DIR, 0x50);
    tvn_ctx_t c = flyer_context(b, 0x03E890);
    const CallResult r = b.call(Kr_03E890, c);
    EXPECT_EQ(r.rc, on_aim ? -1 : 0) << "the shot is the interpreter's";
  }
}

// The count steps before it is tested. At difficulty 8 a shot is due on multiples of 8, so 7
// becomes 8 and fires while 8 becomes 9 and does not. At difficulty 0 it takes multiples of 16. An
// entry count of 31 still fires as 32, and 32 becomes 33, which stops the run.
TEST(GunFlyerAiming, TheFiringRunMakesShotsDueEvery8Or16FramesAndStopsAfter32) {
  const struct {
    uint8_t count;  // on entry
    uint16_t difficulty;
    bool due;
  } cases[] = {{7, 8, true}, {8, 8, false}, {15, 8, true}, {23, 8, true}, {31, 8, true},
               {7, 0, false}, {15, 0, true}, {31, 0, true}, {32, 8, false}, {32, 0, false}};
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << int(k.count) << " difficulty " << k.difficulty);
    RoutineBoard b;
    aimed(b);
    b.poke16(DIFFICULTY, k.difficulty);
    b.poke8(FIRE_CLOCK, 0);
    b.poke8(FIRE_COUNT, k.count);
    b.poke32(STATE, 0x03E8D2);
    tvn_ctx_t c = flyer_context(b, 0x03E8D2);
    ASSERT_EQ(b.call(Kr_03E8D2, c).rc, k.due ? -1 : 0);
    if (k.count == 32) {
      EXPECT_EQ(b.peek8(FIRE_CLOCK), 0xFF);
      EXPECT_EQ(b.peek32(STATE), 0x03E910u);
    }
  }
}

TEST(GunFlyerAiming, TheTurretAnimatesThroughTwelveFrames) {
  const struct {
    uint16_t frame, next;
  } cases[] = {{0, 1}, {10, 11}, {11, 0}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.frame);
    RoutineBoard b;
    aimed(b);
    b.poke8(PLAYERS_IN_PLAY, 0);
    b.poke16(GUN_FRAME, k.frame);
    // Far from the turret's 0x4080, so the turret cannot reach the heading and change the state
    // while its frames are checked.
    b.poke16(HEADING, 0x9000);
    tvn_ctx_t c = flyer_context(b, 0x03E910);
    ASSERT_EQ(b.call(Kr_03E910, c).rc, 0);
    EXPECT_EQ(b.peek16(GUN_FRAME), k.next);
  }
}

TEST(GunFlyerAiming, TheTurnsEndWhenTheHeadingOrTurretIsOnItsDirection) {
  const struct {
    const char *what;
    tvn_native_fn fn;
    uint32_t entry;
    uint16_t heading, gun, course;
    uint32_t state;
  } cases[] = {
      {"heading reaches the course", Kr_03E84E, 0x03E84E, 0x3100, 0x4080, 0x3000, 0x03E890},
      {"heading short of the course", Kr_03E84E, 0x03E84E, 0x4000, 0x4080, 0x3000, 0x03E84E},
      {"turret reaches the heading", Kr_03E910, 0x03E910, 0x3080, 0x3100, 0x3000, 0x03E960},
      {"turret short of the heading", Kr_03E910, 0x03E910, 0x3080, 0x6000, 0x3000, 0x03E910},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    aimed(b);
    b.poke8(PLAYERS_IN_PLAY, 0);
    b.poke16(HEADING, k.heading);
    b.poke16(GUN_ANGLE, k.gun);
    b.poke16(COURSE, k.course);
    b.poke32(STATE, k.entry);
    // Differs from the 40 expected below, so that value must have been written by the change to
    // 0x03E890.
    b.poke16(TIMER, 7);
    tvn_ctx_t c = flyer_context(b, k.entry);
    ASSERT_EQ(b.call(k.fn, c).rc, 0);
    EXPECT_EQ(b.peek32(STATE), k.state);
    if (k.state == 0x03E890) {
      EXPECT_EQ(b.peek16(TIMER), 40);
    }
  }
}

TEST(GunFlyerAiming, FlyingOffTheTurretFollowsTheHeading) {
  RoutineBoard b;
  aimed(b);
  b.poke16(HEADING, 0x2000);
  b.poke16(COURSE, 0x3000);
  tvn_ctx_t c = flyer_context(b, 0x03E960);
  ASSERT_EQ(b.call(Kr_03E960, c).rc, 0);
  // The gap to the course is 0x1000, but one frame turns by no more than 0x100. The turret is then
  // given the new heading, whatever its own angle was.
  EXPECT_EQ(b.peek16(HEADING), 0x2100) << "at most 256";
  EXPECT_EQ(b.peek16(GUN_ANGLE), 0x2100);
}

// ---- Escape -------------------------------------------------------------------------

TEST(GunFlyerEscape, ThePhaseCountsOutTowardTheSideItStartedOn) {
  // On the right 0x80 to 0xFE count up, while 0xFF, 0 and 0x7F end at once, 0x7F even though
  // adding 1 would set its top bit. On the left 0x80 counts down like any larger number, and 1 or
  // 0 ends. The phase that ends the count is left as it was.
  const struct {
    const char *what;
    uint8_t side, phase;
    uint32_t state;
    uint8_t phase_after;
    uint16_t heading;
  } cases[] = {
      {"right, 0x80 counts up", 0, 0x80, 0x03E9B8, 0x81, 0x1234},
      {"right, 0xFE counts up", 0, 0xFE, 0x03E9B8, 0xFF, 0x1234},
      {"right, 0xFF ends", 0, 0xFF, 0x03EA6A, 0xFF, 0xC000},
      {"right, 0x00 ends", 0, 0x00, 0x03EA6A, 0x00, 0xC000},
      {"right, 0x7F ends", 0, 0x7F, 0x03EA6A, 0x7F, 0xC000},
      {"left, 2 counts down", 0xFF, 2, 0x03EA42, 1, 0x1234},
      {"left, 0x80 counts down", 0xFF, 0x80, 0x03EA42, 0x7F, 0x1234},
      {"left, 1 ends", 0xFF, 1, 0x03EA6A, 1, 0x4000},
      {"left, 0 ends", 0xFF, 0, 0x03EA6A, 0, 0x4000},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    hidden(b, false);
    b.poke8(LOCKED, 0);
    // Having been locked is enough to turn the pop-up into the escape; the next test gets there
    // with LOCKED alone.
    b.poke8(WAS_LOCKED, 0xFF);
    b.poke8(SIDE, k.side);
    b.poke8(PHASE, k.phase);
    b.poke16(HEADING, 0x1234);
    b.poke16(GUN_ANGLE, 0x5678);
    b.poke32(VEL_Z, 0x99);
    tvn_ctx_t c = flyer_context(b, 0x03E68A);
    ASSERT_EQ(b.call(Kr_03E68A, c).rc, 0);
    EXPECT_EQ(b.peek32(STATE), k.state);
    EXPECT_EQ(b.peek8(PHASE), k.phase_after);
    EXPECT_EQ(b.peek16(HEADING), k.heading);
    if (k.state == 0x03EA6A) {
      // Ending on the right turns both body and turret to 0xC000. Ending on the left turns the
      // body to 0x4000 and leaves the turret where it pointed.
      EXPECT_EQ(b.peek16(GUN_ANGLE), k.side ? 0x5678 : 0xC000);
      EXPECT_EQ(b.peek8(FREE_OUTSIDE), 0xFF);
      EXPECT_EQ(b.peek8(EFFECT_ON), 0);
    }
  }
}

TEST(GunFlyerEscape, WhileCountingItLeavesTheDepthAndEasesItsX) {
  RoutineBoard b;
  hidden(b, false);
  b.poke8(LOCKED, 0xFF);
  b.poke8(SIDE, 0);
  b.poke8(PHASE, 0x90);
  b.poke32(POS_Z, 0x2000);
  b.poke32(VEL_X, 0x100);
  b.poke32(SPEED, 0x200);
  // The phase steps from 0x90 to 0x91 before the tables are read, so the entries are set for 0x91.
  b.rom16(SINE + 2 * 0x91, 0x4000);
  b.rom16(COSINE + 2 * 0x91, 0x8000);
  tvn_ctx_t c = flyer_context(b, 0x03E68A);
  ASSERT_EQ(b.call(Kr_03E68A, c).rc, 0);
  EXPECT_EQ(b.peek32(VEL_Z), uint32_t(-0x80));
  EXPECT_EQ(b.peek32(POS_Z), 0x2000u - 0x80);
  // (-0x80 x 0x200) >> 6.
  EXPECT_EQ(b.peek32(VEL_Y), uint32_t(-0x400));
  EXPECT_EQ(b.peek32(VEL_X), 0xF0u);
  EXPECT_EQ(b.peek32(POS_X), CAMERA + 0xF0);
}

TEST(GunFlyerEscape, DownTheScreenTheDepthClimbsBackTowardThePlayerPlane) {
  // The top bit of the course means down the screen. Below 0x4000 vel_z then gains 64 up to 512;
  // from 0x4000 on a positive vel_z loses 64 and one of 0 or less is kept. With the course at
  // 0x4000, up the screen, neither depth nor vel_z changes.
  const struct {
    uint16_t course;
    uint32_t pos_z, vel_z, vel_z_after;
  } cases[] = {
      {0xC000, 0x3FFF, 448, 512}, {0xC000, 0x3FFF, 512, 512}, {0xC000, 0x4000, 64, 0},
      {0xC000, 0x4000, 0, 0},     {0xC000, 0x4000, uint32_t(-64), uint32_t(-64)}, {0x4000, 0x1000, 100, 100},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << k.course << " " << k.pos_z << " " << k.vel_z);
    RoutineBoard b;
    quiet_flyer(b);
    b.poke16(COURSE, k.course);
    b.poke32(POS_Z, k.pos_z);
    b.poke32(VEL_Z, k.vel_z);
    tvn_ctx_t c = flyer_context(b, 0x03EA6A);
    ASSERT_EQ(b.call(Kr_03EA6A, c).rc, 0);
    EXPECT_EQ(b.peek32(VEL_Z), k.vel_z_after);
    EXPECT_EQ(b.peek32(POS_Z), k.course & 0x8000 ? k.pos_z + k.vel_z_after : k.pos_z);
  }
}

}  // namespace
