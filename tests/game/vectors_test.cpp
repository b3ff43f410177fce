// Polar to vector and vector to angle and length, on small ROM tables whose
// few entries the cases use.
#include <gtest/gtest.h>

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

}  // namespace
