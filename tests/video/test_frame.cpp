// Frame set-up, scale check, thread count and bands.
#include "tests/video/video_fixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>

namespace {

// The buffer holds one scale-1 frame. The fill's low byte is 0xEF, so an opaque pixel, which ends
// in 0xFF, can't be mistaken for an untouched word.
TEST(VideoFrame, InvalidScaleWritesNothing) {
  VideoFixture f;
  f.exact_scene();
  const q7v_view_t v = f.view();
  for (const int s : {0, -1, INT_MIN, Q7V_MAX_SCALE + 1, INT_MAX}) {
    std::vector<uint32_t> out(Q7V_W * Q7V_H, 0xDEADBEEF);
    q7v_render(&v, out.data(), s);
    EXPECT_EQ(std::count(out.begin(), out.end(), 0xDEADBEEF), Q7V_W * Q7V_H) << "scale " << s;
  }
}

TEST(VideoFrame, EveryPixelWrittenOpaque) {
  VideoFixture f;
  f.exact_scene();
  const q7v_view_t v = f.view();
  for (const int s : {1, 2, 3}) {
    std::vector<uint32_t> out(size_t(Q7V_W * s) * size_t(Q7V_H * s), 0);
    q7v_render(&v, out.data(), s);
    const uint32_t bg = 0x001F11FF;  // VIDEO_BG through the index palette
    EXPECT_EQ(std::count(out.begin(), out.end(), bg), ptrdiff_t(out.size())) << "scale " << s;
  }
}

struct PlanCase {
  int32_t override_n, cores_n;
  int s;
  int threads, bands;
};

// A positive override wins over the processor count and is capped at 16, so 40 gives 16 threads.
// Zero or a negative value picks automatically: at scale 1, four processors give 3 threads, while
// at scale 2 they give 4. Bands are four per thread, except that a single thread takes one band.
TEST(VideoFrame, ThreadPlan) {
  const PlanCase cases[] = {
      {3, 8, 1, 3, 12},
      {3, 1, 2, 3, 12},
      {40, 8, 2, 16, 64},
      {16, 2, 1, 16, 64},
      {1, 8, 3, 1, 1},
      {0, 4, 1, 3, 12},
      {0, 4, 2, 4, 16},
      {0, 3, 1, 2, 8},
      {0, 2, 1, 1, 1},
      {0, 1, 1, 1, 1},
      {0, 1, 4, 1, 1},
      {0, 8, 3, 8, 32},
      {-1, 6, 2, 6, 24},
      // Five or more processors render scale 1 on the calling thread alone.
      {0, 5, 1, 1, 1},
      {0, 8, 1, 1, 1},
      {-1, 8, 1, 1, 1},
  };
  for (const PlanCase &c : cases) {
    const q7v_plan_t p = q7v_thread_plan(c.override_n, c.cores_n, c.s);
    EXPECT_EQ(p.threads, c.threads) << c.override_n << " " << c.cores_n << " " << c.s;
    EXPECT_EQ(p.bands, c.bands) << c.override_n << " " << c.cores_n << " " << c.s;
  }
}

// Blanks around the number and a plus sign are accepted, but trailing text voids the whole value:
// "3abc" gives 0, not 3. Numbers too large for the result saturate at INT_MAX or INT_MIN instead
// of wrapping.
TEST(VideoFrame, ThreadVariableParsing) {
  const struct {
    const char *value;
    int32_t n;
  } cases[] = {
      {nullptr, 0},
      {"", 0},
      {"3", 3},
      {" 4 ", 4},
      {"+2", 2},
      {"0", 0},
      {"-2", -2},
      {"abc", 0},
      {"3abc", 0},
      {"4.5", 0},
      {"99999999999", INT_MAX},
      {"-99999999999", INT_MIN},
  };
  for (const auto &c : cases)
    EXPECT_EQ(q7v_parse_threads(c.value), c.n) << (c.value ? c.value : "(unset)");
}

TEST(VideoFrame, ThreadCacheReadsOnceUnlessNegative) {
  q7v_thread_cache_t cache;
  setenv("TVN_VIDEO_THREADS", "-3", 1);
  q7v_thread_cache_fill(&cache);
  EXPECT_EQ(cache.override_n, -3);
  EXPECT_GE(cache.cores_n, 1);
  EXPECT_LE(cache.cores_n, 8);

  // Still negative: read again; once read as a count it stays.
  setenv("TVN_VIDEO_THREADS", "5", 1);
  q7v_thread_cache_fill(&cache);
  EXPECT_EQ(cache.override_n, 5);
  setenv("TVN_VIDEO_THREADS", "7", 1);
  q7v_thread_cache_fill(&cache);
  EXPECT_EQ(cache.override_n, 5);

  // A fresh cache is needed here, because the first one has settled on 5 and no longer looks at
  // the variable.
  q7v_thread_cache_t unset;
  unsetenv("TVN_VIDEO_THREADS");
  q7v_thread_cache_fill(&unset);
  EXPECT_EQ(unset.override_n, 0);
}

// Bands are half-open line ranges. With 12 bands over 224 lines the first ends at 31 + 224 * 1 /
// 12 = 49 and the last starts at 31 + 224 * 11 / 12 = 236, both rounded down.
TEST(VideoFrame, BandsTileTheVisibleLines) {
  EXPECT_EQ(q7v_band_lines(0, 12).first, 31);
  EXPECT_EQ(q7v_band_lines(0, 12).end, 49);
  EXPECT_EQ(q7v_band_lines(11, 12).first, 236);
  EXPECT_EQ(q7v_band_lines(11, 12).end, 255);
  for (int bands = 1; bands <= 64; ++bands) {
    int next = Q7V_FIRST_LINE;
    for (int b = 0; b < bands; ++b) {
      const q7v_band_t band = q7v_band_lines(b, bands);
      ASSERT_EQ(band.first, next) << bands;
      ASSERT_GT(band.end, band.first) << bands;
      // Chaining each end to the next first line rules out gaps and overlaps; a gap would leave
      // lines undrawn.
      next = band.end;
    }
    EXPECT_EQ(next, Q7V_FIRST_LINE + Q7V_H) << bands;
  }
}

// Every band replays line RAM from line 0, so neither the thread count nor
// the band split may change a single word of the picture.
TEST(VideoFrame, PictureIndependentOfThreadsAndBands) {
  for (const bool flip : {false, true}) {
    VideoFixture f;
    video_busy_scene(f, 7, flip);
    for (const int s : {1, 2}) {
      const std::vector<uint32_t> ref = f.render(s, {1, 1});
      // Guards the comparison itself: a nearly uniform picture would match under any split. More
      // than half the pixels must differ from the first.
      ASSERT_GT(std::count_if(ref.begin(), ref.end(), [&](uint32_t p) { return p != ref[0]; }),
                Q7V_W * Q7V_H * s * s / 2)
          << "the scene should be busy";
      for (const q7v_plan_t plan : {q7v_plan_t{3, 12}, q7v_plan_t{16, 64}})
        EXPECT_TRUE(f.render(s, plan) == ref) << plan.threads << " threads, scale " << s;
      // Scale 1 tries every count from 2 to 64 on one thread; scale 2 tries 2, 11, 20 and so on up
      // to 56 on four threads.
      for (int bands = 2; bands <= 64; bands += s == 1 ? 1 : 9)
        EXPECT_TRUE(f.render(s, {s == 1 ? 1 : 4, bands}) == ref) << bands << " bands";
      EXPECT_TRUE(f.render(s) == ref) << "default threads, scale " << s;
    }
  }
}

}  // namespace
