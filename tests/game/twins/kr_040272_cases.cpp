// The weave: any counter below its end, 127 (its last frame: the aim's
// set-up, the nearer player and the flat tick with the volley held), and
// an alert at 48 and 49 (loop or drop); the depth's floor where the
// cosine is below -0x3F00.
#include "tests/game/twins/fighter_weave_cases.h"

TWIN_CASES(040272, 300) {
  fighter_cases::weaving(c, rng, 0, 127);
  uint32_t a4 = c.a[4];
  static constexpr uint8_t COUNTERS[] = {0, 47, 48, 49, 63, 64, 126, 127, 127};
  uint8_t counter = rng.one_in(2) ? rng.pick(COUNTERS) : uint8_t(rng.below(128));
  bool alert = counter < 127 && rng.one_in(3);
  c.ram8(a4 + SF_WEAVE, counter);
  c.ram8(a4 + SF_ALERT, alert ? uint8_t(rng.range(1, 255)) : 0);
  if (counter == 127) {
    fighter_cases::volley_held(c, rng);
    if (rng.one_in(2)) fighter_cases::flat_room(c, rng);
  }
}
