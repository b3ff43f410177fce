// Diving enemy start: both variants and others, the trail's pool full,
// nearly full or free, either search direction.
#include "tests/game/twins/animation.h"
#include "tests/game/twins/dive.h"
#include "tests/game/twins/pools.h"
#include "tests/game/twins/twin.h"

namespace {
constexpr uint32_t SCRIPT = 0x033000;  // the part's animation script, free ROM
}

TWIN_CASES(05B3B4, 300) {
  using namespace pools;
  pools::occupy(c, rng, ENEMY_TAIL);
  c.ram8(ENEMY_TOGGLE, pools::toggle(rng));
  c.rom32(ENEMY_HANDLERS + 4 * DV_TRAIL_TYPE, 0x05C068);
  uint32_t at = pools::record_in_a4(c, rng, ENEMY_POOL);
  static constexpr uint16_t TYPES[] = {0x0022, 0x0100, 0x8000, 0xFFFF};
  c.ram16(at + OBJ_TYPE, rng.pick(TYPES));
  static constexpr uint8_t VARIANTS[] = {0, 0, 0, 1, 1, 2};
  c.ram8(at + DV_VARIANT, rng.pick(VARIANTS));
  c.rom32(DV_FIRST_STATES, 0x05B410);
  c.rom32(DV_FIRST_STATES + 4, 0x05BF60 + 2 * rng.below(16));
  c.rom32(ANIM_DRAW_ROUTINES + 4 * 7, 0x02A04E);
  c.rom32(ANIM_SCRIPTS + 4 * 3, SCRIPT);
  c.rom32(SCRIPT, 0x000C0000u + 2 * rng.below(0x8000));
  c.rom16(SCRIPT + 4, uint16_t(rng.below(5)));
}
