// The enemies' aiming helpers: polar to vector (coarse and fine), vector to
// angle and length, the two turns by a signed step and the nearer player,
// on small ROM tables whose few entries the cases use.
#include <gtest/gtest.h>

#include <utility>

#include "game/system/kr_game_globals.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"

namespace {

constexpr uint32_t SINE = 0x9EF6;          // 256-step sine; the cosine 64 entries on
constexpr uint32_t ATAN = 0x4BEBC;         // first-octant angle by ratio x 1024
constexpr uint32_t QUARTER_WAVE = 0xA46C;  // the 10-bit sine and cosine routines' table

// ---- Polar to vector ---------------------------------------------------------------

TEST(PolarToVector, SpeedTimesSineAndCosineInTheSpeedsUnit) {
  const struct {
    const char *what;
    uint8_t angle;
    uint16_t speed;
    int16_t sine, cosine;
    uint32_t x, y;
  } cases[] = {
      // 256 x table >> 14, and a negative speed one lower where the shift
      // rounds toward minus infinity.
      {"angle 0, speed 256", 0x00, 256, 0x0A00, 0x3FFF, 255, 40},
      {"angle 0, speed -256", 0x00, uint16_t(-256), 0x0A00, 0x3FFF, uint32_t(-256), uint32_t(-40)},
      {"a quarter turn", 0x40, 0x1000, 0x4000, 0x0000, 0, 0x1000},
      {"negative table words", 0xC5, 0x0300, -0x2000, -0x0001, uint32_t(-1), uint32_t(-0x180)},
      // 0x7FFF x 0x7FFF x 4 passes 2^32 and wraps.
      {"the product x 4 wraps", 0x10, 0x7FFF, 0x7FFF, 0x4000, 0x7FFF, uint32_t(-4)},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    b.rom16(SINE + 2u * k.angle, uint16_t(k.sine));
    b.rom16(SINE + 2u * (k.angle + 64u), uint16_t(k.cosine));
    tvn_ctx_t c = b.context(0x04B638);
    c.d[0] = 0x12345600 | k.angle;
    c.d[1] = 0xFEDC0000 | k.speed;
    c.d[2] = 0x77777777, c.d[3] = 0x88888888;
    Want w;
    w.regs[0] = k.x, w.regs[1] = k.y;
    w.regs[2] = k.angle, w.regs[3] = k.speed;  // zero-extended
    w.regs[8] = 0x9F76;
    w.scratch_stack = 4;  // the lookups' return addresses
    expect_call(b, Kr_04B638, c, w);
  }
}

// ---- Vector to angle and length ----------------------------------------------------------

// The ratio table at 0 and 1024 (an eighth of a turn) and the cosine at 0
// and at an eighth of a turn, 1.0 and 0.7071 in 16384ths.
void tables(RoutineBoard &b) {
  b.rom16(ATAN, 0);
  b.rom16(ATAN + 2 * 1024, 2048);
  b.rom16(QUARTER_WAVE + 2 * 256, 0x4000);
  b.rom16(QUARTER_WAVE + 2 * 128, 0x2D41);
}

TEST(VectorToAngle, AxesAndDiagonalsByOctant) {
  const struct {
    const char *what;
    int32_t x, y;
    uint32_t angle, length, octant, first_octant;
  } cases[] = {
      {"+x", 1000, 0, 0, 1000, 0, 0},
      {"+y", 0, 1000, 4096, 1000, 4, 0},
      {"-x", -1000, 0, 8192, 1000, 2, 0},
      {"-y", 0, -1000, 12288, 1000, 5, 0},
      // |x| = |y| is x-major, the ratio 1024: an eighth of a turn, and the
      // length 1000 x 256 / (0x2D41 >> 6).
      {"+x +y", 1000, 1000, 2048, 1414, 0, 2048},
      {"+x -y", 1000, -1000, 14336, 1414, 1, 2048},
      {"-x +y", -1000, 1000, 6144, 1414, 2, 2048},
      {"-x -y", -1000, -1000, 10240, 1414, 3, 2048},
      // minor x 1024 passes 2^32 and leaves the ratio 0; major x 256 too.
      {"the ratio wraps", 0x00400000, 0x00400000, 0, 0x00400000, 0, 0},
      {"the length wraps", 0x01000000, 0, 0, 0, 0, 0},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    tables(b);
    tvn_ctx_t c = b.context(0x04BE18);
    c.d[0] = uint32_t(k.x), c.d[1] = uint32_t(k.y);
    CallResult r = b.call(Kr_04BE18, c);
    ASSERT_EQ(r.rc, 0);
    EXPECT_EQ(c.d[0], k.angle);
    EXPECT_EQ(c.d[1], k.length);
    EXPECT_EQ(c.d[2], k.octant);
    EXPECT_EQ(c.d[3], k.first_octant);
    EXPECT_EQ(c.a[7], TEST_STACK) << "returned";
    for (int n = 4; n < 8; n++) EXPECT_EQ(c.d[n], 0xD0D0D0D0u + n);
  }
}

TEST(VectorToAngle, TheZeroVectorIsAngleAndLengthZero) {
  RoutineBoard b;
  tvn_ctx_t c = b.context(0x04BE18);
  c.d[0] = 0, c.d[1] = 0;
  Want w;
  w.regs[1] = 0, w.regs[2] = 0;  // D0 stays 0, D3 and A0 are not touched
  expect_call(b, Kr_04BE18, c, w);
}

TEST(VectorToAngle, ACosineBelow64GivesUp) {
  RoutineBoard b;
  tables(b);
  b.rom16(QUARTER_WAVE + 2 * 256, 0x003F);
  tvn_ctx_t c = b.context(0x04BE18);
  c.d[0] = 0, c.d[1] = 500;
  EXPECT_EQ(b.call(Kr_04BE18, c).rc, -1);
}

// ---- Polar to vector, 256 times finer ------------------------------------------

TEST(PolarToVectorFine, ProductsShiftedBySixOnlyLowPartsOfD2AndD3) {
  const struct {
    const char *what;
    uint8_t angle;
    uint16_t speed;
    int16_t sine, cosine;
    uint32_t x, y;
  } cases[] = {
      // 12 x 0x3FFF >> 6: a hair under 12 screen units in 24.8 (3072).
      {"angle 0, speed 12", 0x00, 12, 0x0000, 0x3FFF, 3071, 0},
      {"a quarter turn", 0x40, 256, 0x4000, 0x0000, 0, 0x10000},
      // -1 x 1 >> 6 rounds toward minus infinity.
      {"negative speed rounds down", 0x80, uint16_t(-1), 0x0001, -0x4000, 0x100, uint32_t(-1)},
      {"largest product", 0xC0, 0x8000, -0x4000, 0x7FFF, uint32_t(-16776704), 0x800000},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    b.rom16(SINE + 2u * k.angle, uint16_t(k.sine));
    b.rom16(SINE + 2u * (k.angle + 64u), uint16_t(k.cosine));
    tvn_ctx_t c = b.context(0x04B65C);
    c.d[0] = 0x12345600 | k.angle;
    c.d[1] = 0xFEDC0000 | k.speed;
    c.d[2] = 0x77777777, c.d[3] = 0x88888888;
    Want w;
    w.regs[0] = k.x, w.regs[1] = k.y;
    w.regs[2] = low_byte(0x77777777, k.angle), w.regs[3] = low_word(0x88888888, k.speed);
    w.regs[8] = 0x9F76;
    expect_call(b, Kr_04B65C, c, w);
  }
}

// ---- Turning by a signed step --------------------------------------------------

TEST(TurnWordByStep, MovesInTheStepsDirectionAndLandsWithinOneStep) {
  const struct {
    const char *what;
    uint16_t angle, step;
    uint8_t target;
    uint16_t result, size, gap;
  } cases[] = {
      // Forward from 0x1000 toward 0x0800: the long way round.
      {"forward the long way", 0x1000, 0x0100, 0x08, 0x1100, 0x0100, 0xF800},
      {"wraps past 0xFFFF", 0xFF80, 0x0100, 0x08, 0x0080, 0x0100, 0x0880},
      {"lands within one step", 0x0780, 0x0100, 0x08, 0x0800, 0x0100, 0x0080},
      {"lands exactly one step away", 0x0700, 0x0100, 0x08, 0x0800, 0x0100, 0x0100},
      {"step 0 on the target", 0x0800, 0x0000, 0x08, 0x0800, 0x0000, 0x0000},
      {"step 0 elsewhere stays", 0x0500, 0x0000, 0x08, 0x0500, 0x0000, 0x0300},
      // A negative step turns back, measuring the gap backward.
      {"back the short way", 0x0A00, 0xFF00, 0x08, 0x0900, 0x0100, 0x0200},
      {"back lands", 0x0880, 0xFF00, 0x08, 0x0800, 0x0100, 0x0080},
      {"back the long way", 0x0700, 0xFF00, 0x08, 0x0600, 0x0100, 0xFF00},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    tvn_ctx_t c = b.context(0x04B6EA);
    c.d[0] = 0xAAAA0000 | k.angle;
    c.d[1] = 0xBBBB0000 | k.step;
    c.d[2] = 0xCCCCCC00 | k.target;
    c.d[3] = 0xDDDDDDDD;
    Want w;
    w.regs[0] = 0xAAAA0000 | k.result;
    w.regs[1] = 0xBBBB0000 | k.size;
    w.regs[2] = 0xCCCC0000 | uint32_t(k.target) << 8;
    w.regs[3] = 0xDDDD0000 | k.gap;
    expect_call(b, Kr_04B6EA, c, w);
  }
}

TEST(TurnByteByStep, ShorterOrLongerWayByTheStepsSign) {
  const struct {
    const char *what;
    uint8_t angle, step, target;
    uint8_t result, size, distance;
  } cases[] = {
      {"ahead, step 5", 10, 5, 20, 15, 5, 10},
      {"ahead, step 15 lands", 10, 15, 20, 20, 15, 10},
      {"ahead, step 10 lands exactly", 10, 10, 20, 20, 10, 10},
      {"ahead, step -5 goes back", 10, uint8_t(-5), 20, 5, 5, uint8_t(10 - 20)},
      {"ahead, step -127 goes back", 10, uint8_t(-127), 100, uint8_t(10 - 127), 127, uint8_t(10 - 100)},
      {"on the target, step -5 lands", 20, uint8_t(-5), 20, 20, 5, 0},
      {"ahead, step 0x80 counts as back", 10, 0x80, 20, uint8_t(10 - 0x80), 0x80, uint8_t(10 - 20)},
      {"behind, step 5 goes back", 20, 5, 10, 15, 5, 10},
      {"behind, step 15 lands", 20, 15, 10, 10, 15, 10},
      {"behind, step 0x80 goes back and lands", 20, 0x80, 10, 10, 0x80, 10},
      // Forward toward a target behind: no landing, whatever the size.
      {"behind, step -5 goes forward", 20, uint8_t(-5), 10, 25, 5, uint8_t(10 - 20)},
      {"half a turn behind, step -127 stops short", 20, uint8_t(-127), 148, 147, 127, 128},
      {"behind, step 0", 20, 0, 10, 20, 0, uint8_t(10 - 20)},
      {"on the target, step 0", 20, 0, 20, 20, 0, 0},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    tvn_ctx_t c = b.context(0x04B70C);
    c.d[0] = 0xAAAAAA00 | k.angle;
    c.d[1] = 0xBBBBBB00 | k.step;
    c.d[2] = 0xCCCCCC00 | k.target;
    c.d[3] = 0xDDDDDDDD;
    Want w;
    w.regs[0] = 0xAAAAAA00 | k.result;
    w.regs[1] = 0xBBBBBB00 | k.size;
    w.regs[3] = 0xDDDDDD00 | k.distance;
    expect_call(b, Kr_04B70C, c, w);
  }
}

// ---- The nearer player -----------------------------------------------------------

constexpr uint32_t PLAYER[2] = {0x404B14, 0x404C14};

struct Player {
  int32_t pos_x, pos_y, vel_x, vel_y;
  int16_t screen_x, screen_y;
};

void place(RoutineBoard &b, int n, const Player &p) {
  b.poke32(PLAYER[n] + 8, uint32_t(p.pos_x));
  b.poke32(PLAYER[n] + 12, uint32_t(p.pos_y));
  b.poke32(PLAYER[n] + 24, uint32_t(p.vel_x));
  b.poke32(PLAYER[n] + 28, uint32_t(p.vel_y));
  b.poke16(PLAYER[n] + 36, uint16_t(p.screen_x));
  b.poke16(PLAYER[n] + 38, uint16_t(p.screen_y));
}

// What the direction routine itself gives from (x0, y0) to (x1, y1): the
// direction byte and the distance word.
std::pair<uint8_t, uint16_t> direction(RoutineBoard &b, tvn_native_fn fn, uint32_t x0, uint32_t y0, uint32_t x1,
                                       uint32_t y1) {
  tvn_ctx_t c = b.context(0);
  c.d[0] = x0, c.d[1] = y0, c.d[2] = x1, c.d[3] = y1;
  EXPECT_EQ(b.call(fn, c).rc, 0);
  return {uint8_t(c.d[0]), uint16_t(c.d[1])};
}

struct NearerCase {
  const char *what;
  uint8_t in_play;
  Player p1, p2;
  int chosen;  // 0 player 1, 1 player 2
};

// The caller at screen (40, 30) or world (0x2000, 0x1000); velocities lead by
// eight frames (>> 5 on screen words, x 8 in the world).
const NearerCase nearer_cases[] = {
    {"no player in play: player 1", 0, {0x5000, 0x1000, 0, 0, 100, 30}, {0x2100, 0x1000, 0, 0, 41, 30}, 0},
    {"player 1 alone", 1, {0x5000, 0x1000, -0x100, 0x40, 100, 30}, {0x2100, 0x1000, 0, 0, 41, 30}, 0},
    {"player 2 alone", 2, {0x2100, 0x1000, 0, 0, 41, 30}, {0x5000, 0x1000, 0x100, -0x40, 100, 30}, 1},
    {"both, player 1 nearer", 3, {0x2400, 0x1000, 0x20, 0, 50, 30}, {0x9000, 0x1000, 0, 0, 200, 30}, 0},
    {"both, player 2 nearer", 3, {0x9000, 0x1000, 0, 0, 200, 30}, {0x2400, 0x1000, 0x20, 0, 50, 30}, 1},
    {"both, the lead decides", 3, {0x2800, 0x1000, 0, 0, 60, 30}, {0x3000, 0x1000, -0x200, 0, 70, 30}, 1},
    {"both at one distance: player 2", 3, {0x3000, 0x1000, 0, 0, 60, 30}, {0x1000, 0x1000, 0, 0, 20, 30}, 1},
    {"player 1 out of reach", 3, {0x7FFF0000, 0x1000, 0, 0, 9000, 30}, {0x9000, 0x1000, 0, 0, 200, 30}, 1},
};

TEST(NearerPlayer, ByScreenPositionWithEightFramesOfLead) {
  for (const auto &k : nearer_cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    place(b, 0, k.p1);
    place(b, 1, k.p2);
    b.poke8(kr::PLAYERS_IN_PLAY, k.in_play);
    const Player &p = k.chosen ? k.p2 : k.p1;
    const auto [angle, distance] =
        direction(b, Kr_00A6EA, 40, 30, uint16_t(p.screen_x + (p.vel_x >> 5)), uint16_t(p.screen_y + (p.vel_y >> 5)));
    tvn_ctx_t c = b.context(0x04B4F6);
    c.d[0] = 0xAAAA0000 | 40, c.d[1] = 0xBBBB0000 | 30;
    tvn_ctx_t in = c;
    ASSERT_EQ(b.call(Kr_04B4F6, c).rc, 0);
    EXPECT_EQ(c.a[1], PLAYER[k.chosen]);
    EXPECT_EQ(uint8_t(c.d[0]), angle);
    EXPECT_EQ(uint16_t(c.d[1]), distance);
    EXPECT_EQ(c.a[7], in.a[7] + 4) << "returned";
    for (int n : {6, 7, 10, 11, 12, 13, 14}) EXPECT_EQ(kr::reg(&c, n), kr::reg(&in, n)) << n;
    if (k.in_play != 3) {
      for (int n : {4, 5}) EXPECT_EQ(c.d[n], in.d[n]) << "one player: D" << n << " kept";
    }
  }
}

TEST(NearerPlayer, ByWorldPositionWithEightFramesOfLead) {
  for (const auto &k : nearer_cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    place(b, 0, k.p1);
    place(b, 1, k.p2);
    b.poke8(kr::PLAYERS_IN_PLAY, k.in_play);
    const Player &p = k.chosen ? k.p2 : k.p1;
    const auto [angle, distance] = direction(b, Kr_00A6C2, 0x2000, 0x1000, uint32_t(p.pos_x + 8 * p.vel_x),
                                             uint32_t(p.pos_y + 8 * p.vel_y));
    tvn_ctx_t c = b.context(0x04B590);
    c.d[0] = 0x2000, c.d[1] = 0x1000;
    tvn_ctx_t in = c;
    ASSERT_EQ(b.call(Kr_04B590, c).rc, 0);
    EXPECT_EQ(c.a[1], PLAYER[k.chosen]);
    EXPECT_EQ(uint8_t(c.d[0]), angle);
    EXPECT_EQ(uint16_t(c.d[1]), distance);
    EXPECT_EQ(c.a[7], in.a[7] + 4) << "returned";
    for (int n : {6, 7, 10, 11, 12, 13, 14}) EXPECT_EQ(kr::reg(&c, n), kr::reg(&in, n)) << n;
  }
}

}  // namespace
