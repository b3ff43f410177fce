// Fountain set-up: either path table, count bytes below, at and beyond the
// cap.
#include "tests/game/twins/fragments_cases.h"

TWIN_CASES(03C02A, 100) {
  sprite_cases::Rom rom(c);
  fragment_cases::object(c, rng);
  c.ram32(fragment_cases::OBJECT + OBJECT_EMIT, fragment_cases::emit_script(rom, rng));
  c.ram8(fragment_cases::OBJECT + SPAWN_64, uint8_t(rng.one_in(2) ? 0 : rng.next()));
}
