// The scene's sprites: the depth-list requests its drawing routines make,
// the composite object in the world and pre-projected with its effect, and
// the split group's steps that both of its forms draw.
#pragma once

#include <cstdint>

#include "game/backgrounds/kr_depth_list.h"
#include "game/system/kr_scene.h"

namespace kr::scene {

// Registers that the composite objects keep on the stack while they draw.
inline constexpr uint16_t OBJECT_KEEPS = D(0) | D(1) | D(2) | D(3) | D(4) | D(5);

inline constexpr uint16_t OBJECT_COLOUR = 0x120, EFFECT_COLOUR = 0x126, GROUP_COLOUR = 0x12A;
inline constexpr int16_t EFFECT_FRAMES = 7;  // the effect is drawn while its count is 0 to 6

// A request of the depth list with definition A0, as the registers stand.
inline int request(q7mem_t *m, tvn_ctx_t *c, tvn_native_fn emitter, uint32_t definition) {
  c->a[0] = definition;
  return call(m, c, RETURN_UNREAD, emitter);
}

// The same with frame D5.w.
inline int request(q7mem_t *m, tvn_ctx_t *c, tvn_native_fn emitter, uint16_t frame, uint32_t definition) {
  w(c->d[5]) = frame;
  return request(m, c, emitter, definition);
}

// A refused request leaves the key in D2.w negative.
inline bool refused(const tvn_ctx_t *c) { return int16_t(c->d[2]) < 0; }

// ---- The composite object in the world ----------------------------------------

// The object and its two overlays at the world point D0.w, D1.w, D2.w, the
// overlays just in front of it with the object's zoom. D7.w is left holding
// the depth divisor, -1 when the object was refused. drawn: the object and
// its first overlay went in (a divisor of 0 counts as refused).
template <uint32_t Draw>
int world_object(q7mem_t *m, tvn_ctx_t *c, bool &drawn) {
  w(c->d[3]) = OBJECT_COLOUR;
  c->d[5] = 0;
  c->a[0] = 0x0C6472;
  KR_TRY(depth::sprite_request_3d<Draw>(m, c, RETURN_UNREAD));
  w(c->d[7]) = uint16_t(c->d[3]);
  drawn = false;
  if (uint16_t(c->d[7]) == 0) return 0;
  w(c->d[1]) = uint16_t(c->d[2]);
  w(c->d[2]) = uint16_t(c->d[7] + 1);
  w(c->d[3]) = OBJECT_COLOUR;
  KR_TRY(request(m, c, Kr_02ECCE, odd_frame(m), 0x0C64B2));
  if (refused(c)) return 0;
  drawn = true;
  return request(m, c, Kr_02ECCE, 0x0C64C6);
}

// The seven-frame effect just in front of the object, at key D2.w with the
// frame scene_effect_count, queued with its colours; once its frames are
// over, only the plain object's colours.
inline int effect(q7mem_t *m, tvn_ctx_t *c, tvn_native_fn emitter) {
  const int16_t frame = int16_t(rd16(m, EFFECT_COUNT));
  if (frame >= EFFECT_FRAMES) return call(m, c, RETURN_UNREAD, Kr_0A9772);
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_0A9754));
  w(c->d[3]) = EFFECT_COLOUR;
  KR_TRY(request(m, c, emitter, uint16_t(frame), 0x0C65CE));
  KR_TRY(request(m, c, emitter, uint16_t(frame), 0x0C65FE));
  wr16(m, EFFECT_COUNT, uint16_t(frame + 1));
  return 0;
}

// The camera's position plus the scene offset, whole units (the high words
// of their 24.8 longs): the world point of the camera-relative object.
inline void camera_relative(q7mem_t *m, tvn_ctx_t *c) {
  w(c->d[0]) = uint16_t(rd16(m, camera::X) + rd16(m, OFFSET_X));
  w(c->d[1]) = uint16_t(rd16(m, camera::Y) + rd16(m, OFFSET_Y));
  w(c->d[2]) = uint16_t(rd16(m, camera::Z) + rd16(m, OFFSET_Z));
}

// ---- The composite object, pre-projected ------------------------------------------

inline constexpr uint16_t OBJECT_KEY = 288;

// The object and its two overlays at the scene offset's x and z as screen
// position, the first overlay in front of it. drawn: neither the object nor
// its first overlay was refused. The plain object tries its first overlay
// whenever the key is non-zero, which a refusal (0xFFFF) is too; the one
// with the effect stops at a refusal. D0-D5 are the caller's to keep.
template <bool StopWhenRefused>
int projected_object(q7mem_t *m, tvn_ctx_t *c, bool &drawn) {
  c->d[0] = sx16(rd16(m, OFFSET_X));
  c->d[1] = sx16(rd16(m, OFFSET_Z));
  w(c->d[2]) = OBJECT_KEY;
  w(c->d[3]) = OBJECT_COLOUR;
  c->d[5] = 0;
  KR_TRY(request(m, c, Kr_02EC78, 0x0C6472));
  drawn = false;
  if (StopWhenRefused ? refused(c) : uint16_t(c->d[2]) == 0) return 0;
  w(c->d[2]) = uint16_t(c->d[2] + 1);
  KR_TRY(request(m, c, Kr_02EC78, odd_frame(m), 0x0C64B2));
  if (refused(c)) return 0;
  drawn = true;
  return request(m, c, Kr_02EC78, 0x0C64C6);
}

// ---- The split group -----------------------------------------------------------

// The scene locals at A2 that the split group reads.
inline constexpr uint32_t LEFT_X = 4, RIGHT_X = 6, COUNTERS = 8, ZOOM_COUNTDOWN = 16;
inline constexpr uint16_t SPLIT_KEY = 275;

// The group's first step: its base sprite, and on odd frames its overlay.
inline int split_base(q7mem_t *m, tvn_ctx_t *c) {
  c->d[0] = 0;
  w(c->d[2]) = SPLIT_KEY;
  w(c->d[3]) = GROUP_COLOUR;
  KR_TRY(request(m, c, Kr_02EA7C, 0x0C65C2));
  if (odd_frame(m)) KR_TRY(request(m, c, Kr_02ED76, 1, 0x0C6574));
  return 0;
}

// The two halves of definition A0 at their x, which drift apart one unit
// every other frame.
inline int split_halves(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t locals = c->a[2];
  w(c->d[0]) = rd16(m, locals + LEFT_X);
  KR_TRY(request(m, c, Kr_02EC78, 1, c->a[0]));
  w(c->d[0]) = rd16(m, locals + RIGHT_X);
  KR_TRY(request(m, c, Kr_02EC78, 0, c->a[0]));
  if (odd_frame(m)) {
    wr16(m, locals + LEFT_X, uint16_t(rd16(m, locals + LEFT_X) - 1));
    wr16(m, locals + RIGHT_X, uint16_t(rd16(m, locals + RIGHT_X) + 1));
  }
  return 0;
}

}  // namespace kr::scene
