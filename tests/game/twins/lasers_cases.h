// Cases of the lasers locked on an object: masks empty, full or mixed for
// either player, each laser striking for its own player, the other, both
// bits or not at all, and no player targetable now and then.
#pragma once

#include "tests/game/twins/awards_cases.h"
#include "tests/game/twins/lasers.h"
#include "tests/game/twins/twin.h"

namespace lasers_cases {

inline uint32_t laser(int player, int k) { return (player ? LASERS_2 : LASERS_1) + LASER_BYTES * uint32_t(k); }

inline uint8_t mask(TwinRng &rng) {
  static constexpr uint8_t MASKS[] = {0x00, 0xFF, 0x01, 0x80};
  return rng.one_in(3) ? rng.pick(MASKS) : uint8_t(rng.next());
}

// A lock area of random masks and delays at `area`.
inline void lock_area(TwinCase &c, TwinRng &rng, uint32_t area) {
  c.ram8(area, mask(rng));
  c.ram8(area + 1, uint8_t(rng.next()));
  c.ram8(area + 2, mask(rng));
  c.ram8(area + 3, uint8_t(rng.next()));
}

// Strike words and release bytes of all sixteen lasers; mostly targetable.
inline void strikes(TwinCase &c, TwinRng &rng) {
  static constexpr uint16_t STRIKES[] = {0, 0x4000, 0x8000, 0xC000, 0x0001};
  bool none = rng.one_in(4);
  for (int p = 0; p < 2; p++)
    for (int k = 0; k < LASER_COUNT; k++) {
      c.ram16(laser(p, k) + LASER_STRIKE, none || rng.one_in(3) ? 0 : rng.pick(STRIKES));
      c.ram8(laser(p, k) + LASER_RELEASE, uint8_t(rng.one_in(2) ? 0 : rng.next()));
    }
  c.ram8(PLAYERS_TARGETABLE, uint8_t(rng.one_in(5) ? 0 : rng.one_in(2) ? rng.range(1, 3) : rng.next()));
}

// A lock area somewhere in work RAM away from the laser records, at an
// even address.
inline uint32_t area_at(TwinRng &rng) { return 0x404000 + 2 * rng.below(0x400); }

// A lock-on kill: lasers of the first volleys or later ones, lock numbers
// 0..7 and beyond, points of up to five digits (the worked 300 and 1000
// among them), and the scores and score figures they go to.
inline void kill(TwinCase &c, TwinRng &rng) {
  static constexpr uint16_t VOLLEYS[] = {0, 1, 2, 3, 0xFFFF};
  static constexpr uint16_t LOCK_NUMBERS[] = {0, 3, 7, 8, 0xFFFF};
  static constexpr uint32_t POINTS[] = {0x300, 0x1000, 0x99900, 0x99901, 0x99999, 0};
  for (int p = 0; p < 2; p++)
    for (int k = 0; k < LASER_COUNT; k++) {
      uint32_t at = laser(p, k);
      c.ram16(at + LASER_VOLLEY, rng.pick(VOLLEYS));
      c.ram16(at + LASER_LOCK_NUMBER, rng.one_in(3) ? rng.pick(LOCK_NUMBERS) : uint16_t(rng.below(8)));
      for (int i = 0; i < 3; i++) c.ram32(at + LASER_TARGET_POS + 4 * i, uint32_t(rng.range(-0x40000, 0x40000)));
    }
  strikes(c, rng);
  popup_cases::spawn(c, rng);
  awards_cases::scores(c, rng);
  c.ram16(LOCK_BONUS_TALLY, uint16_t(rng.next()));
  c.d[0] = rng.one_in(3) ? rng.pick(POINTS) : awards_cases::bcd(rng, rng.range(1, 5));
}

// The player's laser set for a free shot: any number of lasers it may use
// (none, beyond eight, a negative count), each busy or free, all busy now
// and then; the fixed target point active or not.
inline void free_shot(TwinCase &c, TwinRng &rng, uint32_t player) {
  static constexpr uint16_t NUMBERS[] = {0, 1, 0x0100, 0xFFFF};
  static constexpr uint16_t COUNTS[] = {0, 1, 3, 8, 9, 0xFFFF, 0x8000};
  c.a[4] = player;
  c.ram16(player + PLAYER_NUMBER, player == PLAYER_1 ? 0 : rng.pick(NUMBERS));
  c.ram16(player + LASER_COUNT_OF, rng.one_in(2) ? rng.pick(COUNTS) : uint16_t(rng.below(9)));
  c.ram32(player + PLAYER_POS_X, rng.next());
  bool all_busy = rng.one_in(5);
  for (int p = 0; p < 2; p++)
    for (int k = 0; k < LASER_COUNT; k++)
      c.ram16(laser(p, k) + LASER_STATE, all_busy || rng.one_in(2) ? uint16_t(1 + rng.below(0xFFFF)) : 0);
  c.ram8(FIXED_TARGET, uint8_t(rng.next()));
  for (int i = 0; i < 3; i++) c.ram32(FIXED_POINT + 4 * i, rng.next());
}

// A laser's sparks, each slot live or free (all free now and then), its
// target at any depth, over a depth list near full or not.
inline void sparks(TwinCase &c, TwinRng &rng, uint32_t at) {
  bool none = rng.one_in(3);
  for (uint32_t s = 0; s < SPARK_COUNT; s++)
    c.ram32(at + LASER_SPARKS + SPARK_BYTES * s, none || rng.one_in(2) ? 0 : rng.next() | 1);
  c.ram32(at + LASER_TARGET_POS + 8, rng.next());
  depth_list::list(c, rng);
}

}  // namespace lasers_cases
