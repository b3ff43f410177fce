// The homing flyer: its runs at the goal, the brake, the charge and the
// shot, the recoil and drift into the next run, the trailing point on its
// leash and the tail on the players' plane.
#include <gtest/gtest.h>

#include "native/kr_routines.h"
#include "tests/game/plane_flyer_fixture.h"
#include "tests/game/routine_board.h"

namespace {

using namespace plane_flyer;

// Addresses of the flyer's state routines. The same number is stored in STATE and passed to run()
// beside the native function, so a test sees a change of state by comparing STATE with one of
// these.
constexpr uint32_t RUN_AT_PLAYER = 0x04A5B8, RUN_AT_GOAL = 0x04A5D4, BRAKE = 0x04A66C, LEAVE = 0x04A6C6,
                   CHARGE = 0x04A7E4, RECOIL_START = 0x04A85A, RECOIL = 0x04A870, DRIFT = 0x04A8AE;
// RUN_COUNT holds the runs finished so far and helps pick the next entry of RUN_TABLE. That entry
// selects a goal from GOAL_TABLE or, as 0x8000, a run at the player.
constexpr uint32_t RUN_COUNT = FLYER + 112, FLASH = FLYER + 176;
constexpr uint32_t RUN_TABLE = 0x04A726, GOAL_TABLE = 0x04A7A6;
constexpr uint32_t DIFFICULTY = 0x402310, PLAYERS_IN_PLAY = 0x404B11, TARGETABLE = 0x404B12;

// ---- The run ---------------------------------------------------------------------

TEST(HomingFlyerRun, TheAttackStartsOnceTheTimeIsOutAndTheGoalWithin5120InX) {
  const struct {
    const char *what;
    int16_t timer;
    int32_t off;  // the flyer's x from the goal
    uint32_t state;
    int16_t timer_after;
  } cases[] = {
      {"timer 0 runs out this frame, at 5120", 0, 5120, BRAKE, 14},
      {"on the other side", 0, -5120, BRAKE, 14},
      {"5121: still steering", 0, 5121, RUN_AT_GOAL, -1},
      {"a negative timer is not counted again", -1, 100, BRAKE, 14},
      {"still running", 5, 0, RUN_AT_GOAL, 4},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Board t;
    t.at(0, 0);
    // GOAL_X is relative to the camera while POS_X is absolute. With the flyer at the camera, a
    // goal of -off puts the flyer off units to its right.
    t.b.poke32(GOAL_X, uint32_t(-k.off));  // from camera_x
    t.b.poke16(TIMER, uint16_t(k.timer));
    ASSERT_EQ(t.run(Kr_04A5D4, RUN_AT_GOAL), 0);
    EXPECT_EQ(t.b.peek32(STATE), k.state);
    EXPECT_EQ(int16_t(t.b.peek16(TIMER)), k.timer_after);
  }
}

// The gap is taken in high bytes plus 24 and compared with 48, which covers 24 steps either way.
// 0x70 gives 72, so the turn is 1536 at speed 576; 0x58 gives exactly 48 and gets the gentle turn
// of 384 at speed 832.
TEST(HomingFlyerRun, TurnsSharplyAndSlowerWhileTheGoalIsMoreThan24StepsOff) {
  const struct {
    uint8_t goal_dir;
    uint16_t course;  // after the turn from 0x4000 toward goal_dir x 256 + 128
    int16_t speed;
  } cases[] = {
      {0x70, 0x4000 + 1536, 576},  // 0x70 - 0x40 + 24 = 72 > 48
      {0x58, 0x4000 + 384, 832},   // 48: not above
      {0x50, 0x4000 + 384, 832},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(int(k.goal_dir));
    Board t;
    t.at(-100, 50);
    t.b.poke32(GOAL_X, 0x10000);
    t.b.poke32(GOAL_Y, 0x20000);
    // Keeps the time running, so the attack cannot start and the frame just steers.
    t.b.poke16(TIMER, 30);
    t.b.poke16(COURSE, 0x4000);
    t.b.poke32(VEL_X, 100);
    t.b.poke32(VEL_Y, 0);
    t.direction_between(t.b.peek32(POS_X), t.b.peek32(POS_Y), CAMERA + 0x10000, 0x20000, k.goal_dir);
    const uint32_t x = t.b.peek32(POS_X), y = t.b.peek32(POS_Y);
    ASSERT_EQ(t.run(Kr_04A5D4, RUN_AT_GOAL), 0);
    EXPECT_EQ(t.b.peek16(COURSE), k.course);
    // The velocity target uses the course after the turn, and just its high byte: 0x4180 gives
    // direction 0x41.
    const uint8_t a = uint8_t(k.course >> 8);
    const int32_t vx = eased(100, along_x(a, k.speed), 4), vy = eased(0, along_y(a, k.speed), 4);
    EXPECT_EQ(int32_t(t.b.peek32(VEL_X)), vx);
    EXPECT_EQ(int32_t(t.b.peek32(VEL_Y)), vy);
    EXPECT_EQ(t.b.peek32(POS_X), x + uint32_t(vx));
    EXPECT_EQ(t.b.peek32(POS_Y), y + uint32_t(vy));
  }
}

// The player's absolute x becomes a camera-relative goal before the range check, so the attack can
// begin in the same frame.
TEST(HomingFlyerRun, ARunAtThePlayerTakesItsXAsTheGoal) {
  Board t;
  t.at(0, 0);
  t.b.poke8(TARGETABLE, 2);  // player 2 alone
  t.b.poke32(0x404C14 + 8, CAMERA + 0x1400);
  t.b.poke16(TIMER, 0);
  ASSERT_EQ(t.run(Kr_04A5B8, RUN_AT_PLAYER), 0);
  EXPECT_EQ(t.b.peek32(GOAL_X), 0x1400u);
  EXPECT_EQ(t.b.peek32(STATE), BRAKE) << "5120 away: within range";
}

// ---- Brake, charge and shot -----------------------------------------------------

TEST(HomingFlyerAttack, TheBrakeSlowsXByAnEighthAndYByASixteenth) {
  Board t;
  t.at(0, 0);
  t.b.poke16(TIMER, 3);
  t.b.poke32(VEL_X, 800);
  t.b.poke32(VEL_Y, uint32_t(-800));
  ASSERT_EQ(t.run(Kr_04A66C, BRAKE), 0);
  EXPECT_EQ(t.b.peek16(TIMER), 2);
  EXPECT_EQ(int32_t(t.b.peek32(VEL_X)), 700);
  EXPECT_EQ(int32_t(t.b.peek32(VEL_Y)), -750);
  EXPECT_EQ(t.b.peek32(POS_X), CAMERA + 700);
}

// The charge lasts 24 less the difficulty level plus a few frames from the random word: level 3
// with 0x1235 gives 24 - 3 + 5 = 26, and 25 remain after the first frame. Level 30 makes it
// negative, so the charge ends at once.
TEST(HomingFlyerAttack, TheChargeLastsByTheDifficultyAndChance) {
  const struct {
    uint16_t level, rng;
    int16_t timer;  // after the charge's first frame
  } cases[] = {{3, 0x1235, 24 - 3 + 5 - 1}, {0, 0x0007, 24 + 7 - 1}, {30, 0, 24 - 30 - 1}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.level);
    Board t;
    t.at(0, 0);
    t.b.poke16(DIFFICULTY, k.level);
    t.b.poke16(RNG, k.rng);
    // A brake timer of 0 runs out in this call, which then goes on into the first frame of the
    // charge.
    t.b.poke16(TIMER, 0);
    // Nonzero bytes beforehand, so the check below shows that the whole record was rewritten.
    t.b.poke32(FLASH, 0x11223344);
    const int rc = t.run(Kr_04A66C, BRAKE);
    if (k.timer < 0) {
      // The charge runs out in its first frame: no player in play, no shot.
      ASSERT_EQ(rc, 0);
      EXPECT_EQ(t.b.peek32(STATE), LEAVE);
      continue;
    }
    ASSERT_EQ(rc, 0);
    EXPECT_EQ(t.b.peek32(STATE), CHARGE);
    EXPECT_EQ(int16_t(t.b.peek16(TIMER)), k.timer);
    // The flash record {flag 0, countdown, frame 0}: with nobody in play the
    // flash at once sets its word +1 to 0xFFFF.
    EXPECT_EQ(t.b.peek32(FLASH), 0x00FFFF00u);
  }
}

// The goal's x is the flyer's own, moved away from the centre by the random word shifted right by
// 6: 0x0100 adds 4 at x 40, 0xFFC0 subtracts 1023 at x -40. An x of exactly 0 counts as the right
// side.
TEST(HomingFlyerAttack, WithNoShotTheFlyerLeavesTowardAPointAboveTheScreen) {
  const struct {
    int16_t sx;
    uint16_t rng;
    int32_t goal;  // pos_x - camera_x, pushed out by rng >> 6
  } cases[] = {{40, 0x0100, 40 * 256 + 4}, {-40, 0xFFC0, -40 * 256 - 1023}, {0, 0x0040, 1}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.sx);
    Board t;
    t.at(k.sx, 20);
    t.b.poke16(RNG, k.rng);
    t.b.poke16(TIMER, 0);
    // The low byte 0x34 survives while the high byte becomes 0x40, hence the 0x4034 the turn
    // starts from.
    t.b.poke16(COURSE, 0x1234);
    // The exit: from the flyer's own (absolute) position toward the goal,
    // which stays relative to camera_x.
    tvn_ctx_t d = t.b.context(0x00AFA4);
    d.d[0] = t.b.peek32(POS_X), d.d[1] = t.b.peek32(POS_Y), d.d[2] = uint32_t(k.goal), d.d[3] = uint32_t(-0xC000);
    // The expected direction comes from the direction routine itself, called before the run
    // because the run moves the flyer.
    t.b.call(Kr_00AFA4, d);
    const uint8_t exit = uint8_t(d.d[0]);
    ASSERT_EQ(t.run(Kr_04A7E4, CHARGE), 0);
    EXPECT_EQ(t.b.peek32(STATE), LEAVE);
    EXPECT_EQ(int32_t(t.b.peek32(GOAL_X)), k.goal);
    EXPECT_EQ(t.b.peek8(COURSE_TARGET), exit);
    // The turn to the exit starts from 0x4034 in the same frame.
    const int16_t half = int16_t(uint16_t(exit << 8 | 0x80) - 0x4034) / 2;
    // The course closes half the gap per frame, limited to 2048 either way. The 16-bit cast of the
    // gap makes it take the shorter way round the circle.
    const int16_t step = half < -2048 ? -2048 : half > 2048 ? 2048 : half;
    EXPECT_EQ(t.b.peek16(COURSE), uint16_t(0x4034 + step));
  }
}

// With a player in play and a free projectile record, the end of the charge fires instead of
// leaving. The kick replaces the velocity outright, and TRAIL_LONG set to 0xFF gives the trailing
// point its longer leash during the recoil.
TEST(HomingFlyerAttack, AFiredShotKicksTheFlyerUpAndLetsTheLeashOut) {
  Board t;
  t.at(0, 0);
  t.b.poke16(TIMER, 0);
  t.b.poke8(PLAYERS_IN_PLAY, 1);
  t.b.poke16(0x40231C, 0);  // shots not cancelled
  // One free projectile record, the sound gate shut.
  for (uint32_t k = 0; k < 32; k++) t.b.poke16(0x418A08 + 128 * k, k == 5 ? 0 : 1);
  t.b.poke8(0x40E20A, 0xFF);
  t.b.rom32(0x39434 + 4 * 3, 0x040003);
  t.b.poke8(0x4022E4, 0);
  t.b.poke8(0x4022B0, 0);
  t.b.poke32(0x407576, 0x407576 + 6);
  ASSERT_EQ(t.run(Kr_04A7E4, CHARGE), 0);
  EXPECT_EQ(t.b.peek16(0x418A08 + 128 * 5), 3) << "the shot taken";
  EXPECT_EQ(t.b.peek32(STATE), RECOIL_START);
  EXPECT_EQ(t.b.peek32(VEL_X), 0u);
  EXPECT_EQ(t.b.peek32(VEL_Y), 1664u);
  EXPECT_EQ(t.b.peek32(POS_Y), 1664u) << "the move step follows";
  EXPECT_EQ(t.b.peek8(TRAIL_LONG), 0xFF);
}

// The distance to the exit is tested after the turn. For exit 0x44 the gap from 0x4000 to 0x4480
// is halved to 0x240, and 0x44 - 0x42 is 2 steps, so the speed is 1536. For 0x45 the course
// reaches 0x42C0, 3 steps off, and the speed stays 384.
TEST(HomingFlyerAttack, LeavingSpeedsUpOnceWithinTwoStepsOfTheExit) {
  const struct {
    uint8_t exit;
    uint16_t course, after;
    int16_t speed;
  } cases[] = {
      {0x42, 0x4080, 0x4180, 1536},  // half the gap: 1 step off
      {0x50, 0x4000, 0x4800, 384},   // a turn of 2048, still 8 off
      {0x44, 0x4000, 0x4240, 1536},  // 0x44 - 0x42 + 2 = 4: within 2 steps
      {0x45, 0x4000, 0x42C0, 384},   // 0x45 - 0x42 + 2 = 5
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(int(k.exit));
    Board t;
    t.at(0, 0);
    t.b.poke8(COURSE_TARGET, k.exit);
    t.b.poke16(COURSE, k.course);
    ASSERT_EQ(t.run(Kr_04A6C6, LEAVE), 0);
    EXPECT_EQ(t.b.peek16(COURSE), k.after);
    const uint8_t a = uint8_t(k.after >> 8);
    EXPECT_EQ(int32_t(t.b.peek32(VEL_X)), eased(0, along_x(a, k.speed), 5));
    EXPECT_EQ(int32_t(t.b.peek32(VEL_Y)), eased(0, along_y(a, k.speed), 5));
  }
}

// ---- Recoil and drift -------------------------------------------------------------

TEST(HomingFlyerRecoil, TheRecoilSlowsThenJumpsASixteenthTowardTheTrailingPoint) {
  Board t;
  t.at(0, 0);
  ASSERT_EQ(t.run(Kr_04A85A, RECOIL_START), 0);
  EXPECT_EQ(t.b.peek32(STATE), RECOIL);
  EXPECT_EQ(t.b.peek16(TIMER), 5);
  EXPECT_EQ(t.b.peek32(VEL_Y), 336u) << "384 less an eighth";

  Board u;
  u.at(0, 0);
  u.b.poke16(TIMER, 0);
  // A large speed that must not reach the position: the expected y is -101, from the jump alone.
  u.b.poke32(VEL_Y, 5000);
  u.b.poke32(TRAIL_X, CAMERA + 1600);
  u.b.poke32(TRAIL_Y, uint32_t(-1601));
  ASSERT_EQ(u.run(Kr_04A870, RECOIL), 0);
  EXPECT_EQ(u.b.peek32(STATE), DRIFT);
  EXPECT_EQ(u.b.peek16(TIMER), 23);
  EXPECT_EQ(u.b.peek32(POS_X), CAMERA + 100);
  // -1601 / 16 rounds down to -101, not toward zero, as an arithmetic shift does.
  EXPECT_EQ(int32_t(u.b.peek32(POS_Y)), -101);
  EXPECT_EQ(u.b.peek32(TRAIL_X), CAMERA + 1600) << "no trailing step this frame";
}

// The count is raised first and then compared with a limit that grows with the difficulty. Levels
// 0 and 7 stop at the third run and level 16 at the fifth, which fits 3 + level / 8.
TEST(HomingFlyerRecoil, TheLastRunEndsTheNativeFlyer) {
  const struct {
    uint16_t level, runs;  // difficulty_level, run_count before the drift's end
    bool gives_up;
  } cases[] = {
      {0, 2, true}, {0, 1, false}, {7, 2, true}, {16, 4, true}, {16, 3, false},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << k.level << " " << k.runs);
    Board t;
    t.at(0, 0);
    t.b.poke16(DIFFICULTY, k.level);
    t.b.poke16(RUN_COUNT, k.runs);
    t.b.poke16(TIMER, 0);
    t.b.poke8(TRAIL_LONG, 0xFF);
    // The table is read with the count already raised, in rows of four words. The entry 2 then
    // picks the third long of the goal table.
    t.b.rom16(RUN_TABLE + 2 * (4 + k.runs + 1), 2);  // row 1 (word +2 = 1)
    t.b.rom32(GOAL_TABLE + 4 * 2, 0x1234);
    const int rc = t.run(Kr_04A8AE, DRIFT);
    if (k.gives_up) {
      EXPECT_EQ(rc, -1);
      continue;
    }
    ASSERT_EQ(rc, 0);
    EXPECT_EQ(t.b.peek16(RUN_COUNT), k.runs + 1);
    // The end of the drift takes the leash back to its short length.
    EXPECT_EQ(t.b.peek8(TRAIL_LONG), 0);
    EXPECT_EQ(t.b.peek32(STATE), RUN_AT_GOAL);
    EXPECT_EQ(t.b.peek32(GOAL_X), 0x1234u);
    EXPECT_EQ(t.b.peek16(TIMER), 29) << "30, and the run's first frame";
  }
}

// Entry 0x8000 makes the next run one at the player. The byte at RNG decides the starting course:
// 0 gives 0x40 and 1 gives 0xC0.
TEST(HomingFlyerRecoil, TheNextRunStartsOnACourseUpOrDownByChance) {
  for (uint8_t rng : {0x00, 0x01}) {
    Board t;
    t.at(0, 0);
    t.b.poke16(TIMER, 0);
    t.b.poke8(TARGETABLE, 0);  // player 1
    t.b.poke32(0x404B14 + 8, CAMERA + 0x100000);
    t.b.poke8(RNG, rng);
    t.b.rom16(RUN_TABLE + 2 * (4 + 1), 0x8000);
    // Straight along the run: no turn.
    t.direction_between(t.b.peek32(POS_X), 0, CAMERA + 0x100000, t.b.peek32(GOAL_Y), rng ? 0xC0 : 0x40);
    ASSERT_EQ(t.run(Kr_04A8AE, DRIFT), 0);
    EXPECT_EQ(t.b.peek32(STATE), RUN_AT_PLAYER);
    EXPECT_EQ(t.b.peek32(GOAL_X), 0x100000u);
    EXPECT_EQ(t.b.peek8(COURSE), rng ? 0xC0 : 0x40);
  }
}

// ---- Trailing point and tail ----------------------------------------------------

TEST(HomingFlyerTrail, SnapsClosesInOrIsPutBackOnTheLeash) {
  const struct {
    const char *what;
    uint16_t r;
    bool long_leash;
    int32_t trail_x;  // from the flyer after the step
  } cases[] = {
      {"200 away snaps onto the flyer", 200, false, 0},
      {"256 snaps", 256, false, 0},
      {"1000 away closes 250", 1000, false, 200 - 250},
      {"300 closes at least 128", 300, false, 200 - 128},
      {"1280 is put back to 1024", 1280, false, 1024},
      {"2000 is put back to 1024", 2000, false, 1024},
      {"1600 on the long leash closes 400", 1600, true, 200 - 400},
      {"1792 on the long leash is put back to 1536", 1792, true, 1536},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Board t;
    t.at(0, 0);
    t.b.poke32(TRAIL_X, CAMERA + 200);  // the direction tables decide r
    t.b.poke8(TRAIL_LONG, k.long_leash ? 1 : 0);
    // The reported distance is set apart from the real offset of 200, so a closing step is
    // subtracted from 200 and may carry the point past the flyer: 200 - 250 = -50.
    t.offset_reads(200, 0x00, k.r);
    t.b.poke16(TIMER, 5);
    ASSERT_EQ(t.run(Kr_04A870, RECOIL), 0);
    EXPECT_EQ(int32_t(t.b.peek32(TRAIL_X) - CAMERA), k.trail_x);
    EXPECT_EQ(t.b.peek32(TRAIL_Y), 0u);
  }
}

// The window's edges at x 288 and y -272 still count as inside. A flash of 2 counts to 1 and draws
// in colour 2; one that ends this frame already draws in the normal 28.
TEST(HomingFlyerTail, DamageFlashesTheBodyAndTheScreenWindowIsKept) {
  const struct {
    const char *what;
    int16_t sx, sy;
    uint16_t hp, flash;
    int rc;
    uint16_t flash_after, colour;
  } cases[] = {
      {"idle", 288, -272, 20, 0xFFFF, 0, 0xFFFF, 28},
      {"flashing", 0, 0, 20, 2, 0, 1, 2},
      {"flash ending", 0, 0, 20, 0, 0, 0xFFFF, 28},
      {"x 289 leaves the window", 289, 0, 20, 0xFFFF, -1, 0, 0},
      {"y -273 leaves the window", 0, -273, 20, 0xFFFF, -1, 0, 0},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Board t;
    t.at(k.sx, k.sy);
    t.b.poke16(HIT_POINTS, k.hp);
    t.b.poke16(HIT_FLASH, k.flash);
    t.b.poke16(TIMER, 5);
    ASSERT_EQ(t.run(Kr_04A870, RECOIL), k.rc);
    // Outside the window the routine gives up, so the positions, the flash and the sprite list are
    // not compared.
    if (k.rc) continue;
    EXPECT_EQ(t.b.peek16(SCREEN_X), uint16_t(k.sx));
    EXPECT_EQ(t.b.peek16(SCREEN_Y), uint16_t(k.sy));
    EXPECT_EQ(t.b.peek16(HIT_FLASH), k.flash_after);
    // Body and trailing sprite in the flat list, both in the colour.
    EXPECT_EQ(t.b.peek32(FLAT_G), FLAT_G_FIRST + 40);
    EXPECT_EQ(t.b.peek16(FLAT_G_FIRST + 4), k.colour);
    EXPECT_EQ(t.b.peek16(FLAT_G_FIRST + 24), k.colour);
    EXPECT_EQ(t.b.peek32(FLAT_G_FIRST + 12), 0xC1078u);
    EXPECT_EQ(t.b.peek32(FLAT_G_FIRST + 32), 0xC10D8u);
  }
}

// Bit 14 is credit, not damage: 0x4005 takes 5 hit points. The flash starts on any nonzero damage
// word, so 0x4000 alone flashes without costing hit points. Going below zero, as 4 - 5 does, ends
// in -1.
TEST(HomingFlyerTail, ShotDamageTakesTheAmountBitsAndAnyHitStartsTheFlash) {
  const struct {
    const char *what;
    uint16_t hp, damage;
    int rc;
    uint16_t hp_after, flash_after;
  } cases[] = {
      {"5 from player 1", 5, 0x4005, 0, 0, 0},  // exactly 0 lives on; the flash set to 1, counted once
      {"destroyed", 4, 0x4005, -1, 0, 0},
      {"credit bits alone flash", 4, 0x4000, 0, 4, 0},
      {"no hit", 4, 0, 0, 4, 0xFFFF},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Board t;
    t.at(0, 0);
    t.b.poke16(HIT_POINTS, k.hp);
    if (k.damage) gun_flyer::shot_everywhere(t.b, k.damage);
    t.b.poke16(TIMER, 5);
    ASSERT_EQ(t.run(Kr_04A870, RECOIL), k.rc);
    if (k.rc) continue;
    EXPECT_EQ(t.b.peek16(HIT_POINTS), k.hp_after);
    EXPECT_EQ(t.b.peek16(HIT_FLASH), k.flash_after);
  }
}

}  // namespace
