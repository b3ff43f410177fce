// The self-removing sprite: projections anywhere (refused ones among them:
// behind the camera, an overflowing division, a full list), and at depth
// 0 on the edges where it stays or goes: x 120 / 121 and y 168 / 169 on
// both sides.
#include "tests/game/twins/depth_list.h"
#include "tests/game/twins/entries_cases.h"

TWIN_CASES(068D1E, 300) {
  uint32_t rec = entries_cases::record(c, rng);
  if (rng.one_in(3)) {
    depth_list::list_with_room(c, rng);
    uint32_t camera = rng.next();
    c.ram32(CAMERA_X, camera);
    c.d[2] = rng.below(256);  // divisor 256
    depth_list::zoom_bytes(c, rng, 256);
    static constexpr int32_t XS[] = {120, 121, -120, -121, 0};
    static constexpr int32_t YS[] = {168, 169, -168, -169, 0};
    int32_t x = rng.one_in(2) ? rng.pick(XS) : rng.range(-130, 130);
    int32_t y = rng.one_in(2) ? rng.pick(YS) : rng.range(-180, 180);
    c.d[0] = camera + uint32_t(x * 256 + rng.range(x < 0 ? -255 : 0, x < 0 ? 0 : 255));
    c.d[1] = uint32_t(y * 256 + rng.range(y < 0 ? -255 : 0, y < 0 ? 0 : 255));
    c.sr = uint16_t(0x2700 | rng.below(32));
  } else {
    depth_list::object_in_depth(c, rng, true);
  }
  for (uint32_t i = 0; i < 3; i++) c.ram32(rec + OBJ_POS_X + 4 * i, c.d[i]);
  c.ram16(rec + OBJ_SPRITE_ATTR, uint16_t(rng.next()));
  c.ram8(rec + LEAVER_FRAME, uint8_t(rng.next()));
  c.ram16(rec, uint16_t(rng.range(1, 0xFFFF)));
}
