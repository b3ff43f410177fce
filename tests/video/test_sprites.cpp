// Sprite pass: the walk over sprite RAM and the drawing into the sprite layer.
#include "tests/video/video_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Words = std::vector<std::array<uint16_t, 8>>;

// One expected sprite. Positions and sizes are in 1/256 units, so a size of 256 is one full line
// unit per tile pixel. The defaults describe an unzoomed, unmirrored tile 1 in colour 0, so a
// table row names fields only up to the last one that differs.
struct Collected {
  int32_t x, y;
  int32_t x_size = 256, y_size = 256;
  int32_t tile = 1, colour = 0;
  int32_t x_mirror = 0, y_mirror = 0;
};

// The flip value is an expected result while the scale s is an input. The trailing members have
// defaults, so a case that needs neither flip, scale nor a second bank ends after its wanted list.
struct WalkCase {
  std::string name;
  Words bank0;
  std::vector<Collected> want;
  uint8_t flip = 0;
  int s = 1;
  Words bank1 = {};
};

// Whole line units to the 1/256 units of a collected sprite.
constexpr int32_t U(int32_t v) { return v * 256; }

// Writes the entries from index 0 of the bank. Entries past the list keep the fixture's zeros, and
// a zero tile word draws nothing unless W5 bit 0 is set, so a short list needs no end marker. An
// empty list writes nothing.
void put(VideoFixture &f, int bank, const Words &words) {
  for (size_t i = 0; i < words.size(); ++i) {
    uint16_t w[8];
    std::copy(words[i].begin(), words[i].end(), w);
    f.sprite_entry(bank, int(i), w);
  }
}

// Wanted sprites are listed in walk order. In the scroll case the first entry sets a global scroll
// of (40, 40) and lands at 80 = 40 + 40; the second sets a sub-global (10, 12) and lands at x 60 =
// 10 + 40 + 10. Mode 0 then adds both (100 + 50 = 150), 0x4000 adds the sub-global alone (110) and
// 0x8000 adds nothing. In the bank case the walk resumes at index 1 of bank 1, which is why that
// bank starts with an empty entry.
TEST(VideoSprites, Walk) {
  // Entry words: tile, zoom, x, y, attributes, control, jump, unused.
  const WalkCase cases[] = {
      {"self-jump ends the walk, its control bits still apply",
       {{1, 0, 100, 0x8000 | 100, 0, 0x2000, 0x8000, 0}},
       {},
       1},
      {"tile word 0 draws only with W5 bit 0; bit 15 alone still draws tile 0",
       {{0, 0, 100, 100, 5, 0, 0, 0},
        {0, 0, 120, 100, 6, 1, 0, 0},
        {0x8000, 0, 140, 100, 7, 0, 0, 0}},
       {{U(120), U(100), 256, 256, 0, 6}, {U(140), U(100), 256, 256, 0, 7}}},
      {"2 x 2 block",
       {{1, 0, 100, 100, 0x0000, 0, 0, 0},
        {2, 0, 5, 5, 0xD000, 0, 0, 0},
        {3, 0, 5, 5, 0xB000, 0, 0, 0},
        {4, 0, 5, 5, 0xD000, 0, 0, 0}},
       {{U(100), U(100), 256, 256, 1},
        {U(116), U(100), 256, 256, 2},
        {U(100), U(116), 256, 256, 3},
        {U(116), U(116), 256, 256, 4}}},
      {"a zoomed block keeps the size of its first entry",
       {{1, 0x8080, 100, 100, 0x0000, 0, 0, 0}, {2, 0x0000, 5, 5, 0xD000, 0, 0, 0}},
       {{U(100), U(100), 128, 128, 1}, {U(108), U(100), 128, 128, 2}}},
      {"lock turns the next entry's mode 0 into mode 2",
       {{1, 0, 100, 100, 0x0800, 0, 0, 0},
        {2, 0x4040, 200, 200, 0, 0, 0, 0},
        {3, 0, 150, 150, 0, 0, 0, 0}},
       {{U(100), U(100), 256, 256, 1},
        {U(100), U(100), 256, 256, 2},
        {U(150), U(150), 256, 256, 3}}},
      {"colour kept from the previous entry",
       {{1, 0, 100, 100, 0x12, 0, 0, 0}, {2, 0, 120, 100, 0x0400 | 0x34, 0, 0, 0}},
       {{U(100), U(100), 256, 256, 1, 0x12}, {U(120), U(100), 256, 256, 2, 0x12}}},
      {"global and sub-global scroll",
       {{1, 0, 0x1000 | 40, 40, 0, 0, 0, 0},
        {2, 0, 0x2000 | 10, 12, 0, 0, 0, 0},
        {3, 0, 100, 100, 0, 0, 0, 0},
        {4, 0, 0x4000 | 100, 100, 0, 0, 0, 0},
        {5, 0, 0x8000 | 100, 100, 0, 0, 0, 0},
        {6, 0, 0xFFF, 0xFFF, 0, 0, 0, 0}},
       {{U(80), U(80), 256, 256, 1},
        {U(60), U(64), 256, 256, 2},
        {U(150), U(152), 256, 256, 3},
        {U(110), U(112), 256, 256, 4},
        {U(100), U(100), 256, 256, 5},
        {U(49), U(51), 256, 256, 6}}},
      {"a control entry switches the bank for the entries after it",
       {{0, 0, 0, 0x8000, 0, 1, 0, 0}, {9, 0, 200, 100, 0, 0, 0, 0}},
       {{U(100), U(100), 256, 256, 5}},
       0,
       1,
       {{}, {5, 0, 100, 100, 0, 0, 0, 0}}},
      {"flipped screen mirrors positions and the mirror bits",
       {{0, 0, 0, 0x8000, 0, 0x2000, 0, 0}, {1, 0, 200, 100, 0x0100, 0, 0, 0}},
       {{0x20000 - 0x1000 - U(200), 0x10000 - 0x1000 - U(100), 256, 256, 1, 0, 0, 15}},
       1},
      {"left and top edges",
       {{1, 0, 0x2D, 100, 0, 0, 0, 0},
        {2, 0, 0x1E, 100, 0, 0, 0, 0},
        {3, 0, 100, 0x10, 0, 0, 0, 0},
        {4, 0, 100, 0x0F, 0, 0, 0, 0}},
       {{U(0x2D), U(100), 256, 256, 1}, {U(100), U(0x10), 256, 256, 3}}},
      {"right and bottom edges at scale 1",
       {{1, 0, 0x16D, 100, 0, 0, 0, 0},
        {2, 0, 0x16E, 100, 0, 0, 0, 0},
        {3, 0, 100, 0xFE, 0, 0, 0, 0},
        {4, 0, 100, 0xFF, 0, 0, 0, 0},
        {5, 0x0808, 0x15E, 0xEF, 0, 0, 0, 0},
        {6, 0, 0, 0, 0xF000, 0, 0, 0}},
       {{U(0x16D), U(100), 256, 256, 1},
        {U(100), U(0xFE), 256, 256, 3},
        {U(0x15E), U(0xEF), 248, 248, 5}}},
      {"a fractional last position shows above scale 1",
       {{5, 0x0808, 0x15E, 0xEF, 0, 0, 0, 0}, {6, 0, 0, 0, 0xF000, 0, 0, 0}},
       {{U(0x15E), U(0xEF), 248, 248, 5}, {U(0x15E) + 248 * 16, U(0xEF) + 248 * 16, 248, 248, 6}},
       0,
       2},
  };
  // A new fixture for each case keeps sprite RAM from leaking into the next. The edge cases follow
  // from the visible range of x 46 to 365 and y 31 to 254: a 16-wide sprite at x 0x2D still ends
  // at 60, but one at 0x1E ends at 45 and is dropped. The fractional entry sits at x 350 + 15.5 =
  // 365.5, which falls on an output column at scale 2 but not at scale 1.
  for (const WalkCase &c : cases) {
    VideoFixture f;
    put(f, 0, c.bank0);
    put(f, 1, c.bank1);
    q7v_sprite_t list[Q7V_MAX_SPRITES];
    const q7v_sprite_walk_t walk = q7v_sprite_walk(f.spr.data(), c.s, list);
    EXPECT_EQ(walk.flip, c.flip) << c.name;
    // The count has to match before the loop below, because it indexes the list by the wanted size
    // and the list is not initialised here. A mismatch leaves the whole test, so later cases do
    // not run.
    ASSERT_EQ(walk.count, int32_t(c.want.size())) << c.name;
    for (size_t i = 0; i < c.want.size(); ++i) {
      const Collected &w = c.want[i];
      const q7v_sprite_t &g = list[i];
      EXPECT_EQ(g.x, w.x) << c.name << " #" << i;
      EXPECT_EQ(g.y, w.y) << c.name << " #" << i;
      EXPECT_EQ(g.x_size, w.x_size) << c.name << " #" << i;
      EXPECT_EQ(g.y_size, w.y_size) << c.name << " #" << i;
      EXPECT_EQ(g.tile, w.tile) << c.name << " #" << i;
      EXPECT_EQ(g.colour, w.colour) << c.name << " #" << i;
      EXPECT_EQ(g.x_mirror, w.x_mirror) << c.name << " #" << i;
      EXPECT_EQ(g.y_mirror, w.y_mirror) << c.name << " #" << i;
    }
  }
}

// In the loop variant entry 1023 jumps to (1023 + 1) & 0x3FF = 0. No entry jumps to itself, which
// would end the walk, so only the limit on visits can stop it.
TEST(VideoSprites, WalkStopsAfter1024Visits) {
  for (const bool loop : {false, true}) {
    VideoFixture f;
    for (int i = 0; i < 1024; ++i) {
      // With loop, each entry jumps to the next and the last back to 0.
      const uint16_t jump = loop ? uint16_t(0x8000 | ((i + 1) & 0x3FF)) : 0;
      // The x values run from 100 to 299, all inside the visible range, so no entry is dropped at
      // an edge and the count equals the number of visits.
      const uint16_t w[8] = {1, 0, uint16_t(100 + i % 200), 100, 0, 0, jump, 0};
      f.sprite_entry(0, i, w);
    }
    q7v_sprite_t list[Q7V_MAX_SPRITES];
    EXPECT_EQ(q7v_sprite_walk(f.spr.data(), 1, list).count, 1024) << loop;
  }
}

// Runs the walk and the drawing together through the fixture's memory. The layer starts zeroed,
// and the tests take a zero value as "no sprite here".
std::vector<uint16_t> sprite_layer(const VideoFixture &f, int s) {
  std::vector<uint16_t> layer(size_t(Q7V_W * s) * size_t(Q7V_H * s));
  const q7v_view_t v = f.view();
  q7v_sprite_pass(&v, s, layer.data());
  return layer;
}

int filled_in_row(const std::vector<uint16_t> &layer, int s, int row) {
  const auto begin = layer.begin() + ptrdiff_t(row) * Q7V_W * s;
  return int(std::count_if(begin, begin + Q7V_W * s, [](uint16_t v) { return v != 0; }));
}

// The pixel value must not be 0, which is transparent and would leave nothing to count.
void solid_tile(VideoFixture &f, uint32_t tile, uint32_t pixel) {
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) f.sprite_pixel(tile, x, y, pixel);
}

// The layer value is 0x1000 plus the colour shifted left by 4, joined with the pixel. Colour 0xC5
// and pixel 0x21 give 0x1C71 with six bits; with four bits the pixel is cut to 1, giving 0x1C51.
// The control entry comes first because its bits apply to the entries after it.
TEST(VideoSprites, LayerValueAndPixelMask) {
  for (const bool six_bits : {false, true}) {
    VideoFixture f;
    f.sprite_pixel(1, 0, 0, 0x21);
    const uint16_t control[8] = {0, 0, 0, 0x8000, 0, uint16_t(six_bits ? 0x0300 : 0), 0, 0};
    const uint16_t sprite[8] = {1, 0, 100, 100, 0xC5, 0, 0, 0};
    f.sprite_entry(0, 0, control);
    f.sprite_entry(0, 1, sprite);
    const std::vector<uint16_t> layer = sprite_layer(f, 1);
    // Position (100, 100) is output column 54 of row 69.
    EXPECT_EQ(layer[69 * Q7V_W + 54], six_bits ? 0x1C71 : 0x1C51);
    // Exactly one pixel may be set, so the rest of the tile must stay transparent.
    EXPECT_EQ(std::count(layer.begin(), layer.end(), 0), ptrdiff_t(layer.size() - 1));
  }
}

// The low zoom byte is taken from 256 to give the width: 0x40 leaves 192, so 16 pixels become 12
// line units, or 36 columns at scale 3. The high byte is the vertical zoom and stays 0 here.
TEST(VideoSprites, ZoomHalvesTheWidth) {
  const struct {
    uint16_t zoom;
    int s, width;
  } cases[] = {{0, 1, 16}, {0, 2, 32}, {0x0080, 1, 8}, {0x0080, 2, 16}, {0x0040, 3, 36}};
  for (const auto &c : cases) {
    VideoFixture f;
    solid_tile(f, 1, 1);
    const uint16_t w[8] = {1, c.zoom, 100, 100, 0, 0, 0, 0};
    f.sprite_entry(0, 0, w);
    EXPECT_EQ(filled_in_row(sprite_layer(f, c.s), c.s, 69 * c.s), c.width) << c.zoom << " " << c.s;
  }
}

// Tracing the rounding below: r = 0 gives row 69, r = 1 and 2 both give 70, and r = 15 gives 77.
// Sixteen tile rows therefore fill nine output rows, not eight, and each row must still be drawn
// at full width.
TEST(VideoSprites, ZoomedRowsAtScaleOneEachGetARow) {
  VideoFixture f;
  solid_tile(f, 1, 1);
  const uint16_t w[8] = {1, 0x8000, 100, 100, 0, 0, 0, 0};
  f.sprite_entry(0, 0, w);
  const std::vector<uint16_t> layer = sprite_layer(f, 1);
  // Half height: rows start at (0x4500 + 255 + 128 r) >> 8.
  for (int row = 60; row < 90; ++row)
    EXPECT_EQ(filled_in_row(layer, 1, row), row >= 69 && row <= 77 ? 16 : 0) << row;
}

// Both sprites share one position, so column 57 is tile pixel 3. The second entry wins only where
// its pixel is not 0; its neighbours must still show the first entry's 0x1001.
TEST(VideoSprites, LaterEntryCoversEarlier) {
  VideoFixture f;
  solid_tile(f, 1, 1);
  f.sprite_pixel(2, 3, 0, 2);  // one pixel; the rest of tile 2 is transparent
  const uint16_t first[8] = {1, 0, 100, 100, 0, 0, 0, 0};
  const uint16_t second[8] = {2, 0, 100, 100, 0, 0, 0, 0};
  f.sprite_entry(0, 0, first);
  f.sprite_entry(0, 1, second);
  const std::vector<uint16_t> layer = sprite_layer(f, 1);
  EXPECT_EQ(layer[69 * Q7V_W + 57], 0x1002);
  EXPECT_EQ(layer[69 * Q7V_W + 56], 0x1001);
  EXPECT_EQ(layer[70 * Q7V_W + 57], 0x1001);
}

// The solid tile gives the visible area, and the single pixel of value 7 shows its orientation.
// Mirroring moves column 1 to 15 - 1 = 14, so 54 + 14 = 68. At x 0x2D one column is cut away,
// leaving 15 x 16 = 240 pixels.
TEST(VideoSprites, MirrorsAndEdges) {
  const struct {
    const char *name;
    uint16_t x, y, attr;
    int col, row;  // where tile pixel (1, 0) lands; -1 when cut away
    int filled;    // pixels of the sprite that show
  } cases[] = {
      {"plain", 100, 100, 0x000, 55, 69, 256},
      {"mirrored horizontally", 100, 100, 0x100, 68, 69, 256},
      {"mirrored vertically", 100, 100, 0x200, 55, 84, 256},
      {"cut at the left edge", 0x2D, 100, 0x000, 0, 69, 240},
      {"cut at the top edge", 100, 0x1E, 0x000, 55, -1, 240},
      {"only tile column 0 left at the right edge", 0x16D, 100, 0x000, 0, -1, 16},
  };
  for (const auto &c : cases) {
    VideoFixture f;
    solid_tile(f, 1, 1);
    f.sprite_pixel(1, 1, 0, 7);
    const uint16_t w[8] = {1, 0, c.x, c.y, c.attr, 0, 0, 0};
    f.sprite_entry(0, 0, w);
    const std::vector<uint16_t> layer = sprite_layer(f, 1);
    EXPECT_EQ(std::count_if(layer.begin(), layer.end(), [](uint16_t v) { return v != 0; }),
              c.filled)
        << c.name;
    // Colour 0 with pixel 7 gives 0x1007, which occurs at most once. Its index splits into column
    // and row by the scale 1 width.
    const auto marked = std::find(layer.begin(), layer.end(), 0x1007);
    if (c.row < 0) {
      EXPECT_EQ(marked, layer.end()) << c.name;
    } else {
      ASSERT_NE(marked, layer.end()) << c.name;
      EXPECT_EQ((marked - layer.begin()) % Q7V_W, c.col) << c.name;
      EXPECT_EQ((marked - layer.begin()) / Q7V_W, c.row) << c.name;
    }
  }
}

// The vertical zoom 0x0800 gives a size of 248, so the mirrored y is 0x10000 - 16 x 248 - 100 x
// 256 = 0x8C80. Less the 31 lines above the picture that is 109.5, a fraction that makes the two
// roundings differ.
TEST(VideoSprites, FlippedScreenDrawsWithoutRowBias) {
  VideoFixture f;
  solid_tile(f, 1, 1);
  const uint16_t control[8] = {0, 0, 0, 0x8000, 0, 0x2000, 0, 0};
  const uint16_t w[8] = {1, 0x0800, 200, 100, 0, 0, 0, 0};
  f.sprite_entry(0, 0, control);
  f.sprite_entry(0, 1, w);
  std::vector<uint16_t> layer(Q7V_W * Q7V_H);
  const q7v_view_t v = f.view();
  // The pass returns the flip state that the control entry set.
  EXPECT_EQ(q7v_sprite_pass(&v, 1, layer.data()), 1);
  // x' = 0x12800, y' = 0x8C80: columns 250-265; rows from 109, where the
  // unflipped rounding would start at 110.
  for (int row = 100; row < 130; ++row)
    EXPECT_EQ(filled_in_row(layer, 1, row), row >= 109 && row <= 124 ? 16 : 0) << row;
  EXPECT_NE(layer[109 * Q7V_W + 250], 0);
  EXPECT_NE(layer[109 * Q7V_W + 265], 0);
}

// All graphics bytes are 0xFF, so a tile number that wrapped back into the regions would draw a
// solid block and raise the count above 32. The sprites stand 20 apart and are 16 wide, so none
// can hide another.
TEST(VideoSprites, TilesBeyondTheRegionsAreTransparent) {
  VideoFixture f;
  std::fill(f.sprite_lo.begin(), f.sprite_lo.end(), 0xFF);
  std::fill(f.sprite_hi.begin(), f.sprite_hi.end(), 0xFF);
  for (int i = 0; i < 8; ++i) {
    const uint16_t tile = i == 0 ? uint16_t(Q7V_GFX_TILES - 1) : uint16_t(0x3FFF + i * 0x800);
    const uint16_t w[8] = {tile, 0, uint16_t(100 + 20 * i), 100, 0, 0, 0, 0};
    f.sprite_entry(0, i, w);
  }
  const std::vector<uint16_t> layer = sprite_layer(f, 2);
  // Only the last tile inside the regions draws.
  EXPECT_EQ(filled_in_row(layer, 2, 69 * 2), 32);
}

}  // namespace
