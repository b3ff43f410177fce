/*
 * Produces sound by stepping each running voice through sample ROM: interpolate, run four filter
 * poles, scale by volume, add to an output pair, then move the address and handle loop ends. The
 * register side edits the same voice records, so changes take effect at the next sample. Register
 * 15 must select a page before voice, filter or mode registers are used. Loop-end interrupts wait
 * in each voice's control word until the single vector latch is free, and reading the vector frees
 * it.
 */
#include "board/es5505.h"

#include <cstring>

namespace {

constexpr uint32_t kAddrMask = 0x1FFFFFFF;

// Takes the bits of d selected by m and keeps the rest of x. Callers narrow m to the writable
// bits, so merge(0x1234, 0xABCD, 0xFF00) gives 0xAB34.
uint32_t merge(uint32_t x, uint32_t d, uint32_t m) { return (x & ~m) | (d & m); }

// Sample n of a bank; indices wrap within the bank's 2 MB.
int32_t sample_at(const es5505_t *c, unsigned bank, uint32_t n) {
  // The mask matters for interpolation at the end of a bank: index 0x100000 doubles to 0x200000
  // and wraps to byte 0 instead of reading the next bank.
  uint32_t off = ((2 * n) & 0x1FFFFE) | (bank << 21);
  return static_cast<int16_t>(c->rom[off] << 8 | c->rom[off + 1]);
}

// Filter poles, as the chip computes them: 12-bit coefficients, products in
// 64 bits, divisions truncating toward zero. Results keep the 32-bit state width.
int32_t lp(int32_t y, int32_t in, int32_t k) {
  // Moves y toward the input by k/4096 of the gap: from 0 toward 1000 with k = 2048 gives 500, and
  // k = 0 holds y.
  return static_cast<int32_t>(y + (int64_t{in} - y) * k / 4096);
}
// Passes the input's change plus a decaying share of y. With k = 0, a step from 0 to 1000 gives
// 1000, then 500 while the input holds.
int32_t hp(int32_t in, int32_t in_prev, int32_t y, int32_t k) {
  return static_cast<int32_t>(int64_t{in} - in_prev + y / 2 + int64_t{y} * k / 8192);
}

// Register r of a filter-state page; null for registers without state.
int32_t *filter_reg(es5505_voice_t *v, int r) {
  switch (r) {
    case 1: return &v->o4;
    case 2: return &v->o3_1;
    case 3: return &v->o3_2;
    case 4: return &v->o2_1;
    case 5: return &v->o2_2;
    case 6: return &v->o1;
    default: return nullptr;
  }
}

// The stop field is two bits wide, and either one stops the voice.
bool stopped(const es5505_voice_t *v) { return v->cr & ES5505_CR_STOP; }

uint16_t read_voice(es5505_voice_t *v, int r) {
  switch (r) {
    case 1: return v->fc;
    case 2: return static_cast<uint16_t>(v->start >> 16);
    case 3: return static_cast<uint16_t>(v->start);
    case 4: return static_cast<uint16_t>(v->end >> 16);
    case 5: return static_cast<uint16_t>(v->end);
    case 6: return v->k2;
    case 7: return v->k1;
    case 8: return static_cast<uint16_t>(v->lvol << 8);
    case 9: return static_cast<uint16_t>(v->rvol << 8);
    case 10: return static_cast<uint16_t>(v->accum >> 16);
    case 11: return static_cast<uint16_t>(v->accum);
    default: return 0;
  }
}

// Only address bits 28-16 can be written, which keeps start, end and accum within 29 bits.
void write_high(uint32_t *x, uint16_t d, uint16_t m) {
  *x = merge(*x, uint32_t{d} << 16, (uint32_t{m} << 16) & 0x1FFF0000);
}

void write_voice(es5505_voice_t *v, int r, uint16_t d, uint16_t m) {
  switch (r) {
    case 1: v->fc = static_cast<uint16_t>(merge(v->fc, d, m & 0xFFFE)); break;
    case 2: write_high(&v->start, d, m); break;
    // The low five bits of start and end cannot be written and stay 0, whereas accum takes all 16
    // low bits.
    case 3: v->start = merge(v->start, d, m & 0xFFE0); break;
    case 4: write_high(&v->end, d, m); break;
    case 5: v->end = merge(v->end, d, m & 0xFFE0); break;
    case 6: v->k2 = static_cast<uint16_t>(merge(v->k2, d, m & 0xFFF0)); break;
    case 7: v->k1 = static_cast<uint16_t>(merge(v->k1, d, m & 0xFFF0)); break;
    case 8:
      // The volume sits in the upper byte, so a write to the odd byte alone leaves it unchanged.
      if (m > 0xFF) v->lvol = static_cast<uint8_t>(d >> 8);
      break;
    case 9:
      if (m > 0xFF) v->rvol = static_cast<uint8_t>(d >> 8);
      break;
    case 10: write_high(&v->accum, d, m); break;
    case 11: v->accum = merge(v->accum, d, m); break;
    default: break;
  }
}

// Poles 3 and 4 by the filter mode, from pole 2's new output p2 and the old
// outputs o2 (pole 2) and o3 (pole 3).
void filter_34(es5505_voice_t *v, int32_t p2, int32_t o2, int32_t o3, int32_t a, int32_t b) {
  // Both results are held in locals because pole 4 still needs its own old output, and in the
  // high-pass modes pole 3's as well.
  int32_t p3, p4;
  switch ((v->cr >> 10) & 3) {
    case 0:
      p3 = hp(p2, o2, o3, b);
      p4 = hp(p3, o3, v->o4, b);
      break;
    case 1:
      p3 = lp(o3, p2, a);
      p4 = hp(p3, o3, v->o4, b);
      break;
    case 2:
      p3 = lp(o3, p2, b);
      p4 = lp(v->o4, p3, b);
      break;
    default:
      p3 = lp(o3, p2, a);
      p4 = lp(v->o4, p3, b);
      break;
  }
  v->o3_1 = p3;
  v->o4 = p4;
}

void advance(es5505_voice_t *v) {
  // An fc of 0x400 gives a step of 512, exactly one sample.
  uint32_t step = v->fc >> 1;
  bool backwards = v->cr & ES5505_CR_DIR;
  uint32_t a = (backwards ? v->accum - step : v->accum + step) & kAddrMask;
  uint32_t bound = backwards ? v->start : v->end;
  // The test is strict, so landing exactly on the boundary still plays that address.
  if (backwards ? a < bound : a > bound) {
    if (v->cr & ES5505_CR_IRQE) v->cr |= ES5505_CR_IRQ;
    if (!(v->cr & ES5505_CR_LOOP)) {
      v->cr |= 0x0001;  // stops beyond the boundary
    } else if (v->cr & ES5505_CR_BIDIR) {
      v->cr ^= ES5505_CR_DIR;
      // Reflects the overshoot: with the bound at 1000, an address of 1010 becomes 990.
      a = (2 * bound - a) & kAddrMask;
    } else {
      // Carries the overshoot to the other end, which keeps the pitch steady: with start 200 and
      // end 1000, 1010 becomes 210.
      a = (a - bound + (backwards ? v->end : v->start)) & kAddrMask;
    }
  }
  v->accum = a;
}

// 32-bit sums wrap rather than overflow.
void mix(int32_t *acc, int64_t x) {
  *acc = static_cast<int32_t>(static_cast<uint32_t>(*acc) + static_cast<uint32_t>(x));
}

// out is restrict: the sums are apart from the voices, so the voice fields
// stay in registers across the stores to them.
void play(es5505_t *c, int i, int32_t *__restrict out) {
  es5505_voice_t *v = &c->voice[i];
  uint32_t n = v->accum >> 9;
  int32_t f = v->accum & 0x1FF;
  int32_t s0 = sample_at(c, c->bank[i], n);
  int32_t s1 = sample_at(c, c->bank[i], n + 1);
  // Weights the two neighbours by the 9-bit fraction: samples 100 and 200 at f = 128 give 125.
  int32_t x = (s0 * (512 - f) + s1 * f) >> 9;

  int32_t a = v->k1 >> 4, b = v->k2 >> 4;
  // Old outputs are copied first because the stores below overwrite them and filter_34 needs both.
  int32_t o3 = v->o3_1, o2 = v->o2_1;
  int32_t p1 = lp(v->o1, x, a);
  int32_t p2 = lp(o2, p1, a);
  v->o3_2 = o3;
  v->o2_2 = o2;
  v->o2_1 = p2;
  v->o1 = p1;
  filter_34(v, p2, o2, o3, a, b);

  unsigned p = (v->cr >> 8) & 3;
  // A table value of 2048 is unity gain. Volume 0xC0 gives 0x8000 >> 4 = 2048, and 0xFF gives
  // 31744, or 15.5 times.
  mix(&out[2 * p], (int64_t{v->o4} * c->vol_table[v->lvol]) >> 11);
  mix(&out[2 * p + 1], (int64_t{v->o4} * c->vol_table[v->rvol]) >> 11);
  // Done last, so the sample that crosses the end is mixed before the voice stops or loops.
  advance(v);
}

}  // namespace

void es5505_init(es5505_t *c, const uint8_t *rom) {
  std::memset(c, 0, sizeof *c);
  // The pointer is kept, not the data, so the ROM must outlive the chip.
  c->rom = rom;
  for (es5505_voice_t &v : c->voice) {
    v.cr = ES5505_CR_STOP;
    v.lvol = v.rvol = 0x80;
  }
  c->active = 0x1F;
  c->irqv = 0x80;
  // 4-bit exponent, 4-bit mantissa with an implied leading one.
  for (int i = 0; i < 256; i++) c->vol_table[i] = static_cast<uint16_t>((0x8000 | (i & 15) << 11) >> (16 - (i >> 4)));
}

uint16_t es5505_read(es5505_t *c, int r) {
  // Registers 13 to 15 are handled before the page is looked at, so they work in every page.
  switch (r) {
    case ES5505_REG_ACTIVE: return c->active;
    case 14: {
      uint8_t v = c->irqv;
      c->irqv = 0x80;
      return v;
    }
    case 15: return c->page;
    default: break;
  }
  // Voice and filter pages share the low five bits: pages 5 and 37 both reach voice 5.
  es5505_voice_t *v = &c->voice[c->page & 31];
  if (c->page >= 64) return r == 8 ? c->mode_reg | 0x07F8 : 0;
  if (r == 0) return v->cr | 0xF000;
  if (c->page < 32) return read_voice(v, r);
  int32_t *s = filter_reg(v, r);
  if (!s) return 0;
  // The sound CPU reads sample ROM through pole 1 of a stopped voice.
  if (r == 6 && stopped(v)) v->o1 = sample_at(c, c->bank[c->page & 31], v->accum >> 9);
  // For register 6, s points at o1, so a sample just fetched there is what this returns.
  return static_cast<uint16_t>(*s);
}

void es5505_write(es5505_t *c, int r, uint16_t d, uint16_t m) {
  switch (r) {
    case ES5505_REG_ACTIVE:
      if (m & 0xFF) c->active = d & 0x1F;
      return;
    case 14: return;
    case 15:
      if (m & 0xFF) c->page = d & 0x7F;
      return;
    default: break;
  }
  es5505_voice_t *v = &c->voice[c->page & 31];
  if (c->page >= 64) {
    if (r == 8) c->mode_reg = static_cast<uint16_t>(merge(c->mode_reg, d, m & 0xF807));
    return;
  }
  if (r == 0) {
    // The mask includes the stop and interrupt bits, so the CPU can set or clear those directly.
    v->cr = static_cast<uint16_t>(merge(v->cr, d, m & 0x0FFF));
    return;
  }
  if (c->page < 32) {
    write_voice(v, r, d, m);
    return;
  }
  int32_t *s = filter_reg(v, r);
  if (!s) return;
  // A write covering the upper byte sign-extends the result, so 0x8001 becomes -32767. A low-byte
  // write keeps the upper 24 bits.
  uint32_t low = merge(static_cast<uint32_t>(*s), d, m);
  *s = (m & 0xFF00) ? static_cast<int16_t>(low) : static_cast<int32_t>(low);
}

void es5505_sample(es5505_t *c, int32_t out[8]) {
  std::memset(out, 0, 8 * sizeof out[0]);
  // active is masked to five bits when written, so end never passes the 32nd voice.
  es5505_voice_t *const first = c->voice, *const end = first + c->active + 1;
  for (es5505_voice_t *v = first; v != end; v++) {
    // Most voices are stopped with no request latched: two tests pass them by.
    if (!stopped(v))
      play(c, static_cast<int>(v - first), out);
    else if (!(v->cr & ES5505_CR_IRQ))
      continue;
    // One request is latched at a time, lowest voice first. If voices 3 and 7 finish together, 3
    // is latched and 7 keeps its bit until the vector has been read and another sample runs.
    if ((v->cr & ES5505_CR_IRQ) && (c->irqv & 0x80)) {
      v->cr &= ~ES5505_CR_IRQ;
      c->irqv = static_cast<uint8_t>(v - first);
    }
  }
}
