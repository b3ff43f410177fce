// Muzzle glow: the charge off; shots refused by either test (the hum
// stops); the count negative, 0 (only counted down), 1, 17..20 (the worked
// 18 and 19) or any; the frame counter at 9 and about it; any muzzle of
// the table; the glows projected with room in the depth list or not.
#include "tests/game/twins/charge_gun.h"
#include "tests/game/twins/depth_list.h"

TWIN_CASES(083042, 300) {
  const uint32_t g = charge_gun::record(c, rng);
  c.ram8(g + CG_OFF, rng.one_in(8) ? uint8_t(rng.range(1, 255)) : 0);
  charge_gun::shots(c, rng, rng.one_in(5) ? 0 : 1);
  charge_gun::stop_sound(c, rng);
  charge_gun::muzzles(c, rng);
  for (uint32_t i = 0; i < 20; i++) c.rom16(CG_GLOW_FRAMES + 2 * i, uint16_t(rng.next()));

  const uint16_t n = uint16_t(rng.below(4));
  c.d[6] = (c.d[6] & 0xFFFF0000) | n;
  c.a[3] = g + CG_TABLE + 4 * n;
  static constexpr uint16_t COUNTS[] = {0, 1, 2, 17, 18, 19, 20, 21, 0x7FFF, 0x8000, 0xFFFF};
  c.ram16(c.a[3], rng.one_in(2) ? rng.pick(COUNTS) : uint16_t(rng.below(60)));
  c.ram16(c.a[3] + 2, uint16_t(rng.one_in(3) ? rng.range(8, 10) : rng.range(0, 10)));

  const uint32_t camera = depth_list::emitter(c, rng);
  const uint32_t z = depth_list::depth(rng);
  const int16_t d = depth_list::divisor(z);
  depth_list::zoom_bytes(c, rng, d);
  c.ram32(g + OBJ_POS_Z, z + 512);
  c.ram32(g + OBJ_POS_X, camera + depth_list::dividend(rng, d));
  c.ram32(g + OBJ_POS_Y, depth_list::dividend(rng, d));
}
