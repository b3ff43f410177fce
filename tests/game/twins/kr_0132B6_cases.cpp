// Camera follow: no player, either or both in the game, players inside and
// outside the window, goals at and beyond the stage limits, scales up and
// down and of both signs. Most cases put camera_x at a chosen distance
// from the goal: the snap at 64, the first step at 65, the steps' limits at
// a sixteenth of 63, 64, 384 and 385, and the same to the left.
#include <algorithm>

#include "tests/game/twins/camera_cases.h"

using namespace camera_cases;

namespace {

struct Follow {
  int32_t origin, divisor, multiplier;
  Limits limits;
  bool in_game[2];
  int32_t x[2];
};

int32_t clamp(const Follow &f, int32_t camera_x, int32_t x) {
  int32_t lo = camera_x - WINDOW, hi = camera_x + WINDOW;
  int32_t v = x <= lo ? lo : std::min(x, hi);
  return f.limits.hi < v ? f.limits.hi : f.limits.lo < v ? v : f.limits.lo;
}

// The goal the camera heads for from camera_x: only to aim the cases.
int32_t goal(const Follow &f, int32_t camera_x) {
  int32_t o = f.origin, t = o;
  if (f.in_game[0] && f.in_game[1]) {
    int32_t a = clamp(f, camera_x, f.x[1]), b = clamp(f, camera_x, f.x[0]);
    int32_t e = a + ((b - a) >> 1) - o;
    t = o + e + (e >> 2);
  } else if (f.in_game[0] || f.in_game[1]) {
    int32_t e = clamp(f, camera_x, f.x[f.in_game[0] ? 0 : 1]) - o;
    t = o + e + (e >> 3);
  }
  if (f.limits.hi < t)
    t = f.limits.hi;
  else if (t <= f.limits.lo)
    t = f.limits.lo;
  int32_t product = int32_t(uint32_t(t - o) * uint32_t(f.multiplier));
  return o + product / f.divisor - 128;
}

}  // namespace

TWIN_CASES(0132B6, 300) {
  static constexpr int32_t SCALES[] = {1, 1, 2, 3, 4, 256, -1, -3};
  static constexpr int32_t DISTANCES[] = {0,     1,     -1,    64,    -64,    65,    -65,   1023, 1024,
                                          1039,  6159,  6160,  6161,  -1008,  -1009, -1024, -6144, -6160,
                                          -6161, -6176, 20000, -20000};
  Follow f;
  int32_t camera_x = int32_t(world(rng));
  f.origin = camera_x + rng.range(-0x10000, 0x10000);
  f.divisor = rng.one_in(2) ? rng.pick(SCALES) : rng.range(1, 512);
  f.multiplier = rng.one_in(2) ? rng.pick(SCALES) : rng.range(1, 512);
  f.limits = limits(c, rng, camera_x);
  for (int p = 0; p < 2; p++) {
    f.in_game[p] = !rng.one_in(3);
    f.x[p] = window_x(rng, camera_x, f.limits.lo, f.limits.hi);
  }
  // Aimed: camera_x moved to the chosen distance from the goal, which the
  // move itself shifts only through the window clamp.
  if (!rng.one_in(4)) {
    int32_t distance = rng.pick(DISTANCES);
    for (int i = 0; i < 2; i++) camera_x = goal(f, camera_x) - distance;
  }
  c.ram32(CAMERA_X, uint32_t(camera_x));
  c.ram32(CAMERA_X_ORIGIN, uint32_t(f.origin));
  c.ram32(FOLLOW_DIVISOR, uint32_t(f.divisor));
  c.ram32(FOLLOW_MULTIPLIER, uint32_t(f.multiplier));
  c.ram8(IN_GAME_1, uint8_t(f.in_game[0] ? rng.range(1, 255) : 0));
  c.ram8(IN_GAME_2, uint8_t(f.in_game[1] ? rng.range(1, 255) : 0));
  c.ram32(PLAYER_1_X, uint32_t(f.x[0]));
  c.ram32(PLAYER_2_X, uint32_t(f.x[1]));
  c.sr = uint16_t(0x2700 | rng.below(32));
}
