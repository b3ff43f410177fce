// The rising enemy: waits on the zoomed ground layer, climbs toward the
// players' plane, or starts there. Its fields, the damage step and the flash
// colour its drawing states share, and its removal at the top.
#pragma once

#include <cstdint>

#include "game/enemies2/kr_zoomed_ground.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::rising_enemy {

using namespace object;

inline constexpr uint32_t GROUND_Y = 20, LAYER_X = 72, LAYER_Y = 74;
inline constexpr uint32_t HIT_TOGGLE = 58, HIT_NOW = 59, AT_PLANE = 67, ZOOM_WORD = 68;
inline constexpr uint32_t FRAME_ACCUM = 100, FRAME_SPEED = 104;

inline constexpr uint32_t WAITING = 0x09AD60, CLIMBING = 0x09AE1E, AT_PLANE_STATE = 0x09AEC4;
inline constexpr uint32_t SPRITES = 0xC483A;
inline constexpr uint16_t ATTR = 36, PLANE_ATTR = 32, FLASH_ATTR = 2;
inline constexpr int16_t HIT_POINTS_AT_START = 133;
inline constexpr int16_t TOP_LIMIT = -183, PLANE_TOP_LIMIT = -199;
inline constexpr uint16_t START_SOUND = 39;

// A damage word off the hit points; false when they go below 0, whose
// destruction is the interpreter's.
inline bool take(q7mem_t *m, uint32_t rec, uint16_t damage) {
  const uint16_t hp = uint16_t(rd16(m, rec + HIT_POINTS) - damage);
  wr16(m, rec + HIT_POINTS, hp);
  return int16_t(hp) >= 0;
}

// The laser damage D1.w and the colour D3.w it leaves: the flash colour on
// every other frame of a run of hits.
inline int laser_damage(q7mem_t *m, tvn_ctx_t *c, uint32_t ret) {
  const uint32_t rec = c->a[4];
  KR_TRY(call(m, c, ret, Kr_030798));
  const uint16_t damage = uint16_t(c->d[1]);
  if (damage != 0) {
    if (!take(m, rec, damage)) return -1;
    if (rd8(m, rec + HIT_TOGGLE) == 0) {
      w(c->d[3]) = FLASH_ATTR;
      wr8(m, rec + HIT_TOGGLE, 255);
      return 0;
    }
  }
  wr8(m, rec + HIT_TOGGLE, 0);
  w(c->d[3]) = rd16(m, rec + SPRITE_ATTR);
  return 0;
}

inline void frame_word(q7mem_t *m, tvn_ctx_t *c, uint32_t rec) {
  w(c->d[5]) = uint16_t(rd16(m, rec + FRAME_ACCUM) & 7);
}

}  // namespace kr::rising_enemy
