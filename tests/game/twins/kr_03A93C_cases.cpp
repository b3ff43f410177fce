// Nearer player on screen: each targetable mask (other bits set too),
// players near and far apart from the point, at equal distances, over
// made-up distance tables.
#include "tests/game/twins/direction_cases.h"
#include "tests/game/twins/players.h"

namespace {

// A screen coordinate whose differences stay within what the distance
// routine takes.
int16_t coordinate(TwinRng &rng) { return int16_t(rng.one_in(3) ? rng.range(-200, 200) : rng.range(-0x3F00, 0x3F00)); }

}  // namespace

TWIN_CASES(03A93C, 300) {
  static constexpr uint8_t MASKS[] = {0, 1, 2, 3, 0xFC, 0xFD, 0xFE, 0xFF};
  direction_tables(c, rng, {0xB804});
  c.ram8(PLAYERS_TARGETABLE, rng.one_in(4) ? uint8_t(rng.next()) : rng.pick(MASKS));
  const int16_t x = coordinate(rng), y = coordinate(rng);
  c.d[0] = (c.d[0] & 0xFFFF0000) | uint16_t(x);
  c.d[1] = (c.d[1] & 0xFFFF0000) | uint16_t(y);
  int16_t at[2][2];
  for (auto &p : at) {
    p[0] = coordinate(rng);
    p[1] = coordinate(rng);
  }
  if (rng.one_in(5)) {  // the same distance: player 1 mirrored about the point, or on it
    at[0][0] = int16_t(x + (x - at[0][0]) / 2);
    at[0][1] = int16_t(y + (y - at[0][1]) / 2);
    at[1][0] = int16_t(2 * x - at[0][0]);
    at[1][1] = int16_t(2 * y - at[0][1]);
  }
  const uint32_t player[] = {PLAYER_1, PLAYER_2};
  for (int i = 0; i < 2; i++) {
    c.ram16(player[i] + PLAYER_SCREEN_X, uint16_t(at[i][0]));
    c.ram16(player[i] + PLAYER_SCREEN_Y, uint16_t(at[i][1]));
  }
  c.sr = uint16_t(0x2700 | rng.below(32));
}
