// Effect object set-up: the puff (growth by the record's word +2) and the
// flash on frames of either parity (drawn or not), moving at any speed
// with the ground's scroll, over the depth list near full or not; the
// ground mark drawn on layer 3 at the line -247 (kept), -248 (freed) or
// anywhere.
#include "tests/game/twins/depth_list.h"
#include "tests/game/twins/zoomed_layer_cases.h"

TWIN_CASES(09CAB0, 300) {
  using namespace zoomed_layer_cases;
  uint32_t rec = pools::record_in_a4(c, rng, pools::EFFECT_POOL);
  uint8_t v = uint8_t(2 + rng.below(3));
  c.ram8(rec + ZL_VARIANT, v);
  c.ram16(rec + OBJ_WORD_2, uint16_t(rng.next()));
  static constexpr uint16_t PARITIES[] = {0, 1, 0, 1, 0x100, 0xFFFF};
  c.ram16(ZL_FRAME_PARITY, rng.pick(PARITIES));
  for (uint32_t f : {uint32_t(ZL_EFFECT_SIZE), uint32_t(ZL_EFFECT_GROWTH), uint32_t(OBJ_STATE)}) c.ram32(rec + f, rng.next());
  c.ram32(ZL_SCROLL_DY, uint32_t(rng.range(-0x400, 0x400)));
  if (v == 2) {
    int16_t s = layer(c, rng, false);
    c.ram32(rec + OBJ_POS_X, uint32_t(rng.range(-0x200000, 0x200000)));
    int32_t y = rng.range(-0x200000, 0x200000), origin = 0;
    c.ram32(rec + ZL_GROUND_Y, uint32_t(y));
    for (auto [addr, b] : c.ram)
      if (addr >= ZL_ORIGIN_Y && addr < ZL_ORIGIN_Y + 4) origin = int32_t(uint32_t(origin) << 8 | b);
    int32_t x = 0;
    for (auto [addr, b] : c.ram)
      if (addr >= rec + OBJ_POS_X && addr < rec + OBJ_POS_X + 4) x = int32_t(uint32_t(x) << 8 | b);
    drawn_at(c, rng, projected(x, s), projected(int32_t(uint32_t(y) - uint32_t(origin)), s), line(rng, {-247, -248, 0}));
    return;
  }
  uint32_t camera = depth_list::emitter(c, rng);
  uint32_t z = depth_list::depth(rng);
  int16_t d = depth_list::divisor(z);
  c.ram32(rec + OBJ_POS_Z, z);
  c.ram32(rec + OBJ_POS_X, camera + depth_list::dividend(rng, d));
  c.ram32(rec + OBJ_POS_Y, depth_list::dividend(rng, d));
  for (uint32_t f : {uint32_t(OBJ_VEL_X), uint32_t(OBJ_VEL_Y)}) c.ram32(rec + f, rng.one_in(4) ? rng.next() : uint32_t(rng.range(-0x1000, 0x1000)));
}
