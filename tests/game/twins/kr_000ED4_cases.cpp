// Line RAM refresh: disabled, or flipped or not; the fade word held,
// forced or plain; per flag group its flags unchanged, changed or with a
// bit above the fourth (both readings of the high bit among them), the
// fill double-buffered or not; either raster table switch or both.
#include "tests/game/twins/video_regs.h"

namespace {

uint8_t switch_byte(TwinRng &rng) { return rng.one_in(2) ? 0 : uint8_t(1 + rng.below(255)); }

// Flags and previous flags of one group.
void flag_group(TwinCase &c, TwinRng &rng, uint32_t at) {
  uint8_t f = uint8_t(rng.one_in(2) ? rng.below(16) : rng.next());
  uint8_t previous = rng.one_in(2) ? f : uint8_t(rng.one_in(2) ? f ^ 1u << rng.below(8) : rng.next());
  c.ram8(at, f);
  c.ram8(at + 1, previous);
}

}  // namespace

TWIN_CASES(000ED4, 300) {
  c.ram8(VIDEO_UPDATE_ENABLE, rng.one_in(8) ? 0 : switch_byte(rng) | 1);
  c.ram8(SCREEN_FLIP, switch_byte(rng));
  c.ram8(SCREEN_FADE_FORCE, uint8_t(rng.next()));
  c.ram8(SCREEN_FADE_HOLD, uint8_t(rng.next()));
  for (uint32_t g = 0; g < 3; g++) flag_group(c, rng, LINE_FLAGS + 2 * g);
  c.ram8(FILL_PLAIN, switch_byte(rng));
  c.ram8(TABLE_COPY, switch_byte(rng));
  c.ram8(TABLE_COPY + 1, switch_byte(rng));
}
