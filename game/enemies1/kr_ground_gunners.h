// The enemies fixed to the ground layer that aim a gun at the nearer
// player: the scripted ground enemy, a hull and a gun that drive along a
// movement script or stand, and the ground turret. Firing is left to the
// interpreter: once every fire condition holds the routine gives up.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "game/backgrounds/kr_camera.h"
#include "game/backgrounds/kr_ground.h"
#include "game/objects/kr_hit_flash.h"
#include "game/enemies1/kr_move_script.h"
#include "game/objects/kr_object_record.h"
#include "game/system/kr_game_globals.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::ground_gunner {

using namespace object;
using script::GROUND_Y;

inline constexpr uint32_t LAYER_POS_X = 72, LAYER_POS_Y = 74;  // words
inline constexpr int16_t FULL_HIT_POINTS = 223;

inline uint16_t difficulty(q7mem_t *m) { return rd16(m, DIFFICULTY_LEVEL); }

// A direction frame (a sixteenth of a turn) from the high byte of an angle
// word: it keeps the previous frame while the angle lies in the second half
// of its sixteenth within one frame of it, so that it does not flicker.
inline uint8_t direction_frame(q7mem_t *m, uint32_t frame, uint32_t prev, uint8_t a) {
  const uint8_t p = rd8(m, prev);
  const uint8_t r = uint8_t(a + 4), f = r & 0xF0;
  const int8_t d = int8_t(uint8_t(f - p));
  const unsigned gap = d < 0 ? unsigned(-d) : unsigned(d);
  const uint8_t chosen = (r & 8) && gap <= 16 ? p : f;
  wr8(m, frame, chosen);
  wr8(m, prev, chosen);
  return chosen;
}

// The angle word at `angle` turned toward the target byte by at most
// max_step, and its direction frame updated.
inline int turn_toward(q7mem_t *m, tvn_ctx_t *c, uint32_t angle, uint8_t target, uint16_t max_step,
                       uint32_t frame, uint32_t prev) {
  w(c->d[0]) = rd16(m, angle);
  w(c->d[1]) = max_step;
  c->d[2] = target;
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_03A982));
  wr16(m, angle, uint16_t(c->d[0]));
  direction_frame(m, frame, prev, uint8_t(c->d[0] >> 8));
  return 0;
}

// The record's place on the ground layer, from pos_x and ground_y.
inline void ground_projection(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  c->d[0] = rd32(m, rec + POS_X);
  c->d[1] = rd32(m, rec + GROUND_Y);
  ground::project<3>(m, c);
  wr16(m, rec + LAYER_POS_X, uint16_t(c->d[0]));
  wr16(m, rec + LAYER_POS_Y, uint16_t(c->d[1]));
}

inline void follow_ground(q7mem_t *m, uint32_t rec) {
  wr32(m, rec + POS_Y, rd32(m, rec + GROUND_Y) - rd32(m, camera::Y));
}

// Only lasers hurt these enemies; a hit that destroys gives up.
inline int laser_damage(q7mem_t *m, tvn_ctx_t *c) {
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_030798));
  return hit_flash::survives(m, c->a[4], uint16_t(c->d[1])) ? 0 : -1;
}

// D3.w := the colour, or the flash colour while the flash runs.
inline void colour(q7mem_t *m, tvn_ctx_t *c, uint16_t attr) { w(c->d[3]) = hit_flash::colour(m, c->a[4], attr); }

// A delay word counted down while not negative: true when the step it
// guards runs this frame, the one that takes it from 0 to -1 and every
// frame after.
inline bool delay_ran_out(q7mem_t *m, uint32_t at) {
  const int16_t v = int16_t(rd16(m, at));
  if (v < 0) return true;
  wr16(m, at, uint16_t(v - 1));
  return v == 0;
}

// Within a sixteenth of a turn either side of the target.
inline bool on_target(uint8_t target, uint16_t angle) { return uint8_t(target + 16 - (angle >> 8)) <= 32; }

// The gun aimed at the nearer player: its direction and distance stored at
// `target` and `distance`, the angle word at `angle` turned toward it by at
// most max_step with its direction frame. Returns the target byte.
struct gun_fields {
  uint32_t target, distance, angle, frame, prev;
};
inline int aim(q7mem_t *m, tvn_ctx_t *c, const gun_fields &g, uint16_t max_step, uint8_t *target) {
  const uint32_t rec = c->a[4];
  c->d[0] = sx16(rd16(m, rec + SCREEN_X));
  c->d[1] = sx16(rd16(m, rec + SCREEN_Y));
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_04B4F6));
  *target = uint8_t(c->d[0]);
  wr8(m, rec + g.target, *target);
  wr16(m, rec + g.distance, uint16_t(c->d[1]));
  return turn_toward(m, c, rec + g.angle, *target, max_step, rec + g.frame, rec + g.prev);
}

// Where a gun on target fires: a player farther than 112 and the screen
// point within y0..y0 + ys and x0..x0 + xs (unsigned word tests). Firing
// gives up; any other case reloads the delay at `delay` to 28 - difficulty.
struct fire_window {
  int16_t y0;
  uint16_t ys;
  int16_t x0;
  uint16_t xs;
};
inline int fire_or_reload(q7mem_t *m, tvn_ctx_t *c, uint32_t distance, uint32_t delay, fire_window f) {
  const uint32_t rec = c->a[4];
  const bool far = rd16(m, rec + distance) > 112;
  const bool in_y = uint16_t(rd16(m, rec + SCREEN_Y) - f.y0) <= f.ys;
  const bool in_x = uint16_t(rd16(m, rec + SCREEN_X) - f.x0) <= f.xs;
  if (far && in_y && in_x) return -1;  // fires: left to the interpreter
  wr16(m, rec + delay, uint16_t(28 - difficulty(m)));
  return 0;
}

// A layer sprite at the record's layer position.
inline int layer_sprite(q7mem_t *m, tvn_ctx_t *c, tvn_native_fn emitter, uint32_t sprite) {
  const uint32_t rec = c->a[4];
  c->d[0] = sx16(rd16(m, rec + LAYER_POS_X));
  c->d[1] = sx16(rd16(m, rec + LAYER_POS_Y));
  c->a[0] = sprite;
  return call(m, c, RETURN_UNREAD, emitter);
}

inline void keep_screen_position(q7mem_t *m, tvn_ctx_t *c) {
  wr16(m, c->a[4] + SCREEN_X, uint16_t(c->d[0]));
  wr16(m, c->a[4] + SCREEN_Y, uint16_t(c->d[1]));
}

// The routine ends in the lock-on test with the lock-box column.
inline int lock_on(tvn_ctx_t *c, q7mem_t *m, uint16_t column) {
  w(c->d[2]) = column;
  c->d[4] = 0;
  return Kr_03058A(m, c);
}

// ---- The scripted ground enemy ------------------------------------------------------

namespace scripted {

inline constexpr uint32_t HULL_ANGLE = 98, HULL_FRAME = 100, HULL_FRAME_PREV = 102;
inline constexpr uint32_t GUN_MODE = 112, FIRE_DELAY = 114, AIM_DELAY = 116;
inline constexpr uint32_t TARGET_DISTANCE = 118, TARGET_ANGLE = 120;
inline constexpr uint32_t GUN_ANGLE = 122, GUN_FRAME = 124, GUN_FRAME_PREV = 126;
// Spawn bytes: the second look, the entry state (low nibble) and the gun's
// difficulty threshold (high nibble), the hull's and the gun's first
// directions, the script.
inline constexpr uint32_t SECOND_LOOK = 64, ENTRY = 65, DIRECTIONS = 66, SCRIPT_NUMBER = 67;

inline constexpr uint16_t GUN_IDLE = 0, AIMS = 1, FIRES = 2;  // gun_mode

inline constexpr uint32_t ENTRY_STATES = 0x4ACFE, SCRIPTS = 0x4AD0E;  // ROM long tables
inline constexpr uint32_t ENTRY_RULE = 0x4AD46, ENTRY_FIRING = 0x4AD66, ENTRY_MOVING_RULE = 0x4AD78,
                          ENTRY_MOVING_FIRING = 0x4ADAA;
inline constexpr uint32_t MOVING_RULE = 0x4ADA2, MOVING = 0x4ADC6, STANDING = 0x4ADFE;
inline constexpr uint32_t GUN_SPRITE = 0xC1036, HULL_SPRITE = 0xC0FD6;
inline constexpr uint16_t HULL_TURN = 1024, GUN_TURN = 512, LOCK_COLUMN = 3;
inline constexpr gun_fields GUN{TARGET_ANGLE, TARGET_DISTANCE, GUN_ANGLE, GUN_FRAME, GUN_FRAME_PREV};
inline constexpr fire_window FIRES_WITHIN{-20, 140, -110, 220};
inline constexpr int16_t LEAVES_ABOVE = -184;

// Aims only while the difficulty is below the spawn's threshold.
inline uint16_t mode_by_difficulty(q7mem_t *m, uint32_t rec) {
  return difficulty(m) < uint16_t(rd8(m, rec + ENTRY) >> 4) ? AIMS : FIRES;
}

// The gun: aimed at the nearer player once aim_delay has run out; with
// gun_mode 2 it fires (gives up) when on target, the player far enough and
// the enemy well on screen, else waits fire_delay again.
inline int gun(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  const uint16_t mode = rd16(m, rec + GUN_MODE);
  if (mode == GUN_IDLE || rd8(m, rec + LOCK_MASKS) || rd8(m, rec + LOCK_MASKS + 2)) return 0;
  if (!delay_ran_out(m, rec + AIM_DELAY)) return 0;
  uint8_t target;
  KR_TRY(aim(m, c, GUN, GUN_TURN, &target));
  if (mode == AIMS || !delay_ran_out(m, rec + FIRE_DELAY)) return 0;
  if (!on_target(target, rd16(m, rec + GUN_ANGLE))) return 0;
  return fire_or_reload(m, c, TARGET_DISTANCE, FIRE_DELAY, FIRES_WITHIN);
}

// The body and stationary state, 0x4ADFE.
inline int body(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  KR_TRY(gun(m, c));
  ground_projection(m, c);
  KR_TRY(laser_damage(m, c));
  follow_ground(m, rec);
  colour(m, c, rd16(m, rec + SPRITE_ATTR));
  c->d[5] = rd8(m, rec + GUN_FRAME) >> 4;
  KR_TRY(layer_sprite(m, c, Kr_02A4D4, GUN_SPRITE));
  c->d[5] = rd8(m, rec + HULL_FRAME) >> 4;
  KR_TRY(layer_sprite(m, c, Kr_02A514, HULL_SPRITE));
  keep_screen_position(m, c);
  if (int16_t(rd16(m, rec + SCREEN_Y)) < LEAVES_ABOVE) {
    c->a[0] = rec + LOCK_MASKS;
    KR_TRY(call(m, c, RETURN_UNREAD, Kr_030884));
    wr16(m, rec + TYPE, 0);
    return rts(c);
  }
  return lock_on(c, m, LOCK_COLUMN);
}

// One frame of the current command (turns included), the hull following
// the command's heading.
inline int moving_step(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  KR_TRY(script::step_body<script::turns::driven>(m, c));
  return turn_toward(m, c, rec + HULL_ANGLE, rd8(m, rec + script::MOVE_HEADING), HULL_TURN, rec + HULL_FRAME,
                     rec + HULL_FRAME_PREV);
}

// A moving state: whenever no command runs the script is read, until a
// command starts (the state stays `self`) or a hold makes the enemy stand
// with the gun mode the state gives; an end frees it.
template <script::commands Cmd>
inline int moving(q7mem_t *m, tvn_ctx_t *c, uint32_t self, bool mode_by_rule) {
  const uint32_t rec = c->a[4];
  while (rd16(m, rec + script::MOVE_ACTIVE) == 0) {
    script::read_result r;
    KR_TRY(script::read<Cmd>(m, c, RETURN_UNREAD, &r));
    if (r == script::read_result::ended) return 0;
    if (rd16(m, rec + script::SCRIPT_OP) == script::HOLD) {
      wr16(m, rec + GUN_MODE, mode_by_rule ? mode_by_difficulty(m, rec) : FIRES);
      wr32(m, rec + STATE_ROUTINE, STANDING);
      return body(m, c);
    }
    wr32(m, rec + STATE_ROUTINE, self);
  }
  KR_TRY(moving_step(m, c));
  return body(m, c);
}

}  // namespace scripted

// ---- The ground turret -------------------------------------------------------------

namespace turret {

inline constexpr uint32_t TURRET_DELAY = 96, TURRET_DISTANCE = 98, TURRET_TARGET = 100;
inline constexpr uint32_t BARREL_ANGLE = 102, BARREL_FRAME = 104, BARREL_FRAME_PREV = 106;
inline constexpr uint32_t DIRECTION = 65, LOOK = 66;  // spawn bytes

inline constexpr uint32_t WAITING = 0x4B19E, AIMING = 0x4B1DE;
inline constexpr uint32_t SINGLE_SPRITE = 0xC11A4;
inline constexpr uint32_t BASE_SPRITE = 0xC2D34, MIDDLE_SPRITE = 0xC1198, TOP_SPRITE = 0xC480C;
inline constexpr uint16_t COLOUR = 40, THREE_PART_COLOUR = 52, TOP_COLOUR = 38;
inline constexpr uint16_t BARREL_TURN = 576, LOCK_COLUMN = 4;
inline constexpr gun_fields BARREL{TURRET_TARGET, TURRET_DISTANCE, BARREL_ANGLE, BARREL_FRAME, BARREL_FRAME_PREV};
inline constexpr fire_window FIRES_WITHIN{-16, 136, -112, 224};
inline constexpr int16_t LEAVES_ABOVE = -192;

// Drawn in one look or three parts; above the screen it is left to the
// interpreter, destroyed it has no lock-on.
inline int draw(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  const uint8_t frame = rd8(m, rec + BARREL_FRAME);
  if (rd8(m, rec + LOOK) == 0) {
    colour(m, c, COLOUR);
    c->d[5] = frame >> 4;
    KR_TRY(layer_sprite(m, c, Kr_02A514, SINGLE_SPRITE));
    keep_screen_position(m, c);
  } else {
    colour(m, c, THREE_PART_COLOUR);
    c->d[5] = (frame >> 3) & 0x1E;
    KR_TRY(layer_sprite(m, c, Kr_02A514, BASE_SPRITE));
    keep_screen_position(m, c);
    w(c->d[3]) = COLOUR;
    KR_TRY(layer_sprite(m, c, Kr_02A454, MIDDLE_SPRITE));
    w(c->d[3]) = TOP_COLOUR;
    KR_TRY(layer_sprite(m, c, Kr_02A454, TOP_SPRITE));
  }
  if (int16_t(rd16(m, rec + SCREEN_Y)) < LEAVES_ABOVE) return -1;
  if (int16_t(rd16(m, rec + HIT_POINTS)) < 0) return rts(c);
  return lock_on(c, m, LOCK_COLUMN);
}

// Laser damage, the ground's scroll, the draw.
inline int frame(q7mem_t *m, tvn_ctx_t *c) {
  KR_TRY(laser_damage(m, c));
  follow_ground(m, c->a[4]);
  return draw(m, c);
}

}  // namespace turret

}  // namespace kr::ground_gunner
