// A busy scene rendered at every scale the shell asks for, on one thread and
// on eight with several band splits, against hashes of pictures rendered
// before the renderer was reworked for speed: any change to a single word of
// any picture fails here.
#include "tests/video/video_fixture.h"

#include <gtest/gtest.h>


namespace {

// More than the busy scene shows: inverted and combined clip windows, the
// alternative line RAM copies, line offsets, priority and mode changes in
// bands of lines, mosaic of other sizes, more background colours and blend
// levels, and a second sprite list reached by a jump, with scroll modes,
// locked blocks, a bank switch and tiles beyond the graphics regions.
void add_effects(VideoFixture &f, bool flip) {
  f.line_word(0xB200, 0x3317, 60, 140);   // window 0 inverted, window 1, all inverted
  f.line_word(0xB600, 0xAC4B, 200, 256);  // windows 2 and 3, window 2 inverted
  f.line_word(0x7200, 0x688D, 90, 130);   // text blended, window 3 inverted
  f.line_word(0x8400, 0x8090, 150, 170, true);
  f.line_word(0xA200, 0x0141, 30, 90, true);
  f.line_word(0x4400, 0xF023, 100, 110);
  f.line_word(0x4600, 0x5111, 40, 60);
  f.line_word(0x7600, 0x3C5E, 40, 80);
  f.line_word(0x6000, 0x01E4, 230, 256);  // other group modes, text blend select 0
  f.line_word(0x6400, 0x03FA, 180, 200);  // mosaic of size 1
  f.line_word(0x6400, 0x0308, 210, 230);
  f.line_word(0x6600, 0x1ABC, 0, 40);
  f.line_word(0x6200, 0x0000, 140, 150);
  f.line_word(0x6200, 0xF7F0, 150, 160);
  f.line_word(0x9600, 0x0123, 100, 200);

  // The busy scene's last entry jumps here instead of ending the list.
  const uint16_t jump[8] = {0, 0, 0, 0, 0, 0, 0x8000 | 700, 0};
  f.sprite_entry(0, 601, jump);
  const uint16_t list[][8] = {
      {0x0123, 0x2020, 0x1000 | 40, 30, 0x0031, 0, 0, 0},             // global scroll
      {0x0124, 0, 0x2000 | 0xFF0, 0xFF8, 0x0432, 0, 0, 0},            // sub-global, colour kept
      {0x0125, 0x4000, 100, 60, 0x08B3, 0, 0, 0},                     // locks the next block
      {0x0126, 0, 0x4000 | 150, 120, 0x0134, 0, 0, 0},                // mode 0 acting as 2
      {0x0127, 0x0040, 0x8000 | 300, 150, 0xD2F5, 0, 0, 0},           // absolute, mirrored
      {0x4001, 0, 200, 100, 0x00F6, 0, 0, 0},                         // beyond the regions
      {0, 0, 260, 180, 0x0077, 1, 0, 0},                              // tile 0 by W5 bit 0
      {0x0128, 0x7F7F, 0xFD0, 200, 0x00B8, 0, 0, 0},                  // off the left edge
      {0, 0, 0, 0x8000, 0, uint16_t(flip ? 0x2301 : 0x0301), 0, 0},  // to bank 1
  };
  int index = 700;
  for (const auto &w : list) f.sprite_entry(0, index++, w);
  // The walk goes on in bank 1 at the next index.
  const uint16_t bank1[][8] = {
      {0x0200, 0x1010, 180, 90, 0x00C9, 0, 0, 0},
      {0x0201, 0x1010, 5, 5, 0xD0C9, 0, 0, 0},
      {0x0202, 0, 250, 200, 0x03CA, 0, 0x8000 | 712, 0},
      {0, 0, 0, 0, 0, 0, 0x8000 | 712, 0},
  };
  for (const auto &w : bank1) f.sprite_entry(1, index++, w);
}

uint64_t fnv1a(const std::vector<uint32_t> &pixels) {
  uint64_t h = 0xCBF29CE484222325ull;
  for (const uint32_t p : pixels)
    for (int shift = 0; shift < 32; shift += 8) {
      h ^= (p >> shift) & 0xFF;
      h *= 0x100000001B3ull;
    }
  return h;
}

struct Pinned {
  int s;
  bool flip;
  uint64_t hash;
};

constexpr Pinned PINNED[] = {
    {1, false, 0xD6E24238366FBF9Eull}, {2, false, 0xC018AA9DA0DDEDC6ull},
    {3, false, 0xA0FDCD04DE2F314Aull}, {4, false, 0xFB20EDBBB4111949ull},
    {5, false, 0xEEF3FF72B1CD4E1Eull}, {6, false, 0xD83160308BC7B5D0ull},
    {1, true, 0xC6F5063765F7B0E9ull},  {2, true, 0x670DDF77843E6A07ull},
    {3, true, 0x531D22AFF1F50EF6ull},  {4, true, 0x48122187E3F5F4B3ull},
    {5, true, 0xAEAE94A9493174A6ull},  {6, true, 0x58D7354959FDA79Eull},
};

TEST(VideoPinnedPictures, EveryScaleThreadCountAndBandSplit) {
  for (const bool flip : {false, true}) {
    VideoFixture f;
    video_busy_scene(f, 11, flip);
    add_effects(f, flip);
    for (const Pinned &pin : PINNED) {
      if (pin.flip != flip) continue;
      for (const q7v_plan_t plan :
           {q7v_plan_t{1, 1}, q7v_plan_t{1, 7}, q7v_plan_t{8, 32}, q7v_plan_t{8, 61}})
        EXPECT_EQ(fnv1a(f.render(pin.s, plan)), pin.hash)
            << "scale " << pin.s << (flip ? " flipped, " : ", ") << plan.threads << " threads, "
            << plan.bands << " bands";
    }
  }
}

}  // namespace
