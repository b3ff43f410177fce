// Per-frame limits without a shot due: x at and around both camera window
// edges and the stage limits (inside and outside the window), the record
// idle while no_lock is set, the fire button pressed or held only where no
// shot follows (a wait running, repeat mode without a burst).
#include "tests/game/twins/ship.h"

TWIN_CASES(025DF0, 300) {
  static constexpr int32_t EDGE[] = {-1, 0, 1};
  bool second;
  uint32_t a4 = ship::pick_player(c, rng, second);
  c.ram8(a4 + PL_NO_LOCK, rng.one_in(8) ? uint8_t(1 + rng.below(255)) : 0);
  int32_t camera = rng.range(-0x100000, 0x100000);
  c.ram32(PL_CAMERA_X, uint32_t(camera));
  int32_t lo = camera - 0x6600 - rng.range(-0x2000, 0x3000), hi = camera + 0x6600 + rng.range(-0x2000, 0x3000);
  if (rng.one_in(6)) std::swap(lo, hi);  // limits crossed: the minimum wins
  c.ram32(PL_X_MIN, uint32_t(lo));
  c.ram32(PL_X_MAX, uint32_t(hi));
  int32_t x;
  switch (rng.below(6)) {
    case 0: x = camera - 0x6600 + rng.pick(EDGE); break;
    case 1: x = camera + 0x6600 + rng.pick(EDGE); break;
    case 2: x = lo + rng.pick(EDGE); break;
    case 3: x = hi + rng.pick(EDGE); break;
    default: x = camera + rng.range(-0x9000, 0x9000); break;
  }
  c.ram32(a4 + PLAYER_POS_X, uint32_t(x));
  c.ram32(a4 + PLAYER_POS_Y, uint32_t(rng.range(-0x10000, 0x10000)));
  c.ram8(a4 + PL_HIT_FLAG, uint8_t(rng.next()));
  ship::input_hold(c, rng, 6);
  ship::inputs(c, rng);
  bool in_play = rng.one_in(2);
  uint8_t option = rng.one_in(2) ? 0 : uint8_t(rng.next());
  c.ram8(PL_GAME_FLAGS, uint8_t((rng.next() & 0x7F) | (in_play ? 0x80 : 0)));
  c.ram8(PL_REPEAT_FIRE, option);
  uint8_t wait = rng.one_in(2) ? 0 : uint8_t(1 + rng.below(255));
  uint8_t burst = rng.one_in(2) ? 0 : uint8_t(1 + rng.below(255));
  uint32_t now = PL_INPUT_NOW_1 + (second ? 2 : 0), pressed = PL_INPUT_NEW_1 + (second ? 1 : 0);
  uint8_t now_bits = uint8_t(rng.next()), new_bits = uint8_t(rng.next());
  if (in_play && !option) {
    new_bits |= 0x10;
  } else if (!wait) {
    burst = 0;
    new_bits |= 0x10;
    now_bits |= 0x10;
  }
  c.ram8(now, now_bits);
  c.ram8(pressed, new_bits);
  c.ram8(a4 + PL_FIRE_WAIT, wait);
  c.ram8(a4 + PL_FIRE_BURST, burst);
}
