// "Studio Remaster": an optional post-processor for the board's stereo output.
// DC blocker, three-band tone shape, exciter on the highs, stereo widening
// above 150 Hz, a light comb/all-pass reverb, a peak compressor with make-up
// gain and a soft limiter, cross-faded with the plain signal over 20 ms.
//
// Single precision on samples scaled to -1..1. One instance per audio stream,
// used by one thread; no allocation after construction.
#pragma once

#include <cstdint>

struct AudioRemaster {
  // Coefficients normalised by a0; transposed direct form II.
  struct Biquad {
    float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    float z1 = 0, z2 = 0;
    float step(float x);
  };
  struct Comb {
    float buf[2048];
    int32_t size;  // delay in samples, at most 2047
    int32_t index;
    float feedback;
    float damp;
    float store;  // damping filter state
    void clear();
    float step(float v);
  };
  struct Allpass {
    float buf[640];
    int32_t size;  // at most 639
    int32_t index;
    float feedback;
    void clear();
    float step(float a);
  };

  // A rate of 8000 or less means 48,000.
  explicit AudioRemaster(int rate);

  void reset();
  void design_filters();

  // Audio EQ Cookbook sections with zero state.
  static Biquad make_low_shelf(float fs, float f0, float gain_db, float q);
  static Biquad make_high_shelf(float fs, float f0, float gain_db, float q);
  static Biquad make_peaking(float fs, float f0, float gain_db, float q);
  static Biquad make_highpass(float fs, float f0, float q);

  // x rounded to an integer, bent smoothly above 85 % of full scale so that it
  // never leaves -32767..32767.
  static int soft_limit(float x);

  // Processes `frames` interleaved stereo frames in place, applying `gain`
  // first on either path.
  void process(int16_t *samples, uint64_t frames, bool enabled, float gain);

  int32_t sample_rate;
  float mix;       // 0 plain .. 1 remastered
  float mix_step;  // change of mix per frame: a 20 ms fade
  float dc_x[2];
  float dc_y[2];
  Biquad low_shelf[2];
  Biquad mid_cut[2];
  Biquad high_shelf[2];
  Biquad exciter_hp[2];
  Biquad side_hp;
  Comb comb[2][4];        // bank 0 left, bank 1 right
  Allpass allpass[2][2];  // bank 0 left, bank 1 right
  float env;
  float attack;
  float release;
};
