// The cooperative task scheduler: create, dispatch, yield with its wait
// counts and guard check, selection by type, and the group routines.
#include <gtest/gtest.h>

#include "native/kr_helpers.h"
#include "native/kr_routines.h"
#include "tests/game/routine_board.h"

namespace {

constexpr uint32_t slot(int n) { return 0x410000 + 512 * uint32_t(n); }
constexpr uint32_t CURRENT_TASK = 0x413000, SCHEDULER_SP = 0x413004;
constexpr uint32_t ENTRY_TABLE = 0x001746;
constexpr uint32_t entry_of(unsigned type) { return 0x020000 + 0x100 * type; }
// A yielded task's saved SP, well inside its slot.
constexpr uint32_t yield_sp(int n) { return slot(n) + 300; }
// Register r (0-14: D0-D7, A0-A6) as a task in slot n saved it.
constexpr uint32_t saved_reg(int n, int r) { return 0x01000000u * uint32_t(n + 1) + uint32_t(r); }

class Scheduler : public ::testing::Test {
 protected:
  void SetUp() override {
    b.fill(slot(0), 24 * 512, 0);
    for (unsigned t = 0; t < 64; t++) b.rom32(ENTRY_TABLE + 4 * t, entry_of(t));
  }

  // A task that yielded with a wait count at `resume`.
  void waiting(int n, uint16_t type, uint16_t count, uint32_t resume) {
    b.poke16(slot(n), 0xFFFF);
    b.poke32(slot(n) + 2, yield_sp(n));
    b.poke16(slot(n) + 6, type);
    b.poke32(slot(n) + 18, 0xABCDABCD);
    for (int r = 0; r < 15; r++) b.poke32(yield_sp(n) + 4 * uint32_t(r), saved_reg(n, r));
    b.poke32(yield_sp(n) + 60, resume);
    b.poke16(yield_sp(n) + 64, count);
  }
  void created(int n, uint16_t type) {
    b.poke16(slot(n), 0xFF01);
    b.poke32(slot(n) + 2, slot(n) + 444);
    b.poke16(slot(n) + 6, type);
    for (int r = 0; r < 15; r++) b.poke32(slot(n) + 444 + 4 * uint32_t(r), saved_reg(n, r));
    b.poke32(slot(n) + 504, entry_of(type));
  }
  void running(int n) { b.poke32(CURRENT_TASK, slot(n) + 2); }

  // The registers of the task in slot n after its resume.
  void expect_resumed(const tvn_ctx_t &c, int n, uint32_t sp, uint32_t pc) {
    SCOPED_TRACE(testing::Message() << "resumed slot " << n);
    for (int r = 0; r < 8; r++) EXPECT_EQ(c.d[r], saved_reg(n, r));
    for (int r = 0; r < 7; r++) EXPECT_EQ(c.a[r], saved_reg(n, 8 + r));
    EXPECT_EQ(c.a[7], sp);
    EXPECT_EQ(c.pc, pc);
    EXPECT_EQ(c.sr & 0x0700, 0);
    EXPECT_EQ(b.peek32(CURRENT_TASK), slot(n) + 2);
  }

  // The main loop's context after a pass: A7 past the dispatcher's return.
  void expect_pass_over(const tvn_ctx_t &c, uint32_t main_sp) {
    EXPECT_EQ(c.pc, SENTINEL_RETURN);
    EXPECT_EQ(c.a[7], main_sp + 4);
    EXPECT_EQ(c.a[6], 0x413000u);
    EXPECT_EQ(c.sr & 0x0700, 0);
  }

  RoutineBoard b;
};

TEST_F(Scheduler, CreateClaimsTheLowestOrHighestFreeSlot) {
  struct Case {
    tvn_native_fn fn;
    uint16_t type;
    int busy_below;  // slots 0..n-1 (or from the top) in use
    int want;
  } cases[] = {
      {Kr_001638, 7, 0, 0},
      {Kr_001638, 3, 5, 5},
      {Kr_0016AA, 9, 0, 23},
      {Kr_0016AA, 0xFFFF, 2, 21},  // the type indexes the table as a signed word
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(testing::Message() << "type " << k.type);
    SetUp();
    for (int n = 0; n < k.busy_below; n++) b.poke16(slot(k.fn == Kr_001638 ? n : 23 - n), 0x00FF);
    b.rom32(ENTRY_TABLE - 4, 0x0ABCDE);
    tvn_ctx_t c = b.context(0), in = c;
    b.poke16(in.a[7] + 4, k.type);
    b.poke32(in.a[7] + 6, 0x12345678);
    uint32_t s = slot(k.want);
    Bytes writes;
    put16(writes, s, 0xFF01);
    put32(writes, s + 2, s + 444);
    put16(writes, s + 6, k.type);
    put32(writes, s + 18, 0xABCDABCD);
    put32(writes, s + 496, 0x408000);
    put32(writes, s + 504, k.type == 0xFFFF ? 0x0ABCDE : entry_of(k.type));
    put32(writes, s + 508, 0x12345678);
    put32(writes, in.a[7] - 4, in.a[6]);  // A6, D0.w and A0 saved on the way
    put16(writes, in.a[7] - 6, uint16_t(in.d[0]));
    put32(writes, in.a[7] - 10, in.a[0]);
    Bytes want = b.changes(writes);
    CallResult r = b.call(k.fn, c);
    ASSERT_EQ(r.rc, 0);
    EXPECT_EQ(r.changed, want);
    in.a[7] += 4;
    EXPECT_EQ(memcmp(&c, &in, sizeof c), 0) << "registers unchanged";
  }
}

TEST_F(Scheduler, CreateWithEverySlotInUseGivesUp) {
  for (tvn_native_fn fn : {Kr_001638, Kr_0016AA}) {
    for (int n = 0; n < 24; n++) b.poke16(slot(n), 0x0001);
    tvn_ctx_t c = b.context(0);
    EXPECT_EQ(b.call(fn, c).rc, -1);
  }
}

TEST_F(Scheduler, DispatcherStartsOrResumesTheFirstTaskDue) {
  struct Case {
    const char *what;
    uint16_t count3;  // wait count of the task in slot 3 (0: slot 3 free)
    bool created7;    // a task not yet started in slot 7
    int resumed;      // -1: the pass ends
    uint16_t count_after;
    uint16_t status23;  // slot 23, passed over: free, suspended or asleep (0xFFFF)
    uint16_t d1_after;  // D1.w at the end of a pass: slot 23's status, + 1 when bit 15 is set
  } cases[] = {
      {"nothing due", 0, false, -1, 0, 0, 0},
      {"wait 1 resumes", 1, true, 3, 0, 0, 0},
      {"wait 3 sleeps", 3, false, -1, 2, 0, 0},
      {"wait 0 sleeps 65,536 passes", 0, false, -1, 0xFFFF, 0, 0},
      {"a created task starts", 2, true, 7, 1, 0, 0},
      {"slot 23 suspended after running", 0, false, -1, 0, 0x00FF, 0x00FF},
      {"slot 23 suspended before it ran", 0, false, -1, 0, 0x0001, 0x0001},
      {"slot 23 asleep", 0, false, -1, 0, 0xFFFF, 0x0000},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    SetUp();
    bool slot3 = k.count3 || k.count_after == 0xFFFF;
    if (slot3) waiting(3, 1, k.count3, 0x034560);
    if (k.created7) created(7, 2);
    b.poke16(slot(9), 0x00FF);  // suspended: never looked at
    if (k.status23 == 0xFFFF)
      waiting(23, 1, 5, 0x034560);
    else
      b.poke16(slot(23), k.status23);
    tvn_ctx_t c = b.context(0x0014A6);
    uint32_t main_sp = c.a[7];
    CallResult r = b.call(Kr_0014A6, c);
    ASSERT_EQ(r.rc, 0);
    EXPECT_EQ(b.peek32(SCHEDULER_SP), main_sp);
    if (slot3) {
      EXPECT_EQ(b.peek16(yield_sp(3) + 64), k.count_after);
    }
    if (k.resumed == 3) expect_resumed(c, 3, yield_sp(3) + 64, 0x034560);
    if (k.resumed == 7) {
      expect_resumed(c, 7, slot(7) + 508, entry_of(2));
      EXPECT_EQ(b.peek16(slot(7)), 0xFFFF);
      EXPECT_EQ(b.peek16(slot(7) + 8), 0);
    }
    if (k.resumed < 0) {
      expect_pass_over(c, main_sp);
      EXPECT_EQ(c.d[1] & 0xFFFF, k.d1_after) << "slot 23's status";
    }
  }
}

TEST_F(Scheduler, YieldSavesTheTaskAndCarriesThePassOn) {
  constexpr uint32_t K = 0x0056F0;  // a continuation two tasks wait at
  struct Case {
    const char *what;
    int from;    // the yielding slot
    int waiter;  // a task waiting at K with count 1, or -1
  } cases[] = {
      {"to the next task at the same continuation", 2, 5},
      {"a lower task waits for the next pass", 6, 5},
      {"from the last slot the pass ends", 23, -1},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    SetUp();
    if (k.waiter >= 0) waiting(k.waiter, 1, 1, K);
    b.poke16(slot(k.from), 0xFFFF);
    b.poke32(slot(k.from) + 18, 0xABCDABCD);
    running(k.from);
    b.poke32(SCHEDULER_SP, 0x41F800);
    b.poke32(0x41F800, SENTINEL_RETURN);
    tvn_ctx_t c = b.context(0x0014F2, slot(k.from) + 400), in = c;
    b.poke16(in.a[7] + 4, 4);  // its wait count
    CallResult r = b.call(Kr_0014F2, c);
    ASSERT_EQ(r.rc, 0);

    uint32_t saved = in.a[7] - 60;
    EXPECT_EQ(b.peek32(slot(k.from) + 2), saved);
    for (int n = 0; n < 8; n++) EXPECT_EQ(b.peek32(saved + 4 * uint32_t(n)), in.d[n]);
    for (int n = 0; n < 7; n++) EXPECT_EQ(b.peek32(saved + 32 + 4 * uint32_t(n)), in.a[n]);
    EXPECT_EQ(b.peek16(in.a[7] + 4), 4) << "the count stays for the next passes";
    if (k.from < k.waiter) {
      expect_resumed(c, k.waiter, yield_sp(k.waiter) + 64, K);
    } else {
      expect_pass_over(c, 0x41F800);
      if (k.waiter >= 0) {
        EXPECT_EQ(b.peek16(yield_sp(k.waiter) + 64), 1) << "not visited";
      }
    }
  }
}

TEST_F(Scheduler, YieldWithABrokenGuardRestoresTheFontAndPrints) {
  const char *text = "STACK";
  for (uint32_t i = 0; i < 2048; i++) b.rom32(0x0D857C + 4 * i, 0xF0000000 + i);
  for (uint32_t i = 0; text[i]; i++) b.rom8(0x001A20 + i, uint8_t(text[i]));
  b.rom8(0x001A20 + 5, 0);
  b.poke16(slot(4), 0xFFFF);
  b.poke32(slot(4) + 18, 0xABCD0000);
  running(4);
  b.poke32(SCHEDULER_SP, 0x41F800);
  b.poke32(0x41F800, SENTINEL_RETURN);
  tvn_ctx_t c = b.context(0x0014F2, slot(4) + 400), in = c;
  ASSERT_EQ(b.call(Kr_0014F2, c).rc, 0);

  for (uint32_t i : {0u, 1u, 2047u}) EXPECT_EQ(b.peek32(0x61E000 + 4 * i), 0xF0000000 + i);
  for (uint32_t i = 0; i < 5; i++) EXPECT_EQ(b.peek16(0x61C4B2 + 128 * i), 0x0200 | uint8_t(text[i]));
  EXPECT_NE(b.peek16(0x61C4B2 + 128 * 5), 0x0200) << "ends at the NUL";
  uint32_t saved = in.a[7] - 60;
  EXPECT_EQ(b.peek32(saved - 4), 0x001512u);
  EXPECT_EQ(b.peek32(saved - 8), 0x001A10u);
  expect_pass_over(c, 0x41F800);
  EXPECT_EQ(c.d[0] & 0xFFFF, 0xFFFFu);
  EXPECT_EQ(c.a[0], 0x001A10u);
  EXPECT_EQ(c.a[1], 0x620000u);
  EXPECT_EQ(c.a[2], 0x0DA57Cu);
}

TEST_F(Scheduler, SelectionByType) {
  enum Op { kill, suspend, resume };
  struct Case {
    const char *what;
    Op op;
    uint16_t type;
    int caller;
    int rc;
    uint16_t want[4];  // statuses of slots 0-3 after
  } cases[] = {
      // slots: 0 type 1 runnable, 1 type 2 created, 2 type 2 runnable, 3 type 2 suspended new
      {"kill", kill, 2, 0, 0, {0xFFFF, 0, 0, 0}},
      {"kill, no live slot", kill, 5, 0, 0, {0xFFFF, 0xFF01, 0xFFFF, 0x0001}},
      {"kill the caller", kill, 2, 2, -1, {}},
      {"suspend", suspend, 2, 0, 0, {0xFFFF, 0x0001, 0x00FF, 0x0001}},
      {"suspend the caller", suspend, 1, 0, -1, {}},
      {"resume", resume, 2, 0, 0, {0xFFFF, 0xFF01, 0xFFFF, 0xFF01}},
      {"resume, no live slot", resume, 5, 0, 0, {0xFFFF, 0xFF01, 0xFFFF, 0x0001}},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    SetUp();
    const uint16_t status[4] = {0xFFFF, 0xFF01, 0xFFFF, 0x0001}, type[4] = {1, 2, 2, 2};
    for (int n = 0; n < 4; n++) {
      b.poke16(slot(n), status[n]);
      b.poke16(slot(n) + 6, type[n]);
    }
    b.poke16(slot(4) + 6, 2);  // a free slot of the type stays free
    running(k.caller);
    tvn_ctx_t c = b.context(0), in = c;
    b.poke16(in.a[7] + 4, k.type);
    tvn_native_fn fn = k.op == kill ? Kr_00152C : k.op == suspend ? Kr_001576 : Kr_0015D4;
    CallResult r = b.call(fn, c);
    ASSERT_EQ(r.rc, k.rc);
    if (k.rc < 0) continue;
    for (int n = 0; n < 4; n++) EXPECT_EQ(b.peek16(slot(n)), k.want[n]) << "slot " << n;
    EXPECT_EQ(b.peek16(slot(4)), 0);
    EXPECT_EQ(b.peek32(in.a[7] - 4), in.d[0]) << "D0 saved first";
    EXPECT_EQ(b.peek32(in.a[7] - 8), in.a[6]);
    in.a[7] += 4;
    EXPECT_EQ(memcmp(&c, &in, sizeof c), 0) << "registers unchanged";
  }
}

TEST_F(Scheduler, KillOthersKeepsTheCaller) {
  for (int caller : {0, 5}) {
    SCOPED_TRACE(caller);
    for (int n = 0; n < 24; n++) b.poke16(slot(n), 0xFFFF);
    running(caller);
    tvn_ctx_t c = b.context(0x0016DE);
    ASSERT_EQ(b.call(Kr_0016DE, c).rc, 0);
    for (int n = 0; n < 24; n++) EXPECT_EQ(b.peek16(slot(n)), n == 0 || n == caller ? 0xFFFF : 0) << n;
  }
}

TEST_F(Scheduler, GroupRoutinesCallTheirMembersInOrder) {
  // Suspend and resume the group: the last member's frame stays on the stack.
  created(10, 12);
  running(20);
  b.poke16(slot(20), 0xFFFF);
  tvn_ctx_t c = b.context(0x0043A6), in = c;
  ASSERT_EQ(b.call(Kr_0043A6, c).rc, 0);
  EXPECT_EQ(b.peek16(slot(10)), 0x0001);
  EXPECT_EQ(b.peek16(in.a[7] - 2), 12) << "the last type";
  EXPECT_EQ(b.peek32(in.a[7] - 6), 0x0043B0u + 12 * 10);
  EXPECT_EQ(c.a[7], in.a[7] + 4);
  c = b.context(0x00442C);
  ASSERT_EQ(b.call(Kr_00442C, c).rc, 0);
  EXPECT_EQ(b.peek16(slot(10)), 0xFF01);
  EXPECT_EQ(b.peek32(in.a[7] - 6), 0x004436u + 12 * 10);

  // A member that hits the caller makes the group give up.
  b.poke16(slot(20) + 6, 7);
  c = b.context(0x0043A6);
  EXPECT_EQ(b.call(Kr_0043A6, c).rc, -1);
}

TEST_F(Scheduler, RestartKillsAndCreatesTheTaskSet) {
  waiting(0, 6, 9, 0x030000);  // an old type 6 task goes
  b.poke16(slot(1), 0xFFFF);    // the caller, type 3
  b.poke16(slot(1) + 6, 3);
  running(1);
  tvn_ctx_t c = b.context(0x004344), in = c;
  ASSERT_EQ(b.call(Kr_004344, c).rc, 0);
  EXPECT_EQ(c.a[7], in.a[7] + 4);
  // Type 5 before type 6 frees slot 0; from the top 23, 22, 21.
  const struct {
    int n;
    uint16_t type;
  } want[] = {{2, 5}, {0, 6}, {3, 9}, {4, 10}, {5, 19}, {23, 4}, {22, 8}, {21, 7}};
  for (const auto &w : want) {
    SCOPED_TRACE(w.n);
    EXPECT_EQ(b.peek16(slot(w.n)), 0xFF01);
    EXPECT_EQ(b.peek16(slot(w.n) + 6), w.type);
    EXPECT_EQ(b.peek32(slot(w.n) + 504), entry_of(w.type));
    EXPECT_EQ(b.peek32(slot(w.n) + 508), SENTINEL_RETURN) << "the parameter: the group's return";
  }
  EXPECT_EQ(b.peek16(slot(6)), 0);
  // The last member's frame: its type and outer return, then the create's
  // saved A6 over the kill's frame.
  EXPECT_EQ(b.peek16(in.a[7] - 2), 7);
  EXPECT_EQ(b.peek32(in.a[7] - 6), 0x00434Eu + 12 * 7);
  EXPECT_EQ(b.peek32(in.a[7] - 10), in.a[6]);
}

}  // namespace
