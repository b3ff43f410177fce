// The depth-sorted sprite list that object and screen code appends to: its
// counters, the append of a key and a request, and the emitters built on it,
// written once for every routine that draws with them: the pre-projected
// emitters (the one at 0x02EB26 among them), the depth-projected ones with
// their block attempt, the group entry and the 3-D sprite request.
#pragma once

#include <cstdint>
#include <iterator>

#include "game/backgrounds/kr_camera.h"
#include "game/backgrounds/kr_sprite_request.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::depth {

// depth_sprite_list: the count word (entries less one, -1 when empty), the
// key write pointer ({word entry number, word depth}) and the request write
// pointer (20-byte sprite_request records).
inline constexpr uint32_t COUNT = 0x4056E6;
inline constexpr uint32_t KEY_PTR = 0x4056E8;
inline constexpr uint32_t REQUEST_PTR = 0x4056EC;
inline constexpr int16_t LAST_FREE_COUNT = 126;  // count word at which one more still fits

inline constexpr uint32_t KEY_SIZE = 4;
inline constexpr uint32_t REQUEST_SIZE = 20;
inline constexpr uint16_t OFF_SCREEN = 0x07FF;
inline constexpr uint16_t GROUP_KIND = 0xFFFF;

// The zoom bytes by depth divisor: the usual table and a second one.
inline constexpr uint32_t ZOOM_TABLE = 0x2EE74, ZOOM_TABLE_2 = 0x2F774;

// Draw routines that requests name.
inline constexpr uint32_t DRAW_DEFINITION_GROUP = 0x0323F6;
inline constexpr uint32_t DRAW_ZOOMED_GROUP = 0x032404;
inline constexpr uint32_t DRAW_FRAME = 0x032446;
inline constexpr uint32_t DRAW_ZOOMED_FRAME = 0x03247C;
inline constexpr uint32_t DRAW_ZOOMED_TABLE_FRAME = 0x03257E;  // frame through the frame table
inline constexpr uint32_t DRAW_XY_ZOOMED_TABLE_FRAME = 0x0325E4;
inline constexpr uint32_t DRAW_DEFINITION = 0x032652;
inline constexpr uint32_t DRAW_ZOOMED_DEFINITION = 0x032686;
inline constexpr uint32_t DRAW_SPRITE = 0x0326E4;  // zoomed sprite, x and y apart

// ---- Appending ---------------------------------------------------------------

inline bool full(uint16_t count) { return int16_t(count) > LAST_FREE_COUNT; }

// The refused request's registers: off screen, no depth.
inline void refuse(tvn_ctx_t *c) {
  w(c->d[0]) = OFF_SCREEN;
  w(c->d[1]) = OFF_SCREEN;
  w(c->d[2]) = 0xFFFF;
}

// Raises the count word and stores the key {new count, depth}; returns the
// request pointer, where the entry goes. The caller has seen room for it.
inline uint32_t append_key(q7mem_t *m, uint16_t depth, uint16_t *entry) {
  *entry = uint16_t(rd16(m, COUNT) + 1);
  wr16(m, COUNT, *entry);
  const uint32_t key = rd32(m, KEY_PTR);
  wr16(m, key, *entry);
  wr16(m, key + 2, depth);
  wr32(m, KEY_PTR, key + KEY_SIZE);
  return rd32(m, REQUEST_PTR);
}

// Moves the request pointer past the entry at r, A1 with it.
inline void close_request(q7mem_t *m, tvn_ctx_t *c, uint32_t r) {
  c->a[1] = r + REQUEST_SIZE;
  wr32(m, REQUEST_PTR, c->a[1]);
}

// A sprite request's own words; the frame (D5.w) and the definition (A0)
// come from the caller's registers.
struct sprite {
  uint16_t zoom, colour, x, y;
  uint32_t draw;
};

// Appends the key and the request; returns the new entry's number.
inline uint16_t append_sprite(q7mem_t *m, tvn_ctx_t *c, uint16_t depth, const sprite &s) {
  uint16_t entry;
  const uint32_t r = append_key(m, depth, &entry);
  wr16(m, r, 0);
  wr16(m, r + 2, s.zoom);
  wr16(m, r + 4, s.colour);
  wr16(m, r + 6, s.x);
  wr16(m, r + 8, s.y);
  wr16(m, r + 10, uint16_t(c->d[5]));
  wr32(m, r + 12, c->a[0]);
  wr32(m, r + 16, s.draw);
  close_request(m, c, r);
  return entry;
}

// Where a request's zoom word comes from: the caller's D4, nothing (D4
// cleared too), or a zoom table's byte at the depth in place of D4's low
// byte.
struct zoom_source {
  bool clear;
  uint32_t table;
};
inline constexpr zoom_source CALLER_ZOOM{false, 0}, NO_ZOOM{true, 0};
constexpr zoom_source zoom_table(uint32_t table) { return {false, table}; }

// Applies the source to D4 and returns the zoom word.
inline uint16_t take_zoom(q7mem_t *m, tvn_ctx_t *c, zoom_source z, uint16_t depth) {
  if (z.clear)
    c->d[4] = 0;
  else if (z.table)
    b(c->d[4]) = rd8(m, z.table + depth);
  return uint16_t(c->d[4]);
}

// ---- Pre-projected sprites ---------------------------------------------------

// The sprite at D0.w x, D1.w y with the depth key D2.w, colour D3.w, frame
// D5.w and definition A0, once the emitter's caller is in: D6 is kept on the
// stack meanwhile. A full list or a key that is not positive stores nothing
// and moves the sprite off screen.
template <zoom_source Zoom, uint32_t Draw>
inline void emit_preprojected(q7mem_t *m, tvn_ctx_t *c) {
  push32(m, c, c->d[6]);
  const uint16_t key = uint16_t(c->d[2]);
  if (full(rd16(m, COUNT)) || int16_t(key) <= 0) {
    refuse(c);
  } else {
    const uint16_t zoom = take_zoom(m, c, Zoom, key);
    append_sprite(m, c, key, {zoom, uint16_t(c->d[3]), uint16_t(c->d[0]), uint16_t(c->d[1]), Draw});
  }
  c->d[6] = pop32(m, c);
}

// The pre-projected emitter of the x/y zoomed sprite.
inline void emit(q7mem_t *m, tvn_ctx_t *c) { emit_preprojected<CALLER_ZOOM, DRAW_SPRITE>(m, c); }

// The emitter as a subroutine: called with its return address ret.
inline void sKr_02EB26(q7mem_t *m, tvn_ctx_t *c, uint32_t ret) {
  push32(m, c, ret);
  emit(m, c);
  pop32(m, c);
}

// ---- Depth-projected sprites -------------------------------------------------

// What becomes of the caller's position: kept, divided by the depth divisor
// (camera-relative x), or shifted to whole pixels (camera-relative x).
enum class position { kept, divided, shifted };

// One emit attempt: whether the depth rule turns D2's z into the key (else
// D2.w is the key as it stands, untested), the position, the zoom and the
// draw routine.
struct attempt {
  bool depth_rule;
  position pos;
  zoom_source zoom;
  uint32_t draw;
};

// The attempt on the sprite of D0 x, D1 y, D2 z (24.8), D3.w colour, D5.w
// frame, definition A0. D6.w gets the count word, the new one when the
// request goes in. Refused (list full, divisor not positive): the refusal
// registers, nothing stored, false.
inline bool try_emit_entry(q7mem_t *m, tvn_ctx_t *c, const attempt &a) {
  w(c->d[6]) = rd16(m, COUNT);
  if (full(uint16_t(c->d[6]))) {
    refuse(c);
    return false;
  }
  if (a.depth_rule) {
    c->d[2] = uint32_t(int32_t(c->d[2]) >> 8);
    w(c->d[2]) = uint16_t(c->d[2] + 256);
    if (int16_t(c->d[2]) <= 0) {
      refuse(c);
      return false;
    }
  }
  const uint16_t key = uint16_t(c->d[2]);
  if (a.pos == position::divided) {
    c->d[0] -= rd32(m, camera::X);
    divs_w(c, c->d[0], key);
    divs_w(c, c->d[1], key);
  } else if (a.pos == position::shifted) {
    c->d[0] = uint32_t(int32_t(c->d[0] - rd32(m, camera::X)) >> 8);
    c->d[1] = uint32_t(int32_t(c->d[1]) >> 8);
  }
  const uint16_t zoom = take_zoom(m, c, a.zoom, key);
  w(c->d[6]) = append_sprite(m, c, key, {zoom, uint16_t(c->d[3]), uint16_t(c->d[0]), uint16_t(c->d[1]), a.draw});
  return true;
}

// A depth-projected emitter: its one attempt, then the return.
inline int emit_projected(q7mem_t *m, tvn_ctx_t *c, const attempt &a) {
  try_emit_entry(m, c, a);
  return rts(c);
}

// The block-chain emitters' rows: a request its own attempt refuses is
// tried again through these in turn, each seeing the registers the last
// refusal left.
inline constexpr attempt CHAIN_BLOCKS[] = {
    {true, position::shifted, zoom_table(ZOOM_TABLE), DRAW_ZOOMED_TABLE_FRAME},
    {true, position::shifted, CALLER_ZOOM, DRAW_ZOOMED_DEFINITION},
    {true, position::shifted, CALLER_ZOOM, DRAW_ZOOMED_GROUP},
    {true, position::shifted, CALLER_ZOOM, DRAW_ZOOMED_FRAME},
    {true, position::shifted, CALLER_ZOOM, DRAW_ZOOMED_TABLE_FRAME},
    {false, position::kept, CALLER_ZOOM, DRAW_ZOOMED_TABLE_FRAME},
    {true, position::kept, zoom_table(ZOOM_TABLE), DRAW_ZOOMED_DEFINITION},
};

// Runs the rows from `first` on until one appends or all have refused.
inline int emit_chain(q7mem_t *m, tvn_ctx_t *c, const attempt *first) {
  for (const attempt *a = first; a != std::end(CHAIN_BLOCKS); a++)
    if (try_emit_entry(m, c, *a)) break;
  return rts(c);
}

// ---- Group entries -----------------------------------------------------------

// A record (A4) and the 68k routine (A0) that draws it, under the key D0.w.
// D1.w gets the count word, the new one when the entry goes in; a full list
// stores nothing. The request's other words are left as they are.
inline int append_group(q7mem_t *m, tvn_ctx_t *c) {
  w(c->d[1]) = rd16(m, COUNT);
  if (!full(uint16_t(c->d[1]))) {
    uint16_t entry;
    const uint32_t r = append_key(m, uint16_t(c->d[0]), &entry);
    w(c->d[1]) = entry;
    wr16(m, r, GROUP_KIND);
    wr32(m, r + 12, c->a[0]);
    wr32(m, r + 6, c->a[4]);
    close_request(m, c, r);
  }
  return rts(c);
}

// ---- 3-D sprites -------------------------------------------------------------

// Zoom from the depth divisor beyond the zoom table: 256 - 65536 / d, the
// remainder in the upper word.
inline constexpr uint16_t FAR_DEPTH = 2048;
inline constexpr uint32_t NOT_VISIBLE = 0xFFFFFFFF;  // D3 of a point the transform cannot show

// The sprite at the world point D0.w, D1.w, D2.w with colour D3.w, frame
// D5.w and definition A0: the point goes through the 3-D transform (its call
// returns to transform_ret), the depth divisor becomes the key and the zoom.
// Refused (list full, point not visible): D0.w and D2.w (the screen y) off
// screen, D3 = -1, nothing stored. Appended: D6.w = the new entry's number,
// A1 past the request. Passes up a give-up of the transform.
template <uint32_t Draw>
inline int sprite_request_3d(q7mem_t *m, tvn_ctx_t *c, uint32_t transform_ret) {
  const uint16_t colour = uint16_t(c->d[3]);
  if (full(rd16(m, COUNT)))
    c->d[3] = NOT_VISIBLE;
  else
    KR_TRY(call(m, c, transform_ret, Kr_02E458));
  if (c->d[3] == NOT_VISIBLE) {
    w(c->d[0]) = OFF_SCREEN;
    w(c->d[2]) = OFF_SCREEN;
    return 0;
  }
  const uint16_t d = uint16_t(c->d[3]);
  if (d < FAR_DEPTH) {
    b(c->d[4]) = rd8(m, ZOOM_TABLE + d);
  } else {
    c->d[4] = 0x10000;
    divs_w(c, c->d[4], d);
    w(c->d[4]) = uint16_t(256 - c->d[4]);
  }
  w(c->d[6]) = append_sprite(m, c, d, {uint16_t(c->d[4]), colour, uint16_t(c->d[0]), uint16_t(c->d[2]), Draw});
  return 0;
}

}  // namespace kr::depth
