// The sound board's audio path: ES5505 samples at the chip's own rate, handed
// as events to the ES5510 on a DSP worker thread (or inline), mixed with the
// dry pair, resampled to 48 kHz and kept in the output ring.
//
// Audio time is sound time (cycles of the 15,238,090 Hz clock) x 48,000, so the
// ES5505 sample period and the 48 kHz frame are both whole numbers.
#pragma once

#include <cstdint>

struct en_board_t;

// One queue entry: a sample frame, an ES5510 host write or the DSP halt line.
// A sample carries the ES5505's output as it left the chip; the worker scales
// it, so that the emulation thread does no more than fill the slot.
struct alignas(64) dsp_event_t {
  uint8_t kind;     // DSP_EV_*
  uint8_t reg;      // host write: register
  uint8_t value;    // host write: the byte; halt: 1 halt, 0 run
  int32_t out[8];   // sample: the ES5505's four pairs, pair 0 dry, pairs 1-3 into the DSP
  uint64_t time;    // sample: its audio time
  double gain[2];   // sample: the output gains in force
};
static_assert(sizeof(dsp_event_t) == 64, "one event a cache line");

enum : uint8_t { DSP_EV_SAMPLE = 0, DSP_EV_HOST_WRITE = 1, DSP_EV_HALT = 2 };

inline constexpr uint32_t EN_QUEUE_SIZE = 8192;
inline constexpr uint32_t EN_RING_SIZE = 65536;
// One 48 kHz output frame in audio time.
inline constexpr uint64_t EN_FRAME_TIME = 15238090;
inline constexpr uint64_t EN_SECOND = 15238090ull * 48000;

// ES5505 sample period in audio time for active-voice register c.
uint64_t sample_period(unsigned c);

// Produces every ES5505 sample due up to sound time t.
void sync_audio(en_board_t *b, uint64_t t);
// Queue ES5510 work behind the samples already produced.
void dsp_queue_host_write(en_board_t *b, uint8_t reg, uint8_t value);
void dsp_queue_halt(en_board_t *b, uint8_t halt);
// Returns once every queued event has been applied.
void dsp_drain(en_board_t *b);

// Electronic volume at offset 0 (control latch) or 2 (data) of its range.
void en_volume_write(en_board_t *b, uint32_t offset, uint8_t v);

// Starts the DSP worker; false when it could not start (events then run inline).
bool dsp_start(en_board_t *b);
// Stops the worker after it has applied everything queued.
void dsp_stop(en_board_t *b);
