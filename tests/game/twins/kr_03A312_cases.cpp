// Spawn command: any class of the six whose table entry names the enemy
// allocator or the aux one (the other entries name other allocators),
// positions at the word's edges, the pool full, empty or mixed, and the
// enemy pool's first four records free, which its allocator never takes.
#include "tests/game/twins/pools.h"

TWIN_CASES(03A312, 300) {
  static constexpr uint32_t ALLOCATORS[] = {ALLOC_ENEMY, ALLOC_ENEMY_TAIL, 0x03A42E, 0x03A4A4, ALLOC_AUX, ALLOC_EFFECT};
  static constexpr uint16_t EDGES[] = {0x0000, 0x0001, 0xFFFF, 0x7FFF, 0x8000, 0xFF80};
  const bool aux = rng.one_in(2);
  const uint32_t cls = rng.below(SPAWN_CLASSES);
  for (uint32_t k = 0; k < SPAWN_CLASSES; k++)
    c.rom32(SPAWN_CLASS_TABLE + 4 * k, k == cls ? (aux ? ALLOC_AUX : ALLOC_ENEMY_TAIL) : rng.pick(ALLOCATORS));
  pools::allocator_call(c, rng, aux ? pools::AUX_POOL : pools::ENEMY_TAIL);
  c.d[3] = cls << 16 | (c.d[3] & 0xFFFF);
  if (!aux && rng.one_in(3))
    for (uint32_t i = 0; i < 4; i++) c.ram16(ENEMY_FIRST + ENEMY_SIZE * i, 0);
  for (int i = 0; i < 3; i++)
    if (rng.one_in(4)) c.d[i] = (c.d[i] & 0xFFFF0000) | rng.pick(EDGES);
}
