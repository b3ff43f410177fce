// The Zelkan EN sound board as the main board sees it: a heap record with its
// own 68000, reached through the shared RAM, the reset line, en_run inside the
// main CPU's slices, the sound bus table and the 48 kHz output ring.
#pragma once

#include <cstdint>

struct en_board_t;  // defined in board/en_board.h, private to the sound board

// sound_rom: ROM region 5 (0x180000 bytes); sample_rom: ROM region 6 (8 MB).
// Returns null when a region is missing, a sound CPU is running now, or
// memory runs out. The board starts with its CPU held in reset.
en_board_t *en_create(const uint8_t *sound_rom, const uint8_t *sample_rom);
// Stops the DSP worker after it has applied everything queued; null is ignored.
void en_destroy(en_board_t *b);

// The sound CPU's reset line: 1 asserted, 0 released.
void en_set_reset(en_board_t *b, int level);

// Advances the board by n sound cycles (15,238,090 Hz). Returns n, or 0 when
// n <= 0 or a sound CPU is already running (it never nests).
int en_run(en_board_t *b, int n);

// The main CPU's view of the 2 KB shared RAM (main bus 0xC00000 + i).
// Out-of-range reads give 0xFFFFFFFF; out-of-range writes are ignored.
uint32_t en_dpram_read8(en_board_t *b, uint32_t i);
void en_dpram_write8(en_board_t *b, uint32_t i, uint8_t v);

// The board whose CPU runs now (inside en_run), else null. The interpreter's
// memory callbacks route accesses to en_cpu_bus while it is non-null.
en_board_t *en_cpu_active();

// The sound CPU's bus handlers. Reads return the value zero-extended.
// write32_pd (low word first) serves a predecrement long-write callback.
struct en_bus_t {
  uint32_t (*read8)(en_board_t *b, uint32_t address);
  uint32_t (*read16)(en_board_t *b, uint32_t address);
  uint32_t (*read32)(en_board_t *b, uint32_t address);
  void (*write8)(en_board_t *b, uint32_t address, uint32_t value);
  void (*write16)(en_board_t *b, uint32_t address, uint32_t value);
  void (*write32)(en_board_t *b, uint32_t address, uint32_t value);
  void (*write32_pd)(en_board_t *b, uint32_t address, uint32_t value);
};
extern const en_bus_t en_cpu_bus;

// Audio output: both wait for the DSP worker to apply everything queued.
// en_audio_pending returns the frames in the ring; en_render moves up to n
// interleaved signed 16-bit stereo frames (2n values) into dst and returns
// how many it moved.
int en_audio_pending(en_board_t *b);
int en_render(en_board_t *b, int16_t *dst, int n);

// Profiling, shared with the main board and the shell. When tvn_prof_on is
// set, nanoseconds accumulate in tvn_prof_ns: 0 main-CPU interpreter, 1 inside
// en_run, 2 sound CPU, 3 audio synchronisation, 4 ES5505, 5 ES5510.
extern int tvn_prof_on;
extern uint64_t tvn_prof_ns[8];
// Monotonic clock in nanoseconds.
uint64_t tvn_prof_now();
