// Sequence frame: a wait still running, running out, or a placed item's
// wait of 129 and up; any transform; sounds due, muted, out of range or
// not due.
#include "tests/game/twins/sequence_cases.h"

TWIN_CASES(03BB10, 300) {
  sprite_cases::Rom rom(c);
  sequence_cases::sequence(c, rng);
  sequence_cases::sounds(c, rng, rng.one_in(2));
  uint32_t s = sequence_cases::script(c, rng, rom, true);
  c.ram32(sequence_cases::SEQUENCE + SEQUENCE_SCRIPT, s);
  static constexpr uint8_t WAITS[] = {0, 1, 2, 3, 128, 129, 0xFF};
  c.ram8(sequence_cases::SEQUENCE + SEQUENCE_WAIT, rng.one_in(2) ? rng.pick(WAITS) : uint8_t(rng.next()));
  c.ram32(sequence_cases::SEQUENCE + SEQUENCE_TRANSFORM, rng.pick(sequence_cases::TRANSFORMS));
}
