// Shared by the instruction handlers: the opcode tables they are installed
// in, the threaded dispatch, effective addresses resolved at compile time
// and the flag arithmetic.
#pragma once

#include <array>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "cpu/m68k_core.h"

namespace m68k {

// ---------------------------------------------------------------------------
// Opcode tables

// What the tables hold: a handler given the pc past its opcode (its
// instruction starts two bytes before), the cycles left, its opcode, the
// fetch page's fetch_code and the table it was found in (with the pc, the
// chain's hot state: see ChainState). Of the orders measured, this one has
// the dispatch move fewest registers.
using ChainHandler = void (*)(uint32_t pc, int cycles, uint32_t op, uintptr_t code, const OpTable *table);

// A handler in its two threaded forms: [0] goes on to the next instruction
// directly, [1] calls the instruction hook first.
struct OpEntry {
  ChainHandler fn[2];
};

struct OpTable {
  ChainHandler fn[2][65536];  // by OpEntry form, then opcode
  // Base cost charged before the handler runs. In words, not bytes, so the
  // dispatch subtracts it from the memory straight.
  int32_t cycles[65536];
  bool is_020;
};

// [0] the 68000, [1] the 68020.
extern OpTable op_tables[2];
void build_tables();

// Installs a handler, keeping the opcode's cycle count.
inline void set(OpTable &t, unsigned op, OpEntry e) {
  t.fn[0][op] = e.fn[0];
  t.fn[1][op] = e.fn[1];
}

// Installs a handler with its 68000 cycle count; the 68020 table gets
// roughly half of it (its pipeline and cache overlap most bus time). The
// 68000's counts are those of its bus cycles as recorded; the 68EC020 keeps
// this table of estimates, and its handlers leave out the 68000's
// data-dependent and fault-time corrections.
inline void put(OpTable &t, unsigned op, OpEntry e, int cycles_000) {
  set(t, op, e);
  int c = t.is_020 ? (cycles_000 + 1) / 2 : cycles_000;
  t.cycles[op] = c < 2 ? 2 : c > 255 ? 255 : c;
}

// The installed hook as the loop tests it: a pc below limit is looked up in
// bits, any other calls fn when every_pc_above is set (no filter: limit 0).
struct InstrHook {
  m68k_instr_hook_fn fn;
  uint32_t limit;
  bool every_pc_above;
  const uint8_t *bits;
};
extern InstrHook instr_hook;

// Before each instruction while a hook is installed: a filtered-out pc
// costs no call.
M68K_HOT void call_instr_hook() {
  const uint32_t pc = cpu.pc;
  if (pc < instr_hook.limit ? instr_hook.bits[pc >> 4] >> (pc >> 1 & 7) & 1 : instr_hook.every_pc_above)
    instr_hook.fn(pc);
}

// Address errors of the 68000: builds the group 0 frame with the given
// stacked pc and instruction word and abandons the instruction.
// cycles_before, when known, is what the 68000 spent on the instruction up
// to the faulting access: the fault then costs that and the exception
// instead of the instruction's whole count.
inline constexpr int kCyclesAsCharged = -1;
[[noreturn]] void address_fault(uint32_t a, bool write, Access space, uint32_t stacked_pc, uint16_t stacked_ir,
                                int cycles_before = kCyclesAsCharged);

// ---------------------------------------------------------------------------
// Shared exception paths

// Thrown to abandon the current instruction once its address error (or
// the halt of a double fault) has been processed.
struct InstructionAbort {};

// Recomputes what the execute loop must look at besides instructions; every
// change of the interrupt level or mask, the trace bits, STOP or a halt
// calls it.
void refresh_events();
// Ends the running chain after the current instruction: the cycles left go
// back to the execute loop, which looks at the events and the hook again.
void hold_cycles();

void take_trace();
void take_interrupt();
// Power-on/reset exception: supervisor, mask 7, SP and PC from 0 and 4.
void reset_exception();

// RTE, by frame format on the 68020.
void return_from_exception();
// STOP #imm: loads SR and waits for an interrupt.
void stop(uint16_t sr);

inline namespace M68K_VARIANT {

// Charges cycles a handler adds to its table entry, given as the 68000's
// figure (the 68020 again about half of it).
M68K_HOT void charge(int cycles_000) { use_cycles(is_020() ? (cycles_000 + 1) / 2 : cycles_000); }

// ---------------------------------------------------------------------------
// Effective address modes as template parameters: the eight register modes
// and the five kinds of mode 7.

enum EaMode : int {
  M_D, M_A, M_AI, M_PI, M_PD, M_DI, M_IX, M_AW, M_AL, M_PCDI, M_PCIX, M_IMM,
  M_NONE = -1,
};

// Mode of the opcode's mode and register fields (M_NONE for mode 7 reg 5-7).
constexpr int ea_mode(unsigned mode, unsigned reg) {
  return mode < 7 ? int(mode) : reg <= 4 ? int(7 + reg) : M_NONE;
}
constexpr bool is_mem(int m) { return m >= M_AI && m <= M_PCIX; }
constexpr bool is_pcrel(int m) { return m == M_PCDI || m == M_PCIX; }

// Class tests of the template modes (see EaClass).
constexpr bool m_data(int m) { return m != M_A && m != M_NONE; }
constexpr bool m_alterable(int m) { return m >= M_D && m <= M_AL; }
constexpr bool m_data_alterable(int m) { return m_data(m) && m_alterable(m); }
constexpr bool m_mem_alterable(int m) { return m >= M_AI && m <= M_AL; }
constexpr bool m_control(int m) { return m == M_AI || (m >= M_DI && m <= M_PCIX); }

// Cycles the 68000 spends computing and fetching an operand of mode m.
constexpr int ea_cycles(int m, int size) {
  constexpr int bw[] = {0, 0, 4, 4, 6, 8, 10, 8, 12, 8, 10, 4};
  return m < 0 ? 0 : bw[m] + (size == 4 && m >= M_AI ? 4 : 0);
}

// Threaded dispatch: a handler goes straight on to the next instruction
// from its own end while the slice has cycles left, so each handler has a
// dispatch branch of its own (far better predicted than one shared one).
// The execute loop ends a chain by holding the cycles back (see
// hold_cycles), and hands them out in bounded parts so that unoptimised
// builds, which make no tail calls, cannot exhaust the stack.

// pc + 2, zero-extended to the width of an index. On x86-64 the 32-bit add
// clears the upper half by itself, which the compiler cannot see: it would
// copy the pc once more to widen it.
M68K_HOT uintptr_t widened_step(uint32_t pc) {
#if defined(__x86_64__) && defined(__GNUC__)
  uintptr_t next;
  asm("addl $2, %k0" : "=r"(next) : "0"(pc));
  return next;
#else
  return uint32_t(pc + 2);
#endif
}

// The chain's hot state: the pc and the cycles left travel from handler to
// handler in argument registers. cpu.pc and cycles_left hold them only
// while something else can look at them or change them (a memory
// callback, the hook, an exception): around such a call the state is
// spilled to the context and reloaded from it after. code is a copy of
// fetch_code, which only such calls change. table is the running CPU
// type's, kept in a register so that the dispatch need not form its address.
struct ChainState {
  uint32_t pc;
  int cycles;
  uintptr_t code;
  const OpTable *table;
  M68K_HOT void spill() const {
    cpu.pc = pc;
    cycles_left = cycles;
  }
  M68K_HOT void reload() {
    pc = cpu.pc;
    cycles = cycles_left;
    code = fetch_code;
    table = &op_tables[is_020()];  // a constant: nothing need keep it across the call
    keep_fetch_floor(pc);
  }

  // fetch16, charge and jump on this state.
  M68K_HOT uint32_t fetch16() {
    if (in_chain_page<2>(pc)) [[likely]] {
      const uint32_t w = uint32_t(load_word(chain_bytes(code, pc)));
      pc += 2;
      return w;
    }
    spill();
    const uint16_t w = fetch16_off_chain();
    reload();
    return w;
  }
  M68K_HOT uint32_t fetch32() {
    if (in_chain_page<4>(pc)) [[likely]] {
      const uint32_t l = load_be<4>(chain_bytes(code, pc));
      pc += 4;
      return l;
    }
    spill();
    const uint32_t l = fetch32_off_chain();
    reload();
    return l;
  }
  M68K_HOT void charge(int cycles_000) { cycles -= is_020() ? (cycles_000 + 1) / 2 : cycles_000; }
  // On the 68000 an odd target has faulted before, in check_target.
  M68K_HOT void jump(uint32_t target) {
    if (target & 1) [[unlikely]] {
      spill();
      jump_fault(target);
    }
    jump_even(target);
  }
  // jump to a target that cannot be odd.
  M68K_HOT void jump_even(uint32_t target) {
    keep_fetch_floor(target);
    pc = target;
    flow_changed = true;
  }
};

// A handler that works on the chain's state itself, spilling it around
// whatever can look at it.
using StateHandler = void (*)(uint16_t op, ChainState &s);

// Runs opcode op, fetched just before s.pc, with the handlers of form
// Hooked.
template <bool Hooked>
M68K_HOT void dispatch(uintptr_t op, ChainState s) {
  s.cycles -= s.table->cycles[op];
  return s.table->fn[Hooked][op](s.pc, s.cycles, op, s.code, s.table);
}
// The next opcode from outside the fetch page. Out of line and reached by
// a tail call, so that no handler needs a stack frame for it. It takes its
// state in a handler's registers (the opcode's is unused), so that the
// handlers need move none of them to reach it.
template <bool Hooked>
[[gnu::noinline, gnu::noclone]] void continue_other_page(uint32_t pc, int cycles, uint32_t, uintptr_t code, const OpTable *table) {
  ChainState s{pc, cycles, code, table};
  const uint16_t op = s.fetch16();
  return dispatch<Hooked>(op, s);
}

// Fetches and runs the next instruction with the handlers of form Hooked.
template <bool Hooked>
M68K_HOT void continue_chain(ChainState s) {
  if (s.cycles <= 0) [[unlikely]]
    return s.spill();
  if constexpr (Hooked) {
    s.spill();
    call_instr_hook();
    check_fetch_pc();
    s.reload();
  }
  if (!in_chain_page<2>(s.pc)) [[unlikely]]
    return continue_other_page<Hooked>(s.pc, s.cycles, 0, s.code, s.table);
  // The pc is stepped first and the opcode read behind it, so that one add
  // both steps and widens it (the chain's limits keep it from wrapping).
  const uintptr_t next = widened_step(s.pc);
  s.pc = uint32_t(next);
  return dispatch<Hooked>(load_word(chain_bytes(s.code, next) - 2), s);
}

// Only the exceptions that stack the instruction's own address (or the
// address of its second word) read its start from the context, so handlers
// that raise none of them leave it unstored. Only the 68000's faults look
// at the opcode (its frame stacks it and its fault cycles are counted from
// the opcode's own), so the handlers on the chain's state store it only
// where they fault.
template <OpHandler F, bool Hooked, bool ReadsStart>
void threaded(uint32_t pc, int cycles, uint32_t op, uintptr_t code, const OpTable *table) {
  ChainState s{pc, cycles, code, table};
  s.spill();
  if (!is_020()) cpu.ir = op;
  if constexpr (ReadsStart) cpu.ppc = pc - 2;
  F(op);
  s.reload();
  return continue_chain<Hooked>(s);
}
template <OpHandler F, bool ReadsStart>
constexpr OpEntry entry_of = {{&threaded<F, false, ReadsStart>, &threaded<F, true, ReadsStart>}};
// The table entry of handler F.
template <OpHandler F>
constexpr OpEntry chained = entry_of<F, true>;
// The same for a handler that never raises those exceptions.
template <OpHandler F>
constexpr OpEntry chained_no_start = entry_of<F, false>;
// The table entry of a handler that ends the chain.
template <OpHandler F>
void unchained(uint32_t pc, int cycles, uint32_t op, uintptr_t code, const OpTable *table) {
  ChainState{pc, cycles, code, table}.spill();
  if (!is_020()) cpu.ir = op;
  cpu.ppc = pc - 2;
  F(op);
}

// A handler on the chain's state. ReadsStart: its exceptions read the
// start on the 68020 (a full-format index can be an illegal encoding, the
// divide-by-zero trap stacks it); the 68000 has no full format and stacks
// no start there.
template <StateHandler F, bool Hooked, bool ReadsStart>
void threaded_on_state(uint32_t pc, int cycles, uint32_t op, uintptr_t code, const OpTable *table) {
  if constexpr (ReadsStart) {
    if (is_020()) cpu.ppc = pc - 2;
  }
  ChainState s{pc, cycles, code, table};
  F(op, s);
  return continue_chain<Hooked>(s);
}
template <StateHandler F, bool ReadsStart>
constexpr OpEntry on_state_entry = {{&threaded_on_state<F, false, ReadsStart>, &threaded_on_state<F, true, ReadsStart>}};
template <StateHandler F>
constexpr OpEntry chained_on_state = on_state_entry<F, false>;
template <StateHandler F>
constexpr OpEntry chained_on_state_with_start = on_state_entry<F, true>;
// A handler that touches neither the pc nor the cycle count and calls
// nothing out of line (the register forms), run on the chain's state.
template <OpHandler F>
M68K_HOT void registers_only(uint16_t op, ChainState &) {
  F(op);
}
template <OpHandler F>
constexpr OpEntry chained_registers_only = chained_on_state<&registers_only<F>>;

// The hottest forms get a handler for each pair of register fields (bits
// 9-11 and 0-2) or for each register of their one field: with the opcode a
// constant, the registers are addressed directly instead of through the
// decoded fields, and nothing need be kept across a call out of the handler.
// None of them raises an exception that reads the instruction's start.
template <StateHandler F, unsigned Op>
M68K_HOT void on_opcode(uint16_t, ChainState &s) {
  F(uint16_t(Op), s);
}
template <StateHandler F, unsigned Base, unsigned... Fields>
constexpr std::array<OpEntry, 64> register_pair_entries(std::integer_sequence<unsigned, Fields...>) {
  return {chained_on_state<&on_opcode<F, Base | (Fields >> 3) << 9 | (Fields & 7)>>...};
}
// The entry of F for opcode op of the family whose register fields are
// clear in Base.
template <StateHandler F, unsigned Base>
OpEntry by_registers(unsigned op) {
  static constexpr auto entries = register_pair_entries<F, Base>(std::make_integer_sequence<unsigned, 64>{});
  return entries[(op >> 9 & 7) << 3 | (op & 7)];
}
// The same for a handler of the register forms (see registers_only).
template <OpHandler F, unsigned Base>
OpEntry by_registers(unsigned op) {
  return by_registers<&registers_only<F>, Base>(op);
}

// A family with one register field, at bit Shift, gets a handler for each
// register in it; the rest of the opcode stays as fetched.
template <StateHandler F, unsigned Shift, unsigned R>
M68K_HOT void on_register(uint16_t op, ChainState &s) {
  F(uint16_t((op & ~(7u << Shift)) | R << Shift), s);
}
template <StateHandler F, unsigned Shift, unsigned... R>
constexpr std::array<OpEntry, 8> register_entries(std::integer_sequence<unsigned, R...>) {
  return {chained_on_state<&on_register<F, Shift, R>>...};
}
// The entry of F for opcode op, by its register field at bit Shift.
template <StateHandler F, unsigned Shift>
OpEntry by_register(unsigned op) {
  static constexpr auto entries = register_entries<F, Shift>(std::make_integer_sequence<unsigned, 8>{});
  return entries[op >> Shift & 7];
}
template <OpHandler F, unsigned Shift>
OpEntry by_register(unsigned op) {
  return by_register<&registers_only<F>, Shift>(op);
}
// The same for an opcode whose bits but the register field are Base: the
// handler then sees its whole opcode as a constant.
template <StateHandler F, unsigned Base, unsigned Shift, unsigned... R>
constexpr std::array<OpEntry, 8> opcode_entries(std::integer_sequence<unsigned, R...>) {
  return {chained_on_state<&on_opcode<F, Base | R << Shift>>...};
}
template <StateHandler F, unsigned Base, unsigned Shift>
OpEntry by_register_of(unsigned op) {
  static constexpr auto entries = opcode_entries<F, Base, Shift>(std::make_integer_sequence<unsigned, 8>{});
  return entries[op >> Shift & 7];
}

// Calls H::template run<...> specialised for a size and mode chosen at
// table-build time. ReadsStart as for threaded; a 68020 full-format index
// may be an illegal encoding, so the indexed modes always keep the start.
template <class H, int S, bool ReadsStart = true>
OpEntry pick_mode(int m) {
  switch (m) {
    case M_D: return entry_of<&H::template run<S, M_D>, ReadsStart>;
    case M_A: return entry_of<&H::template run<S, M_A>, ReadsStart>;
    case M_AI: return entry_of<&H::template run<S, M_AI>, ReadsStart>;
    case M_PI: return entry_of<&H::template run<S, M_PI>, ReadsStart>;
    case M_PD: return entry_of<&H::template run<S, M_PD>, ReadsStart>;
    case M_DI: return entry_of<&H::template run<S, M_DI>, ReadsStart>;
    case M_IX: return chained<&H::template run<S, M_IX>>;
    case M_AW: return entry_of<&H::template run<S, M_AW>, ReadsStart>;
    case M_AL: return entry_of<&H::template run<S, M_AL>, ReadsStart>;
    case M_PCDI: return entry_of<&H::template run<S, M_PCDI>, ReadsStart>;
    case M_PCIX: return chained<&H::template run<S, M_PCIX>>;
    default: return entry_of<&H::template run<S, M_IMM>, ReadsStart>;
  }
}
template <class H, bool ReadsStart = true>
OpEntry pick(int size, int m) {
  return size == 1 ? pick_mode<H, 1, ReadsStart>(m) : size == 2 ? pick_mode<H, 2, ReadsStart>(m) : pick_mode<H, 4, ReadsStart>(m);
}
// For the families whose handlers raise no exception that reads the start.
template <class H>
OpEntry pick_no_start(int size, int m) {
  return pick<H, false>(size, m);
}
// For the families whose forms run on the chain's state, as H::run_on<S, M>.
// ReadsStart: the family's own exceptions read the start on the 68020; the
// indexed forms keep it always.
template <class H, int S, bool ReadsStart = false>
OpEntry pick_mode_on_state(int m) {
  switch (m) {
    case M_D: return on_state_entry<&H::template run_on<S, M_D>, ReadsStart>;
    case M_A: return on_state_entry<&H::template run_on<S, M_A>, ReadsStart>;
    case M_AI: return on_state_entry<&H::template run_on<S, M_AI>, ReadsStart>;
    case M_PI: return on_state_entry<&H::template run_on<S, M_PI>, ReadsStart>;
    case M_PD: return on_state_entry<&H::template run_on<S, M_PD>, ReadsStart>;
    case M_DI: return on_state_entry<&H::template run_on<S, M_DI>, ReadsStart>;
    case M_AW: return on_state_entry<&H::template run_on<S, M_AW>, ReadsStart>;
    case M_AL: return on_state_entry<&H::template run_on<S, M_AL>, ReadsStart>;
    case M_PCDI: return on_state_entry<&H::template run_on<S, M_PCDI>, ReadsStart>;
    case M_IX: return chained_on_state_with_start<&H::template run_on<S, M_IX>>;
    case M_PCIX: return chained_on_state_with_start<&H::template run_on<S, M_PCIX>>;
    default: return on_state_entry<&H::template run_on<S, M_IMM>, ReadsStart>;
  }
}
template <class H, bool ReadsStart = false>
OpEntry pick_on_state(int size, int m) {
  return size == 1   ? pick_mode_on_state<H, 1, ReadsStart>(m)
         : size == 2 ? pick_mode_on_state<H, 2, ReadsStart>(m)
                     : pick_mode_on_state<H, 4, ReadsStart>(m);
}

template <class H>
struct ReadsOperand;
// For the families whose register forms touch nothing but registers and
// flags (no extension word, no cycles of their own, no exception): those
// forms run on the chain's state, and so do all the forms of the families
// that read their operand through ReadsOperand.
template <class H, int S>
OpEntry pick_mode_on_registers(int m) {
  if (m == M_D) return chained_registers_only<&H::template run<S, M_D>>;
  if (m == M_A) return chained_registers_only<&H::template run<S, M_A>>;
  if constexpr (std::is_base_of_v<ReadsOperand<H>, H>) return pick_mode_on_state<H, S>(m);
  else return pick_mode<H, S, false>(m);
}
template <class H>
OpEntry pick_on_registers(int size, int m) {
  return size == 1 ? pick_mode_on_registers<H, 1>(m) : size == 2 ? pick_mode_on_registers<H, 2>(m) : pick_mode_on_registers<H, 4>(m);
}
// Size field 0/1/2 of most instructions to bytes; 0 for the invalid 3.
constexpr int size_of_field(unsigned f) { return f == 0 ? 1 : f == 1 ? 2 : f == 2 ? 4 : 0; }

// ---------------------------------------------------------------------------
// Operand access with modes known at compile time

M68K_HOT uint32_t &dreg(unsigned n) { return cpu.r[n & 7]; }
M68K_HOT uint32_t &areg(unsigned n) { return cpu.r[8 + (n & 7)]; }

// Stores the low size bytes of v in data register n.
template <int S>
M68K_HOT void set_dreg(unsigned n, uint32_t v) {
  uint32_t &r = dreg(n);
  r = (r & ~size_mask(S)) | (v & size_mask(S));
}

// A7 moves by 2 for bytes so the stack stays word aligned.
template <int S>
constexpr uint32_t step_of(unsigned reg) {
  return S == 1 && (reg & 7) == 7 ? 2 : S;
}

template <int S>
M68K_HOT uint32_t fetch_imm() {
  if constexpr (S == 4) return fetch32();
  else return fetch16() & size_mask(S);
}

// Address of a memory operand; applies the (An)+ and -(An) updates.
template <int M, int S>
M68K_HOT uint32_t ea_addr(unsigned reg) {
  if constexpr (M == M_AI) {
    return areg(reg);
  } else if constexpr (M == M_PI) {
    uint32_t a = areg(reg);
    areg(reg) = a + step_of<S>(reg);
    return a;
  } else if constexpr (M == M_PD) {
    return areg(reg) -= step_of<S>(reg);
  } else if constexpr (M == M_DI) {
    uint32_t base = areg(reg);
    return base + uint32_t(int32_t(int16_t(fetch16())));
  } else if constexpr (M == M_IX) {
    uint32_t base = areg(reg);
    return ea_index(base, fetch16(), false);
  } else if constexpr (M == M_AW) {
    return uint32_t(int32_t(int16_t(fetch16())));
  } else if constexpr (M == M_AL) {
    return fetch32();
  } else if constexpr (M == M_PCDI) {
    uint32_t base = cpu.pc;
    return base + uint32_t(int32_t(int16_t(fetch16())));
  } else if constexpr (M == M_PCIX) {
    uint32_t base = cpu.pc;
    return ea_index(base, fetch16(), true);
  } else {
    return 0;  // register modes and immediates have no address
  }
}

// The first access to an operand of mode M faulting: its address computed
// and the bus cycle begun.
template <int M>
constexpr int operand_fault_cycles() {
  return ea_cycles(M, 2) + 4;
}

// The pc the 68000 stacks when reading an operand of mode M faults: its
// prefetch runs ahead of or behind the words already consumed.
template <int M, int S>
M68K_HOT uint32_t read_fault_pc() {
  if constexpr (M == M_DI || M == M_IX || M == M_PCDI || M == M_PCIX) return cpu.pc - 2;
  else if constexpr (M == M_PD && S != 4) return cpu.pc + 2;
  else return cpu.pc;
}

template <int M>
constexpr Access space_of() {
  return is_pcrel(M) ? ACC_PROGRAM : ACC_DATA;
}

M68K_HOT bool odd_fault(uint32_t a) { return (a & 1) && !is_020(); }

// Reads the operand at a, which was reached through mode M. Before: the
// 68000 cycles the instruction spent ahead of the operand (an immediate
// source, say), counted when the read faults.
template <int M, int S, int Before = 0>
M68K_HOT uint32_t read_at(uint32_t a) {
  if constexpr (S != 1) {
    if (odd_fault(a))
      address_fault(a, false, space_of<M>(), read_fault_pc<M, S>(), cpu.ir, Before + operand_fault_cycles<M>());
  }
  return bus_read<S>(a);
}

// (An)+ long: a fault on the first word leaves An as it was.
template <int Before = 0>
M68K_HOT uint32_t read_postinc(unsigned reg) {
  uint32_t a = areg(reg);
  uint32_t v = read_at<M_PI, 4, Before>(a);
  areg(reg) = a + 4;
  return v;
}

// Operand value of any mode.
template <int M, int S, int Before = 0>
M68K_HOT uint32_t get(unsigned reg) {
  if constexpr (M == M_D) return dreg(reg) & size_mask(S);
  else if constexpr (M == M_A) return areg(reg) & size_mask(S);
  else if constexpr (M == M_IMM) return fetch_imm<S>();
  else if constexpr (M == M_PI && S == 4) return read_postinc<Before>(reg);
  else return read_at<M, S, Before>(ea_addr<M, S>(reg));
}

// Accesses on the chain's state: extension words come through the state
// and a mapped page is read or written directly. What else an access
// can meet (an odd address on the 68000, a callback) takes the common way,
// with the state spilled around it and the opcode stored for the fault's
// frame.
template <class F>
M68K_HOT auto on_common_path(uint16_t op, ChainState &s, F common) {
  s.spill();
  if (!is_020()) cpu.ir = op;
  if constexpr (std::is_void_v<decltype(common())>) {
    common();
    s.reload();
  } else {
    const auto v = common();
    s.reload();
    return v;
  }
}

// The host bytes of the n bytes from a, when one mapped page holds them
// all and (for words and longs, n above 1) the 68000 cannot fault on a;
// else null. On the 68000 a word that passed the odd test lies in one page.
template <class Page>
M68K_HOT Page *direct_bytes(Page *const *pages, uint32_t a, uint32_t n) {
  const uint32_t b = a & bus_mask;
  Page *page = pages[b >> M68K_PAGE_SHIFT];
  const bool past_end = (n != 2 || is_020()) && (b & M68K_PAGE_MASK) > M68K_PAGE_MASK + 1 - n;
  if ((n != 1 && odd_fault(a)) || !page || (n != 1 && past_end)) [[unlikely]]
    return nullptr;
  return page + (b & M68K_PAGE_MASK);
}
template <int S, class Page>
M68K_HOT Page *direct_bytes(Page *const *pages, uint32_t a) {
  return direct_bytes(pages, a, S);
}
// Reads S bytes at a, by common() when the page cannot serve them.
template <int S, class F>
M68K_HOT uint32_t read_on(uint16_t op, uint32_t a, ChainState &s, F common) {
  if (const uint8_t *p = direct_bytes<S>(cpu.map->read, a)) return load_be<S>(p);
  return on_common_path(op, s, common);
}
// Writes S bytes at a, as write16 and write32 do when the page cannot take
// them.
template <int S>
M68K_HOT void write_on(uint16_t op, uint32_t a, uint32_t v, ChainState &s) {
  if (uint8_t *p = direct_bytes<S>(cpu.map->write, a)) return store_be<S>(p, v);
  on_common_path(op, s, [a, v] { write_sized(a, v, S); });
}
// The operand at a, reached through mode M, as read_at reads it.
template <int M, int S, int Before = 0>
M68K_HOT uint32_t read_on(uint16_t op, uint32_t a, ChainState &s) {
  return read_on<S>(op, a, s, [a] { return read_at<M, S, Before>(a); });
}

// The stack on the chain's state, as push32 and pop32 use it.
M68K_HOT void push_on(uint16_t op, uint32_t v, ChainState &s) {
  const uint32_t a = cpu.r[15] - 4;
  cpu.r[15] = a;
  write_on<4>(op, a, v, s);
}
M68K_HOT uint32_t pop_on(uint16_t op, ChainState &s) {
  const uint32_t a = cpu.r[15];
  const uint32_t v = read_on<4>(op, a, s, [a] { return read32(a); });
  cpu.r[15] = a + 4;
  return v;
}
// ChainState::jump for opcode op, which the 68000's fault frame stacks.
M68K_HOT void jump_on(uint16_t op, uint32_t target, ChainState &s) {
  if ((target & 1) && !is_020()) cpu.ir = op;
  s.jump(target);
}

// ea_index with the extension word fetched on the chain's state, based on
// An (reg) or on the extension word's pc, read after the fetch as in
// ea_addr. The 68020's full format, which fetches and reads more, takes
// the common way.
M68K_HOT uint32_t ea_index(unsigned reg, bool base_is_pc, ChainState &s) {
  const uint16_t ext = s.fetch16();
  const uint32_t base = base_is_pc ? s.pc - 2 : areg(reg);
  if (is_020() && (ext & 0x100)) {
    s.spill();
    const uint32_t a = ea_full_index(base, ext, base_is_pc);
    s.reload();
    return a;
  }
  return ea_index(base, ext, base_is_pc);
}

// ea_addr on the chain's state.
template <int M, int S>
M68K_HOT uint32_t ea_addr(unsigned reg, ChainState &s) {
  // The base is read after the displacement's fetch, so that nothing need
  // be kept across the fetch's call when it leaves the page.
  if constexpr (M == M_DI) {
    const uint32_t disp = uint32_t(int32_t(int16_t(s.fetch16())));
    return areg(reg) + disp;
  } else if constexpr (M == M_AW) {
    return uint32_t(int32_t(int16_t(s.fetch16())));
  } else if constexpr (M == M_AL) {
    return s.fetch32();
  } else if constexpr (M == M_PCDI) {
    const uint32_t disp = uint32_t(int32_t(int16_t(s.fetch16())));
    return s.pc - 2 + disp;
  } else if constexpr (M == M_IX) {
    return ea_index(reg, false, s);
  } else if constexpr (M == M_PCIX) {
    return ea_index(0, true, s);
  } else {
    return ea_addr<M, S>(reg);  // (An), (An)+, -(An)
  }
}

// get on the chain's state.
template <int M, int S, int Before = 0>
M68K_HOT uint32_t get(uint16_t op, ChainState &s) {
  if constexpr (M == M_D || M == M_A) {
    return get<M, S>(op);
  } else if constexpr (M == M_IMM) {
    if constexpr (S == 4) return s.fetch32();
    else return s.fetch16() & size_mask(S);
  } else if constexpr (M == M_PI && S == 4) {
    const uint32_t a = areg(op);  // a fault leaves An as it was
    const uint32_t v = read_on<M, S, Before>(op, a, s);
    areg(op) = a + 4;
    return v;
  } else {
    return read_on<M, S, Before>(op, ea_addr<M, S>(op, s), s);
  }
}

// A family that reads one operand and then touches only registers and
// flags, as H::with<S>(op, value). Its forms run on the chain's state (see
// pick_on_registers).
template <class H>
struct ReadsOperand {
  template <int S, int M>
  static void run(uint16_t op) {
    H::template with<S>(op, get<M, S>(op));
  }
  template <int S, int M>
  M68K_HOT static void run_on(uint16_t op, ChainState &s) {
    H::template with<S>(op, get<M, S>(op, s));
  }
};

// Read-modify-write of a data register or memory operand: v = f(old).
template <int M, int S, int Before = 0, class F>
M68K_HOT void modify(unsigned reg, F f) {
  if constexpr (M == M_D) {
    set_dreg<S>(reg, f(dreg(reg) & size_mask(S)));
  } else if constexpr (M == M_PI && S == 4) {
    uint32_t a = areg(reg);
    uint32_t v = f(read_postinc<Before>(reg));
    bus_write<S>(a, v);
  } else {
    uint32_t a = ea_addr<M, S>(reg);
    bus_write<S>(a, f(read_at<M, S, Before>(a)));
  }
}

// modify on the chain's state, for opcode op whose low bits name the
// register.
template <int M, int S, int Before = 0, class F>
M68K_HOT void modify(uint16_t op, ChainState &s, F f) {
  if constexpr (M == M_D) {
    modify<M, S, Before>(op, f);
  } else {
    const uint32_t a = M == M_PI && S == 4 ? areg(op) : ea_addr<M, S>(op, s);
    const uint32_t v = f(read_on<M, S, Before>(op, a, s));
    if constexpr (M == M_PI && S == 4) areg(op) = a + 4;  // a fault leaves An as it was
    write_on<S>(op, a, v, s);
  }
}

// 68000 cycles of reading S bytes, from memory or the instruction stream.
template <int S>
constexpr int read_cycles() {
  return S == 4 ? 8 : 4;
}

// ---------------------------------------------------------------------------
// Flags

template <int S>
constexpr uint32_t msb_of(uint32_t v) {
  return v >> (S * 8 - 1) & 1;
}
// The low S bytes of v at the top of a word, as n_top and nonzero
// take them.
template <int S>
constexpr uint32_t to_top(uint32_t v) {
  return v << (32 - S * 8);
}

template <int S>
M68K_HOT void set_nz(uint32_t r) {
  cpu.n_top = cpu.nonzero = to_top<S>(r);
}
M68K_HOT void clear_vc() { cpu.flag_v = cpu.flag_c = cpu.vc_spare[0] = cpu.vc_spare[1] = 0; }
template <int S>
M68K_HOT void set_logic(uint32_t r) {
  set_nz<S>(r);
  clear_vc();
}

// d + s (+ x), setting N, V, C and X; Z is left to the caller.
template <int S>
M68K_HOT uint32_t add_core(uint32_t s, uint32_t d, uint32_t x) {
  uint64_t t = uint64_t(d & size_mask(S)) + (s & size_mask(S)) + x;
  uint32_t r = uint32_t(t) & size_mask(S);
  cpu.n_top = to_top<S>(r);
  cpu.flag_v = uint8_t(msb_of<S>((s ^ r) & (d ^ r)));
  cpu.flag_c = cpu.flag_x = uint32_t(t >> (S * 8)) & 1;
  return r;
}
// d - s - x, setting N, V, C and X; Z is left to the caller.
template <int S>
M68K_HOT uint32_t sub_core(uint32_t s, uint32_t d, uint32_t x) {
  s &= size_mask(S);
  d &= size_mask(S);
  uint64_t t = uint64_t(d) - s - x;
  uint32_t r = uint32_t(t) & size_mask(S);
  cpu.n_top = to_top<S>(r);
  cpu.flag_v = uint8_t(msb_of<S>((s ^ d) & (r ^ d)));
  cpu.flag_c = cpu.flag_x = uint32_t(t >> (S * 8)) & 1;
  return r;
}
// a + b, or a - b for Sub, with the host's carry (borrow) and signed
// overflow. On x86-64 both come from the one instruction's flags; the
// compiler would otherwise do the operation twice, once for each.
template <bool Sub>
M68K_HOT uint32_t host_sum(uint32_t a, uint32_t b, bool &c, bool &v) {
  uint32_t r = a;
#if defined(__x86_64__) && defined(__GNUC__)
  if constexpr (Sub) asm("subl %3, %0" : "+r"(r), "=@ccc"(c), "=@cco"(v) : "g"(b));
  else asm("addl %3, %0" : "+r"(r), "=@ccc"(c), "=@cco"(v) : "g"(b));
#else
  int32_t signed_r;
  c = Sub ? __builtin_sub_overflow(a, b, &r) : __builtin_add_overflow(a, b, &r);
  v = Sub ? __builtin_sub_overflow(int32_t(a), int32_t(b), &signed_r)
          : __builtin_add_overflow(int32_t(a), int32_t(b), &signed_r);
#endif
  return r;
}
// ADD and SUB without X, setting N, Z, V, C and X. On operands moved to the
// top of a word, the carry and overflow of the host's 32-bit add or
// subtract are those of S bytes.
template <int S, bool Sub>
M68K_HOT uint32_t sum_flags(uint32_t s, uint32_t d) {
  bool c, v;
  const uint32_t r = host_sum<Sub>(to_top<S>(d), to_top<S>(s), c, v);
  cpu.n_top = cpu.nonzero = r;
  cpu.flag_v = v;
  cpu.flag_c = cpu.flag_x = c;
  return r >> (32 - 8 * S);
}
template <int S>
M68K_HOT uint32_t add_flags(uint32_t s, uint32_t d) {
  return sum_flags<S, false>(s, d);
}
template <int S>
M68K_HOT uint32_t sub_flags(uint32_t s, uint32_t d) {
  return sum_flags<S, true>(s, d);
}
// CMP: as SUB without storing and without touching X.
template <int S>
M68K_HOT void cmp_flags(uint32_t s, uint32_t d) {
  uint32_t x = cpu.flag_x;
  sub_flags<S>(s, d);
  cpu.flag_x = x;
}

}  // inline namespace M68K_VARIANT
}  // namespace m68k
