// Where the bezel puts the picture and its plates.
#include <gtest/gtest.h>

#include "frontend/bezel.h"
#include "frontend/bezel_parts.h"

namespace {

struct RectCase {
  int w, h;
  bool rotated, enabled;
  bool active;
  SDL_FRect rect;
};

TEST(BezelLayout, GameRectangleAndActivity) {
  const RectCase cases[] = {
      {1920, 1080, false, true, true, {240, 0, 1440, 1080}},
      {1280, 720, false, true, true, {160, 0, 960, 720}},
      {2560, 1080, false, true, true, {560, 0, 1440, 1080}},
      {3440, 1440, false, true, true, {760, 0, 1920, 1440}},
      {1480, 1000, false, true, true, {100, 20, 1280, 960}},  // side bands kept 0.1 h wide
      {1600, 1200, false, true, false, {0, 0, 1600, 1200}},   // 4:3 output: no bezel
      {148, 100, false, true, true, {10, 2, 128, 96}},
      {147, 100, false, true, false, {0, 0, 147, 100}},
      {1920, 1080, true, true, true, {627.36f, 64.8f, 665.28f, 950.4f}},
      {600, 1000, true, true, true, {0, 71.4286f, 600, 857.143f}},  // portrait: width-bound
      {1920, 1080, false, false, false, {0, 0, 1920, 1080}},
      {1920, 1080, true, false, false, {0, 0, 1920, 1080}},
      {0, 720, false, true, false, {0, 0, 0, 720}},
      {1280, 0, true, true, false, {0, 0, 1280, 0}},
  };
  for (const RectCase &c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << (c.rotated ? " rotated" : "")
                                    << (c.enabled ? "" : " off"));
    const BezelConfig cfg{c.enabled, true, true, 0};
    EXPECT_EQ(BezelRenderer::is_active(c.w, c.h, cfg, c.rotated), c.active);
    const SDL_FRect g = BezelRenderer::compute_game_rect(c.w, c.h, cfg, c.rotated);
    EXPECT_NEAR(g.x, c.rect.x, 1e-3);
    EXPECT_NEAR(g.y, c.rect.y, 1e-3);
    EXPECT_NEAR(g.w, c.rect.w, 1e-3);
    EXPECT_NEAR(g.h, c.rect.h, 1e-3);
  }
}

TEST(BezelLayout, PlateHeights) {
  struct {
    float w, h, hud, hiscore;
  } const cases[] = {
      {240, 1080, 329.4f, 124.2f},  // the 1920 x 1080 side band
      {160, 720, 219.6f, 82.8f},
      {20, 100, 34, 14},    // a tiny panel: capped by its height
      {60, 1080, 110, 44},  // narrow and tall: the floors apply
  };
  for (const auto &c : cases) {
    EXPECT_NEAR(BezelRenderer::hud_plate_height(c.w, c.h), c.hud, 1e-3) << c.w << "x" << c.h;
    EXPECT_NEAR(BezelRenderer::hiscore_plate_height(c.w, c.h), c.hiscore, 1e-3)
        << c.w << "x" << c.h;
  }
}

TEST(BezelLayout, PlateGeometryInsideAPanel) {
  struct Case {
    SDL_FRect panel;
    bool left;
    float x, w, pad, iw, s1, s2;
  } const cases[] = {
      // Right band of 1920 x 1080: clear of the 12-pixel bevel on its left.
      {{1680, 0, 240, 1080}, false, 1696, 220, 9.9f, 200.2f, 2, 3},
      {{0, 0, 240, 1080}, true, 4, 220, 9.9f, 200.2f, 2, 3},
      {{0, 0, 160, 720}, true, 4, 143, 6.435f, 130.13f, 1, 2},
      // Narrower than 46 pixels: the plate is still 32 wide.
      {{0, 0, 30, 300}, true, 4, 32, 4, 24, 1, 1},
      {{100, 0, 30, 300}, false, 110, 32, 4, 24, 1, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.panel.w << " wide, " << (c.left ? "left" : "right"));
    const tvn_bezel::PlateGeom g = tvn_bezel::plate_geom(c.panel, c.left, 329.4f, 12.96f);
    EXPECT_NEAR(g.x, c.x, 1e-3);
    EXPECT_NEAR(g.w, c.w, 1e-3);
    EXPECT_NEAR(g.pad, c.pad, 1e-3);
    EXPECT_NEAR(g.iw, c.iw, 1e-3);
    EXPECT_NEAR(g.tx, c.x + c.pad, 1e-3);
    EXPECT_NEAR(g.rx, c.x + c.w - c.pad, 1e-3);
    EXPECT_EQ(g.s1, c.s1);
    EXPECT_EQ(g.s2, c.s2);
    EXPECT_EQ(g.hb, 22);  // 0.115 x 329.4 capped
  }
  EXPECT_EQ(tvn_bezel::plate_geom({0, 0, 240, 1080}, true, 44, 0).hb, 14);
}

// On a 760-pixel band (3440 x 1440) the width alone would give labels at
// scale 7, 56 pixels tall in a 22-pixel header band; they stay at 2.
TEST(BezelLayout, LabelsFitTheirHeaderBand) {
  struct {
    float band_w, plate_h, s1, s2;
  } const cases[] = {{760, 439.2f, 2, 11},
                     {560, 329.4f, 2, 8},
                     {240, 329.4f, 2, 3},
                     {760, 120, 1, 11}};  // header band 14: one 8-pixel line
  for (const auto &c : cases) {
    const tvn_bezel::PlateGeom g =
        tvn_bezel::plate_geom({0, 0, c.band_w, 1440}, true, c.plate_h, 0);
    EXPECT_EQ(g.s1, c.s1) << c.band_w << " wide, " << c.plate_h << " high";
    EXPECT_EQ(g.s2, c.s2) << c.band_w << " wide, " << c.plate_h << " high";
    EXPECT_LE(8 * g.s1, g.hb);
  }
}

}  // namespace
