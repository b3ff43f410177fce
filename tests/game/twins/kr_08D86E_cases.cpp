// Arm geometry: any lengths and angles over the sine table (zero lengths,
// the unfolded pose and the lengths' sign edge among them), then the
// links: each part linked or not, wanted or not, the losses around 3 and
// the anchor linked with and without its type, under every wanted set.
#include "tests/game/twins/arm_enemy_cases.h"

TWIN_CASES(08D86E, 300) {
  static constexpr uint16_t LENGTHS[] = {0, 0, 0x38, 0x7FFF, 0x8000, 0xFFFF, 1};
  static constexpr uint8_t FLAGS[] = {0x00, 0x01, 0x02, 0x04, 0x08, 0x03, 0x0F, 0x0C, 0xF1, 0xF0, 0x0E};
  static constexpr int16_t LOSSES[] = {-1, 0, 3, 4, 5, -32768, 32767};
  uint32_t a4 = arm_enemy::record(c, rng);
  trig::table(c, rng);

  bool unfolded = rng.one_in(8);
  bool zero = rng.one_in(8);
  for (uint32_t f : {AE_UPPER_LEN, AE_FORE_LEN}) {
    uint16_t high = zero ? 0 : unfolded ? 0x38 : rng.one_in(3) ? rng.pick(LENGTHS) : uint16_t(rng.next());
    c.ram32(a4 + f, uint32_t(high) << 16 | (rng.next() & 0xFFFF));
  }
  static constexpr uint16_t FINAL[] = {0x6000, 0xB800, 0x2800, 0x1000};
  const uint32_t ANGLES[] = {AE_UPPER_AZ, AE_FORE_AZ, AE_UPPER_EL, AE_FORE_EL};
  for (uint32_t i = 0; i < 4; i++) c.ram16(a4 + ANGLES[i], unfolded ? FINAL[i] : uint16_t(rng.next()));

  // The parts in distinct enemy-pool records; absent ones any negative long.
  uint64_t used = 0;
  auto part = [&]() {
    uint32_t k;
    do k = rng.below(pools::ENEMY_POOL.records);
    while (used >> k & 1);
    used |= uint64_t(1) << k;
    return pools::ENEMY_POOL.first + k * pools::ENEMY_POOL.size;
  };
  auto absent = [&]() { return rng.one_in(2) ? 0xFFFFFFFFu : (rng.next() | 0x80000000u); };
  for (uint32_t k = 0; k < 4; k++) c.ram32(a4 + AE_LINKS + 4 * k, rng.one_in(4) ? absent() : part());
  if (rng.one_in(4)) {
    c.ram32(a4 + AE_ANCHOR, absent());
  } else {
    uint32_t anchor = part();
    c.ram32(a4 + AE_ANCHOR, anchor);
    c.ram16(anchor + OBJ_TYPE, rng.one_in(4) ? uint16_t(rng.pick(LENGTHS) ^ 1) : uint16_t(AE_ANCHOR_TYPE));
  }
  c.ram16(a4 + AE_LOSSES, uint16_t(rng.one_in(4) ? int16_t(rng.next()) : rng.pick(LOSSES)));
  c.ram8(a4 + AE_FLAGS_WORD, uint8_t(rng.next()));
  c.ram8(a4 + AE_PART_FLAGS, rng.one_in(4) ? uint8_t(rng.next()) : rng.pick(FLAGS));
}
