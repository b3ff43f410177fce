// Depth-plane priority of an object: its depth against the planes as for
// the count, and its sprite attribute word with the example's 0x12FF, all
// bits set or random.
#include "tests/game/twins/planes.h"

namespace {

constexpr uint32_t OBJECT = 0x404000;
constexpr uint16_t ATTRS[] = {0x12FF, 0xFFFF, 0x0000, 0x00C0};

}  // namespace

TWIN_CASES(028C52, 256) {
  c.a[4] = OBJECT + 2 * rng.below(0x200);
  c.ram32(c.a[4] + 16, planes::fill(c, rng));
  c.ram16(c.a[4] + 70, rng.one_in(3) ? rng.pick(ATTRS) : uint16_t(rng.next()));
  c.sr = uint16_t(0x2700 | rng.below(32));
}
