// The spinner: its record, its aim at a player, and the steering its
// states share (turning the heading, easing or thrusting the velocity).
#pragma once

#include <cstdint>

#include "game/objects/kr_angles.h"
#include "game/objects/kr_object_record.h"
#include "game/system/kr_game_globals.h"
#include "game/system/kr_sound.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::spinner {

using namespace kr::object;

inline constexpr uint32_t START_HEADING = SPAWN_PARAM + 1;  // byte
inline constexpr uint32_t LOOK = SPAWN_PARAM + 2;           // byte: sprite variant 0, 1, 2
inline constexpr uint32_t VARIANT = SPAWN_PARAM + 3;        // byte: behaviour 0..4, bit 7 stationary
inline constexpr uint8_t STATIONARY = 0x80;

inline constexpr uint32_t TARGET = 100, AIM = 104, AIM_TICK = 105, AIM_DISTANCE = 106;
inline constexpr uint32_t CHASE_TIMER = 112, SPRITE_SET = 116;
inline constexpr uint32_t STEER_COUNT = 120, TURN_COUNT = 122, TRAIL_GATE = 124, LAST_TURN = 126;
inline constexpr uint32_t SPEED = 128, SPIN_RATE = 130, SPIN_SIDE = 132;
inline constexpr uint32_t TRAIL = 160;

inline constexpr uint32_t SPEEDS = 0x41BC8;  // words by difficulty
inline constexpr uint32_t CHASE = 0x414F8, SWING = 0x4166E, SPIN = 0x41752, AIMING = 0x417B4, DASH = 0x4181A;
inline constexpr uint32_t AFTER_DEATH = 0x41AB6;
inline constexpr uint16_t SOUND_START = 37, SOUND_DASH = 38, SOUND_DEATH = 49;

// The sound requests carry every handler. index: the ring's index word as
// the frame's last request left it.
inline int sound_request(q7mem_t *m, tvn_ctx_t *c, uint16_t code, uint16_t &index) {
  using namespace kr::sound;
  push16(m, c, code);
  push32(m, c, RETURN_UNREAD);
  KR_TRY((request_from<CHANNEL_START, VOICE_START, RAW_BYTES>(m, c, index)));
  c->a[7] += 2;
  return 0;
}

inline int16_t word_at(q7mem_t *m, uint32_t a) { return int16_t(rd16(m, a)); }
inline uint8_t heading_byte(q7mem_t *m, uint32_t rec) { return rd8(m, rec + HEADING); }
inline uint8_t variant(q7mem_t *m, uint32_t rec) { return rd8(m, rec + VARIANT); }

// The heading turned toward the heading byte `to` by at most step.
inline int turn_toward(q7mem_t *m, tvn_ctx_t *c, uint8_t to, uint16_t step) {
  b(c->d[2]) = to;
  w(c->d[1]) = step;
  return call(m, c, RETURN_UNREAD, Kr_03A9AE);
}

// Cos or Sin of the heading: the table word.
inline int16_t cosine(q7mem_t *m, uint32_t rec) { return angles::cosine(m, heading_byte(m, rec)); }
inline int16_t sine(q7mem_t *m, uint32_t rec) { return angles::sine(m, heading_byte(m, rec)); }

inline int32_t at32(q7mem_t *m, uint32_t a) { return int32_t(rd32(m, a)); }

// Full thrust: a 16th of the way to speed along the heading.
inline int32_t thrust(q7mem_t *m, uint32_t rec, int16_t t, int32_t v) {
  const int32_t target = (int32_t(int16_t(t >> 6)) * word_at(m, rec + SPEED)) >> 4;
  return v + ((target - v) >> 4);
}

// Cruising: a 32nd of the way to a 16th of the table word.
inline int32_t cruise(int16_t t, int32_t v) { return v + ((int32_t(int16_t(t >> 4)) - v) >> 5); }

// The velocity eased along the heading by rule f, one axis after the other.
template <typename Rule>
inline void steer(q7mem_t *m, uint32_t rec, Rule f) {
  wr32(m, rec + VEL_X, uint32_t(f(cosine(m, rec), at32(m, rec + VEL_X))));
  wr32(m, rec + VEL_Y, uint32_t(f(sine(m, rec), at32(m, rec + VEL_Y))));
}

inline void move(q7mem_t *m, uint32_t rec) {
  wr32(m, rec + POS_X, rd32(m, rec + POS_X) + rd32(m, rec + VEL_X));
  wr32(m, rec + POS_Y, rd32(m, rec + POS_Y) + rd32(m, rec + VEL_Y));
}

// On screen for the steering: x within -128..128 and y within -176..176.
inline bool steering_on_screen(q7mem_t *m, uint32_t rec) {
  return uint16_t(rd16(m, rec + SCREEN_X) + 128) <= 256 && uint16_t(rd16(m, rec + SCREEN_Y) + 176) <= 352;
}

}  // namespace kr::spinner
