// The layer's tests run this table in place of the game's: one row per
// routine of the test ROM (tools/testrom/native_test.h), each with a native
// twin that is right, or wrong in one chosen way.
#include "tests/native/test_table.h"

#include <iterator>

#include "native/kr_helpers.h"

namespace {

using namespace kr;

// The standard body (native_test.h), with the twin's flaw.
template <Flaw F>
int standard(q7mem_t *m, tvn_ctx_t *c) {
  movem_push<4>(m, c, 7, D(1) | D(2));
  c->d[1] = ~c->d[0];
  uint32_t first = c->d[0], second = c->d[1];
  if (F == Flaw::wrong_byte) second ^= 0x01;
  if (F == Flaw::seven_wrong_bytes) {
    first ^= 0x01010101;
    second ^= 0x00010101;
  }
  if (F == Flaw::gives_up) {
    // Writes the 68k code never makes, then gives up.
    wr32(m, c->a[0] + 8, 0xFFFFFFFF);
    wr8(m, GIVE_UP_MMIO, GIVE_UP_MMIO_VALUE);
    return -1;
  }
  wr32(m, c->a[0], first);
  wr32(m, c->a[0] + 4, second);
  if (F == Flaw::mmio_order) {
    wr8(m, NT_LATCH_B, uint8_t(c->d[1]));
    wr8(m, NT_LATCH_A, uint8_t(c->d[0]));
  } else {
    wr8(m, NT_LATCH_A, uint8_t(c->d[0]));
    if (F != Flaw::mmio_missing) wr8(m, NT_LATCH_B, uint8_t(c->d[1]));
  }
  c->d[0] += 1;
  movem_pop<4>(m, c, 7, D(1) | D(2));
  if (F == Flaw::stack_window) wr32(m, c->a[7] - 256, 0xDEADBEEF);  // free stack, in the window
  if (F == Flaw::no_pop) return 0;                                    // the wrapper pops
  if (F == Flaw::other_a7) c->a[7] += 8;
  return rts(c);
}

// Pops its return address into A1 and leaves for untranslated code.
int jump_out(q7mem_t *m, tvn_ctx_t *c) {
  c->a[1] = pop32(m, c);
  wr32(m, c->a[0], c->d[0]);
  c->pc = NT_JUMP_CONT;
  return 0;
}

// A task switch: the side task now owns the context and resumes at its pc.
int yield(q7mem_t *m, tvn_ctx_t *c) {
  wr32(m, NT_SAVED_SP, c->a[7]);
  c->a[7] = rd32(m, NT_OTHER_SP);
  c->pc = pop32(m, c);
  return 0;
}

// Masks interrupts; also sets every condition code, which the interpreter
// must not take over.
int mask_interrupts(q7mem_t *, tvn_ctx_t *c) {
  c->sr |= 0x071F;
  return rts(c);
}

template <tvn_native_fn F>
int wrapper(q7mem_t *board, tvn_ctx_t *ctx) {
  return tvn_native_wrap(F, board, ctx);
}

#define ROW(k, fn, name) {NT_ROUTINE(k), 0, wrapper<fn>, name, {}}

}  // namespace

const tvn_native_entry_t tvn_native_table[] = {
    ROW(0, standard<Flaw::none>, "Kr 0x0F0100"),
    ROW(1, standard<Flaw::no_pop>, "Kr 0x0F0140"),
    ROW(2, standard<Flaw::wrong_byte>, "Kr 0x0F0180"),
    ROW(3, standard<Flaw::seven_wrong_bytes>, "Kr 0x0F01C0"),
    ROW(4, standard<Flaw::mmio_order>, "Kr 0x0F0200"),
    ROW(5, standard<Flaw::mmio_missing>, "Kr 0x0F0240"),
    ROW(6, standard<Flaw::stack_window>, "Kr 0x0F0280"),
    ROW(7, standard<Flaw::gives_up>, "Kr 0x0F02C0"),
    ROW(8, standard<Flaw::other_a7>, "Kr 0x0F0300"),
    ROW(9, standard<Flaw::none>, "Kr 0x0F0340"),
    ROW(NT_JUMP_OUT, jump_out, "Kr 0x0F0380"),
    ROW(NT_YIELD, yield, "Kr 0x0F03C0"),
    ROW(NT_MASK, mask_interrupts, "Kr 0x0F0400"),
};
const uint32_t tvn_native_count = std::size(tvn_native_table);
static_assert(std::size(tvn_native_table) == NT_ROUTINES);
