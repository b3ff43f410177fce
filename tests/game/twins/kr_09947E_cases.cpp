// Part drawing: hidden (nothing drawn); each part intact (only while the
// body is inert, with or without a head, its flash counts about 0),
// forming (timers about each piece's draw and blink thresholds, 0, 54,
// and negative) or absent; link frames about the direction's 16-step
// edges; over the ground layer with some pieces' tiles drawn and the lists
// near full or not. The shards are idle or past their last state.
#include "tests/game/twins/rotor_cases.h"

TWIN_CASES(09947E, 300) {
  rotor_cases::Layer layer = rotor_cases::layer3(c, rng, true);
  const uint32_t b = c.a[4];
  rotor_cases::lists(c, rng, {0x3F00, 0x3000, 0x2000, 0x1000});
  const rotor::Bases bases = rotor::bases(c, rng);
  c.ram16(b + RT_PARTS_SHOWN, rng.one_in(10) ? 0 : uint16_t(rng.range(1, 0xFFFF)));
  const bool inert = !rng.one_in(4);
  c.ram16(b + RT_INERT, inert ? uint16_t(rng.range(1, 0xFFFF)) : 0);
  c.ram16(b + OBJ_SPRITE_ATTR, uint16_t(rng.next()));
  c.ram16(b + RT_PART_COLOUR, uint16_t(rng.next()));
  const int32_t x = layer.camera + rng.range(-0x20000, 0x20000), y = rng.range(-0x20000, 0x20000);
  c.ram32(b + OBJ_POS_X, uint32_t(x));
  c.ram32(b + OBJ_POS_Y, uint32_t(y));

  static constexpr uint16_t TIMERS[] = {0,  1,  16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30,
                                        31, 32, 33, 34, 35, 36, 37, 38, 41, 44, 47, 50, 52, 53, 54, 55, 0xFFFF};
  static constexpr uint16_t FLASHES[] = {0, 1, 2, 0xFFFF, 0x8000, 0x7FFF};
  for (uint32_t k = 0; k < 4; k++) {
    const uint32_t p = rotor::part(b, k);
    uint16_t status = rotor::status(rng, 3, 2);
    if (status == 0 && !inert) status = 1;
    c.ram16(p + RT_STATUS, status);
    c.ram16(p + RT_FORM_TIMER, rng.one_in(4) ? uint16_t(rng.next()) : rng.pick(TIMERS));
    c.ram16(p + RT_DIRECTION, rng.one_in(8) ? uint16_t(rng.next()) : uint16_t(rng.below(256)));
    for (uint32_t off : {RT_ARM, RT_HEAD}) c.ram16(p + off, uint16_t(rng.one_in(8) ? rng.next() : rng.below(0x4000)));
    c.ram8(p + RT_HEADLESS, rng.one_in(3) ? uint8_t(rng.range(1, 255)) : 0);
    c.ram16(p + RT_HEAD_FLASH, rng.pick(FLASHES));
    c.ram16(p + RT_PIVOT_FLASH, rng.pick(FLASHES));
    int32_t offsets[8];  // link, pivot, tip, head: x, y
    for (uint32_t i = 0; i < 8; i++) {
      offsets[i] = i < 2 ? rng.range(-0x3000, 0x3000) : rng.range(-0x10000, 0x10000);
      c.ram32(p + RT_LINK_X + 4 * i, uint32_t(offsets[i]));
    }
    // One of its pieces over drawn tiles now and then: its ground request
    // is made.
    if (rng.one_in(2)) {
      const uint32_t piece = rng.below(4);
      const int32_t n = piece ? 1 : rng.range(1, 4);
      rotor_cases::cover(c, rng, layer, x + bases.x[k] + n * offsets[2 * piece],
                         y + bases.y[k] + n * offsets[2 * piece + 1]);
    }
  }
  for (uint32_t k = 0; k < 4; k++)
    c.ram8(rotor::shard(b, k) + RT_S_STATE, rng.one_in(4) ? uint8_t(rng.range(4, 255)) : 0);
}
