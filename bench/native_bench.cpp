// What the native-routine layer costs:
// - the hook before every interpreted instruction, with the layer attached
//   and no row hit, against no hook at all, on the board running the test
//   ROM's main program busy all frame (limit: 5% of the main CPU's time);
// - one native call's round trip through the hook: registers in and out,
//   journal on, wrapper, write-back and charge.
// The layer runs the test table (tests/native/test_table.cpp), whose rows
// are routines of the test ROM that nothing calls unless asked.
//
//   native_bench [ROMSET.zip] [FRAMES_PER_ROUND]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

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

void empty_hook(uint32_t) {}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The hook's cost against no hook, beside that of an unfiltered empty hook:
// the medians of many short alternating rounds.
void hook_cost(q7_machine_t *m, int frames) {
  time_frames(m, 10, count_instructions);
  main_instructions = 0;
  time_frames(m, 20, count_instructions);
  double per_frame = double(main_instructions) / 20;

  const m68k_instr_hook_fn hooks[] = {nullptr, empty_hook, tvn_hook};
  std::vector<double> cpu[3], frame[3];
  for (int round = 0; round < 31; round++)
    for (int h = 0; h < 3; h++) {
      FrameTimes t = time_frames(m, frames, hooks[h]);
      cpu[h].push_back(t.main_cpu_ns);
      frame[h].push_back(t.frame_ns);
    }
  double c0 = median(cpu[0]), c1 = median(cpu[1]), c2 = median(cpu[2]);
  double f0 = median(frame[0]), f2 = median(frame[2]);
  std::printf("hook, layer attached, no row hit (%.0f main-CPU instructions per frame):\n", per_frame);
  std::printf("  main CPU %7.1f us/frame without hook, %7.1f with: %+.1f%% (limit 5%%), %.2f ns per instruction\n",
              c0 / 1e3, c2 / 1e3, 100 * (c2 - c0) / c0, (c2 - c0) / per_frame);
  std::printf("           for comparison, an empty hook called before every instruction: %+.1f%%\n",
              100 * (c1 - c0) / c0);
  std::printf("  frame    %7.1f us/frame without hook, %7.1f with: %+.1f%%\n", f0 / 1e3, f2 / 1e3,
              100 * (f2 - f0) / f0);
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
  int frames = argc > 2 ? std::atoi(argv[2]) : 40;  // per round
  setenv("TVN_AUDIO_THREAD", "0", 0);  // no DSP worker competing with the timed thread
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
