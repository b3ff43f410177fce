// The native random and score routines under verify mode against their 68k
// twins in the test ROM, on the real board and interpreter: no mismatch.
#include <string>

#include <gtest/gtest.h>

#include "native/q7_native.h"
#include "tests/board/board_driver.h"
#include "tools/testrom/game_twins.h"

namespace {

void put8(TestBoard &b, uint32_t addr, uint8_t v) { b.wr8(addr, v); }
void put32(TestBoard &b, uint32_t addr, uint32_t v) {
  for (int i = 0; i < 4; i++) b.wr8(addr + uint32_t(i), uint8_t(v >> (24 - 8 * i)));
}

struct Case {
  const char *what;
  uint32_t state;
  uint8_t flags, in1, in2;
  uint32_t points, credit, score1, score2;
};

const Case CASES[] = {
    {"not in play", 0, 0x00, 0xFF, 0xFF, 0x100, 0xC000, 0x10, 0x20},
    {"player 1, carry into the next digit", 0x52A3D712, 0x80, 0xFF, 0xFF, 0x50, 0x4000, 0x9950, 0},
    {"both players", 0x1356FFFF, 0x80, 0xFF, 0xFF, 0x12345678, 0xC000, 0x11111111, 0x00000001},
    {"saturation, overflowing division", 0x13570000, 0x80, 0xFF, 0xFF, 0x20, 0x8000, 0, 0x99999990},
    {"player 2 not in the game", 0xFFFFFFFF, 0x80, 0xFF, 0x00, 0x99, 0x8000, 0, 0x5},
};

TEST(Twins, NativeRoutinesVerifyCleanAgainstTheirTwins) {
  TestBoard b;
  ASSERT_TRUE(b.ok()) << b.error();
  q7_native_set_filter(nullptr, 0, nullptr, 0);
  q7_native_enable(b.m(), 1);
  ASSERT_TRUE(b.boot());

  testing::internal::CaptureStderr();
  uint64_t verified = 0;
  for (const Case &k : CASES) {
    SCOPED_TRACE(k.what);
    put32(b, GT_RNG_STATE, k.state);
    put8(b, GT_GAME_FLAGS, k.flags);
    put8(b, GT_IN_GAME_1, k.in1);
    put8(b, GT_IN_GAME_2, k.in2);
    put32(b, GT_SCORE_1, k.score1);
    put32(b, GT_SCORE_2, k.score2);
    put32(b, GT_POINTS, k.points);
    put32(b, GT_CREDIT, k.credit);
    uint32_t passes = b.rd32(GT_PASSES);
    b.wr8(GT_REQUEST + 1, 3);
    for (int i = 0; i < 5 && b.rd32(GT_PASSES) == passes; i++) b.run(1);
    ASSERT_NE(b.rd32(GT_PASSES), passes) << "the pass did not run";
    tvn_native_stats_t s;
    q7_native_stats(&s);
    EXPECT_EQ(s.verified, verified + 2);
    verified = s.verified;
  }
  std::string err = testing::internal::GetCapturedStderr();
  tvn_native_stats_t s;
  q7_native_stats(&s);
  EXPECT_EQ(s.mismatches, 0u);
  EXPECT_EQ(s.bailouts, 0u);
  EXPECT_EQ(err.find("VERIFY"), std::string::npos) << err;
}

}  // namespace
