// Shifts and rotates: ASL, ASR, LSL, LSR, ROXL, ROXR, ROL, ROR on data
// registers (by an immediate or a register count) and on memory words.
#include "cpu/m68k_core.h"
#include "cpu/m68k_ops.h"

namespace m68k::M68K_VARIANT {
namespace {

enum class Kind { as, ls, rox, ro };

// v shifted by n (0-63) as Kind K to the left or right, with the flags.
template <Kind K, bool Left, int S>
uint32_t shift(uint32_t v, unsigned n) {
  constexpr unsigned bits = S * 8;
  constexpr uint32_t mask = size_mask(S);
  v &= mask;
  uint32_t r;
  put_v(0);
  if (n == 0) {
    cpu.flag_c = K == Kind::rox ? cpu.flag_x : 0;
    set_nz<S>(v);
    return v;
  }
  if constexpr (K == Kind::as || K == Kind::ls) {
    // In 64 bits every count up to 63 shifts with no special case: what
    // leaves the operand is gone, and C is the last bit that left it.
    uint32_t c;
    if constexpr (Left) {
      const uint64_t wide = uint64_t(v) << n;
      r = uint32_t(wide) & mask;
      c = uint32_t(wide >> bits) & 1;
      if (K == Kind::as) {
        // V: the sign changed at some step, so the top n+1 bits differ.
        int64_t top = n < bits ? int64_t(int32_t(sext(v, S))) >> (bits - 1 - n) : (v ? 1 : 0);
        put_v(top != 0 && top != -1);
      }
    } else if constexpr (K == Kind::as) {
      const int64_t sv = int32_t(sext(v, S));
      r = uint32_t(sv >> n) & mask;
      c = uint32_t(sv >> (n - 1)) & 1;
    } else {
      r = uint32_t(uint64_t(v) >> n);
      c = uint32_t(uint64_t(v) >> (n - 1)) & 1;
    }
    cpu.flag_c = cpu.flag_x = c;
  } else if constexpr (K == Kind::ro) {
    unsigned k = n % bits;
    r = Left ? (v << k | v >> ((bits - k) % bits)) & mask : (v >> k | v << ((bits - k) % bits)) & mask;
    cpu.flag_c = Left ? r & 1 : r >> (bits - 1);
  } else {
    // Through X: a rotation of bits + 1 bits.
    unsigned k = n % (bits + 1);
    uint64_t wide = uint64_t(cpu.flag_x) << bits | v;
    if (!Left) k = (bits + 1 - k) % (bits + 1);
    wide = (wide << k | wide >> (bits + 1 - k)) & ((uint64_t(1) << (bits + 1)) - 1);
    r = uint32_t(wide) & mask;
    cpu.flag_c = cpu.flag_x = uint32_t(wide >> bits) & 1;
  }
  set_nz<S>(r);
  return r;
}

template <Kind K, bool Left, int S, bool CountInReg>
M68K_HOT void op_shift_reg(uint16_t op, ChainState &s) {
  unsigned c = op >> 9 & 7;
  unsigned n = CountInReg ? dreg(c) & 63 : (c ? c : 8);
  set_dreg<S>(op, shift<K, Left, S>(dreg(op), n));
  s.charge(2 * int(n));
}

template <Kind K, bool Left>
struct ShiftMem {
  template <int S, int M>
  static void run(uint16_t op) {
    modify<M, 2>(op, [](uint32_t v) { return shift<K, Left, 2>(v, 1); });
  }
};

// A count in the opcode gets a handler for each count, which then shifts
// by a constant.
template <Kind K, bool Left>
OpEntry pick_reg(unsigned op, int s, bool count_in_reg) {
  if (count_in_reg)
    return s == 1   ? chained_on_state<op_shift_reg<K, Left, 1, true>>
           : s == 2 ? chained_on_state<op_shift_reg<K, Left, 2, true>>
                    : chained_on_state<op_shift_reg<K, Left, 4, true>>;
  return s == 1   ? by_register<op_shift_reg<K, Left, 1, false>, 9>(op)
         : s == 2 ? by_register<op_shift_reg<K, Left, 2, false>, 9>(op)
                  : by_register<op_shift_reg<K, Left, 4, false>, 9>(op);
}

// LSL.L and LSR.L on a data register, by register fields.
OpEntry logical_long_by_registers(unsigned op) {
  switch (op >> 5 & 0x9) {  // direction (bit 8) and count in register (bit 5)
    case 0x0: return by_registers<op_shift_reg<Kind::ls, false, 4, false>, 0xE088>(op);
    case 0x1: return by_registers<op_shift_reg<Kind::ls, false, 4, true>, 0xE0A8>(op);
    case 0x8: return by_registers<op_shift_reg<Kind::ls, true, 4, false>, 0xE188>(op);
    default: return by_registers<op_shift_reg<Kind::ls, true, 4, true>, 0xE1A8>(op);
  }
}

template <Kind K>
void install_kind(OpTable &t, unsigned kind) {
  for (unsigned op = 0xE000; op < 0xF000; op++) {
    bool left = op & 0x100;
    int s = size_of_field(op >> 6 & 3);
    if (s && (op >> 3 & 3) == kind) {
      OpEntry fn = left ? pick_reg<K, true>(op, s, op & 0x20) : pick_reg<K, false>(op, s, op & 0x20);
      if (K == Kind::ls && s == 4) fn = logical_long_by_registers(op);
      put(t, op, fn, s == 4 ? 8 : 6);
    }
    int m = ea_mode(op >> 3 & 7, op & 7);
    if (!s && (op >> 9 & 7) == kind && m_mem_alterable(m))
      put(t, op, left ? pick_no_start<ShiftMem<K, true>>(2, m) : pick_no_start<ShiftMem<K, false>>(2, m), 8 + ea_cycles(m, 2));
  }
}

}  // namespace

void install_shift(OpTable &t) {
  install_kind<Kind::as>(t, 0);
  install_kind<Kind::ls>(t, 1);
  install_kind<Kind::rox>(t, 2);
  install_kind<Kind::ro>(t, 3);
}

}  // namespace m68k::M68K_VARIANT
