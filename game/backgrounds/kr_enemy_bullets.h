// The enemy bullets' group routine: in one pass over the enemy_bullet_pool
// each live bullet is moved, tested against the players, freed when it has
// left the screen and drawn, its launch flash in front of it.
#pragma once

#include "game/backgrounds/kr_camera.h"
#include "game/system/kr_game_globals.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::bullets {

inline constexpr uint32_t POOL_SIZE = 48, BULLET_SIZE = 36;
inline constexpr uint32_t FLASH_FRAME_TABLE = 0x3CB00;
inline constexpr uint32_t SPRITE_LIST_LIMIT = 0x40E204;
inline constexpr uint32_t ENTRY_SIZE = 16, BULLET_ROOM = 3 * ENTRY_SIZE;
inline constexpr uint32_t HIT_TEST_RETURN = 0x3CA2C;
inline constexpr uint16_t COLOUR = 12;

// Bullet fields.
inline constexpr uint32_t ROUTINE = 0, BASE_TILE = 4, FLASH_COUNT = 6, FLASH_KIND = 8, ANIM_STEP = 10;
inline constexpr uint32_t POS_X = 12, POS_Y = 16, VEL_X = 20, VEL_Y = 24, FLASH_X = 28, FLASH_Y = 30, TARGET = 32;

inline void put_entry(q7mem_t *m, tvn_ctx_t *c, uint16_t tile, uint16_t y, uint16_t x, uint16_t control) {
  c->a[0] -= ENTRY_SIZE;
  wr16(m, c->a[0], tile);
  wr16(m, c->a[0] + 2, 0);
  wr16(m, c->a[0] + 4, y & 0xFFF);
  wr16(m, c->a[0] + 6, x & 0xFFF);
  wr16(m, c->a[0] + 8, control);
}

// The launch flash, drawn relative to the shooter while its countdown runs.
inline void draw_flash(q7mem_t *m, tvn_ctx_t *c, uint32_t e, int32_t camera_x) {
  const uint16_t g = rd16(m, e + FLASH_COUNT);
  if (g & 0x8000) return;
  wr16(m, e + FLASH_COUNT, uint16_t(g - 1));
  const uint32_t shooter = rd32(m, e + TARGET);
  const uint16_t x = uint16_t((int32_t(rd32(m, shooter) - uint32_t(camera_x)) >> 8) + rd16(m, e + FLASH_X));
  const uint16_t y = uint16_t((int32_t(rd32(m, shooter + 4)) >> 8) + rd16(m, e + FLASH_Y));
  const uint32_t frames = rd32(m, FLASH_FRAME_TABLE + 4u * rd16(m, e + FLASH_KIND));
  put_entry(m, c, rd16(m, rd32(m, frames + 4u * g)), y, x, COLOUR);
}

// The bullet's own sprite from the byte of its animation string, whose
// bits 5 and 6 mirror it; the string loops at a byte followed by one with
// bit 7 set.
inline void draw_bullet(q7mem_t *m, tvn_ctx_t *c, uint32_t e, int32_t x, int32_t y) {
  const uint32_t string = rd32(m, e + ROUTINE);
  const uint16_t step = rd16(m, e + ANIM_STEP);
  const uint8_t b = rd8(m, string + sx16(step));
  const uint16_t control = uint16_t(COLOUR | (b & 0x20 ? 0x100 : 0) | (b & 0x40 ? 0x200 : 0));
  put_entry(m, c, uint16_t((b & 31) + rd16(m, e + BASE_TILE)), uint16_t(y - 8), uint16_t(x - 8), control);
  wr16(m, e + ANIM_STEP, rd8(m, string + sx16(step) + 1) & 0x80 ? 0 : uint16_t(step + 1));
}

// The group routine on the pool at A4, drawing downward from A0.
inline int draw_enemy_bullets(q7mem_t *m, tvn_ctx_t *c) {
  if (rd16(m, ENEMY_SHOT_CANCEL)) {
    for (uint32_t k = 0; k < POOL_SIZE; k++) wr32(m, c->a[4] + BULLET_SIZE * k, 0xFFFFFFFF);
    return rts(c);
  }
  c->a[1] = rd32(m, SPRITE_LIST_LIMIT) + BULLET_ROOM;
  for (uint32_t k = 0; k < POOL_SIZE; k++) {
    const uint32_t e = c->a[4] + BULLET_SIZE * k;
    if (rd32(m, e + ROUTINE) & 0x80000000) continue;
    c->d[0] = rd32(m, e + POS_X) + rd32(m, e + VEL_X);
    c->d[1] = rd32(m, e + POS_Y) + rd32(m, e + VEL_Y);
    wr32(m, e + POS_X, c->d[0]);
    wr32(m, e + POS_Y, c->d[1]);
    KR_TRY(call(m, c, HIT_TEST_RETURN, Kr_0258D8));
    const int32_t camera_x = int32_t(rd32(m, camera::X));
    const int32_t x = int32_t(rd32(m, e + POS_X) - uint32_t(camera_x)) >> 8;
    const int32_t y = int32_t(rd32(m, e + POS_Y)) >> 8;
    if (uint16_t(x + 120) > 240 || uint16_t(y + 168) > 336) {
      wr32(m, e + ROUTINE, 0xFFFFFFFF);
      continue;
    }
    if (!(c->a[1] < c->a[0])) continue;
    draw_flash(m, c, e, camera_x);
    draw_bullet(m, c, e, x, y);
  }
  return rts(c);
}

}  // namespace kr::bullets
