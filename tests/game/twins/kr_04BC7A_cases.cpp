// The still sprite: any layer point, look and frame, leaving at -185.
#include "tests/game/twins/effect_sprites_cases.h"

// Each case fills one effect record with random still-sprite fields, then passes the layer y
// stored there to still(), so both work from the same value.
TWIN_CASES(04BC7A, 300) {
  using namespace effect_sprites_cases;
  uint32_t rec = record(c, rng);
  // Read as signed, so the random word 0xFF47 means -185.
  int16_t y = int16_t(rng.next());
  c.ram16(rec + ES_LAYER_X, uint16_t(rng.next()));
  c.ram16(rec + ES_LAYER_Y, uint16_t(y));
  c.ram16(rec + OBJ_SPRITE_ATTR, uint16_t(rng.next()));
  c.ram8(rec + STILL_ZOOM, uint8_t(rng.pick({0, 16, 32, 48})));
  c.ram16(rec + STILL_FRAME, uint16_t(rng.below(4)));
  c.ram32(rec + STILL_SPRITE, rng.pick({STILL_A, STILL_B}));
  c.ram32(rec + STILL_EMITTER, STILL_DRAW);
  still(c, rng, y);
}
