// The movement script of ground objects: a list of entries in ROM that
// starts a travel or a turn command, holds the object, ends it or jumps, and
// the per-frame step that drives the current command along.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "game/enemies1/kr_vectors.h"
#include "game/objects/kr_object_record.h"
#include "game/objects/kr_turn.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::script {

// The object's y on the ground layer, which the script moves with pos_x.
inline constexpr uint32_t GROUND_Y = 20;

inline constexpr uint32_t MOVE_ACTIVE = 320;  // word: a command runs
inline constexpr uint32_t SCRIPT_OP = 322;    // word: the entry last read
inline constexpr uint32_t MOVE_COMMAND = 324;  // word: type in bits 0-3, arrival flags in 4-7
inline constexpr uint32_t MOVE_SPEED = 326, SPEED_BASE = 328, TARGET_SPEED = 330;  // signed words
inline constexpr uint32_t SCRIPT_POINTER = 332;
inline constexpr uint32_t DEST_X = 336, DEST_Y = 340;           // travel, longs
inline constexpr uint32_t TURN_FRAMES = 336, TURN_TARGET = 338;  // turn, words
inline constexpr uint32_t TURN_STEP = 340;                      // turn, signed word
inline constexpr uint32_t MOVE_HEADING = 344;  // travel: a byte; turn: a word, the byte its high half
inline constexpr uint32_t MOVE_DISTANCE = 348, MOVE_TRAVELLED = 352, BRAKE_DISTANCE = 356;

enum entry : uint16_t { COMMAND = 0, HOLD = 1, END = 2, JUMP = 3 };

inline constexpr uint16_t ARRIVAL_FLAGS = 0xF0;
// Travel commands that slow down with no arrival flags keep their speed
// until this many times the speed is left to go.
inline constexpr int32_t BRAKE_FACTOR = 10;

// ---- Aim of a travel command -----------------------------------------------------

// The heading (to the nearest 256th of a turn) and the distance from the
// object to the destination. A zero vector aims nowhere; a cosine too small
// to divide by leaves the length undivided instead of giving up.
inline void aim_and_setup(q7mem_t *m, tvn_ctx_t *c) {
  using namespace object;
  const uint32_t rec = c->a[4];
  const int32_t x = int32_t(rd32(m, rec + DEST_X) - rd32(m, rec + POS_X));
  const int32_t y = int32_t(rd32(m, rec + DEST_Y) - rd32(m, rec + GROUND_Y));
  c->d[0] = uint32_t(x), c->d[1] = uint32_t(y);
  if (x == 0 && y == 0) {
    wr8(m, rec + MOVE_HEADING, 0);
    wr32(m, rec + MOVE_DISTANCE, 0);
    return;
  }
  vectors::to_angle_and_length<vectors::flat_cosine::undivided>(m, c);  // never gives up
  const uint32_t angle = c->d[0], length = c->d[1];
  wr8(m, rec + MOVE_HEADING, uint8_t((angle + 32) >> 6));
  wr32(m, rec + MOVE_DISTANCE, length);
}

// ---- The decoder, 0x04B766 -------------------------------------------------------

inline uint16_t with_base(q7mem_t *m, uint32_t rec, uint16_t speed) {
  return uint16_t(rd16(m, rec + SPEED_BASE) + speed);
}

// The command word at A0 decoded into the script fields; types 6 to 15 give
// up. Returns as the 68k routine does (its return address popped).
inline int decode(q7mem_t *m, tvn_ctx_t *c) {
  using namespace object;
  const uint32_t rec = c->a[4], at = c->a[0];
  wr16(m, rec + MOVE_ACTIVE, 1);
  const uint16_t cmd = rd16(m, at);
  wr16(m, rec + MOVE_COMMAND, cmd);
  const unsigned type = cmd & 15;
  auto word = [&](unsigned n) { return rd16(m, at + 2 * n); };  // n-th word after the command
  if (type <= 2) {
    wr32(m, rec + DEST_X, sx16(word(1)) << 8);
    wr32(m, rec + DEST_Y, sx16(word(2)) << 8);
    if (type == 0) {
      wr16(m, rec + MOVE_SPEED, with_base(m, rec, word(3)));
      wr32(m, rec + SCRIPT_POINTER, at + 8);
      aim_and_setup(m, c);
      c->d[0] = rd8(m, rec + MOVE_HEADING);
      w(c->d[1]) = rd16(m, rec + MOVE_SPEED);
      call(m, c, RETURN_UNREAD, Kr_04B638);
      wr32(m, rec + VEL_X, c->d[0]);
      wr32(m, rec + VEL_Y, c->d[1]);
      wr32(m, rec + MOVE_TRAVELLED, 0);
      return rts(c);
    }
    const unsigned last = type == 2 ? 4 : 3;
    if (type == 2) wr16(m, rec + MOVE_SPEED, with_base(m, rec, word(3)));
    wr16(m, rec + TARGET_SPEED, with_base(m, rec, word(last)));
    wr32(m, rec + SCRIPT_POINTER, at + 2 + 2 * last);
    aim_and_setup(m, c);
    wr32(m, rec + MOVE_TRAVELLED, 0);
    const uint16_t speed = rd16(m, rec + MOVE_SPEED);
    const bool slowing = int16_t(uint16_t(rd16(m, rec + TARGET_SPEED) - speed)) < 0;
    const bool brakes = slowing && (cmd & ARRIVAL_FLAGS) == 0;
    wr32(m, rec + BRAKE_DISTANCE, brakes ? uint32_t(BRAKE_FACTOR * int32_t(int16_t(speed))) : 0);
    return rts(c);
  }
  if (type <= 5) {
    const uint16_t frames = word(1), heading = word(2);
    wr16(m, rec + TURN_FRAMES, frames);
    wr16(m, rec + TURN_TARGET, heading);
    if (frames == 0) wr16(m, rec + MOVE_HEADING, heading);
    wr16(m, rec + TURN_STEP, word(3));
    if (type != 4) wr16(m, rec + MOVE_SPEED, with_base(m, rec, word(4)));
    if (type != 3) wr16(m, rec + TARGET_SPEED, with_base(m, rec, word(type == 5 ? 5 : 4)));
    wr32(m, rec + SCRIPT_POINTER, at + (type == 5 ? 12 : 10));
    return rts(c);
  }
  return -1;
}

// ---- The reader, 0x04B736 ----------------------------------------------------------

// What a copy of the reader does with a movement command: decode it (any
// word but 1 to 3 is one), decode only entry word 0 and give up above 3, or
// leave every command to the interpreter.
enum class commands { decoded, zero_only, none };

enum class read_result { returned, ended };

inline constexpr uint32_t END_RELEASE_RETURN = 0x04B75E;

// The entries from script_pointer, jumps followed, until a hold, an end or a
// command, called with the return address ret. An end frees the object and
// returns past the state routine that called the reader, its return address
// popped as well: that routine stops there.
template <commands Cmd>
inline int read(q7mem_t *m, tvn_ctx_t *c, uint32_t ret, read_result *result) {
  using namespace object;
  const uint32_t rec = c->a[4];
  *result = read_result::returned;
  push32(m, c, ret);
  c->a[0] = rd32(m, rec + SCRIPT_POINTER);
  for (;;) {
    const uint16_t op = rd16(m, c->a[0]);
    c->a[0] += 2;
    w(c->d[0]) = op;
    wr16(m, rec + SCRIPT_OP, op);
    if (op == HOLD) return rts(c);
    if (op == END) {
      c->a[0] = rec + LOCK_MASKS;
      KR_TRY(call(m, c, END_RELEASE_RETURN, Kr_030884));
      wr16(m, rec + TYPE, 0);
      *result = read_result::ended;
      c->a[7] += 8;
      return 0;
    }
    if (op == JUMP) {
      c->a[0] = rd32(m, c->a[0]);
      continue;
    }
    if (Cmd == commands::none || (Cmd == commands::zero_only && op != COMMAND)) return -1;
    return decode(m, c);
  }
}

// ---- The step, 0x04B8B2 -----------------------------------------------------------

// Easing toward target_speed by an eighth of the gap, landing once within 1.
inline void ease(q7mem_t *m, uint32_t rec) {
  const uint16_t speed = rd16(m, rec + MOVE_SPEED), target = rd16(m, rec + TARGET_SPEED);
  const int16_t e = int16_t(int16_t(uint16_t(target - speed)) >> 3);
  wr16(m, rec + MOVE_SPEED, e >= -1 && e <= 1 ? target : uint16_t(speed + e));
}

inline void move_by_velocity(q7mem_t *m, uint32_t rec) {
  using namespace object;
  wr32(m, rec + POS_X, rd32(m, rec + POS_X) + rd32(m, rec + VEL_X));
  wr32(m, rec + GROUND_Y, rd32(m, rec + GROUND_Y) + rd32(m, rec + VEL_Y));
}

// A travel command has covered its distance: move_travelled takes D1 as it
// stands, and the object snaps onto the destination unless arrival flags
// let the motion run on.
inline void arrive(q7mem_t *m, tvn_ctx_t *c, uint16_t cmd) {
  using namespace object;
  const uint32_t rec = c->a[4];
  wr32(m, rec + MOVE_TRAVELLED, c->d[1]);
  wr16(m, rec + MOVE_ACTIVE, 0);
  if (cmd & ARRIVAL_FLAGS) return move_by_velocity(m, rec);
  wr32(m, rec + POS_X, rd32(m, rec + DEST_X));
  wr32(m, rec + GROUND_Y, rd32(m, rec + DEST_Y));
}

// Whether a copy of the step also drives turn commands (every type above 2)
// or gives up on them.
enum class turns { given_up, driven };

// One frame of the current command, as a subroutine of its caller (no
// return address of its own is popped).
template <turns Turns>
inline int step_body(q7mem_t *m, tvn_ctx_t *c) {
  using namespace object;
  const uint32_t rec = c->a[4];
  const uint16_t cmd = rd16(m, rec + MOVE_COMMAND);
  const unsigned type = cmd & 15;
  auto travelled_by_speed = [&] {
    const uint32_t t = rd32(m, rec + MOVE_TRAVELLED) + sx16(rd16(m, rec + MOVE_SPEED));
    wr32(m, rec + MOVE_TRAVELLED, t);
    return t >= rd32(m, rec + MOVE_DISTANCE);
  };
  if (type == 0) {
    if (travelled_by_speed()) return arrive(m, c, cmd), 0;
    move_by_velocity(m, rec);
    return 0;
  }
  if (type <= 2) {
    bool easing = true;
    if (const uint32_t brake = rd32(m, rec + BRAKE_DISTANCE)) {
      c->d[1] = rd32(m, rec + MOVE_DISTANCE) - rd32(m, rec + MOVE_TRAVELLED);
      if (brake < c->d[1])
        easing = false;
      else
        wr32(m, rec + BRAKE_DISTANCE, 0);
    }
    if (easing) ease(m, rec);
    if (travelled_by_speed()) return arrive(m, c, cmd), 0;
    c->d[0] = rd8(m, rec + MOVE_HEADING);
    w(c->d[1]) = rd16(m, rec + MOVE_SPEED);
    call(m, c, RETURN_UNREAD, Kr_04B638);
    wr32(m, rec + VEL_X, c->d[0]);
    wr32(m, rec + VEL_Y, c->d[1]);
    move_by_velocity(m, rec);
    return 0;
  }
  if constexpr (Turns == turns::given_up) {
    return -1;
  } else {
    if (cmd & 0x0C) ease(m, rec);
    c->d[0] = rd16(m, rec + MOVE_HEADING);
    c->d[1] = rd16(m, rec + TURN_STEP);
    c->d[2] = rd8(m, rec + TURN_TARGET);
    turn::by_step(c);
    wr16(m, rec + MOVE_HEADING, uint16_t(c->d[0]));
    c->d[0] = rd8(m, rec + MOVE_HEADING);
    w(c->d[1]) = rd16(m, rec + MOVE_SPEED);
    call(m, c, RETURN_UNREAD, Kr_04B638);
    for (const uint32_t v : {VEL_X, VEL_Y}) {
      const uint32_t now = rd32(m, rec + v);
      const uint32_t toward = v == VEL_X ? c->d[0] : c->d[1];
      wr32(m, rec + v, now + uint32_t(int32_t(toward - now) >> 4));
    }
    move_by_velocity(m, rec);
    const uint16_t left = uint16_t(rd16(m, rec + TURN_FRAMES) - 1);
    wr16(m, rec + TURN_FRAMES, left);
    if (int16_t(left) < 0) wr16(m, rec + MOVE_ACTIVE, 0);
    return 0;
  }
}

}  // namespace kr::script
