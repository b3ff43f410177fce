// Saves bezel frames under the build folder ("looks/") for a person to look
// at: both layouts, procedural and fitted art, a busy and an idle HUD.
#include <gtest/gtest.h>

#include <cmath>

#include "frontend/bezel.h"
#include "tests/bezel/canvas.h"

namespace fs = std::filesystem;
using tvn_bezel::Rgb;

namespace {

// A stand-in for the game picture: a dark sky with bands of colour.
void fake_picture(Canvas &c, const SDL_FRect &g) {
  c.fill(g, {8, 16, 36});
  for (int i = 0; i < 6; ++i)
    c.fill({g.x + g.w * 0.1f, g.y + g.h * (0.15f + 0.12f * i), g.w * 0.8f, g.h * 0.05f},
           {40 + 35 * i, 90 + 20 * i, 200 - 25 * i});
}

void save(int w, int h, const BezelConfig &cfg, bool rotated, const GameTelemetry &tm,
          const std::string &name) {
  Canvas canvas(w, h);
  canvas.clear({4, 8, 18});
  BezelRenderer bezel;
  const SDL_FRect g = BezelRenderer::compute_game_rect(w, h, cfg, rotated);
  testing::internal::CaptureStderr();
  if (rotated) bezel.render(canvas.renderer(), w, h, g, tm, cfg, 1.4f, rotated);
  fake_picture(canvas, g);
  if (!rotated) bezel.render(canvas.renderer(), w, h, g, tm, cfg, 1.4f, rotated);
  testing::internal::GetCapturedStderr();
  const fs::path dir = fs::path(TVN_BUILD_DIR) / "looks";
  fs::create_directories(dir);
  EXPECT_TRUE(canvas.save_bmp((dir / name).string())) << SDL_GetError();
}

TEST(BezelLooks, SaveFrames) {
  const BezelConfig all{true, true, true, 1};
  save(1280, 720, all, false, bezel_demo_telemetry(), "bezel-wide-1280x720.bmp");
  save(1920, 1080, all, false, bezel_demo_telemetry(), "bezel-wide-1920x1080.bmp");
  save(2560, 1080, all, false, bezel_demo_telemetry(), "bezel-wide-2560x1080.bmp");
  save(3440, 1440, {true, true, true, 2}, false, GameTelemetry{}, "bezel-wide-3440x1440-idle.bmp");
  save(1920, 1080, all, true, bezel_demo_telemetry(), "bezel-rotated-1920x1080.bmp");

  // Fitted art: a tall striped image on the left, a small wide one on the right.
  ScratchFolder root;
  InFolder in(root.path());
  write_bmp("bezel-left.bmp", 300, 700, [](int x, int y) {
    const bool stripe = (x / 20 + y / 20) % 2;
    return stripe ? Rgb{200, 90, 40} : Rgb{40, 60, 120};
  });
  write_bmp("bezel-right.bmp", 160, 90, [](int x, int y) {
    return Rgb{x * 255 / 159, y * 255 / 89, 160};
  });
  save(1920, 1080, all, false, bezel_demo_telemetry(), "bezel-wide-art-1920x1080.bmp");
  save(1920, 1080, {true, false, false, 0}, false, bezel_demo_telemetry(), "bezel-wide-art-plain-1920x1080.bmp");
}

}  // namespace
