// The side fighter: its start by difficulty and side, the turn-in and its
// arrival, the weave in depth and the evasions it breaks into, the dive's
// aim, the bank frame, the volley's due rule and rows, and the copies'
// screen-edge behaviour.
#include <gtest/gtest.h>

#include <set>

#include "native/kr_routines.h"
#include "tests/game/gun_flyer_fixture.h"
#include "tests/game/routine_board.h"

namespace {

using gun_flyer::CAMERA;
using gun_flyer::COSINE;
using gun_flyer::PLAYER_1;
using gun_flyer::PLAYER_2;
using gun_flyer::SINE;

constexpr uint32_t F = gun_flyer::FLYER;
constexpr uint32_t TYPE = F, STATE = F + 4, POS_X = F + 8, POS_Y = F + 12, POS_Z = F + 16;
constexpr uint32_t VEL_X = F + 24, VEL_Y = F + 28, VEL_Z = F + 32, SCREEN_X = F + 36, SCREEN_Y = F + 38;
constexpr uint32_t HIT_POINTS = F + 54, HEADING = F + 56, HIT_FLASH = F + 58, LOCKS = F + 60;
constexpr uint32_t SPAWN = F + 64, ATTR = F + 70;
constexpr uint32_t COURSE = F + 96, BANK = F + 98, SPEED = F + 100, WEAVE = F + 106, VOLLEY = F + 108;
constexpr uint32_t FROM_LEFT = F + 112, POSE = F + 118, TARGET = F + 120, BASE_SPEED = F + 128;
constexpr uint32_t TIMER = F + 136, BANKING = F + 138, EXIT_VX = F + 140, SIDE_SPEED = F + 176;
constexpr uint32_t DIVE_VY = F + 180, VOLLEY_ROW = F + 184, ALERT = F + 208, ALT = F + 210;
constexpr uint32_t EVADED = F + 212;
constexpr uint32_t SIDE_SPEEDS = 0x3FE58, VOLLEY_ANGLES = 0x40C4A, DIRECTION_BYTE = 0xB9E0;
constexpr uint32_t BULLETS = 0x40E220, BULLET = 36, RNG_WORD = 0x4000F8;

// A fighter in mid-flight at the camera, on the players' plane, on a quiet
// board with both trig tables flat; player 1 is its target, on top of it.
void fighter(RoutineBoard &b) {
  // The helpers set up the board and the shared flyer fields first, and the fighter's own values
  // go over them. With both trig tables zero, steering pulls the velocities toward 0, so a test
  // only fills in the entries whose effect it measures. VOLLEY's high byte 0xFF means disarmed,
  // which keeps bullets out of the tests that are not about them.
  gun_flyer::quiet_flyer(b);
  gun_flyer::effect_record(b);
  gun_flyer::at_rest(b, 8);
  b.poke16(TYPE, 5);
  b.poke16(ATTR, 44);
  b.poke16(COURSE, 0x4000);
  b.poke16(BANK, 0);
  b.poke32(SPEED, 512);
  b.poke32(BASE_SPEED, 704);
  b.poke16(WEAVE, 0);
  b.poke16(VOLLEY, 0xFF00);
  b.poke8(FROM_LEFT, 0);
  b.poke16(POSE, 0);
  b.poke32(TARGET, PLAYER_1);
  b.poke16(TIMER, 10);
  b.poke16(BANKING, 0);
  b.poke32(SIDE_SPEED, 0);
  b.poke16(ALERT, 0);
  b.poke16(ALT, 0);
  b.poke8(EVADED, 0);
  b.poke32(PLAYER_1 + 8, b.peek32(POS_X));
  b.poke32(PLAYER_1 + 12, b.peek32(POS_Y));
  for (uint32_t a = 0; a < 256; a++) {
    b.rom16(COSINE + 2 * a, 0);
    b.rom16(SINE + 2 * a, 0);
  }
}

// A4 carries the fighter's record into each routine. The result is 0 when the native routine
// finished the frame and -1 when it gave up and left the frame to the interpreter.
int run(RoutineBoard &b, tvn_native_fn fn, uint32_t entry) {
  tvn_ctx_t c = b.context(entry);
  c.a[4] = F;
  return b.call(fn, c).rc;
}

// ---- Start and turn-in ------------------------------------------------------------

TEST(SideFighter, StartGrowsWithDifficultyAndEntersFromItsSide) {
  // Ten steps of difficulty add 20 to the speed and 5 to the hit points. A fighter from the right
  // starts at heading 0x8000 and turns down by 192 to 0x7F40; one from the left starts at 0 and
  // turns up to 0x00C0. Those that arrive change state within this same first call.
  const struct {
    const char *what;
    uint16_t difficulty;
    int32_t x;
    uint32_t speed;
    uint16_t hp;
    uint8_t from_left;
    uint16_t heading;  // after the first turn of 192
    uint32_t state;
  } cases[] = {
      {"difficulty 0, arriving from the right", 0, 0x800, 704, 8, 0, 0x7F40, 0x040176},
      {"difficulty 10", 10, 0x800, 724, 13, 0, 0x7F40, 0x040176},
      {"x = 0 counts as the right, and arrives", 0, 0, 704, 8, 0, 0x7F40, 0x040176},
      {"right, not there yet", 0, 0x1100, 704, 8, 0, 0x7F40, 0x0400D2},
      {"left, arriving", 0, -0x100, 704, 8, 0xFF, 0x00C0, 0x040176},
      {"left, not there yet", 0, -0x1D00, 704, 8, 0xFF, 0x00C0, 0x0400D2},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    fighter(b);
    b.poke16(gun_flyer::DIFFICULTY, k.difficulty);
    b.poke32(gun_flyer::CAMERA_X, 0);
    b.poke32(POS_X, uint32_t(k.x));
    b.poke32(SPAWN, 0x00000003);
    // The low word of SPAWN, here 3, picks the side speed from a table of words, hence the offset
    // 6. The negative entry checks that it is sign-extended to a long.
    b.rom16(SIDE_SPEEDS + 6, uint16_t(-300));
    ASSERT_EQ(run(b, Kr_03FE68, 0x03FE68), 0);
    EXPECT_EQ(b.peek32(BASE_SPEED), k.speed);
    const bool arrived = k.state == 0x040176;
    // Arriving cuts the speed to an eighth, 704 to 88, while BASE_SPEED keeps the full value.
    EXPECT_EQ(b.peek32(SPEED), arrived ? k.speed >> 3 : k.speed);
    EXPECT_EQ(b.peek16(HIT_POINTS), k.hp);
    EXPECT_EQ(b.peek8(FROM_LEFT), k.from_left);
    EXPECT_EQ(b.peek16(HEADING), k.heading);
    EXPECT_EQ(b.peek32(STATE), k.state);
    EXPECT_EQ(b.peek16(TIMER), arrived ? 16 : 64);
    EXPECT_EQ(b.peek32(POS_Z), 0x8100u);
    EXPECT_EQ(b.peek32(SIDE_SPEED), uint32_t(-300));
    EXPECT_EQ(b.peek16(ATTR), 44);
    EXPECT_EQ(int16_t(b.peek16(HIT_FLASH)), -1);
    EXPECT_EQ(b.peek8(VOLLEY), 0xFF);
    // Steered toward rest by a 32nd of the entry speed.
    const int32_t vx = k.from_left ? 384 - 12 : -384 + 12;
    // Entry speed is 384 toward the centre, and a 32nd of that is 12, so the first frame already
    // moves by 372. The position check below shows that the eased velocity is the one applied.
    EXPECT_EQ(int32_t(b.peek32(VEL_X)), vx);
    EXPECT_EQ(int32_t(b.peek32(POS_X)), k.x + vx);
  }
}

TEST(SideFighter, TheDivingEntryTurnsUpAndSpeedsUpNearTheCentre) {
  // Both cases turn from 0x8000 toward the course 0xC000. The far one makes a single step of 256
  // to 0x8100. The near one adds 1024 in the same call, reaching 0x8500, and gains a quarter of
  // its speed: 704 + 176 = 880.
  const struct {
    int32_t x;
    uint32_t state, speed;
    uint16_t heading;
  } cases[] = {
      {0x1000, 0x03FFAE, 880, 0x8500},  // 24 pixels by its measure: 256, then 1024 more
      {0x2000, 0x03FF70, 704, 0x8100},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.x);
    RoutineBoard b;
    fighter(b);
    b.poke32(gun_flyer::CAMERA_X, 0);
    b.poke32(POS_X, uint32_t(k.x));
    b.poke32(SPAWN, 0x00010000);
    ASSERT_EQ(run(b, Kr_03FE68, 0x03FE68), 0);
    EXPECT_EQ(b.peek32(STATE), k.state);
    EXPECT_EQ(b.peek32(SPEED), k.speed);
    EXPECT_EQ(b.peek16(COURSE), 0xC000);
    EXPECT_EQ(b.peek16(HEADING), k.heading);
  }
}

// ---- Brake and approach -----------------------------------------------------------

TEST(SideFighter, BrakeAndApproachLeaveTheWeaveEntryToTheInterpreter) {
  // Heading 0x4080 counts as having reached the course 0x4000. While the brake is still turning,
  // neither the alert nor the height matters, which is why its first case passes with both set.
  // Once there, an alert or a screen_y of 64 or more leads into the weave, and the native routine
  // returns -1; 63 is the last height that stays native.
  const struct {
    const char *what;
    tvn_native_fn fn;
    uint32_t entry;
    uint16_t heading;
    uint8_t alert;
    int16_t screen_y;
    int rc;
  } cases[] = {
      {"brake, still turning", Kr_040176, 0x040176, 0x2000, 0xFF, 100, 0},
      {"brake, there", Kr_040176, 0x040176, 0x4080, 0, 10, 0},
      {"brake, there, alert", Kr_040176, 0x040176, 0x4080, 0xFF, 10, -1},
      {"brake, there, low", Kr_040176, 0x040176, 0x4080, 0, 64, -1},
      {"approach", Kr_0401F8, 0x0401F8, 0x4080, 0, 63, 0},
      {"approach, alert", Kr_0401F8, 0x0401F8, 0x4080, 0xFF, 10, -1},
      {"approach, low", Kr_0401F8, 0x0401F8, 0x4080, 0, 64, -1},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    fighter(b);
    b.poke16(HEADING, k.heading);
    b.poke8(ALERT, k.alert);
    b.poke16(SCREEN_Y, uint16_t(k.screen_y));
    b.poke32(SIDE_SPEED, 77);
    ASSERT_EQ(run(b, k.fn, k.entry), k.rc);
  }
}

TEST(SideFighter, OffScreenTheApproachRemovesItAndTheBrakeGivesUp) {
  for (const bool approach : {true, false}) {
    SCOPED_TRACE(approach);
    RoutineBoard b;
    fighter(b);
    // Far outside the screen, whatever the margin. The heading is kept away from the course so
    // that the brake is still turning and its -1 comes from the position, not from the weave
    // entry.
    b.poke32(POS_X, CAMERA + 0x200000);
    b.poke16(HEADING, 0x2000);
    b.poke16(LOCKS, 0x0100);  // player 1's laser 0 locked on, not striking
    b.poke16(0x40C600 + 72, 0);
    b.poke32(0x40C600 + 74, 0);
    const int rc = approach ? run(b, Kr_0401F8, 0x0401F8) : run(b, Kr_040176, 0x040176);
    if (!approach) {
      EXPECT_EQ(rc, -1);
      continue;
    }
    ASSERT_EQ(rc, 0);
    EXPECT_EQ(b.peek16(TYPE), 0);
    // Removal has to undo the lock on both sides: the fighter's lock bytes are cleared, and the
    // laser's own record gets 0xFF so that it no longer refers to this slot.
    EXPECT_EQ(b.peek32(LOCKS), 0u);
    EXPECT_EQ(b.peek8(0x40C600 + 74), 0xFF);  // the laser let go
  }
}

// ---- Weave and evasions -----------------------------------------------------------

TEST(SideFighter, TheWeaveFollowsTheCosineInDepthNeverBelowThePlane) {
  // The height is the cosine plus 0x3F00, held at 0 from below: 0x0100 gives 0x4000, and -0x4000
  // would give -0x100 and becomes 0. The top value 0xBEFF no longer fits a signed word, so the sum
  // needs more than 16 bits. At speed 512, vy is the cosine's high byte times 4 plus the same byte
  // times 2: 127 gives 508 + 254.
  const struct {
    int16_t t;
    uint32_t z;
    int32_t vy;
  } cases[] = {
      {0x7FFF, 0xBEFF, 508 + 254},
      {-0x3F00, 0, -252 - 126},  // high byte -63 x 512
      {-0x4000, 0, -256 - 128},  // below -0x3F00: on the plane
      {0x0100, 0x4000, 4 + 2},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.t);
    RoutineBoard b;
    fighter(b);
    b.poke8(WEAVE, 9);
    b.poke32(POS_Z, 0x1000);
    b.poke32(VEL_X, 5);
    // The weave angle is advanced before the lookup, so a start at 9 reads entry 10.
    b.rom16(COSINE + 2 * 10, uint16_t(k.t));
    ASSERT_EQ(run(b, Kr_040272, 0x040272), 0);
    EXPECT_EQ(b.peek8(WEAVE), 10);
    EXPECT_EQ(b.peek32(POS_Z), k.z);
    // The depth velocity is worked out backwards, as the new height less the old one.
    EXPECT_EQ(b.peek32(VEL_Z), k.z - 0x1000);
    EXPECT_EQ(int32_t(b.peek32(VEL_Y)), k.vy);
    EXPECT_EQ(int32_t(b.peek32(POS_Y)), k.vy);
    EXPECT_EQ(b.peek32(POS_X), CAMERA + 5);
  }
}

TEST(SideFighter, AnAlertBreaksTheWeaveIntoTheLoopOrTheDrop) {
  // 48 is the last angle that goes into the loop and 49 the first that goes into the drop. At 127
  // the weave ends in the same frame as the alert, and the native routine leaves that case to the
  // interpreter.
  const struct {
    uint8_t weave;
    int rc;
    uint32_t state;
  } cases[] = {{0, 0, 0x040648}, {48, 0, 0x040648}, {49, 0, 0x040798}, {126, 0, 0x040798}, {127, -1, 0}};
  for (const auto &k : cases) {
    SCOPED_TRACE(int(k.weave));
    RoutineBoard b;
    fighter(b);
    b.poke8(WEAVE, k.weave);
    b.poke8(ALERT, 0xFF);
    b.poke32(POS_Z, 0x2000);
    b.poke32(VEL_Z, uint32_t(-200));
    b.rom16(SINE + 2 * uint8_t(k.weave + 1), 0x1000);
    b.rom16(COSINE + 2 * uint8_t(k.weave + 1), 0x4000);
    ASSERT_EQ(run(b, Kr_040272, 0x040272), k.rc);
    if (k.rc < 0) continue;
    EXPECT_EQ(b.peek32(STATE), k.state);
    EXPECT_EQ(b.peek8(EVADED), 0xFF);
    EXPECT_EQ(b.peek8(WEAVE), k.weave + 1);
    EXPECT_EQ(int32_t(b.peek32(VEL_Y)), (64 * 512) >> 6);
    if (k.state == 0x040648) {
      // The loop takes its depth speed from the sine, 0x1000 >> 7 = 32 downward, and discards the
      // old -200; the drop below works on from it, -200 + 128 = -72.
      EXPECT_EQ(int32_t(b.peek32(VEL_Z)), -(0x1000 >> 7));
      EXPECT_EQ(b.peek32(POS_Z), 0x2000u - 32);
    } else {
      EXPECT_EQ(int32_t(b.peek32(VEL_Z)), -72);  // sinking: 128 less a frame
      EXPECT_EQ(b.peek32(POS_Z), 0x2000u - 72);
    }
  }
}

TEST(SideFighter, TheEndOfTheWeaveTargetsTheNearerPlayerAndAims) {
  const struct {
    uint8_t item;
    uint16_t attr;
  } cases[] = {{0, 28}, {1, 60}};
  for (const auto &k : cases) {
    RoutineBoard b;
    fighter(b);
    b.poke8(SPAWN, k.item);
    // The next step takes the angle to 128, the end of the weave. ALERT is 0 here, so the fighter
    // goes on to aim instead of breaking off.
    b.poke8(WEAVE, 127);
    b.poke32(POS_Z, 0x3000);
    b.poke32(TARGET, 0);
    // Only player 2 can be targeted, so the choice must land on it although player 1 is right on
    // top of the fighter.
    b.poke8(gun_flyer::TARGETABLE, 2);
    ASSERT_EQ(run(b, Kr_040272, 0x040272), 0);
    EXPECT_EQ(b.peek32(STATE), 0x040352u);
    EXPECT_EQ(b.peek16(ATTR), k.attr);
    EXPECT_EQ(b.peek32(TARGET), PLAYER_2);
    EXPECT_EQ(b.peek16(HEADING), 0xC000);
    EXPECT_EQ(b.peek16(COURSE), 0xC000);
    EXPECT_EQ(b.peek16(TIMER), 6);
    EXPECT_EQ(b.peek32(POS_Z), 0u);
    // The same pair that the weave test expects for a cosine of -0x4000, although the cosine table
    // is flat here.
    EXPECT_EQ(int32_t(b.peek32(VEL_Y)), -256 - 128);
  }
}

// ---- Aim, dive, pull-out, climb -----------------------------------------------------

TEST(SideFighter, TheAimSetsUpTheDiveTowardTheTargetsX) {
  RoutineBoard b;
  fighter(b);
  b.poke32(PLAYER_1 + 8, CAMERA + 0x8000);
  ASSERT_EQ(run(b, Kr_040352, 0x040352), 0);
  EXPECT_EQ(b.peek32(STATE), 0x040388u);
  // The x distance of 0x8000 divided by 128. The climb's exit speed uses the same scale.
  EXPECT_EQ(b.peek32(SIDE_SPEED), 0x100u);
  EXPECT_EQ(b.peek16(TIMER), 13);  // 14, less the dive's first frame
  EXPECT_EQ(b.peek32(DIVE_VY), 256u);
  // 256 / 64 + 256 / 128 toward +256; x a 32nd of the way to 0x100.
  EXPECT_EQ(int32_t(b.peek32(VEL_Y)), 6);
  EXPECT_EQ(int32_t(b.peek32(VEL_X)), 8);

  RoutineBoard alert;
  fighter(alert);
  alert.poke8(ALERT, 1);
  EXPECT_EQ(run(alert, Kr_040352, 0x040352), -1);
}

TEST(SideFighter, TheDiveAndClimbPosesFollowTheirTimers) {
  // The timer is counted down first: 5 becomes 4, a multiple of four, and the dive's pose
  // advances, while 6 becomes 5 and it stays. The last frame reaches 0 but leaves the pose alone
  // and changes state. In the climb the pose follows the timer directly, a quarter of it and at
  // most 4. A state of 0 in this table means that the state must not change.
  const struct {
    const char *what;
    tvn_native_fn fn;
    uint32_t entry;
    uint16_t timer, pose;
    uint16_t pose_after;
    uint32_t state;
  } cases[] = {
      {"dive, every fourth frame", Kr_040388, 0x040388, 5, 1, 2, 0},
      {"dive, between", Kr_040388, 0x040388, 6, 1, 1, 0},
      {"dive, at most 4", Kr_040388, 0x040388, 9, 4, 4, 0},
      {"dive, last frame", Kr_040388, 0x040388, 1, 3, 3, 0x040404},
      {"pull-out, 14 becomes 4", Kr_040404, 0x040404, 10, 14, 4, 0},
      {"pull-out, last frame", Kr_040404, 0x040404, 1, 2, 2, 0x040470},
      {"climb", Kr_040470, 0x040470, 9, 0, 2, 0},
      {"climb, capped at 4", Kr_040470, 0x040470, 20, 0, 4, 0},
      {"climb, last frame", Kr_040470, 0x040470, 1, 3, 0, 0x0404EA},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    fighter(b);
    b.poke32(STATE, k.entry);
    b.poke16(TIMER, k.timer);
    b.poke16(POSE, k.pose);
    ASSERT_EQ(run(b, k.fn, k.entry), 0);
    EXPECT_EQ(b.peek16(POSE), k.pose_after);
    EXPECT_EQ(b.peek32(STATE), k.state ? k.state : k.entry);
  }
}

TEST(SideFighter, TheClimbsLastFrameDoublesTheSpeedAndBanksAway) {
  RoutineBoard b;
  fighter(b);
  // Already at 0, so the countdown goes below zero; the climb must end here just as it does from 1
  // in the test above.
  b.poke16(TIMER, 0);
  b.poke32(SPEED, 700);
  b.poke32(PLAYER_1 + 8, CAMERA - 0x8000);
  ASSERT_EQ(run(b, Kr_040470, 0x040470), 0);
  EXPECT_EQ(b.peek32(SPEED), 1400u);
  EXPECT_EQ(b.peek16(BANK), 3);
  EXPECT_EQ(b.peek8(BANKING), 0xFF);
  EXPECT_EQ(int32_t(b.peek32(EXIT_VX)), -0x100);
}

// ---- Bank frame -----------------------------------------------------------------------

TEST(SideFighter, TheBankFrameFollowsTheXVelocity) {
  // From 0 up, the frame is 3 plus one for each 128 of velocity, at most 6: 255 gives 4 and 384
  // gives 6. To the left there are no steps in between, and -1 already gives 0.
  const struct {
    int32_t vx;
    uint16_t bank;
  } cases[] = {{-1, 0}, {-1000, 0}, {0, 3}, {127, 3}, {128, 4}, {255, 4}, {384, 6}, {511, 6}, {512, 6}, {5000, 6}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.vx);
    for (const uint8_t alt : {0, 1}) {
      RoutineBoard b;
      fighter(b);
      b.poke32(VEL_X, uint32_t(k.vx));
      b.poke32(VEL_Y, 64);
      b.poke8(ALT, alt);
      tvn_ctx_t c = b.context(0x040852);
      c.a[4] = F;
      ASSERT_EQ(b.call(Kr_040852, c).rc, 0);
      EXPECT_EQ(b.peek16(BANK), k.bank);
      // The climb eases toward -512 by a 32nd, unless the other sprites are on.
      const int32_t vy = alt ? 64 : 64 + ((-512 - 64) >> 5);
      // D0 hands back the new y velocity, which with the ordinary sprites is 64 + (-576 >> 5) =
      // 46.
      EXPECT_EQ(int32_t(b.peek32(VEL_Y)), vy);
      EXPECT_EQ(int32_t(c.d[0]), vy);
      EXPECT_EQ(b.peek32(POS_X), CAMERA + uint32_t(k.vx));
    }
  }
}

TEST(SideFighter, SteeringEasesBothVelocitiesByA32nd) {
  RoutineBoard b;
  fighter(b);
  b.rom16(COSINE + 2 * 0x30, 0x4000);           // high byte 64
  b.rom16(SINE + 2 * 0x30, uint16_t(-0x2000));  // -32
  b.poke32(VEL_X, 0);
  b.poke32(VEL_Y, 0);
  tvn_ctx_t c = b.context(0x040942);
  c.a[4] = F;
  // The speed is the low word only, so the upper half is filled with a pattern that would spoil
  // both results if it were used. The targets are the table's high byte times the speed over 64:
  // 64 * 640 / 64 = 640 and -32 * 640 / 64 = -320, and a 32nd of each is 20 and -10.
  c.d[2] = 0x12340000 | 640;
  c.d[6] = 0x30;
  ASSERT_EQ(b.call(Kr_040942, c).rc, 0);
  EXPECT_EQ(int32_t(b.peek32(VEL_X)), 640 >> 5);   // target 640
  EXPECT_EQ(int32_t(b.peek32(VEL_Y)), -320 >> 5);  // target -320
}

// ---- Volley ---------------------------------------------------------------------------

std::set<uint32_t> bullets_x(RoutineBoard &b) {
  // Being a set, it drops repeats, so a volley of six bullets from two guns comes out as two
  // positions. A slot is free while the top bit of its first long is set.
  std::set<uint32_t> xs;
  for (uint32_t k = 0; k < 48; k++)
    if (!(b.peek32(BULLETS + BULLET * k) & 0x80000000)) xs.insert(b.peek32(BULLETS + BULLET * k + 12));
  return xs;
}

size_t bullets(RoutineBoard &b) {
  size_t n = 0;
  for (uint32_t k = 0; k < 48; k++) n += !(b.peek32(BULLETS + BULLET * k) & 0x80000000);
  return n;
}

void armed(RoutineBoard &b) {
  fighter(b);
  // All 48 slots start free, so whatever the counting helpers find was fired by the call under
  // test.
  for (uint32_t k = 0; k < 48; k++) b.poke32(BULLETS + BULLET * k, 0xFFFFFFFF);
  b.poke16(0x40231C, 0);
  b.poke8(gun_flyer::PLAYERS_IN_PLAY, 1);
  b.rom32(0x3CB80 + 4, 0x03D000);  // the bullets' first routine and base tile
  b.rom32(0x3CB80 + 8, 0x03D100);
  // A zero high byte is the armed state. The timer of 20 is well away from both the end of the
  // pull-out and the frame at which it would arm the volley itself.
  b.poke16(VOLLEY, 0);
  b.poke16(TIMER, 20);
  b.poke32(DIVE_VY, 0);
  b.poke32(POS_Y, 0x2000);
  b.poke32(PLAYER_1 + 12, 0x2000);
}

TEST(SideFighter, AnArmedVolleyIsDueByDifficultyOrRandomBits) {
  // Difficulties 4, 8 and 15 fire with non-zero random bits, while 0, 3 and 16 do not, so the
  // range has an upper end too. With random bits of 0, even difficulty 0 fires.
  const struct {
    uint16_t difficulty, random;
    bool due;
  } cases[] = {
      {4, 1, true}, {8, 3, true}, {15, 2, true}, {0, 0, true}, {0, 1, false}, {3, 2, false}, {16, 3, false},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.difficulty * 100 + k.random);
    RoutineBoard b;
    armed(b);
    b.poke16(gun_flyer::DIFFICULTY, k.difficulty);
    b.poke16(RNG_WORD, k.random);
    ASSERT_EQ(run(b, Kr_040404, 0x040404), 0);
    EXPECT_EQ(bullets(b), k.due ? 6u : 0u);
    // Firing disarms the volley. One that is not due stays armed and can be tried again on a later
    // frame.
    EXPECT_EQ(b.peek8(VOLLEY), k.due ? 0xFF : 0);
    // The dive's copy leaves a due volley to the interpreter.
    RoutineBoard dive;
    armed(dive);
    dive.poke16(gun_flyer::DIFFICULTY, k.difficulty);
    dive.poke16(RNG_WORD, k.random);
    EXPECT_EQ(run(dive, Kr_040388, 0x040388), k.due ? -1 : 0);
  }
}

TEST(SideFighter, TheVolleyRowComesFromTheDirectionToTheTarget) {
  // The rows agree with the distance from direction 192, rounded down to a multiple of 16: 240 is
  // 48 away and gives 48, 100 is 92 away and gives 80, and 200 is only 8 away and gives 0.
  // Direction 64, exactly opposite at 128, also comes out as row 0.
  const struct {
    uint8_t direction;
    uint16_t row;
  } cases[] = {{192, 0}, {64, 0}, {0, 64}, {100, 80}, {128, 64}, {200, 0x00}, {240, 48}};
  for (const auto &k : cases) {
    SCOPED_TRACE(int(k.direction));
    RoutineBoard b;
    armed(b);
    // This difficulty is always due in the test above, so the random bits need no setting.
    b.poke16(gun_flyer::DIFFICULTY, 4);
    b.rom8(DIRECTION_BYTE, k.direction);  // the target is on top of the fighter
    ASSERT_EQ(run(b, Kr_040404, 0x040404), 0);
    EXPECT_EQ(b.peek16(VOLLEY_ROW), k.row);
    const uint32_t x = b.peek32(POS_X);
    // The bullets leave from 0x1800 to either side of the fighter, 24 pixels at 256 units each.
    EXPECT_EQ(bullets_x(b), (std::set<uint32_t>{x + 0x1800, x - 0x1800}));
  }
}

TEST(SideFighter, NobodyInPlayDisarmsTheVolleyWithoutABullet) {
  RoutineBoard b;
  armed(b);
  b.poke16(gun_flyer::DIFFICULTY, 4);
  // The volley is due all the same, so it counts as spent rather than waiting for a player to
  // join.
  b.poke8(gun_flyer::PLAYERS_IN_PLAY, 0);
  ASSERT_EQ(run(b, Kr_040404, 0x040404), 0);
  EXPECT_EQ(b.peek8(VOLLEY), 0xFF);
  EXPECT_EQ(bullets(b), 0u);
}

TEST(SideFighter, ThePullOutArmsTheVolleySixFramesBeforeItsEnd) {
  RoutineBoard b;
  armed(b);
  b.poke16(VOLLEY, 0xFF00);
  b.poke16(TIMER, 7);
  b.poke32(DIVE_VY, 256);
  b.poke32(VEL_Y, 64);
  b.poke16(gun_flyer::DIFFICULTY, 0);
  // With difficulty 0 and random bits of 1 the volley is not due. It would otherwise be fired in
  // the frame that arms it, and the byte would read 0xFF again.
  b.poke16(RNG_WORD, 1);
  ASSERT_EQ(run(b, Kr_040404, 0x040404), 0);
  EXPECT_EQ(b.peek8(VOLLEY), 0);
  EXPECT_EQ(b.peek32(DIVE_VY), 0u);
  // The target has already dropped to 0 when the velocity is eased. The steps are -64 >> 6 = -1
  // and -64 >> 7 = -1, the second rounded down from a half. Easing toward the old 256 would have
  // raised it instead.
  EXPECT_EQ(int32_t(b.peek32(VEL_Y)), 64 - 2);
}

// ---- Damage ---------------------------------------------------------------------------

TEST(SideFighter, AHitDuringTheFlashDoesNotRestartIt) {
  // From the idle -1 a hit starts the flash at 0. A flash already running just counts down by one,
  // 3 to 2 and 0 back to -1, though the hit still costs its 2 points.
  const struct {
    int16_t flash, after;
  } cases[] = {{-1, 0}, {0, -1}, {3, 2}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.flash);
    RoutineBoard b;
    fighter(b);
    b.poke16(HIT_FLASH, uint16_t(k.flash));
    gun_flyer::shot_everywhere(b, 2);
    ASSERT_EQ(run(b, Kr_040470, 0x040470), 0);
    EXPECT_EQ(b.peek16(HIT_POINTS), 6);
    EXPECT_EQ(int16_t(b.peek16(HIT_FLASH)), k.after);
  }
}

}  // namespace
