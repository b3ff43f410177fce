// The laser item: it drifts toward the middle of the screen, swaying from
// side to side, instead of homing on a player. Its slot holds the frame
// count at the word +48 and the definition at +52.
#pragma once

#include <cstdint>

#include "game/backgrounds/kr_camera.h"
#include "game/backgrounds/kr_depth_list.h"
#include "game/objects/kr_item_frame.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::laser_item {

using namespace kr::items;

inline constexpr uint32_t FRAME_COUNT = 48;  // word
inline constexpr uint32_t LASER_DEFINITION = 52;
inline constexpr uint32_t ROUTINE_EACH_FRAME = 0x284A8;

inline int32_t at_most(int32_t v, int32_t hi) { return v > hi ? hi : v; }
inline int32_t at_least(int32_t v, int32_t lo) { return v < lo ? lo : v; }

// The sway: the speed turns back once the item is off the middle, harder
// far out on the left.
inline int32_t sway(int32_t v, int32_t vx) {
  if (v > 0x1800) return vx > 0 ? at_least(vx - 9, -448) : vx == 0 ? -5 : at_least(vx - 5, -448);
  if (v < -0x4000 && vx < 0) return vx + 9;
  if (v < -0x1800 || vx >= 0) return at_most(vx + 5, 448);
  return at_least(vx - 5, -448);
}

// The steps of a frame before the drawing: sway, climb, move and spin.
inline void advance(q7mem_t *m, uint32_t s) {
  const int32_t v = field(m, s, POS_X) - int32_t(rd32(m, camera::X));
  set_field(m, s, VEL_X, sway(v, field(m, s, VEL_X)));
  const int32_t vy = field(m, s, VEL_Y);
  const int32_t t = field(m, s, POS_Y) <= -0xB000 ? -512 : -160;
  set_field(m, s, VEL_Y, vy + ((t - vy) >> 6));
  move(m, s);
  uint32_t acc = spin(m, s);
  const uint16_t frames = rd16(m, s + FRAME_COUNT);
  if (uint16_t(acc >> 16) >= frames) acc -= uint32_t(frames) << 16;
  wr32(m, s + SPIN, acc);
}

// The request registers: position, colour, frame and definition.
inline void request_registers(q7mem_t *m, tvn_ctx_t *c, uint32_t s) {
  c->d[0] = rd32(m, s + POS_X);
  c->d[1] = rd32(m, s + POS_Y);
  c->d[2] = rd32(m, s + POS_Z);
  w(c->d[3]) = ITEM_COLOUR;
  w(c->d[5]) = rd16(m, s + SPIN);
  c->a[0] = rd32(m, s + LASER_DEFINITION);
}

// The drawing of a frame. Later frames give up where the depth request
// would be refused, which the game's code answers by removing the item;
// the launch frame (Launch) draws through the whole emitters, whose
// refusals only leave the request off the screen, and shows the marker
// in depth too.
template <bool Launch = false>
inline int draw_frame(q7mem_t *m, tvn_ctx_t *c, uint32_t s) {
  if (rd16(m, kr::FRAME_PARITY) == 0) {
    request_registers(m, c, s);
    if constexpr (Launch) {
      KR_TRY(call(m, c, RETURN_UNREAD, Kr_02C0DE));
    } else {
      push32(m, c, RETURN_UNREAD);
      KR_TRY((ground::emit_on_plane<draw::TABLE_ZOOMED_FRAME, RETURN_UNREAD>(m, c)));
    }
  }
  const bool below = sink(m, s);
  request_registers(m, c, s);
  if (below) {
    if constexpr (Launch)
      KR_TRY(call(m, c, RETURN_UNREAD, Kr_029606));
    else if (!depth::try_emit_entry(m, c, depth::CHAIN_BLOCKS[0]))
      return -1;
  } else {
    KR_TRY(call(m, c, RETURN_UNREAD, Kr_02CF44));
  }
  if ((Launch || !below) && markers_shown(m)) KR_TRY(draw_marker(m, c));
  if (!on_screen(c)) free_slot(m, s);
  return rts(c);
}

}  // namespace kr::laser_item
