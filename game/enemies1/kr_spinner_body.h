// The spinner's per-frame body: the aim kept fresh while it chases, the
// damage it takes, its sprite and the puffs' group entry; a death scores,
// leaves an explosion and hands the record to its trail, as leaving the
// screen does. And the spin frame that variant 4 starts with.
#pragma once

#include <cstdint>

#include "game/enemies1/kr_spinner_trail.h"
#include "game/objects/kr_hit_boxes.h"
#include "game/objects/kr_player_record.h"
#include "game/objects/kr_pools.h"

namespace kr::spinner {

inline constexpr uint16_t FLASH_COLOUR = 2, HIT_FLASH_FRAMES = 2;
inline constexpr uint32_t SCORE = 0x100;  // BCD
inline constexpr uint32_t EXPLOSION_LOOK = 2;  // look 2 explodes as type 1, the others as type 2

// The aim refreshed every eighth frame, unless the target cannot be locked.
inline int refresh_aim(q7mem_t *m, tvn_ctx_t *c, uint32_t rec) {
  const uint8_t tick = uint8_t((rd8(m, rec + AIM_TICK) + 1) & 7);
  wr8(m, rec + AIM_TICK, tick);
  const uint32_t t = rd32(m, rec + TARGET);
  if (tick != 0 || rd8(m, t + player::NO_LOCK) != 0) return 0;
  c->d[0] = rd32(m, rec + POS_X);
  c->d[1] = rd32(m, rec + POS_Y);
  c->d[2] = rd32(m, t + POS_X);
  c->d[3] = rd32(m, t + POS_Y);
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_00A6C2));
  wr8(m, rec + AIM, uint8_t(c->d[0]));
  wr16(m, rec + AIM_DISTANCE, uint16_t(c->d[1]));
  return 0;
}

// Whether the shots or a player's body destroyed it.
inline bool damaged_to_death(q7mem_t *m, tvn_ctx_t *c, uint32_t rec) {
  if (uint16_t(c->d[0]) != 0) return true;
  if (uint16_t(c->d[1]) == 0) return false;
  const int16_t left = int16_t(rd16(m, rec + HIT_POINTS) - (uint16_t(c->d[1]) & hits::AMOUNT));
  wr16(m, rec + HIT_POINTS, uint16_t(left));
  if (left < 0) return true;
  if (word_at(m, rec + HIT_FLASH) < 0) wr16(m, rec + HIT_FLASH, HIT_FLASH_FRAMES);
  return false;
}

inline int draw(q7mem_t *m, tvn_ctx_t *c, uint32_t rec) {
  w(c->d[5]) = uint16_t(uint8_t(heading_byte(m, rec) + 4) >> 3);
  w(c->d[3]) = rd16(m, rec + SPRITE_ATTR);
  int16_t flash = word_at(m, rec + HIT_FLASH);
  if (flash >= 0) {
    flash = int16_t(flash - 1);
    wr16(m, rec + HIT_FLASH, uint16_t(flash));
    if (flash >= 0) w(c->d[3]) = FLASH_COLOUR;
  }
  c->a[0] = rd32(m, rec + SPRITE_SET);
  c->d[0] = rd32(m, rec + POS_X);
  c->d[1] = rd32(m, rec + POS_Y);
  KR_TRY(call(m, c, RETURN_UNREAD, rd8(m, rec + LOOK) == 0 ? Kr_02D784 : Kr_02D844));
  wr16(m, rec + SCREEN_X, uint16_t(c->d[0]));
  wr16(m, rec + SCREEN_Y, uint16_t(c->d[1]));
  return 0;
}

// The score, and an explosion at the box's corner depth as the damage test
// left it, moving as the spinner did; its sound when one was made.
inline int die(q7mem_t *m, tvn_ctx_t *c, uint32_t rec, uint16_t &index) {
  c->d[0] = SCORE;
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_001F24));
  c->d[0] = rd32(m, rec + POS_X);
  c->d[1] = rd32(m, rec + POS_Y);
  const uint16_t type = rd8(m, rec + LOOK) == EXPLOSION_LOOK ? 1 : 2;
  w(c->d[3]) = type;
  pools::allocate(m, c, pools::EFFECTS, type);
  if (const uint32_t e = c->a[1]) {
    wr32(m, e + VEL_X, rd32(m, rec + VEL_X));
    wr32(m, e + VEL_Y, rd32(m, rec + VEL_Y));
    wr32(m, e + VEL_Z, 0);
    KR_TRY(sound_request(m, c, SOUND_DEATH, index));
  }
  return 0;
}

// Gone from the screen or dead: no more puffs, only the trail from now on.
inline void to_trail(q7mem_t *m, uint32_t rec) {
  wr16(m, rec + TRAIL_GATE, 0xFFFF);
  wr32(m, rec + STATE_ROUTINE, AFTER_DEATH);
}

// 0x04192C. index: the sound ring's index word as the frame's last request
// left it.
inline int body(q7mem_t *m, tvn_ctx_t *c, uint16_t &index) {
  const uint32_t rec = c->a[4];
  if (word_at(m, rec + CHASE_TIMER) >= 0) KR_TRY(refresh_aim(m, c, rec));
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_025632));
  if (damaged_to_death(m, c, rec)) {
    KR_TRY(die(m, c, rec, index));
  } else {
    KR_TRY(draw(m, c, rec));
    const bool on_screen =
        uint16_t(rd16(m, rec + SCREEN_X) + 184) <= 368 && uint16_t(rd16(m, rec + SCREEN_Y) + 256) <= 512;
    if (on_screen) {
      KR_TRY(queue_puffs(m, c));
      return rts(c);
    }
  }
  KR_TRY(queue_puffs(m, c));
  to_trail(m, rec);
  return rts(c);
}

// The spin toward heading + spin side, braking. Decaying: the spin itself,
// counted down with a falling rate; else the aim's spin at the last rate.
template <bool Decaying>
inline int spin(q7mem_t *m, tvn_ctx_t *c, uint16_t &index) {
  const uint32_t rec = c->a[4];
  KR_TRY(turn_toward(m, c, uint8_t(heading_byte(m, rec) + rd8(m, rec + SPIN_SIDE)), rd16(m, rec + SPIN_RATE)));
  for (uint32_t axis : {POS_X, POS_Y}) {
    const int32_t v = at32(m, rec + axis + 16);
    const int32_t braked = Decaying ? v - ((v >> 6) + (v >> 5)) : v - (v >> 6);
    wr32(m, rec + axis + 16, uint32_t(braked));
    wr32(m, rec + axis, rd32(m, rec + axis) + uint32_t(braked));
  }
  if constexpr (Decaying) {
    wr16(m, rec + STEER_COUNT, uint16_t(rd16(m, rec + STEER_COUNT) - 1));
    wr16(m, rec + SPIN_RATE, uint16_t(rd16(m, rec + SPIN_RATE) - 232));
  }
  return body(m, c, index);
}

// 0x041752: spinning until the steer count runs out, then the aim.
inline int spin_frame(q7mem_t *m, tvn_ctx_t *c, uint16_t &index) {
  const uint32_t rec = c->a[4];
  if (word_at(m, rec + STEER_COUNT) < 0) {
    KR_TRY(call(m, c, RETURN_UNREAD, Kr_041B78));
    wr32(m, rec + STATE_ROUTINE, AIMING);
    return rts(c);
  }
  return spin<true>(m, c, index);
}

}  // namespace kr::spinner
