// Data movement: MOVE, MOVEA, MOVEQ, MOVEM, MOVEP, LEA, PEA, EXG, SWAP,
// EXT, LINK and UNLK.
#include <utility>

#include "cpu/m68k_core.h"
#include "cpu/m68k_ops.h"

namespace m68k::M68K_VARIANT {
namespace {

// How far the 68000 has set the flags of a MOVE.L when its write faults:
// after a memory source it has N and Z of the low word or of the whole
// long; after a register or immediate none yet, or N and Z of the high
// word, or all of them, depending on the destination's sequence.
enum class MoveFlags { none, high_word, low_word, all };

template <int SM, int DM>
constexpr MoveFlags long_fault_flags() {
  if (is_mem(SM)) return DM == M_AI || DM == M_PI || DM == M_AL ? MoveFlags::low_word : MoveFlags::all;
  if (DM == M_AI || DM == M_PI) return MoveFlags::none;
  if (DM == M_DI || DM == M_IX) return MoveFlags::high_word;
  return MoveFlags::all;
}

template <int S, int SM, int DM>
inline void set_fault_flags(uint32_t v) {
  if constexpr (S == 2 || long_fault_flags<SM, DM>() == MoveFlags::all) {
    set_logic<S>(v);
  } else if constexpr (long_fault_flags<SM, DM>() == MoveFlags::low_word) {
    set_logic<2>(v);
  } else if constexpr (long_fault_flags<SM, DM>() == MoveFlags::high_word) {
    set_nz<2>(v >> 16);
  }
}

// 68000 cycles of MOVE, and those up to a fault on its write.
constexpr int move_cycles(int s, int sm, int dm) {
  return 4 + ea_cycles(sm, s) + (dm == M_PD ? ea_cycles(M_AI, s) : ea_cycles(dm, s));
}
constexpr int move_fault_cycles(int s, int sm, int dm) {
  return move_cycles(s, sm, dm) + (s == 4 ? (dm == M_PD ? 0 : -4) : (dm == M_PD ? 4 : 0)) -
         (dm == M_AL && is_mem(sm) ? 4 : 0);
}

// The 68000's state when a MOVE's write to a faults at an odd address: its
// prefetch has run ahead of the register-indirect writes and behind the
// second address word after a memory source; before a -(An) word write the
// next opcode is already in the decoder, while a -(An) long starts with its
// low word.
template <int S, int SM, int DM>
[[noreturn]] void move_write_fault(uint32_t a, uint32_t v) {
  set_fault_flags<S, SM, DM>(v);
  int ahead = DM == M_AI || DM == M_PI || DM == M_PD ? 2 : DM == M_AL && is_mem(SM) ? -2 : 0;
  uint16_t ir = DM == M_PD && S == 2 ? uint16_t(bus_read<2>(cpu.pc)) : cpu.ir;
  address_fault(DM == M_PD && S == 4 ? a + 2 : a, true, ACC_DATA, cpu.pc + ahead, ir, move_fault_cycles(S, SM, DM));
}

// The address a MOVE writes to at a memory destination: a -(An) long leaves
// An as it was until its write is done.
template <int S, int DM>
M68K_HOT uint32_t move_destination(unsigned reg) {
  if constexpr (DM == M_PI) return areg(reg);
  else if constexpr (DM == M_PD && S == 4) return areg(reg) - 4;
  else return ea_addr<DM, S>(reg);
}
template <int S, int DM>
M68K_HOT uint32_t move_destination(unsigned reg, ChainState &s) {
  if constexpr (DM == M_PI || DM == M_PD) return move_destination<S, DM>(reg);
  else return ea_addr<DM, S>(reg, s);
}
template <int S, int DM>
M68K_HOT void move_written(unsigned reg, uint32_t a) {
  if constexpr (DM == M_PI) areg(reg) += step_of<S>(reg);
  if constexpr (DM == M_PD && S == 4) areg(reg) = a;
}

// Inlined into both forms of every MOVE, the instruction met most often:
// the compiler would leave a call in most of them.
template <int S, int DM>
M68K_HOT void move_to_register(unsigned reg, uint32_t v) {
  if constexpr (DM == M_D) {
    set_dreg<S>(reg, v);
    set_logic<S>(v);
  } else {
    areg(reg) = sext(v, S);
  }
}

// A MOVE between registers.
template <int S, int SM, int DM>
M68K_HOT void op_move(uint16_t op) {
  move_to_register<S, DM>(op >> 9 & 7, get<SM, S>(op));
}
// A MOVE on the chain's state.
template <int S, int SM, int DM>
M68K_HOT void op_move_on(uint16_t op, ChainState &s) {
  const uint32_t v = get<SM, S>(op, s);
  const unsigned reg = op >> 9 & 7;
  if constexpr (DM == M_D || DM == M_A) {
    move_to_register<S, DM>(reg, v);
  } else {
    const uint32_t a = move_destination<S, DM>(reg, s);
    if (S != 1 && odd_fault(a)) on_common_path(op, s, [a, v] { move_write_fault<S, SM, DM>(a, v); });
    set_logic<S>(v);
    write_on<S>(op, a, v, s);
    move_written<S, DM>(reg, a);
  }
}

// MOVE raises no exception that reads the instruction's start but through
// a full-format index; between registers it touches nothing else either.
template <int S, int SM, int DM>
constexpr OpEntry move_entry_of() {
  if constexpr (SM <= M_A && DM <= M_A) return chained_registers_only<op_move<S, SM, DM>>;
  else if constexpr (SM == M_IX || SM == M_PCIX || DM == M_IX) return chained_on_state_with_start<op_move_on<S, SM, DM>>;
  else return chained_on_state<op_move_on<S, SM, DM>>;
}
template <int S, int SM, int DM>
constexpr OpEntry move_entry = move_entry_of<S, SM, DM>();

template <int S, int SM>
OpEntry pick_move(int dm) {
  switch (dm) {
    case M_D: return move_entry<S, SM, M_D>;
    case M_A: return move_entry<S, SM, M_A>;
    case M_AI: return move_entry<S, SM, M_AI>;
    case M_PI: return move_entry<S, SM, M_PI>;
    case M_PD: return move_entry<S, SM, M_PD>;
    case M_DI: return move_entry<S, SM, M_DI>;
    case M_IX: return move_entry<S, SM, M_IX>;
    case M_AW: return move_entry<S, SM, M_AW>;
    default: return move_entry<S, SM, M_AL>;
  }
}
template <int S>
OpEntry pick_move(int sm, int dm) {
  switch (sm) {
    case M_D: return pick_move<S, M_D>(dm);
    case M_A: return pick_move<S, M_A>(dm);
    case M_AI: return pick_move<S, M_AI>(dm);
    case M_PI: return pick_move<S, M_PI>(dm);
    case M_PD: return pick_move<S, M_PD>(dm);
    case M_DI: return pick_move<S, M_DI>(dm);
    case M_IX: return pick_move<S, M_IX>(dm);
    case M_AW: return pick_move<S, M_AW>(dm);
    case M_AL: return pick_move<S, M_AL>(dm);
    case M_PCDI: return pick_move<S, M_PCDI>(dm);
    case M_PCIX: return pick_move<S, M_PCIX>(dm);
    default: return pick_move<S, M_IMM>(dm);
  }
}

void op_moveq(uint16_t op) {
  uint32_t v = sext(op, 1);
  dreg(op >> 9) = v;
  set_logic<4>(v);
}

// 68000 cycles of MOVEM before its registers' transfers.
constexpr int movem_cycles(bool to_reg, int m) {
  return (to_reg ? 12 : 8) + (m == M_PD || m == M_PI ? 0 : ea_cycles(m, 2) - 4);
}
// A fault on the first register stored.
template <int M>
constexpr int movem_fault_cycles() {
  return movem_cycles(false, M) + 4;
}

// f(b) for each set bit b of a MOVEM mask, the lowest first: the loops run
// once per register moved rather than once per bit.
template <class F>
M68K_HOT void for_each_set_bit(uint32_t mask, F f) {
  for (; mask; mask &= mask - 1) f(unsigned(__builtin_ctz(mask)));
}

// MOVEM registers to memory. Mask bit 0 is D0 (A7 for -(An), stored from
// the top down).
struct MovemToMem {
  // An itself is stored by -(An) as it was before the instruction (less
  // one operand size on the 68020).
  template <int S>
  M68K_HOT static uint32_t own_predecremented(uint32_t a) {
    return is_020() ? a - S : a;
  }
  // Stores the registers of mask from a on (below a for -(An)).
  template <int S, int M>
  static void store(uint16_t mask, unsigned reg, uint32_t a) {
    if constexpr (M == M_PD) {
      const uint32_t own = own_predecremented<S>(a);
      for_each_set_bit(mask, [&](unsigned b) {
        const unsigned i = 15 - b;
        a -= S;
        // A long goes out low word first.
        if (odd_fault(a))
          address_fault(S == 4 ? a + 2 : a, true, ACC_DATA, cpu.pc + 2, cpu.ir, movem_fault_cycles<M>());
        bus_write<S>(a, i == 8 + reg ? own : cpu.r[i]);
      });
      areg(reg) = a;
    } else {
      for_each_set_bit(mask, [&](unsigned i) {
        if (odd_fault(a)) address_fault(a, true, ACC_DATA, cpu.pc + 2, cpu.ir, movem_fault_cycles<M>());
        bus_write<S>(a, cpu.r[i]);
        a += S;
      });
    }
  }
  template <int S, int M>
  static void run(uint16_t op) {
    const uint16_t mask = fetch16();
    const unsigned reg = op & 7;
    store<S, M>(mask, reg, M == M_PD ? areg(reg) : ea_addr<M, S>(reg));
    charge(bit_count16(mask) * (S == 4 ? 8 : 4));
  }
  // On the chain's state all the registers go straight to a mapped page
  // when it holds the whole block.
  template <int S, int M>
  M68K_HOT static void run_on(uint16_t op, ChainState &s) {
    const uint16_t mask = s.fetch16();
    const unsigned reg = op & 7;
    const uint32_t a = M == M_PD ? areg(reg) : ea_addr<M, S>(reg, s);
    const int n = bit_count16(mask);
    const uint32_t first = M == M_PD ? a - uint32_t(n * S) : a;
    if (uint8_t *p = direct_bytes(cpu.map->write, first, uint32_t(n * S))) {
      if constexpr (M == M_PD) {
        // Nothing on this path can fault, so An can hold the value it is
        // stored as until the block is written.
        areg(reg) = own_predecremented<S>(a);
        p += n * S;
        for_each_set_bit(mask, [&](unsigned b) {  // from the top of the block down
          p -= S;
          store_be<S>(p, cpu.r[15 - b]);
        });
        areg(reg) = first;
      } else {
        for_each_set_bit(mask, [&](unsigned i) {
          store_be<S>(p, cpu.r[i]);
          p += S;
        });
      }
    } else {
      on_common_path(op, s, [mask, reg, a] { store<S, M>(mask, reg, a); });
    }
    s.charge(n * (S == 4 ? 8 : 4));
  }
};

// MOVEM memory to registers; words are sign-extended into whole registers.
struct MovemToReg {
  // Loads the registers of mask from a on; returns where it stopped.
  template <int S, int M>
  static uint32_t load(uint16_t mask, uint32_t a) {
    for_each_set_bit(mask, [&](unsigned i) {
      if (odd_fault(a)) address_fault(a, false, space_of<M>(), cpu.pc + 2, cpu.ir);
      cpu.r[i] = sext(bus_read<S>(a), S);
      a += S;
    });
    return a;
  }
  template <int S, int M>
  static void run(uint16_t op) {
    const uint16_t mask = fetch16();
    const unsigned reg = op & 7;
    const uint32_t end = load<S, M>(mask, M == M_PI ? areg(reg) : ea_addr<M, S>(reg));
    if constexpr (M == M_PI) areg(reg) = end;
    charge(bit_count16(mask) * (S == 4 ? 8 : 4));
  }
  // On the chain's state all the registers come straight from a mapped
  // page when it holds the whole block.
  template <int S, int M>
  M68K_HOT static void run_on(uint16_t op, ChainState &s) {
    const uint16_t mask = s.fetch16();
    const unsigned reg = op & 7;
    const uint32_t a = M == M_PI ? areg(reg) : ea_addr<M, S>(reg, s);
    const int n = bit_count16(mask);
    if (const uint8_t *p = direct_bytes(cpu.map->read, a, uint32_t(n * S))) {
      for_each_set_bit(mask, [&](unsigned i) {
        cpu.r[i] = sext(load_be<S>(p), S);
        p += S;
      });
    } else {
      on_common_path(op, s, [mask, a] { load<S, M>(mask, a); });
    }
    if constexpr (M == M_PI) areg(reg) = a + uint32_t(n * S);
    s.charge(n * (S == 4 ? 8 : 4));
  }
};

// MOVEP: alternate bytes, high byte first.
template <int S, bool ToMemory>
void op_movep(uint16_t op) {
  uint32_t a = areg(op) + sext(fetch16(), 2);
  uint32_t &d = dreg(op >> 9);
  if constexpr (ToMemory) {
    for (int shift = S * 8 - 8; shift >= 0; shift -= 8, a += 2) write8(a, d >> shift);
  } else {
    uint32_t v = 0;
    for (int i = 0; i < S; i++, a += 2) v = v << 8 | read8(a);
    d = S == 4 ? v : (d & 0xFFFF0000) | v;
  }
}

struct Lea {
  template <int S, int M>
  static void run(uint16_t op) {
    areg(op >> 9) = ea_addr<M, 4>(op);
  }
  template <int S, int M>
  M68K_HOT static void run_on(uint16_t op, ChainState &s) {
    areg(op >> 9) = ea_addr<M, 4>(op, s);
  }
};

struct Pea {
  template <int S, int M>
  static void run(uint16_t op) {
    push32(ea_addr<M, 4>(op));
  }
  template <int S, int M>
  M68K_HOT static void run_on(uint16_t op, ChainState &s) {
    push_on(op, ea_addr<M, 4>(op, s), s);
  }
};

void op_exg_dd(uint16_t op) { std::swap(dreg(op >> 9), dreg(op)); }
void op_exg_aa(uint16_t op) { std::swap(areg(op >> 9), areg(op)); }
void op_exg_da(uint16_t op) { std::swap(dreg(op >> 9), areg(op)); }

void op_swap(uint16_t op) {
  uint32_t &d = dreg(op);
  d = d << 16 | d >> 16;
  set_logic<4>(d);
}

void op_ext_w(uint16_t op) {
  uint32_t v = sext(dreg(op), 1);
  set_dreg<2>(op, v);
  set_logic<2>(v);
}
void op_ext_l(uint16_t op) {
  uint32_t v = sext(dreg(op), 2);
  dreg(op) = v;
  set_logic<4>(v);
}

M68K_HOT void op_link(uint16_t op, ChainState &s) {
  uint32_t &a = areg(op);
  push_on(op, a, s);
  a = cpu.r[15];
  cpu.r[15] += sext(s.fetch16(), 2);
}

M68K_HOT void op_unlk(uint16_t op, ChainState &s) {
  uint32_t &a = areg(op);
  const uint32_t frame = a;
  const uint32_t v = read_on<4>(op, frame, s, [frame] {
    if (odd_fault(frame))
      address_fault(frame, false, ACC_DATA, cpu.pc + 2, cpu.ir, operand_fault_cycles<M_AI>());
    return bus_read<4>(frame);
  });
  cpu.r[15] = frame + 4;
  a = v;
}

// 68000 cycles of LEA (PEA adds 8) by mode.
constexpr int lea_cycles(int m) {
  switch (m) {
    case M_AI: return 4;
    case M_DI: case M_AW: case M_PCDI: return 8;
    default: return 12;
  }
}

// A MOVE of the forms most met, by register fields: besides MOVE.L and
// MOVEA.L between registers, those with one memory operand, where the
// constant opcode leaves nothing to keep across a call out of the handler
// (each such form costs 64 handlers, so only these have them).
template <int S, int SM, int DM>
OpEntry move_by_registers(unsigned op) {
  constexpr unsigned size = S == 1 ? 1 : S == 2 ? 3 : 2;
  constexpr unsigned base = size << 12 | DM << 6 | SM << 3;
  if constexpr (SM <= M_A && DM <= M_A) return by_registers<op_move<S, SM, DM>, base>(op);
  else return by_registers<&op_move_on<S, SM, DM>, base>(op);
}
OpEntry move_entry_for(int s, int sm, int dm, unsigned op) {
  if (s == 4 && sm <= M_A && dm <= M_A) {
    if (sm == M_D) return dm == M_D ? move_by_registers<4, M_D, M_D>(op) : move_by_registers<4, M_D, M_A>(op);
    return dm == M_D ? move_by_registers<4, M_A, M_D>(op) : move_by_registers<4, M_A, M_A>(op);
  }
  if (s == 1 && sm == M_PI && dm == M_D) return move_by_registers<1, M_PI, M_D>(op);
  if (s == 2 && sm == M_DI && dm == M_D) return move_by_registers<2, M_DI, M_D>(op);
  if (s == 2 && sm == M_D && dm == M_AI) return move_by_registers<2, M_D, M_AI>(op);
  if (s == 4 && sm == M_PI && dm == M_D) return move_by_registers<4, M_PI, M_D>(op);
  if (s == 4 && sm == M_DI && dm == M_D) return move_by_registers<4, M_DI, M_D>(op);
  if (s == 4 && sm == M_DI && dm == M_A) return move_by_registers<4, M_DI, M_A>(op);
  if (s == 4 && sm == M_D && dm == M_PD) return move_by_registers<4, M_D, M_PD>(op);
  // MOVEA.W #imm,An has the one register field.
  if (s == 2 && sm == M_IMM && dm == M_A) return by_register_of<&op_move_on<2, M_IMM, M_A>, 0x307C, 9>(op);
  return s == 1 ? pick_move<1>(sm, dm) : s == 2 ? pick_move<2>(sm, dm) : pick_move<4>(sm, dm);
}

}  // namespace

void install_move(OpTable &t) {
  for (unsigned op = 0x1000; op < 0x4000; op++) {
    int s = (op >> 12) == 1 ? 1 : (op >> 12) == 3 ? 2 : 4;
    int sm = ea_mode(op >> 3 & 7, op & 7);
    int dm = ea_mode(op >> 6 & 7, op >> 9 & 7);
    if (sm == M_NONE || (sm == M_A && s == 1)) continue;
    if (dm == M_NONE || dm >= M_PCDI || (dm == M_A && s == 1)) continue;
    put(t, op, move_entry_for(s, sm, dm, op), move_cycles(s, sm, dm));
  }
  for (unsigned op = 0x7000; op < 0x8000; op++)
    if (!(op & 0x100)) put(t, op, by_register<op_moveq, 9>(op), 4);

  for (unsigned op = 0x4880; op < 0x4D00; op++) {
    if ((op & 0xFB80) != 0x4880) continue;
    int s = op & 0x40 ? 4 : 2;
    int m = ea_mode(op >> 3 & 7, op & 7);
    bool to_reg = op & 0x400;
    if (to_reg ? !(m_control(m) || m == M_PI) : !((m_control(m) && m_alterable(m)) || m == M_PD)) continue;
    put(t, op, to_reg ? pick_on_state<MovemToReg>(s, m) : pick_on_state<MovemToMem>(s, m), movem_cycles(to_reg, m));
  }

  for (unsigned op = 0x0108; op < 0x1000; op++) {
    if ((op & 0xF138) != 0x0108) continue;
    static constexpr OpEntry movep[4] = {chained_no_start<op_movep<2, false>>, chained_no_start<op_movep<4, false>>,
                                         chained_no_start<op_movep<2, true>>, chained_no_start<op_movep<4, true>>};
    unsigned kind = op >> 6 & 3;
    put(t, op, movep[kind], kind & 1 ? 24 : 16);
  }

  for (unsigned op = 0x4000; op < 0x5000; op++) {
    int m = ea_mode(op >> 3 & 7, op & 7);
    if (!m_control(m)) continue;
    // LEA d16(An),Am, met most, by register fields as the MOVEs above.
    if ((op & 0xF1C0) == 0x41C0) put(t, op, m == M_DI ? by_registers<&Lea::run_on<4, M_DI>, 0x41E8>(op) : pick_on_state<Lea>(4, m), lea_cycles(m));
    if ((op & 0xFFC0) == 0x4840) put(t, op, pick_on_state<Pea>(4, m), lea_cycles(m) + 8);
  }

  for (unsigned r = 0; r < 8; r++) {
    for (unsigned x = 0; x < 8; x++) {
      put(t, 0xC140 | x << 9 | r, chained_registers_only<op_exg_dd>, 6);
      put(t, 0xC148 | x << 9 | r, chained_registers_only<op_exg_aa>, 6);
      put(t, 0xC188 | x << 9 | r, chained_registers_only<op_exg_da>, 6);
    }
    put(t, 0x4840 | r, chained_registers_only<op_swap>, 4);
    put(t, 0x4880 | r, chained_registers_only<op_ext_w>, 4);
    put(t, 0x48C0 | r, chained_registers_only<op_ext_l>, 4);
    put(t, 0x4E50 | r, chained_on_state<op_link>, 16);
    put(t, 0x4E58 | r, chained_on_state<op_unlk>, 12);
  }
}

}  // namespace m68k::M68K_VARIANT
