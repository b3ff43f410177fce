// The render worker against the video renderer called directly: the frame it
// hands back is the picture of the snapshot taken at the offer, at the
// effective scale, through the HD upscaler when asked.

#include "frontend/async_render.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "board/q7.h"
#include "frontend/hd_upscale.h"
#include "frontend/video_view.h"

namespace {

// A board record with random graphics ROM and video memory.
class RandomBoard {
 public:
  // The generator has a fixed seed, so each run of the tests renders the same noise and a failure
  // can be repeated.
  RandomBoard() : m(std::make_unique<q7_machine_t>()) {
    std::memset(m.get(), 0, sizeof *m);
    std::mt19937 rng(7);
    const size_t sizes[] = {0, Q7V_SPRITE_GFX_LO_SIZE, Q7V_SPRITE_GFX_HI_SIZE, Q7V_TILE_GFX_LO_SIZE,
                            Q7V_TILE_GFX_HI_SIZE};
    // Regions 1 to 4 point into rom, so the board may be rendered only while this object lives.
    // Index 0 of sizes and rom stays empty.
    for (int r = 1; r <= 4; r++) {
      rom[r].resize(sizes[r]);
      for (uint8_t &b : rom[r]) b = uint8_t(rng());
      m->regions[r] = {rom[r].data(), rom[r].size()};
    }
    uint8_t *video = m->pal;
    for (size_t i = 0; i < Q7_VIDEO_BLOCK_SIZE; i++) video[i] = uint8_t(rng());
    for (uint32_t &c : m->ctrl) c = rng();
  }

  // The reference picture, rendered on the calling thread from the board as it is now. Scale 3,
  // for instance, gives 960 by 672 pixels.
  std::vector<uint32_t> picture(int scale) const {
    std::vector<uint32_t> out(size_t(320 * scale) * size_t(224 * scale));
    const q7v_view_t view = board_view(*m, m->spr);
    q7v_render(&view, out.data(), scale);
    return out;
  }

  std::unique_ptr<q7_machine_t> m;

 private:
  std::vector<uint8_t> rom[5];
};

// Waits for the worker's next frame.
bool take_within(AsyncRender &r, std::vector<uint32_t> &frame, int &scale) {
  // The limit keeps a worker that delivers nothing from hanging the test: after 20 seconds the
  // caller's ASSERT_TRUE fails instead.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!r.take(frame, scale)) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

TEST(AsyncRenderTest, FrameIsThePictureOfTheSnapshotAtEveryScale) {
  RandomBoard board;
  AsyncRender render(board.m.get());
  // HD raises scale 1 to 2, while 3 stays 3.
  const struct {
    int scale;
    bool hd;
    int want_scale;
  } cases[] = {{1, false, 1}, {3, false, 3}, {1, true, 2}, {3, true, 3}};
  for (const auto &c : cases) {
    // The upscaler starts from the 1x picture whatever scale is asked for, so the HD reference is
    // rendered at 1 and then enlarged by want_scale.
    std::vector<uint32_t> want = board.picture(c.hd ? 1 : c.scale);
    if (c.hd) {
      std::vector<uint32_t> up(size_t(320 * c.want_scale) * size_t(224 * c.want_scale));
      tvn_hd_upscale(want.data(), 320, 224, up.data(), c.want_scale);
      want.swap(up);
    }
    // offer() returns true when the snapshot was not taken, so the same offer is repeated until
    // the worker accepts it.
    while (render.offer(*board.m, board.m->spr, c.scale, c.hd))
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::vector<uint32_t> frame;
    int scale = 0;
    ASSERT_TRUE(take_within(render, frame, scale));
    EXPECT_EQ(scale, c.want_scale) << c.scale << (c.hd ? " hd" : "");
    EXPECT_TRUE(frame == want) << c.scale << (c.hd ? " hd" : "");
    EXPECT_GT(render.render_ms(), 0.0);
    int again;
    EXPECT_FALSE(render.take(frame, again)) << "a frame is taken once";
  }
}

TEST(AsyncRenderTest, SnapshotIsACopyTakenAtTheOffer) {
  RandomBoard board;
  // Rendered before the offer, because the memset below destroys the video memory this picture
  // comes from.
  const std::vector<uint32_t> want = board.picture(1);
  AsyncRender render(board.m.get());
  ASSERT_FALSE(render.offer(*board.m, board.m->spr, 1, false)) << "an idle worker takes it";
  // A worker that still read the live board would draw the 0x55 bytes, and the comparison below
  // would fail.
  std::memset(board.m->pal, 0x55, Q7_VIDEO_BLOCK_SIZE);  // the board runs on
  std::vector<uint32_t> frame;
  int scale = 0;
  ASSERT_TRUE(take_within(render, frame, scale));
  EXPECT_TRUE(frame == want);
}

TEST(AsyncRenderTest, StopsWithWorkPending) {
  RandomBoard board;
  for (int i = 0; i < 3; i++) {
    // render goes out of scope right after the offer, so its destructor has to end the worker with
    // a 4x HD frame possibly unfinished. There is nothing to compare: the test passes when all
    // three rounds end without a hang or a crash.
    AsyncRender render(board.m.get());
    render.offer(*board.m, board.m->spr, 4, true);
  }
}

}  // namespace
