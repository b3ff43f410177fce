// Sequence start: every transform choice, scripts from an end at once to
// eight items, sound items only where no request is due.
#include "tests/game/twins/sequence_cases.h"

TWIN_CASES(03BAB6, 300) {
  sprite_cases::Rom rom(c);
  sequence_cases::sequence(c, rng);
  sequence_cases::transform_tables(c, rng);
  bool due = rng.one_in(2);
  sequence_cases::sounds(c, rng, due);
  uint32_t s = sequence_cases::script(c, rng, rom, !due);
  c.ram32(sequence_cases::SEQUENCE + SEQUENCE_SCRIPT, s);
  c.ram8(sequence_cases::SEQUENCE + SEQUENCE_SCROLLS, uint8_t(rng.one_in(2) ? 0 : rng.next()));
  c.ram8(sequence_cases::SEQUENCE + SEQUENCE_MIRROR, uint8_t(rng.next()));
}
