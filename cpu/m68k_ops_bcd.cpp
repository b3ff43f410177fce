// Packed decimal: ABCD, SBCD and NBCD. N and V, undefined in the manuals,
// follow what the 68000 computes: N is bit 7 of the corrected result and V
// is set when the decimal correction changes bit 7 from 0 to 1 (ABCD) or
// from 1 to 0 (SBCD, NBCD).
#include "cpu/m68k_core.h"
#include "cpu/m68k_ops.h"

namespace m68k::M68K_VARIANT {
namespace {

uint32_t bcd_add(uint32_t s, uint32_t d) {
  uint32_t x = cpu.flag_x;
  uint32_t bin = s + d + x;
  uint32_t r = bin;
  if ((s & 0xF) + (d & 0xF) + x > 9) r += 6;
  // The high digit is corrected after the low one has carried into it.
  uint32_t c = r >= 0xA0;
  if (c) r += 0x60;
  cpu.flag_c = cpu.flag_x = c;
  put_v((~bin & r) >> 7 & 1);
  r &= 0xFF;
  put_n(r >> 7);
  cpu.nonzero |= r;  // Z only ever cleared
  return r;
}

uint32_t bcd_sub(uint32_t s, uint32_t d) {
  uint32_t x = cpu.flag_x;
  uint32_t bin = d - s - x;
  uint32_t r = bin;
  if ((d & 0xF) < (s & 0xF) + x) r -= 6;
  uint32_t c = d < s + x;
  if (c) r -= 0x60;
  cpu.flag_c = cpu.flag_x = c | ((r >> 8) & 1);
  put_v((bin & ~r) >> 7 & 1);
  r &= 0xFF;
  put_n(r >> 7);
  cpu.nonzero |= r;  // Z only ever cleared
  return r;
}

template <bool Add>
void op_reg(uint16_t op) {
  unsigned rx = op >> 9 & 7;
  uint32_t s = dreg(op) & 0xFF, d = dreg(rx) & 0xFF;
  set_dreg<1>(rx, Add ? bcd_add(s, d) : bcd_sub(s, d));
}

// -(Ay),-(Ax): read both, then write the second.
template <bool Add>
M68K_HOT void op_mem(uint16_t op, ChainState &st) {
  const uint32_t s = get<M_PD, 1>(op, st);
  const uint32_t a = ea_addr<M_PD, 1>(op >> 9, st);
  const uint32_t d = read_on<M_PD, 1>(op, a, st);
  write_on<1>(op, a, Add ? bcd_add(s, d) : bcd_sub(s, d), st);
}

struct Nbcd {
  template <int S, int M>
  M68K_HOT static void run_on(uint16_t op, ChainState &s) {
    modify<M, 1>(op, s, [](uint32_t d) { return bcd_sub(d, 0); });
  }
};

}  // namespace

void install_bcd(OpTable &t) {
  for (unsigned x = 0; x < 8; x++) {
    for (unsigned y = 0; y < 8; y++) {
      put(t, 0xC100 | x << 9 | y, chained_no_start<op_reg<true>>, 6);
      put(t, 0xC108 | x << 9 | y, chained_on_state<op_mem<true>>, 18);
      put(t, 0x8100 | x << 9 | y, chained_no_start<op_reg<false>>, 6);
      put(t, 0x8108 | x << 9 | y, chained_on_state<op_mem<false>>, 18);
    }
  }
  for (unsigned op = 0x4800; op < 0x4840; op++) {
    int m = ea_mode(op >> 3 & 7, op & 7);
    if (m_data_alterable(m)) put(t, op, pick_on_state<Nbcd>(1, m), m == M_D ? 6 : 8 + ea_cycles(m, 1));
  }
}

}  // namespace m68k::M68K_VARIANT
