// The path flyer: the mark tests of its approach, the stop, the taxi and
// the wait for its line, the lift-off and climb out of the ground layer,
// the climb step's depth, the plane states, and the tail on the ground
// layer and at depth.
#include <gtest/gtest.h>

#include "native/kr_routines.h"
#include "tests/game/depth_list_fixture.h"
#include "tests/game/plane_flyer_fixture.h"
#include "tests/game/routine_board.h"

namespace {

using namespace plane_flyer;

constexpr uint32_t PLANE = 0x04A27E, PLANE_STRAIGHT = 0x04A2B8;
// This byte links two states: the tail at depth sets it to 0xFF when a near laser is locked, and
// the wait on the ground does not lift off while it is set.
constexpr uint32_t LOCK_SEEN = FLYER + 118, ZOOM_BYTE = FLYER + 68;
constexpr uint32_t LASER_1 = 0x40C600, LASER_SIZE = 448, TARGETABLE = 0x404B12;

// A path flyer on the players' plane, or above it at depth z.
class PathFlyer : public Board {
 public:
  // With z left at 0 the flyer is on the players' plane and gets the flat tail; any test of the
  // depth tail has to pass a depth.
  explicit PathFlyer(uint32_t z = 0) {
    at(0, 0);
    b.poke32(POS_Z, z);
    b.poke32(GOAL_Y, 0);
    b.poke16(HEADING, 0x8000);
    b.poke16(COURSE, 0xC000);
  }
  // The body and its second sprite went into the depth list (the path
  // flyer's own tail), or into the flat list (the plane flyer's).
  bool drawn_at_depth() { return int16_t(b.peek16(depth_list::COUNT)) == 1; }
  // Here a write pointer shows the same thing: two entries of 20 bytes move it on by 40.
  bool drawn_flat() { return b.peek32(FLAT_G) == FLAT_G_FIRST + 40; }
};

// ---- Plane states ----------------------------------------------------------------

TEST(PathFlyerPlane, TurnsDownTheScreenThenFliesStraightUntilPastTheGoal) {
  const struct {
    const char *what;
    uint16_t heading;
    int32_t y;  // pos_y from goal_y
    // 0 means the routine did the whole frame itself, -1 that it leaves the frame to the
    // interpreter. After -1 there is no result to compare, so the loop goes on to the next case.
    int rc;
    uint32_t state;
    uint16_t heading_after;
    int16_t speed;
    // Reaching heading 0xC000 halves the x velocity before the easing, so 1000 enters it as 500.
    // While still turning, the full 1000 enters it.
    int32_t vx;  // the velocity the easing starts from
  } cases[] = {
      {"turning by 768", 0x8000, -0x8000, 0, PLANE, 0x8300, 448, 1000},
      {"down the screen: straight on, halved", 0xC000, -0x8000, 0, PLANE_STRAIGHT, 0xC000, 1024, 500},
      {"2047 short of the goal's end", 0xC000, 2047, 0, PLANE_STRAIGHT, 0xC000, 1024, 500},
      {"at it: the interpreter's", 0xC000, 2048, -1, 0, 0, 0, 0},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    PathFlyer t;
    t.b.poke16(HEADING, k.heading);
    t.b.poke32(POS_Y, uint32_t(k.y));
    t.b.poke32(TRAIL_Y, t.b.peek32(POS_Y));
    t.b.poke32(VEL_X, 1000);
    t.b.poke32(VEL_Y, 0);
    ASSERT_EQ(t.run(Kr_04A27E, PLANE), k.rc);
    if (k.rc) continue;
    EXPECT_EQ(t.b.peek32(STATE), k.state);
    EXPECT_EQ(t.b.peek16(HEADING), k.heading_after);
    // Along the course 0xC0 (up the y axis: no x component).
    EXPECT_EQ(int32_t(t.b.peek32(VEL_X)), eased(k.vx, along_x(0xC0, k.speed), 4));
    // The easing aims along the course 0xC0, not along the heading, which is still 0x8300 in the
    // first case.
    EXPECT_EQ(int32_t(t.b.peek32(VEL_Y)), eased(0, along_y(0xC0, k.speed), 4));
    EXPECT_TRUE(t.drawn_flat()) << "on the plane: the homing flyer's tail";
  }
}

TEST(PathFlyerPlane, TheClimbStepFallsBy704ThenReachesDepth0InOneStep) {
  const struct {
    // The step is 704, or the remaining depth if that is less, but at least 128. So 600 lands on 0
    // with a velocity of -600, while 127 would overshoot and is set to 0 with no velocity left.
    uint32_t z, z_after, vz_after;
    bool plane_tail;
  } cases[] = {
      {0x7E00, 0x7E00 - 704, uint32_t(-704), false},
      {705, 1, uint32_t(-704), false},
      {704, 0, uint32_t(-704), false},
      {600, 0, uint32_t(-600), false},  // lands on 0 and is drawn at depth this frame
      {128, 0, uint32_t(-128), false},
      {127, 0, 0, true},  // would be -1: set to 0, on as a plane flyer
      {100, 0, 0, true},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.z);
    PathFlyer t(k.z);
    // An odd starting value proves that the velocity is written in each case, including those
    // where it has to end as 0.
    t.b.poke32(VEL_Z, 0x1234);
    ASSERT_EQ(t.run(Kr_04A27E, PLANE), 0);
    EXPECT_EQ(t.b.peek32(POS_Z), k.z_after);
    EXPECT_EQ(t.b.peek32(VEL_Z), k.vz_after);
    // The two tails exclude each other. The choice follows the step, not the new depth: a flyer
    // that lands exactly on 0 still gets the depth tail in that frame.
    EXPECT_EQ(t.drawn_at_depth(), !k.plane_tail);
    EXPECT_EQ(t.drawn_flat(), k.plane_tail);
  }
}

// ---- Tail at depth ---------------------------------------------------------------

TEST(PathFlyerTail, ANearLaserLockedMarksTheFlyerSeen) {
  const struct {
    // Player 1's lasers are bits 24 to 31 and player 2's bits 8 to 15, laser 0 lowest. Only lasers
    // 0 to 3 count as near, so 0x08000000 sets the mark and 0x10000000 does not.
    uint32_t locks;
    uint8_t seen;
  } cases[] = {
      {0x01000000, 0xFF},  // player 1, laser 0
      {0x08000000, 0xFF},  // player 1, laser 3
      {0x10000000, 0x00},  // player 1, laser 4 alone
      {0x00000100, 0xFF},  // player 2, laser 0
      {0x0000F000, 0x00},  // player 2, lasers 4-7
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << k.locks);
    PathFlyer t(0x4000);
    t.b.poke32(LOCKS, k.locks);
    ASSERT_EQ(t.run(Kr_04A27E, PLANE), 0);
    EXPECT_EQ(t.b.peek8(LOCK_SEEN), k.seen);
    EXPECT_TRUE(t.drawn_at_depth());
  }
}

TEST(PathFlyerTail, StrikingLasersWearTheFlyerDownToExactly0) {
  // A strike costs 16. From 16 the flyer is left with exactly 0 and lives on; from 15 it would
  // fall below 0, which counts as destroyed.
  for (uint16_t hp : {uint16_t(16), uint16_t(15)}) {
    SCOPED_TRACE(hp);
    PathFlyer t(0x4000);
    t.b.poke16(HIT_POINTS, hp);
    t.b.poke8(TARGETABLE, 1);
    t.b.poke32(LOCKS, 0x01000000);
    t.b.poke16(LASER_1 + 72, 0x4000);  // laser 0 strikes: 16
    // The other seven lasers are cleared so that the 16 points can come from laser 0 alone.
    for (uint32_t k = 1; k < 8; k++) t.b.poke16(LASER_1 + LASER_SIZE * k + 72, 0);
    const int rc = t.run(Kr_04A27E, PLANE);
    if (hp == 15) {
      EXPECT_EQ(rc, -1) << "destroyed: the interpreter's";
      continue;
    }
    ASSERT_EQ(rc, 0);
    EXPECT_EQ(t.b.peek16(HIT_POINTS), 0);
    EXPECT_EQ(t.b.peek16(HIT_FLASH), 0);
  }
}

// ---- On the ground ------------------------------------------------------------------

constexpr uint32_t APPROACH = 0x04A038, STOP_CHECK_0 = 0x04A0DE, STOP_CHECK_1 = 0x04A102, STOPPED = 0x04A180;
constexpr uint32_t TAXI = 0x04A126, WAIT = 0x04A1BE, LIFT_OFF = 0x04A1F4, STEEP_CLIMB = 0x04A224, CLIMB = 0x04A23E;
constexpr uint32_t STOP_FLAGS = FLYER + 65, LIFT_HEADING = FLYER + 66, LIFT_LINE = FLYER + 67;
constexpr uint32_t LAYER_X = FLYER + 72, LAYER_Y = FLYER + 74, PATH_TABLE = FLYER + 100, ANIM = FLYER + 160;
constexpr uint32_t MARKS = 0x41E000, FRAMES = 0x41E010;
constexpr uint32_t GROUND_ORIGIN_Y = 0x403F00, GROUND_SCALE = 0x403F04, LAYER_OFFSETS = 0x403EFC;
constexpr uint32_t GROUND_LIST = 0x40B6B8, GROUND_LIST_FIRST = 0x40B6BE, CAMERA_Y = 0x40569C;
constexpr uint32_t GROUND_DY = 0x4056B4;
constexpr int32_t GY = 0x200000;  // ground_y, 100 below the layer's origin

// A path flyer rolling on the ground layer, unscaled, its layer position
// (0, 100) on the screen, heading 0 and lifting off at heading 0x40.
class GroundFlyer : public Board {
 public:
  // The layer position is the flyer's place relative to the layer's origin, so ground_y and the
  // origin have to be set as a pair. GY against GY - 100 gives the y of 100 that the window test
  // expects.
  GroundFlyer() {
    b.poke32(POS_X, CAMERA & 0xFFFF0000);
    b.poke32(POS_Z, 0x8000);
    b.poke32(GROUND_Y, uint32_t(GY));
    b.poke32(GROUND_ORIGIN_Y, uint32_t(GY - 100));
    b.poke16(GROUND_SCALE, 0);
    b.poke32(LAYER_OFFSETS, 0);
    b.poke32(CAMERA_Y, 0x1000);
    b.poke32(GROUND_LIST, GROUND_LIST_FIRST);
    b.poke16(GROUND_LIST + 4, 0xFFFF);
    b.poke32(PATH_TABLE, MARKS);
    b.poke16(HEADING, 0);
    // This byte is compared with a 16-bit heading, so 0x40 stands for headings around 0x4000.
    // Tests that want the wait at once set HEADING to 0x4000.
    b.poke8(LIFT_HEADING, 0x40);
    b.poke8(LIFT_LINE, 40);
    // The animation: mode 2, frames {1, 2, -1}, drawn at depth.
    b.poke16(ANIM, 0);
    b.poke16(ANIM + 2, 2);
    b.poke32(ANIM + 4, FRAMES);
    b.poke32(ANIM + 8, 0xC4000);
    b.poke32(ANIM + 12, 0x029BD8);
    b.poke16(FRAMES, 1);
    b.poke16(FRAMES + 2, 2);
    b.poke16(FRAMES + 4, 2);
    b.poke16(FRAMES + 6, 0xFFFF);
  }
  // Marks at ground_y - d0 and ground_y - d1, with their stop flags.
  void marks(int32_t d0, bool stop0, int32_t d1, bool stop1) {
    // A mark is a ground position with its stop flag in bit 31. A positive distance means the
    // flyer is past the mark: with d0 = 100 the long is 0x1FFF9C, or 0x801FFF9C if flagged.
    b.poke32(MARKS, uint32_t(GY - d0) | (stop0 ? 0x80000000u : 0));
    b.poke32(MARKS + 4, uint32_t(GY - d1) | (stop1 ? 0x80000000u : 0));
  }
};

TEST(PathFlyerGround, TheMarksStopFlagsPickStopTaxiOrRollingOn) {
  // Mark 1 goes first: if it is flagged, the nibble is 0 and d1 is 2048 or more, stop check 1
  // follows. Otherwise a flagged mark 0 leads to stop check 0 when d1 is below 2048, and to a
  // comparison of d1 with 5120 when it is not. With neither, d0 is compared with 5120: more keeps
  // rolling, the rest taxi.
  const struct {
    const char *what;
    int32_t d0;
    bool stop0;
    int32_t d1;
    bool stop1;
    // Any nonzero low nibble switches mark 1's flag off; mark 0's flag still works.
    uint8_t nibble;
    uint32_t state;
  } cases[] = {
      {"no flags, 5121 past mark 0: rolling", 5121, false, 0, false, 0, APPROACH},
      {"no flags, 5120: taxi", 5120, false, 0, false, 0, TAXI},
      {"no flags, before mark 0: taxi", -5000, false, 0, false, 0, TAXI},
      {"mark 0 flagged, d1 2047: stop check, d0 in range", 100, true, 2047, false, 0, STOPPED},
      {"mark 0 flagged, d1 2047, d0 negative: keeps rolling", -1, true, 2047, false, 0, STOP_CHECK_0},
      {"mark 0 flagged, d1 2048: taxi", 100, true, 2048, false, 0, TAXI},
      {"mark 0 flagged, d1 5121: rolling", 100, true, 5121, false, 0, APPROACH},
      {"mark 1 flagged, d1 2048: stop check 1, in range", 9000, false, 2048, true, 0, STOPPED},
      {"mark 1 flagged, d1 6000: stop check 1, rolling", 9000, false, 6000, true, 0, STOP_CHECK_1},
      {"mark 1 flagged, d1 2047: the test on d0", 9000, false, 2047, true, 0, APPROACH},
      {"mark 1's flag ignored by the nibble", 5120, false, 2048, true, 1, TAXI},
      {"nibble set, mark 0 flagged: d1 still compared", 100, true, 2047, true, 2, STOPPED},
      {"both flagged, d1 2048: stop check 1", 100, true, 2048, true, 0, STOPPED},
      {"both flagged, d1 2047: stop check 0", 6000, true, 2047, true, 0, STOP_CHECK_0},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    GroundFlyer t;
    t.marks(k.d0, k.stop0, k.d1, k.stop1);
    // The high nibble 0x5 is filled in to show that it has no say in the choice.
    t.b.poke8(STOP_FLAGS, uint8_t(0x50 | k.nibble));
    ASSERT_EQ(t.run(Kr_04A038, APPROACH), 0);
    // A stop check runs in the same frame that selects it. If its distance is in range the state
    // is already STOPPED, otherwise the check itself stays as the state: d0 = 100 stops, -1 and
    // 6000 do not.
    EXPECT_EQ(t.b.peek32(STATE), k.state);
    EXPECT_EQ(t.b.peek32(POS_Y), uint32_t(GY - 0x1000)) << "ground_y - camera_y";
  }
}

TEST(PathFlyerGround, StoppingCollapsesTheVelocityWithinAFewFrames) {
  const struct {
    // Stopping keeps 1/16 of the velocity, rounded down, and drops a small rest to 0. 144 >> 4 = 9
    // stays, 143 >> 4 = 8 becomes 0, and -1000 gives -63 where 1000 gives 62.
    int32_t v, after;
  } cases[] = {{100, 0}, {1000, 62}, {-1000, -63}, {-100, 0}, {144, 9}, {143, 0}, {-144, -9}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.v);
    GroundFlyer t;
    t.marks(100, true, 0, false);
    t.b.poke32(VEL_X, uint32_t(k.v));
    // The opposite sign on y lets one case try both directions; the result is checked through
    // ground_y below.
    t.b.poke32(VEL_Y, uint32_t(-k.v));
    ASSERT_EQ(t.run(Kr_04A038, APPROACH), 0);
    EXPECT_EQ(t.b.peek32(STATE), STOPPED);
    EXPECT_EQ(int32_t(t.b.peek32(VEL_X)), k.after);
    EXPECT_EQ(t.b.peek32(POS_X), (CAMERA & 0xFFFF0000) + uint32_t(k.after));
    // On the ground y movement goes into ground_y, and pos_y is derived from it through the
    // camera. Changing pos_y alone would be lost in the next frame.
    EXPECT_EQ(t.b.peek32(GROUND_Y), uint32_t(GY) + t.b.peek32(VEL_Y));
  }
}

TEST(PathFlyerGround, TheTaxiTurnsToTheLiftOffHeadingAndEasesToSpeed64) {
  GroundFlyer t;
  t.marks(0, false, 0, false);
  t.b.poke32(VEL_X, 160);
  ASSERT_EQ(t.run(Kr_04A126, TAXI), 0);
  // The target is the lift-off byte with 0x80 below it, 0x4080. One frame turns by 640 = 0x280 at
  // most, and the velocity below already follows the new high byte, 0x02.
  EXPECT_EQ(t.b.peek16(HEADING), 0x0280) << "0x4080 is 0x4080 away: 640 at most";
  EXPECT_EQ(int32_t(t.b.peek32(VEL_X)), eased(160, along_x(0x02, 64), 4));
  EXPECT_EQ(int32_t(t.b.peek32(VEL_Y)), eased(0, along_y(0x02, 64), 4));
  EXPECT_EQ(t.b.peek32(STATE), TAXI);
}

TEST(PathFlyerGround, TheWaitComparesTheLineWithTheScreenYInD0sLowWord) {
  const struct {
    const char *what;
    // The line byte, 40 = 0x28, replaces only the low byte of D0, and the whole low word is then
    // compared. 0x12340077 becomes 40, but 0x1234FF00 becomes 0xFF28 = -216, so screen_y has to be
    // -216 or less.
    uint32_t d0;
    int16_t screen_y;
    uint8_t seen;
    bool lifts;
  } cases[] = {
      {"at the line", 0x12340077, 40, 0, true},
      {"above it", 0x12340077, 41, 0, false},
      {"D0's bits 8-15 take part: 0xFF28", 0x1234FF00, 40, 0, false},
      {"0xFF28 against -300", 0x1234FF00, -300, 0, true},
      {"a near laser was locked: never", 0, -100, 0xFF, false},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    GroundFlyer t;
    t.b.poke16(HEADING, 0x4000);
    t.b.poke16(SCREEN_Y, uint16_t(k.screen_y));
    t.b.poke8(LOCK_SEEN, k.seen);
    t.b.poke32(GROUND_DY, 0x321);
    t.b.poke32(VEL_X, 5);
    // The routine is called directly here, because D0 on entry is part of the test. The state
    // therefore has to be stored by hand.
    t.b.poke32(STATE, WAIT);
    tvn_ctx_t c = t.context(WAIT);
    c.d[0] = k.d0;
    ASSERT_EQ(t.b.call(Kr_04A1BE, c).rc, 0);
    EXPECT_EQ(t.b.peek32(STATE), k.lifts ? LIFT_OFF : WAIT);
    if (!k.lifts) {
      EXPECT_EQ(t.b.peek32(VEL_X), 5u) << "no movement while waiting";
      continue;
    }
    // Leaving the ground layer takes 0x200 off the depth of 0x8000. The velocity along the ground
    // is replaced by the ground's scroll, so the flyer stays level with the ground for now.
    EXPECT_EQ(t.b.peek32(POS_Z), 0x7E00u);
    EXPECT_EQ(t.b.peek32(VEL_X), 0u);
    EXPECT_EQ(t.b.peek32(VEL_Y), 0x321u) << "the ground's scroll";
    EXPECT_EQ(t.b.peek16(TIMER), 5) << "6, and the lift-off's first frame";
    EXPECT_EQ(t.b.peek16(ANIM), 1) << "the animation stepped";
  }
}

TEST(PathFlyerGround, FromTheApproachTheWaitSeesTheMarkDifferenceInD0) {
  // Taxi at the lift-off heading: the wait runs in the approach's frame
  // with D0 = d0 = 0x100 + 5: 0x0128 against screen_y 0x0100 lifts off.
  GroundFlyer t;
  t.marks(0x105, false, 0, false);
  // Being at the lift-off heading already, the taxi passes straight on to the wait. If D0 were
  // cleared on the way, the line would be 40 and the screen y of 256 would keep the flyer waiting.
  t.b.poke16(HEADING, 0x4000);
  t.b.poke16(SCREEN_Y, 0x0100);
  ASSERT_EQ(t.run(Kr_04A038, APPROACH), 0);
  EXPECT_EQ(t.b.peek32(STATE), LIFT_OFF);
}

TEST(PathFlyerGround, TheGroundTailProjectsOntoTheLayerAndKeepsItsWindow) {
  const struct {
    const char *what;
    uint16_t scale;
    // Scale 2 halves both coordinates, 0x40 to 0x20 and 100 to 50. The window's edge at 272 is
    // inclusive, and one step beyond it the frame goes to the interpreter.
    int32_t x;  // pos_x
    int rc;
    int16_t layer_x, layer_y;
  } cases[] = {
      {"unscaled", 0, 0x0010, 0, 0x0010, 100},
      {"scale 2", 2, 0x0040, 0, 0x0020, 50},
      {"x 272 stays", 0, 272, 0, 272, 100},
      {"x 273 leaves the window", 0, 273, -1, 0, 0},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    GroundFlyer t;
    t.marks(0, false, 0, false);
    t.b.poke16(HEADING, 0x4000);
    t.b.poke8(LOCK_SEEN, 0xFF);  // the wait keeps waiting
    t.b.poke32(POS_X, uint32_t(k.x));
    t.b.poke16(GROUND_SCALE, k.scale);
    // The zoom byte is looked up by the scale, so every scale gets its own table value: scale 2
    // must give 0x32.
    t.b.rom8(depth_list::ZOOM_TABLE + k.scale, uint8_t(0x30 + k.scale));
    ASSERT_EQ(t.run(Kr_04A1BE, WAIT), k.rc);
    if (k.rc) continue;
    EXPECT_EQ(int16_t(t.b.peek16(LAYER_X)), k.layer_x);
    EXPECT_EQ(int16_t(t.b.peek16(LAYER_Y)), k.layer_y);
    EXPECT_EQ(t.b.peek8(ZOOM_BYTE), 0x30 + k.scale);
    EXPECT_EQ(int16_t(t.b.peek16(SCREEN_X)), k.layer_x) << "the layer's offsets are 0";
    EXPECT_EQ(t.b.peek32(GROUND_LIST), GROUND_LIST_FIRST + 40) << "body and second sprite";
  }
}

TEST(PathFlyerClimb, TheLiftOffTakesARandomCourseAndTheSteepClimbFollows) {
  GroundFlyer t;
  t.b.poke32(POS_Z, 0x7E00);
  // With the timer at 0 the lift-off ends in this very call, and the steep climb does its first
  // frame as well.
  t.b.poke16(TIMER, 0);
  t.b.poke8(RNG, 0xE5);
  t.b.poke16(COURSE, 0x4000);
  ASSERT_EQ(t.run(Kr_04A1F4, LIFT_OFF), 0);
  EXPECT_EQ(t.b.peek32(STATE), STEEP_CLIMB);
  // The new course target is 48 plus the low bits of the random byte: 0xE5 adds 5 and gives 53.
  EXPECT_EQ(t.b.peek8(COURSE_TARGET), 48 + 5);
  EXPECT_EQ(t.b.peek16(TIMER), 9);
  EXPECT_EQ(t.b.peek32(POS_Z), 0x7E00u - 704) << "climbing at 640 already";
  // The velocity still aims along the old course 0x40; the random target has not turned the course
  // yet.
  EXPECT_EQ(int32_t(t.b.peek32(VEL_X)), eased(0, along_x(0x40, 640), 4));
}

TEST(PathFlyerClimb, TheClimbTurnsToItsCourseAndOnlyThePlaneStateGoesOnAtDepth0) {
  GroundFlyer t;
  t.b.poke32(POS_Z, 0x1000);
  // The course is 0x1000 short of the target 0x4000, more than one frame's turn of 512 = 0x200, so
  // it stops at 0x3200.
  t.b.poke16(COURSE, 0x3000);
  t.b.poke8(COURSE_TARGET, 0x40);
  ASSERT_EQ(t.run(Kr_04A23E, CLIMB), 0);
  EXPECT_EQ(t.b.peek16(COURSE), 0x3200) << "turned by 512";
  EXPECT_EQ(t.b.peek32(POS_Z), 0x1000u - 704);

  // From a depth of 100 the plane state carries on as a plane flyer in the test further up. The
  // climb has the same descent but returns -1 there, and also when it starts at 0, so the two must
  // not be merged without keeping this difference.
  for (uint32_t z : {uint32_t(0), uint32_t(100)}) {
    SCOPED_TRACE(z);
    GroundFlyer u;
    u.b.poke32(POS_Z, z);
    u.b.poke16(COURSE, 0x4000);
    u.b.poke8(COURSE_TARGET, 0x40);
    EXPECT_EQ(u.run(Kr_04A23E, CLIMB), -1) << "the climb's copy does not reach the plane flyer";
  }
}

}  // namespace
