// Qualification: either entry score the better, equal to the lowest or one
// either side of it, high digits that a signed compare would misorder.
#include "tests/game/twins/ranking.h"

namespace {

// A packed BCD score, or one of the worked ones.
uint32_t score(TwinRng &rng) {
  static constexpr uint32_t EDGES[] = {0x00123450, 0x00098000, 0x00123451, 0, 0x99999999, 0x80000000, 0x79999999};
  if (rng.one_in(3)) return rng.pick(EDGES);
  uint32_t v = 0;
  for (int i = 0; i < 8; i++) v = v << 4 | rng.below(10);
  return v;
}

}  // namespace

TWIN_CASES(0A447C, 256) {
  uint32_t s1 = score(rng), s2 = score(rng);
  uint32_t best = s1 > s2 ? s1 : s2;
  uint32_t lowest = score(rng);
  switch (rng.below(4)) {
    case 0: lowest = best; break;
    case 1: lowest = best + 1; break;
    case 2: lowest = best - 1; break;
  }
  c.ram32(ENTRY_SCORE_1, s1);
  c.ram32(ENTRY_SCORE_2, s2);
  c.ram32(RANKING_LOWEST, lowest);
  c.sr = uint16_t(0x2700 | rng.below(32));
}
