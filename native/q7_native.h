// The native-routine layer: the instruction hook that runs native routines in
// place of interpreted ones, the verify mode, statistics, the report and the
// profile file. All state is static: one attached machine per process, used
// on the thread that runs it, except the totals, which may be copied from
// another thread.
#pragma once

#include <cstdint>
#include <cstdio>

struct q7_machine_t;

// The totals; fields in the order of the report.
struct tvn_native_stats_t {
  uint32_t hooks;          // rows hooked at set-up
  uint64_t calls;          // native runs, give-ups included
  uint64_t bailouts;       // give-ups
  uint64_t mmio_bailouts;  // give-ups after MMIO writes (normal mode)
  uint64_t verified;       // finished verifications
  uint64_t mismatches;     // verifications that found a difference
  uint64_t idle_cycles;    // nothing adds to it
  uint64_t native_cycles;  // cycles charged for completed native calls
};

// ---- Set-up and what the shell asks -------------------------------------

// Keeps copies of both lists (a count of 0 means no list). Takes effect at
// the next q7_native_enable.
void q7_native_set_filter(const uint32_t *only, uint32_t n_only, const uint32_t *skip,
                          uint32_t n_skip);
// Attaches the layer to the machine, builds the address index and the
// counters from the table and the filters, and installs the hook. Attaching
// again starts over with fresh counters.
void q7_native_enable(q7_machine_t *machine, int verify);
// 1 while a verification is in progress.
int q7_native_verify_pending();
// A display snapshot of the totals; safe from another thread.
void q7_native_stats(tvn_native_stats_t *out);
void q7_native_report(FILE *f);
// Clears every block a profile set; sets no charge.
void tvn_native_allow_unprofiled();

// ---- Profile file ---------------------------------------------------------

// 0, or -1 when the file cannot be read, or written whole (then nothing is
// changed and an old file stays as it was).
int q7_native_profile_save(const char *path);
int q7_native_profile_load(const char *path);
// The number of lines that matched a table row.
int q7_native_profile_load_string(const char *text);

// ---- The interpreter's instruction hook ---------------------------------

void tvn_hook(uint32_t pc);

// ---- The byte path behind rd8 ... wr32 (q7mem_shim) ----------------------

uint8_t tvn_nb_rd8(uint32_t addr);
uint16_t tvn_nb_rd16(uint32_t addr);
uint32_t tvn_nb_rd32(uint32_t addr);
void tvn_nb_wr8(uint32_t addr, uint8_t value);
void tvn_nb_wr16(uint32_t addr, uint16_t value);
void tvn_nb_wr32(uint32_t addr, uint32_t value);
uint32_t tvn_nb_eeprom_advance(uint32_t ns);
