// Set-up from the filters, the report before anything ran, and the hook's
// refusal of addresses that cannot start a row.
#include <vector>

#include <gtest/gtest.h>

#include "native/q7_native.h"
#include "native/q7_native_state.h"
#include "tests/native/bare_machine.h"
#include "tests/native/layer_view.h"
#include "tests/native/test_table.h"

namespace {

// Expected rows are in ascending order, since the test collects them by walking the table from row
// 0.
struct FilterCase {
  const char *what;
  std::vector<uint32_t> only, skip;
  std::vector<int> hooked;  // rows
};

// An empty "only" list sets no limit, but a list holding just 0 is not empty: it limits the hooks
// to an address no row has, leaving none.
const FilterCase FILTER_CASES[] = {
    {"no lists", {}, {}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
    {"only one", {NT_ROUTINE(3)}, {}, {3}},
    {"only an address no row has", {0x123456}, {}, {}},
    {"only the empty item", {0}, {}, {}},
    {"skip two", {}, {NT_ROUTINE(0), NT_ROUTINE(11)}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12}},
    {"skip everything",
     {},
     {NT_ROUTINE(0), NT_ROUTINE(1), NT_ROUTINE(2), NT_ROUTINE(3), NT_ROUTINE(4), NT_ROUTINE(5),
      NT_ROUTINE(6), NT_ROUTINE(7), NT_ROUTINE(8), NT_ROUTINE(9), NT_ROUTINE(10), NT_ROUTINE(11),
      NT_ROUTINE(12)},
     {}},
    {"a row in both lists is skipped", {NT_ROUTINE(1), NT_ROUTINE(2)}, {NT_ROUTINE(2)}, {1}},
};

class SetUp : public ::testing::Test {
 protected:
  // The filter is kept outside the machine, so a new BareMachine would not reset it and later
  // tests would miss hooks.
  void TearDown() override { q7_native_set_filter(nullptr, 0, nullptr, 0); }

  BareMachine b;
};

TEST_F(SetUp, HooksTheRowsTheFiltersLeave) {
  for (const FilterCase &c : FILTER_CASES) {
    SCOPED_TRACE(c.what);
    // The filter goes first because enabling is what builds the hooks from it.
    q7_native_set_filter(c.only.data(), uint32_t(c.only.size()), c.skip.data(),
                         uint32_t(c.skip.size()));
    q7_native_enable(b.m(), 0);
    EXPECT_EQ(native_stats().hooks, c.hooked.size());
    std::vector<int> hooked;
    for (uint32_t r = 0; r < tvn_native_count; r++) {
      uint32_t a = tvn_native_table[r].addr;
      // One bit per even address: 0x0F0146 is byte 0xF014, bit 3. The bit and the index entry must
      // agree, and the index stores row + 1 so that 0 can mean no hook.
      bool bit = tvn::hook_bits[a >> 4] >> ((a >> 1) & 7) & 1;
      EXPECT_EQ(bit, tvn::hook_idx[a >> 1] != 0) << "row " << r;
      if (bit) {
        EXPECT_EQ(tvn::hook_idx[a >> 1], r + 1);
        hooked.push_back(int(r));
      }
    }
    EXPECT_EQ(hooked, c.hooked);
  }
}

TEST_F(SetUp, ReportsNothingButTheTotalsBeforeAnythingRan) {
  q7_native_enable(b.m(), 0);
  EXPECT_EQ(native_report(), "native: 13 hooks, 0 calls, 0 bailouts (0 after MMIO writes)\n");
  q7_native_enable(b.m(), 1);
  EXPECT_EQ(native_report(),
            "native: 13 hooks, 0 calls, 0 bailouts (0 after MMIO writes), 0 verified, 0 mismatches\n");
}

TEST_F(SetUp, ReportsTheShareOfChargedCyclesOnceCyclesRan) {
  q7_native_enable(b.m(), 0);
  b.m()->total_cycles = 1000;
  // 250 of 1000 cycles is 25.0%. No idle cycles are set up here, so both shares come out equal.
  tvn::bump(tvn::gst.native_cycles, 250);
  EXPECT_EQ(native_report(),
            "native: 13 hooks, 0 calls, 0 bailouts (0 after MMIO writes), native 25.0% of all "
            "cycles, 25.0% of non-idle cycles\n");
}

TEST_F(SetUp, OddOrHighAddressesNeverStartARow) {
  q7_native_enable(b.m(), 0);
  q7_native_profile_load_string("008100 clean 50\n");
  // Halving an address drops bit 0, so this odd one would land on row 0's own index entry if it
  // were not refused. The next two differ from row 0 in high bits alone and must not be folded
  // back onto it.
  tvn_hook(NT_ROUTINE(0) + 1);
  tvn_hook(NT_ROUTINE(0) + 0x200000);
  tvn_hook(NT_ROUTINE(0) + 0xFF000000);
  EXPECT_EQ(native_stats().calls, 0u);
}

}  // namespace
