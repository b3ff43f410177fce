/*
 * Processes a stereo stream in place, one frame at a time, and limits the result to 16 bits. The
 * constructor works out the time constants, then design_filters() sets coefficients and delay
 * lengths and reset() clears the history; both must have run before process(). Filter memories,
 * delay lines, envelope and mix carry over between calls, so blocks must arrive in stream order.
 */
#include "frontend/audio_remaster.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

constexpr float kTwoPi = 6.2831855f;

// Filter and reverb state decays toward zero after loud input. As subnormal
// floats it would make a silent tail many times dearer than loud input, so
// values far below the quietest sample (1/32768) are flushed to zero.
float flush(float x) { return std::fabs(x) < 1e-25f ? 0.0f : x; }

struct cookbook_terms {
  float cos_w, alpha, a;
};

// a is the square root of the linear gain, because the shelf and peak formulas apply it twice:
// +3.5 dB gives a = 1.223, and 1.223 squared is 1.496, which is 3.5 dB.
cookbook_terms terms(float fs, float f0, float gain_db, float q) {
  const float w = kTwoPi * f0 / fs;
  return {std::cos(w), std::sin(w) / (2.0f * q), std::pow(10.0f, gain_db / 40.0f)};
}

AudioRemaster::Biquad normalised(float b0, float b1, float b2, float a0, float a1, float a2) {
  AudioRemaster::Biquad f;
  f.b0 = b0 / a0;
  f.b1 = b1 / a0;
  f.b2 = b2 / a0;
  f.a1 = a1 / a0;
  f.a2 = a2 / a0;
  return f;
}

// Delay lines advance one sample and wrap at their size.
void advance(int32_t &index, int32_t size) {
  if (++index >= size) index = 0;
}

}  // namespace

float AudioRemaster::Biquad::step(float x) {
  // The order matters: y needs the old z1, and the new z1 needs the old z2.
  const float y = b0 * x + z1;
  z1 = flush(b1 * x - a1 * y + z2);
  z2 = flush(b2 * x - a2 * y);
  return y;
}

void AudioRemaster::Comb::clear() {
  std::fill(std::begin(buf), std::end(buf), 0.0f);
  index = 0;
  store = 0;
}

// Returns what was written size samples ago and feeds it back through a one-pole low-pass. That
// filter passes a constant unchanged, so with feedback 0.74 each trip keeps 74 % of it and less of
// the highs: the tail grows duller as it fades.
float AudioRemaster::Comb::step(float v) {
  const float o = buf[index];
  store = flush(o * (1.0f - damp) + store * damp);
  buf[index] = v + store * feedback;  // store is flushed
  advance(index, size);
  return o;
}

void AudioRemaster::Allpass::clear() {
  std::fill(std::begin(buf), std::end(buf), 0.0f);
  index = 0;
}

// With feedback 0.5, a single 1 comes out as -1 at once, then as 1, 0.5, 0.25 and so on, size
// samples apart.
float AudioRemaster::Allpass::step(float a) {
  const float o = buf[index];
  buf[index] = flush(a + o * feedback);
  advance(index, size);
  return o - a;
}

AudioRemaster::AudioRemaster(int rate) {
  sample_rate = rate > 8000 ? rate : 48000;
  const float fs = float(sample_rate);
  // Set here and not in reset(), which therefore leaves a running fade where it is.
  mix = 0;
  mix_step = 1.0f / (0.02f * fs);
  // One-pole smoothing factors: the envelope covers about 63 % of a step in 8 ms when rising and
  // in 120 ms when falling. At 48 kHz attack is about 0.0026.
  attack = 1.0f - std::exp(-1.0f / (0.008f * fs));
  release = 1.0f - std::exp(-1.0f / (0.12f * fs));
  design_filters();
  reset();
}

void AudioRemaster::reset() {
  for (int ch = 0; ch < 2; ++ch) {
    dc_x[ch] = dc_y[ch] = 0;
    for (Biquad *f : {&low_shelf[ch], &mid_cut[ch], &high_shelf[ch], &exciter_hp[ch]}) f->z1 = f->z2 = 0;
    for (Comb &c : comb[ch]) c.clear();
    for (Allpass &a : allpass[ch]) a.clear();
  }
  side_hp.z1 = side_hp.z2 = 0;
  env = 0;
}

AudioRemaster::Biquad AudioRemaster::make_low_shelf(float fs, float f0, float gain_db, float q) {
  const auto [c, alpha, a] = terms(fs, f0, gain_db, q);
  const float k = 2.0f * std::sqrt(a) * alpha;
  return normalised(a * ((a + 1) - (a - 1) * c + k), 2 * a * ((a - 1) - (a + 1) * c),
                    a * ((a + 1) - (a - 1) * c - k), (a + 1) + (a - 1) * c + k,
                    -2 * ((a - 1) + (a + 1) * c), (a + 1) + (a - 1) * c - k);
}

AudioRemaster::Biquad AudioRemaster::make_high_shelf(float fs, float f0, float gain_db, float q) {
  const auto [c, alpha, a] = terms(fs, f0, gain_db, q);
  const float k = 2.0f * std::sqrt(a) * alpha;
  return normalised(a * ((a + 1) + (a - 1) * c + k), -2 * a * ((a - 1) + (a + 1) * c),
                    a * ((a + 1) + (a - 1) * c - k), (a + 1) - (a - 1) * c + k,
                    2 * ((a - 1) - (a + 1) * c), (a + 1) - (a - 1) * c - k);
}

AudioRemaster::Biquad AudioRemaster::make_peaking(float fs, float f0, float gain_db, float q) {
  const auto [c, alpha, a] = terms(fs, f0, gain_db, q);
  return normalised(1 + alpha * a, -2 * c, 1 - alpha * a, 1 + alpha / a, -2 * c, 1 - alpha / a);
}

// The three b terms add up to 0, so a constant input settles to 0. The gain passed to terms() is a
// dummy, as a is not used.
AudioRemaster::Biquad AudioRemaster::make_highpass(float fs, float f0, float q) {
  const cookbook_terms t = terms(fs, f0, 0.0f, q);
  const float c = t.cos_w;
  return normalised((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + t.alpha, -2 * c, 1 - t.alpha);
}

// Assigning new sections also zeroes their z1 and z2, so a call in mid-stream restarts the
// filters.
void AudioRemaster::design_filters() {
  const float fs = float(sample_rate);
  for (int ch = 0; ch < 2; ++ch) {
    low_shelf[ch] = make_low_shelf(fs, 85.0f, 3.5f, 0.72f);
    mid_cut[ch] = make_peaking(fs, 480.0f, -1.2f, 0.85f);
    high_shelf[ch] = make_high_shelf(fs, 6200.0f, 4.2f, 0.7f);
    exciter_hp[ch] = make_highpass(fs, 3600.0f, 0.707f);
  }
  side_hp = make_highpass(fs, 150.0f, 0.707f);

  // Delays chosen at 48 kHz, scaled to the rate; the two banks differ so that
  // a mono input comes out slightly stereo.
  static constexpr int kCombDelay[2][4] = {{1217, 1361, 1493, 1619}, {1246, 1390, 1522, 1648}};
  static constexpr int kAllpassDelay[2][2] = {{241, 521}, {260, 540}};
  const float s = fs / 48000.0f;
  for (int bank = 0; bank < 2; ++bank) {
    for (int k = 0; k < 4; ++k) {
      Comb &c = comb[bank][k];
      // At 44.1 kHz 1217 becomes 1118. The upper limit keeps index inside the 2048 entries of buf
      // at high rates.
      c.size = std::clamp(int(float(kCombDelay[bank][k]) * s), 64, 2047);
      c.feedback = 0.74f;
      c.damp = 0.32f;
    }
    for (int k = 0; k < 2; ++k) {
      Allpass &a = allpass[bank][k];
      a.size = std::clamp(int(float(kAllpassDelay[bank][k]) * s), 32, 639);
      a.feedback = 0.5f;
    }
  }
}

// Up to the knee x is merely rounded; above it tanh approaches the remaining room. 32768 gives
// about 31596, and infinity gives 32767, so the result fits int16_t.
int AudioRemaster::soft_limit(float x) {
  // The knee and the room above it add up to 32767; slope 1 at the knee.
  constexpr float kKnee = 27851.951f;
  constexpr float kRoom = 4915.049f;
  // A NaN would reach lrint, whose result for it is unspecified.
  if (std::isnan(x)) return 0;
  const float a = std::fabs(x);
  const float y = a <= kKnee ? a : kKnee + kRoom * std::tanh((a - kKnee) / kRoom);
  return int(std::lrint(std::copysign(y, x)));
}

namespace {

void plain(int16_t *samples, uint64_t frames, float gain) {
  for (uint64_t k = 0; k < 2 * frames; ++k) samples[k] = int16_t(AudioRemaster::soft_limit(float(samples[k]) * gain));
}

}  // namespace

void AudioRemaster::process(int16_t *samples, uint64_t frames, bool enabled, float gain) {
  // Once faded out, the filters are skipped and keep their last state; enabling again fades in
  // from there.
  if (!enabled && mix <= 0.0f) {
    plain(samples, frames, gain);
    return;
  }
  const float target = enabled ? 1.0f : 0.0f;
  constexpr float kIn = 1.0f / 32768.0f;

  for (uint64_t f = 0; f < frames; ++f) {
    int16_t *s = samples + 2 * f;
    // min and max make mix land exactly on 1 or 0, which the tests for a finished fade rely on.
    if (target > mix) mix = std::min(mix + mix_step, target);
    else if (target < mix) mix = std::max(mix - mix_step, target);

    // Kept apart from the processed signal, since the cross-fade below needs it with the gain
    // applied.
    const float x[2] = {float(s[0]) * gain * kIn, float(s[1]) * gain * kIn};
    float tone[2];
    for (int ch = 0; ch < 2; ++ch) {
      // The DC blocker: a constant input cancels in the difference, and what is left shrinks by
      // 0.996 per frame.
      const float y = x[ch] - dc_x[ch] + 0.996f * dc_y[ch];
      dc_x[ch] = x[ch];
      dc_y[ch] = flush(y);
      const float t = high_shelf[ch].step(mid_cut[ch].step(low_shelf[ch].step(y)));
      // tanh adds harmonics of the content above 3600 Hz, by at most 0.14 either way.
      tone[ch] = t + 0.14f * std::tanh(2.2f * exciter_hp[ch].step(t));
    }

    // Widening: the side signal is lowered below 150 Hz and raised above it.
    const float mid = 0.5f * (tone[0] + tone[1]);
    const float side = 0.5f * (tone[0] - tone[1]);
    const float high = side_hp.step(side);
    const float wide = 0.85f * (side - high) + 1.38f * high;
    const float wl = mid + wide;
    const float wr = mid - wide;

    // wide cancels in the sum, so the reverb is fed half of mid, whatever the widening did.
    const float v = 0.25f * (wr + wl);
    float q[2];
    for (int bank = 0; bank < 2; ++bank) {
      Comb *c = comb[bank];
      const float sum = c[0].step(v) + c[1].step(v) + c[2].step(v) + c[3].step(v);
      q[bank] = allpass[bank][1].step(allpass[bank][0].step(0.25f * sum));
    }
    const float outl = wl + 0.14f * q[0];
    const float outr = wr + 0.14f * q[1];

    // One envelope follows the louder channel and one gain serves both, so compression does not
    // shift the stereo balance.
    const float p = std::max(std::fabs(outl), std::fabs(outr));
    env = flush(env + (p - env) * (p > env ? attack : release));
    // Both branches meet at 0.35. Above it the gain falls: env 0.7 gives 1.08 x 0.697 = 0.753, so
    // doubling the level raises the output by about 1.4.
    const float g = env > 0.35f ? 1.08f * std::pow(env / 0.35f, -0.52f) : 1.08f;

    s[0] = int16_t(soft_limit((outl * g * mix + (1.0f - mix) * x[0]) * 32768.0f));
    s[1] = int16_t(soft_limit(((1.0f - mix) * x[1] + g * outr * mix) * 32768.0f));

    // Once a fade-out ends the filters stop here, not at the end of the block,
    // so their state does not depend on how the stream is cut into blocks.
    if (!enabled && mix <= 0.0f) {
      // Starts at the next frame, as this one is already written: if the fade ends at f = 100 of
      // 814, 713 frames remain.
      plain(s + 2, frames - f - 1, gain);
      return;
    }
  }
}
