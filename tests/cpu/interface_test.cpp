// The interface the board and the native-routine layer rely on: the
// instruction hook, time slices, cycles run, interrupts raised from inside
// callbacks, context swaps and the 24-bit bus.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "cpu/m68k.h"
#include "tests/cpu/test_machine.h"

namespace {

using M = TestMachine;
constexpr unsigned k000 = M68K_CPU_TYPE_68000;
constexpr unsigned k020 = M68K_CPU_TYPE_68EC020;
constexpr uint16_t kNop = 0x4E71, kSelf = 0x60FE;

// What the hook saw, and an optional action it takes.
struct Hook {
  static inline std::vector<uint32_t> pcs;
  static inline void (*action)(uint32_t pc) = nullptr;
  static void callback(uint32_t pc) {
    pcs.push_back(pc);
    if (action) action(pc);
  }
  static void install(void (*fn)(uint32_t) = nullptr) {
    pcs.clear();
    action = fn;
    m68k_set_instr_hook_callback(callback);
  }
};

class Interface : public ::testing::TestWithParam<unsigned> {
 protected:
  void SetUp() override { m_ = std::make_unique<M>(GetParam()); }
  void TearDown() override {
    m68k_set_instr_hook_filter(nullptr, nullptr, 0);
    m68k_set_instr_hook_callback(nullptr);
    flat_memory::set_observer(nullptr);
  }
  // Cycles of one BRA.S to itself on this CPU.
  static int self_loop_cycles() {
    M::load({kSelf}, 0x3000);
    m68k_set_reg(M68K_REG_PC, 0x3000);
    return m68k_execute(1);
  }
  std::unique_ptr<M> m_;
};

TEST_P(Interface, TheHookSeesEveryInstructionInOrder) {
  // MOVEQ #3,D1; DBF D1,* ; idle
  M::load({0x7203, 0x51C9, 0xFFFE, kSelf});
  Hook::install();
  m68k_execute(300);
  const uint32_t c = M::kCode;
  std::vector<uint32_t> want = {c, c + 2, c + 2, c + 2, c + 2, c + 6};
  ASSERT_GE(Hook::pcs.size(), want.size());
  EXPECT_EQ(std::vector<uint32_t>(Hook::pcs.begin(), Hook::pcs.begin() + 6), want);
  for (size_t i = 6; i < Hook::pcs.size(); i++) EXPECT_EQ(Hook::pcs[i], c + 6);
}

TEST_P(Interface, AHookThatMovesThePcRedirectsWithoutASecondCall) {
  M::load({0x7001, kSelf});                // MOVEQ #1,D0
  M::load({0x7202, kSelf}, M::kCode + 0x100);  // MOVEQ #2,D1
  Hook::install([](uint32_t pc) {
    if (pc == M::kCode) m68k_set_reg(M68K_REG_PC, M::kCode + 0x100);
  });
  m68k_execute(40);
  EXPECT_EQ(M::reg(0), 0u) << "the instruction at the old pc never ran";
  EXPECT_EQ(M::reg(1), 2u);
  ASSERT_GE(Hook::pcs.size(), 2u);
  EXPECT_EQ(Hook::pcs[0], M::kCode);
  EXPECT_EQ(Hook::pcs[1], M::kCode + 0x102) << "no call for the redirected instruction";
}

// A pc can turn odd only from outside the instructions: the address error
// comes when the opcode is fetched there, whether the pc was set before the
// slice or by the hook in the middle of a chain.
TEST_P(Interface, AnOddPcSetFromOutsideFaultsAtTheOpcodeFetch) {
  static constexpr uint32_t kOdd = M::kCode + 0x101;
  for (bool by_hook : {false, true}) {
    SCOPED_TRACE(by_hook ? "set by the hook" : "set before the slice");
    m_ = std::make_unique<M>(GetParam());
    M::load({0x7001, 0x7202, kSelf});  // MOVEQ #1,D0; MOVEQ #2,D1
    if (by_hook) {
      Hook::install([](uint32_t pc) {
        if (pc == M::kCode + 2) m68k_set_reg(M68K_REG_PC, kOdd);
      });
    } else {
      m68k_set_reg(M68K_REG_PC, kOdd);
    }
    m68k_execute(300);  // one chain, the hook's redirect inside it
    m68k_set_instr_hook_callback(nullptr);
    ASSERT_EQ(M::pc(), M::handler(3));
    EXPECT_EQ(M::reg(0), by_hook ? 1u : 0u);
    EXPECT_EQ(M::reg(1), 0u) << "nothing ran at or after the odd pc";
    EXPECT_EQ(M::stacked32(GetParam() == k000 ? 2 : 16), kOdd) << "fault address";
  }
}

// A filter bitmap for the pcs below 0x2000.
struct Marks {
  static constexpr uint32_t kLimit = 0x2000;
  uint8_t bits[kLimit / 16] = {};
  Marks(std::initializer_list<uint32_t> pcs) {
    for (uint32_t pc : pcs) bits[pc >> 4] |= uint8_t(1u << (pc >> 1 & 7));
  }
};

TEST_P(Interface, AFilteredHookIsCalledOnlyForTheMarkedPcs) {
  const uint32_t c = M::kCode;
  const Marks at_dbf{c + 2}, at_idle{c + 6}, at_all{c, c + 2, c + 6};
  void (*const other)(uint32_t) = [](uint32_t) {};
  const struct {
    const char *name;
    const uint8_t *bits;
    uint32_t limit;
    void (*owner)(uint32_t);  // the hook the filter is set for
    std::vector<uint32_t> want;  // the calls, then the idle loop's
  } cases[] = {
      {"no filter", nullptr, Marks::kLimit, Hook::callback, {c, c + 2, c + 2, c + 2, c + 2, c + 6}},
      {"one instruction", at_dbf.bits, Marks::kLimit, Hook::callback, {c + 2, c + 2, c + 2, c + 2}},
      {"in a loop", at_idle.bits, Marks::kLimit, Hook::callback, {c + 6}},
      {"marked but not below the limit", at_all.bits, c + 6, Hook::callback, {c, c + 2, c + 2, c + 2, c + 2}},
      {"set for another hook", at_dbf.bits, Marks::kLimit, other, {c, c + 2, c + 2, c + 2, c + 2, c + 6}},
  };
  // MOVEQ #3,D1; DBF D1,* ; idle
  M::load({0x7203, 0x51C9, 0xFFFE, kSelf});
  for (const auto &k : cases) {
    SCOPED_TRACE(k.name);
    m68k_pulse_reset();
    m68k_set_instr_hook_filter(k.owner, k.bits, k.limit);
    Hook::install();
    m68k_execute(300);
    const bool idle_seen = k.want.back() == c + 6;
    ASSERT_GE(Hook::pcs.size(), k.want.size());
    EXPECT_EQ(std::vector<uint32_t>(Hook::pcs.begin(), Hook::pcs.begin() + k.want.size()), k.want);
    for (size_t i = k.want.size(); i < Hook::pcs.size(); i++) EXPECT_EQ(Hook::pcs[i], c + 6);
    if (idle_seen) {
      EXPECT_GT(Hook::pcs.size(), 20u) << "a call at each turn of the idle loop";
    } else {
      EXPECT_EQ(Hook::pcs.size(), k.want.size()) << "no call in the idle loop";
    }
  }
}

TEST_P(Interface, AFilterFollowsItsHook) {
  const uint32_t c = M::kCode;
  const Marks at_dbf{c + 2};
  M::load({0x7203, 0x51C9, 0xFFFE, kSelf});
  m68k_set_instr_hook_filter(Hook::callback, at_dbf.bits, Marks::kLimit);
  // Another hook in between sees every pc; the filter's own comes back filtered.
  static int other_calls;
  other_calls = 0;
  m68k_set_instr_hook_callback([](uint32_t) { other_calls++; });
  m68k_execute(100);
  EXPECT_GT(other_calls, 6);
  m68k_pulse_reset();
  Hook::install();
  m68k_execute(300);
  EXPECT_EQ(Hook::pcs, std::vector<uint32_t>(4, c + 2));
  // Cleared while installed: every pc at once.
  m68k_pulse_reset();
  Hook::pcs.clear();
  m68k_set_instr_hook_filter(Hook::callback, nullptr, 0);
  m68k_execute(300);
  ASSERT_GE(Hook::pcs.size(), 6u);
  EXPECT_EQ(Hook::pcs[0], c);
}

TEST_P(Interface, AFilteredHookThatMovesThePcStillRedirectsWithoutASecondCall) {
  M::load({0x7001, kSelf});                    // MOVEQ #1,D0
  M::load({0x7202, kSelf}, M::kCode + 0x100);  // MOVEQ #2,D1
  const Marks both{M::kCode, M::kCode + 0x100};
  m68k_set_instr_hook_filter(Hook::callback, both.bits, Marks::kLimit);
  Hook::install([](uint32_t pc) {
    if (pc == M::kCode) m68k_set_reg(M68K_REG_PC, M::kCode + 0x100);
  });
  m68k_execute(40);
  EXPECT_EQ(M::reg(0), 0u) << "the instruction at the old pc never ran";
  EXPECT_EQ(M::reg(1), 2u);
  EXPECT_EQ(Hook::pcs, std::vector<uint32_t>{M::kCode}) << "no call for the redirected instruction";
}

TEST_P(Interface, ShorteningTheSliceDoesNotCountAsCyclesRun) {
  const int c = self_loop_cycles();
  Hook::install([](uint32_t) {
    if (Hook::pcs.size() == 1) m68k_modify_timeslice(-900);
  });
  int ran = m68k_execute(1000);
  EXPECT_EQ(ran, int(Hook::pcs.size()) * c) << "exactly the instructions that ran";
  EXPECT_LT(ran, 100 + c);
}

// A second instruction (after MOVEQ #5,D1 at kCode) whose access at
// kCode + cut_offset, or at the data address cut_at, ends the slice.
struct CutCase {
  const char *what;
  std::initializer_list<uint16_t> second;
  uint32_t cut_at;       // of the access that ends the slice
  uint32_t stop_offset;  // pc after the second instruction
};

// A memory callback that ends the slice in the middle of a chain: the
// instruction accessing still completes, and nothing after it runs.
void expect_cut_after_the_instruction(const CutCase &c, bool on_write) {
  static uint32_t cut_at;
  static bool cut, cut_on_write;
  SCOPED_TRACE(c.what);
  flat_memory::set_observer(nullptr);
  M::load({0x7205});  // MOVEQ #5,D1
  M::load(c.second, M::kCode + 2);
  M::load({kSelf, kSelf, kSelf, kSelf}, M::kCode + 2 + 2 * uint32_t(c.second.size()));
  flat_memory::poke32(M::kStack, M::kCode + 6);  // where an RTS returns to
  // Each instruction alone, as a slice of one cycle runs exactly one.
  m68k_set_reg(M68K_REG_PC, M::kCode);
  m68k_set_reg(M68K_REG_A7, M::kStack);
  const int first = m68k_execute(1);
  const int both = first + m68k_execute(1);

  m68k_set_reg(M68K_REG_PC, M::kCode);
  m68k_set_reg(M68K_REG_A7, M::kStack);
  cut_at = c.cut_at;
  cut = false;
  cut_on_write = on_write;
  flat_memory::set_observer([](uint32_t a, int, bool write) {
    if (write != cut_on_write || a != cut_at || cut) return;
    cut = true;
    m68k_modify_timeslice(m68k_cycles_run() - 100000);
  });
  const int ran = m68k_execute(100000);
  EXPECT_TRUE(cut);
  EXPECT_EQ(M::pc(), M::kCode + c.stop_offset);
  EXPECT_EQ(ran, both);
}

TEST_P(Interface, EndingTheSliceFromAReadStopsAfterThatInstruction) {
  constexpr uint32_t at = M::kCode;
  const CutCase cases[] = {
      {"MOVEQ, at its opcode", {0x7001}, at + 2, 4},
      {"ADD.L D1,D0, at its opcode", {0xD081}, at + 2, 4},
      {"MOVE.W D1,D0, at its opcode", {0x3001}, at + 2, 4},
      {"LSL.L #1,D0, at its opcode", {0xE388}, at + 2, 4},
      {"DBF D1 taken, at its opcode", {0x51C9, 0xFFFE}, at + 2, 2},
      {"DBF D1 taken, at its displacement", {0x51C9, 0xFFFE}, at + 4, 2},
      {"BRA.W, at its displacement", {0x6000, 0x0004}, at + 4, 8},
      {"MOVE.W D0,$2000, at its address", {0x31C0, 0x2000}, at + 4, 6},
      {"CMP.W (6,PC),D0, at its displacement", {0xB07A, 0x0006}, at + 4, 6},
      {"CMP.W (6,PC),D0, at its operand", {0xB07A, 0x0006}, at + 10, 6},
      {"ADDI.W #1,$2000, at its operand", {0x0678, 0x0001, 0x2000}, 0x2000, 8},
      {"MOVEM.L $2000,D0-D1, at its second register", {0x4CF8, 0x0003, 0x2000}, 0x2004, 8},
      {"RTS, at its return address", {0x4E75}, M::kStack, 6},
  };
  for (const auto &c : cases) expect_cut_after_the_instruction(c, false);
}

TEST_P(Interface, EndingTheSliceFromAWriteStopsAfterThatInstruction) {
  const CutCase cases[] = {
      {"MOVE.W D0,$2000", {0x31C0, 0x2000}, 0x2000, 6},
      {"ADDI.W #1,$2000", {0x0678, 0x0001, 0x2000}, 0x2000, 8},
      {"CLR.W $2000", {0x4278, 0x2000}, 0x2000, 6},
      {"MOVEM.L D0-D1,$2000, at its second register", {0x48F8, 0x0003, 0x2000}, 0x2004, 8},
      {"PEA $2000", {0x4878, 0x2000}, M::kStack - 4, 6},
      {"JSR to the next instruction", {0x4EB8, M::kCode + 6}, M::kStack - 4, 6},
  };
  for (const auto &c : cases) expect_cut_after_the_instruction(c, true);
}

TEST_P(Interface, MovemToPredecrementStoresItsOwnRegisterAsEachCpuDoes) {
  // MOVEM D0/A1,-(A1) with A1 at $2010: the 68000 stores A1 as it was, the
  // 68020 less one operand size; the mapped pages and the callbacks agree.
  struct Case {
    const char *name;
    uint16_t opcode;
    int size;
  };
  const Case cases[] = {{"MOVEM.L", 0x48E1, 4}, {"MOVEM.W", 0x48A1, 2}};
  for (const bool mapped : {false, true}) {
    for (const Case &c : cases) {
      SCOPED_TRACE(std::string(c.name) + (mapped ? " on mapped pages" : " through the callbacks"));
      m_ = std::make_unique<M>(GetParam());
      if (mapped) m68k_set_memory_map(flat_memory::direct_pages());
      M::load({c.opcode, 0x8040, kSelf});  // D0 is bit 15 of the mask, A1 bit 6
      m68k_set_reg(M68K_REG_D0, 0x11223344);
      m68k_set_reg(M68K_REG_A0 + 1, 0x2010);
      ASSERT_TRUE(M::run_to(M::kCode + 4));
      const uint32_t stored_a1 = GetParam() == k020 ? 0x2010 - uint32_t(c.size) : 0x2010;
      const uint32_t mask = c.size == 4 ? 0xFFFFFFFF : 0xFFFF;
      const uint32_t bottom = 0x2010 - 2 * uint32_t(c.size);
      const auto peek = c.size == 4 ? flat_memory::peek32 : flat_memory::peek16;
      EXPECT_EQ(peek(bottom), 0x11223344 & mask);
      EXPECT_EQ(peek(bottom + uint32_t(c.size)), stored_a1 & mask);
      EXPECT_EQ(M::reg(M68K_REG_A0 + 1), bottom);
    }
  }
  m68k_set_memory_map(nullptr);
}

TEST_P(Interface, CyclesRunGrowInsideMemoryCallbacks) {
  // MOVE.W D0,$2000 three times, then idle.
  M::load({0x31C0, 0x2000, 0x31C0, 0x2000, 0x31C0, 0x2000, kSelf});
  static std::vector<int> seen;
  seen.clear();
  flat_memory::set_observer([](uint32_t a, int, bool write) {
    if (write && a == 0x2000) seen.push_back(m68k_cycles_run());
  });
  EXPECT_EQ(m68k_cycles_run(), 0) << "outside an execute call";
  int ran = m68k_execute(200);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_GT(seen[0], 0);
  EXPECT_LT(seen[0], seen[1]);
  EXPECT_LT(seen[1], seen[2]);
  EXPECT_LE(seen[2], ran);
  EXPECT_EQ(m68k_cycles_run(), 0);
}

TEST_P(Interface, AStoppedCpuStillUsesTheSlice) {
  M::load({0x4E72, 0x2700});  // STOP #$2700
  m68k_execute(1);
  for (int n : {1, 7, 1000}) EXPECT_EQ(m68k_execute(n), n);
  EXPECT_EQ(m68k_execute(0), 0);
}

struct Irq {
  static inline unsigned raise_on_ack;
  static uint32_t ack(int) {
    if (raise_on_ack) m68k_set_irq(raise_on_ack);
    raise_on_ack = 0;
    return M68K_INT_ACK_AUTOVECTOR;
  }
};

// Mask 0; MOVE.W D0,$2000; NOP; NOP; idle. One long slice, so the
// instructions run back to back.
const std::initializer_list<uint16_t> kWriteThenNops = {0x46FC, 0x2000, 0x31C0, 0x2000, kNop, kNop, kSelf};

TEST_P(Interface, AnInterruptRaisedInAMemoryCallbackIsTakenAfterThatInstruction) {
  M::load(kWriteThenNops);
  flat_memory::set_observer([](uint32_t a, int, bool write) {
    if (write && a == 0x2000) m68k_set_irq(2);
  });
  m68k_execute(300);
  EXPECT_EQ(M::pc(), M::handler(26));
  EXPECT_EQ(M::stacked32(2), M::kCode + 8);
}

// The hook, or the fetch of the opcode, raises the interrupt for the NOP
// at `at`, which still runs.
TEST_P(Interface, AnInterruptRaisedBeforeAnInstructionIsTakenAfterIt) {
  static uint32_t raise_at;
  const struct {
    uint32_t at;
    bool by_fetch;
  } cases[] = {
      {M::kCode + 8, false},   // hook, first instruction of the slice
      {M::kCode + 10, false},  // hook, in the middle of a slice
      {M::kCode + 8, true},    // opcode fetch, first instruction of the slice
  };
  M::load(kWriteThenNops);
  for (const auto &c : cases) {
    raise_at = c.at;
    m68k_pulse_reset();
    ASSERT_TRUE(M::run_to(M::kCode + 8));
    if (c.by_fetch) {
      flat_memory::set_observer([](uint32_t a, int, bool write) {
        if (!write && a == raise_at) m68k_set_irq(2);
      });
    } else {
      Hook::install([](uint32_t pc) {
        if (pc == raise_at) m68k_set_irq(2);
      });
    }
    m68k_execute(300);
    m68k_set_instr_hook_callback(nullptr);
    flat_memory::set_observer(nullptr);
    m68k_set_irq(0);
    EXPECT_EQ(M::pc(), M::handler(26));
    EXPECT_EQ(M::stacked32(2), c.at + 2) << "the NOP at " << std::hex << c.at << " ran";
  }
}

TEST_P(Interface, AnInterruptRaisedInTheAcknowledgeFollowsAtOnce) {
  M::load({0x46FC, 0x2000, kSelf});
  m68k_set_int_ack_callback(Irq::ack);
  ASSERT_TRUE(M::run_to(M::kCode + 4));
  Irq::raise_on_ack = 5;
  m68k_set_irq(2);
  ASSERT_TRUE(M::run_to(M::handler(29)));
  EXPECT_EQ(M::stacked32(2), M::handler(26)) << "level 5 preempts before level 2's first instruction";
}

TEST_P(Interface, RegistersReadFromASavedContext) {
  M::load({0x7005, kSelf});  // MOVEQ #5,D0
  m68k_execute(1);
  std::vector<uint8_t> saved(m68k_context_size());
  EXPECT_EQ(m68k_get_context(saved.data()), saved.size());
  m68k_set_reg(M68K_REG_D0, 9);
  EXPECT_EQ(m68k_get_reg(saved.data(), M68K_REG_D0), 5u);
  EXPECT_EQ(m68k_get_reg(saved.data(), M68K_REG_PC), M::kCode + 2);
  EXPECT_EQ(m68k_get_reg(saved.data(), M68K_REG_SR), 0x2700u);
  EXPECT_EQ(m68k_get_reg(nullptr, M68K_REG_D0), 9u);
}

TEST_P(Interface, SettingSrSwitchesTheStackPointer) {
  EXPECT_EQ(M::sp(), M::kStack);
  m68k_set_reg(M68K_REG_SR, 0x0000);
  m68k_set_reg(M68K_REG_A7, 0x5000);
  m68k_set_reg(M68K_REG_SR, 0x2000);
  EXPECT_EQ(M::sp(), M::kStack);
  m68k_set_reg(M68K_REG_SR, 0x0000);
  EXPECT_EQ(M::sp(), 0x5000u);
}

TEST_P(Interface, AddressesReachTheBusAsTwentyFourBits) {
  // MOVE.W D0,($FF002000).L
  M::load({0x7042, 0x33C0, 0xFF00, 0x2000, kSelf});
  ASSERT_TRUE(M::run_to(M::kCode + 8));
  EXPECT_EQ(flat_memory::peek16(0x2000), 0x42u);
}

INSTANTIATE_TEST_SUITE_P(BothCpus, Interface, ::testing::Values(k000, k020),
                         [](const auto &p) { return p.param == k000 ? "68000" : "68020"; });

// Two CPUs share the interpreter by swapping contexts, as the board does.
TEST(Contexts, SwappedBackAndForthEachKeepsItsState) {
  static int acks_main, acks_sound;
  acks_main = acks_sound = 0;
  M m(k020);
  // Main CPU at kCode: MOVEQ #1,D0 then ADDQ.L #1,D0 forever.
  M::load({0x7001, 0x5280, 0x60FC});
  m68k_set_int_ack_callback([](int) -> uint32_t { return ++acks_main, M68K_INT_ACK_AUTOVECTOR; });
  std::vector<uint8_t> main_ctx(m68k_context_size()), sound_ctx(m68k_context_size(), 0);

  // The sound CPU's context starts zero-filled, as the board allocates it.
  m68k_get_context(main_ctx.data());
  m68k_set_context(sound_ctx.data());
  m68k_init();
  m68k_set_cpu_type(k000);
  m68k_set_int_ack_callback([](int) -> uint32_t { return ++acks_sound, M68K_INT_ACK_AUTOVECTOR; });
  m68k_set_reg(M68K_REG_A7, 0x9000);
  m68k_set_reg(M68K_REG_PC, 0x10100);
  M::load({0x7464, 0x5382, 0x60FC}, 0x10100);  // MOVEQ #100,D2 then SUBQ.L #1,D2 forever
  m68k_get_context(sound_ctx.data());
  m68k_set_context(main_ctx.data());

  m68k_set_irq(3);  // pending on the main CPU, masked by its SR of $2700
  uint32_t main_d0 = 0, sound_d2 = 100;
  for (int round = 0; round < 5; round++) {
    m68k_execute(50);
    EXPECT_GT(M::reg(0), main_d0);
    main_d0 = M::reg(0);
    m68k_get_context(main_ctx.data());
    m68k_set_context(sound_ctx.data());
    EXPECT_EQ(M::reg(0), 0u) << "the sound CPU's own registers";
    m68k_execute(50);
    EXPECT_LT(M::reg(2), sound_d2);
    sound_d2 = M::reg(2);
    m68k_get_context(sound_ctx.data());
    m68k_set_context(main_ctx.data());
  }
  EXPECT_EQ(acks_main + acks_sound, 0);
  m68k_set_reg(M68K_REG_SR, 0x2000);  // the main CPU lowers its mask
  m68k_execute(1);
  EXPECT_EQ(M::pc(), M::handler(27)) << "its pending level survived the swaps";
  EXPECT_EQ(acks_main, 1);
  EXPECT_EQ(acks_sound, 0);
}

}  // namespace
