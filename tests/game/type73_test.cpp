// The type-73 generators, the draw behind the heading and the orbiting
// part's base point and draw.
#include <gtest/gtest.h>

#include "native/kr_routines.h"
#include "tests/game/depth_list_fixture.h"
#include "tests/game/routine_board.h"

namespace {

// The generator's record lies below POOL_FIRST, so filling or searching the pool cannot touch it.
constexpr uint32_t GEN = 0x413C08;
constexpr uint32_t CAMERA_Y = 0x40569C, RNG = 0x4000F6, DIFFICULTY = 0x402310, SPAWN_HOLD = 0x40231E;
// The bounds are inclusive: (0x418888 - 0x414208) / 384 + 1 = 48 records.
constexpr uint32_t POOL_FIRST = 0x414208, POOL_LAST = 0x418888, POOL_STEP = 384, TOGGLE = 0x40E209;
constexpr uint32_t HANDLERS = 0x03904C;
constexpr uint32_t SINE = 0x9EF6;

// A generator of mode `mode` and a pool whose first record is the only free
// one (the search runs upward).
struct Generator {
  explicit Generator(uint8_t mode) {
    b.poke8(GEN + 66, mode);
    b.poke16(SPAWN_HOLD, 0);
    b.poke16(DIFFICULTY, 0);
    // The toggle picks the end the search starts from. 0xFF makes the first search start at the
    // low end, where the free record is.
    b.poke8(TOGGLE, 0xFF);
    // A nonzero first word marks a record in use. All are filled first and the lowest freed
    // afterwards, so a spawn can only land in POOL_FIRST.
    for (uint32_t r = POOL_FIRST; r <= POOL_LAST; r += POOL_STEP) b.poke16(r, 5);
    b.poke16(POOL_FIRST, 0);
    // The handler table holds one long per type, so type 73 is at byte offset 292. The spawned
    // record's long +4 must show this value.
    b.rom32(HANDLERS + 4 * 73, 0x067200);
  }
  tvn_ctx_t run(tvn_native_fn fn, uint32_t entry) {
    tvn_ctx_t c = b.context(entry);
    c.a[4] = GEN;
    EXPECT_EQ(b.call(fn, c).rc, 0);
    return c;
  }
  RoutineBoard b;
};

// The limit is strict: 4096 ahead of the camera must not spawn, 4097 must. D1 holds the distance
// either way.
TEST(Type73Generator, ModeOneSpawnsOnceThePointIsMoreThan4096Ahead) {
  for (int32_t ahead : {4096, 4097}) {
    SCOPED_TRACE(ahead);
    Generator g(1);
    g.b.poke32(CAMERA_Y, 0x30000);
    g.b.poke32(GEN + 160, 0x1234), g.b.poke32(GEN + 164, uint32_t(0x30000 + ahead)), g.b.poke32(GEN + 168, 0x800);
    // run() builds its own context, so this one, taken before the call from the same board, gives
    // the entry values of registers that must come back unchanged.
    const tvn_ctx_t entry = g.b.context(0x0670DC);
    const tvn_ctx_t c = g.run(Kr_0670DC, 0x0670DC);
    EXPECT_EQ(c.d[1], uint32_t(ahead));
    if (ahead == 4096) {
      EXPECT_EQ(c.a[1], entry.a[1]);
      EXPECT_EQ(g.b.peek16(POOL_FIRST), 0);
      continue;
    }
    EXPECT_EQ(c.a[1], POOL_FIRST);
    EXPECT_EQ(c.d[7], entry.d[7]);
    // The routine's return pops the 4-byte return address. The saved D7 is checked just below the
    // entry stack pointer.
    EXPECT_EQ(c.a[7], entry.a[7] + 4);
    EXPECT_EQ(g.b.peek32(entry.a[7] - 4), entry.d[7]) << "D7 kept on the stack during the search";
    EXPECT_EQ(g.b.peek16(POOL_FIRST), 73);
    EXPECT_EQ(g.b.peek32(POOL_FIRST + 4), 0x067200u);
    EXPECT_EQ(g.b.peek32(POOL_FIRST + 8), 0x1234u);
    // The child's y is relative to the camera, 0x31001 - 0x30000 = 4097, while x and z are copied
    // as they are.
    EXPECT_EQ(g.b.peek32(POOL_FIRST + 12), 4097u);
    EXPECT_EQ(g.b.peek32(POOL_FIRST + 16), 0x800u);
    // As a long at +64, 0x10000 puts 1 in byte +65. Mode 2 puts 4 there and 2 in byte +66.
    EXPECT_EQ(g.b.peek32(POOL_FIRST + 64), 0x10000u);
    EXPECT_EQ(g.b.peek16(POOL_FIRST + 36), 2047);
    EXPECT_EQ(g.b.peek16(POOL_FIRST + 38), 2047);
  }
}

TEST(Type73Generator, ModeTwoSpawnsAtRandomAheadBothRoutines) {
  // The expected x is 8192 + 64 * r for odd r and its negative for even r, with r a signed byte: 1
  // gives 8256, 2 gives -8320, and 0x80 gives -(8192 - 8192) = 0. The expected y is 0x5800 + 64 *
  // q - 512 * difficulty, with q signed: 0xF0 is -16 and gives 0x5400.
  const struct {
    uint8_t r, q;
    uint16_t difficulty;
    int32_t x, y;
  } cases[] = {
      {0x80, 0, 0, 0, 0x5800},          {0x00, 0, 0, -8192, 0x5800},
      {0x01, 0x10, 0, 8256, 0x5C00},    {0x7F, 0xF0, 0, 16320, 0x5400},
      {0x02, 0, 4, -8320, 0x5800 - 2048},
  };
  // In mode 2 both entry points must give identical results, so they share one case table.
  for (tvn_native_fn fn : {Kr_0670DC, Kr_067100})
    for (const auto &k : cases) {
      SCOPED_TRACE(k.r);
      Generator g(2);
      g.b.poke8(RNG, k.r), g.b.poke8(RNG + 1, k.q);
      g.b.poke16(DIFFICULTY, k.difficulty);
      const tvn_ctx_t c = g.run(fn, fn == Kr_067100 ? 0x067100 : 0x0670DC);
      EXPECT_EQ(c.a[1], POOL_FIRST);
      EXPECT_EQ(int32_t(c.d[0]), k.x);
      EXPECT_EQ(int32_t(c.d[1]), k.y);
      EXPECT_EQ(c.d[2], 0x20000u);
      EXPECT_EQ(c.d[3], 73u);
      EXPECT_EQ(c.d[4], 0x40200u);
      EXPECT_EQ(int32_t(g.b.peek32(POOL_FIRST + 8)), k.x);
      EXPECT_EQ(g.b.peek8(POOL_FIRST + 65), 4);
      EXPECT_EQ(g.b.peek8(POOL_FIRST + 66), 2);
    }
}

TEST(Type73Generator, NothingSpawnsHeldForOtherModesAndAFullPoolGivesZero) {
  const struct {
    const char *what;
    tvn_native_fn fn;
    uint8_t mode;
    bool hold, full, spawns;
  } cases[] = {
      {"spawn hold", Kr_0670DC, 2, true, false, false},
      {"mode 3", Kr_0670DC, 3, false, false, false},
      {"mode 1 in the random-only generator", Kr_067100, 1, false, false, false},
      {"a full pool", Kr_067100, 2, false, true, false},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Generator g(k.mode);
    if (k.hold) g.b.poke16(SPAWN_HOLD, 1);
    if (k.full) g.b.poke16(POOL_FIRST, 9);
    const tvn_ctx_t entry = g.b.context(0);
    const tvn_ctx_t c = g.run(k.fn, 0);
    // A failed search returns 0 in A1, whereas a call that never searches leaves A1 as it was.
    EXPECT_EQ(c.a[1], k.full ? 0u : entry.a[1]);
    EXPECT_NE(g.b.peek16(POOL_FIRST), 73);
  }
}

// ---- Draw behind the heading ----------------------------------------------------------

class BehindHeading : public ::testing::Test {
 protected:
  static constexpr uint32_t R = 0x414808, FRAMES = 0x0C8000, BASE = 0x0C9000;
  void SetUp() override {
    b.poke32(depth_list::CAMERA_X, 0);
    depth_list::place(b, 5);
    b.poke32(R + 8, 0x20000), b.poke32(R + 12, 0), b.poke32(R + 16, 0x10000);
    b.poke8(R + 56, 0x39);
    b.poke16(R + 70, 0x00C5);
    b.poke16(R + 176, 0), b.poke16(R + 178, 1);
    b.poke32(R + 180, FRAMES), b.poke32(R + 184, BASE), b.poke32(R + 188, 0x029BD8);
    // The frame words are 1, 3 and -1. Word 0 differs from 0 so that a restart that wrongly read
    // it would show.
    b.rom16(FRAMES + 2, 3), b.rom16(FRAMES + 4, 0xFFFF), b.rom16(FRAMES, 1);
  }
  // Returns the native call's result code and, when `out` is given, the registers after it.
  int run(tvn_ctx_t *out = nullptr) {
    tvn_ctx_t c = b.context(0x067158);
    c.a[4] = R;
    const int rc = b.call(Kr_067158, c).rc;
    if (out) *out = c;
    return rc;
  }
  RoutineBoard b;
};

TEST_F(BehindHeading, FrameDirectionAndColourOfTheDrawnPart) {
  tvn_ctx_t c;
  ASSERT_EQ(run(&c), 0);
  EXPECT_EQ(b.peek16(R + 176), 1);
  // The counter steps before the read, so the first call uses word 1, frame 3: 32 * 3 goes in the
  // high word and the data address moves by 96 * 3.
  EXPECT_EQ(c.d[3], (32u * 3) << 16 | (0xC0 + 0x12));
  EXPECT_EQ(uint16_t(c.d[5]), 4) << "(0x39 + 8) >> 4";
  EXPECT_EQ(c.a[0], BASE + 96 * 3);
  EXPECT_EQ(c.a[7], TEST_STACK) << "the emitter's return pops the routine's";

  // A negative word: frame 0 this call, the counter back to 0, then word 1.
  ASSERT_EQ(run(&c), 0);
  EXPECT_EQ(b.peek16(R + 176), 0);
  EXPECT_EQ(c.d[3] >> 16, 0u);
  EXPECT_EQ(c.a[0], BASE);
  ASSERT_EQ(run(&c), 0);
  EXPECT_EQ(b.peek16(R + 176), 1);
  EXPECT_EQ(c.a[0], BASE + 96 * 3);
}

// The native routine handles only mode 1 with the draw routine at 0x029BD8. Anything else must
// return -1.
TEST_F(BehindHeading, OtherModesAndDrawRoutinesAreTheInterpreters) {
  b.poke16(R + 178, 2);
  EXPECT_EQ(run(), -1);
  // Puts mode 1 back, so the second refusal can come only from the draw routine.
  SetUp();
  b.poke32(R + 188, 0x029B76);
  EXPECT_EQ(run(), -1);
}

// ---- Orbiting part ----------------------------------------------------------------------

TEST(OrbitingPart, BasePointIsTheParentPlusTheOffsetsIn1616) {
  RoutineBoard b;
  // The part's pointer at +20 leads straight to the parent's position longs, 8 bytes into its
  // record.
  const uint32_t p = 0x41BA08, parent = 0x413008 + 8;
  b.poke32(p + 20, parent);
  b.poke32(parent, 0x1000), b.poke32(parent + 4, 0xFFFFF000), b.poke32(parent + 8, 0x200);
  b.poke32(p + 40, 0x10), b.poke32(p + 44, 0x20), b.poke32(p + 48, 0xFFFFFF00);
  tvn_ctx_t c = b.context(0x067EC8);
  c.a[4] = p;
  ASSERT_EQ(b.call(Kr_067EC8, c).rc, 0);
  // Parent and offset are added, then shifted left by 8: (0x1000 + 0x10) << 8 = 0x101000. The z
  // offset is negative: (0x200 - 0x100) << 8 = 0x10000.
  EXPECT_EQ(b.peek32(p + 104), 0x101000u);
  EXPECT_EQ(b.peek32(p + 108), 0xFFF02000u);
  EXPECT_EQ(b.peek32(p + 380), 0x10000u);
  EXPECT_EQ(c.d[0], 0x101000u);
  EXPECT_EQ(c.d[1], 0xFFF02000u);
  EXPECT_EQ(c.d[2], 0x10000u);
  EXPECT_EQ(c.a[3], p + 368);
}

TEST(OrbitingPart, PointDirectionAndTheListByDepth) {
  // Depth 0x10000 is still on the first side of the test and 0x10100 is beyond it, which changes
  // both the colour and the emitter call taken.
  const struct {
    uint8_t angle;
    uint32_t z;  // the depth long +380 (16.16)
    uint32_t d5;
    uint16_t colour;
    uint32_t emitter_return;
  } cases[] = {
      {0, 0x10000, 0, 0x18, 0x067D30},        {240, 0x10000, 15, 0x18, 0x067D30},
      {248, 0x10100, 0x100, 0x58, 0x067D3C},  {255, 0x10000, 0x100, 0x18, 0x067D30},
      {100, 0x10100, 6, 0x58, 0x067D3C},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(int(k.angle));
    RoutineBoard b;
    // A straight ramp instead of a sine gives each index its own value, so a wrong index shows.
    // 320 words cover angle + 64 up to 255 + 64 = 319 without wrapping.
    for (uint32_t i = 0; i < 320; i++) b.rom16(SINE + 2 * i, uint16_t(int(i) * 53 - 8000));
    b.poke32(depth_list::CAMERA_X, 0);
    depth_list::place(b, 5);
    const uint32_t p = 0x41BA08;
    b.poke8(p + 66, k.angle);
    b.poke32(p + 104, 0x200000), b.poke32(p + 108, 0x100000), b.poke32(p + 380, k.z);
    tvn_ctx_t c = b.context(0x067CCC);
    c.a[4] = p;
    // The return address left here after the call tells which of the two emitter calls was made.
    const uint32_t below = c.a[7] - 4;  // where the emitter call pushes
    ASSERT_EQ(b.call(Kr_067CCC, c).rc, 0);
    // The cosine is the table word 64 entries on. Angle 0 gives 64 * 53 - 8000 = -4608, so x moves
    // by 20 * -4608 = -92160.
    const int32_t cos = int(k.angle + 64) * 53 - 8000, sin = int(k.angle) * 53 - 8000;
    EXPECT_EQ(b.peek32(p + 112), uint32_t(0x200000 + 20 * cos));
    EXPECT_EQ(b.peek32(p + 116), uint32_t(0x100000 + 20 * sin));
    // The direction is (angle + 8) >> 4 on the low byte alone. 100 gives 6, while 248 + 8 = 0x100
    // carries into bit 8, which stays set above direction 0.
    EXPECT_EQ(c.d[5], k.d5);
    EXPECT_EQ(uint16_t(c.d[3]), k.colour);
    EXPECT_EQ(b.peek32(below), k.emitter_return);
  }
}

}  // namespace
