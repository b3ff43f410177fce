// A hit spark: the slots free or taken (all four taken now and then), any
// direction and turn, speeds down to 0, a target near and beyond the zoom
// table's last divisor.
#include "tests/game/twins/items_cases.h"
#include "tests/game/twins/lasers_cases.h"

TWIN_CASES(031DE2, 300) {
  uint32_t at = lasers_cases::laser(int(rng.below(2)), int(rng.below(LASER_COUNT)));
  c.a[4] = at;
  bool full = rng.one_in(5);
  for (uint32_t s = 0; s < SPARK_COUNT; s++)
    c.ram32(at + LASER_SPARKS + SPARK_BYTES * s, full || rng.one_in(2) ? 1 + rng.below(0xFFFFFF) : 0);
  c.ram8(at + LASER_SPARK_DIR, uint8_t(rng.next()));
  c.ram8(at + LASER_SPARK_TURN, rng.one_in(2) ? 4 : 0xFC);
  static constexpr uint16_t SPEEDS[] = {5, 4, 1, 0, 0xFFFF, 0x7FFF};
  c.ram16(at + LASER_SPARK_SPEED, rng.one_in(2) ? rng.pick(SPEEDS) : uint16_t(rng.next()));
  c.ram32(at + LASER_TARGET_POS, rng.next());
  c.ram32(at + LASER_TARGET_POS + 4, rng.next());
  static constexpr uint16_t DIVISORS[] = {0, 1, 256, 2303, 2304, 0x7FFF};
  uint16_t d = rng.one_in(3) ? rng.pick(DIVISORS) : uint16_t(rng.below(0x1000));
  c.ram32(at + LASER_TARGET_POS + 8, popup_cases::depth_for(rng, d));
  for (uint32_t i = 0; i < 16; i++) c.rom32(SPARK_SCRIPTS + 4 * i, rng.next());
  for (uint32_t i = 0; i < DEPTH_ZOOM_BYTES; i++) c.rom8(DEPTH_ZOOM_TABLE + i, uint8_t(rng.next()));
  items_cases::trig_steps(c, rng);
  c.sr = uint16_t(0x2700 | rng.below(32));
}
