// The emulation thread's arithmetic: telemetry from work RAM, the audio rate
// control and queue cap, the 814/815 block sizes and the sprite history.

#include "frontend/emu_thread.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

namespace {

// A zeroed work RAM of 0x20000 bytes that the tests fill by board address.
struct Wram {
  std::vector<uint8_t> bytes = std::vector<uint8_t>(0x20000, 0);
  // Addresses count from 0x400000, so 0x4022EA is offset 0x22EA. All bytes must lie below
  // 0x420000, since the copy checks no bounds.
  void put(uint32_t addr, std::initializer_list<uint8_t> v) {
    std::copy(v.begin(), v.end(), bytes.begin() + (addr - 0x400000));
  }
};

// Four bytes hold eight decimal digits, the highest first. A single nibble above 9, as in 1A or
// 7F, makes the whole number 0 and not just that digit.
TEST(Telemetry, BcdNumbers) {
  const struct {
    std::array<uint8_t, 4> bytes;
    uint64_t value;
  } cases[] = {
      {{0x12, 0x34, 0x56, 0x78}, 12345678}, {{0x00, 0x00, 0x00, 0x00}, 0},
      {{0x99, 0x99, 0x99, 0x99}, 99999999}, {{0x00, 0x02, 0x48, 0x50}, 24850},
      {{0x1A, 0x00, 0x00, 0x00}, 0},        {{0x12, 0x34, 0x56, 0x7F}, 0},
      {{0xA0, 0x00, 0x00, 0x01}, 0},
  };
  for (const auto &c : cases) EXPECT_EQ(bcd_number(c.bytes.data()), c.value) << int(c.bytes[3]);
}

// The wanted high score is the larger of the two numbers: 50000 beats a stored 30000, and a stored
// number with the bad nibble B counts as 0, so 1200 wins. Lives are a 16-bit word, high byte
// first. The area byte counts from 0 and splits by six: 13 is area 14, loop 13 / 6 = 2, stage 13 %
// 6 + 1 = 2. A nonzero byte for either player means a game is on.
TEST(Telemetry, GameFieldsFromWorkRam) {
  const struct {
    const char *name;
    std::array<uint8_t, 4> score, hiscore;
    uint8_t lives_hi, lives_lo, area, p1, p2;
    uint64_t want_score, want_hi;
    int lives, area_no, loop, stage;
    bool in_game;
  } cases[] = {
      // clang-format off
      {"high score above", {0, 1, 0, 0}, {0, 3, 0, 0}, 0, 3, 0, 1, 0, 10000, 30000, 3, 1, 0, 1, true},
      {"high score below", {0, 5, 0, 0}, {0, 3, 0, 0}, 0, 2, 13, 0, 1, 50000, 50000, 2, 14, 2, 2, true},
      {"bad high nibble", {0, 0, 0x12, 0}, {0, 0xB0, 0, 0}, 1, 0, 5, 0, 0, 1200, 1200, 256, 6, 0, 6, false},
      {"area 255", {0, 0, 0, 0}, {0, 0, 0, 0}, 0xFF, 0xFF, 255, 0, 0, 0, 0, 65535, 256, 42, 4, false},
      // clang-format on
  };
  for (const auto &c : cases) {
    Wram w;
    w.put(0x4022EA, {c.score[0], c.score[1], c.score[2], c.score[3]});
    w.put(0x4022FA, {c.hiscore[0], c.hiscore[1], c.hiscore[2], c.hiscore[3]});
    // The area byte follows the two lives bytes directly, at 0x404B96.
    w.put(0x404B94, {c.lives_hi, c.lives_lo, c.area});
    w.put(0x4022E6, {c.p1});
    w.put(0x4022E8, {c.p2});
    GameTelemetry t;
    decode_telemetry(w.bytes.data(), InputWords{}, t);
    EXPECT_EQ(t.score, c.want_score) << c.name;
    EXPECT_EQ(t.hiscore, c.want_hi) << c.name;
    EXPECT_EQ(t.lives, c.lives) << c.name;
    EXPECT_EQ(t.area, c.area_no) << c.name;
    EXPECT_EQ(t.area_loop, c.loop) << c.name;
    EXPECT_EQ(t.area_stage, c.stage) << c.name;
    EXPECT_EQ(t.in_game, c.in_game) << c.name;
  }
}

TEST(Telemetry, ControlsFromTheInputWords) {
  Wram w;
  InputWords in;
  // A pressed control is a 0 bit, so the masks clear bits in the idle words: 0x5 is bits 0 and 2.
  in.dirs = 0xFFFF & ~0x5;        // up and left
  in.buttons = 0xFFFF & ~0x100A;  // buttons 2 and 4, start 1
  in.system = 0xFE & ~0x10;       // coin 1
  GameTelemetry t;
  decode_telemetry(w.bytes.data(), in, t);
  EXPECT_TRUE(t.up && t.left && !t.down && !t.right);
  EXPECT_TRUE(!t.button1 && t.button2 && !t.button3 && t.button4);
  EXPECT_TRUE(t.start && t.coin);

  // The same GameTelemetry is decoded again with idle inputs, so the flags set above must be
  // cleared and not merely left alone.
  decode_telemetry(w.bytes.data(), InputWords{}, t);
  EXPECT_FALSE(t.up || t.down || t.left || t.right || t.button1 || t.start || t.coin);
}

// The ratio departs from 1 by 0.02 times the relative error, and by 0.01 at most. 100 ms against
// 80 is a quarter too much and gives 1.005; 120 ms reaches the limit of 1.01, and 5000 ms gets no
// more.
TEST(AudioRate, TargetRatioIsLimited) {
  const struct {
    double ms, target, ratio;
  } cases[] = {{80, 80, 1.0},  {160, 80, 1.01},  {0, 80, 0.99},   {120, 80, 1.01},
               {40, 80, 0.99}, {100, 80, 1.005}, {60, 80, 0.995}, {5000, 80, 1.01}};
  for (const auto &c : cases) EXPECT_DOUBLE_EQ(target_ratio(c.ms, c.target), c.ratio) << c.ms;
}

// With 160 ms queued the target is the limit, 1.01. The first block goes from 1 to 1.0005, the
// second covers 5% of the 0.0095 left and reaches 1.000975.
TEST(AudioRate, EachBlockMovesFivePercentOfTheWay) {
  AudioStats s;
  ASSERT_TRUE(account_block(s, 160, false));
  EXPECT_DOUBLE_EQ(s.ratio, 1.0 + 0.01 * 0.05);
  ASSERT_TRUE(account_block(s, 160, false));
  EXPECT_DOUBLE_EQ(s.ratio, 1.0005 + (1.01 - 1.0005) * 0.05);

  AudioStats off;
  off.rate_control = false;
  account_block(off, 160, false);
  EXPECT_EQ(off.ratio, 1.0);
}

TEST(AudioRate, CapDropsAndUnderrunsAreCounted) {
  AudioStats s;
  // The third argument says that the stream ran empty. The first call only sets started; from then
  // on an empty stream counts as an underrun.
  EXPECT_TRUE(account_block(s, 0, true)) << "an empty stream before the first block is no underrun";
  EXPECT_EQ(s.underruns, 0u);
  EXPECT_TRUE(s.started);
  EXPECT_TRUE(account_block(s, 0, true));
  EXPECT_EQ(s.underruns, 1u);
  EXPECT_TRUE(account_block(s, 300, false)) << "exactly the cap is still queued";
  // False tells the caller to drop the block. It still enters the block count and the queue
  // statistics, hence 4 blocks and 0 + 0 + 300 + 300.5 = 600.5 below.
  EXPECT_FALSE(account_block(s, 300.5, false));
  EXPECT_EQ(s.drops, 1u);
  EXPECT_EQ(s.blocks, 4u);
  EXPECT_DOUBLE_EQ(s.sum_ms, 600.5);
  EXPECT_EQ(s.min_ms, 0);
  EXPECT_EQ(s.max_ms, 300.5);

  // Resetting clears the counters of the period but keeps total_drops and started. min_ms goes
  // back to 1e9 so that the first level of the next period replaces it.
  s.total_drops = 7;
  s.reset_period();
  EXPECT_EQ(s.blocks + s.drops + s.underruns, 0u);
  EXPECT_EQ(s.min_ms, 1e9);
  EXPECT_EQ(s.total_drops, 7u);
  EXPECT_TRUE(s.started);
}

TEST(AudioBlocksTest, BlocksOf814And815KeepFortyEightThousandASecond) {
  AudioBlocks b;
  long total = 0;
  std::vector<int> first;
  // A frame is worth about 814.39 samples, and the fraction carries over: after three frames
  // 2443.16 are due and 1628 were given, so the third block has 815.
  for (int f = 0; f < 5894; f++) {
    const int n = b.next();
    ASSERT_TRUE(n == 814 || n == 815) << f;
    if (f < 8) first.push_back(n);
    total += n;
    if (f == 58) {
      EXPECT_EQ(total, 48048) << "59 frames";
    }
  }
  // 100 emulated seconds; at most the fraction of one frame is left over.
  EXPECT_NEAR(double(total), 4'800'000, 1);
  EXPECT_EQ(first, (std::vector<int>{814, 814, 815, 814, 814, 815, 814, 815}));
}

TEST(SpriteHistoryTest, LagSelectsTheSlotOfThatManyFramesAgo) {
  SpriteHistory h;
  std::vector<uint8_t> spr(Q7V_SPR_SIZE);
  // One buffer is refilled for every push, so older frames can be found again only if the history
  // copies them.
  auto push = [&](uint8_t v) {
    std::memset(spr.data(), v, spr.size());
    h.push(spr.data());
  };
  push(1);
  for (int lag = 0; lag < kSpriteHistoryFrames; lag++)
    EXPECT_EQ(h.lagged(lag)[0], 1) << "the first frame fills every slot, lag " << lag;
  // With the first push this makes seven frames, the newest holding 7, so lag 3 must give 7 - 3 =
  // 4.
  for (uint8_t v = 2; v <= 7; v++) push(v);
  const struct {
    int lag;
    uint8_t frame;
  } cases[] = {{0, 7}, {1, 6}, {2, 5}, {3, 4}};
  for (const auto &c : cases) {
    EXPECT_EQ(h.lagged(c.lag)[0], c.frame) << "lag " << c.lag;
    EXPECT_EQ(h.lagged(c.lag)[Q7V_SPR_SIZE - 1], c.frame) << "lag " << c.lag;
  }
}

}  // namespace
