// Wave height: any d0 and tile scroll, every table word.
#include "tests/game/twins/layers_cases.h"

TWIN_CASES(01B3AC, 200) {
  c.ram16(LAYERS + 2 * LAYER_SIZE + LAYER_TILE_Y, uint16_t(rng.next()));
  for (uint32_t i = 0; i < 16; i++) c.rom16(0x01B3C4 + 2 * i, uint16_t(rng.next()));
}
