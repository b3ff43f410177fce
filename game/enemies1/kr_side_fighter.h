// The side fighter's record and the motion steps its states share: the
// turn toward its course, steering along a direction, the eased bank frame
// of the leaving fighter.
#pragma once

#include <cstdint>

#include "game/objects/kr_angles.h"
#include "game/objects/kr_object_record.h"
#include "game/objects/kr_turn.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::side_fighter {

using namespace kr::object;

inline constexpr uint32_t COURSE = 96;  // word: its high byte is the direction to turn to
inline constexpr uint32_t BANK = 98;    // word: bank frame 0..6
inline constexpr uint32_t SPEED = 100, SPEED_WORD = 102;  // long; the tables scale by its low word
inline constexpr uint32_t CLEARED_104 = 104;
inline constexpr uint32_t WEAVE = 106;   // byte: weave and evasion counter
inline constexpr uint32_t VOLLEY = 108;  // byte 255 not armed, 0 armed; word negative while not armed
inline constexpr uint32_t CLEARED_110 = 110;
inline constexpr uint32_t FROM_LEFT = 112;
inline constexpr uint32_t POSE = 118;
inline constexpr uint32_t TARGET = 120;  // the player_record dived at
inline constexpr uint32_t BASE_SPEED = 128;
inline constexpr uint32_t TIMER = 136;
inline constexpr uint32_t BANKING = 138;  // byte: 255 draws the banking frames
inline constexpr uint32_t EXIT_VX = 140;
inline constexpr uint32_t SIDE_SPEED = 176;
inline constexpr uint32_t DIVE_VY = 180;
inline constexpr uint32_t VOLLEY_ROW = 184;
inline constexpr uint32_t ALERT = 208;        // byte: locked on or hit by a laser
inline constexpr uint32_t ALT_SPRITES = 210;  // byte
inline constexpr uint32_t EVADED = 212;
inline constexpr uint32_t CLEARED_214 = 214;
inline constexpr uint32_t ANIM = 224;  // the animated part's animation_record

// Spawn bytes: the carried item, the entry variant, the side speed row.
inline constexpr uint32_t ITEM = 64, ENTRY = 65, SIDE_ROW = 67;

inline constexpr uint8_t SET = 0xFF;
inline constexpr uint16_t FACING_DOWN = 0x4000, FACING_UP = 0xC000;
inline constexpr int16_t LOW_ON_SCREEN = 64;  // the screen_y from which the weave begins

// States.
inline constexpr uint32_t TURN_IN = 0x0400D2, BRAKE = 0x040176, APPROACH = 0x0401F8;
inline constexpr uint32_t AIM = 0x040352, DIVE = 0x040388, PULL_OUT = 0x040404, CLIMB = 0x040470;
inline constexpr uint32_t LEAVE = 0x0404EA;

inline int32_t field(q7mem_t *m, uint32_t rec, uint32_t f) { return int32_t(rd32(m, rec + f)); }
inline void add_to(q7mem_t *m, uint32_t rec, uint32_t f, int32_t v) { wr32(m, rec + f, rd32(m, rec + f) + uint32_t(v)); }
inline void set_state(q7mem_t *m, uint32_t rec, uint32_t state) { wr32(m, rec + STATE_ROUTINE, state); }
inline uint8_t heading_byte(q7mem_t *m, uint32_t rec) { return uint8_t(rd16(m, rec + HEADING) >> 8); }

// pos_x += vel_x; pos_y += vel_y.
inline void move(q7mem_t *m, uint32_t rec) {
  add_to(m, rec, POS_X, field(m, rec, VEL_X));
  add_to(m, rec, POS_Y, field(m, rec, VEL_Y));
}

// The velocity field eased toward target by 1/2^shift of the gap.
inline void ease(q7mem_t *m, uint32_t rec, uint32_t f, int32_t target, unsigned shift) {
  const uint32_t v = rd32(m, rec + f);
  wr32(m, rec + f, v + uint32_t(int32_t(uint32_t(target) - v) >> shift));
}

// The speed along the table word t: its signed high byte times the speed
// word, in 64ths.
inline int32_t along(int16_t t, uint16_t speed) { return (int32_t(int8_t(t >> 8)) * int16_t(speed)) >> 6; }

// heading turned toward the direction byte by at most step.
inline int turn(q7mem_t *m, tvn_ctx_t *c, uint8_t direction, uint16_t step) {
  return kr::turn::field_toward(m, c, HEADING, direction, step, RETURN_UNREAD);
}

// 0x040942: both velocities eased by 1/32 toward the speed D2.w along the
// direction D6.b, then the position moved.
inline void steer(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  const uint8_t d = uint8_t(c->d[6]);
  const uint16_t speed = uint16_t(c->d[2]);
  ease(m, rec, VEL_X, along(angles::cosine(m, d), speed), 5);
  ease(m, rec, VEL_Y, along(angles::sine(m, d), speed), 5);
  move(m, rec);
}

// 0x040852: the bank frame from the x velocity, the climb toward
// -sf_speed unless the alternative sprites are on, then the position;
// D0 = vel_y.
inline void bank_and_climb(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  const int16_t lean = int16_t(field(m, rec, VEL_X) >> 7);
  wr16(m, rec + BANK, uint16_t(lean > 3 ? 6 : lean < 0 ? 0 : lean + 3));
  if (rd8(m, rec + ALT_SPRITES) == 0) ease(m, rec, VEL_Y, int32_t(0u - rd32(m, rec + SPEED)), 5);
  move(m, rec);
  c->d[0] = rd32(m, rec + VEL_Y);
}

}  // namespace kr::side_fighter
