// What the native-routine layer costs:
// - the hook before every interpreted instruction, with the layer attached
//   and no row hit, against no hook at all, on the board running the test
//   ROM's main program busy all frame (limit: 5% of the main CPU's time);
// - one native call's round trip through the hook: registers in and out,
//   journal on, wrapper, write-back and charge.
// The layer runs the test table (tests/native/test_table.cpp), whose rows
// are routines of the test ROM that nothing calls unless asked.
//
//   native_bench [ROMSET.zip] [FRAMES]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "board/q7.h"
#include "board/zelkan_en.h"
#include "cpu/m68k.h"
#include "native/q7_native.h"
#include "tools/testrom/native_test.h"
#include "tools/testrom/testrom.h"

namespace {

using clock_type = std::chrono::steady_clock;

double seconds_since(clock_type::time_point t0) {
  return std::chrono::duration<double>(clock_type::now() - t0).count();
}

uint64_t main_instructions = 0;
void count_instructions(uint32_t) {
  if (!en_cpu_active()) main_instructions++;
}

struct FrameTimes {
  double main_cpu_ns;  // inside the main CPU's execute calls, per frame
  double frame_ns;     // whole frame
};

FrameTimes time_frames(q7_machine_t *m, int frames, m68k_instr_hook_fn hook) {
  m68k_set_instr_hook_callback(hook);
  tvn_prof_ns[0] = 0;
  auto t0 = clock_type::now();
  for (int i = 0; i < frames; i++) q7_run_frame(m);
  double s = seconds_since(t0);
  return {double(tvn_prof_ns[0]) / frames, s * 1e9 / frames};
}

// The hook's cost: the best of several alternating rounds of each mode.
void hook_cost(q7_machine_t *m, int frames) {
  time_frames(m, 10, count_instructions);
  main_instructions = 0;
  time_frames(m, 20, count_instructions);
  double per_frame = double(main_instructions) / 20;

  FrameTimes off{1e30, 1e30}, on{1e30, 1e30};
  for (int round = 0; round < 5; round++) {
    FrameTimes a = time_frames(m, frames, nullptr);
    FrameTimes b = time_frames(m, frames, tvn_hook);
    off = {std::min(off.main_cpu_ns, a.main_cpu_ns), std::min(off.frame_ns, a.frame_ns)};
    on = {std::min(on.main_cpu_ns, b.main_cpu_ns), std::min(on.frame_ns, b.frame_ns)};
  }
  double extra = on.main_cpu_ns - off.main_cpu_ns;
  std::printf("hook, no row hit: %.0f main-CPU instructions per frame\n", per_frame);
  std::printf("  main CPU  %8.1f us/frame without hook, %8.1f with: %+.2f%% (limit 5%%), %.2f ns per instruction\n",
              off.main_cpu_ns / 1e3, on.main_cpu_ns / 1e3, 100 * extra / off.main_cpu_ns,
              extra / per_frame);
  std::printf("  frame     %8.1f us/frame without hook, %8.1f with: %+.2f%%\n", off.frame_ns / 1e3,
              on.frame_ns / 1e3, 100 * (on.frame_ns - off.frame_ns) / off.frame_ns);
  m68k_set_instr_hook_callback(tvn_hook);
}

// One native call through the hook, as the interpreter would make it at
// the routine's first instruction after a JSR.
double round_trip_ns(q7_machine_t *m, int routine, int calls) {
  const uint32_t entry = NT_ROUTINE(routine), sp = 0x41F000;
  for (int i = 0; i < 4; i++) q7_bus_wr8(m, sp + i, uint8_t(NT_DISPATCH >> (24 - 8 * i)));
  m68k_set_reg(M68K_REG_A0, NT_BUF(routine));
  auto enter = [&] {
    m68k_set_reg(M68K_REG_A7, sp);
    m68k_set_reg(M68K_REG_PC, entry);
  };
  auto t0 = clock_type::now();
  for (int i = 0; i < calls; i++) enter();
  double setup = seconds_since(t0);

  tvn_native_stats_t before, after;
  q7_native_stats(&before);
  t0 = clock_type::now();
  for (int i = 0; i < calls; i++) {
    enter();
    tvn_hook(entry);
  }
  double total = seconds_since(t0);
  q7_native_stats(&after);
  m->native_cycles = 0;
  if (after.calls - before.calls != uint64_t(calls)) {
    std::fprintf(stderr, "native_bench: the routine did not run natively\n");
    std::exit(1);
  }
  return (total - setup) * 1e9 / calls;
}

}  // namespace

int main(int argc, char **argv) {
  const char *zip = argc > 1 ? argv[1] : TVN_TEST_ROMSET;
  int frames = argc > 2 ? std::atoi(argv[2]) : 300;
  auto m = std::make_unique<q7_machine_t>();
  char err[256];
  if (q7_init(m.get(), zip, err, sizeof err) != 0) {
    std::fprintf(stderr, "native_bench: %s\n", err);
    return 1;
  }
  q7_native_enable(m.get(), 0);
  // Charges for the rows timed below; every other row is blocked.
  q7_native_profile_load_string("008100\tclean\t100\n008400\tclean\t10\n");
  tvn_prof_on = 1;
  for (int i = 0; i < 30; i++) q7_run_frame(m.get());  // boot
  m->wram[TR_SPIN - 0x400000] = 1;                     // busy all frame, as a game is

  hook_cost(m.get(), frames);

  const int calls = 2'000'000;
  std::printf("native call round trip through the hook (registers, journal, wrapper, charge):\n");
  std::printf("  routine writing 18 bytes (8 stack, 8 RAM, 2 ports) %6.1f ns\n",
              round_trip_ns(m.get(), 0, calls));
  std::printf("  routine changing only SR                           %6.1f ns\n",
              round_trip_ns(m.get(), NT_MASK, calls));
  q7_free(m.get());
  return 0;
}
