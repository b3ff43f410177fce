// Ranking reset: any defaults over any ranking.
#include "tests/game/twins/ranking.h"

TWIN_CASES(0A445C, 64) {
  for (uint32_t i = 0; i < RANKING_SIZE; i++) {
    c.rom8(RANKING_DEFAULTS + i, uint8_t(rng.next()));
    c.ram8(RANKING + i, uint8_t(rng.next()));
  }
  c.sr = uint16_t(0x2700 | rng.below(32));
}
