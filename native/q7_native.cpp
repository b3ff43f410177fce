// Set-up of the native-routine layer (filters, address index, counters, the
// hook), the totals the shell copies out, and the report.
#include "native/q7_native.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "board/q7.h"
#include "cpu/m68k.h"
#include "native/q7_native_state.h"
#include "native/q7mem_shim.h"

using namespace tvn;

namespace {

// Sorted copies of the command line's lists.
std::vector<uint32_t> only_list;
std::vector<uint32_t> skip_list;

std::vector<uint32_t> sorted_copy(const uint32_t *list, uint32_t n) {
  // A null list gives an empty vector whatever n says.
  std::vector<uint32_t> v(list, list + (list ? n : 0));
  std::sort(v.begin(), v.end());
  return v;
}

// The binary search needs ascending order, which sorted_copy provides.
bool holds(const std::vector<uint32_t> &list, uint32_t a) {
  return std::binary_search(list.begin(), list.end(), a);
}

// Frees old before allocating, so the caller must store the result over its old pointer. The new
// block is zero-filled.
template <typename T>
T *fresh_array(T *old, size_t count) {
  std::free(old);
  return static_cast<T *>(checked_calloc(count, sizeof(T)));
}

// The hooks counter is set apart because it is 32 bits wide and cannot join a list of pointers to
// 64-bit atomics.
void clear_totals() {
  gst.hooks.store(0);
  for (auto *c : {&gst.calls, &gst.bailouts, &gst.mmio_bailouts, &gst.verified, &gst.mismatches,
                  &gst.idle_cycles, &gst.native_cycles})
    c->store(0);
}

unsigned long long ull(const std::atomic<uint64_t> &c) { return c.load(std::memory_order_relaxed); }

}  // namespace

void q7_native_set_filter(const uint32_t *only, uint32_t n_only, const uint32_t *skip,
                          uint32_t n_skip) {
  only_list = sorted_copy(only, n_only);
  skip_list = sorted_copy(skip, n_skip);
}

void q7_native_enable(q7_machine_t *machine, int verify) {
  m68k_set_instr_hook_filter(tvn_hook, nullptr, 0);  // hook_bits is about to be freed
  // Must precede refresh_hook_filter below, which passes a null bit array while V.active is set.
  verify_reset(machine);
  G = machine;
  g_verify = verify;
  g_fm = tvn_native_fm();
  hook_idx = fresh_array(hook_idx, HOOK_WORDS);
  hook_bits = fresh_array(hook_bits, HOOK_WORDS / 8);
  // The counters start at zero, charges and blocks included, so a profile must be loaded after
  // this call. At least one element is requested because calloc may return null for size zero,
  // which checked_calloc treats as out of memory.
  est = fresh_array(est, std::max<uint32_t>(tvn_native_count, 1));
  if (verify && !pre_ram) pre_ram = static_cast<uint8_t *>(checked_calloc(RAM_IMAGE_SIZE, 1));
  jbuf.n = 0;
  nmmio.n = 0;
  jactive = jmmio = suppress_mmio = 0;
  clear_totals();

  uint32_t hooks = 0;
  for (uint32_t r = 0; r < tvn_native_count; r++) {
    uint32_t a = tvn_native_table[r].addr;
    // Both index arrays end at 0x1FFFFF; a higher address would write past them.
    if (a > 0x1FFFFF) continue;
    // Tested first, so an address in both lists stays unhooked.
    if (!skip_list.empty() && holds(skip_list, a)) continue;
    if (!only_list.empty() && !holds(only_list, a)) continue;
    // Stored plus one, since 0 means no row. For address 0x1234, row 4 puts 5 in hook_idx[0x91A]
    // and sets bit 2 of hook_bits[0x123].
    hook_idx[a >> 1] = uint16_t(r + 1);
    hook_bits[a >> 4] |= uint8_t(1u << ((a >> 1) & 7));
    hooks++;
  }
  gst.hooks.store(hooks);
  m68k_set_instr_hook_callback(tvn_hook);
  refresh_hook_filter();
}

// Each counter is loaded separately, so the copied totals may belong to slightly different
// moments.
void q7_native_stats(tvn_native_stats_t *out) {
  out->hooks = gst.hooks.load(std::memory_order_relaxed);
  out->calls = ull(gst.calls);
  out->bailouts = ull(gst.bailouts);
  out->mmio_bailouts = ull(gst.mmio_bailouts);
  out->verified = ull(gst.verified);
  out->mismatches = ull(gst.mismatches);
  out->idle_cycles = ull(gst.idle_cycles);
  out->native_cycles = ull(gst.native_cycles);
}

// An unblocked row whose charge is 0 is still interpreted outside verify mode.
void tvn_native_allow_unprofiled() {
  if (!est) return;
  for (uint32_t r = 0; r < tvn_native_count; r++) est[r].blocked = 0;
}

void q7_native_report(FILE *f) {
  std::fprintf(f, "native: %u hooks, %llu calls, %llu bailouts (%llu after MMIO writes)",
               gst.hooks.load(), ull(gst.calls), ull(gst.bailouts), ull(gst.mmio_bailouts));
  if (g_verify) std::fprintf(f, ", %llu verified, %llu mismatches", ull(gst.verified),
                             ull(gst.mismatches));
  if (G && G->total_cycles != 0) {
    double t = double(G->total_cycles), i = double(ull(gst.idle_cycles)),
           n = double(ull(gst.native_cycles));
    // Idle cycles leave both sides of the second figure: t=1000, i=200, n=400 prints 40.0% and
    // 25.0%.
    std::fprintf(f, ", native %.1f%% of all cycles, %.1f%% of non-idle cycles", n * 100 / t,
                 t - i > 0 ? (n - i) * 100 / (t - i) : 0.0);
  }
  std::fprintf(f, "\n");
  // Null until the first q7_native_enable.
  if (!est) return;
  for (uint32_t r = 0; r < tvn_native_count; r++) {
    const tvn_entry_stats_t &e = est[r];
    if (e.calls == 0) continue;
    std::fprintf(f, "  %06X %-40s calls=%llu bail=%llu", tvn_native_table[r].addr,
                 tvn_native_table[r].name, (unsigned long long)e.calls,
                 (unsigned long long)e.bailouts);
    // The average drops its fraction: 1000 cycles over 3 verifications print 333.
    if (g_verify)
      std::fprintf(f, " verified=%llu mism=%llu avg_cycles=%llu", (unsigned long long)e.verified,
                   (unsigned long long)e.mismatches,
                   (unsigned long long)(e.verified ? e.verify_cycles / e.verified : 0));
    std::fprintf(f, "\n");
  }
}
