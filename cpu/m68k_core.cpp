// The context, the public interface and the execute loop.
#include <algorithm>
#include <cstring>
#include <type_traits>

#include "cpu/m68k.h"
#include "cpu/m68k_core.h"
#include "cpu/m68k_ops.h"

namespace m68k {

static_assert(std::is_trivially_copyable_v<Cpu>, "contexts are swapped as bytes");

// The map of a context given none.
static const m68k_memory_map no_memory_map{};

static Cpu cleared_cpu() {
  Cpu c{};
  c.map = &no_memory_map;
  return c;
}

Cpu cpu = cleared_cpu();
const uint8_t *fetch_host;
uint32_t fetch_base, fetch_ends[2];
uintptr_t fetch_code;
uint32_t fetch_limits[2];

uint16_t fetch_other_page(uint32_t pc) {
  const uint8_t *page = cpu.map->read[(pc & bus_mask) >> M68K_PAGE_SHIFT];
  if (!page) return uint16_t(m68k_read_memory_16(pc & bus_mask));
  fetch_host = page;
  fetch_base = pc & ~M68K_PAGE_MASK;
  // Fetched pcs are even: a word fits at the offsets below PAGE_MASK, a
  // long at those below PAGE_MASK - 2. Ending there rather than at the
  // page's end keeps the top page's limits from wrapping to 0.
  fetch_ends[0] = M68K_PAGE_MASK;
  fetch_ends[1] = M68K_PAGE_MASK - 2;
  // Modular arithmetic: fetch_code + pc is the pc's byte even where the
  // page's host address lies below fetch_base.
  fetch_code = reinterpret_cast<uintptr_t>(page) - fetch_base;
  // The chain steps the pc before it reads the opcode behind it, so its
  // limit stops short of the last word of the address space.
  fetch_limits[0] = std::min(fetch_base + fetch_ends[0], 0xFFFFFFFEu);
  fetch_limits[1] = fetch_base + fetch_ends[1];
  return uint16_t(load_be<2>(page + (pc & M68K_PAGE_MASK)));
}
uint16_t fetch16_off_chain() { return fetch16(); }
uint32_t fetch32_off_chain() { return fetch32(); }
int cycles_left;
// Cycles of the slice not yet handed to cycles_left (see hold_cycles).
static int cycles_held;
unsigned trace_t0;
unsigned trace_pending;
bool flow_changed;

// Non-zero while anything beyond plain instructions needs the loop's
// attention: an interrupt above the mask, STOP, a halt or tracing.
static unsigned events;

// The running execute call's slice (moved by m68k_modify_timeslice).
static int slice_cycles;
static bool in_execute;
InstrHook instr_hook;
// The filter as last set (fn, bits, limit), in force only while fn is installed.
static m68k_instr_hook_fn filter_fn;
static const uint8_t *filter_bits;
static uint32_t filter_limit;

static uint16_t sr_of(const Cpu &c) {
  return uint16_t(c.flag_t1 << 15 | c.flag_t0 << 14 | c.flag_s << 13 | c.flag_m << 12 | c.int_mask << 8 | ccr_of(c));
}

uint16_t get_sr() { return sr_of(cpu); }

// Where the stack pointer of a mode is kept while it is not active.
static uint32_t &sp_slot(uint32_t s, uint32_t m) { return !s ? cpu.usp : m ? cpu.msp : cpu.isp; }

void set_sr(uint16_t sr) {
  sr &= is_020() ? 0xF71F : 0xA71F;
  sp_slot(cpu.flag_s, cpu.flag_m) = cpu.r[15];
  cpu.flag_t1 = sr >> 15 & 1;
  cpu.flag_t0 = sr >> 14 & 1;
  cpu.flag_s = sr >> 13 & 1;
  cpu.flag_m = sr >> 12 & 1;
  cpu.int_mask = sr >> 8 & 7;
  set_ccr(uint8_t(sr));
  cpu.r[15] = sp_slot(cpu.flag_s, cpu.flag_m);
  refresh_events();
}

// Level 7 is taken on a new rise even when the mask is 7.
static bool irq_due() {
  return cpu.irq_level > cpu.int_mask || (cpu.nmi_pending && cpu.irq_level == 7);
}

void hold_cycles() {
  cycles_held += cycles_left > 0 ? cycles_left : 0;
  cycles_left = cycles_left > 0 ? 0 : cycles_left;
}

void refresh_events() {
  events = irq_due() | cpu.stopped | cpu.halted | cpu.flag_t1 | cpu.flag_t0;
  if (events) hold_cycles();  // back to the loop after this instruction
}

// The most cycles a chain is given at a time. It bounds how deep the
// handlers nest in builds that make no tail calls, to about 500
// instructions on either CPU: the 68000's cheapest take 4 cycles, the
// 68020's 2.
static int chain_cycles() { return is_020() ? 1024 : 2048; }

static void release_cycles() {
  const int total = cycles_left + cycles_held;
  const int chain = chain_cycles();
  cycles_left = total < chain ? total : chain;
  cycles_held = total - cycles_left;
}

// One instruction with handlers of form Hooked, with the trace that follows
// it when T1 (or T0 on a change of flow) was set as it began.
template <bool Traced, bool Hooked = false>
static inline void step(const OpTable &t) {
  if constexpr (Traced) {
    trace_t0 = cpu.flag_t0 && !cpu.flag_t1;
    trace_pending = cpu.flag_t1;
    flow_changed = false;
  }
  cpu.ppc = cpu.pc;
  check_fetch_pc();
  uint16_t op = fetch16();
  cpu.ir = op;
  cycles_left -= t.cycles[op];
  keep_fetch_floor(cpu.pc);  // the word may have come through the callback
  t.fn[Hooked][op](cpu.pc, cycles_left, op, fetch_code, &t);
  if constexpr (Traced) {
    const bool traced = trace_pending || (trace_t0 && flow_changed);
    trace_t0 = 0;
    if (traced) take_trace();
  }
}

static void run(const OpTable &t) {
  for (;;) {
    release_cycles();
    if (cycles_left <= 0) return;
    if (events) {
      if (irq_due()) {
        take_interrupt();  // uses cycles, so the slice is looked at again
        continue;
      }
      if (cpu.stopped | cpu.halted) {
        cycles_left = cycles_held = 0;
        return;
      }
      hold_cycles();  // this one instruction only
      if (instr_hook.fn) call_instr_hook();
      if (cpu.flag_t1 | cpu.flag_t0) step<true>(t);
      else step<false>(t);
    } else if (instr_hook.fn) {
      call_instr_hook();
      step<false, true>(t);
    } else {
      step<false>(t);
    }
  }
}

// Runs until the slice is used; an abandoned instruction (address error,
// halt) resumes the loop at the new state.
static void run_slice(const OpTable &t) {
  for (;;) {
    try {
      run(t);
      return;
    } catch (const InstructionAbort &) {
      trace_t0 = 0;
      trace_pending = 0;
    }
  }
}

int step_one_untraced() {
  const OpTable &t = op_tables[is_020()];
  cycles_left = cycles_held = 0;
  try {
    if (irq_due()) take_interrupt();
    else if (!(cpu.stopped | cpu.halted)) step<false>(t);
  } catch (const InstructionAbort &) {
  }
  return -cycles_left;
}

}  // namespace m68k

using namespace m68k;

void m68k_init() {
  build_tables();
  cpu = cleared_cpu();
  drop_fetch_page();
  cpu.cpu_type = M68K_CPU_TYPE_68000;
  cpu.flag_s = 1;
  cpu.int_mask = 7;
  refresh_events();
}

void m68k_set_cpu_type(unsigned type) {
  if (type != M68K_CPU_TYPE_68000 && type != M68K_CPU_TYPE_68EC020) return;
  uint16_t sr = get_sr();
  cpu.cpu_type = type;
  set_sr(sr);
}

void m68k_set_int_ack_callback(m68k_int_ack_fn fn) { cpu.int_ack = fn; }

void m68k_pulse_reset() { reset_exception(); }

int m68k_execute(int cycles) {
  if (cycles <= 0) return 0;
  refresh_events();
  slice_cycles = cycles_left = cycles;
  cycles_held = 0;
  drop_fetch_page();  // the map may have changed in place
  in_execute = true;
  run_slice(op_tables[is_020()]);
  in_execute = false;
  return slice_cycles - cycles_left - cycles_held;
}

int m68k_cycles_run() { return in_execute ? slice_cycles - cycles_left - cycles_held : 0; }

void m68k_modify_timeslice(int n) {
  cycles_left += n;
  slice_cycles += n;
}

void m68k_set_irq(unsigned level) {
  level &= 7;
  if (level == 7 && cpu.irq_level != 7) cpu.nmi_pending = 1;
  cpu.irq_level = level;
  refresh_events();
}

uint32_t m68k_get_reg(const void *context, int reg) {
  Cpu c;
  if (context) std::memcpy(&c, context, sizeof c);
  const Cpu &s = context ? c : cpu;
  if (reg >= 0 && reg < 16) return s.r[reg];
  if (reg == M68K_REG_PC) return s.pc;
  if (reg == M68K_REG_SR) return sr_of(s);
  return 0;
}

void m68k_set_reg(int reg, uint32_t value) {
  if (reg >= 0 && reg < 16) cpu.r[reg] = value;
  else if (reg == M68K_REG_PC) {
    cpu.pc = value;
    if (value & 1) hold_cycles();  // a running chain stops for the loop's check
  }
  else if (reg == M68K_REG_SR) set_sr(uint16_t(value));
}

unsigned m68k_context_size() { return sizeof(Cpu); }

unsigned m68k_get_context(void *dst) {
  if (dst) std::memcpy(dst, &cpu, sizeof cpu);
  return sizeof cpu;
}

void m68k_set_context(const void *src) {
  if (src) std::memcpy(&cpu, src, sizeof cpu);
  if (!cpu.map) cpu.map = &no_memory_map;  // a context cleared by hand
  drop_fetch_page();
  refresh_events();
}

void m68k_set_memory_map(const m68k_memory_map *map) {
  cpu.map = map ? map : &no_memory_map;
  drop_fetch_page();
}

void m68k_set_instr_hook_callback(m68k_instr_hook_fn fn) {
  hold_cycles();  // a running chain goes on with the handlers of the new hook
  if (fn && fn == filter_fn && filter_bits) instr_hook = {fn, filter_limit, false, filter_bits};
  else instr_hook = {fn, 0, true, nullptr};
}

void m68k_set_instr_hook_filter(m68k_instr_hook_fn fn, const uint8_t *bits, uint32_t limit) {
  filter_fn = fn;
  filter_bits = bits;
  filter_limit = limit;
  m68k_set_instr_hook_callback(instr_hook.fn);
}
