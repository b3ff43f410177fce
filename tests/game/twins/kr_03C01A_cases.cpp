// Fountain start: set up from a fresh emit script, then the first frame.
#include "tests/game/twins/fragments_cases.h"

TWIN_CASES(03C01A, 200) {
  sprite_cases::Rom rom(c);
  fragment_cases::object(c, rng);
  fragment_cases::fountain_tables(c, rng);
  c.ram32(fragment_cases::OBJECT + OBJECT_EMIT, fragment_cases::emit_script(rom, rng));
  c.ram8(fragment_cases::OBJECT + SPAWN_64, uint8_t(rng.one_in(2) ? 0 : rng.next()));
}
