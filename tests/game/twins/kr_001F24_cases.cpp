// Score: BCD points and scores, either credit bit, in play or not, players
// in the game or not, scores near saturation.
#include "tests/game/twins/twin.h"

namespace {

constexpr uint32_t GAME_FLAGS = 0x4022E4;
constexpr uint32_t IN_GAME[] = {0x4022E6, 0x4022E8};
constexpr uint32_t SCORE[] = {0x4022EA, 0x4022EE};

// n packed BCD digits, the rest zero.
uint32_t bcd(TwinRng &rng, int digits) {
  uint32_t v = 0;
  for (int i = 0; i < digits; i++) v = v << 4 | rng.below(10);
  return v;
}

}  // namespace

TWIN_CASES(001F24, 256) {
  c.d[0] = bcd(rng, rng.range(1, 8));
  c.d[1] = rng.next() & (rng.one_in(8) ? 0x3FFF : 0xFFFF);
  c.ram8(GAME_FLAGS, uint8_t(rng.next() | (rng.one_in(5) ? 0 : 0x80)));
  for (int p = 0; p < 2; p++) {
    c.ram16(IN_GAME[p], rng.one_in(4) ? 0 : 0xFFFF);
    c.ram32(SCORE[p], rng.one_in(4) ? 0x99999999 - bcd(rng, 2) : bcd(rng, 8));
  }
  c.sr = uint16_t(0x2700 | rng.below(32));
}
