// The rising enemy climbing: from deep (the step at its -2048 floor), near
// the plane (pos_z 0: the step -160 takes it below and it is the
// interpreter's, so kept out), drawn in depth at the line -183 (kept) or
// -184 (freed) or anywhere, struck or not.
#include "tests/game/twins/zoomed_layer_cases.h"

TWIN_CASES(09AE1E, 300) {
  using namespace zoomed_layer_cases;
  uint32_t rec = riser(c, rng);
  depth_list::list(c, rng);
  uint32_t camera = uint32_t(rng.range(-0x100000, 0x100000));
  c.ram32(ZL_CAMERA_X, camera);
  // Depths whose step leaves them at or above 0: 10240 and beyond, or
  // 131072 where the step is -2048.
  static constexpr int32_t DEPTHS[] = {131072, 131072 + 64, 10400, 10560, 0x7F0000, 142000};
  int32_t z = rng.one_in(2) ? rng.pick(DEPTHS) : rng.range(10400, 0x400000);
  int32_t vz = std::max<int32_t>((-10240 - z) >> 6, -2048);
  if (z + vz < 0) z = 131072;
  vz = std::max<int32_t>((-10240 - z) >> 6, -2048);
  c.ram32(rec + OBJ_POS_Z, uint32_t(z));
  int16_t d = depth_list::divisor(uint32_t(z + vz));
  depth_list::zoom_bytes(c, rng, d);
  int16_t sy = line(rng, {-183, -184, 0});
  int32_t vy = int32_t(rng.range(-0x400, 0x400));
  c.ram32(rec + OBJ_VEL_Y, uint32_t(vy));
  c.ram32(rec + OBJ_POS_Y, uint32_t(sy * d + int32_t(rng.below(uint32_t(d))) - vy));
  c.ram32(rec + OBJ_POS_X, camera + uint32_t(rng.range(-100, 100) * d));
  uint8_t row = 0;
  if (d > 0 && d < DEPTH_ZOOM_BYTES)
    for (auto [addr, b] : c.rom)
      if (addr == DEPTH_ZOOM_TABLE + uint32_t(d)) row = b;
  lasers(c, rng, rec, Point{0, sy}, row, 4, true);
  laser_proof(c, rng, rec);
  c.d[4] &= 0xFFFF00FF;
}
