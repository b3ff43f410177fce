// Initialise the sound interface: from whatever the shared RAM, the mute
// and the table pointer held.
#include "tests/game/twins/sound.h"

TWIN_CASES(0B55C2, 32) {
  c.ram32(SOUND_TABLE_PTR, rng.next());
  c.ram8(SOUND_MUTE, uint8_t(rng.next()));
}
