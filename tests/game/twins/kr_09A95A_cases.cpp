// Remains: the countdown at 0 (freed without drifting), 1, the set-up's
// 30, negative or any; the ground's scroll of either sign.
#include "tests/game/twins/zoomed_layer_cases.h"

TWIN_CASES(09A95A, 200) {
  uint32_t rec = zoomed_layer_cases::object(c, rng);
  static constexpr uint16_t TIMERS[] = {0, 1, 2, 30, 0xFFFF, 0x8000, 0x7FFF};
  c.ram16(rec + ZL_TIMER, rng.one_in(2) ? rng.pick(TIMERS) : uint16_t(rng.next()));
  c.ram32(ZL_SCROLL_DY, rng.one_in(4) ? rng.next() : uint32_t(rng.range(-0x400, 0x400)));
}
