// The boss's second phase: the kick into the glide, the glide's end with its
// hit-point cap, the wait for the guns and the re-arm, the descent's holds,
// the climb to the players' plane and the side parts' slide-out, each state
// with the tail coverage it carries.
#include <gtest/gtest.h>

#include <cstdint>

#include "native/kr_routines.h"
#include "tests/game/boss_states_fixture.h"

namespace {

using namespace boss_states;

// The hold ends when its timer goes negative. The kick makes the target speed the current one, and
// the glide then takes off a sixteenth in the same frame: 896 - 56 = 840. The new timer is also
// counted once, so it reads 17.
TEST(BossSecondPhase, TheKickSetsTheGlideAndItsFirstCountRunsInTheSameFrame) {
  const struct {
    const char *what;
    int16_t timer;
    uint32_t state, mode;
    int16_t after;
    int32_t vx;  // after the frame's glide
  } cases[] = {
      {"still holding", 5, 0x043B1C, BRAKE, 4, 0},
      {"the kick", 0, 0x043B46, GLIDE, 17, 896 - 56},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    StateBoard t(BELOW);
    t.b.poke32(BOSS + STATE, 0x043B1C);
    t.b.poke16(BOSS + TIMER, uint16_t(k.timer));
    t.b.poke32(BOSS + TARGET_VX, 896), t.b.poke32(BOSS + TARGET_VY, uint32_t(-16));
    uint32_t popped = 0;
    ASSERT_EQ(t.run(Kr_043B1C, &popped), 0);
    EXPECT_EQ(popped, 4u);
    EXPECT_EQ(t.state(), k.state);
    EXPECT_EQ(t.mode(), k.mode);
    EXPECT_EQ(t.timer(), k.after);
    EXPECT_EQ(int32_t(t.b.peek32(BOSS + VEL_X)), k.vx);
  }
}

// The cap is 2339 and the comparison must be signed: -3 read as unsigned would be 65533 and would
// be raised to a living value. Setting the phase count to 0xFFFF switches off the monitor's frame
// limit and hit-point threshold for what follows.
TEST(BossSecondPhase, TheGlideEndsWithTheHitPointsCappedAndThePhaseCountStopped) {
  const struct {
    const char *what;
    int16_t hp, after;
  } cases[] = {
      {"above the cap", 2340, 2339},
      {"at the cap", 2339, 2339},
      {"below it", 1200, 1200},
      {"a signed comparison", -3, -3},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    StateBoard t(BELOW, k.hp);
    t.b.poke16(BOSS + TIMER, 0);
    t.b.poke16(BOSS + PHASE, 300);
    t.b.poke8(BOSS + REQUESTS, 0x41);
    // Starting from the brake shows that the glide read back afterwards was written by this state.
    t.b.poke32(BOSS + MODE, BRAKE);
    ASSERT_EQ(t.run(Kr_043B46), 0);
    EXPECT_EQ(int16_t(t.b.peek16(BOSS + HIT_POINTS)), k.after);
    EXPECT_EQ(t.state(), 0x043B7Au);
    EXPECT_EQ(t.mode(), GLIDE);
    EXPECT_EQ(t.b.peek16(BOSS + PHASE), 0xFFFF);
    EXPECT_EQ(t.b.peek8(BOSS + REQUESTS), 0);
    EXPECT_EQ(t.timer(), -1);
  }
}

// The right gun below the body, attached with nothing locked on it.
void right_gun(StateBoard &t, uint16_t status, int16_t hp) {
  const uint32_t g = BOSS + RIGHT_GUN;
  t.b.poke16(g + STATUS, status), t.b.poke16(g + HP, uint16_t(hp));
  t.b.poke32(g + ROUTINE, 0x046376);
  t.b.poke16(g + FLASH, 0xFFFF), t.b.poke8(g + 10, 0);
  // The gun keeps its own position at offset 16; copying the body's three words starts both at the
  // same place.
  for (uint32_t k = 0; k < 12; k += 4) t.b.poke32(g + 16 + k, t.b.peek32(BOSS + POS_X + k));
  t.b.fill(g + 52, 4, 0);  // lock area
  t.b.poke8(g + 60, 0);    // released
}

// The wait watches the left gun while its hit points are not negative, otherwise the right one.
// Status 0 keeps it waiting and another value starts the re-arm. With both guns lost there is
// nothing to watch and the re-arm comes at once. Waiting leaves the timer at 1000, while a re-arm
// loads a new one that already reads 79.
TEST(BossSecondPhase, TheWaitWatchesTheGunStillOnTheBody) {
  const struct {
    const char *what;
    int16_t left_hp;
    uint16_t right_status;
    bool rearmed;
  } cases[] = {
      {"the left gun whole but gone: still waited on", 5, 0, false},
      {"both guns lost: the re-arm without a look", -1, 0, true},
      {"the left gun lost, the right one gone", -1, 0, false},
      {"the left gun lost, the right one's flight done", -1, 3, true},
      {"the left gun lost, the right one attached", -1, 1, true},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    StateBoard t(BELOW);
    t.b.poke32(BOSS + STATE, 0x043B7A);
    t.b.poke32(BOSS + MODE, GLIDE);
    t.b.poke16(BOSS + TIMER, 1000);
    t.b.poke16(BOSS + LEFT_GUN + HP, uint16_t(k.left_hp));
    // A re-arm despite status 0 happens only with both guns lost, so that row alone gets negative
    // hit points for the right gun.
    const bool both_lost = k.rearmed && k.right_status == 0;
    right_gun(t, k.right_status, both_lost ? -1 : 40);
    // The status the wait looked at, or the re-arm's new routine of the
    // right gun and its first glide step.
    ASSERT_EQ(t.run(Kr_043B7A), 0);
    if (k.rearmed) {
      EXPECT_EQ(t.state(), 0x043BDCu);
      EXPECT_EQ(t.timer(), 79);
      if (!both_lost) {
        EXPECT_EQ(t.b.peek32(BOSS + RIGHT_GUN + ROUTINE), 0x046876u);
        EXPECT_EQ(t.b.peek8(BOSS + RIGHT_GUN + 60), 0xFF);
        EXPECT_EQ(t.b.peek16(BOSS + RIGHT_GUN + 56), 51);
      }
    } else {
      EXPECT_EQ(t.state(), 0x043B7Au);
      EXPECT_EQ(t.timer(), 1000);
    }
  }
}

// Whole means hit points of 0 or more, so both arms at 0 still get a new routine, while parts at
// -1 and -2 keep the marker. Both guns are lost here, which makes the re-arm run on the first
// call.
TEST(BossSecondPhase, TheReArmHandsEveryWholePartItsNewRoutine) {
  const struct {
    uint32_t slot;
    int16_t hp;
    uint32_t routine;  // after the re-arm
  } cases[] = {
      {LEFT_GUN, -1, 0x111111},      {RIGHT_GUN, -1, 0x111111}, {LEFT_SHOULDER, 7, 0x046E38},
      {RIGHT_SHOULDER, -2, 0x111111}, {LEFT_ARM, 0, 0x0476BA},   {RIGHT_ARM, 0, 0x047936},
  };
  StateBoard t(BELOW);
  t.b.poke32(BOSS + MODE, GLIDE);
  for (const auto &k : cases) {
    t.b.poke16(BOSS + k.slot + HP, uint16_t(k.hp));
    t.b.poke32(BOSS + k.slot + ROUTINE, 0x111111);
  }
  ASSERT_EQ(t.run(Kr_043B7A), 0);
  for (const auto &k : cases) {
    SCOPED_TRACE(k.slot);
    EXPECT_EQ(t.b.peek32(BOSS + k.slot + ROUTINE), k.routine);
  }
}

// A left gun with status 1 ends the wait and is re-armed, but the tail cannot run it afterwards,
// so the call gives up. With status 0 the wait simply goes on.
TEST(BossSecondPhase, TheWaitsTailCarriesNoLeftPartAndNoBodyOnThePlane) {
  const struct {
    const char *what;
    int32_t z;
    uint16_t left_status;
    int rc;
  } cases[] = {
      {"below the plane, the left gun gone", BELOW, 0, 0},
      {"the re-armed left gun still there", BELOW, 1, -1},
      {"on the plane", 0, 0, -1},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    StateBoard t(k.z);
    t.b.poke32(BOSS + MODE, GLIDE);
    t.b.poke16(BOSS + LEFT_GUN + HP, 20);
    t.b.poke16(BOSS + LEFT_GUN + STATUS, k.left_status);
    t.b.poke32(BOSS + LEFT_GUN + ROUTINE, 0x045CF8);
    EXPECT_EQ(t.run(Kr_043B7A), k.rc);
  }
}

// Each hold leaves when its timer goes negative. The second starts on the frame the first ends and
// is counted once, so it reads 15. Its own end runs the climb at once and leaves the timer at -1.
TEST(BossSecondPhase, TheDescentsHoldsCountAndHandOver) {
  const struct {
    const char *what;
    tvn_native_fn fn;
    int32_t z;
    int16_t timer;
    uint32_t mode;
    int rc;
    uint32_t state;
    int16_t after;
  } cases[] = {
      {"the first hold counts", Kr_043BDC, BELOW, 40, GLIDE, 0, 0x043BDC, 39},
      {"and starts the second with its first count", Kr_043BDC, BELOW, 0, GLIDE, 0, 0x043BF2, 15},
      {"the first hold's tail needs depth", Kr_043BDC, 0, 40, GLIDE, -1, 0, 0},
      {"the second hold counts", Kr_043BF2, BELOW, 9, GLIDE, 0, 0x043BF2, 8},
      {"a mode the hold does not know", Kr_043BF2, BELOW, 9, START, -1, 0, 0},
      {"and hands over to the climb", Kr_043BF2, BELOW, 0, GLIDE, 0, 0x043C14, -1},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    StateBoard t(k.z);
    t.side(LEFT_SIDE, 0x047A70, -8192, 1), t.side(RIGHT_SIDE, 0x047C96, 8192, 1);
    t.b.poke16(BOSS + TIMER, uint16_t(k.timer));
    t.b.poke32(BOSS + MODE, k.mode);
    // A leftover depth speed that the hand-over must clear. From 0 the climb's first step is 448 /
    // 8 = 56; from 77 it would come out as 123.
    t.b.poke32(BOSS + VEL_Z, 77);
    t.b.poke32(BOSS + STATE, k.fn == Kr_043BDC ? 0x043BDC : 0x043BF2);
    ASSERT_EQ(t.run(k.fn), k.rc);
    if (k.rc) continue;
    EXPECT_EQ(t.state(), k.state);
    EXPECT_EQ(t.timer(), k.after);
    if (k.state == 0x043C14) {
      // Brake, and the climb's first step from a depth speed of 0.
      EXPECT_EQ(t.mode(), BRAKE);
      EXPECT_EQ(t.b.peek32(BOSS + VEL_Z), 56u);
      EXPECT_EQ(t.b.peek32(BOSS + POS_Z), uint32_t(BELOW - 56));
    }
  }
}

// The goal is the depth divided by 16, held between 128 and 448, and the speed moves by an eighth
// of its distance to it. At 4096 the goal is 256, so 448 changes by -192 / 8 to 424. A signed
// shift of 0x80000000 would give the lower bound and a speed of 16, not 56. Arrival is tested
// before the move: the row that reaches 0 stays for one more frame.
TEST(BossSecondPhase, TheClimbEasesTowardAnEighthOfTheGapWithinItsBounds) {
  const struct {
    const char *what;
    uint32_t z, vz;
    uint32_t after_vz, after_z;
    uint32_t state;
    int16_t timer;
  } cases[] = {
      {"from deep down: capped at 448", 8192, 0, 56, 8136, 0x043C14, 500},
      {"close to the plane: at least 128", 100, 128, 128, 0, 0x043C14, 500},
      {"a speed above its goal slows", 4096, 448, 424, 4096 - 424, 0x043C14, 500},
      {"an unsigned shift of the depth", 0x80000000, 0, 56, 0x80000000 - 56, 0x043C14, 500},
      {"arrived: the hold on the plane", 0, 128, 128, 0, 0x043C6C, 23},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    StateBoard t(int32_t(k.z));
    t.side(LEFT_SIDE, 0x047A70, -8192, 1), t.side(RIGHT_SIDE, 0x047C96, 8192, 1);
    t.b.poke32(BOSS + STATE, 0x043C14);
    t.b.poke32(BOSS + VEL_Z, k.vz);
    t.b.poke16(BOSS + TIMER, 500);
    ASSERT_EQ(t.run(Kr_043C14), 0);
    EXPECT_EQ(t.b.peek32(BOSS + VEL_Z), k.after_vz);
    EXPECT_EQ(t.b.peek32(BOSS + POS_Z), k.after_z);
    EXPECT_EQ(t.state(), k.state);
    EXPECT_EQ(t.timer(), k.timer);
  }
  // The exit of the second hold always leaves brake: a glide is not carried.
  StateBoard t(8192);
  t.b.poke32(BOSS + MODE, GLIDE);
  EXPECT_EQ(t.run(Kr_043C14), -1);
}

// Status 2 marks a side part as out, and one such part is enough to move on. The plane hold starts
// both slides and checks at once, so a part already out leads straight to the last hold, whose
// timer then reads 47. The slide wait does not count its timer. The two side routines are carried
// as a pair, so a resting left with a sliding right gives up.
TEST(BossSecondPhase, TheSidePartsSlideOutAndTheFirstOneOutEndsTheWait) {
  const struct {
    const char *what;
    tvn_native_fn fn;
    int16_t timer;
    uint32_t left, right;  // side routines before
    uint16_t right_status;
    int16_t left_hp;
    int rc;
    uint32_t state, left_after;
    int16_t after;
  } cases[] = {
      {"the plane hold counts", Kr_043C6C, 10, 0x047A70, 0x047C96, 1, 539, 0, 0x043C6C, 0x047A70, 9},
      {"its end starts both slides", Kr_043C6C, 0, 0x047A70, 0x047C96, 1, 539, 0, 0x043C8C, 0x0479F0, -1},
      {"a lost side part slides all the same", Kr_043C6C, 0, 0x047A70, 0x047C96, 1, -4, 0, 0x043C8C, 0x0479F0, -1},
      {"a part already out: the last hold at once", Kr_043C6C, 0, 0x047A70, 0x047C96, 2, 539, 0, 0x043CAC,
       0x0479F0, 47},
      {"still sliding", Kr_043C8C, 10, 0x0479F0, 0x047C16, 1, 539, 0, 0x043C8C, 0x0479F0, 10},
      {"the right part out", Kr_043C8C, 10, 0x047A70, 0x047C96, 2, 539, 0, 0x043CAC, 0x047A70, 47},
      {"a pair of side routines not carried", Kr_043C8C, 10, 0x047A70, 0x047C16, 1, 539, -1, 0, 0, 0},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    StateBoard t(0);
    t.side(LEFT_SIDE, k.left, -8192, 1), t.side(RIGHT_SIDE, k.right, 8192, k.right_status);
    t.b.poke16(BOSS + LEFT_SIDE + HP, uint16_t(k.left_hp));
    // Bits 0 to 5 record the six limbs as lost. 0x40 is the left side part's bit and follows its
    // hit points, so the row with -4 gets 0x7F.
    t.b.poke8(BOSS + LOSS_MASK, uint8_t(0x3F | (k.left_hp < 0 ? 0x40 : 0)));
    t.b.poke32(BOSS + STATE, k.fn == Kr_043C6C ? 0x043C6C : 0x043C8C);
    t.b.poke16(BOSS + TIMER, uint16_t(k.timer));
    ASSERT_EQ(t.run(k.fn), k.rc);
    if (k.rc) continue;
    EXPECT_EQ(t.state(), k.state);
    EXPECT_EQ(t.timer(), k.after);
    EXPECT_EQ(t.b.peek32(BOSS + LEFT_SIDE + ROUTINE), k.left_after);
  }
}

}  // namespace
