// Pop-up queueing: ground steps inside, at and beyond both ends of the
// clamp; flat list I with room, just full and past its end.
#include "tests/game/twins/camera.h"
#include "tests/game/twins/popups.h"
#include "tests/game/twins/twin.h"

TWIN_CASES(028A4E, 200) {
  static constexpr uint32_t STEPS[] = {0, 1, 0xFFFFFFFF, 0xFFFFFF00, 0xFFFFFEFF, 0x7FFFFFFF, 0x80000000, 0x00000100};
  static constexpr int32_t ENDS[] = {-40, -20, -2, 0, 2, 20};
  c.ram32(GROUND_SCROLL_DY, rng.one_in(2) ? rng.pick(STEPS) : uint32_t(rng.range(-400, 100)));
  uint32_t first = FLAT_LIST_I + 6;
  uint32_t at = rng.one_in(2) ? uint32_t(int32_t(FLAT_LIST_I_END) + rng.pick(ENDS))
                              : first + 2 * rng.below((FLAT_LIST_I_END - first) / 2);
  c.ram32(FLAT_LIST_I, at);
  c.ram16(FLAT_LIST_I + 4, uint16_t(rng.next()));
  c.sr = uint16_t(0x2700 | rng.below(32));
}
