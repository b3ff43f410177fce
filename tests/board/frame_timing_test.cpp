// Frame timing with the real interpreter running the test ROM's main program;
// the sound board and the native layer are stand-ins that record what the
// frame loop gives them.
#include <gtest/gtest.h>

#include "board/q7.h"
#include "tests/board/board_driver.h"
#include "tests/board/fake_sound.h"
#include "tools/testrom/testrom.h"

namespace {

constexpr int64_t FRAME = 275'245;

class FrameTimingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fake = FakeSides();
    ASSERT_TRUE(b.ok()) << b.error();
    ASSERT_TRUE(b.boot());
  }
  TestBoard b;
};

// Each frame runs 275,245 cycles less the carry it starts with plus the carry
// it leaves: the first part makes up for the previous frame's overrun and the
// second part for the first part's. Checked with the CPU asleep in STOP
// between frames and with it spinning all frame, where slices overrun.
TEST_F(FrameTimingTest, FramesAddUpWithTheCarries) {
  struct Case {
    bool spin;
    int32_t carry_in;
  };
  for (Case c : {Case{false, 0}, Case{false, 37}, Case{true, 0}, Case{true, 37}}) {
    SCOPED_TRACE(testing::Message() << "spin " << c.spin << " carry " << c.carry_in);
    b.wr8(TR_SPIN, c.spin);
    b.run(1);
    q7_machine_t *m = b.m();
    m->carry = c.carry_in;
    int nonzero = 0;
    for (int f = 0; f < 40; f++) {
      int64_t t0 = m->total_cycles;
      int32_t carry0 = m->carry;
      uint64_t n0 = m->frame_count;
      q7_run_frame(m);
      EXPECT_EQ(m->total_cycles - t0, FRAME - carry0 + m->carry) << "frame " << f;
      EXPECT_GE(m->carry, 0);
      EXPECT_LT(m->carry, 64) << "an overrun is less than one instruction";
      EXPECT_EQ(m->frame_count, n0 + 1);
      nonzero += m->carry != 0;
    }
    if (c.spin) {
      EXPECT_GT(nonzero, 0) << "a spinning CPU overruns some frames";
    }
  }
}

TEST_F(FrameTimingTest, HandlersCountOneInterrupt2And3PerFrame) {
  for (uint8_t spin : {0, 1}) {
    b.wr8(TR_SPIN, spin);
    b.run(1);
    uint32_t i2 = b.rd32(TR_IRQ2_COUNT), i3 = b.rd32(TR_IRQ3_COUNT), passes = b.rd32(TR_FRAMES);
    b.run(25);
    EXPECT_EQ(b.rd32(TR_IRQ2_COUNT), i2 + 25) << "spin " << int(spin);
    EXPECT_EQ(b.rd32(TR_IRQ3_COUNT), i3 + 25) << "spin " << int(spin);
    EXPECT_EQ(b.rd32(TR_FRAMES), passes + 25) << "spin " << int(spin);
  }
  EXPECT_EQ(b.rd16(TR_FAULT), 0);
}

// 15,238,090 sound cycles for every 16,222,940 main cycles, the fraction
// carried in clock_rem, whatever the slice sizes.
TEST_F(FrameTimingTest, SoundClockRatioIsExactOverManyFrames) {
  b.wr8(TR_SPIN, 1);
  q7_machine_t *m = b.m();
  int64_t t0 = m->total_cycles, s0 = fake.sound_cycles;
  int64_t rem0 = m->clock_rem;
  b.run(120);
  int64_t main_cycles = m->total_cycles - t0, sound = fake.sound_cycles - s0;
  EXPECT_EQ(sound * Q7_MAIN_CLOCK + m->clock_rem, main_cycles * Q7_SOUND_CLOCK + rem0);
  EXPECT_GE(m->clock_rem, 0);
  EXPECT_LT(m->clock_rem, Q7_MAIN_CLOCK);
  EXPECT_NEAR(double(sound) / 120, 258'535.63, 1.0);
  EXPECT_GE(fake.run_calls, 120 * 275) << "the sound board runs inside every slice";
}

TEST_F(FrameTimingTest, WithoutASoundBoardTheRemainderStillAdvances) {
  q7_machine_t *m = b.m();
  m->sound = nullptr;
  int64_t t0 = m->total_cycles, rem0 = m->clock_rem;
  int calls = fake.run_calls;
  b.run(3);
  EXPECT_EQ(fake.run_calls, calls);
  EXPECT_EQ(m->clock_rem, ((m->total_cycles - t0) * Q7_SOUND_CLOCK + rem0) % Q7_MAIN_CLOCK);
  EXPECT_EQ(b.rd32(TR_FAULT), 0u);
}

TEST_F(FrameTimingTest, StuckVerificationAddsAtMost4000SlicesOf500) {
  q7_machine_t *m = b.m();
  int64_t t0 = m->total_cycles;
  int32_t carry0 = m->carry;
  fake.verify_stuck = true;
  fake.verify_calls = 0;
  q7_run_frame(m);
  fake.verify_stuck = false;
  EXPECT_EQ(fake.verify_calls, 4000);
  int64_t extra = m->total_cycles - t0 - (FRAME - carry0 + m->carry);
  EXPECT_GE(extra, 4000 * 500);
  EXPECT_LT(extra, 4000 * 564);
}

// The program stops kicking; 48,000,000 cycles after its last kick the board
// resets the main CPU, holds the sound CPU in reset and deselects the EEPROM,
// leaving RAM and the frame count alone. The rebooted program sees the stop
// flag and halts, so nothing kicks again.
TEST_F(FrameTimingTest, WatchdogResetsAProgramThatStopsKicking) {
  q7_machine_t *m = b.m();
  b.run(2);
  ASSERT_EQ(m->wd_armed, 1u);
  ASSERT_EQ(b.rd32(TR_BOOTS), 1u);
  b.wr8(TR_STOP_KICK, 1);
  uint64_t stopped_at = m->frame_count;
  int fired = -1;
  for (int f = 1; f <= 180 && fired < 0; f++) {
    q7_run_frame(m);
    if (!m->wd_armed) fired = f;
  }
  ASSERT_GT(fired, 0) << "the watchdog never fired";
  EXPECT_GE(fired, 174);
  EXPECT_LE(fired, 175);
  EXPECT_EQ(b.rd32(TR_BOOTS), 2u);
  uint32_t passes = b.rd32(TR_FRAMES);
  EXPECT_GT(passes, 170u) << "work RAM kept";
  EXPECT_EQ(b.rd32(TR_MAGIC), TR_MAGIC_VALUE) << "work RAM kept";
  EXPECT_EQ(m->frame_count, stopped_at + fired);
  ASSERT_FALSE(fake.reset_levels.empty());
  EXPECT_EQ(fake.reset_levels.back(), 1) << "sound CPU held in reset";
  EXPECT_EQ(m->eeprom.state, 0);
  EXPECT_EQ(m->eeprom.pins, 0);

  b.run(200);
  EXPECT_EQ(m->wd_armed, 0u) << "stays disarmed until the next kick";
  EXPECT_EQ(b.rd32(TR_FRAMES), passes) << "the halted program runs no more passes";
  EXPECT_EQ(b.rd32(TR_BOOTS), 2u);
}

}  // namespace
