#include "frontend/audio_remaster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <vector>

namespace {

using Samples = std::vector<int16_t>;  // interleaved stereo
constexpr double kPi = 3.14159265358979323846;

std::unique_ptr<AudioRemaster> fresh(int rate = 48000) { return std::make_unique<AudioRemaster>(rate); }

// Fully faded in, with every filter still at rest: silence leaves all state at zero.
std::unique_ptr<AudioRemaster> faded_in() {
  auto r = fresh();
  Samples silence(2 * 1000, 0);
  r->process(silence.data(), 1000, true, 1.0f);
  return r;
}

// Two tones and some noise, different on each side, within +-amp.
Samples music(size_t frames, double amp, uint32_t seed = 1) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> noise(-0.1, 0.1);
  Samples s(2 * frames);
  for (size_t i = 0; i < frames; ++i) {
    const double t = double(i) / 48000.0;
    s[2 * i] = int16_t(amp * (0.5 * std::sin(2 * kPi * 110 * t) + 0.4 * std::sin(2 * kPi * 2900 * t) + noise(rng)));
    s[2 * i + 1] = int16_t(amp * (0.6 * std::sin(2 * kPi * 230 * t + 1) + 0.3 * std::sin(2 * kPi * 7100 * t) + noise(rng)));
  }
  return s;
}

Samples processed(AudioRemaster &r, Samples s, bool enabled, float gain = 1.0f) {
  r.process(s.data(), s.size() / 2, enabled, gain);
  return s;
}

Samples slice(const Samples &s, size_t first_frame, size_t frames) {
  return Samples(s.begin() + 2 * first_frame, s.begin() + 2 * (first_frame + frames));
}

}  // namespace

TEST(AudioRemaster, SoftLimit) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float x;
    int out;
  };
  const Case cases[] = {
      {0, 0},           {1.4f, 1},         {2.5f, 2},           {3.5f, 4},        {-2.5f, -2},
      {27851, 27851},   {27852, 27852},    {-27852, -27852},    {32767, 31595},   {-32767, -31595},
      {40000, 32697},   {-40000, -32697},  {1e9f, 32767},       {-1e9f, -32767},  {inf, 32767},
      {-inf, -32767},   {std::numeric_limits<float>::quiet_NaN(), 0},
  };
  for (const Case &c : cases) EXPECT_EQ(AudioRemaster::soft_limit(c.x), c.out) << c.x;

  // Continuous and rising through the knee.
  int prev = AudioRemaster::soft_limit(27000.0f);
  for (float x = 27000.5f; x < 29000.0f; x += 0.5f) {
    const int y = AudioRemaster::soft_limit(x);
    ASSERT_TRUE(y == prev || y == prev + 1) << x;
    prev = y;
  }
}

TEST(AudioRemaster, PlainPathIsGainAndLimitOnly) {
  struct Case {
    int16_t in;
    float gain;
    int16_t out;
  };
  const Case cases[] = {
      {12345, 1, 12345}, {-12345, 1, -12345}, {27852, 1, 27852}, {32767, 1, 31595},
      {10000, 4, 32697}, {32767, 2, 32767},   {-32768, 2, -32767}, {1000, 0.5f, 500},
      {3, 0.5f, 2},      {5, 0.5f, 2},        {-3, 0.5f, -2},    {0, 4, 0},
  };
  auto r = fresh();
  for (const Case &c : cases) {
    int16_t frame[2] = {c.in, int16_t(-c.in / 2)};
    r->process(frame, 1, false, c.gain);
    EXPECT_EQ(frame[0], c.out) << c.in << " x " << c.gain;
    EXPECT_EQ(frame[1], AudioRemaster::soft_limit(float(int16_t(-c.in / 2)) * c.gain));
  }
  EXPECT_EQ(r->mix, 0.0f);
}

// The plain path neither runs nor clears the filters: switching back on picks
// up exactly where the fade-out left them.
TEST(AudioRemaster, PlainPathKeepsTheRemastersState) {
  const Samples a = music(4800, 9000, 1), b = music(4800, 9000, 2), noise = music(9600, 30000, 3);
  Samples with_plain, without;
  for (bool plain_between : {true, false}) {
    auto r = fresh();
    processed(*r, a, true);
    processed(*r, b, false);  // fades out fully
    ASSERT_EQ(r->mix, 0.0f);
    if (plain_between) processed(*r, noise, false);
    (plain_between ? with_plain : without) = processed(*r, a, true);
  }
  EXPECT_EQ(with_plain, without);
}

TEST(AudioRemaster, OutputDoesNotDependOnBlockSizes) {
  const Samples in = music(48000, 20000);
  // Enabled, then off long enough to finish the fade, then on again.
  const struct {
    size_t first, frames;
    bool enabled;
  } segments[] = {{0, 20000, true}, {20000, 10000, false}, {30000, 18000, true}};

  auto whole = fresh();
  Samples expect;
  for (const auto &seg : segments) {
    const Samples part = processed(*whole, slice(in, seg.first, seg.frames), seg.enabled, 3.0f);
    expect.insert(expect.end(), part.begin(), part.end());
  }

  std::mt19937 rng(11);
  auto pieces = fresh();
  Samples got = in;
  for (const auto &seg : segments) {
    for (size_t f = seg.first; f < seg.first + seg.frames;) {
      const size_t n = std::min<size_t>(1 + rng() % 2000, seg.first + seg.frames - f);
      pieces->process(got.data() + 2 * f, n, seg.enabled, 3.0f);
      f += n;
    }
  }
  EXPECT_EQ(got, expect);
}

// The fade runs over 960 frames at 48 kHz: frame k of a fade-in is (k + 1) / 960
// remastered. The fully remastered reference runs the same filters on the same
// input, already at full mix.
TEST(AudioRemaster, CrossFadeTiming) {
  const Samples in = music(2000, 8000);  // below the limiter's knee: the plain path is the input
  auto fading = fresh();
  auto full = faded_in();

  for (bool enabling : {true, false}) {
    const Samples got = processed(*fading, in, enabling);
    const Samples wet = processed(*full, in, true);
    for (size_t k = 0; k < 2000; ++k) {
      const double m = std::clamp(double(k + 1) / 960.0, 0.0, 1.0);
      const double share = enabling ? m : 1.0 - m;
      for (int ch = 0; ch < 2; ++ch) {
        const size_t i = 2 * k + ch;
        const double expect = share * wet[i] + (1.0 - share) * in[i];
        ASSERT_NEAR(got[i], expect, 1.0) << (enabling ? "fade-in" : "fade-out") << " frame " << k;
        if (k > 960) {
          ASSERT_EQ(got[i], enabling ? wet[i] : in[i]) << "frame " << k;
        }
      }
    }
  }
  EXPECT_EQ(fading->mix, 0.0f);
}

namespace {

// Gain in dB of a section for a sine at freq: one second to settle, then the
// RMS over one second, a whole number of periods.
double gain_db(AudioRemaster::Biquad f, double freq) {
  double sum = 0;
  for (int i = 0; i < 96000; ++i) {
    const float y = f.step(float(std::sin(2 * kPi * freq * i / 48000.0)));
    if (i >= 48000) sum += double(y) * y;
  }
  return 20 * std::log10(std::sqrt(2 * sum / 48000));
}

}  // namespace

TEST(AudioRemaster, FilterResponses) {
  const auto r = fresh();
  struct Case {
    const char *name;
    const AudioRemaster::Biquad &f;
    double freq, db, tol;
  };
  const Case cases[] = {
      {"low shelf", r->low_shelf[0], 10, 3.5, 0.1},
      {"low shelf", r->low_shelf[1], 85, 1.75, 0.03},
      {"low shelf", r->low_shelf[0], 2000, 0.0, 0.05},
      {"mid cut", r->mid_cut[1], 20, 0.0, 0.05},
      {"mid cut", r->mid_cut[0], 480, -1.2, 0.03},
      {"mid cut", r->mid_cut[1], 12000, 0.0, 0.05},
      {"high shelf", r->high_shelf[0], 100, 0.0, 0.05},
      {"high shelf", r->high_shelf[1], 6200, 2.1, 0.03},
      {"high shelf", r->high_shelf[0], 22000, 4.2, 0.25},
      {"exciter high-pass", r->exciter_hp[1], 360, -40.0, 0.5},
      {"exciter high-pass", r->exciter_hp[0], 3600, -3.01, 0.03},
      {"exciter high-pass", r->exciter_hp[1], 20000, 0.0, 0.25},
      {"side high-pass", r->side_hp, 15, -40.0, 0.5},
      {"side high-pass", r->side_hp, 150, -3.01, 0.03},
      {"side high-pass", r->side_hp, 3000, 0.0, 0.05},
  };
  for (const Case &c : cases) EXPECT_NEAR(gain_db(c.f, c.freq), c.db, c.tol) << c.name << " at " << c.freq << " Hz";

  // A constant input is gone from the DC blocker's output within a second.
  auto dc = fresh();
  processed(*dc, Samples(2 * 48000, 10000), true);
  EXPECT_NEAR(dc->dc_y[0], 0.0f, 1e-6f);
  EXPECT_NEAR(dc->dc_y[1], 0.0f, 1e-6f);
}

TEST(AudioRemaster, RateAndReverbDelays) {
  struct Case {
    int rate, fs;
    int comb_first, comb_last, allpass_first, allpass_last;
  };
  const Case cases[] = {
      {48000, 48000, 1217, 1648, 241, 540},
      {8000, 48000, 1217, 1648, 241, 540},
      {96000, 96000, 2047, 2047, 482, 639},
      {11025, 11025, 279, 378, 55, 124},
  };
  for (const Case &c : cases) {
    const auto r = fresh(c.rate);
    EXPECT_EQ(r->sample_rate, c.fs) << c.rate;
    EXPECT_EQ(r->comb[0][0].size, c.comb_first) << c.rate;
    EXPECT_EQ(r->comb[1][3].size, c.comb_last) << c.rate;
    EXPECT_EQ(r->allpass[0][0].size, c.allpass_first) << c.rate;
    EXPECT_EQ(r->allpass[1][1].size, c.allpass_last) << c.rate;
    EXPECT_NEAR(r->mix_step * 0.02f * float(c.fs), 1.0f, 1e-6f) << c.rate;
  }
}

// The compressor's envelope rises within milliseconds and falls over about 120 ms.
TEST(AudioRemaster, EnvelopeAttackAndRelease) {
  auto r = faded_in();
  Samples tone(2 * 4800);
  for (size_t i = 0; i < tone.size(); ++i) tone[i] = int16_t(16000 * std::sin(2 * kPi * 1000 * double(i / 2) / 48000));
  processed(*r, slice(tone, 0, 480), true);  // 10 ms
  const float after_10ms = r->env;
  processed(*r, slice(tone, 480, 4320), true);
  const float loud = r->env;
  EXPECT_GT(after_10ms, 0.4f * loud);
  EXPECT_GT(loud, 0.35f) << "loud enough to be compressed";

  processed(*r, Samples(2 * 5760, 0), true);  // 120 ms
  EXPECT_NEAR(r->env / loud, std::exp(-1.0f), 0.08f);
}

// One loud click, then silence: the tail rings down, never grows, ends in true
// silence, and the two reverb banks make it differ between the sides.
TEST(AudioRemaster, ImpulseTailDecays) {
  auto r = faded_in();
  Samples out(2 * 48000 * 4, 0);
  out[0] = out[1] = 20000;
  for (size_t f = 0; f < out.size() / 2; f += 815) r->process(out.data() + 2 * f, std::min<size_t>(815, out.size() / 2 - f), true, 1.0f);

  constexpr size_t kWindow = 12000;  // frames
  double prev_energy = std::numeric_limits<double>::infinity();
  bool sides_differ = false;
  for (size_t w = 1; w < out.size() / 2 / kWindow; ++w) {
    double energy = 0;
    for (size_t i = 2 * w * kWindow; i < 2 * (w + 1) * kWindow; i += 2) {
      energy += double(out[i]) * out[i] + double(out[i + 1]) * out[i + 1];
      sides_differ |= out[i] != out[i + 1];
    }
    EXPECT_LE(energy, prev_energy) << "window " << w;
    prev_energy = energy;
  }
  EXPECT_EQ(prev_energy, 0.0) << "the last quarter second is silent";
  EXPECT_TRUE(sides_differ);
  EXPECT_LT(r->env, 1e-10f) << "the envelope settles";
}

TEST(AudioRemaster, LoudNoiseStaysInRangeAndFinite) {
  std::mt19937 rng(5);
  auto r = fresh();
  Samples block(2 * 2000);
  bool enabled = true;
  for (int pass = 0; pass < 120; ++pass) {
    const size_t n = 1 + rng() % 2000;
    for (size_t i = 0; i < 2 * n; ++i) {
      // Full-scale noise, with stretches of a full-scale square wave.
      block[i] = pass % 7 == 3 ? int16_t((i / 200) % 2 ? 32767 : -32768) : int16_t(rng());
    }
    if (pass % 9 == 0) enabled = !enabled;
    r->process(block.data(), n, enabled, 15.848932f);  // +24 dB
    for (size_t i = 0; i < 2 * n; ++i) ASSERT_GE(block[i], -32767) << "pass " << pass;
    ASSERT_TRUE(std::isfinite(r->env) && std::isfinite(r->dc_y[0]) && std::isfinite(r->dc_y[1]));
    ASSERT_TRUE(r->mix >= 0.0f && r->mix <= 1.0f);
  }
}
