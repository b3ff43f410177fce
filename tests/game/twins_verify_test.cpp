// Each native routine that has a 68k twin (tests/game/twins) against that
// twin under verify mode, on the real board and interpreter, on its case
// generator's cases: every case verifies clean.
#include <algorithm>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "board/q7.h"
#include "tests/game/twin_board.h"
#include "tests/game/twin_runner.h"

namespace {

// The run, with what the verify mode printed added to the report.
TwinRun run_capturing_stderr(TwinRunner &runner, const TwinEntry &twin) {
  testing::internal::CaptureStderr();
  TwinRun run = runner.run(twin);
  std::string said = testing::internal::GetCapturedStderr();
  if (run.failed) run.report += "The verify mode said:\n" + said;
  return run;
}

class TwinVerify : public testing::TestWithParam<uint32_t> {};

TEST_P(TwinVerify, AgreesWithTheNativeRoutineOnEveryCase) {
  const TwinEntry *twin = twin_entry(GetParam());
  ASSERT_NE(twin, nullptr) << "a twin without a case generator";
  ASSERT_GT(twin->cases, 0);
  ASSERT_LE(twin->cases, TWIN_MAX_CASES);
  TwinRunner runner;
  ASSERT_TRUE(runner.ok()) << runner.error();
  TwinRun run = run_capturing_stderr(runner, *twin);
  EXPECT_EQ(run.cases, twin->cases);
  EXPECT_EQ(run.failed, 0) << run.report;
}

INSTANTIATE_TEST_SUITE_P(Twins, TwinVerify, testing::ValuesIn(tvn_twin_addresses, tvn_twin_addresses + tvn_twin_count),
                         [](const testing::TestParamInfo<uint32_t> &p) {
                           char name[16];
                           std::snprintf(name, sizeof name, "kr_%06X", p.param);
                           return std::string(name);
                         });

TEST(Twins, EachCaseGeneratorHasItsTwin) {
  for (const TwinEntry &t : twin_entries()) {
    bool found = std::find(tvn_twins_waiting.begin(), tvn_twins_waiting.end(), t.addr) != tvn_twins_waiting.end();
    for (uint32_t i = 0; i < tvn_twin_count; i++) found |= tvn_twin_addresses[i] == t.addr;
    EXPECT_TRUE(found) << std::hex << "cases for 0x" << t.addr << " but no twin";
  }
}

TEST(Twins, WaitingForTheirNativeRoutines) {
  if (tvn_twins_waiting.empty()) return;
  std::string list;
  for (uint32_t addr : tvn_twins_waiting) {
    char name[16];
    std::snprintf(name, sizeof name, " kr_%06X", addr);
    list += name;
  }
  GTEST_SKIP() << "twins without a native routine yet:" << list;
}

// The harness itself: a twin whose first instruction a case turns into RTS
// returns at once, leaving D0 and the random state as they were, and every
// case is reported with its seed and inputs.
void broken_random_twin(TwinCase &c, TwinRng &rng) {
  c.ram32(0x4000F6, rng.next() | 1);
  c.rom16(0x002946, 0x4E75);
}

TEST(Twins, ReportsACaseWhereTheTwinDisagrees) {
  TwinRunner runner;
  ASSERT_TRUE(runner.ok()) << runner.error();
  TwinRun run = run_capturing_stderr(runner, {0x002946, 3, broken_random_twin});
  EXPECT_EQ(run.failed, 3);
  EXPECT_NE(run.report.find("case 0 (seed 0x29460000): mismatch"), std::string::npos) << run.report;
  EXPECT_NE(run.report.find("ram 4000F6:"), std::string::npos) << run.report;
  EXPECT_NE(run.report.find("VERIFY MISMATCH 002946"), std::string::npos) << run.report;
}

// A twin that meets an illegal instruction stops in the test ROM's fault
// handler while the native routine has already returned: each such case is
// reported, and the verification it leaves open does not reach the next.
void illegal_random_twin(TwinCase &c, TwinRng &) { c.rom16(0x002946, 0x4AFC); }

TEST(Twins, ReportsATwinThatNeverReturnsAndGoesOn) {
  TwinRunner runner;
  ASSERT_TRUE(runner.ok()) << runner.error();
  TwinRun stuck = run_capturing_stderr(runner, {0x002946, 2, illegal_random_twin});
  EXPECT_EQ(stuck.failed, 2);
  EXPECT_NE(stuck.report.find("case 1 (seed 0x29460001): the twin did not return to TW_RETURN"), std::string::npos)
      << stuck.report;
  const TwinEntry *twin = twin_entry(0x002946);
  ASSERT_NE(twin, nullptr);
  TwinRun after = run_capturing_stderr(runner, *twin);
  EXPECT_EQ(after.failed, 0) << after.report;
}

}  // namespace

// What a routine reads from the ports and the shared RAM is what the case
// set, byte for byte as the bus decodes it.
TEST(Twins, PreparesTheInputsAndTheSharedRam) {
  TwinBoard b(1);
  ASSERT_TRUE(b.ok()) << b.error();
  TwinCase c;
  c.in_system = 0x5A;
  c.in_buttons = 0x1234;
  c.in_dirs = 0xAB56;
  c.latch04 = 0x789A;
  c.latch14 = 0xBCDE;
  c.ram8(0xC00000, 0x11);
  c.ram16(0xC007FE, 0x2233);
  ASSERT_EQ(b.prepare(c, 7), "");
  q7_machine_t *m = b.m();
  uint8_t sys = uint8_t((0x5A & 0xF2) | 0x0C | (q7_bus_rd8(m, 0x4A0000) & 1));
  const std::pair<uint32_t, uint8_t> reads[] = {
      {0x4A0000, sys},  {0x4A0001, sys},  {0x4A0002, 0x12}, {0x4A0003, 0x34}, {0x4A0004, 0x78},
      {0x4A0005, 0x9A}, {0x4A0006, 0xFF}, {0x4A0007, 0x56}, {0x4A0014, 0xBC}, {0x4A0015, 0xDE},
      {0xC00000, 0x11}, {0xC007FE, 0x22}, {0xC007FF, 0x33},
  };
  for (auto [addr, want] : reads) EXPECT_EQ(q7_bus_rd8(m, addr), want) << std::hex << addr;
  b.restore_rom();
}
