/*
 * Runs the board on its own thread, turning elapsed wall time into whole frames. Each frame takes
 * the shared input, steps the board, records its sprites, publishes decoded telemetry and passes a
 * sound block to the audio stream, whose queue length steers the playback ratio. A render snapshot
 * is offered after each frame and again on later passes while the worker is busy. Settings arrive
 * through atomics; telemetry and statistics each have their own mutex.
 */
#include "frontend/emu_thread.h"

#include <SDL3/SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "board/q7.h"
#include "frontend/async_render.h"
#include "frontend/audio_remaster.h"
#include "frontend/environment.h"
#include "native/q7_native.h"

namespace {

// Work-RAM addresses of what the HUD shows, as offsets from 68k 0x400000.
constexpr uint32_t kScore = 0x22EA;
constexpr uint32_t kHiscore = 0x22FA;
constexpr uint32_t kLives = 0x4B94;
constexpr uint32_t kArea = 0x4B96;
constexpr uint32_t kPlayer1In = 0x22E6;
constexpr uint32_t kPlayer2In = 0x22E8;

// Four bytes a stereo frame.
double queued_ms(int bytes) { return bytes * 0.25 * 1000 / 48000; }

uint64_t elapsed_ns(uint64_t since) { return SDL_GetTicksNS() - since; }

}  // namespace

AudioStats AudioStats::from_environment() {
  AudioStats s;
  s.rate_control = env_int("TVN_AUDIO_CTRL", 1) != 0;
  s.target_ms = audio_target_ms();
  s.cap_ms = s.rate_control ? 300 : 200;
  return s;
}

void AudioStats::reset_period() {
  sum_ms = 0;
  // Starts far above a real queue length so that the first block of the period replaces it.
  min_ms = 1e9;
  max_ms = 0;
  blocks = drops = underruns = 0;
}

uint64_t bcd_number(const uint8_t *p) {
  uint64_t v = 0;
  for (int i = 0; i < 4; i++) {
    const int hi = p[i] >> 4, lo = p[i] & 15;
    // A nibble above 9 is not a decimal digit, so the whole number is rejected. Bytes 00 12 34 56
    // give 123456.
    if (hi > 9 || lo > 9) return 0;
    v = v * 100 + uint64_t(hi * 10 + lo);
  }
  return v;
}

void decode_telemetry(const uint8_t *wram, const InputWords &in, GameTelemetry &t) {
  // Inputs are active low: a cleared bit means the control is held.
  auto held = [](unsigned word, int bit) { return (word >> bit & 1) == 0; };
  t.up = held(in.dirs, 0);
  t.down = held(in.dirs, 1);
  t.left = held(in.dirs, 2);
  t.right = held(in.dirs, 3);
  t.button1 = held(in.buttons, 0);
  t.button2 = held(in.buttons, 1);
  t.button3 = held(in.buttons, 2);
  t.button4 = held(in.buttons, 3);
  t.start = held(in.buttons, 12);
  t.coin = held(in.system, 4);
  t.score = bcd_number(wram + kScore);
  // The score can pass the stored high score during play, so the larger of the two is shown.
  t.hiscore = std::max(t.score, bcd_number(wram + kHiscore));
  // The 68k stores words with the high byte first.
  t.lives = wram[kLives] << 8 | wram[kLives + 1];
  const int area = wram[kArea];
  t.area = area + 1;
  // Areas repeat in loops of six: a stored 7 gives area 8, loop 1, stage 2.
  t.area_loop = area / 6;
  t.area_stage = area % 6 + 1;
  t.in_game = wram[kPlayer1In] != 0 || wram[kPlayer2In] != 0;
}

double target_ratio(double ms, double target_ms) {
  // With a target of 80 ms, a queue of 100 ms gives 1.005, while an empty one gives 0.98 and is
  // clamped to 0.99. The target must not be zero.
  const double r = 1 + (ms - target_ms) / target_ms * 0.02;
  return r < 0.99 ? 0.99 : std::min(r, 1.01);
}

bool account_block(AudioStats &s, double ms, bool stream_empty) {
  // Each block closes a twentieth of the gap, so pitch drifts instead of jumping: from 1.0 toward
  // 1.01 the first step gives 1.0005.
  if (s.rate_control) s.ratio += (target_ratio(ms, s.target_ms) - s.ratio) * 0.05;
  // The stream is naturally empty before the first block is queued, so that does not count as an
  // underrun.
  if (stream_empty && s.started) s.underruns++;
  const bool queue = ms <= s.cap_ms;
  if (queue)
    s.started = true;
  else
    s.drops++;
  s.blocks++;
  s.sum_ms += ms;
  s.min_ms = std::min(ms, s.min_ms);
  s.max_ms = std::max(ms, s.max_ms);
  return queue;
}

namespace {

class EmuLoop {
 public:
  explicit EmuLoop(EmuContext &c) : c_(c), m_(*c.machine), s_(*c.shared) {}

  void run() {
    uint64_t last = SDL_GetTicksNS();
    double acc = 0;
    bool audio_paused = false;
    // Starting true makes the first pass offer a snapshot before the board has run a frame. While
    // this is true the rerender flag is not consumed, so a request waits until the worker has
    // taken a snapshot.
    bool busy_seen = true;
    while (!s_.stop) {
      const uint64_t pass_start = SDL_GetTicksNS();
      // Caps the backlog at five frames, so a long stall is not followed by an equally long burst
      // of catching up.
      acc = std::min(5 * kFramePeriodNs, acc + double(pass_start - last));
      if (s_.pause) {
        // Time spent paused is discarded, otherwise resuming would run frames to make up for it.
        acc = 0;
        // The flag records success, so a pause that failed is tried again on the next pass.
        if (c_.audio && !audio_paused) audio_paused = SDL_PauseAudioStreamDevice(c_.audio);
      } else if (audio_paused) {
        SDL_ResumeAudioStreamDevice(c_.audio);
        audio_paused = false;
      }
      bool ran = false;
      while (acc >= kFramePeriodNs) {
        run_frame();
        acc -= kFramePeriodNs;
        busy_seen = snapshot();
        ran = true;
      }
      if (ran) {
        // One sample covers all the frames of this pass, including their audio and snapshots, so a
        // catch-up pass counts once with a larger time.
        const double ms = double(elapsed_ns(pass_start)) / 1e6;
        {
          std::lock_guard<std::mutex> lock(c_.stats->mutex);
          EmuTiming &t = c_.stats->timing;
          t.sum_ms += ms;
          t.max_ms = std::max(t.max_ms, ms);
          t.count++;
        }
        s_.ring_fill = q7_audio_pending(&m_);
      }
      // While the worker was busy the newest frame has not reached it yet.
      if (busy_seen || s_.rerender.exchange(false)) busy_seen = snapshot();

      const double rem = kFramePeriodNs - acc - double(elapsed_ns(pass_start));
      // Sleeps to within 1 ms of the next frame, then naps in 0.2 ms steps, since a sleep may
      // overrun. With 10 ms left it sleeps 9 ms.
      SDL_DelayNS(rem > 2'000'000 ? uint64_t(rem - 1'000'000) : 200'000);
      // Measured from the start of the pass, so the work and sleep of this one count toward the
      // next.
      last = pass_start;
    }
  }

 private:
  void run_frame() {
    // Loaded once so that buttons and directions come from the same update.
    const uint32_t input = s_.input_word;
    InputWords in;
    in.buttons = uint16_t(input);
    in.dirs = uint16_t(input >> 16);
    in.system = uint8_t(s_.system_word);
    // Scripted presses are merged before both the board and the telemetry read the words, so the
    // HUD shows what the board received.
    apply_presses(c_.presses, int32_t(uint32_t(m_.frame_count)), in);
    m_.in_buttons = in.buttons;
    m_.in_dirs = in.dirs;
    m_.in_system = in.system;
    q7_run_frame(&m_);
    history_.push(m_.spr);
    s_.frames_done += 1;

    decode_telemetry(m_.wram, in, telemetry_);
    telemetry_.frame = m_.frame_count;
    c_.dump.after_frame(m_);
    tvn_native_stats_t native{};
    q7_native_stats(&native);
    telemetry_.native = native.hooks != 0 && native.calls != 0;
    telemetry_.native_calls = native.calls;
    telemetry_.native_bails = native.bailouts;
    {
      // Telemetry is built in a private copy and only assigned under the lock, which keeps readers
      // from seeing half an update.
      std::lock_guard<std::mutex> lock(c_.telemetry->mutex);
      c_.telemetry->value = telemetry_;
    }
    audio_block();
  }

  void audio_block() {
    const int n = blocks_.next();
    buffer_.assign(size_t(n) * 2, 0);
    // The ring is drained even without a stream.
    const int got = q7_audio_render(&m_, buffer_.data(), n);
    if (!c_.audio || got <= 0) return;
    // Decibels become a linear factor: 18 dB at volume 100 multiplies by about 7.9, and volume 0
    // silences the block.
    const float gain = std::pow(10.0f, float(s_.boost_db) / 20.0f) * float(s_.volume) / 100.0f;
    remaster_.process(buffer_.data(), uint64_t(got), s_.remaster, gain);
    // Measured before this block is added, so zero means that the stream had run dry.
    const int queued = SDL_GetAudioStreamQueued(c_.audio);
    const double ms = queued_ms(queued);
    std::lock_guard<std::mutex> lock(c_.stats->mutex);
    AudioStats &a = c_.stats->audio;
    const bool queue = account_block(a, ms, queued == 0);
    // Applied even when the block is dropped; a ratio above 1 consumes the queue faster and so
    // shortens it.
    if (a.rate_control) SDL_SetAudioStreamFrequencyRatio(c_.audio, float(a.ratio));
    if (queue) SDL_PutAudioStreamData(c_.audio, buffer_.data(), got * 4);
  }

  // Returns whether the worker was busy.
  bool snapshot() {
    return c_.render->offer(m_, history_.lagged(sprite_lag()), s_.render_scale, s_.hd);
  }

  EmuContext &c_;
  q7_machine_t &m_;
  EmuShared &s_;
  SpriteHistory history_;
  GameTelemetry telemetry_;
  AudioBlocks blocks_;
  AudioRemaster remaster_{48000};
  std::vector<int16_t> buffer_;
};

}  // namespace

void emu_thread_main(EmuContext &c) {
  // The remaster's filter banks are large; keep them off the thread's stack.
  auto loop = std::make_unique<EmuLoop>(c);
  loop->run();
}
