// The ground carrier: its record, and the body every state ends with (the
// lasers' damage, its sprite at depth, the lock test while on screen and
// freeing itself once it has left the screen after being on it).
#pragma once

#include <cstdint>

#include "game/enemies1/kr_enemy_damage.h"
#include "game/objects/kr_object_record.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::carrier {

using namespace kr::object;

inline constexpr uint32_t ITEM = SPAWN_PARAM;  // byte: the pickup item carried
inline constexpr uint32_t ZOOM_ROW = 68;       // byte: the last draw's zoom
inline constexpr uint32_t RELEASE_TIMER = 96, RELEASES_LEFT = 98;  // words
inline constexpr uint32_t HATCH_OPEN = 100, BEEN_ON_SCREEN = 102;   // bytes
inline constexpr uint32_t CLEARED = 104, RELEASED = 114;            // words
inline constexpr uint32_t ALTERNATIVE = 126;                        // byte
inline constexpr uint32_t VARIANT = 214;                            // word
inline constexpr uint8_t SET = 0xFF;

inline constexpr uint32_t APPROACH = 0x40EA2, DESCENT = 0x40EBC, RELEASE = 0x40ED2, LEAVE = 0x40FD0;
inline constexpr uint16_t FLASH_COLOUR = 2;

inline int32_t at32(q7mem_t *m, uint32_t a) { return int32_t(rd32(m, a)); }

inline void fall(q7mem_t *m, uint32_t rec) { wr32(m, rec + POS_Y, rd32(m, rec + POS_Y) + rd32(m, rec + VEL_Y)); }

// The sprite set and the emitter for the hatch, with the return address of
// each of the four calls.
struct sprite_call {
  uint32_t set;
  tvn_native_fn emitter;
  uint32_t ret;
};
inline sprite_call sprite_for(q7mem_t *m, uint32_t rec) {
  const bool alt = rd8(m, rec + ALTERNATIVE) != 0;
  if (rd8(m, rec + HATCH_OPEN) == 0) return alt ? sprite_call{0xC0DD2, Kr_029DC2, 0x41062} : sprite_call{0xC0DCC, Kr_029DC2, 0x41048};
  return alt ? sprite_call{0xC0DEE, Kr_029E20, 0x4109C} : sprite_call{0xC0DE0, Kr_029E20, 0x41082};
}

// Laser damage taken from the hit points: a destruction is the
// interpreter's.
inline int laser_damage(q7mem_t *m, tvn_ctx_t *c, uint32_t rec) {
  c->a[0] = rec + LOCK_MASKS;
  KR_TRY(call(m, c, 0x40FF0, Kr_03079C));
  w(c->d[0]) = uint16_t(c->d[1]) & 0x3FFF;
  const uint16_t damage = uint16_t(c->d[0]);
  if (damage == 0) return 0;
  return enemy_damage::take(m, rec, damage);
}

inline bool on_screen(const tvn_ctx_t *c) {
  const int16_t sx = int16_t(c->d[0]);
  return uint16_t(uint16_t(c->d[1]) + 960) <= 1920 && sx >= -240 && sx <= 240;
}

// 0x040FE6.
inline int sBody_040FE6(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  KR_TRY(laser_damage(m, c, rec));
  w(c->d[3]) = rd16(m, rec + SPRITE_ATTR);
  int16_t flash = int16_t(rd16(m, rec + HIT_FLASH));
  if (flash >= 0) {
    flash = int16_t(flash - 1);
    wr16(m, rec + HIT_FLASH, uint16_t(flash));
    if (flash >= 0) c->d[3] = FLASH_COLOUR;
  }
  c->d[0] = rd32(m, rec + POS_X);
  c->d[1] = rd32(m, rec + POS_Y);
  c->d[2] = rd32(m, rec + POS_Z);
  c->d[4] = 0;
  c->d[5] = 0;
  const sprite_call s = sprite_for(m, rec);
  c->a[0] = s.set;
  KR_TRY(call(m, c, s.ret, s.emitter));
  wr16(m, rec + SCREEN_X, uint16_t(c->d[0]));
  wr16(m, rec + SCREEN_Y, uint16_t(c->d[1]));
  wr8(m, rec + ZOOM_ROW, uint8_t(c->d[4]));
  if (on_screen(c)) {
    wr8(m, rec + BEEN_ON_SCREEN, SET);
    w(c->d[1]) = uint16_t(uint16_t(c->d[1]) - 24);
    c->d[2] = 0x00DF0004;
    w(c->d[3]) = 4;
    c->d[5] = rd32(m, rec + POS_X);
    c->d[6] = rd32(m, rec + POS_Y) - 0x6000;
    c->d[7] = rd32(m, rec + POS_Z);
    c->a[0] = rec + LOCK_MASKS;
    KR_TRY(call(m, c, 0x410F6, Kr_030446));
  } else if (rd8(m, rec + BEEN_ON_SCREEN)) {
    c->a[0] = rec + LOCK_MASKS;
    KR_TRY(call(m, c, 0x411A8, Kr_030884));
    wr16(m, rec + TYPE, 0);
  }
  return rts(c);
}

}  // namespace kr::carrier
