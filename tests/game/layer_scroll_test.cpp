// Layer scroll and zoom: the depth divisor and zoom byte, the zoom offsets,
// the across and along terms of the three updates, their rule for a zero
// parallax divisor, and the playfield resets.
#include <gtest/gtest.h>

#include "native/kr_routines.h"
#include "tests/game/layer_board.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"

namespace {

using namespace layers;

constexpr int D0 = 0, D1 = 1, D2 = 2, D3 = 3, D4 = 4, D5 = 5, D6 = 6, D7 = 7, A0 = 8, A1 = 9;
constexpr uint32_t BIAS = 0x900000;

class LayerScroll : public ::testing::Test {
 protected:
  // Record 0 on playfield pf, at rest.
  tvn_ctx_t at_rest(unsigned pf, uint32_t entry) {
    quiet_layer(b, 0, pf);
    tvn_ctx_t c = b.context(entry);
    c.a[4] = record(0);
    return c;
  }
  uint32_t r = record(0);
  RoutineBoard b;
};

TEST_F(LayerScroll, DepthAndZoomGiveTheDivisorZoomByteAndOffsets) {
  const struct {
    const char *name;
    uint16_t zoom;
    uint32_t depth;
    uint16_t d;
    uint8_t zb, companion;
  } cases[] = {
      {"zoom 0x8000 at depth 0", 0x8000, 0, 256, 0x80, 0x40},
      {"zoom 0 at d 256", 0, 0, 256, 0, 0x80},
      {"d x k just above 0x1000000 is held at 0", 0x00FF, 0x100, 257, 0, 0x80},
      {"a deeper plane", 0xC000, 0x8000, 384, 0xA0, 0x30},
      {"a plane in front", 0x8000, 0xFFFF8000, 128, 0xC0, 0x20},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.name);
    tvn_ctx_t c = at_rest(1, 0x012B24);
    b.poke16(r + ZOOM, k.zoom);
    b.poke32(r + DEPTH, k.depth);
    ASSERT_EQ(b.call(Kr_012B24, c).rc, 0);
    EXPECT_EQ(b.peek16(r + SCALE), k.d);
    EXPECT_EQ(b.peek8(r + ZOOM_BYTE), k.zb);
    EXPECT_EQ(b.peek8(r + COMPANION), k.companion);
    // No scroll: the zoom offsets of playfield 1 alone.
    EXPECT_EQ(b.peek32(r + SCROLL_Y), uint32_t(ZOOM_OFFSET[1] * k.zb * 256));
    EXPECT_EQ(b.peek32(r + SCROLL_X), (k.zb & 0xFEu) * 0x7100 + BIAS);
  }
}

TEST_F(LayerScroll, ZoomOffsetsByPlayfieldNegatedOnAFlippedScreen) {
  const struct {
    uint16_t playfield;
    uint8_t zb, flip;
    uint32_t d0, d1;
  } cases[] = {
      {1, 0x81, 0, 0xFFFEFE00, 0x388000},    // -2 x 0x81 x 256; 0x80 x 0x7100
      {1, 0x81, 1, 0x00010200, 0xFFC78000},  // both negated
      {2, 0xFF, 0, 0x0004FB00, 0x701E00},    // 5 x 255 x 256; 0xFE x 0x7100
      {0, 0x00, 1, 0, 0},                    // zoom byte 0: 0 either way
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << "playfield " << k.playfield << " zb " << int(k.zb) << " flip " << int(k.flip));
    place_layer_tables(b);
    b.poke8(FLIP, k.flip);
    tvn_ctx_t c = b.context(0x012FCC);
    c.d[2] = 0x12345600 | k.zb;
    c.d[5] = 0xABCD0000 | k.playfield;
    Want w;
    w.regs[D0] = k.d0;
    w.regs[D1] = k.d1;
    w.scratch_stack = 8;
    expect_call(b, Kr_012FCC, c, w);
  }
}

// A worked update: last frame's values go out through playfield 1's row,
// the new ones come from the zoom offsets and the two terms.
TEST_F(LayerScroll, FullUpdateSendsLastFrameAndScrollsBothWays) {
  tvn_ctx_t c = at_rest(1, 0x012B24);
  b.poke16(r + PARALLAX, 0x0203);
  b.poke32(r + TRAVEL, 0x200);
  b.poke32(CAMERA_DY, 0x100);
  b.poke32(CAMERA_X, 0x5000);
  b.poke32(r + ORIGIN_X, 0x5000);
  b.poke16(r + ZOOM, 0x8000);
  b.poke32(r + SCROLL_Y, 0x11112222);
  b.poke32(r + SCROLL_X, 0x33334444);
  b.poke16(r + ZOOM_BYTE, 0x5566);
  Want w;
  put32(w.writes, x_shadow(1), 0x11112222);
  put32(w.writes, y_shadow(1), 0x33334444);
  w.writes[ZOOM_BYTES[1][0]] = 0x55;
  w.writes[ZOOM_BYTES[1][1]] = 0x66;
  put16(w.writes, r + SCALE, 256);
  put16(w.writes, r + ZOOM_BYTE, 0x8040);
  // V = 2 x 256 x 0x300 / 3 = 0x20000 on top of the offset -2 x 0x80 x 256.
  put32(w.writes, r + SCROLL_Y, 0xFFFF0000 + 0x20000);
  put32(w.writes, r + SCROLL_X, 0x388000 + BIAS);  // P = 0
  put16(w.writes, r + TILE_X, 144);
  put32(w.writes, r + TRAVEL, 0x300);
  put16(w.writes, r + TILE_Y, 2);
  put16(w.writes, r + SCROLL_POS, 2);
  w.scratch_regs = {D0, D1, D2, D3, D4, D5, D6, D7, A0, A1};
  w.scratch_stack = 16;
  expect_call(b, Kr_012B24, c, w);
}

TEST_F(LayerScroll, AcrossTermTruncatesTowardZeroFromA64BitProduct) {
  const struct {
    uint16_t parallax;
    int32_t distance;  // camera_x - layer_origin_x
    uint32_t p;
    int16_t tile_x;
  } cases[] = {
      {0x0203, 0x300, 0x20000, 146},
      {0x0203, -1, uint32_t(-170), 143},  // -512 / 3, not -171
      {0x0101, 0x7FFFFFFF, 0xFFFFFF00, 143},
      {0x0200, 0x100, 0x20000, 146},  // divisor 0: the product undivided
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << k.parallax << " " << k.distance);
    tvn_ctx_t c = at_rest(0, 0x012B24);
    b.poke16(r + PARALLAX, k.parallax);
    b.poke32(CAMERA_X, uint32_t(k.distance) + 0x1000);
    b.poke32(r + ORIGIN_X, 0x1000);
    ASSERT_EQ(b.call(Kr_012B24, c).rc, 0);
    EXPECT_EQ(b.peek32(r + SCROLL_X), k.p + BIAS);
    EXPECT_EQ(int16_t(b.peek16(r + TILE_X)), k.tile_x);
  }
}

TEST_F(LayerScroll, AZeroDivisorGivesUpTheUpdatesThatDivide) {
  for (tvn_native_fn fn : {Kr_012C04, Kr_012D4C}) {
    tvn_ctx_t c = at_rest(0, 0x012C04);
    b.poke16(r + PARALLAX, 0x0100);
    EXPECT_EQ(b.call(fn, c).rc, -1);
  }
}

TEST_F(LayerScroll, AcrossOnlyUpdateKeepsTheZoomByteAndTheAlongScroll) {
  tvn_ctx_t c = at_rest(2, 0x012C04);
  b.poke16(r + ZOOM, 0xC000);
  b.poke32(r + DEPTH, 0x8000);
  b.poke16(r + ZOOM_BYTE, 0x4000);
  b.poke32(r + SCROLL_Y, 0x00070000);
  b.poke32(r + TRAVEL, 0x1234);
  b.poke32(CAMERA_DY, 0x100);
  b.poke32(CAMERA_X, 0x300);
  Want w;
  put32(w.writes, x_shadow(2), 0x00070000);
  put32(w.writes, y_shadow(2), 0);
  w.writes[ZOOM_BYTES[2][0]] = 0x40;
  w.writes[ZOOM_BYTES[2][1]] = 0x00;
  put16(w.writes, r + SCALE, 384);
  w.writes[r + COMPANION] = 0x30;  // zoom byte 0xA0
  put32(w.writes, r + SCROLL_X, 0xA0 * 0x7100 + 0x30000 + BIAS);
  put16(w.writes, r + TILE_X, 144 + 3);
  w.scratch_regs = {D0, D1, D2, D3, D4, D5, D6, D7, A0, A1};
  w.scratch_stack = 16;
  expect_call(b, Kr_012C04, c, w);
}

TEST_F(LayerScroll, SubpixelUpdateTruncatesByZoomAndSetsTheSpriteOffsets) {
  const struct {
    const char *name;
    uint16_t zoom;
    uint32_t depth;
    uint32_t scroll_x, scroll_y;
    int16_t sprite_x, sprite_y;
    int16_t pos;
  } cases[] = {
      // zb 0x80: half pixels; (0x10000 - Z) = 0x8000.
      {"zoom byte 128", 0x8000, 0, 0x388000 + 0x120000 + BIAS, 0x18000 + 0x50000, -36, -10, 5},
      // zb 0: whole pixels, offsets the negated pixels.
      {"no zoom", 0, 0, 0x120000 + BIAS, 0x50000, -0x12, -5, 5},
      // zb 0xA0: full precision; (0x10000 - Z) = 0x6000.
      {"other zoom", 0xC000, 0x8000, 0xA0 * 0x7100 + 0x123400 + BIAS, 0x1E000 + 0x56700, -48, -14, 5},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.name);
    tvn_ctx_t c = at_rest(0, 0x012D4C);
    b.poke16(r + ZOOM, k.zoom);
    b.poke32(r + DEPTH, k.depth);
    b.poke32(CAMERA_X, 0x1234);  // P = 0x123400
    b.poke32(r + TRAVEL, 0x567);  // V = 0x56700
    ASSERT_EQ(b.call(Kr_012D4C, c).rc, 0);
    EXPECT_EQ(b.peek32(r + SCROLL_X), k.scroll_x);
    EXPECT_EQ(b.peek32(r + SCROLL_Y), k.scroll_y);
    EXPECT_EQ(int16_t(b.peek16(r + SPRITE_X)), k.sprite_x);
    EXPECT_EQ(int16_t(b.peek16(r + SPRITE_Y)), k.sprite_y);
    EXPECT_EQ(int16_t(b.peek16(r + SCROLL_POS)), k.pos);
    EXPECT_EQ(int16_t(b.peek16(r + TILE_Y)), k.pos);
    EXPECT_EQ(b.peek16(r + TILE_X), 144 + 0x12);
  }
}

TEST_F(LayerScroll, ResetsClearOnePlayfieldAndItsRecord) {
  const tvn_native_fn resets[4] = {Kr_013000, Kr_013024, Kr_013048, Kr_01306C};
  for (unsigned n = 0; n < 4; n++) {
    SCOPED_TRACE(n);
    tvn_ctx_t c = b.context(0x013000);
    c.a[4] = 0x12345678;  // named by address, not through A4
    Want w;
    put32(w.writes, x_shadow(n), 0);
    put32(w.writes, y_shadow(n), 0);
    w.writes[ZOOM_BYTES[n][0]] = 0;
    w.writes[ZOOM_BYTES[n][1]] = 0x80;
    put16(w.writes, record(n) + ZOOM_BYTE, 0x0080);
    put32(w.writes, record(n) + SCROLL_Y, 0);
    put32(w.writes, record(n) + SCROLL_X, 0);
    w.regs[D0] = 0;
    expect_call(b, resets[n], c, w);
  }
}

}  // namespace
