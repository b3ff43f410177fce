// Placing a debris piece: no piece free, the first free anywhere; the
// random state (bytes of 0 and 255 among them) and the rotation word of
// the record; shift words of the destruction (1) and others; the piece's depth divisor at the edges (0,
// 1, 16 and 17 about the zoom division's overflow, 256, 2047 and 2048) or
// any, and its screen point on the screen's edges (120/121 across, 168/169
// down) or anywhere.
#include "tests/game/twins/zoomed_layer_cases.h"

TWIN_CASES(09C2A6, 300) {
  using namespace zoomed_layer_cases;
  uint32_t rec = pools::record_in_a4(c, rng, pools::ENEMY_POOL);
  pieces(c, rng, rec);
  for (int i = 2; i <= 4; i++) c.d[i] = shift(rng);
  // Random bytes of 0 and 255 give the offsets' ends, -32640 and +32640.
  static constexpr uint32_t ENDS[] = {0, 0xFFFFFFFF, 0x00FF00FF, 0xFF00FF00};
  uint32_t r = rng.one_in(4) ? rng.pick(ENDS) : rng.next();
  uint16_t turn = uint16_t(rng.one_in(4) ? 32 * rng.below(4) : rng.next());
  c.ram32(ZL_RNG, r);
  c.ram16(rec + OBJ_WORD_2, turn);
  uint32_t camera = rng.next();
  c.ram32(ZL_CAMERA_X, camera);
  // The offsets the piece will take, so that its depth and screen point
  // land where the case wants them.
  uint32_t r1 = ror(r, turn), r2 = ror(r1, 8);
  int32_t dx = scaled(int32_t(r1 & 0xFF00) - 32640, uint16_t(c.d[2]));
  int32_t dy = scaled(int32_t(r2 & 0xFF00) - 32640, uint16_t(c.d[3]));
  int32_t dz = scaled(int32_t((r2 >> 16 & 0xFF) << 8) - 32640, uint16_t(c.d[4]));
  static constexpr int16_t DIVISORS[] = {0, -1, 1, 15, 16, 17, 255, 256, 2047, 2048, 2049, 0x7FFF, -0x8000};
  int16_t v = rng.one_in(2) ? rng.pick(DIVISORS) : int16_t(rng.range(1, 3000));
  uint32_t z = uint32_t(int32_t(v) - 256) << 8 | rng.below(256);
  c.ram32(rec + OBJ_POS_Z, z - uint32_t(dz));
  int32_t d = v > 0 ? v : 1;
  static constexpr int SX[] = {-120, -121, 120, 121, 0}, SY[] = {-168, -169, 168, 169, 0};
  int sx = rng.one_in(2) ? rng.pick(SX) : rng.range(-200, 200), sy = rng.one_in(2) ? rng.pick(SY) : rng.range(-250, 250);
  uint32_t px = camera + uint32_t(sx * d + (sx < 0 ? -rng.range(0, d - 1) : rng.range(0, d - 1)));
  uint32_t py = uint32_t(sy * d + (sy < 0 ? -rng.range(0, d - 1) : rng.range(0, d - 1)));
  if (rng.one_in(8)) px = rng.next(), py = rng.next();
  c.ram32(rec + OBJ_POS_X, px - uint32_t(dx));
  c.ram32(rec + OBJ_POS_Y, py - uint32_t(dy));
}
