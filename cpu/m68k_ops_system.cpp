// System control: moves to and from SR, CCR and USP, RTE, STOP, RESET,
// NOP, TRAP, TRAPV, CHK and TAS.
#include "cpu/m68k_core.h"
#include "cpu/m68k_ops.h"

namespace m68k::M68K_VARIANT {
namespace {

// Runs the rest of a privileged instruction only in supervisor mode.
inline bool supervisor() {
  if (cpu.flag_s) return true;
  privilege_violation();
  return false;
}

// MOVE from SR: privileged from the 68010 on. The 68000 reads the
// destination before writing it.
struct MoveFromSr {
  template <int S, int M>
  static void run(uint16_t op) {
    if (is_020() && !supervisor()) return;
    uint32_t sr = get_sr();
    if constexpr (M == M_D) {
      set_dreg<2>(op, sr);
    } else if (is_020()) {
      write16(ea_addr<M, 2>(op), sr);
    } else {
      modify<M, 2>(op, [sr](uint32_t) { return sr; });
    }
  }
};

// MOVE from CCR (68010 on): the CCR zero-extended to a word.
struct MoveFromCcr {
  template <int S, int M>
  static void run(uint16_t op) {
    if constexpr (M == M_D) set_dreg<2>(op, get_ccr());
    else write16(ea_addr<M, 2>(op), get_ccr());
  }
};

struct MoveToCcr {
  template <int S, int M>
  M68K_HOT static void run_on(uint16_t op, ChainState &s) {
    set_ccr(uint8_t(get<M, 2>(op, s)));
  }
};

struct MoveToSr {
  template <int S, int M>
  static void run(uint16_t op) {
    if (supervisor()) set_sr(uint16_t(get<M, 2>(op)));
  }
};

void op_move_to_usp(uint16_t op) {
  if (supervisor()) cpu.usp = areg(op);
}
void op_move_from_usp(uint16_t op) {
  if (supervisor()) areg(op) = cpu.usp;
}

void op_rte(uint16_t) {
  if (supervisor()) return_from_exception();
}

void op_stop(uint16_t) {
  if (!supervisor()) return;
  stop(fetch16());
}

// RESET drives the reset line for the devices; nothing on the bus here
// listens to it, so only its time passes.
void op_reset(uint16_t) {
  if (supervisor()) charge(128);
}

void op_nop(uint16_t) {}

void op_trap(uint16_t op) { trap(VEC_TRAP + (op & 15)); }

void op_trapv(uint16_t) {
  if (flag_v()) trap(VEC_TRAPV);
}

// CHK: traps when Dn < 0 or Dn > the bound. The flags the manuals leave
// undefined come from Dn as the 68000 sets them.
struct Chk {
  template <int S, int M>
  static void run(uint16_t op) {
    int32_t bound = int32_t(sext(get<M, S>(op), S));
    int32_t v = int32_t(sext(dreg(op >> 9), S));
    put_n(v < 0);
    put_z(v == 0);
    put_v(0);
    cpu.flag_c = 0;
    if (v < 0 || v > bound) {
      // The 68000 tests the bound first, on a 16-bit difference, and is
      // two cycles quicker when that finds Dn above it.
      if (!is_020() && (v > bound || int16_t(v - bound) > 0)) use_cycles(-2);
      trap(VEC_CHK);
    }
  }
};

// TAS: tests the byte and sets its bit 7 in one indivisible cycle.
struct Tas {
  template <int S, int M>
  static void run(uint16_t op) {
    modify<M, 1>(op, [](uint32_t v) {
      set_logic<1>(v);
      return v | 0x80;
    });
  }
};

}  // namespace

void install_system(OpTable &t) {
  for (unsigned ea = 0; ea < 64; ea++) {
    int m = ea_mode(ea >> 3, ea & 7);
    int c = ea_cycles(m, 2);
    if (m_data_alterable(m)) {
      put(t, 0x40C0 | ea, pick<MoveFromSr>(2, m), m == M_D ? 6 : 8 + c);
      if (t.is_020) put(t, 0x42C0 | ea, pick<MoveFromCcr>(2, m), m == M_D ? 6 : 8 + c);
      // The 68EC020 keeps the figure its table was first given.
      put(t, 0x4AC0 | ea, pick<Tas>(1, m), m == M_D ? 4 : (t.is_020 ? 14 : 10) + ea_cycles(m, 1));
    }
    if (m_data(m)) {
      put(t, 0x44C0 | ea, pick_on_state<MoveToCcr>(2, m), 12 + c);
      put(t, 0x46C0 | ea, pick<MoveToSr>(2, m), 12 + c);
      for (unsigned r = 0; r < 8; r++) {
        put(t, 0x4180 | r << 9 | ea, pick<Chk>(2, m), 10 + c);
        if (t.is_020) put(t, 0x4100 | r << 9 | ea, pick<Chk>(4, m), 10 + ea_cycles(m, 4));
      }
    }
  }
  for (unsigned r = 0; r < 8; r++) {
    put(t, 0x4E60 | r, chained<op_move_to_usp>, 4);
    put(t, 0x4E68 | r, chained<op_move_from_usp>, 4);
  }
  for (unsigned n = 0; n < 16; n++) put(t, 0x4E40 | n, chained<op_trap>, 4);
  put(t, 0x4E70, chained<op_reset>, 4);
  put(t, 0x4E71, chained<op_nop>, 4);
  put(t, 0x4E72, chained<op_stop>, 4);
  put(t, 0x4E73, chained<op_rte>, 20);
  put(t, 0x4E76, chained<op_trapv>, 4);
}

}  // namespace m68k::M68K_VARIANT
