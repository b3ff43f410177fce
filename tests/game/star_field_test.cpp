// The title's star field: the set-up of the huge-object records, the rounded
// camera position, the first state's anchors and the colour states, the
// anchors' wrap about the camera and the group entry every frame, and the
// composer's sprites by depth divisor, shape and sprite-list limit.
#include <gtest/gtest.h>

#include <vector>

#include "native/kr_routines.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"

namespace {

constexpr uint32_t RECORD = 0x413008;
constexpr uint32_t CAMERA_X = 0x405698, CAMERA_Y = 0x40569C, CAMERA_Z = 0x4056A0;
constexpr uint32_t QUEUE_PTR = 0x40225C, QUEUE_AT = 0x401700;
constexpr uint32_t COUNT = 0x4056E6, KEY_PTR = 0x4056E8, REQUEST_PTR = 0x4056EC;
constexpr uint32_t KEYS_AT = 0x405000, REQUESTS_AT = 0x405100;
constexpr uint32_t LIMIT = 0x40E204;
constexpr uint32_t ANCHOR_OFFSETS = 0x0AAE60, SUB_OFFSETS = 0x0AB170, SHAPES = 0x0AB230;
constexpr uint32_t TILES = 0x0AB150, TILE_BASE = 0x0CA5E4, SCALES = 0x2EE74;
constexpr int D0 = 0, D1 = 1, D2 = 2, D3 = 3, D4 = 4, D5 = 5, D6 = 6, D7 = 7;
constexpr int A0 = 8, A1 = 9, A2 = 10, A3 = 11, A4 = 12, A6 = 14;

class StarField : public ::testing::Test {
 protected:
  void SetUp() override { b.poke32(QUEUE_PTR, QUEUE_AT); }

  tvn_ctx_t at_record() {
    tvn_ctx_t c = b.context(0);
    c.a[4] = RECORD;
    return c;
  }
  void camera(uint16_t x, uint16_t y, uint16_t z) {
    b.poke32(CAMERA_X, uint32_t(x) << 16 | 0x55);
    b.poke32(CAMERA_Y, uint32_t(y) << 16 | 0x66);
    b.poke32(CAMERA_Z, uint32_t(z) << 16 | 0x77);
  }
  // The palette queue's entries, each {count less one, palette offset}.
  std::vector<std::pair<uint16_t, uint16_t>> queued(unsigned n) {
    std::vector<std::pair<uint16_t, uint16_t>> out;
    for (uint32_t e = QUEUE_AT, k = 0; k < n; k++, e += 8 + 4 * 5)
      out.push_back({b.peek16(e + 2), b.peek16(e + 4)});
    EXPECT_EQ(b.peek32(QUEUE_PTR), QUEUE_AT + n * (8 + 4 * 5));
    return out;
  }
  RoutineBoard b;
};

TEST_F(StarField, SetUpRunsTheFirstRecordAndFreesTheOthers) {
  Want w;
  put16(w.writes, RECORD, 1);
  put32(w.writes, RECORD + 4, 0x0AAE0E);
  for (uint32_t k = 1; k < 4; k++) put16(w.writes, RECORD + 768 * k, 0);
  w.regs[D0] = 1;
  w.regs[A1] = RECORD;
  expect_call(b, Kr_0AADEE, b.context(0), w);
}

TEST_F(StarField, RoundingTakesTheHighWordsToTheNearestMultipleOf0x400) {
  struct Case {
    uint16_t x, y, z;   // camera high words
    uint16_t rx, ry, rz;
  } cases[] = {
      {0x1200, 0x11FF, 0x0000, 0x1400, 0x1000, 0x0000},
      {0xFE00, 0x01FF, 0x8200, 0x0000, 0x0000, 0x8400},  // the sum wraps as a word
      {0x7DFF, 0xFDFF, 0x0200, 0x7C00, 0xFC00, 0x0400},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << k.x << " " << k.y << " " << k.z);
    camera(k.x, k.y, k.z);
    Want w;
    put16(w.writes, RECORD + 8, k.rx);
    put16(w.writes, RECORD + 12, k.ry);
    put16(w.writes, RECORD + 16, k.rz);
    const tvn_ctx_t c = at_record();
    w.regs[D0] = low_word(c.d[0], k.rz);
    expect_call(b, Kr_0AAF90, c, w);
  }
}

TEST_F(StarField, FirstStatePlacesTheAnchorsAboutTheRoundedCamera) {
  camera(0x1234, 0xFF00, 0x0500);  // rounded: 0x1400, 0x0000, 0x0400
  for (uint32_t a = 0; a < 8; a++)
    for (uint32_t k = 0; k < 3; k++) b.rom16(ANCHOR_OFFSETS + 6 * a + 2 * k, uint16_t(0x100 * a + 0x10 * k + 1));
  b.poke8(RECORD + 20, 5);
  b.fill(RECORD + 160, 256, 0x01);
  tvn_ctx_t c = at_record();
  ASSERT_EQ(b.call(Kr_0AAE0E, c).rc, 0);
  const uint16_t base[3] = {0x1400, 0x0000, 0x0400};
  for (uint32_t k = 0; k < 3; k++) {
    EXPECT_EQ(b.peek16(RECORD + 8 + 4 * k), base[k]);
    EXPECT_EQ(b.peek16(RECORD + 10 + 4 * k), base[k]);
    EXPECT_EQ(uint16_t(c.d[3 + k]), base[k]);
  }
  for (uint32_t a = 0; a < 8; a++)
    for (uint32_t k = 0; k < 3; k++)
      EXPECT_EQ(b.peek16(RECORD + 96 + 6 * a + 2 * k), uint16_t(base[k] + 0x100 * a + 0x10 * k + 1)) << a << k;
  for (uint32_t i = 0; i < 256; i++) ASSERT_EQ(b.peek8(RECORD + 160 + i), 0) << i;
  EXPECT_EQ(b.peek8(RECORD + 20), 0);
  EXPECT_EQ(b.peek32(RECORD + 4), 0x0AAEAAu);
  EXPECT_EQ(queued(1), (std::vector<std::pair<uint16_t, uint16_t>>{{4, 0x6604}}));
  EXPECT_EQ(uint16_t(c.d[7]), 0xFFFF);
  EXPECT_EQ(c.a[1], 0x0AAE90u);
  EXPECT_EQ(c.a[0], 0x0AADC6u);
}

TEST_F(StarField, ColourStatesQueueOneBlockEachAndMoveOn) {
  struct Case {
    tvn_native_fn fn;
    uint32_t colours;
    uint16_t offset;
    uint32_t next;
  } cases[] = {
      {Kr_0AAEAA, 0x0AADD0, 0x6684, 0x0AAEC4},
      {Kr_0AAEC4, 0x0AADDA, 0x6704, 0x0AAEDE},
      {Kr_0AAEDE, 0x0AADE4, 0x6784, 0x0AAEF8},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << k.next);
    b.poke32(QUEUE_PTR, QUEUE_AT);
    tvn_ctx_t c = at_record();
    ASSERT_EQ(b.call(k.fn, c).rc, 0);
    EXPECT_EQ(queued(1), (std::vector<std::pair<uint16_t, uint16_t>>{{4, k.offset}}));
    EXPECT_EQ(b.peek32(RECORD + 4), k.next);
    EXPECT_EQ(c.a[0], k.colours);
    EXPECT_EQ(uint16_t(c.d[0]), k.offset);
    EXPECT_EQ(uint16_t(c.d[1]), 4);
  }
  Want w;
  put32(w.writes, RECORD + 4, 0x0AAF02);
  expect_call(b, Kr_0AAEF8, at_record(), w);
}

TEST_F(StarField, SteadyStateWrapsAnchorsBeyond1024AndSubmitsTheRecord) {
  camera(0x1000, 0x2000, 0x0000);  // rounded the same
  struct Anchor {
    uint16_t before, after;
  };
  // Per axis (x base 0x1000, y 0x2000, z 0): exactly 1024 away stays, 1025
  // away jumps by 2048, both ways.
  const Anchor anchors[8][3] = {
      {{0x1400, 0x1400}, {0x1C00, 0x1C00}, {0x0000, 0x0000}},
      {{0x1401, 0x0C01}, {0x1BFF, 0x23FF}, {0xFBFF, 0x03FF}},
      {{0x0C00, 0x0C00}, {0x2400, 0x2400}, {0x0400, 0x0400}},
      {{0x0BFF, 0x13FF}, {0x2401, 0x1C01}, {0x0401, 0xFC01}},
      {{0x1000, 0x1000}, {0x2000, 0x2000}, {0x8000, 0x8800}},  // -32768 away: +2048
      {{0x1234, 0x1234}, {0x1F00, 0x1F00}, {0x0123, 0x0123}},
      {{0x1000, 0x1000}, {0x2000, 0x2000}, {0x0000, 0x0000}},
      {{0x1000, 0x1000}, {0x2000, 0x2000}, {0x0000, 0x0000}},
  };
  Want w;
  for (uint32_t a = 0; a < 8; a++)
    for (uint32_t k = 0; k < 3; k++) {
      b.poke16(RECORD + 96 + 6 * a + 2 * k, anchors[a][k].before);
      put16(w.writes, RECORD + 96 + 6 * a + 2 * k, anchors[a][k].after);
    }
  b.poke8(RECORD + 20, 7);
  put16(w.writes, RECORD + 8, 0x1000);
  put16(w.writes, RECORD + 12, 0x2000);
  put16(w.writes, RECORD + 16, 0x0000);
  w.writes[RECORD + 20] = 0;  // 7 wraps to 0
  // The group entry: entry 4 under the key 0x900, the record and the composer.
  b.poke16(COUNT, 3);
  b.poke32(KEY_PTR, KEYS_AT);
  b.poke32(REQUEST_PTR, REQUESTS_AT);
  put16(w.writes, COUNT, 4);
  put16(w.writes, KEYS_AT, 4);
  put16(w.writes, KEYS_AT + 2, 0x900);
  put32(w.writes, KEY_PTR, KEYS_AT + 4);
  put16(w.writes, REQUESTS_AT, 0xFFFF);
  put32(w.writes, REQUESTS_AT + 6, RECORD);
  put32(w.writes, REQUESTS_AT + 12, 0x0AAFC2);
  put32(w.writes, REQUEST_PTR, REQUESTS_AT + 20);
  const tvn_ctx_t c = at_record();
  w.regs[D0] = low_word(c.d[0], 0x900);
  w.regs[D7] = low_word(c.d[7], 0xFFFF);
  w.regs[A0] = 0x0AAFC2;
  w.regs[D1] = low_word(c.d[1], 4);  // the group entry's count word
  w.regs[A1] = REQUESTS_AT + 20;      // and the end of its request
  w.scratch_stack = 256;
  expect_call(b, Kr_0AAF02, c, w);
}

// The composer with the camera at the origin and view terms chosen so that
// a point (x, y, z) has depth divisor 256 + z / 2 and, at divisor 256,
// screen position (-y / 2, -x / 4).
class StarComposer : public StarField {
 protected:
  static constexpr uint32_t OUT = 0x41E800;  // the sprite write pointer
  void SetUp() override {
    StarField::SetUp();
    camera(0, 0, 0);
    b.poke16(0x4056E2, 0x4000);  // the view terms
    b.poke16(0x4056E4, 0);
    b.poke16(0x4056DE, 0);
    b.poke16(0x4056E0, 0x4000);
    for (uint32_t d = 0; d < 2048; d++) b.rom8(SCALES + d, 0xFF);  // no margin
    for (uint32_t t = 0; t < 16; t++) b.rom16(TILES + 2 * t, uint16_t(0x100 + t));
    b.rom16(TILE_BASE, 0x2000);
    b.poke32(LIMIT, OUT - 0x400);
    b.poke8(RECORD + 20, 0xFF);  // no phase matches: only lit sub-points are looked at
    b.fill(RECORD + 160, 256, 0);
    b.fill(RECORD + 96, 48, 0);
    // Every shape's three offsets: 0, and the divisor pushed out by dz.
    for (uint32_t j = 0; j < 16; j++) b.rom32(SHAPES + 4 * j, 0x0AB300);
  }
  void shape(uint16_t dz0, uint16_t dz1, uint16_t dz2) {
    const uint16_t dz[3] = {dz0, dz1, dz2};
    for (uint32_t i = 0; i < 3; i++) {
      b.rom16(0x0AB300 + 6 * i, 0);
      b.rom16(0x0AB300 + 6 * i + 2, 0);
      b.rom16(0x0AB300 + 6 * i + 4, dz[i]);
    }
  }
  // Sub-point j of anchor 0 lit, at offset (x, y, z) from the anchor at 0.
  void lit_point(uint32_t j, uint16_t x, uint16_t y, uint16_t z) {
    b.poke8(RECORD + 160 + j, 1);
    b.rom16(SUB_OFFSETS + 6 * j, x);
    b.rom16(SUB_OFFSETS + 6 * j + 2, y);
    b.rom16(SUB_OFFSETS + 6 * j + 4, z);
  }
  tvn_ctx_t composer_call(uint32_t out) {
    tvn_ctx_t c = at_record();
    c.a[0] = out;
    return c;
  }
  // The sprite entries written downward from OUT, as {tile, +4, +6, +8}.
  std::vector<std::vector<uint16_t>> sprites(uint32_t end) {
    std::vector<std::vector<uint16_t>> out;
    for (uint32_t e = OUT - 16; e >= end; e -= 16)
      out.push_back({b.peek16(e), b.peek16(e + 2), b.peek16(e + 4), b.peek16(e + 6), b.peek16(e + 8)});
    return out;
  }
};

TEST_F(StarComposer, PointSpriteFromDivisor256AndShapeSpritesUpTo896) {
  struct Case {
    uint16_t z;              // the sub-point's depth: divisor 256 + z / 2
    uint16_t dz[3];          // its shape's offsets
    bool point;              // a sprite at the point itself
    std::vector<bool> shape; // which shape points draw
  } cases[] = {
      // Divisor 255; the shape at 255 (behind the camera for the plain
      // transform, so not shown), 897 and 896.
      {0xFFFE, {0, 1284, 1282}, false, {false, false, true}},
      {0x0000, {0, 1282, 1280}, true, {true, false, true}},   // 256; shape at 256, 897, 896
      {0x0000, {1284, 1286, 0}, true, {false, false, true}},  // shape at 898, 899, 256
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(testing::Message() << "z " << k.z);
    SetUp();
    shape(k.dz[0], k.dz[1], k.dz[2]);
    lit_point(0, 40, 0xFFEC, k.z);  // screen (10, -10) at divisor 256
    tvn_ctx_t c = composer_call(OUT);
    const tvn_ctx_t in = c;
    ASSERT_EQ(b.call(Kr_0AAFC2, c).rc, 0);
    size_t n = (k.point ? 1 : 0);
    for (bool s : k.shape) n += s;
    EXPECT_EQ(c.a[0], OUT - 16 * n);
    const std::vector<std::vector<uint16_t>> got = sprites(uint32_t(OUT - 16 * n));
    ASSERT_EQ(got.size(), n);
    // Every sprite has the tile of scale 0xFF and the counter's attribute.
    for (const std::vector<uint16_t> &s : got) {
      EXPECT_EQ(s[0], 0x2000 + 0x10F);
      EXPECT_EQ(s[1], 0);
      EXPECT_EQ(s[4], 0x98);
    }
    if (k.point && k.z == 0) {  // at divisor 256 exactly: screen (10, -10)
      EXPECT_EQ(got[0][3], (10 - 8) & 0xFFF);
      EXPECT_EQ(got[0][2], (-10 - 8) & 0xFFF);
    }
    EXPECT_EQ(b.peek8(RECORD + 160), 1);
    EXPECT_EQ(b.peek16(RECORD + 40), 40);
    EXPECT_EQ(b.peek16(RECORD + 42), 0xFFEC);
    EXPECT_EQ(b.peek16(RECORD + 44), k.z);
    EXPECT_EQ(b.peek8(RECORD + 21), 0);  // all 256 sub-points counted: the byte wraps
    EXPECT_EQ(c.a[6], in.a[6]);
    EXPECT_EQ(c.a[2], SCALES);
    EXPECT_EQ(c.a[3], RECORD + 96 + 48);
    EXPECT_EQ(c.a[7], in.a[7] + 4);
  }
}

TEST_F(StarComposer, HiddenSubPointsGoOutAndUnlitOnesWaitForTheirPhase) {
  shape(0, 0, 0);
  lit_point(0, 40, 0xFFEC, 0);       // visible
  lit_point(1, 0, 0, 0x0C00);        // divisor beyond the window: out
  lit_point(2, 0, 0xFE00, 0);        // x 256: off the 224-wide axis
  lit_point(3, 0x0300, 0, 0);        // y -192: off the 320-wide axis
  b.rom16(SUB_OFFSETS + 6 * 4, 40);  // unlit, phase 5 = its counter
  b.rom16(SUB_OFFSETS + 6 * 4 + 2, 0xFFEC);
  b.rom16(SUB_OFFSETS + 6 * 4 + 4, 0);
  b.poke8(RECORD + 20, 5);
  // Only anchor 0's first five sub-points have offsets that show: the rest
  // of the clusters sit beyond the depth window.
  for (uint32_t j = 5; j < 32; j++) b.rom16(SUB_OFFSETS + 6 * j + 4, 0x0C00);
  for (uint32_t a = 1; a < 8; a++) b.poke16(RECORD + 96 + 6 * a + 4, 0x0C00);
  tvn_ctx_t c = composer_call(OUT);
  ASSERT_EQ(b.call(Kr_0AAFC2, c).rc, 0);
  const uint8_t lit[5] = {1, 0, 0, 0, 1};
  for (uint32_t j = 0; j < 5; j++) EXPECT_EQ(b.peek8(RECORD + 160 + j), lit[j]) << j;
  // Sub-points 0 and 4: four sprites each; counter 5's attribute is 0x9C.
  EXPECT_EQ(c.a[0], OUT - 16 * 8);
  EXPECT_EQ(b.peek16(OUT - 16 + 8), 0x98);
  EXPECT_EQ(b.peek16(OUT - 16 * 5 + 8), 0x9C);
  for (uint32_t i = 5; i < 256; i++) ASSERT_EQ(b.peek8(RECORD + 160 + i), 0) << i;
}

TEST_F(StarComposer, AtTheListLimitTheWalkGoesOnAndWritesNothing) {
  shape(0, 0, 0);
  lit_point(0, 40, 0xFFEC, 0);
  lit_point(1, 0, 0, 0x0C00);
  b.poke32(LIMIT, OUT - 32);  // A0 at the limit plus 32: not above it
  b.fill(OUT - 64, 64, 0x5A);
  tvn_ctx_t c = composer_call(OUT);
  ASSERT_EQ(b.call(Kr_0AAFC2, c).rc, 0);
  EXPECT_EQ(c.a[0], OUT);
  for (uint32_t i = 0; i < 64; i++) ASSERT_EQ(b.peek8(OUT - 64 + i), 0x5A) << i;
  EXPECT_EQ(b.peek8(RECORD + 160), 1);
  EXPECT_EQ(b.peek8(RECORD + 161), 0);
}

TEST_F(StarComposer, OneSpriteTakesItsTileFromTheScaleOfItsDivisor) {
  b.rom8(SCALES + 300, 0x47);  // tile index 4
  tvn_ctx_t c = composer_call(OUT);
  c.d[0] = 0x1234000A;
  c.d[2] = 0x56780003;  // y 3: written as -5 in 12 bits
  c.d[3] = 0x0000012C;  // divisor 300
  c.a[2] = SCALES;
  b.poke8(RECORD + 21, 0x0F);
  Want w;
  put16(w.writes, OUT - 16, 0x2104);
  put16(w.writes, OUT - 14, 0);
  put16(w.writes, OUT - 12, 0x0FFB);
  put16(w.writes, OUT - 10, 0x0002);
  put16(w.writes, OUT - 8, 0x98 | 6);
  w.regs[D0] = 0x12340002;
  w.regs[D1] = low_word(c.d[1], 0x2104);
  w.regs[D2] = 0x56780FFB;
  w.regs[A0] = OUT - 16;
  expect_call(b, Kr_0AB108, c, w);
}

}  // namespace
