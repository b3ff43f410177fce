// Program flow: Bcc, BRA, BSR, DBcc, Scc, JMP, JSR, RTS and RTR.
#include <utility>

#include "cpu/m68k_core.h"
#include "cpu/m68k_ops.h"

namespace m68k::M68K_VARIANT {
namespace {

// Where a Bcc/BSR's displacement is: in the opcode's low byte, in the word
// after the opcode (low byte 0) or, on the 68020, in the long after it (low
// byte 0xFF). Each form has a handler of its own; the byte form has two,
// since an even displacement cannot give an odd target.
enum class Disp { Byte, EvenByte, Word, Long };
constexpr Disp disp_of(unsigned op) {
  if ((op & 0xFF) == 0) return Disp::Word;
  if ((op & 0xFF) == 0xFF && is_020()) return Disp::Long;
  return op & 1 ? Disp::Byte : Disp::EvenByte;
}
// The branch's target, relative to the word after the opcode. That word's
// address is taken from the pc after the displacement's fetch, so that
// nothing need be kept across the fetch's call when it leaves the page.
template <Disp D>
M68K_HOT uint32_t branch_target(uint16_t op, ChainState &s) {
  if constexpr (D == Disp::Word) {
    const uint32_t disp = sext(s.fetch16(), 2);
    return s.pc - 2 + disp;
  }
  if constexpr (D == Disp::Long) {
    const uint32_t disp = s.fetch32();
    return s.pc - 4 + disp;
  }
  return s.pc + uint32_t(int32_t(int8_t(op)));
}

// 68000 cycles of Bcc (not taken with a byte displacement) and of a taken
// branch.
constexpr int kBccCycles = 8;
constexpr int kTakenBranchCycles = 10;

// 68000 cycles of JMP by mode; JSR takes 8 more.
constexpr int jmp_cycles(int m) {
  switch (m) {
    case M_AI: return 8;
    case M_DI: case M_AW: case M_PCDI: return 10;
    case M_AL: return 12;
    default: return 14;
  }
}


// The 68000 faults on an odd target before anything of the instruction is
// stored, except where a handler calls this later; stacked_pc is what it
// then stacks, cycles_before the cycles it has spent.
inline void check_target(uint32_t target, uint32_t stacked_pc, int cycles_before = kCyclesAsCharged) {
  if ((target & 1) && !is_020()) address_fault(target, false, ACC_PROGRAM, stacked_pc, cpu.ir, cycles_before);
}

// check_target on the chain's state, for opcode op: the chain leaves the
// opcode to the handlers that fault.
M68K_HOT void check_target(ChainState &s, uint16_t op, uint32_t target, uint32_t stacked_pc,
                           int cycles_before = kCyclesAsCharged) {
  if ((target & 1) && !is_020()) {
    s.spill();
    cpu.ir = op;
    address_fault(target, false, ACC_PROGRAM, stacked_pc, op, cycles_before);
  }
}

// check_target and the jump of a branch with displacement form D.
template <Disp D>
M68K_HOT void branch_to(ChainState &s, uint16_t op, uint32_t target, uint32_t stacked_pc,
                        int cycles_before = kCyclesAsCharged) {
  if constexpr (D == Disp::EvenByte) {
    s.jump_even(target);
  } else {
    check_target(s, op, target, stacked_pc, cycles_before);
    s.jump(target);
  }
}

template <unsigned CC, Disp D>
M68K_HOT void op_bcc(uint16_t op, ChainState &s) {
  if (test_cond(CC)) {
    const uint32_t after_opcode = s.pc;
    branch_to<D>(s, op, branch_target<D>(op, s), after_opcode, kTakenBranchCycles);
    s.charge(kTakenBranchCycles - kBccCycles);
  } else if constexpr (D == Disp::Word || D == Disp::Long) {
    s.pc += D == Disp::Word ? 2 : 4;
    s.charge(4);
  }
}

template <Disp D>
M68K_HOT void op_bsr(uint16_t op, ChainState &s) {
  const uint32_t target = branch_target<D>(op, s);
  push_on(op, s.pc, s);
  branch_to<D>(s, op, target, target);
}

// Bcc's handler (BSR's for condition 1) for the displacement of opcode op.
template <unsigned CC, Disp D>
constexpr OpEntry branch_entry_of() {
  if constexpr (CC == 1) return chained_on_state<op_bsr<D>>;
  else return chained_on_state<op_bcc<CC, D>>;
}
template <unsigned CC>
OpEntry branch_entry(unsigned op) {
  switch (disp_of(op)) {
    case Disp::Byte: return branch_entry_of<CC, Disp::Byte>();
    case Disp::EvenByte: return branch_entry_of<CC, Disp::EvenByte>();
    case Disp::Word: return branch_entry_of<CC, Disp::Word>();
    default: return branch_entry_of<CC, Disp::Long>();
  }
}

// Inlined into its threaded forms, as it closes most loops.
template <unsigned CC>
M68K_HOT void op_dbcc(uint16_t op, ChainState &s) {
  const uint32_t disp = sext(s.fetch16(), 2);
  const uint32_t base = s.pc - 2;  // as in branch_target
  if (test_cond(CC)) {
    s.charge(2);
    return;
  }
  uint32_t &d = dreg(op);
  uint32_t count = (d - 1) & 0xFFFF;
  if (count != 0xFFFF) check_target(s, op, base + disp, s.pc);
  d = (d & 0xFFFF0000) | count;
  if (count != 0xFFFF) s.jump(base + disp);
  else s.charge(4);
}

// The 68000 reads the byte before it writes it, as CLR does.
template <unsigned CC>
struct Scc {
  template <int S, int M>
  static void run(uint16_t op) {
    uint32_t v = test_cond(CC) ? 0xFF : 0;
    if constexpr (M == M_D) {
      set_dreg<1>(op, v);
      if (v) charge(2);
    } else if (is_020()) {
      write8(ea_addr<M, 1>(op), v);
    } else {
      modify<M, 1>(op, [v](uint32_t) { return v; });
    }
  }
  template <int S, int M>
  M68K_HOT static void run_on(uint16_t op, ChainState &s) {
    const uint32_t v = test_cond(CC) ? 0xFF : 0;
    if constexpr (M == M_D) {
      set_dreg<1>(op, v);
      if (v) s.charge(2);
    } else if (is_020()) {
      write_on<1>(op, ea_addr<M, 1>(op, s), v, s);
    } else {
      modify<M, 1>(op, s, [v](uint32_t) { return v; });
    }
  }
};

// On the chain's state the address after the opcode is the pc it starts
// with.
struct Jmp {
  template <int S, int M>
  static void run(uint16_t op) {
    uint32_t target = ea_addr<M, 4>(op);
    check_target(target, cpu.ppc + 2);
    jump(target);
  }
  template <int S, int M>
  M68K_HOT static void run_on(uint16_t op, ChainState &s) {
    const uint32_t after_opcode = s.pc;
    const uint32_t target = ea_addr<M, 4>(op, s);
    check_target(s, op, target, after_opcode);
    s.jump(target);
  }
};

struct Jsr {
  template <int S, int M>
  static void run(uint16_t op) {
    uint32_t target = ea_addr<M, 4>(op);
    check_target(target, cpu.pc, jmp_cycles(M));
    push32(cpu.pc);
    jump(target);
  }
  template <int S, int M>
  M68K_HOT static void run_on(uint16_t op, ChainState &s) {
    const uint32_t target = ea_addr<M, 4>(op, s);
    check_target(s, op, target, s.pc, jmp_cycles(M));
    push_on(op, s.pc, s);
    jump_on(op, target, s);
  }
};

M68K_HOT void op_rts(uint16_t op, ChainState &s) { jump_on(op, pop_on(op, s), s); }

void op_rtr(uint16_t) {
  set_ccr(uint8_t(pop16()));
  jump(pop32());
}

template <unsigned CC>
void install_cc(OpTable &t) {
  for (unsigned d = 0; d < 256; d++) {
    const unsigned op = 0x6000 | CC << 8 | d;
    put(t, op, branch_entry<CC>(op), CC == 1 ? 18 : kBccCycles);
  }
  for (unsigned r = 0; r < 8; r++) put(t, 0x50C8 | CC << 8 | r, by_register_of<op_dbcc<CC>, 0x50C8 | CC << 8, 0>(r), 10);
  for (unsigned ea = 0; ea < 64; ea++) {
    int m = ea_mode(ea >> 3, ea & 7);
    if (m_data_alterable(m)) put(t, 0x50C0 | CC << 8 | ea, pick_on_state<Scc<CC>>(1, m), m == M_D ? 4 : 8 + ea_cycles(m, 1));
  }
}

template <unsigned... CC>
void install_all_cc(OpTable &t, std::integer_sequence<unsigned, CC...>) {
  (install_cc<CC>(t), ...);
}

}  // namespace

void install_flow(OpTable &t) {
  install_all_cc(t, std::make_integer_sequence<unsigned, 16>{});
  for (unsigned ea = 0; ea < 64; ea++) {
    int m = ea_mode(ea >> 3, ea & 7);
    if (!m_control(m)) continue;
    put(t, 0x4EC0 | ea, pick_on_state<Jmp>(4, m), jmp_cycles(m));
    // JSR (An) by register: nothing then need be kept across its push.
    put(t, 0x4E80 | ea, m == M_AI ? by_register_of<&Jsr::run_on<4, M_AI>, 0x4E90, 0>(ea) : pick_on_state<Jsr>(4, m), jmp_cycles(m) + 8);
  }
  put(t, 0x4E75, chained_on_state<op_rts>, 16);
  put(t, 0x4E77, chained<op_rtr>, 20);
}

}  // namespace m68k::M68K_VARIANT
