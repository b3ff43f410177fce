// Stop handler, voice release: every group and voice, busy or idle, at any
// ring offset and across the wrap.
#include "tests/game/twins/sound.h"

TWIN_CASES(0B584C, 300) {
  uint32_t at = sound::ENTRIES + 1;
  uint8_t group = uint8_t(1 + rng.below(4)), voice = uint8_t(1 + rng.below(8));
  uint8_t bytes[] = {group, uint8_t(rng.next()), voice, uint8_t(rng.next())};
  for (uint32_t i = 0; i < 4; i++) c.rom8(at + i, bytes[i]);
  c.ram8(SOUND_VOICE_BUSY - 1 + (group - 1) * 8 + voice, rng.one_in(2) ? 0 : uint8_t(1 + rng.below(255)));
  sound::handler_regs(c, rng, at);
}
