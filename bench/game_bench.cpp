// Native game routines against the interpreter running their 68k twins
// (tests/game/twins) on the test ROM's board: for every routine with a twin,
// the time of one native call and of one interpreted run on the same
// generated cases and their ratio, then the geometric mean and the smallest
// ratio over all routines. Each case is timed a few times and its fastest
// run kept; the dispatcher's own time and the clock's are taken off.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "cpu/m68k.h"
#include "native/q7mem_shim.h"
#include "native/tvn_native.h"
#include "tests/game/twin_board.h"
#include "tests/game/twin_cases.h"

namespace {

using clock_type = std::chrono::steady_clock;

constexpr int CASES = 64;
constexpr int ROUNDS = 5;
constexpr int SLICE = 1 << 24;

// The interpreted run ends at TW_RETURN: the hook cuts the slice there.
uint8_t return_bit[(TW_RETURN >> 4) + 1];
void stop_at_return(uint32_t pc) {
  if (pc == TW_RETURN) m68k_modify_timeslice(-(SLICE - m68k_cycles_run()));
}

double seconds(clock_type::time_point a, clock_type::time_point b) {
  return std::chrono::duration<double>(b - a).count();
}

// The fastest of ROUNDS interpreted runs of the case, in ns.
double interpreted_ns(TwinBoard &b, uint32_t addr, const TwinCase &c, uint64_t seed) {
  double best = 1e30;
  for (int r = 0; r < ROUNDS; r++) {
    b.prepare(c, seed);
    b.start(addr, c);
    auto t0 = clock_type::now();
    m68k_execute(SLICE);
    auto t1 = clock_type::now();
    b.restore_rom();
    best = std::min(best, seconds(t0, t1) * 1e9);
  }
  return best;
}

double native_ns(TwinBoard &b, tvn_native_fn fn, uint32_t addr, const TwinCase &c, uint64_t seed) {
  double best = 1e30;
  for (int r = 0; r < ROUNDS; r++) {
    b.prepare(c, seed);
    tvn_ctx_t ctx = TwinBoard::context(addr, c);
    auto t0 = clock_type::now();
    fn(tvn_native_fm(), &ctx);
    auto t1 = clock_type::now();
    b.restore_rom();
    best = std::min(best, seconds(t0, t1) * 1e9);
  }
  return best;
}

// The clock's own cost between two readings, in ns.
double clock_ns() {
  double best = 1e30;
  for (int i = 0; i < 1000; i++) {
    auto t0 = clock_type::now();
    auto t1 = clock_type::now();
    best = std::min(best, seconds(t0, t1) * 1e9);
  }
  return best;
}

tvn_native_fn wrapper_of(uint32_t addr) {
  for (uint32_t i = 0; i < tvn_native_count; i++)
    if (tvn_native_table[i].addr == addr) return tvn_native_table[i].fn;
  return nullptr;
}

}  // namespace

int main() {
  TwinBoard b(0);
  if (!b.ok()) {
    std::fprintf(stderr, "game_bench: %s\n", b.error().c_str());
    return 1;
  }
  return_bit[TW_RETURN >> 4] = uint8_t(1u << ((TW_RETURN >> 1) & 7));
  m68k_set_instr_hook_callback(stop_at_return);
  m68k_set_instr_hook_filter(stop_at_return, return_bit, TW_RETURN + 2);

  TwinCase none{};
  double clock = clock_ns();

  std::printf("%-10s %6s %16s %12s %8s\n", "routine", "cases", "interpreted ns", "native ns", "ratio");
  double log_sum = 0, min_ratio = 1e30;
  uint32_t min_addr = 0;
  int routines = 0;
  for (uint32_t k = 0; k < tvn_twin_count; k++) {
    const TwinEntry *twin = twin_entry(tvn_twin_addresses[k]);
    tvn_native_fn fn = wrapper_of(tvn_twin_addresses[k]);
    if (!twin || !fn) continue;
    int n = std::min(CASES, twin->cases);
    // The dispatcher alone (a "routine" that is the return itself), timed
    // beside each routine: the host's clock speed drifts over the run, and
    // a short routine's time is not much more than the dispatcher's.
    double dispatch = interpreted_ns(b, TW_RETURN, none, 0);
    double interp = 0, native = 0;
    for (int i = 0; i < n; i++) {
      TwinCase c = twin_case(*twin, i);
      uint64_t seed = twin_seed(twin->addr, i);
      interp += std::max(interpreted_ns(b, twin->addr, c, seed) - dispatch, 1.0);
      native += std::max(native_ns(b, fn, twin->addr, c, seed) - clock, 1.0);
    }
    double ratio = interp / native;
    std::printf("kr_%06X %7d %16.1f %12.1f %7.1fx\n", twin->addr, n, interp / n, native / n, ratio);
    log_sum += std::log(ratio);
    routines++;
    if (ratio < min_ratio) min_ratio = ratio, min_addr = twin->addr;
  }
  if (routines) {
    std::printf("geometric mean ratio %.1fx over %d routines; smallest %.1fx (kr_%06X)\n",
                std::exp(log_sum / routines), routines, min_ratio, min_addr);
  }
  return 0;
}
