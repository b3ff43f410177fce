#include "board/es5510.h"

#include <algorithm>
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

enum : unsigned { OP_CMP = 4, OP_END = 15 };

constexpr uint32_t kMask24 = 0xFFFFFF;
constexpr int64_t kMax48 = (int64_t{1} << 47) - 1;

int32_t sext24(uint32_t x) { return static_cast<int32_t>(x << 8) >> 8; }
int64_t sext48(uint64_t x) { return static_cast<int64_t>(x << 16) >> 16; }
uint32_t bit(uint32_t x, int n) { return (x >> n) & 1; }

// Registers 234-241 are the serial registers, right channel first.
unsigned serial_index(unsigned r) { return (r - 234) ^ 1; }

// Registers whose value never changes: 192-233 and 252-255.
uint32_t fixed_value(unsigned r) {
  switch (r) {
    case 252: return 0xFFFFFF;
    case 253: return 0x800000;
    case 254: return 0x7FFFFF;
    default: return 0;  // 192-233 and 255
  }
}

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

es5510_op_t decode(uint64_t w) {
  es5510_op_t o{};
  o.word = w;
  const unsigned a = (w >> 16) & 0xFF, b = (w >> 24) & 0xFF, c = (w >> 32) & 0xFF, d = (w >> 40) & 0xFF;
  const select_t s = kSelect[(w >> 8) & 15];
  o.op = (w >> 12) & 15;
  const bool end = o.op == OP_END, two_operands = o.op < 8;
  o.src_a = two_operands ? static_cast<uint8_t>(a) : kZeroReg;
  o.src_b = end ? kZeroReg : static_cast<uint8_t>(b);
  o.src_c = static_cast<uint8_t>(c);
  o.src_d = static_cast<uint8_t>(d);
  const unsigned ctl = (w >> 3) & 7;
  const bool alu_to_reg = o.op != OP_CMP && (s.alu_dest & 1), mac_to_reg = s.mac_dest & 1;
  o.dst_a = alu_to_reg ? destination(a) : kSink;
  o.dst_c = mac_to_reg ? destination(c) : kSink;
  o.ram_base = kRamBase[ctl];
  const uint32_t ram_op = kRamOperations[ctl];
  const bool io = o.ram_base == BASE_IO, conditional = (w >> 7) & 1;
  auto flag = [](bool on, uint16_t f) { return on ? f : uint16_t{0}; };
  o.flags = flag(conditional, ES5510_OP_CONDITIONAL) | flag((w >> 6) & 1, ES5510_OP_ACCUMULATE) |
            flag(s.c_from_dil, ES5510_OP_C_FROM_DIL) | flag(two_operands && s.alu_from_dil, ES5510_OP_A_FROM_DIL) |
            flag(!two_operands && !end && s.alu_from_dil, ES5510_OP_B_FROM_DIL) |
            flag(!conditional || o.op == OP_CMP, ES5510_OP_CCR_WRITE) |
            flag(o.op != OP_CMP && (s.alu_dest & 2), ES5510_OP_ALU_TO_DOL) | flag(s.mac_dest & 2, ES5510_OP_MAC_TO_DOL) |
            flag(alu_to_reg && has_side_effects(a), ES5510_OP_SPECIAL_A) |
            flag(mac_to_reg && has_side_effects(c), ES5510_OP_SPECIAL_C) |
            flag(ram_op != RAM_WRITE, ES5510_OP_RAM_LOADS) | flag(io, ES5510_OP_RAM_IO) |
            flag(ram_op == RAM_WRITE && !io, ES5510_OP_RAM_STORES) | flag(ram_op != RAM_READ, ES5510_OP_RAM_POPS);
  return o;
}

// The fields the register table reads and writes besides the chip's own.
struct Hot {
  int64_t acc;
  uint8_t mac_overflow, ccr;
  uint16_t dil;
};

// One pass over the program. Every field an instruction touches is a local
// of its own here, where no store to the chip's arrays can alias it; the
// general registers and the values of the others are in the register file.
struct Pass {
  es5510_t *d;
  uint32_t *file;
  int64_t acc;
  uint8_t mac_overflow, ccr;
  uint16_t dil;
  uint16_t dol0, dol1;
  int32_t dol_count;
  uint32_t pc;
  uint8_t alu_pending, mac_pending;
  uint32_t alu_a, alu_b, mac_c, mac_d;
  uint32_t ram_addr, ram_addr2;
  const es5510_op_t *prev, *prev2;  // the last two instructions issued

  Pass(es5510_t *chip, uint32_t *registers)
      : d(chip), file(registers), acc(chip->acc), mac_overflow(chip->mac_overflow), ccr(chip->ccr),
        dil(chip->dil), dol0(chip->dol[0]), dol1(chip->dol[1]), dol_count(chip->dol_count), pc(chip->pipe.pc),
        alu_pending(chip->pipe.alu_pending), mac_pending(chip->pipe.mac_pending), alu_a(chip->pipe.alu_a),
        alu_b(chip->pipe.alu_b), mac_c(chip->pipe.mac_c), mac_d(chip->pipe.mac_d), ram_addr(chip->pipe.ram_addr),
        ram_addr2(chip->pipe.ram_addr2), prev(&chip->pipe.issued[0]), prev2(&chip->pipe.issued[1]) {
    std::copy(std::begin(d->gpr), std::end(d->gpr), file);
    for (unsigned r = 192; r < 256; r++) file[r] = fixed_value(r);
    refresh();
  }

  void finish() {
    std::copy(file, file + 192, d->gpr);
    const es5510_op_t last = *prev, before = *prev2;  // copied: the program may change before the next pass
    d->pipe = {pc, {last, before}, alu_pending, mac_pending, alu_a, alu_b, mac_c, mac_d, ram_addr, ram_addr2};
    d->acc = acc;
    d->mac_overflow = mac_overflow;
    d->ccr = ccr;
    d->dil = dil;
    d->dol[0] = dol0;
    d->dol[1] = dol1;
    d->dol_count = dol_count;
  }

  // The registers with side effects read again.
  void refresh() {
    const Hot h{acc, mac_overflow, ccr, dil};
    for (unsigned k = 234; k < 252; k++) file[k] = reg_read_slow(d, h, k);
  }

  // A register with side effects changes the chip's configuration or the
  // values of other registers: they are all read again.
  void write_special(unsigned r, uint32_t v) {
    Hot h{acc, mac_overflow, ccr, dil};
    reg_write_slow(d, h, r, v);
    acc = h.acc;
    mac_overflow = h.mac_overflow;
    ccr = h.ccr;
    refresh();
  }
  // A result for register dst (the sink when it goes to no register).
  void write(uint16_t dst, bool special, uint32_t v) {
    file[dst] = v & kMask24;
    if (special) write_special(dst, v);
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
    uint32_t o = file[i];
    switch (base) {
      case BASE_DELAY: {
        uint32_t len = d->mem_inc + d->dlength;
        o += d->dbase;
        if (o >= len) o = o - len < len ? o - len : o % len;  // mostly one length over
        break;
      }
      case BASE_A: o += d->abase; break;
      case BASE_B: o += d->bbase; break;
      default: break;  // input/output
    }
    return ((o & d->mem_mask) >> d->mem_shift) & 0xFFFFF;
  }

  // The MAC work of instruction o, issued one step earlier.
  void mac_stage(const es5510_op_t &o) {
    int64_t m48 = int64_t{sext24(mac_c)} * sext24(mac_d) * (int64_t{1} << d->mac_shift);
    // The accumulator holds the unclamped sum; it wraps in 64 bits rather than overflow.
    const uint64_t carried = o.flags & ES5510_OP_ACCUMULATE ? static_cast<uint64_t>(acc) : 0;
    m48 = static_cast<int64_t>(static_cast<uint64_t>(m48) + carried);
    acc = m48;
    mac_overflow = m48 < -kMax48 - 1 || m48 > kMax48;
    file[242] = mac_low(acc, mac_overflow);
    file[243] = mac_high(acc, mac_overflow);
    write(o.dst_c, o.flags & ES5510_OP_SPECIAL_C, file[243]);
    if (o.flags & ES5510_OP_MAC_TO_DOL) push_dol(file[243]);
  }

  // The ALU work of instruction o, issued one step earlier.
  void alu_stage(const es5510_op_t &o) {
    alu_result_t res = alu(o.op, alu_a, alu_b, ccr);
    write(o.dst_a, o.flags & ES5510_OP_SPECIAL_A, res.r);
    if (o.flags & ES5510_OP_ALU_TO_DOL) push_dol(res.r);
    if (o.flags & ES5510_OP_CCR_WRITE) ccr = res.f;
    file[250] = uint32_t{ccr} << 16;
  }

  const es5510_op_t &fetch(unsigned i) {
    es5510_op_t &o = d->prog[i];
    if (o.word != d->instr[i]) o = decode(d->instr[i]);  // stored without the host
    return o;
  }

  // One instruction; true when it ends the pass.
  bool step() {
    const unsigned i = pc++;
    const es5510_op_t &o = fetch(i);
    const uint8_t cmr = d->cmr;
    const bool ok = !(o.flags & ES5510_OP_CONDITIONAL) || (((ccr & cmr) > 7) == ((cmr & 4) != 0));

    // Delay-RAM reads land two instructions late.
    const uint16_t word = prev2->flags & ES5510_OP_RAM_IO ? 0 : d->dram[ram_addr2];
    dil = prev2->flags & ES5510_OP_RAM_LOADS ? word : dil;
    const uint32_t din = uint32_t{dil} << 8;
    file[244] = din;
    const es5510_op_t &last = *prev;
    const uint32_t last_addr = ram_addr;
    ram_addr2 = last_addr;
    ram_addr = delay_address(i, o.ram_base);

    // The previous instruction's MAC and ALU results land before this one's operands are read.
    if (mac_pending) mac_stage(last);
    mac_pending = ok;
    mac_c = o.flags & ES5510_OP_C_FROM_DIL ? din : file[o.src_c];
    mac_d = file[o.src_d];

    if (alu_pending) alu_stage(last);
    alu_pending = ok || o.op == OP_CMP;
    alu_a = o.flags & ES5510_OP_A_FROM_DIL ? din : file[o.src_a];
    alu_b = o.flags & ES5510_OP_B_FROM_DIL ? din : file[o.src_b];
    const bool end = o.op == OP_END;
    if (end) {
      int32_t base = static_cast<int32_t>(d->dbase) - static_cast<int32_t>(d->mem_inc);
      d->dbase = base < 0 ? d->dlength : static_cast<uint32_t>(base);
      file[248] = d->dbase;
    }

    if (last.flags & ES5510_OP_RAM_STORES) d->dram[last_addr] = dol0;
    const bool pops = last.flags & ES5510_OP_RAM_POPS;
    dol0 = pops ? dol1 : dol0;
    dol_count -= pops && dol_count > 0;
    prev2 = prev;
    prev = &o;
    return end;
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
  d->prog[n] = decode(d->instr_latch);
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
  uint32_t file[kFileSize];
  Pass pass(d, file);
  if (d->pass_done) pass.pc = 0;
  d->pass_done = 0;
  bool end = false;
  while (!end && pass.pc < 160) end = pass.step();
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
