// The diving enemy's per-frame body and its flight states. The states only
// steer; each ends in the body, which eases the velocity toward the speed
// along pitch and course, moves, takes damage and draws. A state that ends
// runs the next one's code in the same frame, so each state's file carries
// the states it can run into; the body copies differ in what they carry.
#pragma once

#include <cstdint>

#include "game/enemies2/kr_diver.h"
#include "game/objects/kr_explosions.h"
#include "game/objects/kr_hit_flash.h"
#include "game/objects/kr_pools.h"
#include "game/system/kr_game_globals.h"
#include "game/system/kr_sound.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::diver {

inline constexpr uint32_t SET_UP = 0x05B410, WAIT = 0x05B48A, SWING = 0x05B4A0, DIVE = 0x05B4D4;
inline constexpr uint32_t STEEP_DIVE = 0x05B528, PULL_OUT = 0x05B57C, BRAKE = 0x05B5E4;
inline constexpr uint32_t PLANE = 0x05B62E, TURN_OUT = 0x05B68E, WRECK = 0x05BF4E;
inline constexpr uint32_t DRAW_TABLE = 0x05BCA4;
inline constexpr uint32_t FRAMES_LOW = 0x05B6D2, FRAMES_HIGH = 0x05B6F2;
inline constexpr uint16_t FLASH_COLOUR = 2, WRECK_COLOUR = 34;
inline constexpr uint32_t KILL_POINTS = 0x500;  // BCD
inline constexpr uint16_t KILL_TALLY_STEP = 2;

// What a body copy carries.
enum class body_kind {
  inline_01,  // draw modes 0 and 1 inline; kills and other modes give up
  calls,      // draw modes 0..3; kills and other modes give up
  full,       // draw modes 0..3, other modes by the 68k table, kills
  reduced,    // the swing's: no shot test, draw mode 0 away from the plane only
};

// The sound request at 0x0B562A for the code word already on the stack.
inline int play_effect(q7mem_t *m, tvn_ctx_t *c, uint32_t ret, uint16_t &index) {
  push32(m, c, ret);
  return sound::request_from<sound::CHANNEL_START, sound::CHANNEL_START_SECOND, sound::VOICE_START,
                             sound::RAW_BYTES>(m, c, index);
}
inline bool effect_covered(q7mem_t *m, uint16_t code) {
  return sound::request_covered<sound::CHANNEL_START, sound::CHANNEL_START_SECOND, sound::VOICE_START,
                                sound::RAW_BYTES>(m, code);
}

inline int32_t at(q7mem_t *m, uint32_t a) { return int32_t(rd32(m, a)); }

// Shot kill: score, lock release and tally, then an explosion (variant 0)
// or a falling wreck drawn once more in mode 2.
inline int shot_kill(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  const bool wreck = rd8(m, rec + VARIANT) != 0;
  // Both requests are known to run natively before the first is sent.
  if (wreck && !(effect_covered(m, 50) && effect_covered(m, 51))) return -1;
  c->d[0] = KILL_POINTS;
  KR_TRY(call(m, c, 0x05BEDA, Kr_001F24));
  sKr_030880(m, c, 0x05BEE0);
  wr16(m, KILL_TALLY, uint16_t(rd16(m, KILL_TALLY) + KILL_TALLY_STEP));
  if (!wreck) {
    c->d[4] = 0;
    return Kr_03B0E2(m, c);
  }
  push32(m, c, 0x05BEF8);
  c->a[0] = rec + AIM;
  c->d[0] = 0;
  c->d[1] = 7;
  for (int k = 0; k < 8; k++, c->a[0] += 32) wr32(m, c->a[0], 0);
  w(c->d[1]) = 0xFFFF;
  rts(c);
  wr8(m, rec + FALL_SIDE, at(m, rec + VEL_X) < 0 ? 0xFF : 0);
  uint16_t index = rd16(m, sound::RING_INDEX);
  push16(m, c, 50);
  KR_TRY(play_effect(m, c, 0x05BF0A, index));
  wr16(m, c->a[7], 51);
  KR_TRY(play_effect(m, c, 0x05BF16, index));
  c->a[7] += 2;
  wr32(m, rec + STATE_ROUTINE, WRECK);
  wr16(m, rec + COUNTDOWN, 30);
  c->d[0] = rd32(m, rec + POS_X);
  c->d[1] = rd32(m, rec + POS_Y);
  c->d[3] = 55;
  c->d[4] = uint32_t(rd16(m, rec + SPRITE_ATTR)) << 16;
  pools::sKr_03A606(m, c, 0x05BF3A);
  if (c->a[1]) {
    c->d[0] = rd32(m, rec + VEL_X);
    c->d[1] = rd32(m, rec + VEL_Y);
    c->d[2] = rd32(m, rec + VEL_Z);
    wr32(m, c->a[1] + VEL_X, c->d[0]);
    wr32(m, c->a[1] + VEL_Y, c->d[1]);
    wr32(m, c->a[1] + VEL_Z, c->d[2]);
  }
  c->d[3] = WRECK_COLOUR;
  return draw_frame(m, c);
}

// Laser kill: lock-on score, tally, and the explosion in depth.
inline int laser_kill(q7mem_t *m, tvn_ctx_t *c) {
  c->d[0] = KILL_POINTS;
  KR_TRY(call(m, c, 0x05BEBE, Kr_0308B8));
  wr16(m, KILL_TALLY, uint16_t(rd16(m, KILL_TALLY) + KILL_TALLY_STEP));
  c->d[4] = 0;
  wr32(m, c->a[4] + SPAWN_PARAM, 0);
  return explosions::sKr_03B198<sound::CHANNEL_START, sound::CHANNEL_START_SECOND, sound::VOICE_START,
                                sound::RAW_BYTES>(m, c);
}

// 0x05B712, entered by a jump: it returns for the state.
template <body_kind Kind>
inline int sKr_5B712(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  // Aim velocity: the speed along pitch, then the plane part along course.
  b(c->d[0]) = rd8(m, rec + PITCH);
  w(c->d[1]) = rd16(m, rec + SPEED);
  KR_TRY(call(m, c, 0x05B720, Kr_04B638));
  c->d[1] = 0u - c->d[1];
  wr32(m, rec + AIM + 8, c->d[1]);
  c->d[1] = c->d[0];
  b(c->d[0]) = rd8(m, rec + YAW);
  KR_TRY(call(m, c, 0x05B732, Kr_04B638));
  wr32(m, rec + AIM, c->d[0]);
  wr32(m, rec + AIM + 4, c->d[1]);

  // A puff every third frame.
  c->d[0] = rd32(m, rec + TRAIL);
  if (c->d[0]) {
    const uint16_t t = uint16_t(rd16(m, rec + PUFF_TIMER) - 1);
    wr16(m, rec + PUFF_TIMER, t);
    if (int16_t(t) < 0) {
      wr16(m, rec + PUFF_TIMER, 2);
      c->a[1] = c->d[0];
      load_position(m, c, rec);
      KR_TRY(call(m, c, 0x05B75C, Kr_05C260));
    }
  }

  // Motion: an eighth of the way to the aim velocity.
  c->d[0] = uint32_t((at(m, rec + AIM) - at(m, rec + VEL_X)) >> 3);
  c->d[1] = uint32_t((at(m, rec + AIM + 4) - at(m, rec + VEL_Y)) >> 3);
  c->d[2] = uint32_t((at(m, rec + AIM + 8) - at(m, rec + VEL_Z)) >> 3);
  for (uint32_t i = 0; i < 3; i++) {
    c->d[i] += rd32(m, rec + VEL_X + 4 * i);
    wr32(m, rec + VEL_X + 4 * i, c->d[i]);
    wr32(m, rec + POS_X + 4 * i, rd32(m, rec + POS_X + 4 * i) + c->d[i]);
  }
  if (at(m, rec + POS_Z) < 0) {
    wr32(m, rec + POS_Z, 0);
    wr32(m, rec + VEL_Z, 0);
  }

  if (rd8(m, rec + NO_DAMAGE) == 0) {
    if (rd32(m, rec + POS_Z) == 0) {
      if (Kind == body_kind::reduced) return -1;
      KR_TRY(call(m, c, 0x05BC50, Kr_025632));
      if (uint16_t(c->d[1])) {
        w(c->d[0]) = uint16_t(c->d[1]) & 0x3FFF;
        const uint16_t hp = uint16_t(rd16(m, rec + HIT_POINTS) - uint16_t(c->d[0]));
        wr16(m, rec + HIT_POINTS, hp);
        if (int16_t(hp) < 0) {
          if constexpr (Kind != body_kind::full) return -1;
          else return shot_kill(m, c);
        }
        hit_flash::start(m, rec + HIT_FLASH);
      } else {
        w(c->d[0]) = 0;
      }
    }
    KR_TRY(call(m, c, 0x05BC72, Kr_030798));
    if (uint16_t(c->d[1])) {
      if (Kind == body_kind::reduced) return -1;
      const uint16_t hp = uint16_t(rd16(m, rec + HIT_POINTS) - uint16_t(c->d[1]));
      wr16(m, rec + HIT_POINTS, hp);
      if (int16_t(hp) < 0) {
        if constexpr (Kind != body_kind::full) return -1;
        else return laser_kill(m, c);
      }
      hit_flash::start(m, rec + HIT_FLASH);
    }
  }

  w(c->d[3]) = rd16(m, rec + SPRITE_ATTR);
  const int16_t flash = int16_t(rd16(m, rec + HIT_FLASH));
  if (flash >= 0) {
    wr16(m, rec + HIT_FLASH, uint16_t(flash - 1));
    if (flash - 1 >= 0) w(c->d[3]) = FLASH_COLOUR;
  }

  const uint16_t mode = rd16(m, rec + DRAW_MODE);
  w(c->d[0]) = mode;
  if constexpr (Kind == body_kind::reduced) {
    if (mode != 0 || rd32(m, rec + POS_Z) == 0) return -1;
    c->d[5] = sixteenth(rd8(m, rec + HEADING));
    c->a[0] = HEADING_SPRITES;
    load_position(m, c, rec);
    KR_TRY(call(m, c, 0x05BCEC, Kr_029BD8));
    store_screen(m, c, rec);
    if (rd8(m, rec + VARIANT) == 1 || at(m, rec + POS_Z) <= NEAR_PLANE) return -1;
    return sKr_5BE3A(m, c);
  } else if constexpr (Kind == body_kind::inline_01) {
    if (mode == 0) return draw_heading(m, c);
    if (mode == 1) return draw_body(m, c);
    return -1;
  } else {
    switch (mode) {
      case 0: return Kr_05BCB4(m, c);
      case 1: return Kr_05BCFA(m, c);
      case 2: return Kr_05BD78(m, c);
      case 3: return Kr_05BDD4(m, c);
      default:
        if constexpr (Kind == body_kind::calls) return -1;
        c->pc = rd32(m, DRAW_TABLE + uint32_t(4 * int32_t(int16_t(mode)))) & 0xFFFFFF;
        return 0;
    }
  }
}

// ---- Steering -----------------------------------------------------------------

// 0x04B6DE: D0.w toward D2.b << 8 by D1.w the shorter way, landing on the
// target once within one step; D2.w = the target, D3.w = the distance.
inline void sKr_04B6DE(q7mem_t *m, tvn_ctx_t *c, uint32_t ret) {
  push32(m, c, ret);
  const uint16_t target = uint16_t(uint8_t(c->d[2]) << 8);
  w(c->d[2]) = target;
  const uint16_t angle = uint16_t(c->d[0]), step = uint16_t(c->d[1]);
  const int16_t d = int16_t(target - angle);
  const uint16_t distance = uint16_t(d >= 0 ? d : -d);
  w(c->d[3]) = distance;
  if (step >= distance)
    w(c->d[0]) = target;
  else
    w(c->d[0]) = uint16_t(d >= 0 ? angle + step : angle - step);
  rts(c);
}

// An angle field turned by 0x03A982 toward target at most step.
inline int angle_toward(q7mem_t *m, tvn_ctx_t *c, uint32_t field, uint8_t target, uint16_t step, uint32_t ret) {
  const uint32_t a = c->a[4] + field;
  w(c->d[0]) = rd16(m, a);
  c->d[2] = target;
  w(c->d[1]) = step;
  KR_TRY(call(m, c, ret, Kr_03A982));
  wr16(m, a, uint16_t(c->d[0]));
  return 0;
}

// The course toward target at the rate word.
inline void course_toward(q7mem_t *m, tvn_ctx_t *c, uint8_t target, uint16_t rate, uint32_t ret) {
  const uint32_t rec = c->a[4];
  w(c->d[0]) = rd16(m, rec + YAW);
  w(c->d[1]) = rate;
  b(c->d[2]) = target;
  sKr_04B6DE(m, c, ret);
  wr16(m, rec + YAW, uint16_t(c->d[0]));
}

inline void course_swing(q7mem_t *m, tvn_ctx_t *c, uint32_t ret) {
  const uint32_t rec = c->a[4];
  course_toward(m, c, rd8(m, rec + COURSE_BYTE), rd16(m, rec + YAW_RATE), ret);
}

inline void slow_down(q7mem_t *m, uint32_t rec, uint16_t by, int16_t floor) {
  const int16_t v = int16_t(rd16(m, rec + SPEED) - by);
  wr16(m, rec + SPEED, uint16_t(v < floor ? floor : v));
}

inline void set_state(q7mem_t *m, uint32_t rec, uint32_t state) { wr32(m, rec + STATE_ROUTINE, state); }

// ---- States -------------------------------------------------------------------

template <body_kind Kind>
inline int turn_out(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  slow_down(m, rec, 128, 768);
  course_toward(m, c, rd8(m, rec + YAW_RATE), 256, 0x05B6B4);
  const uint16_t old = rd16(m, rec + COUNTDOWN);
  if (int16_t(old) >= 0) {
    const uint16_t now = uint16_t(old - 1);
    wr16(m, rec + COUNTDOWN, now);
    if (old != 0) {
      w(c->d[0]) = now;
      wr8(m, rec + FRAME, rd8(m, rd32(m, rec + FRAME_SCRIPT) + now));
    }
  }
  return sKr_5B712<Kind>(m, c);
}

template <body_kind Kind>
inline int plane(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  const uint16_t t = uint16_t(rd16(m, rec + TIMER) - 1);
  wr16(m, rec + TIMER, t);
  if (int16_t(t) >= 0) {
    slow_down(m, rec, 16, 768);
    return sKr_5B712<Kind>(m, c);
  }
  set_state(m, rec, TURN_OUT);
  b(c->d[2]) = 192;
  w(c->d[1]) = 0;
  c->a[0] = FRAMES_LOW;
  b(c->d[0]) = uint8_t(rd8(m, rec + COURSE_BYTE) - 64);
  if (uint8_t(c->d[0])) {
    const bool below = int8_t(c->d[0]) < 0;
    c->a[0] = below ? FRAMES_LOW : FRAMES_HIGH;
    c->d[1] = 32;
    b(c->d[2]) = below ? 236 : 148;
  }
  wr32(m, rec + FRAME_SCRIPT, c->a[0]);
  wr16(m, rec + COUNTDOWN, uint16_t(c->d[1]));
  wr8(m, rec + YAW_RATE, uint8_t(c->d[2]));
  return turn_out<Kind>(m, c);
}

template <body_kind Kind>
inline int brake(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  if (rd32(m, rec + POS_Z) == 0) {
    set_state(m, rec, PLANE);
    wr16(m, rec + TIMER, 6);
    wr16(m, rec + SPRITE_ATTR, 26);
    wr16(m, rec + PITCH, 0);
    wr16(m, rec + YAW, uint16_t(rd16(m, rec + YAW) - 0x8000));
    wr16(m, rec + HEADING, 0xC000);
    wr16(m, rec + DRAW_MODE, 2);
    wr16(m, rec + FRAME_BANK, 256);
    if (rd32(m, rec + TRAIL)) {
      c->a[1] = rd32(m, rec + TRAIL);
      wr8(m, c->a[1] + trail::PARENT_GONE, 255);
      wr32(m, rec + TRAIL, 0);
    }
  }
  slow_down(m, rec, 16, 768);
  return sKr_5B712<Kind>(m, c);
}

template <body_kind Kind>
inline int pull_out(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  c->d[2] = 112;
  w(c->d[1]) = 160;
  if (rd8(m, rec + PITCH) == 0x70) {
    set_state(m, rec, BRAKE);
    return brake<Kind>(m, c);
  }
  KR_TRY(angle_toward(m, c, PITCH, 112, 160, 0x05B592));
  KR_TRY(angle_toward(m, c, BODY_ANGLE, 128, 384, 0x05B5A8));
  course_toward(m, c, 64, rd16(m, rec + YAW_RATE), 0x05B5BE);
  slow_down(m, rec, 12, 1024);
  return sKr_5B712<Kind>(m, c);
}

template <body_kind Kind>
inline int steep_dive(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  if (at(m, rec + POS_Z) < 0xA001) {
    set_state(m, rec, PULL_OUT);
    return pull_out<Kind>(m, c);
  }
  KR_TRY(angle_toward(m, c, PITCH, 88, 160, 0x05B542));
  KR_TRY(angle_toward(m, c, BODY_ANGLE, 64, 384, 0x05B556));
  course_swing(m, c, 0x05B56C);
  return sKr_5B712<Kind>(m, c);
}

template <body_kind Kind>
inline int dive(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  if (at(m, rec + POS_Z) < 0x14001) {
    set_state(m, rec, STEEP_DIVE);
    return steep_dive<Kind>(m, c);
  }
  KR_TRY(angle_toward(m, c, PITCH, 64, 288, 0x05B4EE));
  KR_TRY(angle_toward(m, c, BODY_ANGLE, 64, 320, 0x05B502));
  course_swing(m, c, 0x05B518);
  return sKr_5B712<Kind>(m, c);
}

// The swing's first frame, as the wait runs into it.
template <body_kind Kind>
inline int swing_first(q7mem_t *m, tvn_ctx_t *c) {
  course_swing(m, c, 0x05B4B8);
  return sKr_5B712<Kind>(m, c);
}

template <body_kind Kind>
inline int wait(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  const uint16_t t = uint16_t(rd16(m, rec + TIMER) - 1);
  wr16(m, rec + TIMER, t);
  if (int16_t(t) >= 0) return sKr_5B712<Kind>(m, c);
  set_state(m, rec, SWING);
  wr16(m, rec + TIMER, 59);  // 60, counted once by the swing's first frame
  return swing_first<Kind>(m, c);
}

// The swing as its own state, with the reduced body: its run-out always
// reaches a draw mode that body does not carry.
inline int swing(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  const uint16_t t = uint16_t(rd16(m, rec + TIMER) - 1);
  wr16(m, rec + TIMER, t);
  if (int16_t(t) < 0) return -1;
  course_swing(m, c, 0x05B4B8);
  return sKr_5B712<body_kind::reduced>(m, c);
}

inline int set_up(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  set_state(m, rec, WAIT);
  wr16(m, rec + HEADING, 0x4000);
  wr16(m, rec + YAW, 0x4000);
  wr16(m, rec + SPEED, 1664);
  wr32(m, rec + VEL_Y, 1664);
  wr32(m, rec + AIM + 4, 1664);
  wr32(m, rec + VEL_X, 0);
  wr32(m, rec + AIM, 0);
  wr32(m, rec + VEL_Z, 0);
  wr32(m, rec + AIM + 8, 0);
  wr16(m, rec + BODY_ANGLE, 0);
  wr16(m, rec + PITCH, 0);
  c->d[0] = uint32_t(at(m, rec + POS_Z) + 0x10000) >> 8;
  muls_w(c, c->d[0], uint16_t(-168));
  wr32(m, rec + POS_Y, c->d[0]);
  wr16(m, rec + SCREEN_Y, uint16_t(-168));
  wr16(m, rec + TIMER, 25);
  c->d[0] = 0;
  uint8_t e = uint8_t(rd8(m, rec + COURSE_BYTE) - 64);
  if (e & 0x80) e = uint8_t(-e);
  w(c->d[1]) = e;
  c->d[0] = 3u * e;
  wr16(m, rec + YAW_RATE, uint16_t(c->d[0]));
  return wait<body_kind::inline_01>(m, c);
}

}  // namespace kr::diver
