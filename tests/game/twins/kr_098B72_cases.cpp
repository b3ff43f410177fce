// All parts at their targets: each part present or absent (negative
// status), at its targets or one comparison off, with or without a head
// whose angle is off; often all met, so that the scan runs through.
#include "tests/game/twins/rotor.h"

TWIN_CASES(098B72, 300) {
  const uint32_t b = rotor::body(c, rng);
  const bool all_met = rng.one_in(2);
  for (uint32_t k = 0; k < 4; k++) {
    const uint32_t p = rotor::part(b, k);
    c.ram16(p + RT_STATUS, rng.one_in(4) ? uint16_t(rng.range(0x8000, 0xFFFF)) : uint16_t(rng.below(0x8000)));
    c.ram8(p + RT_HEADLESS, rng.one_in(3) ? uint8_t(rng.range(1, 255)) : 0);
    const int16_t radius = int16_t(rng.next());
    c.ram16(p + RT_RADIUS, uint16_t(radius));
    c.ram16(p + RT_T_RADIUS, uint16_t(radius >> 8));
    for (uint32_t i = 0; i < 4; i++) {
      const uint16_t a = uint16_t(rng.below(0x4000));
      c.ram16(p + RT_ORBIT + 2 * i, a);
      c.ram16(p + RT_T_ORBIT + 2 * i, uint16_t(a >> 4));
    }
    if (!all_met && rng.one_in(2)) {  // one comparison off by a step
      const uint32_t i = rng.below(4);
      c.ram16(p + RT_T_RADIUS + 2 * i, uint16_t(rng.next() & 1 ? (i ? 0x3FF : 0x7F) : 0xFFFF));
    }
  }
}
