// The objects fixed to the zoomed ground layer: set-up by variant, the plain
// objects' screen limits and hits, the hatch's opening and spawns, the
// short-lived piece and its remains.
#include <gtest/gtest.h>

#include "native/kr_routines.h"
#include "tests/game/ground_vehicle_fixture.h"

namespace {

using ground_vehicle::REC;
using ground_vehicle::Vehicle;

// STATE holds the address of the routine that runs the object; the tests tell a plain object, a
// hatch and remains apart by it.
constexpr uint32_t TYPE = REC, STATE = REC + 4, POS_X = REC + 8, POS_Y = REC + 12, POS_Z = REC + 16;
constexpr uint32_t GROUND_Y = REC + 20, SCREEN_X = REC + 36, SCREEN_Y = REC + 38, HIT_POINTS = REC + 54;
constexpr uint32_t LOCKS = REC + 60, SLOT = REC + 66, VARIANT = REC + 67, ATTR = REC + 70;
constexpr uint32_t LAYER_X = REC + 72, LAYER_Y = REC + 74, SPRITE = REC + 96, REQUEST = REC + 100;
constexpr uint32_t ROW_LAST = REC + 104, TIMER = REC + 112;

constexpr uint32_t ROWS = 0x09A670, SPAWN_BYTES = 0x09A8FC;
constexpr uint32_t PLAIN = 0x09A78A, HATCH = 0x09A870, REMAINS = 0x09A95A;
constexpr uint32_t REQUEST_A = 0x02A454, REQUEST_B = 0x02A494;
constexpr uint32_t DRAW_A = 0x032652, DRAW_B = 0x0323F6;  // the two requests' draw routines
constexpr uint32_t CAMERA_Y = 0x1000, SCROLL_DY = 0x4056B4;
constexpr uint32_t LAYER_SCALE = 0x403F04, LAYER_ORIGIN_Y = 0x403F00;
// The range holds (0x418A08 - 0x414208) / 384 = 48 records.
constexpr uint32_t LAST_ENEMIES = 0x414208, LAST_ENEMIES_END = 0x418A08, ENEMY_TOGGLE = 0x40E209;
constexpr uint32_t ENEMY_ROUTINES = 0x3904C;

// A ground object at layer point (x, y) (scale 0, no layer offsets: also its
// screen point), its row and spawn bytes in ROM.
struct Ground : Vehicle {
  // The record starts with a colour and a sprite that none of the rows below contain, so the
  // set-up checks pass only if both were replaced.
  Ground(int16_t x = 40, int16_t y = 60) : Vehicle(x, y) {
    RoutineBoard &r = board();
    r.poke16(LAYER_X, uint16_t(x));
    r.poke16(LAYER_Y, uint16_t(y));
    r.poke16(ATTR, 44);
    r.poke32(SPRITE, 0xC5000);
    r.poke32(REQUEST, REQUEST_A);
    // A row is a word and then three longs at offsets 2, 6 and 10, with values that show which row
    // was read. Rows 6 and 7 are filled too, so a refusal of those variants does not come from
    // missing data.
    for (uint8_t v = 0; v < 8; v++) {
      const uint32_t row = ROWS + 16 * v;
      r.rom16(row, uint16_t(50 + v));
      r.rom32(row + 2, 0xC6000 + 0x100 * v);
      r.rom32(row + 6, v == 5 ? REQUEST_B : REQUEST_A);
      r.rom32(row + 10, 0x11110000 + v);
    }
    for (uint8_t k = 0; k < 4; k++) r.rom8(SPAWN_BYTES + k, uint8_t(0x21 + k));
  }
  // Every last enemy record but `free` in use, the search upward.
  void one_free_enemy(uint32_t free) {
    RoutineBoard &r = board();
    // A zero first word marks a record as free. With a single one left, a test knows in advance
    // where a spawned child must land.
    for (uint32_t a = LAST_ENEMIES; a < LAST_ENEMIES_END; a += 384) r.poke16(a, a == free ? 0 : 1);
    r.poke8(ENEMY_TOGGLE, 0xFF);
    r.rom32(ENEMY_ROUTINES + 4 * 66, 0x07A000);
  }
};

// ---- Set-up ---------------------------------------------------------------------

TEST(ZoomedGroundSetUp, TakesItsRowAndStateByVariant) {
  const struct {
    uint8_t variant;
    uint32_t state, draw;
  } cases[] = {{0, PLAIN, DRAW_A}, {1, PLAIN, DRAW_A}, {2, HATCH, DRAW_A},
               {3, HATCH, DRAW_A}, {4, PLAIN, DRAW_A}, {5, PLAIN, DRAW_B}};
  for (const auto &k : cases) {
    SCOPED_TRACE(int(k.variant));
    Ground g;
    RoutineBoard &b = g.board();
    b.poke8(VARIANT, k.variant);
    b.poke8(SLOT, 2);
    // Set-up must leave the timer's 0x5555 for a plain object and replace it with 0xFFFF for a
    // hatch. The three longs and the hit points below are stale values that must end as zero.
    b.poke16(TIMER, 0x5555);
    b.poke32(REC + 24, 7), b.poke32(REC + 28, 7), b.poke32(REC + 32, 7);
    b.poke16(HIT_POINTS, 9);
    ASSERT_EQ(g.run(Kr_09A6EE, 0x09A6EE), 0);
    const uint32_t row = ROWS + 16 * k.variant;
    EXPECT_EQ(b.peek32(STATE), k.state);
    EXPECT_EQ(b.peek16(ATTR), 50 + k.variant);
    EXPECT_EQ(b.peek32(SPRITE), 0xC6000u + 0x100 * k.variant);
    EXPECT_EQ(b.peek32(ROW_LAST), 0x11110000u + k.variant) << row;
    EXPECT_EQ(b.peek16(HIT_POINTS), 0);
    EXPECT_EQ(b.peek32(REC + 24) | b.peek32(REC + 28) | b.peek32(REC + 32), 0u);
    EXPECT_EQ(b.peek16(TIMER), k.state == HATCH ? 0xFFFF : 0x5555);
    // Variants 0 and 1 leave their ground y in the stage's scratch slots.
    if (k.variant < 2) {
      EXPECT_EQ(b.peek32((k.variant ? 0x40E8F6 : 0x40E8E6) + 8), 60u);
    }
    // First frame: drawn with the row's request, lock-on tail.
    ASSERT_EQ(g.requests(), 1u);
    EXPECT_EQ(g.request(0).draw, k.draw);
    EXPECT_EQ(g.request(0).colour, 50 + k.variant);
    EXPECT_EQ(b.peek32(POS_Y), 60u - CAMERA_Y);
    EXPECT_EQ(b.peek16(SCREEN_X), 40);
    EXPECT_EQ(b.peek16(SCREEN_Y), 60);
    EXPECT_EQ(uint16_t(g.out.d[2]), 3) << "lock size";
  }
}

// The layer point is the x, and the ground y less the origin, each divided by the scale as signed
// numbers: 400 / 4 = 100 and 800 / 4 = 200. Scale 0 skips the division, so 0x12345 gives its low
// word 0x2345. With 0x7FFFF / 2 = 262143 the quotient does not fit a word, and the low word of the
// undivided x is expected.
TEST(ZoomedGroundSetUp, ProjectsOntoTheLayer) {
  const struct {
    uint16_t scale;
    int32_t x, ground_y, origin;
    uint16_t layer_x, layer_y;
  } cases[] = {
      {0, 0x12345, 0x20060, 0x20000, 0x2345, 0x60},     // undivided: the low words
      {4, 400, 0x1000 + 800, 0x1000, 100, 200},
      {2, 0x7FFFF, 100, 0, 0xFFFF, 50},                 // x overflows: kept
      {3, -300, -3000, 0, uint16_t(-100), uint16_t(-1000)},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.scale);
    Ground g;
    RoutineBoard &b = g.board();
    b.poke8(VARIANT, 4);
    b.poke16(LAYER_SCALE, k.scale);
    b.poke32(LAYER_ORIGIN_Y, uint32_t(k.origin));
    b.poke32(POS_X, uint32_t(k.x));
    b.poke32(GROUND_Y, uint32_t(k.ground_y));
    ASSERT_EQ(g.run(Kr_09A6EE, 0x09A6EE), 0);
    EXPECT_EQ(b.peek16(LAYER_X), k.layer_x);
    EXPECT_EQ(b.peek16(LAYER_Y), k.layer_y);
  }
}

// A return of -1 means the native routine declines the frame. Variant 4 sets up normally in the
// tests above, so the hit, or the row's request that matches neither known address, is what causes
// it here.
TEST(ZoomedGroundSetUp, GivesUpOnVariantsSixAndSevenAHitAndAnUnknownRequest) {
  for (uint8_t v : {6, 7}) {
    Ground g;
    g.board().poke8(VARIANT, v);
    EXPECT_EQ(g.run(Kr_09A6EE, 0x09A6EE), -1) << int(v);
  }
  Ground hit;
  hit.board().poke8(VARIANT, 4);
  hit.laser_strike();
  EXPECT_EQ(hit.run(Kr_09A6EE, 0x09A6EE), -1);

  Ground other;
  other.board().poke8(VARIANT, 4);
  other.board().rom32(ROWS + 16 * 4 + 6, 0x02A4D4);
  EXPECT_EQ(other.run(Kr_09A6EE, 0x09A6EE), -1);
}

// The limit is exact: at -183 the object stays, at -184 its record is freed and its locks are
// cleared. Both cases return 0, since set-up handles leaving by itself, while the plain routines
// below return -1 past their limits.
TEST(ZoomedGroundSetUp, AboveTheTopReleasesAndFrees) {
  for (int16_t y : {-183, -184}) {
    SCOPED_TRACE(y);
    Ground g(40, y);
    RoutineBoard &b = g.board();
    b.poke8(VARIANT, 0);
    const bool gone = y < -183;
    if (gone) b.poke8(LOCKS, 1);  // player 1's laser 0 locked, not striking
    ASSERT_EQ(g.run(Kr_09A6EE, 0x09A6EE), 0);
    EXPECT_EQ(b.peek16(TYPE), gone ? 0 : 5);
    EXPECT_EQ(b.peek8(ground_vehicle::LASER_1_RELEASE), gone ? 255 : b.peek8(ground_vehicle::LASER_1_RELEASE));
    if (gone) {
      EXPECT_EQ(b.peek32(LOCKS), 0u);
    }
  }
}

// ---- Plain objects ----------------------------------------------------------------

TEST(ZoomedGroundPlain, KeepsOnScreenToItsLimitAndLeavesTheRestToTheInterpreter) {
  // The two routines differ in limit and lock size: 0x09A78A runs down to -183 with size 3,
  // 0x09A820 down to -215 with size 4. One step further returns -1, and then no results are
  // checked.
  const struct {
    tvn_native_fn fn;
    uint32_t entry;
    int16_t y;
    int rc;
    uint16_t size;
  } cases[] = {
      {Kr_09A78A, PLAIN, -183, 0, 3},  {Kr_09A78A, PLAIN, -184, -1, 0},
      {Kr_09A820, 0x09A820, -215, 0, 4}, {Kr_09A820, 0x09A820, -216, -1, 0},
      {Kr_09A820, 0x09A820, 100, 0, 4},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.y);
    Ground g(40, k.y);
    RoutineBoard &b = g.board();
    b.poke32(REQUEST, REQUEST_B);  // not read: always the first request
    ASSERT_EQ(g.run(k.fn, k.entry), k.rc);
    if (k.rc) continue;
    EXPECT_EQ(g.request(0).draw, DRAW_A);
    EXPECT_EQ(b.peek32(POS_Y), uint32_t(k.y) - CAMERA_Y);
    EXPECT_EQ(int16_t(b.peek16(SCREEN_Y)), k.y);
    EXPECT_EQ(uint16_t(g.out.d[2]), k.size);
  }
  Ground hit;
  hit.laser_strike();
  EXPECT_EQ(hit.run(Kr_09A78A, PLAIN), -1) << "a lock-on hit is the interpreter's";
}

// ---- Hatch --------------------------------------------------------------------------

TEST(ZoomedGroundHatch, OpensNearTheTopOrWhenLockedOn) {
  // Either of two rules opens the hatch: a lock while the screen y is under 60, or a screen y of
  // -48 or less without any lock. The cases sit on both sides of each limit.
  const struct {
    int16_t y;
    bool locked, opens;
  } cases[] = {{59, true, true}, {60, true, false}, {-47, false, false},
               {-48, false, true}, {0, false, false}, {0, true, true}};
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << k.y << (k.locked ? " locked" : ""));
    // The layer y of 100 differs from the SCREEN_Y stored below, so the results show that the
    // hatch decides by the stored position and not by the one it computes in this frame.
    Ground g(40, 100);
    RoutineBoard &b = g.board();
    g.one_free_enemy(LAST_ENEMIES + 384);
    b.poke16(SCREEN_Y, uint16_t(k.y));
    b.poke16(TIMER, 0xFFFF);
    b.poke32(STATE, HATCH);
    if (k.locked) b.poke8(LOCKS + 2, 4);
    ASSERT_EQ(g.run(Kr_09A870, HATCH), 0);
    // 0xFFFF stands for a closed hatch. Opening starts the count at 0, spawns at once and steps on
    // to 8, all in the same frame.
    EXPECT_EQ(b.peek16(TIMER), k.opens ? 8 : 0xFFFF);
    EXPECT_EQ(b.peek16(LAST_ENEMIES + 384), k.opens ? 66 : 0);
    EXPECT_EQ(b.peek32(STATE), HATCH);
  }
}

TEST(ZoomedGroundHatch, SpawnsOnItsSideAtTheWholeStepsAndEndsSpent) {
  // The open hatch counts up by 8 a frame and spawns at 0 and 256; from 512 it goes to 0xFFFE and
  // stays there, spent. Variant 2 puts the child 6144 to the positive side in x, variant 3 to the
  // negative. The spawn byte's index is 2 * (variant - 2) + timer / 256, so variant 3 at 256 takes
  // byte 3, which is 0x24.
  const struct {
    uint8_t variant;
    uint16_t timer, after;
    bool spawns;
    int32_t dx;
    uint8_t param;
  } cases[] = {
      {2, 0, 8, true, 6144, 0x21},  {2, 256, 264, true, 6144, 0x22}, {3, 0, 8, true, -6144, 0x23},
      {3, 256, 264, true, -6144, 0x24}, {2, 8, 16, false, 0, 0},    {2, 504, 512, false, 0, 0},
      {2, 512, 0xFFFE, false, 0, 0}, {2, 0xFFFE, 0xFFFE, false, 0, 0},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << int(k.variant) << " " << k.timer);
    Ground g(40, 100);
    RoutineBoard &b = g.board();
    const uint32_t child = LAST_ENEMIES + 2 * 384;
    g.one_free_enemy(child);
    b.poke8(VARIANT, k.variant);
    b.poke16(TIMER, k.timer);
    b.poke32(POS_X, 0x10000);
    b.poke32(POS_Y, 0x20000);
    b.poke32(POS_Z, 0x300);
    ASSERT_EQ(g.run(Kr_09A870, HATCH), 0);
    EXPECT_EQ(b.peek16(TIMER), k.after);
    if (!k.spawns) {
      EXPECT_EQ(b.peek16(child), 0);
      continue;
    }
    EXPECT_EQ(b.peek16(child), 66);
    EXPECT_EQ(b.peek32(child + 4), 0x07A000u);
    EXPECT_EQ(b.peek32(child + 8), uint32_t(0x10000 + k.dx));
    EXPECT_EQ(b.peek32(child + 12), 0x20000u);
    EXPECT_EQ(b.peek32(child + 16), 0x400u);
    EXPECT_EQ(b.peek32(child + 64), k.param);
    EXPECT_EQ(b.peek16(child + 36), 2047);
  }
}

TEST(ZoomedGroundHatch, AHitOrTheTopOnlyEndsTheFrame) {
  Ground hit;
  // With a spent timer no spawn can interfere, which leaves drawing and lock-on as the things
  // under test.
  hit.board().poke16(TIMER, 0xFFFE);
  hit.laser_strike();
  ASSERT_EQ(hit.run(Kr_09A870, HATCH), 0);
  EXPECT_EQ(hit.requests(), 0u) << "not drawn";
  EXPECT_EQ(hit.board().peek16(SCREEN_Y), 60) << "not lock-on tested";

  Ground top(40, -184);
  top.board().poke16(TIMER, 0xFFFE);
  ASSERT_EQ(top.run(Kr_09A870, HATCH), 0);
  EXPECT_EQ(top.requests(), 1u);
  EXPECT_EQ(top.board().peek16(TYPE), 5) << "the hatch stays";
  EXPECT_NE(uint16_t(top.out.d[2]), 3) << "no lock-on";
}

// ---- Piece and remains ----------------------------------------------------------

TEST(ZoomedGroundPiece, DrawsWithItsRequestUntilItTurnsIntoRemains) {
  // The timer byte is counted down first, and the piece ends when the result is negative as a
  // signed byte. So 0 becomes 0xFF and ends, 0x81 becomes 0x80 and ends, but 0x80 becomes 0x7F and
  // lives on.
  const struct {
    uint8_t timer;
    uint32_t request, draw;
    bool ends;
  } cases[] = {{1, REQUEST_A, DRAW_A, false}, {0x80, REQUEST_B, DRAW_B, false},
               {0, REQUEST_B, DRAW_B, true}, {0x81, REQUEST_A, DRAW_A, true}};
  for (const auto &k : cases) {
    SCOPED_TRACE(int(k.timer));
    Ground g(40, 60);
    RoutineBoard &b = g.board();
    b.poke32(STATE, 0x09ABC0);
    b.poke8(TIMER, k.timer);
    b.poke32(REQUEST, k.request);
    // Marker values: they show whether the routine recomputed the position or wrote a screen y.
    b.poke32(POS_Y, 0x777);
    b.poke16(SCREEN_Y, 0x1234);
    ASSERT_EQ(g.run(Kr_09ABC0, 0x09ABC0), 0);
    ASSERT_EQ(g.requests(), 1u);
    EXPECT_EQ(g.request(0).draw, k.draw);
    EXPECT_EQ(b.peek16(SCREEN_Y), 0x1234) << "no screen position kept";
    if (k.ends) {
      // The piece counts in the byte at TIMER, the remains in the whole word, so the change of
      // state has to write all 16 bits.
      EXPECT_EQ(b.peek16(TIMER), 30);
      EXPECT_EQ(b.peek32(STATE), REMAINS);
      EXPECT_EQ(b.peek32(POS_Y), 0x777u) << "not recomputed on the last frame";
    } else {
      EXPECT_EQ(b.peek8(TIMER), uint8_t(k.timer - 1));
      EXPECT_EQ(b.peek32(STATE), 0x09ABC0u);
      EXPECT_EQ(b.peek32(POS_Y), 60u - CAMERA_Y);
    }
  }
  Ground other;
  other.board().poke32(REQUEST, 0x02A4D4);
  EXPECT_EQ(other.run(Kr_09ABC0, 0x09ABC0), -1);
}

TEST(ZoomedGroundPiece, RemainsDriftThenAreFreed) {
  // The test for the end comes after the count: 1 becomes 0 and still drifts, 0 becomes 0xFFFF and
  // frees the record. Remains started at 30 therefore drift for 30 frames and go on the next. A
  // living one moves with the scroll, 1000 - 24 = 976; on the freeing frame the position is left
  // alone.
  const struct {
    uint16_t timer;
    bool freed;
  } cases[] = {{30, false}, {1, false}, {0, true}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.timer);
    Ground g;
    RoutineBoard &b = g.board();
    b.poke16(TIMER, k.timer);
    b.poke32(POS_Y, 1000);
    b.poke32(SCROLL_DY, uint32_t(-24));
    ASSERT_EQ(g.run(Kr_09A95A, REMAINS), 0);
    EXPECT_EQ(b.peek16(TIMER), uint16_t(k.timer - 1));
    EXPECT_EQ(b.peek16(TYPE), k.freed ? 0 : 5);
    EXPECT_EQ(b.peek32(POS_Y), k.freed ? 1000u : 976u);
    EXPECT_EQ(g.requests(), 0u);
  }
}

}  // namespace
