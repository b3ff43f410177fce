// Cases of the item awards: the player's level at full power or next to
// it, chains from 0 to 9, scores in play or not and near saturation, and
// the score figures' table with its first free slot anywhere or none.
#pragma once

#include "tests/game/twins/awards.h"
#include "tests/game/twins/items_cases.h"
#include "tests/game/twins/popups_cases.h"

namespace awards_cases {

inline uint32_t bcd(TwinRng &rng, int digits) {
  uint32_t v = 0;
  for (int i = 0; i < digits; i++) v = v << 4 | rng.below(10);
  return v;
}

// The game in play or not, each player in the game or not, scores near
// saturation now and then.
inline void scores(TwinCase &c, TwinRng &rng) {
  static constexpr uint16_t IN_GAME_FLAGS[] = {0x0000, 0xFFFF, 0xFFFF, 0xFF00};
  c.ram8(0x4022E4, uint8_t(rng.next() | (rng.one_in(5) ? 0 : 0x80)));
  for (uint32_t p = 0; p < 2; p++) {
    c.ram16(0x4022E6 + 2 * p, rng.pick(IN_GAME_FLAGS));
    c.ram32(0x4022EA + 4 * p, rng.one_in(4) ? 0x99999999 - bcd(rng, 3) : bcd(rng, 8));
  }
}

// Everything but the level: the item, the chain byte at `chain`, the tally,
// the scores and the figure table.
inline void award(TwinCase &c, TwinRng &rng, uint32_t chain) {
  popup_cases::spawn(c, rng);
  uint32_t item = items_cases::slot(int(rng.below(ITEM_SLOT_COUNT)));
  c.a[4] = item;
  c.ram32(item + ITEM_X, items_cases::coordinate(rng));
  c.ram32(item + ITEM_Y, items_cases::coordinate(rng));
  c.ram8(chain, uint8_t(rng.one_in(3) ? rng.range(CHAIN_MOST - 1, CHAIN_MOST) : rng.range(0, CHAIN_MOST)));
  static constexpr uint16_t TALLIES[] = {0, 0xFFFE, 0xFFFF, 0x7FFE};
  c.ram16(KILL_TALLY, rng.one_in(4) ? rng.pick(TALLIES) : uint16_t(rng.next()));
  for (uint32_t n = 1; n <= CHAIN_MOST; n++) c.rom32(CHAIN_POINTS + 4 * n, bcd(rng, rng.range(3, 8)));
  scores(c, rng);
}

// The laser item's award for the player at `record`: laser level 3 pays
// the chain bonus, 0..2 (or any other word) 1000 points.
inline void laser_award(TwinCase &c, TwinRng &rng, uint32_t record) {
  award(c, rng, record + LASER_ITEM_CHAIN);
  static constexpr uint16_t LEVELS[] = {0, 1, 2, 0x0103, 0xFFFF};
  c.ram16(record + LASER_LEVEL, rng.one_in(2) ? FULL_LASER_LEVEL : rng.pick(LEVELS));
}

}  // namespace awards_cases
