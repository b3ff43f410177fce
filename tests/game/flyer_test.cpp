// The flyer: its start, glide, pull-up, turn, closing-in and level-out, the
// body that ends every frame (laser damage, flash, hidden under tiles, the
// visibility box) and the box test.
#include <gtest/gtest.h>

#include <cmath>

#include "native/kr_routines.h"
#include "tests/game/depth_list_fixture.h"
#include "tests/game/gun_flyer_fixture.h"
#include "tests/game/routine_board.h"

namespace {

// Every address below is a byte offset into one 384-byte record at FLYER. Positions, velocities,
// half sizes and extents are longs, TYPE, HIT_POINTS, HEADING, PITCH and COURSE are words, and
// SPAWN_COURSE, GLIDE_FRAMES and GLIDE_DELAY are bytes. Words are stored high byte first, so
// peek8(HEADING) reads the whole 1/256 turns and HEADING + 1 the fraction.
constexpr uint32_t FLYER = 0x414208;
constexpr uint32_t TYPE = FLYER, STATE = FLYER + 4, POS_X = FLYER + 8, POS_Y = FLYER + 12, POS_Z = FLYER + 16;
constexpr uint32_t VEL_X = FLYER + 24, VEL_Y = FLYER + 28, VEL_Z = FLYER + 32;
constexpr uint32_t HALF_W = FLYER + 40, HALF_H = FLYER + 44, HIT_POINTS = FLYER + 54, HEADING = FLYER + 56;
constexpr uint32_t HIT_FLASH = FLYER + 58, LOCKS = FLYER + 60, SPAWN_COURSE = FLYER + 65, GLIDE_FRAMES = FLYER + 66;
constexpr uint32_t ATTR = FLYER + 70;
constexpr uint32_t EXTENT_X = FLYER + 96, EXTENT_Y = FLYER + 100, SPEED = FLYER + 116, LOCKED = FLYER + 120;
constexpr uint32_t GLIDE_DELAY = FLYER + 122, PITCH = FLYER + 124, COURSE = FLYER + 126, ANIM = FLYER + 368;

// A state is the address of the routine that handles it, so the value found in STATE after a call
// tells which routine takes the next frame.
constexpr uint32_t START = 0x05A938, GLIDE = 0x05A9C6, PULL_UP = 0x05AA3A, TURN = 0x05AAE4;
constexpr uint32_t CLOSING = 0x05ABA0, LEVEL_OUT = 0x05AC92;
constexpr uint32_t SINE = 0x9EF6, SCROLL_DY = 0x4056B4;
constexpr uint32_t PLAYFIELD_3 = 0x616000;
constexpr uint32_t LASER_1 = 0x40C600;

class Flyer : public ::testing::Test {
 protected:
  // The order matters: the quiet world comes first, then the tables and the cleared record, and
  // the single fields last, as a later fill would wipe them.
  void SetUp() override {
    gun_flyer::quiet_world(b);
    // Whole sine curve with the cosine's quarter turn after it.
    for (int a = 0; a < 320; a++)
      b.rom16(SINE + 2 * uint32_t(a), uint16_t(int16_t(std::lround(16384 * std::sin(a * M_PI / 128)))));
    // All sixteen words are equal, so no expected value depends on which of them a routine picks.
    for (uint32_t r = 0; r < 16; r++) b.rom16(0x05B1EA + 2 * r, 0x100);
    // Animation script 5 and draw routine 6 for the set-up.
    b.rom32(0x047EEC + 4 * 5, 0x051000);
    // The pull-up test finds this long at ANIM + 8, the 2 after it at ANIM + 2, and the script
    // pointer at ANIM + 4 moved past both, to 0x051006.
    b.rom32(0x051000, 0x0C3000);
    b.rom16(0x051004, 2);
    b.rom16(0x051006, 7);
    b.rom16(0x051008, 0xFFFF);
    b.rom32(0x047ECC + 4 * 6, 0x029BD8);
    b.fill(PLAYFIELD_3, 0x2000, 0);
    // The scroll is not zero, so that a move which adds it differs from one which does not: the
    // glide ends at y = 48 + 32, the level-out at y = 0.
    b.poke32(SCROLL_DY, 0x20);

    b.fill(FLYER, 384, 0);
    b.poke16(TYPE, 50);
    b.poke16(FLYER + 2, 1);  // odd: the ground layer skips this frame
    b.poke16(HIT_POINTS, 47);
    b.poke16(HIT_FLASH, 0xFFFF);
    b.poke32(POS_Z, 0x80000);
    // The largest positive extents keep the box test from freeing the record in tests about
    // something else.
    b.poke32(EXTENT_X, 0x7FFFFFFF);
    b.poke32(EXTENT_Y, 0x7FFFFFFF);
    b.poke32(SPEED, 768);
    // The record set up as the glide's end leaves it.
    b.poke16(ANIM, 0xFFFF);
    b.poke16(ANIM + 2, 2);
    b.poke32(ANIM + 4, 0x051006);
    b.poke32(ANIM + 8, 0x0C3000);
    b.poke32(ANIM + 12, 0x029BD8);
  }
  // Runs one frame of fn with A4 on the record. STATE is written before the call, so what is read
  // there afterwards is the routine's own choice. The result is 0 when the native code finished
  // the frame and -1 when it left the frame to the interpreter.
  int run(tvn_native_fn fn, uint32_t state) {
    b.poke32(STATE, state);
    depth_list::place(b, -1);
    tvn_ctx_t c = b.context(state);
    c.a[4] = FLYER;
    return b.call(fn, c).rc;
  }
  // The body sprite is the last depth request of the frame.
  uint16_t last_sprite_colour() {
    const int16_t n = int16_t(b.peek16(depth_list::COUNT));
    return b.peek16(depth_list::request_at(int16_t(n - 1)) + 4);
  }
  RoutineBoard b;
};

// ---- Start and glide ------------------------------------------------------------------

TEST_F(Flyer, TheStartSetsUpAndGlidesInTheSameFrame) {
  // The two heights lie on either side of the plane at 0x10000. A larger z is lower, and there the
  // attribute gains 128: 52 becomes 180. Both shift down to the same z >> 8 = 256, so the extents
  // expected below are equal.
  const struct {
    int32_t z;
    uint16_t attr;
  } cases[] = {{0x10000, 52}, {0x10001, 180}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.z);
    b.poke32(POS_Z, uint32_t(k.z));
    b.poke32(POS_X, 0);
    b.poke32(POS_Y, 0);
    b.poke32(VEL_Y, 0x1234);
    b.poke8(SPAWN_COURSE, 0x40);
    b.poke8(GLIDE_FRAMES, 3);
    b.poke32(EXTENT_X, 0);
    ASSERT_EQ(run(Kr_05A938, START), 0);
    EXPECT_EQ(b.peek32(STATE), GLIDE);
    EXPECT_EQ(b.peek16(ATTR), k.attr);
    EXPECT_EQ(b.peek32(HALF_W), 4096u);
    EXPECT_EQ(b.peek32(HALF_H), 4096u);
    EXPECT_EQ(b.peek16(HIT_POINTS), 47);
    // The spawn byte becomes the high byte of the course: 0x40, a quarter turn, gives 0x4000.
    EXPECT_EQ(b.peek16(COURSE), 0x4000);
    EXPECT_EQ(b.peek16(HEADING), 0x4000);
    EXPECT_EQ(b.peek16(PITCH), 0);
    // Depth divisor (z >> 8) + 256 = 512.
    EXPECT_EQ(b.peek32(EXTENT_X), 512u * 184 + 4096);
    EXPECT_EQ(b.peek32(EXTENT_Y), (512u * 5 / 8 + 24) << 8);
    // One glide frame along course 0x40 (straight down the screen).
    EXPECT_EQ(b.peek8(GLIDE_DELAY), 2);
    EXPECT_EQ(int32_t(b.peek32(VEL_X)), 0);
    EXPECT_EQ(int32_t(b.peek32(VEL_Y)), 768 >> 4);
    EXPECT_EQ(b.peek32(POS_Y), uint32_t(48 + 0x20)) << "with the ground scroll";
  }
}

TEST_F(Flyer, NoGlideFramesStartsThePullUpAtOnce) {
  b.poke8(GLIDE_FRAMES, 0);
  b.poke8(SPAWN_COURSE, 0);
  // Speed and animation are cleared first, so the values checked below must come from the routine
  // and not from SetUp.
  b.poke32(SPEED, 0);
  b.fill(ANIM, 16, 0);
  ASSERT_EQ(run(Kr_05A938, START), 0);
  EXPECT_EQ(b.peek32(STATE), PULL_UP);
  EXPECT_EQ(b.peek16(PITCH), 384);
  EXPECT_EQ(b.peek32(SPEED), 768u) << "set to 768, and pitch 0 keeps it";
  EXPECT_EQ(b.peek16(ANIM), 0) << "set up at -1, stepped once";
  EXPECT_EQ(b.peek32(ANIM + 4), 0x051006u);
  EXPECT_EQ(b.peek32(ANIM + 8), 0x0C3000u);
  EXPECT_EQ(b.peek16(ANIM + 2), 2);
  EXPECT_EQ(b.peek32(ANIM + 12), 0x029BD8u);
}

// ---- Pull-up and turn --------------------------------------------------------------------

TEST_F(Flyer, ThePullUpTakes42FramesAndTheTurnRunsInThe43rd) {
  // A frame adds 384 to the pitch. After 42 frames it is 16128, still below 0x4000 (16384). The
  // 43rd would reach 16512, so the pitch is held at 0x4000 and the turn runs in the same call.
  b.poke16(PITCH, 0);
  b.poke16(COURSE, 0x2000);
  int calls = 0;
  b.poke32(STATE, PULL_UP);
  // The limit of 100 calls ends the loop should the state never change.
  while (b.peek32(STATE) == PULL_UP && calls < 100) {
    ASSERT_EQ(run(Kr_05AA3A, PULL_UP), 0) << calls;
    calls++;
  }
  EXPECT_EQ(calls, 43);
  EXPECT_EQ(b.peek32(STATE), TURN);
  EXPECT_EQ(b.peek16(PITCH), 0x4000);
  EXPECT_EQ(b.peek16(COURSE), 0x2000 + 1024) << "the turn's first frame";
}

TEST_F(Flyer, TheTurnTakes32FramesForAnySpawnCourse) {
  // 32 steps of 1024 make 0x8000, half a turn, and the 33rd call hands over to the closing-in. The
  // heading is then the spawn course turned round modulo 256: 0x37 gives 0xB7 and 0xFF gives 0x7F.
  for (uint8_t spawn : {0x00, 0x37, 0x80, 0xFF}) {
    SCOPED_TRACE(int(spawn));
    b.poke8(SPAWN_COURSE, spawn);
    b.poke16(COURSE, uint16_t(spawn << 8));
    b.poke16(PITCH, 0x4000);
    b.poke32(POS_Z, 0x80000);
    b.poke32(STATE, TURN);
    int calls = 0;
    while (b.peek32(STATE) == TURN && calls < 100) {
      ASSERT_EQ(run(Kr_05AAE4, TURN), 0) << calls;
      calls++;
    }
    EXPECT_EQ(calls, 33);
    EXPECT_EQ(b.peek32(STATE), CLOSING);
    EXPECT_EQ(b.peek8(HEADING), uint8_t(spawn - 128));
    EXPECT_EQ(b.peek8(HEADING + 1), 0);
  }
}

// ---- Closing in and level-out ---------------------------------------------------------------

TEST_F(Flyer, TheArrivalAndTheShallowLevelOutAreTheInterpreters) {
  // Both limits are inclusive: at 14080 or 256 the routine gives up, one unit further it runs.
  // Zero vertical speed and pitch keep z on the value under test.
  const struct {
    tvn_native_fn fn;
    uint32_t state;
    int32_t z;
    int rc;
  } cases[] = {
      {Kr_05ABA0, CLOSING, 14080, -1}, {Kr_05ABA0, CLOSING, 14081, 0},
      {Kr_05AC92, LEVEL_OUT, 256, -1}, {Kr_05AC92, LEVEL_OUT, 257, 0},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << k.state << " " << k.z);
    b.poke32(POS_Z, uint32_t(k.z));
    b.poke32(VEL_Z, 0);
    b.poke16(PITCH, 0);
    EXPECT_EQ(run(k.fn, k.state), k.rc);
  }
}

TEST_F(Flyer, ThePitchComesBackTo0) {
  // The level-out tests the high byte before it takes 336 off. 0x0200 leaves 176, 0x0100 would
  // leave -80 and becomes 0, and 0x00FF is not touched at all.
  const struct {
    tvn_native_fn fn;
    uint32_t state;
    uint16_t pitch, after;
  } cases[] = {
      {Kr_05AC92, LEVEL_OUT, 0x0200, 0x0200 - 336},
      {Kr_05AC92, LEVEL_OUT, 0x0100, 0},   // below 0: 0
      {Kr_05AC92, LEVEL_OUT, 0x00FF, 0x00FF},  // high byte 0: kept
      {Kr_05ABA0, CLOSING, 0x8000, 0},     // bit 7 of the high byte after the draw
      {Kr_05ABA0, CLOSING, 0x7F00, 0x7F00},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << k.state << " " << k.pitch);
    b.poke32(POS_Z, 0x40000);
    b.poke16(PITCH, k.pitch);
    ASSERT_EQ(run(k.fn, k.state), 0);
    EXPECT_EQ(b.peek16(PITCH), k.after);
  }
}

TEST_F(Flyer, TheLevelOutMovesWithoutTheGroundScroll) {
  b.poke32(POS_Z, 0x40000);
  b.poke16(PITCH, 0);
  b.poke16(COURSE, 0);
  b.poke32(SPEED, 768);
  b.poke32(VEL_Z, 0);
  b.poke32(POS_X, 0);
  b.poke32(POS_Y, 0);
  ASSERT_EQ(run(Kr_05AC92, LEVEL_OUT), 0);
  EXPECT_EQ(b.peek32(VEL_X), 768u) << "256 x 768 >> 8";
  EXPECT_EQ(b.peek32(POS_X), 768u);
  EXPECT_EQ(b.peek32(POS_Y), 0u);
  EXPECT_EQ(b.peek16(HEADING), 0);
}

// ---- Body ------------------------------------------------------------------------------------

TEST_F(Flyer, OnlyBelowThePlaneTheTilesCanHideItFromTheLockOn) {
  // LOCKED starts at 0 and must turn 1 when a held lock can see the flyer, so a 0 afterwards means
  // that the tiles hid it.
  const struct {
    int32_t z;
    uint8_t tiles;
    uint16_t attr;
    uint16_t locked;
  } cases[] = {
      {0x10000, 1, 52, 1},   // on the plane: no probe
      {0x10001, 1, 180, 0},  // below, under drawn tiles: hidden
      {0x10001, 0, 180, 1},  // below, open ground
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << k.z << " " << int(k.tiles));
    b.fill(PLAYFIELD_3, 0x2000, k.tiles);
    b.poke32(POS_Z, uint32_t(k.z));
    b.poke32(VEL_Z, 0);
    b.poke8(GLIDE_DELAY, 5);
    b.poke32(LOCKS, 0x01000000);
    b.poke16(LOCKED, 0);
    ASSERT_EQ(run(Kr_05A9C6, GLIDE), 0);
    EXPECT_EQ(b.peek16(ATTR), k.attr);
    EXPECT_EQ(b.peek16(LOCKED), k.locked);
  }
}

TEST_F(Flyer, ALaserHitFlashesTheSpriteForOneFrame) {
  // A hit needs all three: the targetable flag, the lock bit of this laser in LOCKS, and the
  // laser's own word at + 72.
  b.poke8(gun_flyer::TARGETABLE, 1);
  b.poke32(LOCKS, 0x01000000);
  b.poke16(LASER_1 + 72, 1);
  b.poke8(GLIDE_DELAY, 5);
  ASSERT_EQ(run(Kr_05A9C6, GLIDE), 0);
  EXPECT_EQ(b.peek16(HIT_POINTS), 47 - 16);
  EXPECT_EQ(last_sprite_colour(), 2);
  EXPECT_EQ(int16_t(b.peek16(HIT_FLASH)), 0);

  // The second frame keeps the record as the first left it. HIT_FLASH goes from 0 back to -1, its
  // resting value, and the colour returns to the attribute.
  b.poke16(LASER_1 + 72, 0);
  ASSERT_EQ(run(Kr_05A9C6, GLIDE), 0);
  EXPECT_EQ(last_sprite_colour(), 180) << "below the plane";
  EXPECT_EQ(int16_t(b.peek16(HIT_FLASH)), -1);
}

TEST_F(Flyer, ALaserHitBelowZeroHitPointsGivesUp) {
  b.poke8(gun_flyer::TARGETABLE, 1);
  b.poke32(LOCKS, 0x01000000);
  b.poke16(LASER_1 + 72, 1);
  b.poke8(GLIDE_DELAY, 5);
  // A hit takes 16 points: 16 leaves 0, which still counts as alive, while 15 leaves -1 and the
  // native routine gives up.
  for (uint16_t hp : {uint16_t(16), uint16_t(15)}) {
    SCOPED_TRACE(hp);
    b.poke16(HIT_POINTS, hp);
    EXPECT_EQ(run(Kr_05A9C6, GLIDE), hp == 16 ? 0 : -1);
  }
}

TEST_F(Flyer, LeavingTheBoxFreesTheRecordAndItsLocks) {
  // The edge itself is inside on both sides. Being freed is a normal end of the frame, so the
  // result is 0 in all four cases and TYPE 0 marks the free record.
  const struct {
    int32_t x;
    uint16_t type;
  } cases[] = {{0x3000, 50}, {0x3001, 0}, {-0x3000, 50}, {-0x3001, 0}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.x);
    b.poke16(TYPE, 50);
    b.poke32(EXTENT_X, 0x3000);
    b.poke32(POS_X, uint32_t(k.x));
    b.poke32(VEL_X, 0);
    b.poke8(GLIDE_DELAY, 5);
    b.poke16(COURSE, 0x4000);  // moving along y only
    // Bit 1 of the top byte stands for the laser record 448 bytes after LASER_1, whose byte at +
    // 74 must become 255 when the lock is dropped.
    b.poke32(LOCKS, 0x02000000);
    b.poke8(LASER_1 + 448 + 74, 0);
    ASSERT_EQ(run(Kr_05A9C6, GLIDE), 0);
    EXPECT_EQ(b.peek16(TYPE), k.type);
    EXPECT_EQ(b.peek32(LOCKS), k.type ? 0x02000000u : 0u);
    EXPECT_EQ(b.peek8(LASER_1 + 448 + 74), k.type ? 0 : 255) << "laser 1 of player 1 let go";
  }
}

TEST_F(Flyer, TheBoxTestComparesTheMagnitudes) {
  // D0 returns 0 for inside and 1 for outside. D1 comes back with the signed y, not the magnitude
  // that was compared.
  const struct {
    int32_t x, y;
    uint32_t d0, d1;
  } cases[] = {
      {0x3000, 0x2000, 0, 0x2000},
      {0x3001, 0, 1, 0},
      {-0x3000, -0x2000, 0, uint32_t(-0x2000)},
      {-0x3001, 0, 1, 0},
      {0, 0x2001, 1, 0x2001},
      {0, -0x2001, 1, uint32_t(-0x2001)},
      {int32_t(0x80000000), 0, 0, 0},  // NEG leaves it negative: inside
  };
  b.poke32(EXTENT_X, 0x3000);
  b.poke32(EXTENT_Y, 0x2000);
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << k.x << " " << k.y);
    tvn_ctx_t c = b.context(0x05B18A);
    c.a[4] = FLYER;
    c.d[0] = uint32_t(k.x);
    c.d[1] = uint32_t(k.y);
    ASSERT_EQ(b.call(Kr_05B18A, c).rc, 0);
    EXPECT_EQ(c.d[0], k.d0);
    EXPECT_EQ(c.d[1], k.d1);
    EXPECT_EQ(c.a[7], TEST_STACK);
  }
}

}  // namespace
