/*
 * Runs one routine on the board and compares everything it leaves with a Want: registers, pc,
 * flags, changed RAM and MMIO writes. Registers the Want doesn't name must keep their entry
 * values.
 */
#include "tests/game/routine_expect.h"

#include <gtest/gtest.h>

#include "native/kr_helpers.h"

void expect_call(RoutineBoard &b, tvn_native_fn fn, tvn_ctx_t c, Want w) {
  const tvn_ctx_t in = c;
  if (!w.regs.count(15)) w.regs[15] = in.a[7] + 4;
  // Worked out before the call, while RAM still holds the entry state.
  Bytes changed = b.changes(w.writes);
  CallResult r = b.call(fn, c);
  ASSERT_EQ(r.rc, 0);
  for (int n = 0; n < 16; n++) {
    if (w.scratch_regs.count(n)) continue;
    tvn_ctx_t copy = in;
    uint32_t want = w.regs.count(n) ? w.regs.at(n) : kr::reg(&copy, n);
    EXPECT_EQ(kr::reg(&c, n), want) << (n < 8 ? "D" : "A") << n % 8 << std::hex << " want " << want;
  }
  EXPECT_EQ(c.pc, w.pc ? w.pc : in.pc);
  EXPECT_EQ(c.sr & w.cc_mask, w.cc);
  EXPECT_EQ(c.sr & 0xFFE0u, in.sr & 0xFFE0u) << "only the flags change";
  if (w.scratch_stack)
    for (Bytes *set : {&r.changed, &changed})
      std::erase_if(*set, [&](const auto &kv) { return kv.first < in.a[7] && kv.first >= in.a[7] - w.scratch_stack; });
  EXPECT_EQ(r.changed, changed);
  EXPECT_EQ(r.mmio, w.mmio);
}
