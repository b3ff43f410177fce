// The item carrier: its start clear of the players, the flight with its
// sway, hits and edge, the destruction that pays and drops the item, and
// the break-up's spread.
#include <gtest/gtest.h>

#include <vector>

#include "native/kr_routines.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"

namespace {

// The carrier is an object with its own layout, apart from the item slots at SLOTS: the routine
// address is at offset 4, y at 12 and the vertical speed at 28.
constexpr uint32_t OBJECT = 0x413C08;
constexpr uint32_t CAMERA_X = 0x405698, TARGETABLE = 0x404B12, RNG = 0x4000F6;
constexpr uint32_t PLAYER[2] = {0x404B14, 0x404C14};
constexpr uint32_t FRAME_PARITY = 0x40009E, ITEMS_PAUSED = 0x40230A;
constexpr uint32_t LIST_C = 0x406664, LIST_P = 0x406700;
constexpr uint32_t SHOT_COUNT = 0x404308, SHOT_TABLE = 0x404310, SHOT_FLAGS = 0x404000;
constexpr uint32_t GAME_FLAGS = 0x4022E4, P1_IN_GAME = 0x4022E6, P1_SCORE = 0x4022EA;
constexpr uint32_t SLOTS = 0x405044;

// A carrier with no shot over it, on a frame whose ground image is not due
// (parity word odd, frame parity 0), its item drawn by the flat emitter.
void carrier_board(RoutineBoard &b, int32_t y, int32_t vy, uint8_t type = 1) {
  b.poke16(FRAME_PARITY, 0);
  b.poke8(ITEMS_PAUSED, 0);
  b.poke8(TARGETABLE, 0);
  b.poke32(CAMERA_X, 0);
  b.poke32(LIST_C, LIST_P);
  b.poke16(LIST_C + 4, 0xFFFF);
  // The shot count is one less than the number of shots, so 0xFFFF means none.
  b.poke16(SHOT_COUNT, 0xFFFF);
  b.fill(OBJECT, 128, 0);
  b.poke16(OBJECT, 5);
  b.poke16(OBJECT + 2, 1);
  b.poke32(OBJECT + 12, uint32_t(y));
  b.poke32(OBJECT + 28, uint32_t(vy));
  b.poke32(OBJECT + 40, 4864);
  b.poke32(OBJECT + 44, 2560);
  // Hit points. The destruction cases are built around this 47.
  b.poke16(OBJECT + 54, 47);
  // The flash counter at rest; a hit that does not destroy the carrier sets it.
  b.poke16(OBJECT + 58, 0xFFFF);
  b.poke8(OBJECT + 64, type);
  b.poke16(OBJECT + 98, 4);
  b.poke32(OBJECT + 104, 0x2CE84);
  b.poke32(OBJECT + 108, 0xC0400);
  for (unsigned i = 0; i < 16; i++) b.poke16(SLOTS + 64 * i, 0xFFFF);
  // Launch routines by item type at distinct addresses, so the slot contents show which type was
  // dropped.
  for (uint32_t t = 0; t < 6; t++) b.rom32(0x27C78 + 4 * t, 0x27E00 + 0x10 * t);
  for (uint32_t t = 0; t < 6; t++) {  // the item rows: definition, emitter, frame count
    b.rom32(0x28656 + 12 * t, 0xC0400 + 0x10 * t);
    b.rom32(0x28656 + 12 * t + 4, 0x2CE84);
    // The 0xABCD in the upper half is filler: the start test expects just the low word, 5 for type
    // 1, in the object.
    b.rom32(0x28656 + 12 * t + 8, 0xABCD0000 | (4 + t));
  }
}

// Runs one frame with a4 at the object. The final registers are copied out for callers that pass a
// place for them.
int run(RoutineBoard &b, tvn_native_fn fn, uint32_t entry, tvn_ctx_t *out = nullptr) {
  tvn_ctx_t c = b.context(entry);
  c.a[4] = OBJECT;
  const int rc = b.call(fn, c).rc;
  if (out) *out = c;
  return rc;
}

// A random byte minus 64 is the offset tried, and it must lie more than 40 units from each
// targetable player. A refusal rotates d7 left by 8 to bring in the next byte: 0x7F223340 becomes
// 0x2233407F and gives 63. After four refusals d6 is 0xFFFF and the last byte tried is used
// anyway.
TEST(ItemCarrierStart, TakesTheFirstOffsetClearOfThePlayers) {
  const struct {
    const char *what;
    uint8_t targetable;
    int16_t p1, p2;  // screen x
    uint32_t random;
    uint16_t d6;
    uint32_t d7;
    int16_t offset;
  } cases[] = {
      {"no player targetable: the first byte", 0, 0, 0, 0x11223344, 3, 0x11223344, 0x44 - 64},
      {"the first refused, the top byte taken", 1, 0, 0, 0x7F223340, 2, 0x7F223340u << 8 | 0x7F, 63},
      {"players at -30 and +30 refuse all: the last byte", 3, -30, 30, 0x40414243, 0xFFFF, 0x40414243,
       0x42 - 64},
      {"41 units off player 2 is clear", 2, 0, 0, 0x00000069, 3, 0x69, 41},
      {"40 units off is refused", 2, 0, 0, 0x00000068, 2, 0x68u << 8, -64},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    carrier_board(b, 0, 0);
    b.poke8(TARGETABLE, k.targetable);
    b.poke16(PLAYER[0] + 36, uint16_t(k.p1));
    b.poke16(PLAYER[1] + 36, uint16_t(k.p2));
    b.poke32(RNG, k.random);
    b.poke32(CAMERA_X, 0x100000);
    tvn_ctx_t e;
    ASSERT_EQ(run(b, Kr_028686, 0x028686, &e), 0);
    EXPECT_EQ(uint16_t(e.d[6]), k.d6);
    EXPECT_EQ(e.d[7], k.d7);
    // The offset is in screen units of 256 and counts from the camera, so 41 places the carrier at
    // 0x100000 + 0x2900.
    EXPECT_EQ(b.peek32(OBJECT + 112), 0x100000u + uint32_t(k.offset * 256));
    EXPECT_EQ(b.peek32(OBJECT + 4), 0x28758u);
    EXPECT_EQ(b.peek16(OBJECT + 54), 47);
    EXPECT_EQ(b.peek32(OBJECT + 108), 0xC0410u);
    EXPECT_EQ(b.peek16(OBJECT + 98), 5);
  }
}

// The speed closes 1/16 of the gap to its target: from -112 toward -384 the step is -272 >> 4, or
// -17, giving -129. The edge is checked after the move, which is why the first two rows add 112 to
// y, so that a speed of -112 lands exactly on 272 or 273.
TEST(ItemCarrierFlight, SinksTowardItsSpeedAndLeavesPastTheEdge) {
  constexpr int32_t U = 256;
  const struct {
    const char *what;
    int32_t y, vy;
    uint8_t paused;
    int32_t want_vy;
    bool freed;
  } cases[] = {
      {"screen y 272 stays", 272 * U + 112, -112, 0, -112, false},
      {"screen y 273 is freed", 273 * U + 112, -112, 0, -112, false},
      {"well up the screen: toward -384", -0xA000, -112, 0, -112 + ((-384 + 112) >> 4), false},
      {"from the start speed", 0x11000, -2016, 0, -2016 + ((-112 + 2016) >> 4), false},
      {"paused", 0, -112, 0x80, -112, true},
  };
  for (size_t i = 0; i < std::size(cases); i++) {
    const auto &k = cases[i];
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    carrier_board(b, k.y, k.vy);
    b.poke8(ITEMS_PAUSED, k.paused);
    ASSERT_EQ(run(b, Kr_028758, 0x028758), 0);
    EXPECT_EQ(int32_t(b.peek32(OBJECT + 28)), k.want_vy);
    const bool freed = k.freed || i == 1;
    // A free object has 0 in its first word, unlike an item slot, which is marked with 0xFFFF.
    EXPECT_EQ(b.peek16(OBJECT), freed ? 0 : 5);
  }
}

// The emitter matters only on a frame that draws the item, which is parity 0. On parity 1 the same
// unfamiliar address goes unnoticed and the frame completes.
TEST(ItemCarrierFlight, GivesUpOnAnotherItemEmitterWhenTheItemIsDrawn) {
  for (uint16_t parity : {0, 1}) {
    SCOPED_TRACE(parity);
    RoutineBoard b;
    carrier_board(b, 0, -112);
    b.poke16(FRAME_PARITY, parity);
    b.poke16(OBJECT + 2, uint16_t(parity ^ 1));
    b.poke32(OBJECT + 104, 0x2CF44);
    EXPECT_EQ(run(b, Kr_028758, 0x028758), parity == 0 ? -1 : 0);
  }
}

// One shot of the damage word over the carrier.
void shoot(RoutineBoard &b, uint16_t damage) {
  b.poke16(SHOT_COUNT, 0);
  b.poke32(SHOT_TABLE, uint32_t(-0x10000));
  // The shot's box is low and high x, then low and high y, and it surrounds the carrier at the
  // origin.
  b.poke32(SHOT_TABLE + 4, 0x10000);
  b.poke32(SHOT_TABLE + 8, uint32_t(-0x10000));
  b.poke32(SHOT_TABLE + 12, 0x10000);
  b.poke16(SHOT_TABLE + 16, 0);
  // The low part of the damage word is taken from the hit points and the top bits name the
  // shooter: 0x4030 is 48 points from player 1, 0x8030 the same from player 2.
  b.poke16(SHOT_TABLE + 18, damage);
  b.poke32(SHOT_TABLE + 28, SHOT_FLAGS);
  b.poke8(SHOT_FLAGS, 3);
  b.poke8(TARGETABLE, 1);  // a shot counts only while someone plays
}

// The carrier breaks up when its hit points fall below zero, not at zero: 47 - 48 is -1 and
// destroys it, while 47 - 47 leaves 0 and flashes. The kill pays 0x100 in packed decimal, and the
// item lands in slot 0 by its type.
TEST(ItemCarrierFlight, ShotDownItPaysDropsItsItemAndBreaksUp) {
  const struct {
    const char *what;
    uint16_t damage;
    uint8_t type;
    uint16_t hp;
    bool destroyed;
    uint32_t score;
  } cases[] = {
      {"0x4030 against 47 leaves -1: 100 points to player 1", 0x4030, 1, 0xFFFF, true, 0x100},
      {"47 exactly leaves 0 and flashes", 0x402F, 1, 0, false, 0},
      {"type 0 drops nothing", 0x4030, 0, 0xFFFF, true, 0x100},
      {"player 2's shot pays player 2", 0x8030, 2, 0xFFFF, true, 0},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    carrier_board(b, 0, -112, k.type);
    b.poke8(GAME_FLAGS, 0x80);
    b.poke8(P1_IN_GAME, 1);
    b.poke32(P1_SCORE, 0);
    shoot(b, k.damage);
    ASSERT_EQ(run(b, Kr_028758, 0x028758), 0);
    EXPECT_EQ(b.peek16(OBJECT + 54), k.hp);
    EXPECT_EQ(b.peek32(OBJECT + 4), k.destroyed ? 0x28894u : 0u);
    EXPECT_EQ(b.peek32(P1_SCORE), k.score);
    // A slot that received nothing keeps 0xFFFF in its upper word; its lower word was not set by
    // the fixture, so it is compared with itself.
    EXPECT_EQ(b.peek32(SLOTS), k.destroyed && k.type ? 0x27E00u + 0x10 * k.type : 0xFFFF0000u | b.peek16(SLOTS + 2));
    if (!k.destroyed) {
      EXPECT_EQ(b.peek16(OBJECT + 58), 0);  // flash set to 1, counted down while drawn
    } else {
      // A spread of 18 is the first step of the break-up, so that routine already ran on the frame
      // of the kill.
      EXPECT_EQ(b.peek16(OBJECT + 118), 18);
    }
  }
}

// The spreads follow s + ((576 - s) >> 5): 0 gives 18, and 18 adds 558 >> 5, or 17, to reach 35.
// The object lasts through 254 and is freed on the twentieth frame, which still moves it, so y
// ends at 20 times the speed.
TEST(ItemCarrierBreakUp, SpreadsUntilTheHalvesAreGone) {
  RoutineBoard b;
  carrier_board(b, 0, 0x10);
  b.poke16(OBJECT + 118, 0);
  const std::vector<int16_t> spreads = {18, 35, 51, 67, 82, 97, 111, 125, 139, 152,
                                        165, 177, 189, 201, 212, 223, 234, 244, 254};
  for (size_t f = 0; f < spreads.size(); f++) {
    SCOPED_TRACE(f);
    ASSERT_EQ(run(b, Kr_028894, 0x028894), 0);
    EXPECT_EQ(int16_t(b.peek16(OBJECT + 118)), spreads[f]);
    EXPECT_EQ(b.peek16(OBJECT), 5);
  }
  ASSERT_EQ(run(b, Kr_028894, 0x028894), 0);
  EXPECT_EQ(b.peek16(OBJECT), 0);
  EXPECT_EQ(int32_t(b.peek32(OBJECT + 12)), 0x10 * 20);
}

// Requests are 20 bytes long, so the second half's fields sit 20 bytes after the first's. The
// halves lie 32 times the spread to either side of x: with 18 that is 0x240, giving screen
// positions 0x7D and 0x82. The flash is a single request at the centre, 0x80.
TEST(ItemCarrierBreakUp, TwoHalvesOnOddFramesAndTheFlashOnEven) {
  for (uint16_t parity : {1, 0}) {
    SCOPED_TRACE(parity);
    RoutineBoard b;
    carrier_board(b, 0x1000, 0);
    b.poke16(FRAME_PARITY, parity);
    b.poke32(OBJECT + 8, 0x8000);
    b.poke16(OBJECT + 96, 7);
    ASSERT_EQ(run(b, Kr_028894, 0x028894), 0);
    const uint16_t s = 18;
    if (parity) {
      EXPECT_EQ(b.peek16(LIST_C + 4), 1);
      EXPECT_EQ(b.peek16(OBJECT + 96), 0);
      EXPECT_EQ(b.peek16(LIST_P + 2), s);
      EXPECT_EQ(int16_t(b.peek16(LIST_P + 6)), (0x8000 - 32 * s) >> 8);
      EXPECT_EQ(b.peek32(LIST_P + 12), 0xC02F0u);
      EXPECT_EQ(int16_t(b.peek16(LIST_P + 26)), (0x8000 + 32 * s) >> 8);
      EXPECT_EQ(b.peek32(LIST_P + 32), 0xC0320u);
      EXPECT_EQ(b.peek32(LIST_P + 36), 0x325E4u);
    } else {
      EXPECT_EQ(b.peek16(LIST_C + 4), 0);
      EXPECT_EQ(b.peek16(LIST_P + 6), 0x80);
      EXPECT_EQ(b.peek32(LIST_P + 12), 0xC02EAu);
      EXPECT_EQ(b.peek32(LIST_P + 16), 0x326E4u);
    }
  }
}

}  // namespace
