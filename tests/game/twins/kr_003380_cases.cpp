// Coin initialisation: any option bytes, each coin mode of the table (1
// and 2 decoding the extra switches), each region of the ROM word, the
// ROM tables made up per case.
#include "tests/game/twins/coins.h"

TWIN_CASES(003380, 300) {
  for (uint32_t i = 0; i < 4; i++) c.ram8(OPTION_COINAGE + i, uint8_t(rng.next()));
  c.ram8(COIN_MODE, uint8_t(rng.below(4)));
  for (uint32_t i = 0; i < 4; i++) c.rom32(COINAGE_TABLES + 4 * i, rng.next());
  for (uint32_t i = 0; i < 8; i++) c.rom16(REGION_COIN_TABLE + 2 * i, uint16_t(rng.next()));
  c.rom16(REGION_WORD, uint16_t(rng.next()));
}
