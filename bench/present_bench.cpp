// Timings of the presentation pieces that run every frame: the HD upscaler on
// a 320 x 224 frame and the audio remaster on one frame's block of audio.
#include "frontend/audio_remaster.h"
#include "frontend/hd_upscale.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <thread>
#include <vector>

namespace {

constexpr int kW = 320, kH = 224;
using Frame = std::vector<uint32_t>;

uint32_t rgb(int r, int g, int b) { return uint32_t(r) << 24 | uint32_t(g) << 16 | uint32_t(b) << 8 | 0xFF; }

// Like a frame of a scrolling shooter: a banded sky, a tiled ground, sprites
// with outlines, a text row and scattered stars.
Frame game_frame() {
  std::mt19937 rng(1);
  Frame f(kW * kH);
  auto put = [&](int x, int y, uint32_t c) {
    if (x >= 0 && x < kW && y >= 0 && y < kH) f[size_t(y) * kW + x] = c;
  };
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) f[size_t(y) * kW + x] = rgb(16, 24 + (y / 8) * 6, 64 + (y / 8) * 5);
  const uint32_t ground[4] = {rgb(60, 80, 40), rgb(70, 96, 48), rgb(90, 80, 60), rgb(40, 56, 30)};
  for (int y = 150; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const int tile = (x / 16 * 7 + y / 16 * 3) % 4;
      put(x, y, ((x % 16) + (y % 16)) % 13 == 0 ? ground[(tile + 1) % 4] : ground[tile]);
    }
  for (int k = 0; k < 60; ++k) put(int(rng() % kW), int(rng() % 150), rgb(255, 255, 255));
  for (int s = 0; s < 30; ++s) {
    const int cx = int(rng() % kW), cy = int(rng() % kH), rx = 4 + int(rng() % 12), ry = 3 + int(rng() % 8);
    const uint32_t body = rgb(int(rng() % 256), int(rng() % 256), int(rng() % 256));
    for (int y = -ry - 1; y <= ry + 1; ++y)
      for (int x = -rx - 1; x <= rx + 1; ++x) {
        const double d = double(x * x) / (rx * rx) + double(y * y) / (ry * ry);
        if (d <= 1.0) put(cx + x, cy + y, (x + y) % 5 == 0 ? rgb(250, 220, 60) : body);
        else if (d <= 1.45) put(cx + x, cy + y, rgb(0, 0, 0));
      }
  }
  for (int ch = 0; ch < 30; ++ch) {
    const uint32_t glyph = rng();
    for (int y = 0; y < 7; ++y)
      for (int x = 0; x < 5; ++x)
        if (glyph >> ((y * 5 + x) % 32) & 1) put(8 + ch * 8 + x, 4 + y, rgb(255, 255, 255));
  }
  return f;
}

// Every pixel different from its neighbours: every corner of every pixel is
// evaluated in full.
Frame noise_frame() {
  std::mt19937 rng(2);
  Frame f(kW * kH);
  for (uint32_t &p : f) p = rng() | 0xFF;
  return f;
}

struct Timing {
  double mean_ms, best_ms;
};

Timing time_runs(int runs, const std::function<void()> &fn) {
  fn();  // warm-up
  double sum = 0, best = 1e30;
  for (int i = 0; i < runs; ++i) {
    const auto t0 = std::chrono::steady_clock::now();
    fn();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    sum += ms;
    best = std::min(best, ms);
  }
  return {sum / runs, best};
}

void bench_upscaler() {
  const int all = int(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
  const struct {
    const char *name;
    Frame src;
  } frames[] = {{"game-like", game_frame()}, {"noise (worst case)", noise_frame()}};
  std::printf("tvn_hd_upscale, 320x224 source (ms per frame, mean / best of 100):\n");
  for (const auto &fr : frames) {
    for (int s = 2; s <= 4; ++s) {
      Frame dst(size_t(kW * s) * kH * s);
      for (int threads : {1, all}) {
        const Timing t = time_runs(100, [&] {
          tvn_hd::hd_upscale_on(fr.src.data(), kW, kH, dst.data(), s, threads);
        });
        std::printf("  %-18s %dx  %d thread%s  %7.3f / %7.3f\n", fr.name, s, threads, threads == 1 ? " " : "s",
                    t.mean_ms, t.best_ms);
      }
    }
  }
}

void bench_remaster() {
  constexpr size_t kBlock = 815;  // frames in one emulated frame's audio block
  constexpr float kGain = 15.848932f;  // +24 dB, the most the settings allow
  std::mt19937 rng(3);
  std::vector<int16_t> loud(2 * kBlock * 64);
  for (size_t i = 0; i < loud.size(); ++i)
    loud[i] = int16_t(12000 * std::sin(double(i / 2) * 0.05) + int(rng() % 16000) - 8000);
  std::vector<int16_t> block(2 * kBlock);
  AudioRemaster r(48000);
  size_t at = 0;
  auto next_loud = [&] {
    std::copy_n(loud.begin() + 2 * kBlock * (at++ % 64), 2 * kBlock, block.begin());
    r.process(block.data(), kBlock, true, kGain);
  };
  auto next_silent = [&] {
    std::fill(block.begin(), block.end(), 0);
    r.process(block.data(), kBlock, true, kGain);
  };

  std::printf("AudioRemaster::process, 815-frame block (ms):\n");
  const Timing l = time_runs(2000, next_loud);
  std::printf("  loud                          mean %7.4f, best %7.4f\n", l.mean_ms, l.best_ms);
  // The whole tail, through the seconds in which the reverb's state would be
  // subnormal if it were not flushed.
  double sum = 0, worst = 0;
  constexpr int kTailBlocks = 900;  // 15 s
  for (int i = 0; i < kTailBlocks; ++i) {
    const auto t0 = std::chrono::steady_clock::now();
    next_silent();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    sum += ms;
    worst = std::max(worst, ms);
  }
  std::printf("  silent, 15 s after loud       mean %7.4f, worst %7.4f\n", sum / kTailBlocks, worst);
}

}  // namespace

int main() {
  bench_upscaler();
  bench_remaster();
  return 0;
}
