// Falling debris set-up: any depth word (its divisor negative, 0, small or
// large), then the first frame of the piece.
#include "tests/game/twins/depth_list.h"
#include "tests/game/twins/zoomed_layer_cases.h"

TWIN_CASES(09D982, 200) {
  uint32_t rec = pools::record_in_a4(c, rng, pools::EFFECT_POOL);
  depth_list::emitter(c, rng);
  uint32_t z = depth_list::depth(rng);
  c.ram32(rec + OBJ_POS_Z, z);
  c.ram32(rec + OBJ_POS_X, rng.next());
  c.ram16(rec + FD_ZOOM, uint16_t(rng.next()));
  c.ram32(ZL_SCROLL_DY, uint32_t(rng.range(-0x400, 0x400)));
}
