// A player's two power levels: the shot level, whose strength picks the
// shot, and the laser level, which sets how many lock-on lasers the player
// may use. Written once for the level routines and the ship's entry state.
#pragma once

#include <cstdint>

#include "game/objects/kr_player_record.h"
#include "native/kr_helpers.h"

namespace kr::levels {

inline constexpr uint32_t POWER_MODE = 0x404B10;  // byte
inline constexpr uint8_t POWER_MODE_ALT = 3;
// ROM: laser_count by laser level, the ordinary and the alternative table.
inline constexpr uint32_t LASER_COUNTS = 0x26A98, LASER_COUNTS_ALT = 0x26AA0;
inline constexpr uint16_t TOP_LASER_LEVEL = 3;
inline constexpr uint16_t FLASH_FRAMES = 89;

// The reset of both levels; the flag is raised unless it is up already.
inline void reset(q7mem_t *m, uint32_t rec) {
  if (!(rd8(m, rec + player::LEVEL_RESET_FLAG) & 0x80)) wr8(m, rec + player::LEVEL_RESET_FLAG, 0xFF);
  wr16(m, rec + player::SHOT_LEVEL, 0);
  wr16(m, rec + player::LASER_LEVEL, 0);
}

// laser_count from the laser level, which is written back as 3 (and D0 := 3)
// when it is out of range.
inline void set_laser_count(q7mem_t *m, tvn_ctx_t *c, uint32_t rec) {
  uint32_t table = rd8(m, POWER_MODE) == POWER_MODE_ALT ? LASER_COUNTS_ALT : LASER_COUNTS;
  uint16_t level = rd16(m, rec + player::LASER_LEVEL);
  if (level > TOP_LASER_LEVEL) {
    level = TOP_LASER_LEVEL;
    c->d[0] = level;
    wr16(m, rec + player::LASER_LEVEL, level);
  }
  wr16(m, rec + player::LASER_COUNT, rd16(m, table + 2u * level));
}

}  // namespace kr::levels
