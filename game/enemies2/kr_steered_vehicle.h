// The second tracked vehicle on the zoomed ground layer: its hull turns to
// the heading of the running steer command, it leaves exhaust particles
// behind and smoke on both sides while it drives fast, and it fires volleys
// of single aimed shots with a random spread.
#pragma once

#include <cstdint>

#include "game/enemies1/kr_move_script.h"
#include "game/enemies1/kr_vectors.h"
#include "game/enemies2/kr_ground_vehicles.h"
#include "game/objects/kr_hit_flash.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::steered_vehicle {

using namespace object;
using namespace ground_vehicle;

inline constexpr uint32_t SHOT_TIMER = 96, VOLLEY_LEFT = 98, EXHAUST_PHASE = 100;
inline constexpr uint32_t PLAYER_ANGLE = 106, SMOKE_LEFT = 108, SMOKE_RIGHT = 112;
inline constexpr uint32_t SLOTS = 128, SLOT_SIZE = 16, SLOT_COUNT = 8;
// Slot fields.
inline constexpr uint32_t DIRECTION = 1, FRAME_COUNTER = 2, X = 4, Y = 8, VX = 12, VY = 14;

inline constexpr uint32_t ENTRIES = 0x05CAC0, SCRIPTS = 0x05CAC8, EXHAUST_FRAMES = 0x05CE08;
inline constexpr uint32_t PARKED_ENTRY = 0x05CAD8, SCRIPTED_ENTRY = 0x05CAE4;
inline constexpr uint32_t BODY = 0x05CAFA, TAIL = 0x05CC74;
inline constexpr uint32_t HULL_SPRITES = 0xC2956, EXHAUST_SPRITES = 0xC2A2C, EXHAUST_SPRITE_STEP = 96;
inline constexpr uint16_t ZOOM = 85, LOCK_COLUMN = 4, EXHAUST_COLOUR = 54;
inline constexpr int16_t HULL_TURN = 960, FAST = 191;
inline constexpr uint16_t EXHAUST_SPEED = 1536, SMOKE_SPEED = 992;
inline constexpr uint8_t SMOKE_START = 116, SMOKE_DIRECTION = 124;
inline constexpr uint16_t EXHAUST_ROW = 20, SMOKE_ROW = 48;
inline constexpr uint32_t SHOT_KIND = 0x10002;

// The sixteenth of a turn a direction byte shows.
inline uint32_t sixteenth(uint8_t a) { return uint8_t(a + 8) >> 4; }

// 0x05CD5C: an exhaust particle at D0/D1 heading D3.b, flying backwards at
// D4.w, in the first free slot.
inline int add_exhaust(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  c->a[1] = rec + SLOTS;
  w(c->d[5]) = SLOT_COUNT - 1;
  while (rd8(m, c->a[1]) != 0) {
    c->a[1] += SLOT_SIZE;
    const uint16_t left = uint16_t(c->d[5]);
    w(c->d[5]) = uint16_t(left - 1);
    if (left == 0) return rts(c);
  }
  const uint32_t s = c->a[1];
  wr8(m, s, 0xFF);
  wr8(m, s + DIRECTION, uint8_t(c->d[3]));
  wr16(m, s + FRAME_COUNTER, 0xFFFF);
  wr32(m, s + X, c->d[0]);
  wr32(m, s + Y, c->d[1]);
  b(c->d[3]) = uint8_t(c->d[3] - 128);
  b(c->d[0]) = uint8_t(c->d[3]);
  w(c->d[1]) = uint16_t(c->d[4]);
  push32(m, c, 0x05CD8C);
  wr32(m, c->a[7] - 4, 0x04B642);
  wr32(m, c->a[7] - 4, 0x04B652);
  vectors::polar<true>(m, c);
  c->a[7] += 4;
  wr16(m, s + VX, uint16_t(c->d[0]));
  wr16(m, s + VY, uint16_t(c->d[1]));
  c->a[1] = s + VX;
  return rts(c);
}

// 0x05CD92: the live particles moved with the ground and drawn, each ended
// by its animation.
inline int move_exhaust(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  c->a[3] = rec + SLOTS;
  c->d[7] = SLOT_COUNT - 1;
  for (;; c->a[3] += SLOT_SIZE) {
    const uint32_t s = c->a[3];
    if (rd8(m, s) != 0) {
      const uint16_t counter = uint16_t(rd16(m, s + FRAME_COUNTER) + 1);
      wr16(m, s + FRAME_COUNTER, counter);
      w(c->d[5]) = rd16(m, EXHAUST_FRAMES + 2u * counter);
      if (int16_t(c->d[5]) < 0) {
        wr8(m, s, 0);
      } else {
        const uint32_t x = rd32(m, s + X) + sx16(rd16(m, s + VX));
        wr32(m, s + X, x);
        const uint32_t y = rd32(m, s + Y) + sx16(rd16(m, s + VY)) + rd32(m, camera::GROUND_DY);
        wr32(m, s + Y, y);
        c->d[0] = x;
        c->d[1] = y;
        c->d[2] = rd32(m, rec + POS_Z);
        w(c->d[2]) = uint16_t(c->d[2] + 256);
        c->a[0] = EXHAUST_SPRITES + sx16(uint16_t(uint16_t(c->d[5]) * EXHAUST_SPRITE_STEP));
        c->d[3] = EXHAUST_COLOUR;
        c->d[4] = ZOOM;
        c->d[5] = sixteenth(rd8(m, s + DIRECTION));
        KR_TRY(call(m, c, 0x05CDFE, Kr_02A04E));
      }
    }
    const uint16_t left = uint16_t(c->d[7]);
    w(c->d[7]) = uint16_t(left - 1);
    if (left == 0) break;
  }
  c->a[3] += SLOT_SIZE;
  return rts(c);
}

// Damage, drawing, the exhaust and the lock-on test; off the bottom of the
// screen the locks are let go and the record freed. A kill is left to the
// interpreter.
inline int tail(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  c->d[0] = rd32(m, rec + POS_X);
  c->d[1] = rd32(m, rec + GROUND_Y);
  project(m, c, 0x05CC82);
  wr16(m, rec + LAYER_X, uint16_t(c->d[0]));
  wr16(m, rec + LAYER_Y, uint16_t(c->d[1]));
  KR_TRY(call(m, c, 0x05CC8E, Kr_030798));
  if (!hit_flash::survives(m, rec, uint16_t(c->d[1]))) return -1;
  c->d[0] = follow_ground(m, rec);
  w(c->d[3]) = hit_flash::colour(m, rec, rd16(m, rec + SPRITE_ATTR));
  c->d[0] = sx16(rd16(m, rec + LAYER_X));
  c->d[1] = sx16(rd16(m, rec + LAYER_Y));
  c->d[4] = ZOOM;
  c->a[0] = HULL_SPRITES;
  c->d[5] = sixteenth(rd8(m, rec + HEADING));
  KR_TRY(call(m, c, 0x05CCE2, Kr_02AA14));
  wr16(m, rec + SCREEN_X, uint16_t(c->d[0]));
  wr16(m, rec + SCREEN_Y, uint16_t(c->d[1]));
  KR_TRY(call(m, c, 0x05CCEE, Kr_05CD92));
  if (int16_t(rd16(m, rec + SCREEN_Y)) >= LEAVES_BELOW) {
    c->d[4] = ZOOM;
    w(c->d[2]) = LOCK_COLUMN;
    return Kr_03058A(m, c);
  }
  diver::sKr_030880(m, c, 0x05CCFC);
  wr16(m, rec + TYPE, 0);
  return rts(c);
}

// The exhaust particle behind the hull and a smoke puff to each side.
inline int emit(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  const uint8_t h = rd8(m, rec + HEADING);
  b(c->d[0]) = h;
  c->d[1] = EXHAUST_ROW;
  direction_offset(m, c, 0x05CB4C);
  c->d[0] += rd32(m, rec + POS_X);
  c->d[1] += rd32(m, rec + POS_Y);
  b(c->d[3]) = h;
  w(c->d[4]) = uint16_t(EXHAUST_SPEED - rd16(m, rec + script::MOVE_SPEED));
  KR_TRY(call(m, c, 0x05CB66, Kr_05CD5C));
  const struct {
    int sign;
    uint32_t emitter, lookup_ret, emit_ret;
  } sides[] = {{-1, SMOKE_LEFT, 0x05CB76, 0x05CB98}, {1, SMOKE_RIGHT, 0x05CBA8, 0x05CBCA}};
  for (const auto &s : sides) {
    b(c->d[0]) = uint8_t(h + s.sign * SMOKE_START);
    c->d[1] = SMOKE_ROW;
    direction_offset(m, c, s.lookup_ret);
    c->d[0] += rd32(m, rec + POS_X);
    c->d[1] += rd32(m, rec + POS_Y);
    c->d[2] = rd32(m, rec + POS_Z);
    b(c->d[3]) = uint8_t(h + s.sign * SMOKE_DIRECTION);
    w(c->d[4]) = SMOKE_SPEED;
    c->a[1] = rd32(m, rec + s.emitter);
    KR_TRY(call(m, c, s.emit_ret, Kr_05D06E));
  }
  return 0;
}

// The body from the hull turn on. In the init's first frame the paths that
// emit or fire are the interpreter's.
template <bool FirstFrame>
inline int after_move(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  w(c->d[0]) = rd16(m, rec + HEADING);
  w(c->d[1]) = uint16_t(int16_t(rd16(m, rec + script::TURN_STEP)) < 0 ? -HULL_TURN : HULL_TURN);
  b(c->d[2]) = rd8(m, rec + script::TURN_TARGET);
  KR_TRY(call(m, c, 0x05CB20, Kr_04B6EA));
  wr16(m, rec + HEADING, uint16_t(c->d[0]));

  const uint8_t phase = uint8_t(rd8(m, rec + EXHAUST_PHASE) + 1);
  wr8(m, rec + EXHAUST_PHASE, phase);
  if (phase > 2) {
    if (FirstFrame) return -1;
    wr8(m, rec + EXHAUST_PHASE, 0);
    if (int16_t(rd16(m, rec + script::MOVE_SPEED)) > FAST) KR_TRY(emit(m, c));
  }

  if (rd8(m, rec + LOCK_MASKS) != 0 || rd8(m, rec + LOCK_MASKS + 2) != 0) return tail(m, c);
  c->d[0] = sx16(rd16(m, rec + SCREEN_X));
  c->d[1] = sx16(rd16(m, rec + SCREEN_Y));
  KR_TRY(call(m, c, 0x05CBE6, Kr_04B4F6));
  wr8(m, rec + PLAYER_ANGLE, uint8_t(c->d[0]));
  if (uint16_t(c->d[1]) <= 96) return tail(m, c);
  w(c->d[1]) = uint16_t(rd16(m, rec + SCREEN_Y) + 40);
  if (uint16_t(c->d[1]) > 192) return tail(m, c);
  w(c->d[1]) = uint16_t(rd16(m, rec + SCREEN_X) + 114);
  if (uint16_t(c->d[1]) > 228) return tail(m, c);
  const uint16_t timer = uint16_t(rd16(m, rec + SHOT_TIMER) - 1);
  if (int16_t(timer) >= 0) {
    wr16(m, rec + SHOT_TIMER, timer);
    return tail(m, c);
  }
  if (FirstFrame) return -1;
  wr16(m, rec + SHOT_TIMER, timer);
  const uint16_t d = difficulty(m);
  const uint16_t left = uint16_t(rd16(m, rec + VOLLEY_LEFT) - 1);
  wr16(m, rec + VOLLEY_LEFT, left);
  if (int16_t(left) < 0) {
    wr16(m, rec + VOLLEY_LEFT, uint16_t(d / 8 + 1));
    w(c->d[0]) = uint16_t(80 - d / 2);
    wr16(m, rec + SHOT_TIMER, uint16_t(c->d[0]));
    return tail(m, c);
  }
  wr16(m, rec + SHOT_TIMER, uint16_t(8 - (d + 2) / 4));
  const int8_t spread = int8_t(int8_t(rd8(m, RNG_STATE)) >> 4);
  b(c->d[5]) = uint8_t(rd8(m, rec + PLAYER_ANGLE) + spread);
  c->d[0] = sx16(rd16(m, rec + SCREEN_X));
  c->d[1] = sx16(rd16(m, rec + SCREEN_Y));
  c->d[2] = rd32(m, rec + POS_Z);
  c->d[4] = SHOT_KIND;
  c->a[0] = rec + SCREEN_X;
  KR_TRY(call(m, c, TAIL, Kr_048BF0));
  return tail(m, c);
}

// 0x05CAFA: one step of the running command, then the rest of the body.
// Reading the next script word is left to the interpreter.
inline int body(q7mem_t *m, tvn_ctx_t *c) {
  if (rd16(m, c->a[4] + script::MOVE_ACTIVE) == 0) return -1;
  KR_TRY(call(m, c, 0x05CB06, Kr_04B8B2));
  return after_move<false>(m, c);
}

// The steer commands of the move step 0x04B8B2, which its own native code
// leaves to the interpreter.
inline int steer_step(q7mem_t *m, tvn_ctx_t *c) {
  using namespace script;
  const uint32_t rec = c->a[4];
  const uint16_t cmd = rd16(m, rec + MOVE_COMMAND);
  if (cmd & 0x0C) ease(m, rec);
  w(c->d[0]) = rd16(m, rec + MOVE_HEADING);
  w(c->d[1]) = rd16(m, rec + TURN_STEP);
  b(c->d[2]) = rd8(m, rec + TURN_TARGET);
  KR_TRY(call(m, c, 0x04B9CC, Kr_04B6EA));
  wr16(m, rec + MOVE_HEADING, uint16_t(c->d[0]));
  b(c->d[0]) = rd8(m, rec + MOVE_HEADING);
  w(c->d[1]) = rd16(m, rec + MOVE_SPEED);
  KR_TRY(call(m, c, 0x04B9DC, Kr_04B638));
  for (const uint32_t v : {VEL_X, VEL_Y}) {
    const uint32_t now = rd32(m, rec + v);
    const uint32_t toward = v == VEL_X ? c->d[0] : c->d[1];
    wr32(m, rec + v, now + uint32_t(int32_t(toward - now) >> 4));
  }
  move_by_velocity(m, rec);
  const uint16_t frames = uint16_t(rd16(m, rec + TURN_FRAMES) - 1);
  wr16(m, rec + TURN_FRAMES, frames);
  if (int16_t(frames) < 0) wr16(m, rec + MOVE_ACTIVE, 0);
  return rts(c);
}

// The script read until a command runs: a hold parks the vehicle; the end
// word and unknown words are the interpreter's.
inline int script_loop(q7mem_t *m, tvn_ctx_t *c) {
  using namespace script;
  const uint32_t rec = c->a[4];
  for (;;) {
    push32(m, c, 0x05CAEA);
    uint32_t at = rd32(m, rec + SCRIPT_POINTER);
    for (;;) {
      const uint16_t op = rd16(m, at);
      c->a[0] = at + 2;
      w(c->d[0]) = op;
      wr16(m, rec + SCRIPT_OP, op);
      if (op == JUMP) {
        at = rd32(m, at + 2);
        continue;
      }
      if (op == HOLD) {
        rts(c);
        break;
      }
      if (op != COMMAND) return -1;
      KR_TRY(Kr_04B766(m, c));
      break;
    }
    if (rd16(m, rec + SCRIPT_OP) == HOLD) {
      wr32(m, rec + STATE_ROUTINE, TAIL);
      return tail(m, c);
    }
    wr32(m, rec + STATE_ROUTINE, BODY);
    if (rd16(m, rec + MOVE_ACTIVE) != 0) break;
  }
  const unsigned type = rd16(m, rec + script::MOVE_COMMAND) & 15;
  if (type <= 2) {
    KR_TRY(call(m, c, 0x05CB06, Kr_04B8B2));
  } else if (type <= 5) {
    push32(m, c, 0x05CB06);
    KR_TRY(steer_step(m, c));
  } else {
    return -1;
  }
  return after_move<true>(m, c);
}

// 0x05CA20: the vehicle's set-up and its first frame.
inline int init(q7mem_t *m, tvn_ctx_t *c) {
  using namespace script;
  const uint32_t rec = c->a[4];
  set_up(m, rec);
  c->d[0] = uint32_t(rd8(m, rec + SPAWN_PARAM + 2)) << 8;
  wr16(m, rec + HEADING, uint16_t(c->d[0]));
  push32(m, c, 0x05CA66);
  c->d[0] = 0;
  for (uint32_t k = 0; k < SLOT_COUNT; k++) wr8(m, rec + SLOTS + SLOT_SIZE * k, 0);
  c->a[0] = rec + SLOTS + SLOT_SIZE * SLOT_COUNT;
  w(c->d[1]) = 0xFFFF;
  rts(c);
  KR_TRY(call(m, c, 0x05CA6E, Kr_05D046));
  wr32(m, rec + SMOKE_LEFT, c->a[1]);
  KR_TRY(call(m, c, 0x05CA78, Kr_05D046));
  wr32(m, rec + SMOKE_RIGHT, c->a[1]);
  const uint16_t d = difficulty(m);
  wr16(m, rec + SHOT_TIMER, uint16_t(12 - d / 4));
  wr16(m, rec + VOLLEY_LEFT, uint16_t(d / 8 + 2));
  const uint8_t script_number = rd8(m, rec + SPAWN_PARAM + 3);
  wr32(m, rec + SCRIPT_POINTER, rd32(m, SCRIPTS + 4u * script_number));
  wr16(m, rec + MOVE_COMMAND, 0);
  wr16(m, rec + SPEED_BASE, 0);
  c->d[0] = rd8(m, rec + SPAWN_PARAM + 1);
  c->a[0] = rd32(m, ENTRIES + 4 * c->d[0]);
  wr32(m, rec + STATE_ROUTINE, c->a[0]);
  if (c->a[0] == SCRIPTED_ENTRY) return script_loop(m, c);
  if (c->a[0] == PARKED_ENTRY) {
    wr32(m, rec + STATE_ROUTINE, TAIL);
    return tail(m, c);
  }
  return -1;
}

}  // namespace kr::steered_vehicle
