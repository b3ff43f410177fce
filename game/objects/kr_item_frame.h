// One frame of a floating item: how it moves by its depth, spins, is drawn
// (ground image, depth or flat request, marker) and leaves the screen.
// Written once for the ordinary item, the ejected item and the laser item.
#pragma once

#include <cstdint>

#include "game/backgrounds/kr_camera.h"
#include "game/backgrounds/kr_depth_list.h"
#include "game/backgrounds/kr_draw_routines.h"
#include "game/backgrounds/kr_flat_list.h"
#include "game/backgrounds/kr_ground.h"
#include "game/backgrounds/kr_ground_planes.h"
#include "game/objects/kr_item_slots.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::items {

inline constexpr uint32_t ITEMS_PAUSED = 0x40230A;     // bit 7: items stand still
inline constexpr uint32_t PLAYER_HUD_MODE = 0x40231B;  // bit 7: item markers shown
inline constexpr uint16_t ITEM_COLOUR = 8;

inline int32_t field(q7mem_t *m, uint32_t s, uint32_t f) { return int32_t(rd32(m, s + f)); }
inline void set_field(q7mem_t *m, uint32_t s, uint32_t f, int32_t v) { wr32(m, s + f, uint32_t(v)); }

// Whether a player touches the item on the player plane: D0 of the pickup
// test, 0 for none.
inline int touched(q7mem_t *m, tvn_ctx_t *c, uint32_t s, bool &touch) {
  c->d[0] = rd32(m, s + POS_X);
  c->d[1] = rd32(m, s + POS_Y);
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_0259C2));
  touch = c->d[0] != 0;
  return 0;
}

// Moves by the velocity, slowed by the depth below the player plane.
inline void move(q7mem_t *m, uint32_t s) {
  const int32_t z = field(m, s, POS_Z), vx = field(m, s, VEL_X), vy = field(m, s, VEL_Y);
  int32_t dx = vx, dy = vy;
  if (z != 0) {
    const int32_t d = (z >> 8) + 256;
    dx = int32_t(uint32_t(vx) << 8), dy = int32_t(uint32_t(vy) << 8);
    if (d != 0) dx /= d, dy /= d;
  }
  set_field(m, s, POS_X, int32_t(uint32_t(field(m, s, POS_X)) + uint32_t(dx)));
  set_field(m, s, POS_Y, int32_t(uint32_t(field(m, s, POS_Y)) + uint32_t(dy)));
}

// The spin speed eases toward its resting value; returns the new
// accumulator before any wrap.
inline uint32_t spin(q7mem_t *m, uint32_t s) {
  const int32_t speed = field(m, s, SPIN_SPEED);
  const int32_t eased = speed + ((0x4800 - speed) >> 5);
  set_field(m, s, SPIN_SPEED, eased);
  return rd32(m, s + SPIN) + uint32_t(eased);
}

// The ground image on the background plane under the item, on the frames
// of parity 0 (the slot's parity word is always even).
template <uint32_t Draw>
inline int draw_ground(q7mem_t *m, tvn_ctx_t *c, uint32_t s, uint32_t definition, uint16_t frame) {
  c->d[0] = rd32(m, s + POS_X);
  c->d[1] = rd32(m, s + POS_Y);
  c->d[2] = rd32(m, s + POS_Z);
  c->a[0] = definition;
  w(c->d[5]) = frame;
  push32(m, c, RETURN_UNREAD);
  return ground::emit_on_plane<Draw, RETURN_UNREAD>(m, c);
}

// The depth step of the drawing: z shrinks by a sixteenth and snaps to the
// plane once within 512 of it. Returns whether the item is still below.
inline bool sink(q7mem_t *m, uint32_t s) {
  int32_t z = field(m, s, POS_Z);
  if (z == 0) return false;
  z -= z >> 4;
  const bool below = z < -512 || z > 512;
  set_field(m, s, POS_Z, below ? z : 0);
  return below;
}

// The request in the depth-sorted list, zoomed by the depth; refused: off
// screen.
template <uint32_t Draw>
inline void draw_in_depth(q7mem_t *m, tvn_ctx_t *c, uint32_t s, uint32_t definition, uint16_t frame) {
  c->d[0] = rd32(m, s + POS_X);
  c->d[1] = rd32(m, s + POS_Y);
  c->d[2] = rd32(m, s + POS_Z);
  w(c->d[3]) = ITEM_COLOUR;
  w(c->d[5]) = frame;
  c->a[0] = definition;
  depth::try_emit_entry(m, c, {true, depth::position::divided, depth::zoom_table(depth::ZOOM_TABLE), Draw});
}

// The request in the player plane's flat list; full: off screen.
template <uint32_t Draw>
inline void draw_flat(q7mem_t *m, tvn_ctx_t *c, uint32_t s, uint32_t definition, uint16_t frame) {
  c->d[0] = rd32(m, s + POS_X);
  c->d[1] = rd32(m, s + POS_Y);
  w(c->d[3]) = ITEM_COLOUR;
  w(c->d[5]) = frame;
  c->a[0] = definition;
  push32(m, c, RETURN_UNREAD);
  flat::emit_flat<flat::C, Draw, flat::zoom::none, flat::refused::keep_a1>(m, c);
}

inline bool markers_shown(q7mem_t *m) { return rd8(m, PLAYER_HUD_MODE) & 0x80; }

// The marker over the item. A full list leaves it off screen, which frees
// the item with the screen test below.
inline int draw_marker(q7mem_t *m, tvn_ctx_t *c) { return call(m, c, RETURN_UNREAD, Kr_02817E); }

// Whether the last request (D0.w, D1.w) lies on the screen with its margin.
inline bool on_screen(const tvn_ctx_t *c) {
  const int16_t x = int16_t(c->d[0]), y = int16_t(c->d[1]);
  return x >= -232 && x <= 232 && y >= -328 && y <= 328;
}

inline void free_slot(q7mem_t *m, uint32_t s) { wr32(m, s + ROUTINE, FREED); }

// ---- The ejected item ---------------------------------------------------------

// Thrown out of a lost ship: it cannot be collected until its delay has run
// out, glides to a stop and then sinks down the screen.
inline constexpr uint32_t PICKUP_DELAY = 32;  // word
inline constexpr int32_t SINK_SPEED = -512;

inline int ejected_frame(q7mem_t *m, tvn_ctx_t *c, bool pickup) {
  const uint32_t s = c->a[4];
  const int16_t delay = int16_t(rd16(m, s + PICKUP_DELAY));
  if (delay >= 0) {
    wr16(m, s + PICKUP_DELAY, uint16_t(delay - 1));
  } else if (pickup) {
    bool touch;
    KR_TRY(touched(m, c, s, touch));
    if (touch) return -1;
  }
  const int16_t life = int16_t(rd16(m, s + TIMER) - 1);
  wr16(m, s + TIMER, uint16_t(life));
  int32_t vy = field(m, s, VEL_Y);
  if (life >= 0) {
    int32_t vx = field(m, s, VEL_X);
    vx -= vx >> 5;
    set_field(m, s, VEL_X, vx);
    set_field(m, s, POS_X, int32_t(uint32_t(field(m, s, POS_X)) + uint32_t(vx)));
    vy -= vy >> 5;
  } else {
    vy = vy - 2 < SINK_SPEED ? SINK_SPEED : vy - 2;
  }
  set_field(m, s, VEL_Y, vy);
  set_field(m, s, POS_Y, int32_t(uint32_t(field(m, s, POS_Y)) + uint32_t(vy)));
  set_field(m, s, SPIN, int32_t(spin(m, s) & 0x7FFFF));

  const uint32_t definition = rd32(m, s + DEFINITION);
  const uint16_t frame = rd16(m, s + SPIN);
  if (rd16(m, kr::FRAME_PARITY) == 0) KR_TRY((draw_ground<draw::ZOOMED_FRAME>(m, c, s, definition, frame)));
  draw_flat<draw::ONE_FRAME>(m, c, s, definition, frame);
  if (!on_screen(c)) free_slot(m, s);
  return rts(c);
}

}  // namespace kr::items
