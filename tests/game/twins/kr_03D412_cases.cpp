// Marker frame: the anchor on the player plane (z 0..255) or off it at
// the edge or anywhere, list H full or not, the depth list full or not,
// either parity, frame numbers before and at the end.
#include "tests/game/twins/effects.h"

TWIN_CASES(03D412, 300) {
  const uint32_t at = effects::marker(c, rng);
  c.ram16(at + OBJ_SPRITE_ATTR, uint16_t(rng.next()));
  c.ram16(at + OBJ_CLASS_WORD, uint16_t(rng.next()));
}
