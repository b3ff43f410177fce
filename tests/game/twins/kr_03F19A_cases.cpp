// Standing up: phases before, at (127) and past the take-off, 255 wrapping
// to 0; either side, depths and depth velocities at the limits of both
// depth rules. The take-off frees the flyer outside the lock box, which the
// native step leaves to the interpreter, so a taking-off flyer stays in it.
#include "tests/game/twins/gunflyer_states_cases.h"

TWIN_CASES(03F19A, 300) {
  static constexpr int32_t PHASES[] = {127, 255, 0, 126};
  uint8_t phase = uint8_t(gunflyer_states::near(rng, PHASES, 0, 255));
  bool take_off = phase >= 127 && phase != 255;
  uint32_t speed = take_off ? uint32_t(rng.range(0, 0x1000)) : gunflyer_states::speed(rng);
  uint32_t at = take_off ? gunflyer_states::in_air_in_box(c, rng, -int32_t(speed)) : gunflyer_states::near_ground(c, rng);
  gunflyer_states::running(c, rng, at, GF_STAND_UP);
  c.ram8(at + GF_PHASE, phase);
  c.ram8(at + GF_SIDE, rng.one_in(2) ? 0 : uint8_t(1 + rng.below(255)));
  c.ram32(at + GF_SPEED, speed);
  if (take_off) return;
  static constexpr int32_t DEPTHS[] = {0x8000, 0x8001, 0x5FFF, 0x6000, 0, -1};
  c.ram32(at + GF_POS_Z, uint32_t(rng.one_in(2) ? rng.pick(DEPTHS) : rng.range(-0x100, 0x10000)));
  static constexpr int32_t SPEEDS[] = {0, 64, 1023, 1024, 960, 1088, -64, 1};
  c.ram32(at + GF_VEL_Z, rng.one_in(8) ? rng.next() : uint32_t(rng.one_in(2) ? rng.pick(SPEEDS) : rng.range(-0x100, 0x800)));
}
