#include "board/en_audio.h"

#include <sched.h>

#include <algorithm>
#include <cmath>

#include "board/en_board.h"

namespace {

constexpr uint32_t kSoundClock = 15238090;
constexpr uint32_t kQueueMask = EN_QUEUE_SIZE - 1;
constexpr uint32_t kWakeBatch = 64;
constexpr uint64_t kAwaitNs = 50'000;
constexpr double kChipScale = 0.01125;  // ES5505 output to the 16-bit domain

// The one event slot used when no worker runs; filled and applied at once.
dsp_event_t inline_ev;

double clamp20(int32_t x) { return std::clamp(x, -0x80000, 0x7FFFF); }

int16_t sat16(double x) {
  if (x > 32767.0) return 32767;
  if (x < -32768.0) return -32768;
  return static_cast<int16_t>(x);
}

void store_frame(en_board_t *b, int16_t left, int16_t right) {
  uint32_t frame = static_cast<uint16_t>(left) | uint32_t{static_cast<uint16_t>(right)} << 16;
  if (b->ring_count == static_cast<int32_t>(EN_RING_SIZE)) {
    // Full: the oldest frame makes way.
    b->ring[b->ring_read] = frame;
    b->ring_read = (b->ring_read + 1) & (EN_RING_SIZE - 1);
  } else {
    b->ring[(b->ring_read + b->ring_count) & (EN_RING_SIZE - 1)] = frame;
    b->ring_count++;
  }
}

void apply_sample(en_board_t *b, const dsp_event_t *e) {
  // Pair 0 is the dry signal, pairs 1-3 feed the DSP.
  es5510_t *d = &b->es5510;
  for (int k = 0; k < 6; k++) d->ser[k] = sat16(clamp20(e->out[2 + k]) * kChipScale * e->gain[k & 1]);
  es5510_run_frame(d);
  double m[2];
  for (int c = 0; c < 2; c++) {
    const double dry = clamp20(e->out[c]) * kChipScale * e->gain[c];
    m[c] = (d->ser[6 + c] + dry) * 0.5 * e->gain[c];
  }
  // Linear interpolation from the previous mixed frame onto the 48 kHz grid.
  const uint64_t prev_time = b->prev_sample_time;
  double span = static_cast<double>(e->time - prev_time);
  while (b->out_time <= e->time) {
    double h = static_cast<double>(b->out_time - prev_time) / span;
    store_frame(b, sat16(b->prev_out[0] + h * (m[0] - b->prev_out[0])),
                sat16(b->prev_out[1] + h * (m[1] - b->prev_out[1])));
    b->out_time += EN_FRAME_TIME;
  }
  b->prev_sample_time = e->time;
  b->prev_out[0] = m[0];
  b->prev_out[1] = m[1];
}

void dsp_apply(en_board_t *b, const dsp_event_t *e) {
  switch (e->kind) {
    case DSP_EV_HOST_WRITE: es5510_host_write(&b->es5510, e->reg, e->value); break;
    case DSP_EV_HALT: b->es5510.halted = e->value != 0; break;
    default: apply_sample(b, e); break;
  }
}

// Marks the worker busy as well: until it runs, the events that land find it
// so and do not wake it again.
void wake_worker(en_board_t *b) {
  pthread_mutex_lock(&b->lock);
  b->idle.store(0, std::memory_order_relaxed);
  pthread_cond_signal(&b->wake);
  pthread_mutex_unlock(&b->lock);
}

// A free slot to fill; waits (waking the worker) while the queue is full.
// The worker's index is looked at again only when the last look shows no room.
dsp_event_t *dsp_slot(en_board_t *b) {
  if (!b->has_worker) return &inline_ev;
  const uint32_t p = b->queued;
  while (p - b->consumed_seen > EN_QUEUE_SIZE - 1) {
    b->consumed_seen = b->consumed.load(std::memory_order_acquire);
    if (p - b->consumed_seen <= EN_QUEUE_SIZE - 1) break;
    wake_worker(b);
    sched_yield();
  }
  return &b->queue[p & kQueueMask];
}

void dsp_commit(en_board_t *b, dsp_event_t *e) {
  if (!b->has_worker) {
    uint64_t t0 = tvn_prof_on ? tvn_prof_now() : 0;
    dsp_apply(b, e);
    if (tvn_prof_on) tvn_prof_ns[5] += tvn_prof_now() - t0;
    return;
  }
  // Published without a fence: a worker going to sleep as this lands may
  // miss it, and is then woken by a later event, a full queue or a drain,
  // which all wake it whatever it was seen doing.
  const uint32_t p = ++b->queued;
  b->produced.store(p, std::memory_order_release);
  if (b->idle.load(std::memory_order_relaxed) && p - b->consumed.load(std::memory_order_acquire) >= kWakeBatch)
    wake_worker(b);
}

void cpu_relax() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#endif
}

// Waits a while for the event after i before the worker sleeps: at full speed
// events come every few microseconds, and each sleep costs the emulation
// thread a wake-up. False once the time is up or the worker is to quit.
bool await_event(en_board_t *b, uint32_t i) {
  const uint64_t until = tvn_prof_now() + kAwaitNs;
  // Looked at between short pauses only, so that the line mostly stays with
  // the emulation thread, which writes it every event.
  do {
    for (int k = 0; k < 16; k++) {
      if (b->produced.load(std::memory_order_acquire) != i) return true;
      for (int n = 0; n < 16; n++) cpu_relax();
    }
  } while (!b->quit.load(std::memory_order_relaxed) && tvn_prof_now() < until);
  return false;
}

void *dsp_worker(void *arg) {
  en_board_t *b = static_cast<en_board_t *>(arg);
  for (;;) {
    uint32_t i = b->consumed.load(std::memory_order_relaxed);
    uint32_t e = b->produced.load(std::memory_order_acquire);
    if (i == e && await_event(b, i)) continue;
    if (i == e) {
      pthread_mutex_lock(&b->lock);
      for (;;) {
        b->idle.store(1);
        if (b->produced.load() != i || b->quit.load()) break;
        pthread_cond_broadcast(&b->drained);
        pthread_cond_wait(&b->wake, &b->lock);
      }
      b->idle.store(0);
      bool done = b->quit.load() && b->produced.load() == i;
      pthread_mutex_unlock(&b->lock);
      if (done) return nullptr;
      continue;
    }
    uint64_t t0 = tvn_prof_on ? tvn_prof_now() : 0;
    for (uint32_t k = i; k != e; k++) dsp_apply(b, &b->queue[k & kQueueMask]);
    if (tvn_prof_on) b->worker_ns += tvn_prof_now() - t0;
    // Sequentially consistent with the draining flag: a drain either sees
    // this index or is seen here and told, rather than waiting for the sleep.
    b->consumed.store(e);
    if (b->draining.load()) {
      pthread_mutex_lock(&b->lock);
      pthread_cond_broadcast(&b->drained);
      pthread_mutex_unlock(&b->lock);
    }
  }
}

void queue_event(en_board_t *b, uint8_t kind, uint8_t reg, uint8_t value) {
  dsp_event_t *e = dsp_slot(b);
  e->kind = kind;
  e->reg = reg;
  e->value = value;
  dsp_commit(b, e);
}

}  // namespace

uint64_t sample_period(unsigned c) { return EN_SECOND / (kSoundClock / ((c + 1) * 16)); }

void sync_audio(en_board_t *b, uint64_t t) {
  const uint64_t target = t * 48000;
  if (target < b->next_sample_time) return;
  const uint64_t period = sample_period(b->es5505.active);
  do {
    dsp_event_t *e = dsp_slot(b);
    uint64_t t0 = tvn_prof_on ? tvn_prof_now() : 0;
    es5505_sample(&b->es5505, e->out);
    if (tvn_prof_on) tvn_prof_ns[4] += tvn_prof_now() - t0;
    e->kind = DSP_EV_SAMPLE;
    e->time = b->next_sample_time;
    e->gain[0] = b->gain[0];
    e->gain[1] = b->gain[1];
    dsp_commit(b, e);
    b->next_sample_time += period;
  } while (b->next_sample_time <= target);
}

void dsp_queue_host_write(en_board_t *b, uint8_t reg, uint8_t value) {
  queue_event(b, DSP_EV_HOST_WRITE, reg, value);
}

void dsp_queue_halt(en_board_t *b, uint8_t halt) { queue_event(b, DSP_EV_HALT, 0, halt); }

void dsp_drain(en_board_t *b) {
  if (!b->has_worker) return;
  const uint32_t s = b->queued;
  if (b->consumed.load(std::memory_order_acquire) != s) {
    pthread_mutex_lock(&b->lock);
    b->draining.store(1);
    pthread_cond_signal(&b->wake);
    while (b->consumed.load() != s) pthread_cond_wait(&b->drained, &b->lock);
    b->draining.store(0);
    pthread_mutex_unlock(&b->lock);
  }
  if (tvn_prof_on) {
    tvn_prof_ns[5] += b->worker_ns;
    b->worker_ns = 0;
  }
}

bool dsp_start(en_board_t *b) {
  pthread_mutex_init(&b->lock, nullptr);
  pthread_cond_init(&b->wake, nullptr);
  pthread_cond_init(&b->drained, nullptr);
  if (pthread_create(&b->worker, nullptr, dsp_worker, b) == 0) {
    b->has_worker = 1;
    return true;
  }
  pthread_cond_destroy(&b->drained);
  pthread_cond_destroy(&b->wake);
  pthread_mutex_destroy(&b->lock);
  return false;
}

void dsp_stop(en_board_t *b) {
  pthread_mutex_lock(&b->lock);
  b->quit.store(1);
  pthread_cond_signal(&b->wake);
  pthread_mutex_unlock(&b->lock);
  pthread_join(b->worker, nullptr);
  b->has_worker = 0;
  pthread_cond_destroy(&b->drained);
  pthread_cond_destroy(&b->wake);
  pthread_mutex_destroy(&b->lock);
}

int en_audio_pending(en_board_t *b) {
  dsp_drain(b);
  return b->ring_count;
}

int en_render(en_board_t *b, int16_t *dst, int n) {
  dsp_drain(b);
  if (n <= 0 || b->ring_count == 0) return 0;
  n = std::min(n, static_cast<int>(b->ring_count));
  for (int k = 0; k < n; k++) {
    uint32_t frame = b->ring[(b->ring_read + k) & (EN_RING_SIZE - 1)];
    dst[2 * k] = static_cast<int16_t>(frame & 0xFFFF);
    dst[2 * k + 1] = static_cast<int16_t>(frame >> 16);
  }
  b->ring_count -= n;
  b->ring_read = (b->ring_read + n) & (EN_RING_SIZE - 1);
  return n;
}

void en_volume_write(en_board_t *b, uint32_t offset, uint8_t v) {
  if (offset == 0) {
    b->vol_latch = v & 0x1F;
    return;
  }
  uint16_t r = static_cast<uint16_t>(((b->vol_latch << 4) & 0x1C0) | (v & 0x3F));
  unsigned ch = b->vol_latch & 3;
  b->vol_reg[ch] = r;
  if (!(ch & 2)) return;  // channels 0 and 1 only hold their register
  double g = 0.0;
  if (r & 0x40) {
    int n = (r & 0x100) ? 64 : (r & 0x080) ? 0 : (~v & 0x3F);  // attenuation in 0.5 dB
    g = std::floor(100.0 * std::pow(10.0, -0.025 * n)) * 0.03125;
  }
  b->gain[ch - 2] = g;
}
