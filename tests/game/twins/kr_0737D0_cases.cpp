// Drawing: alive or not, any direction index of the table and direction
// byte, the body on the players' plane (depth 0 for every sprite) or in
// depth, the side pieces on or off with the depth byte about the clamp,
// the animation records of every mode about their end marks, the depth
// list with room for all three, some or none.
#include "tests/game/twins/scripted.h"
#include "tests/game/twins/animation.h"
#include "tests/game/twins/depth_list.h"

TWIN_CASES(0737D0, 300) {
  const uint32_t rec = pools::record_in_a4(c, rng, pools::HUGE_POOL);
  static constexpr uint16_t ALIVE[] = {0, 1, 0x7FFF};
  static constexpr uint16_t DEAD[] = {0xFFFF, 0x8000};
  c.ram16(rec + SC_HIT_POINTS, rng.one_in(8) ? rng.pick(DEAD) : rng.one_in(4) ? rng.pick(ALIVE)
                                                                               : uint16_t(rng.below(0x8000)));
  const uint16_t index = uint16_t(rng.below(SC_DIRECTION_ENTRIES));
  c.ram16(rec + SC_DIRECTION, index);
  static constexpr uint8_t DIRECTIONS[] = {0, 3, 4, 0x3C, 0x40, 0x7C, 0x80, 0xBC, 0xC4, 0xFB, 0xFC, 0xFF};
  c.rom8(SC_DIRECTIONS + index, rng.one_in(2) ? rng.pick(DIRECTIONS) : uint8_t(rng.next()));
  for (uint32_t k = 0; k < 10; k++)
    c.rom32(DIRECTION_OFFSETS + DIRECTION_ROW * SC_BODY_ROW + 4 * k, uint32_t(rng.range(-0x2000, 0x2000)));

  const uint32_t camera = depth_list::emitter(c, rng);
  const uint32_t z = rng.one_in(3) ? 0 : depth_list::depth(rng);
  c.ram32(rec + OBJ_POS_Z, z);
  for (uint32_t back : {512u, 1024u}) {
    const uint32_t zz = z == 0 ? 0 : z + back;
    depth_list::zoom_bytes(c, rng, depth_list::divisor(zz + 256));
  }
  const int16_t d = depth_list::divisor(z == 0 ? 256 : z + 768);
  c.ram32(rec + OBJ_POS_X, camera + depth_list::dividend(rng, d));
  c.ram32(rec + OBJ_POS_Y, depth_list::dividend(rng, d));
  for (uint32_t k : {9u, 10u}) {
    const uint32_t p = scripted::part(rec, k);
    c.ram32(p + SC_P_X, camera + depth_list::dividend(rng, d));
    c.ram32(p + SC_P_Y, depth_list::dividend(rng, d));
  }
  c.ram16(rec + OBJ_SPRITE_ATTR, uint16_t(rng.next()));
  c.ram8(rec + SC_SIDES_ON, rng.one_in(3) ? 0 : uint8_t(1 + rng.below(255)));
  static constexpr uint8_t DEPTH_BYTES[] = {0, 100, 158, 159, 160, 161, 255};
  c.ram8(rec + SC_DEPTH_BYTE, rng.one_in(2) ? rng.pick(DEPTH_BYTES) : uint8_t(rng.next()));
  c.d[4] = rng.next();

  uint32_t table = scripted::SCRATCH;
  for (uint32_t anim : {SC_BODY_ANIM, SC_LEFT_ANIM, SC_RIGHT_ANIM}) {
    animation::record(c, rng, rec + anim, table);
    table += 0x40;
  }
}
