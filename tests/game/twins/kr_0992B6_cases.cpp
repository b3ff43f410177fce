// The boss's body: depths about the attribute edges (-4096, 4095 / 4096)
// and just outside the contact window's bounds; laser damage none, some,
// or exactly the hit points (0 left is not fatal), the flash about 0; the
// alternative sprite with its divisor (256 at z = 0); screen points about
// the kept range (188 / 189, 248 / 249) and refused requests; the lock-on
// test of the served player; the parts hidden or shown while none is
// present. Only frames that do not give up: the body inert, or its depth
// outside the window, and no fatal damage.
#include "tests/game/twins/locks_cases.h"
#include "tests/game/twins/rotor_cases.h"

TWIN_CASES(0992B6, 300) {
  rotor_cases::Layer layer = rotor_cases::layer3(c, rng, false);
  const uint32_t b = c.a[4];
  rotor_cases::lists(c, rng, {});
  const bool inert = rng.one_in(3);
  c.ram16(b + RT_INERT, inert ? uint16_t(rng.range(1, 0xFFFF)) : 0);
  const bool alt = rng.one_in(4);
  c.ram16(b + RT_ALT_SPRITE, alt ? uint16_t(rng.range(1, 0xFFFF)) : 0);

  static constexpr int32_t DEPTHS[] = {-4097, -4096, -4095, -1, 0, 1, 255, 4095, 4096, 4097};
  int32_t z = rng.one_in(2) ? rng.pick(DEPTHS) : rng.range(-0xC000, 0x40000);
  if (alt && uint16_t((z >> 8) + 256) == 0) z += 0x100;
  c.ram32(b + OBJ_POS_Z, uint32_t(z));
  int32_t lo = rng.range(-0x20000, 0x20000), hi = lo + rng.range(0, 0x20000);
  if (!inert && z >= lo && z <= hi) {
    if (rng.one_in(2)) lo = z + 1, hi = lo + rng.range(0, 0x10000);
    else hi = z - 1, lo = hi - rng.range(0, 0x10000);
  }
  c.rom32(RT_DEPTH_WINDOW, uint32_t(lo));
  c.rom32(RT_DEPTH_WINDOW + 4, uint32_t(hi));

  // The screen point: at the edges of the kept range or anywhere near it.
  static constexpr int16_t XS[] = {-189, -188, 188, 189, 0};
  static constexpr int16_t YS[] = {-249, -248, 248, 249, 0};
  const int16_t sx = rng.one_in(2) ? rng.pick(XS) : int16_t(rng.range(-300, 300));
  const int16_t sy = rng.one_in(2) ? rng.pick(YS) : int16_t(rng.range(-400, 400));
  const int32_t d = depth_list::divisor(uint32_t(z));
  const int32_t dd = d > 0 ? d : 1;
  c.ram32(b + OBJ_POS_X, uint32_t(layer.camera + sx * dd + (sx < 0 ? -1 : 1) * rng.range(0, dd - 1)));
  c.ram32(b + OBJ_POS_Y, uint32_t(sy * dd + (sy < 0 ? -1 : 1) * rng.range(0, dd - 1)));
  if (rng.one_in(2))
    rotor_cases::cover(c, rng, layer, int32_t(rotor_cases::peek(c, b + OBJ_POS_X, 4)),
                       int32_t(rotor_cases::peek(c, b + OBJ_POS_Y, 4)));

  // The lock-on test of the served player, and the lasers' strikes.
  const int p = int(rotor_cases::peek(c, FRAME_PARITY, 2) & 1);
  for (int q = 0; q < 2; q++) {
    c.ram16(q ? IN_GAME_2 : IN_GAME_1, rng.one_in(6) ? uint16_t(rng.below(0x100)) : uint16_t(0xFF00 | rng.next()));
    c.ram8(locks_cases::player(q) + NO_LOCK, rng.one_in(6) ? uint8_t(1 + rng.below(255)) : 0);
  }
  const std::array<uint16_t, 32> sizes = locks_cases::zoom_row(c, rng, 0);
  const uint32_t record = locks_cases::player(p);
  const int16_t half = int16_t(sizes[3] / 2);
  const int16_t left = int16_t(sx + rng.range(-half - 40, half + 1)), top = int16_t(sy + rng.range(-half - 40, half + 1));
  c.ram16(record + SIGHT_LEFT, uint16_t(left));
  c.ram16(record + SIGHT_RIGHT, uint16_t(left + rng.range(-4, 80)));
  c.ram16(record + SIGHT_TOP, uint16_t(top));
  c.ram16(record + SIGHT_BOTTOM, uint16_t(top + rng.range(-4, 80)));
  locks_cases::area(c, rng, b + OBJ_LOCKS);
  locks_cases::lock(c, rng, p);
  lasers_cases::strikes(c, rng);

  // The damage the strikes make, and hit points that it does not take
  // below 0.
  uint32_t strikes = 0;
  for (int q = 0; q < 2; q++) {
    const uint8_t mask = uint8_t(rotor_cases::peek(c, b + OBJ_LOCKS + 2 * uint32_t(q), 1));
    for (int k = 0; k < LASER_COUNT; k++)
      if ((mask >> k & 1) && rotor_cases::peek(c, lasers_cases::laser(q, k) + LASER_STRIKE, 2)) strikes++;
  }
  const uint32_t damage = rotor_cases::peek(c, PLAYERS_TARGETABLE, 1) ? 16 * strikes : 0;
  const uint32_t hp = damage + (rng.one_in(4) ? 0 : rng.one_in(2) ? rng.below(4) : rng.below(0x7FFF - damage));
  c.ram16(b + RT_HIT_POINTS, uint16_t(hp));
  static constexpr uint16_t FLASHES[] = {0, 1, 2, 0xFFFF, 0x8000, 0x7FFF};
  c.ram16(b + OBJ_HIT_FLASH, rng.pick(FLASHES));

  // The parts: hidden, or shown with none present and no shard in hand.
  c.ram16(b + RT_PARTS_SHOWN, rng.one_in(2) ? 0 : uint16_t(rng.range(1, 0xFFFF)));
  rotor::bases(c, rng);
  for (uint32_t k = 0; k < 4; k++) {
    c.ram16(rotor::part(b, k) + RT_STATUS, uint16_t(rng.range(2, 0xFFFF)));
    c.ram8(rotor::shard(b, k) + RT_S_STATE, rng.one_in(4) ? uint8_t(rng.range(4, 255)) : 0);
  }
}
