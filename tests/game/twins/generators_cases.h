// Cases of the enemy generators: the generator's record in the enemy pool,
// the records its children may take, the camera and the random bits.
#pragma once

#include "tests/game/twins/generators.h"
#include "tests/game/twins/pools.h"
#include "tests/game/twins/trig.h"
#include "tests/game/twins/twin.h"

namespace generators_cases {

// Any 24.8 long, the edges of the word now and then.
inline uint32_t any_long(TwinRng &rng) {
  static constexpr uint32_t EDGES[] = {0, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF};
  return rng.one_in(8) ? rng.pick(EDGES) : rng.next();
}

// A number of children: none, one, a few, the top of the byte or any.
inline uint8_t children(TwinRng &rng) {
  static constexpr uint8_t COUNTS[] = {0, 1, 2, 3, 255};
  return rng.one_in(2) ? rng.pick(COUNTS) : uint8_t(rng.next());
}

// The generator in a4, somewhere in the enemy pool, among records free or
// taken that its children may claim (the toggle either way), with the
// first state routines of the child type \p child; the camera, the random
// bits and the spawn bytes +64..+67 anywhere.
inline uint32_t generator(TwinCase &c, TwinRng &rng, uint16_t child) {
  pools::occupy(c, rng, pools::ENEMY_TAIL);
  pools::handler(c, rng, pools::ENEMY_TAIL, child);
  c.a[4] = ENEMY_FIRST + ENEMY_SIZE * rng.below(ENEMY_RECORDS);
  uint32_t at = c.a[4];
  c.ram16(at + OBJ_TYPE, uint16_t(rng.range(1, 0xFFFF)));
  c.ram32(at + OBJ_STATE, rng.next());
  c.ram32(at + OBJ_POS_Y, any_long(rng));
  c.ram32(at + GEN_ITEM, rng.next());
  c.ram16(at + OBJ_SPAWN_WORD, uint16_t(rng.next()));
  c.ram32(CAMERA_X, any_long(rng));
  c.ram32(CAMERA_Y, any_long(rng));
  c.ram32(0x004000F6, rng.next());
  return at;
}

// A row generator with mode \p mode (bit 7 of byte +65 at random) and its
// count of children; a stream that has children left after this run waits
// at least a frame (one that does not wait is the interpreter's).
inline void row_generator(TwinCase &c, TwinRng &rng, uint8_t mode, bool stream) {
  uint32_t at = generator(c, rng, TYPE_HOMING);
  c.ram8(at + GEN_MODE_BYTE, uint8_t(mode | (rng.one_in(2) ? 0x80 : 0)));
  uint8_t n = children(rng);
  c.ram8(at + GEN_CHILDREN, n);
  bool last = n == 1;
  c.ram8(at + GEN_WAIT, stream && !last ? uint8_t(rng.range(1, 255)) : uint8_t(rng.next()));
  c.ram32(at + GEN_SPACING, rng.next());
}

}  // namespace generators_cases
