// The homing enemy: its start, the turn toward its target after the hold
// and within the turn budget, the eased velocity, the variant's shot
// decision, damage, removal off screen and the effect step.
#include <gtest/gtest.h>

#include "native/kr_routines.h"
#include "tests/game/gun_flyer_fixture.h"
#include "tests/game/routine_board.h"

namespace {

using gun_flyer::CAMERA;
using gun_flyer::COSINE;
using gun_flyer::PLAYER_1;
using gun_flyer::PLAYER_2;
using gun_flyer::SINE;

// Fields of the enemy's record, as offsets from the address the tests pass in A4. POS_X and POS_Y
// are longs with 256 units to a pixel, and STATE holds the address of the routine that runs the
// next frame.
constexpr uint32_t H = gun_flyer::FLYER;
constexpr uint32_t TYPE = H, STATE = H + 4, POS_X = H + 8, POS_Y = H + 12, VEL_X = H + 24, VEL_Y = H + 28;
constexpr uint32_t SCREEN_X = H + 36, SCREEN_Y = H + 38, HIT_POINTS = H + 54, HEADING = H + 56;
constexpr uint32_t HIT_FLASH = H + 58, SPAWN = H + 64, ATTR = H + 70;
constexpr uint32_t EFFECT_STEP = H + 96, TARGET = H + 100, AIM = H + 104, AIM_PHASE = H + 105;
constexpr uint32_t RANGE = H + 106, BUDGET = H + 112, FIRE_DELAY = H + 114, HOLD = H + 117;
constexpr uint32_t DISTANCE_BYTE = 0xB9E1;

// A homing enemy in flight at the camera, heading 0 and aiming at 0x40,
// at rest, its target player 2 on top of it, no aim refresh this frame.
void flying(RoutineBoard &b) {
  // The fixture calls come first, since the pokes below adjust the record they set up. The tests
  // then override single fields on top of this state.
  gun_flyer::quiet_flyer(b);
  gun_flyer::at_rest(b, 8);
  b.poke16(TYPE, 26);
  b.poke16(HEADING, 0);
  b.poke16(ATTR, 24);
  b.poke16(EFFECT_STEP, 0xFFFF);
  b.poke32(TARGET, PLAYER_2);
  b.poke8(AIM, 0x40);
  b.poke8(AIM_PHASE, 2);
  b.poke16(RANGE, 200);
  b.poke16(BUDGET, 10);
  b.poke16(FIRE_DELAY, 30);
  // -1 means the hold is over, so turning and removal off screen are both enabled. Tests that want
  // a fixed heading poke 5 here.
  b.poke8(HOLD, 0xFF);
  b.poke32(PLAYER_2 + 8, CAMERA);
  b.poke32(PLAYER_2 + 12, 0);
  // Headings 0, 96 and 368 have 0 or 1 as their high byte, so zeroing these two entries keeps the
  // target velocity at 0 and the enemy at rest.
  for (uint32_t a : {0u, 1u}) {
    b.rom16(COSINE + 2 * a, 0);
    b.rom16(SINE + 2 * a, 0);
  }
}

// Runs one flight frame on the record at H. It returns 0 when the native routine finished the
// frame and -1 when it left it to the interpreter.
int fly(RoutineBoard &b) {
  tvn_ctx_t c = b.context(0x03FB78);
  c.a[4] = H;
  return b.call(Kr_03FB78, c).rc;
}

// The hold counts down once y is above -0x8C00, and the frame that takes it from 0 to -1 already
// turns. A turn costs one unit of budget and is 368 at range 200 but 96 at range 127 or on the
// last unit. More than 128 pixels from the centre, neither heading nor budget changes.
TEST(HomingEnemy, TheTurnRateWaitsForTheHoldAndSpendsTheBudgetNearTheCentre) {
  // From heading 0 toward 0x40: the turn is the whole rate.
  const struct {
    const char *what;
    int32_t y;
    int8_t hold;
    int16_t budget, screen_x, range;
    uint16_t heading;
    int8_t hold_after;
    int16_t budget_after;
  } cases[] = {
      {"above the line: straight, no hold count", -0x8C00, 5, 10, 0, 200, 0, 5, 10},
      {"on the line", -0x8BFF, 5, 10, 0, 200, 0, 4, 10},
      {"the last hold frame", 0, 0, 10, 0, 200, 368, -1, 9},
      {"far: fast", 0, -1, 10, 0, 200, 368, -1, 9},
      {"near: slow", 0, -1, 10, 0, 127, 96, -1, 9},
      {"the last budget frame is slow", 0, -1, 0, 0, 200, 96, -1, -1},
      {"no budget", 0, -1, -1, 0, 200, 0, -1, -1},
      {"128 right of centre", 0, -1, 10, 128, 200, 368, -1, 9},
      {"129 right", 0, -1, 10, 129, 200, 0, -1, 10},
      {"128 left", 0, -1, 10, -128, 200, 368, -1, 9},
      {"129 left", 0, -1, 10, -129, 200, 0, -1, 10},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    flying(b);
    b.poke32(POS_Y, uint32_t(k.y));
    // The target follows in y so that it stays on top of the enemy in the rows with another
    // height.
    b.poke32(PLAYER_2 + 12, uint32_t(k.y));
    b.poke8(HOLD, uint8_t(k.hold));
    b.poke16(BUDGET, uint16_t(k.budget));
    b.poke16(SCREEN_X, uint16_t(k.screen_x));
    b.poke16(RANGE, uint16_t(k.range));
    ASSERT_EQ(fly(b), 0);
    EXPECT_EQ(b.peek16(HEADING), k.heading);
    EXPECT_EQ(int8_t(b.peek8(HOLD)), k.hold_after);
    EXPECT_EQ(int16_t(b.peek16(BUDGET)), k.budget_after);
  }
}

// The target is the table value times 35 / 1024, and a sixteenth of the gap is added per frame:
// 32767 gives 1119, and from rest 1119 >> 4 = 69. From 160 toward 0 the step is -10, giving 150.
// At the target, 560 stays 560.
TEST(HomingEnemy, TheVelocityClosesASixteenthOnAbout35In1024OfTheTable) {
  const struct {
    int16_t cosine, sine;
    int32_t vx, vy, vx_after, vy_after;
  } cases[] = {
      {32767, -16384, 0, 0, 69, -35},  // targets 1119 and -560
      {0, 0, 160, -160, 150, -150},
      {16384, 16384, 560, 560, 560, 560},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.cosine);
    RoutineBoard b;
    flying(b);
    b.poke8(HOLD, 5);  // no turn
    b.rom16(COSINE, uint16_t(k.cosine));
    b.rom16(SINE, uint16_t(k.sine));
    b.poke32(VEL_X, uint32_t(k.vx));
    b.poke32(VEL_Y, uint32_t(k.vy));
    ASSERT_EQ(fly(b), 0);
    EXPECT_EQ(int32_t(b.peek32(VEL_X)), k.vx_after);
    EXPECT_EQ(int32_t(b.peek32(VEL_Y)), k.vy_after);
    // The position moves by the velocity already eased this frame, not by the one it started with.
    EXPECT_EQ(int32_t(b.peek32(POS_X)), int32_t(CAMERA) + k.vx_after);
    EXPECT_EQ(int32_t(b.peek32(POS_Y)), k.vy_after);
  }
}

// The delay counts down to 0 and the decision falls on that frame. A target too near or too far
// sets it back to 1, so the next frame decides again. At or above the fire line it stays 0, the
// next frame makes it -1, and there it rests: the chance is gone.
TEST(HomingEnemy, TheShotDecisionComesOnceBelowTheLineAndGivesUpOnAFarTarget) {
  const struct {
    const char *what;
    uint8_t shoots;
    int16_t delay;
    int32_t y;
    uint8_t distance_byte;  // the distance is twice it for a target on top
    bool target_far;
    int rc;
    int16_t delay_after;
  } cases[] = {
      {"no variant: never touched", 0, 1, 0x4000, 41, false, 0, 1},
      {"counting", 1, 5, 0x4000, 41, false, 0, 4},
      {"due, 82 away: the interpreter shoots", 1, 1, 0x4000, 41, false, -1, 0},
      {"due, 80 away: put off a frame", 1, 1, 0x4000, 40, false, 0, 1},
      {"due, far: put off a frame", 1, 1, 0x4000, 41, true, 0, 1},
      {"due above the fire line: never", 1, 1, 0x3200, 41, false, 0, 0},
      {"run out", 1, 0, 0x4000, 41, false, 0, -1},
      {"gone negative", 1, -1, 0x4000, 41, false, 0, -1},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    flying(b);
    b.poke8(HOLD, 5);
    b.poke8(SPAWN + 2, k.shoots);
    b.poke16(FIRE_DELAY, uint16_t(k.delay));
    b.poke32(POS_Y, uint32_t(k.y));
    b.poke32(PLAYER_2 + 12, uint32_t(k.y));
    // Moves the target far off in x while leaving its height alone.
    if (k.target_far) b.poke32(PLAYER_2 + 8, CAMERA + 0x800000);
    b.rom8(DISTANCE_BYTE, k.distance_byte);
    ASSERT_EQ(fly(b), k.rc);
    // The delay is compared just for frames finished natively; the value in the -1 row is not
    // checked.
    if (k.rc == 0) {
      EXPECT_EQ(int16_t(b.peek16(FIRE_DELAY)), k.delay_after);
    }
  }
}

// The phase goes from 7 to 0, and that wrap triggers the refresh. AIM started at 0x40 and RANGE at
// 200, so both new values must come from this frame.
TEST(HomingEnemy, TheAimIsRefreshedEveryEighthFrame) {
  RoutineBoard b;
  flying(b);
  b.poke8(HOLD, 5);
  b.poke8(AIM_PHASE, 7);
  b.poke32(PLAYER_2 + 8, CAMERA + 0x800000);  // far: D0 = D1 = -1
  ASSERT_EQ(fly(b), 0);
  EXPECT_EQ(b.peek8(AIM_PHASE), 0);
  EXPECT_EQ(b.peek8(AIM), 0xFF);
  EXPECT_EQ(b.peek16(RANGE), 0xFFFF);
}

// The bounds are inclusive: -126 pixels in x and 272 in y still keep the enemy, one pixel further
// frees the record by setting its type to 0. A hold of 3 is still not negative after this frame,
// so the enemy survives at the same distance.
TEST(HomingEnemy, OffScreenRemovesItOnlyAfterTheHold) {
  const struct {
    int32_t dx, y;
    int8_t hold;
    uint16_t type_after;
  } cases[] = {
      {0, 0, -1, 26},
      {200 * 256, 0, -1, 0},  // far right
      {200 * 256, 0, 3, 26},  // still holding
      {-126 * 256, 0, -1, 26},
      {-127 * 256, 0, -1, 0},
      {0, 272 * 256, -1, 26},
      {0, 273 * 256, -1, 0},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.dx * 1000 + k.y);
    RoutineBoard b;
    flying(b);
    b.poke8(HOLD, uint8_t(k.hold));
    // With the hold over the enemy would turn; a spent budget keeps the heading at 0.
    b.poke16(BUDGET, 0xFFFF);
    b.poke32(POS_X, CAMERA + uint32_t(k.dx));
    b.poke32(POS_Y, uint32_t(k.y));
    ASSERT_EQ(fly(b), 0);
    EXPECT_EQ(b.peek16(TYPE), k.type_after);
  }
}

// Steps 0 to 3 advance by one and leave the effect's arguments in the registers, with D7 holding
// the step already advanced. Step 4 draws nothing and goes to -1, which then stays.
TEST(HomingEnemy, TheEffectStepCountsToThreeThenGoesIdle) {
  const struct {
    int16_t step, after;
    uint16_t d3;
  } cases[] = {{0, 1, 0}, {1, 2, 2}, {2, 3, 2}, {3, 4, 16}, {4, -1, 0}, {-1, -1, 0}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.step);
    RoutineBoard b;
    flying(b);
    b.poke8(HOLD, 5);
    b.poke16(EFFECT_STEP, uint16_t(k.step));
    // The context is built here instead of through fly(), because the registers are read after the
    // call.
    tvn_ctx_t c = b.context(0x03FB78);
    c.a[4] = H;
    ASSERT_EQ(b.call(Kr_03FB78, c).rc, 0);
    EXPECT_EQ(int16_t(b.peek16(EFFECT_STEP)), k.after);
    if (k.step >= 0 && k.step <= 3) {
      EXPECT_EQ(uint16_t(c.d[3]), k.d3);
      EXPECT_EQ(uint16_t(c.d[7]), uint16_t(k.step + 1));
      EXPECT_EQ(c.a[0], 0xC4C7Eu);
      EXPECT_EQ(c.d[0], CAMERA);
    }
  }
}

// Bit 0 of TARGETABLE stands for player 1 and bit 1 for player 2. With neither set the target
// falls back to player 1, and an equal distance goes to player 2. The start runs straight on into
// the flight routine, so the expected values include one flight frame.
TEST(HomingEnemy, TheStartTargetsTheNearerPlayerAndFliesItsFirstFrame) {
  const struct {
    const char *what;
    uint8_t targetable;
    uint32_t target;
  } cases[] = {
      {"both at the same distance: player 2", 3, PLAYER_2},
      {"only player 1", 1, PLAYER_1},
      {"nobody", 0, PLAYER_1},
      {"only player 2", 2, PLAYER_2},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    flying(b);
    b.poke8(gun_flyer::TARGETABLE, k.targetable);
    b.poke32(PLAYER_1 + 8, CAMERA);
    b.poke32(PLAYER_1 + 12, 0);
    b.poke16(H + 2, 0x0001);
    b.poke32(SPAWN, 0x05000000);  // an item, heading 0
    b.poke16(0x4000F6, 0x00C5);   // turned right by 1: 0x8062, & 63 = 34
    b.rom16(COSINE, 0x4000);
    b.rom16(SINE, uint16_t(-0x4000));
    tvn_ctx_t c = b.context(0x03FAA2);
    c.a[4] = H;
    ASSERT_EQ(b.call(Kr_03FAA2, c).rc, 0);
    EXPECT_EQ(b.peek32(TARGET), k.target);
    EXPECT_EQ(b.peek32(STATE), 0x03FB78u);
    EXPECT_EQ(b.peek16(ATTR), 56);
    EXPECT_EQ(b.peek16(HIT_POINTS), 8);
    EXPECT_EQ(b.peek32(H + 40), 4096u);
    EXPECT_EQ(b.peek32(H + 44), 4096u);
    EXPECT_EQ(b.peek16(RANGE), 0x7FFF);
    EXPECT_EQ(b.peek16(BUDGET), 100);
    // 34 from the random word plus 20. The spawn's variant byte is 0, so the first frame does not
    // count it down.
    EXPECT_EQ(b.peek16(FIRE_DELAY), 54);
    EXPECT_EQ(b.peek8(AIM_PHASE), 2);  // byte +3, then one frame
    EXPECT_EQ(b.peek8(HOLD), 19);      // 20, less the first frame
    EXPECT_EQ(int16_t(b.peek16(EFFECT_STEP)), -1);
    // 0x4000 >> 3 = 2048, then a sixteenth toward the flight target 560.
    EXPECT_EQ(int32_t(b.peek32(VEL_X)), 2048 + ((560 - 2048) >> 4));
    EXPECT_EQ(int32_t(b.peek32(VEL_Y)), -2048 + ((-560 + 2048) >> 4));
  }
}

// The enemy has 8 hit points. Damage of 8 leaves 0 and the frame still finishes natively; 9 takes
// them below zero and the routine returns -1.
TEST(HomingEnemy, ShotDamageFlashesAndAKillGivesUp) {
  const struct {
    uint16_t damage;
    int16_t flash;
    int rc;
    int16_t hp_after, flash_after;
  } cases[] = {
      {3, -1, 0, 5, 0},           // flash set to 1, then its first frame drawn
      {0xC003, -1, 0, 5, 0},      // the credit bits are not damage
      {3, 0, 0, 5, -1},           // a running flash is not restarted
      {8, -1, 0, 0, 0},
      {9, -1, -1, 0, 0},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.damage * 100 + k.flash);
    RoutineBoard b;
    flying(b);
    b.poke8(HOLD, 5);
    b.poke16(HIT_FLASH, uint16_t(k.flash));
    gun_flyer::shot_everywhere(b, k.damage);
    ASSERT_EQ(fly(b), k.rc);
    // After giving up, hit points and flash are not compared, so the last row's values for them
    // carry no meaning.
    if (k.rc < 0) continue;
    EXPECT_EQ(int16_t(b.peek16(HIT_POINTS)), k.hp_after);
    EXPECT_EQ(int16_t(b.peek16(HIT_FLASH)), k.flash_after);
  }
}

}  // namespace
