#include "board/es5510.h"

#include <bit>
#include <cstring>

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

uint32_t reg_read_slow(const es5510_t *d, unsigned r) {
  if (r >= 234 && r <= 241) return static_cast<uint32_t>(d->ser[serial_index(r)] * 256) & kMask24;
  switch (r) {
    case 242:
      if (d->mac_overflow) return d->acc < 0 ? 0 : kMask24;
      return static_cast<uint32_t>(d->acc) & kMask24;
    case 243:
      if (d->mac_overflow) return d->acc < 0 ? 0x800000 : 0x7FFFFF;
      return static_cast<uint32_t>(d->acc >> 24) & kMask24;
    case 244: return uint32_t{d->dil} << 8;
    case 245: return d->dlength;
    case 246: return d->abase;
    case 247: return d->bbase;
    case 248: return d->dbase;
    case 249: return d->sigreg;
    case 250: return uint32_t{d->ccr} << 16;
    case 251: return uint32_t{d->cmr} << 16;
    case 252: return 0xFFFFFF;
    case 253: return 0x800000;
    case 254: return 0x7FFFFF;
    default: return 0;  // 192-233 and 255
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

void reg_write_slow(es5510_t *d, unsigned r, uint32_t v) {
  if (r >= 234 && r <= 241) {
    d->ser[serial_index(r)] = static_cast<int16_t>((v >> 8) & 0xFFFF);
    return;
  }
  uint64_t acc = static_cast<uint64_t>(d->acc);
  switch (r) {
    case 242: d->acc = sext48((acc & 0xFFFFFF000000) | (v & kMask24)); break;
    case 243:
      d->acc = sext48(uint64_t{v & kMask24} << 24 | (acc & kMask24));
      d->mac_overflow = 0;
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
    case 250: d->ccr = (v >> 16) & 0xF8; break;
    case 251: d->cmr = (v >> 16) & 0xFC; break;
    default: break;
  }
}

inline uint32_t reg_read(const es5510_t *d, unsigned r) {
  return r < 192 ? d->gpr[r] : reg_read_slow(d, r);
}

inline void reg_write(es5510_t *d, unsigned r, uint32_t v) {
  if (r < 192)
    d->gpr[r] = v & kMask24;
  else if (r >= 234 && r < 252)  // the others above 191 ignore writes
    reg_write_slow(d, r, v);
}

void push_dol(es5510_t *d, uint32_t x) {
  uint16_t w = static_cast<uint16_t>(x >> 8);
  if (d->dol_count == 2) {
    d->dol[0] = d->dol[1];
    d->dol[1] = w;
  } else {
    d->dol[d->dol_count++] = w;
  }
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

alu_result_t alu(unsigned op, uint32_t a, uint32_t b, uint8_t ccr) {
  const uint32_t neg_b = (0u - b) & kMask24;
  const uint8_t keep_cvl = ccr & (ES5510_C | ES5510_V | ES5510_LT);
  switch (op) {
    case 0: return add_saturating(a, b);
    case 1: return add_saturating(a, neg_b);
    case 2: return add(a, b);
    case 3:
    case OP_CMP: return add(a, neg_b);
    case 5: return {a & b, static_cast<uint8_t>(keep_cvl | nz(a & b))};
    case 6: return {a | b, static_cast<uint8_t>(keep_cvl | nz(a | b))};
    case 7: return {a ^ b, static_cast<uint8_t>(keep_cvl | nz(a ^ b))};
    case 8: {  // one's-complement absolute value
      uint32_t r = bit(b, 23) ? b ^ kMask24 : b;
      return {r, static_cast<uint8_t>((ccr & (ES5510_V | ES5510_LT)) | (r == 0 ? ES5510_Z : 0) |
                                      (bit(b, 23) ? ES5510_C : 0))};
    }
    case 9: return {b, ccr};
    case 10: return shift_saturating(b, 4, 22, ccr);
    case 11: return shift_saturating(b, 256, 16, ccr);
    case 12:
      return {(b & 0xFF) << 15, static_cast<uint8_t>((ccr & (ES5510_V | ES5510_LT | ES5510_Z)) |
                                                     (bit(b, 23) ? ES5510_C : 0))};
    case 13: return add(0x7FFFFF, neg_b);
    case 14:
      return {(b & 0x800000) | (b >> 1),
              static_cast<uint8_t>((ccr & (ES5510_V | ES5510_LT | ES5510_Z)) |
                                   (bit(b, 23) ? ES5510_N : 0) | (bit(b, 0) ? ES5510_C : 0))};
    default: return {0, ccr};  // END
  }
}

void mac_stage(es5510_t *d, const es5510_pipe_t &p) {
  int64_t m48 = int64_t{sext24(p.mac_c)} * sext24(p.mac_d) * (int64_t{1} << d->mac_shift);
  // The accumulator holds the unclamped sum; it wraps in 64 bits rather than overflow.
  if (p.mac_accumulate) m48 = static_cast<int64_t>(static_cast<uint64_t>(m48) + static_cast<uint64_t>(d->acc));
  d->acc = m48;
  d->mac_overflow = m48 < -kMax48 - 1 || m48 > kMax48;
  uint32_t m = d->mac_overflow ? (m48 < 0 ? 0x800000 : 0x7FFFFF) : static_cast<uint32_t>(m48 >> 24) & kMask24;
  if (p.mac_dest_sel & 1) reg_write(d, p.mac_dest, m);
  if (p.mac_dest_sel & 2) push_dol(d, m);
}

void alu_stage(es5510_t *d, const es5510_pipe_t &p) {
  alu_result_t res = alu(p.alu_op, p.alu_a, p.alu_b, d->ccr);
  if (p.alu_op != OP_CMP) {
    if (p.alu_dest_sel & 1) reg_write(d, p.alu_dest, res.r);
    if (p.alu_dest_sel & 2) push_dol(d, res.r);
  }
  if (p.alu_ccr_write) d->ccr = res.f;
}

uint32_t delay_address(const es5510_t *d, unsigned i, unsigned ctl) {
  uint32_t o = d->gpr[i];
  switch (ctl) {
    case 0:
    case 1:
    case 5: {
      uint32_t len = d->mem_inc + d->dlength;
      o += d->dbase;
      if (o >= len) o = o - len < len ? o - len : o % len;  // mostly one length over
      break;
    }
    case 2:
    case 3: o += d->abase; break;
    case 4: o += d->bbase; break;
    default: break;  // input/output
  }
  return ((o & d->mem_mask) >> d->mem_shift) & 0xFFFFF;
}

// One instruction; true when it ends the pass.
bool step(es5510_t *d, es5510_pipe_t &p) {
  const unsigned i = p.pc++;
  const uint64_t w = d->instr[i];
  const unsigned op = (w >> 12) & 15;
  const select_t s = kSelect[(w >> 8) & 15];
  const bool conditional = w & 0x80;
  const bool ok = !conditional || (((d->ccr & d->cmr) > 7) == ((d->cmr & 4) != 0));

  // Delay-RAM reads land two instructions late.
  if (p.ram_op2 != RAM_WRITE) d->dil = p.ram_io2 ? 0 : d->dram[p.ram_addr2];
  const uint32_t din = uint32_t{d->dil} << 8;
  const uint32_t prev_addr = p.ram_addr, prev_op = p.ram_op;
  const uint8_t prev_io = p.ram_io;
  p.ram_addr2 = prev_addr;
  p.ram_op2 = prev_op;
  p.ram_io2 = prev_io;

  const unsigned ctl = (w >> 3) & 7;
  p.ram_addr = delay_address(d, i, ctl);
  p.ram_op = kRamOperations[ctl];
  p.ram_io = ctl > 5;

  // The previous instruction's MAC and ALU results land before this one's operands are read.
  if (p.mac_pending) mac_stage(d, p);
  const unsigned creg = (w >> 32) & 0xFF, dreg = (w >> 40) & 0xFF;
  p.mac_pending = ok;
  p.mac_dest = static_cast<uint8_t>(creg);
  p.mac_dest_sel = s.mac_dest;
  p.mac_accumulate = (w >> 6) & 1;
  p.mac_c = s.c_from_dil ? din : reg_read(d, creg);
  p.mac_d = reg_read(d, dreg);

  if (p.alu_pending) alu_stage(d, p);
  const unsigned areg = (w >> 16) & 0xFF, breg = (w >> 24) & 0xFF;
  p.alu_a = p.alu_b = 0;
  p.alu_dest_sel = s.alu_dest;
  p.alu_dest = static_cast<uint8_t>(areg);
  p.alu_pending = ok || op == OP_CMP;
  p.alu_op = static_cast<uint8_t>(op);
  p.alu_ccr_write = !conditional || op == OP_CMP;

  const bool end = op == OP_END;
  if (end) {
    int32_t base = static_cast<int32_t>(d->dbase) - static_cast<int32_t>(d->mem_inc);
    d->dbase = base < 0 ? d->dlength : static_cast<uint32_t>(base);
  } else {
    p.alu_b = reg_read(d, breg);
    if (op < 8)
      p.alu_a = s.alu_from_dil ? din : reg_read(d, areg);
    else if (s.alu_from_dil)
      p.alu_b = din;
  }

  if (prev_op == RAM_WRITE && !prev_io) d->dram[prev_addr] = d->dol[0];
  if (prev_op == RAM_WRITE || prev_op == RAM_DUMP) {
    d->dol[0] = d->dol[1];
    if (d->dol_count > 0) d->dol_count--;
  }
  return end;
}

void set_byte(uint32_t *x, int shift, uint8_t v) { *x = (*x & ~(0xFFu << shift)) | uint32_t{v} << shift; }
uint8_t byte_at(uint64_t x, int shift) { return static_cast<uint8_t>(x >> shift); }

void host_read_select(es5510_t *d, unsigned n) {
  if (n < 160) d->instr_latch = d->instr[n];
  if (n < 192)
    d->gpr_latch = d->gpr[n];
  else if (n >= 234)
    d->gpr_latch = reg_read_slow(d, n);
}

void host_write_select(es5510_t *d, unsigned n) { reg_write(d, n, d->gpr_latch); }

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
}

void es5510_run_frame(es5510_t *d) {
  if (d->halted) return;
  es5510_pipe_t p = d->pipe;  // in locals: stores to the chip's arrays cannot touch it
  if (d->pass_done) p.pc = 0;
  d->pass_done = 0;
  bool end = false;
  while (!end && p.pc < 160) end = step(d, p);
  d->pipe = p;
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
      if (v < 160) d->instr[v] = d->instr_latch;
      break;
    case 224:
      if (v < 160) {
        d->instr[v] = d->instr_latch;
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
