// The test ROM set's programs running on the whole board: real interpreter,
// real sound board.
#include <zip.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "board/q7.h"
#include "board/zelkan_en.h"
#include "tests/board/board_driver.h"
#include "tools/testrom/testrom.h"

namespace {

namespace fs = std::filesystem;

class TestRomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so the tests can count on a board
    // that has booted.
    ASSERT_TRUE(b.ok()) << b.error();
    ASSERT_TRUE(b.boot()) << "no boot within 20 frames";
  }
  TestBoard b;
};

TEST_F(TestRomTest, PrintsTheInputsToTextRam) {
  q7_machine_t *m = b.m();
  m->in_buttons = 0x1234;
  // The direction input is read as a byte, so the FF in the upper half must not reach the text.
  m->in_dirs = 0xFF5A;
  m->in_system = 0xC0;  // reads 0xCD: bits 2, 3 and the EEPROM's ready line set
  b.run(2);
  const char want[TR_TEXT_CELLS + 1] = "1234 CD 5A";
  for (int i = 0; i < TR_TEXT_CELLS; i++) {
    // A text cell is two bytes, the attribute first and the character code after it.
    uint32_t cell = TR_TEXT_INPUTS + 2 * i;
    EXPECT_EQ(b.rd8(cell), TR_TEXT_ATTR) << i;
    EXPECT_EQ(char(b.rd8(cell + 1)), want[i]) << i;
  }
  EXPECT_EQ(b.rd16(TR_IN_BUTTONS), 0x1234);
  EXPECT_EQ(b.rd8(TR_IN_SYSTEM), 0xCD);
  EXPECT_EQ(b.rd8(TR_IN_DIRS), 0x5A);
}

TEST_F(TestRomTest, FillsVideoMemoryWithItsKnownContent) {
  q7_machine_t *m = b.m();
  // The first and last entries are checked along with a few between. The mask is there because the
  // product can outgrow the 24 bits of a colour.
  for (uint32_t i : {0u, 1u, 4095u, 8191u})
    EXPECT_EQ(b.rd32(0x440000 + 4 * i), (i * TR_PAL_STEP) & 0xFFFFFF) << "palette " << i;
  // Each playfield entry is an attribute word followed by a tile word. The attribute changes every
  // 64 entries: 63 gives 0, 64 gives 1 and 2047 gives 31.
  for (uint32_t n : {0u, 63u, 64u, 2047u}) {
    EXPECT_EQ(b.rd16(0x610000 + 4 * n), n >> 6) << "playfield attribute " << n;
    EXPECT_EQ(b.rd16(0x610002 + 4 * n), n + 1) << "playfield tile " << n;
  }
  EXPECT_EQ(b.rd16(0x600000), TR_SPR_BASE);
  EXPECT_EQ(b.rd16(0x600000 + 2 * (TR_SPR_WORDS - 1)), TR_SPR_BASE + TR_SPR_WORDS - 1);
  EXPECT_EQ(b.rd32(0x630000), 0x11111111u);
  // This is the eighth long of the tile, at 7 * 4 = 0x1C.
  EXPECT_EQ(b.rd32(0x63001C), 0x88888888u);
  EXPECT_EQ(b.rd16(TR_LINE_PF0_ENABLE), 1);
  EXPECT_EQ(b.rd16(TR_LINE_PF0_WORD), TR_LINE_PF0_CONTROL);
  for (uint32_t k = 0; k < 8; k++) EXPECT_EQ(m->ctrl[k], TR_CTRL_STEP * (k + 1)) << "control " << k;
}

TEST_F(TestRomTest, SoundCpuAnswersEveryCommand) {
  q7_machine_t *m = b.m();
  b.run(2);
  uint32_t answered = b.rd32(TR_SOUND_ANSWERED);
  // The counter is one byte and may wrap during the run. Taking the difference back to eight bits
  // still gives the right count, since ten frames make about 170 ticks, fewer than 256.
  uint8_t alive = uint8_t(en_dpram_read8(m->sound, TR_MB_ALIVE));
  b.run(10);
  // The sound program wakes on every tick of its 1 kHz timer: 16.97 a frame.
  int ticks = uint8_t(en_dpram_read8(m->sound, TR_MB_ALIVE) - alive);
  // Ten frames are 169.7 ticks on average; the bounds leave room for where the run starts and ends
  // between two ticks.
  EXPECT_GE(ticks, 168);
  EXPECT_LE(ticks, 171);
  b.run(10);
  // Twenty frames have passed since answered was read, ten in each of the two runs.
  EXPECT_EQ(b.rd32(TR_SOUND_ANSWERED), answered + 20) << "one round trip per frame";
  EXPECT_EQ(b.rd16(TR_FAULT), 0);
}

TEST(BoardInit, PassesRomSetErrorsOnAndKeepsNothing) {
  TestBoard b("/nonexistent/set.zip");
  ASSERT_FALSE(b.ok());
  EXPECT_EQ(b.error(), "cannot open zip '/nonexistent/set.zip' (libzip " +
                           std::to_string(ZIP_ER_NOENT) + ": No such file)");
  // The machine can still be inspected after a failed init, and must hold neither ROM regions nor
  // a sound board.
  for (const q7_region_t &r : b.m()->regions) EXPECT_EQ(r.data, nullptr);
  EXPECT_EQ(b.m()->sound, nullptr);
}

// The boot counter in the EEPROM survives an eeprom.nv round trip.
TEST(TestRomRuns, KeepTheirSettingAcrossTwoRuns) {
  fs::path nv = fs::path(::testing::TempDir()) / "testrom-setting.nv";
  // A file left by an earlier run must not stand in for the one saved below.
  fs::remove(nv);
  {
    // The first board is destroyed at the end of this block, so the setting can reach the second
    // one through the file alone.
    TestBoard first;
    ASSERT_TRUE(first.ok()) << first.error();
    ASSERT_TRUE(first.boot());
    EXPECT_EQ(first.rd16(TR_SETTING_READ), 0xFFFF) << "erased chip";
    // From an erased word the program starts at 1; simply adding one to 0xFFFF would wrap to 0.
    EXPECT_EQ(first.rd16(TR_SETTING_WRITTEN), 1);
    first.run(1);
    ASSERT_EQ(q7_eeprom_save(first.m(), nv.c_str()), 0);
  }
  TestBoard second;
  ASSERT_TRUE(second.ok()) << second.error();
  // The load has to come before the boot, because the program reads its setting while it boots.
  ASSERT_EQ(q7_eeprom_load(second.m(), nv.c_str()), 0);
  ASSERT_TRUE(second.boot());
  EXPECT_EQ(second.rd16(TR_SETTING_READ), 1);
  EXPECT_EQ(second.rd16(TR_SETTING_WRITTEN), 2);
  EXPECT_EQ(second.m()->eeprom.mem[TR_SETTING_WORD], 2);
  fs::remove(nv);
}

}  // namespace
