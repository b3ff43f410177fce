// Native game routines against the interpreter running the same 68k code:
// for each routine with a twin in the test ROM (tools/testrom/game_twins.h),
// the time of one native call and of one interpreted call, and their ratio.
// The interpreted side runs a loop in work RAM that calls the twin and counts
// its passes; the native side calls the routine directly on the same board.
//
//   game_bench [ROMSET.zip]

#include <chrono>
#include <cstdio>
#include <memory>

#include "board/q7.h"
#include "cpu/m68k.h"
#include "native/kr_routines.h"
#include "native/q7_native.h"
#include "native/q7mem_shim.h"
#include "tools/testrom/testrom.h"

namespace {

using clock_type = std::chrono::steady_clock;

constexpr uint32_t LOOP = 0x401000;     // jsr twin; addq.l #1,COUNTER; bra LOOP
constexpr uint32_t COUNTER = 0x401020;  // long
constexpr uint32_t STACK = 0x41F000;
constexpr int SLICE = 100000;
constexpr uint32_t GT_SCORE = 0x001F24, GT_RANDOM = 0x002946;
constexpr uint32_t GT_GAME_FLAGS = 0x4022E4, GT_IN_GAME_1 = 0x4022E6, GT_IN_GAME_2 = 0x4022E8;
constexpr uint32_t GT_SCORE_1 = 0x4022EA, GT_SCORE_2 = 0x4022EE;
constexpr double SECONDS = 0.5;

struct Twin {
  const char *name;
  uint32_t addr;
  tvn_native_fn native;
};
constexpr Twin TWINS[] = {
    {"random numbers", GT_RANDOM, Kr_002946},
    {"score (both players)", GT_SCORE, Kr_001F24},
};

void poke(q7_machine_t *m, uint32_t addr, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; i++) *q7_ram_ptr(m, addr + uint32_t(i)) = uint8_t(v >> (8 * (bytes - 1 - i)));
}
uint32_t peek32(q7_machine_t *m, uint32_t addr) {
  uint32_t v = 0;
  for (int i = 0; i < 4; i++) v = v << 8 | *q7_ram_ptr(m, addr + uint32_t(i));
  return v;
}

// A game in play with both players in it, so the score adds twice a call.
void game_state(q7_machine_t *m) {
  poke(m, GT_GAME_FLAGS, 0x80, 1);
  poke(m, GT_IN_GAME_1, 0xFF, 1);
  poke(m, GT_IN_GAME_2, 0xFF, 1);
  poke(m, GT_SCORE_1, 0, 4);
  poke(m, GT_SCORE_2, 0, 4);
}

void set_registers() {
  m68k_set_reg(M68K_REG_D0, 0x00000001);  // points
  m68k_set_reg(M68K_REG_D0 + 1, 0xC000);  // both players
  m68k_set_reg(M68K_REG_A7, STACK);
  m68k_set_reg(M68K_REG_SR, 0x2700);
  m68k_set_reg(M68K_REG_PC, LOOP);
}

double interpreted_ns(q7_machine_t *m, uint32_t twin) {
  poke(m, LOOP, 0x4EB9, 2);  // jsr twin.l
  poke(m, LOOP + 2, twin, 4);
  poke(m, LOOP + 6, 0x52B9, 2);  // addq.l #1,COUNTER.l
  poke(m, LOOP + 8, COUNTER, 4);
  poke(m, LOOP + 12, 0x60F2, 2);  // bra.s LOOP
  poke(m, COUNTER, 0, 4);
  game_state(m);
  set_registers();
  auto t0 = clock_type::now();
  double s;
  do {
    m68k_execute(SLICE);
    s = std::chrono::duration<double>(clock_type::now() - t0).count();
  } while (s < SECONDS);
  return s * 1e9 / peek32(m, COUNTER);
}

double native_ns(q7_machine_t *m, tvn_native_fn fn) {
  game_state(m);
  q7mem_t *board = tvn_native_fm();
  tvn_ctx_t c{};
  c.d[0] = 1;
  c.d[1] = 0xC000;
  c.a[5] = 0x408000;
  c.sr = 0x2700;
  poke(m, STACK - 4, LOOP + 6, 4);
  uint64_t calls = 0;
  auto t0 = clock_type::now();
  double s;
  do {
    for (int i = 0; i < 10000; i++, calls++) {
      c.a[7] = STACK - 4;
      fn(board, &c);
    }
    s = std::chrono::duration<double>(clock_type::now() - t0).count();
  } while (s < SECONDS);
  return s * 1e9 / double(calls);
}

}  // namespace

int main(int argc, char **argv) {
  const char *zip = argc > 1 ? argv[1] : TVN_TEST_ROMSET;
  auto m = std::make_unique<q7_machine_t>();
  char err[256] = {};
  if (q7_init(m.get(), zip, err, sizeof err) != 0) {
    std::fprintf(stderr, "game_bench: %s\n", err);
    return 1;
  }
  for (int i = 0; i < 20 && peek32(m.get(), TR_MAGIC) != TR_MAGIC_VALUE; i++) q7_run_frame(m.get());
  // A main loop that spins instead of stopping, so the CPU takes the new pc.
  poke(m.get(), TR_SPIN, 1, 1);
  for (int i = 0; i < 2; i++) q7_run_frame(m.get());

  double interp[std::size(TWINS)];
  for (size_t i = 0; i < std::size(TWINS); i++) interp[i] = interpreted_ns(m.get(), TWINS[i].addr);
  q7_native_enable(m.get(), 0);  // after the interpreted runs: its hook costs them nothing
  std::printf("%-24s %14s %14s %8s\n", "routine", "interpreted ns", "native ns", "ratio");
  for (size_t i = 0; i < std::size(TWINS); i++) {
    double native = native_ns(m.get(), TWINS[i].native);
    std::printf("%-24s %14.1f %14.1f %7.1fx\n", TWINS[i].name, interp[i], native, interp[i] / native);
  }
  q7_free(m.get());
  return 0;
}
