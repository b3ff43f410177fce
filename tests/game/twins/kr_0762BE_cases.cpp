// Easing toward an aim: aims about both limits (the worked +128 = 0x400),
// gaps about 0x10001F and far either way, velocities of both signs near
// the wanted value and far from it.
#include "tests/game/twins/charge_gun.h"

TWIN_CASES(0762BE, 300) {
  const uint32_t r = charge_gun::record(c, rng);
  static constexpr int32_t AIMS[] = {0x400, -0x200, -0x201, -0x1FF, 0x1FF, 0x200, 0x201, 0, -1, 0x7FFFFF, -0x800000};
  const int32_t aim_word = rng.one_in(2) ? rng.pick(AIMS) : rng.range(-0x300, 0x300);
  c.ram32(r + 128, uint32_t(aim_word));
  int32_t aim = int32_t((uint32_t(aim_word) << 8) + 0x8000u);  // wrapping as the 68k sum does
  aim = aim < -0x18000 ? -0x18000 : aim > 0x28000 ? 0x28000 : aim;
  int32_t pos;
  switch (rng.below(4)) {
    case 0: pos = aim - 0x10001F + rng.range(-2, 2); break;
    case 1: pos = aim - rng.range(-0x200000, 0x200000); break;
    case 2: pos = aim + rng.range(0x100000, 0x300000); break;
    default: pos = rng.range(-0x400000, 0x400000); break;
  }
  c.ram32(r + 100, uint32_t(pos));
  const int32_t gap = aim - pos;
  int32_t wanted = gap > 0x10001F ? 0x8000 : (gap >> 5) < -0x8000 ? -0x8000 : gap >> 5;
  int32_t v;
  switch (rng.below(4)) {
    case 0: v = wanted + rng.range(-40, 40); break;
    case 1: v = rng.range(-0x10000, 0x10000); break;
    case 2: v = -wanted + rng.range(-8, 8); break;
    default: v = rng.range(-0x100, 0x100); break;
  }
  c.ram32(r + 104, uint32_t(v));
}
