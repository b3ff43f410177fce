// The HUD's texts at every window size the settings make: each stays inside
// its plate, and texts that share a line or a row stay off each other.
// Checked on the pixels of each text's own colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "frontend/bezel.h"
#include "frontend/bezel_parts.h"
#include "tests/bezel/canvas.h"

using tvn_bezel::PlateGeom;
using tvn_bezel::Rgb;

namespace {

// Where the pixels of one colour lie inside a search area.
struct Spread {
  // The edges start inside out so that the first matching pixel sets all four. With a count of 0
  // they mean nothing, though a right edge of -1e9 still passes an upper limit.
  int count = 0;
  float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;  // pixel edges
};

// Copies the canvas once, so the many searches need no further reads, and drawing done later is
// not seen. The size given must be the canvas's own, because w_ is also the row stride of the
// copy.
class Picture {
 public:
  Picture(Canvas &c, int w, int h) : w_(w), h_(h), px_(c.words()) {}

  Spread spread(Rgb c, const SDL_FRect &area) const {
    Spread s;
    // The top byte, alpha, is left out of the comparison.
    const uint32_t want = tvn_bezel::argb(c.r, c.g, c.b) & 0xFFFFFF;
    // The extra 1 takes in a partly covered last column: x 10.5 and width 4 search columns 10 to
    // 14. When the edge is whole, one column beyond it is searched too. The area may reach off the
    // canvas, as it is clipped here.
    const int x0 = std::max(0, int(area.x)), x1 = std::min(w_, int(area.x + area.w + 1));
    const int y0 = std::max(0, int(area.y)), y1 = std::min(h_, int(area.y + area.h + 1));
    for (int y = y0; y < y1; y++)
      for (int x = x0; x < x1; x++) {
        if ((px_[size_t(y) * size_t(w_) + size_t(x)] & 0xFFFFFF) != want) continue;
        s.count++;
        s.left = std::min(s.left, float(x));
        s.right = std::max(s.right, float(x + 1));
        s.top = std::min(s.top, float(y));
        s.bottom = std::max(s.bottom, float(y + 1));
      }
    return s;
  }

 private:
  int w_, h_;
  std::vector<uint32_t> px_;
};

// The pixel rectangle a fractional rectangle touches.
bool within(const Spread &s, float left, float top, float right, float bottom) {
  // A text that was not drawn passes, so this shows that nothing sticks out, not that the text is
  // there. Fractional edges round outwards: a plate from 10.4 to 50.2 allows 10 to 51.
  return s.count == 0 || (s.left >= std::floor(left) && s.right <= std::ceil(right) &&
                          s.top >= std::floor(top) && s.bottom <= std::ceil(bottom));
}

bool within(const Spread &s, const PlateGeom &g) {
  return within(s, g.x, g.y, g.x + g.w, g.y + g.h);
}

// Left of everything of `b` (a text before another on its line).
bool before(const Spread &a, const Spread &b) {
  // Right edges are exclusive, so a text ending at 40 and one starting at 40 share no pixel.
  return a.count == 0 || b.count == 0 || a.right <= b.left;
}

struct Size {
  int w, h;
  bool rotated;
};

// Window scales 1 to 4 upright (the picture's 4:3 between two bands) and
// turned (the score plate left of the picture), and some full screens.
const Size kSizes[] = {
    {398, 224, false},  {796, 448, false},   {1194, 672, false},  {1592, 896, false},
    {647, 364, true},   {1292, 727, true},   {1940, 1091, true},  {2587, 1455, true},
    {1280, 720, false}, {1920, 1080, false}, {2560, 1080, false}, {3440, 1440, false},
    {1920, 1080, true}, {148, 100, false},
};

GameTelemetry idle_telemetry() {
  GameTelemetry t;
  t.lives = 7;  // five icons and "+2"
  t.fps = 59.9f;
  t.render_scale = 4;
  t.frame = 999999;
  return t;
}

// Draws one frame, then works out each plate's place with the renderer's own geometry functions
// and looks for each text by its colour. The searches cover more than the plate where they can,
// since a text that strayed outside would otherwise go unnoticed.
void check_frame(const Size &z, const GameTelemetry &tm, const char *what) {
  SCOPED_TRACE(testing::Message() << z.w << "x" << z.h << (z.rotated ? " turned, " : ", ") << what);
  const BezelConfig cfg{true, true, true, 0};
  Canvas canvas(z.w, z.h);
  canvas.clear({0, 0, 0});
  BezelRenderer bezel;
  const SDL_FRect g = BezelRenderer::compute_game_rect(z.w, z.h, cfg, z.rotated);
  // Rendering may report the art it loads on stderr; the capture keeps that out of the test's
  // output.
  testing::internal::CaptureStderr();
  bezel.render(canvas.renderer(), z.w, z.h, g, tm, cfg, 0.5f, z.rotated);
  testing::internal::GetCapturedStderr();
  const Picture pic(canvas, z.w, z.h);
  const float fh = float(z.h);

  // Turned, the plate's area is a fixed share of the width, about 574 pixels of 1940, but never
  // runs into the picture. Upright, it is the whole left band.
  const SDL_FRect left = z.rotated ? SDL_FRect{0, 0, std::min(0.29613096f * float(z.w), g.x), fh}
                                   : SDL_FRect{0, 0, g.x, fh};
  const PlateGeom score = tvn_bezel::plate_geom(
      left, true, BezelRenderer::hiscore_plate_height(left.w, left.h), left.y + 0.012f * left.h);
  EXPECT_TRUE(within(pic.spread({255, 215, 238}, left), score)) << "1UP SCORE";
  if (z.rotated) return;

  // This plate hangs 6 pixels below the score plate, so its top depends on that plate's position
  // and height.
  const PlateGeom controls =
      tvn_bezel::plate_geom(left, true, BezelRenderer::hud_plate_height(left.w, left.h),
                            score.y + BezelRenderer::hiscore_plate_height(left.w, left.h) + 6);
  const Spread header = pic.spread({185, 255, 210}, left);
  EXPECT_TRUE(within(header, controls)) << "P1 CONTROLS";
  EXPECT_LE(header.right, std::ceil(tvn_bezel::lamp_left(controls) + 2)) << "P1 CONTROLS lamp";
  // The START and COIN boxes share the inner width with a gap of 5: an inner width of 205 gives
  // two boxes of 100, the second starting 105 from tx.
  const float bwid = 0.5f * (controls.iw - 5), coin_x = controls.tx + bwid + 5;
  // Both labels have the same colour when both inputs are in the same state, so only the split of
  // the search areas at coin_x tells them apart.
  const Rgb start = tm.start ? Rgb{245, 255, 245} : Rgb{155, 175, 185};
  const Rgb coin = tm.coin ? Rgb{245, 255, 245} : Rgb{155, 175, 185};
  const float boxes_top = controls.y + 0.6f * controls.h;
  // The height fh reaches past the bottom of the canvas and is clipped, so a label hanging below
  // the plate is still found.
  const Spread start_label = pic.spread(start, {controls.tx, boxes_top, coin_x - controls.tx, fh});
  const Spread coin_label =
      pic.spread(coin, {coin_x, boxes_top, controls.x + controls.w - coin_x, fh});
  EXPECT_TRUE(within(start_label, controls.tx, controls.y, coin_x - 1, controls.y + controls.h))
      << "START";
  EXPECT_TRUE(within(coin_label, controls)) << "COIN";
  const float m = std::min(0.075f * controls.h, 0.095f * controls.w);
  const Rgb letters[3] = {{154, 214, 247}, {247, 218, 151}, {242, 171, 210}};  // X C V at rest
  for (int i = 1; i <= 3; i++) {
    // The centres lie at about 0.392, 0.608 and 0.825 of the plate's width, or 78, 122 and 165 on
    // a plate 200 wide. Each letter may reach 2 pixels beyond m on either side.
    const float bx = controls.x + (0.175f + 0.2167f * float(i)) * controls.w;
    EXPECT_TRUE(within(pic.spread(letters[i - 1], left), bx - m - 2, controls.y, bx + m + 2,
                       controls.y + controls.h))
        << "button label " << i;
  }

  const SDL_FRect right{g.x + g.w, 0, float(z.w) - (g.x + g.w), fh};
  const PlateGeom stats = tvn_bezel::plate_geom(
      right, false, BezelRenderer::hud_plate_height(right.w, right.h), right.y + 0.012f * fh);
  const Spread arcade = pic.spread({185, 232, 255}, right);
  EXPECT_TRUE(within(arcade, stats)) << "ARCADE HUD";
  EXPECT_LE(arcade.right, std::ceil(tvn_bezel::lamp_left(stats) + 2)) << "ARCADE HUD lamp";
  for (Rgb c : {Rgb{95, 245, 155}, Rgb{215, 255, 228}, Rgb{255, 120, 200}, Rgb{255, 215, 238},
                Rgb{185, 205, 215}, Rgb{130, 255, 180}})
    EXPECT_TRUE(within(pic.spread(c, right), stats)) << str(c);

  // The two foot lines: the left text ends before the right one begins.
  const float foot = stats.y + stats.h - std::max(22.0f, 0.145f * stats.h) - 3;
  // The strips cover 4 to 12 and 14 to 22 pixels below foot, so even the extra row that spread()
  // may read does not mix the two lines.
  const SDL_FRect line1{right.x, foot + 4, right.w, 8}, line2{right.x, foot + 14, right.w, 8};
  const Spread fps = pic.spread({155, 195, 215}, line1);
  const Spread scale = pic.spread(tm.hd ? Rgb{130, 245, 255} : Rgb{135, 165, 185}, line1);
  const Spread mode = pic.spread(tm.native ? Rgb{105, 235, 155} : Rgb{240, 185, 85}, line2);
  const Spread frame = pic.spread({115, 140, 155}, line2);
  // Sideways the limits are the text margins tx and rx, tighter than the plate's own edges used
  // above.
  for (const Spread *s : {&fps, &scale, &mode, &frame})
    EXPECT_TRUE(within(*s, stats.tx, stats.y, stats.rx, stats.y + stats.h)) << "foot text";
  EXPECT_TRUE(before(fps, scale)) << "FPS and render scale";
  EXPECT_TRUE(before(mode, frame)) << "NATIVE/INTERP and frame";
}

TEST(BezelLabels, InsideTheirPlatesAtEveryWindowSize) {
  // The two states differ in their telemetry, so labels whose colour follows a flag can be
  // searched in either colour.
  for (const Size &z : kSizes) {
    check_frame(z, bezel_demo_telemetry(), "busy");
    check_frame(z, idle_telemetry(), "idle");
  }
}

TEST(BezelLabels, ShortenedToTheirRoom) {
  struct Case {
    const char *text;
    float room, scale;
    const char *shown;
  } cases[] = {
      {"P1 CONTROLS", 88, 1, "P1 CONTROLS"},  // exactly
      {"P1 CONTROLS", 87, 1, "P1"},           // whole words first
      {"ARCADE HUD", 60, 1, "ARCADE"},
      {"ARCADE HUD", 47, 1, "ARCAD"},  // then characters
      {"START", 33, 2, "ST"},
      {"START", 15, 2, ""},
  };
  // The widths come to 8 pixels a character times the scale: 11 characters fill 88 exactly, 47
  // holds five, and at scale 2 a room of 33 holds two while 15 holds none.
  for (const Case &c : cases)
    EXPECT_EQ(tvn_bezel::fit_text(c.text, c.room, c.scale), c.shown)
        << c.text << " in " << c.room << " at " << c.scale;
}

}  // namespace
