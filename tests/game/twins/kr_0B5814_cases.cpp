// Stop handler, channel release: started channels (recorded with or
// without bit 7) and channels never started, whatever bit 7 of the
// entry's channel byte, at any ring offset and across the wrap.
#include "tests/game/twins/sound.h"

TWIN_CASES(0B5814, 300) {
  uint32_t at = sound::ENTRIES + 1;
  uint8_t channel = sound::channel_byte(rng);
  c.rom8(at, channel);
  c.ram8(SOUND_CHANNEL_FLAGS + (channel & 0x7F), sound::channel_flag(rng, channel));
  sound::handler_regs(c, rng, at);
}
