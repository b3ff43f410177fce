// The instructions only the 68020 has: bit fields, CAS/CAS2, CMP2/CHK2,
// PACK/UNPK, the long multiply and divide, EXTB.L, LINK.L, RTD, TRAPcc,
// BKPT, MOVEC, MOVES and CALLM/RTM. The coprocessor opcodes keep the F-line
// exception the table starts with, since no coprocessor answers.
#include <bit>

#include "cpu/m68k_ops.h"

namespace m68k::M68K_VARIANT {

namespace {

inline uint32_t &reg_of(unsigned n) { return cpu.r[n & 15]; }

// ---------------------------------------------------------------------------
// Bit fields

enum BfOp : int { BFTST, BFEXTU, BFCHG, BFEXTS, BFCLR, BFFFO, BFSET, BFINS };

constexpr bool bf_writes(int k) { return k == BFCHG || k == BFCLR || k == BFSET || k == BFINS; }

// Register-mode and memory-mode costs beyond the table's base charge.
constexpr int kBfRegCycles[] = {2, 4, 8, 4, 8, 16, 8, 6};
constexpr int kBfMemCycles = 8;

struct FieldSpec {
  int32_t offset;  // signed in memory; a register field uses it modulo 32
  uint32_t width;  // 1-32
};

FieldSpec field_spec(uint16_t ext) {
  FieldSpec f;
  f.offset = ext & 0x0800 ? int32_t(dreg(ext >> 6)) : int32_t(ext >> 6 & 31);
  uint32_t w = ext & 0x0020 ? dreg(ext) : ext;
  f.width = ((w - 1) & 31) + 1;
  return f;
}

// Flags of a field value right-aligned in v; X is untouched.
void field_flags(uint32_t v, uint32_t width) {
  put_n(v >> (width - 1) & 1);
  put_z(v == 0);
  put_v(0);
  cpu.flag_c = 0;
}

// What every bit-field operation does once the field value is known.
// Returns the new field for the writing kinds.
template <int K>
uint32_t field_apply(uint16_t ext, const FieldSpec &f, uint32_t value) {
  const uint32_t ones = 0xFFFFFFFFu >> (32 - f.width);
  if constexpr (K == BFINS) {
    value = dreg(ext >> 12) & ones;
    field_flags(value, f.width);
    return value;
  }
  field_flags(value, f.width);
  if constexpr (K == BFEXTU) dreg(ext >> 12) = value;
  if constexpr (K == BFEXTS) dreg(ext >> 12) = flag_n() ? value | ~ones : value;
  if constexpr (K == BFFFO) {
    const uint32_t leading = value ? uint32_t(std::countl_zero(value)) - (32 - f.width) : f.width;
    dreg(ext >> 12) = uint32_t(f.offset) + leading;
  }
  if constexpr (K == BFCHG) return value ^ ones;
  if constexpr (K == BFCLR) return 0;
  if constexpr (K == BFSET) return ones;
  return value;
}

// A field of a data register: offset modulo 32, wrapping past bit 0 to bit 31.
template <int K>
M68K_HOT void bitfield_reg(uint16_t op, ChainState &s) {
  const uint16_t ext = s.fetch16();
  const FieldSpec f = field_spec(ext);
  uint32_t &d = dreg(op);
  const unsigned shift = unsigned(f.offset) & 31;
  const uint32_t top_mask = 0xFFFFFFFFu << (32 - f.width);
  const uint32_t field = std::rotl(d, int(shift)) >> (32 - f.width);
  const uint32_t result = field_apply<K>(ext, f, field);
  if constexpr (bf_writes(K)) {
    const uint32_t mask = std::rotr(top_mask, int(shift));
    d = (d & ~mask) | (std::rotr(result << (32 - f.width), int(shift)) & mask);
  }
  s.cycles -= kBfRegCycles[K];
}

// A field in memory: the offset counts bits from the most significant bit of
// the byte at the effective address and may be negative; a field covers up
// to five bytes.
template <int K>
void bitfield_mem(uint16_t op) {
  const uint16_t ext = fetch16();
  const FieldSpec f = field_spec(ext);
  const uint32_t addr = ea_address(op >> 3 & 7, op & 7, 1) + uint32_t(f.offset >> 3);
  const unsigned bit = unsigned(f.offset) & 7;
  const unsigned bytes = (bit + f.width + 7) / 8;
  uint64_t span = 0;
  for (unsigned i = 0; i < bytes; ++i) span |= uint64_t(read8(addr + i)) << (56 - 8 * i);
  const uint32_t field = uint32_t(span << bit >> (64 - f.width));
  const uint32_t result = field_apply<K>(ext, f, field);
  if constexpr (bf_writes(K)) {
    const uint64_t mask = ~0ull << (64 - f.width) >> bit;
    span = (span & ~mask) | (uint64_t(result) << (64 - f.width) >> bit);
    for (unsigned i = 0; i < bytes; ++i) write8(addr + i, uint32_t(span >> (56 - 8 * i)));
  }
  use_cycles(kBfRegCycles[K] + kBfMemCycles);
}

template <int K>
void install_bitfield(OpTable &table) {
  for (unsigned ea = 0; ea < 64; ++ea) {
    const int m = ea_mode(ea >> 3, ea & 7);
    const bool ok = bf_writes(K) ? m_control(m) && !is_pcrel(m) : m_control(m);
    const unsigned op = 0xE8C0 | unsigned(K) << 8 | ea;
    if (m == M_D) set(table, op, chained_on_state<&bitfield_reg<K>>);
    else if (ok) set(table, op, chained<&bitfield_mem<K>>);
  }
}

// ---------------------------------------------------------------------------
// CAS, CAS2

struct Cas {
  template <int S, int M>
  static void run(uint16_t op) {
    const uint16_t ext = fetch16();
    const uint32_t a = ea_addr<M, S>(op & 7);
    const uint32_t dest = read_at<M, S>(a);
    cmp_flags<S>(dreg(ext), dest);
    if (flag_z()) bus_write<S>(a, dreg(ext >> 6));
    else set_dreg<S>(ext, dest);
    use_cycles(12);
  }
};

template <int S>
void cas2(uint16_t) {
  const uint16_t ext1 = fetch16(), ext2 = fetch16();
  const uint32_t a1 = reg_of(ext1 >> 12), a2 = reg_of(ext2 >> 12);
  const uint32_t m1 = read_sized(a1, S), m2 = read_sized(a2, S);
  cmp_flags<S>(dreg(ext1), m1);
  if (flag_z()) cmp_flags<S>(dreg(ext2), m2);
  if (flag_z()) {
    write_sized(a1, dreg(ext1 >> 6), S);
    write_sized(a2, dreg(ext2 >> 6), S);
  } else {
    // With one register for both compare operands, operand 1 is what stays.
    set_dreg<S>(ext2, m2);
    set_dreg<S>(ext1, m1);
  }
  use_cycles(20);
}

// ---------------------------------------------------------------------------
// CMP2, CHK2

// The pair at the effective address is lower bound then upper bound. An
// address register is compared whole against sign-extended bounds, a data
// register in the operand size. The bounds are compared as unsigned values;
// a lower bound above the upper one describes a range that wraps, which is
// how signed bounds look unsigned, so one rule serves both.
struct Cmp2 {
  template <int S, int M>
  static void run(uint16_t op) {
    const uint16_t ext = fetch16();
    const uint32_t a = ea_addr<M, S>(op & 7);
    uint32_t lower = read_sized(a, S), upper = read_sized(a + S, S);
    uint32_t value = reg_of(ext >> 12);
    if (ext & 0x8000) {
      lower = sext(lower, S);
      upper = sext(upper, S);
    } else {
      value &= size_mask(S);
    }
    put_z(value == lower || value == upper);
    cpu.flag_c = lower <= upper ? value < lower || value > upper : value > upper && value < lower;
    use_cycles(12);
    if ((ext & 0x0800) && cpu.flag_c) trap(VEC_CHK);
  }
};

// ---------------------------------------------------------------------------
// PACK, UNPK

uint32_t pack_digits(uint32_t v) { return (v >> 4 & 0xF0) | (v & 0x0F); }
uint32_t unpack_digits(uint32_t b) { return (b & 0xF0) << 4 | (b & 0x0F); }

// Byte predecrement of An, by 2 on A7 as for every byte access.
uint32_t predec_byte(unsigned n) { return areg(n) -= step_of<1>(n); }

void pack_reg(uint16_t op) {
  const uint32_t adj = fetch16();
  set_dreg<1>(op >> 9, pack_digits(dreg(op) + adj));
  use_cycles(2);
}

void pack_mem(uint16_t op) {
  const uint32_t adj = fetch16();
  const uint32_t lo = read8(predec_byte(op));
  const uint32_t hi = read8(predec_byte(op));
  write8(predec_byte(op >> 9), pack_digits((hi << 8 | lo) + adj));
  use_cycles(9);
}

void unpk_reg(uint16_t op) {
  const uint32_t adj = fetch16();
  set_dreg<2>(op >> 9, unpack_digits(dreg(op) & 0xFF) + adj);
  use_cycles(4);
}

void unpk_mem(uint16_t op) {
  const uint32_t adj = fetch16();
  const uint32_t v = unpack_digits(read8(predec_byte(op))) + adj;
  write8(predec_byte(op >> 9), v);
  write8(predec_byte(op >> 9), v >> 8);
  use_cycles(9);
}

// ---------------------------------------------------------------------------
// MULU.L, MULS.L, DIVU.L, DIVS.L

struct MulL {
  // Dl (and Dh) by src as extension word ext asks.
  static void multiply(uint16_t ext, uint32_t src) {
    const unsigned dl = ext >> 12 & 7, dh = ext & 7;
    const bool is_signed = ext & 0x0800;
    const uint64_t product = is_signed ? uint64_t(int64_t(int32_t(src)) * int32_t(dreg(dl)))
                                       : uint64_t(src) * dreg(dl);
    const uint32_t lo = uint32_t(product);
    if (ext & 0x0400) {
      dreg(dh) = uint32_t(product >> 32);
      dreg(dl) = lo;
      put_n(uint32_t(product >> 63));
      put_z(product == 0);
      put_v(0);
    } else {
      dreg(dl) = lo;
      put_n(lo >> 31);
      put_z(lo == 0);
      put_v(is_signed ? int64_t(product) != int64_t(int32_t(lo)) : (product >> 32) != 0);
    }
    cpu.flag_c = 0;
  }
  template <int S, int M>
  static void run(uint16_t op) {
    const uint16_t ext = fetch16();
    multiply(ext, get<M, 4>(op & 7));
    use_cycles(40);
  }
  template <int S, int M>
  M68K_HOT static void run_on(uint16_t op, ChainState &s) {
    const uint16_t ext = s.fetch16();
    multiply(ext, get<M, 4>(op, s));
    s.charge(80);  // the 68000's figure, halved on the 68020
  }
};

struct DivL {
  template <int S, int M>
  M68K_HOT static void run_on(uint16_t op, ChainState &s) {
    const uint16_t ext = s.fetch16();
    const uint32_t src = get<M, 4>(op, s);
    if (src == 0) {
      // As the word forms: C and V cleared, N and Z kept.
      return on_common_path(op, s, [] {
        cpu.flag_c = 0;
        put_v(0);
        trap(VEC_ZERO_DIVIDE);
      });
    }
    s.cycles -= divide(ext, src);
  }
  // Divides as ext says by src, not 0; returns the cycles.
  M68K_HOT static int divide(uint16_t ext, uint32_t src) {
    const unsigned dq = ext >> 12 & 7, dr = ext & 7;
    const bool wide = ext & 0x0400;
    const uint64_t dividend = wide ? uint64_t(dreg(dr)) << 32 | dreg(dq) : dreg(dq);
    uint32_t quotient, remainder;
    bool overflow;
    if (ext & 0x0800) {
      const int64_t n = wide ? int64_t(dividend) : int64_t(int32_t(dreg(dq)));
      const int64_t d = int32_t(src);
      // The one quotient int64_t cannot hold overflows 32 bits anyway.
      overflow = n == INT64_MIN && d == -1;
      const int64_t q = overflow ? 0 : n / d;
      overflow = overflow || q != int64_t(int32_t(q));
      quotient = uint32_t(q);
      remainder = overflow ? 0 : uint32_t(n % d);
    } else {
      const uint64_t q = dividend / src;
      overflow = q >> 32 != 0;
      quotient = uint32_t(q);
      remainder = uint32_t(dividend % src);
    }
    cpu.flag_c = 0;
    if (overflow) {
      // The operands stay as they were; the flags are those of the word forms.
      put_v(1);
      put_n(1);
      put_z(0);
      return 10;
    }
    if (wide || dr != dq) dreg(dr) = remainder;
    dreg(dq) = quotient;
    put_n(quotient >> 31);
    put_z(quotient == 0);
    put_v(0);
    return ext & 0x0800 ? 80 : 70;
  }
};

// ---------------------------------------------------------------------------
// EXTB.L, LINK.L, RTD, TRAPcc, BKPT

void extb(uint16_t op) {
  uint32_t &d = dreg(op);
  d = sext(d, 1);
  set_logic<4>(d);
}

void link_long(uint16_t op) {
  const uint32_t disp = fetch32();
  push32(areg(op));
  areg(op) = cpu.r[15];
  cpu.r[15] += disp;
  use_cycles(2);
}

void rtd(uint16_t) {
  const uint32_t disp = sext(fetch16(), 2);
  const uint32_t target = pop32();
  cpu.r[15] += disp;
  jump(target);
  use_cycles(6);
}

// K: the operand words after the opcode (0, 1 or 2).
template <int K>
void trapcc(uint16_t op) {
  if constexpr (K == 1) fetch16();
  if constexpr (K == 2) fetch32();
  if (test_cond(op >> 8)) trap(VEC_TRAPV);
}

// No breakpoint acknowledge hardware answers on this board, so the CPU
// takes the illegal instruction exception.
void bkpt(uint16_t) { illegal_instruction(); }

// ---------------------------------------------------------------------------
// MOVEC, MOVES

enum ControlReg : unsigned {
  CR_SFC = 0x000, CR_DFC = 0x001, CR_CACR = 0x002,
  CR_USP = 0x800, CR_VBR = 0x801, CR_CAAR = 0x802, CR_MSP = 0x803, CR_ISP = 0x804,
};

// CACR: only the enable and freeze bits hold; the two clear bits act and
// read back as 0.
constexpr uint32_t kCacrBits = 0x3;

// The supervisor stack pointer that is active lives in r[15].
uint32_t &control_reg(unsigned code) {
  switch (code) {
    case CR_SFC: return cpu.sfc;
    case CR_DFC: return cpu.dfc;
    case CR_CACR: return cpu.cacr;
    case CR_USP: return cpu.usp;
    case CR_VBR: return cpu.vbr;
    case CR_CAAR: return cpu.caar;
    case CR_MSP: return cpu.flag_m ? cpu.r[15] : cpu.msp;
    default: return cpu.flag_m ? cpu.isp : cpu.r[15];
  }
}

constexpr bool known_control_reg(unsigned code) {
  return code <= CR_CACR || (code >= CR_USP && code <= CR_ISP);
}

template <bool ToControl>
void movec(uint16_t) {
  if (!cpu.flag_s) {
    privilege_violation();
    return;
  }
  const uint16_t ext = fetch16();
  const unsigned code = ext & 0x0FFF;
  if (!known_control_reg(code)) {
    illegal_instruction();
    return;
  }
  uint32_t &rn = reg_of(ext >> 12);
  if constexpr (ToControl) {
    uint32_t v = rn;
    if (code == CR_SFC || code == CR_DFC) v &= 7;
    if (code == CR_CACR) v &= kCacrBits;
    control_reg(code) = v;
  } else {
    rn = control_reg(code);
  }
  use_cycles(6);
}

struct Moves {
  template <int S, int M>
  static void run(uint16_t op) {
    if (!cpu.flag_s) {
      privilege_violation();
      return;
    }
    const uint16_t ext = fetch16();
    uint32_t &rn = reg_of(ext >> 12);
    if (ext & 0x0800) {
      // The register is read before an (An)+ or -(An) update of the same An.
      const uint32_t v = rn;
      write_fc(cpu.dfc, ea_addr<M, S>(op & 7), v, S);
    } else {
      const uint32_t v = read_fc(cpu.sfc, ea_addr<M, S>(op & 7), S);
      if (ext & 0x8000) rn = sext(v, S);
      else set_dreg<S>(ext >> 12, v);
    }
    use_cycles(4);
  }
};

// ---------------------------------------------------------------------------
// CALLM, RTM
//
// Module descriptor: long 0 holds OPT (bits 31-29) and TYPE (bits 28-24),
// then the entry word pointer, the module data area pointer and the module
// stack pointer. The entry word names (bits 15-12) the register that gets
// the data area pointer; the module's code follows it. Module frame, from
// the stack pointer up: OPT/TYPE/access level word, CCR word, argument
// count word, reserved word, descriptor pointer, return pc, the register's
// saved value, a reserved long, and the argument pointer (the caller's
// stack pointer, where the arguments are).
//
// Only type 0 (no change of access level) exists without access control
// hardware; other types and OPT values are format errors.

constexpr uint32_t kModuleFrameSize = 0x1C;

bool module_kind_ok(unsigned opt, unsigned type) { return type == 0 && (opt == 0 || opt == 4); }

void module_format_error() {
  cpu.pc = cpu.ppc;
  exception_0(VEC_FORMAT_ERROR);
}

struct Callm {
  template <int S, int M>
  static void run(uint16_t op) {
    const uint32_t arg_count = fetch16() & 0xFF;
    const uint32_t desc = ea_addr<M, 4>(op & 7);
    const uint32_t head = read32(desc);
    const unsigned opt = head >> 29, type = head >> 24 & 0x1F;
    if (!module_kind_ok(opt, type)) {
      module_format_error();
      return;
    }
    const uint32_t entry = read32(desc + 4);
    const uint32_t data_area = read32(desc + 8);
    uint32_t &module_reg = reg_of(read16(entry) >> 12);
    const uint32_t args = cpu.r[15];
    const uint32_t frame = args - kModuleFrameSize;
    write16(frame + 0x00, opt << 13 | type << 8);
    write16(frame + 0x02, get_ccr());
    write16(frame + 0x04, arg_count);
    write16(frame + 0x06, 0);
    write32(frame + 0x08, desc);
    write32(frame + 0x0C, cpu.pc);
    write32(frame + 0x10, module_reg);
    write32(frame + 0x14, 0);
    write32(frame + 0x18, args);
    cpu.r[15] = frame;
    module_reg = data_area;
    jump(entry + 2);
    use_cycles(30);
  }
};

void rtm(uint16_t op) {
  const uint32_t frame = cpu.r[15];
  const uint32_t head = read16(frame);
  if (!module_kind_ok(head >> 13, head >> 8 & 0x1F)) {
    module_format_error();
    return;
  }
  const uint32_t ccr = read16(frame + 0x02);
  const uint32_t arg_count = read16(frame + 0x04) & 0xFF;
  const uint32_t target = read32(frame + 0x0C);
  const uint32_t saved = read32(frame + 0x10);
  const uint32_t args = read32(frame + 0x18);
  reg_of(op) = saved;
  cpu.r[15] = args + arg_count;
  set_ccr(uint8_t(ccr));
  jump(target);
  use_cycles(14);
}

// ---------------------------------------------------------------------------

// H specialised for a memory mode m.
template <class H, int S>
OpEntry pick_memory(int m) {
  switch (m) {
    case M_AI: return chained<&H::template run<S, M_AI>>;
    case M_PI: return chained<&H::template run<S, M_PI>>;
    case M_PD: return chained<&H::template run<S, M_PD>>;
    case M_DI: return chained<&H::template run<S, M_DI>>;
    case M_IX: return chained<&H::template run<S, M_IX>>;
    case M_AW: return chained<&H::template run<S, M_AW>>;
    case M_AL: return chained<&H::template run<S, M_AL>>;
    case M_PCDI: return chained<&H::template run<S, M_PCDI>>;
    default: return chained<&H::template run<S, M_PCIX>>;
  }
}

// Installs H for every mode of the 64 EA encodings that passes ok(m), with
// the entries Pick gives (by default specialised for memory modes only).
template <class H, int S, OpEntry (*Pick)(int) = pick_memory<H, S>, class Ok>
void install_ea(OpTable &table, unsigned base, Ok ok) {
  for (unsigned ea = 0; ea < 64; ++ea) {
    const int m = ea_mode(ea >> 3, ea & 7);
    if (m == M_NONE || !ok(m)) continue;
    set(table, base | ea, Pick(m));
  }
}

}  // namespace

void install_020_ops(OpTable &table) {
  install_bitfield<BFTST>(table);
  install_bitfield<BFEXTU>(table);
  install_bitfield<BFCHG>(table);
  install_bitfield<BFEXTS>(table);
  install_bitfield<BFCLR>(table);
  install_bitfield<BFFFO>(table);
  install_bitfield<BFSET>(table);
  install_bitfield<BFINS>(table);

  install_ea<Cas, 1>(table, 0x0AC0, m_mem_alterable);
  install_ea<Cas, 2>(table, 0x0CC0, m_mem_alterable);
  install_ea<Cas, 4>(table, 0x0EC0, m_mem_alterable);
  set(table, 0x0CFC, chained<&cas2<2>>);
  set(table, 0x0EFC, chained<&cas2<4>>);

  install_ea<Cmp2, 1>(table, 0x00C0, m_control);
  install_ea<Cmp2, 2>(table, 0x02C0, m_control);
  install_ea<Cmp2, 4>(table, 0x04C0, m_control);

  install_ea<Moves, 1>(table, 0x0E00, m_mem_alterable);
  install_ea<Moves, 2>(table, 0x0E40, m_mem_alterable);
  install_ea<Moves, 4>(table, 0x0E80, m_mem_alterable);

  install_ea<Callm, 4>(table, 0x06C0, m_control);
  for (unsigned n = 0; n < 16; ++n) set(table, 0x06C0 | n, chained<&rtm>);

  install_ea<MulL, 4, pick_mode_on_state<MulL, 4>>(table, 0x4C00, m_data);
  install_ea<DivL, 4, pick_mode_on_state<DivL, 4, true>>(table, 0x4C40, m_data);

  for (unsigned n = 0; n < 8; ++n) {
    set(table, 0x49C0 | n, chained_registers_only<extb>);
    set(table, 0x4808 | n, chained<&link_long>);
    set(table, 0x4848 | n, chained<&bkpt>);
    for (unsigned y = 0; y < 8; ++y) {
      set(table, 0x8140 | y << 9 | n, chained<&pack_reg>);
      set(table, 0x8148 | y << 9 | n, chained<&pack_mem>);
      set(table, 0x8180 | y << 9 | n, chained<&unpk_reg>);
      set(table, 0x8188 | y << 9 | n, chained<&unpk_mem>);
    }
  }
  set(table, 0x4E74, chained<&rtd>);
  set(table, 0x4E7A, chained<&movec<false>>);
  set(table, 0x4E7B, chained<&movec<true>>);

  for (unsigned cc = 0; cc < 16; ++cc) {
    set(table, 0x50FA | cc << 8, chained<&trapcc<1>>);
    set(table, 0x50FB | cc << 8, chained<&trapcc<2>>);
    set(table, 0x50FC | cc << 8, chained<&trapcc<0>>);
  }
}

}  // namespace m68k::M68K_VARIANT
