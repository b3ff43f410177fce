// What native routines need of the 68k's semantics, written once: register
// views that keep the upper bits, sign extension, condition codes, shifts and
// rotates, packed decimal, the stack, calls that pass a give-up straight up,
// MOVEM, LINK/UNLK, multiplication and division.
#pragma once

#include <cstdint>

#include "native/q7mem_shim.h"
#include "native/tvn_native.h"

// Passes a callee's give-up (-1) straight up: KR_TRY(kr::call(...)).
#define KR_TRY(expr)              \
  do {                            \
    if ((expr) < 0) return -1;    \
  } while (0)

namespace kr {

// ---- Register views -----------------------------------------------------

// The low byte or word of a register: assigning keeps the upper bits, as the
// 68k's .b and .w forms do. kr::w(c->d[0]) = 0x1234;
template <typename T>
class part {
 public:
  explicit part(uint32_t &r) : r_(r) {}
  operator T() const { return T(r_); }
  part &operator=(T v) {
    r_ = (r_ & ~uint32_t(T(~T(0)))) | v;
    return *this;
  }
  part &operator=(const part &o) { return *this = T(o); }

 private:
  uint32_t &r_;
};

inline part<uint8_t> b(uint32_t &r) { return part<uint8_t>(r); }
inline part<uint16_t> w(uint32_t &r) { return part<uint16_t>(r); }

// Register n of the context: 0-7 D0-D7, 8-15 A0-A7.
inline uint32_t &reg(tvn_ctx_t *c, int n) { return n < 8 ? c->d[n] : c->a[n - 8]; }

// ---- Sign extension -----------------------------------------------------

// EXT, MOVEA.W and the word-sized address arithmetic of the 68k.
constexpr uint32_t sx8(uint32_t v) { return uint32_t(int32_t(int8_t(uint8_t(v)))); }
constexpr uint32_t sx16(uint32_t v) { return uint32_t(int32_t(int16_t(uint16_t(v)))); }

// ---- Condition codes ------------------------------------------------------

enum : uint16_t { CC_C = 1, CC_V = 2, CC_Z = 4, CC_N = 8, CC_X = 16 };

template <unsigned Bits>
inline constexpr uint32_t size_mask = Bits == 32 ? 0xFFFFFFFFu : (1u << Bits) - 1;
template <unsigned Bits>
inline constexpr uint32_t sign_bit = 1u << (Bits - 1);

template <unsigned Bits>
constexpr uint16_t nz(uint32_t v) {
  v &= size_mask<Bits>;
  return uint16_t((v == 0 ? CC_Z : 0) | (v & sign_bit<Bits> ? CC_N : 0));
}

// MOVE, TST, AND, OR, EOR, NOT, CLR, EXT, SWAP, MOVEQ: N and Z from the
// value, V and C cleared, X kept.
template <unsigned Bits>
inline void cc_logic(tvn_ctx_t *c, uint32_t v) {
  c->sr = uint16_t((c->sr & ~0xFu) | nz<Bits>(v));
}

namespace detail {
// dst + src + x in Bits, with N, Z, V and C of that result.
template <unsigned Bits>
inline uint32_t add_flags(uint32_t dst, uint32_t src, uint32_t x, uint16_t *cc) {
  uint32_t d = dst & size_mask<Bits>, s = src & size_mask<Bits>;
  uint64_t sum = uint64_t(d) + s + x;
  uint32_t r = uint32_t(sum) & size_mask<Bits>;
  bool over = (~(d ^ s) & (d ^ r) & sign_bit<Bits>) != 0;
  *cc = uint16_t(nz<Bits>(r) | (over ? CC_V : 0) | ((sum >> Bits) & 1 ? CC_C : 0));
  return r;
}

// dst - src - x in Bits, likewise.
template <unsigned Bits>
inline uint32_t sub_flags(uint32_t dst, uint32_t src, uint32_t x, uint16_t *cc) {
  uint32_t d = dst & size_mask<Bits>, s = src & size_mask<Bits>;
  uint32_t r = (d - s - x) & size_mask<Bits>;
  bool over = ((d ^ s) & (d ^ r) & sign_bit<Bits>) != 0;
  *cc = uint16_t(nz<Bits>(r) | (over ? CC_V : 0) | (uint64_t(s) + x > d ? CC_C : 0));
  return r;
}

// All five flags from cc, X set like C.
inline void set_arith(tvn_ctx_t *c, uint16_t cc) {
  c->sr = uint16_t((c->sr & ~0x1Fu) | cc | (cc & CC_C ? CC_X : 0));
}

// The same for ADDX, SUBX and NEGX, whose Z is only ever cleared, so that
// after a chain of them Z tells whether the whole multi-word value is zero.
inline void set_extended(tvn_ctx_t *c, uint16_t cc) {
  uint16_t z = c->sr & cc & CC_Z;
  set_arith(c, uint16_t((cc & ~CC_Z) | z));
}

inline uint32_t x_bit(const tvn_ctx_t *c) { return c->sr & CC_X ? 1 : 0; }

// ADD or SUB with their flags; Extended: ADDX or SUBX.
template <unsigned Bits, bool Subtract, bool Extended>
inline uint32_t arith(tvn_ctx_t *c, uint32_t dst, uint32_t src) {
  uint16_t cc;
  uint32_t x = Extended ? x_bit(c) : 0;
  uint32_t r = Subtract ? sub_flags<Bits>(dst, src, x, &cc) : add_flags<Bits>(dst, src, x, &cc);
  if constexpr (Extended)
    set_extended(c, cc);
  else
    set_arith(c, cc);
  return r;
}
}  // namespace detail

// ADD, ADDI, ADDQ to data: all five flags. Returns the sum in Bits.
template <unsigned Bits>
inline uint32_t add(tvn_ctx_t *c, uint32_t dst, uint32_t src) {
  return detail::arith<Bits, false, false>(c, dst, src);
}

// SUB, SUBI, SUBQ to data, and NEG as sub(c, 0, x): X set like C. Returns
// dst - src in Bits.
template <unsigned Bits>
inline uint32_t sub(tvn_ctx_t *c, uint32_t dst, uint32_t src) {
  return detail::arith<Bits, true, false>(c, dst, src);
}

// ADDX: dst + src + X; Z cleared by a non-zero result, else kept.
template <unsigned Bits>
inline uint32_t addx(tvn_ctx_t *c, uint32_t dst, uint32_t src) {
  return detail::arith<Bits, false, true>(c, dst, src);
}

// SUBX, and NEGX as subx(c, 0, x): dst - src - X; Z as for ADDX.
template <unsigned Bits>
inline uint32_t subx(tvn_ctx_t *c, uint32_t dst, uint32_t src) {
  return detail::arith<Bits, true, true>(c, dst, src);
}

// CMP, CMPI, CMPA (as cmp<32> of sign-extended operands): dst - src, X kept.
template <unsigned Bits>
inline void cmp(tvn_ctx_t *c, uint32_t dst, uint32_t src) {
  uint16_t cc;
  detail::sub_flags<Bits>(dst, src, 0, &cc);
  c->sr = uint16_t((c->sr & ~0xFu) | cc);
}

// BTST: Z set when the bit is 0; the other flags kept. The bit number is
// taken modulo 32, as for a data register; for a memory byte pass bit & 7.
inline void btst(tvn_ctx_t *c, uint32_t v, unsigned bit) {
  c->sr = uint16_t((c->sr & ~CC_Z) | ((v >> (bit & 31)) & 1 ? 0 : CC_Z));
}

// ---- Shifts and rotates -----------------------------------------------------

// ASL ... ROXR of the low Bits of v by n: n is the count register's value
// (taken modulo 64), an immediate 1 to 8, or 1 for a memory word. N and Z
// come from the result and C is the last bit out, X too for the shifts and
// ROXL/ROXR. V is cleared except by ASL. A count of 0 clears C (ROXL/ROXR:
// C = X) and keeps X. Returns the result in Bits.

namespace detail {
template <unsigned Bits>
inline uint32_t shifted(tvn_ctx_t *c, uint32_t r, bool carry, bool x_too, bool over = false) {
  uint16_t keep = x_too ? uint16_t(~0x1Fu) : uint16_t(~0xFu);
  c->sr = uint16_t((c->sr & keep) | nz<Bits>(r) | (over ? CC_V : 0) |
                   (carry ? (x_too ? CC_C | CC_X : CC_C) : 0));
  return r;
}

// The low `width` bits of w rotated left by k (k < width <= 33).
inline uint64_t rotl(uint64_t w, unsigned k, unsigned width) {
  return (w << k | w >> (width - k)) & ((uint64_t(1) << width) - 1);
}

template <unsigned Bits>
constexpr int32_t signed_value(uint32_t v) {
  return int32_t(v << (32 - Bits)) >> (32 - Bits);
}
}  // namespace detail

template <unsigned Bits>
inline uint32_t lsl(tvn_ctx_t *c, uint32_t v, uint32_t n) {
  n &= 63;
  uint64_t w = uint64_t(v & size_mask<Bits>) << n;  // bit Bits: the last bit out
  return detail::shifted<Bits>(c, uint32_t(w) & size_mask<Bits>, w >> Bits & 1, n != 0);
}

// V: the bits that pass the sign position (the top n + 1, then the zeros
// shifted in) are not all the same.
template <unsigned Bits>
inline uint32_t asl(tvn_ctx_t *c, uint32_t v, uint32_t n) {
  n &= 63;
  v &= size_mask<Bits>;
  bool over = v != 0;
  if (n < Bits) {
    uint32_t top = v >> (Bits - 1 - n);
    over = top != 0 && top != (2u << n) - 1;
  }
  uint64_t w = uint64_t(v) << n;
  return detail::shifted<Bits>(c, uint32_t(w) & size_mask<Bits>, w >> Bits & 1, n != 0, over);
}

template <unsigned Bits>
inline uint32_t lsr(tvn_ctx_t *c, uint32_t v, uint32_t n) {
  n &= 63;
  uint64_t w = (uint64_t(v & size_mask<Bits>) << 1) >> n;  // bit 0: the last bit out
  return detail::shifted<Bits>(c, uint32_t(w >> 1), w & 1, n != 0);
}

template <unsigned Bits>
inline uint32_t asr(tvn_ctx_t *c, uint32_t v, uint32_t n) {
  n &= 63;
  int64_t w = int64_t(detail::signed_value<Bits>(v)) * 2 >> n;  // bit 0: the last bit out
  return detail::shifted<Bits>(c, uint32_t(w >> 1) & size_mask<Bits>, w & 1, n != 0);
}

template <unsigned Bits>
inline uint32_t rol(tvn_ctx_t *c, uint32_t v, uint32_t n) {
  n &= 63;
  uint32_t r = uint32_t(detail::rotl(v & size_mask<Bits>, n % Bits, Bits));
  return detail::shifted<Bits>(c, r, n != 0 && (r & 1), false);
}

template <unsigned Bits>
inline uint32_t ror(tvn_ctx_t *c, uint32_t v, uint32_t n) {
  n &= 63;
  uint32_t r = uint32_t(detail::rotl(v & size_mask<Bits>, (Bits - n % Bits) % Bits, Bits));
  return detail::shifted<Bits>(c, r, n != 0 && (r & sign_bit<Bits>), false);
}

// ROXL and ROXR rotate X and the Bits together, X above the top bit.
template <unsigned Bits>
inline uint32_t roxl(tvn_ctx_t *c, uint32_t v, uint32_t n) {
  uint64_t w = uint64_t(detail::x_bit(c)) << Bits | (v & size_mask<Bits>);
  w = detail::rotl(w, (n & 63) % (Bits + 1), Bits + 1);
  return detail::shifted<Bits>(c, uint32_t(w) & size_mask<Bits>, w >> Bits & 1, true);
}

template <unsigned Bits>
inline uint32_t roxr(tvn_ctx_t *c, uint32_t v, uint32_t n) {
  uint64_t w = uint64_t(detail::x_bit(c)) << Bits | (v & size_mask<Bits>);
  w = detail::rotl(w, (Bits + 1 - (n & 63) % (Bits + 1)) % (Bits + 1), Bits + 1);
  return detail::shifted<Bits>(c, uint32_t(w) & size_mask<Bits>, w >> Bits & 1, true);
}

// ---- Packed decimal -----------------------------------------------------------

// ABCD, SBCD and NBCD on bytes with X: C and X the decimal carry or borrow,
// Z cleared by a non-zero result, else kept. N and V, which the manuals
// leave undefined, as the 68000 sets them: N is bit 7 of the result, V is
// set when the decimal correction turned bit 7 on (ABCD) or off (SBCD,
// NBCD). Bytes that are not valid decimal give the 68000's results too.

namespace detail {
inline uint8_t set_bcd(tvn_ctx_t *c, unsigned r, bool carry, bool over) {
  uint8_t v = uint8_t(r);
  uint16_t cc = uint16_t((v & 0x80 ? CC_N : 0) | (v ? 0 : CC_Z) | (over ? CC_V : 0) | (carry ? CC_C : 0));
  set_extended(c, cc);
  return v;
}
}  // namespace detail

// dst + src + X.
inline uint8_t abcd(tvn_ctx_t *c, uint8_t dst, uint8_t src) {
  unsigned x = detail::x_bit(c);
  unsigned bin = dst + src + x, r = bin;
  if ((dst & 15u) + (src & 15u) + x > 9) r += 6;
  // The high digit, after the low one carried into it; 0x9A to 0x9F, which
  // only invalid digits reach, are left alone.
  bool carry = r >= 0xA0;
  if (carry) r += 0x60;
  return detail::set_bcd(c, r, carry, ~bin & r & 0x80);
}

// dst - src - X; NBCD is sbcd(c, 0, v).
inline uint8_t sbcd(tvn_ctx_t *c, uint8_t dst, uint8_t src) {
  int x = int(detail::x_bit(c));
  int bin = dst - src - x, r = bin;
  if ((dst & 15) < (src & 15) + x) r -= 6;
  if (dst < src + x) r -= 0x60;
  // A borrow out of the byte, also when only the low digit's correction
  // takes it below zero (possible with invalid digits).
  return detail::set_bcd(c, unsigned(r), r < 0, bin & ~r & 0x80);
}

// ---- Stack and calls --------------------------------------------------------

inline void push16(q7mem_t *m, tvn_ctx_t *c, uint16_t v) {
  c->a[7] -= 2;
  wr16(m, c->a[7], v);
}
inline void push32(q7mem_t *m, tvn_ctx_t *c, uint32_t v) {
  c->a[7] -= 4;
  wr32(m, c->a[7], v);
}
inline uint16_t pop16(q7mem_t *m, tvn_ctx_t *c) {
  uint16_t v = rd16(m, c->a[7]);
  c->a[7] += 2;
  return v;
}
inline uint32_t pop32(q7mem_t *m, tvn_ctx_t *c) {
  uint32_t v = rd32(m, c->a[7]);
  c->a[7] += 4;
  return v;
}

// JSR or BSR: push the 68k return address ret and run the callee natively
// (its own function, never its wrapper). Its result comes back unchanged.
// A callee that only returns leaves ret under the stack pointer, where
// nothing reads it again: callers that name no return address pass
// RETURN_UNREAD.
inline constexpr uint32_t RETURN_UNREAD = 0;
inline int call(q7mem_t *m, tvn_ctx_t *c, uint32_t ret, tvn_native_fn callee) {
  push32(m, c, ret);
  return callee(m, c);
}

// RTS.
inline int rts(tvn_ctx_t *c) {
  c->a[7] += 4;
  return 0;
}

// ---- MOVEM ------------------------------------------------------------------

// Register lists: bit n for register n (D0 = bit 0 ... A7 = bit 15), the
// order of the postincrement form, whatever the addressing mode.
constexpr uint16_t D(int n) { return uint16_t(1u << n); }
constexpr uint16_t A(int n) { return uint16_t(1u << (8 + n)); }

namespace detail {
template <unsigned Size>
inline void store(q7mem_t *m, uint32_t addr, uint32_t v) {
  if constexpr (Size == 2)
    wr16(m, addr, uint16_t(v));
  else
    wr32(m, addr, v);
}
template <unsigned Size>
inline uint32_t load(q7mem_t *m, uint32_t addr) {
  if constexpr (Size == 2)
    return sx16(rd16(m, addr));  // words fill the whole register
  else
    return rd32(m, addr);
}
}  // namespace detail

// MOVEM regs,-(An), Size 2 or 4: stored from the highest register down, so
// memory holds the lowest register first. An itself in the list is stored
// as its initial value less Size (the 68020's rule).
template <unsigned Size>
inline void movem_push(q7mem_t *m, tvn_ctx_t *c, int an, uint16_t regs) {
  static_assert(Size == 2 || Size == 4);
  uint32_t addr = c->a[an];
  for (int n = 15; n >= 0; n--) {
    if (!(regs >> n & 1)) continue;
    addr -= Size;
    detail::store<Size>(m, addr, n == 8 + an ? c->a[an] - Size : reg(c, n));
  }
  c->a[an] = addr;
}

// MOVEM (An)+,regs: loaded from the lowest register up; An ends past the
// last one, even when it was in the list.
template <unsigned Size>
inline void movem_pop(q7mem_t *m, tvn_ctx_t *c, int an, uint16_t regs) {
  static_assert(Size == 2 || Size == 4);
  uint32_t addr = c->a[an];
  for (int n = 0; n < 16; n++) {
    if (!(regs >> n & 1)) continue;
    reg(c, n) = detail::load<Size>(m, addr);
    addr += Size;
  }
  c->a[an] = addr;
}

// MOVEM with a control address (d16(An), absolute ...): lowest register at addr.
template <unsigned Size>
inline void movem_store(q7mem_t *m, tvn_ctx_t *c, uint32_t addr, uint16_t regs) {
  static_assert(Size == 2 || Size == 4);
  for (int n = 0; n < 16; n++)
    if (regs >> n & 1) {
      detail::store<Size>(m, addr, reg(c, n));
      addr += Size;
    }
}
template <unsigned Size>
inline void movem_load(q7mem_t *m, tvn_ctx_t *c, uint32_t addr, uint16_t regs) {
  static_assert(Size == 2 || Size == 4);
  for (int n = 0; n < 16; n++)
    if (regs >> n & 1) {
      reg(c, n) = detail::load<Size>(m, addr);
      addr += Size;
    }
}

// ---- LINK / UNLK ------------------------------------------------------------

// LINK An,#disp: push An, An = A7, A7 += disp (negative: room for locals).
inline void link(q7mem_t *m, tvn_ctx_t *c, int an, int32_t disp) {
  push32(m, c, c->a[an]);
  c->a[an] = c->a[7];
  c->a[7] += uint32_t(disp);
}

// UNLK An: A7 = An, then An popped.
inline void unlk(q7mem_t *m, tvn_ctx_t *c, int an) {
  c->a[7] = c->a[an];
  c->a[an] = pop32(m, c);
}

// ---- MULU.W / MULS.W ------------------------------------------------------

// Dn = its low word times src, the whole long product: N and Z from it, V and
// C cleared, X kept.
inline void mulu_w(tvn_ctx_t *c, uint32_t &dn, uint16_t src) {
  dn = (dn & 0xFFFF) * uint32_t(src);
  cc_logic<32>(c, dn);
}

inline void muls_w(tvn_ctx_t *c, uint32_t &dn, uint16_t src) {
  dn = uint32_t(int32_t(int16_t(dn)) * int16_t(src));
  cc_logic<32>(c, dn);
}

// ---- DIVU.W / DIVS.W ------------------------------------------------------

namespace detail {
// Overflow: the 68000 sets N and V and clears Z and C (the manuals leave N
// and Z undefined); Dn stays as it was.
inline void set_div_overflow(tvn_ctx_t *c) {
  c->sr = uint16_t((c->sr & ~0xFu) | CC_N | CC_V);
}
}  // namespace detail

// Dn / divisor into Dn = remainder << 16 | quotient, N and Z from the
// quotient, V and C cleared, X kept. On overflow (quotient beyond 16 bits)
// Dn is left as it was, see set_div_overflow. A zero divisor would trap on
// the 68k: false, and the routine gives up.
inline bool divu_w(tvn_ctx_t *c, uint32_t &dn, uint16_t divisor) {
  if (divisor == 0) return false;
  uint32_t q = dn / divisor, r = dn % divisor;
  if (q > 0xFFFF) {
    detail::set_div_overflow(c);
    return true;
  }
  dn = r << 16 | q;
  c->sr = uint16_t((c->sr & ~0xFu) | nz<16>(q));
  return true;
}

// As divu_w, signed: the quotient truncates toward zero and the remainder
// takes the dividend's sign.
inline bool divs_w(tvn_ctx_t *c, uint32_t &dn, uint16_t divisor) {
  if (divisor == 0) return false;
  int64_t a = int32_t(dn), b = int16_t(divisor);
  int64_t q = a / b, r = a % b;
  if (q < -32768 || q > 32767) {
    detail::set_div_overflow(c);
    return true;
  }
  dn = uint32_t(r & 0xFFFF) << 16 | uint32_t(q & 0xFFFF);
  c->sr = uint16_t((c->sr & ~0xFu) | nz<16>(uint32_t(q)));
  return true;
}

// divs_w where the code steps round a zero divisor: v divided, or v as it
// was for a zero divisor or an overflowing quotient.
inline uint32_t divs_w_or_keep(tvn_ctx_t *c, uint32_t v, uint16_t divisor) {
  if (divisor != 0) divs_w(c, v, divisor);
  return v;
}

}  // namespace kr
