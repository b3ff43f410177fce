// The background layer records: five layer_block records of 512 bytes, each
// driving one scrolling playfield through the routine it names.
#pragma once

#include <cstdint>

#include "native/kr_helpers.h"

namespace kr::layer {

inline constexpr uint32_t FIRST = 0x4038DC, SIZE = 0x200, COUNT = 5;
inline constexpr uint32_t record(unsigned n) { return FIRST + SIZE * n; }

// Fields, as offsets into a record. 24.8 longs hold pixels << 8, 16.16 longs
// pixels << 16.
inline constexpr uint32_t layer_routine = 0;         // long: 68k address run each frame, 0 = idle
inline constexpr uint32_t layer_playfield = 4;       // word: playfield 0..3
inline constexpr uint32_t layer_origin_x = 8;        // long, 24.8
inline constexpr uint32_t layer_travel = 12;         // long, 24.8: camera_dy summed
inline constexpr uint32_t layer_depth_origin = 16;   // long, 24.8: depth of the plane
inline constexpr uint32_t layer_zoom = 20;           // word
inline constexpr uint32_t layer_parallax = 22;       // byte multiplier, then byte divisor
inline constexpr uint32_t layer_scroll_pos = 24;     // word: along-scroll pixels
inline constexpr uint32_t layer_streamed_pos = 26;   // word: along-scroll pixels drawn up to
inline constexpr uint32_t layer_layout = 28;         // long: next band_layout command
inline constexpr uint32_t layer_sprite_offset = 32;  // words x, y
inline constexpr uint32_t layer_origin_y = 36;       // long, 24.8
inline constexpr uint32_t layer_scale = 40;          // word: depth divisor
inline constexpr uint32_t layer_active = 48;         // byte
inline constexpr uint32_t layer_tile_scroll = 50;    // words x, y
inline constexpr uint32_t layer_zoom_bytes = 54;     // byte zoom, byte companion
inline constexpr uint32_t layer_scroll_y = 56;       // long, 16.16: along
inline constexpr uint32_t layer_scroll_x = 60;       // long, 16.16: across
inline constexpr uint32_t layer_work = 64;           // the program's own

// The playfield shadows in work RAM that the frame service copies to the
// scroll registers, and the zoom bytes it copies to line RAM.
inline constexpr uint32_t y_scroll_shadow(unsigned n) { return 0x4000A8 + 8 * n; }
inline constexpr uint32_t x_scroll_shadow(unsigned n) { return 0x4000AC + 8 * n; }

inline constexpr uint32_t CAMERA_Y = 0x40569C;

// Word and long read-modify-writes of a field or shadow.
inline void add16(q7mem_t *m, uint32_t at, uint16_t v) { wr16(m, at, uint16_t(rd16(m, at) + v)); }
inline void add32(q7mem_t *m, uint32_t at, uint32_t v) { wr32(m, at, rd32(m, at) + v); }

}  // namespace kr::layer
