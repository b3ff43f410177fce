// Taking an entry of the enemy_bullet_pool for a shooter and setting the new
// bullet on its way: aimed at the nearer player, or along an angle with the
// speed given or looked up by difficulty.
#pragma once

#include <cstdint>

#include "game/backgrounds/kr_enemy_bullets.h"
#include "game/objects/kr_angles.h"
#include "game/objects/kr_player_record.h"
#include "game/system/kr_game_globals.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::firing {

using namespace kr::bullets;

inline constexpr uint32_t POOL = 0x40E220, POOL_END = POOL + POOL_SIZE * BULLET_SIZE;
inline constexpr uint32_t LAST = POOL_END - BULLET_SIZE;
inline constexpr uint32_t SCAN_TOGGLE = 0x40E21C;
inline constexpr uint32_t TYPE_ROWS = 0x3CB80;  // 12 bytes: flash kind, string, base-tile word pointer
inline constexpr uint32_t SPEED_TABLE = 0x3C59C;
inline constexpr uint32_t RNG_BYTE = 0x4000F7;
inline constexpr uint32_t FREE = 0xFFFFFFFF;
inline constexpr int32_t LOWEST_Y = -32767;
inline constexpr uint16_t LAUNCH_FLASH = 6;
inline constexpr int16_t NEAREST_SHOT = 80;  // no bullet at a player this close
inline constexpr uint16_t SPREAD_FROM = 128;

// The take at 0x03C61C: D0, D1 the bullet's position, D4's high word its
// type, A0 the shooter's position pair. A1 = the entry, or 0 when shots are
// cancelled, the position is too far up or every entry is busy.
inline int sKr_03C61C(q7mem_t *m, tvn_ctx_t *c) {
  if (rd16(m, ENEMY_SHOT_CANCEL) != 0 || int32_t(c->d[1]) < LOWEST_Y) {
    c->a[1] = 0;
    return rts(c);
  }
  const uint8_t toggle = uint8_t(~rd8(m, SCAN_TOGGLE));
  wr8(m, SCAN_TOGGLE, toggle);
  const bool downward = toggle & 0x80;
  c->d[6] = 47;
  c->a[1] = downward ? LAST : POOL;
  while (!(rd32(m, c->a[1] + ROUTINE) & 0x80000000)) {
    w(c->d[6]) = uint16_t(c->d[6] - 1);
    if (uint16_t(c->d[6]) == 0xFFFF) {
      c->a[1] = 0;
      return rts(c);
    }
    c->a[1] += downward ? -BULLET_SIZE : BULLET_SIZE;
  }
  const uint32_t e = c->a[1];
  const uint32_t row = TYPE_ROWS + 4 * sx16(uint16_t((c->d[4] >> 16) * 3));
  wr16(m, e + FLASH_KIND, uint16_t(rd32(m, row)));
  wr32(m, e + ROUTINE, rd32(m, row + 4));
  wr16(m, e + BASE_TILE, rd16(m, rd32(m, row + 8)));
  wr32(m, e + POS_X, c->d[0]);
  wr32(m, e + POS_Y, c->d[1]);
  w(c->d[2]) = uint16_t((int32_t(c->d[0] - rd32(m, c->a[0])) >> 8) - 8);
  w(c->d[3]) = uint16_t((int32_t(c->d[1] - rd32(m, c->a[0] + 4)) >> 8) - 8);
  wr16(m, e + FLASH_X, uint16_t(c->d[2]));
  wr16(m, e + FLASH_Y, uint16_t(c->d[3]));
  wr32(m, e + TARGET, c->a[0]);
  wr16(m, e + FLASH_COUNT, LAUNCH_FLASH);
  wr16(m, e + ANIM_STEP, 0);
  return rts(c);
}

// D4.w := the speed by difficulty from the row in D4's low two bits; the
// byte offset is a signed word, as the 68k's indexed read takes it.
inline void speed_by_difficulty(q7mem_t *m, tvn_ctx_t *c) {
  const uint16_t index = uint16_t(rd16(m, DIFFICULTY_LEVEL) + 16 * (c->d[4] & 3));
  w(c->d[4]) = rd16(m, SPEED_TABLE + sx16(uint16_t(2 * index)));
}

// A taken entry that has nobody to shoot at goes back at once.
inline void give_back(q7mem_t *m, tvn_ctx_t *c) {
  wr32(m, c->a[1] + ROUTINE, FREE);
  c->a[1] = 0;
}

// The entry's velocity at speed D4.w along the angle byte a.
inline void launch(q7mem_t *m, tvn_ctx_t *c, uint8_t a) {
  const int16_t speed = int16_t(c->d[4]);
  wr32(m, c->a[1] + VEL_X, angles::scaled64(speed, angles::cosine(m, a)));
  wr32(m, c->a[1] + VEL_Y, angles::scaled64(speed, angles::sine(m, a)));
}

// The bullet of the entry taken into A1 (none when 0) along the angle in
// D5's low byte at the speed D4.w, or given back when nobody is in play.
inline int along(q7mem_t *m, tvn_ctx_t *c) {
  if (c->a[1] == 0) return rts(c);
  if (rd8(m, PLAYERS_IN_PLAY) == 0) {
    give_back(m, c);
    return rts(c);
  }
  const uint8_t a = uint8_t(c->d[5]);
  b(c->d[0]) = a;
  b(c->d[1]) = a;
  launch(m, c, a);
  return rts(c);
}

// 0x03C886: take_ret is the return address of the take.
inline constexpr uint32_t ALONG_TAKE_RETURN = 0x3C88A;
inline int fire_along(q7mem_t *m, tvn_ctx_t *c, uint32_t take_ret) {
  KR_TRY(call(m, c, take_ret, sKr_03C61C));
  return along(m, c);
}

// What a copy of 0x03C830 leaves in the registers, as its callers rely on
// it: the angle in D0.b and D1.b, or (the boss's and the carrier's copies)
// D0 the y component and A0 the sine table, D1.b the angle.
enum class fire_leaves { angle, velocity };

// 0x03C830, which its callers carry: the speed by difficulty, looked up
// whether an entry was taken or not, then a bullet along the angle. The
// velocity copies do not test the entry: with none (A1 = 0) their stores
// land in ROM, where they are dropped. GivesUpWithoutEntry: a copy that
// leaves a frame whose bullet cannot be taken to the interpreter.
inline constexpr uint32_t FIRE_TAKE_RETURN = 0x03C834, COSINE_RETURN = 0x03C856, SINE_RETURN = 0x03C86A;
template <fire_leaves Leaves = fire_leaves::angle, bool GivesUpWithoutEntry = false>
inline int sKr_03C830(q7mem_t *m, tvn_ctx_t *c) {
  KR_TRY(call(m, c, FIRE_TAKE_RETURN, sKr_03C61C));
  if (GivesUpWithoutEntry && c->a[1] == 0) return -1;
  speed_by_difficulty(m, c);
  if constexpr (Leaves == fire_leaves::angle) {
    return along(m, c);
  } else {
    if (rd8(m, PLAYERS_IN_PLAY) == 0) {
      wr32(m, c->a[1] + ROUTINE, FREE);
      c->a[1] = 0;
      return rts(c);
    }
    const uint8_t a = uint8_t(c->d[5]);
    const int16_t speed = int16_t(c->d[4]);
    b(c->d[0]) = a;
    b(c->d[1]) = a;
    // Each table read is a subroutine: its return address lands below A7.
    wr32(m, c->a[7] - 4, COSINE_RETURN);
    c->a[0] = angles::COSINE;
    c->d[0] = angles::scaled64(speed, angles::cosine(m, a));
    wr32(m, c->a[1] + VEL_X, c->d[0]);
    b(c->d[0]) = uint8_t(c->d[1]);
    wr32(m, c->a[7] - 4, SINE_RETURN);
    c->a[0] = angles::SINE;
    c->d[0] = angles::scaled64(speed, angles::sine(m, a));
    wr32(m, c->a[1] + VEL_Y, c->d[0]);
    return rts(c);
  }
}

// Direction (D0.b) and distance (D1.w) from the point D0, D1 to player p.
inline int measure(q7mem_t *m, tvn_ctx_t *c, unsigned p) {
  c->d[2] = rd32(m, player::RECORD[p] + player::POS_X);
  c->d[3] = rd32(m, player::RECORD[p] + player::POS_Y);
  return call(m, c, RETURN_UNREAD, Kr_00A6C2);
}

// The aimed bullet at 0x03C6B8: the speed by difficulty, then the direction
// and distance to the nearer player in play (player 1 only when strictly
// nearer). A player closer than NEAREST_SHOT gets no bullet; from
// SPREAD_FROM on the direction is rounded to 8 steps and spread at random.
inline constexpr uint32_t AIMED_TAKE_RETURN = 0x3C6BC;
inline int fire_aimed(q7mem_t *m, tvn_ctx_t *c) {
  KR_TRY(call(m, c, AIMED_TAKE_RETURN, sKr_03C61C));
  if (c->a[1] == 0) return rts(c);
  speed_by_difficulty(m, c);
  c->d[5] = rd8(m, PLAYERS_IN_PLAY);
  if (c->d[5] == 0) {
    give_back(m, c);
    return rts(c);
  }
  if (!(c->d[5] & 2)) {
    KR_TRY(measure(m, c, 0));
  } else if (!(c->d[5] & 1)) {
    KR_TRY(measure(m, c, 1));
  } else {
    const uint32_t x = c->d[0], y = c->d[1];
    KR_TRY(measure(m, c, 0));
    b(c->d[5]) = uint8_t(c->d[0]);
    w(c->d[6]) = uint16_t(c->d[1]);
    c->d[0] = x;
    c->d[1] = y;
    KR_TRY(measure(m, c, 1));
    if (uint16_t(c->d[6]) < uint16_t(c->d[1])) {
      w(c->d[1]) = uint16_t(c->d[6]);
      b(c->d[0]) = uint8_t(c->d[5]);
    }
  }
  if (int16_t(c->d[1]) < NEAREST_SHOT) {
    give_back(m, c);
    return rts(c);
  }
  uint8_t direction = uint8_t(c->d[0]);
  if (uint16_t(c->d[1]) >= SPREAD_FROM) direction = uint8_t(((direction + 4) & 0xF8) + (rd8(m, RNG_BYTE) & 15) - 7);
  b(c->d[1]) = direction;
  launch(m, c, direction);
  return rts(c);
}

}  // namespace kr::firing
