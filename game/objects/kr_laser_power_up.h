// A laser power-up on a player's record: one laser level more (at most 3),
// the power flash restarted and the laser count renewed; a count that grew
// switches the HUD to its new-laser routine. The sound request carries no
// handler, so a request that would play is left to the interpreter.
#pragma once

#include <cstdint>

#include "game/objects/kr_levels.h"
#include "game/system/kr_sound.h"

namespace kr::levels {

inline constexpr uint32_t NEW_LASER_HUD = 0x263FE;
inline constexpr uint16_t MORE_LASERS_SOUND = 10, SAME_LASERS_SOUND = 8;

inline int laser_power_up(q7mem_t *m, tvn_ctx_t *c, uint32_t rec) {
  const uint16_t before = rd16(m, rec + player::LASER_COUNT);
  uint16_t level = uint16_t(rd16(m, rec + player::LASER_LEVEL) + 1);
  wr16(m, rec + player::LASER_LEVEL, level > TOP_LASER_LEVEL ? TOP_LASER_LEVEL : level);
  wr16(m, rec + player::POWER_FLASH_TIMER, FLASH_FRAMES);
  set_laser_count(m, c, rec);
  const bool more = rd16(m, rec + player::LASER_COUNT) > before;
  if (more) wr32(m, rec + player::HUD_ROUTINE, NEW_LASER_HUD);
  if (!sound::request_covered<>(m, more ? MORE_LASERS_SOUND : SAME_LASERS_SOUND)) return -1;
  return rts(c);
}

}  // namespace kr::levels
