// The stage layer programs: what their init routines share, and the
// per-frame routines that run in more than one place (inside the layer
// runner, as an init's first frame, and on their own).
#pragma once

#include <cstdint>

#include "game/backgrounds/kr_band_stream.h"
#include "game/backgrounds/kr_camera.h"
#include "game/backgrounds/kr_layer_scroll.h"
#include "game/backgrounds/kr_layers.h"
#include "game/system/kr_tasks.h"
#include "native/kr_routines.h"

namespace kr::layer {

// The task every program that starts one starts.
inline constexpr uint16_t STAGE_TASK = 1;

// s: camera_dy's low word, signed.
inline int32_t camera_step(q7mem_t *m) { return int16_t(rd16(m, camera::DY + 2)); }

// The record's set-up with the depth, zoom and first band command (D0, D1.w,
// A0), through 0x013250 with the return address ret.
inline int set_up(q7mem_t *m, tvn_ctx_t *c, uint32_t z, uint16_t zoom, uint32_t layout, uint32_t ret) {
  c->d[0] = z;
  w(c->d[1]) = zoom;
  c->a[0] = layout;
  return call(m, c, ret, Kr_013250);
}

inline void set_parallax(q7mem_t *m, tvn_ctx_t *c, uint16_t multiplier_divisor) {
  wr16(m, c->a[4] + layer_parallax, multiplier_divisor);
}
inline void set_active(q7mem_t *m, tvn_ctx_t *c) { wr8(m, c->a[4] + layer_active, 255); }
inline void set_routine(q7mem_t *m, tvn_ctx_t *c, uint32_t routine) { wr32(m, c->a[4] + layer_routine, routine); }

// ---- The per-line tables of playfield 1 ------------------------------------

inline constexpr uint32_t WAVE_BYTES = 0x014916, WAVE_BYTES_END = 0x014956, LINE_WORDS = 0x01016C;
inline constexpr uint32_t LINE_PHASE = 0x4000B0, LINE_BYTE = 0x4000CF;
inline constexpr uint32_t BYTE_LINES = 0x402358, WORD_LINES = 0x402348;
inline constexpr unsigned LINES = 224;

// A wave byte per line from the phase on, beside the zoom byte, and the word
// it picks. Leaves A6 = the word table, A1 = the wave's end, D7.w = -1.
inline void fill_line_tables(q7mem_t *m, tvn_ctx_t *c) {
  const unsigned phase = rd16(m, LINE_PHASE) & 63;
  const uint8_t low = rd8(m, LINE_BYTE);
  const uint32_t bytes = rd32(m, BYTE_LINES), words = rd32(m, WORD_LINES);
  for (unsigned i = 0; i < LINES; i++) {
    const uint8_t e = rd8(m, WAVE_BYTES + ((phase + i) & 63));
    wr16(m, bytes + 2 * i, uint16_t(e << 8 | low));
    wr16(m, words + 2 * i, rd16(m, LINE_WORDS + 2 * e));
  }
  c->a[6] = LINE_WORDS;
  c->a[1] = WAVE_BYTES_END;
  w(c->d[7]) = 0xFFFF;
}

inline void line_tables_call(q7mem_t *m, tvn_ctx_t *c, uint32_t ret) {
  push32(m, c, ret);
  fill_line_tables(m, c);
  rts(c);
}

// ---- Per-frame routines run in more than one place -------------------------

// 0x013E46: scrolled with sub-pixel truncation, playfield 3's X shadow and
// the tile scroll 32 pixels back, then the due band.
template <band_cover Cover>
inline int frame_013E46(q7mem_t *m, tvn_ctx_t *c) {
  KR_TRY(call(m, c, 0x013E4A, sKr_012D4C));
  add16(m, x_scroll_shadow(3), uint16_t(-32));
  add16(m, c->a[4] + layer_tile_scroll + 2, uint16_t(-32));
  KR_TRY(call(m, c, 0x013E5A, band_streamer<Cover>));
  return rts(c);
}

// The word that ends a stage's band layout: the interpreted code moves on.
inline constexpr uint16_t LAYOUT_END = 0x8002;

// 0x014056: playfield 2's Y shadow 8 pixels on a frame, and the due band.
template <zero_divisor Zero>
inline int frame_014056(q7mem_t *m, tvn_ctx_t *c) {
  if (rd16(m, rd32(m, c->a[4] + layer_layout)) == LAYOUT_END) return -1;
  KR_TRY(call(m, c, 0x014066, sKr_012B24<Zero>));
  add16(m, y_scroll_shadow(2), 8);
  KR_TRY(call(m, c, 0x01406E, band_streamer<KIND_0_BANDS>));
  return rts(c);
}

// Record 3's stream reaching this block ends the line-table program's first
// state.
inline constexpr uint32_t FADE_BLOCK = 0x0D2B86;
// The fading state's frame count, a word of the work area.
inline constexpr uint32_t FADE_COUNT = layer_work + 4;
inline constexpr uint16_t FADE_FRAMES = 511;
inline bool fade_block_reached(q7mem_t *m) {
  return rd32(m, rd32(m, record(3) + layer_layout) + 4) == FADE_BLOCK;
}

// 0x014868: scrolled, the fraction of playfield 1's Y shadow held at 0, the
// line tables.
template <zero_divisor Zero>
inline int frame_014868(q7mem_t *m, tvn_ctx_t *c) {
  if (fade_block_reached(m)) return -1;
  KR_TRY(call(m, c, 0x01487A, sKr_012B24<Zero>));
  wr16(m, y_scroll_shadow(1) + 2, 0);
  line_tables_call(m, c, 0x014882);
  return rts(c);
}

// 0x014A2A: the layer drifts across and along on its own until playfield
// 1's X shadow reaches 768, then the program ends. The init's first frame
// scrolls through the update routine and draws its band with every writer;
// later frames give up on a due band.
inline constexpr int16_t DRIFT_END = 768;
template <bool First>
inline int frame_014A2A(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t r = c->a[4];
  if (int16_t(rd16(m, x_scroll_shadow(1))) >= DRIFT_END) {
    wr32(m, r + layer_routine, 0);
    return rts(c);
  }
  add32(m, r + layer_origin_x, uint32_t(-104));
  add32(m, r + layer_travel, 176);
  if constexpr (First) {
    KR_TRY(call(m, c, 0x014A46, Kr_012B24));
    KR_TRY(call(m, c, 0x014A4A, band_streamer<EVERY_KIND_BANDS>));
  } else {
    KR_TRY(call(m, c, 0x014A46, sKr_012B24<zero_divisor::give_up>));
    if (band_due(m, r)) return -1;
  }
  return rts(c);
}

// 0x018DF4: scrolled with camera_dy eased above 192 to (camera_dy >> 3) +
// 168 for the update. The init's first frame draws its band with 0x01311A;
// later frames give up on a due band.
template <bool First>
inline int frame_018DF4(q7mem_t *m, tvn_ctx_t *c) {
  const int32_t dy = int32_t(rd32(m, camera::DY));
  const bool eased = dy > 192;
  if (eased) wr32(m, camera::DY, uint32_t((dy >> 3) + 168));
  if constexpr (First)
    KR_TRY(call(m, c, 0x018E1E, Kr_012B24));
  else
    KR_TRY(call(m, c, 0x018E1E, sKr_012B24<zero_divisor::give_up>));
  if (eased) wr32(m, camera::DY, uint32_t(dy));
  if constexpr (First)
    KR_TRY(call(m, c, 0x018E24, band_streamer<KIND_0_BANDS>));
  else if (band_due(m, c->a[4]))
    return -1;
  return rts(c);
}

// ---- The along-scroll family -----------------------------------------------

// A layer scrolled across by the camera and along at its own speed: s x
// multiplier / divisor 16.16 pixels a frame. The playfield's X shadow takes
// last frame's along value and its Y shadow moves 8 pixels a frame. At the
// end of its layout it starts a task and parks in an empty routine.
struct along_program {
  uint32_t x_shadow, y_shadow;
  int32_t multiplier, divisor;
  uint32_t end, task_parameter, next;
  uint32_t update_return, stream_return, task_return;
};

// 0x0196AC's fork: at the block 0xD49A8 the layout goes on by spawn_hold.
inline constexpr uint32_t FORK_BLOCK = 0x0D49A8, SPAWN_HOLD = 0x40231E;
inline constexpr uint32_t FORK_HELD = 0x0197E2, FORK_FREE = 0x0197B2;

template <along_program P, bool Forks>
inline int along_scroll(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t r = c->a[4];
  KR_TRY(call(m, c, P.update_return, sKr_012C04));
  wr32(m, P.x_shadow, rd32(m, r + layer_scroll_y));
  add32(m, r + layer_scroll_y, uint32_t(camera_step(m) * P.multiplier / P.divisor));
  set_along_pos(m, r, uint16_t(rd32(m, r + layer_scroll_y) >> 16));
  add16(m, P.y_shadow, 8);
  KR_TRY(call(m, c, P.stream_return, band_streamer<TABLE_BANDS>));
  if constexpr (Forks) {
    if (rd32(m, rd32(m, r + layer_layout) + 4) == FORK_BLOCK)
      wr32(m, r + layer_layout, rd16(m, SPAWN_HOLD) & 0x8000 ? FORK_HELD : FORK_FREE);
  }
  if (rd32(m, r + layer_layout) == P.end) {
    KR_TRY(task::start_from_top(m, c, STAGE_TASK, P.task_parameter, P.task_return));
    wr32(m, r + layer_routine, P.next);
  }
  return rts(c);
}

// ---- Layers that ride with an object ---------------------------------------

// The object's depth, which the stage code keeps in the long +68; the speed
// long at +64.
inline constexpr uint32_t RIDE_SPEED = layer_work, RIDE_DEPTH = layer_work + 4;

// The layer's plane follows the object's depth; its along scroll moves by
// its own speed, which camera_dy steps: divided by the object's depth
// divisor (Divided), or times 64 with a doubled sprite offset.
template <bool Divided>
inline int riding_layer(q7mem_t *m, tvn_ctx_t *c, uint32_t update_return) {
  const uint32_t r = c->a[4];
  const uint32_t depth = rd32(m, r + RIDE_DEPTH);
  const uint32_t origin = depth - rd32(m, camera::Z);
  wr32(m, r + layer_depth_origin, origin);
  wr16(m, r + layer_scale, uint16_t((int32_t(origin) >> 8) + 256));

  const uint32_t dy = rd32(m, camera::DY);
  push32(m, c, dy);
  wr32(m, camera::DY, 0);
  KR_TRY(call(m, c, update_return, Kr_012D4C));
  wr32(m, camera::DY, pop32(m, c));

  uint32_t step;
  if constexpr (Divided) {
    const int32_t divisor = (int32_t(depth) >> 8) + 256;
    const uint32_t product = dy << 16;
    step = divisor ? uint32_t(int64_t(int32_t(product)) / divisor) : product;
  } else {
    step = dy * 64;
  }
  const uint32_t speed = rd32(m, r + RIDE_SPEED) + step;
  wr32(m, r + RIDE_SPEED, speed);
  add32(m, r + layer_scroll_y, speed);
  set_along_pos(m, r, uint16_t(speed >> 16));
  wr16(m, r + layer_sprite_offset + 2, uint16_t(0 - ((Divided ? speed : speed * 2) >> 16)));
  return rts(c);
}

}  // namespace kr::layer
