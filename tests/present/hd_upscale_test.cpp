#include "frontend/hd_upscale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

using namespace tvn_hd;
using Frame = std::vector<uint32_t>;

namespace {

constexpr uint32_t W = 0xFFFFFFFF;   // white
constexpr uint32_t K = 0x000000FF;   // black
constexpr uint32_t Gr = 0x808080FF;  // grey
constexpr uint32_t R = 0xFF0000FF;   // red
constexpr uint32_t kUnwritten = 0xDEADBEEF;
constexpr int kGuard = 64;  // words past the destination that must stay unwritten

struct Image {
  int w = 0, h = 0;
  Frame px;
  uint32_t at(int x, int y) const { return px[size_t(y) * w + x]; }
};

// Turned a quarter clockwise: (x, y) goes to (h - 1 - y, x).
Image rotate_cw(const Image &in) {
  Image out{in.h, in.w, Frame(in.px.size())};
  for (int y = 0; y < in.h; ++y)
    for (int x = 0; x < in.w; ++x) out.px[size_t(x) * out.w + (in.h - 1 - y)] = in.at(x, y);
  return out;
}

Image transpose(const Image &in) {
  Image out{in.h, in.w, Frame(in.px.size())};
  for (int y = 0; y < in.h; ++y)
    for (int x = 0; x < in.w; ++x) out.px[size_t(x) * out.w + y] = in.at(x, y);
  return out;
}

Image square(int s, Frame px) { return {s, s, std::move(px)}; }

// Upscales into a destination sized for `size` (the clamped scale) and checks
// that nothing is written past it.
Image upscale(const Image &src, int scale, int size, int threads = 1) {
  Frame dst(size_t(src.w * size) * (src.h * size) + kGuard, kUnwritten);
  hd_upscale_on(src.px.data(), src.w, src.h, dst.data(), scale, threads);
  EXPECT_TRUE(std::all_of(dst.end() - kGuard, dst.end(), [](uint32_t v) { return v == kUnwritten; }))
      << "wrote past the destination";
  dst.resize(dst.size() - kGuard);
  return {src.w * size, src.h * size, std::move(dst)};
}

Image block_of(const Image &out, int s, int x, int y) {
  Image b{s, s, Frame(size_t(s) * s)};
  for (int r = 0; r < s; ++r)
    for (int c = 0; c < s; ++c) b.px[size_t(r) * s + c] = out.at(x * s + c, y * s + r);
  return b;
}

std::string hex(const Frame &f) {
  std::string s;
  char buf[12];
  for (uint32_t v : f) {
    std::snprintf(buf, sizeof buf, "%08X ", unsigned(v));
    s += buf;
  }
  return s;
}

// A frame like a game's: flat areas of a few colours, discs, slopes and noise.
Image game_like(int w, int h, uint32_t seed) {
  std::mt19937 rng(seed);
  const uint32_t pal[6] = {0x102040FF, 0x2060A0FF, 0xE0C020FF, 0xF0F0F0FF, 0x801010FF, 0x000000FF};
  Image img{w, h, Frame(size_t(w) * h)};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.px[size_t(y) * w + x] = pal[(y / 7) % 2];
  for (int d = 0; d < 40; ++d) {
    const int cx = int(rng() % w), cy = int(rng() % h), rad = 2 + int(rng() % 12);
    const uint32_t c = pal[rng() % 6];
    for (int y = std::max(0, cy - rad); y < std::min(h, cy + rad); ++y)
      for (int x = std::max(0, cx - rad); x < std::min(w, cx + rad); ++x)
        if ((x - cx) * (x - cx) + (y - cy) * (y - cy) < rad * rad) img.px[size_t(y) * w + x] = c;
  }
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if ((x + 2 * y) % 29 == 0) img.px[size_t(y) * w + x] = pal[2];
      if (rng() % 97 == 0) img.px[size_t(y) * w + x] = rng() | 0xFF;
    }
  return img;
}

// White with a black square in its lower right; only the top-left corner of
// source pixel (1, 1) fires, diagonal, toward white.
const Image kCornerSquare = square(3, {W, W, W, W, K, K, W, K, K});
const Image kCornerSquareInverted = square(3, {K, K, K, K, W, W, K, W, W});
// The same in colours whose differences are no multiples of 16.
constexpr uint32_t P = 0x3C8CD2FF, Q = 0xF0501EFF;
const Image kCornerSquareColoured = square(3, {P, P, P, P, Q, Q, P, Q, Q});
// Source pixel (2, 2): only its bottom-right corner fires, shallow, toward black.
const Image kShallow = square(5, {W, W, W, W,  W,  //
                                  W, W, W, Gr, Gr, //
                                  W, W, W, K,  K,  //
                                  W, K, K, K,  K,  //
                                  K, K, K, K,  K});

struct BlockCase {
  const char *name;
  Image src;
  int scale;  // as passed; the block is checked at the clamped scale
  int x, y;
  Frame expect;
};

const BlockCase kBlockCases[] = {
    {"square at 2", kCornerSquare, 2, 1, 1, {0x868686FF, K, K, K}},
    {"square at 3", kCornerSquare, 3, 1, 1,
     {0xECECECFF, 0x424242FF, K, 0x424242FF, K, K, K, K, K}},
    {"square at 4", kCornerSquare, 4, 1, 1,
     {W, 0xCACACAFF, K, K, 0xCACACAFF, 0x424242FF, K, K, K, K, K, K, K, K, K, K}},
    {"inverted square at 2", kCornerSquareInverted, 2, 1, 1, {0x777777FF, W, W, W}},
    {"inverted square at 3", kCornerSquareInverted, 3, 1, 1,
     {0x111111FF, 0xBBBBBBFF, W, 0xBBBBBBFF, W, W, W, W, W}},
    {"inverted square at 4", kCornerSquareInverted, 4, 1, 1,
     {K, 0x333333FF, W, W, 0x333333FF, 0xBBBBBBFF, W, W, W, W, W, W, W, W, W, W}},
    {"coloured square at 2", kCornerSquareColoured, 2, 1, 1, {0x906F7DFF, Q, Q, Q}},
    {"scale 1 means 2", kCornerSquare, 1, 1, 1, {0x868686FF, K, K, K}},
    {"scale -3 means 2", kCornerSquare, -3, 1, 1, {0x868686FF, K, K, K}},
    {"scale 6 means 4", kCornerSquare, 6, 1, 1,
     {W, 0xCACACAFF, K, K, 0xCACACAFF, 0x424242FF, K, K, K, K, K, K, K, K, K, K}},
    {"shallow at 2", kShallow, 2, 2, 2, {W, W, 0xBBBBBBFF, 0x333333FF}},
    {"shallow at 3", kShallow, 3, 2, 2, {W, W, W, W, W, 0xBBBBBBFF, 0xBBBBBBFF, 0x333333FF, K}},
    {"shallow at 4", kShallow, 4, 2, 2,
     {W, W, W, W, W, W, W, W, W, W, 0xBBBBBBFF, 0x333333FF, 0xBBBBBBFF, 0x333333FF, K, K}},
    {"1x1", square(1, {0x12345678}), 3, 0, 0, Frame(9, 0x12345678)},
    // E differs from F but no corner fires: E's word throughout, alpha kept.
    {"straight edge", square(4, {0x11223344, 0x11223344, 0x55667788, 0x55667788,
                                 0x11223344, 0x11223344, 0x55667788, 0x55667788,
                                 0x11223344, 0x11223344, 0x55667788, 0x55667788,
                                 0x11223344, 0x11223344, 0x55667788, 0x55667788}),
     4, 1, 1, Frame(16, 0x11223344)},
};

}  // namespace

// Each fixture also runs turned by quarter turns and, for the shallow one,
// transposed (which makes it steep): every corner's frame and every pattern
// must follow the turn.
TEST(HdUpscale, GoldenBlocksInEveryOrientation) {
  for (const BlockCase &tc : kBlockCases) {
    const int s = std::clamp(tc.scale, 2, 4);
    for (bool flip : {false, true}) {
      Image src = flip ? transpose(tc.src) : tc.src;
      Image expect = square(s, tc.expect);
      if (flip) expect = transpose(expect);
      int x = flip ? tc.y : tc.x, y = flip ? tc.x : tc.y;
      for (int turn = 0; turn < 4; ++turn) {
        const Image got = block_of(upscale(src, tc.scale, s), s, x, y);
        EXPECT_EQ(hex(got.px), hex(expect.px)) << tc.name << (flip ? ", transposed" : "") << ", turn " << turn;
        const int nx = src.h - 1 - y;
        y = x;
        x = nx;
        src = rotate_cw(src);
        expect = rotate_cw(expect);
      }
    }
  }
}

// Two corners paint the same cell: bottom-right (shallow, toward black)
// before bottom-left (diagonal, toward red). The other order gives BB5555FF.
TEST(HdUpscale, CornersPaintInOrder) {
  const Image src = square(5, {W, W, W, W,  W,   //
                               W, W, W, Gr, Gr,  //
                               K, R, W, K,  K,   //
                               R, K, K, K,  K,   //
                               K, K, K, K,  K});
  EXPECT_EQ(hex(block_of(upscale(src, 2, 2), 2, 2, 2).px), hex({W, W, 0xDD5555FF, 0x333333FF}));
}

TEST(HdUpscale, UniformAndThinSourcesBecomePlainBlocks) {
  // A pixel whose neighbours beyond an edge are itself never has a contour
  // there, so one-pixel-wide or -tall sources only grow.
  std::mt19937 rng(7);
  const Image sources[] = {
      {1, 1, {0x12345678}},
      {7, 5, Frame(35, 0x12345678)},
      {1, 9, Frame(9)},
      {9, 1, Frame(9)},
  };
  for (Image src : sources) {
    if (src.w == 1 || src.h == 1)
      for (uint32_t &p : src.px) p = rng();
    for (int s = 2; s <= 4; ++s) {
      const Image out = upscale(src, s, s);
      for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x)
          ASSERT_EQ(out.at(x, y), src.at(x / s, y / s)) << src.w << "x" << src.h << " at " << s;
    }
  }
}

TEST(HdUpscale, NothingWrittenForEmptyOrMissingFrames) {
  const uint32_t src[4] = {W, K, K, W};
  Frame dst(64, kUnwritten);
  hd_upscale_on(nullptr, 2, 2, dst.data(), 2, 1);
  hd_upscale_on(src, 2, 2, nullptr, 2, 1);
  tvn_hd_upscale(src, 0, 2, dst.data(), 2);
  tvn_hd_upscale(src, 2, -1, dst.data(), 2);
  EXPECT_TRUE(std::all_of(dst.begin(), dst.end(), [](uint32_t v) { return v == kUnwritten; }));
}

TEST(HdUpscale, ColorDist) {
  struct Case {
    uint32_t a, b, dist;
  };
  const Case cases[] = {
      {W, K, 12240},
      {R, K, 4711},
      {0x00FF00FF, K, 8376},
      {0x0000FFFF, K, 2401},
      {Gr, K, 6144},
      {0xFFFFFF00, W, 0},  // alpha only
      {0x000001FF, K, 0},  // one level of blue
      {0x123456FF, 0x654321FF, 1845}  // mixed signs,
  };
  for (const Case &c : cases) {
    EXPECT_EQ(color_dist(c.a, c.b), c.dist) << std::hex << c.a << " " << c.b;
    EXPECT_EQ(color_dist(c.b, c.a), c.dist) << std::hex << c.b << " " << c.a;
  }
}

TEST(HdUpscale, BlendW) {
  struct Case {
    uint32_t a, p, w, out;
  };
  const Case cases[] = {
      {K, W, 64, 0x3F3F3FFF},
      {K, W, 128, 0x7F7F7FFF},
      {K, W, 192, 0xBFBFBFFF},
      {K, W, 224, 0xDFDFDFFF},
      {0x00000000, 0xFFFFFF00, 128, 0x7F7F7FFF},  // alpha always 0xFF
      {0x10203040, 0xF0E0D0C0, 64, 0x485058FF},   // each channel in its place
  };
  for (const Case &c : cases) EXPECT_EQ(blend_w(c.a, c.p, c.w), c.out) << c.w;
}

TEST(HdUpscale, CornerRules) {
  struct Case {
    const char *name;
    corner_roles r;  // E, F, H, I, G, C, D, B, F4, H5, I4, I5
    int kind;
    uint32_t px;
  };
  const Case cases[] = {
      {"E equals H", {W, K, W, K, K, K, K, K, K, K, K, K}, 0, 0},
      {"E equals F", {W, W, K, K, K, K, K, K, K, K, K, K}, 0, 0},
      {"e equals i", {W, K, K, W, K, K, W, W, W, W, K, K}, 0, 0},
      // e < i by one term; F = G and H = C make both tests hold.
      {"both tests hold", {W, K, K, W, K, K, W, W, W, W, K, W}, 1, K},
      {"shallow", {W, K, K, K, K, Gr, W, W, K, K, K, K}, 2, K},
      {"steep", {W, K, K, K, Gr, K, W, W, K, K, K, K}, 3, K},
      {"shallow needs D != G", {W, K, K, K, K, Gr, K, W, K, K, K, K}, 1, K},
      {"steep needs B != C", {W, K, K, K, Gr, K, W, K, K, K, K, K}, 1, K},
      {"E equals C beats shallow", {W, K, K, K, K, W, W, W, K, K, K, K}, 1, K},
      {"E equals G beats steep", {W, K, K, K, W, 0x202020FF, W, W, K, K, K, K}, 1, K},
      {"tie takes F",
       {Gr, 0x909090FF, 0x707070FF, K, Gr, Gr, Gr, Gr, K, K, K, K}, 1, 0x909090FF},
      {"nearer H",
       {Gr, 0xA0A0A0FF, 0x707070FF, K, Gr, Gr, Gr, Gr, K, K, K, K}, 1, 0x707070FF},
  };
  for (const Case &c : cases) {
    const corner_t got = eval_corner(c.r);
    EXPECT_EQ(got.kind, c.kind) << c.name;
    if (c.kind != 0) {
      EXPECT_EQ(got.px, c.px) << c.name;
    }
  }
}

TEST(HdUpscale, RowsOutsideABandUntouched) {
  const Image src = game_like(40, 40, 3);
  const Image full = upscale(src, 3, 3);
  for (auto [y0, y1] : {std::pair{10, 23}, {0, 1}, {39, 40}, {5, 5}, {30, 12}}) {
    Frame dst(full.px.size(), kUnwritten);
    hd_job_t job{src.px.data(), dst.data(), src.w, src.h, 3};
    upscale_rows(job, y0, y1);
    for (int y = 0; y < full.h; ++y) {
      const bool inside = y >= y0 * 3 && y < y1 * 3;
      for (int x = 0; x < full.w; ++x)
        ASSERT_EQ(dst[size_t(y) * full.w + x], inside ? full.at(x, y) : kUnwritten)
            << "band " << y0 << ".." << y1 << " row " << y;
    }
  }
}

// However many threads run and in whichever order the chunks are taken, the
// output is the same word for word.
TEST(HdUpscale, SameOutputForAnyThreadCount) {
  for (auto [w, h] : {std::pair{320, 224}, {37, 31}, {37, 32}, {37, 47}}) {
    const Image src = game_like(w, h, uint32_t(w * h));
    for (int s = 2; s <= 4; ++s) {
      const Image one = upscale(src, s, s, 1);
      for (int threads : {2, 3, 8, 16}) {
        ASSERT_EQ(upscale(src, s, s, threads).px, one.px) << w << "x" << h << " at " << s << ", " << threads;
      }
      Frame backwards(one.px.size(), kUnwritten);
      hd_job_t job{src.px.data(), backwards.data(), w, h, s};
      for (int y0 = (h - 1) / 16 * 16; y0 >= 0; y0 -= 16) upscale_rows(job, y0, std::min(y0 + 16, h));
      ASSERT_EQ(backwards, one.px) << w << "x" << h << " at " << s << ", chunks backwards";
    }
    Frame dst(size_t(w) * 4 * h * 4);
    tvn_hd_upscale(src.px.data(), w, h, dst.data(), 4);
    EXPECT_EQ(dst, upscale(src, 4, 4, 1).px) << w << "x" << h << " on the processor count";
  }
}

namespace {

// A pool keeps its workers from call to call and gives the same words however
// many of them take part, growing and shrinking between calls.
TEST(HdPool, SameOutputForAnyNumberOfWorkers) {
  const Image src = game_like(320, 224, 11);
  HdPool pool;
  int most = 0;
  for (int s = 2; s <= 4; ++s) {
    const Image one = upscale(src, s, s, 1);
    for (int helpers : {0, 1, 3, 7, 2, 7, 5}) {
      Frame dst(one.px.size(), kUnwritten);
      hd_job_t job{src.px.data(), dst.data(), src.w, src.h, s};
      pool.run(job, helpers);
      ASSERT_EQ(dst, one.px) << "scale " << s << ", " << helpers << " workers";
      most = std::max(most, helpers);
      EXPECT_EQ(pool.workers(), most) << "workers are kept, not started again";
    }
  }
}

// Pools stop whether their workers never ran, have just been started or
// wait between calls.
TEST(HdPool, StopsCleanly) {
  const Image src = game_like(64, 64, 5);
  const Image one = upscale(src, 2, 2, 1);
  for (int round = 0; round < 40; ++round) {
    HdPool pool;
    for (int call = 0; call < round % 3; ++call) {
      Frame dst(one.px.size(), kUnwritten);
      hd_job_t job{src.px.data(), dst.data(), src.w, src.h, 2};
      pool.run(job, 1 + round % 7);
      ASSERT_EQ(dst, one.px) << "round " << round;
    }
  }
}

}  // namespace
