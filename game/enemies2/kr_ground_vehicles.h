// What the two tracked vehicles on the zoomed ground layer share: their
// place on the layer, the lock release when they leave, and the direction
// offset table their guns and exhausts start from.
#pragma once

#include <cstdint>

#include "game/backgrounds/kr_camera.h"
#include "game/enemies2/kr_diver.h"
#include "game/objects/kr_object_record.h"
#include "game/system/kr_game_globals.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::ground_vehicle {

using namespace object;

inline constexpr uint32_t GROUND_Y = 20, LAYER_X = 72, LAYER_Y = 74;
inline constexpr uint32_t LAYER_ORIGIN_Y = 0x403F00, LAYER_SCALE = 0x403F04;
inline constexpr int16_t HIT_POINTS_AT_START = 223;
inline constexpr uint16_t PLAIN_ATTR = 32, ITEM_ATTR = 62, FLASH_ATTR = 2;
inline constexpr uint16_t FIRST_SCREEN_Y = 256;
inline constexpr int16_t LEAVES_BELOW = -184;

inline uint16_t difficulty(q7mem_t *m) { return rd16(m, DIFFICULTY_LEVEL); }

// The set-up both share: colour by the item carried, full hit points, the
// spawn y taken as the ground y, standing still.
inline void set_up(q7mem_t *m, uint32_t rec) {
  wr16(m, rec + SPRITE_ATTR, rd8(m, rec + SPAWN_PARAM) != 0 ? ITEM_ATTR : PLAIN_ATTR);
  wr16(m, rec + HIT_POINTS, uint16_t(HIT_POINTS_AT_START));
  const uint32_t y = rd32(m, rec + POS_Y);
  wr32(m, rec + GROUND_Y, y);
  wr32(m, rec + POS_Y, y - rd32(m, camera::Y));
  wr16(m, rec + SCREEN_Y, FIRST_SCREEN_Y);
  wr32(m, rec + VEL_X, 0);
  wr32(m, rec + VEL_Y, 0);
}

// The layer-3 projection of D0 = x, D1 = y, as the subroutine at 0x02A0D4
// does it, called with return address ret.
inline void project(q7mem_t *m, tvn_ctx_t *c, uint32_t ret) {
  push32(m, c, ret);
  const uint16_t s = rd16(m, LAYER_SCALE);
  w(c->d[2]) = s;
  c->d[1] -= rd32(m, LAYER_ORIGIN_Y);
  if (s != 0) {
    divs_w(c, c->d[0], s);
    divs_w(c, c->d[1], s);
  }
  rts(c);
}

// The position on the screen follows the ground.
inline uint32_t follow_ground(q7mem_t *m, uint32_t rec) {
  const uint32_t y = rd32(m, rec + GROUND_Y) - rd32(m, camera::Y);
  wr32(m, rec + POS_Y, y);
  return y;
}

// ---- Direction offsets, 0x048FA0 ---------------------------------------------

// Rows of five {x, y} long pairs, the first eighth of a turn in steps of a
// 32nd; every other direction is a mirror of one of them.
inline constexpr uint32_t DIRECTION_OFFSETS = 0x049078, ROW_SIZE = 40, ENTRY_SIZE = 8;

// D0.b an angle, D1.w a radius row: D0, D1 := the x and y offsets, A0 at the
// y long of the entry read, D2.w := the octant.
inline void direction_offset(q7mem_t *m, tvn_ctx_t *c) {
  const unsigned k = unsigned(uint8_t(uint8_t(c->d[0]) + 4) & 0xF8) >> 3;  // 0..31
  const unsigned octant = k >> 2, step = k & 3;
  const unsigned entry = octant & 1 ? 4 - step : step;
  const uint32_t at = DIRECTION_OFFSETS + ROW_SIZE * uint16_t(c->d[1]) + ENTRY_SIZE * entry;
  const uint32_t ex = rd32(m, at), ey = rd32(m, at + 4);
  uint32_t x = 0, y = 0;
  switch (octant) {
    case 0: x = ex, y = ey; break;
    case 1: x = ey, y = ex; break;
    case 2: x = 0u - ey, y = ex; break;
    case 3: x = 0u - ex, y = ey; break;
    case 4: x = 0u - ex, y = 0u - ey; break;
    case 5: x = 0u - ey, y = 0u - ex; break;
    case 6: x = ey, y = 0u - ex; break;
    default: x = ex, y = 0u - ey; break;
  }
  c->d[0] = x;
  c->d[1] = y;
  c->a[0] = at + 4;
  w(c->d[2]) = uint16_t(octant);
}

inline void direction_offset(q7mem_t *m, tvn_ctx_t *c, uint32_t ret) {
  push32(m, c, ret);
  direction_offset(m, c);
  rts(c);
}

}  // namespace kr::ground_vehicle
