/*
 * Turns environment variables into settings, with defaults for absent ones; the sprite lag and
 * audio target also fall back when their value is unusable.
 */
#include "frontend/environment.h"

#include <cmath>
#include <cstdlib>

#include "frontend/text_number.h"
#include "frontend/video_view.h"

bool env_set(const char *name) { return std::getenv(name) != nullptr; }

int env_int(const char *name, int fallback) {
  const char *v = std::getenv(name);
  return v ? text_to_int(v) : fallback;
}

int sprite_lag() {
  int lag = env_int("TVN_SPRLAG", kDefaultSpriteLag);
  // A lag outside the history yields the default, not the nearest limit.
  return lag >= 0 && lag < kSpriteHistoryFrames ? lag : kDefaultSpriteLag;
}

double audio_target_ms() {
  constexpr double kDefault = 80;
  const char *v = std::getenv("TVN_AUDIO_TARGET_MS");
  if (!v) return kDefault;
  // Text without a number parses as 0 and so fails the test below.
  double ms = std::strtod(v, nullptr);
  // The rate control divides by the target.
  return std::isfinite(ms) && ms > 0 ? ms : kDefault;
}
