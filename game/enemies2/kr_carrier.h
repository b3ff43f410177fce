// The carrier enemy, which climbs into view from depth, opens and launches
// type-42 enemies before it leaves, and the four-bullet volley: the steps
// their routines share, written once.
#pragma once

#include <cstdint>

#include "game/objects/kr_angles.h"
#include "game/objects/kr_bullet_firing.h"
#include "game/objects/kr_hit_flash.h"
#include "game/objects/kr_lock_on.h"
#include "game/objects/kr_object_record.h"
#include "game/objects/kr_player_record.h"
#include "game/objects/kr_pools.h"
#include "game/backgrounds/kr_tile_probe.h"
#include "game/enemies1/kr_animation.h"
#include "game/system/kr_game_globals.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::carrier {

// Carrier record fields past the shared ones.
inline constexpr uint32_t EXTENT_X = 96, EXTENT_Y = 100;
inline constexpr uint32_t PHASE = 112, SUB_PHASE = 114, CLIMB_HEADING = 116, OPENING = 120;
inline constexpr uint32_t LAUNCHED = 122, UNUSED_130 = 130, LOCKED_ONCE = 132, CLIMBED = 134, UNUSED_136 = 136;
inline constexpr uint32_t LAST_DIRECTION = 138, LAUNCH_COUNTDOWN = 139, LAUNCH_INTERVAL = 140;
inline constexpr uint32_t ANIMATION = 368;
inline constexpr uint32_t SPAWN_VARIANT = 65, SPAWN_SIDE = 66;

inline constexpr uint32_t PHASES = 0x04EA8C;
inline constexpr uint32_t CLIMB = 0x04EA98, OPEN = 0x04EC82;
inline constexpr uint32_t STATE = 0x04EA80;
inline constexpr uint32_t INTERVALS = 0x04EA28, CLIMB_SPEEDS = 0x04EA38;
inline constexpr uint32_t CLIMB_SPRITES = 0xC1AC8, OPEN_SPRITES = 0xC1ABA;

inline constexpr uint16_t CLIMB_ATTR = 34, DEEP_ATTR = 128, OPEN_ATTR = 28, FLASH_ATTR = 2;
inline constexpr int32_t DEEP = 0x10000;
inline constexpr int32_t CLIMB_TOP = 0x9000, OPEN_FROM = 0x7000;
inline constexpr uint16_t HIT_POINTS = 73, VARIANT_HIT_POINTS = 121;
inline constexpr uint16_t LAUNCH_FRAMES = 50;
inline constexpr uint16_t OPEN_STEP = 96, CLOSE_STEP = 48;
inline constexpr uint32_t KILL_POINTS = 0x300;  // BCD
inline constexpr uint16_t KILL_TALLY_STEP = 2;
inline constexpr uint16_t CHILD_TYPE = 42;
inline constexpr int32_t CHILD_DROP = 3584;

// Sub-phases of the open phase.
enum : uint16_t { RISING = 0, LAUNCHING = 1, CLOSING = 2, DONE = 3 };

// The lock release at 0x030880 for the record's own masks.
inline void sKr_030880(q7mem_t *m, tvn_ctx_t *c, uint32_t ret) {
  push32(m, c, ret);
  c->a[0] = c->a[4] + object::LOCK_MASKS;
  // Each player's loop calls a step whose return address lands here.
  wr32(m, c->a[7] - 4, 0x030892);
  wr32(m, c->a[7] - 4, 0x0308A0);
  lock::release(m, c);
  rts(c);
}

// The depth scale d of the record, as a signed word.
inline int16_t depth_scale(q7mem_t *m, uint32_t rec) {
  return int16_t(uint16_t((int32_t(rd32(m, rec + object::POS_Z)) >> 8) + 256));
}

// D3.w := the attribute, or the flash colour while hit_flash counts down.
inline void flash_attr(q7mem_t *m, tvn_ctx_t *c, uint32_t rec) {
  w(c->d[3]) = rd16(m, rec + object::SPRITE_ATTR);
  const int16_t flash = int16_t(rd16(m, rec + object::HIT_FLASH));
  if (flash >= 0) {
    const int16_t left = int16_t(flash - 1);
    wr16(m, rec + object::HIT_FLASH, uint16_t(left));
    if (left >= 0) c->d[3] = FLASH_ATTR;
  }
}

// A non-zero damage word's low 14 bits off the hit points; a flash that
// is not running starts. Returns the hit points left.
inline int16_t take_damage(q7mem_t *m, uint32_t rec, uint16_t damage) {
  const int16_t hp = int16_t(rd16(m, rec + object::HIT_POINTS) - (damage & 0x3FFF));
  wr16(m, rec + object::HIT_POINTS, uint16_t(hp));
  return hp;
}

// The climb phase: up by the y speed, laser damage, the depth sprite, the
// box test that frees a carrier gone out of it, then the lock test unless
// the carrier is deep and hidden under layer 3's tiles.
inline int climb(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  const int32_t y = int32_t(rd32(m, rec + object::POS_Y) + rd32(m, rec + object::VEL_Y));
  wr32(m, rec + object::POS_Y, uint32_t(y));
  if (y <= CLIMB_TOP) {
    wr16(m, rec + PHASE, uint16_t(rd16(m, rec + PHASE) + 1));
    wr16(m, rec + CLIMBED, 1);
    c->a[3] = rec + ANIMATION;
    c->d[0] = 3;
    c->d[1] = 6;
    animation::sKr_047DEA(m, c, 0x04EAC2);
  }
  const bool deep = int32_t(rd32(m, rec + object::POS_Z)) > DEEP;
  wr16(m, rec + object::SPRITE_ATTR, uint16_t(CLIMB_ATTR + (deep ? DEEP_ATTR : 0)));

  KR_TRY(call(m, c, 0x04ED08, Kr_030798));
  if (uint16_t(c->d[1]) != 0) {
    if (take_damage(m, rec, uint16_t(c->d[1])) < 0) return -1;
    hit_flash::start(m, rec + object::HIT_FLASH);
  }

  flash_attr(m, c, rec);
  c->a[0] = CLIMB_SPRITES;
  c->d[0] = rd32(m, rec + object::POS_X);
  c->d[1] = rd32(m, rec + object::POS_Y);
  c->d[2] = rd32(m, rec + object::POS_Z);
  c->d[5] = ((rd8(m, rec + CLIMB_HEADING) + 8u) >> 4) & 15;
  KR_TRY(call(m, c, 0x04ED54, Kr_029BD8));
  wr16(m, rec + object::SCREEN_X, uint16_t(c->d[0]));
  wr16(m, rec + object::SCREEN_Y, uint16_t(c->d[1]));
  wr16(m, rec + object::CLASS_WORD, uint16_t(c->d[4]));

  c->d[0] = rd32(m, rec + object::POS_X);
  c->d[1] = rd32(m, rec + object::POS_Y);
  KR_TRY(call(m, c, 0x04ED6C, Kr_04EEB0));
  if (c->d[0] != 0) {
    sKr_030880(m, c, 0x04EDD4);
    wr16(m, rec + object::TYPE, 0);
    return rts(c);
  }
  if (int32_t(rd32(m, rec + object::POS_Z)) > DEEP) {
    w(c->d[0]) = rd16(m, rec + object::SCREEN_X);
    w(c->d[1]) = rd16(m, rec + object::SCREEN_Y);
    KR_TRY(call(m, c, 0x04ED88, Kr_025B6A));
    if (tiles::covered(m, c)) return rts(c);
  }
  w(c->d[0]) = rd16(m, rec + object::SCREEN_X);
  w(c->d[1]) = rd16(m, rec + object::SCREEN_Y);
  w(c->d[2]) = 4;
  w(c->d[4]) = rd16(m, rec + object::CLASS_WORD);
  KR_TRY(call(m, c, 0x04EDA0, Kr_03058A));
  c->d[0] = rd32(m, rec + object::LOCK_MASKS) & 0xFF00FF00u;
  if (c->d[0] != 0) wr16(m, rec + LOCKED_ONCE, 1);
  return rts(c);
}

// Where a copy stops: the init's copy gives up on any destruction, the
// state itself only on one by lasers.
enum class kills { by_shots, none };

// The open phase: open, launch, close; move on; shots and lasers; the flat
// sprite; locks followed while on screen, the record freed once off it.
template <kills Kills>
inline int open(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  switch (rd16(m, rec + SUB_PHASE)) {
    case LAUNCHING: {
      KR_TRY(call(m, c, 0x04ECBC, Kr_04EED0));
      const uint16_t n = uint16_t(rd16(m, rec + LAUNCHED) + 1);
      wr16(m, rec + LAUNCHED, n);
      if (n == LAUNCH_FRAMES) wr16(m, rec + SUB_PHASE, CLOSING);
      break;
    }
    case CLOSING: {
      const uint16_t v = uint16_t(rd16(m, rec + OPENING) - CLOSE_STEP);
      wr16(m, rec + OPENING, v);
      if (v == 0) wr16(m, rec + SUB_PHASE, DONE);
      break;
    }
    case RISING:
      if (int32_t(rd32(m, rec + object::POS_Y)) <= OPEN_FROM) {
        wr16(m, rec + OPENING, uint16_t(rd16(m, rec + OPENING) + OPEN_STEP));
        if (rd8(m, rec + OPENING) == 2) wr16(m, rec + SUB_PHASE, LAUNCHING);
      }
      break;
    default:
      break;
  }
  c->d[0] = rd32(m, rec + object::VEL_Y);
  wr32(m, rec + object::POS_Y, rd32(m, rec + object::POS_Y) + c->d[0]);
  wr16(m, rec + object::SPRITE_ATTR, OPEN_ATTR);

  KR_TRY(call(m, c, 0x04EDE4, Kr_025632));
  bool by_shots = true;
  if (uint16_t(c->d[1]) == 0) {
    by_shots = false;
    KR_TRY(call(m, c, 0x04EE08, Kr_030798));
  }
  if (uint16_t(c->d[1]) != 0) {
    if (take_damage(m, rec, uint16_t(c->d[1])) < 0) {
      if (Kills == kills::none || !by_shots) return -1;
      c->d[0] = KILL_POINTS;
      KR_TRY(call(m, c, 0x04EE94, Kr_001F24));
      wr16(m, KILL_TALLY, uint16_t(rd16(m, KILL_TALLY) + KILL_TALLY_STEP));
      sKr_030880(m, c, 0x04EE9E);
      c->d[4] = 1;
      return Kr_03AD4A(m, c);
    }
    hit_flash::start(m, rec + object::HIT_FLASH);
  }

  flash_attr(m, c, rec);
  c->a[0] = OPEN_SPRITES;
  c->d[0] = rd32(m, rec + object::POS_X);
  c->d[1] = rd32(m, rec + object::POS_Y);
  c->d[2] = rd32(m, rec + object::POS_Z);
  c->d[5] = rd8(m, rec + OPENING);
  KR_TRY(call(m, c, 0x04EE4C, Kr_02DA84));
  wr16(m, rec + object::SCREEN_X, uint16_t(c->d[0]));
  wr16(m, rec + object::SCREEN_Y, uint16_t(c->d[1]));
  wr16(m, rec + object::CLASS_WORD, uint16_t(c->d[4]));
  if (uint16_t(c->d[0] + 128) <= 256 && uint16_t(c->d[1] + 184) <= 368) {
    w(c->d[0]) = rd16(m, rec + object::SCREEN_X);
    w(c->d[1]) = rd16(m, rec + object::SCREEN_Y);
    w(c->d[2]) = 4;
    w(c->d[4]) = rd16(m, rec + object::CLASS_WORD);
    KR_TRY(call(m, c, 0x04EE86, Kr_030738));
    return rts(c);
  }
  sKr_030880(m, c, 0x04EEAC);
  wr16(m, rec + object::TYPE, 0);
  return rts(c);
}

// The state at 0x04EA80: the phase routine by the phase index. Climbing
// says whether this copy carries the climb.
template <bool Climbing, kills Kills>
inline int state(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  w(c->d[0]) = rd16(m, rec + PHASE);
  c->a[0] = rd32(m, PHASES + uint32_t(sx16(uint16_t(4 * uint16_t(c->d[0])))));
  if (Climbing && c->a[0] == CLIMB) return climb(m, c);
  if (c->a[0] == OPEN) return open<Kills>(m, c);
  return -1;
}

}  // namespace kr::carrier
