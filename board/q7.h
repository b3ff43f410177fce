// The Q7 board in one plain record: ROM regions, work and video RAM, I/O,
// EEPROM, the sound board behind its callbacks, and the frame loop.
#pragma once

#include <cstddef>
#include <cstdint>

#include "board/eeprom93c46.h"

struct en_board_t;

struct q7_region_t {
  uint8_t *data;
  uint64_t size;
};

using q7_dpram_read_fn = uint8_t (*)(void *ctx, uint32_t index);
using q7_dpram_write_fn = void (*)(void *ctx, uint32_t index, uint8_t value);
using q7_sound_reset_fn = void (*)(void *ctx, int asserted);
using q7_mmio_write_fn = void (*)(uint32_t address, uint8_t value);

struct q7_machine_t {
  q7_region_t regions[7];  // 0 main program, 1-4 graphics, 5 sound program, 6 samples
  uint8_t wram[0x20000];   // 0x400000
  // The video block: one contiguous array, in this order.
  uint8_t pal[0x8000];     // 0x440000
  uint8_t spr[0x10000];    // 0x600000
  uint8_t pf[0xC000];      // 0x610000
  uint8_t text[0x2000];    // 0x61C000
  uint8_t chr[0x2000];     // 0x61E000
  uint8_t line[0x10000];   // 0x620000
  uint8_t pivot[0x10000];  // 0x630000
  uint8_t dpram[0x800];    // shared RAM when no sound board is attached
  uint32_t ctrl[8];        // 0x660000; 68k byte 0 in bits 31..24
  eeprom93c46_t eeprom;
  q7_dpram_read_fn dpram_read;
  q7_dpram_write_fn dpram_write;
  q7_sound_reset_fn sound_reset;
  void *sound_ctx;
  en_board_t *sound;
  int32_t clock_rem;  // main-to-sound clock ratio remainder
  int32_t carry;      // cycles the previous frame overran
  uint16_t in_buttons;  // active low
  uint16_t in_dirs;     // active low; low byte visible
  uint8_t in_system;    // active low
  uint16_t port_latch04;
  uint16_t port_latch14;
  uint64_t frame_count;
  uint64_t native_cycles;  // charged by native routines in the current slice
  int64_t total_cycles;
  int32_t unmapped_reads;
  int64_t wd_count;
  uint32_t wd_armed;
  q7_mmio_write_fn mmio_write_hook;
};

inline constexpr size_t Q7_VIDEO_BLOCK_SIZE = 0x48800;
static_assert(offsetof(q7_machine_t, spr) == offsetof(q7_machine_t, pal) + 0x8000);
static_assert(offsetof(q7_machine_t, pf) == offsetof(q7_machine_t, spr) + 0x10000);
static_assert(offsetof(q7_machine_t, text) == offsetof(q7_machine_t, pf) + 0xC000);
static_assert(offsetof(q7_machine_t, chr) == offsetof(q7_machine_t, text) + 0x2000);
static_assert(offsetof(q7_machine_t, line) == offsetof(q7_machine_t, chr) + 0x2000);
static_assert(offsetof(q7_machine_t, pivot) == offsetof(q7_machine_t, line) + 0x10000);
static_assert(offsetof(q7_machine_t, dpram) == offsetof(q7_machine_t, pivot) + 0x10000);
static_assert(offsetof(q7_machine_t, ctrl) ==
              offsetof(q7_machine_t, pal) + Q7_VIDEO_BLOCK_SIZE);
static_assert(offsetof(q7_machine_t, pal) == offsetof(q7_machine_t, wram) + 0x20000);

// Board timing, in main-CPU cycles unless stated.
inline constexpr int64_t Q7_MAIN_CLOCK = 16'222'940;
inline constexpr int64_t Q7_SOUND_CLOCK = 15'238'090;
inline constexpr int Q7_FRAME_PART1 = 265'245;
inline constexpr int Q7_FRAME_PART2 = 10'000;
inline constexpr int64_t Q7_WATCHDOG_CYCLES = 48'000'000;

// Builds the board from a ROM set: 0, or -1 with a one-line message in err.
int q7_init(q7_machine_t *m, const char *zip_path, char *err, size_t err_size);
void q7_free(q7_machine_t *m);
// One video frame: both parts, interrupts 2 and 3.
void q7_run_frame(q7_machine_t *m);

// The main bus as the interpreter sees it, for the native-routine layer.
uint8_t q7_bus_rd8(q7_machine_t *m, uint32_t addr);
void q7_bus_wr8(q7_machine_t *m, uint32_t addr, uint32_t value);
// Host pointer to a directly mapped byte (ROM, work, palette, video RAM), or null.
uint8_t *q7_ram_ptr(q7_machine_t *m, uint32_t addr);
// Main-CPU cycles of the current machine so far, inside a slice too.
int64_t q7_cycles_now();

int q7_audio_pending(q7_machine_t *m);
int q7_audio_render(q7_machine_t *m, int16_t *out, int frames);
