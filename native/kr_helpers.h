// What native routines need of the 68k's semantics, written once: register
// views that keep the upper bits, sign extension, condition codes, the stack,
// calls that pass a give-up straight up, MOVEM, LINK/UNLK and division.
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

// ADD, ADDI, ADDQ to data: all five flags. Returns the sum in Bits.
template <unsigned Bits>
inline uint32_t add(tvn_ctx_t *c, uint32_t dst, uint32_t src) {
  uint32_t d = dst & size_mask<Bits>, s = src & size_mask<Bits>;
  uint64_t sum = uint64_t(d) + s;
  uint32_t r = uint32_t(sum) & size_mask<Bits>;
  bool carry = (sum >> Bits) & 1;
  bool over = (~(d ^ s) & (d ^ r) & sign_bit<Bits>) != 0;
  c->sr = uint16_t((c->sr & ~0x1Fu) | nz<Bits>(r) | (over ? CC_V : 0) |
                   (carry ? CC_C | CC_X : 0));
  return r;
}

namespace detail {
template <unsigned Bits>
inline uint32_t sub_flags(uint32_t dst, uint32_t src, uint16_t *cc) {
  uint32_t d = dst & size_mask<Bits>, s = src & size_mask<Bits>;
  uint32_t r = (d - s) & size_mask<Bits>;
  bool over = ((d ^ s) & (d ^ r) & sign_bit<Bits>) != 0;
  *cc = uint16_t(nz<Bits>(r) | (over ? CC_V : 0) | (s > d ? CC_C : 0));
  return r;
}
}  // namespace detail

// SUB, SUBI, SUBQ to data, and NEG as sub(c, 0, x): X set like C. Returns
// dst - src in Bits.
template <unsigned Bits>
inline uint32_t sub(tvn_ctx_t *c, uint32_t dst, uint32_t src) {
  uint16_t cc;
  uint32_t r = detail::sub_flags<Bits>(dst, src, &cc);
  c->sr = uint16_t((c->sr & ~0x1Fu) | cc | (cc & CC_C ? CC_X : 0));
  return r;
}

// CMP, CMPI, CMPA (as cmp<32> of sign-extended operands): dst - src, X kept.
template <unsigned Bits>
inline void cmp(tvn_ctx_t *c, uint32_t dst, uint32_t src) {
  uint16_t cc;
  detail::sub_flags<Bits>(dst, src, &cc);
  c->sr = uint16_t((c->sr & ~0xFu) | cc);
}

// BTST: Z set when the bit is 0; the other flags kept.
inline void btst(tvn_ctx_t *c, uint32_t v, unsigned bit) {
  c->sr = uint16_t((c->sr & ~CC_Z) | ((v >> bit) & 1 ? 0 : CC_Z));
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

// ---- DIVU.W / DIVS.W ------------------------------------------------------

// Dn / divisor into Dn = remainder << 16 | quotient, N and Z from the
// quotient, V and C cleared, X kept. On overflow (quotient beyond 16 bits)
// Dn is left as it was and V is set, C cleared, N and Z kept. A zero divisor
// would trap on the 68k: false, and the routine gives up.
inline bool divu_w(tvn_ctx_t *c, uint32_t &dn, uint16_t divisor) {
  if (divisor == 0) return false;
  uint32_t q = dn / divisor, r = dn % divisor;
  if (q > 0xFFFF) {
    c->sr = uint16_t((c->sr & ~(CC_V | CC_C)) | CC_V);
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
    c->sr = uint16_t((c->sr & ~(CC_V | CC_C)) | CC_V);
    return true;
  }
  dn = uint32_t(r & 0xFFFF) << 16 | uint32_t(q & 0xFFFF);
  c->sr = uint16_t((c->sr & ~0xFu) | nz<16>(uint32_t(q)));
  return true;
}

}  // namespace kr
