// Whole frames drawn on a software renderer: what lands where, the overlays,
// the live HUD, and when the panel textures are rebuilt.
#include <gtest/gtest.h>

#include <cmath>

#include "frontend/bezel.h"
#include "frontend/bezel_parts.h"
#include "tests/bezel/canvas.h"

using tvn_bezel::Rgb;

// Looks into the panel cache.
struct BezelRendererProbe {
  // Each texture gets a fresh properties id, so a rebuilt panel shows a new one.
  static std::pair<SDL_PropertiesID, SDL_PropertiesID> panels(const BezelRenderer &b) {
    auto id = [](SDL_Texture *t) { return t ? SDL_GetTextureProperties(t) : 0; };
    return {id(b.left_panel), id(b.right_panel)};
  }
  // Every layer drawn straight onto the output each frame, as without caches.
  static void draw_directly(BezelRenderer &b) { b.cache = false; }
};

namespace {

constexpr Rgb kBackdrop{10, 13, 18};
constexpr Rgb kPicture{200, 200, 200};
constexpr Rgb kFrameCorner{5, 7, 11};

// An output with the picture already drawn into the game rectangle.
struct Frame {
  Frame(int width, int height, const BezelConfig &config, bool turned)
      : w(width),
        h(height),
        cfg(config),
        rotated(turned),
        canvas(width, height),
        g(BezelRenderer::compute_game_rect(width, height, config, turned)) {
    canvas.clear({0, 0, 0});
  }
  void picture() { canvas.fill(g, kPicture); }
  void render(const GameTelemetry &tm = {}, float t = 0) {
    bezel.render(canvas.renderer(), w, h, g, tm, cfg, t, rotated);
  }
  Rgb at(float x, float y) { return canvas.at(int(x), int(y)); }

  int w, h;
  BezelConfig cfg;
  bool rotated;
  Canvas canvas;
  SDL_FRect g;
  BezelRenderer bezel;
};

#define EXPECT_RGB(got, want, tol) \
  EXPECT_TRUE(near(got, want, tol)) << str(got) << ", want " << str(want)

TEST(BezelRender, WideLayoutRegions) {
  Frame f(1280, 720, {true, true, true, 0}, false);
  f.picture();
  f.render();
  // Side panels fill both bands; the picture stays between them.
  const Rgb left_band = f.at(2, 700), right_band = f.at(1277, 700);
  EXPECT_FALSE(near(left_band, {0, 0, 0}, 2)) << str(left_band);
  EXPECT_FALSE(near(right_band, {0, 0, 0}, 2)) << str(right_band);
  EXPECT_RGB(f.at(640, 360), kPicture, 0);
  // The CRT frame masks the picture's corners and shades its edges.
  EXPECT_RGB(f.at(160, 0), kFrameCorner, 0);
  EXPECT_RGB(f.at(1117, 719), kFrameCorner, 0);
  EXPECT_LT(f.at(160, 360).r, f.at(170, 360).r);
  // Score plate top bar on the left (y 8.64), status strip's on the right,
  // the controls panel's 6 pixels below the score plate (y 8.64 + 82.8 + 6).
  EXPECT_RGB(f.at(50, 9), Rgb({255, 120, 200}), 20);
  EXPECT_RGB(f.at(1240, 9), Rgb({72, 188, 255}), 20);
  EXPECT_RGB(f.at(50, 98), Rgb({68, 232, 140}), 20);
  // Without the status strip its top bar is gone and the panel shows.
  Frame bare(1280, 720, {true, true, false, 0}, false);
  bare.render();
  EXPECT_FALSE(near(bare.at(1240, 9), {72, 188, 255}, 40)) << str(bare.at(1240, 9));
}

TEST(BezelRender, RotatedLayoutRegions) {
  Frame f(1920, 1080, {true, true, true, 0}, true);
  f.render();
  f.picture();  // drawn after the bezel in this layout
  EXPECT_RGB(f.at(1900, 540), kBackdrop, 0);
  EXPECT_RGB(f.at(960, 540), kPicture, 0);
  // The score plate lies in the strip left of the picture (568.57 wide).
  EXPECT_RGB(f.at(100, 13), Rgb({255, 120, 200}), 20);
  EXPECT_RGB(f.at(600, 13), kBackdrop, 0);
}

TEST(BezelRender, RotatedCabinetArtIsStretchedBehind) {
  ScratchFolder root;
  InFolder in(root.path());
  write_bmp("assets/bezel-cabinet.bmp", 16, 9, [](int, int) { return Rgb{120, 40, 30}; });
  Frame f(1920, 1080, {true, false, false, 0}, true);
  testing::internal::CaptureStderr();
  f.render();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "bezel art: assets/bezel-cabinet.bmp (16x9)\n");
  EXPECT_RGB(f.at(1900, 1070), Rgb({120, 40, 30}), 0);
}

// Inactive outputs get scanlines over the picture and nothing else.
TEST(BezelRender, InactiveDrawsOnlyScanlines) {
  struct Case {
    int w, h;
    BezelConfig cfg;
    bool rotated;
  } const cases[] = {{1600, 1200, {true, true, true, 2}, false},
                     {1920, 1080, {false, true, true, 2}, false},
                     {1920, 1080, {false, true, true, 2}, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << (c.cfg.enabled ? "" : " off"));
    Frame f(c.w, c.h, c.cfg, c.rotated);
    f.g = {200, 100, 400, 300};  // the shell's own rectangle
    f.picture();
    f.render();
    EXPECT_RGB(f.at(100, 50), Rgb({0, 0, 0}), 0);
    EXPECT_RGB(f.at(c.w - 2, c.h - 2), Rgb({0, 0, 0}), 0);
    EXPECT_RGB(f.at(300, 100), Rgb({134, 134, 134}), 2);  // 84/255 of black over it
    EXPECT_RGB(f.at(300, 101), kPicture, 0);
    EXPECT_RGB(f.at(200, 102), Rgb({134, 134, 134}), 2);  // no frame at the corner
  }
}

TEST(BezelRender, ScanlineSteps) {
  struct Case {
    int level;
    float height;
    int step;  // 0: none
    Rgb dark;
  } const cases[] = {
      {0, 300, 0, {}},
      {-1, 300, 0, {}},
      {1, 480, 2, {170, 170, 170}},
      {1, 481, 3, {170, 170, 170}},
      {2, 481, 2, {134, 134, 134}},
      {5, 481, 3, {170, 170, 170}},  // other levels draw as 1
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << ", height " << c.height);
    Canvas canvas(64, 500);
    canvas.clear({0, 0, 0});
    const SDL_FRect g{8, 10, 40, c.height};
    canvas.fill(g, kPicture);
    BezelRenderer::draw_scanlines(canvas.renderer(), g, c.level);
    for (int y = 10; y < 10 + int(c.height); ++y) {
      const bool dark = c.step && (y - 10) % c.step == 0;
      ASSERT_TRUE(near(canvas.at(20, y), dark ? c.dark : kPicture, 2))
          << "row " << y << ": " << str(canvas.at(20, y));
    }
    EXPECT_RGB(canvas.at(20, 10 + int(c.height)), Rgb({0, 0, 0}), 0);
    EXPECT_RGB(canvas.at(4, 10), Rgb({0, 0, 0}), 0);
  }
}

TEST(BezelRender, CrtFrameShadingAndCorners) {
  Canvas canvas(400, 400);
  canvas.clear({0, 0, 0});
  const SDL_FRect g{50, 50, 300, 300};  // n = m = 4
  canvas.fill(g, {255, 255, 255});
  BezelRenderer::draw_crt_frame(canvas.renderer(), g);
  // Columns: alpha 82, 46, 20, 5 from the edge; rows at 0.65 of that.
  const int column_alpha[] = {82, 46, 20, 5};
  for (int i = 0; i < 4; ++i) {
    const int want = 255 - column_alpha[i];
    EXPECT_NEAR(canvas.at(50 + i, 200).r, want, 2) << "column " << i;
    EXPECT_NEAR(canvas.at(349 - i, 200).r, want, 2) << "column " << i;
  }
  EXPECT_EQ(canvas.at(54, 200).r, 255);
  EXPECT_NEAR(canvas.at(200, 50).r, 255 - int(82 * 0.65f), 2);
  EXPECT_NEAR(canvas.at(200, 349).r, 255 - int(82 * 0.65f), 2);
  // Corner rows: the mask covers about 2.1, 1.0, 0.3 pixels of rows 0..2.
  for (auto [x, y] : {std::pair{50, 50}, {51, 50}, {348, 50}, {50, 349}, {348, 349}, {50, 51}})
    EXPECT_RGB(canvas.at(x, y), kFrameCorner, 0) << x << "," << y;
  EXPECT_FALSE(near(canvas.at(52, 52), kFrameCorner, 10));
}

TEST(BezelRender, PanelsRebuiltOnlyWhenTheirKeyChanges) {
  Canvas canvas(3440, 1440);
  BezelRenderer bezel;
  struct Step {
    int w, h;
    BezelConfig cfg;
    bool rebuilt;
  } const steps[] = {
      {1920, 1080, {true, true, true, 0}, true},
      {1920, 1080, {true, true, true, 0}, false},
      {1920, 1080, {true, true, true, 2}, false},  // scanlines are not part of the key
      {1919, 1080, {true, true, true, 2}, false},  // band width still rounds to 240
      {1930, 1080, {true, true, true, 2}, true},
      {1930, 1079, {true, true, true, 2}, true},
      {1930, 1079, {true, false, true, 2}, true},
      {1930, 1079, {true, false, false, 2}, true},
      {1930, 1079, {true, false, false, 2}, false},
      {1600, 1200, {true, false, false, 2}, false},  // inactive frames leave them alone
      {1930, 1079, {true, false, false, 2}, false},
      {1930, 1079, {true, false, false, 2}, false},
  };
  std::pair<SDL_PropertiesID, SDL_PropertiesID> last{};
  for (const Step &s : steps) {
    SCOPED_TRACE(testing::Message() << s.w << "x" << s.h << " controls " << s.cfg.controls
                                    << " status " << s.cfg.status);
    bezel.render(canvas.renderer(), s.w, s.h,
                 BezelRenderer::compute_game_rect(s.w, s.h, s.cfg, false), GameTelemetry{}, s.cfg,
                 0, false);
    const auto now = BezelRendererProbe::panels(bezel);
    ASSERT_NE(now.first, 0u);
    ASSERT_NE(now.second, 0u);
    EXPECT_EQ(now.first != last.first, s.rebuilt);
    EXPECT_EQ(now.second != last.second, s.rebuilt);
    last = now;
  }
  bezel.release();
  EXPECT_EQ(BezelRendererProbe::panels(bezel), (std::pair<SDL_PropertiesID, SDL_PropertiesID>{}));
  bezel.render(canvas.renderer(), 1930, 1079,
               BezelRenderer::compute_game_rect(1930, 1079, {true, false, false, 2}, false),
               GameTelemetry{}, {true, false, false, 2}, 0, false);
  EXPECT_NE(BezelRendererProbe::panels(bezel).first, 0u);
}

// The controls panel on a 1920 x 1080 output: plate at y 143.16, 329.4 high;
// joystick at (114, 265.04) with radius 41.8; buttons 20.9 at y 365.5.
TEST(BezelRender, ControlsFollowTheHeldInputs) {
  struct Case {
    const char *name;
    GameTelemetry held;
    bool leaning;
    Rgb up_arrow, button_z, lamp;
  };
  const Rgb arrow_dim{65, 105, 92}, arrow_lit{145, 255, 195}, z_dim{21, 57, 43},
      z_lit{58, 228, 138}, lamp_off{35, 95, 65}, lamp_on{110, 255, 170};
  const Case cases[] = {
      {"nothing", {}, false, arrow_dim, z_dim, lamp_off},
      // Leaning right: the knob sits 23.4 to the right, its cap lit.
      {"right", {.right = true}, true, arrow_dim, z_dim, lamp_on},
      // Up and down cancel: lit arrow, knob at rest.
      {"up+down", {.up = true, .down = true}, false, arrow_lit, z_dim, lamp_on},
      {"button 1", {.button1 = true}, false, arrow_dim, z_lit, lamp_on},
      {"coin", {.coin = true}, false, arrow_dim, z_dim, lamp_on},
  };
  const Rgb rest_cap{58, 185, 122}, leaning_cap{105, 250, 165};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Frame f(1920, 1080, {true, true, false, 0}, false);
    f.render(c.held);
    EXPECT_EQ(near(f.at(114, 265), rest_cap, 0), !c.leaning) << str(f.at(114, 265));
    EXPECT_EQ(near(f.at(137, 265), leaning_cap, 0), c.leaning) << str(f.at(137, 265));
    EXPECT_RGB(f.at(114, 211), c.up_arrow, 30);
    EXPECT_RGB(f.at(42, 380), c.button_z, 3);
    EXPECT_RGB(f.at(210, 156), c.lamp, 0);
  }
}

// START and COIN boxes (y 423.78, 37.88 high; START at x 13.9, COIN at
// 116.5, each 97.6 wide) are lit only while held.
TEST(BezelRender, StartAndCoinBoxes) {
  for (const bool held : {false, true}) {
    SCOPED_TRACE(held ? "held" : "not held");
    Frame f(1920, 1080, {true, true, false, 0}, false);
    GameTelemetry tm;
    tm.start = tm.coin = held;
    f.render(tm, 0.3f);
    EXPECT_RGB(f.at(108, 427), held ? Rgb({26, 81, 48}) : Rgb({12, 19, 26}), 6);
    EXPECT_RGB(f.at(210, 427), held ? Rgb({85, 68, 23}) : Rgb({12, 19, 26}), 6);
  }
}

// The status strip's lives icons (radius 5, 12.5 apart, right-aligned to
// x 1906.1 at y 226) and its area box.
TEST(BezelRender, StatusStripLivesAndArea) {
  const Rgb icon{58, 225, 132};
  for (int lives : {-2, 0, 1, 3, 5, 7}) {
    SCOPED_TRACE(testing::Message() << lives << " lives");
    Frame f(1920, 1080, {true, false, true, 0}, false);
    GameTelemetry tm;
    tm.lives = lives;
    tm.in_game = true;
    tm.area = 3;
    f.render(tm);
    const int n = tvn_bezel::life_icons(lives);
    const float x1 = 1906.1f - 5 - 12.5f * (n - 1);
    for (int i = 0; i < n; ++i) EXPECT_RGB(f.at(x1 + 12.5f * i + 2, 227), icon, 0) << "icon " << i;
    EXPECT_FALSE(near(f.at(x1 - 12.5f + 2, 227), icon, 30)) << "one to the left";
    EXPECT_RGB(f.at(1884, 252), Rgb({38, 30, 12}), 8);       // amber area box
    EXPECT_RGB(f.at(1902.6f, 26), Rgb({120, 225, 255}), 0);  // lamp lit in game
  }
  Frame f(1920, 1080, {true, false, true, 0}, false);
  f.render();
  EXPECT_RGB(f.at(1868, 252), Rgb({14, 20, 28}), 8);  // "--" box, grey
  EXPECT_RGB(f.at(1902.6f, 26), Rgb({40, 85, 115}), 0);
}

TEST(BezelRender, ArrowStrips) {
  // Size 1.2 still draws three strips: widths 1, 2.7 and 4.4 from the tip.
  Canvas canvas(32, 32);
  canvas.clear({0, 0, 0});
  tvn_bezel::fill_arrow(canvas.renderer(), 16, 16, 1.2f, 1, {255, 255, 255}, 255);
  int lit = 0, lowest = -1;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if (canvas.at(x, y).r > 128) {
        ++lit;
        lowest = std::max(lowest, y);
      }
  EXPECT_GE(lit, 6);
  EXPECT_LE(lit, 9);
  EXPECT_EQ(canvas.at(16, lowest).r, 255);  // pointing down: the tip is lowest
  EXPECT_LT(canvas.at(14, lowest).r, 128);
}

// The cached backdrop and scanline row give the frames that drawing every
// layer each frame gives, frame after frame while the size, the plate flags,
// the scanlines and the layout change under them: equal within a channel
// unit, or else a pixel that an edge moved by one.
TEST(BezelRender, CachedFramesMatchDrawingDirectly) {
  struct Step {
    int w, h;
    BezelConfig cfg;
    bool rotated;
  } const steps[] = {
      {1920, 1080, {true, true, true, 1}, false},
      {1920, 1080, {true, true, true, 1}, false},  // from the caches
      {1930, 1079, {true, true, true, 2}, false},  // bands and picture off whole pixels
      {1930, 1079, {true, false, true, 2}, false},
      {1930, 1079, {true, false, false, 1}, false},
      {1280, 720, {true, true, false, 1}, false},
      {1920, 1080, {true, true, true, 1}, true},
      {1600, 1200, {true, true, true, 2}, false},  // scanlines only
      {1920, 1080, {true, true, true, 1}, false},
  };
  BezelRenderer cached, direct;
  BezelRendererProbe::draw_directly(direct);
  constexpr int kW = 1930, kH = 1200;
  Canvas a(kW, kH), b(kW, kH);
  GameTelemetry tm = bezel_demo_telemetry();
  int frame = 0;
  for (const Step &s : steps) {
    SCOPED_TRACE(testing::Message() << "frame " << frame << ": " << s.w << "x" << s.h
                                    << (s.rotated ? " rotated" : "") << " controls "
                                    << s.cfg.controls << " status " << s.cfg.status);
    const SDL_FRect g = BezelRenderer::compute_game_rect(s.w, s.h, s.cfg, s.rotated);
    tm.frame += 7;
    tm.score += 130;
    tm.up = frame % 2;
    for (auto [canvas, bezel] : {std::pair{&a, &cached}, {&b, &direct}}) {
      canvas->clear({0, 0, 0});
      canvas->fill(g, kPicture);
      bezel->render(canvas->renderer(), s.w, s.h, g, tm, s.cfg, 0.3f * float(frame), s.rotated);
    }
    const std::vector<uint32_t> got = a.words(), want = b.words();
    const auto at = [&](const std::vector<uint32_t> &px, int x, int y) {
      return tvn_bezel::rgb_of(px[size_t(std::clamp(y, 0, s.h - 1)) * kW +
                                  size_t(std::clamp(x, 0, s.w - 1))]);
    };
    int moved = 0;
    for (int y = 0; y < s.h; y++)
      for (int x = 0; x < s.w; x++) {
        const Rgb p = at(got, x, y);
        if (near(p, at(want, x, y), 1)) continue;
        bool beside = false;
        for (int d = 0; d < 9 && !beside; d++)
          beside = near(p, at(want, x + d % 3 - 1, y + d / 3 - 1), 1);
        ASSERT_TRUE(beside) << "pixel " << x << "," << y << ": " << str(p) << ", drawn directly "
                            << str(at(want, x, y));
        moved++;
      }
    EXPECT_LT(moved, s.w * s.h / 1000) << "pixels an edge moved";
    frame++;
  }
}

}  // namespace
