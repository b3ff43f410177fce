// The shot pairs: on screen or off it (-111..111 and one past), the
// interval about running out; a pair at each step of the pattern, spread
// or not (bit 2), the pairs going on (off screen afterwards too) or the
// last one out, then the target within 2560 in x or beyond it (the charge
// with its flash, or the hold before a new height).
#include "tests/game/twins/boss_states_cases.h"

using namespace boss_states_cases;

TWIN_CASES(043E6A, 300) {
  const uint16_t t = timer(rng);
  const bool pair = runs_out(t);
  static constexpr uint16_t VOLLEYS[] = {0, 0, 0, 1, 2, 11, 0x8000};
  const uint16_t volleys = rng.pick(VOLLEYS);
  const bool last = pair && int16_t(volleys - 1) < 0;
  const bool far = rng.one_in(2);
  // A pair that leaves more to come needs an interval of 1 or more; the
  // bullets' speeds are set for the levels up to 47.
  Body b = third_phase(c, rng, ANYWHERE, !pair ? 0xFFFF : !last ? 30 : SHOOTING_LEVEL_MOST);
  static constexpr uint32_t MODES[] = {BOSS_BRAKE, BOSS_APPROACH_8};
  movement(c, rng, b.rec, MODES);
  c.ram16(b.rec + BS_TIMER, t);
  c.ram16(b.rec + BS_VOLLEYS, volleys);
  c.ram16(b.rec + BS_SCREEN_X, uint16_t(screen_x(rng, 0x7FFF)));
  static constexpr uint8_t STEPS[] = {0xFF, 0, 1, 2, 3, 4, 7, 8, 0xFB};
  c.ram8(b.rec + BS_PATTERN, rng.one_in(2) ? rng.pick(STEPS) : uint8_t(rng.next()));
  if (!pair) return;
  bullets(c, rng);
  if (!last) return;
  // The hold's first count needs the body on screen.
  if (far) c.ram16(b.rec + BS_SCREEN_X, uint16_t(screen_x(rng, 111)));
  static constexpr int32_t NEAR[] = {2560, -2560, 0, 1, -1, 2559};
  static constexpr int32_t FAR[] = {2561, -2561, 0x10000, -0x10000};
  target_at(c, rng, b, far ? rng.pick(FAR) : rng.pick(NEAR));
  if (!far) charge_flash(c, rng, b);
}
