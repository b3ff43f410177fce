// The sound board's record, private to the board's sources (and their tests).
#pragma once

#include <pthread.h>

#include <atomic>
#include <cstdint>

#include "board/en_audio.h"
#include "board/es5505.h"
#include "board/es5510.h"
#include "board/mc68681.h"
#include "board/zelkan_en.h"
#include "cpu/m68k.h"

// Grouped by the thread that writes them while a worker runs, each group on
// lines of its own, so that neither thread's stores take a line the other
// one is using.
struct en_board_t {
  // The emulation thread's: the sound CPU, its bus and the ES5505.
  const uint8_t *rom;       // ROM region 5; the CPU sees its 512 KB from offset 0x100000
  void *cpu_ctx;            // the sound CPU's interpreter context
  void *main_ctx;           // the main CPU's context while the sound CPU runs
  uint8_t in_reset;
  uint8_t reset_pending;    // released, reset not yet pulsed
  uint8_t ram[0x10000];
  uint8_t dpram[0x800];
  duart_t duart;
  es5505_t es5505;
  uint8_t vol_latch;
  uint16_t vol_reg[4];
  double gain[2];
  uint64_t run_target;      // sound time reached by the last en_run
  uint64_t cycles;          // the sound CPU's clock
  uint64_t next_sample_time;  // audio time (sound time x 48,000)
  uint8_t has_worker;
  pthread_t worker;
  m68k_memory_map map;      // the sound CPU's direct pages: its RAM and ROM
  uint32_t queued;         // events queued, free-running
  uint32_t consumed_seen;  // the last look at consumed

  // queued as the worker sees it, alone on its line: a waiting worker polls it.
  alignas(64) std::atomic<uint32_t> produced;

  // The DSP side's: the worker's while one runs; the emulation thread reads
  // them only once drained.
  alignas(64) es5510_t es5510;
  uint64_t prev_sample_time;  // of the last sample applied
  uint64_t out_time;
  double prev_out[2];
  uint32_t ring_read;
  int32_t ring_count;
  uint64_t worker_ns;
  uint32_t ring[EN_RING_SIZE];  // left in the low half, right in the high half

  // The worker's index, alone on its line: it is stored every batch, which a
  // worker that keeps up makes one or two events long.
  alignas(64) std::atomic<uint32_t> consumed;  // free-running

  // The handshake: the worker's state, looked at every event, and the lock
  // both take.
  alignas(64) std::atomic<uint8_t> idle;
  std::atomic<uint8_t> quit;
  std::atomic<uint8_t> draining;  // a drain waits for the worker
  pthread_mutex_t lock;
  pthread_cond_t wake;
  pthread_cond_t drained;

  dsp_event_t queue[EN_QUEUE_SIZE];  // aligned by its type: one event a line
};
