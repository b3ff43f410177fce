// Short-lived ground piece: its byte timer running out (0) or not (1, the
// byte's sign edge 0x80 and 0x81, any), either request, drawn anywhere.
#include "tests/game/twins/zoomed_layer_cases.h"

TWIN_CASES(09ABC0, 300) {
  using namespace zoomed_layer_cases;
  uint32_t rec = drawn(c, rng, line(rng, {-183, -184, 0}), 3, true);
  static constexpr uint8_t TIMERS[] = {0, 1, 2, 0x80, 0x81, 0xFF};
  c.ram8(rec + ZL_TIMER, rng.one_in(2) ? rng.pick(TIMERS) : uint8_t(rng.next()));
  c.ram8(rec + ZL_TIMER + 1, uint8_t(rng.next()));
  c.ram32(rec + ZL_REQUEST, request(rng));
  c.ram32(ZL_CAMERA_Y, rng.next());
}
