// The sound board inside the whole machine: the main program of the test
// ROM set releases the sound CPU's reset line, the watchdog asserts it again.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "board/en_board.h"
#include "board/q7.h"
#include "tools/testrom/sound_map.h"
#include "tools/testrom/testrom.h"

namespace {

class Machine {
 public:
  Machine() {
    char err[256] = "";
    ok = q7_init(m.get(), TVN_TEST_ROMSET, err, sizeof err) == 0;
    error = err;
  }
  ~Machine() {
    if (ok) q7_free(m.get());
  }

  uint8_t rd8(uint32_t a) { return q7_bus_rd8(m.get(), a); }
  uint32_t rd32(uint32_t a) { return rd8(a) << 24 | rd8(a + 1) << 16 | rd8(a + 2) << 8 | rd8(a + 3); }
  uint32_t ticks() { return rd32(TR_MB_MAIN(TR_SND_TICKS)); }
  en_board_t *sound() { return m->sound; }

  // Runs frames, pulling the audio as the shell does; returns the frames pulled.
  int run(int frames) {
    int pulled = 0;
    std::vector<int16_t> block(2 * 4096);
    for (int f = 0; f < frames; f++) {
      q7_run_frame(m.get());
      pulled += q7_audio_render(m.get(), block.data(), 4096);
    }
    return pulled;
  }

  std::unique_ptr<q7_machine_t> m{new q7_machine_t()};
  bool ok;
  std::string error;
};

TEST(SoundOnTheMachine, MainProgramReleasesTheResetAndTheWatchdogAssertsIt) {
  Machine mc;
  ASSERT_TRUE(mc.ok) << mc.error;
  EXPECT_EQ(mc.sound()->in_reset, 1) << "created held";
  EXPECT_EQ(mc.ticks(), 0u);

  for (int f = 0; f < 20 && mc.rd32(TR_MAGIC) != TR_MAGIC_VALUE; f++) mc.run(1);
  ASSERT_EQ(mc.rd32(TR_MAGIC), TR_MAGIC_VALUE) << "main program booted";
  EXPECT_EQ(mc.sound()->in_reset, 0) << "released by the main program";

  // 275,245 main cycles a frame at 16,222,940 Hz: 16.97 timer ticks.
  uint32_t ticks = mc.ticks();
  int pulled = mc.run(10);
  EXPECT_NEAR(static_cast<double>(mc.ticks() - ticks), 169.7, 1.0);
  EXPECT_NEAR(pulled, 8143.9, 2.0) << "48 kHz frames pulled through the machine";

  q7_bus_wr8(mc.m.get(), TR_STOP_KICK, 1);  // the watchdog runs out about 174 frames on
  for (int f = 0; f < 250 && mc.sound()->in_reset == 0; f++) mc.run(1);
  ASSERT_EQ(mc.sound()->in_reset, 1) << "held by the watchdog";
  ticks = mc.ticks();
  pulled = mc.run(10);
  EXPECT_EQ(mc.ticks(), ticks) << "the sound CPU stands still";
  EXPECT_NEAR(pulled, 8143.9, 2.0) << "while the audio keeps running";
}

}  // namespace
