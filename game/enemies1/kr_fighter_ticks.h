// The side fighter's per-frame steps: the two ticks that take damage, draw
// the fighter and its shadow, keep the lock-on lasers informed and watch
// the screen edges; the removal at the edge; the weave's drawing with its
// animated part; and the six-bullet volley. The copies differ in what they
// do at the edge and with a due volley: the interpreter's, or their own.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "game/enemies1/kr_enemy_damage.h"
#include "game/enemies1/kr_side_fighter.h"
#include "game/objects/kr_bullet_firing.h"
#include "game/objects/kr_hit_boxes.h"
#include "game/objects/kr_lock_on.h"
#include "game/system/kr_game_globals.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::side_fighter {

// What a copy does when the fighter has left the screen, and with a due
// volley.
enum class at_edge { give_up, remove };
enum class due_volley { give_up, fire };

inline constexpr uint32_t HEADING_SPRITES = 0xC0EDA, BANK_SPRITES = 0xC0E5C, ALT_BANK_SPRITES = 0xC0F3A;
inline constexpr uint32_t POSE_SPRITES = 0xC0E86, ALT_POSE_SPRITES = 0xC0F64, WEAVE_SPRITES = 0xC0EA4;
inline constexpr uint32_t VOLLEY_ANGLES = 0x40C4A;  // rows of 16 bytes
inline constexpr uint32_t ANIM_FRAMES = 0x40DE4, ANIM_OFFSETS = 0x40E04;
inline constexpr uint32_t SHADOW_DEPTH = 0x7F00;  // no shadow drawn above it
inline constexpr int32_t GUN_SPACING = 0x1800;

// Laser damage into hit_points; a kill is the interpreter's.
inline int take_laser(q7mem_t *m, tvn_ctx_t *c) {
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_030798));
  if (const uint16_t damage = uint16_t(c->d[1])) return enemy_damage::take(m, c->a[4], damage);
  return 0;
}

// D5 and A0: the frame and sprite set from the banking, the dive pose or
// the heading; Alt: the alternative banking and pose sets may be chosen.
template <bool Alt>
inline void choose_sprite(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  const bool alt = Alt && rd8(m, rec + ALT_SPRITES) != 0;
  if (rd8(m, rec + BANKING) != 0) {
    w(c->d[5]) = rd16(m, rec + BANK);
    c->a[0] = alt ? ALT_BANK_SPRITES : BANK_SPRITES;
  } else if (const uint16_t pose = rd16(m, rec + POSE)) {
    w(c->d[5]) = pose & 4 ? 4 : pose & 7;
    c->a[0] = alt ? ALT_POSE_SPRITES : POSE_SPRITES;
  } else {
    c->d[5] = uint32_t(uint8_t(heading_byte(m, rec) + 8) >> 4);
    c->a[0] = HEADING_SPRITES;
  }
}

// D0, D1, D2 := the position.
inline void position(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  c->d[0] = rd32(m, rec + POS_X);
  c->d[1] = rd32(m, rec + POS_Y);
  c->d[2] = rd32(m, rec + POS_Z);
}

// The depth-projected sprite; its screen position stored.
inline int draw_at_depth(q7mem_t *m, tvn_ctx_t *c) {
  position(m, c);
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_029BD8));
  wr16(m, c->a[4] + SCREEN_X, uint16_t(c->d[0]));
  wr16(m, c->a[4] + SCREEN_Y, uint16_t(c->d[1]));
  return 0;
}

// The shadow on the ground layer at the position, in the fighter's own
// colours.
inline int shadow(q7mem_t *m, tvn_ctx_t *c) {
  position(m, c);
  w(c->d[3]) = rd16(m, c->a[4] + SPRITE_ATTR);
  return call(m, c, RETURN_UNREAD, Kr_02B310);
}

// The lock test with the box size column; sf_alert := whether any laser
// is locked on.
inline int lock_and_alert(q7mem_t *m, tvn_ctx_t *c, uint16_t size) {
  w(c->d[2]) = size;
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_03058A));
  const uint32_t rec = c->a[4];
  const bool locked = rd8(m, rec + LOCK_MASKS) != 0 || rd8(m, rec + LOCK_MASKS + 2) != 0;
  wr8(m, rec + ALERT, locked ? SET : 0);
  return 0;
}

inline bool off_screen(q7mem_t *m, uint32_t rec) {
  return uint16_t(rd16(m, rec + SCREEN_Y) + 256) > 512 || uint16_t(rd16(m, rec + SCREEN_X) + 216) > 432;
}

// 0x040D6A: every laser locked on the fighter is released and the record
// freed; the state that ran ends with it.
inline void cull_040D6A(q7mem_t *m, tvn_ctx_t *c) {
  c->a[0] = c->a[4] + LOCK_MASKS;
  lock::release(m, c);
  wr16(m, c->a[4] + TYPE, 0);
}

// Left the screen: whether the copy goes on (false), or has given up
// (*rc = -1) or removed the fighter (*rc = 0).
template <at_edge Edge>
inline bool leaves(q7mem_t *m, tvn_ctx_t *c, int *rc) {
  if (!off_screen(m, c->a[4])) return false;
  *rc = Edge == at_edge::give_up ? -1 : 0;
  if constexpr (Edge == at_edge::remove) cull_040D6A(m, c);
  return true;
}

// 0x0409BA.
template <at_edge Edge>
inline int tick_0409BA(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  KR_TRY(take_laser(m, c));
  enemy_damage::colour(m, c, rec);
  choose_sprite<true>(m, c);
  KR_TRY(draw_at_depth(m, c));
  if (rd32(m, rec + POS_Z) <= SHADOW_DEPTH) {
    const uint32_t x = c->d[0], y = c->d[1];
    const uint8_t zoom = uint8_t(c->d[4]);
    b(c->d[7]) = zoom;
    KR_TRY(shadow(m, c));
    c->d[0] = x;
    c->d[1] = y;
    b(c->d[4]) = zoom;
  }
  KR_TRY(lock_and_alert(m, c, 0));
  int rc = 0;
  leaves<Edge>(m, c, &rc);
  return rc;
}

// The volley: three bullets from each gun along the angles of the row that
// the direction to the target picks. The bullet fire takes its shooter's
// position pair from the A0 that the direction call leaves.
inline int volley(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  wr8(m, rec + VOLLEY, SET);
  if (rd8(m, PLAYERS_IN_PLAY) == 0) return 0;
  const uint32_t target = rd32(m, rec + TARGET);
  c->d[0] = rd32(m, rec + POS_X);
  c->d[1] = rd32(m, rec + POS_Y);
  c->d[2] = rd32(m, target + POS_X);
  c->d[3] = rd32(m, target + POS_Y);
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_00A6C2));
  const int8_t t = int8_t(uint8_t(c->d[0]) + 64);
  const uint32_t row = uint32_t(t < 0 ? -t : t) & 0x70;
  wr16(m, rec + VOLLEY_ROW, uint16_t(row));
  c->a[2] = VOLLEY_ANGLES + row;
  for (int k = 2; k >= 0; k--) {
    w(c->d[7]) = uint16_t(k);
    for (const int32_t gun : {GUN_SPACING, -GUN_SPACING}) {
      c->d[0] = rd32(m, rec + POS_X) + uint32_t(gun);
      c->d[1] = rd32(m, rec + POS_Y);
      w(c->d[5]) = rd16(m, c->a[2] + (gun < 0 ? 8 : 0));
      c->d[4] = 1;
      KR_TRY(call(m, c, RETURN_UNREAD, firing::sKr_03C830<>));
    }
    c->a[2] += 2;
  }
  w(c->d[7]) = 0xFFFF;
  return 0;
}

// 0x040B5A.
template <at_edge Edge, due_volley Volley>
inline int tick_040B5A(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_030798));
  const uint16_t laser = uint16_t(c->d[1]);
  wr8(m, rec + ALERT, laser ? SET : 0);
  if (laser) KR_TRY(enemy_damage::take(m, rec, laser));
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_025632));
  if (const uint16_t shots = uint16_t(c->d[1])) KR_TRY(enemy_damage::take(m, rec, shots & hits::AMOUNT));
  w(c->d[7]) = enemy_damage::colour(m, c, rec);
  choose_sprite<false>(m, c);
  c->d[0] = rd32(m, rec + POS_X);
  c->d[1] = rd32(m, rec + POS_Y);
  const uint32_t d7 = c->d[7];
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_02DB44));
  wr16(m, rec + SCREEN_X, uint16_t(c->d[0]));
  wr16(m, rec + SCREEN_Y, uint16_t(c->d[1]));
  c->d[7] = d7;
  c->d[2] = c->d[0];
  int rc = 0;
  if (leaves<Edge>(m, c, &rc)) return rc;

  const uint32_t kept[] = {c->d[3], c->d[4], c->d[5], c->d[6], c->d[7], c->a[0]};
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_030738));
  c->d[3] = kept[0];
  c->d[4] = kept[1];
  c->d[5] = kept[2];
  c->d[6] = kept[3];
  c->d[7] = kept[4];
  c->a[0] = kept[5];

  c->d[0] = rd32(m, rec + POS_X);
  c->d[1] = rd32(m, rec + POS_Y);
  c->d[2] = 0;
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_02B310));

  const uint16_t difficulty = rd16(m, DIFFICULTY_LEVEL);
  w(c->d[1]) = difficulty;
  if (int16_t(rd16(m, rec + VOLLEY)) < 0) return 0;
  if ((difficulty & 12) == 0 && (rd16(m, RNG_STATE + 2) & 3) != 0) return 0;
  if constexpr (Volley == due_volley::give_up) return -1;
  return volley(m, c);
}

// 0x040DBC's body: the animated part at the weave's frame, offset in y.
inline int animated_part(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  const uint32_t i = uint8_t(rd8(m, rec + WEAVE) + 8) >> 4;
  w(c->d[5]) = rd16(m, ANIM_FRAMES + 2 * i);
  c->a[3] = rec + ANIM;
  c->d[0] = rd32(m, rec + POS_X);
  c->d[1] = rd32(m, rec + POS_Y) + sx16(rd16(m, ANIM_OFFSETS + 2 * i));
  c->d[2] = rd32(m, rec + POS_Z);
  w(c->d[3]) = rd16(m, rec + SPRITE_ATTR);
  return call(m, c, RETURN_UNREAD, Kr_047E32);
}

// The weave's and the evasions' drawing: the weave frames at depth, the
// animated part, the shadow always, and the lock test.
inline int weave_draw(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  KR_TRY(take_laser(m, c));
  enemy_damage::colour(m, c, rec);
  c->d[5] = uint32_t(uint8_t(rd8(m, rec + WEAVE) + 8) >> 4);
  c->a[0] = WEAVE_SPRITES;
  KR_TRY(draw_at_depth(m, c));
  const uint32_t kept[] = {c->d[3], c->d[4], c->d[5], c->d[6], c->a[0]};
  KR_TRY(animated_part(m, c));
  c->d[3] = kept[0];
  c->d[4] = kept[1];
  c->d[5] = kept[2];
  c->d[6] = kept[3];
  c->a[0] = kept[4];
  const uint8_t zoom = uint8_t(c->d[4]);
  b(c->d[7]) = zoom;
  KR_TRY(shadow(m, c));
  w(c->d[0]) = rd16(m, rec + SCREEN_X);
  w(c->d[1]) = rd16(m, rec + SCREEN_Y);
  b(c->d[4]) = zoom;
  return lock_and_alert(m, c, 6);
}

}  // namespace kr::side_fighter
