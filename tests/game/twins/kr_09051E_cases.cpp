// One salvo: each gun's target either player anywhere about it (directions
// inside, below and above its window, too far apart), windows at their
// edges and empty, every shot kind, spreads equal, near and far from the
// draws (up to the fourth, untested), the shot refused or the pool full.
#include "tests/game/twins/arm_parts_cases.h"

TWIN_CASES(09051E, 300) {
  arm_parts::Body b = arm_parts::record(c, rng);
  arm_parts::shots(c, rng, b.a4);
  arm_parts::directions(c, rng, {0xAFFE, 0xB1DC, 0xB3F2, 0xB5EE});
  for (int gun = 0; gun < 2; gun++) {
    uint32_t player = rng.one_in(2) ? PLAYER_1 : PLAYER_2;
    c.ram32(b.a4 + AP_GUN_TARGETS + 4 * gun, player);
    uint32_t x = b.x + uint32_t(gun ? AP_GUN_X : -AP_GUN_X), y = b.y + AP_GUN_Y;
    c.ram32(player + PLAYER_POS_X, arm_parts::near(rng, x));
    c.ram32(player + PLAYER_POS_Y, arm_parts::near(rng, y));
    static constexpr int8_t EDGES[] = {-128, -64, -1, 0, 1, 63, 64, 127};
    int8_t low = rng.one_in(3) ? rng.pick(EDGES) : int8_t(rng.range(-96, 0));
    int8_t high = rng.one_in(3) ? rng.pick(EDGES) : int8_t(rng.range(0, 96));
    uint32_t window = gun ? AP_RIGHT_WINDOW : AP_LEFT_WINDOW;
    c.rom8(window, uint8_t(low));
    c.rom8(window + 1, uint8_t(high));
    c.ram8(b.a4 + AP_SPREADS + 2 * gun, uint8_t(rng.one_in(6) ? rng.next() : rng.below(32)));
  }
  c.ram32(RNG_STATE, rng.next());
}
