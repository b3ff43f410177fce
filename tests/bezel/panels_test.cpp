// The side-panel pixel builders against pixels worked out from their
// formulas (within one unit of a channel).
#include <gtest/gtest.h>

#include "frontend/bezel.h"
#include "frontend/bezel_parts.h"
#include "tests/bezel/canvas.h"

namespace {

using tvn_bezel::Rgb;

struct PixelCase {
  int x, y;
  Rgb want;
};

void expect_pixels(const std::vector<uint32_t> &px, int w, const std::vector<PixelCase> &cases) {
  for (const PixelCase &c : cases) {
    const Rgb got = tvn_bezel::rgb_of(px[size_t(c.y) * w + c.x]);
    EXPECT_TRUE(near(got, c.want))
        << "pixel " << c.x << "," << c.y << ": " << str(got) << ", want " << str(c.want);
    EXPECT_EQ(px[size_t(c.y) * w + c.x] >> 24, 255u) << "pixel " << c.x << "," << c.y;
  }
}

TEST(BezelPanels, BevelWidth) {
  const int cases[][2] = {{1, 6},    {100, 6},  {118, 6},  {119, 7}, {200, 11},
                          {209, 11}, {210, 12}, {240, 12}, {760, 12}};
  for (const auto &c : cases) EXPECT_EQ(tvn_bezel::bevel_width(c[0]), c[1]) << c[0];
}

TEST(BezelPanels, ChassisPixels) {
  struct Case {
    bool left;
    int w, h;
    PixelCase p;
  } const cases[] = {
      {false, 240, 1080, {0, 0, {27, 41, 56}}},      // inner edge, sheen, +5 grain
      {false, 240, 1080, {0, 1, {20, 34, 49}}},      // odd row
      {false, 240, 1080, {120, 486, {14, 19, 26}}},  // middle, -3 grain, no sheen
      {false, 240, 1080, {239, 0, {14, 18, 24}}},    // outer edge: no lift
      {true, 240, 1080, {239, 0, {22, 39, 42}}},     // the left panel's inner edge is its right
      {true, 240, 1, {239, 0, {22, 39, 42}}},        // one row: brightness as at the top
  };
  for (const Case &c : cases) {
    std::vector<uint32_t> px;
    tvn_bezel::fill_cabinet_chassis(px, c.w, c.h, c.left);
    ASSERT_EQ(px.size(), size_t(c.w) * c.h);
    SCOPED_TRACE(c.left ? "left" : "right");
    expect_pixels(px, c.w, {c.p});
  }
  std::vector<uint32_t> px(5, 1);
  tvn_bezel::fill_cabinet_chassis(px, 0, 10, true);
  EXPECT_TRUE(px.empty());
}

// The bevel strip column by column, from the inner edge, over a flat ground.
TEST(BezelPanels, BevelStrip) {
  struct Case {
    int w, h, y;
    std::vector<Rgb> strip;  // inner distances 0, 1, 2, ...
  } const cases[] = {
      // Top row (brightness 0.72): dark lip, two accent lines, brushed metal.
      {240,
       1080,
       0,
       {{5, 7, 11},
        {5, 7, 11},
        {16, 22, 30},
        {68, 180, 244},
        {49, 129, 175},
        {22, 24, 29},
        {20, 23, 28},
        {19, 22, 26},
        {18, 20, 24},
        {17, 19, 23},
        {15, 17, 21},
        {8, 11, 16}}},
      // Middle row of an odd height: brightness 1.
      {240,
       1081,
       540,
       {{5, 7, 11}, {5, 7, 11}, {16, 22, 30}, {72, 188, 255}, {51, 135, 183}, {30, 34, 41}}},
      // 100 wide: a six-pixel strip with no metal.
      {100,
       1,
       0,
       {{5, 7, 11}, {5, 7, 11}, {16, 22, 30}, {68, 180, 244}, {49, 129, 175}, {8, 11, 16}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    std::vector<uint32_t> px(size_t(c.w) * c.h, tvn_bezel::argb(50, 50, 50));
    tvn_bezel::bake_cabinet_bevels(px, c.w, c.h, false);
    std::vector<PixelCase> want;
    for (size_t d = 0; d < c.strip.size(); ++d) want.push_back({int(d), c.y, c.strip[d]});
    expect_pixels(px, c.w, want);
  }
}

TEST(BezelPanels, OuterShadowAndInnerGlow) {
  std::vector<uint32_t> px;
  tvn_bezel::fill_cabinet_chassis(px, 240, 1080, false);
  tvn_bezel::bake_cabinet_bevels(px, 240, 1080, false);
  expect_pixels(px, 240,
                {{239, 0, {9, 11, 16}},    // outer edge shaded by 0.55
                 {12, 0, {34, 62, 85}}});  // first column past the bevel, glowing
}

// Procedural art: glow, bubble bodies, rims and highlights, both sides.
TEST(BezelPanels, ProceduralSideArt) {
  const BezelRenderer bezel;
  std::vector<uint32_t> left, right;
  bezel.bake_side_art(left, 240, 1080, true);
  bezel.bake_side_art(right, 240, 1080, false);
  ASSERT_EQ(left.size(), 240u * 1080);
  ASSERT_EQ(right.size(), 240u * 1080);
  {
    SCOPED_TRACE("left");
    expect_pixels(left, 240,
                  {{120, 626, {21, 52, 47}},    // glow only
                   {132, 367, {20, 47, 44}},    // middle of bubble 0: faint
                   {75, 551, {202, 217, 216}},  // highlight of bubble 4
                   {119, 563, {34, 123, 91}},   // rim of bubble 4
                   {87, 563, {18, 48, 43}},     // its centre
                   {226, 200, {26, 66, 54}},    // inner glow by the bevel
                   {1, 1, {8, 11, 16}}});       // outer shadow
  }
  {
    SCOPED_TRACE("right");
    expect_pixels(right, 240,
                  {{120, 626, {22, 43, 62}},
                   {174, 367, {18, 33, 48}},
                   {45, 551, {204, 217, 221}},
                   {89, 563, {42, 96, 139}},
                   {57, 563, {28, 47, 65}},
                   {13, 200, {30, 59, 81}},
                   {238, 1, {10, 13, 18}}});
  }
}

// Bubbles of a small panel reach past its edges; only pixels inside change,
// so the result still matches a plain chassis far from the art.
TEST(BezelPanels, SmallPanelsStayInside) {
  const BezelRenderer bezel;
  for (const auto &[w, h] : {std::pair{1, 1}, {7, 3}, {40, 30}, {300, 20}}) {
    std::vector<uint32_t> px(3, 0);
    bezel.bake_side_art(px, w, h, w % 2 == 0);
    ASSERT_EQ(px.size(), size_t(w) * h) << w << "x" << h;
    for (uint32_t p : px) ASSERT_EQ(p >> 24, 255u) << w << "x" << h;
  }
}

// A gradient image: red by column, green by row, blue patterned.
Rgb gradient(int x, int y) { return {x * 255 / 511, y * 255 / 1023, (x ^ y) & 255}; }

std::vector<uint32_t> image(int w, int h, Rgb (*colour)(int, int)) {
  std::vector<uint32_t> px(size_t(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Rgb c = colour(x, y);
      px[size_t(y) * w + x] = 0x12000000u | tvn_bezel::argb(c.r, c.g, c.b);  // alpha ignored
    }
  return px;
}

// 512 x 1024 art in a 240 x 1080 right panel with the status strip on:
// letterboxed to 456 rows from row 483, fading over 12 rows at each end,
// with accent lines two rows above and one row below.
TEST(BezelPanels, FittedArtLetterboxed) {
  const std::vector<uint32_t> art = image(512, 1024, gradient);
  std::vector<uint32_t> out;
  tvn_bezel::build_panel_texture(art, 512, 1024, 240, 1080, false, true,
                                 BezelRenderer::hud_plate_height(240, 1080), out);
  ASSERT_EQ(out.size(), 240u * 1080);
  expect_pixels(out, 240,
                {{12, 483, {32, 66, 93}},  // first art row, mostly chassis
                 {12, 484, {36, 70, 96}},
                 {100, 490, {71, 9, 150}},
                 {100, 700, {98, 121, 37}},
                 {227, 700, {241, 121, 6}},  // last art column, by the outer edge
                 {12, 938, {29, 62, 87}},    // last art row
                 {100, 481, {28, 57, 76}},   // accent line above
                 {100, 940, {33, 61, 81}},   // accent line below
                 {100, 482, {15, 20, 27}},   // chassis between line and art
                 {100, 939, {15, 20, 27}},
                 {100, 300, {22, 27, 35}}});  // chassis under the status strip
}

// Art taller than its band is cropped evenly at top and bottom: the band
// shows the middle of the image at full width, never squeezed.
TEST(BezelPanels, FittedArtCroppedEvenly) {
  const std::vector<uint32_t> art = image(100, 1000, [](int, int y) { return Rgb{y / 4, 0, 0}; });
  std::vector<uint32_t> out;
  tvn_bezel::build_panel_texture(art, 100, 1000, 240, 1080, false, false, 0, out);
  auto red = [&](int y) { return tvn_bezel::rgb_of(out[size_t(y) * 240 + 100]).r; };
  // Band rows 8 .. 1073 at 2.28 panel rows per image row.
  const int top = red(8 + 12), mid = red(8 + 533), bottom = red(1073 - 12);
  EXPECT_NEAR(mid, 125, 1);
  EXPECT_NEAR(top, 67, 1);
  EXPECT_NEAR(top + bottom, 2 * mid, 2);
}

// Claimed sizes the pixels cannot back, and panels too narrow for art inside
// the bevel, give the bare chassis and bevels: nothing is read past the image
// or written past the panel (on a three-row panel the art's row is the last).
TEST(BezelPanels, FittingNeverLeavesItsImages) {
  const std::vector<uint32_t> art = image(8, 8, [](int, int) { return Rgb{250, 250, 250}; });
  struct Case {
    int art_w, art_h, w, h;
    bool left;
  } const cases[] = {{64, 64, 240, 1080, false},  // 64 x 64 claimed, 8 x 8 given
                     {8, 8, 5, 3, false},         // inner width below zero on the right
                     {8, 8, 6, 3, false},
                     {8, 8, 5, 3, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << (c.left ? " left" : " right"));
    std::vector<uint32_t> out, bare;
    tvn_bezel::build_panel_texture(art, c.art_w, c.art_h, c.w, c.h, c.left, false, 110, out);
    tvn_bezel::fill_cabinet_chassis(bare, c.w, c.h, c.left);
    tvn_bezel::bake_cabinet_bevels(bare, c.w, c.h, c.left);
    EXPECT_EQ(out, bare);
  }
}

}  // namespace
