// Cases of the element launcher and its arm: the object's record in the
// huge pool, its slots in every mix of free, launched and gone, speeds and
// lengths at their edges, over the made-up sine table.
#pragma once

#include "tests/game/twins/elements_cases.h"
#include "tests/game/twins/reach.h"
#include "tests/game/twins/sound.h"
#include "tests/game/twins/targeting_cases.h"
#include "tests/game/twins/trig.h"

namespace reach_cases {

// A speed word: the edges of a signed word, small, any.
inline uint16_t speed(TwinRng &rng) {
  static constexpr uint16_t EDGES[] = {0, 1, 0x100, 0x200, 0x7FFF, 0x8000, 0xFFFF};
  if (rng.one_in(4)) return rng.pick(EDGES);
  return rng.one_in(2) ? uint16_t(rng.below(0x800)) : uint16_t(rng.next());
}

// The launch slots' states: free (0), launched or gone, by pattern.
inline void slots(TwinCase &c, TwinRng &rng, uint32_t a4) {
  uint32_t pattern = rng.below(7), one = rng.below(RC_SLOT_COUNT);
  for (uint32_t s = 0; s < RC_SLOT_COUNT; s++) {
    uint32_t at = a4 + RC_SLOTS + RC_SLOT_SIZE * s;
    bool busy = elements_cases::taken(rng, pattern, s, RC_SLOT_COUNT, one);
    uint16_t state = 0;
    if (busy) state = rng.one_in(2) ? uint16_t(rng.one_in(2) ? 1 : rng.below(0x8000)) : uint16_t(0x8000 | rng.next());
    if (busy && state == 0) state = 1;
    c.ram16(at, state);
  }
}

// The players' positions about the object and the distance bytes of the
// direction table about 56 in the nearest size classes.
inline void players(TwinCase &c, TwinRng &rng, uint32_t a4) {
  int32_t x = rng.range(-0x1000, 0x1000), y = rng.range(-0x1000, 0x1000);
  c.ram32(a4 + RC_POS_X, uint32_t(x) << 8 | rng.below(256));
  c.ram32(a4 + RC_POS_Y, uint32_t(y) << 8 | rng.below(256));
  targeting_cases::players_around(c, rng, x, y, true);
  for (uint32_t k = 0; k < 128; k++) c.rom16(0xB804 + 2 * k, uint16_t(rng.next()));
  static constexpr uint8_t NEAR[] = {27, 28, 29, 55, 56, 57, 14, 7};
  for (uint32_t i = 1; i < 64 * 64 * 2; i += 2)
    if (rng.one_in(2)) c.rom8(direction_cases::DIRECTIONS + i, rng.pick(NEAR));
  static constexpr uint8_t MASKS[] = {0, 1, 2, 3, 0xFC, 0xFD, 0xFE, 0xFF};
  c.ram8(PLAYERS_TARGETABLE, rng.pick(MASKS));
}

}  // namespace reach_cases
