// The frame service run at interrupt time: video registers, line RAM, input
// latch, switches, outputs and the sound board's start-up sequence. Video
// registers and ports are memory-mapped, so what a case checks there is the
// exact sequence of byte writes.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "native/kr_routines.h"
#include "tests/game/routine_board.h"

namespace {

using Mmio = std::vector<std::pair<uint32_t, uint8_t>>;

// Word writes as the bus sees them: high byte first.
Mmio words(std::initializer_list<std::pair<uint32_t, uint16_t>> list) {
  Mmio out;
  for (auto [addr, v] : list) {
    out.push_back({addr, uint8_t(v >> 8)});
    out.push_back({addr + 1, uint8_t(v)});
  }
  return out;
}

constexpr uint32_t VIDEO_UPDATE_ENABLE = 0x4000A2;
constexpr uint32_t SCREEN_FLIP = 0x4022AF;

// ---- Video registers -----------------------------------------------------------

class VideoRegisters : public ::testing::Test {
 protected:
  void SetUp() override {
    // Base words: the two offsets, then x and y per playfield; the flipped
    // table's in another range so that a word of the wrong table shows.
    b.rom16(0x000D76, 0x0100);
    b.rom16(0x000D78, 0x0200);
    b.rom16(0x000D8A, 0x0500);
    b.rom16(0x000D8C, 0x0600);
    for (uint32_t n = 0; n < 4; n++) {
      b.rom16(0x000D7A + 4 * n, uint16_t(0x1000 + 0x100 * n));
      b.rom16(0x000D7C + 4 * n, uint16_t(0x2000 + 0x100 * n));
      b.rom16(0x000D8E + 4 * n, uint16_t(0x3000 + 0x100 * n));
      b.rom16(0x000D90 + 4 * n, uint16_t(0x4000 + 0x100 * n));
    }
    b.poke16(0x4000CA, 0x0010);
    b.poke16(0x4000C8, 0x0300);  // larger than its base: the register wraps
    // x (second long) and y (first long) of each playfield: a top bit that
    // an arithmetic shift would spread, zero, and values whose shifted-out
    // bits are set.
    const uint32_t x[] = {0x00012C00, 0x80000000, 0, 0x000FFC00};
    const uint32_t y[] = {0x00003400, 0xFFFFFE00, 0x00000200, 0x01000000};
    for (uint32_t n = 0; n < 4; n++) {
      b.poke32(0x4000AC + 8 * n, x[n]);
      b.poke32(0x4000A8 + 8 * n, y[n]);
    }
    b.poke8(VIDEO_UPDATE_ENABLE, 1);
  }
  RoutineBoard b;
};

struct VideoCase {
  const char *name;
  uint8_t flip;
  Mmio writes;
  uint16_t last;  // D0.w
  uint32_t a1;
};

const VideoCase VIDEO_CASES[] = {
    {"upright",
     0,
     words({{0x660018, 0x00F0},
            {0x66001A, 0xFF00},
            {0x660000, 0x1074},
            {0x660008, 0x201A},
            {0x660002, 0x113F},
            {0x66000A, 0x20FF},
            {0x660004, 0x123F},
            {0x66000C, 0x2201},
            {0x660006, 0x16C0},
            {0x66000E, 0xA300}}),
     0xA300,
     0x000D8A},
    {"flipped",
     0xFF,
     words({{0x660018, 0x04F0},
            {0x66001A, 0x0300},
            {0x660000, 0x2F8A},
            {0x660008, 0x3FE6},
            {0x660002, 0x313F},
            {0x66000A, 0x4101},
            {0x660004, 0x323F},
            {0x66000C, 0x41FF},
            {0x660006, 0x2F3E},
            {0x66000E, 0xC300}}),
     0xC300,
     0x000D9E},
};

TEST_F(VideoRegisters, BaseWordsPlusShiftedScroll) {
  for (tvn_native_fn fn : {Kr_000DA6, Kr_000D9E})
    for (const VideoCase &k : VIDEO_CASES) {
      SCOPED_TRACE(k.name);
      b.poke8(SCREEN_FLIP, k.flip);
      tvn_ctx_t c = b.context(0x000DA6);
      const tvn_ctx_t in = c;
      CallResult r = b.call(fn, c);
      ASSERT_EQ(r.rc, 0);
      EXPECT_EQ(r.mmio, k.writes);
      EXPECT_TRUE(r.changed.empty());
      EXPECT_EQ(c.d[0] & 0xFFFF, k.last);
      EXPECT_EQ(c.d[4], 10u);
      EXPECT_EQ(c.d[5], 9u);
      EXPECT_EQ(c.a[0], 0x660000u);
      EXPECT_EQ(c.a[1], k.a1);
      EXPECT_EQ(c.a[7], in.a[7] + 4);
      EXPECT_EQ(c.pc, in.pc);
    }
}

TEST_F(VideoRegisters, NothingWhileVideoUpdatesAreOff) {
  b.poke8(VIDEO_UPDATE_ENABLE, 0);
  tvn_ctx_t c = b.context(0x000D9E);
  const tvn_ctx_t in = c;
  CallResult r = b.call(Kr_000D9E, c);
  ASSERT_EQ(r.rc, 0);
  EXPECT_TRUE(r.mmio.empty());
  EXPECT_TRUE(r.changed.empty());
  for (int n = 0; n < 7; n++) EXPECT_EQ(c.a[n], in.a[n]);
  for (int n = 0; n < 8; n++) EXPECT_EQ(c.d[n], in.d[n]);
  EXPECT_EQ(c.a[7], in.a[7] + 4);
}

}  // namespace
