// The diving enemy: its start with the exhaust trail, the trail's feed, the
// set-up of its flight, the turn-out choice and the speed floors of the
// later states, and the visibility box.
#include <gtest/gtest.h>

#include <cmath>

#include "native/kr_routines.h"
#include "tests/game/depth_list_fixture.h"
#include "tests/game/gun_flyer_fixture.h"
#include "tests/game/routine_board.h"

namespace {

// Each field address is a fixed offset into this one 384-byte record, so the checks read memory
// directly. The record sits 0x600 bytes, four records, below POOL_FIRST, which is why filling or
// emptying the pool leaves it untouched.
constexpr uint32_t DIVER = 0x413C08;  // one of the four records the allocator leaves alone
// (0x418888 - 0x414208) / 384 = 47, so the pool holds 48 records, both ends included.
constexpr uint32_t POOL_FIRST = 0x414208, POOL_LAST = 0x418888, RECORD = 384;
constexpr uint32_t TOGGLE = 0x40E209;
constexpr uint32_t STATE = DIVER + 4, POS_Y = DIVER + 12, POS_Z = DIVER + 16, VEL_Y = DIVER + 28;
constexpr uint32_t SCREEN_X = DIVER + 36, SCREEN_Y = DIVER + 38, HIT_POINTS = DIVER + 54;
constexpr uint32_t HEADING = DIVER + 56, HIT_FLASH = DIVER + 58, VARIANT = DIVER + 65, COURSE_BYTE = DIVER + 66;
constexpr uint32_t ATTR = DIVER + 70, TIMER = DIVER + 96, DRAW_MODE = DIVER + 98, NO_DAMAGE = DIVER + 100;
constexpr uint32_t YAW = DIVER + 106, YAW_RATE = DIVER + 108, FRAME = DIVER + 110, SPEED = DIVER + 112;
constexpr uint32_t COUNTDOWN = DIVER + 114, PUFF_TIMER = DIVER + 118, FRAME_SCRIPT = DIVER + 124;
constexpr uint32_t TRAIL = DIVER + 140, ANIM = DIVER + 144;
constexpr uint32_t SINE = 0x9EF6;

// Runs one routine of the enemy on a prepared board, then compares the record, the pool and the
// registers. SetUp lays down the ROM tables the routines look up and a blank live record. Tests
// that loop over rows call SetUp again for each row. That resets the record but not the board, so
// anything else a row pokes must be set by each row that depends on it.
class DivingEnemy : public ::testing::Test {
 protected:
  void SetUp() override {
    gun_flyer::quiet_world(b);
    // A full turn is 256 steps with amplitude 16384. The 64 extra entries repeat the first
    // quarter, so a cosine read at angle + 64 stays inside the table even for angle 255 (index
    // 319).
    for (int a = 0; a < 320; a++)
      b.rom16(SINE + 2 * uint32_t(a), uint16_t(int16_t(std::lround(16384 * std::sin(a * M_PI / 128)))));
    // First state by variant: entry 0 is what variant 0 starts in, entry 1 what variant 1 starts
    // in.
    b.rom32(0x05B408, 0x05B410);
    b.rom32(0x05B40C, 0x05B7F0);
    // Entries 7 and 3 match the values the animation set-up leaves in D1 and D0. The first gives
    // the pointer expected at ANIM + 12, the second leads through 0x051000 to the one at ANIM + 8.
    b.rom32(0x047ECC + 4 * 7, 0x02A04E);
    b.rom32(0x047EEC + 4 * 3, 0x051000);
    b.rom32(0x051000, 0x0C3000);
    b.rom16(0x051004, 1);
    // Entry 63 belongs to the trail, whose record carries 63 in its first word.
    b.rom32(0x03904C + 4 * 63, 0x05C068);
    b.fill(DIVER, RECORD, 0);
    // A nonzero first word marks the record as in use; freeing it writes 0 here.
    b.poke16(DIVER, 41);
    b.poke16(HIT_FLASH, 0xFFFF);
    b.poke8(NO_DAMAGE, 1);  // keeps the body away from shots, lasers and lock-on
  }
  // The first word decides whether a record can be allocated, so any nonzero value makes it taken.
  void pool(bool full) {
    for (uint32_t r = POOL_FIRST; r <= POOL_LAST; r += RECORD) b.poke16(r, full ? 9 : 0);
    b.poke8(TOGGLE, 0xFF);  // the next search starts at the first record
  }
  // A4 carries the record into the routine. The context is kept in ctx so that a test can inspect
  // the registers and the continuation address after the call.
  CallResult run(tvn_native_fn fn, uint32_t pc) {
    tvn_ctx_t c = b.context(pc);
    c.a[4] = DIVER;
    ctx = c;
    CallResult r = b.call(fn, ctx);
    return r;
  }
  RoutineBoard b;
  tvn_ctx_t ctx{};
};

// ---- Start and trail -----------------------------------------------------------------

TEST_F(DivingEnemy, StartOfTheFirstVariantMakesTheAnimationAndATrailAtTheSetUpsRegisters) {
  pool(false);
  // Stale values in the trail pointer and puff timer show that the start overwrites both.
  b.poke32(TRAIL, 0x12345678);
  b.poke16(PUFF_TIMER, 7);
  ASSERT_EQ(run(Kr_05B3B4, 0x05B3B4).rc, 0);
  EXPECT_EQ(b.peek16(ATTR), 226);
  EXPECT_EQ(b.peek16(HIT_POINTS), 72);
  EXPECT_EQ(b.peek32(DIVER + 40), 4096u);
  EXPECT_EQ(b.peek32(DIVER + 44), 4096u);
  EXPECT_EQ(b.peek32(STATE), 0x05B410u);
  EXPECT_EQ(b.peek16(ANIM), 0xFFFF);
  EXPECT_EQ(b.peek32(ANIM + 12), 0x02A04Eu);
  EXPECT_EQ(b.peek32(ANIM + 8), 0x0C3000u);
  EXPECT_EQ(b.peek32(TRAIL), POOL_FIRST);
  EXPECT_EQ(b.peek16(PUFF_TIMER), 0);
  EXPECT_EQ(b.peek16(POOL_FIRST), 63);
  // The allocation takes D0 and D1 as the animation set-up left them.
  EXPECT_EQ(b.peek32(POOL_FIRST + 8), 3u);
  EXPECT_EQ(b.peek32(POOL_FIRST + 12), 7u);
  EXPECT_EQ(b.peek16(POOL_FIRST + 52), 41);
  EXPECT_EQ(b.peek32(POOL_FIRST + 60), DIVER);
  // The 36 puffs of 8 bytes fill the record from offset 96 to its end at 384. A first byte of 0
  // means the puff is free.
  for (uint32_t k = 0; k < 36; k++) EXPECT_EQ(b.peek8(POOL_FIRST + 96 + 8 * k), 0) << k;
  EXPECT_EQ(ctx.d[1], 0xFFFFu);
}

// With no record to allocate, the start still returns 0 and sets up the animation; the trail
// pointer is null.
TEST_F(DivingEnemy, StartWithTheEnemyPoolFullFliesWithoutATrail) {
  pool(true);
  ASSERT_EQ(run(Kr_05B3B4, 0x05B3B4).rc, 0);
  EXPECT_EQ(b.peek32(TRAIL), 0u);
  EXPECT_EQ(b.peek16(ANIM), 0xFFFF);
  EXPECT_EQ(ctx.a[1], 0u);
}

TEST_F(DivingEnemy, StartOfAnotherVariantLeavesTrailAndAnimationAlone) {
  // The pool has room, so a missing trail can come only from the variant, not from a failed
  // allocation.
  pool(false);
  b.poke8(VARIANT, 1);
  b.poke32(TRAIL, 0x12345678);
  b.poke16(PUFF_TIMER, 7);
  ASSERT_EQ(run(Kr_05B3B4, 0x05B3B4).rc, 0);
  EXPECT_EQ(b.peek32(STATE), 0x05B7F0u);
  EXPECT_EQ(b.peek32(TRAIL), 0x12345678u);
  EXPECT_EQ(b.peek16(PUFF_TIMER), 7);
  EXPECT_EQ(b.peek16(ANIM), 0);
  EXPECT_EQ(b.peek16(POOL_FIRST), 0);
}

// The trail moves to the given position with 0x100 added to the depth, whether or not a puff is
// free.
TEST_F(DivingEnemy, FeedTakesTheFirstFreePuffOrOnlyMovesTheTrailWhenAllAreLive) {
  constexpr uint32_t T = POOL_FIRST;
  b.fill(T, RECORD, 0);
  b.poke8(T + 96, 255);
  b.poke8(T + 104, 255);
  tvn_ctx_t c = b.context(0x05C260);
  c.a[1] = T;
  c.d[0] = 0x12345;
  c.d[1] = uint32_t(-0x400);
  c.d[2] = 0x8000;
  ASSERT_EQ(b.call(Kr_05C260, c).rc, 0);
  EXPECT_EQ(b.peek32(T + 16), 0x8100u);
  const uint32_t puff = T + 96 + 16;  // slot 2
  EXPECT_EQ(b.peek8(puff), 255);
  EXPECT_EQ(b.peek8(puff + 1), 255);
  // A puff stores its position divided by 256, depth first: 0x8100 gives 0x81, 0x12345 gives 0x123
  // and -0x400 gives -4.
  EXPECT_EQ(b.peek16(puff + 2), 0x81);
  EXPECT_EQ(b.peek16(puff + 4), 0x123);
  EXPECT_EQ(b.peek16(puff + 6), 0xFFFC);
  // The search counts down from 35, so skipping slots 0 and 1 leaves 33. When all 36 are live it
  // runs out at -1 with A1 at the end of the record.
  EXPECT_EQ(c.d[5], 33u);
  EXPECT_EQ(c.a[1], puff + 8);

  for (uint32_t k = 0; k < 36; k++) b.poke8(T + 96 + 8 * k, 255);
  c = b.context(0x05C260);
  c.a[1] = T;
  c.d[0] = 0x500;
  c.d[1] = 0x600;
  c.d[2] = 0x700;
  ASSERT_EQ(b.call(Kr_05C260, c).rc, 0);
  EXPECT_EQ(b.peek32(T + 8), 0x500u);
  EXPECT_EQ(b.peek32(T + 16), 0x800u);
  EXPECT_EQ(c.d[5], 0xFFFFFFFFu);
  EXPECT_EQ(c.a[1], T + 384);
  EXPECT_EQ(c.d[0], 0x500u);
  EXPECT_EQ(c.d[2], 0x800u);
}

// ---- Set-up ----------------------------------------------------------------------------

TEST_F(DivingEnemy, SetUpPutsTheEnemyOnTheScreenLineAndSetsTheSwingRateFromTheCourseByte) {
  struct Row {
    uint8_t course;
    uint16_t rate;
  } rows[] = {{64, 0}, {0, 192}, {192, 384}, {70, 18}, {60, 12}};
  for (const Row &r : rows) {
    SetUp();
    b.poke32(POS_Z, 0x30000);
    b.poke8(COURSE_BYTE, r.course);
    ASSERT_EQ(run(Kr_05B410, 0x05B410).rc, 0) << int(r.course);
    EXPECT_EQ(b.peek16(YAW_RATE), r.rate) << int(r.course);
    // The set-up runs on into the next state's body in the same call, which is why the timer has
    // already moved.
    EXPECT_EQ(b.peek32(STATE), 0x05B48Au);
    EXPECT_EQ(b.peek16(TIMER), 24);  // the wait has counted once
    EXPECT_EQ(b.peek16(HEADING), 0x4000);
    EXPECT_EQ(b.peek16(YAW), 0x4000);
    EXPECT_EQ(b.peek16(SPEED), 1664);
  }
}

TEST_F(DivingEnemy, SetUpStartsYFromTheDepthTimesTheScreenLine) {
  b.poke32(POS_Z, 0x30000);
  ASSERT_EQ(run(Kr_05B410, 0x05B410).rc, 0);
  // (0x40000 >> 8) x -168, then the body's first eighth of the way to 1664.
  const int32_t y = 0x400 * -168;
  EXPECT_EQ(int32_t(b.peek32(VEL_Y)), 1664);
  // The velocity is added within this call: -172032 + 1664 = -170368.
  EXPECT_EQ(int32_t(b.peek32(POS_Y)), y + 1664);
}

// ---- Later states -----------------------------------------------------------------------

TEST_F(DivingEnemy, TurnOutIsChosenByTheSideOfTheCourseByte) {
  struct Row {
    uint8_t course;
    uint8_t target;
    uint32_t frames;
    uint16_t countdown_after;
  } rows[] = {{64, 192, 0x05B6D2, 0xFFFF}, {20, 236, 0x05B6D2, 31}, {100, 148, 0x05B6F2, 31}};
  for (const Row &r : rows) {
    SetUp();
    b.poke32(POS_Z, 0x20000);
    b.poke16(DRAW_MODE, 0);
    b.poke16(TIMER, 0);
    b.poke8(COURSE_BYTE, r.course);
    // The two frame scripts are 32 bytes apart and are read from index 31 downwards. Different
    // last bytes tell which one was used: the first for a course below 64, the second above it. At
    // exactly 64 the countdown is already finished at 0xFFFF and no frame is checked.
    b.rom8(0x05B6D2 + 31, 5);
    b.rom8(0x05B6F2 + 31, 6);
    ASSERT_EQ(run(Kr_05B57C, 0x05B62E).rc, 0) << int(r.course);
    EXPECT_EQ(b.peek32(STATE), 0x05B68Eu);
    // The high byte of the yaw rate word holds the target angle in this state.
    EXPECT_EQ(b.peek8(YAW_RATE), r.target);
    EXPECT_EQ(b.peek32(FRAME_SCRIPT), r.frames);
    EXPECT_EQ(b.peek16(COUNTDOWN), r.countdown_after);
    if (r.countdown_after == 31) {
      EXPECT_EQ(b.peek8(FRAME + 1), r.frames == 0x05B6D2 ? 5 : 6);
    }
  }
}

// The slowdown comes before the floor of 768. At 0x05B68E a frame takes off 128, so 2000 becomes
// 1872 while 800 would become 672 and is raised to 768. At 0x05B5E4 it takes off 16, so 1000
// becomes 984.
TEST_F(DivingEnemy, SpeedBelowAFloorIsRaisedAtOnce) {
  struct Row {
    uint32_t pc;
    uint16_t before, after;
  } rows[] = {{0x05B68E, 800, 768}, {0x05B68E, 2000, 1872}, {0x05B5E4, 100, 768}, {0x05B5E4, 1000, 984}};
  for (const Row &r : rows) {
    SetUp();
    b.poke32(POS_Z, 0x20000);
    // A finished countdown keeps the frame script, whose pointer is null here, out of the test.
    b.poke16(COUNTDOWN, 0xFFFF);
    b.poke16(SPEED, r.before);
    ASSERT_EQ(run(Kr_05B57C, r.pc).rc, 0);
    EXPECT_EQ(b.peek16(SPEED), r.after) << std::hex << r.pc << " " << std::dec << r.before;
  }
}

// The threshold itself counts as reached: 0x14000 moves on, 0x14001 does not. The state is cleared
// first, so a remaining 0 shows that no new state was written.
TEST_F(DivingEnemy, DivesMoveOnAtDepthsUpToTheirThresholds) {
  struct Row {
    tvn_native_fn fn;
    uint32_t pc;
    uint32_t depth, state;
  } rows[] = {{Kr_05B4D4, 0x05B4D4, 0x14001, 0}, {Kr_05B4D4, 0x05B4D4, 0x14000, 0x05B528},
              {Kr_05B528, 0x05B528, 0xA001, 0}, {Kr_05B528, 0x05B528, 0xA000, 0x05B57C}};
  for (const Row &r : rows) {
    SetUp();
    b.poke16(DRAW_MODE, 0);
    b.poke32(STATE, 0);
    b.poke32(POS_Z, r.depth);
    ASSERT_EQ(run(r.fn, r.pc).rc, 0) << std::hex << r.depth;
    EXPECT_EQ(b.peek32(STATE), r.state) << std::hex << r.depth;
  }
}

TEST_F(DivingEnemy, DrawModeOutsideTheTableContinuesAtTheTablesAddress) {
  b.poke32(POS_Z, 0x20000);
  b.poke16(DRAW_MODE, 5);
  b.poke16(COUNTDOWN, 0xFFFF);
  // Entry 5 lies at 5 x 4 = 20 bytes. The 68000 has 24 address bits, so the top byte 0xAA is
  // dropped from the continuation address.
  b.rom32(0x05BCA4 + 20, 0xAA05BF60);
  ASSERT_EQ(run(Kr_05B57C, 0x05B68E).rc, 0);
  EXPECT_EQ(ctx.pc, 0x05BF60u);
}

TEST_F(DivingEnemy, OffScreenNearThePlaneFreesTheRecord) {
  // A refused projection leaves the screen position at 2047.
  b.poke32(POS_Z, 0x3FFF);
  b.poke16(DRAW_MODE, 0);
  b.poke16(SCREEN_X, 2047);
  b.poke16(SCREEN_Y, 2047);
  // A full list keeps the draw from replacing the screen position set above.
  depth_list::place(b, 127);
  b.poke16(COUNTDOWN, 0xFFFF);
  const CallResult r = run(Kr_05B57C, 0x05B68E);
  ASSERT_EQ(r.rc, 0);
  EXPECT_EQ(b.peek16(DIVER), 0);
}

// Variant 0 tests the box only at depths below 0x4000, so 0x3FFF frees the record and 0x4000 keeps
// it. Variant 1 also tests it at 0x4000 and 0x80000.
TEST_F(DivingEnemy, RefusedProjectionFreesTheRecordOnlyWhereTheScreenBoxIsTested) {
  struct Row {
    uint8_t variant;
    uint32_t depth;
    bool freed;
  } rows[] = {{0, 0x3FFF, true}, {0, 0x4000, false}, {1, 0x4000, true}, {1, 0x80000, true}};
  for (const Row &r : rows) {
    SetUp();
    b.poke8(VARIANT, r.variant);
    b.poke32(POS_Z, r.depth);
    depth_list::place(b, 127);  // full: screen_x and screen_y stay at 2047
    b.poke16(SCREEN_X, 2047);
    b.poke16(SCREEN_Y, 2047);
    // Nonzero lock masks make their clearing visible.
    b.poke8(DIVER + 60, 0x05);
    tvn_ctx_t c = b.context(0x05BCB4);
    c.a[4] = DIVER;
    c.d[3] = 7;
    ASSERT_EQ(b.call(Kr_05BCB4, c).rc, 0);
    EXPECT_EQ(b.peek16(DIVER) == 0, r.freed) << int(r.variant) << " " << std::hex << r.depth;
    // Leaving clears the lock masks.
    EXPECT_EQ(b.peek8(DIVER + 60) == 0, r.freed) << int(r.variant) << " " << std::hex << r.depth;
  }
}

// 0xC005 & 0x3FFF is 5, so 5 hit points fall to 0 and the enemy lives, while 4 fall to -1. The
// third row shows that the mask applies to the damage and not to the hit points: 0x4005 - 5 leaves
// 0x4000.
TEST_F(DivingEnemy, ShotDamageTakesItsLow14BitsAndOnlyANegativeResultKills) {
  struct Row {
    uint16_t hit_points, damage;
    int rc;
  } rows[] = {{5, 0xC005, 0}, {4, 0xC005, -1}, {0x4005, 0x4005, 0}};
  for (const Row &r : rows) {
    SetUp();
    gun_flyer::shot_everywhere(b, r.damage);
    // Lifts the protection SetUp gives, or the shot would not count.
    b.poke8(NO_DAMAGE, 0);
    b.poke32(POS_Z, 0);
    b.poke16(TIMER, 40);
    b.poke16(HIT_POINTS, r.hit_points);
    // Kills are not carried by this state's body: the interpreter takes them.
    ASSERT_EQ(run(Kr_05B48A, 0x05B48A).rc, r.rc) << r.hit_points;
    if (r.rc == 0) {
      EXPECT_EQ(b.peek16(HIT_POINTS), uint16_t(r.hit_points - (r.damage & 0x3FFF))) << r.hit_points;
      EXPECT_EQ(b.peek16(HIT_FLASH), 0) << r.hit_points;  // set to 1 and counted down in the same frame
    }
  }
}

}  // namespace
