// State of the native-routine layer shared by its source files (memory path,
// hook, verify mode, set-up, profile). One attached machine per process; all
// of it is used on the thread that runs the machine, except the totals.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "native/tvn_native.h"

struct q7_machine_t;

namespace tvn {

// ---- Memory path and journal (q7_native_mem) -----------------------------

struct tvn_byte_write_t {
  uint32_t addr;  // 24-bit 68k address
  uint8_t value;  // old byte in the journal, written byte in the MMIO lists
};

// A list of byte writes that doubles when full and keeps its storage, so the
// hot path never allocates once it has grown. Out of memory stops the
// process: going on with a lost entry would corrupt an undo or a compare.
struct tvn_byte_list {
  explicit constexpr tvn_byte_list(size_t first) : first_cap(first) {}
  void push(uint32_t addr, uint8_t value) {
    if (n == cap) grow();
    items[n++] = {addr, value};
  }
  tvn_byte_write_t *items = nullptr;
  size_t n = 0;
  size_t cap = 0;

 private:
  void grow();
  size_t first_cap;
};

// Zero-filled heap block that stops the process with a message when it
// cannot be had.
void *checked_calloc(size_t count, size_t size);

extern q7_machine_t *G;     // the attached machine
extern tvn_byte_list jbuf;  // old RAM bytes of the running native call
extern int jactive;         // journal on (inside a native call)
extern int jmmio;           // MMIO byte writes of the running native call
extern int suppress_mmio;   // verified native run: record MMIO writes, do not perform
extern tvn_byte_list nmmio; // MMIO writes held back from the verified native run

// Restores every journalled byte, newest first, and empties the journal.
void journal_undo();
// A big-endian long read through the board's byte bus, outside the journal.
uint32_t bus_rd32(uint32_t addr);

// ---- Hook, counters (q7_native_hook) ------------------------------------

struct tvn_entry_stats_t {
  uint64_t calls;
  uint64_t bailouts;
  uint64_t mmio_bailouts;
  uint64_t verified;
  uint64_t mismatches;
  uint64_t verify_cycles;
  uint64_t verify_seen;
  uint32_t cycles;   // charge per completed native call; 0 = interpreted
  uint32_t blocked;  // never run natively nor verified
};

// The totals, written only by the thread that runs the machine and copied
// by others: atomics so that no copy sees a torn counter.
struct tvn_totals_t {
  std::atomic<uint32_t> hooks;
  std::atomic<uint64_t> calls;
  std::atomic<uint64_t> bailouts;
  std::atomic<uint64_t> mmio_bailouts;
  std::atomic<uint64_t> verified;
  std::atomic<uint64_t> mismatches;
  std::atomic<uint64_t> idle_cycles;
  std::atomic<uint64_t> native_cycles;
};

// One writer: a relaxed load and store is enough and costs no locked op.
inline void bump(std::atomic<uint64_t> &counter, uint64_t n = 1) {
  counter.store(counter.load(std::memory_order_relaxed) + n, std::memory_order_relaxed);
}

// The largest charge per call. A charge is taken off the interpreter's int
// time slice and summed with the slice's own cycles in 32 bits; this keeps
// both far from overflow (about 66 s of emulated time per call).
inline constexpr uint32_t TVN_MAX_CHARGE = 1u << 30;

inline constexpr uint32_t HOOK_WORDS = 0x100000;  // 68k word addresses 0 to 0x1FFFFF

extern uint8_t *hook_bits;       // bit (pc >> 1) & 7 of byte pc >> 4: a row starts at pc
extern uint16_t *hook_idx;       // [pc >> 1]: 1-based row number, 0 none
extern tvn_entry_stats_t *est;   // one per row; null until set-up
extern tvn_totals_t gst;
extern int g_verify;
extern q7mem_t *g_fm;

// Tells the interpreter which pcs the hook needs: the row starts, or every
// pc while a verification is in progress. Called whenever either changes.
void refresh_hook_filter();

// ---- Verify mode (q7_native_verify) ----------------------------------------

// All directly mapped RAM: work RAM, then the video block from the palette,
// exactly as they lie in q7_machine_t.
inline constexpr uint32_t RAM_IMAGE_SIZE = 0x68000;

extern uint8_t *pre_ram;  // snapshot at a verified entry; allocated by set-up in verify mode

// The verification in progress.
struct tvn_verify_t {
  uint32_t active;
  const tvn_native_entry_t *entry;
  uint32_t index;       // row number
  uint32_t sp0;         // A7 at the routine's entry
  uint32_t ret_pc;      // where the interpreter's run is over
  tvn_ctx_t native;     // the registers the native run left
  uint64_t start_cycles;
  uint64_t steps;       // main-CPU instructions since the interpreter's run began
  uint8_t *native_ram;  // the RAM the native run left
};
extern tvn_verify_t V;

// Drops any verification in progress when set-up starts over on machine
// next. The machine it ran on may be gone.
void verify_reset(q7_machine_t *next);
// From the hook: a hooked, unblocked row entered in verify mode.
void verify_start(uint32_t row, tvn_ctx_t *ctx);
// From the hook while a verification is in progress.
void verify_watch(uint32_t pc);

}  // namespace tvn
