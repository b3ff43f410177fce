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
constexpr uint32_t LOCK_SEEN = FLYER + 118, ZOOM_BYTE = FLYER + 68;
constexpr uint32_t LASER_1 = 0x40C600, LASER_SIZE = 448, TARGETABLE = 0x404B12;

// A path flyer on the players' plane, or above it at depth z.
class PathFlyer : public Board {
 public:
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
  bool drawn_flat() { return b.peek32(FLAT_G) == FLAT_G_FIRST + 40; }
};

// ---- Plane states ----------------------------------------------------------------

TEST(PathFlyerPlane, TurnsDownTheScreenThenFliesStraightUntilPastTheGoal) {
  const struct {
    const char *what;
    uint16_t heading;
    int32_t y;  // pos_y from goal_y
    int rc;
    uint32_t state;
    uint16_t heading_after;
    int16_t speed;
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
    EXPECT_EQ(int32_t(t.b.peek32(VEL_Y)), eased(0, along_y(0xC0, k.speed), 4));
    EXPECT_TRUE(t.drawn_flat()) << "on the plane: the homing flyer's tail";
  }
}

TEST(PathFlyerPlane, TheClimbStepFallsBy704ThenReachesDepth0InOneStep) {
  const struct {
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
    t.b.poke32(VEL_Z, 0x1234);
    ASSERT_EQ(t.run(Kr_04A27E, PLANE), 0);
    EXPECT_EQ(t.b.peek32(POS_Z), k.z_after);
    EXPECT_EQ(t.b.peek32(VEL_Z), k.vz_after);
    EXPECT_EQ(t.drawn_at_depth(), !k.plane_tail);
    EXPECT_EQ(t.drawn_flat(), k.plane_tail);
  }
}

// ---- Tail at depth ---------------------------------------------------------------

TEST(PathFlyerTail, ANearLaserLockedMarksTheFlyerSeen) {
  const struct {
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
  for (uint16_t hp : {uint16_t(16), uint16_t(15)}) {
    SCOPED_TRACE(hp);
    PathFlyer t(0x4000);
    t.b.poke16(HIT_POINTS, hp);
    t.b.poke8(TARGETABLE, 1);
    t.b.poke32(LOCKS, 0x01000000);
    t.b.poke16(LASER_1 + 72, 0x4000);  // laser 0 strikes: 16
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

}  // namespace
