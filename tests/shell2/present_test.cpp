// Where the picture goes: the game rectangle for every aspect and rotation,
// the corner table of the rotated draw, the texture format of the picture,
// and which frames are captured.

#include "frontend/present.h"

#include <gtest/gtest.h>

#include "frontend/diagnostics.h"

namespace {

// Three of the four tests compare plain function results with tables of worked cases. The texture
// test instead draws four pixels through a software renderer into a surface in memory and reads
// them back, so the format choice, the word reordering and the upload are checked as one chain. No
// window is opened, and the tests share no state.
TEST(GameRect, EveryAspectAndRotation) {
  const struct {
    int w, h, aspect;
    bool rotated;
    // Expected x, y, w, h, centred in the output. Aspect 0 is 4:3, or 3:4 when rotated: 720 high
    // gives 960 or 540 wide. Aspect 1 scales 320 x 224 by whole steps once it fits at 1x, and
    // aspect 2 fills the output.
    SDL_FRect want;
  } cases[] = {
      {1280, 720, 0, false, {160, 0, 960, 720}},
      {1280, 720, 1, false, {160, 24, 960, 672}},  // fitted 1028.6 x 720, then 3x
      {1280, 720, 2, false, {0, 0, 1280, 720}},
      {1280, 720, 0, true, {370, 0, 540, 720}},
      {1280, 720, 1, true, {416, 40, 448, 640}},  // min(1280 / 224, 720 / 320) = 2
      {1280, 720, 2, true, {0, 0, 1280, 720}},
      {800, 1200, 0, false, {0, 300, 800, 600}},  // narrow output: full width
      {800, 1200, 0, true, {0, 66.66667f, 800, 1066.6666f}},
      {300, 200, 1, false, {7.142857f, 0, 285.71429f, 200}},  // smaller than 1x: the fit stays
      {224, 320, 1, true, {0, 0, 224, 320}},
      {426, 224, 1, false, {53, 0, 320, 224}},
  };
  for (const auto &c : cases) {
    const SDL_FRect r = fit_game_rect(c.w, c.h, c.aspect, c.rotated);
    const std::string what = std::to_string(c.w) + "x" + std::to_string(c.h) + " aspect " +
                             std::to_string(c.aspect) + (c.rotated ? " rotated" : "");
    EXPECT_NEAR(r.x, c.want.x, 0.01) << what;
    EXPECT_NEAR(r.y, c.want.y, 0.01) << what;
    EXPECT_NEAR(r.w, c.want.w, 0.01) << what;
    EXPECT_NEAR(r.h, c.want.h, 0.01) << what;
  }
}

TEST(RotatedCorners, PictureCornersGoClockwise) {
  // Off the origin and not square, so a lost offset or swapped sides would change a corner.
  const SDL_FRect r = {10, 20, 100, 50};
  const SDL_FPoint tl = {10, 20}, tr = {110, 20}, br = {110, 70}, bl = {10, 70};
  const struct {
    // Degrees, taken modulo a full turn: -90 must match 270, and 450 must match 90.
    int rotation;
    SDL_FPoint v[4];  // where the picture's top-left, top-right, bottom-right, bottom-left go
  } cases[] = {
      {0, {tl, tr, br, bl}},   {90, {tr, br, bl, tl}},  {180, {br, bl, tl, tr}},
      {270, {bl, tl, tr, br}}, {-90, {bl, tl, tr, br}}, {450, {tr, br, bl, tl}},
  };
  for (const auto &c : cases) {
    const auto got = rotated_corners(r, c.rotation);
    for (int k = 0; k < 4; k++) {
      EXPECT_EQ(got[k].x, c.v[k].x) << c.rotation << " vertex " << k;
      EXPECT_EQ(got[k].y, c.v[k].y) << c.rotation << " vertex " << k;
    }
  }
}

// A software renderer lists its surface's format first: the picture's texture
// takes it, and the frame's words reordered for it show the rendered colours.
TEST(GameTexture, RenderedColoursReachTheScreenInTheRenderersFormat) {
  // Words are red, green, blue from the top byte down. The first has four different bytes, so any
  // swap of channels shows.
  const uint32_t rendered[4] = {0x11223344, 0xFF0000FF, 0x00FF00FF, 0x0000FFFF};
  for (const SDL_PixelFormat surface_format :
       {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_XRGB8888, SDL_PIXELFORMAT_ABGR8888,
        SDL_PIXELFORMAT_XBGR8888, SDL_PIXELFORMAT_RGBA8888, SDL_PIXELFORMAT_RGBX8888,
        SDL_PIXELFORMAT_BGRA8888, SDL_PIXELFORMAT_BGRX8888}) {
    SCOPED_TRACE(SDL_GetPixelFormatName(surface_format));
    SDL_Surface *surface = SDL_CreateSurface(4, 1, surface_format);
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    SDL_Renderer *renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    const GameTextureFormat format = game_texture_format(renderer);
    EXPECT_EQ(format.format, surface_format) << SDL_GetPixelFormatName(format.format);

    // Reordering works in place, and the untouched words are still needed for the comparison and
    // the next format.
    std::vector<uint32_t> words(std::begin(rendered), std::end(rendered));
    reorder_frame(words.data(), words.size(), format.order);
    SDL_Texture *texture =
        SDL_CreateTexture(renderer, format.format, SDL_TEXTUREACCESS_STREAMING, 4, 1);
    ASSERT_NE(texture, nullptr) << SDL_GetError();
    // The low byte, 0x44 in the first word, can land in the alpha channel; blending would then mix
    // that pixel with the surface.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    // The pitch is 16 bytes: 4 pixels of 4 bytes.
    SDL_UpdateTexture(texture, nullptr, words.data(), 16);
    SDL_RenderTexture(renderer, texture, nullptr, nullptr);
    // SDL queues draws, so the surface may not hold the pixels until the flush.
    SDL_FlushRenderer(renderer);
    for (int x = 0; x < 4; x++) {
      Uint8 r = 0, g = 0, b = 0, a = 0;
      ASSERT_TRUE(SDL_ReadSurfacePixel(surface, x, 0, &r, &g, &b, &a)) << SDL_GetError();
      // Alpha is left out, as half of the formats have none.
      EXPECT_EQ(uint32_t(r) << 24 | uint32_t(g) << 16 | uint32_t(b) << 8, rendered[x] & ~0xFFu)
          << "pixel " << x;
    }
    // The texture belongs to the renderer and the renderer draws into the surface, hence this
    // order.
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroySurface(surface);
  }
}

TEST(Captures, SkipAndPeriod) {
  const struct {
    // The period counts from `skip`, not from frame 0: with 3 and 2, frame 3 is captured and frame
    // 4 is not.
    int skip, every;
    std::vector<long> captured, not_captured;
  } cases[] = {
      {0, 1, {0, 1, 2, 99}, {}},
      {10, 5, {10, 15, 20}, {0, 9, 11, 14}},
      {3, 2, {3, 5}, {2, 4}},
  };
  for (const auto &c : cases) {
    for (long n : c.captured) EXPECT_TRUE(capture_due(n, c.skip, c.every)) << n;
    for (long n : c.not_captured) EXPECT_FALSE(capture_due(n, c.skip, c.every)) << n;
  }
}

}  // namespace
