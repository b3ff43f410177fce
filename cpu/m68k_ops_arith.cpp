// Integer arithmetic: ADD, SUB, CMP and their A, I, Q and X forms, CMPM,
// NEG, NEGX, CLR and TST.
#include "cpu/m68k_core.h"
#include "cpu/m68k_ops.h"

namespace m68k::M68K_VARIANT {
namespace {

// Builds and fills in the integer arithmetic part of the opcode table. Handlers are templates over
// operation, size in bytes and addressing mode, so each table entry points to code with those
// choices already fixed. At run time a handler fetches its source, passes source and destination
// to a flag-setting helper, and writes back what that returns. Registers and flags live in the
// shared cpu state, while the run_on forms also carry a ChainState through their operand accesses.
// install_arith decodes each 16-bit opcode, rejects operand modes the instruction lacks, and
// stores a handler with its cycle count.
enum class Op { add, sub };

// The source comes first and subtraction yields d - s. Neg depends on this order when it passes
// its operand as s and 0 as d.
template <Op O, int S>
M68K_HOT uint32_t arith(uint32_t s, uint32_t d) {
  return O == Op::add ? add_flags<S>(s, d) : sub_flags<S>(s, d);
}

// ADD/SUB <ea>,Dn
template <Op O>
struct ToDreg : ReadsOperand<ToDreg<O>> {
  template <int S>
  static void with(uint16_t op, uint32_t s) {
    // The shift binds tighter than the mask, so this is bits 9-11. The old register value is the
    // destination operand, and set_dreg<S> stores the result at the operand size.
    unsigned r = op >> 9 & 7;
    set_dreg<S>(r, arith<O, S>(s, dreg(r)));
  }
};

// ADD/SUB Dn,<ea>
template <Op O>
struct ToEa {
  template <int S, int M>
  static void run(uint16_t op) {
    uint32_t s = dreg(op >> 9);
    modify<M, S>(op, [s](uint32_t d) { return arith<O, S>(s, d); });
  }
  template <int S, int M>
  M68K_HOT static void run_on(uint16_t op, ChainState &st) {
    const uint32_t s = dreg(op >> 9);
    modify<M, S>(op, st, [s](uint32_t d) { return arith<O, S>(s, d); });
  }
};

// ADDA/SUBA: the whole address register, no flags.
template <Op O>
struct ToAreg : ReadsOperand<ToAreg<O>> {
  template <int S>
  static void with(uint16_t op, uint32_t v) {
    // A word source is widened before use, so 0xFFFF becomes 0xFFFFFFFF and ADDA.W lowers the
    // register by 1.
    uint32_t s = sext(v, S);
    uint32_t &a = areg(op >> 9);
    a = O == Op::add ? a + s : a - s;
  }
};

struct Cmp : ReadsOperand<Cmp> {
  template <int S>
  static void with(uint16_t op, uint32_t v) {
    cmp_flags<S>(v, dreg(op >> 9));
  }
};

struct Cmpa : ReadsOperand<Cmpa> {
  template <int S>
  static void with(uint16_t op, uint32_t v) {
    // The comparison is 32 bits wide even for CMPA.W: a word of 0x8000 equals a register holding
    // 0xFFFF8000, not one holding 0x00008000.
    cmp_flags<4>(sext(v, S), areg(op >> 9));
  }
};

// ADDI/SUBI #imm,<ea>
template <Op O>
struct Immediate {
  template <int S, int M>
  static void run(uint16_t op) {
    // The immediate words come before any extension words of the destination, so they must be
    // fetched before modify works out the address.
    uint32_t s = fetch_imm<S>();
    modify<M, S, read_cycles<S>()>(op, [s](uint32_t d) { return arith<O, S>(s, d); });
  }
  template <int S, int M>
  M68K_HOT static void run_on(uint16_t op, ChainState &st) {
    // The same order holds here: the immediate is taken from the stream through st before the
    // destination's extension words.
    const uint32_t s = get<M_IMM, S>(op, st);
    modify<M, S, read_cycles<S>()>(op, st, [s](uint32_t d) { return arith<O, S>(s, d); });
  }
};

struct Cmpi {
  template <int S, int M>
  static void run(uint16_t op) {
    // Kept as a separate statement because the immediate precedes the operand's extension words;
    // C++ would not fix the order of two fetches written as arguments of one call.
    uint32_t s = fetch_imm<S>();
    cmp_flags<S>(s, get<M, S, read_cycles<S>()>(op));
  }
  template <int S, int M>
  M68K_HOT static void run_on(uint16_t op, ChainState &st) {
    const uint32_t s = get<M_IMM, S>(op, st);
    cmp_flags<S>(s, get<M, S, read_cycles<S>()>(op, st));
  }
};

// ADDQ/SUBQ #1-8,<ea>; on An the whole register without flags.
template <Op O>
struct Quick {
  template <int S, int M>
  static void run(uint16_t op) {
    // A count field of 0 means 8: (0 - 1) & 7 is 7, plus 1 gives 8. A field of 3 gives 2 + 1 = 3.
    // The mask also drops the opcode bits above the field.
    uint32_t q = (((op >> 9) - 1) & 7) + 1;
    // The address register case must bypass arith, which would set flags and work at size S.
    if constexpr (M == M_A) {
      uint32_t &a = areg(op);
      a = O == Op::add ? a + q : a - q;
    } else {
      modify<M, S>(op, [q](uint32_t d) { return arith<O, S>(q, d); });
    }
  }
  template <int S, int M>
  M68K_HOT static void run_on(uint16_t op, ChainState &s) {
    // Register operands need neither memory nor extension words, so the ChainState has no part
    // here and the plain form serves.
    if constexpr (M == M_D || M == M_A) {
      run<S, M>(op);
    } else {
      const uint32_t q = (((op >> 9) - 1) & 7) + 1;
      modify<M, S>(op, s, [q](uint32_t d) { return arith<O, S>(q, d); });
    }
  }
};

// ADDX/SUBX/NEGX: Z is only ever cleared, so multi-precision results test
// zero as a whole.
template <Op O, int S>
M68K_HOT uint32_t extended(uint32_t s, uint32_t d) {
  // X enters as the carry or borrow. The core forms are used so that the OR below still sees the
  // previous nonzero state. In a 64-bit result of 0x00000000FFFFFFFF, the low long sets nonzero
  // and the zero high long cannot undo it, so Z stays clear.
  uint32_t r = O == Op::add ? add_core<S>(s, d, cpu.flag_x) : sub_core<S>(s, d, cpu.flag_x);
  cpu.nonzero |= r;  // Z only ever cleared
  return r;
}

template <Op O, int S>
void op_x_reg(uint16_t op) {
  unsigned rx = op >> 9 & 7;
  // Both registers are read before the write, so ADDX D0,D0 adds the old value to itself.
  set_dreg<S>(rx, extended<O, S>(dreg(op), dreg(rx)));
}

// 68000 cycles up to a fault on the second of two memory operands, the
// first (of mode M) read.
template <int M, int S>
constexpr int second_operand_fault_cycles() {
  return operand_fault_cycles<M>() + read_cycles<S>();
}

// -(An) operand of ADDX/SUBX. For a long the 68000 reads the low word
// first, so an odd An faults at An - 2 and is left as it was.
template <int S, bool Source>
uint32_t x_operand_address(unsigned reg) {
  // A fault on the source comes before any operand is read; one on the destination comes after the
  // source read, whose time is added.
  constexpr int before = Source ? operand_fault_cycles<M_PD>() : second_operand_fault_cycles<M_PD, S>();
  if constexpr (S == 4) {
    // Subtracting 4 keeps parity, so testing a also decides whether a + 2 is odd. With An at
    // 0x1003, a is 0xFFF and the fault is reported at 0x1001. The register is stored only after
    // the test, which relies on address_fault not returning.
    uint32_t a = areg(reg) - 4;
    if (odd_fault(a)) address_fault(a + 2, false, ACC_DATA, cpu.pc + 2, cpu.ir, before);
    areg(reg) = a;
    return a;
  } else {
    // Here ea_addr has already stepped the register down, so a word fault leaves it decremented,
    // unlike the long case. Bytes have no alignment to check.
    uint32_t a = ea_addr<M_PD, S>(reg);
    if (S != 1 && odd_fault(a)) address_fault(a, false, ACC_DATA, cpu.pc + 2, cpu.ir, before);
    return a;
  }
}

// -(Ay),-(Ax): the source is read first.
template <Op O, int S>
void op_x_mem(uint16_t op) {
  // The source register is decremented and read before the destination address is formed, so with
  // the same register twice the two operands are neighbours in memory.
  uint32_t s = bus_read<S>(x_operand_address<S, true>(op));
  uint32_t a = x_operand_address<S, false>(op >> 9);
  // The destination is read at the address later written, so the register is decremented once for
  // both accesses.
  bus_write<S>(a, extended<O, S>(s, bus_read<S>(a)));
}

// (An)+ operand of CMPM: a fault on the source still moves it on by a
// word, one on the destination leaves it.
template <int S, bool Source>
uint32_t cmpm_operand(unsigned reg) {
  uint32_t a = areg(reg);
  if (S != 1 && odd_fault(a)) {
    // The step is 2 even for a long: a source register at 0x1001 is left at 0x1003.
    if (Source) areg(reg) = a + 2;
    address_fault(a, false, ACC_DATA, cpu.pc + 2, cpu.ir,
                  Source ? operand_fault_cycles<M_PI>() : second_operand_fault_cycles<M_PI, S>());
  }
  // The step depends on the register as well as the size, since a byte access through A7 moves it
  // by 2. The read still uses the old address in a.
  areg(reg) = a + step_of<S>(reg);
  return bus_read<S>(a);
}

template <int S>
void op_cmpm(uint16_t op) {
  // A separate statement makes the source access come first; as two arguments of one call, the
  // order would be unspecified. With the same register twice, the second operand follows the first
  // in memory.
  uint32_t s = cmpm_operand<S, true>(op);
  cmp_flags<S>(s, cmpm_operand<S, false>(op >> 9));
}

struct Neg {
  template <int S>
  M68K_HOT static uint32_t negated(uint32_t d) {
    // Computes 0 - d, so a byte of 0x01 becomes 0xFF with a borrow, and 0x80 stays 0x80 with
    // overflow.
    return sub_flags<S>(d, 0);
  }
  template <int S, int M>
  static void run(uint16_t op) {
    modify<M, S>(op, negated<S>);
  }
  template <int S, int M>
  M68K_HOT static void run_on(uint16_t op, ChainState &s) {
    modify<M, S>(op, s, negated<S>);
  }
};

struct Negx {
  template <int S>
  M68K_HOT static uint32_t negated(uint32_t d) {
    // Computes 0 - d - X. A zero operand with X clear gives 0 and leaves Z as it was.
    return extended<Op::sub, S>(d, 0);
  }
  template <int S, int M>
  static void run(uint16_t op) {
    modify<M, S>(op, negated<S>);
  }
  template <int S, int M>
  M68K_HOT static void run_on(uint16_t op, ChainState &s) {
    modify<M, S>(op, s, negated<S>);
  }
};

// The 68000 reads the operand before clearing it; the 68020 only writes.
struct Clr {
  template <int S, int M>
  static void run(uint16_t op) {
    if constexpr (M == M_D) {
      set_dreg<S>(op, 0);
    } else {
      if (is_020()) write_sized(ea_addr<M, S>(op), 0, S);
      else modify<M, S>(op, [](uint32_t) { return 0u; });
    }
    // The clearing lambda sets no flags, so the register and memory paths both get those of a zero
    // result here.
    set_logic<S>(0);
  }
  template <int S, int M>
  M68K_HOT static void run_on(uint16_t op, ChainState &s) {
    if constexpr (M == M_D) {
      set_dreg<S>(op, 0);
    } else {
      if (is_020()) write_on<S>(op, ea_addr<M, S>(op, s), 0, s);
      else modify<M, S>(op, s, [](uint32_t) { return 0u; });
    }
    set_logic<S>(0);
  }
};

struct Tst : ReadsOperand<Tst> {
  template <int S>
  static void with(uint16_t, uint32_t v) {
    set_logic<S>(v);
  }
};

template <Op O>
OpEntry pick_x(int s, bool mem) {
  // Sizes other than 1 and 2 end up as long, so a caller must have ruled out the invalid size 0.
  if (mem) return s == 1 ? chained<op_x_mem<O, 1>> : s == 2 ? chained<op_x_mem<O, 2>> : chained<op_x_mem<O, 4>>;
  return s == 1   ? chained_registers_only<op_x_reg<O, 1>>
         : s == 2 ? chained_registers_only<op_x_reg<O, 2>>
                  : chained_registers_only<op_x_reg<O, 4>>;
}

// Size in bytes of the usual size field (bits 6-7) of op; 0 when invalid.
int size_field(unsigned op) { return size_of_field(op >> 6 & 3); }

// 68000 cost of a register-or-memory read-modify-write operand.
int rmw_cycles(int m, int s, int reg_bw, int reg_l, int mem_bw, int mem_l) {
  if (m == M_D || m == M_A) return s == 4 ? reg_l : reg_bw;
  return (s == 4 ? mem_l : mem_bw) + ea_cycles(m, s);
}

}  // namespace

void install_arith(OpTable &t) {
  const bool is020 = t.is_020;
  for (unsigned op = 0; op < 0x10000; op++) {
    unsigned line = op >> 12;
    int m = ea_mode(op >> 3 & 7, op & 7);
    // A size of 0 cannot be rejected yet: ADDA, SUBA and CMPA have 3 in these bits and take their
    // size from bit 8.
    int s = size_field(op);
    if (m == M_NONE) continue;

    if (line == 0xD || line == 0x9 || line == 0xB) {
      bool add = line == 0xD;
      // Values 0-2 mean <ea>,Dn at the three sizes, 3 and 7 the address register forms, and 4-6
      // the remaining forms.
      unsigned opmode = op >> 6 & 7;
      if (opmode == 3 || opmode == 7) {  // ADDA/SUBA/CMPA
        int as = opmode == 7 ? 4 : 2;
        int c = line == 0xB ? 6 : as == 2 ? 8 : 6;
        // Long register and immediate sources cost 2 cycles more than the base of 6 in ADDA and
        // SUBA; CMPA has no such extra.
        c += ea_cycles(m, as) + (as == 4 && line != 0xB && (m <= M_A || m == M_IMM) ? 2 : 0);
        OpEntry fn = line == 0xB ? pick_on_registers<Cmpa>(as, m) : add ? pick_on_registers<ToAreg<Op::add>>(as, m) : pick_on_registers<ToAreg<Op::sub>>(as, m);
        // CMPA #imm,An by register: nothing then need be kept across the
        // fetch of the immediate from another page.
        if (line == 0xB && m == M_IMM) fn = as == 4 ? by_register_of<&Cmpa::run_on<4, M_IMM>, 0xB1FC, 9>(op) : by_register_of<&Cmpa::run_on<2, M_IMM>, 0xB0FC, 9>(op);
        put(t, op, fn, c);
      } else if (opmode < 3) {  // <ea>,Dn
        // Address registers have no byte access, so this encoding gets no entry.
        if (m == M_A && s == 1) continue;
        int c = (s == 4 ? 6 : 4) + ea_cycles(m, s) + (s == 4 && line != 0xB && (m <= M_A || m == M_IMM) ? 2 : 0);
        OpEntry fn = line == 0xB ? pick_on_registers<Cmp>(s, m) : add ? pick_on_registers<ToDreg<Op::add>>(s, m) : pick_on_registers<ToDreg<Op::sub>>(s, m);
        // Replaces the handler chosen above. The constants are the opcodes with both register
        // fields zero, so 0xD080 is ADD.L D0,D0.
        if (s == 4 && m == M_D) {
          fn = line == 0xB ? by_registers<Cmp::run<4, M_D>, 0xB080>(op)
               : add       ? by_registers<ToDreg<Op::add>::run<4, M_D>, 0xD080>(op)
                           : by_registers<ToDreg<Op::sub>::run<4, M_D>, 0x9080>(op);
        } else if (s == 4 && m == M_A && line == 0xB) {
          fn = by_registers<Cmp::run<4, M_A>, 0xB088>(op);
        } else if (s == 2 && m == M_D && line == 0xB) {
          fn = by_registers<Cmp::run<2, M_D>, 0xB040>(op);
        }
        put(t, op, fn, c);
      } else if (line != 0xB) {  // Dn,<ea>; ADDX/SUBX in the register modes
        // These modes would only repeat the <ea>,Dn direction or name An as a destination, so the
        // encoding gives them to ADDX and SUBX. M_A here stands for the -(Ay),-(Ax) form, not for
        // an address register operand.
        if (m == M_D || m == M_A) {
          bool mem = m == M_A;
          OpEntry fn = add ? pick_x<Op::add>(s, mem) : pick_x<Op::sub>(s, mem);
          put(t, op, fn, mem ? (s == 4 ? 30 : 18) : (s == 4 ? 8 : 4));
        } else if (m_mem_alterable(m)) {
          put(t, op, add ? pick_on_state<ToEa<Op::add>>(s, m) : pick_on_state<ToEa<Op::sub>>(s, m), rmw_cycles(m, s, 0, 0, 8, 12));
        }
      } else if (m == M_A) {  // CMPM
        // Other modes under these opcodes belong to EOR and are left alone here.
        put(t, op, s == 1 ? chained<op_cmpm<1>> : s == 2 ? chained<op_cmpm<2>> : chained<op_cmpm<4>>, s == 4 ? 20 : 12);
      }
      continue;
    }

    // Bit 8 set would mean a bit operation with its number in a register, or MOVEP, which share
    // this opcode line.
    if (line == 0 && (op & 0x100) == 0 && s) {  // ADDI, SUBI, CMPI
      unsigned kind = op >> 9 & 7;
      if (kind == 2 || kind == 3) {
        if (!m_data_alterable(m)) continue;
        OpEntry fn = kind == 3 ? pick_on_state<Immediate<Op::add>>(s, m) : pick_on_state<Immediate<Op::sub>>(s, m);
        put(t, op, fn, rmw_cycles(m, s, 8, 16, 12, 20));
      } else if (kind == 6) {
        // CMPI only reads its operand, so the 68020 can also allow PC-relative modes, which can't
        // be written.
        bool ok = m_data_alterable(m) || (is020 && is_pcrel(m));
        if (ok) put(t, op, pick_on_state<Cmpi>(s, m), m == M_D ? (s == 4 ? 14 : 8) : (s == 4 ? 12 : 8) + ea_cycles(m, s));
      }
      continue;
    }

    // Size field 3 in this line encodes Scc and DBcc, so a size of 0 is passed over.
    if (line == 5 && s) {  // ADDQ, SUBQ
      if (!m_alterable(m) || (m == M_A && s == 1)) continue;
      bool add = !(op & 0x100);
      OpEntry fn = add ? pick_on_state<Quick<Op::add>>(s, m) : pick_on_state<Quick<Op::sub>>(s, m);
      // Bits 9-11 hold the count here rather than a register, but they sit where by_registers
      // expects its upper field. The base 0x5080, with that field zero, is ADDQ.L #8,D0.
      if (s == 4 && m == M_D)
        fn = add ? by_registers<Quick<Op::add>::run<4, M_D>, 0x5080>(op) : by_registers<Quick<Op::sub>::run<4, M_D>, 0x5180>(op);
      put(t, op, fn, m == M_A ? 8 : rmw_cycles(m, s, 4, 8, 8, 12));
      continue;
    }

    if (line == 4 && s) {
      unsigned kind = op >> 8 & 0xF;
      if (kind == 0xA) {  // TST
        // TST never writes, so the 68020 can accept immediates, PC-relative operands and address
        // registers, the last not as bytes.
        bool ok = m_data_alterable(m) || (is020 && (m == M_IMM || is_pcrel(m) || (m == M_A && s != 1)));
        if (ok) put(t, op, pick_on_registers<Tst>(s, m), 4 + ea_cycles(m, s));
        continue;
      }
      // The instructions below store a result, so they need a data alterable operand on either
      // processor. TST had to be handled before this test.
      if (!m_data_alterable(m)) continue;
      int c = rmw_cycles(m, s, 4, 6, 8, 12);
      if (kind == 0x0) put(t, op, pick_on_state<Negx>(s, m), c);
      else if (kind == 0x2) put(t, op, pick_on_state<Clr>(s, m), c);
      else if (kind == 0x4) put(t, op, pick_on_state<Neg>(s, m), c);
    }
  }
}

}  // namespace m68k::M68K_VARIANT
