// Layer pixel sources, checked through whole frames: playfields, text,
// pivot, sprite groups and mosaic.
#include "tests/video/video_fixture.h"

#include <gtest/gtest.h>

namespace {

uint32_t at(const std::vector<uint32_t> &out, int s, int x, int y) {
  return video_index_of(out[size_t(y) * size_t(Q7V_W * s) + size_t(x)]);
}

int shown(const std::vector<uint32_t> &out) {
  return int(std::count_if(out.begin(), out.end(),
                           [](uint32_t p) { return video_index_of(p) != VIDEO_BG; }));
}

// Playfield 0 opaque at priority 1 over the exact scene, 1:1.
void pf0_scene(VideoFixture &f) {
  f.exact_scene();
  f.playfield_ruler(0);
  f.line_word(0xB000, 0x2001);
}

TEST(VideoLayers, PlayfieldPositions) {
  const struct {
    const char *name;
    uint32_t zoom_word, scroll_word;
    int sx, sy;                // the marked playfield position
    std::vector<int> columns;  // output columns of row 0 that show it
  } cases[] = {
      {"1:1, column 0 shows position 46", 0x0080, 0, 46, 31, {0}},
      {"1:1, last column", 0x0080, 0, 365, 31, {319}},
      {"x_zoom 128 doubles", 0x8080, 0, 50, 31, {18, 19}},
      {"row scroll 256", 0x0080, 0x0040, 50, 31, {3}},
      {"row scroll -4", 0x0080, 0x0001, 50, 31, {5}},
      {"positions wrap at 1024", 0x0080, 0xFFC0, 45, 31, {0}},
  };
  for (const auto &c : cases) {
    VideoFixture f;
    pf0_scene(f);
    f.line_word(0x8000, c.zoom_word);
    f.line_word(0xA000, c.scroll_word);
    f.pf_pixel(0, c.sx, c.sy, 5);
    const std::vector<uint32_t> out = f.render();
    std::vector<int> got;
    for (int x = 0; x < Q7V_W; ++x)
      if (at(out, 1, x, 0) == 5) got.push_back(x);
    EXPECT_EQ(got, c.columns) << c.name;
    EXPECT_EQ(shown(out), int(c.columns.size())) << c.name;
  }
}

TEST(VideoLayers, PlayfieldLastPixel) {
  VideoFixture f;
  pf0_scene(f);
  f.pf_pixel(0, 365, 254, 5);
  const std::vector<uint32_t> out = f.render();
  EXPECT_EQ(at(out, 1, 319, 223), 5u);
  EXPECT_EQ(shown(out), 1);
}

TEST(VideoLayers, PlayfieldSubRowsAtScaleTwo) {
  {
    // y_step 256: both sub-rows of a line show the same source row.
    VideoFixture f;
    pf0_scene(f);
    f.pf_pixel(0, 46, 31, 5);
    const std::vector<uint32_t> out = f.render(2);
    EXPECT_EQ(at(out, 2, 0, 0), 5u);
    EXPECT_EQ(at(out, 2, 1, 1), 5u);
    EXPECT_EQ(shown(out), 4);
  }
  {
    // y_step 510: line 31 starts at y = 15810, rows 61 then 62.
    VideoFixture f;
    pf0_scene(f);
    f.line_word(0x8000, 0x00FF);
    f.pf_pixel(0, 46, 61, 3);
    f.pf_pixel(0, 46, 62, 4);
    const std::vector<uint32_t> out = f.render(2);
    EXPECT_EQ(at(out, 2, 0, 0), 3u);
    EXPECT_EQ(at(out, 2, 0, 1), 4u);
  }
}

TEST(VideoLayers, PlayfieldPixelBitMasks) {
  const struct {
    uint32_t attr, colour;
  } cases[] = {
      {0x0C00, 0x3F}, {0x0C01, 0x10 + 0x2F}, {0x0000, 0x0F},        {0x0802, 0x20 + 0x0F},
      {0x0400, 0x1F}, {0x0800, 0x2F},        {0x0C03, 0x30 + 0x0F},
  };
  for (const auto &c : cases) {
    VideoFixture f;
    pf0_scene(f);
    f.pf_pixel(0, 46, 31, 0x3F, c.attr);
    EXPECT_EQ(at(f.render(), 1, 0, 0), c.colour) << std::hex << c.attr;
  }
}

TEST(VideoLayers, PlayfieldTileAttributes) {
  const struct {
    const char *name;
    uint32_t attr, pal_word;
    int x, y;  // output pixel of tile pixel (0, 0); the tile spans columns 2-17, rows 1-16
    uint32_t colour;
  } cases[] = {
      {"plain", 0x0000, 0, 2, 1, 5},
      {"mirrored horizontally", 0x4000, 0, 17, 1, 5},
      {"mirrored vertically", 0x8000, 0, 2, 16, 5},
      {"colour bank", 0x01FF, 0, 2, 1, 0x1FF0 + 5},
      {"palette offset", 0x0002, 0x0010, 2, 1, 0x20 + 0x100 + 5},
  };
  for (const auto &c : cases) {
    VideoFixture f;
    pf0_scene(f);
    f.line_word(0x9000, c.pal_word);
    f.pf_pixel(0, 48, 32, 5, c.attr);
    const std::vector<uint32_t> out = f.render();
    EXPECT_EQ(at(out, 1, c.x, c.y), c.colour) << c.name;
    EXPECT_EQ(shown(out), 1) << c.name;
  }
}

TEST(VideoLayers, RowsOfTileZeroAreTransparent) {
  VideoFixture f;
  pf0_scene(f);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) f.tile_pixel(0, x, y, 2);
  // Every entry is tile 0: nothing shows.
  EXPECT_EQ(shown(f.render()), 0);
  // One non-zero tile (itself transparent) lets the tile-0 entries of its row draw.
  f.pf_entry(0, 63, 2, 0, 7);
  const std::vector<uint32_t> out = f.render();
  EXPECT_EQ(at(out, 1, 100, 1), 2u);
  EXPECT_EQ(at(out, 1, 100, 16), 2u);
  EXPECT_EQ(shown(out), 16 * Q7V_W);
}

TEST(VideoLayers, TilesBeyondTheRegionsAreTransparent) {
  VideoFixture f;
  pf0_scene(f);
  std::fill(f.tile_lo.begin(), f.tile_lo.end(), 0xFF);
  std::fill(f.tile_hi.begin(), f.tile_hi.end(), 0xFF);
  for (int col = 0; col < 64; ++col)
    f.pf_entry(0, col, 2, 0, col == 10 ? Q7V_GFX_TILES - 1 : 0x4000 + 0x3FF * uint32_t(col % 16));
  const std::vector<uint32_t> out = f.render();
  // Only tile column 10 (positions 160-175, columns 114-129) shows.
  EXPECT_EQ(shown(out), 16 * 16);
  EXPECT_EQ(at(out, 1, 114, 1), 0x0Fu);
}

TEST(VideoLayers, PlayfieldLineOffsetAndFlip) {
  {
    VideoFixture f;
    f.exact_scene();
    f.playfield_ruler(2);
    f.line_word(0xB400, 0x2001);
    f.line_word(0x4400, 0x0010);
    f.pf_pixel(2, 46, 31 + 16, 5);
    EXPECT_EQ(at(f.render(), 1, 0, 0), 5u);
  }
  {
    // A flipped screen inverts both playfield coordinates.
    VideoFixture f;
    pf0_scene(f);
    const uint16_t control[8] = {0, 0, 0, 0x8000, 0, 0x2000, 0, 0};
    f.sprite_entry(0, 0, control);
    f.pf_pixel(0, ~46 & 0x3FF, ~31 & 0x1FF, 5);
    const std::vector<uint32_t> out = f.render();
    EXPECT_EQ(at(out, 1, 0, 0), 5u);
    EXPECT_EQ(shown(out), 1);
  }
}

// Text/pivot layer opaque at priority 1 with offsets 0: output (x, y) shows
// text position (x + 41, y + 31).
void text_scene(VideoFixture &f) {
  f.exact_scene();
  f.line_word(0x7200, 0x2001);
}

TEST(VideoLayers, TextCells) {
  const struct {
    const char *name;
    uint32_t entry;
    uint32_t colour;  // at output (0, 0): character pixel (1, 7) unmirrored
  } cases[] = {
      {"character 0x41 in colour 1", 0x0241, 0x10 + 9},
      {"mirrored horizontally", 0x0341, 0x10 + 10},
      {"mirrored vertically", 0x8241, 0x10 + 11},
      {"colour 0x3F", 0x7E41, 0x3F0 + 9},
      {"character code 0: row skipped", 0x0200, VIDEO_BG},
  };
  for (const auto &c : cases) {
    VideoFixture f;
    text_scene(f);
    f.chr_pixel(0x41, 1, 7, 9);
    f.chr_pixel(0x41, 6, 7, 10);
    f.chr_pixel(0x41, 1, 0, 11);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) f.chr_pixel(0, x, y, 12);
    f.text_entry(5, 3, c.entry);
    EXPECT_EQ(at(f.render(), 1, 0, 0), c.colour) << c.name;
  }
}

TEST(VideoLayers, TextScroll) {
  VideoFixture f;
  text_scene(f);
  f.ctrl_word(0x18, 3);  // tp_x = -8
  f.ctrl_word(0x1A, 2);  // tp_y = -2
  f.chr_pixel(0x41, 0, 0, 9);
  f.text_entry(5, 5, 0x0041);
  // Output (x, y) shows text position (x + 38, y + 29): (40, 40) is at (2, 11).
  const std::vector<uint32_t> out = f.render();
  EXPECT_EQ(at(out, 1, 2, 11), 9u);
  EXPECT_EQ(shown(out), 1);
}

TEST(VideoLayers, PivotTiles) {
  const struct {
    uint32_t lo;
    int attr_row;  // text map row the attributes come from
  } cases[] = {{23, 1}, {279, 33}};
  for (const auto &c : cases) {
    VideoFixture f;
    text_scene(f);
    f.line_word(0x6000, 0x2000);
    // tp_x = -38 and tp_y = -lo put pivot position (8, 8) at output (0, 0).
    f.ctrl_word(0x18, 33);
    f.ctrl_word(0x1A, c.lo);
    f.pivot_pixel(33, 0, 0, 6);
    f.text_entry(1, c.attr_row, 0x02FF);
    f.text_entry(1, c.attr_row ^ 32, 0x0400);
    const std::vector<uint32_t> out = f.render();
    EXPECT_EQ(at(out, 1, 0, 0), 0x10u + 6) << c.lo;
    EXPECT_EQ(shown(out), 1) << c.lo;
  }
}

// Sprite group g opaque at priority 1; the other groups off.
void sprite_group_scene(VideoFixture &f, int g, uint32_t mosaic = 0) {
  f.exact_scene();
  f.line_word(0x6000, 3u << (2 * g));
  f.line_word(0x7400, 0x0200);
  f.line_word(0x7600, 1u << (4 * g));
  f.line_word(0x6400, mosaic);
}

TEST(VideoLayers, SpriteGroupTakesItsOwnColours) {
  VideoFixture f;
  sprite_group_scene(f, 2);
  f.sprite_pixel(1, 0, 0, 5);
  for (int i = 0; i < 4; ++i) {
    // Colour bits 7-6 = i: only the sprite with 10 shows in group 2.
    const uint16_t w[8] = {1, 0, uint16_t(100 + 10 * i), 100, uint16_t(i << 6 | 0x05), 0, 0, 0};
    f.sprite_entry(0, i, w);
  }
  const std::vector<uint32_t> out = f.render();
  EXPECT_EQ(at(out, 1, 74, 69), 0x1000u + 0x850 + 5);
  EXPECT_EQ(shown(out), 1);
}

TEST(VideoLayers, Mosaic) {
  {
    // Size 16 at scale 1: columns 0-13 sample -2, columns 14-29 sample 14.
    VideoFixture f;
    pf0_scene(f);
    f.line_word(0x6400, 0x0001);
    f.pf_pixel(0, 44, 31, 5);
    f.pf_pixel(0, 60, 31, 6);
    const std::vector<uint32_t> out = f.render();
    for (int x = 0; x < 32; ++x)
      EXPECT_EQ(at(out, 1, x, 0), x < 14 ? 5u : x < 30 ? 6u : VIDEO_BG) << x;
  }
  {
    // At scale 2 the cells are twice as wide.
    VideoFixture f;
    pf0_scene(f);
    f.line_word(0x6400, 0x0001);
    f.pf_pixel(0, 44, 31, 5);
    const std::vector<uint32_t> out = f.render(2);
    for (int x = 0; x < 32; ++x) EXPECT_EQ(at(out, 2, x, 1), x < 28 ? 5u : VIDEO_BG) << x;
  }
  {
    // Size 4 (word 0xC0): cells start where (column + 114) mod 4 = 0.
    VideoFixture f;
    pf0_scene(f);
    f.line_word(0x6400, 0x00C1);
    for (int sx = 46; sx < 56; ++sx) f.pf_pixel(0, sx, 31, uint32_t(sx - 40));
    const std::vector<uint32_t> out = f.render();
    const uint32_t want[] = {VIDEO_BG, VIDEO_BG, 8, 8, 8, 8, 12, 12, 12, 12};
    for (int x = 0; x < 10; ++x) EXPECT_EQ(at(out, 1, x, 0), want[x]) << x;
  }
  {
    // A sprite group cell that starts left of the screen is transparent.
    VideoFixture f;
    sprite_group_scene(f, 0, 0x0100);
    for (int x = 0; x < 16; ++x) f.sprite_pixel(1, x, 0, uint32_t(x + 1 > 15 ? 15 : x + 1));
    const uint16_t w[8] = {1, 0, 46, 100, 0, 0, 0, 0};
    f.sprite_entry(0, 0, w);
    const std::vector<uint32_t> out = f.render();
    for (int x = 0; x < 32; ++x)
      EXPECT_EQ(at(out, 1, x, 69), x < 14 ? VIDEO_BG : x < 30 ? 0x1000u + 15 : VIDEO_BG) << x;
  }
  {
    // The text layer samples the cell's first column too.
    VideoFixture f;
    text_scene(f);
    f.line_word(0x6400, 0x0200);
    f.chr_pixel(0x41, 7, 7, 9);  // text position 39 of line 31
    f.text_entry(4, 3, 0x0041);
    const std::vector<uint32_t> out = f.render();
    for (int x = 0; x < 16; ++x) EXPECT_EQ(at(out, 1, x, 0), x < 14 ? 9u : VIDEO_BG) << x;
  }
}

}  // namespace
