// The orbiting part: every angle (248..255 carry into the frame's high
// byte), the base point where the depth long >> 8 is 256 (flat) or 257
// (in depth) and anywhere, over the depth and flat lists with room or
// full.
#include "tests/game/twins/depth_list.h"
#include "tests/game/twins/emitter_cases.h"
#include "tests/game/twins/trig.h"
#include "tests/game/twins/type73.h"

TWIN_CASES(067CCC, 300) {
  uint32_t rec = pools::record_in_a4(c, rng, pools::ENEMY_POOL);
  trig::table(c, rng);
  depth_list::object_in_depth(c, rng, true);
  emitter_cases::list(c, rng, FLAT_LIST_G, FLAT_LIST_G_END);
  static constexpr uint8_t ANGLES[] = {0, 240, 247, 248, 255, 8, 64, 128};
  c.ram8(rec + ORB_ANGLE, rng.one_in(3) ? rng.pick(ANGLES) : uint8_t(rng.next()));
  c.ram32(rec + ORB_BASE_X, (c.d[0] << 8) + uint32_t(rng.range(-0x60000, 0x60000)));
  c.ram32(rec + ORB_BASE_Y, (c.d[1] << 8) + uint32_t(rng.range(-0x60000, 0x60000)));
  static constexpr uint32_t DEPTHS[] = {256, 257, 255, 0, 0xFFFFFFFF};
  uint32_t z = rng.one_in(3) ? rng.pick(DEPTHS) : c.d[2];
  c.ram32(rec + ORB_BASE_Z, (z << 8) | rng.below(256));
  if (z == 256 || z == 257 || z == 255) depth_list::zoom_bytes(c, rng, depth_list::divisor(z));
}
