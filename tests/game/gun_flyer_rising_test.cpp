// The rising gun flyer's attack: the climb, the swoop up to the player
// plane, the chase, the reversal, the aimed run and the flight off.
#include <gtest/gtest.h>

#include "native/kr_routines.h"
#include "tests/game/gun_flyer_fixture.h"
#include "tests/game/routine_board.h"

namespace {

// These are the values state() is compared with. Where one is also passed to run as the entry
// address, it goes with the Kr_ routine of the same address, so a transition shows as the state
// changing from the entry passed in to another constant.
constexpr uint32_t CLIMB = 0x03EB2A, SWOOP = 0x03EB7E, CHASE = 0x03ECC2, CLOSE_IN = 0x03ECDE, REVERSE = 0x03ED48,
                   CLIMB_BACK = 0x03ED6A, TAKE_AIM = 0x03EDB8, FIRING_RUN = 0x03EDFC, TURN_AWAY = 0x03EE50,
                   FLY_OFF = 0x03EE8E, DIVE_AWAY = 0x03F13A;

class Rising : public ::testing::Test, public gun_flyer::StateRun {};

// ---- The climb -----------------------------------------------------------------------------

TEST_F(Rising, TheClimbShowsPastRow51AndThatFrameIsTheInterpreters) {
  // 51 and 52 are the two sides of the limit; -40 shows that the row is compared as a signed
  // number, since unsigned it would be far past 51.
  const struct {
    int16_t screen_y;
    int rc;
  } cases[] = {{51, 0}, {-40, 0}, {52, -1}, {200, -1}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.screen_y);
    b.poke16(gun_flyer::SCREEN_Y, uint16_t(k.screen_y));
    EXPECT_EQ(run(Kr_03EB2A, CLIMB), k.rc);
    // A result of -1 leaves the frame to the interpreter, so the state is checked only when the
    // native routine finished the frame itself.
    if (k.rc == 0) {
      EXPECT_EQ(state(), CLIMB);
    }
  }
}

TEST_F(Rising, ALockedFlyerIsLeftToTheInterpreterBeforeAndInTheSwoop) {
  // Row 0 is well inside the range the climb handles natively, so the -1 can only come from
  // LOCKED.
  b.poke16(gun_flyer::SCREEN_Y, 0);
  b.poke8(gun_flyer::LOCKED, 0xFF);
  EXPECT_EQ(run(Kr_03EB2A, CLIMB), -1);
  EXPECT_EQ(run(Kr_03EB7E, SWOOP), -1);
}

// ---- The swoop -----------------------------------------------------------------------------

TEST_F(Rising, TheSwoopFollowsTheCosineArc) {
  const struct {
    uint8_t phase;
    int16_t cosine;  // of the next phase
    uint32_t z, vy;
  } cases[] = {
      // (32512 >> 3) x 48 + 0x18000; (32512 >> 8) x 1024 >> 6
      {5, 32512, 0x47A00, 2032},
      // (-32768 >> 3) x 48 + 0x18000; -128 x 1024 >> 6
      {126, -32768, 0xFFFE8000, uint32_t(-2048)},
      {0, 0, 0x18000, 0},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(int(k.phase));
        b.poke8(gun_flyer::PHASE, k.phase);
    // The routine advances the phase first and then looks up the cosine, so phase 5 needs the word
    // of entry 6, two bytes per entry.
    b.rom16(gun_flyer::COSINE + 2 * (k.phase + 1), uint16_t(k.cosine));
    b.poke32(gun_flyer::POS_Z, 0x48000);
    b.poke32(gun_flyer::POS_Y, 0x20000);
    b.poke32(gun_flyer::POS_X, 0x30000);
    b.poke32(gun_flyer::SPEED, 0xFFFF0400);  // only the low word counts
    b.poke32(gun_flyer::DRIFT_X, uint32_t(-192));
    // The x velocity is the sum of both parts, -192 + 64 = -128, and the position moves by it in
    // the same frame.
    b.poke32(gun_flyer::SWOOP_DX, 64);
    ASSERT_EQ(run(Kr_03EB7E, SWOOP), 0);
    // The z velocity is simply the difference to the old z. In the first case 0x47A00 - 0x48000 =
    // -1536; an eighth of it, -192, goes into y together with the y velocity 2032, so y ends 1840
    // higher.
    const uint32_t dz = k.z - 0x48000;
    EXPECT_EQ(b.peek8(gun_flyer::PHASE), k.phase + 1);
    EXPECT_EQ(b.peek32(gun_flyer::POS_Z), k.z);
    EXPECT_EQ(b.peek32(gun_flyer::VEL_Z), dz);
    EXPECT_EQ(b.peek32(gun_flyer::VEL_Y), k.vy);
    EXPECT_EQ(b.peek32(gun_flyer::POS_Y), 0x20000 + uint32_t(int32_t(dz) >> 3) + k.vy);
    EXPECT_EQ(b.peek32(gun_flyer::VEL_X), uint32_t(-128));
    EXPECT_EQ(b.peek32(gun_flyer::POS_X), 0x30000u - 128);
    EXPECT_EQ(state(), SWOOP);
  }
}

TEST_F(Rising, TheSwoopsLastFrameIsTheInterpreters) {
  // Phase 126 is still handled above and goes to 127; from 127 the next phase would be 128, and
  // there the native routine gives up.
  b.poke8(gun_flyer::PHASE, 127);
  EXPECT_EQ(run(Kr_03EB7E, SWOOP), -1);
}

// ---- The chase ------------------------------------------------------------------------------

// Where one frame of the chase leaves the flyer, from the y below the
// target (target y 0x1000).
TEST_F(Rising, TheChaseEndsNearTheTargetRow) {
  // The two entries treat a negative y in opposite ways: CHASE takes it as a large unsigned value
  // and stays, while CLOSE_IN takes it as a reason to reverse. A flyer above the target, 0x0800
  // against 0x1000, does not count as near.
  const struct {
    const char *what;
    uint32_t entry, y, vy;
    uint32_t state;
  } cases[] = {
      {"far down the screen", CHASE, 0x5801, 0, CHASE},
      {"a negative y counts as far down", CHASE, 0xFFFFF000, 0, CHASE},
      {"within 0x5800, but more than 0x4800 below the target", CHASE, 0x5800, 0, CLOSE_IN},
      {"0x4800 below the target: the reversal, and moving up, the climb", CLOSE_IN, 0x5800, 0, CLIMB_BACK},
      {"moving down, the reversal goes on", CLOSE_IN, 0x5800, uint32_t(-1), REVERSE},
      {"a negative y ends the chase", CLOSE_IN, 0xFFFFF000, uint32_t(-1), REVERSE},
      {"above the target the chase goes on", CLOSE_IN, 0x0800, 0, CLOSE_IN},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    b.poke32(gun_flyer::POS_Y, k.y);
    b.poke32(gun_flyer::VEL_Y, k.vy);
    b.poke32(gun_flyer::SPEED, 1024);
    // At y 0x5800 a target of 0xFFF makes the distance 0x4801, one more than the close-in limit.
    // With 0x1000 it would be exactly 0x4800, which already starts the reversal, and the case
    // could not show CLOSE_IN as the resulting state.
    b.poke32(gun_flyer::PLAYER_2 + 12, k.entry == CHASE && k.y == 0x5800 ? 0xFFF : 0x1000);
    EXPECT_EQ(run(k.entry == CHASE ? Kr_03ECC2 : Kr_03ECDE, k.entry), 0);
    EXPECT_EQ(state(), k.state);
    // Only the frame that gets through the reversal into the climb back gains speed, 1024 + 512;
    // the frames that stop at REVERSE keep theirs.
    EXPECT_EQ(b.peek32(gun_flyer::SPEED), k.state == CLIMB_BACK ? 1536u : 1024u);
  }
}

TEST_F(Rising, TheReversalTurnsTheCourseAroundAndFour) {
  // The half turn adds 0x80 modulo 256, and the four then go to either side depending on the
  // course: 0x40 gives 0xC0 + 4 = 0xC4, but 0xC0 gives 0x40 - 4 = 0x3C and 0x00 gives 0x80 - 4 =
  // 0x7C.
  const struct {
    uint8_t course, reversed;
  } cases[] = {{0x40, 0xC4}, {0xC0, 0x3C}, {0x00, 0x7C}};
  for (const auto &k : cases) {
    SCOPED_TRACE(int(k.course));
    // Flyer and target share one row, so the distance is 0 and the reversal happens in this very
    // frame.
    b.poke32(gun_flyer::POS_Y, 0x2000);
    b.poke32(gun_flyer::PLAYER_2 + 12, 0x2000);
    b.poke8(gun_flyer::COURSE, k.course);
    ASSERT_EQ(run(Kr_03ECDE, CLOSE_IN), 0);
    EXPECT_EQ(b.peek8(gun_flyer::COURSE), k.reversed);
  }
}

TEST_F(Rising, LockedAfterTheSwoopTheFlyerDivesAway) {
  const struct {
    // The limit is z 0x10000: one below it the flyer still gets a z velocity of 64, at the limit
    // it gets 0.
    uint32_t z, vz, dived;
  } cases[] = {{0, 64, 64}, {0xFFFF, 64, 0xFFFF + 64}, {0x10000, 0, 0x10000}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.z);
    b.poke8(gun_flyer::LOCKED, 0xFF);
    b.poke32(gun_flyer::POS_Z, k.z);
    // A leftover velocity that matches none of the results, so the case expecting 0 proves that
    // the field was written.
    b.poke32(gun_flyer::VEL_Z, 0x1234);
    b.poke32(gun_flyer::SPEED, 1024);
    ASSERT_EQ(run(Kr_03ECC2, CHASE), 0);
    EXPECT_EQ(state(), DIVE_AWAY);
    EXPECT_EQ(b.peek32(gun_flyer::VEL_Z), k.vz);
    EXPECT_EQ(b.peek32(gun_flyer::POS_Z), k.dived);
    EXPECT_EQ(b.peek32(gun_flyer::SPEED), 1024u + 512 + 256);
  }
}

// ---- The climb back and the aimed run -------------------------------------------------------

TEST_F(Rising, TheClimbBackWaitsForAYSpeedOf384) {
  // The comparison is signed: -400 is faster than 384 in size but points the other way, so the
  // climb back goes on.
  const struct {
    int32_t vy;
    uint32_t state;
  } cases[] = {{383, CLIMB_BACK}, {384, TAKE_AIM}, {-400, CLIMB_BACK}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.vy);
    b.poke32(gun_flyer::VEL_Y, uint32_t(k.vy));
    ASSERT_EQ(run(Kr_03ED6A, CLIMB_BACK), 0);
    EXPECT_EQ(state(), k.state);
  }
}

TEST_F(Rising, TheRunStartsOnceTheTurretIsOnTarget) {
  const struct {
    uint8_t aim_dir;
    bool aimed;
  } cases[] = {{0x40, true}, {0x80, false}};
  for (const auto &k : cases) {
    SCOPED_TRACE(int(k.aim_dir));
    b.poke16(gun_flyer::AIM_CLOCK, 0);  // not a re-aim frame
    b.poke8(gun_flyer::AIM_DIR, k.aim_dir);
    // The aim byte 0x40 stands for the angle 0x4080. Half the gap takes the turret to 0x4040,
    // whose high byte matches the aim; for 0x80 one frame's turn leaves it far short.
    b.poke16(gun_flyer::GUN_ANGLE, 0x4000);
    b.poke16(gun_flyer::FIRE_CLOCK, 0xFF00);
    b.poke16(gun_flyer::TIMER, 0);
    ASSERT_EQ(run(Kr_03EDB8, TAKE_AIM), 0);
    EXPECT_EQ(state(), k.aimed ? FIRING_RUN : TAKE_AIM);
    EXPECT_EQ(b.peek16(gun_flyer::FIRE_CLOCK), k.aimed ? 1 : 0xFF00);
    EXPECT_EQ(b.peek16(gun_flyer::TIMER), k.aimed ? 5 : 0);
  }
}

TEST_F(Rising, TheRunAnimatesTheGunAndEndsAtForty) {
  // The gun has twelve frames, so 11 wraps to 0. When the clock's low byte reaches 0x28, which is
  // 40, the high byte becomes 0xFF; a clock with its top bit set makes no more shots due.
  const struct {
    uint16_t frame, clock;
    uint16_t frame_after, clock_after;
    uint32_t state;
  } cases[] = {
      {5, 0x0001, 6, 0x0002, FIRING_RUN},
      {11, 0x0026, 0, 0x0027, FIRING_RUN},
      {0, 0x0027, 1, 0xFF28, TURN_AWAY},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.clock);
    b.poke16(gun_flyer::GUN_FRAME, k.frame);
    b.poke16(gun_flyer::FIRE_CLOCK, k.clock);
    ASSERT_EQ(run(Kr_03EDFC, FIRING_RUN), 0);
    EXPECT_EQ(b.peek16(gun_flyer::GUN_FRAME), k.frame_after);
    EXPECT_EQ(b.peek16(gun_flyer::FIRE_CLOCK), k.clock_after);
    EXPECT_EQ(state(), k.state);
  }
}

// ---- Turning away ---------------------------------------------------------------------------

TEST_F(Rising, TheTurretFollowsTheHeadingUntilItLinesUp) {
  const struct {
    uint16_t heading, gun;
    uint16_t heading_after, gun_after;
    uint32_t state;
  } cases[] = {
      // The heading closes half its gap to 0x4080; the turret half its gap to 0x4080.
      {0x4000, 0x4000, 0x4040, 0x4040, FLY_OFF},
      // The turret by at most 1152.
      {0x4000, 0x2000, 0x4040, 0x2000 + 1152, TURN_AWAY},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.gun);
    b.poke8(gun_flyer::COURSE, 0x40);
    b.poke16(gun_flyer::HEADING, k.heading);
    b.poke16(gun_flyer::GUN_ANGLE, k.gun);
    ASSERT_EQ(run(Kr_03EE50, TURN_AWAY), 0);
    EXPECT_EQ(b.peek16(gun_flyer::HEADING), k.heading_after);
    EXPECT_EQ(b.peek16(gun_flyer::GUN_ANGLE), k.gun_after);
    EXPECT_EQ(state(), k.state);
  }
}

TEST_F(Rising, FlyingOffTheTurretPointsAlongTheHeading) {
  b.poke8(gun_flyer::COURSE, 0x40);
  b.poke16(gun_flyer::HEADING, 0x1000);  // 0x4080 is 0x3080 away: the step of 768
  // This angle is nowhere near the heading, so a turret that eased toward it instead of copying it
  // would show.
  b.poke16(gun_flyer::GUN_ANGLE, 0x9999);
  ASSERT_EQ(run(Kr_03EE8E, FLY_OFF), 0);
  EXPECT_EQ(b.peek16(gun_flyer::HEADING), 0x1000 + 768);
  EXPECT_EQ(b.peek16(gun_flyer::GUN_ANGLE), 0x1000 + 768);
  EXPECT_EQ(state(), FLY_OFF);
}

}  // namespace
