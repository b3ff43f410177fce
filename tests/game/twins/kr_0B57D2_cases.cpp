// Stop a sound code: channel releases of started and unstarted channels
// (bit 7 in the channel byte or not), voice releases of busy and idle
// voices, the handler that does nothing, across the ring's wrap, muted or
// not and during the sound board's restart or not.
#include "tests/game/twins/sound.h"

TWIN_CASES(0B57D2, 300) {
  uint16_t code = uint16_t(rng.below(64));
  c.ram16(c.sp + 4, code);
  sound::stop_code(c, rng, code);
  sound::ring_index(c, rng);
  c.ram8(SOUND_MUTE, uint8_t(rng.next()));
  c.ram8(SOUND_RESTART, uint8_t(rng.next()));
}
