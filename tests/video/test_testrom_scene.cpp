// The test ROM's video scene, drawn by its main program on the whole board
// and rendered from the board's own memory.
#include "board/q7.h"
#include "board/q7_video.h"
#include "tests/board/board_driver.h"
#include "tools/testrom/content.h"
#include "tools/testrom/testrom.h"
#include "tools/testrom/video_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// The boot palette: entry i holds (i x TR_PAL_STEP) & 0xFFFFFF.
uint32_t rgb(uint32_t index) { return (index & 0x1FFF) * TR_PAL_STEP & 0xFFFFFF; }

uint32_t exact(uint32_t index) { return rgb(index) << 8 | 0xFF; }

// Half of each of two colours, channel by channel.
uint32_t half_and_half(uint32_t a, uint32_t b) {
  uint32_t out = 0xFF;
  for (int shift : {16, 8, 0}) {
    const uint32_t ca = (rgb(a) >> shift) & 0xFF, cb = (rgb(b) >> shift) & 0xFF;
    out |= ((ca * 4 + cb * 4) >> 3) << (shift + 8);
  }
  return out;
}

// What playfield p shows at position (sx, sy): its tiles hold the pattern
// of the generated graphics; a masked-off pixel lets the background through.
uint32_t pf(int p, int sx, int sy) {
  static constexpr uint32_t ATTR[4] = {VS_PF_ATTR0, VS_PF_ATTR1, VS_PF_ATTR2, VS_PF_ATTR3};
  const uint32_t a = ATTR[p];
  const int tile = 1 + 2048 * p + (sy >> 4) * 64 + (sx >> 4);
  const int px = (sx & 15) ^ (a & 0x4000 ? 15 : 0), py = (sy & 15) ^ (a & 0x8000 ? 15 : 0);
  const uint32_t mask = a & 0x0C00 ? 0x3F : 0x0F;  // the scene sets both upper bits or neither
  const uint32_t v = uint32_t(tr_pattern_pixel(tile, px, py)) & mask;
  return v ? (a & 0x1FF) * 16 + v : VS_BG;
}

// Sprite pixels carry all six bits; group 0 colours sit from palette entry 4096.
uint32_t sprite(int colour, int tile, int px, int py) {
  return 0x1000 + (uint32_t(colour) << 4 | uint32_t(tr_pattern_pixel(tile, px, py)));
}

// The printed inputs' colours: bank 15 in the text attribute.
uint32_t input(uint32_t pixel) { return exact(((TR_TEXT_ATTR >> 1) & 0x3F) * 16 + pixel); }

TEST(VideoTestRomScene, ChosenPixels) {
  TestBoard b;
  ASSERT_TRUE(b.ok()) << b.error();
  ASSERT_TRUE(b.boot());
  b.wr8(VS_REQUEST, 1);
  for (int i = 0; i < 10 && b.rd32(VS_DRAWN) == 0; ++i) b.run(1);
  ASSERT_EQ(b.rd32(VS_DRAWN), 1u) << "the scene was not drawn";
  EXPECT_EQ(b.rd8(VS_REQUEST), 0);
  b.run(1);  // a whole pass after the scene: the inputs printed over its blanks

  const q7_machine_t *m = b.m();
  const q7v_view_t view = {m->regions[3].data,
                           m->regions[4].data,
                           m->regions[1].data,
                           m->regions[2].data,
                           m->pal,
                           m->spr,
                           m->pf,
                           m->text,
                           m->chr,
                           m->line,
                           m->pivot,
                           m->ctrl};
  std::vector<uint32_t> out(320 * 224);
  q7v_render(&view, out.data(), 1);

  // Output (x, y) shows source line y + 31; playfields at 1:1 show position x + 46.
  const struct {
    const char *what;
    int x, y;
    uint32_t want;
  } checks[] = {
      {"A: playfield 0", 0, 0, exact(pf(0, 46, 31))},
      {"A: playfield 0, last column", 319, 31, exact(pf(0, 365, 62))},
      {"A: sprite over playfield 0", 54, 9, exact(sprite(5, 5, 0, 0))},
      {"A: the sprite's last pixel", 69, 24, exact(sprite(5, 5, 15, 15))},
      {"A: playfield 0 beside the sprite", 53, 9, exact(pf(0, 99, 40))},
      {"B: line scroll 0", 0, 32, exact(pf(1, 46, 63))},
      {"B: line scroll 8", 0, 40, exact(pf(1, 54, 71))},
      {"B: line scroll 31", 10, 63, exact(pf(1, 87, 94))},
      // Half zoom: position ((128 x - 1280) >> 8) + 46.
      {"C: zoomed playfield 2", 0, 64, exact(pf(2, 41, 95))},
      {"C: left of the window", 53, 70, exact(pf(2, 67, 101))},
      {"C: inside the window", 54, 70, exact(VS_BG)},
      {"C: window's last column", 153, 70, exact(VS_BG)},
      {"C: right of the window", 154, 70, exact(pf(2, 118, 101))},
      // Mosaic cells of 8 start where (x + 114) mod 8 = 0: x = -2, 6, 14, ...
      {"D: mosaic cell from -2", 5, 100, exact(pf(3, 44, 131))},
      {"D: mosaic cell from 6", 6, 100, exact(pf(3, 52, 131))},
      {"D: same cell", 13, 100, exact(pf(3, 52, 131))},
      // Text position x + 41, line y + 31.
      {"E: character 2 mirrored", 0, 128, exact(2 * 16 + 1)},
      {"E: character 1", 7, 128, exact(1 * 16 + 7)},
      {"E: character 1, pixel 3", 10, 131, exact(1 * 16 + 4)},
      {"E: playfield 0 through a clear text pixel", 14, 128, exact(pf(0, 60, 159))},
      // The inputs from text cell (20, 21), all bits high: "FFFF FF FF".
      {"E: blank frame above the inputs", 119, 129, input(VS_INPUT_PAPER)},
      {"E: first digit, paper", 119, 137, input(VS_INPUT_PAPER)},
      {"E: first digit, F's top bar", 120, 138, input(VS_INPUT_INK)},
      {"E: first digit, F's stem", 120, 144, input(VS_INPUT_INK)},
      {"E: first digit, right of the stem", 121, 144, input(VS_INPUT_PAPER)},
      {"E: the blank after four digits", 155, 140, input(VS_INPUT_PAPER)},
      // Pivot tile column x 32 + row: tile 183 then tile 216.
      {"F: playfield 1 blended over the pivot", 0, 160, half_and_half(pf(1, 46, 191), 2 * 16 + 4)},
      {"F: over an unmirrored pivot cell", 7, 165, half_and_half(pf(1, 53, 196), 1 * 16 + 1)},
      {"G: half-zoomed sprite", 14, 199, exact(sprite(6, 6, 0, 0))},
      {"G: half-zoomed sprite, every second pixel", 15, 201, exact(sprite(6, 6, 2, 3))},
      {"G: right of the half-zoomed sprite", 22, 199, exact(VS_BG)},
      {"G: sprite mirrored horizontally", 74, 199, exact(sprite(7, 7, 15, 0))},
      {"G: sprite mirrored vertically", 114, 199, exact(sprite(8, 8, 0, 15))},
      {"G: block start", 154, 197, exact(sprite(9, 9, 0, 0))},
      {"G: block, right", 170, 197, exact(sprite(9, 10, 0, 0))},
      {"G: block, below", 154, 213, exact(sprite(9, 11, 0, 0))},
      {"G: block, below right", 170, 213, exact(sprite(9, 12, 0, 0))},
      {"G: background", 300, 210, exact(VS_BG)},
  };
  for (const auto &c : checks)
    EXPECT_EQ(out[size_t(c.y) * 320 + size_t(c.x)], c.want)
        << c.what << " at " << c.x << ", " << c.y;
}

// Unasked, the program draws the scene once, on pass VS_AUTO_FRAME.
TEST(VideoTestRomScene, DrawnOnceUnasked) {
  TestBoard b;
  ASSERT_TRUE(b.ok()) << b.error();
  ASSERT_TRUE(b.boot());
  while (b.rd32(TR_FRAMES) < VS_AUTO_FRAME) {
    ASSERT_EQ(b.rd32(VS_DRAWN), 0u) << "drawn early, pass " << b.rd32(TR_FRAMES);
    b.run(1);
  }
  for (int i = 0; i < 10 && b.rd32(VS_DRAWN) == 0; ++i) b.run(1);
  ASSERT_EQ(b.rd32(VS_DRAWN), 1u) << "not drawn unasked";
  b.run(60);
  EXPECT_EQ(b.rd32(VS_DRAWN), 1u) << "drawn again";
  EXPECT_EQ(b.rd16(TR_FAULT), 0);
}

// Every hex digit the inputs are printed with has its own glyph, opaque all
// over and holding both colours; the blank is paper only.
TEST(VideoTestRomScene, InputGlyphs) {
  TestBoard b;
  ASSERT_TRUE(b.ok()) << b.error();
  ASSERT_TRUE(b.boot());
  b.wr8(VS_REQUEST, 1);
  for (int i = 0; i < 10 && b.rd32(VS_DRAWN) == 0; ++i) b.run(1);
  ASSERT_EQ(b.rd32(VS_DRAWN), 1u);
  const uint8_t *chr = b.m()->chr;
  auto nibbles = [&](int code) {
    std::vector<int> out;
    for (int i = 0; i < 32; i++)
      for (int shift : {0, 4}) out.push_back(chr[code * 32 + i] >> shift & 15);
    return out;
  };
  const std::vector<int> paper(64, VS_INPUT_PAPER);
  EXPECT_EQ(nibbles(' '), paper);
  const char digits[] = "0123456789ABCDEF";
  for (int i = 0; i < 16; i++) {
    const std::vector<int> g = nibbles(digits[i]);
    EXPECT_EQ(std::count(g.begin(), g.end(), VS_INPUT_INK) +
                  std::count(g.begin(), g.end(), VS_INPUT_PAPER),
              64)
        << digits[i];
    EXPECT_NE(g, paper) << digits[i] << " shows nothing";
    for (int j = 0; j < i; j++) EXPECT_NE(g, nibbles(digits[j])) << digits[i] << " vs " << digits[j];
  }
}

}  // namespace
