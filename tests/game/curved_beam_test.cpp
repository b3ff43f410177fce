// The curved beam: its set-up, the aim and bend of each frame, the ratio
// lookup and the drawing of its segment chain, on small ROM tables.
#include <gtest/gtest.h>

#include "native/kr_routines.h"
#include "tests/game/depth_list_fixture.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"

namespace {

constexpr uint32_t BEAM = 0x413C08, TARGET = 0x405000;
constexpr uint32_t CAMERA_X = 0x405698, GROUND_SCROLL_DY = 0x4056B4, SPRITE_LIST_LIMIT = 0x40E204;
constexpr uint32_t BENDS = 0x48118, TURNS = 0x48140, RATIOS = 0x482A8, SEGMENT_SPRITES = 0x48190;
constexpr uint32_t ATAN = 0x4BEBC, QUARTER_WAVE = 0xA46C;
constexpr uint32_t CAMERA = 0x00200000;

// ---- Ratio lookup -----------------------------------------------------------------------

TEST(BeamRatio, AWordByABelowB) {
  const struct {
    const char *what;
    uint32_t a, b;
    uint32_t index;  // of the ratio table, or none
    bool looked_up;
  } cases[] = {
      {"a quarter of b", 100, 400, 256, true},
      {"a just below b", 1023, 1024, 1023, true},
      {"a = b", 400, 400, 0, false},
      {"a above b", 401, 400, 0, false},
      {"compared unsigned", 0xFFFFFFFF, 1, 0, false},
      // A quotient beyond 16 bits leaves a x 1024 as it is, its low word the index.
      {"the division overflows", 0x00100001, 0x00200001, 0x0400, true},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    b.rom16(RATIOS + 2 * k.index, 0x4321);
    tvn_ctx_t c = b.context(0x048290);
    c.d[0] = k.a, c.d[1] = k.b;
    Want w;
    w.regs[0] = k.looked_up ? 0x4321 : 0;
    expect_call(b, Kr_048290, c, w);
  }
}

// ---- Set-up and aim -------------------------------------------------------------------------

// The beam with e segments at (x, y, z), its target at (tx, ty), on a board
// whose ratio, cosine and angle tables the cases use.
struct BeamBoard {
  BeamBoard(uint16_t e, int32_t z) {
    b.poke32(CAMERA_X, CAMERA);
    b.poke32(GROUND_SCROLL_DY, 0x0100);
    b.poke32(BEAM + 8, 0);
    b.poke32(BEAM + 12, 0);
    b.poke32(BEAM + 16, uint32_t(z));
    b.poke32(BEAM + 60, TARGET);
    b.poke16(BEAM + 64, e);
    b.poke16(BEAM + 66, 0);
    b.rom16(BENDS + 2 * (e - 1u), 0x0800);
    b.rom32(TURNS + 4 * (e - 1u), 0x6000);
    b.rom16(ATAN, 0);
    b.rom16(QUARTER_WAVE + 2 * 256, 0x4000);  // cosine 0: lengths come out whole
    b.rom16(RATIOS + 2 * 256, 0x8000);
    depth_list::place(b, -1);
  }
  void target(int32_t tx, int32_t ty) {
    b.poke32(TARGET, uint32_t(tx));
    b.poke32(TARGET + 4, uint32_t(ty));
  }
  int run(tvn_native_fn fn, tvn_ctx_t *out = nullptr) {
    tvn_ctx_t c = b.context(0x047F5E);
    c.a[4] = BEAM;
    const int rc = b.call(fn, c).rc;
    if (out) *out = c;
    return rc;
  }
  RoutineBoard b;
};

TEST(BeamStart, DivisorLengthAndTablesFromDepthAndSegments) {
  const struct {
    const char *what;
    int32_t z;
    uint16_t e;
    uint16_t divisor;
    uint32_t length;
  } cases[] = {
      {"z = 0", 0, 3, 256, 14 * 256 * 3},
      {"z = 0x10000", 0x10000, 3, 512, 14 * 512 * 3},
      {"negative z: 3584 per segment", -0x10000, 2, 256, 3584 * 2},
      {"14d is taken in 16 bits", 0x1FF000, 1, 0x20F0, 0xCD20},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    BeamBoard t(k.e, k.z);
    t.target(0x100000, 0);
    ASSERT_EQ(t.run(Kr_047F5E), 0);
    EXPECT_EQ(t.b.peek32(BEAM + 4), 0x047F9Cu);
    EXPECT_EQ(t.b.peek16(BEAM + 96), k.divisor);
    EXPECT_EQ(t.b.peek32(BEAM + 104), k.length);
    EXPECT_EQ(t.b.peek16(BEAM + 98), 0x0800);
    EXPECT_EQ(t.b.peek32(BEAM + 100), 0x6000u);
    EXPECT_EQ(t.b.peek32(BEAM + 12), 0x0100u) << "the first frame's scroll";
  }
}

TEST(BeamStep, BendsMoreTheNearerTheTarget) {
  const struct {
    const char *what;
    uint16_t e;
    uint32_t length;
    int32_t tx;
    uint16_t mirrored;
    uint16_t offset, step;
  } cases[] = {
      // At or beyond the length: r = 0, no offset, the table step
      // 0x6000 / (e - 1) - 8192 per segment.
      {"target beyond the length", 3, 500, 1000, 0, 0, 0x1000},
      {"target at the length", 3, 1000, 1000, 0, 0, 0x1000},
      // A quarter of the length: the ratio 0x8000, the offset
      // 0x800 x 0x8000 x 2 >> 16, the rest of the turn shared out.
      {"target nearer", 3, 4000, 1000, 0, 0x0800, 0x0800},
      {"mirrored", 3, 4000, 1000, 1, 0xF800, 0xF800},
      {"one segment: no division", 1, 4000, 1000, 0, 0x0800, 0x3000},
      {"mirrored, no offset", 3, 500, 1000, 1, 0, 0xF000},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    BeamBoard t(k.e, 0);
    t.target(k.tx, 0x0100);  // on the beam's line after the scroll
    t.b.poke32(BEAM + 4, 0x047F9C);
    t.b.poke16(BEAM + 96, 300);
    t.b.poke32(BEAM + 104, k.length);
    t.b.poke16(BEAM + 98, 0x0800);
    t.b.poke32(BEAM + 100, 0x6000);
    t.b.poke16(BEAM + 66, k.mirrored);
    tvn_ctx_t c;
    ASSERT_EQ(t.run(Kr_047F9C, &c), 0);
    EXPECT_EQ(t.b.peek16(BEAM + 108), 0) << "aimed along +x";
    EXPECT_EQ(t.b.peek32(BEAM + 116), uint32_t(k.tx));
    EXPECT_EQ(t.b.peek16(BEAM + 110), k.offset);
    EXPECT_EQ(t.b.peek16(BEAM + 112), k.step);
    // Queued as a group entry under its divisor.
    EXPECT_EQ(t.b.peek16(depth_list::COUNT), 0);
    EXPECT_EQ(t.b.peek16(depth_list::key_at(-1) + 2), 300);
    EXPECT_EQ(t.b.peek32(depth_list::request_at(-1) + 12), 0x048018u);
    EXPECT_EQ(t.b.peek32(depth_list::request_at(-1) + 6), BEAM);
    EXPECT_EQ(uint16_t(c.d[0]), 300);
    EXPECT_EQ(c.a[0], 0x048018u);
  }
}

TEST(BeamStep, AimsAtTheTargetAcrossTheScroll) {
  BeamBoard t(2, 0);
  t.target(0, 0x0100 + 2000);
  t.b.poke32(BEAM + 104, 500);
  ASSERT_EQ(t.run(Kr_047F9C), 0);
  EXPECT_EQ(t.b.peek16(BEAM + 108), 4096) << "along +y";
  EXPECT_EQ(t.b.peek32(BEAM + 116), 2000u);
}

TEST(BeamStep, AFullDepthListLeavesTheBeamUndrawn) {
  BeamBoard t(2, 0);
  t.target(1000, 0);
  t.b.poke32(BEAM + 104, 500);
  depth_list::place(t.b, 127);
  ASSERT_EQ(t.run(Kr_047F9C), 0);
  EXPECT_EQ(t.b.peek16(depth_list::COUNT), 127);
}

// ---- Drawing ------------------------------------------------------------------------------

constexpr uint32_t OUT = 0x600800, LIMIT = 0x600000;

// The beam at screen (sx, sy) with divisor 256, e segments from the angle
// aim, stepping by step; cosine and sine 1.0 (0x4000) along the axes and 0
// in between.
struct ChainBoard {
  ChainBoard(uint16_t e, int32_t sx, int32_t sy, uint16_t aim, uint16_t step) {
    b.poke32(CAMERA_X, CAMERA);
    b.poke32(SPRITE_LIST_LIMIT, LIMIT);
    b.poke32(BEAM + 8, CAMERA + uint32_t(sx * 256));
    b.poke32(BEAM + 12, uint32_t(sy * 256));
    b.poke16(BEAM + 64, e);
    b.poke16(BEAM + 96, 256);
    b.poke16(BEAM + 108, aim);
    b.poke16(BEAM + 110, 0);
    b.poke16(BEAM + 112, step);
    for (uint32_t i = 0; i < 256; i++) b.rom16(QUARTER_WAVE + 2 * i, 0);
    b.rom16(QUARTER_WAVE + 2 * 256, 0x4000);
    for (uint32_t k = 0; k < 32; k++) {
      b.rom32(SEGMENT_SPRITES + 8 * k, 0xABCD0100 + k);
      b.rom32(SEGMENT_SPRITES + 8 * k + 4, 0x0E0000 + 2 * k);
      b.rom16(0x0E0000 + 2 * k, uint16_t(0x7000 + k));
    }
  }
  int draw(uint32_t out, tvn_ctx_t *result) {
    tvn_ctx_t c = b.context(0x048018);
    c.a[4] = BEAM;
    c.a[0] = out;
    const int rc = b.call(Kr_048018, c).rc;
    *result = c;
    return rc;
  }
  // The entry n below OUT: {word 0, 1, 2, 3, 4}.
  void expect_entry(unsigned n, uint16_t tile, uint16_t y, uint16_t x, uint16_t control) {
    const uint32_t e = OUT - 16 * (n + 1);
    EXPECT_EQ(b.peek16(e), tile);
    EXPECT_EQ(b.peek16(e + 2), 0);
    EXPECT_EQ(b.peek16(e + 4), y);
    EXPECT_EQ(b.peek16(e + 6), x);
    EXPECT_EQ(b.peek16(e + 8), control);
  }
  RoutineBoard b;
};

TEST(BeamDraw, SegmentsAlongTheAimEachDrawnAtItsMidpoint) {
  const struct {
    const char *what;
    uint16_t aim;
    unsigned row;       // the segment's 32-step direction
    int16_t dx, dy;     // per segment, pixels
  } cases[] = {
      {"along +x", 0x0000, 0, 14, 0},
      {"along +y", 0x1000, 8, 0, 14},
      {"along -x: shifts keep the sign", 0x2000, 16, -14, 0},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    ChainBoard t(3, 0, 0, k.aim, 0);
    tvn_ctx_t c;
    ASSERT_EQ(t.draw(OUT, &c), 0);
    for (unsigned n = 0; n < 3; n++) {
      SCOPED_TRACE(n);
      const int mx = k.dx * int(n) + k.dx / 2, my = k.dy * int(n) + k.dy / 2;
      t.expect_entry(n, uint16_t(0x7000 + k.row), uint16_t((my - 8) & 0xFFF), uint16_t((mx - 8) & 0xFFF),
                     uint16_t(0x0100 + k.row) | 0x34);
    }
    EXPECT_EQ(c.a[0], OUT - 48) << "left at the last entry";
    EXPECT_EQ(t.b.peek32(BEAM + 120), uint32_t(3 * k.dx) << 16);
    EXPECT_EQ(t.b.peek32(BEAM + 124), uint32_t(3 * k.dy) << 16);
  }
}

TEST(BeamDraw, TheRunningAngleTurnsByTheStepIn14Bits) {
  ChainBoard t(2, 0, 0, 0x3000, 0x1000);
  t.b.poke16(BEAM + 110, 0x0800);
  tvn_ctx_t c;
  ASSERT_EQ(t.draw(OUT, &c), 0);
  // 0x3800, then 0x4800 & 0x3FFF = 0x0800.
  EXPECT_EQ(t.b.peek16(BEAM + 114), 0x1800);
  EXPECT_EQ(t.b.peek16(OUT - 16), 0x7000 + 28);
  EXPECT_EQ(t.b.peek16(OUT - 32), 0x7000 + 4);
}

TEST(BeamDraw, SegmentsOffScreenAreSkippedAndTheChainGoesOn) {
  // From x = -150 along +x: midpoints -143, -129, -115; only the last lies
  // within 120 of the centre.
  ChainBoard t(3, -150, 0, 0, 0);
  tvn_ctx_t c;
  ASSERT_EQ(t.draw(OUT, &c), 0);
  t.expect_entry(0, 0x7000, 0xFF8, uint16_t((-115 - 8) & 0xFFF), 0x0134);
  EXPECT_EQ(c.a[0], OUT - 16);
}

TEST(BeamDraw, TheWindowLimits) {
  const struct {
    int32_t sx, sy;
    bool drawn;
  } cases[] = {
      {-127, 0, true}, {-128, 0, false}, {113, 0, true}, {114, 0, false},
      {-7, 168, true}, {-7, 169, false}, {-7, -168, true}, {-7, -169, false},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << k.sx << ", " << k.sy);
    ChainBoard t(1, k.sx, k.sy, 0, 0);
    tvn_ctx_t c;
    ASSERT_EQ(t.draw(OUT, &c), 0);
    EXPECT_EQ(c.a[0], k.drawn ? OUT - 16 : OUT);
  }
}

TEST(BeamDraw, WithoutRoomForTheChainNothingIsDrawn) {
  const struct {
    uint32_t out;
    unsigned drawn;
  } cases[] = {{LIMIT + 48, 0}, {LIMIT + 49, 1}, {LIMIT + 80, 2}, {LIMIT + 81, 3}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.out - LIMIT);
    ChainBoard t(3, 0, 0, 0, 0);
    tvn_ctx_t c;
    ASSERT_EQ(t.draw(k.out, &c), 0);
    EXPECT_EQ(c.a[0], k.out - 16 * k.drawn);
    EXPECT_EQ(t.b.peek32(BEAM + 120), uint32_t(42) << 16) << "the chain is walked all the same";
  }
}

TEST(BeamDraw, TheStartDividedByTheDepth) {
  const struct {
    const char *what;
    uint32_t x;  // relative to the camera
    uint16_t divisor;
    uint32_t start;
  } cases[] = {
      {"divided", 0x12000, 512, 0x00900000},
      {"a quotient too large keeps the low word", 0x01000100, 256, 0x01000000},
      {"a divisor of 0 keeps the position", 0x0300, 0, 0x03000000},
      {"signed", uint32_t(-0x12000), 512, 0xFF700000},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    ChainBoard t(1, 0, 0, 0, 0);
    t.b.poke32(BEAM + 8, CAMERA + k.x);
    t.b.poke16(BEAM + 96, k.divisor);
    t.b.poke32(SPRITE_LIST_LIMIT, OUT);  // no room: only the walk
    tvn_ctx_t c;
    ASSERT_EQ(t.draw(OUT, &c), 0);
    EXPECT_EQ(t.b.peek32(BEAM + 120), k.start + (14u << 16));
  }
}

}  // namespace
