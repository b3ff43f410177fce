// Looking up the BMP art, refusing absurd images, and which side gets which
// art, with small BMP files written into a scratch folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "frontend/bezel.h"
#include "frontend/bezel_parts.h"
#include "tests/bezel/canvas.h"

namespace fs = std::filesystem;
using tvn_bezel::Rgb;

namespace {

Rgb grey(int, int) { return {90, 90, 90}; }

struct Loaded {
  bool ok;
  int w, h;
  std::string err;
};

Loaded load(const std::string &name) {
  std::vector<uint32_t> px;
  int w = -1, h = -1;
  testing::internal::CaptureStderr();
  const bool ok = tvn_bezel::load_panel_pixels(name.c_str(), px, w, h);
  Loaded l{ok, w, h, testing::internal::GetCapturedStderr()};
  if (ok) {
    EXPECT_EQ(px.size(), size_t(w) * h);
  }
  return l;
}

// Removes files written beside the test program, whatever the outcome.
struct RemoveAtEnd {
  std::vector<fs::path> paths;
  ~RemoveAtEnd() {
    std::error_code ec;
    for (const fs::path &p : paths) fs::remove(p, ec);
  }
};

// Each candidate folder holds an image of its own width; taking them away one
// by one, from the first, shows the order in which they are tried.
TEST(BezelArt, LookupOrder) {
  ScratchFolder root;
  fs::create_directories(root.path() / "a" / "b");
  InFolder in(root.path() / "a" / "b");
  const std::string name = "bezel-probe-" + std::to_string(getpid()) + ".bmp";
  const char *base_path = SDL_GetBasePath();
  ASSERT_NE(base_path, nullptr);
  const std::string base = base_path;
  const bool base_assets_existed = fs::exists(base + "assets");

  struct Candidate {
    fs::path file;
    std::string printed;
  } const candidates[] = {
      {root.path() / "a" / "b" / name, name},
      {root.path() / "a" / "b" / "assets" / name, "assets/" + name},
      {root.path() / "a" / "assets" / name, "../assets/" + name},
      {root.path() / "assets" / name, "../../assets/" + name},
      {base + name, base + name},
      {base + "assets/" + name, base + "assets/" + name},
  };
  RemoveAtEnd cleanup;
  for (const Candidate &c : candidates) cleanup.paths.push_back(c.file);
  if (!base_assets_existed) cleanup.paths.push_back(base + "assets");

  int width = 1;
  for (const Candidate &c : candidates) write_bmp(c.file, width++, 1, grey);
  width = 1;
  for (const Candidate &c : candidates) {
    const Loaded l = load(name);
    EXPECT_TRUE(l.ok) << c.printed;
    EXPECT_EQ(l.w, width);
    EXPECT_EQ(l.h, 1);
    EXPECT_EQ(l.err, "bezel art: " + c.printed + " (" + std::to_string(width) + "x1)\n");
    fs::remove(c.file);
    ++width;
  }
  const Loaded none = load(name);
  EXPECT_FALSE(none.ok);
  EXPECT_EQ(none.w, -1);  // untouched
  EXPECT_EQ(none.err, "");
}

TEST(BezelArt, UnusableFilesAreSkipped) {
  ScratchFolder root;
  InFolder in(root.path());
  std::ofstream("not-a-picture.bmp") << "hello";
  write_bmp("assets/not-a-picture.bmp", 3, 2, grey);
  const Loaded l = load("not-a-picture.bmp");
  EXPECT_TRUE(l.ok);
  EXPECT_EQ(l.w, 3);
  EXPECT_EQ(l.err, "bezel art: assets/not-a-picture.bmp (3x2)\n");
}

// Writes the width and height fields of a BMP header in place.
void claim_size(const fs::path &bmp, int32_t w, int32_t h) {
  std::fstream f(bmp, std::ios::in | std::ios::out | std::ios::binary);
  f.seekp(18);
  for (int32_t v : {w, h})
    for (int i = 0; i < 4; ++i) f.put(char(uint32_t(v) >> (8 * i) & 255));
}

// Art larger than 16384 on a side or 64 megapixels is refused with one line,
// before it is loaded, and the next candidate is taken.
TEST(BezelArt, AbsurdSizesAreRefused) {
  struct Case {
    int w, h;              // the real image
    int claim_w, claim_h;  // what its header says, 0 for the truth
    bool refused;
  } const cases[] = {
      {16384, 1, 0, 0, false},    {1, 16384, 0, 0, false},  {16385, 1, 0, 0, true},
      {4, 4, 20000, 20000, true}, {4, 4, 8193, 8193, true},  // 16384 a side at most, but over 64
                                                             // megapixels
      {4, 4, 4, -16385, true},                               // rows stored top-down
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.w << "x" << c.h << " claiming " << c.claim_w << "x" << c.claim_h);
    ScratchFolder root;
    InFolder in(root.path());
    write_bmp("art.bmp", c.w, c.h, grey);
    if (c.claim_w) claim_size("art.bmp", c.claim_w, c.claim_h);
    write_bmp("assets/art.bmp", 2, 2, grey);
    const Loaded l = load("art.bmp");
    ASSERT_TRUE(l.ok);
    if (c.refused) {
      EXPECT_EQ(l.w, 2);
      EXPECT_EQ(l.err.substr(0, l.err.find('\n') + 1),
                "bezel art: art.bmp refused, " + std::to_string(c.claim_w ? c.claim_w : c.w) + "x" +
                    std::to_string(c.claim_w ? std::abs(c.claim_h) : c.h) + " is too large\n");
      EXPECT_NE(l.err.find("bezel art: assets/art.bmp (2x2)\n"), std::string::npos);
    } else {
      EXPECT_EQ(l.w, c.w);
      EXPECT_EQ(l.h, c.h);
    }
  }
}

Rgb left_colours(int x, int y) { return {x * 255 / 511, y * 255 / 1023, 40}; }
Rgb right_colours(int x, int y) { return {200, (x * 4) & 255, (y * 8) & 255}; }

// One row of a 240 x 1080 panel as the builders make it.
std::vector<uint32_t> expected_row(const std::string &file, Rgb (*colours)(int, int), int aw,
                                   int ah, bool left, int row) {
  std::vector<uint32_t> px;
  if (fs::exists(file)) {
    std::vector<uint32_t> art(size_t(aw) * ah);
    for (int y = 0; y < ah; ++y)
      for (int x = 0; x < aw; ++x) {
        const Rgb c = colours(x, y);
        art[size_t(y) * aw + x] = tvn_bezel::argb(c.r, c.g, c.b);
      }
    tvn_bezel::build_panel_texture(art, aw, ah, 240, 1080, left, true,
                                   BezelRenderer::hud_plate_height(240, 1080), px);
  } else {
    BezelRenderer().bake_side_art(px, 240, 1080, left);
  }
  return {px.begin() + row * 240, px.begin() + (row + 1) * 240};
}

// Each side shows its own file fitted, or procedural art without one; the two
// files may differ in size. Row 760 of a 1920 x 1080 output lies in every art
// band here and under no plate.
TEST(BezelArt, EachSideUsesItsOwnImage) {
  struct Case {
    int left_w, left_h, right_w, right_h;  // 0: no file
  } const cases[] = {
      {0, 0, 0, 0}, {0, 0, 64, 32}, {512, 1024, 64, 32}, {512, 1024, 0, 0}, {64, 32, 512, 1024}};
  const int row = 760;
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "left " << c.left_w << "x" << c.left_h << ", right "
                                    << c.right_w << "x" << c.right_h);
    ScratchFolder root;
    InFolder in(root.path());
    if (c.left_w) write_bmp("bezel-left.bmp", c.left_w, c.left_h, left_colours);
    if (c.right_w) write_bmp("bezel-right.bmp", c.right_w, c.right_h, right_colours);
    Canvas canvas(1920, 1080);
    BezelRenderer bezel;
    const BezelConfig cfg{true, true, true, 0};
    testing::internal::CaptureStderr();
    bezel.render(canvas.renderer(), 1920, 1080,
                 BezelRenderer::compute_game_rect(1920, 1080, cfg, false), GameTelemetry{}, cfg, 0,
                 false);
    testing::internal::GetCapturedStderr();
    const auto left = expected_row("bezel-left.bmp", left_colours, c.left_w, c.left_h, true, row);
    const auto right =
        expected_row("bezel-right.bmp", right_colours, c.right_w, c.right_h, false, row);
    int wrong = 0;
    for (int x = 0; x < 240; ++x) {
      wrong += canvas.word(x, row) != left[x];
      wrong += canvas.word(1680 + x, row) != right[x];
    }
    EXPECT_EQ(wrong, 0);
  }
}

// After a release the files are looked up again: a left file that has gone
// leaves procedural art, not the pixels it had.
TEST(BezelArt, ReleaseForgetsAFileThatWentAway) {
  ScratchFolder root;
  InFolder in(root.path());
  write_bmp("bezel-left.bmp", 64, 32, left_colours);
  write_bmp("bezel-right.bmp", 64, 32, right_colours);
  Canvas canvas(1920, 1080);
  BezelRenderer bezel;
  const BezelConfig cfg{true, true, true, 0};
  const SDL_FRect g = BezelRenderer::compute_game_rect(1920, 1080, cfg, false);
  testing::internal::CaptureStderr();
  bezel.render(canvas.renderer(), 1920, 1080, g, GameTelemetry{}, cfg, 0, false);
  bezel.release();
  fs::remove("bezel-left.bmp");
  bezel.render(canvas.renderer(), 1920, 1080, g, GameTelemetry{}, cfg, 0, false);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err,
            "bezel art: bezel-left.bmp (64x32)\nbezel art: bezel-right.bmp (64x32)\n"
            "bezel art: bezel-right.bmp (64x32)\n");
  const auto left = expected_row("bezel-left.bmp", left_colours, 64, 32, true, 760);
  int wrong = 0;
  for (int x = 0; x < 240; ++x) wrong += canvas.word(x, 760) != left[x];
  EXPECT_EQ(wrong, 0);
}

}  // namespace
