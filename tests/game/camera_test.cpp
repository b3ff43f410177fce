// The camera: the follow, the clamp, the saved copy and the steps, the
// rotation terms, the 3-D point transform and the offset zoom.
#include <gtest/gtest.h>

#include "native/kr_routines.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"

namespace {

// X and Y count 256 to a pixel but Z counts 65536: the depth word is Z shifted down by 8, less
// 256.
constexpr uint32_t CAMERA_X = 0x405698, CAMERA_Y = 0x40569C, CAMERA_Z = 0x4056A0, CAMERA_DEPTH = 0x4056A4;
// Terms of the follow's goal: a position held between X_MIN and X_MAX has its distance from ORIGIN
// multiplied by MULTIPLIER and divided by DIVISOR, and 128 comes off at the end.
constexpr uint32_t ORIGIN = 0x4042E0, DIVISOR = 0x4042E8, MULTIPLIER = 0x4042EC, X_MIN = 0x4042F0, X_MAX = 0x4042F4;

// ---- Follow ----------------------------------------------------------------------

class Follow : public ::testing::Test {
 protected:
  void SetUp() override {
    // Wide limits and a scale of 1 / 1 take both stages out of play, and the two cleared bytes say
    // that no player pulls the goal.
    b.poke32(ORIGIN, 0x10000);
    b.poke32(DIVISOR, 1);
    b.poke32(MULTIPLIER, 1);
    b.poke32(X_MIN, 0);
    b.poke32(X_MAX, 0x7FFFFFFF);
    b.poke8(0x4022E6, 0);
    b.poke8(0x4022E8, 0);
  }
  // camera_x after a follow with no player, the goal o - 128 = 0xFF80.
  uint32_t follow_from(uint32_t x) {
    b.poke32(CAMERA_X, x);
    tvn_ctx_t c = b.context(0x0132B6);
    // EXPECT is needed here because gtest's fatal ASSERT macros do not compile in a function that
    // returns a value.
    EXPECT_EQ(b.call(Kr_0132B6, c).rc, 0);
    EXPECT_EQ(c.d[2], 0xFF80u);
    return b.peek32(CAMERA_X);
  }
  RoutineBoard b;
};

// A distance up to 64 is covered in one move. Beyond that the step is a sixteenth of the distance,
// held between 64 and 384: 65 / 16 = 4 is raised to 64, 2000 / 16 is 125, and 6160 / 16 = 385 is
// cut to 384.
TEST_F(Follow, StepsTowardTheGoalByAtMostItsSixteenthWithinLimits) {
  const struct {
    int32_t distance;  // goal - camera_x
    int32_t moved;
  } cases[] = {{64, 64}, {-64, -64}, {65, 64}, {6160, 384}, {6144, 384}, {2000, 125}, {-65, -64}, {-6160, -384}, {-2000, -125}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.distance);
    EXPECT_EQ(int32_t(follow_from(uint32_t(0xFF80 - k.distance))), 0xFF80 - k.distance + k.moved);
  }
}

// The lower limit is applied before the upper, so crossed limits give the upper. In the second
// case the position is raised to 0x12000, 0x2000 from the origin, and 0x2000 x 3 / 2 = 0x3000.
TEST_F(Follow, TheGoalIsTheOriginLimitedAndScaled) {
  const struct {
    const char *what;
    uint32_t min, max, mult, div;
    uint32_t goal;
  } cases[] = {
      {"no limit", 0, 0x7FFFFFFF, 3, 2, 0x10000 - 128},
      {"the lower limit, scaled about the origin", 0x12000, 0x7FFFFFFF, 3, 2, 0x10000 + 0x3000 - 128},
      {"crossed limits give the upper", 0x20000, 0x8000, 1, 1, 0x8000 - 128},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    b.poke32(X_MIN, k.min);
    b.poke32(X_MAX, k.max);
    b.poke32(MULTIPLIER, k.mult);
    b.poke32(DIVISOR, k.div);
    b.poke32(CAMERA_X, k.goal + 10);
    tvn_ctx_t c = b.context(0x0132B6);
    ASSERT_EQ(b.call(Kr_0132B6, c).rc, 0);
    EXPECT_EQ(c.d[2], k.goal);
    EXPECT_EQ(b.peek32(CAMERA_X), k.goal);
    EXPECT_EQ(c.d[0], uint32_t(-10));
    EXPECT_EQ(c.d[1], uint32_t(-10 + 64));
  }
}

// One player pulls the goal by his offset from the origin plus an eighth: 0x800 + 0x100. With
// both, the mean offset (0x800 - 0x400) / 2 = 0x200 grows by a quarter, 0x80. The camera is not
// put back between cases, which does not matter because the goal in D2 is what is checked.
TEST_F(Follow, PlayersPullTheGoalFromTheOrigin) {
  b.poke32(CAMERA_X, 0x10000);
  b.poke32(0x404B1C, 0x10000 + 0x800);  // player 1
  b.poke32(0x404C1C, 0x10000 - 0x400);  // player 2
  const struct {
    bool p1, p2;
    uint32_t goal;
  } cases[] = {{true, false, 0x10000 + 0x800 + 0x100 - 128},
               {false, true, 0x10000 - 0x400 - 0x80 - 128},
               {true, true, 0x10000 + 0x200 + 0x80 - 128}};
  for (const auto &k : cases) {
    b.poke8(0x4022E6, k.p1);
    b.poke8(0x4022E8, k.p2);
    tvn_ctx_t c = b.context(0x0132B6);
    ASSERT_EQ(b.call(Kr_0132B6, c).rc, 0);
    EXPECT_EQ(c.d[2], k.goal);
  }
}

TEST_F(Follow, AZeroScaleDivisorIsLeftToTheInterpreter) {
  // No quotient exists for a divisor of 0. The native routine answers -1, the sign in these tests
  // that the call is left to the interpreter.
  b.poke32(DIVISOR, 0);
  tvn_ctx_t c = b.context(0x0132B6);
  EXPECT_EQ(b.call(Kr_0132B6, c).rc, -1);
}

TEST(CameraWindow, KeepsAPositionWithin102PixelsAndTheLimits) {
  // 102 pixels are 102 x 256 = 0x6600. Here too the lower limit acts before the upper.
  const struct {
    int32_t x, min, max, kept;
  } cases[] = {
      {0x50000, 0, 0x7FFFFFFF, 0x40000 + 0x6600},
      {0x30000, 0, 0x7FFFFFFF, 0x40000 - 0x6600},
      {0x40100, 0, 0x7FFFFFFF, 0x40100},
      {0x40100, 0x40200, 0x7FFFFFFF, 0x40200},
      {0x40100, 0x40200, 0x40000, 0x40000},  // crossed: the upper wins
  };
  for (const auto &k : cases) {
    RoutineBoard b;
    b.poke32(CAMERA_X, 0x40000);
    b.poke32(X_MIN, uint32_t(k.min));
    b.poke32(X_MAX, uint32_t(k.max));
    tvn_ctx_t c = b.context(0x0133C2);
    c.d[0] = uint32_t(k.x);
    Want w;
    w.regs[0] = uint32_t(k.kept);
    put32(w.writes, c.a[7] - 4, c.d[1]);
    expect_call(b, Kr_0133C2, c, w);
  }
}

// ---- Saved copy and steps -------------------------------------------------------------

TEST(CameraSteps, StepsAgainstTheSavedCopyAndTheDepthResult) {
  RoutineBoard b;
  b.poke32(CAMERA_X, 0x3000);
  b.poke32(CAMERA_Y, 0x5000);
  b.poke32(CAMERA_Z, 0x12345);
  b.poke16(CAMERA_DEPTH, 0x1111);
  b.poke32(0x4056A8, 0xA8A8A8A8);
  b.poke32(0x4056AC, 0xACACACAC);
  b.poke32(0x4056B0, 0xB0B0B0B0);
  tvn_ctx_t c = b.context(0x028C7C);
  // The saved copy is packed: the depth word is followed at once by the long from 0x4056A8,
  // whereas the live fields leave two bytes between them. Fields up to the depth are therefore
  // saved 32 bytes on, later ones 30.
  Want saved;
  put32(saved.writes, 0x4056B8, 0x3000);
  put32(saved.writes, 0x4056BC, 0x5000);
  put32(saved.writes, 0x4056C0, 0x12345);
  put16(saved.writes, 0x4056C4, 0x1111);
  put32(saved.writes, 0x4056C6, 0xA8A8A8A8);
  put32(saved.writes, 0x4056CA, 0xACACACAC);
  put32(saved.writes, 0x4056CE, 0xB0B0B0B0);
  expect_call(b, Kr_028C7C, c, saved);

  // The next frame: moved by +1 and -1 pixel, the depth at -1 pixel.
  b.poke32(CAMERA_X, 0x3100);
  b.poke32(CAMERA_Y, 0x4F00);
  b.poke32(CAMERA_Z, 0xFFFF0000);
  // Steps are the live position less the saved one, so the save above must have run on the same
  // board. Z at -0x10000 shifts down to -0x100, and less 256 that is -0x200.
  Want depth;
  put32(depth.writes, 0x4056A8, 0x100);
  put32(depth.writes, 0x4056AC, 0xFFFFFF00);
  put32(depth.writes, 0x4056B4, 0x100);
  put32(depth.writes, 0x4056B0, 0xFFFF0000 - 0x12345);
  put16(depth.writes, CAMERA_DEPTH, 0xFE00);  // -1 pixel less 256
  depth.regs[0] = 0xFFFFFE00;
  expect_call(b, Kr_028CDA, b.context(0x028CDA), depth);

  // The flat mode on top: the same steps, the depth cleared.
  Want flat;
  // Z is cleared, yet the Z step at 0x4056B0 is not expected to change.
  put32(flat.writes, CAMERA_Z, 0);
  put16(flat.writes, CAMERA_DEPTH, 0xFF00);
  flat.regs[0] = 0x0000FF00;
  expect_call(b, Kr_028CA8, b.context(0x028CA8), flat);

  // Cleared so that writing 0x100 shows up as a change; the field holds that value already after
  // the calls above.
  b.poke32(0x4056B4, 0);
  Want ground;
  put32(ground.writes, 0x4056B4, 0x100);
  ground.regs[0] = 0x0000FF00;
  expect_call(b, Kr_028D14, b.context(0x028D14), ground);
}

// ---- Rotation terms --------------------------------------------------------------------

TEST(RotationTerms, DoublingKeepsTermsOff0x8000) {
  // Doubling 0x4000 or 0xC000 gives a low word of 0x8000, which as a signed word is -32768
  // whichever sign was meant. The routine moves it one towards zero, to 0x7FFF or 0x8001; other
  // values are doubled as longs.
  const struct {
    uint32_t in, out;
  } cases[] = {{0x4000, 0x7FFF}, {0xFFFFC000, 0xFFFF8001}, {0x1234, 0x2468}, {0x00010000, 0x00020000}};
  for (const auto &k : cases) {
    RoutineBoard b;
    tvn_ctx_t c = b.context(0x02E438);
    c.d[0] = k.in;
    Want w;
    w.regs[0] = k.out;
    w.cc_mask = 0;
    expect_call(b, Kr_02E438, c, w);
  }
}

// ---- Point transform --------------------------------------------------------------------

struct Terms {
  uint16_t c1, s1, c2, s2;
};

void place_camera(RoutineBoard &b, uint16_t x, uint16_t y, uint16_t z, Terms t) {
  b.poke16(CAMERA_X, x);
  b.poke16(CAMERA_Y, y);
  b.poke16(CAMERA_Z, z);
  b.poke16(0x4056E2, t.c1);
  b.poke16(0x4056E4, t.s1);
  b.poke16(0x4056DE, t.c2);
  b.poke16(0x4056E0, t.s2);
}

// Half turns: a term of 0x4000 doubles a product into its plain value.
constexpr Terms LEVEL = {0x4000, 0, 0x4000, 0};

TEST(PointTransform, APointAtTheCameraIsAtTheCentreAtDepth256) {
  // Both transforms take the point in D0 to D2 and return the depth plus 256 in D3, which is why a
  // point at the camera gives 256 and not 0.
  for (tvn_native_fn fn : {Kr_02E458, Kr_02E52E}) {
    RoutineBoard b;
    place_camera(b, 100, 200, 300, LEVEL);
    tvn_ctx_t c = b.context(0x02E458);
    c.d[0] = 100, c.d[1] = 200, c.d[2] = 300;
    ASSERT_EQ(b.call(fn, c).rc, 0);
    EXPECT_EQ(c.d[0], 0u);
    EXPECT_EQ(c.d[2], 0u);
    EXPECT_EQ(c.d[3], 256u);
  }
}

// With C1 = C2 = 0x7FFF and no sine terms the depth word is dx - 2 for a
// positive dx and dx itself for a negative one.
int16_t dx_for_depth(int16_t uh) { return int16_t(uh >= 0 ? uh + 2 : uh); }

// Kr_02E52E accepts returned depths of 1 to 1023: a word of -256 would give 0, and the screen
// scale divides by that depth. Kr_02E458 accepts words from 0 to 0x70FF. A rejected point returns
// 0xFFFFFFFF in the whole of D3.
TEST(PointTransform, TheDepthWindowsDiffer) {
  const struct {
    tvn_native_fn fn;
    int16_t uh;
    bool visible;
  } cases[] = {
      {Kr_02E52E, -256, false}, {Kr_02E52E, -255, true}, {Kr_02E52E, 767, true}, {Kr_02E52E, 768, false},
      {Kr_02E458, 0x70FF, true}, {Kr_02E458, 0x7100, false}, {Kr_02E458, -1, false}, {Kr_02E458, 0, true},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.uh);
    RoutineBoard b;
    place_camera(b, 0, 0, 0, {0x7FFF, 0, 0x7FFF, 0});
    tvn_ctx_t c = b.context(0x02E458);
    c.d[0] = uint16_t(dx_for_depth(k.uh)), c.d[1] = 0, c.d[2] = 0;
    ASSERT_EQ(b.call(k.fn, c).rc, 0);
    // For a visible point the upper half is taken from the result itself, so the low word alone is
    // compared.
    EXPECT_EQ(c.d[3], k.visible ? uint32_t(uint16_t(k.uh + 256)) | (c.d[3] & 0xFFFF0000) : 0xFFFFFFFFu);
  }
}

TEST(PointTransform, ScreenPositionsScaleBy256OverTheDepth) {
  // Terms of one half: dz = 512 gives the depth word 256 (d = 512), dy =
  // 0x100 the rotated y' = 0x80, shown at -0x80 x 256 / 512 = -64.
  RoutineBoard b;
  place_camera(b, 0, 0, 0, {0x4000, 0, 0, 0x4000});
  tvn_ctx_t c = b.context(0x02E458);
  c.d[0] = 0, c.d[1] = 0x100, c.d[2] = 512;
  Want w;
  w.regs[0] = 0x0000FFC0;
  w.regs[2] = 0;
  w.regs[3] = 512;  // u = 0x1000000: low word 0
  w.regs[6] = 0x100 * 0x4000;
  w.regs[7] = 0;
  expect_call(b, Kr_02E458, c, w);
}

// ---- Offset zoom ---------------------------------------------------------------------------

TEST(OffsetZoom, ScalesByTwoHundredFiftySixLessTheZoomByte) {
  // The low byte of D4 is the zoom, so 0x1200 changes nothing. 0xFF leaves a factor of 1 / 256 and
  // turns 0x0400 into 4; 0x80 halves 3 to 1. The upper halves of D0 and D1 are ignored on entry,
  // and the results are signed longs.
  const struct {
    uint32_t zoom;
    uint16_t x, y;
    uint32_t zx, zy;
  } cases[] = {{0x1200, 100, 0xFF00, 100, 0xFFFFFF00}, {0x00FF, 0x0400, 0xFC00, 4, 0xFFFFFFFC}, {0x80, 0x0101, 3, 0x80, 1}};
  for (const auto &k : cases) {
    RoutineBoard b;
    tvn_ctx_t c = b.context(0x02EA64);
    c.d[0] = 0xABCD0000 | k.x;
    c.d[1] = 0x12340000 | k.y;
    c.d[4] = k.zoom;
    Want w;
    w.regs[0] = k.zx;
    w.regs[1] = k.zy;
    put32(w.writes, c.a[7] - 4, k.zoom);
    expect_call(b, Kr_02EA64, c, w);
  }
}

}  // namespace
