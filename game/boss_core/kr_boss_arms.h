// The boss's two arms: a chain of three links and a large arm sprite beside
// the body, hit by lock-on lasers only. The arm body (0x0474E8 left,
// 0x047764 right) runs every frame through the part dispatch or inside the
// arms' end, explode and fall routines; the left arm's destruction by
// lasers takes the gun and shoulder of its side with it.
#pragma once

#include <cstdint>

#include "game/boss_core/kr_boss_parts.h"
#include "game/boss_core/kr_boss_record.h"
#include "game/objects/kr_hit_flash.h"
#include "game/objects/kr_object_record.h"
#include "game/system/kr_game_globals.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::arms {

enum Side : unsigned { LEFT, RIGHT };

// Fields of an arm slot, from its first byte.
inline constexpr uint32_t FLASH = 8, UNUSED_BYTE = 10, ZOOM = 11, SCREEN_X = 12, SCREEN_Y = 14;
inline constexpr uint32_t POS = 16, VEL = 28;  // three longs each: x, y, z
inline constexpr uint32_t LOCK_AREA = 40, TIMER = 44, RELEASED = 46;

inline constexpr uint16_t START_HP = 1567;
inline constexpr int32_t HANG_X = 10240, HANG_Z = 256;  // the arm's place beside the body
inline constexpr uint32_t COLOUR = 42, FLASH_COLOUR = 2;
// The lock box's half width by zoom row: the x column of the lock-on size
// table, which also sets how far the lock point lies outside the sprite.
inline constexpr uint32_t LOCK_WIDTHS = 0x3505A, LOCK_ROW = 64;
inline constexpr uint16_t LOCK_COLUMN_X = 2, LOCK_COLUMN_Y = 4;

inline constexpr uint32_t END_TIMER = 4, FALL_TIMER = 4, DRIFT_TIMER = 48;
inline constexpr int32_t DRIFT_SPEED_X = 384;
inline constexpr uint32_t EXPLOSION_DATA = 0x044F04;

// Routines stored in the arm slots and in the slots the left arm's
// destruction reaches.
inline constexpr uint32_t LEFT_BODY = 0x0474E8, RIGHT_BODY = 0x047764;
inline constexpr uint32_t LEFT_EXPLODE = 0x047682, LEFT_FALL = 0x0476AC;
inline constexpr uint32_t RIGHT_EXPLODE = 0x047966, RIGHT_FALL = 0x047990;
inline constexpr uint32_t LEFT_GUN_KNOCKED = 0x045F7E, LEFT_SHOULDER_LOST = 0x046DE0;

// The left arm's destruction by lasers.
inline constexpr uint32_t DESTRUCTION_POINTS = 0x3000;  // BCD
inline constexpr uint16_t DESTRUCTION_TALLY = 5;

struct link_offset {
  int32_t x, y, z;
};
// The left arm's links from the arm position; the right arm mirrors x.
inline constexpr link_offset LINKS[3] = {{-5632, 1536, -6144}, {-5120, 1024, -4096}, {-4608, 512, -2048}};

struct arm {
  uint32_t slot;
  int32_t out;  // -1: the arm hangs on the left (smaller x), +1 on the right
  uint32_t link_sprite, arm_sprite;
};
inline constexpr arm ARM[2] = {{boss::LEFT_ARM, -1, 0xC1400, 0xC13F2}, {boss::RIGHT_ARM, +1, 0xC1414, 0xC1406}};

// What a copy of the arm body does with an arm that has been let go
// (part_released set): give up, move it by its velocity, or let the
// velocity decay by 1/16 first.
enum class Released { GIVE_UP, MOVE, DECAY_MOVE };

inline int32_t load(q7mem_t *m, uint32_t at) { return int32_t(rd32(m, at)); }

// v -= v >> 4 on each axis of the slot's velocity.
inline void decay_velocity(q7mem_t *m, uint32_t slot) {
  for (uint32_t i = 0; i < 3; i++) {
    const int32_t v = load(m, slot + VEL + 4 * i);
    wr32(m, slot + VEL + 4 * i, uint32_t(v - (v >> 4)));
  }
}

inline void move_by_velocity(q7mem_t *m, uint32_t slot) {
  for (uint32_t i = 0; i < 3; i++)
    wr32(m, slot + POS + 4 * i, rd32(m, slot + POS + 4 * i) + rd32(m, slot + VEL + 4 * i));
}

// An explosion object of a random variant that follows the arm.
template <Side S>
inline int explode(q7mem_t *m, tvn_ctx_t *c) {
  w(c->d[3]) = uint16_t(rd8(m, RNG_STATE) & 3);
  c->a[0] = EXPLOSION_DATA;
  c->a[2] = c->a[4] + ARM[S].slot + POS;
  return call(m, c, RETURN_UNREAD, Kr_044BAA);
}

template <Side S, bool Destroys>
inline int fall_step(q7mem_t *m, tvn_ctx_t *c);

// The left arm destroyed by lasers, D1 = their damage word: the award, the
// left gun and shoulder lost with it, and its fall begun in the same frame.
inline int destroy_left(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4], slot = rec + ARM[LEFT].slot;
  c->d[0] = DESTRUCTION_POINTS;
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_001F24));
  wr16(m, KILL_TALLY, uint16_t(rd16(m, KILL_TALLY) + DESTRUCTION_TALLY));
  c->a[0] = slot + LOCK_AREA;
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_030884));
  const uint32_t gun = rec + boss::LEFT_GUN;
  if (int16_t(rd16(m, gun + boss::PART_HP)) >= 0) wr32(m, gun + boss::PART_ROUTINE, LEFT_GUN_KNOCKED);
  wr16(m, gun + boss::PART_HP, 0xFFFF);
  c->a[0] = LEFT_SHOULDER_LOST;
  push32(m, c, RETURN_UNREAD);
  KR_TRY(boss::hand_routine(m, c, boss::LEFT_SHOULDER));
  wr16(m, rec + boss::LEFT_SHOULDER + boss::PART_HP, 0xFFFF);
  wr32(m, slot + boss::PART_ROUTINE, LEFT_FALL);
  wr16(m, slot + TIMER, FALL_TIMER);
  KR_TRY(explode<LEFT>(m, c));
  return fall_step<LEFT, true>(m, c);
}

// The arm body from its laser test on: damage, flash, links, arm sprite and
// lock-on. Destroys: the arm's destruction by lasers is carried (the left
// arm only); otherwise a laser hit that takes part_hp below 0 gives up.
template <Side S, bool Destroys>
inline int arm_from_lasers(q7mem_t *m, tvn_ctx_t *c) {
  static_assert(!Destroys || S == LEFT, "only the left arm's destruction has native code");
  const uint32_t rec = c->a[4], slot = rec + ARM[S].slot;
  c->a[0] = slot + LOCK_AREA;
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_0307F8));
  if (uint16_t(c->d[1]) != 0) {
    if (rd8(m, rec + boss::LASERS_HARMLESS) == 0) {
      const int16_t hp = int16_t(rd16(m, slot + boss::PART_HP) - (c->d[1] & 0x3FFF));
      wr16(m, slot + boss::PART_HP, uint16_t(hp));
      if (hp < 0) {
        if constexpr (Destroys)
          return destroy_left(m, c);
        else
          return -1;
      }
    }
    hit_flash::start(m, slot + FLASH);
  }

  c->d[3] = COLOUR;
  const int16_t flash = int16_t(rd16(m, slot + FLASH));
  if (flash >= 0) {
    wr16(m, slot + FLASH, uint16_t(flash - 1));
    if (flash != 0) c->d[3] = FLASH_COLOUR;
  }

  const int32_t out = ARM[S].out;
  c->a[0] = ARM[S].link_sprite;
  for (const link_offset &k : LINKS) {
    c->d[0] = rd32(m, slot + POS) - uint32_t(out * k.x);
    c->d[1] = rd32(m, slot + POS + 4) + uint32_t(k.y);
    c->d[2] = rd32(m, slot + POS + 8) + uint32_t(k.z);
    KR_TRY(call(m, c, RETURN_UNREAD, Kr_029AB2));
  }

  c->a[0] = ARM[S].arm_sprite;
  c->d[0] = rd32(m, slot + POS) - uint32_t(out * HANG_X);
  c->d[1] = rd32(m, slot + POS + 4);
  c->d[2] = rd32(m, slot + POS + 8);
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_029B14));
  const uint8_t zoom = uint8_t(c->d[4]);
  wr8(m, slot + ZOOM, zoom);
  const uint16_t half_width = rd16(m, LOCK_WIDTHS + LOCK_ROW * zoom);
  wr16(m, slot + SCREEN_X, uint16_t(uint16_t(c->d[0]) + out * half_width));
  wr16(m, slot + SCREEN_Y, uint16_t(c->d[1]));

  const int16_t hp = int16_t(rd16(m, slot + boss::PART_HP));
  if (hp < 0) return rts(c);
  c->a[0] = slot + LOCK_AREA;
  c->d[0] = sx16(rd16(m, slot + SCREEN_X));
  c->d[1] = sx16(rd16(m, slot + SCREEN_Y));
  c->d[2] = uint32_t(uint16_t(hp)) << 16 | LOCK_COLUMN_X;
  w(c->d[3]) = LOCK_COLUMN_Y;
  b(c->d[4]) = zoom;
  c->d[5] = rd32(m, slot + POS);
  c->d[6] = rd32(m, slot + POS + 4);
  c->d[7] = rd32(m, slot + POS + 8);
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_030446));
  return rts(c);
}

// The whole arm body (0x0474E8 / 0x047764): the arm follows the body, or,
// once let go, moves as R says; then lasers, drawing and lock-on.
template <Side S, Released R>
inline int arm_body(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4], slot = rec + ARM[S].slot;
  if (rd8(m, slot + RELEASED) != 0) {
    if constexpr (R == Released::GIVE_UP) return -1;
    if constexpr (R == Released::DECAY_MOVE) decay_velocity(m, slot);
    move_by_velocity(m, slot);
  } else {
    wr32(m, slot + POS, rd32(m, rec + object::POS_X) + uint32_t(ARM[S].out * HANG_X));
    wr32(m, slot + POS + 4, rd32(m, rec + object::POS_Y));
    wr32(m, slot + POS + 8, rd32(m, rec + object::POS_Z) + HANG_Z);
  }
  return arm_from_lasers<S, false>(m, c);
}

// The fall (0x0476AC / 0x047990): gone when the timer runs out, else the
// arm moves by its decaying velocity and is drawn.
template <Side S, bool Destroys>
inline int fall_step(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t slot = c->a[4] + ARM[S].slot;
  const int16_t t = int16_t(rd16(m, slot + TIMER) - 1);
  wr16(m, slot + TIMER, uint16_t(t));
  if (t < 0) {
    wr16(m, slot + boss::PART_STATUS, boss::GONE);
    return rts(c);
  }
  decay_velocity(m, slot);
  move_by_velocity(m, slot);
  return arm_from_lasers<S, Destroys>(m, c);
}

// The left arm's explode wait (0x047682): attached to the body until the
// timer runs out, then the explosion and the fall's first step.
template <Released R>
inline int left_explode_step(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t slot = c->a[4] + ARM[LEFT].slot;
  const int16_t t = int16_t(rd16(m, slot + TIMER) - 1);
  wr16(m, slot + TIMER, uint16_t(t));
  if (t >= 0) return arm_body<LEFT, R>(m, c);
  wr32(m, slot + boss::PART_ROUTINE, LEFT_FALL);
  wr16(m, slot + TIMER, FALL_TIMER);
  KR_TRY(explode<LEFT>(m, c));
  return fall_step<LEFT, false>(m, c);
}

// The right arm's drift before it explodes (0x047966).
inline int right_explode_step(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t slot = c->a[4] + ARM[RIGHT].slot;
  const int16_t t = int16_t(rd16(m, slot + TIMER) - 1);
  wr16(m, slot + TIMER, uint16_t(t));
  if (t < 0) {
    wr32(m, slot + boss::PART_ROUTINE, RIGHT_FALL);
    wr16(m, slot + TIMER, FALL_TIMER);
    KR_TRY(explode<RIGHT>(m, c));
    return fall_step<RIGHT, false>(m, c);
  }
  decay_velocity(m, slot);
  move_by_velocity(m, slot);
  return arm_from_lasers<RIGHT, false>(m, c);
}

// The arm bodies as the part dispatch and the body states' tails carry
// them: an arm that has been let go gives up there.
inline int sKr_0474E8(q7mem_t *m, tvn_ctx_t *c) { return arm_body<LEFT, Released::GIVE_UP>(m, c); }
inline int sKr_047764(q7mem_t *m, tvn_ctx_t *c) { return arm_body<RIGHT, Released::GIVE_UP>(m, c); }

// Initialisation (0x0474A6 / 0x047722): present with full hit points,
// following the body, nothing locked; D0 = 0.
template <Side S>
inline int set_up(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t slot = c->a[4] + ARM[S].slot;
  wr32(m, slot + boss::PART_ROUTINE, S == LEFT ? LEFT_BODY : RIGHT_BODY);
  wr16(m, slot + boss::PART_STATUS, boss::PRESENT);
  wr16(m, slot + boss::PART_HP, START_HP);
  wr16(m, slot + FLASH, 0xFFFF);
  wr8(m, slot + UNUSED_BYTE, 0);
  wr8(m, slot + RELEASED, 0);
  for (uint32_t i = 0; i < 4; i++) wr32(m, slot + VEL + 4 * i, 0);  // velocity, then the lock area
  c->d[0] = 0;
  return rts(c);
}

// The arm takes the routine A0 while it still has hit points.
template <Side S>
inline int hand_routine(q7mem_t *m, tvn_ctx_t *c) {
  return boss::hand_routine(m, c, ARM[S].slot);
}

}  // namespace kr::arms
