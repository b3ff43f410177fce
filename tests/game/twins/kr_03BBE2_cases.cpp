// Burst start: any heading, elevation and colour byte, then its first frame.
#include "tests/game/twins/fragments_cases.h"

TWIN_CASES(03BBE2, 300) {
  sprite_cases::Rom rom(c);
  fragment_cases::burst(c, rng, rom);
  static constexpr uint8_t ANGLES[] = {0, 64, 128, 192, 32};
  for (uint32_t at : {SPAWN_65, SPAWN_66, SPAWN_67})
    c.ram8(fragment_cases::OBJECT + at, rng.one_in(3) ? rng.pick(ANGLES) : uint8_t(rng.next()));
}
