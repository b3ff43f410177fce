// Score: BCD points and scores, either credit bit, in play or not, players
// in the game or not (only the high byte of the flag counts), scores near
// saturation, and the carries of the examples.
#include "tests/game/twins/twin.h"

namespace {

constexpr uint32_t GAME_FLAGS = 0x4022E4;
constexpr uint32_t IN_GAME[] = {0x4022E6, 0x4022E8};
constexpr uint32_t SCORE[] = {0x4022EA, 0x4022EE};
constexpr uint16_t IN_GAME_FLAGS[] = {0x0000, 0xFFFF, 0xFFFF, 0xFF00, 0x00FF};

// A score and the points that carry it: to the next digits, to saturation.
struct Carry {
  uint32_t score, points;
};
constexpr Carry CARRIES[] = {{0x00009950, 0x00000050}, {0x99999990, 0x00000020}, {0x09999999, 0x00000001}};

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
    c.ram16(IN_GAME[p], rng.pick(IN_GAME_FLAGS));
    c.ram32(SCORE[p], rng.one_in(4) ? 0x99999999 - bcd(rng, 2) : bcd(rng, 8));
  }
  if (rng.one_in(6)) {
    Carry carry = rng.pick(CARRIES);
    c.d[0] = carry.points;
    c.ram32(SCORE[0], carry.score);
    c.ram32(SCORE[1], carry.score);
  }
  c.sr = uint16_t(0x2700 | rng.below(32));
}
