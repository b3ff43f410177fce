// The boss's geometry: each part intact, forming (its timer at 0 or not)
// or absent; poses at, near and half a turn from their targets with rates
// of 0, small, large and 0xFFFF; headless, held or free heads, recoiling
// (counts of 1 and more) or not; depths whose divisor is 64 (z of 0 and of
// 1..255), small, negative or large; shards idle, thrown (timer 1 turns
// falling, 0 wraps, up to 27), falling (timer 1 ends), spent, any state,
// a thrown one only while the body takes hits; over made-up sine,
// direction, base and recoil tables.
#include "tests/game/twins/direction_cases.h"
#include "tests/game/twins/rotor.h"

TWIN_CASES(098C3E, 300) {
  const uint32_t b = rotor::body(c, rng);
  rotor::sine(c, rng);
  direction_tables(c, rng, {0xAFFE, 0xB1DC, 0xB3F2, 0xB5EE});
  rotor::bases(c, rng);
  for (uint32_t i = 0; i < 64; i++) c.rom16(RT_RECOIL_TABLE + 2 * i, uint16_t(rng.range(-0x400, 0x400)));

  static constexpr uint16_t RATES[] = {0, 1, 2, 0x10, 0x100, 0x7FFF, 0xFFFF};
  for (uint32_t i = 0; i < 4; i++)
    c.ram16(b + RT_RATES + 2 * i, rng.one_in(2) ? rng.pick(RATES) : uint16_t(rng.below(0x800)));

  const int32_t camera = rng.range(-0x400000, 0x400000);
  c.ram32(RT_CAMERA_X, uint32_t(camera));
  c.ram32(b + OBJ_POS_X, uint32_t(camera + rng.range(-0x300000, 0x300000)));
  c.ram32(b + OBJ_POS_Y, uint32_t(rng.range(-0x300000, 0x300000)));
  int32_t z;
  switch (rng.below(5)) {
    case 0: z = rng.one_in(2) ? 0 : rng.range(1, 255); break;
    case 1: z = rng.range(-0x3F00, -0x3E00); break;  // divisors 1 and 2
    case 2: z = rng.range(-0x3000, 0x3000); break;
    case 3: z = rng.range(-0x800000, 0x800000); break;
    default: z = int32_t(rng.next()); break;
  }
  if (uint16_t((z >> 8) + 64) == 0) z += 0x100;
  c.ram32(b + OBJ_POS_Z, uint32_t(z));

  for (uint32_t k = 0; k < 4; k++) {
    const uint32_t p = rotor::part(b, k);
    const uint16_t status = rotor::status(rng);
    c.ram16(p + RT_STATUS, status);
    rotor::part_pose(c, rng, p);
    uint16_t head, target;
    rotor::angle_and_target(rng, head, target);
    c.ram16(p + RT_HEAD, head);
    c.ram16(p + RT_T_HEAD, target);
    c.ram8(p + RT_HEADLESS, rng.one_in(4) ? uint8_t(rng.range(1, 255)) : 0);
    c.ram8(p + RT_HEAD_HOLD, rng.one_in(4) ? uint8_t(rng.range(1, 255)) : 0);
    c.ram16(p + RT_RECOIL, rng.one_in(2) ? 0 : uint16_t(rng.one_in(3) ? 1 : rng.range(2, 63)));
    c.ram16(p + RT_FORM_TIMER, rng.one_in(3) ? uint16_t(rng.below(2)) : uint16_t(rng.next()));
  }

  const bool inert = rng.one_in(4);
  c.ram16(b + RT_INERT, inert ? uint16_t(rng.range(1, 0xFFFF)) : 0);
  c.ram32(RT_RNG_STATE, rng.next());
  c.ram32(RT_GROUND_SCROLL_DY, uint32_t(rng.range(-0x800, 0x800)));
  for (uint32_t k = 0; k < 4; k++) {
    const uint32_t s = rotor::shard(b, k);
    uint8_t state = rng.one_in(8) ? uint8_t(rng.next()) : uint8_t(rng.below(4));
    if (state == 1 && inert) state = 0;
    c.ram8(s + RT_S_STATE, state);
    uint8_t timer = rng.one_in(3) ? uint8_t(rng.below(3)) : uint8_t(rng.next());
    if (state == 1) timer = rng.one_in(3) ? uint8_t(rng.below(2)) : uint8_t(rng.below(RT_THROWN_LIMIT));
    c.ram8(s + RT_S_TIMER, timer);
    c.ram16(s + RT_S_SPIN, rng.one_in(2) ? 64 : uint16_t(-64));
    for (uint32_t off : {RT_S_SPIN_A, RT_S_SPIN_B}) c.ram16(s + off, uint16_t(rng.next()));
    for (uint32_t off : {RT_S_VX, RT_S_VY})
      c.ram32(s + off, rng.one_in(4) ? rng.next() : uint32_t(rng.range(-0x2000, 0x2000)));
    for (uint32_t off : {RT_S_X, RT_S_Y, RT_S_DEPTH, RT_S_FALL}) c.ram32(s + off, rng.next());
  }
}
