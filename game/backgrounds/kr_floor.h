// The perspective floor on playfield 2: a layer program that resets the
// raster tables, builds two band lists once and projects them every frame
// from the camera. Its record uses only layer_routine and the countdown
// word at +64.
#pragma once

#include <cstdint>

#include "game/backgrounds/kr_raster_lines.h"
#include "game/system/kr_game_globals.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::floor {

inline constexpr uint32_t LAYER_ROUTINE = 0, COUNTDOWN = 64;
inline constexpr uint32_t NEAR_LIST = 0x4028C0, FAR_LIST = 0x4030C0;
inline constexpr uint32_t SCROLL_X = 0x4000BC, SCROLL_Y = 0x4000B8;  // playfield 2's shadows

// The next state of the record at A4.
inline void next(q7mem_t *m, tvn_ctx_t *c, uint32_t state) { wr32(m, c->a[4] + LAYER_ROUTINE, state); }

// The countdown word less one; true when it went below 0.
inline bool count_down(q7mem_t *m, tvn_ctx_t *c) {
  const uint16_t v = uint16_t(rd16(m, c->a[4] + COUNTDOWN) - 1);
  wr16(m, c->a[4] + COUNTDOWN, v);
  return int16_t(v) < 0;
}

// Bit 15 of the cancel word ends the floor.
inline bool ending(q7mem_t *m) { return rd16(m, ENEMY_SHOT_CANCEL) & 0x8000; }

// The scroll moves on and both lists are projected afresh.
inline int frame_work(q7mem_t *m, tvn_ctx_t *c) {
  wr32(m, SCROLL_X, rd32(m, SCROLL_X) + 0x15000);
  wr32(m, SCROLL_Y, rd32(m, SCROLL_Y) - 0x10000);
  push32(m, c, c->a[4]);
  c->a[4] = NEAR_LIST;
  KR_TRY(call(m, c, 0x014312, raster::sKr_00E2A8));
  c->a[4] = FAR_LIST;
  KR_TRY(call(m, c, 0x01431E, raster::sKr_00DE2E));
  c->a[4] = pop32(m, c);
  return 0;
}

}  // namespace kr::floor
