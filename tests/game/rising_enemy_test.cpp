// The rising enemy: set-up on the layer or at the plane, the wait for a
// near player, the flash colour and damage, the climb, the motion step and
// the removal at the top.
#include <gtest/gtest.h>

#include "native/kr_routines.h"
#include "tests/game/gun_flyer_fixture.h"
#include "tests/game/ground_vehicle_fixture.h"

namespace {

using ground_vehicle::REC;
using ground_vehicle::Vehicle;

// The tests set up an enemy record and a player, run one state or step, then check the record, the
// draw requests and the return code, where -1 leaves the case to the interpreter. STATE holds the
// address of the current state: set-up leads to WAITING or, with AT_PLANE set, to PLANE, and
// WAITING leads to CLIMBING. The climb and the plane share the motion step.
constexpr uint32_t TYPE = REC, STATE = REC + 4, POS_X = REC + 8, POS_Y = REC + 12, POS_Z = REC + 16;
constexpr uint32_t GROUND_Y = REC + 20, VEL_X = REC + 24, VEL_Y = REC + 28, VEL_Z = REC + 32;
constexpr uint32_t SCREEN_X = REC + 36, SCREEN_Y = REC + 38, HALF_W = REC + 40, HALF_H = REC + 44;
constexpr uint32_t HIT_POINTS = REC + 54, HIT_TOGGLE = REC + 58, HIT_NOW = REC + 59;
constexpr uint32_t AT_PLANE = REC + 67, ZOOM_WORD = REC + 68, ATTR = REC + 70;
constexpr uint32_t LAYER_X = REC + 72, LAYER_Y = REC + 74, ACCUM = REC + 100, SPEED = REC + 104;

constexpr uint32_t WAITING = 0x09AD60, CLIMBING = 0x09AE1E, PLANE = 0x09AEC4;
constexpr uint32_t SCROLL_DY = 0x4056B4, LAYER_SCALE = 0x403F04, LAYER_ORIGIN_Y = 0x403F00;
constexpr uint32_t GAME_FLAGS = 0x4022E4, ATTRACT_SOUND = 0x4022B0, ATTRACT_GATE = 0x402309;
constexpr uint32_t PLAYER_1 = 0x404B14;
constexpr uint32_t FLAT = 0x407F7C, FLAT_FIRST = 0x407F84;

// A rising enemy at layer point (40, y) waiting, no sound allowed, player 1
// at screen (50, y): every distance byte `distance` (a distance of twice it
// when the points are that close).
struct Riser : Vehicle {
  explicit Riser(int16_t y = 60, uint8_t distance = 100) : Vehicle(40, y, 0x10, distance) {
    RoutineBoard &r = board();
    r.poke16(LAYER_X, 40);
    r.poke16(LAYER_Y, uint16_t(y));
    r.poke16(ATTR, 36);
    r.poke16(HIT_POINTS, 133);
    r.poke8(HIT_TOGGLE, 0);
    r.poke16(ZOOM_WORD, 0x0040);
    r.poke16(PLAYER_1 + 36, 50);
    r.poke16(PLAYER_1 + 38, uint16_t(y));
    r.poke8(GAME_FLAGS, 0);
    r.poke8(ATTRACT_SOUND, 0);
    r.poke8(ATTRACT_GATE, 0);
    r.poke32(SCROLL_DY, 20);
  }
  uint16_t colour() { return request(0).colour; }
};

// ---- Set-up ---------------------------------------------------------------------

TEST(RisingEnemySetUp, StartsOnTheLayerWithItsZoomAndWaits) {
  Riser t(60);
  RoutineBoard &b = t.board();
  // The scale divides world into layer coordinates: 400 / 4 = 100, and 240 / 4 = 60 with the
  // height measured from the layer's origin. The same scale is the index of the zoom byte in ROM.
  b.poke16(LAYER_SCALE, 4);
  b.poke32(LAYER_ORIGIN_Y, 0x100);
  b.poke32(POS_X, 400);
  b.poke32(GROUND_Y, 0x100 + 240);
  b.rom8(0x2EE74 + 4, 0x5A);
  b.poke16(SCREEN_Y, 0);
  ASSERT_EQ(t.run(Kr_09ACFC, 0x09ACFC), 0);
  EXPECT_EQ(b.peek16(ATTR), 36);
  EXPECT_EQ(b.peek16(HIT_POINTS), 133);
  EXPECT_EQ(b.peek32(ACCUM), 0u);
  EXPECT_EQ(b.peek32(HALF_W), 7168u);
  EXPECT_EQ(b.peek32(HALF_H), 6144u);
  EXPECT_EQ(b.peek32(VEL_X), 0u);
  EXPECT_EQ(b.peek32(VEL_Y), 20u);
  EXPECT_EQ(b.peek32(VEL_Z), 0u);
  EXPECT_EQ(b.peek16(LAYER_X), 100);
  EXPECT_EQ(b.peek16(LAYER_Y), 60);
  EXPECT_EQ(b.peek16(ZOOM_WORD), 0xD05A) << "the zoom byte under D4's own high byte";
  EXPECT_EQ(b.peek32(STATE), WAITING);
  ASSERT_EQ(t.requests(), 1u) << "screen y 512: no distance test, drawn";
  EXPECT_EQ(b.peek16(SCREEN_X), 100);
  EXPECT_EQ(b.peek16(SCREEN_Y), 60);
  EXPECT_EQ(uint16_t(t.out.d[2]), 4);

  Riser zero;
  zero.board().poke16(LAYER_SCALE, 0);
  EXPECT_EQ(zero.run(Kr_09ACFC, 0x09ACFC), -1) << "the division would trap";
}

TEST(RisingEnemySetUp, TheVariantStartsAtThePlane) {
  Riser t;
  RoutineBoard &b = t.board();
  b.poke8(AT_PLANE, 1);
  b.poke16(LAYER_SCALE, 0);  // not projected
  b.poke32(POS_X, gun_flyer::CAMERA);
  ASSERT_EQ(t.run(Kr_09ACFC, 0x09ACFC), 0);
  EXPECT_EQ(b.peek32(STATE), PLANE);
  EXPECT_EQ(b.peek16(ATTR), 32);
  EXPECT_EQ(b.peek32(POS_Z), 0u);
  EXPECT_EQ(b.peek32(POS_Y), 51200u + 20) << "then the first motion step";
  EXPECT_EQ(b.peek32(SPEED), 8192u) << "already at its floor";
  EXPECT_EQ(b.peek32(ACCUM), 8192u);
  EXPECT_EQ(b.peek32(FLAT), FLAT_FIRST + 20) << "drawn flat";
  EXPECT_EQ(b.peek16(SCREEN_Y), 200);
}

// ---- Waiting ------------------------------------------------------------------------

TEST(RisingEnemyWaiting, StartsClimbingWhenNearTheTargetPlayer) {
  // The rows straddle two limits. The distance is twice the byte, so 174 starts the climb and 176
  // does not, and the player is looked for only while the enemy's screen line is below 112. The
  // drift runs against the sign of x, toward the middle.
  const struct {
    int16_t screen_y;
    uint8_t distance_byte;
    int32_t pos_x;
    bool starts;
    int32_t vx;
  } cases[] = {
      {60, 87, 40, true, -736},   // distance 174
      {60, 88, 40, false, 0},     // 176 keeps waiting
      {111, 87, -5, true, 736},   // left of the middle: drifts right
      {112, 87, 40, false, 0},    // too low on the screen to look
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << k.screen_y << " " << int(k.distance_byte));
    Riser t(60, k.distance_byte);
    RoutineBoard &b = t.board();
    b.poke16(SCREEN_X, 40);
    b.poke16(SCREEN_Y, uint16_t(k.screen_y));
    b.poke32(POS_X, uint32_t(k.pos_x));
    b.poke32(VEL_X, 0);
    ASSERT_EQ(t.run(Kr_09AD60, WAITING), 0);
    EXPECT_EQ(b.peek32(STATE), k.starts ? CLIMBING : b.peek32(STATE));
    if (k.starts) {
      EXPECT_EQ(int32_t(b.peek32(VEL_X)), k.vx);
      EXPECT_EQ(b.peek32(SPEED), 0xC000u);
      EXPECT_EQ(t.requests(), 0u) << "nothing drawn";
    } else {
      EXPECT_EQ(t.requests(), 1u);
    }
  }
}

// The native routine refuses to start the climb when a sound would play: with bit 7 of the flags
// set, or with both attract bytes set. Either attract byte alone is silent, and the start goes
// through.
TEST(RisingEnemyWaiting, ItsStartSoundIsTheInterpreters) {
  const struct {
    uint8_t flags, attract, gate;
    int rc;
  } cases[] = {{0x80, 0, 0, -1}, {0, 1, 1, -1}, {0, 1, 0, 0}, {0, 0, 1, 0}};
  for (const auto &k : cases) {
    Riser t(60, 87);
    RoutineBoard &b = t.board();
    b.poke16(SCREEN_X, 40);
    b.poke8(GAME_FLAGS, k.flags);
    b.poke8(ATTRACT_SOUND, k.attract);
    b.poke8(ATTRACT_GATE, k.gate);
    EXPECT_EQ(t.run(Kr_09AD60, WAITING), k.rc) << int(k.flags) << int(k.attract) << int(k.gate);
  }
}

// The toggle byte flips on a hit frame and is cleared on a frame without one, so a steady beam
// shows colour 2 and the normal 36 in turn. One laser strike costs 16 points: 133 - 16 = 117.
TEST(RisingEnemyWaiting, FlashesOnEveryOtherHitFrameAndGivesUpWhenDestroyed) {
  const struct {
    uint8_t toggle;
    bool hit;
    uint8_t after;
    uint16_t colour;
  } cases[] = {{0, true, 255, 2}, {255, true, 0, 36}, {255, false, 0, 36}, {0, false, 0, 36}};
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << int(k.toggle) << k.hit);
    Riser t(60);
    RoutineBoard &b = t.board();
    b.poke8(HIT_TOGGLE, k.toggle);
    if (k.hit) t.laser_strike();
    ASSERT_EQ(t.run(Kr_09AD60, WAITING), 0);
    EXPECT_EQ(b.peek8(HIT_TOGGLE), k.after);
    EXPECT_EQ(t.colour(), k.colour);
    EXPECT_EQ(b.peek16(HIT_POINTS), k.hit ? 117 : 133);
    EXPECT_EQ(b.peek32(POS_Y), 60u - 0x1000);
  }
  // Exactly 0 points left is survived, and destruction needs a result below 0: 16 - 16 runs on, 15
  // - 16 returns -1.
  for (uint16_t hp : {16, 15}) {
    Riser t(60);
    t.board().poke16(HIT_POINTS, hp);
    t.laser_strike();
    EXPECT_EQ(t.run(Kr_09AD60, WAITING), hp < 16 ? -1 : 0) << hp;
  }
}

TEST(RisingEnemyWaiting, IsReleasedAndFreedPastTheTop) {
  // Line -183 is the last one kept; at -184 the type word is cleared, which frees the record.
  for (int16_t y : {-183, -184}) {
    Riser t(y);
    RoutineBoard &b = t.board();
    ASSERT_EQ(t.run(Kr_09AD60, WAITING), 0);
    EXPECT_EQ(b.peek16(TYPE), y < -183 ? 0 : 5) << y;
  }
}

// ---- Climbing -----------------------------------------------------------------------

TEST(RisingEnemyClimbing, ClimbsAtMost2048AFrameAndLeavesTheArrivalToTheInterpreter) {
  // The climb brings z down toward 0, faster the larger z is, with 2048 a frame as the limit. The
  // last two rows would pass below 0 in this step, 160 - 162 and 0 - 160, and that arrival returns
  // -1.
  const struct {
    int32_t z, vz;
    int rc;
  } cases[] = {{131072, -2048, 0}, {20000, -473, 0}, {160, -162, -1}, {0, -160, -1}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.z);
    Riser t(60);
    RoutineBoard &b = t.board();
    b.poke32(POS_X, gun_flyer::CAMERA);
    b.poke32(POS_Y, 0);
    b.poke32(POS_Z, uint32_t(k.z));
    b.poke32(SPEED, 0xC000);
    ASSERT_EQ(t.run(Kr_09AE1E, CLIMBING), k.rc);
    if (k.rc) continue;
    EXPECT_EQ(int32_t(b.peek32(VEL_Z)), k.vz);
    EXPECT_EQ(int32_t(b.peek32(POS_Z)), k.z + k.vz);
    EXPECT_EQ(b.peek32(SPEED), 0xC000u - 288) << "the motion step ran";
    EXPECT_EQ(b.peek16(0x4056E6), 0) << "drawn at depth";
  }
}

// ---- Motion ---------------------------------------------------------------------------

TEST(RisingEnemyMotion, TheDriftDiesAwayAndTheAnimationSlowsToItsFloor) {
  // The drift loses 1/32 of itself a step, rounded down: -736 has a share of -23 and leaves -713.
  // From 1 to 31 the share is 0 and the drift would never end, so it is set to 0 at once; -1 has a
  // share of -1 and ends by itself.
  const struct {
    int32_t vx, after, d;
  } cases[] = {{31, 0, 0}, {-1, 0, -1}, {32, 31, 1}, {0, 0, 0}, {-64, -62, -2}, {-736, -713, -23}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.vx);
    Riser t;
    RoutineBoard &b = t.board();
    b.poke32(VEL_X, uint32_t(k.vx));
    b.poke32(POS_X, 1000);
    b.poke32(POS_Y, 500);
    b.poke32(VEL_Y, uint32_t(-7));
    b.poke32(SPEED, 9000);
    b.poke32(ACCUM, 100);
    ASSERT_EQ(t.run(Kr_09AF82, 0x09AF82), 0);
    EXPECT_EQ(int32_t(b.peek32(VEL_X)), k.after);
    // The position moves by the drift after its loss, and the accumulator likewise grows by the
    // lowered speed: 9000 - 288 = 8712, then 100 + 8712 = 8812.
    EXPECT_EQ(int32_t(b.peek32(POS_X)), 1000 + k.after);
    EXPECT_EQ(b.peek32(POS_Y), 493u);
    EXPECT_EQ(b.peek32(SPEED), 8712u);
    EXPECT_EQ(b.peek32(ACCUM), 8812u);
    EXPECT_EQ(t.out.d[0], 8712u);
    EXPECT_EQ(int32_t(t.out.d[1]), k.d);
  }

  Riser t;
  RoutineBoard &b = t.board();
  b.poke32(SPEED, 0xC000);
  // Each step takes 288 off: 0xC000 less 142 * 288 is 8256, and the next step would give 7968 but
  // is held at 8192.
  for (int step = 1; step <= 143; step++) {
    ASSERT_EQ(t.run(Kr_09AF82, 0x09AF82), 0);
    if (step == 142) {
      EXPECT_EQ(b.peek32(SPEED), 8256u);
    }
  }
  EXPECT_EQ(b.peek32(SPEED), 8192u) << "the floor on the 143rd step";
}

// ---- At the plane -------------------------------------------------------------------

TEST(RisingEnemyPlane, ShotsCountAsHitsAndTheTopRemovesIt) {
  // The damage word 0x4005 costs 5 points, so its bit 14 is not part of the amount. Lines -199 and
  // -200 straddle the removal, and the removed enemy is still drawn in that call.
  const struct {
    int16_t screen_y;
    uint16_t damage;
    uint16_t hp_after;
    bool freed;
  } cases[] = {{40, 0, 133, false}, {40, 0x4005, 128, false}, {-199, 0, 133, false}, {-200, 0, 133, true}};
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << k.screen_y << " " << k.damage);
    Riser t;
    RoutineBoard &b = t.board();
    if (k.damage) gun_flyer::shot_everywhere(b, k.damage);
    b.poke32(POS_X, gun_flyer::CAMERA);
    b.poke32(POS_Y, uint32_t(k.screen_y * 256));
    // Without a vertical speed the motion step leaves the enemy on the line under test, which the
    // rows at the limit need.
    b.poke32(VEL_Y, 0);
    b.poke32(SPEED, 8192);
    ASSERT_EQ(t.run(Kr_09AEC4, PLANE), 0);
    EXPECT_EQ(b.peek16(HIT_POINTS), k.hp_after);
    EXPECT_EQ(b.peek8(HIT_NOW), k.damage ? 255 : 0);
    EXPECT_EQ(b.peek8(HIT_TOGGLE), k.damage ? 255 : 0);
    EXPECT_EQ(b.peek16(TYPE), k.freed ? 0 : 5);
    EXPECT_EQ(b.peek16(FLAT_FIRST + 4), k.damage ? 2 : 36) << "colour";
  }
  Riser gone;
  gun_flyer::shot_everywhere(gone.board(), 134);
  EXPECT_EQ(gone.run(Kr_09AEC4, PLANE), -1) << "destroyed: the interpreter's";
}

}  // namespace
