// What collecting an item pays: 1000 points below full power, else the
// rising chain bonus with its floating figure, for the ordinary item and
// both players' laser item.
#include <gtest/gtest.h>

#include "native/kr_routines.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"

namespace {

// Arrays here are indexed by player number, 0 or 1, so 1 - player names the one who must not be
// paid.
constexpr uint32_t PLAYER[2] = {0x404B14, 0x404C14};
constexpr uint32_t KILL_TALLY = 0x4038CE, CHAIN_POINTS = 0x28312;
constexpr uint32_t GAME_FLAGS = 0x4022E4, IN_GAME[2] = {0x4022E6, 0x4022E8}, SCORE[2] = {0x4022EA, 0x4022EE};
constexpr uint32_t POPUPS = 0x405458;
// This is the second of the 64-byte item slots, which start at 0x405044.
constexpr uint32_t SLOT = 0x405084;

// A game in play for both players with zero scores, the chain points in
// ROM, every figure slot free, the item at (0x12300, -0x4500).
void award_board(RoutineBoard &b) {
  b.poke8(GAME_FLAGS, 0x80);
  for (unsigned p = 0; p < 2; p++) {
    b.poke8(IN_GAME[p], 1);
    b.poke32(SCORE[p], 0);
  }
  // Ten steps of packed decimal longs: step 4 holds 0x4200, which reads as 4200 points. Each step
  // has its own value, so a wrong index shows in the score.
  for (uint32_t i = 0; i <= 9; i++) b.rom32(CHAIN_POINTS + 4 * i, 0x1000 * i + 0x200);  // packed decimal
  // A figure slot is 24 bytes long and 0x8000 in its first word marks it free. The same value is
  // expected again where no figure appears.
  for (uint32_t i = 0; i < 24; i++) b.poke16(POPUPS + 24 * i, 0x8000);
  // Starting from 40 separates the two outcomes: an item below full power leaves 42 and one at
  // full power leaves 43.
  b.poke16(KILL_TALLY, 40);
  b.poke32(SLOT + 4, 0x12300);
  b.poke32(SLOT + 8, 0xFFFFBB00);
}

// One pickup and its expected result. The two field members are offsets into the player record, so
// the same checks serve the shot level at 130 with its chain at 210 and the laser level at 154
// with its chain at 211.
struct Pickup {
  const char *what;
  tvn_native_fn fn;
  unsigned player;
  uint32_t level_field;
  uint16_t level;
  uint32_t chain_field;
  uint8_t chain;
  // expected
  uint16_t tally;
  // The chain after the pickup. It is unchanged below full power and does not pass 9.
  uint8_t want_chain;
  uint32_t score;
  bool figure;
};

// At full power, shot level 0x500 or laser level 3, the chain rises first and the new step is
// paid: chain 3 becomes 4 and pays 0x4200. At 9 it stays, so 0x9200 is paid again. Shot level
// 0x501 does not count as full power and gives the plain 0x1000.
TEST(ItemAwards, PaysPointsOrTheChainBonusAtFullPower) {
  const Pickup cases[] = {
      {"ordinary item, shot level 0x501: 1000 points", Kr_0281A6, 0, 130, 0x501, 210, 4, 42, 4, 0x1000, false},
      {"ordinary item, shot level 0x400", Kr_0281A6, 0, 130, 0x400, 210, 0, 42, 0, 0x1000, false},
      {"ordinary item at full power: the first step", Kr_0281A6, 0, 130, 0x500, 210, 0, 43, 1, 0x1200, true},
      {"the tenth full-power pickup still pays step 9", Kr_0281A6, 0, 130, 0x500, 210, 9, 43, 9, 0x9200, true},
      {"laser item, level 2: 1000 points", Kr_02825C, 0, 154, 2, 211, 3, 42, 3, 0x1000, false},
      {"laser item at level 3", Kr_02825C, 0, 154, 3, 211, 3, 43, 4, 0x4200, true},
      {"player 2's laser item at level 3", Kr_0282B6, 1, 154, 3, 211, 8, 43, 9, 0x9200, true},
      {"player 2's laser item, level 0", Kr_0282B6, 1, 154, 0, 211, 8, 42, 8, 0x1000, false},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    award_board(b);
    const uint32_t r = PLAYER[k.player];
    b.poke16(r + k.level_field, k.level);
    b.poke8(r + k.chain_field, k.chain);
    tvn_ctx_t c = b.context(0x0281A6);
    // The routines find the item through a4; its position is needed for the floating figure.
    c.a[4] = SLOT;
    ASSERT_EQ(b.call(k.fn, c).rc, 0);
    EXPECT_EQ(b.peek16(KILL_TALLY), k.tally);
    EXPECT_EQ(b.peek8(r + k.chain_field), k.want_chain);
    EXPECT_EQ(b.peek32(SCORE[k.player]), k.score);
    // The other player's score starts at zero and has to stay there, which catches a payment to
    // the wrong side.
    EXPECT_EQ(b.peek32(SCORE[1 - k.player]), 0u);
    EXPECT_EQ(b.peek16(POPUPS), k.figure ? 78 : 0x8000) << "the figure's timer";
    if (k.figure) {
      // The figure takes the item's x and y from offsets 4 and 8 of the slot and keeps them at the
      // same offsets of its own.
      EXPECT_EQ(b.peek32(POPUPS + 4), 0x12300u);
      EXPECT_EQ(b.peek32(POPUPS + 8), 0xFFFFBB00u);
    }
  }
}

// Level 0x500 with a chain of 1 forces the path that creates a figure, where other registers could
// be overwritten. The chain becomes 2, so d0 ends as 0x2200, and d2, d3, d4 and d7 must still hold
// their fill patterns.
TEST(ItemAwards, TheOrdinaryItemKeepsItsRegistersAcrossTheFigure) {
  RoutineBoard b;
  award_board(b);
  b.poke16(PLAYER[0] + 130, 0x500);
  b.poke8(PLAYER[0] + 210, 1);
  tvn_ctx_t c = b.context(0x0281A6);
  c.a[4] = SLOT;
  ASSERT_EQ(b.call(Kr_0281A6, c).rc, 0);
  EXPECT_EQ(c.d[0], 0x2200u);  // the points, as the score routine leaves them
  EXPECT_EQ(uint16_t(c.d[1]), 0x4000);
  EXPECT_EQ(c.d[2], 0xD0D0D0D2u);
  EXPECT_EQ(c.d[3], 0xD0D0D0D3u);
  EXPECT_EQ(c.d[4], 0xD0D0D0D4u);
  EXPECT_EQ(c.d[7], 0xD0D0D0D7u);
}


// ---- The laser item ----------------------------------------------------------------

constexpr uint32_t CAMERA_X = 0x405698, FRAME_PARITY = 0x40009E, HUD_MODE = 0x40231B, TARGETABLE = 0x404B12;
// LIST_C holds the pointer to the next flat sprite request, with the count word four bytes on;
// LIST_P is where the requests go here. The count is one less than the number of requests, so
// 0xFFFF means empty and one request makes it 0.
constexpr uint32_t LIST_C = 0x406664, LIST_P = 0x406700, DEPTH_COUNT = 0x4056E6;

// A laser item at x (relative to the camera) with its speeds, on the plane,
// on a frame without ground image.
void laser_item_board(RoutineBoard &b, int32_t x, int32_t vx, int32_t y = 0, int32_t vy = -160) {
  b.poke16(FRAME_PARITY, 1);
  b.poke8(HUD_MODE, 0);
  b.poke8(TARGETABLE, 0);
  b.poke32(CAMERA_X, 0x100000);
  b.poke32(LIST_C, LIST_P);
  b.poke16(LIST_C + 4, 0xFFFF);
  // Clearing the slot first puts the item on the plane, with z zero at offset 12, and starts its
  // spin accumulator at offset 44 from zero.
  b.fill(SLOT, 64, 0);
  b.poke32(SLOT, 0x284A8);
  b.poke32(SLOT + 4, uint32_t(0x100000 + x));
  b.poke32(SLOT + 8, uint32_t(y));
  b.poke32(SLOT + 16, uint32_t(vx));
  b.poke32(SLOT + 20, uint32_t(vy));
  // 0x4800 is the spin speed the item settles at. With it in place the speed stays constant and
  // the accumulator advances by a known amount.
  b.poke32(SLOT + 40, 0x4800);
  b.poke16(SLOT + 48, 8);
  b.poke32(SLOT + 52, 0xC01AA);
}

// Runs a single frame and returns the result code; -1 means that the frame is left to the game.
int run_laser_item(RoutineBoard &b) {
  tvn_ctx_t c = b.context(0x0284A8);
  c.a[4] = SLOT;
  return b.call(Kr_0284A8, c).rc;
}

// Within 0x1800 of the camera the item speeds up by 5 in the direction it moves. Outside that band
// the change points back to the middle, with 9 instead of 5 for moving outward at 0x1801 on the
// right, but on the left only beyond -0x4000. Speeds are held at 448 either way: 446 + 5 gives
// 448.
TEST(LaserItem, SwaysBackTowardTheMiddle) {
  const struct {
    const char *what;
    int32_t x, vx;
    int32_t want_vx;
  } cases[] = {
      {"middle, moving right: +5", 0, 224, 229},
      {"middle, moving right at the cap", 0x1800, 446, 448},
      {"middle, moving left: -5", -0x1800, -100, -105},
      {"middle, moving left at the cap", 0, -446, -448},
      {"left of the middle: +5 either way", -0x1801, -100, -95},
      {"at -0x4000: still +5", -0x4000, -100, -95},
      {"far left, moving left: +9", -0x4001, -100, -91},
      {"far left, moving right: +5", -0x4001, 447, 448},
      {"right of the middle, moving right: -9", 0x1801, 100, 91},
      {"right of the middle, standing: -5", 0x1801, 0, -5},
      {"right of the middle, moving left: -5 to the cap", 0x1801, -446, -448},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    laser_item_board(b, k.x, k.vx);
    ASSERT_EQ(run_laser_item(b), 0);
    EXPECT_EQ(int32_t(b.peek32(SLOT + 16)), k.want_vx);
    // The position moves by the new speed, not the old one: starting at 224, the item travels 229
    // on this frame.
    EXPECT_EQ(int32_t(b.peek32(SLOT + 4)), 0x100000 + k.x + k.want_vx);
  }
}

// The vertical speed closes 1/64 of the gap to its target on each frame, rounded down: from 0
// toward -160 the step is -160 >> 6, or -3. The spin accumulator passes its limit at 0x80000, so
// 0x7F000 + 0x4800 becomes 0x3800.
TEST(LaserItem, ClimbsTowardItsSpeedAndWrapsItsFrameByOneSubtraction) {
  const struct {
    const char *what;
    int32_t y, vy;
    uint32_t spin;
    int32_t want_vy;
    uint32_t want_spin;
  } cases[] = {
      {"low on the screen: toward -160", 0, 0, 0x7F000, -3, 0x7F000 + 0x4800 - 0x80000},
      {"high up: toward -512", -0xB000, 0, 0x10000, -8, 0x14800},
      {"frame 9 comes back as 1", 0, -160, 0x8F000, -160, 0x8F000 + 0x4800 - 0x80000},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    laser_item_board(b, 0, 0, k.y, k.vy);
    b.poke32(SLOT + 44, k.spin);
    ASSERT_EQ(run_laser_item(b), 0);
    EXPECT_EQ(int32_t(b.peek32(SLOT + 20)), k.want_vy);
    EXPECT_EQ(b.peek32(SLOT + 44), k.want_spin);
  }
}

// Off the plane the item is drawn through the depth list, whose count is again one less than its
// entries, so 127 is full and 126 has one place. In the last case z loses a sixteenth, from
// 0x880000 to 0x7F8000, and 0x7F80 + 0x100 is 0x8080, negative as a word.
TEST(LaserItem, LeftToTheGameOnATouchOrARefusedDepthRequest) {
  const struct {
    const char *what;
    int32_t z;
    uint16_t depth_count;
    bool touching;
    int rc;
  } cases[] = {
      {"touched on the plane", 0, 0xFFFF, true, -1},
      {"below the plane it cannot be touched", 0x10000, 0xFFFF, true, 0},
      {"depth list full", 0x10000, 127, false, -1},
      {"depth list with room for one", 0x10000, 126, false, 0},
      {"behind the view: d = 0x8080 after the sink", 0x880000, 0xFFFF, false, -1},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    laser_item_board(b, 0, 0);
    b.poke32(SLOT + 12, uint32_t(k.z));
    b.poke16(DEPTH_COUNT, k.depth_count);
    b.poke32(0x4056E8, 0x405800);
    b.poke32(0x4056EC, 0x405A00);
    if (k.touching) {
      b.poke8(TARGETABLE, 2);
      // The touch box is four longs at offset 112 of the player record: low and high x, then low
      // and high y. They are world positions, so x has to span the camera's 0x100000.
      const uint32_t box = PLAYER[1] + 112;
      b.poke32(box, 0), b.poke32(box + 4, 0x200000);
      b.poke32(box + 8, uint32_t(-0x10000)), b.poke32(box + 12, 0x10000);
    }
    EXPECT_EQ(run_laser_item(b), k.rc);
  }
}

// ---- The laser item's launch ----------------------------------------------------------

int launch_laser_item(RoutineBoard &b, tvn_ctx_t &c) {
  // The slot is switched to the launch routine and the accumulator is filled with a marker, so the
  // test can see that the launch clears it.
  b.poke32(SLOT, 0x2845C);
  b.poke32(SLOT + 44, 0x55555555);
  c = b.context(0x02845C);
  c.a[4] = SLOT;
  return b.call(Kr_02845C, c).rc;
}

// One call both launches the item and runs its first frame, so each expected speed is the launch
// speed plus one step. Vertically, 640 takes (-160 - 640) >> 6, or -13, and becomes 627; high up,
// 1408 takes -30 and becomes 1378.
TEST(LaserItem, TheLaunchSetsOffTowardTheMiddleAndRunsAFrame) {
  const struct {
    const char *what;
    int32_t x, y;
    int32_t want_vx, want_vy;
  } cases[] = {
      {"left of the centre: 224, then +5", -0x1000, 0, 229, 640 + ((-160 - 640) >> 6)},
      {"at the centre: -224, then -5", 0, 0, -229, 640 + ((-160 - 640) >> 6)},
      {"right of it, high up", 0x1000, -0xC000, -229, 1408 + ((-512 - 1408) >> 6)},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    laser_item_board(b, k.x, 0, k.y, 0);
    // The marker value must be replaced by the launch's own spin speed of 0x20000, which the first
    // frame eases to 0x1F240.
    b.poke32(SLOT + 40, 0x11111111);
    tvn_ctx_t c;
    ASSERT_EQ(launch_laser_item(b, c), 0);
    EXPECT_EQ(b.peek32(SLOT), 0x284A8u);
    EXPECT_EQ(b.peek16(SLOT + 48), 8);
    EXPECT_EQ(b.peek32(SLOT + 52), 0xC01AAu);
    EXPECT_EQ(int32_t(b.peek32(SLOT + 16)), k.want_vx);
    EXPECT_EQ(int32_t(b.peek32(SLOT + 20)), k.want_vy);
    EXPECT_EQ(int32_t(b.peek32(SLOT + 4)), 0x100000 + k.x + k.want_vx);
    EXPECT_EQ(b.peek32(SLOT + 40), 0x20000u + ((0x4800 - 0x20000) >> 5)) << "spin eased from its launch";
    EXPECT_EQ(b.peek32(SLOT + 44), b.peek32(SLOT + 40)) << "the accumulator from 0";
    EXPECT_EQ(b.peek16(LIST_C + 4), 0) << "drawn flat";
    EXPECT_EQ(c.a[7], TEST_STACK);
  }
}

// A touch gives -1 in the running routine above, but the launch frame handles it to the end: the
// level goes from 1 to 2, 0x1000 points are paid and the slot is freed before a sprite is
// requested.
TEST(LaserItem, ATouchOnTheLaunchFramePaysAndFreesTheSlot) {
  for (unsigned p : {0u, 1u}) {
    SCOPED_TRACE(p ? "player 2" : "player 1");
    RoutineBoard b;
    award_board(b);
    laser_item_board(b, 0, 0);
    b.poke8(0x4000A4, 0x80);  // sound board restarting: no sound
    // Bit 0 stands for player 1 and bit 1 for player 2, so one player at a time can touch the
    // item.
    b.poke8(TARGETABLE, uint8_t(1u << p));
    const uint32_t box = PLAYER[p] + 112;
    b.poke32(box, 0), b.poke32(box + 4, 0x200000);
    b.poke32(box + 8, uint32_t(-0x10000)), b.poke32(box + 12, 0x10000);
    b.poke16(PLAYER[p] + 154, 1);
    b.poke16(PLAYER[p] + 152, 0);
    tvn_ctx_t c;
    ASSERT_EQ(launch_laser_item(b, c), 0);
    EXPECT_EQ(b.peek32(SLOT), 0xFFFFFFFFu);
    EXPECT_EQ(b.peek16(PLAYER[p] + 154), 2) << "the laser level rises at once";
    EXPECT_EQ(b.peek32(SCORE[p]), 0x1000u);
    EXPECT_EQ(b.peek32(SCORE[1 - p]), 0u);
    EXPECT_EQ(b.peek16(KILL_TALLY), 42);
    EXPECT_EQ(b.peek16(LIST_C + 4), 0xFFFF) << "not drawn";
  }
}

// The marker goes to the flat list even when the item itself is in the depth list, so the flat
// count shows whether it was drawn. A full depth list gives 0 here with the slot freed, where the
// running routine returns -1.
TEST(LaserItem, TheLaunchFrameShowsTheMarkerInDepthAndNeverGivesUpOnARefusal) {
  const struct {
    const char *what;
    uint16_t depth_count;
    uint8_t hud;
    uint16_t flat_count;
    uint32_t routine;
  } cases[] = {
      {"in depth with the marker", 0xFFFF, 0x80, 0, 0x284A8},
      {"in depth, markers off", 0xFFFF, 0, 0xFFFF, 0x284A8},
      {"depth list full: off the screen, freed", 127, 0, 0xFFFF, 0xFFFFFFFF},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    laser_item_board(b, 0, 0);
    b.poke32(SLOT + 12, 0x10000);
    b.poke8(HUD_MODE, k.hud);
    b.poke16(DEPTH_COUNT, k.depth_count);
    b.poke32(0x4056E8, 0x405800);
    b.poke32(0x4056EC, 0x405A00);
    // The marker chooses its sprite by this ROM word, so it needs a definite value.
    b.rom16(0x0FFFFE, 0);
    tvn_ctx_t c;
    ASSERT_EQ(launch_laser_item(b, c), 0);
    EXPECT_EQ(b.peek16(LIST_C + 4), k.flat_count);
    EXPECT_EQ(b.peek32(SLOT), k.routine);
  }
}

// With z at -0x20000 the depth is -0x200 + 0x100, which is negative. The depth step then frees the
// slot and returns past the launch to its caller, so the item keeps its x and gets no speed.
TEST(LaserItem, ALaunchBehindTheViewEndsInTheDepthStep) {
  RoutineBoard b;
  laser_item_board(b, 0, 0);
  b.poke32(SLOT + 12, uint32_t(-0x20000));
  tvn_ctx_t c;
  ASSERT_EQ(launch_laser_item(b, c), 0);
  EXPECT_EQ(b.peek32(SLOT), 0xFFFFFFFFu);
  EXPECT_EQ(c.pc, SENTINEL_RETURN) << "the launch's own return";
  EXPECT_EQ(c.a[7], TEST_STACK);
  EXPECT_EQ(b.peek32(SLOT + 4), 0x100000u) << "not set off";
  EXPECT_EQ(b.peek16(SLOT + 48), 8);
}

}  // namespace
