// Each native routine that has a 68k twin (tests/game/twins) against that
// twin under verify mode, on the real board and interpreter, on its case
// generator's cases: every case verifies clean.
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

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
    bool found = false;
    for (uint32_t i = 0; i < tvn_twin_count; i++) found |= tvn_twin_addresses[i] == t.addr;
    EXPECT_TRUE(found) << std::hex << "cases for 0x" << t.addr << " but no twin";
  }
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

}  // namespace
