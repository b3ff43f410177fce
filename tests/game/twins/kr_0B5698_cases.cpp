// Play handler, channel start: channel bytes with and without bit 7 (0,
// 0x05, 0x85 and both ends among them), any value, at any ring offset and
// across the wrap.
#include "tests/game/twins/sound.h"

TWIN_CASES(0B5698, 300) {
  uint32_t at = sound::ENTRIES + 1;
  c.rom8(at, sound::channel_byte(rng));
  c.rom8(at + 1, uint8_t(rng.next()));
  sound::handler_regs(c, rng, at);
}
