// Logic: AND, OR, EOR, NOT and the immediate forms, to CCR and SR included.
#include "cpu/m68k_core.h"
#include "cpu/m68k_ops.h"

namespace m68k::M68K_VARIANT {
namespace {

// Builds the handlers and table entries of the bitwise instructions. A handler combines its
// operands by apply, or inverts its one operand, and takes the flags from the result by set_logic;
// writes to an effective address go through modify, which is handed that step as a function. Where
// a type has both run and run_on, the two take the same steps, the second on the chain's state.
// The CCR and SR forms put the result in the flags themselves.
enum class Op { and_, or_, eor };

template <Op O>
constexpr uint32_t apply(uint32_t s, uint32_t d) {
  return O == Op::and_ ? s & d : O == Op::or_ ? s | d : s ^ d;
}

template <Op O>
struct ToDreg : ReadsOperand<ToDreg<O>> {
  template <int S>
  static void with(uint16_t op, uint32_t s) {
    unsigned r = op >> 9 & 7;
    uint32_t v = apply<O>(s, dreg(r));
    set_dreg<S>(r, v);
    set_logic<S>(v);
  }
};

// s with the operand d, setting the flags.
template <Op O, int S>
M68K_HOT uint32_t logic(uint32_t s, uint32_t d) {
  const uint32_t v = apply<O>(s, d);
  set_logic<S>(v);
  return v;
}

template <Op O>
struct ToEa {
  template <int S, int M>
  static void run(uint16_t op) {
    uint32_t s = dreg(op >> 9);
    modify<M, S>(op, [s](uint32_t d) { return logic<O, S>(s, d); });
  }
  template <int S, int M>
  M68K_HOT static void run_on(uint16_t op, ChainState &st) {
    const uint32_t s = dreg(op >> 9);
    modify<M, S>(op, st, [s](uint32_t d) { return logic<O, S>(s, d); });
  }
};

template <Op O>
struct Immediate {
  template <int S, int M>
  static void run(uint16_t op) {
    // The immediate comes before the destination's extension words in the instruction, so it must
    // be fetched before modify works out the address.
    uint32_t s = fetch_imm<S>();
    modify<M, S, read_cycles<S>()>(op, [s](uint32_t d) { return logic<O, S>(s, d); });
  }
  template <int S, int M>
  M68K_HOT static void run_on(uint16_t op, ChainState &st) {
    const uint32_t s = get<M_IMM, S>(op, st);
    modify<M, S, read_cycles<S>()>(op, st, [s](uint32_t d) { return logic<O, S>(s, d); });
  }
};

struct Not {
  template <int S>
  M68K_HOT static uint32_t inverted(uint32_t d) {
    set_logic<S>(~d);
    return ~d;
  }
  template <int S, int M>
  static void run(uint16_t op) {
    modify<M, S>(op, inverted<S>);
  }
  template <int S, int M>
  M68K_HOT static void run_on(uint16_t op, ChainState &s) {
    modify<M, S>(op, s, inverted<S>);
  }
};

template <Op O>
void op_to_ccr(uint16_t) {
  // Only the low byte of the immediate word counts: the cast drops the rest.
  set_ccr(uint8_t(apply<O>(fetch16(), get_ccr())));
}

template <Op O>
void op_to_sr(uint16_t) {
  // Tested before the fetch, so that in user mode the immediate is left unread and SR unchanged.
  if (!cpu.flag_s) {
    privilege_violation();
    return;
  }
  set_sr(uint16_t(apply<O>(fetch16(), get_sr())));
}

template <Op O>
void install_op(OpTable &t, unsigned line, unsigned imm_base) {
  for (unsigned op = 0; op < 0x10000; op++) {
    int m = ea_mode(op >> 3 & 7, op & 7);
    int s = size_of_field(op >> 6 & 3);
    if (m == M_NONE || !s) continue;
    int c = ea_cycles(m, s);
    if ((op >> 12) == line && O != Op::eor && !(op & 0x100) && m != M_A) {
      OpEntry fn = pick_on_registers<ToDreg<O>>(s, m);
      if (s == 4 && m == M_D) fn = by_registers<ToDreg<O>::template run<4, M_D>, (O == Op::and_ ? 0xC080 : 0x8080)>(op);
      // A long from a register or immediate takes 2 cycles more than one from memory: 6 + 2 = 8
      // plus c, against 6 + c.
      put(t, op, fn, (s == 4 ? 6 : 4) + c + (s == 4 && (m == M_D || m == M_IMM) ? 2 : 0));
    }
    // AND and OR leave out the register modes, whose encodings belong to other instructions such
    // as EXG on line C; EOR has no other form for a data register destination.
    bool to_ea = O == Op::eor ? m_data_alterable(m) : m_mem_alterable(m);
    if ((op >> 12) == line && (op & 0x100) && to_ea) {
      OpEntry fn = pick_on_state<ToEa<O>>(s, m);
      if (O == Op::eor && s == 4 && m == M_D) fn = by_registers<ToEa<O>::template run<4, M_D>, 0xB180>(op);
      put(t, op, fn, m == M_D ? (s == 4 ? 8 : 4) : (s == 4 ? 12 : 8) + c);
    }
    if ((op & 0xFF00) == imm_base && m_data_alterable(m))
      put(t, op, pick_on_state<Immediate<O>>(s, m), m == M_D ? (s == 4 ? 16 : 8) : (s == 4 ? 20 : 12) + c);
  }
  // The loop leaves these two slots free, as an immediate is not alterable: they are the byte and
  // word sizes of that mode.
  put(t, imm_base | 0x3C, chained<op_to_ccr<O>>, 20);
  put(t, imm_base | 0x7C, chained<op_to_sr<O>>, 20);
}

}  // namespace

void install_logic(OpTable &t) {
  install_op<Op::and_>(t, 0xC, 0x0200);
  install_op<Op::or_>(t, 0x8, 0x0000);
  install_op<Op::eor>(t, 0xB, 0x0A00);
  // Stops before 0x46C0, where the size field would become 3, so s is never 0.
  for (unsigned op = 0x4600; op < 0x46C0; op++) {
    int m = ea_mode(op >> 3 & 7, op & 7);
    int s = size_of_field(op >> 6 & 3);
    if (m_data_alterable(m)) put(t, op, pick_on_state<Not>(s, m), m == M_D ? (s == 4 ? 6 : 4) : (s == 4 ? 12 : 8) + ea_cycles(m, s));
  }
}

}  // namespace m68k::M68K_VARIANT
