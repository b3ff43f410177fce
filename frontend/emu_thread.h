// The emulation thread: runs the board in real time, feeds the audio stream
// with rate control, publishes the HUD's telemetry and offers render
// snapshots. What it shares with the main thread lives here too.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

#include "frontend/audio_blocks.h"
#include "frontend/press.h"
#include "frontend/telemetry.h"
#include "frontend/video_view.h"
#include "frontend/wram_dump.h"

struct SDL_AudioStream;
struct q7_machine_t;
class AsyncRender;

inline constexpr double kFramePeriodNs = 16'966'406.515100103;     // 10^9 / 58.94

// Plain values between the main thread and the emulation thread.
struct EmuShared {
  std::atomic<bool> stop{false};
  std::atomic<bool> pause{false};
  std::atomic<uint32_t> input_word{0xFFFFFFFF};  // dirs << 16 | buttons, active low
  std::atomic<uint32_t> system_word{0xFE};
  std::atomic<int> volume{100};
  std::atomic<int> boost_db{18};
  std::atomic<bool> remaster{true};
  std::atomic<bool> hd{false};
  std::atomic<int> render_scale{1};
  std::atomic<bool> rerender{true};
  std::atomic<int> frames_done{0};
  std::atomic<int> ring_fill{0};
};

struct AudioStats {
  bool rate_control = true;
  bool started = false;
  double target_ms = 80;
  double cap_ms = 300;
  double ratio = 1.0;
  double sum_ms = 0, min_ms = 1e9, max_ms = 0;
  uint64_t blocks = 0, drops = 0, underruns = 0;
  uint64_t total_drops = 0, total_underruns = 0;

  // Rate control from TVN_AUDIO_CTRL, the target from TVN_AUDIO_TARGET_MS.
  static AudioStats from_environment();
  // A new 10-second period; the totals stay.
  void reset_period();
};

struct EmuTiming {
  double sum_ms = 0, max_ms = 0;
  uint64_t count = 0;
};

// The statistics mutex and what it guards.
struct EmuStats {
  std::mutex mutex;
  AudioStats audio;
  EmuTiming timing;
};

// The telemetry mutex and the copy the main thread reads.
struct SharedTelemetry {
  std::mutex mutex;
  GameTelemetry value;
};

// Four BCD bytes, most significant first; 0 when any nibble is above 9.
uint64_t bcd_number(const uint8_t *p);

// The game fields from work RAM (68k 0x400000 at index 0) and the player 1
// controls from the input words the board was given.
void decode_telemetry(const uint8_t *wram, const InputWords &in, GameTelemetry &t);

// The frequency ratio the queue length asks for, within 0.99..1.01.
double target_ratio(double queued_ms, double target_ms);

// One block's bookkeeping: moves `ratio` toward the target when rate control
// is on, counts an underrun, and says whether the block is queued (false:
// over the cap, dropped).
bool account_block(AudioStats &s, double queued_ms, bool stream_empty);

// What the thread works with; all owned by the entry function.
struct EmuContext {
  q7_machine_t *machine = nullptr;
  EmuShared *shared = nullptr;
  SDL_AudioStream *audio = nullptr;  // none: blocks are drained and discarded
  WramDump dump;
  PressList presses;  // TVN_PRESS
  AsyncRender *render = nullptr;
  SharedTelemetry *telemetry = nullptr;
  EmuStats *stats = nullptr;
};

// The thread body; returns once `stop` is set.
void emu_thread_main(EmuContext &c);
