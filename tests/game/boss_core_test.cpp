// The boss body's movement modes, the part-loss mask and the explosion
// objects of its wrecked parts.
#include <gtest/gtest.h>

#include <vector>

#include "native/kr_routines.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"

namespace {

constexpr uint32_t BOSS = 0x413008;
constexpr uint32_t POS_X = 8, POS_Y = 12, VEL_X = 24, VEL_Y = 28, ATTR = 70;
constexpr uint32_t MOVEMENT_MODE = 124, TARGET_VX = 136, TARGET_VY = 140;
// The two bytes are neighbours, which lets the mask test expect them as one 16-bit write with the
// mask in the high byte.
constexpr uint32_t LOSS_MASK = 106, LOSS_CHANGED = 107;

struct Motion {
  int32_t vx, vy;
};

// Runs a movement mode on the boss at (0x10000, 0x20000): its velocity
// after the frame, the body moved by it, D0/D1 left at it.
Motion move(tvn_native_fn mode, Motion v, Motion target = {0, 0}) {
  RoutineBoard b;
  b.poke32(BOSS + POS_X, 0x10000), b.poke32(BOSS + POS_Y, 0x20000);
  b.poke32(BOSS + VEL_X, uint32_t(v.vx)), b.poke32(BOSS + VEL_Y, uint32_t(v.vy));
  b.poke32(BOSS + TARGET_VX, uint32_t(target.vx)), b.poke32(BOSS + TARGET_VY, uint32_t(target.vy));
  tvn_ctx_t c = b.context(0x044540);
  c.a[4] = BOSS;
  const uint32_t sp = c.a[7];
  EXPECT_EQ(b.call(mode, c).rc, 0);
  EXPECT_EQ(c.a[7], sp + 4);
  // The velocity is read back first and the position then compared with it. This proves that the
  // mode changes the velocity before it moves the body; whether the velocity is right is left to
  // the caller.
  const Motion after{int32_t(b.peek32(BOSS + VEL_X)), int32_t(b.peek32(BOSS + VEL_Y))};
  EXPECT_EQ(b.peek32(BOSS + POS_X), uint32_t(0x10000 + after.vx));
  EXPECT_EQ(b.peek32(BOSS + POS_Y), uint32_t(0x20000 + after.vy));
  EXPECT_EQ(c.d[0], uint32_t(after.vx));
  EXPECT_EQ(c.d[1], uint32_t(after.vy));
  return after;
}

TEST(BossMovementModes, EachChangesTheVelocityItsWayThenMovesByIt) {
  // The fractions round toward minus infinity: a sixteenth of -17 is -2, leaving -15, and an
  // eighth of -65 is -9, leaving -56. The approach adds an eighth of the gap, so 0x100 heading for
  // -0x100 loses 0x40 and becomes 0xC0. In the last brake row 64 alone would stop, but 200 has an
  // eighth of 25, so both axes slow down.
  const struct {
    const char *what;
    tvn_native_fn mode;
    Motion v, target, after;
  } cases[] = {
      {"constant", Kr_0445DA, {300, -7}, {}, {300, -7}},
      {"glide loses a sixteenth", Kr_04454C, {0x100, -17}, {}, {0xF0, -15}},
      {"approach by an eighth", Kr_044560, {0, 0x100}, {0x100, -0x100}, {0x20, 0xC0}},
      {"approach by a thirty-second", Kr_0445BC, {0, 0x100}, {0x100, -0x100}, {8, 0xF0}},
      // Brake: the velocity stops once both eighths lie in -8..8.
      {"brake: 71 stops at once", Kr_044580, {71, 0}, {}, {0, 0}},
      {"brake: 72 loses 9", Kr_044580, {72, 0}, {}, {63, 0}},
      {"brake: 63 stops", Kr_044580, {63, 0}, {}, {0, 0}},
      {"brake: -65 loses -9", Kr_044580, {-65, 0}, {}, {-56, 0}},
      {"brake: -56 stops", Kr_044580, {-56, 0}, {}, {0, 0}},
      {"brake: both axes while one is fast", Kr_044580, {64, 200}, {}, {56, 175}},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    const Motion after = move(k.mode, k.v, k.target);
    EXPECT_EQ(after.vx, k.after.vx);
    EXPECT_EQ(after.vy, k.after.vy);
  }
}

TEST(BossMovementModes, TheApproachesLeaveTheTargetInD2AndD3) {
  for (tvn_native_fn mode : {Kr_044560, Kr_0445BC}) {
    RoutineBoard b;
    // The negative target shows that all 32 bits reach the register with the sign intact.
    b.poke32(BOSS + TARGET_VX, 0x1234), b.poke32(BOSS + TARGET_VY, uint32_t(-0x80));
    tvn_ctx_t c = b.context(0x044560);
    c.a[4] = BOSS;
    ASSERT_EQ(b.call(mode, c).rc, 0);
    EXPECT_EQ(c.d[2], 0x1234u);
    EXPECT_EQ(c.d[3], uint32_t(-0x80));
  }
}

TEST(BossMovementModes, TheStartMovesOnceThenHandsOverToConstant) {
  RoutineBoard b;
  // The field starts at the start mode's own address, so the constant mode's address found
  // afterwards must have been stored by the call.
  b.poke32(BOSS + MOVEMENT_MODE, 0x044540);
  b.poke32(BOSS + POS_X, 0), b.poke32(BOSS + POS_Y, 0);
  b.poke32(BOSS + VEL_X, 5), b.poke32(BOSS + VEL_Y, uint32_t(-6));
  tvn_ctx_t c = b.context(0x044540);
  c.a[4] = BOSS;
  ASSERT_EQ(b.call(Kr_044540, c).rc, 0);
  EXPECT_EQ(b.peek32(BOSS + MOVEMENT_MODE), 0x0445DAu);
  EXPECT_EQ(b.peek32(BOSS + POS_X), 5u);
  EXPECT_EQ(b.peek32(BOSS + POS_Y), uint32_t(-6));
  EXPECT_EQ(b.peek32(BOSS + VEL_X), 5u);
}

// ---- The part-loss mask -------------------------------------------------------------------

// part_hp offsets in the mask's bit order: guns, shoulders, arms, sides.
constexpr uint32_t HP[8] = {242, 314, 386, 434, 482, 530, 146, 194};

TEST(BossPartLoss, NegativeHitPointsSetTheirBitsAndTheChangesAreReported) {
  // A part counts as lost below zero, not at zero. The change byte is the old mask XOR the new
  // one: old 0x03 and new 0x02 report 0x01, the gun that came back, and 0x0F to 0xFF reports 0xF0.
  const struct {
    const char *what;
    std::vector<int16_t> hp;  // by bit
    uint8_t old, mask;
  } cases[] = {
      {"all present", {629, 629, 569, 569, 1567, 1567, 539, 539}, 0x00, 0x00},
      {"exactly 0 is not lost", {0, 0, 0, 0, 0, 0, 0, 0}, 0x00, 0x00},
      {"the left gun and the right side part lost", {-1, 5, 5, 5, 5, 5, 5, -300}, 0x00, 0x81},
      {"a lost gun set up again", {629, -1, 5, 5, 5, 5, 5, 5}, 0x03, 0x02},
      {"every part lost", {-1, -1, -1, -1, -1, -1, -1, -32768}, 0x0F, 0xFF},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    for (unsigned i = 0; i < 8; i++) b.poke16(BOSS + HP[i], uint16_t(k.hp[i]));
    b.poke8(BOSS + LOSS_MASK, k.old);
    tvn_ctx_t c = b.context(0x0444DE);
    c.a[4] = BOSS;
    c.sr = 0x2715;  // every flag but N set: none may change
    Want w;
    put16(w.writes, BOSS + LOSS_MASK, uint16_t(k.mask << 8 | (k.mask ^ k.old)));
    // D0 returns the change byte with its upper bits cleared. D1 has its low byte alone replaced,
    // by the old mask.
    w.regs[0] = uint8_t(k.mask ^ k.old);
    w.regs[1] = low_byte(c.d[1], k.old);
    // The mask 0x1F compares all five condition flags with the 0x15 that went in.
    w.cc_mask = 0x1F, w.cc = 0x15;
    expect_call(b, Kr_0444DE, c, w);
  }
}

// ---- Explosions ----------------------------------------------------------------------------

constexpr uint32_t LAST_ENEMIES = 0x414208, LAST_ENEMY = 0x418888, TOGGLE = 0x40E209, HANDLERS = 0x3904C;

TEST(BossExplosions, TakeAnEnemyRecordThatFollowsThePart) {
  RoutineBoard b;
  for (uint32_t a = LAST_ENEMIES; a <= LAST_ENEMY; a += 384) b.poke16(a, 1);
  b.poke16(LAST_ENEMIES + 384, 0);  // the first free one from below
  b.poke8(TOGGLE, 0x80);            // its old bit 7 set: the search runs upward
  b.rom32(HANDLERS + 4 * 11, 0x04C000);
  b.poke16(BOSS + ATTR, 42);
  tvn_ctx_t c = b.context(0x044BAA);
  c.a[4] = BOSS;
  // The upper half of D3 is filled with ones to show that it is dropped: the record gets the
  // boss's attribute 42 in the high word and just the 5 in the low word.
  c.d[0] = 0x1000, c.d[1] = 0x2000, c.d[2] = 0x3000, c.d[3] = 0xFFFF0005;
  // A2, the address to follow, ends up at offset 96 of the record and A0, a routine address, at
  // offset 100.
  c.a[0] = 0x044BC4, c.a[2] = BOSS + 256;
  const uint32_t rec = LAST_ENEMIES + 384;
  Want w;
  w.writes[TOGGLE] = 0x7F;
  put16(w.writes, rec, 11);
  put32(w.writes, rec + 4, 0x04C000);
  put32(w.writes, rec + 8, 0x1000);
  put32(w.writes, rec + 12, 0x2000);
  put32(w.writes, rec + 16, 0x3000);
  put16(w.writes, rec + 36, 2047);
  put16(w.writes, rec + 38, 2047);
  put16(w.writes, rec + 52, 0);
  put16(w.writes, rec + 58, 0);
  put32(w.writes, rec + 60, 0);
  put32(w.writes, rec + 64, 42u << 16 | 5);
  put32(w.writes, rec + 96, BOSS + 256);
  put32(w.writes, rec + 100, 0x044BC4);
  w.regs[3] = 11;
  w.regs[4] = 42u << 16 | 5;
  // Register 9 is A1, which returns the record taken. The test with a full table expects 0 here.
  w.regs[9] = rec;
  w.scratch_stack = 8;  // D7 kept there during the search
  expect_call(b, Kr_044BAA, c, w);
}

TEST(BossExplosions, NoneWhenEveryRecordIsInUse) {
  RoutineBoard b;
  for (uint32_t a = LAST_ENEMIES; a <= LAST_ENEMY; a += 384) b.poke16(a, 1);
  b.poke8(TOGGLE, 0x00);
  b.poke16(BOSS + ATTR, 42);
  tvn_ctx_t c = b.context(0x044BAA);
  c.a[4] = BOSS;
  c.d[3] = 7;
  Want w;
  // The toggle changes even though no record is found: 0x00 becomes 0xFF here and 0x80 becomes
  // 0x7F in the test above. D3 and D4 are also set as for a successful call, so A1 is what tells
  // the two outcomes apart.
  w.writes[TOGGLE] = 0xFF;
  w.regs[3] = 11;
  w.regs[4] = 42u << 16 | 7;
  w.regs[9] = 0;
  w.scratch_stack = 8;
  expect_call(b, Kr_044BAA, c, w);
}

}  // namespace
