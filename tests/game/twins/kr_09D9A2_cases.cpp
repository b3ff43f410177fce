// Falling debris: drawn at screen y 224 and -224 (kept), 225 and -225
// (freed) or anywhere, refused by a full list (freed), any zoom word.
#include "tests/game/twins/depth_list.h"
#include "tests/game/twins/zoomed_layer_cases.h"

TWIN_CASES(09D9A2, 300) {
  using namespace zoomed_layer_cases;
  uint32_t rec = pools::record_in_a4(c, rng, pools::EFFECT_POOL);
  uint32_t camera = depth_list::emitter(c, rng);
  uint32_t z = depth_list::depth(rng);
  int16_t d = depth_list::divisor(z);
  c.ram32(rec + OBJ_POS_Z, z);
  int32_t scroll = rng.range(-0x400, 0x400);
  c.ram32(ZL_SCROLL_DY, uint32_t(scroll));
  int32_t sy = line(rng, {224, 225, -224, -225, 0});
  int32_t y = d > 0 ? sy * d + int32_t(rng.below(uint32_t(d))) : int32_t(rng.next());
  c.ram32(rec + OBJ_POS_Y, uint32_t(y - scroll));
  c.ram32(rec + OBJ_POS_X, camera + depth_list::dividend(rng, d));
  c.ram16(rec + OBJ_SPRITE_ATTR, uint16_t(rng.next()));
  c.ram16(rec + FD_ZOOM, uint16_t(rng.next()));
}
