// Effect objects that play a frame script: one frame number a display frame
// from a string of signed bytes, the first negative byte freeing the record.
// Flat effects draw on flat list E and move by their velocity; depth effects
// draw through a depth emitter, zoomed by their depth or not, and then run
// their motion routine.
#pragma once

#include <cstdint>

#include "game/objects/kr_motion.h"
#include "game/objects/kr_object_record.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::effects {

inline constexpr uint32_t FRAME_SCRIPT = 96;
inline constexpr uint32_t FRAME_SET = 100;
inline constexpr uint32_t ZOOM_BASE = 104;
inline constexpr uint32_t MOTION_ROUTINE = 108;
inline constexpr uint32_t PRIORITY = object::SPAWN_PARAM + 1;  // bits 6-7
inline constexpr uint32_t ZOOM_WORD = object::SPAWN_PARAM + 2;

// The states, by their 68k address.
inline constexpr uint32_t FLAT_STEP = 0x3B418, DAMPED_FLAT_STEP = 0x3B458;
inline constexpr uint32_t ZOOMED_STEP = 0x3B7F8, DEPTH_LIST_STEP = 0x3B842;
inline constexpr uint32_t PLAIN_MOTION = 0x3B86C, DAMPED_MOTION = 0x3B886;

inline constexpr uint16_t FLAT_COLOUR = 10;

// The script's next byte into D5.w; a negative one frees the record.
inline bool next_frame(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  const uint32_t script = rd32(m, rec + FRAME_SCRIPT);
  w(c->d[5]) = uint16_t(sx8(rd8(m, script)));
  if (int16_t(c->d[5]) < 0) {
    wr16(m, rec + object::TYPE, 0);
    return false;
  }
  wr32(m, rec + FRAME_SCRIPT, script + 1);
  return true;
}

// Steps 1-3 of a flat frame: the frame requested on flat list E, the draw
// returning to ret. False when the script has ended.
inline bool draw_flat_frame(q7mem_t *m, tvn_ctx_t *c, uint32_t ret) {
  if (!next_frame(m, c)) return false;
  const uint32_t rec = c->a[4];
  c->d[0] = rd32(m, rec + object::POS_X);
  c->d[1] = rd32(m, rec + object::POS_Y);
  c->d[3] = FLAT_COLOUR;
  c->a[0] = rd32(m, rec + FRAME_SET);
  call(m, c, ret, Kr_02D544);  // never gives up
  return true;
}

// One frame of a flat effect: drawn, then moved by its velocity.
inline int flat_step(q7mem_t *m, tvn_ctx_t *c) {
  if (draw_flat_frame(m, c, 0x3B43A)) {
    const uint32_t rec = c->a[4];
    motion::add32(m, rec + object::POS_X, rd32(m, rec + object::VEL_X));
    motion::add32(m, rec + object::POS_Y, rd32(m, rec + object::VEL_Y));
  }
  return rts(c);
}

// One frame of the damped flat effect: drawn, then slowed sideways and
// settled onto the scrolling ground.
inline int damped_flat_step(q7mem_t *m, tvn_ctx_t *c) {
  if (draw_flat_frame(m, c, 0x3B47A)) {
    motion::damp_x(m, c, c->a[4]);
    motion::settle_y(m, c, c->a[4]);
  }
  return rts(c);
}

// A flat starter: the script and the sprite set, then the flat step's first
// frame. Where the game never starts an effect whose script is empty, a
// negative first byte is left to the interpreter.
enum class empty_script { frees, gives_up };

template <uint32_t Script, uint32_t Set, empty_script Empty>
inline int flat_start(q7mem_t *m, tvn_ctx_t *c) {
  if (Empty == empty_script::gives_up && int8_t(rd8(m, Script)) < 0) return -1;
  const uint32_t rec = c->a[4];
  wr32(m, rec + FRAME_SCRIPT, Script);
  wr32(m, rec + FRAME_SET, Set);
  wr32(m, rec + object::STATE_ROUTINE, FLAT_STEP);
  return flat_step(m, c);
}

// ---- Depth effects -------------------------------------------------------------

// The native motion routine the record names; null for any other.
inline tvn_native_fn motion_of(q7mem_t *m, uint32_t rec) {
  switch (rd32(m, rec + MOTION_ROUTINE)) {
    case PLAIN_MOTION:
      return Kr_03B86C;
    case DAMPED_MOTION:
      return Kr_03B886;
    default:
      return nullptr;
  }
}

// The frame through the depth emitter, which returns into the motion
// routine, which returns to the step's caller. D5.w holds the frame.
inline int draw_then_move(q7mem_t *m, tvn_ctx_t *c, tvn_native_fn emitter) {
  const uint32_t rec = c->a[4];
  const tvn_native_fn motion = motion_of(m, rec);
  if (!motion) return -1;
  c->d[0] = rd32(m, rec + object::POS_X);
  c->d[1] = rd32(m, rec + object::POS_Y);
  c->d[2] = rd32(m, rec + object::POS_Z);
  w(c->d[3]) = rd16(m, rec + object::SPRITE_ATTR);
  c->a[0] = rd32(m, rec + FRAME_SET);
  KR_TRY(call(m, c, rd32(m, rec + MOTION_ROUTINE), emitter));
  return motion(m, c);
}

// The depth-list step at 0x3B842: the frame zoomed by the depth table.
inline int depth_list_step(q7mem_t *m, tvn_ctx_t *c) {
  if (!next_frame(m, c)) return rts(c);
  return draw_then_move(m, c, Kr_029BD8);
}

// The zoomed step: full size while the depth is within the zoom word, then
// 256 - zoom_base / (depth + 256).
inline int zoomed_step(q7mem_t *m, tvn_ctx_t *c) {
  if (!next_frame(m, c)) return rts(c);
  const uint32_t rec = c->a[4];
  const uint16_t divisor = uint16_t(rd16(m, rec + 17) + 256);
  c->d[4] = rd32(m, rec + ZOOM_BASE);
  if (!divs_w(c, c->d[4], divisor)) return -1;  // depth 0xFF00
  const uint16_t q = uint16_t(c->d[4]);
  c->d[4] = uint16_t(q - 1) < 256 ? (c->d[4] & 0xFFFF0000) | uint16_t(256 - q) : 0;
  return draw_then_move(m, c, Kr_02A04E);
}

// The start every depth effect shares, once its script, set and motion are
// in: priority from the spawner, then the zoomed or the depth-list step.
inline int depth_start(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  wr16(m, rec + object::SPRITE_ATTR, uint16_t((rd8(m, rec + PRIORITY) & 0xC0) | 0x0A));
  w(c->d[0]) = rd16(m, rec + ZOOM_WORD);
  if (uint16_t(c->d[0]) != 0) {
    c->d[0] = sx16(uint16_t(c->d[0] + 256)) << 8;
    wr32(m, rec + ZOOM_BASE, c->d[0]);
    wr32(m, rec + object::STATE_ROUTINE, ZOOMED_STEP);
    return zoomed_step(m, c);
  }
  wr32(m, rec + object::STATE_ROUTINE, DEPTH_LIST_STEP);
  return depth_list_step(m, c);
}

// A depth starter with its own script and set and plain motion.
template <uint32_t Script, uint32_t Set>
inline int depth_start_plain(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  wr32(m, rec + FRAME_SCRIPT, Script);
  wr32(m, rec + FRAME_SET, Set);
  wr32(m, rec + MOTION_ROUTINE, PLAIN_MOTION);
  return depth_start(m, c);
}

}  // namespace kr::effects
