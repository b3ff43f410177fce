// Sparks of every strength, left and right beams, hits and blocked beams,
// into slots full, empty or in between from either end; the sound's gate
// closed (an accepted request is the game's).
#include "tests/game/twins/sound.h"
#include "tests/game/twins/sparks.h"

TWIN_CASES(027AF0, 250) {
  static constexpr uint8_t TOGGLES[] = {0, 0xFF, 1, 0x80};
  static constexpr uint16_t D2[] = {0xC003, 0x0000, 0x0007, 0x4005, 0x8001, 0xFFFF, 0x3FF8};
  c.d[2] = (rng.next() & 0xFFFF0000) | (rng.one_in(3) ? rng.pick(D2) : uint16_t(rng.next()));
  c.ram8(SPARK_TOGGLE, rng.one_in(2) ? rng.pick(TOGGLES) : uint8_t(rng.next()));
  uint32_t kind = rng.below(5), one = rng.below(SPARK_COUNT);
  for (uint32_t k = 0; k < SPARK_COUNT; k++) {
    uint32_t at = SPARK_SLOTS + SPARK_SLOT_SIZE * k;
    bool free = kind == 0 || (kind == 2 && k == one) || (kind >= 3 && rng.one_in(3));
    if (kind == 1) free = false;
    for (uint32_t i = 0; i < SPARK_SLOT_SIZE; i += 4) c.ram32(at + i, rng.next());
    c.ram16(at, free ? uint16_t(0x8000 | rng.next()) : uint16_t(rng.next() & 0x7FFF));
  }
  for (uint32_t i = 0; i < 16; i++) c.rom32(SPARK_FRAMES_HIT + 4 * i, rng.next());
  sound::gate(c, rng, false);
}
