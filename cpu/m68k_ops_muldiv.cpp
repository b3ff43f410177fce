// 16-bit multiply and divide: MULU, MULS, DIVU, DIVS (the 68020's 32- and
// 64-bit forms live with the other 68020-only instructions).
#include "cpu/m68k_core.h"
#include "cpu/m68k_ops.h"

namespace m68k::M68K_VARIANT {
namespace {

// A multiplication as H::multiply(op, source), which returns the 68000
// cycles its steps add.
template <class H>
struct Multiplies {
  template <int S, int M>
  static void run(uint16_t op) {
    charge(H::multiply(op, get<M, 2>(op)));
  }
  template <int S, int M>
  M68K_HOT static void run_on(uint16_t op, ChainState &s) {
    s.charge(H::multiply(op, get<M, 2>(op, s)));
  }
};

struct Mulu : Multiplies<Mulu> {
  M68K_HOT static int multiply(uint16_t op, uint32_t s) {
    uint32_t &d = dreg(op >> 9);
    d = (d & 0xFFFF) * s;
    set_logic<4>(d);
    return 2 * bit_count16(s);
  }
};

struct Muls : Multiplies<Muls> {
  M68K_HOT static int multiply(uint16_t op, uint32_t s) {
    uint32_t &d = dreg(op >> 9);
    d = uint32_t(int32_t(int16_t(d)) * int32_t(int16_t(s)));
    set_logic<4>(d);
    // One step per change between neighbouring bits (with a 0 below bit 0).
    return 2 * bit_count16((s ^ (s << 1)) & 0xFFFF);
  }
};

// 68000 cycles of the quotient steps of an unsigned 32/16 division whose
// quotient fits 16 bits, after the first step: a step that shifts a one out
// of the remainder costs nothing more, one that subtracts 2, one that
// cannot subtract 4.
int divide_step_cycles(uint32_t d, uint32_t s) {
  uint32_t r = d >> 16;
  int cycles = 0;
  for (int bit = 15; bit > 0; bit--) {
    const bool carry = r & 0x8000;
    r = r << 1 | (d >> bit & 1);
    if (carry) {
      r -= s;
    } else if (r >= s) {
      r -= s;
      cycles += 2;
    } else {
      cycles += 4;
    }
    r &= 0xFFFF;
  }
  return cycles;
}

// Divide by zero: the 68000 clears C (and V) and leaves N and Z as they
// are, then traps with the pc past the operand.
inline void divide_by_zero() {
  cpu.flag_c = 0;
  put_v(0);
  trap(VEC_ZERO_DIVIDE);
}

// A division as H::divide(op, source) by a source that is not 0, which
// returns the cycles it adds as the 68000's figure (halved on the 68020);
// the trap of a 0 runs with the chain's state spilled.
template <class H>
struct Divides {
  template <int S, int M>
  M68K_HOT static void run_on(uint16_t op, ChainState &s) {
    const uint32_t source = get<M, 2>(op, s);
    if (source == 0) return on_common_path(op, s, divide_by_zero);
    s.charge(H::divide(op, source));
  }
};

// The 68EC020 keeps its estimates.
struct Divu : Divides<Divu> {
  M68K_HOT static int divide(uint16_t op, uint32_t s) {
    uint32_t &d = dreg(op >> 9);
    uint32_t q = d / s;
    cpu.flag_c = 0;
    if (q > 0xFFFF) {
      // Overflow is found before any quotient bit is stored.
      put_v(1);
      put_n(1);
      put_z(0);
      return is_020() ? 0 : 6;  // the 68000's overflow test
    }
    const uint32_t dividend = d;
    d = (d % s) << 16 | q;
    set_logic<2>(q);
    return is_020() ? 136 : 72 + divide_step_cycles(dividend, s);
  }
};

struct Divs : Divides<Divs> {
  M68K_HOT static int divide(uint16_t op, uint32_t source) {
    const int32_t s = int16_t(source);
    uint32_t &d = dreg(op >> 9);
    const int32_t n = int32_t(d);
    const int64_t q = int64_t(n) / s;
    const bool overflow = q < -32768 || q > 32767;
    cpu.flag_c = 0;
    if (overflow) {
      put_v(1);
      put_n(1);
      put_z(0);
    } else {
      d = uint32_t(int64_t(n) % s) << 16 | (uint32_t(q) & 0xFFFF);
      set_logic<2>(uint32_t(q));
    }
    if (is_020()) return overflow ? 0 : 154;
    // The 68000 divides the magnitudes; an overflow of them is found at
    // once (later for a negative dividend), one of the signed quotient only
    // after the division.
    const uint32_t dividend = n < 0 ? 0 - uint32_t(n) : uint32_t(n), divisor = uint32_t(s < 0 ? -s : s);
    if (dividend >> 16 >= divisor) return n < 0 ? 14 : 12;
    return 86 + (n < 0 ? 4 : 0) + ((n < 0) != (s < 0) ? 2 : 0) + divide_step_cycles(dividend, divisor);
  }
};

}  // namespace

void install_muldiv(OpTable &t) {
  for (unsigned op = 0x8000; op < 0xD000; op++) {
    unsigned line = op >> 12;
    if (line != 0x8 && line != 0xC) continue;
    int m = ea_mode(op >> 3 & 7, op & 7);
    if (!m_data(m)) continue;
    unsigned kind = op >> 6 & 7;
    int c = ea_cycles(m, 2);
    if (line == 0xC && kind == 3) put(t, op, pick_on_state<Mulu>(2, m), 38 + c);
    if (line == 0xC && kind == 7) put(t, op, pick_on_state<Muls>(2, m), 38 + c);
    if (line == 0x8 && kind == 3) put(t, op, pick_on_state<Divu, true>(2, m), 4 + c);
    if (line == 0x8 && kind == 7) put(t, op, pick_on_state<Divs, true>(2, m), 4 + c);
  }
}

}  // namespace m68k::M68K_VARIANT
