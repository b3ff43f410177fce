// The upscaler on a real picture: the test ROM's scene rendered from a
// running board and enlarged, saved under the build folder ("looks/") for a
// person to compare with the plain enlargement.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "board/q7_video.h"
#include "frontend/hd_upscale.h"
#include "frontend/output_files.h"
#include "frontend/video_view.h"
#include "tests/board/board_driver.h"

namespace {

constexpr int W = 320, H = 224;

std::vector<uint32_t> scene_frame() {
  TestBoard b;
  EXPECT_TRUE(b.ok()) << b.error();
  b.run(62);  // the program draws its scene by itself after 55 frames
  std::vector<uint32_t> frame(W * H);
  q7v_view_t view = board_view(*b.m(), b.m()->spr);
  q7v_render(&view, frame.data(), 1);
  return frame;
}

// Each pixel repeated s x s times.
std::vector<uint32_t> blocks(const std::vector<uint32_t> &src, int s) {
  std::vector<uint32_t> out(size_t(W) * s * H * s);
  for (int y = 0; y < H * s; y++)
    for (int x = 0; x < W * s; x++) out[size_t(y) * W * s + x] = src[(y / s) * W + x / s];
  return out;
}

TEST(UpscaledTestRom, FlatAreasStayFlatAndTheLooksAreSaved) {
  const std::vector<uint32_t> src = scene_frame();
  const int s = 3;
  std::vector<uint32_t> hd(size_t(W) * s * H * s);
  tvn_hd_upscale(src.data(), W, H, hd.data(), s);

  // Where a pixel and its eight neighbours are one colour, no corner rule
  // applies, so its whole block keeps that colour.
  int flat = 0, changed_edges = 0;
  for (int y = 1; y < H - 1; y++)
    for (int x = 1; x < W - 1; x++) {
      const uint32_t c = src[y * W + x];
      bool uniform = true;
      for (int dy = -1; dy <= 1; dy++)
        for (int dx = -1; dx <= 1; dx++) uniform &= src[(y + dy) * W + x + dx] == c;
      for (int by = 0; by < s; by++)
        for (int bx = 0; bx < s; bx++) {
          const uint32_t out = hd[size_t(y * s + by) * W * s + x * s + bx];
          if (uniform) {
            ASSERT_EQ(out, c) << "flat pixel " << x << "," << y;
          } else if (out != c) {
            changed_edges++;
          }
        }
      flat += uniform;
    }
  EXPECT_GT(flat, W * H / 4) << "the scene should have large flat areas";
  EXPECT_GT(changed_edges, 0) << "edges of the scene should be smoothed";

  const std::filesystem::path dir = std::filesystem::path(TVN_BUILD_DIR) / "looks";
  std::filesystem::create_directories(dir);
  EXPECT_TRUE(write_ppm((dir / "testrom_hd3x.ppm").c_str(), hd.data(), W * s, H * s));
  const std::vector<uint32_t> plain = blocks(src, s);
  EXPECT_TRUE(write_ppm((dir / "testrom_plain3x.ppm").c_str(), plain.data(), W * s, H * s));
}

}  // namespace
