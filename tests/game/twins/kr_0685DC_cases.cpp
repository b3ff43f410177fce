// Aiming every entry: no player, one or both targetable (a tie among
// them: both at the same distance take player 2), entries around the
// players of both signs, now and then too far for the direction.
#include "tests/game/twins/direction_cases.h"
#include "tests/game/twins/entries_cases.h"
#include "tests/game/twins/players.h"

TWIN_CASES(0685DC, 300) {
  uint32_t rec = entries_cases::record(c, rng);
  direction_tables(c, rng, {0xAFFE, 0xB1DC, 0xB3F2, 0xB5EE, 0xB804});
  c.ram8(PLAYERS_TARGETABLE, uint8_t(rng.one_in(6) ? rng.next() : rng.below(4)));
  uint32_t base_x = rng.next(), base_y = rng.next();
  bool tie = rng.one_in(4);
  uint32_t p1x = base_x + uint32_t(rng.range(-0x80000, 0x80000)), p1y = base_y + uint32_t(rng.range(-0x80000, 0x80000));
  c.ram32(PLAYER_1 + PLAYER_POS_X, p1x);
  c.ram32(PLAYER_1 + PLAYER_POS_Y, p1y);
  c.ram32(PLAYER_2 + PLAYER_POS_X, tie ? p1x : base_x + uint32_t(rng.range(-0x80000, 0x80000)));
  c.ram32(PLAYER_2 + PLAYER_POS_Y, tie ? p1y : base_y + uint32_t(rng.range(-0x80000, 0x80000)));
  for (uint32_t i = 0; i < AIM_ENTRIES; i++) {
    uint32_t e = entries_cases::entry(rec, i);
    bool far = rng.one_in(10);
    c.ram16(e, entries_cases::use_word(rng));
    c.ram32(e + AIM_X, far ? rng.next() : base_x + uint32_t(rng.range(-0x100000, 0x100000)));
    c.ram32(e + AIM_Y, far ? rng.next() : base_y + uint32_t(rng.range(-0x100000, 0x100000)));
  }
  c.sr = uint16_t(0x2700 | rng.below(32));
}
