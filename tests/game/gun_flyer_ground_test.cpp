// The gun flyers that start on the ground: the stand-up and take-off with
// its turn to a course and cruise in the depth band, and the drift.
#include <gtest/gtest.h>

#include "native/kr_routines.h"
#include "tests/game/gun_flyer_fixture.h"
#include "tests/game/routine_board.h"

namespace {

constexpr uint32_t DRIFT = 0x03EFB0, STAND_UP = 0x03F19A, TAKE_OFF = 0x03F056, TURN_TO_COURSE = 0x03F074,
                   CRUISE = 0x03F0C8;
constexpr uint32_t DRIFT_DIRECTIONS = 0x3EF52, TAKE_OFF_COURSES = 0x3F10E;

// Each test gets a fresh board with a quiet flyer. Within a test the cases share that board, and
// run() rewrites nothing but STATE, so a loop has to poke again every field that a previous case
// may have changed.
class Ground : public ::testing::Test, public gun_flyer::StateRun {};

// ---- The drift ------------------------------------------------------------------------------

TEST_F(Ground, TheDriftsPhaseGrowsOnScreenUpTo8192) {
  // The phase grows by 56 while screen_y is 0 or more. A sum above 8192 is dropped, not clamped:
  // 8136 + 56 = 8192 is stored, but 8137 would make 8193 and stays 8137.
  const struct {
    int16_t screen_y;
    uint16_t phase, after;
  } cases[] = {{-1, 100, 100}, {0, 0, 56}, {10, 8120, 8176}, {10, 8176, 8176}, {10, 8136, 8192}, {10, 8137, 8137}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.phase);
    b.poke16(gun_flyer::SCREEN_Y, uint16_t(k.screen_y));
    b.poke16(gun_flyer::PHASE, k.phase);
    b.poke32(gun_flyer::POS_Z, 0);
    ASSERT_EQ(run(Kr_03EFB0, DRIFT), 0);
    EXPECT_EQ(b.peek16(gun_flyer::PHASE), k.after);
  }
}

TEST_F(Ground, TheDriftEasesTowardItsVariantsDirection) {
  // Variant 6 with offset 3: row 1.
  b.poke16(gun_flyer::VARIANT, 6);
  // Variant and offset are added, and 6 + 3 = 9 comes out as row 1, as it does modulo 8. Rows are
  // words, so row 1 is at + 2, and the direction is the low byte, 0x20 of 0x1220.
  b.poke16(gun_flyer::VARIANT_OFFSET, 3);
  b.rom16(DRIFT_DIRECTIONS + 2, 0x1220);
  b.rom16(gun_flyer::COSINE + 2 * 0x20, 0x4000);
  b.rom16(gun_flyer::SINE + 2 * 0x20, 0x4000);
  b.poke16(gun_flyer::SCREEN_Y, uint16_t(-1));
  b.poke32(gun_flyer::POS_X, 0x1000);
  b.poke32(gun_flyer::POS_Y, 0x2000);
  b.poke32(gun_flyer::POS_Z, 0);
  b.poke32(gun_flyer::VEL_X, 0);
  b.poke32(gun_flyer::VEL_Y, 0);
  b.poke32(gun_flyer::VEL_Z, 0x55);
  ASSERT_EQ(run(Kr_03EFB0, DRIFT), 0);
  // x: (0x4000 >> 7) >> 7 = 1. y: target (0x4000 >> 8) + (0x4000 >> 7) = 192,
  // 192 >> 6 + 192 >> 7 + 192 >> 8 = 4.
  EXPECT_EQ(b.peek32(gun_flyer::VEL_X), 1u);
  EXPECT_EQ(b.peek32(gun_flyer::POS_X), 0x1001u);
  EXPECT_EQ(b.peek32(gun_flyer::VEL_Y), 4u);
  EXPECT_EQ(b.peek32(gun_flyer::POS_Y), 0x2004u);
  // At depth 0 the depth is left alone.
  EXPECT_EQ(b.peek32(gun_flyer::POS_Z), 0u);
  EXPECT_EQ(b.peek32(gun_flyer::VEL_Z), 0x55u);
  EXPECT_EQ(state(), DRIFT);
}

TEST_F(Ground, TheDriftsDepthFollowsTheSineOfItsPhaseAlsoPastZero) {
  // vel_z is minus the sine divided by 16, whatever the depth: 0x1000 gives -0x100. From 0x80 that
  // leads to -0x80, with no stop at zero, and the last case comes back up to 0 exactly. Only a
  // depth that starts the frame at 0 is left alone.
  const struct {
    uint32_t z;
    int16_t sine;
    uint32_t vz;
  } cases[] = {{0x100, 0x1000, uint32_t(-0x100)}, {0x80, 0x1000, uint32_t(-0x100)}, {uint32_t(-0x40), -0x400, 0x40}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.z);
    b.poke16(gun_flyer::SCREEN_Y, uint16_t(-1));
    b.poke16(gun_flyer::PHASE, 0x3012);  // the sine of 0x30
    b.rom16(gun_flyer::SINE + 2 * 0x30, uint16_t(k.sine));
    b.poke32(gun_flyer::POS_Z, k.z);
    ASSERT_EQ(run(Kr_03EFB0, DRIFT), 0);
    EXPECT_EQ(b.peek32(gun_flyer::VEL_Z), k.vz);
    EXPECT_EQ(b.peek32(gun_flyer::POS_Z), k.z + k.vz);
  }
}

// ---- The stand-up ---------------------------------------------------------------------------

TEST_F(Ground, TheStandUpTakesOffWhenItsPhaseReaches128) {
  b.poke8(gun_flyer::PHASE, 127);
  b.poke32(gun_flyer::SPEED, 0x300);
  b.poke32(gun_flyer::POS_Y, 0x8000);
  b.poke32(gun_flyer::POS_Z, 0x5000);
  b.poke32(gun_flyer::VEL_Z, 0);
  b.poke8(gun_flyer::SIDE, 0xFF);
  b.poke8(gun_flyer::EFFECT_ON, 0xFF);
  // Freed outside its box from now on: it must show.
    ASSERT_EQ(run(Kr_03F19A, STAND_UP), 0);
  EXPECT_EQ(state(), TAKE_OFF);
  // The 128 is stored here, unlike in the pop-out from under the tiles, which keeps 127.
  EXPECT_EQ(b.peek8(gun_flyer::PHASE), 128);
  EXPECT_EQ(b.peek8(gun_flyer::EFFECT_ON), 0);
  EXPECT_EQ(b.peek8(gun_flyer::FREE_OUTSIDE), 0xFF);
  EXPECT_EQ(b.peek16(gun_flyer::HEADING), 0xC000);
  EXPECT_EQ(b.peek16(gun_flyer::COURSE), 0xC000);
  // On this frame vel_y becomes minus the speed outright; the frames before it merely ease toward
  // that value.
  EXPECT_EQ(b.peek32(gun_flyer::VEL_Y), uint32_t(-0x300));
  EXPECT_EQ(b.peek32(gun_flyer::POS_Y), 0x8000u - 0x300);
  EXPECT_EQ(b.peek32(gun_flyer::POS_Z), 0x5000u);  // nothing else moves
}

TEST_F(Ground, TheTakeOffFrameOfAFlyerUnderTheTilesIsTheInterpreters) {
  b.poke8(gun_flyer::PHASE, 127);
  b.poke8(gun_flyer::UNDER_TILES, 0xFF);
  EXPECT_EQ(run(Kr_03F19A, STAND_UP), -1);
}

TEST_F(Ground, TheStandUpsDepthBySide) {
  // On side 0 the depth gains a fixed 64 while it is 0x8000 or less, and vel_z is not used. On
  // side 0xFF a vel_z under 1024 short of 0x6000 gains 64, then passes through the same slowing as
  // past 0x6000 and loses it again: 128 goes to 192 and back to 128. For the sign case, 0x80000000
  // less 1024 is 0x7FFFFC00, positive, so it is kept.
  const struct {
    const char *what;
    uint8_t side;
    uint32_t z, vz;
    uint32_t z_after, vz_after;
  } cases[] = {
      {"sinking to 0x8000", 0, 0x8000, 7, 0x8040, 7},
      {"no further", 0, 0x8001, 7, 0x8001, 7},
      {"from a standstill short of 0x6000: 64 and back", 0xFF, 0x5000, 0, 0x5000, 0},
      {"1024 or more short of 0x6000 is kept", 0xFF, 0x5000, 1024, 0x5400, 1024},
      // The test is on the sign of the speed less 1024.
      {"so is a speed that passes the sign less 1024", 0xFF, 0x5000, 0x80000000, 0x80005000, 0x80000000},
      {"a lower speed gains 64, then loses 64", 0xFF, 0x5000, 128, 0x5080, 128},
      {"past 0x6000 it slows", 0xFF, 0x6000, 128, 0x6040, 64},
      {"past 0x6000 at rest it stays", 0xFF, 0x6000, 0, 0x6000, 0},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    b.poke8(gun_flyer::PHASE, 10);
    b.poke8(gun_flyer::SIDE, k.side);
    b.poke32(gun_flyer::POS_Z, k.z);
    b.poke32(gun_flyer::VEL_Z, k.vz);
    ASSERT_EQ(run(Kr_03F19A, STAND_UP), 0);
    EXPECT_EQ(b.peek32(gun_flyer::POS_Z), k.z_after);
    EXPECT_EQ(b.peek32(gun_flyer::VEL_Z), k.vz_after);
    EXPECT_EQ(state(), STAND_UP);
  }
}

TEST_F(Ground, TheStandUpSlidesTowardMinusItsSpeed) {
  // Each frame closes 1/32 of the gap to -1024: from 0 that is -32, from 1024 it is -2048 / 32 =
  // -64. A phase of 255 wraps to 0 without taking off, as take-off needs a step onto 128.
  const struct {
    uint8_t phase, phase_after;
    uint32_t vy, vy_after;
  } cases[] = {{10, 11, 0, uint32_t(-32)}, {255, 0, uint32_t(-1024), uint32_t(-1024)}, {0, 1, 1024, 1024 - 64}};
  for (const auto &k : cases) {
    SCOPED_TRACE(int(k.phase));
    b.poke8(gun_flyer::PHASE, k.phase);
    b.poke8(gun_flyer::SIDE, 0);
    b.poke32(gun_flyer::SPEED, 1024);
    b.poke32(gun_flyer::POS_Y, 0x4000);
    b.poke32(gun_flyer::VEL_Y, k.vy);
    ASSERT_EQ(run(Kr_03F19A, STAND_UP), 0);
    EXPECT_EQ(b.peek8(gun_flyer::PHASE), k.phase_after);
    EXPECT_EQ(b.peek32(gun_flyer::VEL_Y), k.vy_after);
    EXPECT_EQ(b.peek32(gun_flyer::POS_Y), 0x4000 + k.vy_after);
    EXPECT_EQ(state(), STAND_UP);
  }
}

// ---- Take-off, turn and cruise --------------------------------------------------------------

TEST_F(Ground, TheTakeOffCourseComesFromTheVariantsRow) {
  b.poke16(gun_flyer::VARIANT, 0xFFFF);
  // The variant 0xFFFF counts as -1, so -1 + 6 = 5, and row 5 of the word table is at + 10. The
  // course is the low byte of 0x7730. Take-off, turn and the change to the cruise all happen in
  // this one call.
  b.poke16(gun_flyer::VARIANT_OFFSET, 6);  // row 5
  b.rom16(TAKE_OFF_COURSES + 10, 0x7730);
  b.poke16(gun_flyer::HEADING, 0x2F80);  // half the gap to 0x3080 reaches 0x30
  b.poke32(gun_flyer::POS_Z, 0x7000);
  ASSERT_EQ(run(Kr_03F056, TAKE_OFF), 0);
  EXPECT_EQ(b.peek8(gun_flyer::COURSE), 0x30);
  EXPECT_EQ(b.peek16(gun_flyer::HEADING), 0x3000);
  EXPECT_EQ(state(), CRUISE);
}

TEST_F(Ground, TheTurnSinksTo0x6000AndGlidesUntilOnCourse) {
  // The depth gains 0x80 while it is 0x6000 or less. The comparison is unsigned, so 0xFFFFFF00
  // counts as deep and stays. Both velocities lose 1/64 of themselves, 0x1000 / 64 = 0x40, toward
  // zero.
  const struct {
    uint32_t z, z_after;
  } cases[] = {{0x6000, 0x6080}, {0x6001, 0x6001}, {0xFFFFFF00, 0xFFFFFF00}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.z);
    b.poke8(gun_flyer::COURSE, 0x40);
    b.poke16(gun_flyer::HEADING, 0x0000);  // turned by the step of 0x600
    b.poke32(gun_flyer::POS_Z, k.z);
    b.poke32(gun_flyer::VEL_X, 0x1000);
    b.poke32(gun_flyer::VEL_Y, uint32_t(-0x1000));
    ASSERT_EQ(run(Kr_03F074, TURN_TO_COURSE), 0);
    EXPECT_EQ(b.peek32(gun_flyer::POS_Z), k.z_after);
    EXPECT_EQ(b.peek16(gun_flyer::HEADING), 0x0600);
    EXPECT_EQ(b.peek32(gun_flyer::VEL_X), 0x1000u - 0x40);
    EXPECT_EQ(b.peek32(gun_flyer::VEL_Y), uint32_t(-0x1000 + 0x40));
    EXPECT_EQ(state(), TURN_TO_COURSE);
  }
}

TEST_F(Ground, OnCourseTheFlyerSpeedsUpAndCruises) {
  b.poke8(gun_flyer::COURSE, 0x80);
  b.poke16(gun_flyer::HEADING, 0x7F80);  // half of the 0x100 gap reaches 0x80
  b.poke32(gun_flyer::POS_Z, 0x5000);
  // Must be cleared on reaching the course: the cruise then adds its 64 to 0, not to 0x777. The
  // depth moves twice in this frame, 0x80 from the turn and 64 from the cruise.
  b.poke32(gun_flyer::VEL_Z, 0x777);
  b.poke32(gun_flyer::SPEED, 1024);
  ASSERT_EQ(run(Kr_03F074, TURN_TO_COURSE), 0);
  EXPECT_EQ(state(), CRUISE);
  EXPECT_EQ(b.peek32(gun_flyer::SPEED), 1024u + 512 + 256);
  // The cruise's depth step from a standstill.
  EXPECT_EQ(b.peek32(gun_flyer::VEL_Z), 64u);
  EXPECT_EQ(b.peek32(gun_flyer::POS_Z), 0x5080u + 64);
}

TEST_F(Ground, TheCruiseKeepsToTheDepthBand) {
  // Below 0x7000 vel_z gains 64 up to 512; from there on a positive vel_z loses 64 and one of 0 or
  // less is kept. The comparison is signed here, unlike in the turn: 0xFFFF0000 is below the band
  // and speeds up.
  const struct {
    uint32_t z, vz, vz_after;
  } cases[] = {{0x6FFF, 0, 64}, {0x6FFF, 448, 512}, {0x6FFF, 512, 512}, {0x7000, 128, 64},
               {0x7000, 0, 0},  {0x7000, uint32_t(-64), uint32_t(-64)}, {0xFFFF0000, 0, 64}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.z);
    SCOPED_TRACE(k.vz);
    b.poke32(gun_flyer::POS_Z, k.z);
    b.poke32(gun_flyer::VEL_Z, k.vz);
    ASSERT_EQ(run(Kr_03F0C8, CRUISE), 0);
    EXPECT_EQ(b.peek32(gun_flyer::VEL_Z), k.vz_after);
    EXPECT_EQ(b.peek32(gun_flyer::POS_Z), k.z + k.vz_after);
  }
}

TEST_F(Ground, TheAirborneStatesLeaveTheEffectSpriteToTheInterpreter) {
  const struct {
    tvn_native_fn fn;
    uint32_t state;
  } cases[] = {{Kr_03F056, TAKE_OFF}, {Kr_03F074, TURN_TO_COURSE}, {Kr_03F0C8, CRUISE}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.state);
    // Set again for each case, since it is what makes these three states return -1; with it off,
    // the tests above run them natively.
    b.poke8(gun_flyer::EFFECT_ON, 0xFF);
    EXPECT_EQ(run(k.fn, k.state), -1);
  }
}

}  // namespace
