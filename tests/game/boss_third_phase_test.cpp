// The boss's third phase: its start, the attack selector's cycle, the
// chase and the hold before it, the twin beam's end, the shot pairs and the
// aimed bursts, each ending in the phase's tick.
#include <gtest/gtest.h>

#include <cstdint>

#include "native/kr_routines.h"
#include "tests/game/boss_states_fixture.h"

namespace {

using namespace boss_states;

constexpr uint32_t SCAN_TOGGLE = 0x40E21C;
constexpr uint32_t BULLET_X = 12, BULLET_Y = 16, BULLET_VX = 20;
// With the scan toggle at 0 the search for a free entry starts at the pool's end and changes ends
// for each shot. The first bullet is thus in the last entry, the second in the first, and the
// third in the one before the last.
constexpr uint32_t FIRST_BULLET = kr::firing::LAST, SECOND_BULLET = kr::firing::POOL;
constexpr uint32_t THIRD_BULLET = kr::firing::LAST - kr::bullets::BULLET_SIZE;

// A third-phase board on the plane (or below it): side parts settled,
// bullets that take their x velocity as 4 x the angle.
struct PhaseBoard : StateBoard {
  // Builds on the quiet board and sets what firing needs. The level has to be given here, because
  // the speed table is filled only at the entry for that level.
  explicit PhaseBoard(int32_t z = 0, uint16_t level = 0) : StateBoard(z) {
    // An arbitrary count well inside the phase: 101 after a run shows that the phase's tick ran
    // once, 100 that it did not.
    b.poke16(BOSS + PHASE, 100);
    b.poke16(DIFFICULTY, level);
    b.poke8(SCAN_TOGGLE, 0);  // the first bullet from the pool's end, the next from its start
    // Speed 256 and a cosine of 16 x the angle give a velocity of 4 x the angle, so a test can
    // read the angle from the bullet: 0xB8 becomes 736.
    b.rom16(SPEED_TABLE + 2 * (16 + level), 256);
    // This also fills sine entries 64 to 255, since the two tables overlap. A test that needs
    // other values there must write them after the board is built.
    for (unsigned a = 0; a < 256; a++) b.rom16(COSINE + 2 * a, uint16_t(16 * a));
    // The bullet type's row: a live routine, so that a taken entry stays taken.
    const uint32_t row = kr::firing::TYPE_ROWS + 12 * 7;
    b.rom32(row + 4, 0x03C000), b.rom32(row + 8, 0x1F0200), b.rom16(0x1F0200, 5);
    // Sounds held back by every gate; a one-step beam charge.
    b.poke8(0x4022E4, 0), b.poke8(0x4022B0, 0), b.poke8(0x402309, 0);
    b.rom16(0x0451EA, 1), b.rom16(0x0451EC, 5), b.rom16(0x0451EE, 0), b.rom16(0x0451F0, 0);
  }
  int32_t bullet_vx(uint32_t e) { return int32_t(b.peek32(e + BULLET_VX)); }
  int32_t bullet_x(uint32_t e) { return int32_t(b.peek32(e + BULLET_X)); }
  int32_t bullet_y(uint32_t e) { return int32_t(b.peek32(e + BULLET_Y)); }
  // The distance is from the body, positive to the right.
  void target_x(int32_t dx) { b.poke32(PLAYER_1 + POS_X, uint32_t(BX + dx)); }
};

// The selector's first count is 40 less the level. At level 3 that is 37, and the frame that
// starts the phase already counts it to 36.
TEST(BossThirdPhase, TheSecondPhasesLastHoldStartsThePhaseWithTheSelectorsFirstCount) {
  PhaseBoard t(0, 3);
  t.b.poke16(BOSS + TIMER, 0);
  // Differs from the fixture's usual 100, so the 1 expected below can only come from the phase
  // being started and ticked.
  t.b.poke16(BOSS + PHASE, 0xFFFF);
  t.b.poke32(BOSS + MODE, CONSTANT);
  t.b.poke32(BOSS + VEL_X, 1000), t.b.poke32(BOSS + VEL_Y, uint32_t(-1000));
  ASSERT_EQ(t.run(Kr_043CAC), 0);
  EXPECT_EQ(t.state(), 0x043DBEu);
  EXPECT_EQ(t.mode(), BRAKE);
  // The selector adds one before it picks, so -1 makes cycle 0 the first attack.
  EXPECT_EQ(int16_t(t.b.peek16(BOSS + CYCLE)), -1);
  EXPECT_EQ(t.b.peek16(BOSS + PHASE), 1);  // the selector's tick counted the first frame
  EXPECT_EQ(t.timer(), 36);
  // Cut by a quarter, then the frame's brake.
  EXPECT_EQ(int32_t(t.b.peek32(BOSS + VEL_X)), 750 - (750 >> 3));
  // 1000 ends at 657 but -1000 at -656, because the shift rounds down: 750 >> 3 is 93 and -750 >>
  // 3 is -94.
  EXPECT_EQ(int32_t(t.b.peek32(BOSS + VEL_Y)), -750 - (-750 >> 3));
}

TEST(BossThirdPhase, TheLastHoldsTailSettlesTheRightSidePart) {
  // One settle step is 192: 10600 becomes 10408 and goes on, while 10400 would reach 10208 and is
  // clamped to 10240, which stores the settled routine. In rows with an rc of -1 the remaining
  // numbers are only fillers.
  const struct {
    const char *what;
    uint32_t mode;
    int32_t offset;
    int rc;
    uint32_t routine;
    int32_t after;
  } cases[] = {
      {"still settling", BRAKE, 10600, 0, 0x047C6C, 10408},
      {"settled this frame", CONSTANT, 10400, 0, 0x047C96, 10240},
      {"a glide is not carried", GLIDE, 10400, -1, 0, 0},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    PhaseBoard t;
    // Status 1 and the settle routine make this a part still on its way in; the fixture's parts
    // have already settled.
    t.side(RIGHT_SIDE, 0x047C6C, k.offset, 1);
    t.b.poke16(BOSS + TIMER, 30);
    t.b.poke32(BOSS + MODE, k.mode);
    ASSERT_EQ(t.run(Kr_043CAC), k.rc);
    // After giving up the routine makes no promise about the fields, so only the return code is
    // checked.
    if (k.rc) continue;
    EXPECT_EQ(t.timer(), 29);
    EXPECT_EQ(t.b.peek16(BOSS + PHASE), 100);  // no tick in the second phase
    EXPECT_EQ(t.b.peek32(BOSS + RIGHT_SIDE + ROUTINE), k.routine);
    EXPECT_EQ(int32_t(t.b.peek32(BOSS + RIGHT_SIDE + SIDE_OFFSET)), k.after);
  }
}

TEST(BossThirdPhase, TheSelectorPicksTheNextAttackOfItsCycle) {
  // The volley is stored as pairs less one and the timer has been counted once: twelve pairs at
  // interval 8 read as 11 and 7. The screen limits differ too, as the selector itself still
  // accepts 112 but the pairs' set-up does not.
  const struct {
    const char *what;
    int16_t cycle;
    uint16_t level;
    int16_t screen_x;
    int16_t right_hp;
    int32_t z;
    int rc;
    uint32_t state;
    int16_t cycle_after, volley, timer;
  } cases[] = {
      {"cycle 1: twelve pairs", 0, 0, 0, 539, 0, 0, 0x043E6A, 1, 11, 7},
      {"cycle 4 at level 7: sixteen pairs, interval 6", 3, 7, 0, 539, 0, 0, 0x043E6A, 4, 15, 5},
      {"level 31: twelve again, interval 0", 0, 31, 0, 539, 0, -1, 0, 0, 0, 0},
      {"a lost side part: aimed bursts", 0, 0, 0, -1, BELOW, 0, 0x043FAC, 1, 1, 19},
      {"at 112 the pairs' set-up gives up", 0, 0, 112, 539, 0, -1, 0, 0, 0, 0},
      {"beyond 112 the selector gives up", 3, 0, -113, 539, 0, -1, 0, 0, 0, 0},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    PhaseBoard t(k.z, k.level);
    t.b.poke32(BOSS + STATE, 0x043DBE);
    // The selector only picks when its timer has run out; otherwise it just counts.
    t.b.poke16(BOSS + TIMER, 0);
    t.b.poke16(BOSS + CYCLE, uint16_t(k.cycle));
    t.b.poke16(BOSS + SCREEN_X, uint16_t(k.screen_x));
    t.b.poke16(BOSS + RIGHT_SIDE + HP, uint16_t(k.right_hp));
    // 0xBF is the six limbs plus the right side part. With the loss already recorded the tick does
    // not redirect the body, and the selector's own choice can be seen.
    if (k.right_hp < 0) t.b.poke8(BOSS + LOSS_MASK, 0xBF);
    ASSERT_EQ(t.run(Kr_043DBE), k.rc);
    if (k.rc) continue;
    EXPECT_EQ(t.state(), k.state);
    EXPECT_EQ(int16_t(t.b.peek16(BOSS + CYCLE)), k.cycle_after);
    EXPECT_EQ(int16_t(t.b.peek16(BOSS + VOLLEY)), k.volley);
    EXPECT_EQ(t.timer(), k.timer);
    // The pairs add one before use, so 0xFF makes the first pair step 0.
    EXPECT_EQ(t.b.peek8(BOSS + PATTERN), 0xFF);
    EXPECT_EQ(t.b.peek16(BOSS + PHASE), 101);
  }
}

TEST(BossThirdPhase, CyclesZeroAndThreeStartTheTwinBeam) {
  // The cycle is raised first and wraps after 5: -1 and 5 both lead to 0, and 2 leads to 3. Screen
  // positions 112 and -112 are still accepted for the beam.
  const struct {
    const char *what;
    int16_t cycle, after;
    int16_t screen_x;
    int32_t wing_status;
    int rc;
  } cases[] = {
    {"the phase's first attack", -1, 0, 112, 0, 0},
    {"after cycle 5", 5, 0, 0, 0, 0},
    {"cycle 3", 2, 3, -112, 0, 0},
    {"a wing piece the beam's tick does not carry", 2, 3, 0, 1, -1},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    PhaseBoard t;
    t.b.poke32(BOSS + STATE, 0x043DBE);
    t.b.poke16(BOSS + TIMER, 0);
    t.b.poke16(BOSS + CYCLE, uint16_t(k.cycle));
    t.b.poke16(BOSS + SCREEN_X, uint16_t(k.screen_x));
    // The second wing slot. Any status but 0 here means a piece that the tick would have to run.
    t.b.poke16(BOSS + WING_SLOTS[1] + STATUS, uint16_t(k.wing_status));
    ASSERT_EQ(t.run(Kr_043DBE), k.rc);
    if (k.rc) continue;
    EXPECT_EQ(t.state(), 0x043E0Cu);
    EXPECT_EQ(int16_t(t.b.peek16(BOSS + CYCLE)), k.after);
    EXPECT_EQ(t.timer(), 55);
    EXPECT_EQ(t.b.peek8(BOSS + BEAM_FLAG), 0xFF);
    // The beam's slot is in use now; the fixture had cleared it to 0.
    EXPECT_EQ(t.b.peek16(BOSS + BEAM + STATUS), 0xFFFF);
  }
}

// The charge sound let through: a game in play, the sound table's entry 79
// a voice to play.
void open_sounds(RoutineBoard &b) {
  constexpr uint32_t TABLE = 0x0B5CFC, PLAY = 0x0B568E, ENTRY = 0x0C0000 + 0x10 * 79;
  // Opens the gate that PhaseBoard's constructor closed, so this must be called after the board is
  // built.
  b.poke8(0x4022E4, 0x80), b.poke8(0x4000A4, 0), b.poke8(0x40F0A0, 0);
  b.poke32(0x40F09C, TABLE);
  b.rom16(0x0B5EB4, 99);
  const uint16_t play[] = {10, 124, 192, 300, 322, 0};
  for (uint32_t k = 0; k < 6; k++) b.rom16(PLAY + 2 * k, play[k]);
  b.fill(0x40F0A2, 128, 0);
  b.fill(0x40F076, 32, 0);
  b.shared16(0xC00480, 0);
  // The table holds one 32-bit address per sound, so entry 79 is 4 * 79 bytes in.
  b.rom32(TABLE + 4 * 79, ENTRY);
  const uint8_t voice[] = {2, 1, 0x33, 2, 0x44, 0x55, 0x66};
  for (uint32_t n = 0; n < 7; n++) b.rom8(ENTRY + n, voice[n]);
}

// A sound goes to the hardware and cannot be taken back. The routine must therefore know that the
// tick will carry the frame before it plays the charge sound, or a -1 would come after the sound
// was already heard.
TEST(BossThirdPhase, ABeamStartTheTickWouldNotCarryMakesNoSound) {
  const struct {
    const char *what;
    uint32_t slot, routine;
    int rc;
    bool sound;
  } cases[] = {
      {"the body alone with its side parts", 0, 0, 0, true},
      {"an arm still there", LEFT_ARM, 0x0474E8, -1, false},
      {"a side part still settling", RIGHT_SIDE, 0x047C6C, -1, false},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    PhaseBoard t;
    open_sounds(t.b);
    t.b.poke16(BOSS + TIMER, 0);
    // Cycle 2 is raised to 3, one of the two that start the twin beam.
    t.b.poke16(BOSS + CYCLE, 2);
    // Slot 0 stands for no change, leaving the board as the fixture made it.
    if (k.slot) t.b.poke16(BOSS + k.slot + STATUS, 1), t.b.poke32(BOSS + k.slot + ROUTINE, k.routine);
    // Called directly instead of through run(), because the hardware writes are in the call's
    // result and run() passes on only the return code.
    tvn_ctx_t c = t.b.context(0x043DBE);
    c.a[4] = BOSS;
    const CallResult r = t.b.call(Kr_043DBE, c);
    EXPECT_EQ(r.rc, k.rc);
    // Any hardware access counts as sound here; the board gives the routine no other reason for
    // one.
    EXPECT_EQ(!r.mmio.empty(), k.sound);
  }
}

TEST(BossThirdPhase, TheSelectorsWaitCountsUnderTheTick) {
  PhaseBoard t;
  t.b.poke32(BOSS + STATE, 0x043DBE);
  t.b.poke16(BOSS + TIMER, 5);
  t.b.poke16(BOSS + SCREEN_X, 300);  // off screen matters only at the timeout
  ASSERT_EQ(t.run(Kr_043DBE), 0);
  EXPECT_EQ(t.timer(), 4);
  EXPECT_EQ(t.state(), 0x043DBEu);
  // The phase goes on counting while the selector waits.
  EXPECT_EQ(t.b.peek16(BOSS + PHASE), 101);
  // A limb still on the body is not carried by the selector's tick.
  t.b.poke16(BOSS + LEFT_ARM + STATUS, 0xFFFF);
  // The second run uses the same board, so the arm is the only thing changed between the frame
  // that was carried and the one that was not.
  t.b.poke32(BOSS + LEFT_ARM + ROUTINE, 0x0474E8);
  EXPECT_EQ(t.run(Kr_043DBE), -1);
}

// The fixture's loss mask covers only the limbs, so a side part with negative hit points is a new
// loss in this frame.
TEST(BossThirdPhase, ALostSidePartRedirectsTheBodyAndTheFrameGoesOn) {
  const struct {
    const char *what;
    int16_t left_hp, right_hp;
    uint32_t state;
  } cases[] = {
      {"none", 539, 539, 0x043DBE},
      {"the left one", -1, 539, 0x0A0000},
      {"the right one", 539, -1, 0x0B0000},
      {"both in the same frame", -1, -1, 0x0C0000},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    PhaseBoard t;
    // Three made-up states for left, right and both. The place in the table is the left loss as 1
    // plus the right one as 2, less 1: both lost is 3 and takes the third entry.
    for (uint32_t i = 0; i < 3; i++) t.b.rom32(0x044326 + 4 * i, 0x0A0000 + 0x10000 * i);
    t.b.poke32(BOSS + STATE, 0x043DBE);
    t.b.poke16(BOSS + TIMER, 5);
    t.b.poke16(BOSS + LEFT_SIDE + HP, uint16_t(k.left_hp));
    t.b.poke16(BOSS + RIGHT_SIDE + HP, uint16_t(k.right_hp));
    ASSERT_EQ(t.run(Kr_043DBE), 0);
    EXPECT_EQ(t.state(), k.state);
    // The redirection changes where the next frame goes; the current frame must still finish.
    EXPECT_EQ(t.b.peek16(BOSS + FRAMES), 1);  // the body still ran
  }
}

TEST(BossThirdPhase, TheChaseEndsNearTheTargetOrWhenItsTimeRunsOutOnScreen) {
  // A distance of exactly 1536 still counts as near. The timer stands still off screen, from 112
  // on, so a chase with 0 left goes on there. When the chase ends, the selector's count of 40 less
  // the level is counted once: 34 at level 5, and nothing is left to count at level 40.
  const struct {
    const char *what;
    int32_t dx;
    int16_t timer, screen_x;
    uint16_t level;
    int rc;
    uint32_t state;
    int16_t after;
  } cases[] = {
      {"exactly 1536 away", -1536, 30, 0, 0, 0, 0x043DBE, 39},
      {"time up on screen", 0x800000, 0, 111, 5, 0, 0x043DBE, 34},
      {"off screen the time is not counted", 0x800000, 0, 112, 0, 0, 0x043D20, 0},
      {"chasing", 0x800000, 10, 0, 0, 0, 0x043D20, 9},
      {"the selector's first count already out", -1000, 10, 0, 40, -1, 0, 0},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    PhaseBoard t(0, k.level);
    t.b.poke32(BOSS + STATE, 0x043D20);
    t.b.poke32(BOSS + MODE, APPROACH);
    t.b.poke16(BOSS + TIMER, uint16_t(k.timer));
    t.b.poke16(BOSS + SCREEN_X, uint16_t(k.screen_x));
    t.target_x(k.dx);
    // A far answer of the direction: angle 255, speed 448.
    t.b.rom16(SINE + 2 * 255, 0x4000), t.b.rom16(COSINE + 2 * 255, 0x2000);
    ASSERT_EQ(t.run(Kr_043D20), k.rc);
    if (k.rc) continue;
    EXPECT_EQ(t.state(), k.state);
    EXPECT_EQ(t.timer(), k.after);
    if (k.state == 0x043DBE) {
      // The selector's wait is spent braking, so the approach has to be switched off when the
      // chase ends.
      EXPECT_EQ(t.mode(), BRAKE);
    } else {
      EXPECT_EQ(int32_t(t.b.peek32(BOSS + TARGET_VX)), 224);
      EXPECT_EQ(int32_t(t.b.peek32(BOSS + TARGET_VY)), 448);
    }
  }
}

TEST(BossThirdPhase, TheHoldPicksANewHeightAndStartsTheChase) {
  // The height aimed for is 0xD000 (208 x 256) above the target, less a random unit, and is kept
  // between 4096 and 0x8000. A target at 0 would give 0xD000 and is held to 0x8000; one at -0xD000
  // would give 0 and is raised to 4096. The chase's time is 80, counted to 79 on screen and left
  // at 80 off it.
  const struct {
    const char *what;
    uint16_t phase;
    int16_t timer, screen_x;
    int32_t target_y;
    uint16_t rng;
    int rc;
    uint32_t state;
    int32_t height;
    int16_t after;
  } cases[] = {
      {"holding", 100, 5, 0, 0, 0, 0, 0x044228, -1, 4},
      {"up to the highest", 1440, 0, 0, 0, 0, 0, 0x043D20, 0x8000, 79},
      {"208 units above the target, less a random unit", 100, 0, 0, 5000 - 0xD000, 0xFFF8, 0, 0x043D20, 4999,
       79},
      {"down to the lowest", 100, 0, 0, -0xD000, 0x0000, 0, 0x043D20, 4096, 79},
      {"off screen it leaves at once and counts nothing", 100, 30, -112, 0, 0, 0, 0x043D20, 0x8000, 80},
      {"after the phase's last tick", 1441, 0, 0, 0, 0, -1, 0, 0, 0},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    PhaseBoard t;
    t.b.poke32(BOSS + STATE, 0x044228);
    t.b.poke16(BOSS + PHASE, k.phase);
    t.b.poke16(BOSS + TIMER, uint16_t(k.timer));
    t.b.poke16(BOSS + SCREEN_X, uint16_t(k.screen_x));
    // Reads back as -1, a height the routine does not choose, so the holding row can show that the
    // field was not touched.
    t.b.poke32(BOSS + POINT_Y, 0xFFFFFFFF);
    t.b.poke32(PLAYER_1 + POS_Y, uint32_t(k.target_y));
    t.b.poke16(RNG, k.rng);
    // Far away, so that the chase that starts in this frame does not end in it too.
    t.target_x(0x800000);
    ASSERT_EQ(t.run(Kr_044228), k.rc);
    if (k.rc) continue;
    EXPECT_EQ(t.state(), k.state);
    EXPECT_EQ(t.timer(), k.after);
    EXPECT_EQ(int32_t(t.b.peek32(BOSS + POINT_Y)), k.height);
    EXPECT_EQ(t.mode(), k.state == 0x043D20 ? APPROACH : BRAKE);
  }
  // A target already within reach would end the chase's first frame.
  PhaseBoard t;
  t.b.poke16(BOSS + TIMER, 0);
  // Just within the chase's reach of 1536, which counts as near.
  t.target_x(1536);
  EXPECT_EQ(t.run(Kr_044228), -1);
}

TEST(BossThirdPhase, TheBeamsEndLeadsToTheSecondBeamOrToBursts) {
  // Cycle 3 is asked about before the side parts, so a lost part makes no difference there. The
  // pause is 32 at level 0, counted once to 31, and has shrunk to nothing at level 32.
  const struct {
    const char *what;
    int16_t cycle, left_hp;
    uint16_t level;
    int32_t z;
    int rc;
    uint32_t state;
    int16_t after;
    uint8_t beam_flag;
  } cases[] = {
      {"cycle 3: the pause before the second beam", 3, 539, 0, 0, 0, 0x0440EC, 31, 0},
      {"the cycle comes before a lost side part", 3, -1, 0, 0, 0, 0x0440EC, 31, 0},
      {"cycle 0 with the left part lost: bursts", 0, -1, 0, BELOW, 0, 0x043FAC, 19, 0xFF},
      {"cycle 0 with both parts whole", 0, 539, 0, 0, -1, 0, 0, 0},
      {"no pause: the second beam's charge is the interpreter's", 3, 539, 32, 0, -1, 0, 0, 0},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    PhaseBoard t(k.z, k.level);
    t.b.poke32(BOSS + STATE, 0x043E0C);
    t.b.poke8(BOSS + BEAM_FLAG, 0xFF);
    t.b.poke16(BOSS + TIMER, 0);
    t.b.poke16(BOSS + CYCLE, uint16_t(k.cycle));
    t.b.poke16(BOSS + LEFT_SIDE + HP, uint16_t(k.left_hp));
    // 0x7F is the six limbs plus the left side part, a loss recorded earlier, so the tick does not
    // send the body elsewhere.
    if (k.left_hp < 0) t.b.poke8(BOSS + LOSS_MASK, 0x7F);
    ASSERT_EQ(t.run(Kr_043E0C), k.rc);
    if (k.rc) continue;
    EXPECT_EQ(t.state(), k.state);
    EXPECT_EQ(t.timer(), k.after);
    EXPECT_EQ(t.b.peek8(BOSS + BEAM_FLAG), k.beam_flag);
  }
}

TEST(BossThirdPhase, ThePairsFollowTheirFourStepPattern) {
  // The pattern is raised before use: 255 wraps to 0, and its low two bits are the step. The plain
  // angles are 0xC0 for step 0 and move 0x10 outward per step. The first four pairs are spread by
  // 8 more on each side, so step 1 fires at 0xB0 - 8 = 0xA8 and 0xD0 + 8 = 0xD8.
  const struct {
    const char *what;
    uint8_t pattern;
    int32_t dx, dy;
    uint8_t left, right;
  } cases[] = {
      {"the first pair: step 0, spread", 255, 0x2400, 0x3000, 0xB8, 0xC8},
      {"step 1, spread", 0, 0x2B00, 0x2C00, 0xA8, 0xD8},
      {"step 3, spread", 2, 0x3500, 0x1F00, 0x88, 0xF8},
      {"the fifth pair: step 0 unspread", 3, 0x2400, 0x3000, 0xC0, 0xC0},
      {"step 2 unspread", 5, 0x3000, 0x2600, 0xA0, 0xE0},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    PhaseBoard t;
    t.b.poke32(BOSS + STATE, 0x043E6A);
    t.b.poke8(BOSS + PATTERN, k.pattern);
    t.b.poke16(BOSS + VOLLEY, 11);
    t.b.poke16(BOSS + TIMER, 0);
    ASSERT_EQ(t.run(Kr_043E6A), 0);
    // The cast matters for the first row, where 255 + 1 has to compare as 0.
    EXPECT_EQ(t.b.peek8(BOSS + PATTERN), uint8_t(k.pattern + 1));
    // The left bullet is fired first and so comes from the pool's end; the right one then comes
    // from its start.
    EXPECT_EQ(t.bullet_x(FIRST_BULLET), BX - k.dx);
    EXPECT_EQ(t.bullet_x(SECOND_BULLET), BX + k.dx);
    EXPECT_EQ(t.bullet_y(FIRST_BULLET), BY - k.dy);
    EXPECT_EQ(t.bullet_y(SECOND_BULLET), BY - k.dy);
    // The constructor's tables turn the angle into 4 x its value, so this compares the firing
    // angles themselves.
    EXPECT_EQ(t.bullet_vx(FIRST_BULLET), 4 * k.left);
    EXPECT_EQ(t.bullet_vx(SECOND_BULLET), 4 * k.right);
    EXPECT_EQ(int16_t(t.b.peek16(BOSS + VOLLEY)), 10);
    // The interval of 8 was loaded again and counted once in the same frame.
    EXPECT_EQ(t.timer(), 7);
    EXPECT_EQ(t.state(), 0x043E6Au);
  }
}

TEST(BossThirdPhase, ThePairsCountAndGiveWayOffScreen) {
  // 111 is still on screen and 112 is not, on either side. Leaving the screen comes before the
  // timer, so even a pair that is due is held back, the beam flag is cleared and the volley keeps
  // its count.
  const struct {
    const char *what;
    int16_t screen_x, timer;
    uint8_t players;
    uint32_t state;
    int16_t after;
    bool fired;
  } cases[] = {
      {"waiting on the edge of the screen", 111, 4, 1, 0x043E6A, 3, false},
      {"just off it", 112, 4, 1, 0x043F66, 7, false},
      {"off the other edge", -112, 0, 1, 0x043F66, 7, false},
      {"no player in play: each shot taken and freed", 0, 0, 0, 0x043E6A, 7, true},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    PhaseBoard t;
    t.b.poke32(BOSS + STATE, 0x043E6A);
    t.b.poke8(BOSS + BEAM_FLAG, 0xFF);
    t.b.poke8(BOSS + PATTERN, 0xFF);
    t.b.poke16(BOSS + VOLLEY, 11);
    t.b.poke16(BOSS + TIMER, uint16_t(k.timer));
    t.b.poke16(BOSS + SCREEN_X, uint16_t(k.screen_x));
    t.b.poke8(PLAYERS_IN_PLAY, k.players);
    ASSERT_EQ(t.run(Kr_043E6A), 0);
    EXPECT_EQ(t.state(), k.state);
    EXPECT_EQ(t.timer(), k.after);
    EXPECT_EQ(t.b.peek8(BOSS + BEAM_FLAG), k.state == 0x043F66 ? 0 : 0xFF);
    // With no player in play the pair is still counted as fired although no bullet remains.
    EXPECT_EQ(int16_t(t.b.peek16(BOSS + VOLLEY)), k.fired ? 10 : 11);
    // Both entries must be free again, whether the shots were held back or taken and given up.
    EXPECT_EQ(t.b.peek32(FIRST_BULLET), 0xFFFFFFFFu);
    EXPECT_EQ(t.b.peek32(SECOND_BULLET), 0xFFFFFFFFu);
  }
}

TEST(BossThirdPhase, AfterTheLastPairTheBodyChargesANearTargetOrHolds) {
  // A distance of 2560 on either side is near enough for the charge. The charge takes 32 and the
  // hold 48, each less half the level rounded down, and the first frame counts one: 32 - 3 - 1 =
  // 28 at level 6 and 48 - 4 - 1 = 43 at level 9.
  const struct {
    const char *what;
    int32_t dx;
    uint16_t level;
    uint32_t state;
    int16_t after;
  } cases[] = {
      {"2560 away: the charge", 2560, 0, 0x0441D2, 31},
      {"at level 6", -2560, 6, 0x0441D2, 28},
      {"2561 away: the hold", -2561, 0, 0x044228, 47},
      {"the hold at level 9", 0x40000, 9, 0x044228, 43},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    PhaseBoard t(0, k.level);
    t.b.poke32(BOSS + STATE, 0x043E6A);
    t.b.poke8(BOSS + BEAM_FLAG, 0xFF);
    t.b.poke8(BOSS + PATTERN, 10);
    // No pair is left, so with the timer out as well the routine has to choose what comes next.
    t.b.poke16(BOSS + VOLLEY, 0);
    t.b.poke16(BOSS + TIMER, 0);
    // Not the fixture's mode, so that BRAKE below can only have been set by the routine.
    t.b.poke32(BOSS + MODE, APPROACH);
    t.target_x(k.dx);
    ASSERT_EQ(t.run(Kr_043E6A), 0);
    EXPECT_EQ(t.state(), k.state);
    EXPECT_EQ(t.timer(), k.after);
    EXPECT_EQ(t.mode(), BRAKE);
    EXPECT_EQ(t.b.peek8(BOSS + BEAM_FLAG), 0);
    if (k.state == 0x0441D2) {
      // The flash set up with the charge's length and counted once.
      EXPECT_EQ(t.b.peek8(BOSS + FLASH_RECORD), 0);
      EXPECT_EQ(t.b.peek8(BOSS + FLASH_RECORD + 1), uint8_t(k.after));
      EXPECT_EQ(t.b.peek16(BOSS + FLASH_RECORD + 2), 1);
      EXPECT_EQ(t.b.peek16(SMALL_COUNT), 2);
    }
  }
}

TEST(BossThirdPhase, TheBurstsSizeAndIntervalFollowTheLevel) {
  // Bursts and interval are stored the same way as for the pairs: two bursts at interval 20 read
  // as 1 and 19. Off screen the volley is kept for later and only the wait of 8 starts, counted to
  // 7.
  const struct {
    const char *what;
    uint16_t level;
    int16_t screen_x;
    int32_t z;
    int rc;
    uint32_t state;
    int16_t volley, timer;
  } cases[] = {
      {"level 0: two bursts, interval 20", 0, 0, BELOW, 0, 0x043FAC, 1, 19},
      {"level 6: three, interval 16", 6, 0, BELOW, 0, 0x043FAC, 2, 15},
      {"level 14: four, interval 10", 14, 0, BELOW, 0, 0x043FAC, 3, 9},
      {"off screen: the off-screen wait", 0, 200, BELOW, 0, 0x043F66, 1, 7},
      {"on the players' plane the tick is not carried", 0, 0, 0, -1, 0, 0, 0},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    // The bursts are tested off the players' plane, since on it the phase's tick gives up, as the
    // last row shows.
    PhaseBoard t(k.z, k.level);
    t.b.poke16(BOSS + SCREEN_X, uint16_t(k.screen_x));
    ASSERT_EQ(t.run(Kr_043F72), k.rc);
    if (k.rc) continue;
    EXPECT_EQ(t.state(), k.state);
    EXPECT_EQ(int16_t(t.b.peek16(BOSS + VOLLEY)), k.volley);
    EXPECT_EQ(t.timer(), k.timer);
    EXPECT_EQ(t.b.peek8(BOSS + PATTERN), 0xFF);
    // The set-up only loads the counters while an interval is left; no shot leaves in that frame.
    EXPECT_EQ(t.b.peek32(FIRST_BULLET), 0xFFFFFFFFu);
  }
}

TEST(BossThirdPhase, ABurstFansThreeShotsAroundTheAim) {
  // From level 28 the first interval is out at once; a target out of the
  // direction's reach is aimed at as 0xFF.
  PhaseBoard t(BELOW, 28);
  t.target_x(0x800000);
  ASSERT_EQ(t.run(Kr_043F72), 0);
  EXPECT_EQ(t.state(), 0x04406Eu);
  EXPECT_EQ(t.timer(), 6);
  // The set-up's 0xFF has been raised once, so the first burst has already been started.
  EXPECT_EQ(t.b.peek8(BOSS + PATTERN), 0);
  EXPECT_EQ(t.b.peek8(BOSS + ANGLES), 0xFF);
  EXPECT_EQ(int32_t(t.b.peek32(BOSS + POINT_X)), BX);
  // The muzzle is 5376 units, or 21 pixels, above the body's centre.
  EXPECT_EQ(int32_t(t.b.peek32(BOSS + POINT_Y)), BY - 5376);
  const struct {
    uint32_t entry;
    int32_t x;
    uint8_t angle;
  } shots[] = {{FIRST_BULLET, BX, 0xFF}, {SECOND_BULLET, BX - 3072, 0xED}, {THIRD_BULLET, BX + 3072, 0x11}};
  for (const auto &s : shots) {
    SCOPED_TRACE(s.angle);
    EXPECT_EQ(t.bullet_x(s.entry), s.x);
    EXPECT_EQ(t.bullet_vx(s.entry), 4 * s.angle);
  }
  EXPECT_EQ(t.bullet_y(FIRST_BULLET), BY - 5376);
}

}  // namespace
