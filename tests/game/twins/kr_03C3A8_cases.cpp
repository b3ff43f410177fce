// Spray start: any count byte, azimuth, speed and mirror byte, scroll steps
// around the cap, the fragment's script ending at once or not.
#include "tests/game/twins/fragments_cases.h"

TWIN_CASES(03C3A8, 300) {
  sprite_cases::Rom rom(c);
  fragment_cases::object(c, rng);
  c.ram32(fragment_cases::OBJECT + OBJECT_EMIT, fragment_cases::emit_script(rom, rng));
  for (uint32_t i = 0; i < 24; i++) c.rom8(SPRAY_SCRIPT + i, uint8_t(rng.one_in(3) ? 0x80 | rng.next() : rng.below(0x80)));
}
