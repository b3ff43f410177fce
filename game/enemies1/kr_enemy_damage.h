// Damage an enemy takes and the flash it shows: hit points less the damage,
// a kill left to the interpreter, and the flash colour while the flash
// counts down.
#pragma once

#include <cstdint>

#include "game/objects/kr_hit_flash.h"
#include "game/objects/kr_object_record.h"
#include "native/kr_helpers.h"

namespace kr::enemy_damage {

inline constexpr uint16_t FLASH_COLOUR = 2;

// hit_points -= amount: a negative result is a kill, which the interpreter
// carries out (-1). A hit restarts the flash only once it has run out.
inline int take(q7mem_t *m, uint32_t rec, uint16_t amount) {
  using namespace object;
  const int16_t hp = int16_t(rd16(m, rec + HIT_POINTS) - amount);
  wr16(m, rec + HIT_POINTS, uint16_t(hp));
  if (hp < 0) return -1;
  hit_flash::start(m, rec + HIT_FLASH);
  return 0;
}

// D3.w := the colour to draw with: sprite_attr, or the flash colour while
// the flash, counted down here, is not negative.
inline uint16_t colour(q7mem_t *m, tvn_ctx_t *c, uint32_t rec) {
  using namespace object;
  uint16_t colour = rd16(m, rec + SPRITE_ATTR);
  const int16_t flash = int16_t(rd16(m, rec + HIT_FLASH));
  if (flash >= 0) {
    wr16(m, rec + HIT_FLASH, uint16_t(flash - 1));
    if (flash - 1 >= 0) colour = FLASH_COLOUR;
  }
  w(c->d[3]) = colour;
  return colour;
}

}  // namespace kr::enemy_damage
