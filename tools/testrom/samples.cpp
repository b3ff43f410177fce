/*
 * Overwrites banks 1 and 2 with a ramp and a decaying sine, so it must run after tr_make_samples,
 * which fills the whole 8 MB.
 */
#include "tools/testrom/samples.h"

#include <cmath>
#include <numbers>

#include "tools/testrom/sound_map.h"

namespace {

constexpr uint32_t kBankSamples = 0x100000;

void put(uint8_t *region6, unsigned bank, uint32_t n, int v) {
  region6[(bank << 21) + 2 * n] = static_cast<uint8_t>(static_cast<int8_t>(v));
}

}  // namespace

void tr_make_sound_samples(uint8_t *region6) {
  for (uint32_t n = 0; n < kBankSamples; n++) {
    // Rises from -128 at n = 0 to 127 at n = 255, then restarts.
    put(region6, TR_RAMP_BANK, n, static_cast<int>(n % TR_RAMP_PERIOD) - 128);
    int shot = 0;
    if (n < TR_ONESHOT_LENGTH) {
      double decay = 1.0 - static_cast<double>(n) / TR_ONESHOT_LENGTH;
      shot = static_cast<int>(std::lround(100 * decay * std::sin(2 * std::numbers::pi * n / 32.0)));
    }
    // Also written past the one-shot's end, where zeros replace the earlier sine.
    put(region6, TR_ONESHOT_BANK, n, shot);
  }
}
