// Player shot slots and the firing tables as the shot routines' cases set
// them.
#pragma once

#include "tests/game/twins/shots.h"
#include "tests/game/twins/ship.h"
#include "tests/game/twins/sound.h"

namespace shots {

// The eight slots of a block: all free, all busy, one free, or each free
// at random. Free slots hold 0xFFFF or any word with bit 15; busy ones a
// step 0..15 or any word with bit 15 clear. Returns whether one is free.
inline bool slots(TwinCase &c, TwinRng &rng, uint32_t first) {
  uint32_t kind = rng.below(5), one = rng.below(SHOT_SLOTS);
  bool any = false;
  for (uint32_t k = 0; k < SHOT_SLOTS; k++) {
    uint32_t at = first + SHOT_SLOT_SIZE * k;
    bool free = kind == 0 || (kind == 2 && k == one) || (kind >= 3 && rng.one_in(2));
    if (kind == 1) free = false;
    for (uint32_t i = 0; i < SHOT_SLOT_SIZE; i += 4) c.ram32(at + i, rng.next());
    uint16_t w = free ? uint16_t(rng.one_in(2) ? 0xFFFF : 0x8000 | rng.next())
                      : uint16_t(rng.one_in(2) ? rng.below(16) : rng.next() & 0x7FFF);
    c.ram16(at, w);
    any |= free;
  }
  return any;
}

// The shot rows, damage and sound tables of every strength.
inline void tables(TwinCase &c, TwinRng &rng) {
  for (uint32_t s = 0; s <= SHOT_STRENGTH_TOP; s++) {
    uint32_t row = SHOT_ROWS + 16 * s;
    c.rom16(row, uint16_t(rng.below(0x100)));
    c.rom16(row + 2, uint16_t(rng.range(-0x80, 0x80)));
    for (uint32_t w = 4; w < 16; w += 2) c.rom16(row + w, uint16_t(rng.one_in(4) ? rng.next() : rng.below(0x40)));
    c.rom16(SHOT_DAMAGE_BOTH + 2 * s, uint16_t(rng.below(0x100)));
    c.rom16(SHOT_SOUNDS + 2 * s, uint16_t(rng.below(100)));
    c.rom16(SHOT_SOUNDS_OTHER + 2 * s, uint16_t(rng.below(100)));
  }
  for (uint32_t at : {PL_IN_GAME_1, PL_IN_GAME_2}) c.ram16(at, uint16_t(rng.one_in(3) ? rng.below(256) : rng.next()));
}

// A strength word: each of 0..5, 7 and larger words now and then.
inline uint16_t strength(TwinRng &rng) {
  static constexpr uint16_t ABOVE[] = {6, 7, 0x100, 0x8000, 0xFFFF};
  return rng.one_in(4) ? rng.pick(ABOVE) : uint16_t(rng.below(6));
}

// This frame's strength of player 1's shot: none, one of the strengths or
// any byte.
inline uint8_t sound_strength(TwinRng &rng) {
  return rng.one_in(3) ? 0xFF : rng.one_in(4) ? uint8_t(rng.next()) : uint8_t(rng.below(6));
}

// A firing by `second`'s player at strength word `s`: the slots, the
// tables, the counter; the sound gate closed unless no sound is asked for
// (no free slot, or player 2 repeating player 1's strength).
inline void firing(TwinCase &c, TwinRng &rng, bool second, uint16_t s) {
  bool free = slots(c, rng, second ? SHOT_SLOTS_2 : SHOT_SLOTS_1);
  tables(c, rng);
  c.ram16(second ? SHOT_COUNTER_2 : SHOT_COUNTER_1, uint16_t(rng.one_in(4) ? rng.below(10) : rng.next()));
  c.ram16(second ? SHOT_COUNTER_1 : SHOT_COUNTER_2, uint16_t(rng.next()));
  uint8_t strength = sound_strength(rng);
  uint16_t stored = s > SHOT_STRENGTH_TOP ? SHOT_STRENGTH_TOP : s;
  if (second && rng.one_in(3)) strength = uint8_t(stored);
  c.ram8(SHOT_SOUND_STRENGTH, strength);
  bool silent = !free || (second && strength == stored);
  sound::gate(c, rng, silent && rng.one_in(2));
}

}  // namespace shots
