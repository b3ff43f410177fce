// The instruction hook: before every interpreted instruction, run the native
// routine of a hooked row in place of its 68k code, write the result back
// and charge its profiled cycles, or undo it when it gives up.
#include "board/q7.h"
#include "board/zelkan_en.h"
#include "cpu/m68k.h"
#include "native/q7_native.h"
#include "native/q7_native_state.h"

namespace tvn {

uint8_t *hook_bits = nullptr;
uint16_t *hook_idx = nullptr;
tvn_entry_stats_t *est = nullptr;
tvn_totals_t gst;
int g_verify = 0;
q7mem_t *g_fm = nullptr;

}  // namespace tvn

using namespace tvn;

namespace {

void read_registers(tvn_ctx_t *c) {
  for (int r = 0; r < 8; r++) c->d[r] = m68k_get_reg(nullptr, M68K_REG_D0 + r);
  for (int r = 0; r < 8; r++) c->a[r] = m68k_get_reg(nullptr, M68K_REG_A0 + r);
  c->pc = m68k_get_reg(nullptr, M68K_REG_PC);
  c->sr = uint16_t(m68k_get_reg(nullptr, M68K_REG_SR));
}

// The interpreter keeps its own condition codes and takes the interrupt
// mask, supervisor and trace bits from the routine.
void write_back(const tvn_ctx_t &c, uint32_t resume) {
  for (int r = 0; r < 8; r++) m68k_set_reg(M68K_REG_D0 + r, c.d[r]);
  for (int r = 0; r < 8; r++) m68k_set_reg(M68K_REG_A0 + r, c.a[r]);
  uint32_t s = m68k_get_reg(nullptr, M68K_REG_SR);
  m68k_set_reg(M68K_REG_SR, (c.sr & 0xFFE0u) | (s & 0x1Fu));
  m68k_set_reg(M68K_REG_PC, resume);
}

}  // namespace

namespace {

// A hooked row starts at pc: run its routine natively when it may. The
// sound CPU's pc lies in its own address space and never counts.
__attribute__((noinline)) void hooked_entry(uint32_t pc) {
  if (en_cpu_active()) return;
  uint32_t n = hook_idx[pc >> 1];
  if (n == 0) return;
  uint32_t row = n - 1;
  tvn_entry_stats_t &e = est[row];
  if (e.blocked) return;

  tvn_ctx_t ctx;
  read_registers(&ctx);
  uint32_t sp0 = ctx.a[7];
  if (g_verify) {
    verify_start(row, &ctx);
    return;
  }
  if (e.cycles == 0) return;

  const tvn_native_entry_t &entry = tvn_native_table[row];
  jbuf.n = 0;
  jmmio = 0;
  jactive = 1;
  int rc = entry.fn(g_fm, &ctx);
  e.calls++;
  bump(gst.calls);
  jactive = 0;

  if (rc != 0) {
    journal_undo();
    e.bailouts++;
    bump(gst.bailouts);
    if (jmmio > 0) {
      e.mmio_bailouts++;
      bump(gst.mmio_bailouts);
    }
    return;  // the interpreter runs the routine from its first instruction
  }

  jbuf.n = 0;
  // Read at the entry stack pointer, so a routine that dropped more of the
  // stack still resumes at its own return address.
  uint32_t resume = ctx.pc == entry.addr ? bus_rd32(sp0) : ctx.pc;
  write_back(ctx, resume);
  uint32_t c = e.cycles;
  m68k_modify_timeslice(-int(c));
  bump(gst.native_cycles, c);
  G->native_cycles += c;
}

__attribute__((noinline)) void watch(uint32_t pc) {
  if (!en_cpu_active()) verify_watch(pc);
}

}  // namespace

void tvn::refresh_hook_filter() {
  m68k_set_instr_hook_filter(tvn_hook, V.active ? nullptr : hook_bits, HOOK_WORDS * 2);
}

// Runs before the instructions of both CPUs that the filter lets through
// (row starts, or every one during a verification), and before every one
// when installed without it, so the common path (no verification, no row
// starting at pc) is a leaf of two loads and three tests; which CPU runs is
// asked only where it matters.
void tvn_hook(uint32_t pc) {
  if (V.active) return watch(pc);
  // Above the ROM area or odd: never a row start (an odd pc would otherwise
  // share the index entry of the even address below it).
  if (pc & 0xFFE00001u) return;
  if (hook_bits[pc >> 4] >> ((pc >> 1) & 7) & 1) hooked_entry(pc);
}
