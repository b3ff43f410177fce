// The boss's body, run once a frame at the end of every body state: shot,
// ship and laser hits, the target player, the frame counter, the body's
// sprites, the lock-on registration, then every present part's routine.
#pragma once

#include <cstdint>

#include "game/boss_core/kr_boss_parts.h"
#include "game/boss_core/kr_boss_record.h"
#include "game/objects/kr_hit_flash.h"
#include "game/objects/kr_nearer_player.h"
#include "game/objects/kr_object_record.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::boss::body {

using namespace kr::object;

inline constexpr uint16_t DAMAGE_AMOUNT = 0x3FFF;  // the damage word's low bits; 14 and 15 name the players
inline constexpr int16_t LASER_FLOOR = 1979;        // lasers alone never take the body lower
inline constexpr uint32_t HALF_LEFT = 0xC13B6, HALF_RIGHT = 0xC13C2;
// The two sprites that blink on the body while the beam is on.
inline constexpr struct {
  uint32_t def, ret;
} BLINKS[] = {{0xC13CE, 0x04476C}, {0xC13D4, 0x04477E}};
inline constexpr uint16_t COLOUR_BELOW = 48, COLOUR_ON_PLANE = 42, COLOUR_FLASH = 2;
inline constexpr uint32_t SHIP_TEST_RETURN = 0x02567A;  // the shot test's return into the ship test

// The damage step after each hit test (0x044600 and its twins): the damage
// word D1.w off the hit points; a body taken below 0 ends the native frame.
inline int take_damage(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  if (!uint16_t(c->d[1])) return 0;
  w(c->d[0]) = uint16_t(c->d[1] & DAMAGE_AMOUNT);
  const int16_t hp = int16_t(rd16(m, rec + HIT_POINTS) - uint16_t(c->d[0]));
  wr16(m, rec + HIT_POINTS, uint16_t(hp));
  if (hp < 0) return -1;
  hit_flash::start(m, rec + HIT_FLASH);
  return 0;
}

// One of the two wing boxes: shots, then ships, both through the shot test's
// return into the ship test and from there back to `ret`.
inline int wing_box(q7mem_t *m, tvn_ctx_t *c, int32_t x0, int32_t x1, uint32_t ret) {
  const uint32_t rec = c->a[4];
  const uint32_t x = rd32(m, rec + POS_X), y = rd32(m, rec + POS_Y);
  c->d[2] = x + uint32_t(x0);
  c->d[3] = x + uint32_t(x1);
  c->d[4] = y - 18432;
  c->d[5] = y - 8192;
  push32(m, c, ret);
  KR_TRY(call(m, c, SHIP_TEST_RETURN, Kr_0256AA));
  KR_TRY(Kr_025930(m, c));
  return take_damage(m, c);
}

// Shots and ships: the own box, then the left and the right wing box.
inline int shot_hits(q7mem_t *m, tvn_ctx_t *c) {
  KR_TRY(call(m, c, 0x044600, Kr_025632));
  KR_TRY(take_damage(m, c));
  KR_TRY(wing_box(m, c, -6144, -2048, 0x044646));
  return wing_box(m, c, 2048, 6144, 0x04468C);
}

// Laser strikes: a quarter on the players' plane, whole below it, never
// below the floor, none while the lasers are harmless; each flashes.
inline int laser_hits(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  c->a[0] = rec + LOCK_MASKS;
  KR_TRY(call(m, c, 0x0446AE, Kr_0307F8));
  const uint16_t strike = uint16_t(c->d[1]);
  if (!strike) return 0;
  if (!rd8(m, rec + LASERS_HARMLESS)) {
    const uint16_t amount = strike & DAMAGE_AMOUNT;
    const uint16_t d = rd32(m, rec + POS_Z) ? amount : uint16_t(amount >> 2);
    const int16_t hp = int16_t(rd16(m, rec + HIT_POINTS) - d);
    wr16(m, rec + HIT_POINTS, uint16_t(hp < LASER_FLOOR ? LASER_FLOOR : hp));
  }
  hit_flash::start(m, rec + HIT_FLASH);
  return 0;
}

// The nearer targetable player becomes the target.
inline int choose_target(q7mem_t *m, tvn_ctx_t *c) {
  KR_TRY(target::sKr_03A8EA(m, c, 0x0446EA));
  wr32(m, c->a[4] + TARGET_RECORD, c->a[1]);
  return 0;
}

// One body sprite: the frame word, colour and position loaded anew.
inline int body_sprite(q7mem_t *m, tvn_ctx_t *c, tvn_native_fn emitter, uint32_t def, uint32_t ret) {
  const uint32_t rec = c->a[4];
  w(c->d[5]) = int16_t(rd16(m, rec + HIT_POINTS)) < 0 ? 1 : 0;
  c->d[0] = rd32(m, rec + POS_X);
  c->d[1] = rd32(m, rec + POS_Y);
  c->a[0] = def;
  return call(m, c, ret, emitter);
}

// The two halves (and the beam's blink sprites on the plane), in the flash
// colour while a hit flash runs; the screen position and zoom word kept.
inline int draw(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  const uint32_t z = rd32(m, rec + POS_Z);
  c->d[3] = z ? COLOUR_BELOW : COLOUR_ON_PLANE;
  const int16_t flash = int16_t(rd16(m, rec + HIT_FLASH));
  if (flash >= 0) {
    wr16(m, rec + HIT_FLASH, uint16_t(flash - 1));
    if (flash - 1 >= 0) c->d[3] = COLOUR_FLASH;
  }
  if (z) {
    // The depth emitter turns D2 into its key: both halves get the depth.
    c->d[2] = z;
    KR_TRY(body_sprite(m, c, Kr_029BD8, HALF_LEFT, 0x04472C));
    c->d[2] = z;
    KR_TRY(body_sprite(m, c, Kr_029BD8, HALF_RIGHT, 0x044748));
  } else {
    if (rd8(m, rec + BEAM_FLAG) && (rd8(m, rec + BOSS_FRAME_COUNTER + 1) & 2)) {
      for (const auto &s : BLINKS) {
        c->d[0] = rd32(m, rec + POS_X);
        c->d[1] = rd32(m, rec + POS_Y);
        c->a[0] = s.def;
        KR_TRY(call(m, c, s.ret, Kr_02D904));
      }
    }
    KR_TRY(body_sprite(m, c, Kr_02DB44, HALF_LEFT, 0x04479A));
    KR_TRY(body_sprite(m, c, Kr_02DB44, HALF_RIGHT, 0x0447B6));
  }
  wr16(m, rec + SCREEN_X, uint16_t(c->d[0]));
  wr16(m, rec + SCREEN_Y, uint16_t(c->d[1]));
  wr16(m, rec + BODY_ZOOM, uint16_t(c->d[4]));
  return 0;
}

// The body offered to the lock-on lasers below the plane; on it, only the
// lasers already locked follow it.
inline int lock_on(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  if (int16_t(rd16(m, rec + HIT_POINTS)) < 0) return 0;
  if (!rd32(m, rec + POS_Z)) return call(m, c, 0x0447D2, Kr_030738);
  w(c->d[2]) = 6;
  b(c->d[4]) = rd8(m, rec + BODY_ZOOM + 1);
  return call(m, c, 0x0447E2, Kr_03058A);
}

// Everything before the parts: shots and ships only for a body still whole
// on the players' plane, then lasers, target, frame counter, sprites and
// the lock-on.
inline int frame(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  if (!rd32(m, rec + POS_Z) && int16_t(rd16(m, rec + HIT_POINTS)) >= 0) KR_TRY(shot_hits(m, c));
  KR_TRY(laser_hits(m, c));
  KR_TRY(choose_target(m, c));
  wr16(m, rec + BOSS_FRAME_COUNTER, uint16_t(rd16(m, rec + BOSS_FRAME_COUNTER) + 1));
  KR_TRY(draw(m, c));
  return lock_on(m, c);
}

}  // namespace kr::boss::body
