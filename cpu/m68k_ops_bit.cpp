// Single-bit operations: BTST, BCHG, BCLR, BSET with the bit number in a
// register or an immediate word. Data registers hold 32 bits, memory
// operands are bytes.
#include "cpu/m68k_core.h"
#include "cpu/m68k_ops.h"

namespace m68k::M68K_VARIANT {
namespace {

enum class Op { tst, chg, clr, set };

template <Op O>
constexpr uint32_t apply(uint32_t v, uint32_t bit) {
  return O == Op::chg ? v ^ bit : O == Op::clr ? v & ~bit : O == Op::set ? v | bit : v;
}

template <Op O, bool Static>
struct BitOp {
  template <int S, int M>
  M68K_HOT static void run_on(uint16_t op, ChainState &s) {
    const unsigned n = Static ? s.fetch16() : dreg(op >> 9);
    if constexpr (M == M_D) {
      uint32_t bit = 1u << (n & 31);
      uint32_t &d = dreg(op);
      put_z(!(d & bit));
      d = apply<O>(d, bit);
      // Bits 16-31 of a register take longer to reach.
      if (O != Op::tst && (n & 31) >= 16) s.charge(2);
    } else if constexpr (O == Op::tst) {
      put_z(!(get<M, 1>(op, s) >> (n & 7) & 1));
    } else {
      uint32_t bit = 1u << (n & 7);
      modify<M, 1>(op, s, [bit](uint32_t v) {
        put_z(!(v & bit));
        return apply<O>(v, bit);
      });
    }
  }
};

template <bool Static>
OpEntry pick_bit(unsigned kind, int m) {
  switch (kind) {
    case 0: return pick_on_state<BitOp<Op::tst, Static>>(1, m);
    case 1: return pick_on_state<BitOp<Op::chg, Static>>(1, m);
    case 2: return pick_on_state<BitOp<Op::clr, Static>>(1, m);
    default: return pick_on_state<BitOp<Op::set, Static>>(1, m);
  }
}

// 68000 cycles: register form (for bits 0-15), memory form without the
// operand's own. The 68EC020's table keeps the register figures it was
// first given.
constexpr int reg_cycles[2][4] = {{6, 6, 8, 6}, {10, 10, 12, 10}};
constexpr int reg_cycles_020[2][4] = {{6, 8, 10, 8}, {10, 12, 14, 12}};
constexpr int mem_cycles[2][4] = {{4, 8, 8, 8}, {8, 12, 12, 12}};

}  // namespace

void install_bit(OpTable &t) {
  for (unsigned op = 0x0000; op < 0x1000; op++) {
    int m = ea_mode(op >> 3 & 7, op & 7);
    unsigned kind = op >> 6 & 3;
    bool dynamic = (op & 0x138) != 0x108 && (op & 0x100);
    bool is_static = (op & 0xFF00) == 0x0800;
    if (!dynamic && !is_static) continue;
    // BTST reads any data operand (an immediate only for a register bit
    // number); the others need a data alterable one.
    bool ok = kind == 0 ? m_data(m) && !(is_static && m == M_IMM) : m_data_alterable(m);
    if (!ok) continue;
    const auto &reg = t.is_020 ? reg_cycles_020 : reg_cycles;
    int c = m == M_D ? reg[is_static][kind] : mem_cycles[is_static][kind] + ea_cycles(m, 1);
    if (m == M_IMM && !t.is_020) c = 10;  // BTST Dn,#imm
    put(t, op, is_static ? pick_bit<true>(kind, m) : pick_bit<false>(kind, m), c);
  }
}

}  // namespace m68k::M68K_VARIANT
