// The motion helpers: the nearer player, the turn toward a heading, the
// velocity step and the damped motion.
#include <gtest/gtest.h>

#include "game/objects/kr_nearer_player.h"
#include "native/kr_routines.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"

namespace {

// The tests place an object and two players in the board's RAM, call a motion routine and check
// the registers, writes and stack it leaves. A Want lists the expected changes for expect_call,
// with D0 to D7 as registers 0 to 7 and A0 onward from 8. The nearer-player tests get their
// expected distances from the distance routines themselves, so they check the choice between
// players and not the measure.
constexpr uint32_t TARGETABLE = 0x404B12, PLAYER_1 = 0x404B14, PLAYER_2 = 0x404C14;
constexpr uint32_t OBJECT = 0x413C08;

// ---- Nearer player -------------------------------------------------------------------

// D1.w of the word distance routine from (x0, y0) to (x1, y1), as the board's
// tables give it.
uint16_t distance(RoutineBoard &b, int16_t x0, int16_t y0, int16_t x1, int16_t y1) {
  // The coordinates go in sign-extended. EXPECT is used because gtest's ASSERT macros need a
  // function that returns void.
  tvn_ctx_t c = b.context(0x00B7D2);
  c.d[0] = uint32_t(int32_t(x0)), c.d[1] = uint32_t(int32_t(y0));
  c.d[2] = uint32_t(int32_t(x1)), c.d[3] = uint32_t(int32_t(y1));
  EXPECT_EQ(b.call(Kr_00B7D2, c).rc, 0);
  return uint16_t(c.d[1]);
}

void place_on_screen(RoutineBoard &b, uint32_t player, int16_t x, int16_t y) {
  b.poke16(player + 36, uint16_t(x));
  b.poke16(player + 38, uint16_t(y));
}

TEST(NearerOnScreen, OneTargetablePlayerIsTakenUnmeasured) {
  // Only the low two bits choose: 0xFC acts as 0 and 0xFE as 2. With neither bit set player 1 is
  // taken, and D4 still receives the full byte.
  const struct {
    uint8_t targetable;
    uint32_t player;
  } cases[] = {{0, PLAYER_1}, {1, PLAYER_1}, {2, PLAYER_2}, {0xFC, PLAYER_1}, {0xFE, PLAYER_2}};
  for (const auto &k : cases) {
    SCOPED_TRACE(int(k.targetable));
    RoutineBoard b;
    b.poke8(TARGETABLE, k.targetable);
    tvn_ctx_t c = b.context(0x03A93C);
    Want w;
    w.regs[4] = low_byte(c.d[4], k.targetable);
    w.regs[9] = k.player;
    expect_call(b, Kr_03A93C, c, w);
  }
}

TEST(NearerOnScreen, BothMeasuredTheSmallerDistanceWinsAndATieGoesToPlayer2) {
  const struct {
    const char *what;
    int16_t p1x, p1y, p2x, p2y;
    uint32_t player;
  } cases[] = {
      {"player 1 nearer", 12, 5, 900, -700, PLAYER_1},
      {"player 2 nearer", -900, 700, 12, 5, PLAYER_2},
      {"the same distance", 20, 20, 20, 20, PLAYER_2},
      {"player 2 far", 12, 5, 8200, 0, PLAYER_1},
      {"both far", -8200, 0, 0, 8200, PLAYER_2},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    b.poke8(TARGETABLE, 3);
    place_on_screen(b, PLAYER_1, k.p1x, k.p1y);
    place_on_screen(b, PLAYER_2, k.p2x, k.p2y);
    const uint16_t d1 = distance(b, 0, 0, k.p1x, k.p1y), d2 = distance(b, 0, 0, k.p2x, k.p2y);
    // This run toward player 2 gives the registers to expect: the routine measures player 2 last,
    // so D0, D2 and D3 come from that measurement whoever wins.
    tvn_ctx_t second = b.context(0x00B7D2);
    second.d[0] = 0, second.d[1] = 0, second.d[2] = uint32_t(int32_t(k.p2x)), second.d[3] = uint32_t(int32_t(k.p2y));
    ASSERT_EQ(b.call(Kr_00B7D2, second).rc, 0);

    tvn_ctx_t c = b.context(0x03A93C);
    c.d[0] = 0xABCD0000, c.d[1] = 0x12340000;  // at (0, 0)
    ASSERT_EQ(b.call(Kr_03A93C, c).rc, 0);
    EXPECT_EQ(c.a[1], k.player);
    // D4 keeps the first distance, the one to player 1, while D1 ends with the winner's.
    EXPECT_EQ(c.d[4], low_word(0xD0D0D0D4, d1));
    EXPECT_EQ(uint16_t(c.d[1]), k.player == PLAYER_1 ? d1 : d2);
    EXPECT_EQ(c.d[0], second.d[0]);
    EXPECT_EQ(c.d[2], second.d[2]);
    EXPECT_EQ(c.d[3], second.d[3]);
    EXPECT_EQ(c.a[7], TEST_STACK) << "returned";
  }
}

// The choice by world position, as the routines that carry it make it.
int nearer_in_world(q7mem_t *m, tvn_ctx_t *c) {
  // The choice is carried inside other routines, so this wrapper gives it a return of its own for
  // b.call. The check of A7 below depends on that rts.
  KR_TRY(kr::target::sKr_03A8EA(m, c, 0x0431F0));
  return kr::rts(c);
}

TEST(NearerInWorld, ChoosesByTheObjectsPositionPlayer1OnlyWhenNearer) {
  const struct {
    const char *what;
    uint8_t targetable;
    // In this format 0x0A00 is 10, 0x1400 is 20 and 0x50000 is 1280.
    int32_t p1x, p2x;  // world x, 24.8; y is 0 for all
    uint32_t player;
    bool measured;
  } cases[] = {
      {"player 2 not targetable", 1, 0, 0, PLAYER_1, false},
      {"none targetable", 0, 0, 0, PLAYER_1, false},
      {"player 1 not targetable", 2, 0, 0, PLAYER_2, false},
      {"player 1 nearer", 3, 0x0A00, 0x50000, PLAYER_1, true},
      {"player 2 nearer", 3, -0x50000, 0x0A00, PLAYER_2, true},
      {"a tie", 3, 0x1400, 0x1400, PLAYER_2, true},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    b.poke8(TARGETABLE, k.targetable);
    b.poke32(OBJECT + 8, 0x00000000);
    b.poke32(OBJECT + 12, 0x00000000);
    b.poke32(PLAYER_1 + 8, uint32_t(k.p1x));
    b.poke32(PLAYER_1 + 12, 0);
    b.poke32(PLAYER_2 + 8, uint32_t(k.p2x));
    b.poke32(PLAYER_2 + 12, 0);
    tvn_ctx_t c = b.context(0x03A8EA);
    c.a[4] = OBJECT;
    ASSERT_EQ(b.call(nearer_in_world, c).rc, 0);
    EXPECT_EQ(c.a[1], k.player);
    EXPECT_EQ(uint8_t(c.d[4]), k.measured ? uint8_t(c.d[4]) : k.targetable);
    if (!k.measured) {
      // The object stands at (0, 0), and its position is in D0 and D1 even when no distance is
      // measured.
      EXPECT_EQ(c.d[0], 0u);
      EXPECT_EQ(c.d[1], 0u);
    } else {
      tvn_ctx_t d = b.context(0x00B7B6);
      d.d[0] = d.d[1] = 0, d.d[2] = uint32_t(k.p1x), d.d[3] = 0;
      ASSERT_EQ(b.call(Kr_00B7B6, d).rc, 0);
      EXPECT_EQ(uint16_t(c.d[4]), uint16_t(d.d[1])) << "the first distance";
    }
    EXPECT_EQ(c.a[7], TEST_STACK) << "returned";
  }
}

// ---- Turns -----------------------------------------------------------------------------

struct TurnCase {
  // The target byte names the middle of a 256-unit sector, so 0x40 means 0x4080. From angle 0x0000
  // the gap is 0x4080 and its half 0x2040: a step of 0x3000 is cut to 0x2040, while a step of
  // 0x0100 is taken whole. The half is also what remains in the low word of D3.
  uint16_t angle, step;
  uint8_t target;
  uint16_t turned, half;
};

// Register and heading turns agree everywhere but at a gap of half a turn.
constexpr TurnCase TURNS[] = {
    {0x0080, 0x0200, 0x00, 0x0080, 0x0000},  // on the target's middle: stays
    {0x0000, 0x0100, 0x40, 0x0100, 0x2040},  // far: the full step
    {0x0000, 0x3000, 0x40, 0x2040, 0x2040},  // near: half the gap
    {0x4080, 0x3000, 0x00, 0x2080, 0x2000},  // downward, half the gap
    {0xF000, 0x0010, 0x10, 0xF010, 0x1040},  // the short way across 0
    {0x1000, 0x0800, 0xF0, 0x0800, 0x0FC0},  // downward across 0
    {0x0000, 0x2040, 0x40, 0x2040, 0x2040},  // a step equal to the half gap
};

TEST(Turn, MovesTheShorterWayByHalfTheGapAtMostTheStep) {
  for (const auto &k : TURNS) {
    SCOPED_TRACE(k.angle);
    SCOPED_TRACE(int(k.target));
    RoutineBoard b;
    tvn_ctx_t c = b.context(0x03A982);
    c.d[0] = 0x55550000 | k.angle;
    c.d[1] = 0x66660000 | k.step;
    c.d[2] = 0x77777700 | k.target;
    c.d[3] = 0x88880000;
    Want w;
    w.regs[0] = 0x55550000 | k.turned;
    w.regs[2] = 0x77770000 | uint32_t(k.target) << 8 | 0x80;
    w.regs[3] = 0x88880000 | k.half;
    expect_call(b, Kr_03A982, c, w);

    // The same case with the angle in the object's heading at +56. The result goes to memory, and
    // D0 is not listed in hw because it has to stay as it was.
    RoutineBoard h;
    h.poke16(OBJECT + 56, k.angle);
    tvn_ctx_t o = h.context(0x03A9AE);
    o.a[4] = OBJECT;
    o.d[1] = c.d[1], o.d[2] = c.d[2], o.d[3] = c.d[3];
    Want hw;
    put16(hw.writes, OBJECT + 56, k.turned);
    hw.regs[2] = w.regs[2];
    hw.regs[3] = w.regs[3];
    expect_call(h, Kr_03A9AE, o, hw);
  }
}

TEST(Turn, HalfATurnAwayTurnsDownwardByTheFullStep) {
  RoutineBoard b;
  tvn_ctx_t c = b.context(0x03A982);
  // The target's middle is 0x0080, so the gap is 0x8000. Halved as a signed word it becomes
  // 0xC000, and the full step gives 0x8080 - 0x0300 = 0x7D80.
  c.d[0] = 0x8080, c.d[1] = 0x0300, c.d[2] = 0;
  ASSERT_EQ(b.call(Kr_03A982, c).rc, 0);
  EXPECT_EQ(uint16_t(c.d[0]), 0x7D80);
  EXPECT_EQ(uint16_t(c.d[3]), 0xC000);

  // The heading's logical half: 0x4000, still above the step.
  b.poke16(OBJECT + 56, 0x8080);
  tvn_ctx_t o = b.context(0x03A9AE);
  o.a[4] = OBJECT, o.d[1] = 0x0300, o.d[2] = 0;
  ASSERT_EQ(b.call(Kr_03A9AE, o).rc, 0);
  EXPECT_EQ(b.peek16(OBJECT + 56), 0x7D80);
  EXPECT_EQ(uint16_t(o.d[3]), 0x4000);
  EXPECT_EQ(o.d[0], 0xD0D0D0D0u);

  // A step between the two halves: the heading takes the half.
  b.poke16(OBJECT + 56, 0x8080);
  o = b.context(0x03A9AE);
  o.a[4] = OBJECT, o.d[1] = 0x5000, o.d[2] = 0;
  ASSERT_EQ(b.call(Kr_03A9AE, o).rc, 0);
  // The step 0x5000 is above the logical half 0x4000, so the result is 0x8080 - 0x4000 = 0x4080.
  EXPECT_EQ(b.peek16(OBJECT + 56), 0x4080);
}

// ---- Velocity and damped motion --------------------------------------------------------

void place(RoutineBoard &b, int32_t px, int32_t py, int32_t pz, int32_t vx, int32_t vy, int32_t vz) {
  // Index 3 stands for +20, which lies between the position at +8 to +16 and the velocity at +24
  // to +32. The loop skips it, so that field is not written.
  const int32_t v[] = {px, py, pz, 0, vx, vy, vz};
  for (uint32_t k = 0; k < 7; k++)
    if (k != 3) b.poke32(OBJECT + 8 + 4 * k, uint32_t(v[k]));
}

TEST(Velocity, AddsEachComponent) {
  RoutineBoard b;
  place(b, 0x1000, -0x200, 0x7FFFFFFF, -0x100, 0x300, 1);
  tvn_ctx_t c = b.context(0x03B86C);
  c.a[4] = OBJECT;
  Want w;
  put32(w.writes, OBJECT + 8, 0x0F00);
  put32(w.writes, OBJECT + 12, 0x100);
  put32(w.writes, OBJECT + 16, 0x80000000);  // wraps as the 68k's addition
  w.regs[0] = 1;
  expect_call(b, Kr_03B86C, c, w);
}

TEST(DampedMotion, XDiesAwayYAndDepthSettle) {
  const struct {
    // Sideways speed loses vx >> 5, y changes by (scroll - vy) >> 4 and depth by -(vz + camera_dz)
    // >> 4. With vy 0x100 and scroll 0x200 that adds 0x100 >> 4 = 0x10. The shifts round down, so
    // a small negative difference still moves by -1 while a small positive one moves nothing.
    int32_t vx, vy, vz, scroll, camera_dz;
    int32_t new_vx, new_vy, new_vz;
  } cases[] = {
      {31, 0, 0, 0, 0, 31, 0, 0},            // 31 >> 5 = 0
      {-31, 0, 0, 0, 0, -30, 0, 0},          // -31 >> 5 = -1
      {0x1000, 0x100, 0, 0x200, 0, 0x1000 - 0x80, 0x110, 0},
      {0, 0, 0x40, 0, 0x100, 0, 0, 0x40 - 0x14},  // -(0x140) >> 4
      {0, 0x200, -0x10, 0x100, 0x11, 0, 0x200 - 0x10, -0x10 - 1},  // -1 >> 4 = -1
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.vx);
    RoutineBoard b;
    b.poke32(0x4056B4, uint32_t(k.scroll));
    b.poke32(0x4056B0, uint32_t(k.camera_dz));
    place(b, 0x5000, 0x6000, 0x7000, k.vx, k.vy, k.vz);
    tvn_ctx_t c = b.context(0x03B886);
    c.a[4] = OBJECT;
    Want w;
    put32(w.writes, OBJECT + 24, uint32_t(k.new_vx));
    put32(w.writes, OBJECT + 28, uint32_t(k.new_vy));
    put32(w.writes, OBJECT + 32, uint32_t(k.new_vz));
    // The position takes the new velocity, so the damping has to come before the addition.
    put32(w.writes, OBJECT + 8, uint32_t(0x5000 + k.new_vx));
    put32(w.writes, OBJECT + 12, uint32_t(0x6000 + k.new_vy));
    put32(w.writes, OBJECT + 16, uint32_t(0x7000 + k.new_vz));
    w.regs[0] = uint32_t(k.new_vz - k.vz);
    w.regs[1] = uint32_t(k.new_vz);
    expect_call(b, Kr_03B886, c, w);
  }
}

TEST(DampedMotion, ANegativeSidewaysSpeedReachesRestIn31Frames) {
  RoutineBoard b;
  b.poke32(0x4056B4, 0);
  b.poke32(0x4056B0, 0);
  place(b, 0, 0, 0, -31, 0, 0);
  // Speeds from -31 to -1 shifted right by 5 give -1, so one is added per frame until the speed is
  // 0. The velocity lives in the object's RAM, so a fresh register context per frame does not
  // disturb it.
  for (int frame = 1; frame <= 31; frame++) {
    tvn_ctx_t c = b.context(0x03B886);
    c.a[4] = OBJECT;
    ASSERT_EQ(b.call(Kr_03B886, c).rc, 0);
    EXPECT_EQ(int32_t(b.peek32(OBJECT + 24)), -31 + frame);
  }
}

}  // namespace
