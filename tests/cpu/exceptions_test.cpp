// Exception processing on both CPU types: the instruction traps and their
// frames, address errors, double faults, interrupts, STOP, RESET, trace and
// the 68020's RTE formats, master stack and VBR.
#include <gtest/gtest.h>

#include <vector>

#include "cpu/m68k.h"
#include "cpu/m68k_core.h"
#include "tests/cpu/test_machine.h"

namespace {

using M = TestMachine;
constexpr unsigned k000 = M68K_CPU_TYPE_68000;
constexpr unsigned k020 = M68K_CPU_TYPE_68EC020;

// kSelf is a short branch to itself (displacement -2). Programs end with it so that the CPU idles
// at a known address for as long as a slice lasts.
constexpr uint16_t kNop = 0x4E71, kRte = 0x4E73, kSelf = 0x60FE;
// Both take their value from the word that follows the opcode.
constexpr uint16_t kMoveToSr = 0x46FC, kMoveToCcr = 0x44FC;

// ---------------------------------------------------------------------------
// Exceptions raised by one instruction

enum class Stacked { next, self };  // pc after the instruction, or its own

// A single trap to provoke. The setup words leave the registers or flags that the instruction
// needs, and the remaining fields say what must be on the stack once the handler is entered.
struct TrapCase {
  const char *name;
  std::vector<uint16_t> setup;  // runs first, in supervisor mode
  bool user;                    // then the instruction runs in user mode
  std::vector<uint16_t> instr;
  int vector;
  Stacked stacked;
  unsigned format_020;  // 0, or 2 with the instruction's address
  bool on_000 = true;   // the 68000 takes it too
};

// In the setups 0x72xx is MOVEQ to D1 and 0x70xx MOVEQ to D0, so the divides compute 5 / 0 and the
// CHKs test -1 or 6 against a bound of 5. TRAP #5 goes to vector 32 + 5 = 37.
const TrapCase kTraps[] = {
    {"divu_by_zero", {0x7200, 0x7005}, false, {0x80C1}, 5, Stacked::next, 2},
    {"divs_by_zero", {0x7200, 0x7005}, false, {0x81C1}, 5, Stacked::next, 2},
    {"chk_negative", {0x7205, 0x70FF}, false, {0x4181}, 6, Stacked::next, 2},
    {"chk_above_bound", {0x7205, 0x7006}, false, {0x4181}, 6, Stacked::next, 2},
    {"chk_long_above_bound", {0x7205, 0x7006}, false, {0x4101}, 6, Stacked::next, 2, false},
    {"trap_5", {}, false, {0x4E45}, 37, Stacked::next, 0},
    {"trapv_with_v", {kMoveToCcr, 0x0002}, false, {0x4E76}, 7, Stacked::next, 2},
    {"illegal", {}, false, {0x4AFC}, 4, Stacked::self, 0},
    {"line_a", {}, false, {0xA123}, 10, Stacked::self, 0},
    {"line_f", {}, false, {0xF200, 0x0000}, 11, Stacked::self, 0},
    {"move_to_sr_in_user_mode", {}, true, {kMoveToSr, 0x2700}, 8, Stacked::self, 0},
    {"rte_in_user_mode", {}, true, {kRte}, 8, Stacked::self, 0},
    {"move_from_sr_in_user_mode", {}, true, {0x40C0}, 8, Stacked::self, 0, false},
};

struct TrapRun {
  TrapCase c;
  unsigned type;
};

// Gives one run for each CPU type; a case with on_000 false runs on the 68020 alone, because the
// 68000 lacks the instruction or lets it pass in user mode.
std::vector<TrapRun> trap_runs() {
  std::vector<TrapRun> runs;
  for (const TrapCase &c : kTraps) {
    if (c.on_000) runs.push_back({c, k000});
    runs.push_back({c, k020});
  }
  return runs;
}

class Traps : public ::testing::TestWithParam<TrapRun> {};

TEST_P(Traps, StackTheFrameAndEnterTheHandler) {
  const auto &[c, type] = GetParam();
  M m(type);
  std::vector<uint16_t> program = c.setup;
  program.insert(program.end(), c.instr.begin(), c.instr.end());
  program.push_back(kSelf);
  // The address of the instruction under test: with two setup words it is kCode + 4.
  uint32_t at = M::kCode + 2 * uint32_t(c.setup.size());
  for (size_t i = 0; i < program.size(); i++) flat_memory::poke16(M::kCode + 2 * uint32_t(i), program[i]);
  ASSERT_TRUE(M::run_to(at));
  if (c.user) {
    // SR goes first. Clearing the supervisor bit makes A7 the user stack pointer, so the next line
    // leaves the supervisor stack at kStack, where the frame is expected.
    m68k_set_reg(M68K_REG_SR, 0x0000);
    m68k_set_reg(M68K_REG_A7, 0x6000);
  }
  uint16_t sr_before = uint16_t(M::sr());

  ASSERT_TRUE(M::run_to(M::handler(c.vector), 400)) << "pc " << std::hex << M::pc();
  EXPECT_EQ(M::sr() & 0xE000, 0x2000u) << "supervisor, not traced";
  // Just the upper byte is compared, since the trapping instruction may have changed the condition
  // codes in the lower one.
  EXPECT_EQ(M::stacked16(0) & 0xFF00, sr_before & 0xFF00u);
  uint32_t next = at + 2 * uint32_t(c.instr.size());
  EXPECT_EQ(M::stacked32(2), c.stacked == Stacked::next ? next : at);
  if (type == k020) {
    // The 68000's frame is SR and pc, 6 bytes. The 68020 adds a word with the format in its top
    // four bits and the vector's offset below: format 2 with vector 5 gives 0x2014. Format 2 also
    // holds the instruction's address at offset 8, which makes 12 bytes.
    EXPECT_EQ(M::stacked16(6), c.format_020 << 12 | uint32_t(c.vector) * 4);
    if (c.format_020 == 2) {
      EXPECT_EQ(M::stacked32(8), at);
    }
    EXPECT_EQ(M::sp(), M::kStack - (c.format_020 == 2 ? 12 : 8));
  } else {
    EXPECT_EQ(M::sp(), M::kStack - 6);
  }
}

INSTANTIATE_TEST_SUITE_P(BothCpus, Traps, ::testing::ValuesIn(trap_runs()), [](const auto &p) {
  return std::string(p.param.c.name) + (p.param.type == k000 ? "_68000" : "_68020");
});

// The 68020's exceptions that read the instruction's own address, met in the
// middle of a slice: the instructions before it ran in the same chain.
TEST(Traps020, StackTheInstructionsAddressInTheMiddleOfASlice) {
  struct Case {
    const char *name;
    std::vector<uint16_t> instr;  // D1 = 0, D0 = 5, A0 points at a zero long
    int vector;
    Stacked stacked;
    unsigned format;
  };
  // The last three use an extension word of 0x0100: bit 8 selects the full format, and the base
  // displacement size of 0 is reserved. They must be refused as illegal instructions, with their
  // own address stacked.
  const Case cases[] = {
      {"divu_by_zero", {0x80C1}, 5, Stacked::next, 2},
      {"divs_by_zero", {0x81C1}, 5, Stacked::next, 2},
      {"divu_by_zero_in_memory", {0x80D0}, 5, Stacked::next, 2},
      {"divu_long_by_zero", {0x4C41, 0x0000}, 5, Stacked::next, 2},
      {"divs_long_by_zero_indexed", {0x4C70, 0x0800, 0x1000}, 5, Stacked::next, 2},
      {"lea_reserved_full_index", {0x43F0, 0x0100}, 4, Stacked::self, 0},
      {"move_reserved_full_index", {0x2030, 0x0100}, 4, Stacked::self, 0},
      {"move_reserved_full_pc_index", {0x203B, 0x0100}, 4, Stacked::self, 0},
  };
  // MOVEQ #0,D1; MOVEQ #5,D0; LEA $3000,A0; NOP.
  const std::vector<uint16_t> setup = {0x7200, 0x7005, 0x41F9, 0x0000, 0x3000, kNop};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    M m(k020);
    std::vector<uint16_t> program = setup;
    program.insert(program.end(), c.instr.begin(), c.instr.end());
    program.push_back(kSelf);
    for (size_t i = 0; i < program.size(); i++) flat_memory::poke16(M::kCode + 2 * uint32_t(i), program[i]);
    const uint32_t at = M::kCode + 2 * uint32_t(setup.size());
    // A single call runs the setup and the instruction together. Stopping first at its address, as
    // the test above does, would start a new slice there and miss the case.
    m68k_execute(400);
    ASSERT_EQ(M::pc(), M::handler(c.vector));
    EXPECT_EQ(M::stacked32(2), c.stacked == Stacked::next ? at + 2 * uint32_t(c.instr.size()) : at);
    EXPECT_EQ(M::stacked16(6), c.format << 12 | uint32_t(c.vector) * 4);
    if (c.format == 2) {
      EXPECT_EQ(M::stacked32(8), at);
    }
  }
}

// MOVE from SR is allowed in user mode on the 68000 only.
TEST(Privilege, MoveFromSrIsUnprivilegedOnThe68000) {
  M m(k000);
  M::load({0x40C0, kSelf});
  // User mode with X, Z and C set, a pattern that can be recognised in D0.
  m68k_set_reg(M68K_REG_SR, 0x0015);
  m68k_set_reg(M68K_REG_A7, 0x6000);
  ASSERT_TRUE(M::run_to(M::kCode + 2));
  // The instruction stores a word, so the upper half of D0 is left out of the comparison.
  EXPECT_EQ(M::reg(0) & 0xFFFF, 0x0015u);
}

// ---------------------------------------------------------------------------
// Address errors

// MOVE.W (A0),D0 with A0 = 0x2001.
const std::initializer_list<uint16_t> kOddWordRead = {0x207C, 0x0000, 0x2001, 0x3010, kSelf};

TEST(AddressError, The68000StacksTheGroupZeroFrame) {
  M m(k000);
  M::load(kOddWordRead);
  ASSERT_TRUE(M::run_to(M::handler(3)));
  // The 14 bytes are a status word, the access address, the opcode, SR and pc.
  EXPECT_EQ(M::sp(), M::kStack - 14);
  // The low five bits of the opcode give way to the access type: 0x3010 becomes 0x3000, plus 0x10
  // for a read and 5 for supervisor data.
  EXPECT_EQ(M::stacked16(0), 0x3015u) << "opcode bits, read, supervisor data";
  EXPECT_EQ(M::stacked32(2), 0x2001u) << "access address";
  EXPECT_EQ(M::stacked16(6), 0x3010u) << "instruction";
  EXPECT_EQ(M::stacked16(8) & 0xFF00, 0x2700u);
  EXPECT_EQ(M::stacked32(10), M::kCode + 8) << "pc after the opcode";
}

TEST(AddressError, The68020ReadsUnalignedData) {
  M m(k020);
  M::load(kOddWordRead);
  // Memory from 0x2000 now reads 12 AB CD 34, so a word taken at 0x2001 is 0xABCD. Rounding the
  // address down would give 0x12AB.
  flat_memory::poke16(0x2000, 0x12AB);
  flat_memory::poke16(0x2002, 0xCD34);
  ASSERT_TRUE(M::run_to(M::kCode + 8));
  EXPECT_EQ(M::reg(0) & 0xFFFF, 0xABCDu);
}

TEST(AddressError, The68020FaultsOnAnOddInstructionAddress) {
  struct Case {
    const char *name;
    std::initializer_list<uint16_t> program;
    uint32_t target;
    uint32_t pushed;  // bytes the instruction stacked before the fault
  };
  // Displacements count from the address just after the opcode word: 0x6021 at kCode goes to kCode
  // + 2 + 0x21. BSR has already pushed its 4-byte return address when the odd target is noticed,
  // so its frame lies that much lower.
  const Case cases[] = {
      {"JMP (A0)", {0x207C, 0x0000, 0x2001, 0x4ED0}, 0x2001, 0},  // after MOVEA.L #$2001,A0
      {"BRA.B", {0x6021}, M::kCode + 0x23, 0},
      {"BNE.B taken", {0x7001, 0x66DF}, M::kCode + 4 - 0x21, 0},  // after MOVEQ #1,D0
      {"BSR.B", {0x6105}, M::kCode + 7, 4},
      {"BRA.W", {0x6000, 0x0011}, M::kCode + 0x13, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    M m(k020);
    M::load(c.program);
    // One slice: between slices the execute loop's own test of the pc
    // would catch an odd target the handler let through.
    m68k_execute(200);
    ASSERT_EQ(M::pc(), M::handler(3));
    // The short bus fault frame is 32 bytes and sits below whatever the instruction had pushed.
    EXPECT_EQ(M::sp(), M::kStack - c.pushed - 32);
    EXPECT_EQ(M::stacked16(6), 0xA000u | 3 * 4) << "short bus fault frame";
    EXPECT_EQ(M::stacked32(16), c.target) << "fault address";
  }
}

TEST(AddressError, AFaultWhileStackingItsFrameHaltsUntilReset) {
  M m(k000);
  // MOVEA.L #$7FFF,A7, then the odd read: its frame would go to an odd SSP.
  M::load({0x2E7C, 0x0000, 0x7FFF, 0x207C, 0x0000, 0x2001, 0x3010, kSelf});
  // Two 6-byte MOVEA.L instructions have run, so the odd read comes next.
  ASSERT_TRUE(M::run_to(M::kCode + 12));
  // The smallest slice still completes the instruction and both faults. The first fault cannot
  // store its frame at the odd stack address, which faults again and halts the CPU.
  m68k_execute(1);
  uint32_t halted_at = M::pc();
  EXPECT_EQ(m68k_execute(500), 500) << "a halted CPU uses up the slice";
  EXPECT_EQ(M::pc(), halted_at);
  // The reset is what ends the halt: pc is back at the start of the program and instructions run
  // again.
  m68k_pulse_reset();
  EXPECT_EQ(M::pc(), M::kCode);
  EXPECT_TRUE(M::run_to(M::kCode + 6));
}

// ---------------------------------------------------------------------------
// Interrupts

struct Ack {
  // The callback is a plain function without a context argument, so its settings and its log are
  // static. They outlive a test, and start() therefore resets them.
  static inline std::vector<int> levels;
  static inline uint32_t answer = M68K_INT_ACK_AUTOVECTOR;
  static inline bool clear_level = false;
  static uint32_t callback(int level) {
    levels.push_back(level);
    // Stands for a device that withdraws its request as soon as it is acknowledged.
    if (clear_level) m68k_set_irq(0);
    return answer;
  }
};

class Interrupts : public ::testing::TestWithParam<unsigned> {
 protected:
  // The program lowers the mask to `mask` and idles at kCode + 4.
  void start(unsigned mask) {
    m_ = std::make_unique<M>(GetParam());
    Ack::levels.clear();
    Ack::answer = M68K_INT_ACK_AUTOVECTOR;
    Ack::clear_level = false;
    m68k_set_int_ack_callback(Ack::callback);
    // The mask goes into bits 8 to 10 and the supervisor bit stays set: a mask of 3 loads 0x2300.
    M::load({kMoveToSr, uint16_t(0x2000 | mask << 8), kSelf});
    ASSERT_TRUE(M::run_to(idle));
  }
  static constexpr uint32_t idle = M::kCode + 4;
  std::unique_ptr<M> m_;
};

TEST_P(Interrupts, LevelsAtOrBelowTheMaskWait) {
  start(3);
  // A level equal to the mask must wait, without even an acknowledge; 4 is the first level above
  // it.
  m68k_set_irq(3);
  m68k_execute(200);
  EXPECT_EQ(M::pc(), idle);
  EXPECT_TRUE(Ack::levels.empty());
  m68k_set_irq(4);
  ASSERT_TRUE(M::run_to(M::handler(24 + 4)));
  EXPECT_EQ(Ack::levels, std::vector<int>{4});
  EXPECT_EQ(M::sr() & 0x0700, 0x0400u) << "mask raised to the level";
  EXPECT_EQ(M::stacked32(2), idle);
}

TEST_P(Interrupts, TheAcknowledgeChoosesTheVector) {
  // With level 2 the autovector answer leads to 24 + 2 = 26, a number is used as the vector
  // itself, and the spurious answer leads to vector 24 whatever the level.
  const struct {
    uint32_t answer;
    int vector;
  } cases[] = {{M68K_INT_ACK_AUTOVECTOR, 24 + 2}, {0x40, 0x40}, {M68K_INT_ACK_SPURIOUS, 24}};
  for (const auto &c : cases) {
    start(0);
    Ack::answer = c.answer;
    m68k_set_irq(2);
    EXPECT_TRUE(M::run_to(M::handler(c.vector))) << "answer " << std::hex << c.answer;
    if (GetParam() == k020) {
      EXPECT_EQ(M::stacked16(6), uint32_t(c.vector) * 4);
    }
  }
}

TEST_P(Interrupts, AHigherLevelInterruptsAHandler) {
  start(0);
  m68k_set_irq(2);
  ASSERT_TRUE(M::run_to(M::handler(26)));
  m68k_set_irq(5);
  ASSERT_TRUE(M::run_to(M::handler(29)));
  // The second frame returns into the first handler, and its saved SR still carries mask 2, so
  // finishing level 5 would bring back the state of level 2.
  EXPECT_EQ(M::stacked32(2), M::handler(26));
  EXPECT_EQ(M::stacked16(0) & 0x0700, 0x0200u);
}

TEST_P(Interrupts, LevelSevenIsTakenOncePerRiseWhateverTheMask) {
  start(7);
  // Level 7 gets through even a mask of 7. It is taken on the rise to 7 and not for as long as it
  // stays there, since no mask could hold back a repeat.
  m68k_set_irq(7);
  ASSERT_TRUE(M::run_to(M::handler(31)));
  m68k_execute(200);
  EXPECT_EQ(Ack::levels.size(), 1u) << "still 7 with mask 7: no new edge";
  // Dropping the level and raising it again makes a new rise, hence the second acknowledge.
  m68k_set_irq(0);
  m68k_set_irq(7);
  m68k_execute(200);
  EXPECT_EQ(Ack::levels.size(), 2u);
}

TEST_P(Interrupts, AnAcknowledgeThatClearsTheLevelLetsRteReturn) {
  start(0);
  flat_memory::poke16(M::handler(26), kRte);
  // If the request stayed up, RTE would restore mask 0 and level 2 would be taken again at once,
  // so the program would never get back to idling.
  Ack::clear_level = true;
  m68k_set_irq(2);
  m68k_execute(300);
  EXPECT_EQ(Ack::levels.size(), 1u);
  EXPECT_EQ(M::pc(), idle);
  EXPECT_EQ(M::sp(), M::kStack);
}

TEST_P(Interrupts, StopWaitsForAnInterrupt) {
  M m(GetParam());
  // STOP loads SR with its operand, here supervisor mode and mask 0, so level 1 is enough to wake
  // the CPU. The pc stacked then is that of the instruction after STOP, at kCode + 4.
  M::load({0x4E72, 0x2000, kSelf});  // STOP #$2000
  EXPECT_EQ(m68k_execute(1000), 1000);
  EXPECT_EQ(M::pc(), M::kCode + 4);
  EXPECT_EQ(m68k_execute(1000), 1000) << "stopped: the whole slice again";
  EXPECT_EQ(M::pc(), M::kCode + 4);
  m68k_set_irq(1);
  ASSERT_TRUE(M::run_to(M::handler(25)));
  EXPECT_EQ(M::stacked32(2), M::kCode + 4);
}

INSTANTIATE_TEST_SUITE_P(BothCpus, Interrupts, ::testing::Values(k000, k020),
                         [](const auto &p) { return p.param == k000 ? "68000" : "68020"; });

TEST(Interrupts020, WithTheMasterStackTheHandlerRunsOnTheInterruptStack) {
  M m(k020);
  // The master stack pointer has to be in place before the program sets M, because A7 is taken
  // from it from then on.
  m68k::cpu.msp = 0x7000;
  M::load({kMoveToSr, 0x3000, kSelf});  // S and M: onto the master stack
  flat_memory::poke16(M::handler(27), kRte);
  ASSERT_TRUE(M::run_to(M::kCode + 4));
  ASSERT_EQ(M::sp(), 0x7000u);
  m68k_set_irq(3);
  // This slice is long enough to take the interrupt but not to go on to the handler's RTE, so both
  // stacks can be examined.
  m68k_execute(1);
  ASSERT_EQ(M::pc(), M::handler(27));
  EXPECT_EQ(M::sr() & 0x3000, 0x2000u) << "M cleared in the handler";
  EXPECT_EQ(M::sp(), M::kStack - 8);
  EXPECT_EQ(M::stacked16(6), 0x1000u | 27 * 4) << "throwaway frame";
  // The 8-byte frame starts at 0x6FF8: SR there, pc at 0x6FFA and the format word at 0x6FFE.
  // Format 0 leaves the vector offset alone, 27 * 4 = 0x6C.
  EXPECT_EQ(flat_memory::peek16(0x7000 - 2), 27u * 4) << "format 0 frame on the master stack";
  EXPECT_EQ(flat_memory::peek32(0x7000 - 6), M::kCode + 4);
  m68k_set_irq(0);
  // The throwaway frame gives back an SR with M set, which makes the master stack current again;
  // the return address is then taken from the frame there.
  m68k_execute(1);  // RTE through both frames
  EXPECT_EQ(M::pc(), M::kCode + 4);
  EXPECT_EQ(M::sr() & 0x3700, 0x3000u);
  EXPECT_EQ(M::sp(), 0x7000u);
  EXPECT_EQ(m68k::cpu.isp, M::kStack);
}

// ---------------------------------------------------------------------------
// RESET, trace, RTE formats, VBR

TEST(Reset, TheInstructionIsPrivilegedAndOtherwiseGoesOn) {
  for (unsigned type : {k000, k020}) {
    M m(type);
    M::load({0x4E70, kSelf});
    EXPECT_TRUE(M::run_to(M::kCode + 2)) << type;
    // The reset brings the CPU back to the start of the program in supervisor mode; the next line
    // drops it to user mode, so the same instruction now ends in vector 8.
    m68k_pulse_reset();
    m68k_set_reg(M68K_REG_SR, 0x0000);
    EXPECT_TRUE(M::run_to(M::handler(8))) << type;
  }
}

TEST(Trace, EveryInstructionAfterTheOneThatSetsT1) {
  for (unsigned type : {k000, k020}) {
    M m(type);
    // 0xA700 is T1, the supervisor bit and mask 7.
    M::load({kMoveToSr, 0xA700, kNop, kSelf});
    ASSERT_TRUE(M::run_to(M::kCode + 4)) << "the MOVE itself is not traced";
    m68k_execute(1);
    ASSERT_EQ(M::pc(), M::handler(9)) << type;
    // The pc is that of the instruction after the traced NOP. The 68020's format 2 frame also
    // gives the address of the NOP itself, at offset 8.
    EXPECT_EQ(M::stacked32(2), M::kCode + 6);
    EXPECT_EQ(M::stacked16(0) & 0x8000, 0x8000u);
    if (type == k020) {
      EXPECT_EQ(M::stacked16(6), 0x2000u | 9 * 4);
      EXPECT_EQ(M::stacked32(8), M::kCode + 4);
    }
  }
}

TEST(Trace, ATrapIsProcessedFirstAndItsHandlerIsWhereTraceReturns) {
  M m(k000);
  M::load({kMoveToSr, 0xA700, 0x4E40, kSelf});  // TRAP #0 under trace
  ASSERT_TRUE(M::run_to(M::kCode + 4));
  m68k_execute(1);
  ASSERT_EQ(M::pc(), M::handler(9));
  // TRAP #0 stacks its frame first and sets pc to its handler; the trace then stacks that pc.
  // Returning from the trace therefore enters the trap handler, whose own 6-byte frame lies just
  // underneath.
  EXPECT_EQ(M::stacked32(2), M::handler(32));
  EXPECT_EQ(M::stacked32(6 + 2), M::kCode + 6) << "the TRAP frame below";
}

TEST(Trace, T0TracesOnlyChangesOfFlow) {
  M m(k020);
  // 0x6700 is T0, the supervisor bit and mask 7. The branch sits at kCode + 6 and jumps to kCode +
  // 8 + 2, over the second NOP.
  M::load({kMoveToSr, 0x6700, kNop, 0x6002, kNop, kSelf});  // T0; NOP; BRA.S +2
  ASSERT_TRUE(M::run_to(M::kCode + 4));
  m68k_execute(1);
  EXPECT_EQ(M::pc(), M::kCode + 6) << "NOP not traced";
  m68k_execute(1);
  ASSERT_EQ(M::pc(), M::handler(9));
  EXPECT_EQ(M::stacked32(2), M::kCode + 10);
  EXPECT_EQ(M::stacked32(8), M::kCode + 6);
}

class RteFormats : public ::testing::Test {
 protected:
  // RTE at kCode with a frame of the given format at kStack - size.
  void rte_from(unsigned format, uint32_t size) {
    m_ = std::make_unique<M>(k020);
    M::load({kRte});
    // The stack pointer is lowered by the full size of the frame, so an RTE that pops the right
    // number of bytes ends exactly at kStack. The words common to every format are filled in; the
    // rest of a longer frame is left as it is.
    uint32_t sp = M::kStack - size;
    m68k_set_reg(M68K_REG_A7, sp);
    // Supervisor mode, mask 7 and Z set: a value that shows SR really came from the frame.
    flat_memory::poke16(sp, 0x2704);
    flat_memory::poke32(sp + 2, 0x3000);
    flat_memory::poke16(sp + 6, format << 12 | 5 * 4);
    m68k_execute(1);
  }
  std::unique_ptr<M> m_;
};

TEST_F(RteFormats, KnownFormatsPopTheirSize) {
  const struct {
    unsigned format;
    uint32_t size;
  } formats[] = {{0x0, 8}, {0x2, 12}, {0x9, 20}, {0xA, 32}, {0xB, 92}};
  for (const auto &f : formats) {
    rte_from(f.format, f.size);
    EXPECT_EQ(M::pc(), 0x3000u) << f.format;
    EXPECT_EQ(M::sr(), 0x2704u) << f.format;
    EXPECT_EQ(M::sp(), M::kStack) << f.format;
  }
}

TEST_F(RteFormats, AnUnknownFormatIsAFormatError) {
  rte_from(0x5, 8);
  ASSERT_EQ(M::pc(), M::handler(14));
  // The pc saved is that of the RTE, not the 0x3000 from the frame it refused.
  EXPECT_EQ(M::stacked32(2), M::kCode) << "the RTE itself";
}

TEST(Vbr, The68020TakesVectorsThroughIt) {
  M m(k020);
  constexpr uint32_t table = 0x20000, handler = 0x21000;
  // TRAP #0 is vector 32, so its entry lies at 0x20000 + 0x80. No other vector is filled in, and
  // reaching this handler shows that the entry was read from the moved table.
  flat_memory::poke32(table + 32 * 4, handler);
  flat_memory::poke16(handler, kSelf);
  m68k::cpu.vbr = table;
  M::load({0x4E40});
  EXPECT_TRUE(M::run_to(handler));
}

}  // namespace
