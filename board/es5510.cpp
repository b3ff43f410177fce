#include "board/es5510.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <iterator>

namespace {

// Operand and destination routing of an instruction. Destinations: bit 0 the
// register, bit 1 the delay-out queue.
struct select_t {
  uint8_t alu_from_dil, c_from_dil, alu_dest, mac_dest;
};
constexpr select_t kSelect[16] = {
    {0, 0, 1, 1}, {0, 0, 1, 2}, {0, 0, 1, 3}, {0, 1, 1, 1}, {0, 1, 1, 3}, {0, 0, 2, 1},
    {0, 1, 2, 1}, {0, 0, 3, 1}, {0, 1, 3, 1}, {1, 0, 1, 1}, {1, 0, 1, 2}, {1, 0, 1, 3},
    {1, 1, 1, 1}, {1, 1, 1, 3}, {1, 0, 3, 1}, {1, 1, 3, 1},
};

enum : uint32_t { RAM_READ = 0, RAM_WRITE = 1, RAM_DUMP = 2 };
constexpr uint32_t kRamOperations[8] = {RAM_READ, RAM_WRITE, RAM_READ, RAM_WRITE,
                                        RAM_READ, RAM_DUMP,  RAM_READ, RAM_WRITE};

enum : unsigned { OP_CMP = 4, OP_MOVE = 9, OP_END = 15 };

constexpr uint32_t kMask24 = 0xFFFFFF;
constexpr int64_t kMax48 = (int64_t{1} << 47) - 1;

int32_t sext24(uint32_t x) { return static_cast<int32_t>(x << 8) >> 8; }
int64_t sext48(uint64_t x) { return static_cast<int64_t>(x << 16) >> 16; }
uint32_t bit(uint32_t x, int n) { return (x >> n) & 1; }

// Registers 234-241 are the serial registers, right channel first.
unsigned serial_index(unsigned r) { return (r - 234) ^ 1; }

// Registers whose value never changes: 192-233 and 252-255.
constexpr uint32_t fixed_value(unsigned r) {
  switch (r) {
    case 252: return 0xFFFFFF;
    case 253: return 0x800000;
    case 254: return 0x7FFFFF;
    default: return 0;  // 192-233 and 255
  }
}

// Registers 192-255 as a pass's file starts them (those with side effects are read after).
constexpr auto kUpperRegisters = [] {
  std::array<uint32_t, 64> v{};
  for (unsigned r = 192; r < 256; r++) v[r - 192] = fixed_value(r);
  return v;
}();

// The MAC registers as they read: clamped while the last result overflowed.
uint32_t mac_low(int64_t acc, bool overflow) {
  return overflow ? (acc < 0 ? 0 : kMask24) : static_cast<uint32_t>(acc) & kMask24;
}
uint32_t mac_high(int64_t acc, bool overflow) {
  return overflow ? (acc < 0 ? 0x800000 : 0x7FFFFF) : static_cast<uint32_t>(acc >> 24) & kMask24;
}

// The register table above 191. S holds the fields a pass keeps in locals
// (acc, mac_overflow, dil, ccr): the chip itself between passes, the pass's
// own copy during one.
template <class S>
uint32_t reg_read_slow(const es5510_t *d, const S &s, unsigned r) {
  if (r >= 234 && r <= 241) return static_cast<uint32_t>(d->ser[serial_index(r)] * 256) & kMask24;
  switch (r) {
    case 242: return mac_low(s.acc, s.mac_overflow);
    case 243: return mac_high(s.acc, s.mac_overflow);
    case 244: return uint32_t{s.dil} << 8;
    case 245: return d->dlength;
    case 246: return d->abase;
    case 247: return d->bbase;
    case 248: return d->dbase;
    case 249: return d->sigreg;
    case 250: return uint32_t{s.ccr} << 16;
    case 251: return uint32_t{d->cmr} << 16;
    default: return fixed_value(r);
  }
}

// The memory size is the run of 1 bits from bit 0.
void set_memory_size(es5510_t *d, uint32_t v) {
  unsigned k = static_cast<unsigned>(std::countr_one(v & kMask24));
  d->mem_shift = k;
  d->mem_inc = 1u << k;
  d->mem_mask = (0u - (1u << k)) & kMask24;
  d->dbase &= d->mem_mask;
}

template <class S>
void reg_write_slow(es5510_t *d, S &s, unsigned r, uint32_t v) {
  if (r >= 234 && r <= 241) {
    d->ser[serial_index(r)] = static_cast<int16_t>((v >> 8) & 0xFFFF);
    return;
  }
  uint64_t acc = static_cast<uint64_t>(s.acc);
  switch (r) {
    case 242: s.acc = sext48((acc & 0xFFFFFF000000) | (v & kMask24)); break;
    case 243:
      s.acc = sext48(uint64_t{v & kMask24} << 24 | (acc & kMask24));
      s.mac_overflow = 0;
      break;
    case 244: set_memory_size(d, v); break;
    case 245: d->dlength = v & kMask24; break;
    case 246: d->abase = v & kMask24; break;
    case 247: d->bbase = v & kMask24; break;
    case 248: d->dbase = v & kMask24; break;
    case 249:
      d->sigreg = v & kMask24;
      d->mac_shift = bit(v, 22) ? 1 : 2;
      break;
    case 250: s.ccr = (v >> 16) & 0xF8; break;
    case 251: d->cmr = (v >> 16) & 0xFC; break;
    default: break;  // 192-233 and 252-255 ignore writes
  }
}

// A write through the register table, as the host's write select makes it.
void reg_write(es5510_t *d, unsigned r, uint32_t v) {
  if (r < 192)
    d->gpr[r] = v & kMask24;
  else
    reg_write_slow(d, *d, r, v);
}

struct alu_result_t {
  uint32_t r;
  uint8_t f;
};

uint8_t nz(uint32_t r) { return (bit(r, 23) ? ES5510_N : 0) | (r == 0 ? ES5510_Z : 0); }

// a + b over 24 bits with every flag.
alu_result_t add(uint32_t a, uint32_t b) {
  uint32_t s = a + b;
  uint32_t r = s & kMask24;
  bool v = bit(~(a ^ b) & (a ^ r), 23);
  uint8_t f = nz(r) | (s > kMask24 ? ES5510_C : 0) | (v ? ES5510_V : 0) |
              ((bit(s, 23) != 0) != v ? ES5510_LT : 0);
  return {r, f};
}

alu_result_t add_saturating(uint32_t a, uint32_t b) {
  alu_result_t s = add(a, b);
  if (!(s.f & ES5510_V)) return s;
  uint8_t keep = s.f & (ES5510_C | ES5510_V | ES5510_LT);
  return bit(a, 23) ? alu_result_t{0x800000, static_cast<uint8_t>(keep | ES5510_N)}
                    : alu_result_t{0x7FFFFF, keep};
}

alu_result_t shift_saturating(uint32_t b, int64_t scale, int carry_bit, uint8_t ccr) {
  int64_t t = int64_t{sext24(b)} * scale;
  uint8_t f = (ccr & ES5510_LT) | (bit(b, carry_bit) ? ES5510_C : 0);
  if (t >= -0x800000 && t <= 0x7FFFFF) {
    uint32_t r = static_cast<uint32_t>(t) & kMask24;
    return {r, static_cast<uint8_t>(f | nz(r))};
  }
  f |= ES5510_V;
  return t < 0 ? alu_result_t{0x800000, static_cast<uint8_t>(f | ES5510_N)} : alu_result_t{0x7FFFFF, f};
}

// The ALU operations, one handler each: (A, B, old flags) to (result, flags).
uint32_t negate(uint32_t b) { return (0u - b) & kMask24; }
uint8_t keep(uint8_t ccr, uint8_t flags) { return ccr & flags; }

alu_result_t logic(uint32_t r, uint8_t ccr) {
  return {r, static_cast<uint8_t>(keep(ccr, ES5510_C | ES5510_V | ES5510_LT) | nz(r))};
}

alu_result_t op_add_saturating(uint32_t a, uint32_t b, uint8_t) { return add_saturating(a, b); }
alu_result_t op_sub_saturating(uint32_t a, uint32_t b, uint8_t) { return add_saturating(a, negate(b)); }
alu_result_t op_add(uint32_t a, uint32_t b, uint8_t) { return add(a, b); }
alu_result_t op_sub(uint32_t a, uint32_t b, uint8_t) { return add(a, negate(b)); }
alu_result_t op_and(uint32_t a, uint32_t b, uint8_t ccr) { return logic(a & b, ccr); }
alu_result_t op_or(uint32_t a, uint32_t b, uint8_t ccr) { return logic(a | b, ccr); }
alu_result_t op_xor(uint32_t a, uint32_t b, uint8_t ccr) { return logic(a ^ b, ccr); }

// One's-complement absolute value.
alu_result_t op_abs(uint32_t, uint32_t b, uint8_t ccr) {
  uint32_t r = bit(b, 23) ? b ^ kMask24 : b;
  return {r, static_cast<uint8_t>(keep(ccr, ES5510_V | ES5510_LT) | (r == 0 ? ES5510_Z : 0) |
                                  (bit(b, 23) ? ES5510_C : 0))};
}

alu_result_t op_move(uint32_t, uint32_t b, uint8_t ccr) { return {b, ccr}; }
alu_result_t op_shl2(uint32_t, uint32_t b, uint8_t ccr) { return shift_saturating(b, 4, 22, ccr); }
alu_result_t op_shl8(uint32_t, uint32_t b, uint8_t ccr) { return shift_saturating(b, 256, 16, ccr); }

alu_result_t op_low_byte(uint32_t, uint32_t b, uint8_t ccr) {
  return {(b & 0xFF) << 15,
          static_cast<uint8_t>(keep(ccr, ES5510_V | ES5510_LT | ES5510_Z) | (bit(b, 23) ? ES5510_C : 0))};
}

alu_result_t op_from_max(uint32_t, uint32_t b, uint8_t) { return add(0x7FFFFF, negate(b)); }

alu_result_t op_shr1(uint32_t, uint32_t b, uint8_t ccr) {
  return {(b & 0x800000) | (b >> 1), static_cast<uint8_t>(keep(ccr, ES5510_V | ES5510_LT | ES5510_Z) |
                                                          (bit(b, 23) ? ES5510_N : 0) | (bit(b, 0) ? ES5510_C : 0))};
}

alu_result_t op_end(uint32_t, uint32_t, uint8_t ccr) { return {0, ccr}; }

// Dispatched by a switch rather than through a table of pointers, so that the
// handlers inline and the pass keeps its state in registers across them.
alu_result_t alu(unsigned op, uint32_t a, uint32_t b, uint8_t ccr) {
  switch (op) {
    case 0: return op_add_saturating(a, b, ccr);
    case 1: return op_sub_saturating(a, b, ccr);
    case 2: return op_add(a, b, ccr);
    case 3:
    case OP_CMP: return op_sub(a, b, ccr);
    case 5: return op_and(a, b, ccr);
    case 6: return op_or(a, b, ccr);
    case 7: return op_xor(a, b, ccr);
    case 8: return op_abs(a, b, ccr);
    case 9: return op_move(a, b, ccr);
    case 10: return op_shl2(a, b, ccr);
    case 11: return op_shl8(a, b, ccr);
    case 12: return op_low_byte(a, b, ccr);
    case 13: return op_from_max(a, b, ccr);
    case 14: return op_shr1(a, b, ccr);
    default: return op_end(a, b, ccr);
  }
}

enum : uint8_t { BASE_DELAY = 0, BASE_A = 1, BASE_B = 2, BASE_IO = 3 };
constexpr uint8_t kRamBase[8] = {BASE_DELAY, BASE_DELAY, BASE_A, BASE_A, BASE_B, BASE_DELAY, BASE_IO, BASE_IO};

// A pass's register file: the 256 registers, then the slot that takes the
// writes the fixed registers ignore.
constexpr unsigned kFileSize = 257;
constexpr uint16_t kSink = 256;
constexpr uint8_t kZeroReg = 255;

bool has_side_effects(unsigned r) { return r >= 234 && r < 252; }
uint16_t destination(unsigned r) { return r < 192 || has_side_effects(r) ? static_cast<uint16_t>(r) : kSink; }

constexpr uint8_t kDinReg = 244;  // shows the delay-in latch

es5510_op_t decode(uint64_t w) {
  es5510_op_t o{};
  const unsigned a = (w >> 16) & 0xFF, b = (w >> 24) & 0xFF, c = (w >> 32) & 0xFF, d = (w >> 40) & 0xFF;
  const select_t s = kSelect[(w >> 8) & 15];
  o.op = (w >> 12) & 15;
  const bool end = o.op == OP_END, two_operands = o.op < 8;
  o.src_a = !two_operands ? kZeroReg : s.alu_from_dil ? kDinReg : static_cast<uint8_t>(a);
  o.src_b = end ? kZeroReg : !two_operands && s.alu_from_dil ? kDinReg : static_cast<uint8_t>(b);
  o.src_c = s.c_from_dil ? kDinReg : static_cast<uint8_t>(c);
  o.src_d = static_cast<uint8_t>(d);
  const unsigned ctl = (w >> 3) & 7;
  const bool alu_to_reg = o.op != OP_CMP && (s.alu_dest & 1), mac_to_reg = s.mac_dest & 1;
  o.dst_a = alu_to_reg ? destination(a) : kSink;
  o.dst_c = mac_to_reg ? destination(c) : kSink;
  o.ram_base = kRamBase[ctl];
  const uint32_t ram_op = kRamOperations[ctl];
  const bool io = o.ram_base == BASE_IO, conditional = (w >> 7) & 1;
  const bool ccr_write = !conditional || o.op == OP_CMP, alu_to_dol = o.op != OP_CMP && (s.alu_dest & 2);
  // Moves and the END keep the flags; the others change them only when they write them.
  const bool idle = o.dst_a == kSink && !alu_to_dol && (!ccr_write || o.op == OP_MOVE || end);
  auto flag = [](bool on, uint16_t f) { return on ? f : uint16_t{0}; };
  o.flags = flag(conditional, ES5510_OP_CONDITIONAL) | flag((w >> 6) & 1, ES5510_OP_ACCUMULATE) |
            flag(idle, ES5510_OP_ALU_IDLE) | flag(ccr_write, ES5510_OP_CCR_WRITE) |
            flag(alu_to_dol, ES5510_OP_ALU_TO_DOL) | flag(s.mac_dest & 2, ES5510_OP_MAC_TO_DOL) |
            flag(alu_to_reg && has_side_effects(a), ES5510_OP_SPECIAL_A) |
            flag(mac_to_reg && has_side_effects(c), ES5510_OP_SPECIAL_C) |
            flag(ram_op != RAM_WRITE, ES5510_OP_RAM_LOADS) | flag(io, ES5510_OP_RAM_IO) |
            flag(ram_op == RAM_WRITE && !io, ES5510_OP_RAM_STORES) | flag(ram_op != RAM_READ, ES5510_OP_RAM_POPS);
  return o;
}

void set_instruction(es5510_t *d, unsigned i, uint64_t w) {
  d->prog[i] = decode(w);
  d->prog_word[i] = w;
}

// Words stored in instr without the host are decoded before a pass runs them.
void catch_up_program(es5510_t *d) {
  if (std::memcmp(d->prog_word, d->instr, sizeof d->instr) == 0) return;
  for (unsigned i = 0; i < 160; i++)
    if (d->prog_word[i] != d->instr[i]) set_instruction(d, i, d->instr[i]);
}

// The fields the register table reads and writes besides the chip's own.
struct Hot {
  int64_t acc;
  uint8_t mac_overflow, ccr;
  uint16_t dil;
};

// A pass's register file: the registers with side effects read again.
void refresh_file(const es5510_t *d, const Hot &h, uint32_t *file) {
  for (unsigned k = 234; k < 252; k++) file[k] = reg_read_slow(d, h, k);
}

// A register with side effects changes the chip's configuration or the
// values of other registers, which are read again (a serial register changes
// only itself). Takes and returns the pass's fields by value, so that the
// pass keeps them in registers.
Hot write_special(es5510_t *d, uint32_t *file, Hot h, unsigned r, uint32_t v) {
  reg_write_slow(d, h, r, v);
  if (r <= 241)
    file[r] = reg_read_slow(d, h, r);  // a serial register changes only itself
  else
    refresh_file(d, h, file);
  return h;
}

// One pass over the program. Every field an instruction touches is a local
// of its own here, where no store to the chip's arrays can alias it; the
// general registers and the values of the others are in the register file,
// and the configuration the registers with side effects set is copied.
struct Pass {
  es5510_t *d;
  uint32_t *file;
  uint16_t *dram;
  int64_t acc;
  uint8_t mac_overflow, ccr;
  uint16_t dil;
  uint16_t dol0, dol1;
  int32_t dol_count;
  uint32_t pc;
  uint8_t alu_pending, mac_pending;
  uint32_t alu_a, alu_b;
  int64_t product;  // of the MAC operands, before the scale
  uint32_t ram_addr, ram_addr2;
  const es5510_op_t *prev, *prev2;  // the last two instructions issued
  // The configuration: delay-RAM addressing, MAC scale and condition mask.
  uint32_t offset[4];  // added to an address, by its base
  uint32_t wrap[4];    // the length an address wraps at: the delay line's, none for the others
  uint32_t mem_mask, mem_shift, mac_shift;
  uint8_t cmr;
  bool holds;  // the condition of conditional instructions, on the current flags

  Pass(es5510_t *chip, uint32_t *registers)
      : d(chip), file(registers), dram(chip->dram), acc(chip->acc), mac_overflow(chip->mac_overflow),
        ccr(chip->ccr), dil(chip->dil), dol0(chip->dol[0]), dol1(chip->dol[1]), dol_count(chip->dol_count),
        pc(chip->pipe.pc), alu_pending(chip->pipe.alu_pending), mac_pending(chip->pipe.mac_pending),
        alu_a(chip->pipe.alu_a), alu_b(chip->pipe.alu_b), product(chip->pipe.mac_product),
        ram_addr(chip->pipe.ram_addr), ram_addr2(chip->pipe.ram_addr2), prev(&chip->pipe.issued[0]),
        prev2(&chip->pipe.issued[1]) {
    std::copy(std::begin(d->gpr), std::end(d->gpr), file);
    std::copy(kUpperRegisters.begin(), kUpperRegisters.end(), file + 192);
    refresh_file(d, {acc, mac_overflow, ccr, dil}, file);
    load_config();
  }

  void finish() {
    std::copy(file, file + 192, d->gpr);
    const es5510_op_t last = *prev, before = *prev2;  // copied: the program may change before the next pass
    d->pipe = {pc, {last, before}, alu_pending, mac_pending, alu_a, alu_b, product, ram_addr, ram_addr2};
    d->acc = acc;
    d->mac_overflow = mac_overflow;
    d->ccr = ccr;
    d->dil = dil;
    d->dol[0] = dol0;
    d->dol[1] = dol1;
    d->dol_count = dol_count;
  }

  void load_config() {
    offset[BASE_DELAY] = d->dbase;
    offset[BASE_A] = d->abase;
    offset[BASE_B] = d->bbase;
    offset[BASE_IO] = 0;
    wrap[BASE_DELAY] = d->mem_inc + d->dlength;
    wrap[BASE_A] = wrap[BASE_B] = wrap[BASE_IO] = UINT32_MAX;
    mem_mask = d->mem_mask;
    mem_shift = d->mem_shift;
    mac_shift = d->mac_shift;
    cmr = d->cmr;
    update_condition();
  }

  void update_condition() { holds = ((ccr & cmr) > 7) == ((cmr & 4) != 0); }

  void write_special(unsigned r, uint32_t v) {
    const Hot h = ::write_special(d, file, {acc, mac_overflow, ccr, dil}, r, v);
    acc = h.acc;
    mac_overflow = h.mac_overflow;
    ccr = h.ccr;
    load_config();
  }

  void push_dol(uint32_t x) {
    uint16_t w = static_cast<uint16_t>(x >> 8);
    if (dol_count == 2) {
      dol0 = dol1;
      dol1 = w;
    } else if (dol_count == 1) {
      dol1 = w;
      dol_count = 2;
    } else {
      dol0 = w;
      dol_count = 1;
    }
  }

  uint32_t delay_address(unsigned i, uint8_t base) const {
    uint32_t o = file[i] + offset[base];
    if (o >= wrap[base]) {
      const uint32_t len = wrap[base];
      o = o - len < len ? o - len : o % len;  // mostly one length over
    }
    return ((o & mem_mask) >> mem_shift) & 0xFFFFF;
  }

  // The MAC work of instruction o, issued one step earlier.
  void mac_stage(const es5510_op_t &o) {
    const int64_t scaled = product * (int64_t{1} << mac_shift);
    // The accumulator holds the unclamped sum; it wraps in 64 bits rather than overflow.
    const uint64_t carried = o.flags & ES5510_OP_ACCUMULATE ? static_cast<uint64_t>(acc) : 0;
    acc = static_cast<int64_t>(static_cast<uint64_t>(scaled) + carried);
    mac_overflow = static_cast<uint64_t>(acc) + (uint64_t{1} << 47) > static_cast<uint64_t>(2 * kMax48 + 1);
    const uint32_t high = mac_high(acc, mac_overflow);
    file[242] = mac_low(acc, mac_overflow);
    file[243] = high;
    file[o.dst_c] = high;
    if (o.flags & (ES5510_OP_SPECIAL_C | ES5510_OP_MAC_TO_DOL)) {
      uint32_t queued = high;
      if (o.flags & ES5510_OP_SPECIAL_C) {
        write_special(o.dst_c, high);
        queued = file[243];  // as the write left it
      }
      if (o.flags & ES5510_OP_MAC_TO_DOL) push_dol(queued);
    }
  }

  // The ALU work of instruction o, issued one step earlier.
  void alu_stage(const es5510_op_t &o) {
    alu_result_t res = alu(o.op, alu_a, alu_b, ccr);
    file[o.dst_a] = res.r & kMask24;
    if (o.flags & (ES5510_OP_SPECIAL_A | ES5510_OP_ALU_TO_DOL)) {
      if (o.flags & ES5510_OP_SPECIAL_A) write_special(o.dst_a, res.r);
      if (o.flags & ES5510_OP_ALU_TO_DOL) push_dol(res.r);
    }
    if (o.flags & ES5510_OP_CCR_WRITE) {
      ccr = res.f;
      file[250] = uint32_t{ccr} << 16;
      update_condition();
    }
  }

  // Instruction i; true when it ends the pass.
  bool step(unsigned i, const es5510_op_t &o) {
    const bool ok = holds || !(o.flags & ES5510_OP_CONDITIONAL);

    // Delay-RAM reads land two instructions late; register 244 shows the latch.
    if (prev2->flags & ES5510_OP_RAM_LOADS) {
      dil = prev2->flags & ES5510_OP_RAM_IO ? 0 : dram[ram_addr2];
      file[kDinReg] = uint32_t{dil} << 8;
    }
    const es5510_op_t &last = *prev;
    const uint32_t last_addr = ram_addr;
    ram_addr2 = last_addr;
    ram_addr = delay_address(i, o.ram_base);

    // The previous instruction's MAC and ALU results land before this one's operands are read.
    if (mac_pending) mac_stage(last);
    mac_pending = ok;
    product = int64_t{sext24(file[o.src_c])} * sext24(file[o.src_d]);

    if (alu_pending && !(last.flags & ES5510_OP_ALU_IDLE)) alu_stage(last);
    alu_pending = ok || o.op == OP_CMP;
    alu_a = file[o.src_a];
    alu_b = file[o.src_b];
    const bool end = o.op == OP_END;
    if (end) {
      int32_t base = static_cast<int32_t>(d->dbase) - static_cast<int32_t>(d->mem_inc);
      d->dbase = base < 0 ? d->dlength : static_cast<uint32_t>(base);
      file[248] = d->dbase;
    }

    if (last.flags & ES5510_OP_RAM_STORES) dram[last_addr] = dol0;
    const bool pops = last.flags & ES5510_OP_RAM_POPS;
    dol0 = pops ? dol1 : dol0;
    dol_count -= pops && dol_count > 0;
    prev2 = prev;
    prev = &o;
    return end;
  }

  void run() {
    const es5510_op_t *prog = d->prog;
    for (unsigned i = pc; i < 160; i++)
      if (step(i, prog[i])) {
        pc = i + 1;
        return;
      }
    pc = 160;
  }
};

void set_byte(uint32_t *x, int shift, uint8_t v) { *x = (*x & ~(0xFFu << shift)) | uint32_t{v} << shift; }
uint8_t byte_at(uint64_t x, int shift) { return static_cast<uint8_t>(x >> shift); }

void host_read_select(es5510_t *d, unsigned n) {
  if (n < 160) d->instr_latch = d->instr[n];
  if (n < 192)
    d->gpr_latch = d->gpr[n];
  else if (n >= 234)
    d->gpr_latch = reg_read_slow(d, *d, n);
}

void host_write_select(es5510_t *d, unsigned n) { reg_write(d, n, d->gpr_latch); }

void load_instruction(es5510_t *d, unsigned n) {
  d->instr[n] = d->instr_latch;
  set_instruction(d, n, d->instr_latch);
}

void host_transfer(es5510_t *d) {
  uint32_t a = ((d->dadr_latch & d->mem_mask) >> d->mem_shift) & 0xFFFFF;
  if (d->ram_sel)
    d->dil_latch = uint32_t{d->dram[a]} << 8;
  else
    d->dram[a] = static_cast<uint16_t>(d->dol_latch >> 8);
}

}  // namespace

void es5510_init(es5510_t *d) {
  std::memset(d, 0, sizeof *d);
  d->halted = 1;
  d->mem_inc = 0x1000000;
  d->mem_shift = 24;
  d->mac_shift = 2;
  for (es5510_op_t &o : d->prog) o = decode(0);
  d->pipe.issued[0] = d->pipe.issued[1] = decode(0);
}

void es5510_run_frame(es5510_t *d) {
  if (d->halted) return;
  catch_up_program(d);
  uint32_t file[kFileSize];
  Pass pass(d, file);
  if (d->pass_done) pass.pc = 0;
  d->pass_done = 0;
  pass.run();
  pass.finish();
  d->pass_done = 1;
}

void es5510_host_write(es5510_t *d, int r, uint8_t v) {
  switch (r) {
    case 0:
    case 1:
    case 2: set_byte(&d->gpr_latch, 16 - 8 * r, v); break;
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8: {
      int shift = 40 - 8 * (r - 3);
      d->instr_latch = (d->instr_latch & ~(uint64_t{0xFF} << shift)) | uint64_t{v} << shift;
      break;
    }
    case 12: set_byte(&d->dol_latch, 16, v); break;
    case 13: set_byte(&d->dol_latch, 8, v); break;
    case 14: set_byte(&d->dol_latch, 0, v); break;
    case 15:
      set_byte(&d->dadr_latch, 16, v);
      host_transfer(d);
      break;
    case 16: set_byte(&d->dadr_latch, 8, v); break;
    case 17: set_byte(&d->dadr_latch, 0, v); break;
    case 18:
      if ((v & 2) && d->pass_done) std::memset(d->dram, 0, sizeof d->dram);
      break;
    case 20: d->ram_sel = (v >> 7) & 1; break;
    case 24: d->host_serial = v; break;
    case 31:
      if (d->halted) d->pass_done = 1;
      break;
    case 128: host_read_select(d, v); break;
    case 160: host_write_select(d, v); break;
    case 192:
      if (v < 160) load_instruction(d, v);
      break;
    case 224:
      if (v < 160) {
        load_instruction(d, v);
        d->gpr[v] = d->gpr_latch & kMask24;
      } else {
        host_write_select(d, v);
      }
      break;
    default: break;
  }
}

uint8_t es5510_host_read(const es5510_t *d, int r) {
  if (r <= 2) return byte_at(d->gpr_latch, 16 - 8 * r);
  if (r <= 8) return byte_at(d->instr_latch, 40 - 8 * (r - 3));
  if (r <= 11) return byte_at(d->dil_latch, 16 - 8 * (r - 9));
  if (r <= 13) return byte_at(d->dol_latch, 16 - 8 * (r - 12));
  if (r == 14) return 0xFF;
  if (r <= 17) return byte_at(d->dadr_latch, 16 - 8 * (r - 15));
  return r == 22 ? 0x27 : 0;
}
