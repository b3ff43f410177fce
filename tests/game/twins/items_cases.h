// Cases of the item slots: each slot free or taken, with all taken or all
// free now and then, and the item routines by type in ROM.
#pragma once

#include "tests/game/twins/direction_cases.h"
#include "tests/game/twins/emitter_lists.h"
#include "tests/game/twins/items.h"
#include "tests/game/twins/twin.h"

namespace items_cases {

inline uint32_t slot(int k) { return ITEM_SLOTS + ITEM_SLOT_BYTES * uint32_t(k); }

// First words of all slots: taken ones hold a routine's high word (never
// 0xFFFF), sometimes 0xFFFE or 0x7FFF next to the free mark.
inline void slots(TwinCase &c, TwinRng &rng) {
  int mode = int(rng.below(6));
  for (int k = 0; k < ITEM_SLOT_COUNT; k++) {
    bool free = mode == 0 ? false : mode == 1 ? true : rng.below(4) < uint32_t(mode - 1);
    static constexpr uint16_t TAKEN[] = {0x0002, 0x0000, 0xFFFE, 0x7FFF, 0xFF00};
    c.ram16(slot(k), free ? 0xFFFF : rng.one_in(2) ? rng.pick(TAKEN) : uint16_t(rng.below(0xFFFF)));
  }
}

// The item routines of types 0..4.
inline void routines(TwinCase &c, TwinRng &rng) {
  for (uint32_t t = 0; t <= 4; t++) c.rom32(ITEM_ROUTINES + 4 * t, rng.next() & 0x00FFFFFE);
}

// A 24.8 coordinate of any size, or near the screen.
inline uint32_t coordinate(TwinRng &rng) {
  return rng.one_in(3) ? rng.next() : uint32_t(rng.range(-0x10000, 0x10000));
}

// The sine and cosine steps: one table of distinct words.
inline void trig_steps(TwinCase &c, TwinRng &rng) {
  for (uint32_t a = SINE_STEPS; a < TRIG_STEPS_END; a += 2) c.rom16(a, uint16_t(rng.next()));
}

// A target choice: the item near the camera, the players around it (now
// and then player 2 mirrored through the item, at player 1's distance, or
// far beyond the aim's reach), either or both targetable, over made-up
// direction and distance tables.
inline void target(TwinCase &c, TwinRng &rng, uint32_t item) {
  direction_case(c, rng, PointForm::longs, {0xAFFE, 0xB1DC, 0xB3F2, 0xB5EE, 0xB804});
  trig_steps(c, rng);
  uint32_t camera = uint32_t(rng.range(-0x01000000, 0x01000000));
  c.ram32(CAMERA_X, camera);
  // Mirrored in whole units, so that both differences drop no fraction.
  bool mirrored = rng.one_in(4);
  uint32_t whole = mirrored ? 0xFFFFFF00 : 0xFFFFFFFF;
  uint32_t x = (camera + uint32_t(rng.range(-0x100000, 0x100000))) & whole;
  uint32_t y = uint32_t(rng.range(-0x100000, 0x100000)) & whole;
  c.ram32(item + ITEM_X, x);
  c.ram32(item + ITEM_Y, y);
  uint32_t px[2], py[2];
  for (int p = 0; p < 2; p++) {
    int32_t reach = rng.one_in(2) ? 0x8000 : 0x200000;
    px[p] = (camera + uint32_t(rng.range(-reach, reach))) & whole;
    py[p] = uint32_t(rng.range(-reach, reach)) & whole;
  }
  if (mirrored) {
    px[1] = 2 * x - px[0];
    py[1] = 2 * y - py[0];
  }
  const uint32_t record[] = {PLAYER_1, PLAYER_2};
  for (int p = 0; p < 2; p++) {
    c.ram32(record[p] + PLAYER_POS_X, px[p]);
    c.ram32(record[p] + PLAYER_POS_Y, py[p]);
  }
  c.ram8(PLAYERS_TARGETABLE, uint8_t(rng.next()));
}

}  // namespace items_cases
