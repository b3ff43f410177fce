// Any snapshot renders: random or all-0xFF video memory and graphics must
// neither crash nor read out of bounds (run under AddressSanitizer too).
#include "tests/video/video_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace {

void fill_all(VideoFixture &f, const std::function<uint8_t()> &byte) {
  for (std::vector<uint8_t> *mem : {&f.tile_lo, &f.tile_hi, &f.sprite_lo, &f.sprite_hi, &f.pal,
                                    &f.spr, &f.pf, &f.text, &f.chr, &f.line, &f.pivot})
    for (uint8_t &b : *mem) b = byte();
  for (uint32_t &reg : f.ctrl)
    reg = uint32_t(byte()) << 24 | uint32_t(byte()) << 16 | uint32_t(byte()) << 8 | byte();
}

bool all_opaque(const std::vector<uint32_t> &out) {
  return std::all_of(out.begin(), out.end(), [](uint32_t p) { return (p & 0xFF) == 0xFF; });
}

TEST(VideoGarbage, AllOnes) {
  VideoFixture f;
  fill_all(f, [] { return uint8_t(0xFF); });
  for (const int s : {1, 2, 3}) EXPECT_TRUE(all_opaque(f.render(s, {4, 16}))) << s;
}

TEST(VideoGarbage, RandomMemory) {
  for (uint32_t seed = 1; seed <= 6; ++seed) {
    std::mt19937 rng(seed);
    VideoFixture f;
    fill_all(f, [&rng] { return uint8_t(rng()); });
    // Random line RAM enables almost everything; some seeds keep sparse
    // enables so layers latch over many lines.
    if (seed % 2 == 0)
      for (uint32_t off = 0; off < 0x1000; off += 2)
        if (rng() % 8) video_w16(f.line, off, 0);
    const int s = 1 + int(seed % 3);
    EXPECT_TRUE(all_opaque(f.render(s, {3, 12}))) << seed;
  }
}

}  // namespace
