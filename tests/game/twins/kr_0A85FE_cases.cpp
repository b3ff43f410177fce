// Row scroll: accumulators that stay inside a unit, just reach one (0x10000,
// -0x10000) or stop one short, pass several; offsets of both signs; speeds
// below 16, which divide by 1; zoom bytes that take the whole unit, less
// or more.
#include "tests/game/twins/scene.h"

namespace {

// An accumulator after the addition near a unit, at the examples, or any.
int32_t gathered(TwinRng &rng) {
  static constexpr int32_t EDGES[] = {0xFFFF, 0x10000, -0xFFFF, -0x10000, 0x18000, -0x18000, 0, -1};
  switch (rng.below(3)) {
    case 0: return rng.pick(EDGES);
    case 1: return rng.range(-0x30000, 0x30000);
    default: return int32_t(rng.next());
  }
}

}  // namespace

TWIN_CASES(0A85FE, 300) {
  c.a[2] = depth_list::task_frame(rng);
  uint16_t speed = uint16_t(rng.one_in(4) ? rng.below(16) : rng.next());
  c.d[4] = (rng.next() & 0xFFFF0000) | speed;
  if (rng.one_in(2)) c.d[4] = (c.d[4] & 0xFFFFFF00) | rng.pick({0u, 1u, 2u, 0xFEu, 0xFFu});
  c.d[5] = rng.one_in(2) ? rng.next() : rng.below(0x10000);
  uint32_t divisor = uint16_t(speed >> 4) == 0 ? 1 : (c.d[5] & 0xFFFF0000) | uint16_t(speed >> 4);
  // The offsets chosen by the sums the accumulators end at.
  int32_t q = rng.one_in(2) ? rng.range(-0x20000, 0x20000) : int32_t(rng.next()) / 16;
  int64_t z = int64_t(q) * int32_t(divisor) + rng.range(0, 3);
  c.ram32(SCENE_OFFSET_Z, uint32_t(int32_t(z)));
  c.ram32(c.a[2] + 4, uint32_t(gathered(rng)) - uint32_t(q));
  int32_t half = rng.one_in(2) ? rng.range(-0x20000, 0x20000) : int32_t(rng.next()) >> 1;
  c.ram32(SCENE_OFFSET_X, uint32_t(half * 2 + int32_t(rng.below(2))));
  c.ram32(c.a[2], uint32_t(gathered(rng)) - uint32_t(half));
  c.sr = uint16_t(0x2700 | rng.below(32));
}
